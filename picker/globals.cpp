#include "globals.h"

#include "callback_tables.h"

HostResult FallbackLastError = 0;

namespace {

const UINT kMovableZeroed = GMEM_MOVEABLE | GMEM_ZEROINIT;  // 0x42

bool Usable(const HostHandleCallbacks *table)
{
  return HostHandleCallbacksUsable(table);
}

FallbackHandle *AsFallback(HostHandle handle)
{
  return reinterpret_cast<FallbackHandle *>(handle);
}

}  // namespace

PickerGlobals *ResetPickerGlobals(PickerGlobals *record)
{
  record->initFlag = 0;
  return record;
}

PickerGlobals *AllocatePickerGlobals(HostResult *result, PickerParameterBlock *block,
                                     HostHandleCallbacks *table, int32_t size,
                                     intptr_t *globalsSlot, PickerGlobalsInit init)
{
  if (*globalsSlot == 0)
  {
    HostHandle handle = HostHandleNew(table, size);
    if (!handle)
      return nullptr;
    PickerGlobals *record = static_cast<PickerGlobals *>(HostHandleLock(table, handle, 1));
    if (!record)
    {
      // Never leave a handle in the slot that was not initialised.
      HostHandleDispose(table, handle);
      return nullptr;
    }
    record->resultCode = result;
    *result = NoErrorCode;
    record->parameterBlock = block;
    init(record);
    *globalsSlot = reinterpret_cast<intptr_t>(handle);
    return record;
  }

  HostHandle handle = reinterpret_cast<HostHandle>(*globalsSlot);
  PickerGlobals *record = static_cast<PickerGlobals *>(HostHandleLock(table, handle, 1));
  if (!record)
    return nullptr;
  record->resultCode = result;
  *result = NoErrorCode;
  record->parameterBlock = block;
  return record;
}

bool HostHandleCallbacksUsable(const HostHandleCallbacks *table, uint8_t *newer)
{
  // Version 1, at least 8 procedures, of which the first four must be there:
  // lockHandle and unlockHandle are not tested.
  return HostCallbackTableUsable(table, 1, 8, 4, newer);
}

HostHandle HostHandleNew(HostHandleCallbacks *table, int32_t size)
{
  if (Usable(table))
    return table->newHandle(size);
  return reinterpret_cast<HostHandle>(FallbackHandleNew(size));
}

void HostHandleDispose(HostHandleCallbacks *table, HostHandle handle)
{
  if (Usable(table))
    table->disposeHandle(handle);
  else
    FallbackHandleDispose(AsFallback(handle));
}

int32_t HostHandleGetSize(HostHandleCallbacks *table, HostHandle handle)
{
  if (Usable(table))
    return table->getHandleSize(handle);
  return FallbackHandleGetSize(AsFallback(handle));
}

HostResult HostHandleSetSize(HostHandleCallbacks *table, HostHandle handle, int32_t size)
{
  if (Usable(table))
    return table->setHandleSize(handle, size);
  FallbackHandleSetSize(AsFallback(handle), size);
  return NoErrorCode;  // the fallback's outcome is only in FallbackLastError
}

void *HostHandleLock(HostHandleCallbacks *table, HostHandle handle, uint8_t moveHigh)
{
  if (Usable(table))
  {
    // The usability check does not cover lockHandle: a table without one
    // cannot lock, and a missing procedure is never called.
    return table->lockHandle ? table->lockHandle(handle, moveHigh) : nullptr;
  }
  if (!handle)
    return nullptr;
  void *data = AsFallback(handle)->data;
  return GlobalLock(GlobalHandle(data)) ? data : nullptr;
}

void HostHandleUnlock(HostHandleCallbacks *table, HostHandle handle)
{
  if (Usable(table))
  {
    if (table->unlockHandle)
      table->unlockHandle(handle);
    return;
  }
  if (handle)
    GlobalUnlock(GlobalHandle(AsFallback(handle)->data));
}

FallbackHandle *FallbackHandleNew(int32_t size)
{
  FallbackLastError = NoErrorCode;
  HGLOBAL recordBlock = GlobalAlloc(kMovableZeroed, sizeof(FallbackHandle));
  FallbackHandle *record = recordBlock ? static_cast<FallbackHandle *>(GlobalLock(recordBlock)) : nullptr;
  if (!record)
  {
    if (recordBlock)
      GlobalFree(recordBlock);
    FallbackLastError = OutOfMemoryCode;
    return nullptr;
  }
  HGLOBAL dataBlock = GlobalAlloc(kMovableZeroed, static_cast<SIZE_T>(size));
  record->data = dataBlock ? GlobalLock(dataBlock) : nullptr;
  if (!record->data)
  {
    if (dataBlock)
      GlobalFree(dataBlock);
    GlobalUnlock(recordBlock);
    GlobalFree(recordBlock);
    FallbackLastError = OutOfMemoryCode;
    return nullptr;
  }
  record->tag = FallbackHandleTag;
  return record;
}

int32_t FallbackHandleGetSize(FallbackHandle *handle)
{
  FallbackLastError = NoErrorCode;
  HGLOBAL block = handle ? GlobalHandle(handle->data) : nullptr;
  if (!block)
  {
    FallbackLastError = NullHandleCode;
    return 0;
  }
  return static_cast<int32_t>(GlobalSize(block));
}

void FallbackHandleSetSize(FallbackHandle *handle, int32_t size)
{
  FallbackLastError = NoErrorCode;
  if (!handle)
  {
    FallbackLastError = NullResizeHandleCode;
    return;
  }
  if (size == 0)
  {
    // Global memory reallocated to no bytes is discarded: the handle would
    // keep the address of a block that no longer exists. The fallback holds
    // no empty blocks (a new one of no bytes fails the same way), so the
    // handle stays as it was.
    FallbackLastError = OutOfMemoryCode;
    return;
  }
  void *newData = nullptr;
  if (handle->data)
  {
    HGLOBAL block = GlobalHandle(handle->data);
    GlobalUnlock(block);
    HGLOBAL resized = GlobalReAlloc(block, static_cast<SIZE_T>(size), kMovableZeroed);
    if (resized)
      newData = GlobalLock(resized);
  }
  if (newData)
    handle->data = newData;
  else
    FallbackLastError = OutOfMemoryCode;  // the old block stays, unlocked
}

void FallbackHandleDispose(FallbackHandle *handle)
{
  FallbackLastError = NoErrorCode;
  if (!handle)
  {
    FallbackLastError = NullHandleCode;
    return;
  }
  if (handle->data)
  {
    HGLOBAL block = GlobalHandle(handle->data);
    GlobalUnlock(block);
    GlobalFree(block);
  }
  HGLOBAL recordBlock = GlobalHandle(handle);
  GlobalUnlock(recordBlock);
  GlobalFree(recordBlock);
}
