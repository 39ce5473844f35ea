// The availability check of the scripting record and its descriptor tables.
#include <gtest/gtest.h>

#include "hostutil/descriptor_check.h"

namespace {

// Only the address matters; it fills every procedure slot with something that is not null.
void Present() {}

// The record points at the two tables beside it, so a copy would still refer to the original's
// tables. Pass this by reference.
struct Tables
{
  HostDescriptorReaderTable reader;
  HostDescriptorWriterTable writer;
  ScriptingParameterRecord record;

  // Builds a set that the check accepts, so each test can change one thing and know what caused
  // the refusal. The counts, 18 and 16, are the lowest that pass.
  Tables()
  {
    reader.version = 0;
    reader.count = 18;
    writer.version = 0;
    writer.count = 16;
    for (int k = 1; k <= 18; ++k)
      ReaderProcedure(k) = reinterpret_cast<void *>(Present);
    for (int k = 1; k <= 16; ++k)
      WriterProcedure(k) = reinterpret_cast<void *>(Present);
    record = ScriptingParameterRecord{0, 0, 0, {}, nullptr, &writer, &reader};
  }
  // Procedure k, counted from 1, at byte 4 + 4 (k - 1).
  void *&ReaderProcedure(int k) { return reinterpret_cast<void **>(reinterpret_cast<uint8_t *>(&reader) + 4)[k - 1]; }
  // Laid out like the reader table but with 16 procedures. The index is not checked, so k has to
  // stay within 1 to 16.
  void *&WriterProcedure(int k) { return reinterpret_cast<void **>(reinterpret_cast<uint8_t *>(&writer) + 4)[k - 1]; }
};

TEST(HostDescriptorCallbacksUsable, VersionsCountsAndTables)
{
  // Each change is made to a fresh set of tables. The cases with two changes fix the order of the
  // tests, because the flag shows which one was reached first.
  struct Case
  {
    const char *what;
    void (*change)(Tables &);
    bool usable, newer;
  } cases[] = {
      {"all present", [](Tables &) {}, true, false},
      {"record version 1", [](Tables &t) { t.record.version = 1; }, false, true},
      {"record version -1", [](Tables &t) { t.record.version = -1; }, false, false},
      {"no reader table", [](Tables &t) { t.record.readerTable = nullptr; }, false, false},
      {"no writer table", [](Tables &t) { t.record.writerTable = nullptr; }, false, false},
      {"reader version 1, writer anything",
       [](Tables &t) {
         // The writer's version and count would both be refused without setting the flag, so a
         // flag of 1 shows that the reader's version is judged first.
         t.reader.version = 1;
         t.writer.version = -3;
         t.writer.count = 0;
       },
       false, true},
      {"reader version -1", [](Tables &t) { t.reader.version = -1; }, false, false},
      {"reader count 17", [](Tables &t) { t.reader.count = 17; }, false, false},
      {"reader count -1", [](Tables &t) { t.reader.count = -1; }, true, false},  // compared unsigned
      {"writer version 1", [](Tables &t) { t.writer.version = 1; }, false, true},
      {"writer version -1", [](Tables &t) { t.writer.version = -1; }, false, false},
      {"writer count 15", [](Tables &t) { t.writer.count = 15; }, false, false},
      {"writer count -1", [](Tables &t) { t.writer.count = -1; }, true, false},
      {"reader count 17 before a newer writer",
       [](Tables &t) {
         // The reader's count fails before the writer's version is looked at, so the flag stays 0
         // although the writer is newer.
         t.reader.count = 17;
         t.writer.version = 1;
       },
       false, false},
      {"a newer writer before a missing reader procedure",
       [](Tables &t) {
         // The versions of both tables come before the procedures, so the newer writer is still
         // reported.
         t.writer.version = 1;
         t.reader.nextEntry = nullptr;
       },
       false, true},
      {"writer count 15 before a missing reader procedure",
       [](Tables &t) {
         t.writer.count = 15;
         t.reader.nextEntry = nullptr;
       },
       false, false},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    Tables t;
    c.change(t);
    uint8_t flag = 0;
    EXPECT_EQ(c.usable, HostDescriptorCallbacksUsable(&t.record, &flag));
    EXPECT_EQ(c.newer ? 1 : 0, flag);
    // The flag argument may be left out, with the same answer.
    EXPECT_EQ(c.usable, HostDescriptorCallbacksUsable(&t.record));
  }
  // A missing record is refused without being reported as newer.
  uint8_t flag = 0;
  EXPECT_FALSE(HostDescriptorCallbacksUsable(nullptr, &flag));
  EXPECT_EQ(0, flag);
}

TEST(HostDescriptorCallbacksUsable, EveryProcedureMustBePresent)
{
  // One slot is cleared at a time in a fresh set, so each of the 18 has to be tested by itself.
  for (int k = 1; k <= 18; ++k)
  {
    SCOPED_TRACE(testing::Message() << "reader procedure " << k);
    Tables t;
    t.ReaderProcedure(k) = nullptr;
    EXPECT_FALSE(HostDescriptorCallbacksUsable(&t.record));
  }
  for (int k = 1; k <= 16; ++k)
  {
    SCOPED_TRACE(testing::Message() << "writer procedure " << k);
    Tables t;
    t.WriterProcedure(k) = nullptr;
    EXPECT_FALSE(HostDescriptorCallbacksUsable(&t.record));
  }
}

TEST(HostDescriptorCallbacksUsable, NewerFlagIsNeverCleared)
{
  Tables t;
  // Starts at 1 and has to stay so through a success and then a failure. A caller can therefore
  // gather the flag over several checks, but must set it to 0 first.
  uint8_t flag = 1;
  EXPECT_TRUE(HostDescriptorCallbacksUsable(&t.record, &flag));
  EXPECT_EQ(1, flag);
  // A count of 0 fails for a reason other than a newer version, so the check has no cause to write
  // the flag.
  t.reader.count = 0;
  EXPECT_FALSE(HostDescriptorCallbacksUsable(&t.record, &flag));
  EXPECT_EQ(1, flag);
}

}  // namespace
