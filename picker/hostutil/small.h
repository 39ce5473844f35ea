// Rectangles of 16-bit coordinates, a coarse tick count, a random number and
// the ratio of two 16-bit numbers.
#pragma once

#include <stddef.h>
#include <stdint.h>

// Stored y bound first; the first bounds are inclusive, the second exclusive.
struct Rect16
{
  int16_t y1;
  int16_t x1;
  int16_t y2;
  int16_t x2;
};
static_assert(offsetof(Rect16, y1) == 0, "y1");
static_assert(offsetof(Rect16, x1) == 2, "x1");
static_assert(offsetof(Rect16, y2) == 4, "y2");
static_assert(offsetof(Rect16, x2) == 6, "x2");
static_assert(sizeof(Rect16) == 8, "Rect16");

// Coordinate arithmetic wraps around in 16 bits. The three setters give
// false, and change nothing, when no rectangle is given.
bool SetRect16(Rect16 *rect, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
bool OffsetRect16(Rect16 *rect, int16_t dx, int16_t dy);
// Moves every side inwards; a negative amount makes the rectangle larger.
bool InsetRect16(Rect16 *rect, int16_t dx, int16_t dy);
// point: x in the high 16 bits, y in the low 16 bits.
bool PointInRect16(uint32_t point, const Rect16 *rect);

// Milliseconds since Windows started, divided by 17: about 59 a second.
uint32_t TickCount60();
// The runtime library's pseudo-random number, 0 to 32767 (never seeded here).
int RandomValue();
// a / b as 16.16 fixed point, cut toward zero. b = 0 gives 0x7FFFFFFF for a
// of 0 or above and -0x7FFFFFFF below; -32768 / -1 gives 0x7FFFFFFF.
int32_t FixedRatio(int16_t a, int16_t b);
