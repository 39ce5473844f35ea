// The tool's edit options: start the colour explorer application and return
// while it runs.
#pragma once

#include "records.h"

// The product's key under HKEY_LOCAL_MACHINE, read and never written.
extern const char ProductRegistryKey[];

// Starts the application named by the value "exe" with "0 255 255 255",
// waits 1 ms for it and returns 0 whatever happened.
int32_t LaunchColorExplorer(ToolMessage *message);
