// The picker's DLL entry and the bookkeeping of PluginMain that the host
// cannot see: the module instance and the basic suite of the latest call.
#include <gtest/gtest.h>

#include "entry.h"
#include "ps_host.h"
#include "test_support.h"

namespace {

typedef HINSTANCE (*InstanceProc)(HostPluginRef plugin);

const HostPluginRef kPlugin = reinterpret_cast<HostPluginRef>(0x1234);
InstanceProc g_instanceOf = nullptr;
HINSTANCE g_onThread = nullptr;

DWORD WINAPI ReadAndNullTheInstance(void *)
{
  g_onThread = g_instanceOf(nullptr);  // the thread's start has been told to the DLL
  g_instanceOf(kPlugin);               // null again, until the thread's end is told
  return 0;
}

// The real DLL's entry keeps the module instance that Windows hands it on
// every call. Its own PluginInstanceHandle, found through the linker's map,
// tells the DLL's ModuleInstance: the loaded module after the load, and
// again after a thread's start and after its end, though the host's access
// suite had set it to null before each.
TEST(PickerDllMain, StoresTheInstanceOnEveryCall)
{
  pshost::PickerHost host;
  ASSERT_TRUE(host.Load((testing_support::BinDir() + "Huemill.8bc").c_str()));
  const std::string map = testing_support::ReadFileBytes(testing_support::BinDir() + "Huemill.8bc.map");
  InstanceProc instanceOf = reinterpret_cast<InstanceProc>(
      testing_support::MappedAddress(host.module(), map, "PluginInstanceHandle(HostPluginOpaque*)"));
  ASSERT_NE(nullptr, instanceOf);
  EXPECT_EQ(host.module(), instanceOf(nullptr));

  // A call without globals lets the DLL know the stand-in's basic suite; a
  // failing seventh entry of the access suite then nulls its instance.
  host.failNewHandle = true;
  EXPECT_EQ(OutOfMemoryCode, host.Pick());
  host.instancesCode = 9;
  ASSERT_EQ(nullptr, instanceOf(kPlugin));
  ASSERT_EQ(nullptr, instanceOf(nullptr));

  g_instanceOf = instanceOf;
  HANDLE thread = CreateThread(nullptr, 0, ReadAndNullTheInstance, nullptr, 0, nullptr);
  ASSERT_NE(nullptr, thread);
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  EXPECT_EQ(host.module(), g_onThread);
  EXPECT_EQ(host.module(), instanceOf(nullptr));
}

TEST(PickerPluginMain, ReplacesBasicSuiteEvenWhenGlobalsCannotBeHad)
{
  pshost::PickerHost host;
  host.failNewHandle = true;
  HostBasicSuitePointer = nullptr;
  PickerParameterBlock &block = host.block();
  block.handleCallbacks = &host.handleTable;
  block.basicSuite = &host.basicSuite;
  HostResult result = 0;
  PluginMain(1, &block, &host.globalsSlot, &result);
  EXPECT_EQ(OutOfMemoryCode, result);
  EXPECT_EQ(&host.basicSuite, HostBasicSuitePointer);
}

}  // namespace
