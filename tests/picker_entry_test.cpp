// The picker's DLL entry and the bookkeeping of PluginMain that the host
// cannot see: the module instance and the basic suite of the latest call.
#include <gtest/gtest.h>

#include "entry.h"
#include "ps_host.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);

namespace {

TEST(PickerDllMain, StoresInstanceAndSucceedsForEveryReason)
{
  const DWORD reasons[] = {DLL_PROCESS_ATTACH, DLL_THREAD_ATTACH, DLL_THREAD_DETACH, DLL_PROCESS_DETACH};
  for (DWORD reason : reasons)
  {
    SCOPED_TRACE(reason);
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(0x10000 + reason);
    EXPECT_EQ(TRUE, DllMain(instance, reason, nullptr));
    EXPECT_EQ(instance, ModuleInstance);
  }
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
