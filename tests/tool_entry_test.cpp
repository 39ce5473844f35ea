// PluginMain of Huemill.aip through the stand-in host: dispatch by caller and
// selector, the start-up, and the globals block from "Startup" through
// "Unload" and "Reload" to "Shutdown".
#include <string.h>

#include <algorithm>

#include "tool_host_fixture.h"

namespace {

using aihost::IllustratorHost;
using tooltest::EntryCalls;
using tooltest::ShutDownNestedIn;
using tooltest::TableLines;
using tooltest::ToolHostTest;
using tooltest::WithoutComparisons;
using tooltest::WithoutDialogs;

TEST(ToolDispatch, CallerAndSelectorChooseTheHandler)
{
  struct Case
  {
    const char *caller, *selector;
    bool holdsSuites, startsUp;
  } cases[] = {
      // caller          selector             suites  start-up
      {"SP Access", "Unload", false, false},
      {"SP Access", "Reload", false, false},
      {"SP Access", "Startup", false, false},
      {"SP Interface", "Startup", true, true},
      {"SP Interface", "About", true, false},
      {"SP Interface", "No such selector", true, false},
      {"AI Tool", "Startup", true, false},  // goes to the tool's dispatch
      {"Another Caller", "Startup", true, false},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.caller << "/" << c.selector);
    IllustratorHost host;
    ASSERT_TRUE(host.Load(tooltest::PluginPath().c_str()));
    EXPECT_EQ(0, host.Send(c.caller, c.selector));
    std::vector<std::string> expected;
    if (c.holdsSuites)
      expected = TableLines("acquire");
    if (c.startsUp)
    {
      for (const std::string &line : tooltest::StartupEntryCalls(host))
        expected.push_back(line);
    }
    if (c.holdsSuites)
    {
      for (const std::string &line : TableLines("release"))
        expected.push_back(line);
    }
    EXPECT_EQ(expected, WithoutComparisons(WithoutDialogs(host.calls)));
    EXPECT_EQ(0, host.messagesTouched);
  }
}

TEST_F(ToolHostTest, NamesAreComparedByTheHostsBasicSuite)
{
  // This host's names are equal whatever their case.
  host.caseInsensitiveNames = true;
  EXPECT_EQ(0, host.Send("sp interface", "STARTUP"));
  EXPECT_EQ(1u, host.addedTools.size());
  host.calls.clear();
  EXPECT_EQ(0, host.Send("Sp Access", "unload"));
  EXPECT_EQ(host.lastBlock, host.globalsSlot);
  EXPECT_TRUE(WithoutComparisons(host.calls).empty());
  // Every comparison went through the suite's third entry.
  EXPECT_FALSE(host.CallsStartingWith("isEqual ").empty());
}

TEST_F(ToolHostTest, StartupObtainsTheGlobalsSetsOptionBitTwoAndAddsTheTool)
{
  EXPECT_EQ(0, host.Send("SP Interface", "Startup"));
  ASSERT_EQ(1u, host.icons.size());
  EXPECT_EQ(tooltest::StartupEntryCalls(host), EntryCalls(host.calls));
  EXPECT_EQ(0x12, host.pluginOptions);
  EXPECT_NE(nullptr, host.icons[0]->icon);  // the plug-in's icon group was found

  ASSERT_EQ(1u, host.addedTools.size());
  const aihost::AddedTool &tool = host.addedTools[0];
  EXPECT_EQ("Huemill", tool.title);
  EXPECT_EQ("Huemill", tool.dataTitle);
  EXPECT_EQ("Huemill", tool.dataTooltip);
  EXPECT_EQ(0u, tool.unused8);
  EXPECT_EQ(reinterpret_cast<ADMIconRef>(host.icons[0]), tool.icon);
  EXPECT_EQ(-2, tool.joinGroup);
  EXPECT_EQ(-2, tool.joinToolset);
  EXPECT_EQ(1, tool.options);

  ASSERT_EQ(1u, host.liveBlocks.size());
  EXPECT_EQ(64, host.liveBlocks.begin()->second);
  const ToolGlobals *globals = Globals();
  EXPECT_EQ(tool.handle, globals->toolHandles[0]);
  for (int i = 1; i < 4; ++i)
    EXPECT_EQ(nullptr, globals->toolHandles[i]) << i;
  EXPECT_EQ(host.lastBlock, HeldGlobals());
}

