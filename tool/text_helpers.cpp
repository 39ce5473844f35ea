/*
 * Converts text between zero-terminated and length-prefixed form, joins and copies both kinds, and
 * writes text as an escaped literal in parentheses. The conversions work in the caller's buffer,
 * because n characters take n + 1 bytes in either form. A length byte limits the prefixed form to
 * 255 characters. Nothing is allocated, so the caller provides the room.
 */
#include "text_helpers.h"

#include <string.h>

namespace {

const int32_t kLongestPString = 255;

// The length of the text in a buffer of size bytes, or size when the buffer
// holds no zero.
int32_t BoundedLength(const char *text, int32_t size)
{
  const void *zero = memchr(text, 0, static_cast<size_t>(size));
  return zero ? static_cast<int32_t>(static_cast<const char *>(zero) - text) : size;
}

char OctalDigit(unsigned value)
{
  return static_cast<char>('0' + (value & 7));
}

}  // namespace

int32_t CStringLength(const char *text)
{
  return static_cast<int32_t>(strlen(text));
}

void MoveBytes(void *destination, const void *source, int32_t count)
{
  // The in-place conversions overlap source and destination, hence memmove; a negative count would
  // turn into a huge size_t.
  if (count > 0)
    memmove(destination, source, static_cast<size_t>(count));
}

// "abc" becomes 3, 'a', 'b', 'c', the length taking the byte that the zero frees. A text over 255
// characters gives null and stays unchanged.
unsigned char *CStringToPStringInPlace(char *text)
{
  int32_t n = CStringLength(text);
  if (n > kLongestPString)
    return nullptr;
  MoveBytes(text + 1, text, n);
  unsigned char *pstring = reinterpret_cast<unsigned char *>(text);
  pstring[0] = static_cast<unsigned char>(n);
  return pstring;
}

char *PStringToCStringInPlace(unsigned char *text)
{
  // Read before the move, which overwrites the length byte.
  int32_t n = text[0];
  MoveBytes(text, text + 1, n);
  text[n] = 0;
  return reinterpret_cast<char *>(text);
}

// Stops at count characters or the source's end; the destination needs room for both parts and the
// zero.
char *AppendCStringN(char *destination, const char *source, int32_t count)
{
  char *end = destination + CStringLength(destination);
  for (int32_t i = 0; i < count && source[i]; ++i)
    *end++ = source[i];
  *end = 0;
  return destination;
}

void CopyCStringBounded(char *destination, const char *source, int32_t size)
{
  if (size < 1)
    return;  // no room even for the zero
  destination[0] = 0;
  AppendCStringN(destination, source, size - 1);
}

void AppendCStringBounded(char *destination, const char *source, int32_t size)
{
  if (size < 1)
    return;
  // With size 8 and "abcde" in the buffer, n is 5 and 8 - 5 - 1 = 2 more characters fit.
  int32_t n = BoundedLength(destination, size);
  if (n >= size)
    return;  // the buffer holds no text that ends within it
  AppendCStringN(destination + n, source, size - n - 1);
}

unsigned char *CopyPString(unsigned char *destination, const unsigned char *source)
{
  int32_t n = source[0];
  destination[0] = static_cast<unsigned char>(n);
  MoveBytes(destination + 1, source + 1, n);
  return destination;
}

void ConcatPString(unsigned char *destination, const unsigned char *source)
{
  int32_t d = destination[0];
  int32_t s = source[0];
  // Lengths 250 and 10 keep only 5 characters of the source, for 255 in all.
  if (s > kLongestPString - d)
    s = kLongestPString - d;
  MoveBytes(destination + 1 + d, source + 1, s);
  destination[0] = static_cast<unsigned char>(d + s);
}

void PrefixPString(unsigned char *destination, const unsigned char *source)
{
  int32_t d = destination[0];
  int32_t s = source[0];
  // Here the old text loses its tail and the prefix stays whole: 250 behind a prefix of 10 is cut
  // to 245.
  if (d > kLongestPString - s)
    d = kLongestPString - s;
  // The old text must move up first, or the prefix would overwrite its start.
  MoveBytes(destination + 1 + s, destination + 1, d);
  MoveBytes(destination + 1, source + 1, s);
  destination[0] = static_cast<unsigned char>(d + s);
}

// Needs up to four bytes per source character plus three. Byte 233, for example, becomes a
// backslash and 351.
char *EscapeAsParenthesisedLiteral(char *destination, const char *source)
{
  char *out = destination;
  *out++ = '(';
  for (const unsigned char *in = reinterpret_cast<const unsigned char *>(source); *in; ++in)
  {
    unsigned c = *in;
    if (c == '\\' || c == '(' || c == ')')
    {
      *out++ = '\\';
      *out++ = static_cast<char>(c);
    }
    else if (c >= 32 && c <= 126)
    {
      *out++ = static_cast<char>(c);
    }
    else
    {
      *out++ = '\\';
      *out++ = OctalDigit(c >> 6);
      *out++ = OctalDigit(c >> 3);
      *out++ = OctalDigit(c);
    }
  }
  *out++ = ')';
  *out = 0;
  return destination;
}

// The source is a CString only during the call and gets its length byte back at the end.
void PStringToEscapedLiteral(char *destination, unsigned char *source)
{
  char *text = PStringToCStringInPlace(source);
  EscapeAsParenthesisedLiteral(destination, text);
  CStringToPStringInPlace(destination);  // refused when the literal is too long
  CStringToPStringInPlace(text);
}
