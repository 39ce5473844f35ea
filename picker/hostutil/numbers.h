// Number texts of the picker's host-utility library: whole and real numbers
// to and from PStrings (256-byte buffers, see text.h).
//
// Every intermediate of the real-number routines is a double: the project
// builds with SSE2 arithmetic, so the host's x87 precision does not matter.
// Nothing here depends on Windows.
#pragma once

#include <stdint.h>

#include "text.h"

// What the readers give: the text is no number, or a number written without
// or with a minus sign.
enum : int16_t
{
  NotANumber = 0,
  PlainNumber = 1,
  MinusNumber = 2,
};

// base to the power exponent, each product rounded to a double.
double IntegerPower(uint32_t base, uint16_t exponent);

// Value first: the decimal text of value, at most 11 characters.
void LongToPString(int32_t value, PString destination);

// Destination first: value with the given count of decimals, rounded half up
// on the scaled number, with a full stop and at least one decimal; a zero
// decimal at the end is dropped once, and all of them when the scaled number
// is whole or exactly halfway. A count of 0 (or below) writes the rounded
// whole number followed by ".0". When the value times ten to the power of the
// count reaches 2^32, fewer decimals are written, as many as fit; a value
// that does not fit even as a whole number (or is no number) gives an empty
// text.
void DoubleToPString(PString destination, double value, int16_t decimals);

// Reads a whole number: blanks before and after the digits, at most one minus
// sign before them. The digits taken are gathered at the front of the text,
// which is cut behind them, unless the text held neither a digit nor a minus
// sign. More than nine digits read as 2147483647. Stores the number only when
// the result is not NotANumber.
int16_t PStringToLong(PString text, int32_t *number);

// Reads a real number: the whole part before the last "." or ",", the
// fraction after it, each read by PStringToLong. A part that is no number
// counts as 0; the result is NotANumber only when neither part is a number,
// and then nothing is stored.
int16_t PStringToDouble(PString text, double *number);
