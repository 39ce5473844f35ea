// Helpers shared by the test programs: paths beside the test program, the
// product's registry key, temporary folders, files, and a watcher thread
// that finds a window of this process and acts on it.
#pragma once

#include <stdint.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// The folder that holds the test program, the plug-ins and the stand-ins,
// with a trailing backslash.
std::string BinDir();

// The product's key under HKEY_LOCAL_MACHINE, deleted when the object is made
// and again when it goes, so that every test starts without it.
class ProductKey
{
 public:
  ProductKey();
  ~ProductKey();
  void SetString(const char *name, const std::string &value);
  // Any type and any bytes, a terminating zero or not.
  void SetRaw(const char *name, DWORD type, const void *data, DWORD size);
  void DeleteValue(const char *name);
  static void Delete();
};

// A new empty folder under the temporary folder, removed with its files.
class TempDir
{
 public:
  TempDir();
  ~TempDir();
  const std::string &path() const { return path_; }  // trailing backslash
  std::string File(const std::string &name) const { return path_ + name; }

 private:
  std::string path_;
};

std::string ReadFileBytes(const std::string &path);

// Where a symbol that a linker's map names (as the map writes it, such as
// "RandomValue()") lies in the loaded module that the map describes: the
// map's address moved by the difference of the module's base from the map's
// image base. Null when the map's memory map does not name the symbol.
void *MappedAddress(HMODULE module, const std::string &map, const std::string &symbol);
void WriteFileBytes(const std::string &path, const std::string &bytes);
// Moves the file's write time the given number of seconds into the past.
void AgeFile(const std::string &path, int seconds);

std::string WindowText(HWND window);

// Environment of this process, which started programs inherit; restored when
// the object goes.
class ScopedEnv
{
 public:
  ScopedEnv(const char *name, const std::string &value);
  ~ScopedEnv();

 private:
  std::string name_;
  std::string old_;
  bool had_;
};

// Waits on a thread of its own for a top-level window of this process with
// the given class and caption, hands it to act (on the watcher's thread),
// and reports whether it was found. The watcher gives up after timeoutMs.
class WindowWatcher
{
 public:
  WindowWatcher(const char *className, const char *caption, std::function<void(HWND)> act,
                DWORD timeoutMs = 10000);
  ~WindowWatcher();
  // Waits for the watcher to end, answering the messages that other threads
  // send to this thread's windows meanwhile; true when the window was found.
  bool Join();

 private:
  static DWORD WINAPI Run(void *self);
  std::string className_;
  std::string caption_;
  std::function<void(HWND)> act_;
  DWORD timeoutMs_;
  HANDLE thread_ = nullptr;
  bool found_ = false;
};

// Keys and characters the way a user's keyboard brings them to a dialog:
// posted to the dialog's control that has the keyboard focus (the dialog
// itself when none of its controls has it), through the dialog's own loop.
HWND FocusedControl(HWND dialog);
void PressKey(HWND dialog, UINT virtualKey);  // key down and key up
void TypeText(HWND dialog, const std::string &text);  // one character message each

// Polls until done gives true or timeoutMs have passed; gives done's last answer.
bool WaitUntil(const std::function<bool()> &done, DWORD timeoutMs = 5000);

// Bytes as the hosts' resources and records hold them: little-endian numbers,
// and four-character codes as little-endian 32-bit values (reversed).
std::string Le16(uint16_t v);
std::string Le32(uint32_t v);
std::string Code(const char (&c)[5]);

// One item of a dialog template.
struct TemplateItem
{
  uint16_t atom;  // 0x80 button, 0x81 edit, 0x82 static
  uint16_t id;
  const char *text;
  int16_t x, y, width, height;
  uint32_t style;
};

// A standard dialog template, not the extended form: no extended styles, no
// menu, the default dialog class, an 8-point "MS Sans Serif"; every item on a
// 4-byte boundary, its class as an atom and no creation data.
std::string DialogTemplate(uint32_t style, int16_t x, int16_t y, int16_t width, int16_t height,
                           const char *caption, const std::vector<TemplateItem> &items);

// The 146 bytes of the manifest that both plug-ins carry: an empty assembly.
std::string EmptyManifestBytes();

// The bytes of a resource in English (United States), or "<missing>".
std::string ResourceBytes(HMODULE module, LPCSTR type, LPCSTR name);

// The number of kernel handles that this process holds (registry keys,
// processes, files...).
int ProcessHandleCount();

// The top-level windows of this process, visible or not.
std::vector<HWND> ProcessWindows();

}  // namespace testing_support
