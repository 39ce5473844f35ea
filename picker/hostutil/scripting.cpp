/*
 * Reads and writes the host's scripting descriptor through the procedure tables in the host's own
 * record. Both entry points first check the record, then open a token, and finish through the
 * matching closing routine, which also settles who owns the descriptor handle. Scanning consumes
 * the descriptor and answers whether dialogs are wanted; writing puts an empty one in its place.
 * The lower routines use the tables without checking them, so the check has to come first.
 */
#include "scripting.h"

#include "descriptor_check.h"

namespace {

ScriptingParameterRecord *RecordOf(PickerGlobals *globals)
{
  return static_cast<ScriptingParameterRecord *>(globals->parameterBlock->scriptingParameters);
}

HostHandleCallbacks *HandleTableOf(PickerGlobals *globals)
{
  return globals->parameterBlock->handleCallbacks;
}

// The host's dispose procedure is never handed a null handle.
void DisposeIfAny(HostHandleCallbacks *table, HostHandle handle)
{
  if (handle)
    HostHandleDispose(table, handle);
}

}  // namespace

bool ScanScriptedParameters(PickerGlobals *globals)
{
  ScriptingParameterRecord *record = RecordOf(globals);
  // A record that cannot be used carries no request to trust, so the answer falls back to showing
  // the dialogs.
  if (!HostDescriptorCallbacksUsable(record))
    return true;
  int32_t keys = 0;
  HostReaderToken token = record->readerTable->openReader(record->descriptor, &keys);
  // Without a token nothing was opened, and the descriptor stays in the record.
  if (token)
  {
    uint32_t key = 0;
    uint32_t type = 0;
    int32_t flags = 0;
    while (record->readerTable->nextEntry(token, &key, &type, &flags))
    {
      // The picker takes no scripted parameters: every entry is dropped.
    }
    HostResult result = CloseDescriptorReader(record, HandleTableOf(globals), &token);
    // The host's result is written only for a real failure, so a clean close leaves an earlier
    // value in place.
    if (result != NoErrorCode && result != NullArgumentCode)
      *globals->resultCode = result;
  }
  return DialogsWanted(record);
}

HostResult WriteEmptyDescriptor(PickerGlobals *globals)
{
  ScriptingParameterRecord *record = RecordOf(globals);
  if (!HostDescriptorCallbacksUsable(record))
    return NoErrorCode;
  HostWriterToken token = record->writerTable->openWriter();
  if (!token)
    return NoErrorCode;
  return CloseDescriptorWriter(record, HandleTableOf(globals), &token);
}

HostResult CloseDescriptorReader(ScriptingParameterRecord *record, HostHandleCallbacks *table,
                                 HostReaderToken *token)
{
  HostResult result = record->readerTable->closeReader(*token);
  // The reader is closed before the handle it was opened on goes away. Clearing the field
  // afterwards keeps a later closing from disposing of the same handle twice; both happen even
  // when closing reports an error.
  DisposeIfAny(table, record->descriptor);
  record->descriptor = nullptr;
  *token = nullptr;
  return result;
}

HostResult CloseDescriptorWriter(ScriptingParameterRecord *record, HostHandleCallbacks *table,
                                 HostWriterToken *token)
{
  DisposeIfAny(table, record->descriptor);
  // Starts as null, so the record does not keep the disposed handle if the writer delivers none.
  HostHandle written = nullptr;
  HostResult result = record->writerTable->closeWriter(*token, &written);
  record->descriptor = written;
  record->recordRequest = 0;
  *token = nullptr;
  return result;
}

HostResult PutDescriptorObject(ScriptingParameterRecord *record, HostHandleCallbacks *table, uint32_t first,
                               uint32_t second, uint32_t third, HostHandle *object)
{
  HostResult result = record->writerTable->putObject(first, second, third, *object);
  // After a failure the handle is untouched and still belongs to the caller.
  if (result == NoErrorCode)
  {
    DisposeIfAny(table, *object);
    *object = nullptr;
  }
  return result;
}

bool DialogsWanted(const ScriptingParameterRecord *record)
{
  return record->dialogRequest == 1;
}
