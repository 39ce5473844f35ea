/*
 * Edits and searches PStrings, which hold a length byte followed by the characters, and
 * zero-terminated C strings. Most PString edits go through the two append routines, which clip to
 * the 256-byte buffer and end by restoring the zero byte, so the result can also be read as a C
 * string. AppendPString and PrependPString instead allow 255 characters and write no zero byte.
 * Decimal splitting, caret substitution and error texts are built on the appending routines.
 */
#include "text.h"

#include <string.h>

namespace {

// Cuts a length of 255 to 254 and writes the zero byte behind the characters.
void TerminatePString(PString text, int length)
{
  // With 254 characters the zero byte lands at index 255, the last byte of the buffer.
  if (length > PStringMaxChars)
    length = PStringMaxChars;
  text[0] = static_cast<uint8_t>(length);
  text[length + 1] = 0;
}

bool BytesMatch(uint8_t a, uint8_t b, uint8_t ignoreCase)
{
  if (a == b)
    return true;
  return ignoreCase && LowerAscii(static_cast<char>(a)) == LowerAscii(static_cast<char>(b));
}

}  // namespace

void ClearPString(PString text)
{
  text[0] = 0;
  text[1] = 0;
}

void AppendCharsToPString(PString destination, const void *source, int16_t start, int16_t count)
{
  const uint8_t *bytes = static_cast<const uint8_t *>(source);
  int length = destination[0];
  int n = count;
  // The start index counts from the first byte of the source, so 1 skips the length byte of a
  // PString. At length 250 a count of 10 is clipped to 5, and terminating then cuts 255 to 254.
  if (length + n > 255)
    n = 255 - length;
  for (int i = 0; i < n; ++i)
    destination[++length] = bytes[start + i];
  TerminatePString(destination, length);
}

void AppendCharToPString(PString destination, uint8_t character)
{
  int length = destination[0];
  if (length < 255)
    destination[++length] = character;
  TerminatePString(destination, length);
}

void SplitAtDecimalMark(PString text, PString fraction)
{
  int length = text[0];
  // Searching from the end makes the last mark the decimal one: "1,234.5" splits into "1,234" and
  // "5". Without a mark both texts stay as they are.
  for (int mark = length; mark >= 1; --mark)
  {
    if (text[mark] != '.' && text[mark] != ',')
      continue;
    // This appends, so the caller has to clear the fraction beforehand.
    AppendCharsToPString(fraction, text, static_cast<int16_t>(mark + 1), static_cast<int16_t>(length - mark));
    text[0] = static_cast<uint8_t>(mark - 1);
    text[mark] = 0;
    return;
  }
}

void CopyByteBlock(void *destination, const void *source, uint32_t count)
{
  if (!destination || !source)
    return;
  uint8_t *to = static_cast<uint8_t *>(destination);
  const uint8_t *from = static_cast<const uint8_t *>(source);
  // Byte by byte on purpose: an overlapping copy upwards repeats the bytes.
  for (uint32_t i = 0; i < count; ++i)
    to[i] = from[i];
}

void CopyByteBlockFwd(void *destination, const void *source, uint32_t count)
{
  CopyByteBlock(destination, source, count);
}

int16_t CStringLengthShort(const char *text)
{
  int16_t length = 0;
  while (length < CStringMaxChars && text[length])
    ++length;
  return length;
}

int16_t AppendCString(char *destination, const char *source)
{
  int16_t length = CStringLengthShort(destination);
  // The destination needs room for CStringMaxChars characters and the zero byte.
  while (*source && length < CStringMaxChars)
    destination[length++] = *source++;
  destination[length] = 0;
  return length;
}

char LowerAscii(char character)
{
  if (character >= 'A' && character <= 'Z')
    return static_cast<char>(character - 'A' + 'a');
  return character;
}

int16_t FindInCString(const char *text, const char *pattern, uint8_t ignoreCase, uint32_t limit)
{
  const uint8_t *bytes = reinterpret_cast<const uint8_t *>(text);
  const uint8_t *key = reinterpret_cast<const uint8_t *>(pattern);
  const int keyLength = CStringLengthShort(pattern);
  // With a limit above 255 the text is searched as a block that may contain zero bytes; a zero
  // then ends the search only behind a complete match.
  const bool blockMode = limit > 255;
  if (limit > static_cast<uint32_t>(CStringMaxChars))
    limit = CStringMaxChars;

  int start = -1;
  int matched = 0;  // pattern characters matched so far; the zero behind them counts as one more
  for (uint32_t p = 0;; ++p)
  {
    // A complete match has to be followed by a zero byte, since the next key byte is the pattern's
    // own zero. So "ab" is found at 1 in "cab", while in "abc" the "c" discards the match.
    if (matched <= keyLength && BytesMatch(bytes[p], key[matched], ignoreCase))
    {
      if (start < 0)
        start = static_cast<int>(p);
      ++matched;
    }
    else
    {
      start = -1;
      matched = 0;
    }
    // Only an empty text has its zero at position 0: nothing lies behind it.
    if (!blockMode && bytes[p] == 0)
      return static_cast<int16_t>(start);
    const uint32_t next = p + 1;
    if (next > limit)
    {
      // A block ends at the limit; a pattern whose zero would lie beyond it
      // is not in the block.
      if (blockMode)
        return -1;
      return bytes[next] >= 1 && bytes[next] <= 127 ? -1 : static_cast<int16_t>(start);
    }
    if (bytes[next] == 0 && (matched >= keyLength || !blockMode))
      return static_cast<int16_t>(start);
  }
}

