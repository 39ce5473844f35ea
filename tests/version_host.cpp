// A stand-in host executable for the host-identification routines: its own
// version resource (one .rc per stand-in) is what they read. It carries out
// its arguments in order, one output line each:
//   read             "read <result> <signature> <major> <minor> <fix> <kind> <reserved> <platform>"
//   key <code>       "key <code> <HostVersionByKey>", the code as four characters or 0
//   redirect <path>  from now on the executable's path reads as <path> (no output)
//   readings         "readings <n>": how often the executable's path was asked for
// Numbers are decimal but for the signature and the packed version, which
// are hexadecimal.
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include <string>

#include "hostutil/host_version.h"
#include "import_hook.h"

namespace {

typedef DWORD(WINAPI *ModuleFileNameProc)(HMODULE, LPSTR, DWORD);

testing_support::ImportHook *g_hook = nullptr;
int g_readings = 0;
std::string g_redirect;

// Stands in for GetModuleFileNameA in this program's import table, so every
// call from the routines passes here.
DWORD WINAPI CountingModuleFileName(HMODULE module, LPSTR path, DWORD size)
{
  ModuleFileNameProc real = g_hook->original<ModuleFileNameProc>();
  if (module)
    return real(module, path, size);
  ++g_readings;
  if (g_redirect.empty())
    return real(module, path, size);
  lstrcpynA(path, g_redirect.c_str(), static_cast<int>(size));
  return lstrlenA(path);
}

FourCharCode CodeFromText(const char *text)
{
  if (strcmp(text, "0") == 0 || strlen(text) != 4)
    return 0;
  FourCharCode code = 0;
  for (int i = 0; i < 4; ++i)
    code = code << 8 | static_cast<uint8_t>(text[i]);
  return code;
}

}  // namespace

int main(int argc, char **argv)
{
  testing_support::ImportHook hook(GetModuleHandleA(nullptr), "kernel32.dll", "GetModuleFileNameA",
                                   reinterpret_cast<void *>(CountingModuleFileName));
  g_hook = &hook;
  if (!hook.hooked())
  {
    printf("no hook\n");
    return 2;
  }
  for (int i = 1; i < argc; ++i)
  {
    const std::string command = argv[i];
    if (command == "read")
    {
      HostVersionInfo info;
      memset(&info, 0xA5, sizeof info);
      int result = ReadHostVersion(&info);
      printf("read %d %lx %d %d %d %d %d %d\n", result, static_cast<unsigned long>(info.signature), info.major,
             info.minor, info.fix, info.releaseKind, info.reserved, info.platformCode);
    }
    else if (command == "key" && i + 1 < argc)
    {
      const char *code = argv[++i];
      printf("key %s %lx\n", code, static_cast<unsigned long>(HostVersionByKey(CodeFromText(code))));
    }
    else if (command == "redirect" && i + 1 < argc)
    {
      g_redirect = argv[++i];
    }
    else if (command == "readings")
    {
      printf("readings %d\n", g_readings);
    }
    else
    {
      printf("unknown %s\n", command.c_str());
      return 2;
    }
  }
  return 0;
}
