/*
 * Plays the host's half of a pick. The constructor publishes the object in g_host and fills the
 * handle, basic, access and file-list tables with the procedures defined before it; Pick then
 * passes the plug-in a block that points at them. The plug-in calls back into those procedures,
 * which find the counters, call records and failure switches through g_host. Load must have
 * succeeded before About or Pick, since both call straight through the entry address.
 */
#include "ps_host.h"

#include <stdio.h>
#include <string.h>

namespace pshost {

namespace {

// The host's handle procedures work on this process-wide state, since they
// are called without a user pointer.
PickerHost *g_host = nullptr;

// What a HostHandle points at. The bytes are a separate allocation, so a resize can replace them
// while the handle's own value stays the same.
struct HostHandleBlock
{
  uint32_t magic;
  int32_t size;
  int lockCount;
  uint8_t *data;
};

const uint32_t kHandleMagic = 0x48444C48;  // marks a live handle of this host

HostHandleBlock *Block(HostHandle handle)
{
  HostHandleBlock *block = reinterpret_cast<HostHandleBlock *>(handle);
  return block && block->magic == kHandleMagic ? block : nullptr;
}

// Gives null without a host, with failNewHandle set or for a negative size. Size 0 still allocates
// one byte but is reported as 0; new bytes are zero.
HostHandle NewHandleProc(int32_t size)
{
  if (!g_host || g_host->failNewHandle || size < 0)
    return nullptr;
  HostHandleBlock *block = new HostHandleBlock{kHandleMagic, size, 0, new uint8_t[size ? size : 1]()};
  g_host->handleStats.created++;
  return reinterpret_cast<HostHandle>(block);
}

// A null or unrecognised handle is ignored and not counted, so it leaves HandleStats::alive() as
// it was.
void DisposeHandleProc(HostHandle handle)
{
  HostHandleBlock *block = Block(handle);
  if (!block)
    return;
  block->magic = 0;
  delete[] block->data;
  delete block;
  if (g_host)
    g_host->handleStats.disposed++;
}

int32_t GetHandleSizeProc(HostHandle handle)
{
  HostHandleBlock *block = Block(handle);
  return block ? block->size : 0;
}

// Keeps the smaller of the two sizes: growing from 4 to 10 bytes copies 4 and leaves 6 zero. The
// bytes move, so a pointer from an earlier lock is dead afterwards and the handle must be locked
// again.
int16_t SetHandleSizeProc(HostHandle handle, int32_t size)
{
  HostHandleBlock *block = Block(handle);
  if (!block || size < 0)
    return -109;
  uint8_t *data = new uint8_t[size ? size : 1]();
  memcpy(data, block->data, static_cast<size_t>(size < block->size ? size : block->size));
  delete[] block->data;
  block->data = data;
  block->size = size;
  return 0;
}

void *LockHandleProc(HostHandle handle, uint8_t flag)
{
  HostHandleBlock *block = Block(handle);
  if (!g_host)
    return nullptr;
  // Counted before the refusals below, so lockFlags includes failed requests while locks counts
  // those that gave out a pointer.
  g_host->handleStats.lockFlags[flag]++;
  if (!block || g_host->failLockHandle)
    return nullptr;
  block->lockCount++;
  g_host->handleStats.locks++;
  return block->data;
}

void UnlockHandleProc(HostHandle handle)
{
  HostHandleBlock *block = Block(handle);
  if (!block || !g_host)
    return;
  block->lockCount--;
  g_host->handleStats.unlocks++;
}

// The call is recorded before the lookup, so refused requests appear in basicSuiteCalls too. A
// refusal leaves *suite as it was.
int32_t AcquireSuiteProc(const char *name, int32_t version, const void **suite)
{
  if (!g_host)
    return -1;
  g_host->basicSuiteCalls.push_back("acquire " + std::string(name) + " " + std::to_string(version));
  auto found = g_host->suites.find(name);
  if (found == g_host->suites.end())
    return g_host->refuseCode;
  *suite = found->second;
  return 0;
}

int32_t ReleaseSuiteProc(const char *name, int32_t version)
{
  if (!g_host)
    return -1;
  g_host->basicSuiteCalls.push_back("release " + std::string(name) + " " + std::to_string(version));
  return 0;
}

int32_t IsEqualProc(const char *a, const char *b)
{
  return strcmp(a, b) == 0;
}

// Lower case without a prefix: the default accessRef 0xACCE55 becomes "acce55".
std::string Hex(const void *value)
{
  char text[16];
  snprintf(text, sizeof text, "%lx", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(value)));
  return text;
}

// The reference is stored whatever accessCode says, so a failing code can arrive together with a
// filled-in reference.
int32_t GetPluginAccessProc(HostPluginRef plugin, HostAccessRef *access)
{
  if (!g_host)
    return -1;
  g_host->accessCalls.push_back("access " + Hex(plugin));
  *access = g_host->accessRef;
  return g_host->accessCode;
}

int32_t GetModuleInstancesProc(HostAccessRef access, HostModuleInstances *instances)
{
  if (!g_host)
    return -1;
  g_host->accessCalls.push_back("instances " + Hex(access));
  *instances = g_host->moduleInstances;
  return g_host->instancesCode;
}

int32_t BrowseAddressProc(const char *address)
{
  if (!g_host)
    return -1;
  g_host->browsedAddresses.push_back(address);
  return 0;
}

const char kAccessSuiteName[] = "SP Access Suite";
const char kGetFileListSuiteName[] = "Photoshop GetFileList Suite for Plug-ins";

LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND CreateHostWindow()
{
  // A class name can be registered only once per process, so later hosts reuse the first
  // registration.
  static bool registered = false;
  const char *kClass = "HuemillStandInImageEditor";
  if (!registered)
  {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = HostWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kClass;
    registered = RegisterClassA(&windowClass) != 0;
  }
  return CreateWindowA(kClass, "Stand-in image editor", WS_OVERLAPPEDWINDOW, 100, 50, 800, 600, nullptr,
                       nullptr, GetModuleHandleA(nullptr), nullptr);
}

}  // namespace

