#include "entry.h"

#include <string.h>
#include <windows.h>

#include "about_dialog.h"
#include "error_report.h"
#include "suites.h"
#include "tools.h"

ToolGlobals *ToolGlobalsPointer = nullptr;
const HostBasicSuite *HostBasicSuitePointer = nullptr;

namespace {

bool BasicSuiteUsable(const PluginMessage *message)
{
  const HostBasicSuite *basic = message ? message->basicSuite : nullptr;
  return basic && basic->acquireSuite && basic->releaseSuite && basic->isEqual;
}

int32_t HandleInterfaceMessage(const char *selector, PluginMessage *message)
{
  const HostBasicSuite *basic = message->basicSuite;
  if (basic->isEqual(selector, "Startup"))
    return HandleStartup(message);
  if (basic->isEqual(selector, "About"))
    return HandleAbout(message);
  if (basic->isEqual(selector, "Shutdown"))
    return HandleShutdown(message);
  return NoErrorCode;
}

// Every code but 0, 1 and 'S!Fd' goes to the error report.
bool Reported(int32_t code)
{
  return code != NoErrorCode && code != SuiteNotFoundCode && code != 1;
}

}  // namespace

extern "C" int32_t PluginMain(const char *caller, const char *selector, void *message)
{
  PluginMessage *pluginMessage = static_cast<PluginMessage *>(message);
  HostBasicSuitePointer = pluginMessage ? pluginMessage->basicSuite : nullptr;
  if (!BasicSuiteUsable(pluginMessage))
    return NoBasicSuiteCode;
  const HostBasicSuite *basic = pluginMessage->basicSuite;

  // Unloading and reloading hold no suites and report nothing.
  if (basic->isEqual(caller, "SP Access"))
  {
    if (basic->isEqual(selector, "Unload"))
      return HandleUnload(pluginMessage);
    if (basic->isEqual(selector, "Reload"))
      return HandleReload(pluginMessage);
    return NoErrorCode;
  }

  int32_t code = AcquireHostSuites(basic);
  if (code == NoErrorCode)
  {
    if (basic->isEqual(caller, "SP Interface"))
      code = HandleInterfaceMessage(selector, pluginMessage);
    else
      code = HandleToolMessage(caller, selector, pluginMessage);
  }
  if (Reported(code))
    ReportPluginError(pluginMessage, code);  // while the suites are still held
  ReleaseHostSuites(basic);
  return code;
}

int32_t HandleStartup(PluginMessage *message)
{
  const SPBlocksSuite *blocks = SPBlocks();
  if (!blocks || !blocks->allocateBlock)
    return SuiteNotFoundCode;
  void *block = nullptr;
  int32_t code = blocks->allocateBlock(ToolGlobalsBlockSize, "globals", &block);
  if (code != NoErrorCode)
    return code;
  // A host that answers success and hands out no block has no memory for it.
  if (!block)
    return OutOfMemoryCode;
  // Tool handles the plug-in does not fill stay null, which no tool of the
  // host is.
  memset(block, 0, ToolGlobalsBlockSize);
  ToolGlobalsPointer = static_cast<ToolGlobals *>(block);
  return StartupTools(message);
}

int32_t HandleUnload(PluginMessage *message)
{
  if (message->globalsSlot)
    OnUnloadHook(message);
  message->globalsSlot = ToolGlobalsPointer;
  return NoErrorCode;
}

int32_t HandleReload(PluginMessage *message)
{
  int32_t code = NoErrorCode;
  if (message->globalsSlot)
    code = OnReloadHook(message);
  ToolGlobalsPointer = static_cast<ToolGlobals *>(message->globalsSlot);
  // The count is left as it is: between messages it is 0 already (a freshly
  // loaded DLL starts at 0), and a "Reload" that arrives inside another
  // message must not make that message keep its suites.
  return code;
}

int32_t HandleShutdown(PluginMessage *message)
{
  OnShutdownHook(message);
  // A hold of the blocks suite of its own, beside the message's.
  const SuiteTableEntry &blocksRow = SuiteTable[0];
  const HostBasicSuite *basic = message->basicSuite;
  int32_t code = basic->acquireSuite(blocksRow.name, blocksRow.version, blocksRow.holder);
  if (code == NoErrorCode)
  {
    // A hold that brought no suite, or one without its free entry, cannot
    // free the block: it fails as a refused hold does, and the block is kept.
    const SPBlocksSuite *blocks = SPBlocks();
    if (blocks && blocks->freeBlock)
    {
      // The plug-in lets go of the block before the host frees it, so that a
      // "Shutdown" sent from inside the free finds no block to free again.
      ToolGlobals *block = ToolGlobalsPointer;
      ToolGlobalsPointer = nullptr;
      if (block)
        blocks->freeBlock(block);
    }
    else
    {
      code = SuiteNotFoundCode;
    }
    basic->releaseSuite(blocksRow.name, blocksRow.version);
  }
  message->globalsSlot = nullptr;
  return code;
}

int32_t HandleAbout(PluginMessage *message)
{
  ShowAboutDialog(message);
  return NoErrorCode;
}

void OnUnloadHook(PluginMessage *)
{
}

int32_t OnReloadHook(PluginMessage *)
{
  return NoErrorCode;
}

void OnShutdownHook(PluginMessage *)
{
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID)
{
  return TRUE;
}
