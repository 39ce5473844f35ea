// The tool plug-in's text helpers: the in-place conversions between CStrings
// and PStrings, bounded copies and appends, joined PStrings and the escaped
// literal. Every buffer is filled with a marker and watched beyond the bytes
// a routine may write.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>

#include "text_helpers.h"

namespace {

const char kMarker = '\x5A';

// A buffer of 512 bytes that starts with the given bytes, the rest markers.
struct Buffer
{
  char bytes[512];
  explicit Buffer(const std::string &start = "")
  {
    memset(bytes, kMarker, sizeof bytes);
    memcpy(bytes, start.data(), start.size());
  }
  unsigned char *p() { return reinterpret_cast<unsigned char *>(bytes); }
  std::string Head(size_t n) const { return std::string(bytes, n); }
  // True when every byte from n on still holds the marker.
  bool UntouchedFrom(size_t n) const
  {
    for (size_t i = n; i < sizeof bytes; ++i)
      if (bytes[i] != kMarker)
        return false;
    return true;
  }
  std::string PChars() const { return std::string(bytes + 1, static_cast<unsigned char>(bytes[0])); }
};

std::string Letters(size_t n)
{
  std::string text;
  for (size_t i = 0; i < n; ++i)
    text += static_cast<char>('a' + i % 26);
  return text;
}

std::string CStr(const std::string &chars)
{
  return chars + '\0';
}

std::string PStr(const std::string &chars)
{
  return static_cast<char>(chars.size()) + chars;
}

TEST(ToolTextInPlace, CStringsUpTo255CharactersBecomePStringsAndBack)
{
  for (size_t n : {0, 1, 2, 254, 255, 256, 300})
  {
    SCOPED_TRACE(n);
    const std::string chars = Letters(n);
    Buffer text(CStr(chars));
    EXPECT_EQ(static_cast<int32_t>(n), CStringLength(text.bytes));
    unsigned char *pstring = CStringToPStringInPlace(text.bytes);
    if (n > 255)
    {
      EXPECT_EQ(nullptr, pstring);
      EXPECT_EQ(CStr(chars), text.Head(n + 1));  // left as it was
      continue;
    }
    EXPECT_EQ(text.p(), pstring);
    EXPECT_EQ(PStr(chars), text.Head(n + 1));  // in the same n + 1 bytes
    EXPECT_TRUE(text.UntouchedFrom(n + 1));

    EXPECT_EQ(text.bytes, PStringToCStringInPlace(pstring));
    EXPECT_EQ(CStr(chars), text.Head(n + 1));
    EXPECT_TRUE(text.UntouchedFrom(n + 1));
  }
}

TEST(ToolTextInPlace, PStringWithAZeroByteEndsThere)
{
  Buffer text(PStr(std::string("ab\0cd", 5)));
  PStringToCStringInPlace(text.p());
  EXPECT_STREQ("ab", text.bytes);
  EXPECT_TRUE(text.UntouchedFrom(6));
}

TEST(ToolTextBounded, AppendsAndCopiesStayWithinTheirLimits)
{
  enum Routine
  {
    kAppendN,
    kCopy,
    kAppend
  };
  struct Case
  {
    Routine routine;
    std::string initial;  // the buffer's first bytes
    const char *source;
    int32_t limit;  // the count, or the size of the buffer
    std::string expected;  // the buffer's bytes up to the limit of what may change
  } cases[] = {
      // routine   initial           source        limit   expected
      {kAppendN, CStr("ab"), "cdefg", 3, CStr("abcde")},
      {kAppendN, CStr("ab"), "cd", 0, CStr("ab")},
      {kAppendN, CStr("ab"), "", 5, CStr("ab")},
      {kAppendN, CStr("ab"), "cd", -1, CStr("ab")},  // a negative count appends nothing
      {kAppendN, CStr(""), "cd", 10, CStr("cd")},
      {kCopy, "", "abcdefghij", 4, CStr("abc")},
      {kCopy, "", "abc", 1, CStr("")},
      {kCopy, "", "abc", 4, CStr("abc")},
      {kCopy, "xyz", "abc", 0, "xyz"},  // no room even for the zero: nothing written
      {kAppend, CStr("ab"), "cdef", 5, CStr("abcd")},
      {kAppend, CStr("abcd"), "ef", 5, CStr("abcd")},  // size - 1 characters already
      {kAppend, CStr("ab"), "cd", 10, CStr("abcd")},
      {kAppend, "abcd", "ef", 4, "abcd"},  // a text that does not end within the buffer
      {kAppend, CStr("ab"), "cd", 0, CStr("ab")},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.routine << " \"" << c.initial.c_str() << "\" + \"" << c.source << "\" limit "
                                    << c.limit);
    Buffer text(c.initial);
    switch (c.routine)
    {
    case kAppendN:
      EXPECT_EQ(text.bytes, AppendCStringN(text.bytes, c.source, c.limit));
      break;
    case kCopy:
      CopyCStringBounded(text.bytes, c.source, c.limit);
      break;
    case kAppend:
      AppendCStringBounded(text.bytes, c.source, c.limit);
      break;
    }
    EXPECT_EQ(c.expected, text.Head(c.expected.size()));
    EXPECT_TRUE(text.UntouchedFrom(std::max(c.expected.size(), c.initial.size())));
  }
}

