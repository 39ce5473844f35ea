// Scripting parameters of the host-utility library against a stand-in
// descriptor reader and writer that record every call.
#include <gtest/gtest.h>

#include <stdio.h>

#include <string>
#include <vector>

#include "hostutil/scripting.h"
#include "recording_handle_table.h"

namespace {

// The stand-in descriptor tables; their procedures get no user pointer, so
// they work on one process-wide state.
struct DescriptorHost
{
  std::vector<std::string> calls;
  HostReaderToken readerToken = reinterpret_cast<HostReaderToken>(0x7EAD);
  int entries = 3;
  HostResult readerClose = 0;
  HostWriterToken writerToken = reinterpret_cast<HostWriterToken>(0x3217E);
  HostHandle written = nullptr;  // what the writer's closing hands back
  HostResult writerClose = 0;
  HostResult putResult = 0;
};
DescriptorHost *g_descriptors = nullptr;

std::string Hex(const void *value)
{
  char text[16];
  snprintf(text, sizeof text, "%lx", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(value)));
  return text;
}

HostReaderToken OpenReader(HostHandle descriptor, int32_t *keys)
{
  g_descriptors->calls.push_back("open reader " + Hex(descriptor) + " " + std::to_string(*keys));
  return g_descriptors->readerToken;
}
HostResult CloseReader(HostReaderToken token)
{
  g_descriptors->calls.push_back("close reader " + Hex(token));
  return g_descriptors->readerClose;
}
uint8_t NextEntry(HostReaderToken token, uint32_t *key, uint32_t *type, int32_t *flags)
{
  g_descriptors->calls.push_back("next " + Hex(token));
  if (g_descriptors->entries == 0)
    return 0;
  --g_descriptors->entries;
  *key = 0x4B657931;
  *type = 0x6C6F6E67;
  *flags = 1;
  return 0x80;  // any non-zero byte delivers an entry
}
HostWriterToken OpenWriter()
{
  g_descriptors->calls.push_back("open writer");
  return g_descriptors->writerToken;
}
HostResult CloseWriter(HostWriterToken token, HostHandle *descriptor)
{
  g_descriptors->calls.push_back("close writer " + Hex(token) + (*descriptor ? " set" : " null"));
  *descriptor = g_descriptors->written;
  return g_descriptors->writerClose;
}
HostResult PutObject(uint32_t first, uint32_t second, uint32_t third, HostHandle object)
{
  g_descriptors->calls.push_back("put " + Hex(reinterpret_cast<void *>(first)) + " " +
                                 Hex(reinterpret_cast<void *>(second)) + " " + Hex(reinterpret_cast<void *>(third)) +
                                 " " + Hex(object));
  return g_descriptors->putResult;
}
void NeverCalled()
{
  g_descriptors->calls.push_back("unexpected procedure");
}

class ScriptingTest : public testing::Test
{
 protected:
  ScriptingTest() : recorder(host)
  {
    g_descriptors = &descriptors;
    reader.version = 0;
    reader.count = 18;
    reader.openReader = OpenReader;
    reader.closeReader = CloseReader;
    reader.nextEntry = NextEntry;
    for (void *&procedure : reader.procedures4To18)
      procedure = reinterpret_cast<void *>(NeverCalled);
    writer.version = 0;
    writer.count = 16;
    writer.openWriter = OpenWriter;
    writer.closeWriter = CloseWriter;
    writer.putObject = PutObject;
    for (void *&procedure : writer.procedures3To11)
      procedure = reinterpret_cast<void *>(NeverCalled);
    for (void *&procedure : writer.procedures13To16)
      procedure = reinterpret_cast<void *>(NeverCalled);

    descriptor = NewHandle();
    record = ScriptingParameterRecord{0, 1, 1, {0xA5, 0xA5}, descriptor, &writer, &reader};
    block.handleCallbacks = &recorder.table;
    block.scriptingParameters = &record;
  }
  ~ScriptingTest() override { g_descriptors = nullptr; }

  HostHandle NewHandle() { return host.handleTable.newHandle(8); }
  const std::vector<HostHandle> &disposed() const { return recorder.record.disposed; }

  pshost::PickerHost host;
  RecordingHandleTable recorder;
  DescriptorHost descriptors;
  HostDescriptorReaderTable reader = {};
  HostDescriptorWriterTable writer = {};
  HostHandle descriptor = nullptr;
  ScriptingParameterRecord record = {};
  PickerParameterBlock block = {};
  HostResult result = 0x5A5A;  // a value no routine stores
  PickerGlobals globals = {&result, &block, 0};
};

TEST_F(ScriptingTest, WithoutARecordNothingIsCalled)
{
  block.scriptingParameters = nullptr;
  EXPECT_TRUE(ScanScriptedParameters(&globals));
  EXPECT_EQ(0, WriteEmptyDescriptor(&globals));
  EXPECT_TRUE(descriptors.calls.empty());
  EXPECT_EQ(0x5A5A, result);

  // An unusable table counts the same.
  block.scriptingParameters = &record;
  reader.count = 17;
  EXPECT_TRUE(ScanScriptedParameters(&globals));
  EXPECT_EQ(0, WriteEmptyDescriptor(&globals));
  EXPECT_TRUE(descriptors.calls.empty());
  EXPECT_EQ(descriptor, record.descriptor);
}

