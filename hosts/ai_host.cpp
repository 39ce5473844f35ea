#include "ai_host.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <utility>

namespace aihost {

namespace {

IllustratorHost *g_host = nullptr;

// The plug-in's reference: the address of a byte of the host's own.
char g_pluginRefTarget;

// The suites the host offers, with the versions it has.
const struct
{
  const char *name;
  int32_t version;
} kOffered[] = {
    {"SP Blocks Suite", 2},   {"SP Access Suite", 3},     {"AI Plugin Suite", 3},  {"AI MdMemory Suite", 1},
    {"AI Real Math Suite", 1}, {"AI Art Suite", 12},      {"AI User Suite", 6},    {"AI Path Suite", 6},
    {"AI Path Style Suite", 8}, {"AI Undo Suite", 4},     {"AI Tool Suite", 9},    {"ADM Basic Suite", 2},
    {"ADM Dialog Suite", 5},  {"ADM Item Suite", 7},      {"ADM Icon Suite", 1},   {"ADM Tracker Suite", 1},
};
const size_t kOfferedCount = sizeof kOffered / sizeof kOffered[0];

int32_t RecordUnimplemented(size_t slot)
{
  if (g_host)
    g_host->Record(std::string(kOffered[slot / kSuiteEntries].name) + " " + std::to_string(slot % kSuiteEntries + 1));
  return kUnimplementedCode;
}

// An entry the host does not implement: it records its suite and number and
// answers kUnimplementedCode. Its arguments, whatever they are, stay on the
// caller's side of the stack (cdecl).
template <size_t Slot>
int32_t Unimplemented()
{
  return RecordUnimplemented(Slot);
}

template <size_t... Slots>
void *const *UnimplementedTable(std::index_sequence<Slots...>)
{
  static void *const table[] = {reinterpret_cast<void *>(&Unimplemented<Slots>)...};
  return table;
}

void *UnimplementedEntry(size_t suite, int entry)
{
  static void *const *table = UnimplementedTable(std::make_index_sequence<kOfferedCount * kSuiteEntries>());
  return table[suite * kSuiteEntries + static_cast<size_t>(entry - 1)];
}

std::string Text(const char *text)
{
  return text ? text : "(null)";
}

// The basic suites. Which tells the host's first record from its second.
template <int Which>
const char *Prefix()
{
  return Which == 1 ? "" : "[2] ";
}

template <int Which>
int32_t AcquireSuite(const char *name, int32_t version, const void **suite)
{
  return g_host ? g_host->Acquire(Prefix<Which>(), name, version, suite) : -1;
}

template <int Which>
int32_t ReleaseSuite(const char *name, int32_t version)
{
  return g_host ? g_host->Release(Prefix<Which>(), name, version) : -1;
}

template <int Which>
int32_t IsEqual(const char *a, const char *b)
{
  if (!g_host)
    return 0;
  g_host->Record(std::string(Prefix<Which>()) + "isEqual " + Text(a) + ", " + Text(b));
  if (!a || !b)
    return 0;
  return (g_host->caseInsensitiveNames ? lstrcmpiA(a, b) : strcmp(a, b)) == 0;
}

// "SP Blocks Suite"
int32_t AllocateBlock(int32_t size, const char *debugName, void **block)
{
  IllustratorHost *host = g_host;
  host->Record("SP Blocks Suite 1: " + std::to_string(size) + ", " + Text(debugName));
  if (host->allocateCode)
    return host->allocateCode;
  void *memory = malloc(size > 0 ? static_cast<size_t>(size) : 1);
  memset(memory, 0xCD, size > 0 ? static_cast<size_t>(size) : 1);  // not what the plug-in finds useful
  host->liveBlocks[memory] = size;
  host->lastBlock = memory;
  *block = memory;
  return 0;
}

int32_t FreeBlock(void *block)
{
  IllustratorHost *host = g_host;
  host->Record("SP Blocks Suite 2: " + IllustratorHost::Hex(block));
  auto found = host->liveBlocks.find(block);
  if (found == host->liveBlocks.end())
    return FourCharCode("!blk");
  free(block);
  host->liveBlocks.erase(found);
  return 0;
}

// "AI Plugin Suite"
int32_t GetPluginOptions(PluginRef plugin, int32_t *options)
{
  IllustratorHost *host = g_host;
  host->Record("AI Plugin Suite 1: " + host->Ref(plugin));
  if (host->getOptionsCode)
    return host->getOptionsCode;
  *options = host->pluginOptions;
  return 0;
}

int32_t SetPluginOptions(PluginRef plugin, int32_t options)
{
  IllustratorHost *host = g_host;
  host->Record("AI Plugin Suite 2: " + host->Ref(plugin) + ", " + IllustratorHost::Hex(static_cast<uint32_t>(options)));
  if (host->setOptionsCode)
    return host->setOptionsCode;
  host->pluginOptions = options;
  return 0;
}

// "AI Tool Suite"
int32_t AddTool(PluginRef plugin, const char *title, const ToolRegistrationData *data, int32_t options,
                ToolHandle *tool)
{
  IllustratorHost *host = g_host;
  host->Record("AI Tool Suite 1: " + host->Ref(plugin) + ", " + Text(title) + ", " + std::to_string(options));
  if (host->addToolCode)
    return host->addToolCode;
  AddedTool added;
  added.title = Text(title);
  added.dataTitle = Text(data->title);
  added.dataTooltip = Text(data->tooltip);
  added.unused8 = data->unused8;
  added.icon = data->icon;
  added.joinGroup = data->joinGroup;
  added.joinToolset = data->joinToolset;
  added.options = options;
  added.handle = reinterpret_cast<ToolHandle>(static_cast<uintptr_t>(0x70010 + 16 * host->addedTools.size()));
  host->addedTools.push_back(added);
  *tool = added.handle;
  return 0;
}

// "ADM Basic Suite": entry index of list listId is the plug-in's string
// resource listId + index; one that does not exist is the empty text.
int32_t GetIndexString(PluginRef plugin, int32_t listId, int32_t index, char *text, int32_t maxLength)
{
  IllustratorHost *host = g_host;
  host->Record("ADM Basic Suite 1: " + host->Ref(plugin) + ", " + std::to_string(listId) + ", " +
               std::to_string(index) + ", " + std::to_string(maxLength));
  if (host->indexStringCode)
    return host->indexStringCode;
  if (maxLength <= 0)
    return 0;
  if (LoadStringA(host->module(), static_cast<UINT>(listId + index), text, maxLength) <= 0)
    text[0] = 0;
  return 0;
}

void MessageAlert(const char *text)
{
  g_host->Record("ADM Basic Suite 4: " + Text(text));
  g_host->alerts.push_back(Text(text));
}

// "ADM Icon Suite": the icon is icon group resourceId + index of the plug-in.
ADMIconRef GetIconFromResource(PluginRef plugin, int32_t resourceId, int32_t index)
{
  IllustratorHost *host = g_host;
  host->Record("ADM Icon Suite 1: " + host->Ref(plugin) + ", " + std::to_string(resourceId) + ", " +
               std::to_string(index));
  HICON icon = static_cast<HICON>(
      LoadImageA(host->module(), MAKEINTRESOURCEA(resourceId + index), IMAGE_ICON, 32, 32, 0));
  HostIcon *hostIcon = new HostIcon{icon, resourceId, index};
  host->icons.push_back(hostIcon);
  return reinterpret_cast<ADMIconRef>(hostIcon);
}

int32_t GetIconType(ADMIconRef icon)
{
  IllustratorHost *host = g_host;
  host->Record("ADM Icon Suite 4: " + IllustratorHost::Hex(icon));
  for (HostIcon *known : host->icons)
  {
    if (reinterpret_cast<ADMIconRef>(known) == icon && known->icon)
      return host->iconType;
  }
  return kUnknownIconType;
}

}  // namespace

IllustratorHost::IllustratorHost()
{
  g_host = this;
  pluginRef = reinterpret_cast<PluginRef>(&g_pluginRefTarget);
  basicSuite = HostBasicSuite{AcquireSuite<1>, ReleaseSuite<1>, IsEqual<1>};
  secondBasicSuite = HostBasicSuite{AcquireSuite<2>, ReleaseSuite<2>, IsEqual<2>};
  for (size_t s = 0; s < kOfferedCount; ++s)
  {
    Suite suite{kOffered[s].name, kOffered[s].version, std::vector<void *>(kSuiteEntries)};
    for (int entry = 1; entry <= kSuiteEntries; ++entry)
      suite.entries[entry - 1] = UnimplementedEntry(s, entry);
    suites_.push_back(suite);
  }
  SetEntry("SP Blocks Suite", 1, reinterpret_cast<void *>(AllocateBlock));
  SetEntry("SP Blocks Suite", 2, reinterpret_cast<void *>(FreeBlock));
  SetEntry("AI Plugin Suite", 1, reinterpret_cast<void *>(GetPluginOptions));
  SetEntry("AI Plugin Suite", 2, reinterpret_cast<void *>(SetPluginOptions));
  SetEntry("AI Tool Suite", 1, reinterpret_cast<void *>(AddTool));
  SetEntry("ADM Basic Suite", 1, reinterpret_cast<void *>(GetIndexString));
  SetEntry("ADM Basic Suite", 4, reinterpret_cast<void *>(MessageAlert));
  SetEntry("ADM Icon Suite", 1, reinterpret_cast<void *>(GetIconFromResource));
  SetEntry("ADM Icon Suite", 4, reinterpret_cast<void *>(GetIconType));
}

IllustratorHost::~IllustratorHost()
{
  Unload();
  for (HostIcon *icon : icons)
  {
    if (icon->icon)
      DestroyIcon(icon->icon);
    delete icon;
  }
  for (auto &block : liveBlocks)
    free(block.first);
  if (g_host == this)
    g_host = nullptr;
}

IllustratorHost *IllustratorHost::Current()
{
  return g_host;
}

bool IllustratorHost::Load(const char *path)
{
  Unload();
  module_ = LoadLibraryA(path);
  if (!module_)
    return false;
  pluginMain_ = reinterpret_cast<PluginMainProc>(reinterpret_cast<void *>(GetProcAddress(module_, "PluginMain")));
  if (!pluginMain_)
  {
    Unload();
    return false;
  }
  return true;
}

void IllustratorHost::Unload()
{
  if (module_)
    FreeLibrary(module_);
  module_ = nullptr;
  pluginMain_ = nullptr;
}

int32_t IllustratorHost::Deliver(const char *caller, const char *selector, uint8_t *bytes, int basic)
{
  PluginMessage *message = reinterpret_cast<PluginMessage *>(bytes);
  message->pluginRef = pluginRef;
  message->globalsSlot = globalsSlot;
  message->basicSuite = basic == 0 ? nullptr : basic == 2 ? &secondBasicSuite : &basicSuite;
  uint8_t before[kMessageSize];
  memcpy(before, bytes, kMessageSize);
  int32_t result = pluginMain_(caller, selector, bytes);
  globalsSlot = message->globalsSlot;
  memcpy(before + offsetof(PluginMessage, globalsSlot), &message->globalsSlot, sizeof(void *));
  if (memcmp(before, bytes, kMessageSize) != 0)
    ++messagesTouched;
  return result;
}

int32_t IllustratorHost::Send(const char *caller, const char *selector, int basic)
{
  alignas(8) uint8_t bytes[kMessageSize];
  memset(bytes, kUntouched, sizeof bytes);
  return Deliver(caller, selector, bytes, basic);
}

int32_t IllustratorHost::SendTool(const char *selector, ToolHandle tool, RealPoint point, const char *caller)
{
  alignas(8) uint8_t bytes[kMessageSize];
  memset(bytes, kUntouched, sizeof bytes);
  ToolMessage *message = reinterpret_cast<ToolMessage *>(bytes);
  message->toolHandle = tool;
  message->mousePoint = point;
  return Deliver(caller, selector, bytes, 1);
}

std::vector<std::string> IllustratorHost::CallsStartingWith(const std::string &prefix) const
{
  std::vector<std::string> found;
  for (const std::string &line : calls)
  {
    if (line.compare(0, prefix.size(), prefix) == 0)
      found.push_back(line);
  }
  return found;
}

std::string IllustratorHost::Hex(const void *pointer)
{
  return Hex(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pointer)));
}

