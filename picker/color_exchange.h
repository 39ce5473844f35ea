// The pick itself: hand the host's colour to the colour explorer application,
// wait for it to end, and read the colour it chose back from its result file.
#pragma once

#include "globals.h"

// The product's key under HKEY_LOCAL_MACHINE, read and never written.
extern const char ProductRegistryKey[];

// Runs one pick on the block that globals names. Gives true when a colour came
// back from this pick's result file and was written into the block.
bool PickWithColorExplorer(PickerGlobals *globals);

// Two hexadecimal characters, high digit first, to 0..255; any character that
// is no hexadecimal digit counts as 0.
uint16_t HexPairToByte(char high, char low);
