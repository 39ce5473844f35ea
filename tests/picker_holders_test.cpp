// The host suite holders: acquisition on first use, refusals and releases,
// the sixteen holders' names, versions and orders, and the module instance
// that the "SP Access Suite" tells.
#include <gtest/gtest.h>

#include <optional>

#include "holder_table.h"
#include "ps_host.h"
#include "test_support.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);

namespace {

using Calls = std::vector<std::string>;

struct TestSuite
{
  int32_t (*entry1)();
};
const TestSuite kTestSuite = {};

// The code that f raises, if any.
template <typename F>
std::optional<uint32_t> Raised(F f)
{
  try
  {
    f();
  }
  catch (uint32_t code)
  {
    return code;
  }
  return std::nullopt;
}

std::string Line(const char *verb, const HolderRow &row)
{
  return std::string(verb) + " " + row.name + " " + std::to_string(row.version);
}

// Every test starts with the stand-in's basic suite known and leaves the
// module's holders empty and no basic suite known.
class HolderTest : public testing::Test
{
 protected:
  void SetUp() override
  {
    HostBasicSuitePointer = &host.basicSuite;
    host.suites["Test Suite"] = &kTestSuite;
  }
  void TearDown() override
  {
    ReleaseHostSuiteHolders();
    HostBasicSuitePointer = nullptr;
  }

  pshost::PickerHost host;
};

TEST_F(HolderTest, UnusedHolderCallsNothing)
{
  {
    HostSuiteHolder<TestSuite> holder("Test Suite", 1);
    EXPECT_EQ(nullptr, holder.suite);
    EXPECT_EQ(0, holder.lastError);
    holder.Release();
  }
  ReleaseHostSuiteHolders();
  EXPECT_TRUE(host.basicSuiteCalls.empty());
}

TEST_F(HolderTest, GetAcquiresOnceAndDestructionReleases)
{
  {
    HostSuiteHolder<TestSuite> holder("Test Suite", 7);
    EXPECT_EQ(&kTestSuite, holder.Get());
    EXPECT_EQ(&kTestSuite, holder.Get());
    EXPECT_EQ(0, holder.lastError);
    EXPECT_EQ(Calls{"acquire Test Suite 7"}, host.basicSuiteCalls);
  }
  EXPECT_EQ((Calls{"acquire Test Suite 7", "release Test Suite 7"}), host.basicSuiteCalls);
}

TEST_F(HolderTest, WithoutBasicSuiteGetRaisesParmAndKeepsLastError)
{
  HostBasicSuitePointer = nullptr;
  HostSuiteHolder<TestSuite> holder("Test Suite", 1);
  EXPECT_EQ(std::optional<uint32_t>(0x5061726D), Raised([&] { holder.Get(); }));
  EXPECT_EQ(0, holder.lastError);
  EXPECT_EQ(nullptr, holder.suite);
  EXPECT_TRUE(host.basicSuiteCalls.empty());
}

TEST_F(HolderTest, RefusalIsKeptRaisedAndTriedAgain)
{
  HostSuiteHolder<TestSuite> holder("Other Suite", 2);
  host.refuseCode = -30900;
  EXPECT_EQ(std::optional<uint32_t>(static_cast<uint32_t>(-30900)), Raised([&] { holder.Get(); }));
  EXPECT_EQ(-30900, holder.lastError);
  EXPECT_EQ(nullptr, holder.suite);

  host.refuseCode = 0x21536E66;
  EXPECT_EQ(std::optional<uint32_t>(0x21536E66), Raised([&] { holder.Get(); }));
  EXPECT_EQ(0x21536E66, holder.lastError);

  host.suites["Other Suite"] = &kTestSuite;
  EXPECT_EQ(&kTestSuite, holder.Get());
  EXPECT_EQ(0, holder.lastError);
  EXPECT_EQ(3u, host.basicSuiteCalls.size());
  holder.Release();
}

TEST_F(HolderTest, ReleaseGivesBackOnceAndOnlyWithABasicSuite)
{
  HostSuiteHolder<TestSuite> holder("Test Suite", 1);
  holder.Get();
  HostBasicSuitePointer = nullptr;
  holder.Release();  // none known: the holder keeps its suite
  EXPECT_EQ(&kTestSuite, holder.suite);
  HostBasicSuitePointer = &host.basicSuite;
  holder.Release();
  holder.Release();
  EXPECT_EQ(nullptr, holder.suite);
  EXPECT_EQ((Calls{"acquire Test Suite 1", "release Test Suite 1"}), host.basicSuiteCalls);
  EXPECT_EQ(&kTestSuite, holder.Get());  // a later Get acquires it again
  EXPECT_EQ(3u, host.basicSuiteCalls.size());
}

TEST_F(HolderTest, SixteenHoldersAcquireByTheirNamesAndReleaseHandleBeforeHooks)
{
  Calls acquired, released;
  for (const HolderRow &row : kHolderTable)
  {
    host.suites[row.name] = &kTestSuite;
    acquired.push_back(Line("acquire", row));
    released.push_back(Line("release", row));
  }
  std::swap(released[5], released[6]);

  GetEveryHolder();
  EXPECT_EQ(acquired, host.basicSuiteCalls);
  host.basicSuiteCalls.clear();
  ReleaseHostSuiteHolders();
  EXPECT_EQ(released, host.basicSuiteCalls);
  host.basicSuiteCalls.clear();
  ReleaseHostSuiteHolders();
  EXPECT_TRUE(host.basicSuiteCalls.empty());
}

TEST(PickerHolderUnload, HeldSuitesAreReleasedInReverseConstructionOrder)
{
  pshost::PickerHost host;
  Calls released;
  for (const HolderRow &row : kHolderTable)
  {
    host.suites[row.name] = &kTestSuite;
    released.insert(released.begin(), Line("release", row));
  }
  HMODULE probe = LoadLibraryA((testing_support::BinDir() + "holder_probe.dll").c_str());
  ASSERT_NE(nullptr, probe);
  typedef bool (*ProbeProc)(const HostBasicSuite *);
  ProbeProc getEvery =
      reinterpret_cast<ProbeProc>(reinterpret_cast<void *>(GetProcAddress(probe, "ProbeGetEveryHolder")));
  ASSERT_NE(nullptr, getEvery);
  ASSERT_TRUE(getEvery(&host.basicSuite));
  host.basicSuiteCalls.clear();
  FreeLibrary(probe);
  EXPECT_EQ(released, host.basicSuiteCalls);
}

class PluginInstanceTest : public HolderTest
{
 protected:
  void SetUp() override
  {
    HolderTest::SetUp();
    DllMain(kOwn, DLL_PROCESS_ATTACH, nullptr);
  }
  void TearDown() override
  {
    HolderTest::TearDown();
    ModuleInstance = nullptr;
  }

