// The suites Huemill.aip holds around a message: acquired and released in
// table order by the outermost call only, a refused row or release, the
// alert, and nested calls.
#include "tool_host_fixture.h"

namespace {

using tooltest::SuiteRows;
using tooltest::TableLines;
using tooltest::ToolHostTest;
using tooltest::WithoutComparisons;

bool Mentions(const std::string &line, const char *text)
{
  return line.find(text) != std::string::npos;
}

TEST_F(ToolHostTest, SuitesAreAcquiredAndReleasedInTableOrder)
{
  EXPECT_EQ(0, host.Send("SP Interface", "No such selector"));
  std::vector<std::string> expected = TableLines("acquire");
  for (const std::string &line : TableLines("release"))
    expected.push_back(line);
  EXPECT_EQ(expected, WithoutComparisons(host.calls));
}

TEST(ToolSuites, RefusedRowStopsTheAcquisitionAndAlertsOnceTheAlertCanBeShown)
{
  for (size_t row = 0; row < SuiteRows().size(); ++row)
  {
    SCOPED_TRACE(SuiteRows()[row].name);
    aihost::IllustratorHost host;
    ASSERT_TRUE(host.Load(tooltest::PluginPath().c_str()));
    const int32_t code = row == 13 ? -108 : 4000 + static_cast<int32_t>(row);
    host.RefuseAcquire(SuiteRows()[row].name, code);
    EXPECT_EQ(code, host.Send("SP Interface", "Startup"));

    std::vector<std::string> expected = TableLines("acquire", 0, row);
    // The alert goes through the "ADM Basic Suite" of row 11.
    if (row > 11)
      expected.push_back("ADM Basic Suite 4: Error: " + std::to_string(code) + ", suite: " + SuiteRows()[row].name +
                         ", version: " + std::to_string(SuiteRows()[row].version) + "!");
    // No handler runs, and every row is released, reached or not.
    for (const std::string &line : TableLines("release"))
      expected.push_back(line);
    // Rows 14 and 15 are refused with all that the error report needs held:
    // its dialog, which the host ends at once, comes before the release.
    EXPECT_EQ(expected, WithoutComparisons(tooltest::WithoutDialogs(host.calls)));
    EXPECT_TRUE(host.liveBlocks.empty());
    // The refused row's code is reported as any other: no code text of the
    // list has it.
    const std::vector<std::string> none;
    EXPECT_EQ(row >= 14 ? std::vector<std::string>{"The filter cannot complete because of an unknown error."} : none,
              tooltest::ErrorDialogItemTexts(host, 2));
    EXPECT_EQ(row >= 14 ? std::vector<std::string>{std::to_string(code)} : none,
              tooltest::ErrorDialogItemTexts(host, 3));

    // The count is back at 0: the next message acquires again.
    host.calls.clear();
    EXPECT_EQ(0, host.Send("SP Interface", "No such selector"));
    EXPECT_EQ(TableLines("acquire"), host.CallsStartingWith("acquire"));
  }
}

TEST_F(ToolHostTest, RefusedDialogSuiteGivesTheExactAlert)
{
  host.RefuseAcquire("ADM Dialog Suite", SuiteNotFoundCode);
  EXPECT_EQ(SuiteNotFoundCode, host.Send("SP Interface", "Startup"));
  EXPECT_EQ(std::vector<std::string>{"Error: 1394689636, suite: ADM Dialog Suite, version: 5!"}, host.alerts);
  EXPECT_EQ(TableLines("acquire", 0, 12), host.CallsStartingWith("acquire"));
}

TEST(ToolSuites, NoAlertWithoutTheBasicSuiteOrItsAlertEntry)
{
  struct Case
  {
    const char *what;
    void (*arrange)(aihost::IllustratorHost &);
  } cases[] = {
      {"no alert entry", [](aihost::IllustratorHost &h) { h.SetEntry("ADM Basic Suite", 4, nullptr); }},
      {"basic suite handed out as null", [](aihost::IllustratorHost &h) { h.HandOutNull("ADM Basic Suite"); }},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    aihost::IllustratorHost host;
    ASSERT_TRUE(host.Load(tooltest::PluginPath().c_str()));
    c.arrange(host);
    host.RefuseAcquire("ADM Tracker Suite", -2);
    EXPECT_EQ(-2, host.Send("SP Interface", "Startup"));
    EXPECT_TRUE(host.alerts.empty());
    EXPECT_EQ(TableLines("release"), host.CallsStartingWith("release"));
  }
}

TEST_F(ToolHostTest, RefusedReleaseStopsTheReleaseButTheCountGoesDown)
{
  host.RefuseRelease("AI Art Suite", -7);
  EXPECT_EQ(0, host.Send("SP Interface", "No such selector"));
  EXPECT_EQ(TableLines("release", 0, 5), host.CallsStartingWith("release"));

  host.calls.clear();
  EXPECT_EQ(0, host.Send("SP Interface", "No such selector"));
  EXPECT_EQ(TableLines("acquire"), host.CallsStartingWith("acquire"));
  EXPECT_EQ(TableLines("release"), host.CallsStartingWith("release"));
}

TEST_F(ToolHostTest, NestedMessageWorksWithTheSuitesTheOuterHolds)
{
  // While the start-up reads the plug-in's options, the host sends a tool
  // message.
  int32_t nested = -1;
  host.ReenterWhen([](const std::string &line) { return line.rfind("AI Plugin Suite 1", 0) == 0; },
                   [&] { nested = host.SendTool("AI Mouse Down", nullptr, {3.5f, 4.5f}); });
  EXPECT_EQ(0, host.Send("SP Interface", "Startup"));
  EXPECT_EQ(0, nested);

  // The nested message runs inside "AI Plugin Suite 1" and calls nothing.
  std::vector<std::string> expected = TableLines("acquire");
  for (const std::string &line : tooltest::StartupEntryCalls(host))
    expected.push_back(line);
  for (const std::string &line : TableLines("release"))
    expected.push_back(line);
  EXPECT_EQ(expected, WithoutComparisons(host.calls));
  ASSERT_EQ(1u, host.addedTools.size());
  EXPECT_EQ(3.5f, Globals()->mouseDownPoint.h);
}

TEST_F(ToolHostTest, NestedMessageComparesThroughItsOwnBasicSuiteAndTheOuterThroughItsOwn)
{
  // The host sends a message of another basic suite while the plug-in
  // compares the outer message's selector.
  host.ReenterWhen([](const std::string &line) { return Mentions(line, "AI Edit Options"); },
                   [&] { EXPECT_EQ(0, host.Send("SP Interface", "No such selector", 2)); });
  EXPECT_EQ(0, host.SendTool("AI Mouse Up", nullptr));

  size_t nestedFirst = host.calls.size(), nestedLast = 0;
  for (size_t i = 0; i < host.calls.size(); ++i)
  {
    if (host.calls[i].rfind("[2] ", 0) == 0)
    {
      nestedFirst = std::min(nestedFirst, i);
      nestedLast = i;
      EXPECT_TRUE(Mentions(host.calls[i], "[2] isEqual ")) << host.calls[i];  // acquires and releases nothing
    }
  }
  ASSERT_LT(nestedFirst, host.calls.size());
  // The outer message goes on with its own suite: it finds "AI Mouse Up" and
  // releases through it.
  bool outerFoundItsSelector = false;
  for (size_t i = nestedLast + 1; i < host.calls.size(); ++i)
    outerFoundItsSelector = outerFoundItsSelector || Mentions(host.calls[i], "AI Mouse Up, AI Mouse Up");
  EXPECT_TRUE(outerFoundItsSelector);
  EXPECT_EQ(TableLines("acquire"), host.CallsStartingWith("acquire"));
  EXPECT_EQ(TableLines("release"), host.CallsStartingWith("release"));
}

TEST_F(ToolHostTest, ReloadLeavesTheCountAsItFindsItNestedOrNot)
{
  // Nested in a message, "Reload" leaves that message to give back what it
  // holds; between messages the count is 0, and stays so.
  host.ReenterWhen([](const std::string &line) { return Mentions(line, "Startup"); },
                   [&] { EXPECT_EQ(0, host.Send("SP Access", "Reload")); });
  EXPECT_EQ(0, host.Send("SP Interface", "No such selector"));
  EXPECT_EQ(TableLines("acquire"), host.CallsStartingWith("acquire"));
  EXPECT_EQ(TableLines("release"), host.CallsStartingWith("release"));

  EXPECT_EQ(0, host.Send("SP Access", "Reload"));
  for (int i = 0; i < 2; ++i)
  {
    host.calls.clear();
    EXPECT_EQ(0, host.Send("SP Interface", "No such selector"));
    EXPECT_EQ(TableLines("acquire"), host.CallsStartingWith("acquire"));
    EXPECT_EQ(TableLines("release"), host.CallsStartingWith("release"));
  }
}

}  // namespace
