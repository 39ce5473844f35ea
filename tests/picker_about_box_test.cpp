// The about box as a real window: dialog 16000 of Huemill.8bc run with
// AboutBoxProc over the stand-in host's window, read and answered by a
// watcher thread; its two address buttons reach the stand-in's
// "Photoshop GetFileList Suite for Plug-ins".
#include <gtest/gtest.h>

#include "about_box.h"
#include "dialog_placement.h"
#include "ps_host.h"
#include "resource.h"
#include "suite_holders.h"
#include "test_support.h"

namespace {

using testing_support::WindowText;

const char kGetFileListSuite[] = "Photoshop GetFileList Suite for Plug-ins";

// The about box's texts come from the module instance, here the loaded
// plug-in's; its suites from the stand-in's basic suite.
class AboutBoxTest : public testing::Test
{
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(host.Load((testing_support::BinDir() + "Huemill.8bc").c_str()));
    ModuleInstance = host.module();
    HostBasicSuitePointer = &host.basicSuite;
  }
  void TearDown() override
  {
    ReleaseHostSuiteHolders();
    HostBasicSuitePointer = nullptr;
    ModuleInstance = nullptr;
  }

  // Runs the box; act runs on the watcher's thread once it shows. Gives the
  // dialog's result.
  INT_PTR Run(std::function<void(HWND)> act)
  {
    testing_support::WindowWatcher watcher("#32770", "", act);
    INT_PTR ended = DialogBoxParamA(host.module(), MAKEINTRESOURCEA(IDD_ABOUT_BOX), host.window(), AboutBoxProc, 0);
    EXPECT_TRUE(watcher.Join()) << "the box did not show";
    return ended;
  }

  static void Press(HWND dialog, int item)
  {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(item, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, item)));
  }

  pshost::PickerHost host;
};

TEST_F(AboutBoxTest, ShowsStringSixteenThousandAndTakesOnlyItsMessages)
{
  std::string text;
  HWND owner = nullptr;
  bool hiddenDisabled[2] = {}, shown[2] = {};
  INT_PTR anyChar = 0, itemThree = 1, otherItem = 1, otherMessage = 1;
  RECT frame = {};
  INT_PTR ended = Run([&](HWND dialog) {
    text = WindowText(GetDlgItem(dialog, IDC_ABOUT_TEXT));
    owner = GetWindow(dialog, GW_OWNER);
    GetWindowRect(dialog, &frame);
    for (int i = 0; i < 2; ++i)
    {
      HWND hidden = GetDlgItem(dialog, IDOK + i);
      HWND site = GetDlgItem(dialog, IDC_ABOUT_SITE_1 + i);
      hiddenDisabled[i] = hidden && !IsWindowVisible(hidden) && !IsWindowEnabled(hidden);
      shown[i] = site && IsWindowVisible(site) && IsWindowEnabled(site);
    }
    anyChar = AboutBoxProc(dialog, WM_CHAR, 'q', 0);
    itemThree = AboutBoxProc(dialog, WM_COMMAND, MAKEWPARAM(IDC_ABOUT_TEXT, STN_CLICKED), 0);
    otherItem = AboutBoxProc(dialog, WM_COMMAND, 6, 0);
    otherMessage = AboutBoxProc(dialog, WM_MOUSEMOVE, 0, 0);
    PostMessageA(dialog, WM_CHAR, VK_ESCAPE, 1);
  });
  EXPECT_EQ(0, ended);

  char expected[1024] = {};
  ASSERT_GT(LoadStringA(host.module(), IDS_ABOUT_TEXT, expected, sizeof expected), 0);
  EXPECT_EQ(expected, text);
  EXPECT_EQ(0u, text.find("Huemill Plug-In 1.0-beta\n"));
  EXPECT_EQ(host.window(), owner);
  EXPECT_TRUE(hiddenDisabled[0] && hiddenDisabled[1]);
  EXPECT_TRUE(shown[0] && shown[1]);
  EXPECT_EQ(TRUE, anyChar);
  EXPECT_EQ(FALSE, itemThree);
  EXPECT_EQ(FALSE, otherItem);
  EXPECT_EQ(FALSE, otherMessage);

  // Placed over the host window, not at the template's 0, 0.
  const POINT placed = PlacedOverOwner(host.window(), frame);
  EXPECT_EQ(placed.x, frame.left);
  EXPECT_EQ(placed.y, frame.top);
}

