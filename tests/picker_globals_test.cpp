// The picker's globals record and its handle operations: the host table's
// usability rules, creating and re-locking the record, and the Windows
// global-memory fallback.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <map>
#include <vector>

#include "globals.h"
#include "import_hook.h"
#include "ps_host.h"

namespace {

HostHandle DummyNew(int32_t) { return nullptr; }
void DummyDispose(HostHandle) {}
int32_t DummyGetSize(HostHandle) { return 0; }
HostResult DummySetSize(HostHandle, int32_t) { return 0; }

HostHandleCallbacks FullTable(int16_t version, int16_t count)
{
  HostHandleCallbacks table = {};
  table.version = version;
  table.count = count;
  table.newHandle = DummyNew;
  table.disposeHandle = DummyDispose;
  table.getHandleSize = DummyGetSize;
  table.setHandleSize = DummySetSize;
  return table;
}

TEST(HostHandleCallbacksUsable, RulesOfVersionCountAndProcedures)
{
  struct Case
  {
    int16_t version, count;
    int missing;  // 0 none, 1..4 the first four procedures, 5 lock and unlock
    bool usable, newer;
  } cases[] = {
      // version count missing usable newer
      {1, 8, 0, true, false},
      {1, 9, 0, true, false},
      {2, 8, 0, false, true},   // a later table than the picker knows
      {0, 8, 0, false, false},
      {-1, 8, 0, false, false},
      {1, 7, 0, false, false},
      {1, 0, 0, false, false},
      {1, -1, 0, true, false},  // the count is compared unsigned
      {1, 8, 1, false, false},
      {1, 8, 2, false, false},
      {1, 8, 3, false, false},
      {1, 8, 4, false, false},
      {1, 8, 5, true, false},   // lockHandle and unlockHandle are not tested
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(testing::Message() << "version " << c.version << " count " << c.count << " missing " << c.missing);
    HostHandleCallbacks table = FullTable(c.version, c.count);
    void **procs = reinterpret_cast<void **>(&table.newHandle);
    if (c.missing >= 1 && c.missing <= 4)
      procs[c.missing - 1] = nullptr;
    if (c.missing == 5)
      table.lockHandle = nullptr, table.unlockHandle = nullptr;
    uint8_t flag = 0;
    EXPECT_EQ(c.usable, HostHandleCallbacksUsable(&table, &flag));
    EXPECT_EQ(c.newer ? 1 : 0, flag);
    EXPECT_EQ(c.usable, HostHandleCallbacksUsable(&table));  // no flag address
  }
}

TEST(HostHandleCallbacksUsable, NewerFlagIsNeverCleared)
{
  HostHandleCallbacks table = FullTable(1, 8);
  uint8_t flag = 1;
  EXPECT_TRUE(HostHandleCallbacksUsable(&table, &flag));
  EXPECT_EQ(1, flag);
  EXPECT_FALSE(HostHandleCallbacksUsable(nullptr, &flag));
  EXPECT_EQ(1, flag);
}

class PickerGlobalsTest : public testing::Test
{
 protected:
  PickerGlobals *Allocate()
  {
    return AllocatePickerGlobals(&result, &host.block(), table(), sizeof(PickerGlobals), &slot, CountingInit);
  }
  HostHandleCallbacks *table() { return &host.handleTable; }
  static PickerGlobals *CountingInit(PickerGlobals *record)
  {
    ++initCalls;
    return ResetPickerGlobals(record);
  }

