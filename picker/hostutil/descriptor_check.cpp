#include "descriptor_check.h"

namespace {

const int16_t kExpectedVersion = 0;
const uint32_t kReaderProcedures = 18;
const uint32_t kWriterProcedures = 16;

// A later version than the picker knows is noted.
bool VersionExpected(int16_t version, bool *isNewer)
{
  if (version > kExpectedVersion)
    *isNewer = true;
  return version == kExpectedVersion;
}

// The 16-bit count is widened with its sign and compared unsigned.
bool CountReaches(int16_t count, uint32_t least)
{
  return static_cast<uint32_t>(static_cast<int32_t>(count)) >= least;
}

// The procedures of a callback table follow its two 16-bit fields.
bool ProceduresPresent(const void *table, uint32_t count)
{
  const void *const *procedures =
      reinterpret_cast<const void *const *>(static_cast<const uint8_t *>(table) + 4);
  for (uint32_t k = 0; k < count; ++k)
    if (!procedures[k])
      return false;
  return true;
}

// The tests in their order; the first that fails decides.
bool Usable(const ScriptingParameterRecord *record, bool *isNewer)
{
  if (!record || !VersionExpected(record->version, isNewer))
    return false;
  const HostDescriptorReaderTable *reader = record->readerTable;
  const HostDescriptorWriterTable *writer = record->writerTable;
  if (!reader || !writer)
    return false;
  if (!VersionExpected(reader->version, isNewer) || !CountReaches(reader->count, kReaderProcedures))
    return false;
  if (!VersionExpected(writer->version, isNewer) || !CountReaches(writer->count, kWriterProcedures))
    return false;
  return ProceduresPresent(reader, kReaderProcedures) && ProceduresPresent(writer, kWriterProcedures);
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
