// Colours of four 16-bit components, the host's image modes as channel
// counts and colour spaces, and the two calls of the host's colour
// procedure: convert a colour between colour spaces, and let the host pick
// one. The destination comes before the source.
#pragma once

#include "host_records.h"

// NullArgumentCode when the address is null; then nothing is written.
HostResult SetColorQuad(ColorQuad *color, uint16_t a, uint16_t b, uint16_t c, uint16_t d);
HostResult CopyColorQuad(ColorQuad *destination, const ColorQuad *source);
// Each component times 256, kept to 16 bits: 255 gives 65280.
HostResult ColorQuadTo16Bit(ColorQuad *destination, const ColorQuad *source);
// Each component's high byte: 65535 gives 255.
HostResult ColorQuadTo8Bit(ColorQuad *destination, const ColorQuad *source);

// Image modes 0 to 17; fallback for the others and for modes 7 and 14.
int16_t ChannelsForMode(int16_t mode, int16_t fallback);
// -1 for a mode without a colour space and for modes outside 0 to 17.
int16_t SpaceForMode(int16_t mode);

// A convert request (selector 1) from space 0 to -1 with a zero colour and
// size 36; bytes 10 and 11 are left as they were.
HostResult ResetColorProcRequest(ColorProcRequest *request);

// MissingHostProcCode without a procedure, before anything else;
// NullArgumentCode without a colour. On success the colour holds the host's
// result in toSpace; on any other code it is left as it was.
HostResult HostColorConvert(HostColorProc proc, int16_t fromSpace, int16_t toSpace, ColorQuad *color);
// Hands the host *color in the colour space *space with the caller's
// parameter; on success both hold what the host picked (the space as the
// host left the request's toSpace, -1 unless it set it).
HostResult HostColorPick(HostColorProc proc, uint32_t parameter, int16_t *space, ColorQuad *color);
