// The tool plug-in's entry point, its life-cycle handlers and its globals.
#pragma once

#include "records.h"

// The plug-in's own record, in a block of the host's from "Startup" to
// "Shutdown"; its address lives in the host's globals slot while the DLL is
// unloaded.
struct ToolGlobals
{
  ToolHandle toolHandles[4];  // the first is the plug-in's tool; the others stay null
  RealPoint mouseDownPoint;   // where the last "AI Mouse Down" was
};

const int32_t ToolGlobalsBlockSize = 64;
static_assert(sizeof(ToolGlobals) <= ToolGlobalsBlockSize, "ToolGlobals fits its block");

// Null while the plug-in has no globals block.
extern ToolGlobals *ToolGlobalsPointer;
// The basic suite of the current call, nested calls included.
extern const HostBasicSuite *HostBasicSuitePointer;

extern "C" int32_t PluginMain(const char *caller, const char *selector, void *message);

int32_t HandleStartup(PluginMessage *message);
int32_t HandleUnload(PluginMessage *message);
int32_t HandleReload(PluginMessage *message);
int32_t HandleShutdown(PluginMessage *message);
int32_t HandleAbout(PluginMessage *message);

// Extension points: nothing to do yet.
void OnUnloadHook(PluginMessage *message);
int32_t OnReloadHook(PluginMessage *message);
void OnShutdownHook(PluginMessage *message);