TEST(ToolStartup, EachFailureStopsWhereItHappens)
{
  struct Case
  {
    const char *what;
    void (*arrange)(IllustratorHost &);
    int32_t result;
    size_t calls;           // how many of the start-up's calls are made
    bool toolAdded;
    const char *codeShown;  // the error dialog's code text; null: no report
  } cases[] = {
      {"no block", [](IllustratorHost &h) { h.allocateCode = OutOfMemoryCode; }, OutOfMemoryCode, 1, false, "-108"},
      {"success but no block", [](IllustratorHost &h) { h.allocateHandsOutNothing = true; }, OutOfMemoryCode, 1,
       false, "-108"},
      {"options not read", [](IllustratorHost &h) { h.getOptionsCode = 5; }, 5, 2, false, "5"},
      {"options not written", [](IllustratorHost &h) { h.setOptionsCode = 6; }, 6, 3, false, "6"},
      {"icon of type 7", [](IllustratorHost &h) { h.iconType = 7; }, BadIconCode, 7, false, "!ico"},
      {"tool refused", [](IllustratorHost &h) { h.addToolCode = 1; }, 1, 8, false, nullptr},
      {"icon of another type", [](IllustratorHost &h) { h.iconType = 6; }, 0, 8, true, nullptr},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    IllustratorHost host;
    ASSERT_TRUE(host.Load(tooltest::PluginPath().c_str()));
    c.arrange(host);
    EXPECT_EQ(c.result, host.Send("SP Interface", "Startup"));
    std::vector<std::string> expected = tooltest::StartupEntryCalls(host);
    expected.resize(c.calls);
    EXPECT_EQ(expected, EntryCalls(WithoutDialogs(host.calls)));
    EXPECT_EQ(c.toolAdded ? 1u : 0u, host.addedTools.size());
    std::vector<std::string> shown = tooltest::ErrorDialogItemTexts(host, 3);
    if (c.codeShown)
      EXPECT_EQ(std::vector<std::string>{c.codeShown}, shown);
    else
      EXPECT_TRUE(shown.empty());
    EXPECT_EQ(TableLines("release"), host.CallsStartingWith("release"));
  }
}

// What the calls acquired and did not release, as "<name> <version>" lines
// in the order of the table; empty when every acquisition was given back.
std::vector<std::string> StillHeld(const std::vector<std::string> &calls)
{
  std::vector<std::string> held;
  for (const std::string &line : calls)
  {
    if (line.rfind("acquire ", 0) == 0)
      held.push_back(line.substr(8));
    else if (line.rfind("release ", 0) == 0)
    {
      auto given = std::find(held.begin(), held.end(), line.substr(8));
      if (given == held.end())
        held.push_back("released, never acquired: " + line.substr(8));
      else
        held.erase(given);
    }
  }
  return held;
}

