// Rectangles of 16-bit coordinates, the coarse tick count, the random number
// and the 16.16 ratio of the host-utility library.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <windows.h>

#include <string>

#include "hostutil/small.h"
#include "import_hook.h"
#include "test_support.h"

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

// GetTickCount as this program imports it: the library's code in the
// program calls it through that import.
DWORD g_fakeTicks = 0;
DWORD WINAPI FakeTickCount()
{
  return g_fakeTicks;
}

TEST(TickCount60, IsMillisecondsSinceStartDividedBy17)
{
  const struct
  {
    DWORD milliseconds;
    uint32_t ticks;
  } cases[] = {
      {0, 0},
      {16, 0},
      {17, 1},
      {1700, 100},
      {1716, 100},
      {1717, 101},
      {0x7FFFFFFF, 126322567},
      {0xFFFFFFFE, 252645134},
      {0xFFFFFFFF, 252645135},  // the largest value
      {0, 0},                   // the millisecond count has wrapped: the ticks start again
      {17, 1},
  };
  {
    testing_support::ImportHook hook(GetModuleHandleA(nullptr), "kernel32.dll", "GetTickCount",
                                     reinterpret_cast<void *>(FakeTickCount));
    ASSERT_TRUE(hook.hooked());
    for (const auto &c : cases)
    {
      SCOPED_TRACE(c.milliseconds);
      g_fakeTicks = c.milliseconds;
      EXPECT_EQ(c.ticks, TickCount60());
    }
  }
  // And on the live count.
  const DWORD before = GetTickCount() / 17;
  const uint32_t ticks = TickCount60();
  const DWORD after = GetTickCount() / 17;
  EXPECT_LE(before, ticks);
  EXPECT_LE(ticks, after);
}

// The runtime's generator is one for each thread; a new thread's starts
// from the default seed.
struct Draws
{
  int values[8] = {};
  bool drawn = false;
  bool inRange = true;  // and the thousand values after them lie in 0 to 32767
};

void OnNewThread(LPTHREAD_START_ROUTINE run, Draws *draws)
{
  HANDLE thread = CreateThread(nullptr, 0, run, draws, 0, nullptr);
  ASSERT_NE(nullptr, thread);
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
}

DWORD WINAPI DrawFromNewGenerator(void *out)
{
  Draws *draws = static_cast<Draws *>(out);
  for (int &value : draws->values)
    value = rand();
  draws->drawn = true;
  return 0;
}

DWORD WINAPI LoadPluginAndDraw(void *out)
{
  Draws *draws = static_cast<Draws *>(out);
  HMODULE module = LoadLibraryA((testing_support::BinDir() + "Huemill.8bc").c_str());
  if (!module)
    return 1;
  const std::string map = testing_support::ReadFileBytes(testing_support::BinDir() + "Huemill.8bc.map");
  int (*randomValue)() = reinterpret_cast<int (*)()>(testing_support::MappedAddress(module, map, "RandomValue()"));
  if (randomValue)
  {
    for (int &value : draws->values)
      value = randomValue();
    draws->drawn = true;
    for (int i = 0; i < 1000; ++i)
    {
      int value = randomValue();
      draws->inRange = draws->inRange && value >= 0 && value <= 32767;
    }
  }
  FreeLibrary(module);
  return 0;
}

// Huemill.8bc's own routine is never seeded, neither by itself nor by the
// DLL's start-up: loaded on a new thread, whose generator it then draws
// from, it gives the first values of a new thread's unseeded generator.
TEST(RandomValue, IsTheRuntimeGeneratorUnseeded)
{
  ASSERT_EQ(nullptr, GetModuleHandleA("Huemill.8bc"));  // its start-up runs on the new thread
  Draws fresh, plugin;
  OnNewThread(DrawFromNewGenerator, &fresh);
  OnNewThread(LoadPluginAndDraw, &plugin);
  ASSERT_TRUE(fresh.drawn);
  ASSERT_TRUE(plugin.drawn) << "the DLL or its routine was not found";
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(fresh.values[i], plugin.values[i]) << i;
  EXPECT_TRUE(plugin.inRange);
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
