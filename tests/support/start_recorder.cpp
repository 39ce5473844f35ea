#include "start_recorder.h"

#include <stdint.h>

#include <sstream>

namespace testing_support {

namespace {

std::string Text(const char *text)
{
  return text ? text : "(null)";
}

std::string StartLine(const SHELLEXECUTEINFOA &s)
{
  uintptr_t others = reinterpret_cast<uintptr_t>(s.hInstApp) | reinterpret_cast<uintptr_t>(s.lpIDList) |
                     reinterpret_cast<uintptr_t>(s.lpClass) | reinterpret_cast<uintptr_t>(s.hkeyClass) |
                     s.dwHotKey | reinterpret_cast<uintptr_t>(s.hIcon) | reinterpret_cast<uintptr_t>(s.hProcess);
  std::ostringstream line;
  line << std::hex << "size " << std::dec << s.cbSize << ", mask 0x" << std::hex << s.fMask << ", owner "
       << reinterpret_cast<uintptr_t>(s.hwnd) << ", verb " << Text(s.lpVerb) << ", file " << Text(s.lpFile)
       << ", parameters " << Text(s.lpParameters) << ", directory " << Text(s.lpDirectory) << ", show "
       << std::dec << s.nShow << ", others " << std::hex << others;
  return line.str();
}

}  // namespace

StartRecorder *StartRecorder::current_ = nullptr;

StartRecorder::StartRecorder(HMODULE module)
    : openKey_(module, "advapi32.dll", "RegOpenKeyExA", reinterpret_cast<void *>(OpenKey)),
      start_(module, "shell32.dll", "ShellExecuteExA", reinterpret_cast<void *>(Start)),
      wait_(module, "kernel32.dll", "WaitForSingleObject", reinterpret_cast<void *>(Wait))
{
  current_ = this;
}

StartRecorder::~StartRecorder()
{
  current_ = nullptr;
}

LONG WINAPI StartRecorder::OpenKey(HKEY root, const char *subkey, DWORD options, REGSAM access, HKEY *key)
{
  StartRecorder &self = *current_;
  std::ostringstream line;
  line << "root 0x" << std::hex << reinterpret_cast<uintptr_t>(root) << ", key " << Text(subkey) << ", options "
       << options << ", access 0x" << access;
  self.keyOpens.push_back(line.str());
  return self.openKey_.original<LONG(WINAPI *)(HKEY, const char *, DWORD, REGSAM, HKEY *)>()(root, subkey, options,
                                                                                             access, key);
}

BOOL WINAPI StartRecorder::Start(SHELLEXECUTEINFOA *info)
{
  StartRecorder &self = *current_;
  self.starts.push_back(StartLine(*info));
  BOOL started = self.start_.original<BOOL(WINAPI *)(SHELLEXECUTEINFOA *)>()(info);
  self.processes.push_back(started ? info->hProcess : nullptr);
  return started;
}

DWORD WINAPI StartRecorder::Wait(HANDLE handle, DWORD milliseconds)
{
  StartRecorder &self = *current_;
  self.waits.emplace_back(handle, milliseconds);
  return self.wait_.original<DWORD(WINAPI *)(HANDLE, DWORD)>()(handle, milliseconds);
}

}  // namespace testing_support
