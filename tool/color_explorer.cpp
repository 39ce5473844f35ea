#include "color_explorer.h"

#include <windows.h>
#include <shellapi.h>
#include <stdio.h>

const char ProductRegistryKey[] = "Software\\Lorvantis\\Huemill";

namespace {

const DWORD kValueSize = 256;  // a path of at most 255 characters
const size_t kParameterSize = 64;
const DWORD kStartWaitMs = 1;

// Reads the value "exe" into path, always terminated. A missing key or value,
// a value that is not a text, and one without room for its terminating zero
// all give the empty text.
void ReadExplorerPath(char (&path)[kValueSize])
{
  path[0] = 0;
  HKEY key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, ProductRegistryKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
    return;
  DWORD type = 0;
  DWORD size = kValueSize;
  LONG status = RegQueryValueExA(key, "exe", nullptr, &type, reinterpret_cast<BYTE *>(path), &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ) || size > kValueSize)
    path[0] = 0;
  else if (size < kValueSize)
    path[size] = 0;  // a value stored without its zero ends here
  else if (path[kValueSize - 1] != 0)
    path[0] = 0;     // 256 characters and no room for the zero
}

}  // namespace

int32_t LaunchColorExplorer(ToolMessage *)
{
  char path[kValueSize];
  ReadExplorerPath(path);
  // The shell cannot start an empty path, and under some shells the call
  // does not even return: make no start at all.
  if (!path[0])
    return NoErrorCode;

  char parameters[kParameterSize];
  _snprintf(parameters, sizeof parameters, "%d %d %d %d", 0, 255, 255, 255);
  parameters[kParameterSize - 1] = 0;

  SHELLEXECUTEINFOA start = {};
  start.cbSize = sizeof start;
  start.fMask = SEE_MASK_NOCLOSEPROCESS;
  start.lpFile = path;
  start.lpParameters = parameters;
  start.nShow = SW_SHOW;
  // A failed start is reported by the shell itself, and leaves no process.
  if (ShellExecuteExA(&start) && start.hProcess)
  {
    WaitForSingleObject(start.hProcess, kStartWaitMs);
    CloseHandle(start.hProcess);
  }
  return NoErrorCode;
}
