/*
 * Decides whether the host's tables and values can be used, and warns the user when they cannot.
 * The plain checks only answer; each warning routine pairs one check with the host version to
 * name, and passes both to a shared helper that shows the alert on failure. A table of a later
 * version leads to a different message than a missing or insufficient one, which the check signals
 * through its newer flag.
 */
#include "table_checks.h"

#include "alerts.h"
#include "callback_tables.h"
#include "numbers.h"
#include "resource.h"

namespace {

// The host version that a warning names: the real number and the count of
// decimals DoubleToPString writes it with, and whether the character before
// the last then becomes a full stop.
struct HostVersion
{
  double number;
  int16_t decimals;
  bool dottedLast;
};

// The single decimal survives in the text even when it is 0, so 3.0 is shown as "3.0" and not as
// "3".
const HostVersion kVersion25 = {2.5, 1, false};
const HostVersion kVersion30 = {3.0, 1, false};
const HostVersion kVersion40 = {4.0, 1, false};
const HostVersion kVersion252 = {2.502, 3, true};  // "2.502" becomes "2.5.2"

void ShowWarning(HostVersion version, bool newer)
{
  PString text = {};
  DoubleToPString(text, version.number, version.decimals);
  // In "2.502" the length is 5, so the character at index 4, the 0, is replaced. The length test
  // keeps the write behind the length byte.
  if (version.dottedLast && text[0] >= 2)
    text[text[0] - 1] = '.';
  ShowStringAlert(nullptr, TableWarningAlert, newer ? IDS_INCOMPATIBLE_HOST : IDS_REQUIRES_VERSION, text,
                  nullptr);
}

// A table member's warning: check is called with the address of a newer
// flag of the warning's own.
template <typename Table>
bool WarnTable(bool (*check)(const Table *, uint8_t *), const Table *table, HostVersion version)
{
  // Has to start at 0, because a check sets the flag but does not clear it. A missing table thus
  // leads to the message about the required version.
  uint8_t newer = 0;
  if (check(table, &newer))
    return true;
  ShowWarning(version, newer != 0);
  return false;
}

bool WarnValue(bool present, HostVersion version)
{
  if (present)
    return true;
  // A plain value has no version of its own, so it cannot be reported as too new.
  ShowWarning(version, false);
  return false;
}

}  // namespace

bool HostBufferCallbacksUsable(const HostBufferCallbacks *table, uint8_t *newer)
{
  // The numbers are the table version, the least count of procedures and how many of them must be
  // present.
  return HostCallbackTableUsable(table, 2, 5, 5, newer);
}

bool HostResourceCallbacksUsable(const HostResourceCallbacks *table, uint8_t *newer)
{
  return HostCallbackTableUsable(table, 3, 4, 4, newer);
}

bool TwoProcTableUsable(const TwoProcTable *table, uint8_t *newer)
{
  return HostCallbackTableUsable(table, 1, 2, 2, newer);
}

bool ThreeProcTableUsable(const ThreeProcTable *table, uint8_t *newer)
{
  return HostCallbackTableUsable(table, 1, 3, 3, newer);
}

bool HostValuePresentA(uint32_t value)
{
  return value != 0;
}

bool HostValuePresentB(uint32_t value)
{
  return value != 0;
}

bool ColorProcPresent(HostColorProc proc)
{
  return proc != nullptr;
}

bool WarnHostBufferCallbacks(const HostBufferCallbacks *table)
{
  // The table type is deduced from the check and from the argument, so a check paired with the
  // wrong table does not compile.
  return WarnTable(HostBufferCallbacksUsable, table, kVersion25);
}

bool WarnHostResourceCallbacks(const HostResourceCallbacks *table)
{
  return WarnTable(HostResourceCallbacksUsable, table, kVersion30);
}

bool WarnHostHandleCallbacks(const HostHandleCallbacks *table)
{
  return WarnTable(HostHandleCallbacksUsable, table, kVersion30);
}

bool WarnTwoProcTable(const TwoProcTable *table)
{
  return WarnTable(TwoProcTableUsable, table, kVersion25);
}

bool WarnThreeProcTable(const ThreeProcTable *table)
{
  return WarnTable(ThreeProcTableUsable, table, kVersion40);
}

bool WarnHostDescriptorCallbacks(const ScriptingParameterRecord *record)
{
  return WarnTable(HostDescriptorCallbacksUsable, record, kVersion40);
}

bool WarnHostValueA(uint32_t value)
{
  return WarnValue(HostValuePresentA(value), kVersion252);
}

bool WarnHostValueB(uint32_t value)
{
  return WarnValue(HostValuePresentB(value), kVersion30);
}

bool WarnColorProc(HostColorProc proc)
{
  return WarnValue(ColorProcPresent(proc), kVersion25);
}

uint32_t DerefTwice(const uint32_t *const *address)
{
  // Neither pointer is tested; both must be valid.
  return **address;
}