  pshost::PickerHost host;
  HostResult result = 77;
  intptr_t slot = 0;
  static int initCalls;
};
int PickerGlobalsTest::initCalls = 0;

TEST_F(PickerGlobalsTest, FirstCallCreatesAndLaterCallsOnlyLock)
{
  initCalls = 0;
  PickerGlobals *record = Allocate();
  ASSERT_NE(nullptr, record);
  EXPECT_NE(0, slot);
  EXPECT_EQ(0, result);
  EXPECT_EQ(&result, record->resultCode);
  EXPECT_EQ(&host.block(), record->parameterBlock);
  EXPECT_EQ(0, record->initFlag);
  EXPECT_EQ(1, initCalls);
  EXPECT_EQ(1, host.handleStats.created);
  HostHandleUnlock(table(), reinterpret_cast<HostHandle>(slot));

  intptr_t first = slot;
  record->initFlag = 5;
  HostResult second = 99;
  PickerGlobals *again =
      AllocatePickerGlobals(&second, &host.block(), table(), sizeof(PickerGlobals), &slot, CountingInit);
  ASSERT_EQ(record, again);
  EXPECT_EQ(first, slot);
  EXPECT_EQ(&second, again->resultCode);  // names the new call's result
  EXPECT_EQ(0, second);
  EXPECT_EQ(5, again->initFlag);          // init did not run again
  EXPECT_EQ(1, initCalls);
  EXPECT_EQ(1, host.handleStats.created);
  EXPECT_EQ(0, host.handleStats.disposed);
  EXPECT_EQ((std::map<int, int>{{1, 2}}), host.handleStats.lockFlags);  // both locks move it high
}

TEST_F(PickerGlobalsTest, NoHandleGivesNullAndLeavesResultAndSlot)
{
  host.failNewHandle = true;
  EXPECT_EQ(nullptr, Allocate());
  EXPECT_EQ(0, slot);
  EXPECT_EQ(77, result);
}

TEST_F(PickerGlobalsTest, HandleThatCannotBeLockedIsDisposed)
{
  host.failLockHandle = true;
  EXPECT_EQ(nullptr, Allocate());
  EXPECT_EQ(0, slot);
  EXPECT_EQ(0, host.handleStats.alive());
  EXPECT_EQ(77, result);
}

TEST_F(PickerGlobalsTest, ExistingHandleThatCannotBeLockedLeavesResult)
{
  ASSERT_NE(nullptr, Allocate());
  result = 77;
  host.failLockHandle = true;
  EXPECT_EQ(nullptr, Allocate());
  EXPECT_EQ(77, result);
  EXPECT_EQ(1, host.handleStats.alive());
}

TEST_F(PickerGlobalsTest, TableWithoutLockProcedureIsNeverCalledThrough)
{
  host.handleTable.lockHandle = nullptr;
  host.handleTable.unlockHandle = nullptr;
  EXPECT_EQ(nullptr, Allocate());
  EXPECT_EQ(0, slot);
  EXPECT_EQ(0, host.handleStats.alive());
  HostHandleUnlock(table(), nullptr);  // must not call the missing procedure
}

UINT LockCount(void *data)
{
  return GlobalFlags(GlobalHandle(data)) & GMEM_LOCKCOUNT;
}

// The blocks of Windows global memory that this program's code (the
// fallback among it) gets and gives back, seen through the program's own
// imports while the watch lasts.
class GlobalBlockWatch
{
 public:
  GlobalBlockWatch()
      : alloc_(GetModuleHandleA(nullptr), "kernel32.dll", "GlobalAlloc", reinterpret_cast<void *>(Alloc)),
        free_(GetModuleHandleA(nullptr), "kernel32.dll", "GlobalFree", reinterpret_cast<void *>(Free))
  {
    current_ = this;
  }
  ~GlobalBlockWatch() { current_ = nullptr; }
  bool hooked() const { return alloc_.hooked() && free_.hooked(); }
  // Every block got has been given back, and nothing else.
  bool AllGivenBack() const
  {
    std::vector<HGLOBAL> a = got, b = freed;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
  }

  std::vector<HGLOBAL> got, freed;

