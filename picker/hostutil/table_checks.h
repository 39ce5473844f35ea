// Whether the picker may use one of the host's callback tables or values,
// and warnings that tell the user which host version a missing one needs.
//
// A table check gives true when the table is given, is of the version the
// picker was built for, has at least the count of procedures it needs and
// holds its required procedures. It sets *newer, when the address is given,
// only when the table is of a later version, and never clears it. The
// handle table's check, HostHandleCallbacksUsable, is in globals.h, the
// scripting record's, HostDescriptorCallbacksUsable, in descriptor_check.h.
#pragma once

#include "descriptor_check.h"
#include "globals.h"
#include "host_records.h"

// The alert number the warnings show their alert with.
const int16_t TableWarningAlert = 16990;

bool HostBufferCallbacksUsable(const HostBufferCallbacks *table, uint8_t *newer = nullptr);      // 2, 5, all 5
bool HostResourceCallbacksUsable(const HostResourceCallbacks *table, uint8_t *newer = nullptr);  // 3, 4, all 4
bool TwoProcTableUsable(const TwoProcTable *table, uint8_t *newer = nullptr);                    // 1, 2, both
bool ThreeProcTableUsable(const ThreeProcTable *table, uint8_t *newer = nullptr);                // 1, 3, all 3
// Two 32-bit values of the host and its colour procedure: present when not 0.
bool HostValuePresentA(uint32_t value);
bool HostValuePresentB(uint32_t value);
bool ColorProcPresent(HostColorProc proc);

// Each runs its check and gives its result. When the check fails it first
// shows, with no owner, string 16992 naming the host version that offers
// the table or value, or string 16993 when the table is of a later version.
bool WarnHostBufferCallbacks(const HostBufferCallbacks *table);    // "2.5"
bool WarnHostResourceCallbacks(const HostResourceCallbacks *table);  // "3.0"
bool WarnHostHandleCallbacks(const HostHandleCallbacks *table);    // "3.0"
bool WarnTwoProcTable(const TwoProcTable *table);                  // "2.5"
bool WarnThreeProcTable(const ThreeProcTable *table);              // "4.0"
bool WarnHostDescriptorCallbacks(const ScriptingParameterRecord *record);  // "4.0"
bool WarnHostValueA(uint32_t value);                               // "2.5.2"
bool WarnHostValueB(uint32_t value);                               // "3.0"
bool WarnColorProc(HostColorProc proc);                            // "2.5"

// The 32-bit value that the pointer at address points to.
uint32_t DerefTwice(const uint32_t *const *address);