TEST_F(AboutBoxTest, EscapeEnterAClickAndOkOrCancelEndItWithZero)
{
  struct Case
  {
    const char *what;
    UINT message;
    WPARAM wParam;
  } cases[] = {
      {"Escape", WM_CHAR, VK_ESCAPE},
      {"Enter", WM_CHAR, VK_RETURN},
      {"Enter in the low byte", WM_CHAR, 0x100 | VK_RETURN},
      {"a click", WM_LBUTTONDOWN, MK_LBUTTON},
      {"item 1", WM_COMMAND, IDOK},
      {"item 2", WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED)},
  };
  size_t presses = 0;
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    bool endedByIt = false;
    INT_PTR ended = Run([&](HWND dialog) {
      // Neither another character nor item 3 ends it: the press after
      // them still reaches the box.
      PostMessageA(dialog, WM_CHAR, 'q', 1);
      PostMessageA(dialog, WM_COMMAND, IDC_ABOUT_TEXT, 0);
      PostMessageA(dialog, WM_COMMAND, IDC_ABOUT_SITE_1, 0);
      PostMessageA(dialog, c.message, c.wParam, MAKELPARAM(20, 20));
      endedByIt = testing_support::WaitUntil([&] { return !IsWindow(dialog); }, 3000);
      if (!endedByIt)
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_TRUE(endedByIt);
    EXPECT_EQ(0, ended);
    EXPECT_EQ(++presses, host.browsedAddresses.size());
  }
}

TEST_F(AboutBoxTest, AddressButtonsHandTheHostTheirCaptionOfTheMoment)
{
  std::string captions[2];
  std::string longCaption;
  for (int i = 0; i < 300; ++i)
    longCaption += static_cast<char>('a' + i % 26);
  Run([&](HWND dialog) {
    captions[0] = WindowText(GetDlgItem(dialog, IDC_ABOUT_SITE_1));
    captions[1] = WindowText(GetDlgItem(dialog, IDC_ABOUT_SITE_2));
    Press(dialog, IDC_ABOUT_SITE_1);
    Press(dialog, IDC_ABOUT_SITE_2);
    SetDlgItemTextA(dialog, IDC_ABOUT_SITE_1, "example.org");
    Press(dialog, IDC_ABOUT_SITE_1);
    SetDlgItemTextA(dialog, IDC_ABOUT_SITE_2, longCaption.c_str());
    Press(dialog, IDC_ABOUT_SITE_2);
    PostMessageA(dialog, WM_CHAR, VK_ESCAPE, 1);
  });
  EXPECT_FALSE(captions[0].empty());
  EXPECT_FALSE(captions[1].empty());
  // A caption longer than fits is cut: 7 characters of prefix, 248 of the
  // caption and the terminating zero fill the 256 bytes.
  std::vector<std::string> expected = {"http://" + captions[0], "http://" + captions[1], "http://example.org",
                                       "http://" + longCaption.substr(0, 248)};
  EXPECT_EQ(expected, host.browsedAddresses);
  EXPECT_EQ(std::vector<std::string>{"acquire Photoshop GetFileList Suite for Plug-ins 4"}, host.basicSuiteCalls);
  EXPECT_EQ(&host.getFileListSuite, GetFileListSuiteHolder.suite);
}

TEST_F(AboutBoxTest, SuiteOrEntryNotHadHandsNothingOver)
{
  enum Host
  {
    kRefuses,
    kHandsBackNothing,  // answers 0 and hands back no suite
    kLacksTheEntry,     // hands back a suite whose fourth entry is null
  };
  const struct
  {
    const char *what;
    Host host;
    int32_t lastError;
    size_t acquisitions;  // over two presses
  } cases[] = {
      {"refused", kRefuses, 0x21536E66, 2},
      {"answered 0 with nothing", kHandsBackNothing, 0, 2},
      {"suite without the entry", kLacksTheEntry, 0, 1},
  };
  for (const auto &c : cases)
  {
    SCOPED_TRACE(c.what);
    ReleaseHostSuiteHolders();
    host.basicSuiteCalls.clear();
    HostGetFileListSuite lacking = host.getFileListSuite;
    lacking.browseAddress = nullptr;
    if (c.host == kRefuses)
      host.suites.erase(kGetFileListSuite);
    else
      host.suites[kGetFileListSuite] = c.host == kHandsBackNothing ? nullptr : &lacking;
    host.refuseCode = 0x21536E66;
    bool open = false;
    INT_PTR handled[2] = {};
    INT_PTR ended = Run([&](HWND dialog) {
      // Called directly: a fault inside a dialog procedure that the window
      // manager calls can pass unseen.
      handled[0] = AboutBoxProc(dialog, WM_COMMAND, MAKEWPARAM(IDC_ABOUT_SITE_1, BN_CLICKED), 0);
      handled[1] = AboutBoxProc(dialog, WM_COMMAND, MAKEWPARAM(IDC_ABOUT_SITE_2, BN_CLICKED), 0);
      open = IsWindowVisible(dialog) != FALSE;
      PostMessageA(dialog, WM_CHAR, VK_RETURN, 1);
    });
    EXPECT_EQ(TRUE, handled[0]);
    EXPECT_EQ(TRUE, handled[1]);
    EXPECT_TRUE(open);
    EXPECT_EQ(0, ended);
    EXPECT_TRUE(host.browsedAddresses.empty());
    EXPECT_EQ(c.acquisitions, host.basicSuiteCalls.size());
    EXPECT_EQ(c.lastError, GetFileListSuiteHolder.lastError);
    EXPECT_EQ(c.host == kLacksTheEntry ? &lacking : nullptr, GetFileListSuiteHolder.suite);
  }
}

}  // namespace
