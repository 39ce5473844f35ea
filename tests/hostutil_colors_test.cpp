// Colours of four components, the image-mode tables, and the host's colour
// procedure as a stand-in that records the request it is handed.
#include <gtest/gtest.h>

#include <string.h>

#include <ostream>
#include <string>
#include <vector>

#include "hostutil/colors.h"
#include "test_support.h"

// Found by argument lookup, beside ColorQuad.
bool operator==(const ColorQuad &x, const ColorQuad &y)
{
  // Comparing bytes is sound because the components are an array of 16-bit integers, with no
  // padding between them.
  return memcmp(x.components, y.components, sizeof x.components) == 0;
}

// GoogleTest finds this by argument lookup and uses it in failure messages, which would otherwise
// show raw bytes.
void PrintTo(const ColorQuad &q, std::ostream *out)
{
  *out << q.components[0] << " " << q.components[1] << " " << q.components[2] << " " << q.components[3];
}

namespace {

using testing_support::Le16;
using testing_support::Le32;

// Needed inside the test macros, where the commas of a braced list would be taken as separating
// macro arguments.
ColorQuad Quad(uint16_t a, uint16_t b, uint16_t c, uint16_t d)
{
  return ColorQuad{{a, b, c, d}};
}

// A fill pattern that the expected results do not contain, so a component left unwritten, or
// written by mistake, stands out.
const ColorQuad kUntouched = Quad(0xA5A5, 0xA5A5, 0xA5A5, 0xA5A5);

TEST(ColorQuads, SetCopyAndScale)
{
  ColorQuad color = kUntouched;
  EXPECT_EQ(0, SetColorQuad(&color, 1, 2, 3, 65535));
  EXPECT_EQ(Quad(1, 2, 3, 65535), color);

  ColorQuad copy = kUntouched;
  EXPECT_EQ(0, CopyColorQuad(&copy, &color));
  EXPECT_EQ(color, copy);

  const ColorQuad eight = Quad(255, 0, 1, 4660);
  ColorQuad sixteen = kUntouched;
  EXPECT_EQ(0, ColorQuadTo16Bit(&sixteen, &eight));
  // Each component's low byte moves up by 8 bits: 255 * 256 = 65280, and 4660 is 0x1234, whose low
  // byte 52 gives 13312.
  EXPECT_EQ(Quad(65280, 0, 256, 13312), sixteen);  // 4660 loses its high byte 18

  const ColorQuad wide = Quad(65535, 256, 255, 33023);
  ColorQuad narrow = kUntouched;
  EXPECT_EQ(0, ColorQuadTo8Bit(&narrow, &wide));
  // The low byte is dropped without rounding: 33023 is 0x80FF and becomes 128, although it is
  // nearly 129 * 256.
  EXPECT_EQ(Quad(255, 1, 0, 128), narrow);

  // In place, component by component.
  ColorQuad same = Quad(255, 128, 1, 0);
  // Source and destination may be the same object. Values up to 255 survive the way to 16 bits and
  // back exactly.
  ColorQuadTo16Bit(&same, &same);
  EXPECT_EQ(Quad(65280, 32768, 256, 0), same);
  ColorQuadTo8Bit(&same, &same);
  EXPECT_EQ(Quad(255, 128, 1, 0), same);
}

TEST(ColorQuads, NullAddressesWriteNothing)
{
  EXPECT_EQ(NullArgumentCode, SetColorQuad(nullptr, 1, 2, 3, 4));
  ColorQuad color = kUntouched;
  const ColorQuad source = Quad(1, 2, 3, 4);
  // The three functions share a signature, so one loop holds them to the same rule: if either
  // address is null, the destination stays as it was.
  for (HostResult (*copy)(ColorQuad *, const ColorQuad *) : {CopyColorQuad, ColorQuadTo16Bit, ColorQuadTo8Bit})
  {
    EXPECT_EQ(NullArgumentCode, copy(&color, nullptr));
    EXPECT_EQ(NullArgumentCode, copy(nullptr, &source));
    EXPECT_EQ(NullArgumentCode, copy(nullptr, nullptr));
    EXPECT_EQ(kUntouched, color);
  }
}

TEST(ImageModes, ChannelsAndSpacesWithTheirDefaults)
{
  // No mode has 9 channels, so a 9 in the table below marks a mode that falls back to the caller's
  // default: modes 7 and 14.
  const int16_t kDefault = 9;
  const int16_t channels[18] = {1, 1, 3, 3, 4, 3, 3, kDefault, 1, 3, 1, 3, 3, 4, kDefault, 1, 3, 1};
  const int16_t spaces[18] = {-1, 4, -1, 0, 2, 5, 1, -1, 4, 3, 4, 0, 3, 2, -1, 4, 0, 4};
  for (int16_t mode = 0; mode < 18; ++mode)
  {
    SCOPED_TRACE(mode);
    EXPECT_EQ(channels[mode], ChannelsForMode(mode, kDefault));
    EXPECT_EQ(spaces[mode], SpaceForMode(mode));
  }
  for (int16_t mode : {-32768, -5, -1, 18, 19, 32767})
  {
    SCOPED_TRACE(mode);
    EXPECT_EQ(kDefault, ChannelsForMode(mode, kDefault));
    // The default is handed back as it is, even when negative.
    EXPECT_EQ(-3, ChannelsForMode(mode, -3));
    EXPECT_EQ(-1, SpaceForMode(mode));
  }
  // Mode 7 lies within the range of modes and still gives the default.
  EXPECT_EQ(0, ChannelsForMode(7, 0));
}

// The explicit size keeps zero bytes, at which a plain C string would end.
std::string Bytes(const void *data, size_t size)
{
  return std::string(static_cast<const char *>(data), size);
}

// A request as the host reads it, bytes 10 and 11 given.
std::string RequestBytes(int16_t selector, int16_t from, int16_t to, const std::string &bytes10, ColorQuad color,
                         uint32_t parameter)
{
  std::string colorBytes;
  for (uint16_t c : color.components)
    colorBytes += Le16(c);
  // The fields add up to the leading 36: the colour starts at byte 20 and the parameter fills
  // bytes 32 to 35.
  return Le32(36) + Le16(static_cast<uint16_t>(selector)) + Le16(static_cast<uint16_t>(from)) +
         Le16(static_cast<uint16_t>(to)) + bytes10 + Le32(0) + Le32(0) + colorBytes + Le32(0) + Le32(parameter);
}

TEST(ColorProcRequests, ResetWritesAllButBytesTenAndEleven)
{
  ColorProcRequest request;
  // Filling the request first shows which bytes the reset leaves alone: only 10 and 11 still hold
  // the pattern.
  memset(&request, 0xA5, sizeof request);
  EXPECT_EQ(0, ResetColorProcRequest(&request));
  EXPECT_EQ(RequestBytes(1, 0, -1, "\xA5\xA5", Quad(0, 0, 0, 0), 0), Bytes(&request, sizeof request));
  EXPECT_EQ(NullArgumentCode, ResetColorProcRequest(nullptr));
}

// The host's colour procedure: records the request's bytes, then answers
// with its own colour and space.
struct StandInColorProc
{
  static HostResult Proc(ColorProcRequest *request)
  {
    // Copied before the answer is written into the same request, so the log holds what the caller
    // sent and outlives the request.
    seen.push_back(Bytes(request, sizeof *request));
    // A failing host writes nothing, so the refusal tests check the caller's own handling of the
    // code.
    if (code == 0)
    {
      request->requestColor = answer;
      if (answerSpace != kLeaveSpace)
        request->toSpace = answerSpace;
    }
    return code;
  }
  // This state is static and shared by the tests, so each test has to reset it before use. The
  // answer colour is not reset.
  static void Reset(HostResult newCode = 0, int16_t newSpace = 3)
  {
    seen.clear();
    code = newCode;
    answerSpace = newSpace;
  }

