// Text utilities of the host-utility library: building PStrings within the
// 254-character rule, splitting at a decimal mark, placeholders, searching,
// joining and converting texts.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "hostutil/text.h"
#include "pstring_buffer.h"

using testing_support::PStringBuffer;

namespace {

// Runs tables of cases through the text functions and compares the whole result, which pins down
// both the length limits and the odd matching rules. A PString here is a length byte followed by
// its characters. The PString tests put a text into a PStringBuffer, hand its text member to the
// function, which may change it in place, and then read chars() or single bytes back. Tests share
// no changing state, so they can run in any order. Appending, splitting, substituting and
// converting stop at 254 characters, whereas AppendPString and PrependPString go up to 255, and C
// strings up to 32767.
const std::string kMessage16990 = "An integer is required between ^1 and ^2.";

// The source is plain characters and start is an offset into them, so {"ab", run300, 250, 3} takes
// the bytes at 250 to 252. With 200 characters present, a count of 100 is cut to the 54 that still
// fit. The cut to 254 happens even when nothing is appended.
TEST(AppendCharsToPString, KeepsAtMost254CharactersAndAZeroByte)
{
  const std::string run100(100, 'r');
  const std::string run300(300, 'r');
  // Its byte 0 is the length 100, so the case using it passes a start of 1 to skip that byte and
  // reach the same characters.
  const std::string pRun100 = std::string(1, 100) + run100;  // the same run as a PString
  struct Case
  {
    std::string initial;
    const std::string *source;
    int16_t start, count;
    std::string expected;
  } cases[] = {
      // initial              source    start count  expected
      {"ab", &run100, 0, 2, "abrr"},
      {std::string(200, 'a'), &run100, 0, 100, std::string(200, 'a') + std::string(54, 'r')},
      {std::string(200, 'a'), &pRun100, 1, 100, std::string(200, 'a') + std::string(54, 'r')},
      {std::string(254, 'a'), &run100, 0, 1, std::string(254, 'a')},  // the 255th gives way to the zero
      {std::string(255, 'a'), &run100, 0, 0, std::string(254, 'a')},  // a count of 0 still cuts
      {"ab", &run100, 0, 0, "ab"},
      {"ab", &run100, 0, -5, "ab"},  // a negative count appends nothing
      {"", &run300, 0, 255, std::string(254, 'r')},
      {"ab", &run300, 250, 3, "abrrr"},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(testing::Message() << "initial " << c.initial.size() << " start " << c.start << " count " << c.count);
    PStringBuffer text(c.initial);
    AppendCharsToPString(text.text, c.source->data(), c.start, c.count);
    EXPECT_EQ(c.expected, text.chars());
    EXPECT_TRUE(text.kept());
    EXPECT_TRUE(text.guardIntact());
  }
}

// The limit is tested from both sides: at 253 the "x" still fits as the 254th character, at 254 it
// is dropped, and a text of 255 loses its own last character without gaining the "x".
TEST(AppendCharToPString, StopsAt254Characters)
{
  struct Case
  {
    std::string initial, expected;
  } cases[] = {
      {"", "x"},
      {"ab", "abx"},
      {std::string(253, 'a'), std::string(253, 'a') + "x"},
      {std::string(254, 'a'), std::string(254, 'a')},
      {std::string(255, 'a'), std::string(254, 'a')},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.initial.size());
    PStringBuffer text(c.initial);
    AppendCharToPString(text.text, 'x');
    EXPECT_EQ(c.expected, text.chars());
    EXPECT_TRUE(text.kept());
    EXPECT_TRUE(text.guardIntact());
  }
}

// "abc" is stored as 3, 'a', 'b', 'c'. Only the length byte and the first character become zero;
// the 'b' at index 2 must survive, so the rest of the storage is not wiped.
TEST(ClearPString, LeavesLengthZeroAndAZeroByte)
{
  PStringBuffer text("abc");
  ClearPString(text.text);
  EXPECT_EQ(0, text.text[0]);
  EXPECT_EQ(0, text.text[1]);
  EXPECT_EQ('b', text.text[2]);
}

