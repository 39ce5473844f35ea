/*
 * Hands out global memory by address and finds the Windows handle again from that address whenever
 * size or release needs it. NewPointer takes one lock that lasts until FreePointer gives it back,
 * so callers keep no handle. A pointer's contents can also be copied into a separate
 * FallbackHandle, which leaves the original with its owner.
 */
#include "pointers.h"

#include "text.h"

void *NewPointer(int32_t size)
{
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<SIZE_T>(size));
  if (!block)
    return nullptr;
  void *pointer = GlobalLock(block);
  // Without an address the caller could not free the block, so it is released here.
  if (!pointer)
    GlobalFree(block);
  return pointer;
}

void *NewPointerFwdA(int32_t size)
{
  return NewPointer(size);
}

void *NewPointerFwdB(int32_t size)
{
  return NewPointer(size);
}

HGLOBAL FreePointer(void *pointer)
{
  GlobalUnlock(GlobalHandle(pointer));
  return GlobalFree(GlobalHandle(pointer));
}

HGLOBAL FreePointerFwd(void *pointer)
{
  return FreePointer(pointer);
}

int32_t PointerSize(void *pointer)
{
  HGLOBAL block = GlobalHandle(pointer);
  return block ? static_cast<int32_t>(GlobalSize(block)) : 0;
}

HGLOBAL GlobalHandleOf(const void *address)
{
  return GlobalHandle(address);
}

void *LockGlobal(HGLOBAL block)
{
  return GlobalLock(block);
}

BOOL UnlockGlobal(HGLOBAL block)
{
  return GlobalUnlock(block);
}

FallbackHandle *FallbackHandleNewFwd(int32_t size)
{
  return FallbackHandleNew(size);
}

FallbackHandle *FallbackHandleFromPointer(void *const *place)
{
  void *source = *place;
  int32_t size = PointerSize(source);
  // The size is what Windows reports for the block, which can exceed the size asked for. An
  // address without a block gives size 0, and then no byte is copied.
  FallbackHandle *handle = FallbackHandleNew(size);
  if (!handle)
    return nullptr;
  CopyByteBlock(handle->data, source, static_cast<uint32_t>(size));
  return handle;
}

HostResult GetFallbackError()
{
  return FallbackLastError;
}

void NoOperation()
{
}
