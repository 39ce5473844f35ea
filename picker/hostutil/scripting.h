// The host's scripting parameters: the record that the picker parameter
// block's scriptingParameters names, with a descriptor in a host handle and
// the host's tables for reading and writing descriptors, and the routines
// that read a descriptor, write an empty one and answer the dialog request.
#pragma once

#include "globals.h"

typedef struct HostReaderOpaque *HostReaderToken;  // null: no reader was opened
typedef struct HostWriterOpaque *HostWriterToken;  // null: no writer was opened

// The host's reader table: the callback-table layout with 18 procedures, all
// plain C calls. The picker calls the first three.
struct HostDescriptorReaderTable
{
  int16_t version;  // 0
  int16_t count;    // at least 18
  HostReaderToken (*openReader)(HostHandle descriptor, int32_t *keys);
  HostResult (*closeReader)(HostReaderToken token);
  // Delivers the next entry; 0 when there is none.
  uint8_t (*nextEntry)(HostReaderToken token, uint32_t *key, uint32_t *type, int32_t *flags);
  void *procedures4To18[15];
};
static_assert(offsetof(HostDescriptorReaderTable, count) == 2, "count");
static_assert(offsetof(HostDescriptorReaderTable, openReader) == 4, "openReader");
static_assert(offsetof(HostDescriptorReaderTable, closeReader) == 8, "closeReader");
static_assert(offsetof(HostDescriptorReaderTable, nextEntry) == 12, "nextEntry");
static_assert(offsetof(HostDescriptorReaderTable, procedures4To18) == 16, "procedures4To18");
static_assert(sizeof(HostDescriptorReaderTable) == 76, "HostDescriptorReaderTable");

// The host's writer table: 16 procedures; the picker calls the first, the
// second and the twelfth.
struct HostDescriptorWriterTable
{
  int16_t version;  // 0
  int16_t count;    // at least 16
  HostWriterToken (*openWriter)();
  // Ends the writing; the new descriptor goes to *descriptor.
  HostResult (*closeWriter)(HostWriterToken token, HostHandle *descriptor);
  void *procedures3To11[9];
  HostResult (*putObject)(uint32_t first, uint32_t second, uint32_t third, HostHandle object);
  void *procedures13To16[4];
};
static_assert(offsetof(HostDescriptorWriterTable, count) == 2, "count");
static_assert(offsetof(HostDescriptorWriterTable, openWriter) == 4, "openWriter");
static_assert(offsetof(HostDescriptorWriterTable, closeWriter) == 8, "closeWriter");
static_assert(offsetof(HostDescriptorWriterTable, procedures3To11) == 12, "procedures3To11");
static_assert(offsetof(HostDescriptorWriterTable, putObject) == 48, "putObject");
static_assert(offsetof(HostDescriptorWriterTable, procedures13To16) == 52, "procedures13To16");
static_assert(sizeof(HostDescriptorWriterTable) == 68, "HostDescriptorWriterTable");

struct ScriptingParameterRecord
{
  int16_t version;        // 0
  int16_t dialogRequest;  // 1: the host wants the dialogs shown
  int16_t recordRequest;
  uint8_t hostOwned6[2];
  HostHandle descriptor;  // the host's, read and replaced here
  HostDescriptorWriterTable *writerTable;
  HostDescriptorReaderTable *readerTable;
};
static_assert(offsetof(ScriptingParameterRecord, dialogRequest) == 2, "dialogRequest");
static_assert(offsetof(ScriptingParameterRecord, recordRequest) == 4, "recordRequest");
static_assert(offsetof(ScriptingParameterRecord, descriptor) == 8, "descriptor");
static_assert(offsetof(ScriptingParameterRecord, writerTable) == 12, "writerTable");
static_assert(offsetof(ScriptingParameterRecord, readerTable) == 16, "readerTable");
static_assert(sizeof(ScriptingParameterRecord) == 20, "ScriptingParameterRecord");

// Reads the descriptor, dropping every entry, and disposes of it. A closing
// result other than 0 and NullArgumentCode goes to the host's result. True
// when the record cannot be used, otherwise DialogsWanted.
bool ScanScriptedParameters(PickerGlobals *globals);
// Replaces the descriptor by one into which nothing was written. 0 when the
// record cannot be used or no writer opens, else the writer's closing result.
HostResult WriteEmptyDescriptor(PickerGlobals *globals);

// For a record that the descriptor check accepted. Each closing sets the
// caller's token to null.
HostResult CloseDescriptorReader(ScriptingParameterRecord *record, HostHandleCallbacks *table,
                                 HostReaderToken *token);
HostResult CloseDescriptorWriter(ScriptingParameterRecord *record, HostHandleCallbacks *table,
                                 HostWriterToken *token);
// Writes an object through the writer's twelfth procedure; after a
// successful write the object's handle is disposed of and *object is null.
HostResult PutDescriptorObject(ScriptingParameterRecord *record, HostHandleCallbacks *table, uint32_t first,
                               uint32_t second, uint32_t third, HostHandle *object);
bool DialogsWanted(const ScriptingParameterRecord *record);
