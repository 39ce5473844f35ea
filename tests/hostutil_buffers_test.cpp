// The wrappers of the host's buffer and resource tables against stand-in
// tables that record every call, and the rows that AllocateBufferRows asks
// the host for.
#include <gtest/gtest.h>

#include <stdarg.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "hostutil/buffers.h"

namespace {

// The host's procedures get no user pointer: one stand-in at a time.
struct StandInHost
{
  StandInHost()
  {
    current = this;
    buffers = {2, 5, Allocate, Lock, Unlock, Free, Space};
    resources = {3, 4, Count, Get, Delete, Add};
  }
  ~StandInHost() { current = nullptr; }

  // The attribute lets the compiler check the arguments against the format string. As a static
  // member it has no hidden this, so the format is argument 1. vsnprintf cuts longer text at 127
  // characters.
  static std::string Format(const char *format, ...) __attribute__((format(printf, 1, 2)))
  {
    char text[128];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
  }

  static unsigned long Address(const void *p) { return static_cast<unsigned long>(reinterpret_cast<uintptr_t>(p)); }

  // The reference is logged before it is written, which is how a test sees what the wrapper left
  // in it. A refusal returns without touching it, so a null found there afterwards is the
  // wrapper's doing.
  static HostResult Allocate(int32_t size, HostBufferRef *buffer)
  {
    current->calls.push_back(Format("allocate %ld, reference %08lX", static_cast<long>(size), Address(*buffer)));
    // A request of exactly largestBuffer is still granted; with 3500, the request for 3600 fails
    // and the one for 3500 succeeds.
    if (size > current->largestBuffer)
      return current->refusal;
    *buffer = current->givenBuffer;
    // The code is returned although a buffer was handed out, so a test can pair a buffer with a
    // nonzero code.
    return current->allocateCode;
  }
  static void *Lock(HostBufferRef buffer, uint8_t moveHigh)
  {
    current->calls.push_back(Format("lock %08lX %d", Address(buffer), moveHigh));
    return current->lockedAddress;
  }
  static void Unlock(HostBufferRef buffer) { current->calls.push_back(Format("unlock %08lX", Address(buffer))); }
  static void Free(HostBufferRef buffer) { current->calls.push_back(Format("free %08lX", Address(buffer))); }
  static int32_t Space()
  {
    current->calls.push_back("space");
    return current->space;
  }
  static int16_t Count(uint32_t type)
  {
    current->calls.push_back(Format("count %08lX", static_cast<unsigned long>(type)));
    return current->resourceCount;
  }
  static HostHandle Get(uint32_t type, int16_t index)
  {
    current->calls.push_back(Format("get %08lX %d", static_cast<unsigned long>(type), index));
    return current->resource;
  }
  static void Delete(uint32_t type, int16_t index)
  {
    current->calls.push_back(Format("delete %08lX %d", static_cast<unsigned long>(type), index));
  }
  static HostResult Add(uint32_t type, HostHandle data)
  {
    current->calls.push_back(Format("add %08lX %08lX", static_cast<unsigned long>(type), Address(data)));
    return current->addCode;
  }

  static StandInHost *current;

  // Tests pass the addresses of these two tables to the wrappers and may change members after
  // construction to make a table unusable.
  HostBufferCallbacks buffers;
  HostResourceCallbacks resources;
  // One entry for each call, in the order the calls came; tests compare the whole list, so an
  // extra or misplaced call shows up too.
  std::vector<std::string> calls;

