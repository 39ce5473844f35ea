// libFuzzer target for the text utilities of the host-utility library, built
// natively with AddressSanitizer and UndefinedBehaviorSanitizer. Every buffer
// is a heap block of exactly its size (PStrings 256 bytes), so that a read or
// write beyond it stops the run. Each input runs one routine, chosen by its
// first byte, and checks what the routine promises.
#include <algorithm>

#include "fuzz_support.h"
#include "hostutil/text.h"

namespace {

// A CString in a heap block of exactly its length + 1.
Buffer NewCString(FuzzedDataProvider &input, size_t most, std::string *chars = nullptr)
{
  // A random length string may hold zero bytes. Cutting it at the first one makes the size of the
  // std::string equal the length the routines see: "ab", a zero byte and "cd" become "ab" in a
  // block of three bytes.
  std::string text = input.ConsumeRandomLengthString(most);
  text = text.substr(0, strlen(text.c_str()));
  Buffer buffer = NewBuffer(text.size() + 1);
  memcpy(buffer.get(), text.c_str(), text.size() + 1);
  if (chars)
    *chars = text;
  return buffer;
}

// What appending a run gives under the 254-character rule.
std::string Appended(std::string old, std::string run)
{
  // With 250 old characters and a run of 10, the run is cut to 5, which makes 255, and the last
  // cut leaves 254. An old text of 255 characters loses its last one even when the run is empty.
  if (old.size() + run.size() > 255)
    run.resize(255 - std::min<size_t>(old.size(), 255));
  old += run;
  if (old.size() > 254)
    old.resize(254);
  return old;
}

// The folding is the library's own LowerAscii, so the checks built on this test where a match
// lies, not how a letter is folded.
uint8_t Fold(uint8_t c, bool ignoreCase)
{
  return ignoreCase ? static_cast<uint8_t>(LowerAscii(static_cast<char>(c))) : c;
}

void FuzzAppendChars(FuzzedDataProvider &input)
{
  Buffer destination = NewPString(input);
  const std::string before = Chars(destination.get());
  std::vector<uint8_t> source = input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange<size_t>(0, 600));
  Buffer exact = NewBufferOf(source);
  // The provider may hand out fewer bytes than asked for, so start and count are drawn from the
  // size that really came. Start may be the very end, which leaves a count of zero or less.
  const int start = input.ConsumeIntegralInRange<int>(0, static_cast<int>(source.size()));
  const int count = input.ConsumeIntegralInRange<int>(-300, static_cast<int>(source.size()) - start);
  // Only as many bytes as fit are read: the rest of the run may lie anywhere.
  const int fits = std::max(0, std::min(count, 255 - destination[0]));
  AppendCharsToPString(destination.get(), exact.get(), static_cast<int16_t>(start), static_cast<int16_t>(count));
  CheckKept(destination.get());
  // A count of zero or less makes fits 0, so the expected text is the old one, still cut to 254
  // characters.
  CHECK(Chars(destination.get()) ==
        Appended(before, std::string(reinterpret_cast<const char *>(exact.get()) + start, fits)));
}

void FuzzAppendChar(FuzzedDataProvider &input)
{
  Buffer destination = NewPString(input);
  const std::string before = Chars(destination.get());
  const uint8_t character = input.ConsumeIntegral<uint8_t>();
  AppendCharToPString(destination.get(), character);
  CheckKept(destination.get());
  // At 253 characters the new one is kept and makes 254; at 254 or 255 it is dropped.
  CHECK(Chars(destination.get()) == Appended(before, std::string(1, static_cast<char>(character))));
}

