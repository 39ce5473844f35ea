#include "test_support.h"

#include <stdio.h>
#include <stdlib.h>

#include "process_stats.h"

namespace testing_support {

namespace {

const char kProductKey[] = "Software\\Lorvantis\\Huemill";

bool DeleteTree(const std::string &dir)
{
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((dir + "*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE)
  {
    do
    {
      std::string name = found.cFileName;
      if (name == "." || name == "..")
        continue;
      std::string full = dir + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        DeleteTree(full + "\\");
      else
        DeleteFileA(full.c_str());
    } while (FindNextFileA(search, &found));
    FindClose(search);
  }
  return RemoveDirectoryA(dir.c_str()) != 0;
}

}  // namespace

std::string BinDir()
{
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string dir(path, n);
  return dir.substr(0, dir.find_last_of("\\/") + 1);
}

ProductKey::ProductKey()
{
  Delete();
  HKEY key;
  RegCreateKeyExA(HKEY_LOCAL_MACHINE, kProductKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
  RegCloseKey(key);
}

ProductKey::~ProductKey()
{
  Delete();
}

void ProductKey::Delete()
{
  RegDeleteKeyA(HKEY_LOCAL_MACHINE, kProductKey);
}

void ProductKey::SetString(const char *name, const std::string &value)
{
  SetRaw(name, REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1));
}

void ProductKey::SetRaw(const char *name, DWORD type, const void *data, DWORD size)
{
  HKEY key;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kProductKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return;
  RegSetValueExA(key, name, 0, type, static_cast<const BYTE *>(data), size);
  RegCloseKey(key);
}

void ProductKey::DeleteValue(const char *name)
{
  HKEY key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kProductKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
    return;
  RegDeleteValueA(key, name);
  RegCloseKey(key);
}

TempDir::TempDir()
{
  char base[MAX_PATH];
  GetTempPathA(MAX_PATH, base);
  // A folder of the same name may be left by an earlier test program of the
  // same process id that did not end cleanly: take the next name then.
  static LONG counter = 0;
  char name[MAX_PATH];
  do
  {
    snprintf(name, sizeof name, "%shuemill-%lu-%ld\\", base, GetCurrentProcessId(), InterlockedIncrement(&counter));
  } while (!CreateDirectoryA(name, nullptr) && GetLastError() == ERROR_ALREADY_EXISTS);
  path_ = name;
}

TempDir::~TempDir()
{
  DeleteTree(path_);
}

std::string ReadFileBytes(const std::string &path)
{
  std::string bytes;
  if (FILE *file = fopen(path.c_str(), "rb"))
  {
    char chunk[4096];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, file)) > 0)
      bytes.append(chunk, n);
    fclose(file);
  }
  return bytes;
}

void *MappedAddress(HMODULE module, const std::string &map, const std::string &symbol)
{
  const std::string kBase = "__image_base__ = 0x";
  size_t base = map.find(kBase);
  size_t kept = map.find("Linker script and memory map");
  if (!module || base == std::string::npos || kept == std::string::npos)
    return nullptr;
  const uintptr_t imageBase = strtoul(map.c_str() + base + kBase.size(), nullptr, 16);
  // Symbol lines: blanks, the address, blanks, the symbol and nothing else.
  for (size_t line = kept; line < map.size();)
  {
    size_t end = map.find('\n', line);
    if (end == std::string::npos)
      end = map.size();
    size_t first = map.find_first_not_of(' ', line);
    if (first < end && map.compare(first, 2, "0x") == 0)
    {
      char *after = nullptr;
      const uintptr_t address = strtoul(map.c_str() + first, &after, 16);
      size_t name = map.find_first_not_of(' ', static_cast<size_t>(after - map.c_str()));
      size_t nameEnd = end > name && map[end - 1] == '\r' ? end - 1 : end;
      if (name < end && map.compare(name, nameEnd - name, symbol) == 0 && nameEnd - name == symbol.size())
        return reinterpret_cast<uint8_t *>(module) + (address - imageBase);
    }
    line = end + 1;
  }
  return nullptr;
}

void WriteFileBytes(const std::string &path, const std::string &bytes)
{
  if (FILE *file = fopen(path.c_str(), "wb"))
  {
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
  }
}

void AgeFile(const std::string &path, int seconds)
{
  HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return;
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER t;
  t.LowPart = now.dwLowDateTime;
  t.HighPart = now.dwHighDateTime;
  t.QuadPart -= static_cast<ULONGLONG>(seconds) * 10000000ull;
  FILETIME old;
  old.dwLowDateTime = t.LowPart;
  old.dwHighDateTime = t.HighPart;
  SetFileTime(file, nullptr, nullptr, &old);
  CloseHandle(file);
}

std::string WindowText(HWND window)
{
  char text[1024];
  int n = GetWindowTextA(window, text, sizeof text);
  return std::string(text, n > 0 ? n : 0);
}

ScopedEnv::ScopedEnv(const char *name, const std::string &value) : name_(name)
{
  char old[4096];
  DWORD n = GetEnvironmentVariableA(name, old, sizeof old);
  had_ = n > 0 && n < sizeof old;
  if (had_)
    old_.assign(old, n);
  SetEnvironmentVariableA(name, value.c_str());
}

