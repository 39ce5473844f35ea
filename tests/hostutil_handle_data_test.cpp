// Handle and resource data of the host-utility library, each case run
// through the stand-in host's handle table and through the Windows fallback
// (no table), and resources loaded from the real Huemill.8bc.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "entry.h"
#include "hostutil/handle_data.h"
#include "pstring_buffer.h"
#include "recording_handle_table.h"
#include "test_support.h"

namespace {

using testing_support::PStringBuffer;

// SetUp turns this parameter into the table pointer that the cases hand to each routine, and the
// instantiation below turns it into the case's name.
enum class Handles
{
  HostTable,
  WindowsFallback,
};

// Byte i is i * 7 + 1 modulo 256, so the bytes run 1, 8, 15 and so on. As 7 is odd, no value
// repeats within 256 bytes, and a shifted copy shows. Byte 73 is zero (73 * 7 + 1 = 512), so a
// copy that stopped at a zero byte would come out short.
std::string Counting(size_t size)
{
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i)
    bytes[i] = static_cast<char>(i * 7 + 1);
  return bytes;
}

class HandleData : public testing::TestWithParam<Handles>
{
 protected:
  // Members are initialized in the order of their declaration, so host must stay declared before
  // recorder, which is handed it here.
  HandleData() : recorder(host) {}

  static void SetUpTestSuite()
  {
    // The resource routines read the picker file's own resources: in this
    // program that is the real plug-in, loaded the way a host loads it.
    picker = LoadLibraryA((testing_support::BinDir() + "Huemill.8bc").c_str());
  }
  static void TearDownTestSuite()
  {
    FreeLibrary(picker);
    picker = nullptr;
  }

  void SetUp() override
  {
    ASSERT_NE(nullptr, picker);
    // Set for each case and cleared in TearDown, so that the pointer does not outlive the library,
    // which TearDownTestSuite frees.
    ModuleInstance = picker;
    table = GetParam() == Handles::HostTable ? &recorder.table : nullptr;
  }
  void TearDown() override { ModuleInstance = nullptr; }

  bool viaHost() const { return table != nullptr; }

  // Gives a handle filled with the bytes, or null when none could be made. If the lock is refused
  // the handle comes back unfilled, so a case that wants a refusal must arrange it after its calls
  // of Make.
  HostHandle Make(const std::string &bytes)
  {
    HostHandle handle = HostHandleNew(table, static_cast<int32_t>(bytes.size()));
    void *data = handle ? HostHandleLock(table, handle, 0) : nullptr;
    if (data)
    {
      memcpy(data, bytes.data(), bytes.size());
      HostHandleUnlock(table, handle);
    }
    // The lock taken above is dropped from the record, so that ExpectLockFlags sees only what
    // follows.
    recorder.record.lockFlags.clear();
    return handle;
  }

  // Reads the handle through the same table the routines use. That adds one lock with flag 0 to
  // the record, which a later ExpectLockFlags has to count in.
  std::string Bytes(HostHandle handle)
  {
    const int32_t size = HostHandleGetSize(table, handle);
    const char *data = static_cast<const char *>(HostHandleLock(table, handle, 0));
    // The string is built from the handle's size and not up to a zero, so zero bytes inside or at
    // the end take part in the comparison.
    std::string bytes = data ? std::string(data, size) : "<unlocked>";
    HostHandleUnlock(table, handle);
    return bytes;
  }

  // Every lock of the routine was undone: the host counts them; a fallback
  // handle's data block stays locked once, as it is after creation.
  void ExpectLocksUndone(HostHandle handle)
  {
    // The host's counts are totals over all its handles, so on this road the argument does not
    // matter and one call covers every handle of the case so far.
    if (viaHost())
    {
      EXPECT_EQ(host.handleStats.locks, host.handleStats.unlocks);
    }
    else if (handle)
    {
      // GlobalHandle finds the memory block behind the data pointer, and the low byte of
      // GlobalFlags is that block's lock count. A null handle has no block and is passed over.
      EXPECT_EQ(1u, GlobalFlags(GlobalHandle(reinterpret_cast<FallbackHandle *>(handle)->data)) & GMEM_LOCKCOUNT);
    }
  }

