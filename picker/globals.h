// The picker's globals record, kept in a host handle between calls, and the
// six handle operations: through the host's table when it can be used,
// otherwise on Windows global memory.
#pragma once

#include "records.h"

struct PickerGlobals
{
  HostResult *resultCode;                // the host's result of the current call
  PickerParameterBlock *parameterBlock;  // the block of the current call
  int16_t initFlag;                      // 0 once created; nothing reads it
};

typedef PickerGlobals *(*PickerGlobalsInit)(PickerGlobals *record);

// Locks the record whose handle the slot holds, or on the first call creates,
// initialises and stores it. Null when no handle can be made or locked.
PickerGlobals *AllocatePickerGlobals(HostResult *result, PickerParameterBlock *block,
                                     HostHandleCallbacks *table, int32_t size,
                                     intptr_t *globalsSlot, PickerGlobalsInit init);
PickerGlobals *ResetPickerGlobals(PickerGlobals *record);

// True when the table can be called. Sets *newer (never clears it) when the
// table is of a later version than the picker knows.
bool HostHandleCallbacksUsable(const HostHandleCallbacks *table, uint8_t *newer = nullptr);

HostHandle HostHandleNew(HostHandleCallbacks *table, int32_t size);
void HostHandleDispose(HostHandleCallbacks *table, HostHandle handle);
int32_t HostHandleGetSize(HostHandleCallbacks *table, HostHandle handle);
HostResult HostHandleSetSize(HostHandleCallbacks *table, HostHandle handle, int32_t size);
void *HostHandleLock(HostHandleCallbacks *table, HostHandle handle, uint8_t moveHigh);
void HostHandleUnlock(HostHandleCallbacks *table, HostHandle handle);

// The handle the Windows fallback gives out: the address of this record, which
// lives in a locked block of global memory of its own.
struct FallbackHandle
{
  void *data;    // a second block, locked from creation to disposal
  uint32_t tag;  // FallbackHandleTag
};

const uint32_t FallbackHandleTag = 0x464F544F;  // 'FOTO'

// Outcome of the last fallback operation: 0, -108, -109 or -111.
extern HostResult FallbackLastError;

FallbackHandle *FallbackHandleNew(int32_t size);
int32_t FallbackHandleGetSize(FallbackHandle *handle);
void FallbackHandleSetSize(FallbackHandle *handle, int32_t size);
void FallbackHandleDispose(FallbackHandle *handle);
