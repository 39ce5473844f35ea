#include "handle_data.h"

#include <limits.h>
#include <string.h>

#include "numbers.h"
#include "suite_holders.h"

namespace {

// The lock flag goes to the host unchanged; each routine hands it a fixed one.
const uint8_t kLockInPlace = 0;
const uint8_t kLockMoveHigh = 1;

const int32_t kVersionHandleBytes = 12;

// The resources are the picker file's own, asked for afresh on every call.
HINSTANCE PickerFile()
{
  return PluginInstanceHandle(nullptr);
}

HostHandle HandleFromBytes(HostHandleCallbacks *table, const void *bytes, int32_t count)
{
  HostHandle handle = HostHandleNew(table, count);
  if (!handle)
    return nullptr;
  void *data = HostHandleLock(table, handle, kLockInPlace);
  if (data)
  {
    memcpy(data, bytes, static_cast<size_t>(count));
    HostHandleUnlock(table, handle);
  }
  return handle;
}

int32_t ReadBigEndian32(const uint8_t *bytes)
{
  uint32_t value;
  memcpy(&value, bytes, sizeof value);
  SwapBytes32(&value);
  return static_cast<int32_t>(value);
}

void AppendNumber(PString text, int32_t value)
{
  PString digits;
  LongToPString(value, digits);
  AppendCharsToPString(text, digits, 1, digits[0]);
}

HostHandle LoadStringToHandle(HostHandleCallbacks *table, int32_t id, int32_t *size)
{
  char buffer[256] = {};
  int count = LoadStringA(PickerFile(), static_cast<UINT>(id), buffer, 255);
  if (count <= 0)
  {
    *size = 0;
    return nullptr;
  }
  HostHandle handle = HostHandleNew(table, count + 2);
  if (!handle)
  {
    *size = count;
    return nullptr;
  }
  uint8_t *data = static_cast<uint8_t *>(HostHandleLock(table, handle, kLockMoveHigh));
  if (data)
  {
    memcpy(data + 1, buffer, static_cast<size_t>(count));
    data[0] = static_cast<uint8_t>(count);
    data[count + 1] = 0;
    count += 2;
    HostHandleUnlock(table, handle);
  }
  *size = count;
  return handle;
}

}  // namespace

void PStringFromHandle(HostHandleCallbacks *table, HostHandle handle, PString destination)
{
  PStringFromHandleN(table, handle, destination, 255);
}

void PStringFromHandleN(HostHandleCallbacks *table, HostHandle handle, uint8_t *destination, int32_t length)
{
  if (length < 1)
    return;
  ClearPString(destination);
  if (!handle)
    return;
  void *data = HostHandleLock(table, handle, kLockInPlace);
  if (data)
  {
    uint32_t limit = static_cast<uint32_t>(length) - 1;
    if (limit > PStringMaxChars)
      limit = PStringMaxChars;
    uint32_t count = static_cast<uint32_t>(HostHandleGetSize(table, handle));
    if (count > limit)
      count = limit;
    AppendCharsToPString(destination, data, 0, static_cast<int16_t>(count));
  }
  HostHandleUnlock(table, handle);
}

HostHandle CStringToHandle(HostHandleCallbacks *table, const char *text)
{
  return HandleFromBytes(table, text, CStringLengthShort(text));
}

HostHandle PStringToHandle(HostHandleCallbacks *table, const PString text)
{
  return HandleFromBytes(table, text + 1, text[0]);
}

void ReadVersionHandle(HostHandleCallbacks *table, HostHandle handle, int32_t *first, int32_t *second,
                       int32_t *third)
{
  if (!handle || !first || !second || !third)
    return;
  *first = 0;
  *second = 0;
  *third = 0;
  const uint8_t *data = static_cast<const uint8_t *>(HostHandleLock(table, handle, kLockInPlace));
  if (data && HostHandleGetSize(table, handle) >= kVersionHandleBytes)
  {
    *first = ReadBigEndian32(data);
    *second = ReadBigEndian32(data + 4);
    *third = ReadBigEndian32(data + 8);
  }
  HostHandleUnlock(table, handle);
}

