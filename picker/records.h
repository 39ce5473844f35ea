// Records that the image editor hands to a colour-picker plug-in, in the
// host's 32-bit layout. Only the fields the picker touches are named; every
// other byte belongs to the host and is kept as opaque padding.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <windows.h>

typedef int16_t HostResult;  // the host's signed 16-bit result codes

enum : HostResult
{
  NoErrorCode = 0,
  OutOfMemoryCode = -108,
  NullHandleCode = -109,
  NullResizeHandleCode = -111,
  UserCancelCode = -128,
  NullArgumentCode = -1715,      // an address that must be given is null
  MissingHostProcCode = -30900,  // the host offers no such procedure
};

// A host handle is an opaque reference; the host (or the Windows fallback)
// knows what it points to.
typedef struct HostHandleOpaque *HostHandle;

// The host's table of handle procedures. All are plain C calls.
struct HostHandleCallbacks
{
  int16_t version;  // must be 1
  int16_t count;    // procedures filled in; at least 8
  HostHandle (*newHandle)(int32_t size);
  void (*disposeHandle)(HostHandle handle);
  int32_t (*getHandleSize)(HostHandle handle);
  HostResult (*setHandleSize)(HostHandle handle, int32_t size);
  void *(*lockHandle)(HostHandle handle, uint8_t moveHigh);
  void (*unlockHandle)(HostHandle handle);
  void *procedure7;  // never called
  void *procedure8;  // never called
};
static_assert(offsetof(HostHandleCallbacks, count) == 2, "count");
static_assert(offsetof(HostHandleCallbacks, newHandle) == 4, "newHandle");
static_assert(offsetof(HostHandleCallbacks, disposeHandle) == 8, "disposeHandle");
static_assert(offsetof(HostHandleCallbacks, getHandleSize) == 12, "getHandleSize");
static_assert(offsetof(HostHandleCallbacks, setHandleSize) == 16, "setHandleSize");
static_assert(offsetof(HostHandleCallbacks, lockHandle) == 20, "lockHandle");
static_assert(offsetof(HostHandleCallbacks, unlockHandle) == 24, "unlockHandle");
static_assert(sizeof(HostHandleCallbacks) == 36, "HostHandleCallbacks");

// The suite through which every other host suite is had, by name and version.
struct HostBasicSuite
{
  int32_t (*acquireSuite)(const char *name, int32_t version, const void **suite);
  int32_t (*releaseSuite)(const char *name, int32_t version);
  int32_t (*isEqual)(const char *a, const char *b);
};
static_assert(offsetof(HostBasicSuite, releaseSuite) == 4, "releaseSuite");
static_assert(offsetof(HostBasicSuite, isEqual) == 8, "isEqual");

// First field: the Windows handle of the host's window. Nothing else is read.
struct HostWindowRecord
{
  HWND window;
};
static_assert(offsetof(HostWindowRecord, window) == 0, "window");

// Passed with every selector but 0.
struct PickerParameterBlock
{
  uint8_t hostOwned0[36];
  HostHandleCallbacks *handleCallbacks;  // byte 36
  uint8_t hostOwned40[16];
  void *scriptingParameters;             // byte 56
  uint8_t hostOwned60[44];
  HostWindowRecord *windowRecord;        // byte 104
  uint8_t hostOwned108[4];
  int16_t inputSpace;                    // byte 112
  int16_t outputSpace;                   // byte 114
  uint16_t colorChannels[4];             // bytes 116 to 123
  uint8_t hostOwned124[4];
  const HostBasicSuite *basicSuite;      // byte 128
};
static_assert(offsetof(PickerParameterBlock, handleCallbacks) == 36, "handleCallbacks");
static_assert(offsetof(PickerParameterBlock, scriptingParameters) == 56, "scriptingParameters");
static_assert(offsetof(PickerParameterBlock, windowRecord) == 104, "windowRecord");
static_assert(offsetof(PickerParameterBlock, inputSpace) == 112, "inputSpace");
static_assert(offsetof(PickerParameterBlock, outputSpace) == 114, "outputSpace");
static_assert(offsetof(PickerParameterBlock, colorChannels) == 116, "colorChannels");
static_assert(offsetof(PickerParameterBlock, basicSuite) == 128, "basicSuite");
static_assert(sizeof(PickerParameterBlock) == 132, "PickerParameterBlock");

// Passed with selector 0.
struct AboutParameterBlock
{
  HostWindowRecord *windowRecord;    // byte 0
  const HostBasicSuite *basicSuite;  // byte 4
};
static_assert(offsetof(AboutParameterBlock, windowRecord) == 0, "windowRecord");
static_assert(offsetof(AboutParameterBlock, basicSuite) == 4, "basicSuite");

// The "SP Access Suite", of which the picker calls the third and seventh
// entries. Every entry is a plain C call giving a 32-bit error code.
typedef struct HostPluginOpaque *HostPluginRef;
typedef struct HostAccessOpaque *HostAccessRef;

// What the seventh entry fills in: two module instance handles and a third
// field that the picker does not read.
struct HostModuleInstances
{
  HINSTANCE first;
  HINSTANCE second;
  uint32_t third;
};
static_assert(offsetof(HostModuleInstances, second) == 4, "second");
static_assert(sizeof(HostModuleInstances) == 12, "HostModuleInstances");

struct HostAccessSuite
{
  void *entry1;
  void *entry2;
  int32_t (*getPluginAccess)(HostPluginRef plugin, HostAccessRef *access);
  void *entry4;
  void *entry5;
  void *entry6;
  int32_t (*getModuleInstances)(HostAccessRef access, HostModuleInstances *instances);
};
static_assert(offsetof(HostAccessSuite, getPluginAccess) == 8, "getPluginAccess");
static_assert(offsetof(HostAccessSuite, getModuleInstances) == 24, "getModuleInstances");

// The "Photoshop GetFileList Suite for Plug-ins": the fourth entry hands the
// host the text of a web address.
struct HostGetFileListSuite
{
  void *entry1;
  void *entry2;
  void *entry3;
  int32_t (*browseAddress)(const char *address);
};
static_assert(offsetof(HostGetFileListSuite, browseAddress) == 12, "browseAddress");
