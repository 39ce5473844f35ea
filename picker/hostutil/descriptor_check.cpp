#include "descriptor_check.h"

#include "callback_tables.h"

namespace {

const int16_t kExpectedVersion = 0;
const uint16_t kReaderProcedures = 18;
const uint16_t kWriterProcedures = 16;

// The tests in their order; the first that fails decides.
bool Usable(const ScriptingParameterRecord *record, bool *isNewer)
{
  if (!record)
    return false;
  if (record->version > kExpectedVersion)
    *isNewer = true;
  if (record->version != kExpectedVersion)
    return false;
  const HostDescriptorReaderTable *reader = record->readerTable;
  const HostDescriptorWriterTable *writer = record->writerTable;
  if (!reader || !writer)
    return false;
  return HostCallbackTableHeaderAccepted(reader, kExpectedVersion, kReaderProcedures, isNewer) &&
         HostCallbackTableHeaderAccepted(writer, kExpectedVersion, kWriterProcedures, isNewer) &&
         HostCallbackProceduresPresent(reader, kReaderProcedures) &&
         HostCallbackProceduresPresent(writer, kWriterProcedures);
}

}  // namespace

bool HostDescriptorCallbacksUsable(const ScriptingParameterRecord *record, uint8_t *newer)
{
  bool isNewer = false;
  const bool usable = Usable(record, &isNewer);
  if (isNewer && newer)
    *newer = 1;
  return usable;
}