PickerHost::PickerHost()
{
  g_host = this;
  ResetHandleTable();
  basicSuite = HostBasicSuite{AcquireSuiteProc, ReleaseSuiteProc, IsEqualProc};
  accessSuite = HostAccessSuite{nullptr, nullptr, GetPluginAccessProc, nullptr, nullptr, nullptr,
                                GetModuleInstancesProc};
  getFileListSuite = HostGetFileListSuite{nullptr, nullptr, nullptr, BrowseAddressProc};
  suites[kAccessSuiteName] = &accessSuite;
  suites[kGetFileListSuiteName] = &getFileListSuite;
  window_ = CreateHostWindow();
  windowRecord.window = window_;
  // PrepareBlock sets just three pointers, so a caller must fill inputSpace and the colours before
  // Pick; otherwise each 16-bit channel reads 0xA5A5.
  memset(blockBytes_, kUntouched, sizeof blockBytes_);
  memset(aboutBytes_, kUntouched, sizeof aboutBytes_);
}

PickerHost::~PickerHost()
{
  // The DLL goes first, while g_host and the window still exist for anything it calls as it
  // unloads.
  Unload();
  if (window_)
    DestroyWindow(window_);
  // A host created later may have taken the slot; its registration must survive.
  if (g_host == this)
    g_host = nullptr;
}

PickerHost *PickerHost::Current()
{
  return g_host;
}

void PickerHost::ResetHandleTable()
{
  // The count of 8 includes the two null entries at the end; the first six can be called.
  handleTable = HostHandleCallbacks{1, 8, NewHandleProc, DisposeHandleProc, GetHandleSizeProc,
                                    SetHandleSizeProc, LockHandleProc, UnlockHandleProc, nullptr, nullptr};
}

bool PickerHost::Load(const char *path)
{
  return plugin_.Load(path);
}

void PickerHost::Unload()
{
  plugin_.Unload();
}

// Runs before each pick, so a change of offerHandleTable takes effect at the next one; the
// caller's colour fields are left alone.
void PickerHost::PrepareBlock()
{
  PickerParameterBlock &b = block();
  b.handleCallbacks = offerHandleTable ? &handleTable : nullptr;
  b.windowRecord = &windowRecord;
  b.basicSuite = &basicSuite;
}

void PickerHost::About()
{
  AboutParameterBlock *about = reinterpret_cast<AboutParameterBlock *>(aboutBytes_);
  about->windowRecord = &windowRecord;
  about->basicSuite = &basicSuite;
  plugin_.entry<PluginMainProc>()(0, about, &globalsSlot, &result);
}

// The result member is not reset: if the plug-in stores nothing, the previous value comes back.
int16_t PickerHost::Pick(int16_t selector)
{
  PrepareBlock();
  plugin_.entry<PluginMainProc>()(selector, blockBytes_, &globalsSlot, &result);
  return result;
}

// DialogBoxParamA also gives -1 when it fails, so -1 alone does not prove that the export is
// missing.
INT_PTR PickerHost::RunExportedDialog(void *initParam)
{
  DLGPROC proc = module() ? reinterpret_cast<DLGPROC>(
                               reinterpret_cast<void *>(GetProcAddress(module(), "_PickerProc@16")))
                         : nullptr;
  if (!proc)
    return -1;
  return DialogBoxParamA(module(), "PICKERPARAM", window_, proc, reinterpret_cast<LPARAM>(initParam));
}

}  // namespace pshost
