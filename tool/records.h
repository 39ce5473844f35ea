// Records and suites of the illustration host's plug-in interface, in its
// 32-bit layout. Every suite is a record of cdecl function pointers called by
// position; only the entries the tool plug-in calls are named, the others are
// kept as opaque padding so that each named entry sits where the host has it.
#pragma once

#include <stddef.h>
#include <stdint.h>

// Four-character codes: the first character in the most significant byte.
constexpr int32_t FourCharCode(const char (&c)[5])
{
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint8_t>(c[0])) << 24 |
                              static_cast<uint32_t>(static_cast<uint8_t>(c[1])) << 16 |
                              static_cast<uint32_t>(static_cast<uint8_t>(c[2])) << 8 |
                              static_cast<uint32_t>(static_cast<uint8_t>(c[3])));
}

// Result codes: 0 for success, small numbers or four-character codes.
enum : int32_t
{
  NoErrorCode = 0,
  OutOfMemoryCode = -108,
  SuiteNotFoundCode = FourCharCode("S!Fd"),  // also: a suite or entry the host left empty
  NoBasicSuiteCode = FourCharCode("Parm"),   // a message without a usable basic suite
  BadIconCode = FourCharCode("!ico"),
};

// References the host hands out and takes back; the plug-in never looks inside.
typedef struct PluginOpaque *PluginRef;
typedef struct ToolOpaque *ToolHandle;
typedef struct ADMIconOpaque *ADMIconRef;
typedef struct ADMDialogOpaque *ADMDialogRef;
typedef struct ADMItemOpaque *ADMItemRef;
typedef struct ADMNotifierOpaque *ADMNotifierRef;

struct RealPoint
{
  float h;  // horizontal
  float v;  // vertical
};
static_assert(sizeof(RealPoint) == 8, "RealPoint");

// The suite through which every other suite is had, by name and version.
struct HostBasicSuite
{
  int32_t (*acquireSuite)(const char *name, int32_t version, const void **suite);  // entry 1
  int32_t (*releaseSuite)(const char *name, int32_t version);                      // entry 2
  int32_t (*isEqual)(const char *a, const char *b);                                // entry 3: non-zero when equal
};
static_assert(offsetof(HostBasicSuite, releaseSuite) == 4, "releaseSuite");
static_assert(offsetof(HostBasicSuite, isEqual) == 8, "isEqual");

// The head of every message.
struct PluginMessage
{
  uint32_t checkWord;                // not read
  PluginRef pluginRef;               // byte 4
  void *globalsSlot;                 // byte 8: kept by the host between calls
  const HostBasicSuite *basicSuite;  // byte 12
};
static_assert(offsetof(PluginMessage, pluginRef) == 4, "pluginRef");
static_assert(offsetof(PluginMessage, globalsSlot) == 8, "globalsSlot");
static_assert(offsetof(PluginMessage, basicSuite) == 12, "basicSuite");
static_assert(sizeof(PluginMessage) == 16, "PluginMessage");

// Every message of caller "AI Tool".
struct ToolMessage
{
  PluginMessage pluginMessage;
  ToolHandle toolHandle;  // byte 16: the tool the message is for
  RealPoint mousePoint;   // bytes 20 and 24
};
static_assert(offsetof(ToolMessage, toolHandle) == 16, "toolHandle");
static_assert(offsetof(ToolMessage, mousePoint) == 20, "mousePoint");
static_assert(sizeof(ToolMessage) == 28, "ToolMessage");

// The add-tool record.
struct ToolRegistrationData
{
  const char *title;    // byte 0
  const char *tooltip;  // byte 4
  uint32_t unused8;     // byte 8: not used by the plug-in, always 0
  ADMIconRef icon;      // byte 12
  int16_t joinGroup;    // byte 16
  int16_t joinToolset;  // byte 18
};
static_assert(offsetof(ToolRegistrationData, tooltip) == 4, "tooltip");
static_assert(offsetof(ToolRegistrationData, unused8) == 8, "unused8");
static_assert(offsetof(ToolRegistrationData, icon) == 12, "icon");
static_assert(offsetof(ToolRegistrationData, joinGroup) == 16, "joinGroup");
static_assert(offsetof(ToolRegistrationData, joinToolset) == 18, "joinToolset");
static_assert(sizeof(ToolRegistrationData) == 20, "ToolRegistrationData");