  // The lock flags the routine handed to the host (the fallback takes none).
  void ExpectLockFlags(const std::vector<int> &flags)
  {
    // The whole list is compared, order and number of locks included, so it has to be cleared, by
    // Make or by hand, before the routine runs.
    if (viaHost())
    {
      EXPECT_EQ(flags, recorder.record.lockFlags);
    }
  }

  // Shared by this suite and the one derived from it. Each suite loads the library before its
  // first case and frees it after its last, so nothing may keep the pointer from one suite to the
  // next.
  static HMODULE picker;
  pshost::PickerHost host;
  RecordingHandleTable recorder;
  HostHandleCallbacks *table = nullptr;
};

HMODULE HandleData::picker = nullptr;

// With the empty prefix a case is called, for example,
// HandleData.TextsBecomeHandlesOfTheirCharacters/HostTable.
INSTANTIATE_TEST_SUITE_P(, HandleData, testing::Values(Handles::HostTable, Handles::WindowsFallback),
                         [](const testing::TestParamInfo<Handles> &info) {
                           return info.param == Handles::HostTable ? "HostTable" : "WindowsFallback";
                         });

TEST_P(HandleData, PStringFromHandleTakesAtMost254Bytes)
{
  const std::string bytes = Counting(300);
  HostHandle handle = Make(bytes);
  ASSERT_NE(nullptr, handle);

  // The buffer starts with a text of its own, which shows that the routine replaces the
  // destination and does not append to it.
  PStringBuffer text("old");
  PStringFromHandle(table, handle, text.text);
  EXPECT_EQ(bytes.substr(0, 254), text.chars());
  EXPECT_TRUE(text.kept());
  EXPECT_TRUE(text.guardIntact());
  ExpectLockFlags({0});
  ExpectLocksUndone(handle);

  PStringBuffer empty("old");
  PStringFromHandle(table, nullptr, empty.text);
  EXPECT_EQ("", empty.chars());
  EXPECT_TRUE(empty.kept());
  HostHandleDispose(table, handle);
}

TEST_P(HandleData, PStringFromHandleNKeepsWithinItsLength)
{
  const std::string bytes = Counting(300);
  HostHandle handle = Make(bytes);
  ASSERT_NE(nullptr, handle);
  // The kept count is the smaller of length and 255, less one: 10 keeps 9, 1 keeps none, and 1000
  // keeps 254. The check behind the text starts at byte kept + 2, which for length 10 is byte 11,
  // the first one past bytes 0 to 10.
  struct Case
  {
    int32_t length;
    size_t kept;
  } cases[] = {{10, 9}, {1, 0}, {255, 254}, {1000, 254}};
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.length);
    PStringBuffer text;
    PStringFromHandleN(table, handle, text.text, c.length);
    EXPECT_EQ(bytes.substr(0, c.kept), text.chars());
    EXPECT_TRUE(text.kept());
    // The destination holds length + 1 bytes: nothing behind them changes.
    for (size_t i = c.kept + 2; i < sizeof text.text; ++i)
      ASSERT_EQ(int{PStringBuffer::Fill}, text.text[i]) << "byte " << i;
  }
  ExpectLocksUndone(handle);

  // With length 0 no character may be stored, so byte 1 still holds the buffer's filling. Byte 0
  // is not examined here.
  PStringBuffer untouched;
  PStringFromHandleN(table, handle, untouched.text, 0);
  EXPECT_EQ(int{PStringBuffer::Fill}, untouched.text[1]);
  HostHandleDispose(table, handle);
}

TEST_P(HandleData, TextsBecomeHandlesOfTheirCharacters)
{
  // The handle holds the 7 characters alone: a terminating zero, or the length byte in the PString
  // case below, would make Bytes longer than the text.
  HostHandle fromC = CStringToHandle(table, "Huemill");
  ASSERT_NE(nullptr, fromC);
  EXPECT_EQ("Huemill", Bytes(fromC));

  PStringBuffer text("colour");
  HostHandle fromP = PStringToHandle(table, text.text);
  ASSERT_NE(nullptr, fromP);
  EXPECT_EQ("colour", Bytes(fromP));
  ExpectLocksUndone(fromP);

  HostHandleDispose(table, fromC);
  HostHandleDispose(table, fromP);
}