// Both "." and "," count as marks and the last one wins, so "12.5,75" splits at the comma and
// keeps its point. The digits after the mark are appended to what the fraction already holds: 200
// characters plus 100 nines leave room for only 54 of them.
TEST(SplitAtDecimalMark, SplitsAtTheLastMark)
{
  struct Case
  {
    std::string text, fraction;  // before
    std::string wholePart, fractionAfter;
    bool split;
  } cases[] = {
      {"12.5,75", "", "12.5", "75", true},
      {"1250", "", "1250", "", false},
      {"3.", "", "3", "", true},
      {".5", "", "", "5", true},
      {"1,5", "", "1", "5", true},
      {"1.25", "x", "1", "x25", true},  // the fraction is not emptied first
      {"1." + std::string(100, '9'), std::string(200, 'f'), "1", std::string(200, 'f') + std::string(54, '9'), true},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.text);
    PStringBuffer text(c.text);
    PStringBuffer fraction(c.fraction);
    // Taken before the call, since a text without a mark must leave both buffers unchanged byte
    // for byte, including whatever lies behind the characters.
    PStringBuffer textBefore = text;
    PStringBuffer fractionBefore = fraction;
    SplitAtDecimalMark(text.text, fraction.text);
    EXPECT_EQ(c.wholePart, text.chars());
    EXPECT_EQ(c.fractionAfter, fraction.chars());
    if (c.split)
    {
      EXPECT_TRUE(text.kept());
      EXPECT_TRUE(fraction.kept());
    }
    else
    {
      EXPECT_EQ(0, memcmp(&textBefore, &text, sizeof text));
      EXPECT_EQ(0, memcmp(&fractionBefore, &fraction, sizeof fraction));
    }
    EXPECT_TRUE(text.guardIntact());
    EXPECT_TRUE(fraction.guardIntact());
  }
}

// The scan goes from left to right and steps over one character after each insertion. In "a^1b"
// with "x^2" for one, the text becomes "ax^2b"; "x" is stepped over, "^2" is then found and
// replaced by "Z", giving "axZb". With "^2" alone inserted, its caret is the character stepped
// over, so it stays. A caret not followed by 0, 1 or 2 is left as it is.
TEST(SubstituteCarets, ReplacesPlaceholders)
{
  const char *const absent = nullptr;
  struct Case
  {
    std::string text;
    const char *zero, *one, *two;  // null: no text given
    std::string expected;
  } cases[] = {
      {kMessage16990, absent, "0", "100", "An integer is required between 0 and 100."},
      {"^^1", absent, "x", absent, "^x"},
      {"^3 and ^", "a", "b", "c", "^3 and ^"},
      {"^0^1", "", "Y", absent, "^1"},  // after an empty insertion the "1" is not a placeholder
      {"^0^1", absent, "Y", absent, "^1"},
      {"^0^1", "X", "Y", absent, "XY"},
      {"^1", absent, "^2", "Z", "^2"},       // the first inserted character is never examined
      {"a^1b", absent, "x^2", "Z", "axZb"},  // a placeholder further on inside it is
      {"^2^1", absent, "one", "two", "twoone"},
      {"^1", absent, absent, absent, ""},
      {"no carets", "a", "b", "c", "no carets"},
      {std::string(255, 'a'), "", "", "", std::string(254, 'a')},
      {std::string(250, 'a') + "^1", absent, "0123456789", absent, std::string(250, 'a') + "0123"},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.text);
    PStringBuffer text(c.text);
    PStringBuffer zero(c.zero ? c.zero : ""), one(c.one ? c.one : ""), two(c.two ? c.two : "");
    // An absent text goes in as a null pointer and an empty one as a PString of length 0. Either
    // way the placeholder is removed, as the two "^0^1" cases that give "^1" show.
    SubstituteCarets(text.text, c.zero ? zero.text : nullptr, c.one ? one.text : nullptr,
                     c.two ? two.text : nullptr);
    EXPECT_EQ(c.expected, text.chars());
    EXPECT_TRUE(text.kept());
    EXPECT_TRUE(text.guardIntact());
  }
}

TEST(SubstituteCarets, SelfRepeatingInsertionStopsAt254Characters)
{
  PStringBuffer text("^1");
  PStringBuffer one("a^1");
  // Growth goes "a^1", "aa^1" and so on up to 252 "a" plus "^1", which is 254 characters. The next
  // pass would need 255, so the "1" is lost, no placeholder remains and the loop can end.
  SubstituteCarets(text.text, nullptr, one.text, nullptr);
  // Every pass adds one "a" until the text is full: the last "1" then gives
  // way to the zero byte, and the caret before it stays.
  EXPECT_EQ(std::string(253, 'a') + "^", text.chars());
  EXPECT_TRUE(text.kept());
  EXPECT_TRUE(text.guardIntact());
}