void FuzzSplit(FuzzedDataProvider &input)
{
  Buffer text = NewPString(input);
  Buffer fraction = NewPString(input);
  uint8_t textBefore[256], fractionBefore[256];
  memcpy(textBefore, text.get(), 256);
  memcpy(fractionBefore, fraction.get(), 256);
  const std::string chars = Chars(text.get());
  // The last mark of either kind decides: "1.234,5" splits into "1.234" and "5".
  const size_t mark = chars.find_last_of(".,");
  SplitAtDecimalMark(text.get(), fraction.get());
  if (mark == std::string::npos)
  {
    // Without a mark all 256 bytes of both buffers must stay as they were, the filler behind the
    // characters included. A text of 255 characters is not cut then, so CheckKept has no place
    // here.
    CHECK(memcmp(textBefore, text.get(), 256) == 0);
    CHECK(memcmp(fractionBefore, fraction.get(), 256) == 0);
    return;
  }
  CheckKept(text.get());
  CheckKept(fraction.get());
  CHECK(Chars(text.get()) == chars.substr(0, mark));
  // The characters behind the mark are added to what the fraction already holds: "12.5" with a
  // fraction of "x" gives "12" and "x5".
  CHECK(Chars(fraction.get()) == Appended(Chars(fractionBefore), chars.substr(mark + 1)));
}

// A caret counts only with 0, 1 or 2 right behind it, so "^3" and a caret at the end are plain
// characters.
bool HasPlaceholder(const std::string &text)
{
  for (size_t i = 1; i < text.size(); ++i)
    if (text[i - 1] == '^' && text[i] >= '0' && text[i] <= '2')
      return true;
  return false;
}

void FuzzSubstitute(FuzzedDataProvider &input)
{
  Buffer text = NewPString(input);
  // An entry whose flag comes out false stays empty, so the routine is also run with null for one,
  // two or all three of its texts.
  Buffer given[3];
  for (Buffer &g : given)
    if (input.ConsumeBool())
      g = NewPString(input);
  std::string before = Chars(text.get());
  SubstituteCarets(text.get(), given[0].get(), given[1].get(), given[2].get());
  CheckKept(text.get());
  // The characters are compared only when there is nothing to replace. With a placeholder, the
  // check is of the length and the closing zero byte.
  if (!HasPlaceholder(before))
    CHECK(Chars(text.get()) == before.substr(0, 254));
}

void FuzzFindText(FuzzedDataProvider &input)
{
  std::string text, pattern;
  const uint8_t ignoreCase = input.ConsumeIntegral<uint8_t>() & 1;
  // The limit is the last index looked at, not a count: "abc" with limit 1 is searched as "ab",
  // which is why end below is limit + 1.
  const uint32_t limit = input.ConsumeIntegralInRange<uint32_t>(0, 255);
  Buffer textBuffer = NewCString(input, 300, &text);
  Buffer patternBuffer = NewCString(input, 300, &pattern);
  const int16_t found = FindInCString(reinterpret_cast<const char *>(textBuffer.get()),
                                      reinterpret_cast<const char *>(patternBuffer.get()), ignoreCase, limit);
  if (text.empty())
  {
    // In an empty text only the empty pattern is found, at 0.
    CHECK(found == (pattern.empty() ? 0 : -1));
    return;
  }
  CHECK(found >= -1);
  if (found < 0)
    return;
  const size_t end = std::min<size_t>(text.size(), limit + 1);
  CHECK(static_cast<size_t>(found) < end);
  // The run from the result to the end of what was looked at matches the
  // pattern from its first character on.
  CHECK(end - found <= pattern.size());
  for (size_t i = found; i < end; ++i)
    CHECK(Fold(text[i], ignoreCase) == Fold(pattern[i - found], ignoreCase));
}