TEST_P(HandleData, VersionHandleReadsThreeBigEndianNumbers)
{
  // The count of 12 is needed because the literal contains zeros; without it the string would end
  // before its first byte. The groups 00 00 00 09, 00 00 00 00 and 00 00 00 02 give 9, 0 and 2.
  HostHandle handle = Make(std::string("\0\0\0\x09\0\0\0\0\0\0\0\x02", 12));
  ASSERT_NE(nullptr, handle);
  PStringBuffer text;
  VersionHandleToPString(table, handle, text.text);
  EXPECT_EQ("9.0.2", text.chars());
  EXPECT_TRUE(text.kept());
  ExpectLocksUndone(handle);

  // Above 2^31 the numbers read as negative, signed decimal.
  HostHandle large = Make(std::string("\x01\x02\x03\x04\xFF\xFF\xFF\xFF\x00\x00\x01\x00", 12));
  // The three start at 5, a value none of the groups holds, so a number that was not written would
  // show.
  int32_t first = 5, second = 5, third = 5;
  ReadVersionHandle(table, large, &first, &second, &third);
  EXPECT_EQ(0x01020304, first);
  EXPECT_EQ(-1, second);
  EXPECT_EQ(256, third);
  ExpectLockFlags({0});

  // Nothing is written when the handle or an address is null.
  ReadVersionHandle(table, large, &first, nullptr, &third);
  ReadVersionHandle(table, nullptr, &first, &second, &third);
  EXPECT_EQ(0x01020304, first);

  // A handle shorter than 12 bytes is not read.
  HostHandle shortHandle = Make(std::string("\0\0\0\x09\0\0\0\x01", 8));
  VersionHandleToPString(table, shortHandle, text.text);
  EXPECT_EQ("0.0.0", text.chars());

  // A null handle gives an empty text, unlike the short handle above, whose unread numbers still
  // print as zeros.
  PStringBuffer none("old");
  VersionHandleToPString(table, nullptr, none.text);
  EXPECT_EQ("", none.chars());

  HostHandleDispose(table, handle);
  HostHandleDispose(table, large);
  HostHandleDispose(table, shortHandle);
}

TEST_P(HandleData, AppendHandleGrowsOrCreatesTheTarget)
{
  const std::string ten = Counting(10);
  HostHandle target = Make(ten);
  HostHandle source = Make("ABCDE");
  // The fallback cannot make a handle of 0 bytes: there the null handle,
  // whose size reads as 0, stands in.
  HostHandle empty = Make("");
  // The empty handle is left out of this check because it may rightly be null in the fallback.
  ASSERT_TRUE(target && source);
  ASSERT_EQ(0, HostHandleGetSize(table, empty));

  // A source of size 0 changes nothing, even without a target address.
  EXPECT_EQ(0, AppendHandle(table, &target, empty));
  EXPECT_EQ(0, AppendHandle(table, nullptr, empty));
  EXPECT_EQ(ten, Bytes(target));
  // Once there are bytes to append, a missing target address is an error.
  EXPECT_EQ(BadArgumentCode, AppendHandle(table, nullptr, source));

  recorder.record.lockFlags.clear();
  EXPECT_EQ(0, AppendHandle(table, &target, source));
  EXPECT_EQ(ten + "ABCDE", Bytes(target));
  EXPECT_EQ("ABCDE", Bytes(source));
  ExpectLocksUndone(target);
  ExpectLocksUndone(source);

  HostHandle created = nullptr;
  // The calls of Bytes above recorded locks of their own, which would otherwise stand before the
  // three expected below.
  recorder.record.lockFlags.clear();
  EXPECT_EQ(0, AppendHandle(table, &created, source));
  ASSERT_NE(nullptr, created);
  EXPECT_EQ("ABCDE", Bytes(created));
  ExpectLockFlags({1, 1, 0});  // target and source, then the reading here

  for (HostHandle handle : {target, source, empty, created})
  {
    if (handle)
      HostHandleDispose(table, handle);
  }
}

