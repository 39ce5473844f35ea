/*
 * Does small arithmetic on 16-bit rectangles, ticks and ratios without keeping state of its own.
 * The rectangle routines compute in int and narrow through one helper, so overflow wraps the same
 * way in each.
 */
#include "small.h"

#include <stdlib.h>
#include <windows.h>

namespace {

int16_t Wrap16(int value)
{
  // 32767 + 1 becomes -32768.
  return static_cast<int16_t>(static_cast<uint16_t>(value));
}

}  // namespace

bool SetRect16(Rect16 *rect, int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
  if (!rect)
    return false;
  rect->y1 = y1;
  rect->x1 = x1;
  rect->y2 = y2;
  rect->x2 = x2;
  return true;
}

bool OffsetRect16(Rect16 *rect, int16_t dx, int16_t dy)
{
  if (!rect)
    return false;
  rect->x1 = Wrap16(rect->x1 + dx);
  rect->x2 = Wrap16(rect->x2 + dx);
  rect->y1 = Wrap16(rect->y1 + dy);
  rect->y2 = Wrap16(rect->y2 + dy);
  return true;
}

bool InsetRect16(Rect16 *rect, int16_t dx, int16_t dy)
{
  if (!rect)
    return false;
  rect->y1 = Wrap16(rect->y1 + dy);
  rect->y2 = Wrap16(rect->y2 - dy);
  rect->x1 = Wrap16(rect->x1 + dx);
  rect->x2 = Wrap16(rect->x2 - dx);
  return true;
}

bool PointInRect16(uint32_t point, const Rect16 *rect)
{
  // Both halves are signed: 0xFFFF0005 is x = -1, y = 5.
  const int16_t x = Wrap16(static_cast<int>(point >> 16));
  const int16_t y = Wrap16(static_cast<int>(point & 0xFFFF));
  return rect->x1 <= x && x < rect->x2 && rect->y1 <= y && y < rect->y2;
}

uint32_t TickCount60()
{
  // The tick count wraps after about 49.7 days, and this value then falls back to 0.
  return GetTickCount() / 17;
}

int RandomValue()
{
  return rand();
}

int32_t FixedRatio(int16_t a, int16_t b)
{
  if (b == 0)
    return a >= 0 ? 0x7FFFFFFF : -0x7FFFFFFF;
  // The one quotient beyond 32 bits, 2^31, saturates like a division by 0.
  if (a == -32768 && b == -1)
    return 0x7FFFFFFF;
  // The product stays within 32 bits, as -32768 * 65536 is exactly -2^31. For 1 / 2 the result is
  // 32768, which is 0.5.
  return static_cast<int32_t>(a) * 65536 / b;
}
