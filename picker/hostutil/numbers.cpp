/*
 * Converts whole and real numbers to PStrings and back. A writer clears its destination and
 * appends sign and digits; the real-number writer first scales the value to a whole number below
 * 2^32, rounds that and splits the decimals off again. The readers work in the caller's buffer and
 * reduce the text to its digits, so the real-number reader can take the fraction's remaining
 * length as its scale. The sign also travels in the result code, because an integer 0 cannot carry
 * it.
 */
#include "numbers.h"

namespace {

const double ScaledLimit = 4294967296.0;  // 2^32
// Ten to a higher power is no finite double: every value but 0 then is out
// of range, and 0 would give no number.
const int16_t MostDecimals = 308;

// 0 <= value < 2^32. Two signed SSE2 conversions: the compiler's unsigned one
// goes through the x87 unit.
uint32_t TruncateToUint32(double value)
{
  // A signed conversion reaches only to 2^31 - 1, so the upper half is shifted down and back:
  // 3000000000 converts as 852516352, and adding 0x80000000 restores it.
  if (value < 2147483648.0)
    return static_cast<uint32_t>(static_cast<int32_t>(value));
  return static_cast<uint32_t>(static_cast<int32_t>(value - 2147483648.0)) + 0x80000000u;
}

void AppendDecimal(PString text, uint64_t value)
{
  // Twenty digits hold the largest 64-bit value. They come out lowest first, hence the second loop
  // that appends them backwards; the do loop runs once for 0 and gives "0".
  char digits[20];
  int count = 0;
  do
  {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value);
  while (count)
    AppendCharToPString(text, static_cast<uint8_t>(digits[--count]));
}

bool IsDigit(uint8_t character)
{
  return character >= '0' && character <= '9';
}

}  // namespace

double IntegerPower(uint32_t base, uint16_t exponent)
{
  const double factor = base;
  double power = 1.0;
  for (uint16_t i = 0; i < exponent; ++i)
    power *= factor;
  return power;
}

void LongToPString(int32_t value, PString destination)
{
  ClearPString(destination);
  uint32_t magnitude = static_cast<uint32_t>(value);
  if (value < 0)
  {
    AppendCharToPString(destination, '-');
    // Negating in unsigned arithmetic also works for -2147483648, whose magnitude 2147483648 has
    // no int32_t form.
    magnitude = 0u - magnitude;
  }
  AppendDecimal(destination, magnitude);
}

void DoubleToPString(PString destination, double value, int16_t decimals)
{
  ClearPString(destination);
  const bool negative = value < 0;  // not a negative zero
  const double magnitude = negative ? -value : value;

  int16_t count = decimals < 0 ? 0 : decimals > MostDecimals ? MostDecimals : decimals;
  double scaled = magnitude * IntegerPower(10, count);
  // The negated comparison is also true for a NaN, which therefore runs down to count 0 and leaves
  // the text empty. With 123456.789 and six decimals, the count falls to 4, where 1234567890 is
  // the first scaled number below the limit.
  while (count > 0 && !(scaled < ScaledLimit))
    scaled = magnitude * IntegerPower(10, --count);
  if (!(scaled < ScaledLimit))
    return;

  // 64 bits leave room for rounding 4294967295.5 up to 2^32.
  uint64_t rounded = TruncateToUint32(scaled);
  const double rest = scaled - static_cast<double>(rounded);
  if (rest * 10.0 >= 5.0)
    ++rounded;

  char digits[MostDecimals];  // the last count digits of the rounded number
  // Peels the decimals off from the right until only the whole part is left: 2502 with count 3
  // gives the digits "502" and leaves 2.
  for (int i = count - 1; i >= 0; --i)
  {
    digits[i] = static_cast<char>('0' + rounded % 10);
    rounded /= 10;
  }
  int written = count;
  if (written > 1 && digits[written - 1] == '0')
    --written;
  // An exact 1.5 with three decimals scales to 1500, so "500" shrinks to "5". The first digit
  // stays even when it is 0, which gives "2.0" for 2.
  if (rest == 0.0 || rest == 0.5)
  {
    while (written > 1 && digits[written - 1] == '0')
      --written;
  }

  if (negative)
    AppendCharToPString(destination, '-');
  AppendDecimal(destination, rounded);
  AppendCharToPString(destination, '.');
  if (count == 0)
    AppendCharToPString(destination, '0');
  for (int i = 0; i < written; ++i)
    AppendCharToPString(destination, static_cast<uint8_t>(digits[i]));
}

int16_t PStringToLong(PString text, int32_t *number)
{
  int length = text[0];
  if (length > PStringMaxChars)
    length = PStringMaxChars;
  int taken = 0;
  bool minus = false;
  bool trailingBlank = false;
  bool refused = false;
  for (int i = 1; i <= length && !refused; ++i)
  {
    // Digits are moved forward within the same buffer; taken stays below i until a digit is
    // stored, so no unread character is overwritten.
    const uint8_t character = text[i];
    if (character == ' ')
      trailingBlank = taken > 0;
    else if (trailingBlank)
      refused = true;
    else if (character == '-' && taken == 0 && !minus)
      minus = true;
    else if (IsDigit(character))
      text[++taken] = character;
    else
      refused = true;
  }
  if (taken == 0 && !minus)
    return NotANumber;
  // The text is cut before a refusal is reported: "12a" leaves "12" behind but stores no number.
  text[0] = static_cast<uint8_t>(taken);
  text[taken + 1] = 0;
  if (refused)
    return NotANumber;

  int32_t value = 2147483647;
  // Nine digits reach at most 999999999, so the loop cannot overflow. A lone minus sign takes no
  // digits and gives 0 with MinusNumber, which lets "-.5" keep its sign.
  if (taken <= 9)
  {
    value = 0;
    for (int i = 1; i <= taken; ++i)
      value = value * 10 + (text[i] - '0');
  }
  *number = minus ? -value : value;
  return minus ? MinusNumber : PlainNumber;
}

int16_t PStringToDouble(PString text, double *number)
{
  PString fraction;
  ClearPString(fraction);
  SplitAtDecimalMark(text, fraction);
  int32_t whole = 0;
  int32_t fractionDigits = 0;
  const int16_t wholeResult = PStringToLong(text, &whole);
  const int16_t fractionResult = PStringToLong(fraction, &fractionDigits);
  if (wholeResult == NotANumber && fractionResult == NotANumber)
    return NotANumber;
  // The length of the fraction counts its leading zeros: "05" is 5 / 10^2 = 0.05.
  const double part = fractionDigits / IntegerPower(10, fraction[0]);
  // A negative whole part grows away from zero: "-12.25" is -12 - 0.25. For "-0.5" whole is 0, and
  // only the result code tells that the part must be subtracted.
  if (whole < 0 || wholeResult == MinusNumber || fractionResult == MinusNumber)
  {
    *number = whole - part;
    return MinusNumber;
  }
  *number = whole + part;
  return PlainNumber;
}
