// Number texts of the host-utility library. The test program's x87 unit is
// set to extended precision, as in a host that leaves it so: every result
// must still be the one of plain double arithmetic.
#include <gtest/gtest.h>

#include <float.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "hostutil/numbers.h"
#include "pstring_buffer.h"

using testing_support::PStringBuffer;

namespace {

class ExtendedPrecision : public testing::Test
{
 protected:
  void SetUp() override
  {
    saved = _controlfp(0, 0);
    _controlfp(_PC_64, _MCW_PC);
    ASSERT_EQ(static_cast<unsigned>(_PC_64), _controlfp(0, 0) & _MCW_PC);
    // The x87 unit now really rounds differently from double arithmetic.
    volatile long double x87 = 2.675;
    x87 = x87 * 100;
    ASSERT_NE(267.5L, x87);
  }
  void TearDown() override { _controlfp(saved, _MCW_PC); }

  unsigned saved = 0;
};

std::string Written(double value, int16_t decimals)
{
  PStringBuffer text;
  ClearPString(text.text);
  DoubleToPString(text.text, value, decimals);
  EXPECT_TRUE(text.kept());
  EXPECT_TRUE(text.guardIntact());
  return text.chars();
}

TEST(IntegerPower, MultipliesAsDoubles)
{
  EXPECT_EQ(1.0, IntegerPower(10, 0));
  EXPECT_EQ(1000.0, IntegerPower(10, 3));
  EXPECT_EQ(1024.0, IntegerPower(2, 10));
  EXPECT_EQ(1e22, IntegerPower(10, 22));
  EXPECT_EQ(4294967295.0 * 4294967295.0, IntegerPower(4294967295u, 2));
  EXPECT_TRUE(isinf(IntegerPower(10, 400)));
}

TEST(LongToPString, WritesDecimalText)
{
  const struct
  {
    int32_t value;
    const char *text;
  } cases[] = {{0, "0"}, {7, "7"}, {-7, "-7"}, {1234567890, "1234567890"},
               {2147483647, "2147483647"}, {-2147483647 - 1, "-2147483648"}};
  for (const auto &c : cases)
  {
    SCOPED_TRACE(c.value);
    PStringBuffer text("old");
    LongToPString(c.value, text.text);
    EXPECT_EQ(c.text, text.chars());
    EXPECT_TRUE(text.kept());
  }
}

TEST_F(ExtendedPrecision, DoubleToPStringRoundsTheScaledNumberHalfUp)
{
  const struct
  {
    double value;
    int16_t decimals;
    const char *text;
  } cases[] = {
      // value  decimals text
      {2.502, 3, "2.502"},
      {2.5, 1, "2.5"},
      {3.0, 1, "3.0"},
      {4.0, 1, "4.0"},
      {7.02, 2, "7.02"},
      {0.125, 2, "0.13"},   // an exact half rounds up
      {2.675, 2, "2.68"},   // 267.5 in doubles, just below it in extended precision
      {1.005, 2, "1.0"},    // just below 100.5; the last decimal, 0, is dropped
      {12.3456, 2, "12.35"},
      {9.96, 1, "10.0"},
      {2.5, 3, "2.5"},      // whole scaled number: all zeros go
      {2.1, 3, "2.1"},      // whole in doubles, not in extended precision
      {32.2, 3, "32.20"},   // not whole: only one zero goes
      {-0.3, 1, "-0.3"},
      {-2.5, 1, "-2.5"},
      {-2.675, 2, "-2.68"},
      {0.0, 2, "0.0"},
      {-0.0, 2, "0.0"},     // a negative zero has no minus sign
      {0.001, 2, "0.0"},
      {0.05, 3, "0.05"},
      {123.456, 5, "123.456"},
      {0.000123, 6, "0.000123"},
  };
  for (const auto &c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.value << " with " << c.decimals);
    EXPECT_EQ(c.text, Written(c.value, c.decimals));
  }
}

