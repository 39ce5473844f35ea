// Plain blocks of Windows global memory handed out by address ("pointers"),
// covers over the global-memory functions, and helpers beside the picker's
// global-memory fallback for host handles.
//
// A pointer is the address of a movable, zero-filled block that stays locked
// for its whole life, so that the address stays valid; its Windows handle is
// found again from the address. Free it with FreePointer, never with
// FallbackHandleDispose.
#pragma once

#include "globals.h"

void *NewPointer(int32_t size);
void *NewPointerFwdA(int32_t size);
void *NewPointerFwdB(int32_t size);
// Gives what GlobalFree gives: null when the block was freed.
HGLOBAL FreePointer(void *pointer);
HGLOBAL FreePointerFwd(void *pointer);
// 0 when Windows finds no block for the address.
int32_t PointerSize(void *pointer);

HGLOBAL GlobalHandleOf(const void *address);
void *LockGlobal(HGLOBAL block);
BOOL UnlockGlobal(HGLOBAL block);

FallbackHandle *FallbackHandleNewFwd(int32_t size);
// place holds a pointer (the first field of a FallbackHandle is such a
// place). Gives a new FallbackHandle holding a copy of that block, or null.
FallbackHandle *FallbackHandleFromPointer(void *const *place);
HostResult GetFallbackError();

void NoOperation();