// Unlike AppendHandle, this routine refuses a target that already has bytes and leaves them as
// they were; a null handle behind a valid address is filled.
TEST_P(HandleData, AppendHandleIfEmptyFillsOnlyAnEmptyTarget)
{
  HostHandle target = Make("set");
  HostHandle source = Make("more");
  EXPECT_EQ(BadArgumentCode, AppendHandleIfEmpty(table, &target, source));
  EXPECT_EQ("set", Bytes(target));
  EXPECT_EQ(BadArgumentCode, AppendHandleIfEmpty(table, nullptr, source));

  HostHandle empty = nullptr;
  EXPECT_EQ(0, AppendHandleIfEmpty(table, &empty, source));
  ASSERT_NE(nullptr, empty);
  EXPECT_EQ("more", Bytes(empty));

  for (HostHandle handle : {target, source, empty})
    HostHandleDispose(table, handle);
}

TEST_P(HandleData, LoadResourceToHandleReadsThePickerFile)
{
  // Starting at -1 shows that the routine writes the size itself, for a missing resource as well,
  // where it becomes 0.
  int32_t size = -1;
  HostHandle text = LoadResourceToHandle(table, StringResourceType, 16990, &size);
  ASSERT_NE(nullptr, text);
  const std::string message = "An integer is required between ^1 and ^2.";
  ASSERT_EQ(41u, message.size());
  // A string entry becomes a PString with a zero behind it: one length byte (0x29 is 41), 41
  // characters and the zero make 43 bytes.
  EXPECT_EQ(43, size);
  EXPECT_EQ(std::string(1, '\x29') + message + '\0', Bytes(text));
  ExpectLockFlags({1, 0});  // the load, then the reading here
  HostHandleDispose(table, text);

  size = -1;
  // A resource of another type comes back byte for byte, without a length byte or an added zero,
  // so it can be compared with what Windows itself finds.
  HostHandle properties = LoadResourceToHandle(table, MakeFourCharCode("PIPL"), 16000, &size);
  ASSERT_NE(nullptr, properties);
  EXPECT_EQ(246, size);
  HRSRC found = FindResourceA(picker, MAKEINTRESOURCEA(16000), "PIPL");
  ASSERT_NE(nullptr, found);
  const std::string expected(static_cast<const char *>(LockResource(LoadResource(picker, found))),
                             SizeofResource(picker, found));
  EXPECT_EQ(expected, Bytes(properties));
  HostHandleDispose(table, properties);

  // The first two rows have a known type with an id next to a real one, the last a known id under
  // another type: both type and id must match.
  struct
  {
    FourCharCode type;
    int32_t id;
  } missing[] = {{StringResourceType, 16989}, {MakeFourCharCode("PIPL"), 16001}, {MakeFourCharCode("AETF"), 16000}};
  for (const auto &m : missing)
  {
    SCOPED_TRACE(m.id);
    size = -1;
    EXPECT_EQ(nullptr, LoadResourceToHandle(table, m.type, m.id, &size));
    EXPECT_EQ(0, size);
  }
  if (viaHost())
  {
    // Counts handles not yet disposed of: the two loaded ones are gone, and the failed loads left
    // none behind.
    EXPECT_EQ(0, host.handleStats.alive());
  }
}

TEST_P(HandleData, LoadPStringResourceGivesTheEntryAsAPString)
{
  PStringBuffer text("old");
  LoadPStringResource(table, 16991, text.text);
  EXPECT_EQ("A decimal number is required between ^1 and ^2.", text.chars());
  EXPECT_TRUE(text.kept());
  EXPECT_TRUE(text.guardIntact());

  // Both roads to the same entry must agree over all 43 bytes: length byte, characters and closing
  // zero.
  PStringBuffer entry;
  LoadPStringResource(table, 16990, entry.text);
  int32_t size = 0;
  HostHandle handle = LoadResourceToHandle(table, StringResourceType, 16990, &size);
  EXPECT_EQ(Bytes(handle), std::string(reinterpret_cast<const char *>(entry.text), 43));
  HostHandleDispose(table, handle);

  PStringBuffer none("old");
  LoadPStringResource(table, 16989, none.text);
  EXPECT_EQ("", none.chars());
  EXPECT_TRUE(none.kept());
  if (viaHost())
  {
    // The handle used for loading belongs to the routine, which must release it before it returns.
    EXPECT_EQ(0, host.handleStats.alive());
  }
}

// What the host's refusals do; the fallback cannot be made to refuse.
class HandleDataRefusals : public HandleData
{
};

