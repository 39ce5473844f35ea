#include "host_version.h"

#include <stdlib.h>

#include "numbers.h"
#include "text.h"

const char *const HostInternalNames[HostNameCount] = {
    "CorelDrw", "PhotoPnt", "DeBabelizer Pro", "Adobe After Effects", "Adobe Illustrator", "PM5",
    "PM6",      "PM65",     "PhotoDeluxe",     "Photoshp",            "Adobe Premiere",
};

const FourCharCode HostNameSignatures[HostNameCount] = {
    MakeFourCharCode("Cdrw"), MakeFourCharCode("Mprn"), MakeFourCharCode("BABL"), MakeFourCharCode("FXTC"),
    MakeFourCharCode("ART5"), MakeFourCharCode("ALD5"), MakeFourCharCode("ALD6"), MakeFourCharCode("AD65"),
    MakeFourCharCode("PHUT"), MakeFourCharCode("8BIM"), MakeFourCharCode("PrMr"),
};

const FourCharCode HostSignatureGroups[HostSignatureGroupEntries] = {
    MakeFourCharCode("Cdrw"), 0,
    MakeFourCharCode("Mprn"), 0,
    MakeFourCharCode("BABL"), 0,
    MakeFourCharCode("FXTC"), 0,
    MakeFourCharCode("ART3"), MakeFourCharCode("ARTZ"), MakeFourCharCode("ARTY"), MakeFourCharCode("ART5"), 0,
    MakeFourCharCode("ALD5"), MakeFourCharCode("ALD6"), MakeFourCharCode("AD65"), 0,
    MakeFourCharCode("PHUT"), 0,
    MakeFourCharCode("8BIM"), 0,
    MakeFourCharCode("PrMr"), 0,
};

HostVersionInfo CachedHostVersion = {};
uint8_t CachedHostVersionRead = 0;

namespace {

const uint32_t kEnglishWithoutCodePage = 0x04090000;
const uint32_t kDebugFlag = 0x1;
const uint32_t kPrereleaseFlag = 0x2;

// The value behind a key found in the block's bytes, at offset bytes from
// the key. A zero right behind that place is padding: the value starts two
// bytes on. The byte at index size is the block's extra zero, so a value
// ends there at the latest, and one that would start beyond it is empty.
const char *RawValue(const uint8_t *block, uint32_t size, uint32_t at)
{
  if (at + 1 <= size && block[at + 1] == 0)
    at += 2;
  if (at > size)
    at = size;
  return reinterpret_cast<const char *>(block + at);
}

// "\StringFileInfo\" and the language and code page as eight lower-case
// hexadecimal digits, then "\".
void StringTablePrefix(uint32_t languageAndCodePage, char prefix[32])
{
  static const char kDigits[] = "0123456789abcdef";
  prefix[0] = 0;
  AppendCString(prefix, "\\StringFileInfo\\");
  char digits[10];
  for (int i = 0; i < 8; ++i)
    digits[i] = kDigits[(languageAndCodePage >> (28 - 4 * i)) & 0xF];
  digits[8] = '\\';
  digits[9] = 0;
  AppendCString(prefix, digits);
}

// A text value of the block through the string table named by prefix.
const char *QueryText(const uint8_t *block, const char *prefix, const char *name)
{
  char query[64];
  query[0] = 0;
  AppendCString(query, prefix);
  AppendCString(query, name);
  void *value = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(block, query, &value, &length) || !value)
    return nullptr;
  return static_cast<const char *>(value);
}

uint32_t TranslationOf(const uint8_t *block)
{
  void *value = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(block, "\\VarFileInfo\\Translation", &value, &length) || !value || length < 4)
    return kEnglishWithoutCodePage;  // a value shorter than one pair counts as none
  const uint8_t *bytes = static_cast<const uint8_t *>(value);
  const uint32_t language = bytes[0] | bytes[1] << 8;
  const uint32_t codePage = bytes[2] | bytes[3] << 8;
  return language << 16 | codePage;
}

// The block is the resource of size bytes and one zero byte more.
void ReadVersionBlock(HostVersionInfo *info, const uint8_t *block, uint32_t size)
{
  VS_FIXEDFILEINFO *fixed = nullptr;
  UINT length = 0;
  if (VerQueryValueA(block, "\\", reinterpret_cast<void **>(&fixed), &length) && fixed &&
      length >= sizeof(VS_FIXEDFILEINFO))
  {
    info->releaseKind = ReleaseKindFromFlags(fixed->dwFileFlagsMask, fixed->dwFileFlags);
    info->reserved = 0;
    info->platformCode = PlatformFromOs(fixed->dwFileOS);
  }

  char prefix[32];
  StringTablePrefix(TranslationOf(block), prefix);
  const char *internalName = QueryText(block, prefix, "InternalName");
  if (!internalName)
  {
    ReadRawVersionValues(info, block, size);
    return;
  }
  info->signature = SignatureFromName(internalName);
  const char *fileVersion = QueryText(block, prefix, "FileVersion");
  if (fileVersion)
    ReadVersionText(info, fileVersion);
}

}  // namespace