TEST_F(ExtendedPrecision, DoubleToPStringWithoutDecimalsAndOutOfRange)
{
  const struct
  {
    double value;
    int16_t decimals;
    std::string text;
  } cases[] = {
      // A count of 0 (or below) rounds to a whole number and writes ".0".
      {100.0, 0, "100.0"},
      {2.5, 0, "3.0"},
      {2.4, 0, "2.0"},
      {-2.5, 0, "-3.0"},
      {0.4, 0, "0.0"},
      {2.5, -1, "3.0"},
      {2.5, -32768, "3.0"},
      // A scaled number of 2^32 or more: as many decimals as fit.
      {100.0, 9, "100.0"},
      {0.5, 12, "0.5"},
      {12.345678, 9, "12.345678"},  // 8 decimals fit
      {4294967295.7, 0, "4294967296.0"},
      {4294967295.0, 3, "4294967295.0"},
      // Not even the whole number fits, or no number at all: an empty text.
      {4294967296.0, 0, ""},
      {-1e10, 2, ""},
      {INFINITY, 2, ""},
      {-INFINITY, 2, ""},
      {NAN, 2, ""},
      // So many decimals that the text is cut at 254 characters.
      {1e-300, 308, "0." + std::string(252, '0')},
      {0.0, 32767, "0.0"},
  };
  for (const auto &c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.value << " with " << c.decimals);
    EXPECT_EQ(c.text, Written(c.value, c.decimals));
  }
}

// DoubleToPString done over in plain double arithmetic, for 1 to 6 decimals
// and scaled numbers below 2^31.
std::string Reference(double value, int decimals)
{
  const double magnitude = value < 0 ? -value : value;
  double power = 1;
  for (int i = 0; i < decimals; ++i)
    power = power * 10;
  const double scaled = magnitude * power;
  const int truncated = static_cast<int>(scaled);
  const double rest = scaled - truncated;
  std::string digits = std::to_string(rest * 10 >= 5 ? truncated + 1LL : truncated);
  while (digits.size() < size_t(decimals) + 1)
    digits.insert(0, "0");
  std::string whole = digits.substr(0, digits.size() - decimals);
  std::string fraction = digits.substr(digits.size() - decimals);
  if (fraction.size() > 1 && fraction.back() == '0')
    fraction.pop_back();
  if (rest == 0 || rest == 0.5)
    while (fraction.size() > 1 && fraction.back() == '0')
      fraction.pop_back();
  return (value < 0 ? "-" : "") + whole + "." + fraction;
}

TEST_F(ExtendedPrecision, DoubleToPStringAgreesWithDoubleArithmetic)
{
  srand(12345);
  for (int i = 0; i < 20000; ++i)
  {
    // Values with few decimals, where halves and near-halves are common.
    const int decimals = 1 + rand() % 6;
    const int written = rand() % 4 + 1;
    double divisor = 1;
    for (int k = 0; k < written; ++k)
      divisor *= 10;
    const double value = (rand() * 32768 + rand()) % 2000000 / divisor * (rand() % 2 ? 1 : -1);
    if (fabs(value) * IntegerPower(10, decimals) >= 2147483648.0)
      continue;
    SCOPED_TRACE(testing::Message() << value << " with " << decimals);
    ASSERT_EQ(Reference(value, decimals), Written(value, decimals));
  }
}

TEST(PStringToLong, ReadsAndRewritesTheText)
{
  const int32_t untouched = 12345;
  struct Case
  {
    std::string text;
    int16_t result;
    int32_t number;
    std::string after;
  } cases[] = {
      // text             result        number       text afterwards
      {" 42 ", PlainNumber, 42, "42"},
      {"-17", MinusNumber, -17, "17"},
      {"- 17", MinusNumber, -17, "17"},
      {"  -  17  ", MinusNumber, -17, "17"},
      {"0", PlainNumber, 0, "0"},
      {"007", PlainNumber, 7, "007"},
      {"-", MinusNumber, 0, ""},                  // a lone minus sign is a number
      {"1 2", NotANumber, untouched, "1"},
      {"12a", NotANumber, untouched, "12"},
      {"1-2", NotANumber, untouched, "1"},
      {"--5", NotANumber, untouched, ""},
      {"", NotANumber, untouched, ""},
      {"   ", NotANumber, untouched, "   "},     // neither digit nor minus: unchanged
      {"+5", NotANumber, untouched, "+5"},
      {"abc", NotANumber, untouched, "abc"},
      {"0000000001", PlainNumber, 2147483647, "0000000001"},  // ten digits
      {"-9999999999", MinusNumber, -2147483647, "9999999999"},
      {"999999999", PlainNumber, 999999999, "999999999"},
      {"-999999999", MinusNumber, -999999999, "999999999"},
      {std::string(255, '1'), PlainNumber, 2147483647, std::string(254, '1')},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE('"' + c.text + '"');
    PStringBuffer text(c.text);
    PStringBuffer before = text;
    int32_t number = untouched;
    EXPECT_EQ(c.result, PStringToLong(text.text, &number));
    EXPECT_EQ(c.number, number);
    EXPECT_EQ(c.after, text.chars());
    if (c.result == NotANumber && c.after == c.text)
      EXPECT_EQ(0, memcmp(&before, &text, sizeof text));
    else
      EXPECT_TRUE(text.kept());
    EXPECT_TRUE(text.guardIntact());
  }
}

