// The parameter dialog "PICKERPARAM" as a real window: run with the exported
// "_PickerProc@16" of Huemill.8bc over the stand-in host's window, and with
// RunParameterDialog; a watcher thread reads it and answers with the keys a
// user would press. And the placement of dialogs over their owners.
#include <gtest/gtest.h>

#include "dialog_placement.h"
#include "entry.h"
#include "parameter_dialog.h"
#include "ps_host.h"
#include "resource.h"
#include "test_support.h"

namespace {

using testing_support::FocusedControl;
using testing_support::PressKey;
using testing_support::WaitUntil;
using testing_support::WindowText;

const char kCaption[] = "Huemill Color Picker";
const HostResult kUntouched = 0x5A5A;

std::string ClassOf(HWND window)
{
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

class ParameterDialogTest : public testing::Test
{
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(host.Load((testing_support::BinDir() + "Huemill.8bc").c_str()));
    proc = reinterpret_cast<DLGPROC>(reinterpret_cast<void *>(GetProcAddress(host.module(), "_PickerProc@16")));
    ASSERT_NE(nullptr, proc);
    globals.resultCode = &host.result;
    globals.parameterBlock = &host.block();
    host.block().windowRecord = &host.windowRecord;
  }

  // Runs the plug-in's dialog with initParam; act runs on the watcher's
  // thread once the dialog shows. Gives the dialog's result.
  INT_PTR Run(void *initParam, std::function<void(HWND)> act)
  {
    testing_support::WindowWatcher watcher("#32770", kCaption, act);
    INT_PTR ended = host.RunExportedDialog(initParam);
    EXPECT_TRUE(watcher.Join()) << "the dialog did not show";
    return ended;
  }

  pshost::PickerHost host;
  DLGPROC proc = nullptr;
  PickerGlobals globals = {};
};

struct Item
{
  std::string className;
  int id;
  std::string text;
  LONG style;
};

TEST_F(ParameterDialogTest, LooksAsTheHostShowsIt)
{
  std::vector<Item> items;
  HWND owner = nullptr;
  LONG style = 0;
  LRESULT defaultId = 0;
  RECT frame = {};
  Run(&globals, [&](HWND dialog) {
    owner = GetWindow(dialog, GW_OWNER);
    style = GetWindowLongA(dialog, GWL_STYLE);
    defaultId = SendMessageA(dialog, DM_GETDEFID, 0, 0);
    GetWindowRect(dialog, &frame);
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      items.push_back({ClassOf(child), static_cast<WORD>(GetDlgCtrlID(child)), WindowText(child),
                       GetWindowLongA(child, GWL_STYLE)});
    PressKey(dialog, VK_RETURN);
  });

  EXPECT_EQ(host.window(), owner);
  EXPECT_FALSE(style & WS_SYSMENU);  // no close box
  EXPECT_TRUE(style & WS_CAPTION);
  EXPECT_EQ(MAKELRESULT(IDOK, DC_HASDEFID), defaultId);
  ASSERT_EQ(4u, items.size());  // in tab order
  EXPECT_STRCASEEQ("Static", items[0].className.c_str());
  EXPECT_EQ(0xFFFF, items[0].id);
  EXPECT_EQ("&Percent", items[0].text);
  EXPECT_STRCASEEQ("Edit", items[1].className.c_str());
  EXPECT_EQ(IDC_PICKER_PERCENT, items[1].id);
  EXPECT_EQ("", items[1].text);
  EXPECT_TRUE(items[1].style & WS_TABSTOP);
  EXPECT_STRCASEEQ("Button", items[2].className.c_str());
  EXPECT_EQ(IDOK, items[2].id);
  EXPECT_EQ("OK", items[2].text);
  EXPECT_EQ(BS_DEFPUSHBUTTON, items[2].style & BS_TYPEMASK);
  EXPECT_STRCASEEQ("Button", items[3].className.c_str());
  EXPECT_EQ(IDCANCEL, items[3].id);
  EXPECT_EQ("Cancel", items[3].text);

  // Placed over the host window.
  const POINT placed = PlacedOverOwner(host.window(), frame);
  EXPECT_EQ(placed.x, frame.left);
  EXPECT_EQ(placed.y, frame.top);
}

TEST_F(ParameterDialogTest, EnterIsOkAndEscapeIsCancel)
{
  struct Case
  {
    UINT key;
    INT_PTR ended;
    HostResult result;
  } cases[] = {
      {VK_RETURN, IDOK, kUntouched},
      {VK_ESCAPE, IDCANCEL, UserCancelCode},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.key);
    host.result = kUntouched;
    EXPECT_EQ(c.ended, Run(&globals, [&](HWND dialog) { PressKey(dialog, c.key); }));
    EXPECT_EQ(c.result, host.result);
  }
}

