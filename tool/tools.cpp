#include "tools.h"

#include "color_explorer.h"
#include "suites.h"

namespace {

const int32_t kToolTextSize = 256;
const int32_t kOptionBit = 2;
const int32_t kAddToolOptions = 1;
const int16_t kJoinNothing = -2;

typedef int32_t (*ToolMessageHandler)(ToolMessage *message);

struct ToolSelector
{
  const char *name;
  ToolMessageHandler handler;
};

const ToolSelector kToolSelectors[] = {
    {"AI Edit Options", LaunchColorExplorer},
    {"AI Track Cursor", HandleTrackCursor},
    {"AI Mouse Down", HandleMouseDown},
    {"AI Mouse Drag", HandleMouseDrag},
    {"AI Mouse Up", HandleMouseUp},
    {"AI Select", HandleToolSelect},
    {"AI Deselect", HandleToolDeselect},
};

// Entry index of the tool's string list; the empty text when the host has none.
void GetToolString(PluginRef plugin, int32_t index, char (&text)[kToolTextSize])
{
  text[0] = 0;
  const ADMBasicSuite *basic = ADMBasic();
  if (!basic || !basic->getIndexString)
    return;
  basic->getIndexString(plugin, ToolStringList, index, text, kToolTextSize);
  text[kToolTextSize - 1] = 0;
}

}  // namespace

int32_t StartupTools(PluginMessage *message)
{
  const AIPluginSuite *plugin = AIPlugin();
  if (!plugin || !plugin->getPluginOptions || !plugin->setPluginOptions)
    return SuiteNotFoundCode;
  int32_t options = 0;
  int32_t code = plugin->getPluginOptions(message->pluginRef, &options);
  if (code != NoErrorCode)
    return code;
  code = plugin->setPluginOptions(message->pluginRef, options | kOptionBit);
  if (code != NoErrorCode)
    return code;
  return RegisterTools(message);
}

int32_t RegisterTools(PluginMessage *message)
{
  char title[kToolTextSize];
  char tooltip[kToolTextSize];
  GetToolString(message->pluginRef, 1, title);
  GetToolString(message->pluginRef, 2, tooltip);

  ToolRegistrationData data = {};
  data.title = title;
  data.tooltip = tooltip;

  const ADMIconSuite *icons = ADMIcon();
  if (!icons || !icons->getFromResource)
    return BadIconCode;
  data.icon = icons->getFromResource(message->pluginRef, ToolIconResource, 1);
  if (icons->getType && icons->getType(data.icon) == UnusableIconType)
    return BadIconCode;
  data.joinGroup = kJoinNothing;
  data.joinToolset = kJoinNothing;

  const AIToolSuite *tools = AITool();
  if (!tools || !tools->addTool)
    return SuiteNotFoundCode;
  // The tool's handle lives in the globals block, which a "Shutdown" or
  // "Reload" that the host sends while it answers any call can take: with no
  // block there is no room for the handle, as after a failed allocation. The
  // host writes the handle when the call ends, so into a local, which the
  // block takes only if it still stands.
  if (!ToolGlobalsPointer)
    return OutOfMemoryCode;
  ToolHandle tool = nullptr;
  int32_t code = tools->addTool(message->pluginRef, title, &data, kAddToolOptions, &tool);
  if (!ToolGlobalsPointer)
    return code != NoErrorCode ? code : OutOfMemoryCode;
  ToolGlobalsPointer->toolHandles[0] = tool;
  return code;
}

int32_t HandleToolMessage(const char *caller, const char *selector, PluginMessage *message)
{
  const HostBasicSuite *basic = message->basicSuite;
  if (!basic->isEqual(caller, "AI Tool"))
    return NoErrorCode;
  for (const ToolSelector &s : kToolSelectors)
  {
    if (basic->isEqual(selector, s.name))
      return s.handler(reinterpret_cast<ToolMessage *>(message));
  }
  return NoErrorCode;
}

int16_t CursorNumberForTool(const ToolGlobals *globals, ToolHandle tool)
{
  int16_t n = 1;
  if (globals)
  {
    if (tool == globals->toolHandles[1])
      n = 2;
    else if (tool == globals->toolHandles[2])
      n = 3;
    else if (tool == globals->toolHandles[3])
      n = 4;
  }
  return static_cast<int16_t>(ToolCursorBase + n);
}

int32_t HandleTrackCursor(ToolMessage *message)
{
  SetToolCursor(message->pluginMessage.pluginRef, CursorNumberForTool(ToolGlobalsPointer, message->toolHandle));
  return NoErrorCode;
}

int32_t HandleMouseDown(ToolMessage *message)
{
  // Without a globals block (a reload that brought none) there is nowhere to
  // keep the point.
  if (ToolGlobalsPointer)
    ToolGlobalsPointer->mouseDownPoint = message->mousePoint;
  return NoErrorCode;
}

int32_t HandleMouseDrag(ToolMessage *)
{
  return NoErrorCode;
}

int32_t HandleMouseUp(ToolMessage *)
{
  return NoErrorCode;
}

int32_t HandleToolSelect(ToolMessage *)
{
  return NoErrorCode;
}

int32_t HandleToolDeselect(ToolMessage *)
{
  return NoErrorCode;
}

void SetToolCursor(PluginRef, int16_t)
{
}

int32_t ReturnNoError()
{
  return NoErrorCode;
}