TEST_F(ExtendedPrecision, PStringToDoubleReadsWholePartAndFraction)
{
  const double untouched = -99.0;
  const struct
  {
    const char *text;
    int16_t result;
    double number;
  } cases[] = {
      // text           result       number (as double arithmetic gives it)
      {"2.05", PlainNumber, 2 + 5 / 100.0},
      {"1,25", PlainNumber, 1 + 25 / 100.0},
      {"-2.5", MinusNumber, -2 - 5 / 10.0},
      {"-0.5", MinusNumber, -0.5},
      {"-.5", MinusNumber, -0.5},
      {".5", PlainNumber, 0.5},
      {"5.", PlainNumber, 5.0},
      {"5", PlainNumber, 5.0},
      {" 12 . 5 ", PlainNumber, 12.5},
      {"abc.5", PlainNumber, 0.5},   // the whole part is no number and counts as 0
      {"2.5x", PlainNumber, 2.0},    // the fraction is no number and counts as 0
      {"1.2.3", PlainNumber, 0.3},   // split at the last mark; "1.2" is no number
      {"2.-5", MinusNumber, 2.5},    // a minus in the fraction subtracts it
      {"0.1234567890", PlainNumber, 2147483647 / 1e10},
      {"123.456", PlainNumber, 123 + 456 / 1000.0},
      {"abc", NotANumber, untouched},
      {"", NotANumber, untouched},
      {".", NotANumber, untouched},
  };
  for (const auto &c : cases)
  {
    SCOPED_TRACE(c.text);
    PStringBuffer text(c.text);
    double number = untouched;
    EXPECT_EQ(c.result, PStringToDouble(text.text, &number));
    EXPECT_EQ(c.number, number);
    EXPECT_TRUE(text.guardIntact());
  }
}

TEST_F(ExtendedPrecision, PStringToDoubleAgreesWithDoubleArithmetic)
{
  srand(54321);
  for (int i = 0; i < 20000; ++i)
  {
    const int whole = rand() % 100000;
    const int digits = 1 + rand() % 9;
    std::string fraction;
    for (int k = 0; k < digits; ++k)
      fraction += static_cast<char>('0' + rand() % 10);
    const std::string written = std::to_string(whole) + "." + fraction;
    SCOPED_TRACE(written);
    double power = 1;
    for (int k = 0; k < digits; ++k)
      power = power * 10;
    const double expected = whole + atoi(fraction.c_str()) / power;
    PStringBuffer text(written);
    double number = 0;
    ASSERT_EQ(PlainNumber, PStringToDouble(text.text, &number));
    ASSERT_EQ(expected, number);
  }
}

TEST(NumberTexts, WholeNumbersRoundTrip)
{
  for (int32_t value : {0, 1, -1, 999999999, -999999999, 123456, -54321})
  {
    SCOPED_TRACE(value);
    PStringBuffer text;
    LongToPString(value, text.text);
    int32_t back = 0;
    EXPECT_EQ(value < 0 ? MinusNumber : PlainNumber, PStringToLong(text.text, &back));
    EXPECT_EQ(value, back);
  }
}

}  // namespace