  int32_t space = 10000;
  int32_t largestBuffer = 0x7FFFFFFF;  // larger requests are refused
  // Given only without a buffer, unlike allocateCode, which comes with one.
  HostResult refusal = -108;
  HostBufferRef givenBuffer = reinterpret_cast<HostBufferRef>(0xB0F);
  HostResult allocateCode = 0;
  void *lockedAddress = reinterpret_cast<void *>(0x10CC);
  // Negative on purpose: a wrapper that clamped the count or lost its sign would be noticed.
  int16_t resourceCount = -3;
  HostHandle resource = reinterpret_cast<HostHandle>(0x5E5);
  HostResult addCode = -42;
};
StandInHost *StandInHost::current = nullptr;

const HostBufferRef kStale = reinterpret_cast<HostBufferRef>(0x57A1E);
const uint32_t kType = 0x70737472;  // 'pstr'

TEST(HostBuffers, WrappersPassArgumentsAndResultsThrough)
{
  StandInHost host;
  HostBufferRef buffer = kStale;
  EXPECT_EQ(0, HostBufferAllocate(&host.buffers, 123, &buffer));
  EXPECT_EQ(host.givenBuffer, buffer);
  // A nonzero code that comes with a buffer has to reach the caller unchanged.
  host.allocateCode = 7;
  EXPECT_EQ(7, HostBufferAllocate(&host.buffers, 5, &buffer));
  // The buffer is now the one the host gave, so the next three calls are logged with 00000B0F and
  // not with the stale value.
  EXPECT_EQ(host.lockedAddress, HostBufferLock(&host.buffers, buffer, 1));
  HostBufferUnlock(&host.buffers, buffer);
  HostBufferFree(&host.buffers, buffer);
  host.space = -5;
  EXPECT_EQ(-5, HostBufferFreeSpace(&host.buffers));

  // The host sees the reference cleared before it fills it.
  std::vector<std::string> expected = {
      "allocate 123, reference 00000000", "allocate 5, reference 00000000", "lock 00000B0F 1",
      "unlock 00000B0F", "free 00000B0F", "space",
  };
  EXPECT_EQ(expected, host.calls);
}

TEST(HostResources, WrappersPassArgumentsAndResultsThrough)
{
  StandInHost host;
  // The negative count, the index -2 and the index 32767 all go through as they are: the wrappers
  // leave range checks to the host.
  EXPECT_EQ(-3, HostResourceCount(&host.resources, kType));
  EXPECT_EQ(host.resource, HostResourceGet(&host.resources, kType, -2));
  HostResourceDelete(&host.resources, kType, 32767);
  EXPECT_EQ(-42, HostResourceAdd(&host.resources, kType, host.resource));
  std::vector<std::string> expected = {
      "count 70737472", "get 70737472 -2", "delete 70737472 32767", "add 70737472 000005E5",
  };
  EXPECT_EQ(expected, host.calls);
}

TEST(HostBuffersAndResources, AnUnusableTableGivesTheFallbackAndCallsNothing)
{
  // Each case spoils both tables at once, so one pass through the loop covers the buffer and the
  // resource wrappers. A null spoil stands for passing no table at all.
  struct Case
  {
    const char *what;
    void (*spoil)(StandInHost &);
  } cases[] = {
      {"no tables", nullptr},
      {"older versions",
       [](StandInHost &h) {
         // One below the versions 2 and 3 that the constructor sets; the next case goes one above,
         // so the versions have to match exactly.
         h.buffers.version = 1;
         h.resources.version = 2;
       }},
      {"newer versions",
       [](StandInHost &h) {
         h.buffers.version = 3;
         h.resources.version = 4;
       }},
      {"counts too small",
       [](StandInHost &h) {
         // One below the counts of 5 and 4, with every procedure still in place, so the count
         // alone rules the table out.
         h.buffers.count = 4;
         h.resources.count = 3;
       }},
      {"last procedure missing",
       [](StandInHost &h) {
         // Each wrapper tests the whole table and not just its own procedure: allocating fails
         // here although the allocate procedure is present.
         h.buffers.bufferSpace = nullptr;
         h.resources.addResource = nullptr;
       }},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    // Built anew for each case, so one case's damage does not carry over and the call list starts
    // empty.
    StandInHost spoilt;
    const HostBufferCallbacks *buffers = nullptr;
    const HostResourceCallbacks *resources = nullptr;
    if (c.spoil)
    {
      c.spoil(spoilt);
      buffers = &spoilt.buffers;
      resources = &spoilt.resources;
    }
    // Starts stale so that the null expected below proves the wrapper clears the reference even
    // when it cannot ask the host.
    HostBufferRef buffer = kStale;
    EXPECT_EQ(OutOfMemoryCode, HostBufferAllocate(buffers, 16, &buffer));
    EXPECT_EQ(nullptr, buffer);
    EXPECT_EQ(nullptr, HostBufferLock(buffers, kStale, 1));
    // Unlocking, freeing and deleting return nothing, so for them the empty call list at the end
    // is the whole test.
    HostBufferUnlock(buffers, kStale);
    HostBufferFree(buffers, kStale);
    EXPECT_EQ(0, HostBufferFreeSpace(buffers));
    EXPECT_EQ(0, HostResourceCount(resources, kType));
    EXPECT_EQ(nullptr, HostResourceGet(resources, kType, 1));
    HostResourceDelete(resources, kType, 1);
    EXPECT_EQ(OutOfMemoryCode, HostResourceAdd(resources, kType, spoilt.resource));
    EXPECT_TRUE(spoilt.calls.empty());
  }
}

// The sizes AllocateBufferRows asks the host for, and what it leaves.
struct RowsOutcome
{
  HostResult result;
  int16_t rows;
  HostBufferRef buffer;
  std::vector<int32_t> attempts;
};

RowsOutcome AllocateRows(StandInHost &host, const HostBufferCallbacks *table, int32_t rowSize, int16_t least,
                         int16_t most, int16_t divisor)
{
  RowsOutcome outcome;
  outcome.rows = -77;  // unchanged unless a buffer was had
  outcome.buffer = kStale;
  outcome.result = AllocateBufferRows(table, rowSize, least, most, divisor, &outcome.rows, &outcome.buffer);
  for (const std::string &call : host.calls)
  {
    long size;
    // The entry for the free space query does not begin with the word allocate, so sscanf converts
    // nothing and the entry is skipped.
    if (sscanf(call.c_str(), "allocate %ld", &size) == 1)
      outcome.attempts.push_back(static_cast<int32_t>(size));
  }
  return outcome;
}

// Counts down and includes both ends when the step divides the distance: 4000 to 3500 by 100 gives
// six sizes. The step must be positive or the loop would not end.
std::vector<int32_t> Sizes(int32_t from, int32_t to, int32_t step)
{
  std::vector<int32_t> sizes;
  for (int32_t size = from; size >= to; size -= step)
    sizes.push_back(size);
  return sizes;
}

TEST(AllocateBufferRows, BacksOffARowAtATimeDownToTheLeastRows)
{
  // Free space 10000, half of it, rows of 100 bytes: 50 rows fit.
  StandInHost host;
  host.largestBuffer = 0;  // refuses every request
  // The 50 rows that fit are capped at 40, so the attempts run from 4000 bytes down to 10 rows,
  // 1000 bytes. After the last one the host's refusal code is returned, the reference is null and
  // the row count is left alone.
  RowsOutcome refused = AllocateRows(host, &host.buffers, 100, 10, 40, 2);
  EXPECT_EQ(Sizes(4000, 1000, 100), refused.attempts);
  EXPECT_EQ(-108, refused.result);
  EXPECT_EQ(nullptr, refused.buffer);
  EXPECT_EQ(-77, refused.rows);

  // With a most of 100 the cap does not bite, so the first attempt is for the 50 rows that fit,
  // 5000 bytes.
  StandInHost more;
  more.largestBuffer = 0;
  EXPECT_EQ(Sizes(5000, 1000, 100), AllocateRows(more, &more.buffers, 100, 10, 100, 2).attempts);

  // 4000 to 3600 are refused and 3500 is granted. The row count handed back is the one that
  // succeeded, 3500 / 100 = 35, and the earlier refusals leave no trace in the result.
  StandInHost gives;
  gives.largestBuffer = 3500;
  RowsOutcome had = AllocateRows(gives, &gives.buffers, 100, 10, 40, 2);
  EXPECT_EQ(Sizes(4000, 3500, 100), had.attempts);
  EXPECT_EQ(0, had.result);
  EXPECT_EQ(35, had.rows);
  EXPECT_EQ(gives.givenBuffer, had.buffer);

  // A buffer ends the backing off whatever code comes with it.
  StandInHost odd;
  odd.allocateCode = 9;
  RowsOutcome first = AllocateRows(odd, &odd.buffers, 100, 10, 40, 2);
  EXPECT_EQ(std::vector<int32_t>{4000}, first.attempts);
  EXPECT_EQ(9, first.result);
  EXPECT_EQ(40, first.rows);
}

TEST(AllocateBufferRows, MakesNoAttemptWhenTooFewRowsFit)
{
  // The first case works out as 10000 / 2 / 1000 = 5 rows. The last three have a least of 0, so
  // their lack of attempts does not come from asking for many rows.
  struct Case
  {
    const char *what;
    int32_t space, rowSize;
    int16_t least, most, divisor;
  } cases[] = {
      {"5 rows fit, 10 needed", 10000, 1000, 10, 40, 2},
      {"most rows below the least", 10000, 100, 10, 5, 2},
      {"negative free space", -10000, 100, 0, 40, 2},
      {"a divisor of 0", 10000, 100, 0, 40, 0},
      {"a row size of 0", 10000, 0, 0, 40, 2},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    StandInHost host;
    host.space = c.space;
    RowsOutcome outcome = AllocateRows(host, &host.buffers, c.rowSize, c.least, c.most, c.divisor);
    EXPECT_TRUE(outcome.attempts.empty());
    // The code is 0 although there is no buffer, so a caller has to test the buffer and not only
    // the result.
    EXPECT_EQ(0, outcome.result);
    EXPECT_EQ(nullptr, outcome.buffer);
    EXPECT_EQ(-77, outcome.rows);
  }
  // Exactly the least rows fitting is one attempt.
  StandInHost host;
  // 12000 / 2 / 1000 is 6 rows, equal to the least, so equality has to pass the test for too few
  // rows.
  host.space = 12000;
  EXPECT_EQ(std::vector<int32_t>{6000}, AllocateRows(host, &host.buffers, 1000, 6, 40, 2).attempts);
}

TEST(AllocateBufferRows, WithAnUnusableTableTriesZeroBytesOnlyForZeroLeastRows)
{
  StandInHost host;
  host.buffers.version = 1;
  // An unusable table reports 0 bytes free, so 0 rows fit. That is not below a least of 0, so one
  // allocation is tried, and its wrapper answers with the out-of-memory code.
  RowsOutcome zero = AllocateRows(host, &host.buffers, 100, 0, 0, 2);
  EXPECT_EQ(OutOfMemoryCode, zero.result);  // the one attempt, of 0 bytes
  EXPECT_EQ(nullptr, zero.buffer);
  EXPECT_EQ(-77, zero.rows);
  EXPECT_EQ(OutOfMemoryCode, AllocateRows(host, nullptr, 100, 0, 40, 2).result);
  // Here 0 rows are below the least of 1, so nothing is tried and the result is 0, not the
  // out-of-memory code.
  EXPECT_EQ(0, AllocateRows(host, nullptr, 100, 1, 40, 2).result);
  EXPECT_TRUE(host.calls.empty());

  // With a usable table the same 0-byte attempt reaches the host.
  StandInHost usable;
  usable.space = 0;
  EXPECT_EQ(std::vector<int32_t>{0}, AllocateRows(usable, &usable.buffers, 100, 0, 40, 2).attempts);
}

}  // namespace