// With the limits of up to 255 used here, a match counts only if it reaches the end of the text.
// In "abcbc" the "bc" at 1 is followed by another "b", which breaks the run; that byte is not
// tried as a new start, so the "bc" at 3 is missed as well and the result is -1.
TEST(FindInCString, TextMode)
{
  struct Case
  {
    std::string text;
    const char *pattern;
    uint8_t ignoreCase;
    uint32_t limit;
    int16_t expected;
  } cases[] = {
      // text      pattern  fold limit expected
      {"abc", "bc", 0, 255, 1},
      {"abcd", "bc", 0, 255, -1},  // a complete match followed by more text does not count
      {"aab", "ab", 0, 255, -1},   // the byte that failed never starts a run
      {"abcbc", "bc", 0, 255, -1},
      {"xyab", "abc", 0, 255, 2},  // a run cut short by the end of the text counts
      {"AbC", "abc", 1, 255, 0},
      {"AbC", "abc", 0, 255, -1},
      {"abc", "ABC", 1, 255, 0},
      {"\xC4", "\xE4", 1, 255, -1},  // only A to Z are folded
      {"", "", 0, 255, 0},
      {"", "a", 0, 255, -1},
      {"abc", "", 0, 255, -1},
      {"abcdef", "ab", 0, 1, -1},        // looked at up to the limit; the next byte is ASCII
      {"ab\xC8xyz", "ab", 0, 1, 0},      // ... or a byte from 128 on
      {"ab", "ab", 0, 0, -1},
      {"abc", "bc", 0, 2, 1},            // a text of limit + 1 characters is looked at whole
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" \"" << c.pattern << "\" fold " << int(c.ignoreCase)
                                    << " limit " << c.limit);
    EXPECT_EQ(c.expected, FindInCString(c.text.c_str(), c.pattern, c.ignoreCase, c.limit));
  }
}

// A block of bytes with zero bytes in it, as resource data holds them.
std::string Block(size_t size, size_t keyAt, const std::string &key)
{
  std::string block(size, '\0');
  // Puts a zero at every seventh byte and letters in alphabetical order between them. Neither
  // "KEY" nor, with case folded, "key" can therefore arise by chance, and only the planted key can
  // match.
  for (size_t i = 0; i < size; ++i)
    block[i] = static_cast<char>(i % 7 == 0 ? 0 : 'a' + i % 26);
  // Overwrites as many bytes as the key has, so the block keeps its size as long as the key fits
  // behind keyAt.
  block.replace(keyAt, key.size(), key);
  return block;
}

// With limits above 255 a match must be followed by a zero byte inside the block, and zero bytes
// elsewhere do not end the search. A key at 296 of 300 has its zero at 299, the last byte, and is
// found; at 297 the zero would be at 300 and the result is -1.
TEST(FindInCString, BlockMode)
{
  struct Case
  {
    // Keys with a zero byte are built with an explicit length, because a std::string made from the
    // bare literal would stop at the first zero.
    std::string block;
    const char *pattern;
    uint8_t ignoreCase;
    int16_t expected;
  } cases[] = {
      {Block(300, 150, std::string("KEY\0", 4)), "KEY", 0, 150},
      {Block(300, 150, std::string("key\0", 4)), "KEY", 1, 150},
      {Block(300, 150, std::string("KEYZ", 4)), "KEY", 0, -1},  // not followed by a zero byte
      {Block(300, 100, std::string("KEYZ", 4)).replace(200, 4, std::string("KEY\0", 4)), "KEY", 0, 200},
      {Block(300, 10, std::string("KE\0Y\0", 5)), "KEY", 0, -1},
      {Block(300, 297, "KEY"), "KEY", 0, -1},       // its zero byte would lie beyond the block
      {Block(300, 298, "KE"), "KEY", 0, -1},        // a run still going at the limit
      {Block(300, 296, std::string("KEY\0", 4)), "KEY", 0, 296},  // ending on the block's last byte
      {Block(300, 0, ""), "", 0, -1},  // an empty pattern is found only in two zero bytes
      {std::string(300, '\0'), "", 0, 0},
      {Block(40000, 32000, std::string("KEY\0", 4)), "KEY", 0, 32000},
      {Block(40000, 33000, std::string("KEY\0", 4)), "KEY", 0, -1},  // positions are 16-bit
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(testing::Message() << "block of " << c.block.size() << " expected " << c.expected);
    // The limit is the index of the last byte, not the size: a block of 300 bytes passes 299.
    EXPECT_EQ(c.expected,
              FindInCString(c.block.data(), c.pattern, c.ignoreCase, static_cast<uint32_t>(c.block.size() - 1)));
  }
}