TEST(ToolTextPStrings, CopyConcatAndPrefix)
{
  enum Routine
  {
    kCopy,
    kConcat,
    kPrefix
  };
  struct Case
  {
    Routine routine;
    std::string destination, source, expected;
  } cases[] = {
      // routine  destination        source             expected
      {kCopy, "xyz", "ab", "ab"},
      {kCopy, "xyz", "", ""},
      {kConcat, "ab", "cd", "abcd"},
      {kConcat, "", "cd", "cd"},
      {kConcat, "ab", "", "ab"},
      {kPrefix, "cd", "ab", "abcd"},
      {kPrefix, "", "ab", "ab"},
      {kPrefix, "cd", "", "cd"},
      {kConcat, std::string(155, 'd'), std::string(100, 's'), std::string(155, 'd') + std::string(100, 's')},
      {kPrefix, std::string(155, 'd'), std::string(100, 's'), std::string(100, 's') + std::string(155, 'd')},
      // Joined texts beyond 255 characters keep their first 255.
      {kConcat, std::string(200, 'd'), std::string(100, 's'), std::string(200, 'd') + std::string(55, 's')},
      {kPrefix, std::string(200, 'd'), std::string(100, 's'), std::string(100, 's') + std::string(155, 'd')},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.routine << " " << c.destination.size() << " and " << c.source.size());
    Buffer destination(PStr(c.destination));
    Buffer source(PStr(c.source));
    switch (c.routine)
    {
    case kCopy:
      EXPECT_EQ(destination.p(), CopyPString(destination.p(), source.p()));
      break;
    case kConcat:
      ConcatPString(destination.p(), source.p());
      break;
    case kPrefix:
      PrefixPString(destination.p(), source.p());
      break;
    }
    EXPECT_EQ(c.expected, destination.PChars());
    EXPECT_TRUE(destination.UntouchedFrom(std::max(c.expected.size(), c.destination.size()) + 1));
    EXPECT_EQ(PStr(c.source), source.Head(c.source.size() + 1));
  }
}

TEST(ToolTextLiteral, EscapesBackslashParenthesesAndBytesOutsidePrintableAscii)
{
  struct Case
  {
    std::string source, expected;
  } cases[] = {
      {"", "()"},
      {"\\\tA\xFF", "(\\\\\\011A\\377)"},
      {"\x7F", "(\\177)"},
      {" ~", "( ~)"},
      {"(a)b", "(\\(a\\)b)"},
      {"\n\x01\x80", "(\\012\\001\\200)"},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.expected);
    Buffer literal;
    EXPECT_EQ(literal.bytes, EscapeAsParenthesisedLiteral(literal.bytes, c.source.c_str()));
    EXPECT_EQ(CStr(c.expected), literal.Head(c.expected.size() + 1));
    EXPECT_TRUE(literal.UntouchedFrom(c.expected.size() + 1));
  }
}

TEST(ToolTextLiteral, FromAPStringIsAPStringWhenItFitsAndTheSourceComesBack)
{
  struct Case
  {
    std::string source;
    size_t length;  // of the literal
    bool pstring;
  } cases[] = {
      {"a(b", 6, true},
      {std::string(63, '\x01'), 254, true},
      {std::string(63, '\x01') + "z", 255, true},
      {std::string(63, '\x01') + "zz", 256, false},
      {std::string(100, '\x01'), 402, false},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.length);
    Buffer source(PStr(c.source));
    Buffer literal;
    PStringToEscapedLiteral(literal.bytes, source.p());
    std::string expected = "(";
    for (char ch : c.source)
      expected += ch == '(' ? std::string("\\(") : ch == '\x01' ? std::string("\\001") : std::string(1, ch);
    expected += ")";
    ASSERT_EQ(c.length, expected.size());
    EXPECT_EQ(c.pstring ? PStr(expected) : CStr(expected), literal.Head(c.length + 1));
    EXPECT_TRUE(literal.UntouchedFrom(c.length + 1));
    EXPECT_EQ(PStr(c.source), source.Head(c.source.size() + 1));  // a PString again
  }
}

}  // namespace
