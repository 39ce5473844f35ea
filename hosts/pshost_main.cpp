// Try Huemill.8bc by hand:
//   pshost about
//   pshost pick <space> <c1> <c2> <c3> <c4>
// loads Huemill.8bc from beside this program (or from HUEMILL_PICKER), makes
// one call and prints what came back.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "ps_host.h"

namespace {

int Usage()
{
  fprintf(stderr, "usage: pshost about | pshost pick <space> <c1> <c2> <c3> <c4>\n");
  return 2;
}

std::string PluginPath()
{
  if (const char *path = getenv("HUEMILL_PICKER"))
    return path;
  char self[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, self, MAX_PATH);
  std::string dir(self, n);
  return dir.substr(0, dir.find_last_of("\\/") + 1) + "Huemill.8bc";
}

}  // namespace

int main(int argc, char **argv)
{
  if (argc < 2)
    return Usage();
  pshost::PickerHost host;
  std::string path = PluginPath();
  if (!host.Load(path.c_str()))
  {
    fprintf(stderr, "pshost: cannot load %s (error %lu)\n", path.c_str(), GetLastError());
    return 1;
  }
  if (strcmp(argv[1], "about") == 0)
  {
    host.About();
    printf("about -> done\n");
    return 0;
  }
  if (strcmp(argv[1], "pick") != 0 || argc != 7)
    return Usage();
  PickerParameterBlock &block = host.block();
  block.inputSpace = static_cast<int16_t>(atoi(argv[2]));
  for (int i = 0; i < 4; ++i)
    block.colorChannels[i] = static_cast<uint16_t>(strtoul(argv[3 + i], nullptr, 0));
  int16_t result = host.Pick(1);
  printf("pick -> result %d, space %d, colour %u %u %u %u\n", result, block.outputSpace,
         block.colorChannels[0], block.colorChannels[1], block.colorChannels[2], block.colorChannels[3]);
  return 0;
}
