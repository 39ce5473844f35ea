// A PString buffer for the tests of the host-utility library: made from a
// std::string (up to 255 characters), the bytes behind the characters filled
// with a marker, and guard bytes right behind the 256 so that a write beyond
// the buffer shows.
#pragma once

#include <string.h>

#include <string>

#include "hostutil/text.h"

namespace testing_support {

struct PStringBuffer
{
  PString text;
  uint8_t guard[16];

  static const uint8_t Fill = 0xA5;
  static const uint8_t Guard = 0x5A;

  explicit PStringBuffer(const std::string &chars = "")
  {
    memset(text, Fill, sizeof text);
    memset(guard, Guard, sizeof guard);
    text[0] = static_cast<uint8_t>(chars.size());
    memcpy(text + 1, chars.data(), chars.size() > 255 ? 255 : chars.size());
  }
  std::string chars() const { return std::string(reinterpret_cast<const char *>(text + 1), text[0]); }
  // At most 254 characters with a zero byte right behind them.
  bool kept() const { return text[0] <= 254 && text[text[0] + 1] == 0; }
  bool guardIntact() const
  {
    for (uint8_t g : guard)
      if (g != Guard)
        return false;
    return true;
  }
};
static_assert(sizeof(PStringBuffer) == 256 + 16, "the guard lies right behind the buffer");

}  // namespace testing_support