TEST_F(ScriptingTest, ReadingDropsEveryEntryAndConsumesTheDescriptor)
{
  struct Case
  {
    HostResult closing;
    int16_t dialogRequest;
    HostResult hostResult;
    bool wanted;
  } cases[] = {
      // closing dialogRequest hostResult wanted
      {NullArgumentCode, 1, 0x5A5A, true},  // the host's result is left as it was
      {0, 0, 0x5A5A, false},
      {OutOfMemoryCode, 1, OutOfMemoryCode, true},
      {-30, 2, -30, false},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.closing);
    descriptors = DescriptorHost{};
    descriptors.readerClose = c.closing;
    descriptor = NewHandle();
    record.descriptor = descriptor;
    record.dialogRequest = c.dialogRequest;
    result = 0x5A5A;
    recorder.record.disposed.clear();

    EXPECT_EQ(c.wanted, ScanScriptedParameters(&globals));
    EXPECT_EQ(c.hostResult, result);
    EXPECT_EQ(nullptr, record.descriptor);
    EXPECT_EQ(std::vector<HostHandle>{descriptor}, disposed());
    const std::string token = Hex(descriptors.readerToken);
    std::vector<std::string> expected = {"open reader " + Hex(descriptor) + " 0", "next " + token, "next " + token,
                                         "next " + token, "next " + token, "close reader " + token};
    EXPECT_EQ(expected, descriptors.calls);
    EXPECT_EQ(1, record.recordRequest);
  }
}

TEST_F(ScriptingTest, AReaderThatDoesNotOpenLeavesTheDescriptor)
{
  for (int16_t request : {0, 1, 2, -1})
  {
    SCOPED_TRACE(request);
    descriptors = DescriptorHost{};
    descriptors.readerToken = nullptr;
    record.dialogRequest = request;
    EXPECT_EQ(request == 1, ScanScriptedParameters(&globals));
    EXPECT_EQ(request == 1, DialogsWanted(&record));
    EXPECT_EQ(std::vector<std::string>{"open reader " + Hex(descriptor) + " 0"}, descriptors.calls);
    EXPECT_EQ(descriptor, record.descriptor);
    EXPECT_TRUE(disposed().empty());
    EXPECT_EQ(0x5A5A, result);
  }
}

TEST_F(ScriptingTest, ClosingAReaderOfNoDescriptorDisposesOfNothing)
{
  record.descriptor = nullptr;
  HostReaderToken token = descriptors.readerToken;
  EXPECT_EQ(0, CloseDescriptorReader(&record, &recorder.table, &token));
  EXPECT_EQ(nullptr, token);
  EXPECT_TRUE(disposed().empty());
}

TEST_F(ScriptingTest, WritingReplacesTheDescriptor)
{
  HostHandle written = NewHandle();
  descriptors.written = written;
  descriptors.writerClose = -25;
  EXPECT_EQ(-25, WriteEmptyDescriptor(&globals));
  EXPECT_EQ(written, record.descriptor);
  EXPECT_EQ(0, record.recordRequest);
  EXPECT_EQ(std::vector<HostHandle>{descriptor}, disposed());
  const std::vector<std::string> expected = {"open writer", "close writer " + Hex(descriptors.writerToken) + " null"};
  EXPECT_EQ(expected, descriptors.calls);
  EXPECT_EQ(0x5A5A, result);  // the writer's result is only returned

  // A closing that gives nothing leaves no descriptor.
  descriptors = DescriptorHost{};
  record.recordRequest = 1;
  recorder.record.disposed.clear();
  EXPECT_EQ(0, WriteEmptyDescriptor(&globals));
  EXPECT_EQ(nullptr, record.descriptor);
  EXPECT_EQ(std::vector<HostHandle>{written}, disposed());

  // Closing again with no descriptor disposes of nothing.
  HostWriterToken token = descriptors.writerToken;
  recorder.record.disposed.clear();
  EXPECT_EQ(0, CloseDescriptorWriter(&record, &recorder.table, &token));
  EXPECT_EQ(nullptr, token);
  EXPECT_TRUE(disposed().empty());
}

TEST_F(ScriptingTest, AWriterThatDoesNotOpenChangesNothing)
{
  descriptors.writerToken = nullptr;
  EXPECT_EQ(0, WriteEmptyDescriptor(&globals));
  EXPECT_EQ(std::vector<std::string>{"open writer"}, descriptors.calls);
  EXPECT_EQ(descriptor, record.descriptor);
  EXPECT_EQ(1, record.recordRequest);
  EXPECT_TRUE(disposed().empty());
}

TEST_F(ScriptingTest, PutDescriptorObjectDisposesOnlyAfterASuccessfulWrite)
{
  HostHandle object = NewHandle();
  HostHandle kept = object;
  descriptors.putResult = -1;
  EXPECT_EQ(-1, PutDescriptorObject(&record, &recorder.table, 0x3217E, 0x6B657931, 0x4F626A63, &object));
  EXPECT_EQ(kept, object);
  EXPECT_TRUE(disposed().empty());
  EXPECT_EQ(std::vector<std::string>{"put 3217e 6b657931 4f626a63 " + Hex(kept)}, descriptors.calls);

  descriptors.putResult = 0;
  EXPECT_EQ(0, PutDescriptorObject(&record, &recorder.table, 1, 2, 3, &object));
  EXPECT_EQ(nullptr, object);
  EXPECT_EQ(std::vector<HostHandle>{kept}, disposed());
}

}  // namespace
