// The availability check of the host's scripting record and its descriptor
// reader and writer tables, which the scripting routines ask before every
// call through either table.
#pragma once

#include "scripting.h"

// True when the record and both tables are of version 0 with every procedure
// present (18 in the reader table, 16 in the writer table; the counts are
// compared unsigned, so a negative count passes). Sets *newer (never clears
// it) when the record or a table is of a later version.
bool HostDescriptorCallbacksUsable(const ScriptingParameterRecord *record, uint8_t *newer = nullptr);
