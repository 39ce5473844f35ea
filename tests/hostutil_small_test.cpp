// Rectangles of 16-bit coordinates, the coarse tick count, the random number
// and the 16.16 ratio of the host-utility library.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <windows.h>

#include "hostutil/small.h"

namespace {

void ExpectRect(int16_t y1, int16_t x1, int16_t y2, int16_t x2, const Rect16 &rect)
{
  EXPECT_EQ(y1, rect.y1);
  EXPECT_EQ(x1, rect.x1);
  EXPECT_EQ(y2, rect.y2);
  EXPECT_EQ(x2, rect.x2);
}

uint32_t Point(int16_t x, int16_t y)
{
  return static_cast<uint32_t>(static_cast<uint16_t>(x)) << 16 | static_cast<uint16_t>(y);
}

TEST(Rect16, SetTakesXBeforeYAndStoresYFirst)
{
  Rect16 rect = {};
  EXPECT_TRUE(SetRect16(&rect, 10, 20, 30, 40));
  ExpectRect(20, 10, 40, 30, rect);
  EXPECT_FALSE(SetRect16(nullptr, 10, 20, 30, 40));
  EXPECT_FALSE(OffsetRect16(nullptr, 1, 1));
  EXPECT_FALSE(InsetRect16(nullptr, 1, 1));
}

TEST(Rect16, OffsetAndInsetWrapIn16Bits)
{
  Rect16 rect = {20, 10, 40, 30};
  EXPECT_TRUE(OffsetRect16(&rect, 5, -3));
  ExpectRect(17, 15, 37, 35, rect);

  rect = {20, 10, 40, 30};
  EXPECT_TRUE(InsetRect16(&rect, 2, 3));
  ExpectRect(23, 12, 37, 28, rect);
  EXPECT_TRUE(InsetRect16(&rect, -2, -3));  // a negative amount enlarges
  ExpectRect(20, 10, 40, 30, rect);

  rect = {0, 0, 32767, 32767};
  EXPECT_TRUE(OffsetRect16(&rect, 1, 1));
  ExpectRect(1, 1, -32768, -32768, rect);
  rect = {-32768, -32768, 0, 0};
  EXPECT_TRUE(InsetRect16(&rect, -1, -1));
  ExpectRect(32767, 32767, 1, 1, rect);
}

TEST(Rect16, PointInsideIncludesTheFirstBoundsOnly)
{
  const Rect16 rect = {20, 10, 40, 30};
  const Rect16 aroundZero = {-10, -10, 10, 10};
  const struct
  {
    int16_t x, y;
    const Rect16 *rect;
    bool inside;
  } cases[] = {
      {10, 20, &rect, true},   {30, 20, &rect, false}, {10, 40, &rect, false}, {29, 39, &rect, true},
      {9, 20, &rect, false},   {10, 19, &rect, false}, {-5, -5, &aroundZero, true},
      {-11, 0, &aroundZero, false}, {0, -11, &aroundZero, false}, {-10, 9, &aroundZero, true},
  };
  for (const auto &c : cases)
  {
    SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y);
    EXPECT_EQ(c.inside, PointInRect16(Point(c.x, c.y), c.rect));
  }
}

TEST(TickCount60, IsMillisecondsSinceStartDividedBy17)
{
  const DWORD before = GetTickCount() / 17;
  const uint32_t ticks = TickCount60();
  const DWORD after = GetTickCount() / 17;
  EXPECT_LE(before, ticks);
  EXPECT_LE(ticks, after);
}

TEST(RandomValue, IsTheRuntimeGeneratorUnseeded)
{
  srand(7);
  int expected[8];
  for (int &value : expected)
    value = rand();
  srand(7);
  for (int value : expected)
    EXPECT_EQ(value, RandomValue());
  for (int i = 0; i < 1000; ++i)
  {
    int value = RandomValue();
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 32767);
  }
}

TEST(FixedRatio, SixteenDotSixteenQuotientCutTowardZero)
{
  const struct
  {
    int16_t a, b;
    int32_t ratio;
  } cases[] = {
      {1, 2, 0x8000},       {1, 3, 21845},         {-1, 3, -21845},       {1, -3, -21845},
      {3, 1, 0x30000},      {0, 5, 0},             {0, 0, 0x7FFFFFFF},    {5, 0, 0x7FFFFFFF},
      {-5, 0, -0x7FFFFFFF}, {-32768, 1, -2147483647 - 1}, {32767, -1, -32767 * 65536},
      {-32768, -1, 0x7FFFFFFF},  // 2^31 does not fit: it saturates
  };
  for (const auto &c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
    EXPECT_EQ(c.ratio, FixedRatio(c.a, c.b));
  }
}

}  // namespace