TEST(FindInPString, CutsTo254AndSearchesTheCharacters)
{
  PStringBuffer text("hello world");
  // Positions count from the first character, not from the length byte: "world" is at 6 although
  // it starts at index 7 of the storage.
  EXPECT_EQ(6, FindInPString(text.text, "WORLD", 1));
  EXPECT_EQ(0, text.text[12]);  // a zero byte behind the characters

  PStringBuffer full(std::string(253, 'a') + "bc");
  EXPECT_EQ(253, FindInPString(full.text, "b", 0));  // "c" is cut: "b" now ends the text
  // The search changes the text it is given: the length byte goes from 255 to 254.
  EXPECT_EQ(254, full.text[0]);
  EXPECT_TRUE(full.kept());
  EXPECT_TRUE(full.guardIntact());
}

TEST(CStrings, LengthAndAppendStopAt32767)
{
  std::string longText(40000, 'x');
  EXPECT_EQ(32767, CStringLengthShort(longText.c_str()));
  // The text is already past the limit, so nothing of "more" is added; instead a zero at index
  // 32767 cuts it.
  EXPECT_EQ(32767, AppendCString(&longText[0], "more"));
  EXPECT_EQ(0, longText[32767]);

  char buffer[16] = "ab";
  EXPECT_EQ(4, AppendCString(buffer, "cd"));
  EXPECT_STREQ("abcd", buffer);
  EXPECT_EQ(0, CStringLengthShort(""));

  // The zero at 32765 leaves room for two characters before the limit, so "12" goes in, the new
  // zero lands at 32767 and "345" is dropped.
  std::string nearlyFull(32770, 'y');
  nearlyFull[32765] = 0;
  EXPECT_EQ(32767, AppendCString(&nearlyFull[0], "12345"));
  EXPECT_EQ(std::string("12") + '\0', nearlyFull.substr(32765, 3));
}

// '@' and '[' are the direct neighbours of 'A' and 'Z', so a range that is off by one at either
// end fails here.
TEST(LowerAscii, FoldsOnlyCapitalLetters)
{
  const struct
  {
    char in, out;
  } cases[] = {{'A', 'a'}, {'Z', 'z'}, {'a', 'a'}, {'@', '@'}, {'[', '['}, {'1', '1'}, {'\xC4', '\xC4'}, {0, 0}};
  for (const auto &c : cases)
  {
    SCOPED_TRACE(int(c.in));
    EXPECT_EQ(c.out, LowerAscii(c.in));
  }
}

TEST(ReportErrorText, FillsTheGivenTextAndAlwaysGivesTheCode)
{
  PStringBuffer message("something failed");
  EXPECT_EQ(-30904, ReportErrorText(nullptr, message.text));

  // Longer than the message, 23 characters against 16, so a leftover tail or a length that was not
  // updated would show.
  PStringBuffer errorText("old text that is longer");
  EXPECT_EQ(-30904, ReportErrorText(errorText.text, message.text));
  EXPECT_EQ("something failed", errorText.chars());
  EXPECT_TRUE(errorText.kept());

  PStringBuffer longMessage(std::string(255, 'm'));
  EXPECT_EQ(ErrorTextCode, ReportErrorText(errorText.text, longMessage.text));
  EXPECT_EQ(std::string(254, 'm'), errorText.chars());
  EXPECT_TRUE(errorText.kept());
  EXPECT_TRUE(errorText.guardIntact());
}

