// Reads the message box that a call shows on this thread: a watcher thread
// finds it (a dialog of this process with Windows' default title, which a
// box without caption gets), reads it and closes it with OK.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "test_support.h"

namespace testing_support {

struct ShownBox
{
  bool shown = false;
  std::string text;
  HWND owner = nullptr;
  HICON icon = nullptr;
  int buttons = 0;
  bool okButton = false;
};

inline BOOL CALLBACK InspectBoxChild(HWND child, LPARAM param)
{
  ShownBox *box = reinterpret_cast<ShownBox *>(param);
  char name[64] = {};
  GetClassNameA(child, name, sizeof name);
  if (lstrcmpiA(name, "Button") == 0 && IsWindowVisible(child))
  {
    box->buttons++;
    box->okButton = box->okButton || GetDlgCtrlID(child) == IDOK;
  }
  if (lstrcmpiA(name, "Static") == 0 && (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
      IsWindowVisible(child))
    box->icon = reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
  return TRUE;
}

// With a short timeoutMs, a box that a call should not show is still closed
// (and reported) rather than left blocking the test.
inline ShownBox WatchMessageBox(const std::function<void()> &call, DWORD timeoutMs = 10000)
{
  ShownBox box;
  WindowWatcher watcher(
      "#32770", "Error",
      [&](HWND window) {
        box.text = WindowText(GetDlgItem(window, 0xFFFF));
        box.owner = GetWindow(window, GW_OWNER);
        EnumChildWindows(window, InspectBoxChild, reinterpret_cast<LPARAM>(&box));
        PostMessageA(window, WM_COMMAND, IDOK, 0);
      },
      timeoutMs);
  call();
  box.shown = watcher.Join();
  return box;
}

inline HICON WarningIcon()
{
  return LoadIconA(nullptr, IDI_EXCLAMATION);
}

inline HICON StopIcon()
{
  return LoadIconA(nullptr, IDI_HAND);
}

}  // namespace testing_support
