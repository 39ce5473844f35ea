// Texts in the two forms the host's services use: the dialog manager takes
// and gives zero-terminated CStrings, the number conversions length-prefixed
// PStrings (one unsigned length byte, then the characters, no zero behind
// them). The destination always comes first; counts and sizes are signed
// 32-bit numbers. No routine allocates or keeps state.
#pragma once

#include <stdint.h>

// Bytes before the terminating zero.
int32_t CStringLength(const char *text);
// Copies count bytes so that the destination ends with what the source held,
// also when the two overlap.
void MoveBytes(void *destination, const void *source, int32_t count);

// A CString of up to 255 characters becomes a PString in the same bytes; a
// longer one is refused (null) and left as it was.
unsigned char *CStringToPStringInPlace(char *text);
// A PString becomes a CString in the same bytes (the zero lands at the
// position of its length, so 256 bytes always suffice).
char *PStringToCStringInPlace(unsigned char *text);

// Appends at most count characters of the source behind the destination's
// text, then a zero.
char *AppendCStringN(char *destination, const char *source, int32_t count);
// The source, cut to what fits into size bytes with its zero.
void CopyCStringBounded(char *destination, const char *source, int32_t size);
// Appends as much of the source as fits into size bytes with the zero.
void AppendCStringBounded(char *destination, const char *source, int32_t size);

unsigned char *CopyPString(unsigned char *destination, const unsigned char *source);
// Puts the source's characters behind (Concat) or in front of (Prefix) the
// destination's; a joined text longer than 255 characters keeps its first 255.
void ConcatPString(unsigned char *destination, const unsigned char *source);
void PrefixPString(unsigned char *destination, const unsigned char *source);

// Writes the source as a parenthesised literal string: backslash and
// parentheses escaped, bytes outside 32 to 126 as a backslash and three octal
// digits. An n-character source takes at most 4n + 3 bytes.
char *EscapeAsParenthesisedLiteral(char *destination, const char *source);
// The same for a PString source, which is a PString again afterwards. The
// destination is a PString when the literal has at most 255 characters, and
// stays a CString holding the whole literal otherwise.
void PStringToEscapedLiteral(char *destination, unsigned char *source);
