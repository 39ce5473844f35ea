// Data between host handles and the picker's texts and numbers, resources of
// the picker file loaded into new host handles, and the two text forms of a
// four-character code.
//
// Every routine but the two code conversions takes the host's handle table
// first and passes it on to the handle operations of globals.h, so a host
// without a usable table gets Windows global memory instead. A handle's
// memory is touched only between a lock and an unlock. A handle that a
// routine creates belongs to its caller, who disposes of it.
#pragma once

#include "globals.h"
#include "text.h"

// Four characters in one 32-bit value, the first in the most significant byte.
typedef uint32_t FourCharCode;

constexpr FourCharCode MakeFourCharCode(const char (&text)[5])
{
  return static_cast<FourCharCode>(static_cast<uint8_t>(text[0])) << 24 |
         static_cast<FourCharCode>(static_cast<uint8_t>(text[1])) << 16 |
         static_cast<FourCharCode>(static_cast<uint8_t>(text[2])) << 8 |
         static_cast<FourCharCode>(static_cast<uint8_t>(text[3]));
}

const FourCharCode StringResourceType = MakeFourCharCode("STR ");  // an entry of the string table

enum : HostResult
{
  BadArgumentCode = -50,
};

// The handle's first bytes as a PString: at most 254 of them. A null handle,
// or one that cannot be locked, gives an empty text.
void PStringFromHandle(HostHandleCallbacks *table, HostHandle handle, PString destination);
// The same for a destination of length + 1 bytes: at most length - 1 bytes
// (and never more than 254), laid out as a PString with its zero byte. A
// length below 1 leaves the destination alone.
void PStringFromHandleN(HostHandleCallbacks *table, HostHandle handle, uint8_t *destination, int32_t length);

// A new handle holding the text's characters without a length byte or a
// terminating zero; null when none can be made.
HostHandle CStringToHandle(HostHandleCallbacks *table, const char *text);
HostHandle PStringToHandle(HostHandleCallbacks *table, const PString text);

// A version handle starts with three 32-bit numbers, each stored most
// significant byte first. Nothing is written when the handle or any address
// is null; a handle shorter than 12 bytes, or one that cannot be locked,
// gives 0, 0 and 0.
void ReadVersionHandle(HostHandleCallbacks *table, HostHandle handle, int32_t *first, int32_t *second,
                       int32_t *third);
// The three numbers as "first.second.third"; an empty text for a null handle.
void VersionHandleToPString(HostHandleCallbacks *table, HostHandle handle, PString destination);

// Appends the source's bytes to the target, creating the target when it is
// null. 0 when done or when there is nothing to append (a source of size 0,
// a target that cannot be created); BadArgumentCode for a null target
// address; OutOfMemoryCode, with nothing copied, when the target cannot grow.
HostResult AppendHandle(HostHandleCallbacks *table, HostHandle *target, HostHandle source);
// AppendHandle into an empty target only: BadArgumentCode when the target
// address is null or the target is already set.
HostResult AppendHandleIfEmpty(HostHandleCallbacks *table, HostHandle *target, HostHandle source);

// A resource of the picker file in a new handle, or null; *size receives its
// size. Type StringResourceType loads string id as a PString with its zero
// byte (count + 2 bytes); any other type loads the resource of that type
// named by its number.
HostHandle LoadResourceToHandle(HostHandleCallbacks *table, FourCharCode type, int32_t id, int32_t *size);
// String id of the picker file as a PString; empty when there is none.
void LoadPStringResource(HostHandleCallbacks *table, int32_t id, PString destination);

// The four characters in reading order and a zero byte.
void FourCharCodeToCString(FourCharCode code, char destination[5]);
// The text's first four bytes, whatever they are, the first most significant.
FourCharCode CStringToFourCharCode(const char *text);
