// libFuzzer target for the number texts of the host-utility library, built
// natively with AddressSanitizer and UndefinedBehaviorSanitizer. Every PString
// is a heap block of exactly 256 bytes. Each input runs one routine, chosen
// by its first byte, and checks what the routine promises.
#include <math.h>

#include "fuzz_support.h"
#include "hostutil/numbers.h"

namespace {

// Half of the texts are made of the characters that numbers are written
// with, so that the readers get past the first character.
Buffer NewNumberText(FuzzedDataProvider &input)
{
  if (input.ConsumeBool())
    return NewPString(input);
  static const char alphabet[] = "0123456789 -.,x+";
  std::string chars;
  const size_t length = input.ConsumeIntegralInRange<size_t>(0, 255);
  for (size_t i = 0; i < length && input.remaining_bytes(); ++i)
    chars += alphabet[input.ConsumeIntegralInRange<size_t>(0, sizeof alphabet - 2)];
  Buffer text = NewBuffer(256);
  memset(text.get(), 0xA5, 256);
  text[0] = static_cast<uint8_t>(chars.size());
  memcpy(text.get() + 1, chars.data(), chars.size());
  return text;
}

bool AllDigits(const std::string &text)
{
  return text.find_first_not_of("0123456789") == std::string::npos;
}

void FuzzReadLong(FuzzedDataProvider &input)
{
  Buffer text = NewNumberText(input);
  uint8_t before[256];
  memcpy(before, text.get(), 256);
  const int32_t untouched = 0x5A5A5A5A;
  int32_t number = untouched;
  const int16_t result = PStringToLong(text.get(), &number);
  CHECK(result == NotANumber || result == PlainNumber || result == MinusNumber);
  if (memcmp(before, text.get(), 256) != 0)
  {
    CheckKept(text.get());
    CHECK(AllDigits(Chars(text.get())));
  }
  if (result == NotANumber)
  {
    CHECK(number == untouched);
    return;
  }
  const std::string digits = Chars(text.get());
  CHECK(AllDigits(digits));
  const int32_t magnitude = digits.size() > 9 ? 2147483647 : atoi(digits.c_str());
  CHECK(number == (result == MinusNumber ? -magnitude : magnitude));
}

void FuzzReadDouble(FuzzedDataProvider &input)
{
  Buffer text = NewNumberText(input);
  const double untouched = -12345.5;
  double number = untouched;
  const int16_t result = PStringToDouble(text.get(), &number);
  CHECK(result == NotANumber || result == PlainNumber || result == MinusNumber);
  if (result == NotANumber)
    CHECK(memcmp(&number, &untouched, sizeof number) == 0);
  else
    CHECK(isfinite(number));
}

void FuzzWriteLong(FuzzedDataProvider &input)
{
  const int32_t value = input.ConsumeIntegral<int32_t>();
  Buffer text = NewPString(input);
  LongToPString(value, text.get());
  CheckKept(text.get());
  CHECK(Chars(text.get()) == std::to_string(value));
  if (value < -999999999 || value > 999999999)
    return;
  int32_t back = 0;
  CHECK(PStringToLong(text.get(), &back) == (value < 0 ? MinusNumber : PlainNumber));
  CHECK(back == value);
}

// Empty, or an optional minus sign, digits, a full stop and digits.
bool WellFormed(const std::string &text)
{
  if (text.empty())
    return true;
  const size_t digits = text[0] == '-' ? 1 : 0;
  const size_t stop = text.find('.');
  if (stop == std::string::npos || stop == digits || stop + 1 == text.size())
    return false;
  return AllDigits(text.substr(digits, stop - digits)) && AllDigits(text.substr(stop + 1));
}

void FuzzWriteDouble(FuzzedDataProvider &input)
{
  double value;
  const int16_t decimals =
      input.ConsumeBool() ? input.ConsumeIntegralInRange<int16_t>(-2, 12) : input.ConsumeIntegral<int16_t>();
  if (input.ConsumeBool())
  {
    const uint64_t bits = input.ConsumeIntegral<uint64_t>();
    memcpy(&value, &bits, sizeof value);
  }
  else
  {
    value = input.ConsumeIntegralInRange<int64_t>(-10000000000LL, 10000000000LL) /
            IntegerPower(10, input.ConsumeIntegralInRange<uint16_t>(0, 12));
  }
  Buffer text = NewBuffer(256);
  memset(text.get(), 0, 256);
  DoubleToPString(text.get(), value, decimals);
  CheckKept(text.get());
  const std::string written = Chars(text.get());
  if (written.size() < 254)
    CHECK(WellFormed(written));
  // The readers take at most nine digits before and after the mark.
  if (!isfinite(value) || decimals < 0 || decimals > 9 || fabs(value) >= 999999999.0)
    return;
  if (!(fabs(value) * IntegerPower(10, decimals) < 4294967296.0))
    return;
  // Within its range the text holds the value rounded to the count of
  // decimals, and reads back as that.
  CHECK(!written.empty());
  CHECK(written.size() - written.find('.') - 1 <= static_cast<size_t>(decimals > 0 ? decimals : 1));
  double back = 0;
  CHECK(PStringToDouble(text.get(), &back) != NotANumber);
  const double step = IntegerPower(10, decimals);
  if (!(fabs(back - value) <= 0.5 / step + fabs(value) * 1e-12 + 1e-300))
    fprintf(stderr, "%.17g with %d decimals: \"%s\" reads as %.17g\n", value, decimals, written.c_str(), back);
  CHECK(fabs(back - value) <= 0.5 / step + fabs(value) * 1e-12 + 1e-300);
}

void FuzzPower(FuzzedDataProvider &input)
{
  static const double exact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const uint16_t exponent = input.ConsumeIntegralInRange<uint16_t>(0, 22);
  CHECK(IntegerPower(10, exponent) == exact[exponent]);
  const uint32_t base = input.ConsumeIntegral<uint32_t>();
  CHECK(IntegerPower(base, 1) == static_cast<double>(base));
  CHECK(IntegerPower(base, 0) == 1.0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  FuzzedDataProvider input(data, size);
  switch (input.ConsumeIntegralInRange<int>(0, 4))
  {
    case 0: FuzzReadLong(input); break;
    case 1: FuzzReadDouble(input); break;
    case 2: FuzzWriteLong(input); break;
    case 3: FuzzWriteDouble(input); break;
    case 4: FuzzPower(input); break;
  }
  return 0;
}