HostResult ReadHostVersion(HostVersionInfo *info)
{
  ClearHostVersion(info);
  char path[256] = {};
  GetModuleFileNameA(nullptr, path, 255);
  DWORD handleValue = 0;
  // Kept whole: Windows reports more than twice the resource's size, so a
  // resource of 16 KB already gives more than a 16-bit number holds.
  const DWORD size = GetFileVersionInfoSizeA(path, &handleValue);
  // Zero-filled, with one byte more than the resource: every text in the
  // block ends within it.
  uint8_t *block = static_cast<uint8_t *>(calloc(size + 1, 1));
  if (!block)
    return OutOfMemoryCode;
  if (GetFileVersionInfoA(path, handleValue, size, block))
    ReadVersionBlock(info, block, size);
  free(block);
  return NoErrorCode;
}

void ReadVersionText(HostVersionInfo *info, const char *text)
{
  PString whole;
  PString fraction;
  ClearPString(whole);
  ClearPString(fraction);
  AppendCharsToPString(whole, text, 0, CStringLengthShort(text));
  SplitAtDecimalMark(whole, fraction);

  int32_t number = 0;
  PStringToLong(whole, &number);
  info->major = static_cast<uint8_t>(number);

  number = 0;
  PStringToLong(fraction, &number);  // keeps in fraction the digits it read
  if (number >= 10)
  {
    info->minor = static_cast<uint8_t>(number / 10);
    info->fix = static_cast<uint8_t>(number - 10 * info->minor);
  }
  else if (fraction[0] > 1)
  {
    info->fix = static_cast<uint8_t>(number);
  }
  else
  {
    info->minor = static_cast<uint8_t>(number);
  }
}

void ReadRawVersionValues(HostVersionInfo *info, const uint8_t *block, uint32_t size)
{
  const char *bytes = reinterpret_cast<const char *>(block);
  int16_t at = FindInCString(bytes, "InternalName", 1, size);
  if (at != -1)
    info->signature = SignatureFromName(RawValue(block, size, static_cast<uint32_t>(at) + 14));
  at = FindInCString(bytes, "FileVersion", 1, size);
  if (at != -1)
    ReadVersionText(info, RawValue(block, size, static_cast<uint32_t>(at) + 12));
}

uint32_t HostVersionFor(const FourCharCode *group)
{
  if (!CachedHostVersionRead)
  {
    if (ReadHostVersion(&CachedHostVersion) != NoErrorCode)
      ClearHostVersion(&CachedHostVersion);
    CachedHostVersionRead = 1;  // a failed reading is not tried again
  }
  const HostVersionInfo &host = CachedHostVersion;
  if (host.signature == 0 || host.platformCode == 0)
    return 0;
  for (const FourCharCode *entry = group; *entry; ++entry)
  {
    if (*entry == host.signature)
      return static_cast<uint32_t>(host.major) << 24 | static_cast<uint32_t>(host.minor) << 20 |
             static_cast<uint32_t>(host.fix) << 16 | host.platformCode;
  }
  return 0;
}

uint32_t HostVersionByKey(FourCharCode key)
{
  for (int i = 0; i < HostSignatureGroupEntries; ++i)
  {
    if (HostSignatureGroups[i] != 0 && HostSignatureGroups[i] == key)
      return HostVersionFor(&HostSignatureGroups[i]);
  }
  return 0;
}

FourCharCode SignatureFromName(const char *name)
{
  for (int i = 0; i < HostNameCount; ++i)
  {
    if (FindInCString(name, HostInternalNames[i], 1, 255) == 0)
      return HostNameSignatures[i];
  }
  return 0;
}

uint8_t ReleaseKindFromFlags(uint32_t flagsMask, uint32_t flags)
{
  const uint32_t set = flagsMask & flags;
  if (set & kDebugFlag)
    return 0;
  return set & kPrereleaseFlag ? 2 : 3;
}

uint8_t PlatformFromOs(uint32_t fileOs)
{
  if (fileOs == 1)
    return 11;
  return fileOs == 0x40000 ? 10 : 12;
}

void ClearHostVersion(HostVersionInfo *info)
{
  info->signature = 0;
  info->major = 0;
  info->minor = 0;
  info->fix = 0;
  info->releaseKind = 0;
  info->reserved = 0;
  info->platformCode = 0;
}

bool IsPlatformCode(uint32_t value)
{
  const uint8_t low = static_cast<uint8_t>(value);
  return low >= 10 && low <= 12;
}

bool IsReleaseKind(uint32_t value)
{
  const uint8_t low = static_cast<uint8_t>(value);
  return low >= 1 && low <= 3;
}

bool IsNonZero(uint32_t value)
{
  return value != 0;
}