TEST(ToolStartup, NestedMessageThatTakesTheGlobalsLeavesNoTool)
{
  // The host sends "Shutdown" (which frees the start-up's block), or a
  // "Reload" with an empty slot, while it answers one of the start-up's calls
  // after the allocation: the block is not looked at or written once it is
  // gone (its pages fault when touched), the start-up answers as without a
  // block, and the outer message gives back every suite it acquired.
  struct Case
  {
    const char *what;
    const char *during;  // the call, by the start of its line
    const char *caller, *selector;
    bool blockFreed, toolAdded;
    int32_t addToolCode = 0;  // the host's answer to the add-tool call
  } cases[] = {
      {"options read", "AI Plugin Suite 1:", "SP Interface", "Shutdown", true, false},
      {"options written", "AI Plugin Suite 2:", "SP Interface", "Shutdown", true, false},
      {"title", "ADM Basic Suite 1: ref, 16100, 1,", "SP Interface", "Shutdown", true, false},
      {"tooltip", "ADM Basic Suite 1: ref, 16100, 2,", "SP Interface", "Shutdown", true, false},
      {"icon", "ADM Icon Suite 1:", "SP Interface", "Shutdown", true, false},
      {"icon type", "ADM Icon Suite 4:", "SP Interface", "Shutdown", true, false},
      // The host adds the tool and writes its handle after the free.
      {"add tool", "AI Tool Suite 1:", "SP Interface", "Shutdown", true, true},
      // A refusal's code is still the answer.
      {"add tool refused", "AI Tool Suite 1:", "SP Interface", "Shutdown", true, false, 5},
      {"reload during options written", "AI Plugin Suite 2:", "SP Access", "Reload", false, false},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    IllustratorHost host;
    host.blocksInPages = true;
    host.addToolCode = c.addToolCode;
    ASSERT_TRUE(host.Load(tooltest::PluginPath().c_str()));
    int32_t nested = -1;
    const std::string during = c.during;
    host.ReenterWhen([&](const std::string &line) { return line.rfind(during, 0) == 0; },
                     [&] { nested = host.Send(c.caller, c.selector); });
    const int32_t result = c.addToolCode ? c.addToolCode : OutOfMemoryCode;
    EXPECT_EQ(result, host.Send("SP Interface", "Startup"));
    EXPECT_EQ(0, nested);
    EXPECT_EQ(c.toolAdded ? 1u : 0u, host.addedTools.size());
    // Every call up to the one during which the host sent the message, the
    // free inside it, then the rest but the add-tool call, which is not made
    // once the block is gone.
    std::vector<std::string> expected = tooltest::StartupEntryCalls(host);
    auto call = std::find_if(expected.begin(), expected.end(),
                             [&](const std::string &line) { return line.rfind(during, 0) == 0; });
    ASSERT_NE(expected.end(), call);
    if (call + 1 != expected.end())
      expected.pop_back();
    if (c.blockFreed)
      expected.insert(call + 1, "SP Blocks Suite 2: " + IllustratorHost::Hex(host.lastBlock));
    EXPECT_EQ(expected, EntryCalls(WithoutDialogs(host.calls)));
    EXPECT_EQ(c.blockFreed, host.liveBlocks.empty());
    EXPECT_EQ(std::vector<std::string>{std::to_string(result)}, tooltest::ErrorDialogItemTexts(host, 3));
    EXPECT_EQ(std::vector<std::string>{}, StillHeld(host.calls));

    // The plug-in keeps no block, and the next message holds all sixteen
    // suites for its length.
    host.Send("SP Access", "Unload");
    EXPECT_EQ(nullptr, host.globalsSlot);
    host.calls.clear();
    EXPECT_EQ(0, host.Send("SP Interface", "No such selector"));
    EXPECT_EQ(TableLines("acquire"), host.CallsStartingWith("acquire"));
    EXPECT_EQ(TableLines("release"), host.CallsStartingWith("release"));
  }
}

TEST(ToolStartup, TitleAndTooltipAreStringsOneAndTwoOfTheToolsList)
{
  struct Case
  {
    const char *what;
    void (*arrange)(IllustratorHost &);
    const char *title, *tooltip;
  } cases[] = {
      {"the plug-in's own strings", [](IllustratorHost &) {}, "Huemill", "Huemill"},
      {"translated strings",
       [](IllustratorHost &h) {
         h.strings[16101] = "Huemill-Farbe";
         h.strings[16102] = "Startet den Farbentdecker";
       },
       "Huemill-Farbe", "Startet den Farbentdecker"},
      {"tooltip lookup fails", [](IllustratorHost &h) { h.stringCodes[16102] = -1; }, "Huemill", ""},
      {"title lookup fails", [](IllustratorHost &h) { h.stringCodes[16101] = -1; }, "", "Huemill"},
      {"every lookup fails", [](IllustratorHost &h) { h.indexStringCode = -1; }, "", ""},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    IllustratorHost host;
    ASSERT_TRUE(host.Load(tooltest::PluginPath().c_str()));
    c.arrange(host);
    EXPECT_EQ(0, host.Send("SP Interface", "Startup"));
    ASSERT_EQ(1u, host.addedTools.size());
    EXPECT_EQ(c.title, host.addedTools[0].title);
    EXPECT_EQ(c.title, host.addedTools[0].dataTitle);
    EXPECT_EQ(c.tooltip, host.addedTools[0].dataTooltip);
  }
}

