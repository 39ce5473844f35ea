// Wrappers of the host's buffer and resource tables. Each tests its table
// before every call; a table that cannot be used (null, another version, too
// small a count, a procedure missing) is no error: the wrapper then calls
// nothing and gives its fixed value.
#pragma once

#include "host_records.h"

// 0 without a usable table.
int32_t HostBufferFreeSpace(const HostBufferCallbacks *table);
// Clears *buffer first; OutOfMemoryCode without a usable table.
HostResult HostBufferAllocate(const HostBufferCallbacks *table, int32_t size, HostBufferRef *buffer);
// Null without a usable table.
void *HostBufferLock(const HostBufferCallbacks *table, HostBufferRef buffer, uint8_t moveHigh);
void HostBufferUnlock(const HostBufferCallbacks *table, HostBufferRef buffer);
void HostBufferFree(const HostBufferCallbacks *table, HostBufferRef buffer);

// The largest buffer of whole rows, from mostRows down to leastRows, that
// fits into the host's free space divided by shareDivisor: asks for the
// smaller of the rows that fit and mostRows first, then one row fewer each
// time, and stops at the first buffer the host gives. Stores the rows of
// that buffer in *rowCount (which otherwise keeps its value); *buffer is
// null when there is none. Gives the last attempt's result, 0 when no
// attempt was made (also for a row size or divisor of 0).
HostResult AllocateBufferRows(const HostBufferCallbacks *table, int32_t rowSize, int16_t leastRows,
                              int16_t mostRows, int16_t shareDivisor, int16_t *rowCount, HostBufferRef *buffer);

// 0 without a usable table.
int16_t HostResourceCount(const HostResourceCallbacks *table, uint32_t type);
// Null without a usable table.
HostHandle HostResourceGet(const HostResourceCallbacks *table, uint32_t type, int16_t index);
void HostResourceDelete(const HostResourceCallbacks *table, uint32_t type, int16_t index);
// OutOfMemoryCode without a usable table.
HostResult HostResourceAdd(const HostResourceCallbacks *table, uint32_t type, HostHandle data);
