// The plug-in's one tool: its registration at start-up and the handlers of
// the messages of caller "AI Tool".
#pragma once

#include "entry.h"

// Resources read through the host.
const int32_t ToolStringList = 16100;  // index 1 the title, index 2 the tooltip
const int32_t ToolIconResource = 16050;  // with index 1: icon group 16051
const int32_t UnusableIconType = 7;
const int32_t ToolCursorBase = 16000;

// Sets the plug-in's option bit 2, then registers the tool.
int32_t StartupTools(PluginMessage *message);
int32_t RegisterTools(PluginMessage *message);

// 0 unless the caller is "AI Tool" and the selector names a handler.
int32_t HandleToolMessage(const char *caller, const char *selector, PluginMessage *message);

int32_t HandleTrackCursor(ToolMessage *message);
int32_t HandleMouseDown(ToolMessage *message);
int32_t HandleMouseDrag(ToolMessage *message);
int32_t HandleMouseUp(ToolMessage *message);
int32_t HandleToolSelect(ToolMessage *message);
int32_t HandleToolDeselect(ToolMessage *message);

// The cursor number for a message's tool: 16001 for the plug-in's own tool
// and any other, 16002 to 16004 for the second to fourth tool handle.
int16_t CursorNumberForTool(const ToolGlobals *globals, ToolHandle tool);
// The tool keeps the cursor the host shows: nothing to do.
void SetToolCursor(PluginRef plugin, int16_t cursor);

int32_t ReturnNoError();
