#include "entry.h"

#include "color_exchange.h"
#include "globals.h"

const HostBasicSuite *HostBasicSuitePointer = nullptr;
HINSTANCE ModuleInstance = nullptr;

namespace {

const char kAboutCaption[] = "About Huemill";
const char kAboutText[] =
    "Huemill Plug-In 1.0-beta\n"
    "Copyright (c) 2005 Lorvantis. All rights reserved.\n"
    "(http://www.lorvantis.com)";

void Pick(PickerParameterBlock *block, intptr_t *globalsSlot, HostResult *result)
{
  HostBasicSuitePointer = block->basicSuite;
  PickerGlobals *globals = AllocatePickerGlobals(result, block, block->handleCallbacks, sizeof(PickerGlobals),
                                                 globalsSlot, ResetPickerGlobals);
  if (!globals)
  {
    *result = OutOfMemoryCode;
    return;
  }
  // Without a colour from this pick the host keeps its own.
  if (!PickWithColorExplorer(globals))
    *result = UserCancelCode;
  if (*globalsSlot)
    HostHandleUnlock(globals->parameterBlock->handleCallbacks, reinterpret_cast<HostHandle>(*globalsSlot));
}

}  // namespace

extern "C" void PluginMain(int16_t selector, void *block, intptr_t *globalsSlot, HostResult *result)
{
  try
  {
    if (selector == 0)
    {
      AboutParameterBlock *about = static_cast<AboutParameterBlock *>(block);
      HostBasicSuitePointer = about->basicSuite;
      HandleAboutSelector(about);
      return;
    }
    Pick(static_cast<PickerParameterBlock *>(block), globalsSlot, result);
  }
  catch (...)
  {
    // A raised host code ends the request here; none may reach the host.
  }
}

void HandleAboutSelector(AboutParameterBlock *aboutBlock)
{
  ShowAboutMessage(aboutBlock);
}

void ShowAboutMessage(AboutParameterBlock *aboutBlock)
{
  HWND owner = aboutBlock->windowRecord ? aboutBlock->windowRecord->window : nullptr;
  MessageBoxA(owner, kAboutText, kAboutCaption, MB_OK);  // its answer does not matter
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD, LPVOID)
{
  ModuleInstance = instance;
  return TRUE;
}