  const HINSTANCE kOwn = reinterpret_cast<HINSTANCE>(0x10000000);
  const HINSTANCE kFirst = reinterpret_cast<HINSTANCE>(0x20000000);
  const HINSTANCE kSecond = reinterpret_cast<HINSTANCE>(0x30000000);
  const HostPluginRef kPlugin = reinterpret_cast<HostPluginRef>(0x1234);
};

TEST_F(PluginInstanceTest, NullReferenceGivesOwnInstanceWithoutHost)
{
  EXPECT_EQ(kOwn, PluginInstanceHandle(nullptr));
  HostBasicSuitePointer = nullptr;  // as before any call of PluginMain
  EXPECT_EQ(kOwn, PluginInstanceHandle(nullptr));
  EXPECT_TRUE(host.basicSuiteCalls.empty());
  EXPECT_TRUE(host.accessCalls.empty());
}

TEST_F(PluginInstanceTest, ReferenceAsksTheAccessSuite)
{
  const HostAccessRef kAccess = reinterpret_cast<HostAccessRef>(0xACCE55);
  struct Case
  {
    const char *what;
    int32_t accessCode;
    HostAccessRef access;
    int32_t instancesCode;
    HINSTANCE first, second;
    HINSTANCE expected;
    Calls accessCalls;
  } cases[] = {
      {"second field", 0, kAccess, 0, kFirst, kSecond, kSecond, {"access 1234", "instances acce55"}},
      {"second field null", 0, kAccess, 0, kFirst, nullptr, kFirst, {"access 1234", "instances acce55"}},
      {"third entry fails", 5, kAccess, 0, kFirst, kSecond, kOwn, {"access 1234"}},
      {"no access reference", 0, nullptr, 0, kFirst, kSecond, kOwn, {"access 1234"}},
      {"seventh entry fails", 0, kAccess, 9, kFirst, kSecond, nullptr, {"access 1234", "instances acce55"}},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    ReleaseHostSuiteHolders();
    DllMain(kOwn, DLL_THREAD_ATTACH, nullptr);
    host.basicSuiteCalls.clear();
    host.accessCalls.clear();
    host.accessCode = c.accessCode;
    host.accessRef = c.access;
    host.instancesCode = c.instancesCode;
    host.moduleInstances = HostModuleInstances{c.first, c.second, 0xFFFFFFFF};

    EXPECT_EQ(c.expected, PluginInstanceHandle(kPlugin));
    EXPECT_EQ(c.expected, PluginInstanceHandle(nullptr));  // the answer lasts
    EXPECT_EQ(c.accessCalls, host.accessCalls);
    EXPECT_EQ(Calls{"acquire SP Access Suite 3"}, host.basicSuiteCalls);  // once, and kept
    EXPECT_EQ(&host.accessSuite, AccessSuiteHolder.suite);
  }
  DllMain(kOwn, DLL_THREAD_DETACH, nullptr);  // the DLL entry stores the own instance again
  EXPECT_EQ(kOwn, PluginInstanceHandle(nullptr));
}

TEST_F(PluginInstanceTest, AccessSuiteNotHadIsRaised)
{
  const struct
  {
    const char *what;
    bool refused;  // else the host answers 0 and hands back no suite
    uint32_t raised;
    int32_t lastError;
  } cases[] = {
      {"refused", true, 0x21536E66, 0x21536E66},
      {"answered 0 with nothing", false, static_cast<uint32_t>(-30900), 0},
  };
  for (const auto &c : cases)
  {
    SCOPED_TRACE(c.what);
    host.basicSuiteCalls.clear();
    if (c.refused)
      host.suites.erase("SP Access Suite");
    else
      host.suites["SP Access Suite"] = nullptr;
    host.refuseCode = 0x21536E66;
    EXPECT_EQ(std::optional<uint32_t>(c.raised), Raised([&] { PluginInstanceHandle(kPlugin); }));
    EXPECT_EQ(std::optional<uint32_t>(c.raised), Raised([&] { PluginInstanceHandle(kPlugin); }));
    EXPECT_EQ(kOwn, ModuleInstance);
    EXPECT_EQ(c.lastError, AccessSuiteHolder.lastError);
    EXPECT_EQ(nullptr, AccessSuiteHolder.suite);
    EXPECT_TRUE(host.accessCalls.empty());
    EXPECT_EQ(2u, host.basicSuiteCalls.size());  // holding nothing, it asks again
  }
}

TEST_F(PluginInstanceTest, AccessSuiteWithoutTheEntryAskedForIsRaised)
{
  // A suite without the entry holds nothing for that call: the code is
  // raised, the module instance stays, and the suite stays held.
  struct Case
  {
    const char *what;
    bool thirdEntry, seventhEntry;
    Calls accessCalls;
  } cases[] = {
      {"no third entry", false, true, {}},
      {"no seventh entry", true, false, {"access 1234"}},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    ReleaseHostSuiteHolders();
    host.basicSuiteCalls.clear();
    host.accessCalls.clear();
    HostAccessSuite lacking = host.accessSuite;
    if (!c.thirdEntry)
      lacking.getPluginAccess = nullptr;
    if (!c.seventhEntry)
      lacking.getModuleInstances = nullptr;
    host.suites["SP Access Suite"] = &lacking;
    host.moduleInstances = HostModuleInstances{kFirst, kSecond, 0};
    EXPECT_EQ(std::optional<uint32_t>(static_cast<uint32_t>(-30900)), Raised([&] { PluginInstanceHandle(kPlugin); }));
    EXPECT_EQ(kOwn, ModuleInstance);
    EXPECT_EQ(c.accessCalls, host.accessCalls);
    EXPECT_EQ(0, AccessSuiteHolder.lastError);
    EXPECT_EQ(&lacking, AccessSuiteHolder.suite);
    EXPECT_EQ(Calls{"acquire SP Access Suite 3"}, host.basicSuiteCalls);
    ReleaseHostSuiteHolders();
  }
}

}  // namespace