TEST_F(ParameterDialogTest, TypingAndCommandZeroChangeNothing)
{
  std::string typed;
  BOOL zeroHandled = FALSE, editHandled = TRUE;
  INT_PTR ended = Run(&globals, [&](HWND dialog) {
    HWND edit = GetDlgItem(dialog, IDC_PICKER_PERCENT);
    WaitUntil([&] { return FocusedControl(dialog) == edit; });
    testing_support::TypeText(dialog, "42x");
    WaitUntil([&] { return WindowText(edit) == "42x"; });
    typed = WindowText(edit);
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), 0);
    zeroHandled = static_cast<BOOL>(proc(dialog, WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), 0));
    editHandled = static_cast<BOOL>(
        proc(dialog, WM_COMMAND, MAKEWPARAM(IDC_PICKER_PERCENT, EN_CHANGE), reinterpret_cast<LPARAM>(edit)));
    PressKey(dialog, VK_ESCAPE);  // reaches the dialog only if it is still open
  });
  EXPECT_EQ("42x", typed);
  EXPECT_TRUE(zeroHandled);
  EXPECT_FALSE(editHandled);
  EXPECT_EQ(IDCANCEL, ended);
  EXPECT_EQ(UserCancelCode, host.result);
  EXPECT_EQ(&host.result, globals.resultCode);
}

TEST_F(ParameterDialogTest, CancelWithoutGlobalsOnlyEnds)
{
  // A dialog with globals first, so that a stale pointer would show.
  EXPECT_EQ(IDOK, Run(&globals, [](HWND dialog) { PressKey(dialog, VK_RETURN); }));
  PickerGlobals noResult = {nullptr, &host.block(), 0};
  struct Case
  {
    const char *what;
    PickerGlobals *initParam;
  } cases[] = {
      {"no globals", nullptr},
      {"no result in the globals", &noResult},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    host.result = kUntouched;
    EXPECT_EQ(IDCANCEL, Run(c.initParam, [](HWND dialog) { PressKey(dialog, VK_ESCAPE); }));
    EXPECT_EQ(kUntouched, host.result);
  }
}

// RunParameterDialog finds its template through the module instance, here
// the loaded plug-in's, and its owner through the globals' parameter block.
TEST_F(ParameterDialogTest, RunParameterDialogTellsOkFromCancel)
{
  ModuleInstance = host.module();
  struct Case
  {
    UINT key;
    bool ok;
    HostResult result;
  } cases[] = {
      {VK_RETURN, true, kUntouched},
      {VK_ESCAPE, false, UserCancelCode},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.key);
    host.result = kUntouched;
    HWND owner = nullptr;
    testing_support::WindowWatcher watcher("#32770", kCaption, [&](HWND dialog) {
      owner = GetWindow(dialog, GW_OWNER);
      PressKey(dialog, c.key);
    });
    EXPECT_EQ(c.ok, RunParameterDialog(&globals));
    EXPECT_TRUE(watcher.Join());
    EXPECT_EQ(host.window(), owner);
    EXPECT_EQ(c.result, host.result);
    EXPECT_EQ(&globals, PickerDialogGlobals);
  }
  ModuleInstance = nullptr;
}

TEST(CenterDialogOnParent, PlacesOverTheOwnerWithinTheRightAndBottomEdges)
{
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  const int button = GetSystemMetrics(SM_CXSIZE);
  const int reduced = button - button / 3;  // without a system menu: 18 gives 12
  struct Case
  {
    const char *what;
    bool owned;
    RECT owner;  // a frameless owner: its client area in screen coordinates
    int width, height;
    bool systemMenu;
    int x, y;
  } cases[] = {
      // 500 / 2 + 100 - 12 = 338 and 480 / 3 + 50 = 210 with buttons 18 wide
      {"centred, a third above", true, {100, 50, 900, 650}, 300, 120, false, 350 - reduced, 210},
      {"with a system menu", true, {100, 50, 900, 650}, 300, 120, true, 350 - button, 210},
      {"wider than the owner", true, {100, 50, 900, 650}, 850, 120, false, 100 - reduced, 210},
      {"taller than the owner", true, {100, 50, 900, 650}, 300, 650, false, 350 - reduced, 50},
      {"across the right edge", true, {700, 100, 1300, 500}, 300, 120, false, screenWidth - 300, 193},
      {"wider than the screen", true, {0, 0, 400, 300}, screenWidth + 76, 120, false, 0, 60},
      {"across the bottom edge", true, {100, 600, 500, 900}, 300, 120, false, 150 - reduced,
       screenHeight - 120},
      {"taller than the screen", true, {100, 50, 500, 350}, 300, screenHeight + 100, false, 150 - reduced, 0},
      {"left of the screen stays", true, {-300, 100, 100, 400}, 500, 120, false, -300 - reduced, 160},
      {"no owner: the screen", false, {}, 300, 120, false, (screenWidth - 300) / 2 - reduced,
       (screenHeight - 120) / 3},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    HWND owner = nullptr;
    if (c.owned)
      owner = CreateWindowExA(0, "Static", "", WS_POPUP, c.owner.left, c.owner.top, c.owner.right - c.owner.left,
                              c.owner.bottom - c.owner.top, nullptr, nullptr, nullptr, nullptr);
    DWORD style = WS_POPUP | WS_CAPTION | (c.systemMenu ? WS_SYSMENU : 0);
    HWND dialog = CreateWindowExA(0, "Static", "", style, 5, 5, c.width, c.height, owner, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, dialog);
    EXPECT_NE(FALSE, CenterDialogOnParent(dialog));
    RECT placed;
    GetWindowRect(dialog, &placed);
    EXPECT_EQ(c.x, placed.left);
    EXPECT_EQ(c.y, placed.top);
    EXPECT_EQ(c.width, placed.right - placed.left);
    EXPECT_EQ(c.height, placed.bottom - placed.top);
    DestroyWindow(dialog);
    if (owner)
      DestroyWindow(owner);
  }
}

}  // namespace
