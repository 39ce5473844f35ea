// The messages of the Huemill tool (all but "AI Edit Options", which starts
// the colour explorer application), and hosts that leave suites or entries
// empty.
#include <math.h>
#include <string.h>

#include "tool_host_fixture.h"

namespace {

using aihost::IllustratorHost;
using tooltest::EntryCalls;
using tooltest::TableLines;
using tooltest::ToolHostTest;

RealPoint Bits(uint32_t h, uint32_t v)
{
  RealPoint point;
  memcpy(&point.h, &h, 4);
  memcpy(&point.v, &v, 4);
  return point;
}

class ToolMessages : public ToolHostTest
{
 protected:
  void SetUp() override
  {
    ToolHostTest::SetUp();
    if (!HasFatalFailure())
      StartUp();
  }
  std::string GlobalsBytes() { return std::string(static_cast<const char *>(host.lastBlock), 64); }
};

TEST_F(ToolMessages, MouseDownKeepsThePointBitForBit)
{
  const RealPoint points[] = {
      {12.5f, -3.0f},
      Bits(0x80000000, 0x00000001),  // -0 and the smallest subnormal number
      Bits(0x7FA00001, 0xFFC00000),  // a signalling and a quiet NaN
  };
  for (const RealPoint &point : points)
  {
    SCOPED_TRACE(testing::Message() << point.h << ", " << point.v);
    EXPECT_EQ(0, host.SendTool("AI Mouse Down", Tool(), point));
    EXPECT_EQ(0, memcmp(&point, &Globals()->mouseDownPoint, sizeof point));
  }
  EXPECT_TRUE(EntryCalls(host.calls).empty());
}

TEST_F(ToolMessages, OtherMessagesAnswerZeroAndChangeNothing)
{
  EXPECT_EQ(0, host.SendTool("AI Mouse Down", Tool(), {12.5f, -3.0f}));
  const std::string before = GlobalsBytes();
  struct Case
  {
    const char *caller, *selector;
  } cases[] = {
      {"AI Tool", "AI Mouse Drag"},     {"AI Tool", "AI Mouse Up"},  {"AI Tool", "AI Select"},
      {"AI Tool", "AI Deselect"},       {"AI Tool", "AI Track Cursor"},
      {"AI Tool", "AI Mouse Down Now"}, {"AI Tool", "ai mouse down"},
      {"Another Caller", "AI Mouse Down"},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.caller << "/" << c.selector);
    host.calls.clear();
    EXPECT_EQ(0, host.SendTool(c.selector, Tool(), {99.0f, 99.0f}, c.caller));
    EXPECT_EQ(before, GlobalsBytes());
    EXPECT_TRUE(EntryCalls(host.calls).empty());
    EXPECT_EQ(TableLines("acquire"), host.CallsStartingWith("acquire"));
    EXPECT_EQ(TableLines("release"), host.CallsStartingWith("release"));
  }
}

TEST(ToolMessagesNested, ShutdownWhileTheSelectorIsComparedLeavesTheFreedBlockUntouched)
{
  // The messages that use the globals block make no host call of their own;
  // the last call before the use is the comparison that finds the selector.
  // A "Shutdown" sent from inside it frees the block, whose pages then fault
  // when touched.
  for (const char *selector : {"AI Mouse Down", "AI Track Cursor"})
  {
    SCOPED_TRACE(selector);
    IllustratorHost host;
    host.blocksInPages = true;
    ASSERT_TRUE(host.Load(tooltest::PluginPath().c_str()));
    ASSERT_EQ(0, host.Send("SP Interface", "Startup"));
    ASSERT_EQ(1u, host.addedTools.size());
    tooltest::ShutDownNestedIn(host, std::string("isEqual ") + selector + ", " + selector);
    host.calls.clear();
    EXPECT_EQ(0, host.SendTool(selector, host.addedTools[0].handle, {12.5f, -3.0f}));
    EXPECT_EQ(std::vector<std::string>{"SP Blocks Suite 2: " + IllustratorHost::Hex(host.lastBlock)},
              EntryCalls(host.calls));
    EXPECT_TRUE(host.liveBlocks.empty());
  }
}

