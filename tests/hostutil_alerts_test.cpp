// String alerts and the callback-table warnings as real message boxes: the
// texts come from the string table of Huemill.8bc, loaded as the module
// instance; a watcher thread reads each box and closes it.
#include <gtest/gtest.h>

#include <string>

#include "entry.h"
#include "host_table_bytes.h"
#include "hostutil/alerts.h"
#include "hostutil/table_checks.h"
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
      {"^0 gives way to nothing", 16994, low.text, high.text, "the required suite \\'\\' is unavailable"},
      {"string id 0", 0, low.text, high.text, ""},
      {"a negative string id", -16990, low.text, high.text, ""},
      {"a string the file lacks", 16995, low.text, high.text, ""},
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

typedef PluginStrings TableWarnings;

template <typename Table, bool (*Warn)(const Table *)>
bool WarnAbout(const void *table)
{
  return Warn(static_cast<const Table *>(table));
}

struct TableMember
{
  const char *name;
  bool (*warn)(const void *table);
  int16_t version, count;
  int procedures;
  const char *versionText;
};

const TableMember kTableMembers[] = {
    {"buffer", WarnAbout<HostBufferCallbacks, WarnHostBufferCallbacks>, 2, 5, 5, "2.5"},
    {"resource", WarnAbout<HostResourceCallbacks, WarnHostResourceCallbacks>, 3, 4, 4, "3.0"},
    {"handle", WarnAbout<HostHandleCallbacks, WarnHostHandleCallbacks>, 1, 8, 4, "3.0"},
    {"two procedures", WarnAbout<TwoProcTable, WarnTwoProcTable>, 1, 2, 2, "2.5"},
    {"three procedures", WarnAbout<ThreeProcTable, WarnThreeProcTable>, 1, 3, 3, "4.0"},
};

std::string RequiresVersion(const std::string &version)
{
  return "This plug-in requires Adobe Photoshop\xAE " + version + " or later functionality.";
}

const char kIncompatible[] = "This plug-in is incompatible with this version of the host program.";

// The warning's result and the text of the box it showed.
struct Warned
{
  bool usable;
  ShownBox box;
};

Warned Warn(const std::function<bool()> &warning)
{
  Warned warned = {};
  warned.box = WatchMessageBox([&] { warned.usable = warning(); });
  EXPECT_EQ(WarningIcon(), warned.box.icon);
  EXPECT_EQ(nullptr, warned.box.owner);
  return warned;
}

TEST_F(TableWarnings, AMissingOrOlderTableNamesTheHostVersionANewerOneIsIncompatible)
{
  for (const TableMember &m : kTableMembers)
  {
    SCOPED_TRACE(m.name);
    HostTableBytes older(m.version - 1, m.count, m.procedures);
    HostTableBytes newer(m.version + 1, m.count, m.procedures);
    HostTableBytes missingProcedure(m.version, m.count, m.procedures - 1);
    struct Case
    {
      const char *what;
      const void *table;
      std::string text;
    } cases[] = {
        {"no table", nullptr, RequiresVersion(m.versionText)},
        {"older", older.bytes, RequiresVersion(m.versionText)},
        {"a procedure missing", missingProcedure.bytes, RequiresVersion(m.versionText)},
        {"newer", newer.bytes, kIncompatible},
    };
    for (const Case &c : cases)
    {
      SCOPED_TRACE(c.what);
      Warned warned = Warn([&] { return m.warn(c.table); });
      EXPECT_FALSE(warned.usable);
      ASSERT_TRUE(warned.box.shown);
      EXPECT_EQ(c.text, warned.box.text);
    }
  }
}

TEST_F(TableWarnings, DescriptorWarningNamesVersionFour)
{
  HostTableBytes reader(0, 18, 18), writer(0, 15, 16), newerReader(1, 18, 18);
  ScriptingParameterRecord tooSmallWriter = {};
  tooSmallWriter.readerTable = reader.As<HostDescriptorReaderTable>();
  tooSmallWriter.writerTable = writer.As<HostDescriptorWriterTable>();
  ScriptingParameterRecord newer = tooSmallWriter;
  newer.readerTable = newerReader.As<HostDescriptorReaderTable>();
  struct Case
  {
    const char *what;
    const ScriptingParameterRecord *record;
    std::string text;
  } cases[] = {
      {"no record", nullptr, RequiresVersion("4.0")},
      {"a writer table of 15 procedures", &tooSmallWriter, RequiresVersion("4.0")},
      {"a newer reader table", &newer, kIncompatible},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    Warned warned = Warn([&] { return WarnHostDescriptorCallbacks(c.record); });
    EXPECT_FALSE(warned.usable);
    ASSERT_TRUE(warned.box.shown);
    EXPECT_EQ(c.text, warned.box.text);
  }
}

TEST_F(TableWarnings, AMissingValueNamesItsVersionAndIsNeverIncompatible)
{
  struct Case
  {
    const char *what;
    std::function<bool()> warn;
    std::string text;
  } cases[] = {
      {"host value A", [] { return WarnHostValueA(0); }, RequiresVersion("2.5.2")},
      {"host value B", [] { return WarnHostValueB(0); }, RequiresVersion("3.0")},
      {"colour procedure", [] { return WarnColorProc(nullptr); }, RequiresVersion("2.5")},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    Warned warned = Warn(c.warn);
    EXPECT_FALSE(warned.usable);
    ASSERT_TRUE(warned.box.shown);
    EXPECT_EQ(c.text, warned.box.text);
  }
}

HostResult SomeColorProc(ColorProcRequest *)
{
  return 0;
}

TEST_F(TableWarnings, APassingCheckShowsNothing)
{
  std::vector<bool> results;
  ShownBox box = WatchMessageBox(
      [&] {
        for (const TableMember &m : kTableMembers)
        {
          HostTableBytes table(m.version, m.count, m.procedures);
          results.push_back(m.warn(table.bytes));
        }
        HostTableBytes reader(0, 18, 18), writer(0, 16, 16);
        ScriptingParameterRecord record = {};
        record.readerTable = reader.As<HostDescriptorReaderTable>();
        record.writerTable = writer.As<HostDescriptorWriterTable>();
        results.push_back(WarnHostDescriptorCallbacks(&record));
        results.push_back(WarnHostValueA(1));
        results.push_back(WarnHostValueB(0x80000000u));
        results.push_back(WarnColorProc(SomeColorProc));
      },
      kNoBoxMs);
  EXPECT_FALSE(box.shown);
  EXPECT_EQ(std::vector<bool>(9, true), results);
}

}  // namespace