void FuzzFindBlock(FuzzedDataProvider &input)
{
  std::string pattern;
  const uint8_t ignoreCase = input.ConsumeIntegral<uint8_t>() & 1;
  Buffer patternBuffer = NewCString(input, 40, &pattern);
  std::vector<uint8_t> bytes = input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange<size_t>(257, 40000));
  // Short input is filled up with zero bytes to 257, so the limit is at least 256, just above the
  // largest one FuzzFindText uses.
  bytes.resize(std::max<size_t>(bytes.size(), 257));
  // The last valid index of the block. Nothing closes the block with a zero byte, so a read past
  // the limit leaves the heap block.
  const uint32_t limit = static_cast<uint32_t>(bytes.size() - 1);
  Buffer block = NewBufferOf(bytes);
  const int16_t found = FindInCString(reinterpret_cast<const char *>(block.get()),
                                      reinterpret_cast<const char *>(patternBuffer.get()), ignoreCase, limit);
  CHECK(found >= -1);
  if (found < 0)
    return;
  // A complete pattern and the zero byte behind it, within the block.
  CHECK(found + pattern.size() <= std::min<uint32_t>(limit, 32767));
  for (size_t i = 0; i < pattern.size(); ++i)
    CHECK(Fold(block[found + i], ignoreCase) == Fold(pattern[i], ignoreCase));
  CHECK(block[found + pattern.size()] == 0);
}

void FuzzFindPString(FuzzedDataProvider &input)
{
  Buffer text = NewPString(input);
  Buffer pattern = NewCString(input, 300);
  const uint8_t ignoreCase = input.ConsumeIntegral<uint8_t>() & 1;
  const int16_t found = FindInPString(text.get(), reinterpret_cast<const char *>(pattern.get()), ignoreCase);
  CheckKept(text.get());
  // The length is read after the call, because the search may cut a text of 255 characters to 254.
  // An empty text allows 0 as well as -1.
  CHECK(found >= -1 && found <= std::max<int>(text[0] - 1, 0));
}

void FuzzCStrings(FuzzedDataProvider &input)
{
  std::string first, second;
  Buffer source = NewCString(input, 2000, &second);
  first = input.ConsumeRandomLengthString(2000);
  first = first.substr(0, strlen(first.c_str()));
  // Room for both texts and one zero byte, so a single byte too many falls outside the block.
  Buffer destination = NewBuffer(first.size() + second.size() + 1);
  memcpy(destination.get(), first.c_str(), first.size() + 1);
  CHECK(CStringLengthShort(reinterpret_cast<const char *>(destination.get())) == static_cast<int16_t>(first.size()));
  const int16_t length =
      AppendCString(reinterpret_cast<char *>(destination.get()), reinterpret_cast<const char *>(source.get()));
  // Both texts have at most 2000 characters, so the sum of at most 4000 fits an int16_t.
  CHECK(length == static_cast<int16_t>(first.size() + second.size()));
  CHECK(reinterpret_cast<const char *>(destination.get()) == first + second);
}

void FuzzJoin(FuzzedDataProvider &input)
{
  Buffer source = NewPString(input);
  Buffer destination = NewPString(input);
  const bool prepend = input.ConsumeBool();
  const std::string s = Chars(source.get()), d = Chars(destination.get());
  std::string expected = prepend ? s + d : d + s;
  // Joining keeps up to 255 characters, one more than Appended allows, and no zero byte behind
  // them is asked for. Prepending 200 characters to 100 keeps the 200 and the first 55 of the old
  // text.
  expected.resize(std::min<size_t>(expected.size(), 255));
  if (prepend)
    PrependPString(source.get(), destination.get());
  else
    AppendPString(source.get(), destination.get());
  CHECK(Chars(destination.get()) == expected);
  CHECK(Chars(source.get()) == s);
}