// The limit here is 255, the most a length byte can hold. Appending cuts the source, prepending
// cuts the end of the destination: 100 "s" and 200 "d" give 200 "d" with 55 "s", or 100 "s" with
// 155 "d". A source of 255 characters pushes the destination out entirely when prepended.
TEST(AppendAndPrependPString, SourceFirstAndAtMost255Characters)
{
  struct Case
  {
    std::string source, destination, appended, prepended;
  } cases[] = {
      {"def", "abc", "abcdef", "defabc"},
      {"", "abc", "abc", "abc"},
      {"def", "", "def", "def"},
      {std::string(100, 's'), std::string(155, 'd'), std::string(155, 'd') + std::string(100, 's'),
       std::string(100, 's') + std::string(155, 'd')},
      {std::string(100, 's'), std::string(200, 'd'), std::string(200, 'd') + std::string(55, 's'),
       std::string(100, 's') + std::string(155, 'd')},
      {std::string(255, 's'), "d", "d" + std::string(254, 's'), std::string(255, 's')},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.source.size() << " and " << c.destination.size());
    PStringBuffer source(c.source);
    PStringBuffer appended(c.destination);
    AppendPString(source.text, appended.text);
    EXPECT_EQ(c.appended, appended.chars());
    EXPECT_TRUE(appended.guardIntact());

    PStringBuffer prepended(c.destination);
    PrependPString(source.text, prepended.text);
    EXPECT_EQ(c.prepended, prepended.chars());
    EXPECT_TRUE(prepended.guardIntact());
    // Neither call may change its source, which both of them share in this loop.
    EXPECT_EQ(c.source, source.chars());
  }
}

// Source and destination are one buffer, so the source's length and characters must not be lost
// while the result is written. The length goes from 3 to 6 to 12.
TEST(AppendAndPrependPString, ATextOntoItself)
{
  PStringBuffer text("abc");
  AppendPString(text.text, text.text);
  EXPECT_EQ("abcabc", text.chars());
  PrependPString(text.text, text.text);
  EXPECT_EQ("abcabcabcabc", text.chars());
}

TEST(PStringAndCString, ConvertBothWays)
{
  struct Case
  {
    std::string cString, pChars;
  } cases[] = {
      {"", ""},
      {"hello", "hello"},
      {std::string(254, 'c'), std::string(254, 'c')},
      {std::string(255, 'c'), std::string(254, 'c')},
      {std::string(300, 'c'), std::string(254, 'c')},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.cString.size());
    // Starts with old characters so that the empty C string has to reset the length to 0.
    PStringBuffer text("stale characters");
    CStringToPString(c.cString.c_str(), text.text);
    EXPECT_EQ(c.pChars, text.chars());
    EXPECT_TRUE(text.kept());
    EXPECT_TRUE(text.guardIntact());

    char back[300];
    // Filled with non-zero bytes so that a missing terminating zero would show up as extra "z"
    // characters in the comparison.
    memset(back, 'z', sizeof back);
    PStringToCString(text.text, back);
    EXPECT_EQ(c.pChars, std::string(back));
  }
}

// Both forms of "in place" take nine bytes: a length byte and eight characters, or eight
// characters and a zero. Each conversion shifts the characters by one place over themselves, so on
// the way back up no character may be overwritten before it has been moved.
TEST(PStringAndCString, ConvertInTheSameStorage)
{
  PStringBuffer text("in place");
  char *storage = reinterpret_cast<char *>(text.text);
  PStringToCString(text.text, storage);
  EXPECT_STREQ("in place", storage);
  CStringToPString(storage, text.text);
  EXPECT_EQ("in place", text.chars());
  EXPECT_TRUE(text.kept());
}

TEST(CopyByteBlock, CopiesLowestAddressFirst)
{
  for (auto copy : {CopyByteBlock, CopyByteBlockFwd})
  {
    char buffer[8] = "abcdef";
    // Each byte is read after the one below it was written, so the "a" travels upwards. A copy
    // that allows for overlap, such as memmove, would give "aabcdf" instead.
    copy(buffer + 1, buffer, 4);  // upwards over itself: the first byte repeats
    EXPECT_STREQ("aaaaaf", buffer);

    char target[4] = "xyz";
    copy(target, "12", 2);
    EXPECT_STREQ("12z", target);
    // A null pointer on either side makes the call do nothing, so the target still reads "12z"
    // afterwards.
    copy(nullptr, "12", 2);
    copy(target, nullptr, 2);
    EXPECT_STREQ("12z", target);
  }
}

TEST(SwapBytes32, ReversesTheBytesInPlace)
{
  uint8_t bytes[4] = {0x01, 0x02, 0x03, 0x04};
  uint32_t value;
  // Going through memcpy both ways checks the order in memory, so the test holds whatever the byte
  // order of the machine.
  memcpy(&value, bytes, 4);
  SwapBytes32(&value);
  memcpy(bytes, &value, 4);
  EXPECT_EQ(0x04, bytes[0]);
  EXPECT_EQ(0x03, bytes[1]);
  EXPECT_EQ(0x02, bytes[2]);
  EXPECT_EQ(0x01, bytes[3]);
}

}  // namespace
