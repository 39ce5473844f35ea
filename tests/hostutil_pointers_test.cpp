// Global-memory pointers of the host-utility library and their helpers
// beside the picker's global-memory fallback.
#include <gtest/gtest.h>

#include <string.h>

#include "hostutil/pointers.h"

namespace {

TEST(NewPointer, GivesALockedZeroFilledBlock)
{
  for (auto make : {NewPointer, NewPointerFwdA, NewPointerFwdB})
  {
    uint8_t *pointer = static_cast<uint8_t *>(make(100));
    ASSERT_NE(nullptr, pointer);
    ASSERT_GE(PointerSize(pointer), 100);
    for (int32_t i = 0; i < PointerSize(pointer); ++i)
      ASSERT_EQ(0, pointer[i]) << "byte " << i;

    HGLOBAL block = GlobalHandleOf(pointer);
    ASSERT_NE(nullptr, block);
    EXPECT_EQ(static_cast<SIZE_T>(PointerSize(pointer)), GlobalSize(block));
    EXPECT_EQ(pointer, LockGlobal(block));  // a second lock: the block stays where it is
    EXPECT_TRUE(UnlockGlobal(block));       // still locked once
    EXPECT_EQ(nullptr, FreePointer(pointer));
  }
  void *pointer = NewPointer(8);
  EXPECT_EQ(nullptr, FreePointerFwd(pointer));
}

TEST(NewPointer, ImpossibleSizeGivesNull)
{
  EXPECT_EQ(nullptr, NewPointer(0x7FFFFFFF));
  EXPECT_EQ(0, PointerSize(nullptr));
}

TEST(GlobalCovers, LockAndUnlockAMovableBlock)
{
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 16);
  ASSERT_NE(nullptr, block);
  void *data = LockGlobal(block);
  ASSERT_NE(nullptr, data);
  EXPECT_EQ(block, GlobalHandleOf(data));
  EXPECT_FALSE(UnlockGlobal(block));  // the last lock is gone
  GlobalFree(block);
}

void FillCounting(void *data, int32_t size)
{
  for (int32_t i = 0; i < size; ++i)
    static_cast<uint8_t *>(data)[i] = static_cast<uint8_t>(i * 7 + 1);
}

TEST(FallbackHandleFromPointer, CopiesAPointersBlockIntoANewHandle)
{
  void *source = NewPointer(100);
  ASSERT_NE(nullptr, source);
  const int32_t size = PointerSize(source);
  FillCounting(source, size);

  FallbackHandle *copy = FallbackHandleFromPointer(&source);
  ASSERT_NE(nullptr, copy);
  EXPECT_EQ(0, GetFallbackError());
  EXPECT_EQ(FallbackHandleTag, copy->tag);
  EXPECT_NE(source, copy->data);
  EXPECT_EQ(size, FallbackHandleGetSize(copy));
  EXPECT_EQ(0, memcmp(source, copy->data, size));

  FallbackHandleDispose(copy);
  FreePointer(source);
}

TEST(FallbackHandleFromPointer, CopiesAnExistingHandle)
{
  FallbackHandle *original = FallbackHandleNewFwd(64);
  ASSERT_NE(nullptr, original);
  FillCounting(original->data, 64);

  // The first field of a handle holds its data address.
  FallbackHandle *copy = FallbackHandleFromPointer(&original->data);
  ASSERT_NE(nullptr, copy);
  EXPECT_EQ(FallbackHandleGetSize(original), FallbackHandleGetSize(copy));
  EXPECT_EQ(0, memcmp(original->data, copy->data, 64));
  static_cast<uint8_t *>(copy->data)[0] = 0xEE;
  EXPECT_EQ(1, static_cast<uint8_t *>(original->data)[0]);

  FallbackHandleDispose(copy);
  FallbackHandleDispose(original);
}

TEST(GetFallbackError, ReadsTheLastFallbackOutcome)
{
  EXPECT_EQ(nullptr, FallbackHandleNewFwd(0x7FFFFFFF));
  EXPECT_EQ(OutOfMemoryCode, GetFallbackError());
  FallbackHandle *handle = FallbackHandleNewFwd(4);
  ASSERT_NE(nullptr, handle);
  EXPECT_EQ(NoErrorCode, GetFallbackError());
  FallbackHandleDispose(nullptr);
  EXPECT_EQ(NullHandleCode, GetFallbackError());
  FallbackHandleDispose(handle);
  NoOperation();
  EXPECT_EQ(NoErrorCode, GetFallbackError());
}

}  // namespace