std::string IllustratorHost::Hex(uint32_t value)
{
  char text[16];
  snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
  return text;
}

std::string IllustratorHost::Ref(PluginRef plugin) const
{
  return plugin == pluginRef ? "ref" : Hex(plugin);
}

void IllustratorHost::Record(const std::string &line)
{
  calls.push_back(line);
  for (size_t i = 0; i < reentries_.size(); ++i)
  {
    if (reentries_[i].when(line))
    {
      std::function<void()> action = std::move(reentries_[i].action);
      reentries_.erase(reentries_.begin() + static_cast<ptrdiff_t>(i));
      action();
      return;
    }
  }
}

void IllustratorHost::ReenterWhen(std::function<bool(const std::string &)> when, std::function<void()> action)
{
  reentries_.push_back(Reentry{std::move(when), std::move(action)});
}

IllustratorHost::Suite *IllustratorHost::FindSuite(const std::string &name)
{
  for (Suite &suite : suites_)
  {
    if (suite.name == name)
      return &suite;
  }
  return nullptr;
}

bool IllustratorHost::Refused(std::map<std::string, Refusal> &refusals, const std::string &name, int32_t *code)
{
  auto found = refusals.find(name);
  if (found == refusals.end())
    return false;
  if (found->second.after > 0)
  {
    --found->second.after;
    return false;
  }
  *code = found->second.code;
  refusals.erase(found);
  return true;
}

