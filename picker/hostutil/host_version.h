// Which host application has loaded the plug-in, and in which version: read
// from the Windows version resource of the running process's executable.
#pragma once

#include "handle_data.h"

struct HostVersionInfo
{
  FourCharCode signature;  // from the host's internal name; 0 when not recognised
  uint8_t major;
  uint8_t minor;
  uint8_t fix;
  uint8_t releaseKind;     // ReleaseKindFromFlags; 0 without the fixed part
  uint8_t reserved;        // 0
  uint8_t platformCode;    // PlatformFromOs; 0 without the fixed part
};
static_assert(offsetof(HostVersionInfo, major) == 4, "major");
static_assert(offsetof(HostVersionInfo, minor) == 5, "minor");
static_assert(offsetof(HostVersionInfo, fix) == 6, "fix");
static_assert(offsetof(HostVersionInfo, releaseKind) == 7, "releaseKind");
static_assert(offsetof(HostVersionInfo, reserved) == 8, "reserved");
static_assert(offsetof(HostVersionInfo, platformCode) == 9, "platformCode");
static_assert(sizeof(HostVersionInfo) == 12, "HostVersionInfo");

const int HostNameCount = 11;
// Host internal names and their signatures, matched by position. The first
// row whose name FindInCString finds at the start of the internal name, case
// ignored, gives the signature.
extern const char *const HostInternalNames[HostNameCount];
extern const FourCharCode HostNameSignatures[HostNameCount];

const int HostSignatureGroupEntries = 23;
// Groups of signatures, each ended by a 0 entry.
extern const FourCharCode HostSignatureGroups[HostSignatureGroupEntries];

// What the first HostVersionFor read; kept until the plug-in is unloaded.
extern HostVersionInfo CachedHostVersion;
extern uint8_t CachedHostVersionRead;

// Fills info from the executable's version resource: the fixed part, the
// string table of the first language and code page of the Translation value
// (language 0x0409, code page 0 without one), and, when that table has no
// "InternalName", the names and values found in the resource's bytes. 0, or
// OutOfMemoryCode when no memory can be had for the resource; a file without
// a readable resource leaves the record all 0.
HostResult ReadHostVersion(HostVersionInfo *info);
// The host's version packed as major << 24 | minor << 20 | fix << 16 |
// platformCode when its signature is among the group's entries before the
// first 0; otherwise 0. The resource is read on the first call only.
uint32_t HostVersionFor(const FourCharCode *group);
// HostVersionFor the key and the entries after it up to the end of its
// group in HostSignatureGroups; 0 for a key that is not there, and for 0.
uint32_t HostVersionByKey(FourCharCode key);

// The steps of ReadHostVersion. A version text "whole.fraction" gives the
// major, minor and fix numbers ("2.52" gives 2.5.2, "2.05" gives 2.0.5).
void ReadVersionText(HostVersionInfo *info, const char *text);
// The raw search of a version resource of size bytes in a block that holds
// one byte more, a zero: "InternalName" and "FileVersion" followed by a zero
// byte, and their values behind them. Reads nothing beyond the block.
void ReadRawVersionValues(HostVersionInfo *info, const uint8_t *block, uint32_t size);

FourCharCode SignatureFromName(const char *name);
// 0 debug (bit 0 in both), 2 prerelease (bit 1 in both), 3 otherwise.
uint8_t ReleaseKindFromFlags(uint32_t flagsMask, uint32_t flags);
// 11 for 16-bit Windows (1), 10 for Windows NT (0x40000), 12 for any other.
uint8_t PlatformFromOs(uint32_t fileOs);
void ClearHostVersion(HostVersionInfo *info);
// Only the low 8 bits count: 10 to 12, and 1 to 3.
bool IsPlatformCode(uint32_t value);
bool IsReleaseKind(uint32_t value);
bool IsNonZero(uint32_t value);
