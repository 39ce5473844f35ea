#include "buffers.h"

#include "table_checks.h"

int32_t HostBufferFreeSpace(const HostBufferCallbacks *table)
{
  if (!HostBufferCallbacksUsable(table))
    return 0;
  return table->bufferSpace();
}

HostResult HostBufferAllocate(const HostBufferCallbacks *table, int32_t size, HostBufferRef *buffer)
{
  *buffer = nullptr;
  if (!HostBufferCallbacksUsable(table))
    return OutOfMemoryCode;
  return table->allocateBuffer(size, buffer);
}

void *HostBufferLock(const HostBufferCallbacks *table, HostBufferRef buffer, uint8_t moveHigh)
{
  if (!HostBufferCallbacksUsable(table))
    return nullptr;
  return table->lockBuffer(buffer, moveHigh);
}

void HostBufferUnlock(const HostBufferCallbacks *table, HostBufferRef buffer)
{
  if (HostBufferCallbacksUsable(table))
    table->unlockBuffer(buffer);
}

void HostBufferFree(const HostBufferCallbacks *table, HostBufferRef buffer)
{
  if (HostBufferCallbacksUsable(table))
    table->freeBuffer(buffer);
}

HostResult AllocateBufferRows(const HostBufferCallbacks *table, int32_t rowSize, int16_t leastRows,
                              int16_t mostRows, int16_t shareDivisor, int16_t *rowCount, HostBufferRef *buffer)
{
  HostResult result = NoErrorCode;
  const int32_t freeSpace = HostBufferFreeSpace(table);
  *buffer = nullptr;
  // A row size or divisor of 0 would end the host's process: nothing fits.
  if (rowSize == 0 || shareDivisor == 0)
    return result;
  // 64-bit quotients: the same as 32-bit ones for every 32-bit result, and
  // no overflow trap for -2^31 / -1.
  const int64_t share = static_cast<int64_t>(freeSpace) / shareDivisor;
  const int64_t fit = share / rowSize;
  int32_t rows = static_cast<int32_t>(fit < mostRows ? fit : mostRows) + 1;
  uint32_t size = static_cast<uint32_t>(rowSize) * static_cast<uint32_t>(rows);
  while (!*buffer && rows > leastRows)
  {
    --rows;
    size -= static_cast<uint32_t>(rowSize);
    result = HostBufferAllocate(table, static_cast<int32_t>(size), buffer);
  }
  if (*buffer)
    *rowCount = static_cast<int16_t>(rows);
  return result;
}

int16_t HostResourceCount(const HostResourceCallbacks *table, uint32_t type)
{
  if (!HostResourceCallbacksUsable(table))
    return 0;
  return table->countResources(type);
}

HostHandle HostResourceGet(const HostResourceCallbacks *table, uint32_t type, int16_t index)
{
  if (!HostResourceCallbacksUsable(table))
    return nullptr;
  return table->getResource(type, index);
}

void HostResourceDelete(const HostResourceCallbacks *table, uint32_t type, int16_t index)
{
  if (HostResourceCallbacksUsable(table))
    table->deleteResource(type, index);
}

HostResult HostResourceAdd(const HostResourceCallbacks *table, uint32_t type, HostHandle data)
{
  if (!HostResourceCallbacksUsable(table))
    return OutOfMemoryCode;
  return table->addResource(type, data);
}
