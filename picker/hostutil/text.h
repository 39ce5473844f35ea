// Text utilities of the picker's host-utility library: length-prefixed texts
// (PString) and zero-terminated texts (CString).
//
// A PString lives in a 256-byte buffer: byte 0 is the length (0 to 255, read
// unsigned), the characters follow, and the routines that build or fill one
// keep at most 254 characters and a zero byte right behind them, so that the
// zero byte always lies within the buffer. A length of 255 that such a
// routine meets is cut to 254. AppendPString and PrependPString keep up to
// 255 characters and write no zero byte.
//
// Nothing here depends on Windows.
#pragma once

#include <stdint.h>

typedef uint8_t PString[256];

const int16_t ErrorTextCode = -30904;

const uint8_t PStringMaxChars = 254;  // what the building routines keep
const int16_t CStringMaxChars = 32767;

void ClearPString(PString text);

// Appends count bytes of source, from position start on, and cuts the result
// to 254 characters. A PString source is passed with start 1, a CString with
// start 0. A count of 0 or below appends nothing.
void AppendCharsToPString(PString destination, const void *source, int16_t start, int16_t count);
void AppendCharToPString(PString destination, uint8_t character);

// Moves what follows the text's last "." or "," to the end of fraction and
// cuts the text before the mark. Without a mark neither text changes.
void SplitAtDecimalMark(PString text, PString fraction);

// Copies one byte at a time, lowest address first; nothing when either
// address is null.
void CopyByteBlock(void *destination, const void *source, uint32_t count);
void CopyByteBlockFwd(void *destination, const void *source, uint32_t count);

int16_t CStringLengthShort(const char *text);
// Appends source to destination, which ends at 32767 characters at most.
// Gives the destination's new length.
int16_t AppendCString(char *destination, const char *source);
char LowerAscii(char character);

// The start of the run of pattern characters that the text ends in, or -1.
// Limit 255 or less: text mode, the text is a CString looked at up to
// position limit. Limit above 255 (served up to 32767): block mode, the text
// is a block of limit + 1 bytes that may hold zero bytes, and the result is
// the position of the first complete pattern that a zero byte follows within
// the block.
int16_t FindInCString(const char *text, const char *pattern, uint8_t ignoreCase, uint32_t limit);
// FindInCString on the characters of a PString (cut to 254 first).
int16_t FindInPString(PString text, const char *pattern, uint8_t ignoreCase);

// Replaces "^0", "^1" and "^2" by the given texts (a null text counts as
// empty). Carets inside an inserted text are replaced in their turn, except
// at its first character; the text never grows beyond 254 characters.
void SubstituteCarets(PString text, const PString zero, const PString one, const PString two);

// Fills errorText (when given) with the message; always gives ErrorTextCode.
int16_t ReportErrorText(PString errorText, const PString message);

// Source first. Joins the two texts in destination; a result beyond 255
// characters keeps its first 255. No zero byte is written.
void AppendPString(const PString source, PString destination);
void PrependPString(const PString source, PString destination);

// Source first. The destination may be the source's own storage.
void PStringToCString(const PString source, char *destination);
// Keeps the source's first 254 characters.
void CStringToPString(const char *source, PString destination);

// Reverses the byte order of the 32-bit value in place.
void SwapBytes32(uint32_t *value);