TEST(ToolBadInput, SuitesOrEntriesLeftEmptyGiveACodeAndNoCrash)
{
  struct Case
  {
    const char *what;
    void (*arrange)(IllustratorHost &);
    int32_t result;
    bool toolAdded;
    int32_t shutdown = 0;  // what the "Shutdown" that follows gives
  } cases[] = {
      {"no allocate", [](IllustratorHost &h) { h.SetEntry("SP Blocks Suite", 1, nullptr); }, SuiteNotFoundCode, false},
      {"no blocks suite", [](IllustratorHost &h) { h.HandOutNull("SP Blocks Suite"); }, SuiteNotFoundCode, false,
       SuiteNotFoundCode},
      {"no option reader", [](IllustratorHost &h) { h.SetEntry("AI Plugin Suite", 1, nullptr); }, SuiteNotFoundCode, false},
      {"no option writer", [](IllustratorHost &h) { h.SetEntry("AI Plugin Suite", 2, nullptr); }, SuiteNotFoundCode, false},
      {"no plugin suite", [](IllustratorHost &h) { h.HandOutNull("AI Plugin Suite"); }, SuiteNotFoundCode, false},
      {"no strings", [](IllustratorHost &h) { h.SetEntry("ADM Basic Suite", 1, nullptr); }, 0, true},
      {"no basic suite", [](IllustratorHost &h) { h.HandOutNull("ADM Basic Suite"); }, 0, true},
      {"no icon entry", [](IllustratorHost &h) { h.SetEntry("ADM Icon Suite", 1, nullptr); }, BadIconCode, false},
      {"no icon suite", [](IllustratorHost &h) { h.HandOutNull("ADM Icon Suite"); }, BadIconCode, false},
      {"no icon type", [](IllustratorHost &h) { h.SetEntry("ADM Icon Suite", 4, nullptr); }, 0, true},
      {"no add-tool", [](IllustratorHost &h) { h.SetEntry("AI Tool Suite", 1, nullptr); }, SuiteNotFoundCode, false},
      {"no tool suite", [](IllustratorHost &h) { h.HandOutNull("AI Tool Suite"); }, SuiteNotFoundCode, false},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    IllustratorHost host;
    ASSERT_TRUE(host.Load(tooltest::PluginPath().c_str()));
    c.arrange(host);
    EXPECT_EQ(c.result, host.Send("SP Interface", "Startup"));
    EXPECT_EQ(c.toolAdded ? 1u : 0u, host.addedTools.size());
    EXPECT_EQ(TableLines("release"), host.CallsStartingWith("release"));
    EXPECT_EQ(c.shutdown, host.Send("SP Interface", "Shutdown"));
    EXPECT_EQ(0, host.messagesTouched);
  }
}

TEST_F(ToolHostTest, MessageWithoutAUsableBasicSuiteIsRefusedUntouched)
{
  const int kBasicSuites[] = {0, 1, 1, 1};
  for (int i = 0; i < 4; ++i)
  {
    SCOPED_TRACE(i);
    host.basicSuite = host.secondBasicSuite;
    void **entries = reinterpret_cast<void **>(&host.basicSuite);
    if (i > 0)
      entries[i - 1] = nullptr;  // the first, second or third entry missing
    host.globalsSlot = reinterpret_cast<void *>(0x5107);
    EXPECT_EQ(NoBasicSuiteCode, host.Send("SP Interface", "Startup", kBasicSuites[i]));
    EXPECT_EQ(NoBasicSuiteCode, host.Send("SP Access", "Unload", kBasicSuites[i]));
    EXPECT_EQ(reinterpret_cast<void *>(0x5107), host.globalsSlot);
  }
  // No message at all.
  auto pluginMain = reinterpret_cast<aihost::PluginMainProc>(
      reinterpret_cast<void *>(GetProcAddress(host.module(), "PluginMain")));
  ASSERT_NE(nullptr, pluginMain);
  EXPECT_EQ(NoBasicSuiteCode, pluginMain("SP Interface", "Startup", nullptr));
  EXPECT_TRUE(host.calls.empty());
}

}  // namespace