void FuzzConvert(FuzzedDataProvider &input)
{
  std::string chars;
  Buffer cString = NewCString(input, 400, &chars);
  Buffer text = NewPString(input);
  CStringToPString(reinterpret_cast<const char *>(cString.get()), text.get());
  CheckKept(text.get());
  CHECK(Chars(text.get()) == chars.substr(0, 254));

  // Exactly the characters and their zero byte, without the spare bytes of a PString.
  Buffer back = NewBuffer(text[0] + 1);
  PStringToCString(text.get(), reinterpret_cast<char *>(back.get()));
  CHECK(reinterpret_cast<const char *>(back.get()) == chars.substr(0, 254));

  // Both ways in the same storage, with any PString to begin with.
  Buffer same = NewPString(input);
  const std::string original = Chars(same.get());
  PStringToCString(same.get(), reinterpret_cast<char *>(same.get()));
  // In place the characters move down over the length byte. With 255 of them the zero byte lands
  // at index 255, the last of the buffer. They may contain zero bytes themselves, hence memcmp.
  CHECK(memcmp(same.get(), original.data(), original.size()) == 0 && same[original.size()] == 0);
  CStringToPString(reinterpret_cast<const char *>(same.get()), same.get());
  CheckKept(same.get());
  // On the way back the first zero byte ends the text, so "ab", a zero byte and "c" come back as
  // "ab".
  CHECK(Chars(same.get()) == original.substr(0, strlen(original.c_str())).substr(0, 254));
}

void FuzzErrorText(FuzzedDataProvider &input)
{
  Buffer message = NewPString(input);
  Buffer errorText = input.ConsumeBool() ? NewPString(input) : nullptr;
  // The code returned is the same with and without a buffer for the text.
  CHECK(ReportErrorText(errorText.get(), message.get()) == ErrorTextCode);
  if (!errorText)
    return;
  CheckKept(errorText.get());
  CHECK(Chars(errorText.get()) == Chars(message.get()).substr(0, 254));
}

void FuzzBytes(FuzzedDataProvider &input)
{
  uint32_t value = input.ConsumeIntegral<uint32_t>();
  const uint32_t original = value;
  SwapBytes32(&value);
  CHECK(value == __builtin_bswap32(original));

  std::vector<uint8_t> bytes = input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange<size_t>(1, 512));
  // With the input used up there are no bytes, and size() - 1 below would wrap around.
  if (bytes.empty())
    return;
  Buffer block = NewBufferOf(bytes);
  const size_t from = input.ConsumeIntegralInRange<size_t>(0, bytes.size() - 1);
  const size_t to = input.ConsumeIntegralInRange<size_t>(0, bytes.size() - 1);
  const size_t count = input.ConsumeIntegralInRange<size_t>(0, bytes.size() - std::max(from, to));
  // The model copies upwards byte by byte, so overlapping ranges repeat bytes where memmove would
  // not: 1 2 3 4 copied from 0 to 1 with count 3 becomes 1 1 1 1. CopyByteBlock has to give the
  // same.
  for (size_t i = 0; i < count; ++i)
    bytes[to + i] = bytes[from + i];
  CopyByteBlock(block.get() + to, block.get() + from, static_cast<uint32_t>(count));
  // The whole block is compared, so a byte changed outside the target range is noticed too.
  CHECK(memcmp(block.get(), bytes.data(), bytes.size()) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  FuzzedDataProvider input(data, size);
  // The values 12 and 13 have no case of their own, so with case 3 they give FuzzSubstitute three
  // of the fourteen. A new routine needs a case and, to keep that share, a higher upper bound.
  switch (input.ConsumeIntegralInRange<int>(0, 13))
  {
    case 0: FuzzAppendChars(input); break;
    case 1: FuzzAppendChar(input); break;
    case 2: FuzzSplit(input); break;
    case 3: FuzzSubstitute(input); break;
    case 4: FuzzFindText(input); break;
    case 5: FuzzFindBlock(input); break;
    case 6: FuzzFindPString(input); break;
    case 7: FuzzCStrings(input); break;
    case 8: FuzzJoin(input); break;
    case 9: FuzzConvert(input); break;
    case 10: FuzzErrorText(input); break;
    case 11: FuzzBytes(input); break;
    default: FuzzSubstitute(input); break;  // the most intricate routine gets more runs
  }
  return 0;
}
