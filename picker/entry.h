// The picker's entry point and its module-wide state.
#pragma once

#include "records.h"

// The basic suite of the latest call; null before the first.
extern const HostBasicSuite *HostBasicSuitePointer;
// This file's module instance, stored by DllMain on every call.
extern HINSTANCE ModuleInstance;

extern "C" void PluginMain(int16_t selector, void *block, intptr_t *globalsSlot, HostResult *result);

void HandleAboutSelector(AboutParameterBlock *aboutBlock);
void ShowAboutMessage(AboutParameterBlock *aboutBlock);