int32_t IllustratorHost::Acquire(const char *prefix, const char *name, int32_t version, const void **suite)
{
  Record(std::string(prefix) + "acquire " + Text(name) + " " + std::to_string(version));
  Suite *offered = name ? FindSuite(name) : nullptr;
  if (!offered || offered->version != version)
    return SuiteNotFoundCode;
  int32_t code = 0;
  if (Refused(acquireRefusals_, name, &code))
    return code;
  *suite = offered->handOutNull ? nullptr : offered->entries.data();
  return 0;
}

int32_t IllustratorHost::Release(const char *prefix, const char *name, int32_t version)
{
  Record(std::string(prefix) + "release " + Text(name) + " " + std::to_string(version));
  int32_t code = 0;
  if (name && Refused(releaseRefusals_, name, &code))
    return code;
  return 0;
}

void IllustratorHost::RefuseAcquire(const std::string &name, int32_t code, int after)
{
  acquireRefusals_[name] = Refusal{code, after};
}

void IllustratorHost::RefuseRelease(const std::string &name, int32_t code, int after)
{
  releaseRefusals_[name] = Refusal{code, after};
}

void IllustratorHost::HandOutNull(const std::string &name)
{
  if (Suite *suite = FindSuite(name))
    suite->handOutNull = true;
}

void IllustratorHost::SetEntry(const std::string &name, int entry, void *proc)
{
  Suite *suite = FindSuite(name);
  if (suite && entry >= 1 && entry <= kSuiteEntries)
    suite->entries[static_cast<size_t>(entry - 1)] = proc;
}

}  // namespace aihost