  // A marker and not a space: with it the request's own target space stays in place.
  static const int16_t kLeaveSpace = 0x7777;
  static std::vector<std::string> seen;
  static HostResult code;
  static int16_t answerSpace;
  static ColorQuad answer;
};
std::vector<std::string> StandInColorProc::seen;
HostResult StandInColorProc::code = 0;
int16_t StandInColorProc::answerSpace = 3;
ColorQuad StandInColorProc::answer = Quad(11, 22, 33, 44);

// The length has to be given, since a string made from the literal alone would stop at its first
// zero byte.
const std::string kZeroBytes10("\0\0", 2);

TEST(HostColorConvert, HandsTheColourAndSpacesToTheHostAndTakesItsAnswer)
{
  StandInColorProc::Reset();
  ColorQuad color = Quad(100, 200, 300, 400);
  EXPECT_EQ(0, HostColorConvert(StandInColorProc::Proc, 2, 5, &color));
  ASSERT_EQ(1u, StandInColorProc::seen.size());
  // Unlike a bare reset, the conversion sends bytes 10 and 11 as zeros, so no leftover memory
  // reaches the host.
  EXPECT_EQ(RequestBytes(1, 2, 5, kZeroBytes10, Quad(100, 200, 300, 400), 0), StandInColorProc::seen[0]);
  EXPECT_EQ(StandInColorProc::answer, color);

  StandInColorProc::Reset(-1);
  color = Quad(1, 2, 3, 4);
  EXPECT_EQ(-1, HostColorConvert(StandInColorProc::Proc, 0, 1, &color));
  EXPECT_EQ(Quad(1, 2, 3, 4), color);  // a refusal leaves it
}

TEST(HostColorPick, HandsTheColourSpaceAndParameterAndTakesThePick)
{
  StandInColorProc::Reset(0, 4);
  ColorQuad color = Quad(5, 6, 7, 8);
  int16_t space = 2;
  EXPECT_EQ(0, HostColorPick(StandInColorProc::Proc, 0xCAFEF00Du, &space, &color));
  ASSERT_EQ(1u, StandInColorProc::seen.size());
  // A pick differs from a conversion in its selector, 0 instead of 1. The caller's space goes in
  // as the source, the target is -1, and the parameter takes the last four bytes.
  EXPECT_EQ(RequestBytes(0, 2, -1, kZeroBytes10, Quad(5, 6, 7, 8), 0xCAFEF00Du), StandInColorProc::seen[0]);
  EXPECT_EQ(StandInColorProc::answer, color);
  EXPECT_EQ(4, space);

  // A host that leaves the space hands -1 back.
  StandInColorProc::Reset(0, StandInColorProc::kLeaveSpace);
  // The space is read back from the request's target field, which was sent as -1, so the caller's
  // 2 is replaced even though the host wrote no space.
  space = 2;
  EXPECT_EQ(0, HostColorPick(StandInColorProc::Proc, 0, &space, &color));
  EXPECT_EQ(-1, space);

  // When the host fails, neither the colour nor the space is copied back.
  StandInColorProc::Reset(-128);
  color = Quad(5, 6, 7, 8);
  space = 2;
  EXPECT_EQ(-128, HostColorPick(StandInColorProc::Proc, 0, &space, &color));
  EXPECT_EQ(Quad(5, 6, 7, 8), color);
  EXPECT_EQ(2, space);
}

TEST(HostColorServices, AMissingProcedureComesBeforeMissingArguments)
{
  StandInColorProc::Reset();
  ColorQuad color = kUntouched;
  int16_t space = 2;
  // All the arguments are missing here, and the answer is still the code for the missing
  // procedure, which fixes the order of the tests.
  EXPECT_EQ(MissingHostProcCode, HostColorConvert(nullptr, 0, 1, nullptr));
  EXPECT_EQ(MissingHostProcCode, HostColorConvert(nullptr, 0, 1, &color));
  EXPECT_EQ(MissingHostProcCode, HostColorPick(nullptr, 0, nullptr, nullptr));
  EXPECT_EQ(MissingHostProcCode, HostColorPick(nullptr, 0, &space, &color));
  EXPECT_EQ(NullArgumentCode, HostColorConvert(StandInColorProc::Proc, 0, 1, nullptr));
  EXPECT_EQ(NullArgumentCode, HostColorPick(StandInColorProc::Proc, 0, nullptr, &color));
  EXPECT_EQ(NullArgumentCode, HostColorPick(StandInColorProc::Proc, 0, &space, nullptr));
  // Null arguments are caught before the host is called, so the procedure sees no request.
  EXPECT_TRUE(StandInColorProc::seen.empty());
  EXPECT_EQ(kUntouched, color);
  EXPECT_EQ(2, space);
}

}  // namespace