// Entry n of a suite is its n-th function pointer, at byte 4 * (n - 1).
#define HUEMILL_ENTRY_AT(record, field, entry) \
  static_assert(offsetof(record, field) == 4 * ((entry) - 1), #record " entry " #entry)

struct SPBlocksSuite  // "SP Blocks Suite" version 2
{
  int32_t (*allocateBlock)(int32_t size, const char *debugName, void **block);  // entry 1
  int32_t (*freeBlock)(void *block);                                            // entry 2
};
HUEMILL_ENTRY_AT(SPBlocksSuite, allocateBlock, 1);
HUEMILL_ENTRY_AT(SPBlocksSuite, freeBlock, 2);

struct AIPluginSuite  // "AI Plugin Suite" version 3
{
  int32_t (*getPluginOptions)(PluginRef plugin, int32_t *options);  // entry 1
  int32_t (*setPluginOptions)(PluginRef plugin, int32_t options);   // entry 2
};
HUEMILL_ENTRY_AT(AIPluginSuite, getPluginOptions, 1);
HUEMILL_ENTRY_AT(AIPluginSuite, setPluginOptions, 2);

struct AIUserSuite  // "AI User Suite" version 6
{
  const void *entries1to4[4];
  int32_t (*realToPString)(float value, int32_t precision, unsigned char *text);  // entry 5
  int32_t (*pStringToReal)(const unsigned char *text, float *value);             // entry 6
};
HUEMILL_ENTRY_AT(AIUserSuite, realToPString, 5);
HUEMILL_ENTRY_AT(AIUserSuite, pStringToReal, 6);

struct AIToolSuite  // "AI Tool Suite" version 9
{
  int32_t (*addTool)(PluginRef plugin, const char *title, const ToolRegistrationData *data, int32_t options,
                     ToolHandle *tool);  // entry 1
};
HUEMILL_ENTRY_AT(AIToolSuite, addTool, 1);

struct ADMBasicSuite  // "ADM Basic Suite" version 2
{
  // Entry index of one of the plug-in's string lists, as a CString; empty when
  // the list has no such entry.
  int32_t (*getIndexString)(PluginRef plugin, int32_t listId, int32_t index, char *text,
                            int32_t maxLength);  // entry 1
  const void *entries2to3[2];
  void (*messageAlert)(const char *text);  // entry 4
};
HUEMILL_ENTRY_AT(ADMBasicSuite, getIndexString, 1);
HUEMILL_ENTRY_AT(ADMBasicSuite, messageAlert, 4);

typedef int32_t (*ADMDialogInitProc)(ADMDialogRef dialog);
typedef void (*ADMItemNotifyProc)(ADMItemRef item, ADMNotifierRef notifier);

struct ADMDialogSuite  // "ADM Dialog Suite" version 5
{
  const void *entry1;
  int32_t (*modal)(PluginRef plugin, const char *name, int32_t dialogId, int32_t style, ADMDialogInitProc init,
                   void *userData, int32_t options);  // entry 2
  const void *entries3to24[22];
  void *(*getUserData)(ADMDialogRef dialog);  // entry 25
  const void *entries26to69[44];
  ADMItemRef (*getItem)(ADMDialogRef dialog, int32_t itemId);  // entry 70
};
HUEMILL_ENTRY_AT(ADMDialogSuite, modal, 2);
HUEMILL_ENTRY_AT(ADMDialogSuite, getUserData, 25);
HUEMILL_ENTRY_AT(ADMDialogSuite, getItem, 70);

struct ADMItemSuite  // "ADM Item Suite" version 7
{
  const void *entries1to10[10];
  void (*setNotifyProc)(ADMItemRef item, ADMItemNotifyProc proc);  // entry 11
  const void *entry12;
  void (*defaultNotify)(ADMItemRef item, ADMNotifierRef notifier);  // entry 13
  const void *entries14to75[62];
  void (*setText)(ADMItemRef item, const char *text);  // entry 76
};
HUEMILL_ENTRY_AT(ADMItemSuite, setNotifyProc, 11);
HUEMILL_ENTRY_AT(ADMItemSuite, defaultNotify, 13);
HUEMILL_ENTRY_AT(ADMItemSuite, setText, 76);

struct ADMIconSuite  // "ADM Icon Suite" version 1
{
  // An icon from the plug-in's own resources, by resource id and index.
  ADMIconRef (*getFromResource)(PluginRef plugin, int32_t resourceId, int32_t index);  // entry 1
  const void *entries2to3[2];
  int32_t (*getType)(ADMIconRef icon);  // entry 4
};
HUEMILL_ENTRY_AT(ADMIconSuite, getFromResource, 1);
HUEMILL_ENTRY_AT(ADMIconSuite, getType, 4);

#undef HUEMILL_ENTRY_AT
