// Try Huemill.aip by hand:
//   aihost
// loads Huemill.aip from beside this program (or from HUEMILL_TOOL), starts
// it up, sends its tool "AI Edit Options", shuts it down and prints what came
// back from each message.
#include <stdio.h>
#include <stdlib.h>

#include "ai_host.h"

namespace {

std::string PluginPath()
{
  if (const char *path = getenv("HUEMILL_TOOL"))
    return path;
  char self[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, self, MAX_PATH);
  std::string dir(self, n);
  return dir.substr(0, dir.find_last_of("\\/") + 1) + "Huemill.aip";
}

}  // namespace

int main(int argc, char **)
{
  if (argc != 1)
  {
    fprintf(stderr, "usage: aihost\n");
    return 2;
  }
  aihost::IllustratorHost host;
  std::string path = PluginPath();
  if (!host.Load(path.c_str()))
  {
    fprintf(stderr, "aihost: cannot load %s (error %lu)\n", path.c_str(), GetLastError());
    return 1;
  }
  int32_t code = host.Send("SP Interface", "Startup");
  printf("Startup -> %d", static_cast<int>(code));
  for (const aihost::AddedTool &tool : host.addedTools)
    printf(", tool \"%s\" added", tool.title.c_str());
  printf("\n");
  if (host.addedTools.empty())
    return 1;
  code = host.SendTool("AI Edit Options", host.addedTools[0].handle);
  printf("AI Edit Options -> %d\n", static_cast<int>(code));
  code = host.Send("SP Interface", "Shutdown");
  printf("Shutdown -> %d\n", static_cast<int>(code));
  return 0;
}
