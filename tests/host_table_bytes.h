// A host callback table as bytes: a signed 16-bit version, a signed 16-bit
// count, then room for 18 procedure addresses, of which the first ones hold
// an address that is not null and the rest null. Cast it to the table type a
// check takes.
#pragma once

#include <stdint.h>
#include <string.h>

struct HostTableBytes
{
  alignas(4) uint8_t bytes[4 + 4 * 18];

  HostTableBytes(int16_t version, int16_t count, int present)
  {
    memset(bytes, 0, sizeof bytes);
    memcpy(bytes, &version, 2);
    memcpy(bytes + 2, &count, 2);
    for (int k = 1; k <= present; ++k)
      SetProcedure(k, 0x1000 + k);
  }
  // Procedure k, counted from 1.
  void SetProcedure(int k, uint32_t address) { memcpy(bytes + 4 * k, &address, 4); }
  template <typename Table>
  Table *As()
  {
    return reinterpret_cast<Table *>(bytes);
  }
};