DWORD WINAPI ThreadThatEndsAtOnce(LPVOID)
{
  return 7;
}

TEST(ToolDll, LoadsSeesThreadsComeAndGoAndUnloads)
{
  // LoadLibrary succeeds only when the DLL's entry answers the attach with
  // TRUE; a thread's start and end go through the same entry.
  HMODULE module = LoadLibraryA(tooltest::PluginPath().c_str());
  ASSERT_NE(nullptr, module);
  ASSERT_NE(nullptr, GetProcAddress(module, "PluginMain"));
  HANDLE thread = CreateThread(nullptr, 0, ThreadThatEndsAtOnce, nullptr, 0, nullptr);
  ASSERT_NE(nullptr, thread);
  EXPECT_EQ(static_cast<DWORD>(WAIT_OBJECT_0), WaitForSingleObject(thread, 10000));
  DWORD exitCode = 0;
  EXPECT_TRUE(GetExitCodeThread(thread, &exitCode));
  EXPECT_EQ(7u, exitCode);
  CloseHandle(thread);
  EXPECT_TRUE(FreeLibrary(module));
  EXPECT_EQ(nullptr, GetModuleHandleA("Huemill.aip"));
  // And it loads again.
  module = LoadLibraryA(tooltest::PluginPath().c_str());
  ASSERT_NE(nullptr, module);
  EXPECT_TRUE(FreeLibrary(module));
}

TEST_F(ToolHostTest, UnloadHandsTheGlobalsToTheSlotWhateverItHeld)
{
  StartUp();
  for (void *held : {static_cast<void *>(nullptr), reinterpret_cast<void *>(0xDEADBEEF), host.lastBlock})
  {
    SCOPED_TRACE(held);
    host.calls.clear();
    host.globalsSlot = held;
    EXPECT_EQ(0, host.Send("SP Access", "Unload"));
    EXPECT_EQ(host.lastBlock, host.globalsSlot);
    EXPECT_TRUE(WithoutComparisons(host.calls).empty());
  }
}

TEST_F(ToolHostTest, GlobalsSurviveAnUnloadingOfTheDll)
{
  StartUp();
  void *block = host.lastBlock;
  EXPECT_EQ(0, host.Send("SP Access", "Unload"));
  host.Unload();
  ASSERT_TRUE(host.Load(tooltest::PluginPath().c_str()));
  EXPECT_EQ(nullptr, HeldGlobals());  // a fresh module knows no block
  ASSERT_EQ(block, host.globalsSlot);
  EXPECT_EQ(0, host.Send("SP Access", "Reload"));
  EXPECT_EQ(block, HeldGlobals());

  EXPECT_EQ(0, host.SendTool("AI Mouse Down", Tool(), {12.5f, -3.0f}));
  EXPECT_EQ(12.5f, Globals()->mouseDownPoint.h);
  host.calls.clear();
  EXPECT_EQ(0, host.Send("SP Interface", "Shutdown"));
  EXPECT_EQ(std::vector<std::string>{"SP Blocks Suite 2: " + IllustratorHost::Hex(block)}, EntryCalls(host.calls));
  EXPECT_TRUE(host.liveBlocks.empty());
  EXPECT_EQ(nullptr, host.globalsSlot);
}

TEST_F(ToolHostTest, ReloadWithAnEmptySlotLeavesNoGlobalsAndToolMessagesStillAnswer)
{
  StartUp();
  host.globalsSlot = nullptr;
  EXPECT_EQ(0, host.Send("SP Access", "Reload"));
  EXPECT_EQ(nullptr, HeldGlobals());
  for (const char *selector : {"AI Mouse Down", "AI Track Cursor", "AI Mouse Up"})
  {
    SCOPED_TRACE(selector);
    EXPECT_EQ(0, host.SendTool(selector, Tool(), {1.0f, 2.0f}));
  }
  EXPECT_EQ(0, host.Send("SP Interface", "Shutdown"));  // nothing to free
  EXPECT_EQ(1u, host.liveBlocks.size());
}