int16_t FindInPString(PString text, const char *pattern, uint8_t ignoreCase)
{
  // The search relies on a zero byte, so one is written into the caller's text first. The position
  // returned counts from 0 at the first character.
  TerminatePString(text, text[0]);
  return FindInCString(reinterpret_cast<const char *>(text + 1), pattern, ignoreCase, text[0]);
}

void SubstituteCarets(PString text, const PString zero, const PString one, const PString two)
{
  const uint8_t *const given[3] = {zero, one, two};
  PString result;
  PString insertion;
  ClearPString(result);
  ClearPString(insertion);
  bool caret = false;
  int position = 0;
  // The length is read anew on each pass because a substitution changes it. Placeholders inside
  // inserted text, behind its first character, are therefore replaced as well.
  while (position < text[0])
  {
    uint8_t character = text[++position];
    bool placeholder = caret && character >= '0' && character <= '2';
    caret = character == '^';
    if (!placeholder)
      continue;
    // A null replacement leaves the insertion empty, so the placeholder simply disappears.
    const uint8_t *replacement = given[character - '0'];
    if (replacement)
      AppendCharsToPString(insertion, replacement, 1, replacement[0]);
    // The caret stands at position - 1 and the digit at position.
    AppendCharsToPString(result, text, 1, static_cast<int16_t>(position - 2));
    // For "Open ^0 now" and "file", position is 7: five characters go before the insertion and the
    // four from index 8 behind it, giving "Open file now". The separate result buffer keeps the
    // source intact meanwhile.
    AppendCharsToPString(result, insertion, 1, insertion[0]);
    AppendCharsToPString(result, text, static_cast<int16_t>(position + 1), static_cast<int16_t>(text[0] - position));
    ClearPString(text);
    AppendCharsToPString(text, result, 1, result[0]);
    ClearPString(result);
    ClearPString(insertion);
    // The next pass looks at the insertion's second character.
    --position;
  }
  TerminatePString(text, text[0]);
}

int16_t ReportErrorText(PString errorText, const PString message)
{
  if (errorText)
  {
    ClearPString(errorText);
    AppendCharsToPString(errorText, message, 1, message[0]);
  }
  // The code is returned even without a text buffer, so a caller can pass it straight on.
  return ErrorTextCode;
}

void AppendPString(const PString source, PString destination)
{
  int length = destination[0];
  int added = source[0];
  // Characters that do not fit are dropped from the end of the added text.
  if (length + added > 255)
    added = 255 - length;
  memmove(destination + 1 + length, source + 1, added);
  destination[0] = static_cast<uint8_t>(length + added);
}

void PrependPString(const PString source, PString destination)
{
  int added = source[0];
  int kept = destination[0];
  // Here the old text loses its end and the prefix stays whole: 200 added to 100 keeps 55. The old
  // text moves up first, because the prefix is written over its former place.
  if (added + kept > 255)
    kept = 255 - added;
  memmove(destination + 1 + added, destination + 1, kept);
  memmove(destination + 1, source + 1, added);
  destination[0] = static_cast<uint8_t>(added + kept);
}

void PStringToCString(const PString source, char *destination)
{
  int length = source[0];
  // The length is already read and memmove allows overlap, so source and destination may be the
  // same buffer. It needs length + 1 bytes, up to 256.
  memmove(destination, source + 1, length);
  destination[length] = 0;
}

void CStringToPString(const char *source, PString destination)
{
  int length = 0;
  while (length < PStringMaxChars && source[length])
    ++length;
  memmove(destination + 1, source, length);
  // Written after the move, since in a shared buffer this byte is the first character of the
  // source.
  destination[0] = static_cast<uint8_t>(length);
  destination[length + 1] = 0;
}

void SwapBytes32(uint32_t *value)
{
  uint8_t *bytes = reinterpret_cast<uint8_t *>(value);
  uint8_t first = bytes[0];
  uint8_t second = bytes[1];
  // Reverses the byte order, 0x11223344 to 0x44332211; a second call restores the value.
  bytes[0] = bytes[3];
  bytes[1] = bytes[2];
  bytes[2] = second;
  bytes[3] = first;
}
