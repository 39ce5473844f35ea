// Selector 0: the about message box, shown as a real window.
#include <gtest/gtest.h>

#include "ps_host.h"
#include "test_support.h"

namespace {

// Has the loaded plug-in show its about message and checks the text, owner, button and icon of the
// real window. The watcher's callback fills an AboutBox, using InspectChild for the child
// controls, and then posts OK to close the box. The test reads the AboutBox only after Join.
struct AboutBox
{
  std::string text;
  HWND owner = nullptr;
  int buttons = 0;
  bool okButton = false;
  bool icon = false;
};

// Runs once for each child window and adds to the same AboutBox, passed through param. Returning
// TRUE keeps the enumeration going, so further buttons would be counted too.
BOOL CALLBACK InspectChild(HWND child, LPARAM param)
{
  AboutBox *box = reinterpret_cast<AboutBox *>(param);
  char name[64];
  GetClassNameA(child, name, sizeof name);
  LONG style = GetWindowLongA(child, GWL_STYLE);
  if (lstrcmpiA(name, "Button") == 0 && IsWindowVisible(child))
  {
    box->buttons++;
    box->okButton = box->okButton || GetDlgCtrlID(child) == IDOK;
  }
  // The box's icon control may be there without an icon in it.
  if (lstrcmpiA(name, "Static") == 0 && (style & SS_TYPEMASK) == SS_ICON && IsWindowVisible(child) &&
      SendMessageA(child, STM_GETICON, 0, 0))
    box->icon = true;
  return TRUE;
}

TEST(PickerAbout, SelectorZeroShowsTheAboutMessageOverTheHostWindow)
{
  pshost::PickerHost host;
  ASSERT_TRUE(host.Load((testing_support::BinDir() + "Huemill.8bc").c_str()));
  AboutBox box;
  // Has to exist before About is called, because the message box holds up that call until the
  // callback answers it.
  testing_support::WindowWatcher watcher("#32770", "About Huemill", [&](HWND window) {
    box.text = testing_support::WindowText(GetDlgItem(window, 0xFFFF));
    box.owner = GetWindow(window, GW_OWNER);
    EnumChildWindows(window, InspectChild, reinterpret_cast<LPARAM>(&box));
    PostMessageA(window, WM_COMMAND, IDOK, 0);
  });
  host.About();
  ASSERT_TRUE(watcher.Join());

  size_t first = box.text.find('\n');
  // Without any line break, first + 1 wraps to 0 and this search fails as well, so the one
  // assertion below covers both breaks.
  size_t second = box.text.find('\n', first + 1);
  ASSERT_NE(std::string::npos, second) << box.text;
  EXPECT_EQ("Huemill Plug-In 1.0-beta", box.text.substr(0, first));
  EXPECT_EQ(std::string::npos, box.text.find('\n', second + 1));
  EXPECT_EQ(std::string::npos, box.text.find('\r'));
  EXPECT_EQ('(', box.text[second + 1]);
  EXPECT_EQ(')', box.text.back());
  EXPECT_EQ(host.window(), box.owner);
  EXPECT_EQ(1, box.buttons);
  EXPECT_TRUE(box.okButton);
  EXPECT_FALSE(box.icon);

  EXPECT_EQ(0x5A5A, host.result);  // the about road leaves the result alone
  EXPECT_EQ(0, host.globalsSlot);
}

}  // namespace
