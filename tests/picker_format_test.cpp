// Formatted text into a fixed buffer: cut to fit and always terminated.
#include <gtest/gtest.h>

#include <string.h>

#include "format_text.h"

namespace {

TEST(FormatText, CutsToTheBufferAndAlwaysTerminates)
{
  struct Case
  {
    size_t size;
    const char *argument;
    const char *expected;
  } cases[] = {
      // size argument   expected
      {16, "abc", "<abc>"},
      {8, "abcde", "<abcde>"},   // exactly fills the buffer with its zero
      {7, "abcde", "<abcde"},    // one byte short: cut, and still ended
      {2, "abcde", "<"},
      {1, "abcde", ""},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.size);
    char buffer[32];
    memset(buffer, 'X', sizeof buffer);
    int written = FormatText(buffer, c.size, "<%s>", c.argument);
    EXPECT_STREQ(c.expected, buffer);
    EXPECT_EQ(static_cast<int>(strlen(c.expected)), written);
    EXPECT_EQ('X', buffer[c.size]);  // nothing beyond the buffer
  }
}

TEST(FormatText, Numbers)
{
  char buffer[64];
  FormatText(buffer, sizeof buffer, "%d %d %d %d", 0, 255, 128, -32768);
  EXPECT_STREQ("0 255 128 -32768", buffer);
}

}  // namespace