TEST(ToolShutdown, FreesTheBlockOnlyThroughItsOwnHoldOfTheBlocksSuite)
{
  // A hold that the host answers with 0 but that cannot free the block fails
  // as a refused one does; the host's count of holds is given back all the
  // same. A "Shutdown" nested in the outer one's hold or free finds the
  // block as the outer one left it, and the block is freed once.
  enum Nested
  {
    kNone,
    kInHold,  // the nested one frees the block
    kInFree,  // the nested one finds no block
  };
  struct Case
  {
    const char *what;
    void (*arrange)(IllustratorHost &);
    bool startUpGetsBlock;
    int32_t result;
    bool frees, released, keepsGlobals;
    Nested nested;
  } cases[] = {
      {"block held", [](IllustratorHost &) {}, true, 0, true, true, false, kNone},
      {"second hold refused",
       [](IllustratorHost &h) { h.RefuseAcquire("SP Blocks Suite", SuiteNotFoundCode, 1); }, true,
       SuiteNotFoundCode, false, false, true, kNone},
      {"second hold refused with another code",
       [](IllustratorHost &h) { h.RefuseAcquire("SP Blocks Suite", -9, 1); }, true, -9, false, false, true, kNone},
      {"no block obtained at start-up", [](IllustratorHost &) {}, false, 0, false, true, false, kNone},
      {"hold answered 0 with no suite", [](IllustratorHost &h) { h.HandOutNull("SP Blocks Suite"); }, true,
       SuiteNotFoundCode, false, true, true, kNone},
      {"blocks suite without its free entry", [](IllustratorHost &h) { h.SetEntry("SP Blocks Suite", 2, nullptr); },
       true, SuiteNotFoundCode, false, true, true, kNone},
      {"Shutdown nested in the hold",
       [](IllustratorHost &h) { ShutDownNestedIn(h, "acquire SP Blocks Suite 2", 2); }, true, 0, false, true, false,
       kInHold},
      {"Shutdown nested in the free",
       [](IllustratorHost &h) { ShutDownNestedIn(h, "SP Blocks Suite 2: " + IllustratorHost::Hex(h.lastBlock), 1); },
       true, 0, true, true, false, kInFree},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    IllustratorHost host;
    ASSERT_TRUE(host.Load(tooltest::PluginPath().c_str()));
    host.allocateCode = c.startUpGetsBlock ? 0 : OutOfMemoryCode;
    host.Send("SP Interface", "Startup");
    host.allocateCode = 0;
    void *block = host.lastBlock;
    c.arrange(host);
    host.calls.clear();
    host.globalsSlot = reinterpret_cast<void *>(0x5107);

    EXPECT_EQ(c.result, host.Send("SP Interface", "Shutdown"));
    EXPECT_EQ(nullptr, host.globalsSlot);
    const std::string freeLine = "SP Blocks Suite 2: " + IllustratorHost::Hex(block);
    std::vector<std::string> expected = TableLines("acquire");
    expected.push_back("acquire SP Blocks Suite 2");
    if (c.nested == kInHold)
      expected.insert(expected.end(), {"acquire SP Blocks Suite 2", freeLine, "release SP Blocks Suite 2"});
    if (c.frees)
      expected.push_back(freeLine);
    if (c.nested == kInFree)
      expected.insert(expected.end(), {"acquire SP Blocks Suite 2", "release SP Blocks Suite 2"});
    if (c.released)
      expected.push_back("release SP Blocks Suite 2");
    for (const std::string &line : TableLines("release"))
      expected.push_back(line);
    EXPECT_EQ(expected, WithoutComparisons(WithoutDialogs(host.calls)));
    EXPECT_EQ(c.frees || c.nested == kInHold, block && !host.liveBlocks.count(block));

    // The plug-in keeps the block only when it could not free it.
    host.Send("SP Access", "Unload");
    EXPECT_EQ(c.keepsGlobals ? block : nullptr, host.globalsSlot);
    // The count is back at 0.
    host.calls.clear();
    EXPECT_EQ(0, host.Send("SP Interface", "No such selector"));
    EXPECT_EQ(TableLines("acquire"), host.CallsStartingWith("acquire"));
    EXPECT_EQ(TableLines("release"), host.CallsStartingWith("release"));
    EXPECT_EQ(0, host.messagesTouched);
  }
}

}  // namespace
