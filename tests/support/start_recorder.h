// Records what a loaded plug-in hands to RegOpenKeyExA, to the shell's
// ShellExecuteExA and to WaitForSingleObject, through hooks on its own
// imports; every call goes on to Windows. One recorder at a time: the hooks
// get no user pointer.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "import_hook.h"

namespace testing_support {

class StartRecorder
{
 public:
  explicit StartRecorder(HMODULE module);
  ~StartRecorder();

  bool hooked() const { return openKey_.hooked() && start_.hooked() && wait_.hooked(); }

  // Each opening of a registry key, one line:
  //   "root 0x80000002, key <subkey>, options 0, access 0x20019"
  std::vector<std::string> keyOpens;

  // Each start record as the plug-in filled it, one line:
  //   "size 60, mask 0x40, owner 0, verb (null), file <path>,
  //    parameters <text>, directory (null), show 5, others 0"
  // where "others" is the or of every other field (class, key, hot key,
  // icon, item list, hInstApp and hProcess on the way in).
  std::vector<std::string> starts;
  // What each start gave back as its process handle; null when it failed.
  std::vector<HANDLE> processes;
  // Each wait: the handle and the time limit in milliseconds.
  std::vector<std::pair<HANDLE, DWORD>> waits;

 private:
  static LONG WINAPI OpenKey(HKEY root, const char *subkey, DWORD options, REGSAM access, HKEY *key);
  static BOOL WINAPI Start(SHELLEXECUTEINFOA *info);
  static DWORD WINAPI Wait(HANDLE handle, DWORD milliseconds);
  static StartRecorder *current_;
  ImportHook openKey_;
  ImportHook start_;
  ImportHook wait_;
};

}  // namespace testing_support
