#include "colors.h"

#include "table_checks.h"

namespace {

const int kModeCount = 18;
const int16_t kNoSpace = -1;
const int16_t kCallerDefault = 0;  // stands in the channel table for modes 7 and 14

const int16_t kChannelsForMode[kModeCount] = {1, 1, 3, 3, 4, 3, 3, kCallerDefault, 1,
                                              3, 1, 3, 3, 4, kCallerDefault, 1, 3, 1};
const int16_t kSpaceForMode[kModeCount] = {-1, 4, -1, 0, 2, 5, 1, -1, 4, 3, 4, 0, 3, 2, -1, 4, 0, 4};

bool InTables(int16_t mode)
{
  return mode >= 0 && mode < kModeCount;
}

// The request's colour is the host's answer once its procedure succeeded.
HostResult CallColorProc(HostColorProc proc, ColorProcRequest *request, ColorQuad *color)
{
  const HostResult code = proc(request);
  if (code == NoErrorCode)
    CopyColorQuad(color, &request->requestColor);
  return code;
}

}  // namespace

HostResult SetColorQuad(ColorQuad *color, uint16_t a, uint16_t b, uint16_t c, uint16_t d)
{
  if (!color)
    return NullArgumentCode;
  color->components[0] = a;
  color->components[1] = b;
  color->components[2] = c;
  color->components[3] = d;
  return NoErrorCode;
}

HostResult CopyColorQuad(ColorQuad *destination, const ColorQuad *source)
{
  if (!destination || !source)
    return NullArgumentCode;
  for (int i = 0; i < 4; ++i)
    destination->components[i] = source->components[i];
  return NoErrorCode;
}

HostResult ColorQuadTo16Bit(ColorQuad *destination, const ColorQuad *source)
{
  if (!destination || !source)
    return NullArgumentCode;
  for (int i = 0; i < 4; ++i)
    destination->components[i] = static_cast<uint16_t>(source->components[i] << 8);
  return NoErrorCode;
}

HostResult ColorQuadTo8Bit(ColorQuad *destination, const ColorQuad *source)
{
  if (!destination || !source)
    return NullArgumentCode;
  for (int i = 0; i < 4; ++i)
    destination->components[i] = static_cast<uint16_t>(source->components[i] >> 8);
  return NoErrorCode;
}

int16_t ChannelsForMode(int16_t mode, int16_t fallback)
{
  if (!InTables(mode) || kChannelsForMode[mode] == kCallerDefault)
    return fallback;
  return kChannelsForMode[mode];
}

int16_t SpaceForMode(int16_t mode)
{
  return InTables(mode) ? kSpaceForMode[mode] : kNoSpace;
}

HostResult ResetColorProcRequest(ColorProcRequest *request)
{
  if (!request)
    return NullArgumentCode;
  SetColorQuad(&request->requestColor, 0, 0, 0, 0);
  request->requestSelector = ColorConvertSelector;
  request->fromSpace = 0;
  request->toSpace = kNoSpace;
  request->reserved12 = 0;
  request->reserved16 = 0;
  request->reserved28 = 0;
  request->pickParameter = 0;
  request->requestSize = sizeof(ColorProcRequest);
  return NoErrorCode;
}

HostResult HostColorConvert(HostColorProc proc, int16_t fromSpace, int16_t toSpace, ColorQuad *color)
{
  if (!ColorProcPresent(proc))
    return MissingHostProcCode;
  if (!color)
    return NullArgumentCode;
  ColorProcRequest request = {};  // the host finds 0 in the two bytes nothing writes
  ResetColorProcRequest(&request);
  CopyColorQuad(&request.requestColor, color);
  request.fromSpace = fromSpace;
  request.toSpace = toSpace;
  return CallColorProc(proc, &request, color);
}

HostResult HostColorPick(HostColorProc proc, uint32_t parameter, int16_t *space, ColorQuad *color)
{
  if (!ColorProcPresent(proc))
    return MissingHostProcCode;
  if (!color || !space)
    return NullArgumentCode;
  ColorProcRequest request = {};
  ResetColorProcRequest(&request);
  request.requestSelector = ColorPickSelector;
  request.pickParameter = parameter;
  request.fromSpace = *space;
  CopyColorQuad(&request.requestColor, color);
  const HostResult code = CallColorProc(proc, &request, color);
  if (code == NoErrorCode)
    *space = request.toSpace;
  return code;
}