 private:
  typedef HGLOBAL(WINAPI *AllocProc)(UINT, SIZE_T);
  typedef HGLOBAL(WINAPI *FreeProc)(HGLOBAL);
  static HGLOBAL WINAPI Alloc(UINT flags, SIZE_T size)
  {
    HGLOBAL block = current_->alloc_.original<AllocProc>()(flags, size);
    if (block)
      current_->got.push_back(block);
    return block;
  }
  static HGLOBAL WINAPI Free(HGLOBAL block)
  {
    current_->freed.push_back(block);
    return current_->free_.original<FreeProc>()(block);
  }

  testing_support::ImportHook alloc_, free_;
  static inline GlobalBlockWatch *current_ = nullptr;
};

TEST_F(PickerGlobalsTest, UnusableTableWorksOnGlobalMemory)
{
  host.handleTable.version = 0;
  PickerGlobals *record = Allocate();
  ASSERT_NE(nullptr, record);
  FallbackHandle *handle = reinterpret_cast<FallbackHandle *>(slot);
  EXPECT_EQ(record, handle->data);  // the record lives in the data block
  EXPECT_EQ(FallbackHandleTag, handle->tag);
  EXPECT_EQ(2u, LockCount(handle->data));  // locked at creation and once more
  HostHandleUnlock(table(), reinterpret_cast<HostHandle>(slot));
  EXPECT_EQ(1u, LockCount(handle->data));
  EXPECT_EQ(0, host.handleStats.created);
  FallbackHandleDispose(handle);
}

TEST(FallbackHandle, NewIsZeroedLockedAndSizedAndDisposeFreesBothBlocks)
{
  GlobalBlockWatch watch;
  ASSERT_TRUE(watch.hooked());
  FallbackHandle *handle = FallbackHandleNew(100);
  ASSERT_NE(nullptr, handle);
  EXPECT_EQ(0, FallbackLastError);
  EXPECT_EQ(100, FallbackHandleGetSize(handle));
  EXPECT_EQ(1u, LockCount(handle->data));
  const uint8_t *bytes = static_cast<const uint8_t *>(handle->data);
  for (int i = 0; i < 100; ++i)
    ASSERT_EQ(0, bytes[i]) << i;
  const std::vector<HGLOBAL> blocks = {GlobalHandle(handle), GlobalHandle(handle->data)};
  EXPECT_EQ(blocks, watch.got);  // the record's block, then the data's
  EXPECT_TRUE(watch.freed.empty());
  FallbackHandleDispose(handle);
  EXPECT_EQ(0, FallbackLastError);
  EXPECT_TRUE(watch.AllGivenBack());
}

TEST(FallbackHandle, ResizeKeepsDataAndZeroesTheRest)
{
  FallbackHandle *handle = FallbackHandleNew(4);
  ASSERT_NE(nullptr, handle);
  memcpy(handle->data, "abcd", 4);
  FallbackHandleSetSize(handle, 4000);
  EXPECT_EQ(0, FallbackLastError);
  EXPECT_EQ(4000, FallbackHandleGetSize(handle));
  EXPECT_EQ(0, memcmp(handle->data, "abcd", 4));
  EXPECT_EQ(0, static_cast<uint8_t *>(handle->data)[3999]);
  EXPECT_EQ(1u, LockCount(handle->data));
  FallbackHandleDispose(handle);
}

TEST(FallbackHandle, FailedResizeKeepsOldDataUnlockedAndHostWrapperGivesZero)
{
  FallbackHandle *handle = FallbackHandleNew(8);
  ASSERT_NE(nullptr, handle);
  void *old = handle->data;
  memcpy(old, "keepme!", 8);
  EXPECT_EQ(0, HostHandleSetSize(nullptr, reinterpret_cast<HostHandle>(handle), 0x7FFFFFF0));
  EXPECT_EQ(OutOfMemoryCode, FallbackLastError);
  EXPECT_EQ(old, handle->data);
  EXPECT_STREQ("keepme!", static_cast<char *>(handle->data));
  EXPECT_EQ(0u, LockCount(handle->data));
  FallbackHandleDispose(handle);
}

TEST(FallbackHandle, ResizeToNoBytesFailsAndKeepsTheHandleWhole)
{
  FallbackHandle *handle = FallbackHandleNew(8);
  ASSERT_NE(nullptr, handle);
  memcpy(handle->data, "keepme!", 8);
  FallbackHandleSetSize(handle, 0);
  EXPECT_EQ(OutOfMemoryCode, FallbackLastError);
  EXPECT_STREQ("keepme!", static_cast<char *>(handle->data));
  EXPECT_EQ(8, FallbackHandleGetSize(handle));
  FallbackHandleSetSize(handle, 16);  // and it can still grow
  EXPECT_EQ(0, FallbackLastError);
  EXPECT_EQ(16, FallbackHandleGetSize(handle));
  EXPECT_EQ(nullptr, FallbackHandleNew(0));
  EXPECT_EQ(OutOfMemoryCode, FallbackLastError);
  FallbackHandleDispose(handle);
}

TEST(FallbackHandle, NullHandleCodes)
{
  EXPECT_EQ(0, FallbackHandleGetSize(nullptr));
  EXPECT_EQ(NullHandleCode, FallbackLastError);
  // Data that Windows knows no global-memory block of has no size either.
  char notGlobal[16] = {};
  void *unknownData[] = {nullptr, notGlobal};
  for (void *data : unknownData)
  {
    SCOPED_TRACE(data ? "memory not of a global block" : "no data");
    FallbackHandle unknown = {data, FallbackHandleTag};
    FallbackLastError = 1;
    EXPECT_EQ(0, FallbackHandleGetSize(&unknown));
    EXPECT_EQ(NullHandleCode, FallbackLastError);
  }
  FallbackHandleSetSize(nullptr, 10);
  EXPECT_EQ(NullResizeHandleCode, FallbackLastError);
  FallbackHandleDispose(nullptr);
  EXPECT_EQ(NullHandleCode, FallbackLastError);
  EXPECT_EQ(nullptr, HostHandleLock(nullptr, nullptr, 1));
  HostHandleUnlock(nullptr, nullptr);
}

TEST(FallbackHandle, AllocationFailureGivesOutOfMemoryAndKeepsNoBlock)
{
  // The record's block is had; the data's is not (too large), or is had but
  // gives no memory (no bytes).
  const int32_t sizes[] = {0x7FFFFFF0, 0};
  for (int32_t size : sizes)
  {
    SCOPED_TRACE(size);
    GlobalBlockWatch watch;
    ASSERT_TRUE(watch.hooked());
    EXPECT_EQ(nullptr, FallbackHandleNew(size));
    EXPECT_EQ(OutOfMemoryCode, FallbackLastError);
    EXPECT_FALSE(watch.got.empty());
    EXPECT_TRUE(watch.AllGivenBack());
  }
  EXPECT_EQ(nullptr, HostHandleNew(nullptr, 0x7FFFFFF0));
}

TEST(HostHandleWrappers, UsableTableIsCalledThrough)
{
  pshost::PickerHost host;
  HostHandleCallbacks *table = &host.handleTable;
  HostHandle handle = HostHandleNew(table, 10);
  ASSERT_NE(nullptr, handle);
  EXPECT_EQ(1, host.handleStats.created);
  EXPECT_EQ(10, HostHandleGetSize(table, handle));
  EXPECT_EQ(0, HostHandleSetSize(table, handle, 20));
  EXPECT_EQ(20, HostHandleGetSize(table, handle));
  EXPECT_NE(nullptr, HostHandleLock(table, handle, 1));
  HostHandleUnlock(table, handle);
  EXPECT_EQ(1, host.handleStats.locks);
  EXPECT_EQ(1, host.handleStats.unlocks);
  HostHandleDispose(table, handle);
  EXPECT_EQ(0, host.handleStats.alive());
}

}  // namespace
