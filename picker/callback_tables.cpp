/*
 * Decides whether a host table may be called through: first the pointer, then version and count,
 * then the procedure addresses. The first failure ends the checks, so a null table is never read.
 */
#include "callback_tables.h"

#include <string.h>

namespace {

const int kProceduresStart = 4;

struct TableHeader
{
  int16_t version;
  int16_t count;
};

}  // namespace

bool HostCallbackTableHeaderAccepted(const void *table, int16_t expectedVersion, uint16_t leastCount,
                                     bool *isNewer)
{
  TableHeader header;
  memcpy(&header, table, sizeof header);
  if (header.version < expectedVersion)
    return false;
  // A later version is refused like an older one, but the caller can tell the two apart.
  if (header.version > expectedVersion)
  {
    *isNewer = true;
    return false;
  }
  // With leastCount 6, a count of 5 fails, while -1 widens to 0xFFFFFFFF and passes.
  return static_cast<uint32_t>(static_cast<int32_t>(header.count)) >= leastCount;
}

bool HostCallbackProceduresPresent(const void *table, int procedures)
{
  const uint8_t *bytes = static_cast<const uint8_t *>(table) + kProceduresStart;
  for (int k = 0; k < procedures; ++k)
  {
    uint32_t address;
    memcpy(&address, bytes + 4 * k, sizeof address);
    if (!address)
      return false;
  }
  return true;
}

bool HostCallbackTableUsable(const void *table, int16_t expectedVersion, uint16_t leastCount, int procedures,
                             uint8_t *newer)
{
  bool isNewer = false;
  const bool usable = table && HostCallbackTableHeaderAccepted(table, expectedVersion, leastCount, &isNewer) &&
                      HostCallbackProceduresPresent(table, procedures);
  if (isNewer && newer)
    *newer = 1;
  return usable;
}