ScopedEnv::~ScopedEnv()
{
  SetEnvironmentVariableA(name_.c_str(), had_ ? old_.c_str() : nullptr);
}

std::string Le16(uint16_t v)
{
  return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

std::string Le32(uint32_t v)
{
  return Le16(static_cast<uint16_t>(v & 0xFFFF)) + Le16(static_cast<uint16_t>(v >> 16));
}

std::string Code(const char (&c)[5])
{
  return std::string{c[3], c[2], c[1], c[0]};
}

namespace {

// Text as a dialog template holds it: UTF-16, zero-terminated.
std::string Wide(const std::string &text)
{
  std::string wide;
  for (unsigned char c : text)
    wide += Le16(c);
  return wide + Le16(0);
}

}  // namespace

std::string DialogTemplate(uint32_t style, int16_t x, int16_t y, int16_t width, int16_t height,
                           const char *caption, const std::vector<TemplateItem> &items)
{
  std::string bytes = Le32(style) + Le32(0) + Le16(static_cast<uint16_t>(items.size())) + Le16(x) + Le16(y) +
                      Le16(width) + Le16(height) + Le16(0) + Le16(0) + Wide(caption) + Le16(8) +
                      Wide("MS Sans Serif");
  for (const TemplateItem &item : items)
  {
    while (bytes.size() % 4)
      bytes += '\0';
    bytes += Le32(item.style) + Le32(0) + Le16(item.x) + Le16(item.y) + Le16(item.width) + Le16(item.height) +
             Le16(item.id) + Le16(0xFFFF) + Le16(item.atom) + Wide(item.text) + Le16(0);
  }
  return bytes;
}

std::string EmptyManifestBytes()
{
  return "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
         "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">\r\n"
         "</assembly>";
}

std::string ResourceBytes(HMODULE module, LPCSTR type, LPCSTR name)
{
  HRSRC found = FindResourceExA(module, type, name, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
  if (!found)
    return "<missing>";
  HGLOBAL data = LoadResource(module, found);
  return std::string(static_cast<const char *>(LockResource(data)), SizeofResource(module, found));
}

int ProcessHandleCount()
{
  return process_stats::HandleCount();
}

namespace {

BOOL CALLBACK CollectWindow(HWND window, LPARAM param)
{
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (pid == GetCurrentProcessId())
    reinterpret_cast<std::vector<HWND> *>(param)->push_back(window);
  return TRUE;
}

}  // namespace

std::vector<HWND> ProcessWindows()
{
  std::vector<HWND> windows;
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

HWND FocusedControl(HWND dialog)
{
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  if (GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info) && info.hwndFocus &&
      (info.hwndFocus == dialog || IsChild(dialog, info.hwndFocus)))
    return info.hwndFocus;
  return dialog;
}

void PressKey(HWND dialog, UINT virtualKey)
{
  HWND target = FocusedControl(dialog);
  LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(virtualKey, 0)) << 16;
  PostMessageA(target, WM_KEYDOWN, virtualKey, scan | 1);
  PostMessageA(target, WM_KEYUP, virtualKey, scan | 1 | 0xC0000000);
}

void TypeText(HWND dialog, const std::string &text)
{
  HWND target = FocusedControl(dialog);
  for (unsigned char c : text)
    PostMessageA(target, WM_CHAR, c, 1);
}

bool WaitUntil(const std::function<bool()> &done, DWORD timeoutMs)
{
  DWORD start = GetTickCount();
  while (!done())
  {
    if (GetTickCount() - start >= timeoutMs)
      return done();
    Sleep(10);
  }
  return true;
}

WindowWatcher::WindowWatcher(const char *className, const char *caption, std::function<void(HWND)> act,
                             DWORD timeoutMs)
    : className_(className), caption_(caption), act_(std::move(act)), timeoutMs_(timeoutMs)
{
  thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr);
}

WindowWatcher::~WindowWatcher()
{
  Join();
}

bool WindowWatcher::Join()
{
  if (thread_)
  {
    // The watcher reads the captions of this thread's windows too, which
    // asks this thread: answer such requests while waiting, and leave
    // posted messages where they are.
    const DWORD limit = timeoutMs_ + 5000;
    const DWORD start = GetTickCount();
    for (;;)
    {
      DWORD spent = GetTickCount() - start;
      DWORD waited = MsgWaitForMultipleObjects(1, &thread_, FALSE, spent < limit ? limit - spent : 0, QS_SENDMESSAGE);
      if (waited != WAIT_OBJECT_0 + 1)
        break;
      MSG message;
      PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    CloseHandle(thread_);
    thread_ = nullptr;
  }
  return found_;
}

DWORD WINAPI WindowWatcher::Run(void *param)
{
  WindowWatcher *self = static_cast<WindowWatcher *>(param);
  DWORD start = GetTickCount();
  while (GetTickCount() - start < self->timeoutMs_)
  {
    for (HWND window : ProcessWindows())
    {
      char name[256];
      GetClassNameA(window, name, sizeof name);
      if (self->className_ == name && WindowText(window) == self->caption_ && IsWindowVisible(window))
      {
        self->found_ = true;
        self->act_(window);
        return 0;
      }
    }
    Sleep(20);
  }
  return 1;
}

}  // namespace testing_support
