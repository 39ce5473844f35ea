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

namespace {

typedef DWORD(WINAPI *ModuleFileNameProc)(HMODULE, LPSTR, DWORD);

ModuleFileNameProc g_realModuleFileName = nullptr;
int g_readings = 0;
std::string g_redirect;

// Stands in for GetModuleFileNameA in this program's import table, so every
// call from the routines passes here.
DWORD WINAPI CountingModuleFileName(HMODULE module, LPSTR path, DWORD size)
{
  if (module)
    return g_realModuleFileName(module, path, size);
  ++g_readings;
  if (g_redirect.empty())
    return g_realModuleFileName(module, path, size);
  lstrcpynA(path, g_redirect.c_str(), static_cast<int>(size));
  return lstrlenA(path);
}

// Points this program's import of GetModuleFileNameA at the counter.
bool HookModuleFileName()
{
  HMODULE kernel = GetModuleHandleA("kernel32.dll");
  g_realModuleFileName = reinterpret_cast<ModuleFileNameProc>(
      reinterpret_cast<void *>(GetProcAddress(kernel, "GetModuleFileNameA")));
  uint8_t *base = reinterpret_cast<uint8_t *>(GetModuleHandleA(nullptr));
  const IMAGE_NT_HEADERS32 *headers =
      reinterpret_cast<const IMAGE_NT_HEADERS32 *>(base + reinterpret_cast<IMAGE_DOS_HEADER *>(base)->e_lfanew);
  const IMAGE_DATA_DIRECTORY &directory = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  bool hooked = false;
  for (const IMAGE_IMPORT_DESCRIPTOR *import =
           reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR *>(base + directory.VirtualAddress);
       import->Name; ++import)
  {
    for (IMAGE_THUNK_DATA32 *thunk = reinterpret_cast<IMAGE_THUNK_DATA32 *>(base + import->FirstThunk);
         thunk->u1.Function; ++thunk)
    {
      if (thunk->u1.Function != reinterpret_cast<DWORD>(g_realModuleFileName))
        continue;
      DWORD protection = 0;
      VirtualProtect(&thunk->u1.Function, sizeof(DWORD), PAGE_READWRITE, &protection);
      thunk->u1.Function = reinterpret_cast<DWORD>(CountingModuleFileName);
      VirtualProtect(&thunk->u1.Function, sizeof(DWORD), protection, &protection);
      hooked = true;
    }
  }
  return hooked;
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
  if (!HookModuleFileName())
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
