// The availability checks of the host's callback tables and values: every
// table member with its version, least count and required procedures, and
// the newer flag.
#include <gtest/gtest.h>

#include "host_table_bytes.h"
#include "hostutil/table_checks.h"

namespace {

// One signature for all the checks, with the table's type given up, so that they fit in a single
// array.
typedef bool (*TableCheck)(const void *table, uint8_t *newer);

// The check is a template argument, so each instance is a real function of type TableCheck.
// Casting the function pointers instead and calling through them would be undefined behaviour.
template <typename Table, bool (*Check)(const Table *, uint8_t *)>
bool Adapted(const void *table, uint8_t *newer)
{
  return Check(static_cast<const Table *>(table), newer);
}

struct Member
{
  const char *name;
  TableCheck check;
  // Must match exactly: a lower version is refused quietly, a higher one is refused and sets the
  // newer flag.
  int16_t version;
  int16_t leastCount;
  int required;  // procedures 1 to required must be there
};

// In the handle row the count must reach 8 while only the first 4 procedures have to be there, so
// the two limits are kept apart.
const Member kMembers[] = {
    {"buffer", Adapted<HostBufferCallbacks, HostBufferCallbacksUsable>, 2, 5, 5},
    {"resource", Adapted<HostResourceCallbacks, HostResourceCallbacksUsable>, 3, 4, 4},
    {"handle", Adapted<HostHandleCallbacks, HostHandleCallbacksUsable>, 1, 8, 4},
    {"two procedures", Adapted<TwoProcTable, TwoProcTableUsable>, 1, 2, 2},
    {"three procedures", Adapted<ThreeProcTable, ThreeProcTableUsable>, 1, 3, 3},
};

// The check's answer, and the flag after it, for a flag that starts as given.
struct Answer
{
  bool usable;
  uint8_t flag;
};

// The flag is a by-value copy, so each call starts from the value given and nothing carries over.
Answer Ask(const Member &member, const void *table, uint8_t flag)
{
  bool usable = member.check(table, &flag);
  return {usable, flag};
}

TEST(TableChecks, AcceptTheVersionCountAndProceduresEachTableNeeds)
{
  for (const Member &m : kMembers)
  {
    SCOPED_TRACE(m.name);
    // The refused cases hold all 18 procedures, so only the version or the count can be the cause.
    // The accepted ones hold just those required.
    struct Case
    {
      const char *what;
      HostTableBytes table;
      bool usable;
    } cases[] = {
        {"as built for", HostTableBytes(m.version, m.leastCount, m.required), true},
        {"a larger count", HostTableBytes(m.version, 100, m.required), true},
        {"count -1 passes, compared unsigned", HostTableBytes(m.version, -1, m.required), true},
        {"count -32768", HostTableBytes(m.version, -32768, m.required), true},
        {"one below the least count", HostTableBytes(m.version, m.leastCount - 1, 18), false},
        {"count 0", HostTableBytes(m.version, 0, 18), false},
        {"older version", HostTableBytes(m.version - 1, m.leastCount, 18), false},
        {"version -1", HostTableBytes(-1, m.leastCount, 18), false},
    };
    for (Case &c : cases)
    {
      SCOPED_TRACE(c.what);
      // Both starting values are needed: 0 would reveal a flag wrongly set, 1 a flag wrongly
      // cleared.
      for (uint8_t flag : {0, 1})
      {
        Answer a = Ask(m, c.table.bytes, flag);
        EXPECT_EQ(c.usable, a.usable);
        EXPECT_EQ(flag, a.flag);  // never set here, never cleared
      }
      // The flag's address is optional, and leaving it out must not change the answer.
      EXPECT_EQ(c.usable, m.check(c.table.bytes, nullptr));
    }
    for (uint8_t flag : {0, 1})
    {
      Answer a = Ask(m, nullptr, flag);
      EXPECT_FALSE(a.usable);
      EXPECT_EQ(flag, a.flag);
    }
    EXPECT_FALSE(m.check(nullptr, nullptr));
  }
}

TEST(TableChecks, EveryRequiredProcedureIsTestedAndNoOther)
{
  for (const Member &m : kMembers)
  {
    SCOPED_TRACE(m.name);
    for (int k = 1; k <= m.required; ++k)
    {
      SCOPED_TRACE(k);
      // Every other procedure is present, so the failure can only come from the one zeroed next.
      HostTableBytes table(m.version, m.leastCount, 18);
      table.SetProcedure(k, 0);
      EXPECT_FALSE(m.check(table.bytes, nullptr));
    }
    // Only the required ones present: those beyond (the handle table's
    // lockHandle and unlockHandle among them) are not looked at.
    HostTableBytes bare(m.version, 18, m.required);
    EXPECT_TRUE(m.check(bare.bytes, nullptr));
  }
}

TEST(TableChecks, ANewerVersionSetsTheFlagWhateverElseTheTableHolds)
{
  for (const Member &m : kMembers)
  {
    SCOPED_TRACE(m.name);
    // The second table has a count of 0 and no procedures and must still set the flag, so the
    // version has to be judged before anything else.
    for (HostTableBytes table : {HostTableBytes(m.version + 1, m.leastCount, m.required),
                                 HostTableBytes(m.version + 1, 0, 0), HostTableBytes(32767, 18, 18)})
    {
      for (uint8_t flag : {0, 1})
      {
        Answer a = Ask(m, table.bytes, flag);
        EXPECT_FALSE(a.usable);
        EXPECT_EQ(1, a.flag);
      }
      // With a newer version there is a flag to report, so this is where a missing null test on
      // its address would show.
      EXPECT_FALSE(m.check(table.bytes, nullptr));
    }
  }
}

// Serves only as an address that is not null.
HostResult SomeColorProc(ColorProcRequest *)
{
  return 0;
}

TEST(ValueChecks, APresentValueIsOneThatIsNotZero)
{
  // The values with the top bit set would fail a check that compared them as signed numbers
  // greater than zero.
  for (bool (*check)(uint32_t) : {HostValuePresentA, HostValuePresentB})
  {
    EXPECT_FALSE(check(0));
    EXPECT_TRUE(check(1));
    EXPECT_TRUE(check(0x80000000u));
    EXPECT_TRUE(check(0xFFFFFFFFu));
  }
  EXPECT_FALSE(ColorProcPresent(nullptr));
  EXPECT_TRUE(ColorProcPresent(SomeColorProc));
}

TEST(DerefTwice, ReadsWhereThePointerPoints)
{
  uint32_t value = 0xC0FFEE42u;
  // The address of the pointer is passed, so two reads are needed to get to the value.
  const uint32_t *pointer = &value;
  EXPECT_EQ(0xC0FFEE42u, DerefTwice(&pointer));
}

}  // namespace
