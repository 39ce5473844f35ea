// The rule by which the picker tells whether it may call through one of the
// host's callback tables. Every such table starts with a signed 16-bit
// version and a signed 16-bit count of the procedures the host filled in;
// the procedure addresses follow, 4 bytes each, from byte 4 on.
#pragma once

#include <stdint.h>

static_assert(sizeof(void *) == 4, "the host's tables hold 32-bit addresses");

// The table's version and count are those the picker was built for: the
// version equals expectedVersion and the count, widened with its sign and
// compared unsigned, is at least leastCount (so a negative count passes).
// A version above the expected one sets *isNewer.
bool HostCallbackTableHeaderAccepted(const void *table, int16_t expectedVersion, uint16_t leastCount,
                                     bool *isNewer);

// Procedures 1 to procedures are all present; those beyond are not looked at.
bool HostCallbackProceduresPresent(const void *table, int procedures);

// A table that is given, whose version and count are accepted and whose
// first procedures are present. Sets *newer, when given, only when the
// table is of a later version; it never clears it.
bool HostCallbackTableUsable(const void *table, int16_t expectedVersion, uint16_t leastCount, int procedures,
                             uint8_t *newer);
