// String alerts as real message boxes: the
// texts come from the string table of Huemill.8bc, loaded as the module
// instance; a watcher thread reads each box and closes it.
#include <gtest/gtest.h>

#include <string>

#include "entry.h"
#include "hostutil/alerts.h"
#include "message_box_watch.h"
#include "pstring_buffer.h"
#include "test_support.h"

namespace {

using testing_support::PStringBuffer;
using testing_support::ShownBox;
using testing_support::StopIcon;
using testing_support::WarningIcon;
using testing_support::WatchMessageBox;

const DWORD kNoBoxMs = 400;

class PluginStrings : public testing::Test
{
 protected:
  void SetUp() override
  {
    plugin = LoadLibraryA((testing_support::BinDir() + "Huemill.8bc").c_str());
    ASSERT_NE(nullptr, plugin);
    ModuleInstance = plugin;
  }
  void TearDown() override
  {
    ModuleInstance = nullptr;
    FreeLibrary(plugin);
  }
  HMODULE plugin = nullptr;
};

typedef PluginStrings StringAlerts;

TEST_F(StringAlerts, ShowTheStopIconOnlyForChoiceOne)
{
  HWND owner = CreateWindowA("STATIC", "owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  PStringBuffer low("0"), high("100");
  struct Case
  {
    const char *what;
    std::function<int16_t()> alert;
    HICON icon;
  } cases[] = {
      {"ShowStringAlert", [&] { return ShowStringAlert(owner, 1, 16990, low.text, high.text); }, WarningIcon()},
      {"choice 1", [&] { return ShowStringAlertIcon(owner, -1, 16990, low.text, high.text, 1); }, StopIcon()},
      {"choice 0", [&] { return ShowStringAlertIcon(owner, 16990, 16990, low.text, high.text, 0); }, WarningIcon()},
      {"choice 2", [&] { return ShowStringAlertIcon(owner, 1, 16990, low.text, high.text, 2); }, WarningIcon()},
      {"choice -1", [&] { return ShowStringAlertIcon(owner, 1, 16990, low.text, high.text, -1); }, WarningIcon()},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    int16_t result = 0;
    ShownBox box = WatchMessageBox([&] { result = c.alert(); });
    ASSERT_TRUE(box.shown);
    EXPECT_EQ("An integer is required between 0 and 100.", box.text);
    EXPECT_EQ(c.icon, box.icon);
    EXPECT_EQ(owner, box.owner);
    EXPECT_EQ(1, box.buttons);
    EXPECT_TRUE(box.okButton);
    EXPECT_EQ(IDOK, result);
  }
  DestroyWindow(owner);
}

TEST_F(StringAlerts, FillTheStringsPlaceholders)
{
  PStringBuffer low("-1.5"), high("2.5");
  struct Case
  {
    const char *what;
    int16_t stringId;
    const uint8_t *one, *two;
    std::string text;
  } cases[] = {
      {"decimal range", 16991, low.text, high.text, "A decimal number is required between -1.5 and 2.5."},
      {"no texts given", 16990, nullptr, nullptr, "An integer is required between  and ."},
      {"string id 0", 0, low.text, high.text, ""},
      {"a negative string id", -16990, low.text, high.text, ""},
      {"a string the file lacks", 16992, low.text, high.text, ""},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    int16_t result = 0;
    ShownBox box = WatchMessageBox([&] { result = ShowStringAlert(nullptr, 1, c.stringId, c.one, c.two); });
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(c.text, box.text);
    EXPECT_EQ(WarningIcon(), box.icon);
    EXPECT_EQ(nullptr, box.owner);
    EXPECT_EQ(IDOK, result);
  }
  EXPECT_EQ("-1.5", low.chars());  // the texts given are not changed
}

TEST_F(StringAlerts, AlertNumberZeroShowsNothing)
{
  PStringBuffer low("0"), high("100");
  int16_t results[2] = {1, 1};
  ShownBox box = WatchMessageBox(
      [&] {
        results[0] = ShowStringAlert(nullptr, 0, 16990, low.text, high.text);
        results[1] = ShowStringAlertIcon(nullptr, 0, 16990, low.text, high.text, 1);
      },
      kNoBoxMs);
  EXPECT_FALSE(box.shown);
  EXPECT_EQ(0, results[0]);
  EXPECT_EQ(0, results[1]);
}

}  // namespace