void VersionHandleToPString(HostHandleCallbacks *table, HostHandle handle, PString destination)
{
  ClearPString(destination);
  if (!handle)
    return;
  int32_t first = 0;
  int32_t second = 0;
  int32_t third = 0;
  ReadVersionHandle(table, handle, &first, &second, &third);
  AppendNumber(destination, first);
  AppendCharToPString(destination, '.');
  AppendNumber(destination, second);
  AppendCharToPString(destination, '.');
  AppendNumber(destination, third);
}

HostResult AppendHandle(HostHandleCallbacks *table, HostHandle *target, HostHandle source)
{
  const int32_t count = HostHandleGetSize(table, source);
  if (count <= 0)
    return NoErrorCode;
  if (!target)
    return BadArgumentCode;

  int32_t offset = 0;
  if (!*target)
  {
    *target = HostHandleNew(table, count);
  }
  else
  {
    offset = HostHandleGetSize(table, *target);
    if (offset < 0 || offset > INT32_MAX - count)
      return OutOfMemoryCode;
    HostHandleSetSize(table, *target, offset + count);
  }
  if (!*target)
    return NoErrorCode;
  // The host's answer to the resize is not enough: the fallback always
  // answers 0. Copy only into a target that did grow.
  if (HostHandleGetSize(table, *target) < offset + count)
    return OutOfMemoryCode;

  uint8_t *to = static_cast<uint8_t *>(HostHandleLock(table, *target, kLockMoveHigh));
  const void *from = HostHandleLock(table, source, kLockMoveHigh);
  if (to && from)
    memmove(to + offset, from, static_cast<size_t>(count));
  HostHandleUnlock(table, *target);
  HostHandleUnlock(table, source);
  return NoErrorCode;
}

HostResult AppendHandleIfEmpty(HostHandleCallbacks *table, HostHandle *target, HostHandle source)
{
  if (!target || *target)
    return BadArgumentCode;
  return AppendHandle(table, target, source);
}

HostHandle LoadResourceToHandle(HostHandleCallbacks *table, FourCharCode type, int32_t id, int32_t *size)
{
  *size = 0;
  if (type == StringResourceType)
    return LoadStringToHandle(table, id, size);

  // "#" and the number: Windows reads such a name as the resource's number.
  char name[256] = {'#'};
  PString digits;
  LongToPString(id, digits);
  memcpy(name + 1, digits + 1, digits[0]);
  char typeName[5];
  FourCharCodeToCString(type, typeName);

  HRSRC found = FindResourceA(PickerFile(), name, typeName);
  if (!found)
    return nullptr;
  HGLOBAL resource = LoadResource(PickerFile(), found);
  const int32_t count = static_cast<int32_t>(SizeofResource(PickerFile(), found));
  HostHandle handle = nullptr;
  if (count > 0)
    handle = HostHandleNew(table, count);
  if (handle)
  {
    void *data = HostHandleLock(table, handle, kLockMoveHigh);
    if (data)
    {
      const void *bytes = resource ? LockResource(resource) : nullptr;
      if (bytes)
        memcpy(data, bytes, static_cast<size_t>(count));
      HostHandleUnlock(table, handle);
    }
  }
  if (resource)
    FreeResource(resource);
  *size = count;
  return handle;
}

void LoadPStringResource(HostHandleCallbacks *table, int32_t id, PString destination)
{
  int32_t size = 0;
  HostHandle handle = LoadResourceToHandle(table, StringResourceType, id, &size);
  ClearPString(destination);
  if (!handle)
    return;
  if (size > 1)
  {
    const uint8_t *data = static_cast<const uint8_t *>(HostHandleLock(table, handle, kLockMoveHigh));
    if (data)
    {
      memcpy(destination, data, static_cast<size_t>(size));
      // A handle that could not be filled when it was loaded holds no text.
      if (destination[0] + 2 != size || destination[size - 1] != 0)
        ClearPString(destination);
    }
    HostHandleUnlock(table, handle);
  }
  HostHandleDispose(table, handle);
}

void FourCharCodeToCString(FourCharCode code, char destination[5])
{
  destination[0] = static_cast<char>(code >> 24);
  destination[1] = static_cast<char>(code >> 16);
  destination[2] = static_cast<char>(code >> 8);
  destination[3] = static_cast<char>(code);
  destination[4] = 0;
}

FourCharCode CStringToFourCharCode(const char *text)
{
  FourCharCode code = 0;
  for (int i = 0; i < 4; ++i)
    code = code << 8 | static_cast<uint8_t>(text[i]);
  return code;
}