INSTANTIATE_TEST_SUITE_P(, HandleDataRefusals, testing::Values(Handles::HostTable),
                         [](const testing::TestParamInfo<Handles> &) { return "HostTable"; });

TEST_P(HandleDataRefusals, NoNewHandle)
{
  // The source has to exist before the host begins to refuse, as Make needs a new handle too.
  HostHandle source = Make("ABCDE");
  host.failNewHandle = true;
  EXPECT_EQ(nullptr, CStringToHandle(table, "text"));
  HostHandle target = nullptr;
  // The refusal does not show in the result, which stays 0; a caller learns of it from the target,
  // which is still null.
  EXPECT_EQ(0, AppendHandle(table, &target, source));
  EXPECT_EQ(nullptr, target);

  int32_t size = -1;
  EXPECT_EQ(nullptr, LoadResourceToHandle(table, StringResourceType, 16990, &size));
  EXPECT_EQ(41, size);  // the bare count of characters
  size = -1;
  EXPECT_EQ(nullptr, LoadResourceToHandle(table, MakeFourCharCode("PIPL"), 16000, &size));
  EXPECT_EQ(246, size);
  host.failNewHandle = false;
  HostHandleDispose(table, source);
}

TEST_P(HandleDataRefusals, NoLock)
{
  // Made before the refusal is set, since Make's own lock would otherwise use it up.
  HostHandle handle = Make("ABCDE");
  recorder.record.locksToRefuse = 1;
  PStringBuffer text("old");
  PStringFromHandle(table, handle, text.text);
  EXPECT_EQ("", text.chars());
  // Make accounts for one lock and one unlock. The refused lock is not counted but the unlock
  // after it is, which gives 1 against 2.
  EXPECT_EQ(host.handleStats.locks, host.handleStats.unlocks - 1);  // unlocked all the same
  HostHandleDispose(table, handle);

  // A string entry whose handle cannot be filled gives its bare count and
  // an unfilled handle; read into a PString later, it gives no text.
  recorder.record.locksToRefuse = 1;
  int32_t size = 0;
  HostHandle unfilled = LoadResourceToHandle(table, StringResourceType, 16990, &size);
  ASSERT_NE(nullptr, unfilled);
  EXPECT_EQ(41, size);
  // The handle already has its full size of 43, so the size reported, 41, is no measure of the
  // handle when the filling failed.
  EXPECT_EQ(43, HostHandleGetSize(table, unfilled));
  HostHandleDispose(table, unfilled);

  recorder.record.locksToRefuse = 1;
  PStringBuffer entry("old");
  LoadPStringResource(table, 16990, entry.text);
  EXPECT_EQ("", entry.chars());
  EXPECT_TRUE(entry.kept());
  // The unfilled handle is released as well, although no text came of it.
  EXPECT_EQ(0, host.handleStats.alive());
}

TEST_P(HandleDataRefusals, NoResize)
{
  HostHandle target = Make("0123456789");
  HostHandle source = Make("ABCDE");
  recorder.record.refuseResize = true;
  // A refused resize is reported, and the target keeps its 10 bytes; no part of the source is
  // written.
  EXPECT_EQ(OutOfMemoryCode, AppendHandle(table, &target, source));
  EXPECT_EQ("0123456789", Bytes(target));
  recorder.record.refuseResize = false;
  HostHandleDispose(table, target);
  HostHandleDispose(table, source);
}

TEST(FourCharCodeText, BothDirections)
{
  // The routine writes four characters and a zero, 5 bytes in all. Comparing 6 bytes shows that
  // the next one is still a # and was not touched.
  char text[7] = "######";
  FourCharCodeToCString(StringResourceType, text);
  EXPECT_EQ(0, memcmp("STR \0#", text, 6));
  // The first character is the most significant byte: S, T, R and space are 53, 54, 52 and 20 in
  // hexadecimal.
  EXPECT_EQ(0x53545220u, CStringToFourCharCode(text));
  EXPECT_EQ(0x3842494Du, MakeFourCharCode("8BIM"));

  FourCharCodeToCString(0x80FF0041, text);
  EXPECT_EQ(0, memcmp("\x80\xFF\0A\0", text, 5));
  EXPECT_EQ(0x80FF0041u, CStringToFourCharCode(text));  // a zero byte is taken like any other
}

}  // namespace
