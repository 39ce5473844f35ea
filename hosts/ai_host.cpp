/*
 * Plays the host for a plug-in: it loads the module, sends it messages and answers the calls the
 * plug-in makes back through tables of function pointers. The constructor fills one table for each
 * suite in kOffered, first with entries that only record and fail, then with the working functions
 * on top. Deliver puts a basic suite into the message, and through it the plug-in acquires the
 * tables. The entries get no host argument, so they work on g_host, the one current host. They log
 * a line through Record and then answer as the host's fields tell them, which is how a test sets
 * up failures.
 */
#include "ai_host.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <utility>

namespace aihost {

namespace {

// Set by the constructor and cleared by the destructor, so the newest host is the current one.
// Many of the entries use it without a check, so a host has to exist for as long as the plug-in
// can call.
IllustratorHost *g_host = nullptr;

// The plug-in's reference: the address of a byte of the host's own.
char g_pluginRefTarget;

// The suites the host offers, with the versions it has.
const struct
{
  // The position of a record is the suite's number, both in suites_ and in the slot numbers of the
  // unimplemented entries. Acquire wants exactly the version given here.
  const char *name;
  int32_t version;
} kOffered[] = {
    {"SP Blocks Suite", 2},   {"SP Access Suite", 3},     {"AI Plugin Suite", 3},  {"AI MdMemory Suite", 1},
    {"AI Real Math Suite", 1}, {"AI Art Suite", 12},      {"AI User Suite", 6},    {"AI Path Suite", 6},
    {"AI Path Style Suite", 8}, {"AI Undo Suite", 4},     {"AI Tool Suite", 9},    {"ADM Basic Suite", 2},
    {"ADM Dialog Suite", 5},  {"ADM Item Suite", 7},      {"ADM Icon Suite", 1},   {"ADM Tracker Suite", 1},
};
const size_t kOfferedCount = sizeof kOffered / sizeof kOffered[0];

// A slot is the suite's number times kSuiteEntries plus the entry number less one. Slot
// kSuiteEntries + 2 is thus logged as "SP Access Suite 3".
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

// An entry cannot tell from its arguments which one was called, so each slot has an instance of
// Unimplemented with the number built in. The table is static because the pointer to it outlives
// the call.
template <size_t... Slots>
void *const *UnimplementedTable(std::index_sequence<Slots...>)
{
  static void *const table[] = {reinterpret_cast<void *>(&Unimplemented<Slots>)...};
  return table;
}

// Entries count from 1, as in the log lines and in SetEntry. The table is made once, at the first
// call.
void *UnimplementedEntry(size_t suite, int entry)
{
  static void *const *table = UnimplementedTable(std::make_index_sequence<kOfferedCount * kSuiteEntries>());
  return table[suite * kSuiteEntries + static_cast<size_t>(entry - 1)];
}

// A std::string must not be made from a null pointer, and the plug-in may pass one, so the log
// shows a word for it.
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

// The functions of a basic suite are not told which record they were called through. Which carries
// that in the type, and it shows up as the prefix of the log line.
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
  // Null equals nothing, not even another null, and must not get as far as strcmp.
  if (!a || !b)
    return 0;
  return (g_host->caseInsensitiveNames ? lstrcmpiA(a, b) : strcmp(a, b)) == 0;
}

// "SP Blocks Suite"
int32_t AllocateBlock(int32_t size, const char *debugName, void **block)
{
  IllustratorHost *host = g_host;
  host->Record("SP Blocks Suite 1: " + std::to_string(size) + ", " + Text(debugName));
  // The two ways to fail differ: a code tells the plug-in of the failure, while
  // allocateHandsOutNothing answers success and leaves *block as it was.
  if (host->allocateCode)
    return host->allocateCode;
  if (host->allocateHandsOutNothing)
    return 0;
  // A size of zero or less still gets one byte, so the block has an address of its own to be freed
  // by.
  size_t bytes = size > 0 ? static_cast<size_t>(size) : 1;
  void *memory = host->blocksInPages ? VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE)
                                     : malloc(bytes);
  memset(memory, 0xCD, bytes);  // not what the plug-in finds useful
  // The size is kept as it was asked for, and FreeBlock decommits by it.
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
  // An address that was never handed out, or was freed before, gets an error code, and no memory
  // is touched.
  if (found == host->liveBlocks.end())
    return FourCharCode("!blk");
  if (host->blocksInPages)
  {
    // Decommitted, not released: the address stays reserved, so that no
    // later block takes it and a touch of it is known for what it is.
    VirtualFree(block, static_cast<SIZE_T>(found->second), MEM_DECOMMIT);
    // FreedBlockFault looks for faults in these pages, and the destructor gives up their
    // addresses.
    host->freedPages.push_back(block);
  }
  else
  {
    free(block);
  }
  // Erased last, because the size in the record is needed for decommitting.
  host->liveBlocks.erase(found);
  return 0;
}

// A touch of a freed block of pages is recorded and the page committed
// again, so that the test that caused it fails on the record and goes on.
LONG CALLBACK FreedBlockFault(EXCEPTION_POINTERS *exception)
{
  const EXCEPTION_RECORD *record = exception->ExceptionRecord;
  IllustratorHost *host = g_host;
  // For an access violation the second parameter is the address touched. Other exceptions, and
  // faults outside the freed pages, go on to the next handler.
  if (!host || record->ExceptionCode != EXCEPTION_ACCESS_VIOLATION || record->NumberParameters < 2)
    return EXCEPTION_CONTINUE_SEARCH;
  void *address = reinterpret_cast<void *>(record->ExceptionInformation[1]);
  for (void *page : host->freedPages)
  {
    MEMORY_BASIC_INFORMATION region;
    // The region runs from the page over those in the same state, so a block of several pages is
    // covered by its first address.
    if (!VirtualQuery(page, &region, sizeof region) || address < page ||
        address >= static_cast<char *>(page) + region.RegionSize)
      continue;
    // Added to calls directly and not through Record, which could start a waiting action in the
    // middle of the exception.
    host->calls.push_back("fault in freed block " + IllustratorHost::Hex(page));
    if (!VirtualAlloc(page, region.RegionSize, MEM_COMMIT, PAGE_READWRITE))
      return EXCEPTION_CONTINUE_SEARCH;
    // The instruction that faulted runs again and now finds committed pages, filled with zeros.
    return EXCEPTION_CONTINUE_EXECUTION;
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

// "AI Plugin Suite"
int32_t GetPluginOptions(PluginRef plugin, int32_t *options)
{
  IllustratorHost *host = g_host;
  host->Record("AI Plugin Suite 1: " + host->Ref(plugin));
  // On a failure *options is left alone, so the plug-in sees whatever it had there itself.
  if (host->getOptionsCode)
    return host->getOptionsCode;
  *options = host->pluginOptions;
  return 0;
}

int32_t SetPluginOptions(PluginRef plugin, int32_t options)
{
  IllustratorHost *host = g_host;
  host->Record("AI Plugin Suite 2: " + host->Ref(plugin) + ", " + IllustratorHost::Hex(static_cast<uint32_t>(options)));
  // The options are stored only on success; GetPluginOptions then hands out the new value.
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
  // The texts are copied, so a test can look at them after the plug-in has dropped its own.
  AddedTool added;
  added.title = Text(title);
  added.dataTitle = Text(data->title);
  added.dataTooltip = Text(data->tooltip);
  added.unused8 = data->unused8;
  added.icon = data->icon;
  added.joinGroup = data->joinGroup;
  added.joinToolset = data->joinToolset;
  added.options = options;
  // The handle is a made-up number, not an address, and is not to be dereferenced. It is worked
  // out before the tool is added: the first gets 0x70010, the second 0x70020.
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
  // The answers are tried in order: a code for all strings, a code for this one, a text set by the
  // test, and last the plug-in's resource. List 100 with index 2 means number 102 in each of them.
  auto failing = host->stringCodes.find(listId + index);
  if (failing != host->stringCodes.end())
    return failing->second;
  // Without room for even the zero byte, text must not be written to.
  if (maxLength <= 0)
    return 0;
  auto served = host->strings.find(listId + index);
  if (served != host->strings.end())
  {
    // At most maxLength - 1 characters are copied, and a zero byte always follows them.
    lstrcpynA(text, served->second.c_str(), maxLength);
    return 0;
  }
  if (LoadStringA(host->module(), static_cast<UINT>(listId + index), text, maxLength) <= 0)
    text[0] = 0;
  return 0;
}

// No window is shown, so a test does not stop to wait for a click; the text is kept in alerts
// instead.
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
  // The record is made even when the icon could not be loaded, so the plug-in gets a reference
  // that is not null, and GetIconType answers kUnknownIconType for it. The host owns the record
  // until its destructor runs.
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
    // The reference is only compared with the known ones and not followed, so a stale or foreign
    // one is answered with the unknown type.
    if (reinterpret_cast<ADMIconRef>(known) == icon && known->icon)
      return host->iconType;
  }
  return kUnknownIconType;
}

// "AI User Suite": numbers in decimal, the way the host writes and reads them.
int32_t RealToPString(float value, int32_t precision, unsigned char *text)
{
  IllustratorHost *host = g_host;
  char shown[64];
  snprintf(shown, sizeof shown, "%g", static_cast<double>(value));
  host->Record("AI User Suite 5: " + std::string(shown) + ", " + std::to_string(precision));
  // A precision outside 0 to 10 counts as 0. This also bounds the text: the largest float takes a
  // sign, 39 digits, a full stop and 10 decimals, 51 characters in all.
  if (precision < 0 || precision > 10)
    precision = 0;
  char decimal[512];
  int n = snprintf(decimal, sizeof decimal, "%.*f", static_cast<int>(precision), static_cast<double>(value));
  n = n < 0 ? 0 : n > 255 ? 255 : n;
  // A PString: 1.5 with precision 2 gives the length byte 4 and "1.50", with no zero byte behind
  // it.
  text[0] = static_cast<unsigned char>(n);
  memcpy(text + 1, decimal, static_cast<size_t>(n));
  return 0;
}

int32_t PStringToReal(const unsigned char *text, float *value)
{
  IllustratorHost *host = g_host;
  // A PString need not end in a zero byte, so it is copied into a string that does before strtod
  // reads it.
  std::string chars(reinterpret_cast<const char *>(text + 1), text[0]);
  host->Record("AI User Suite 6: " + chars);
  char *end = nullptr;
  double read = strtod(chars.c_str(), &end);
  // Spaces behind the number are accepted, anything else is not: "12 " reads as 12, while "12x"
  // gives kNotANumberCode and the value 0.
  while (end && *end == ' ')
    ++end;
  if (chars.empty() || end == chars.c_str() || *end)
  {
    *value = 0;
    return kNotANumberCode;
  }
  *value = static_cast<float>(read);
  return 0;
}

// "ADM Dialog Suite" and "ADM Item Suite": the plug-in's dialogs as real
// modal dialogs of its module.
const UINT kRunWhileShowing = WM_APP + 1;

// The control itself is asked what it is, so this does not depend on its window class. No control
// at all is no button.
bool IsButton(HWND control)
{
  return control && (SendMessageA(control, WM_GETDLGCODE, 0, 0) &
                     (DLGC_BUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON));
}

// Serves twice: as an entry the plug-in's notify procedure can call, and as the handling of a
// button without such a procedure.
void DefaultNotify(ADMItemRef item, ADMNotifierRef notifier)
{
  IllustratorHost *host = g_host;
  // The current notifier is logged as a word, since its address lies on the stack and would make
  // the lines differ between runs.
  host->Record("ADM Item Suite 13: " + host->ItemName(item) + ", " +
               (reinterpret_cast<HostNotifier *>(notifier) == host->activeNotifier ? "notifier"
                                                                                 : IllustratorHost::Hex(notifier)));
  HostItem *hostItem = host->FindItem(item);
  // Only OK and Cancel end the dialog, and their id becomes the result of Modal. Other items are
  // just recorded.
  if (hostItem && (hostItem->id == IDOK || hostItem->id == IDCANCEL))
    EndDialog(hostItem->dialog->window, hostItem->id);
}

void SetNotifyProc(ADMItemRef item, ADMItemNotifyProc proc)
{
  IllustratorHost *host = g_host;
  host->Record("ADM Item Suite 11: " + host->ItemName(item) + ", " +
               IllustratorHost::Hex(reinterpret_cast<void *>(proc)));
  // A null procedure brings back the default handling, because ItemUsed tests for it.
  if (HostItem *hostItem = host->FindItem(item))
    hostItem->notify = proc;
}

void SetItemText(ADMItemRef item, const char *text)
{
  IllustratorHost *host = g_host;
  host->Record("ADM Item Suite 76: " + host->ItemName(item) + ", " + Text(text));
  HostItem *hostItem = host->FindItem(item);
  // A null text is recorded but leaves the window's text as it is.
  if (hostItem && text)
    SetWindowTextA(hostItem->window, text);
}

// A use of a button goes to its notify procedure, or to the default handling
// when it has none. Escape, and the close box, end the dialog as cancel: they
// come as IDCANCEL from a control that is no button, or from none.
void ItemUsed(HostDialog *dialog, WPARAM wParam, HWND control)
{
  // The low word of wParam is the control's id; the high word is the notification code, which goes
  // into the notifier.
  int id = LOWORD(wParam);
  if (id == IDCANCEL && !IsButton(control))
  {
    EndDialog(dialog->window, IDCANCEL);
    return;
  }
  if (!IsButton(control))
    return;
  HostItem *item = dialog->Item(id);
  if (!item)
    return;
  HostNotifier notifier{item, HIWORD(wParam)};
  IllustratorHost *host = g_host;
  // The notify procedure may open a second dialog whose buttons come through here again, so the
  // outer notifier is kept and put back. The notifier itself is a local and is gone after the
  // call.
  const HostNotifier *outer = host->activeNotifier;
  host->activeNotifier = &notifier;
  ADMItemRef ref = reinterpret_cast<ADMItemRef>(item);
  ADMNotifierRef notifierRef = reinterpret_cast<ADMNotifierRef>(&notifier);
  if (item->notify)
    item->notify(ref, notifierRef);
  else
    DefaultNotify(ref, notifierRef);
  host->activeNotifier = outer;
}

INT_PTR CALLBACK HostDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  // Windows sends some messages before WM_INITDIALOG, when no pointer is stored yet, so dialog can
  // be null here.
  HostDialog *dialog = reinterpret_cast<HostDialog *>(GetWindowLongPtrA(window, DWLP_USER));
  switch (message)
  {
  case WM_INITDIALOG:
  {
    dialog = reinterpret_cast<HostDialog *>(lParam);
    SetWindowLongPtrA(window, DWLP_USER, lParam);
    // The window has to be set before init runs, since HostDialog::Item finds controls through it.
    dialog->window = window;
    if (dialog->init)
      dialog->init(reinterpret_cast<ADMDialogRef>(dialog));
    IllustratorHost *host = g_host;
    // Posted, not sent, so the actions run from the dialog's message loop, once init has returned.
    if (!host->whileDialogShows.empty())
      PostMessageA(window, kRunWhileShowing, 0, 0);
    // Posted after kRunWhileShowing, so the actions have their turn before this click on OK ends
    // the dialog.
    if (host->endDialogsAtOnce)
      PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(window, IDOK)));
    return TRUE;
  }
  case kRunWhileShowing:
  {
    std::vector<std::function<void()>> actions;
    // The list is emptied before the first action runs. An action that opens another dialog does
    // not start the same list again, and one added meanwhile waits for the next dialog.
    actions.swap(g_host->whileDialogShows);
    for (std::function<void()> &action : actions)
      action();
    return TRUE;
  }
  case WM_COMMAND:
    if (dialog)
      ItemUsed(dialog, wParam, reinterpret_cast<HWND>(lParam));
    return TRUE;
  }
  return FALSE;
}

int32_t Modal(PluginRef plugin, const char *name, int32_t dialogId, int32_t style, ADMDialogInitProc init,
              void *userData, int32_t options)
{
  IllustratorHost *host = g_host;
  host->Record("ADM Dialog Suite 2: " + host->Ref(plugin) + ", " + Text(name) + ", " + std::to_string(dialogId) +
               ", " + std::to_string(style) + ", " + IllustratorHost::Hex(reinterpret_cast<void *>(init)) + ", " +
               IllustratorHost::Hex(userData) + ", " + std::to_string(options));
  // The dialog lives on this stack frame, so references to it and to its items are good only until
  // Modal returns.
  HostDialog dialog;
  dialog.name = Text(name);
  dialog.resourceId = dialogId;
  dialog.init = init;
  dialog.userData = userData;
  // A dialog opened from within another is owned by the innermost open one, which Windows disables
  // meanwhile.
  HWND owner = host->openDialogs.empty() ? nullptr : host->openDialogs.back()->window;
  // Entered before the dialog is created, because init runs inside DialogBoxParamA and its calls
  // look the dialog up in this list.
  host->openDialogs.push_back(&dialog);
  INT_PTR ended = DialogBoxParamA(host->module(), MAKEINTRESOURCEA(dialogId), owner, HostDialogProc,
                                  reinterpret_cast<LPARAM>(&dialog));
  host->openDialogs.pop_back();
  // A second line at the end lets a test see which calls fell within the dialog, and how it ended.
  host->Record("ADM Dialog Suite 2 returns " + std::to_string(static_cast<int>(ended)));
  return static_cast<int32_t>(ended);
}

void *GetUserData(ADMDialogRef dialog)
{
  IllustratorHost *host = g_host;
  host->Record("ADM Dialog Suite 25: " + host->DialogName(dialog));
  HostDialog *hostDialog = host->FindDialog(dialog);
  // A reference that belongs to no open dialog gives null instead of being followed.
  return hostDialog ? hostDialog->userData : nullptr;
}

ADMItemRef GetItem(ADMDialogRef dialog, int32_t itemId)
{
  IllustratorHost *host = g_host;
  host->Record("ADM Dialog Suite 70: " + host->DialogName(dialog) + ", " + std::to_string(itemId));
  HostDialog *hostDialog = host->FindDialog(dialog);
  return hostDialog ? reinterpret_cast<ADMItemRef>(hostDialog->Item(itemId)) : nullptr;
}

}  // namespace

// Makes the record of a control on first use and finds it again later, so a notify procedure set
// on an item is still there when its button is used. The records are held by pointer, so
// references stay good as the list grows.
HostItem *HostDialog::Item(int32_t id)
{
  for (const std::unique_ptr<HostItem> &item : items)
  {
    if (item->id == id)
      return item.get();
  }
  // Before WM_INITDIALOG there is no window, and so no item.
  HWND control = window ? GetDlgItem(window, id) : nullptr;
  if (!control)
    return nullptr;
  items.push_back(std::unique_ptr<HostItem>(new HostItem{this, control, id}));
  return items.back().get();
}

IllustratorHost::IllustratorHost()
{
  g_host = this;
  // Installed once for the process and left in place, however many hosts come and go; the handler
  // looks up the current host itself. The 1 puts it ahead of the handlers already there.
  static PVOID faultWatch = AddVectoredExceptionHandler(1, FreedBlockFault);
  (void)faultWatch;
  pluginRef = reinterpret_cast<PluginRef>(&g_pluginRefTarget);
  basicSuite = HostBasicSuite{AcquireSuite<1>, ReleaseSuite<1>, IsEqual<1>};
  secondBasicSuite = HostBasicSuite{AcquireSuite<2>, ReleaseSuite<2>, IsEqual<2>};
  for (size_t s = 0; s < kOfferedCount; ++s)
  {
    Suite suite{kOffered[s].name, kOffered[s].version, std::vector<void *>(kSuiteEntries)};
    for (int entry = 1; entry <= kSuiteEntries; ++entry)
      suite.entries[entry - 1] = UnimplementedEntry(s, entry);
    // Acquire hands out pointers into these tables, so the list must not grow after the plug-in
    // has its first suite.
    suites_.push_back(suite);
  }
  // The working functions replace entries made above, so they can be set only now; before that,
  // SetEntry would find no suite and do nothing.
  SetEntry("SP Blocks Suite", 1, reinterpret_cast<void *>(AllocateBlock));
  SetEntry("SP Blocks Suite", 2, reinterpret_cast<void *>(FreeBlock));
  SetEntry("AI Plugin Suite", 1, reinterpret_cast<void *>(GetPluginOptions));
  SetEntry("AI Plugin Suite", 2, reinterpret_cast<void *>(SetPluginOptions));
  SetEntry("AI Tool Suite", 1, reinterpret_cast<void *>(AddTool));
  SetEntry("ADM Basic Suite", 1, reinterpret_cast<void *>(GetIndexString));
  SetEntry("ADM Basic Suite", 4, reinterpret_cast<void *>(MessageAlert));
  SetEntry("AI User Suite", 5, reinterpret_cast<void *>(RealToPString));
  SetEntry("AI User Suite", 6, reinterpret_cast<void *>(PStringToReal));
  SetEntry("ADM Dialog Suite", 2, reinterpret_cast<void *>(Modal));
  SetEntry("ADM Dialog Suite", 25, reinterpret_cast<void *>(GetUserData));
  SetEntry("ADM Dialog Suite", 70, reinterpret_cast<void *>(GetItem));
  SetEntry("ADM Item Suite", 11, reinterpret_cast<void *>(SetNotifyProc));
  SetEntry("ADM Item Suite", 13, reinterpret_cast<void *>(DefaultNotify));
  SetEntry("ADM Item Suite", 76, reinterpret_cast<void *>(SetItemText));
  SetEntry("ADM Icon Suite", 1, reinterpret_cast<void *>(GetIconFromResource));
  SetEntry("ADM Icon Suite", 4, reinterpret_cast<void *>(GetIconType));
}

IllustratorHost::~IllustratorHost()
{
  // The plug-in goes first, while g_host, the tables and the blocks are still there for any code
  // of its own that runs on unloading.
  Unload();
  for (HostIcon *icon : icons)
  {
    if (icon->icon)
      DestroyIcon(icon->icon);
    delete icon;
  }
  for (auto &block : liveBlocks)
  {
    // The flag decides how a block is given back, so it must not change once the first block has
    // been allocated.
    if (blocksInPages)
      VirtualFree(block.first, 0, MEM_RELEASE);
    else
      free(block.first);
  }
  // Gives up the address ranges that FreeBlock only decommitted.
  for (void *page : freedPages)
    VirtualFree(page, 0, MEM_RELEASE);
  // A host made later may have taken over as the current one, and must stay so.
  if (g_host == this)
    g_host = nullptr;
}

IllustratorHost *IllustratorHost::Current()
{
  return g_host;
}

bool IllustratorHost::Load(const char *path)
{
  return plugin_.Load(path);
}

void IllustratorHost::Unload()
{
  plugin_.Unload();
}

// Fills in the head of the message, calls the plug-in's entry point and counts the messages it
// changed. The buffer must have kMessageSize bytes. For basic, 0 gives no basic suite, 2 the
// second, and any other value the first.
int32_t IllustratorHost::Deliver(const char *caller, const char *selector, uint8_t *bytes, int basic)
{
  PluginMessage *message = reinterpret_cast<PluginMessage *>(bytes);
  message->pluginRef = pluginRef;
  message->globalsSlot = globalsSlot;
  message->basicSuite = basic == 0 ? nullptr : basic == 2 ? &secondBasicSuite : &basicSuite;
  // The copy is taken after the host's own fields are filled in, so only changes by the plug-in
  // show in the comparison.
  uint8_t before[kMessageSize];
  memcpy(before, bytes, kMessageSize);
  int32_t result = plugin_.entry<PluginMainProc>()(caller, selector, bytes);
  // What the plug-in leaves in the slot is carried into the next message, so its globals last from
  // call to call.
  globalsSlot = message->globalsSlot;
  // The slot is the one field the plug-in may change, so its new value goes into the copy and does
  // not count as a touch.
  memcpy(before + offsetof(PluginMessage, globalsSlot), &message->globalsSlot, sizeof(void *));
  if (memcmp(before, bytes, kMessageSize) != 0)
    ++messagesTouched;
  return result;
}

int32_t IllustratorHost::Send(const char *caller, const char *selector, int basic)
{
  alignas(8) uint8_t bytes[kMessageSize];
  // Fields the host does not set hold a known filler instead of leftovers from the stack, so each
  // run hands the plug-in the same bytes.
  memset(bytes, kUntouched, sizeof bytes);
  return Deliver(caller, selector, bytes, basic);
}

int32_t IllustratorHost::SendTool(const char *selector, ToolHandle tool, RealPoint point, const char *caller)
{
  alignas(8) uint8_t bytes[kMessageSize];
  memset(bytes, kUntouched, sizeof bytes);
  ToolMessage *message = reinterpret_cast<ToolMessage *>(bytes);
  // The tool's fields are set before Deliver takes its copy, so a plug-in that changes them is
  // counted.
  message->toolHandle = tool;
  message->mousePoint = point;
  return Deliver(caller, selector, bytes, 1);
}

// Gives the matching lines in the order of the calls. Entry numbers are not closed off by the
// prefix: "ADM Item Suite 1" also finds the lines of entries 11, 13 and so on, so include the
// colon for a single one.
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
  // Padded to eight digits: 255 becomes 0x000000FF.
  snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
  return text;
}

std::string IllustratorHost::Ref(PluginRef plugin) const
{
  // The right reference is logged as a word, so expected lines need no address and a wrong
  // reference stands out as a number.
  return plugin == pluginRef ? "ref" : Hex(plugin);
}

HostDialog *IllustratorHost::FindDialog(ADMDialogRef dialog) const
{
  // Addresses are compared and not followed, so the reference of a dialog that has closed gives
  // null.
  for (HostDialog *open : openDialogs)
  {
    if (reinterpret_cast<ADMDialogRef>(open) == dialog)
      return open;
  }
  return nullptr;
}

// Only items of open dialogs that HostDialog::Item has made are known; all others give null, and
// the callers then do nothing with them.
HostItem *IllustratorHost::FindItem(ADMItemRef item) const
{
  for (HostDialog *open : openDialogs)
  {
    for (const std::unique_ptr<HostItem> &known : open->items)
    {
      if (reinterpret_cast<ADMItemRef>(known.get()) == item)
        return known.get();
    }
  }
  return nullptr;
}

std::string IllustratorHost::DialogName(ADMDialogRef dialog) const
{
  HostDialog *known = FindDialog(dialog);
  return known ? "<" + known->name + ">" : Hex(dialog);
}

std::string IllustratorHost::ItemName(ADMItemRef item) const
{
  HostItem *known = FindItem(item);
  // Item 1 of a dialog named "Options" is logged as "<Options 1>", an unknown one by its address.
  return known ? "<" + known->dialog->name + " " + std::to_string(known->id) + ">" : Hex(item);
}

void IllustratorHost::WhileNextDialogShows(std::function<void()> action)
{
  // The action runs once, in the first dialog that opens from now on.
  whileDialogShows.push_back(std::move(action));
}

// Logs the line and runs at most one waiting action for it, the earliest whose condition holds.
// Since the entries record before they do their work, the action runs in the middle of the
// plug-in's call, ahead of the answer.
void IllustratorHost::Record(const std::string &line)
{
  calls.push_back(line);
  for (size_t i = 0; i < reentries_.size(); ++i)
  {
    if (reentries_[i].when(line))
    {
      // Moved out and erased before it runs: the action may cause further lines, which must not
      // start it again, and may add actions, which can move the list in memory.
      std::function<void()> action = std::move(reentries_[i].action);
      reentries_.erase(reentries_.begin() + static_cast<ptrdiff_t>(i));
      action();
      // After the action the index may no longer fit the list, so the loop must not go on.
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

// Lets the next calls for the name pass while after counts down, then refuses one. With after at
// 2, the first two calls pass, the third gets the code, and the fourth passes again because the
// record is gone.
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
  // An unknown suite or a wrong version is answered before Refused is asked, so it uses up none of
  // the calls a refusal waits for.
  if (!offered || offered->version != version)
    return SuiteNotFoundCode;
  int32_t code = 0;
  // *suite is not written on a refusal. A suite marked handOutNull, by contrast, is a success with
  // a null table.
  if (Refused(acquireRefusals_, name, &code))
    return code;
  *suite = offered->handOutNull ? nullptr : offered->entries.data();
  return 0;
}

// Releases are not matched against acquires: any name gets 0 unless a refusal is due. A test
// compares the log lines if it wants them paired.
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
  // A later refusal for the same name replaces the earlier one, its count included.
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

// Entry numbers start at 1; an unknown suite or a number out of range changes nothing. Acquire
// hands out the table itself, so a new entry also takes effect for a plug-in that already holds
// the suite.
void IllustratorHost::SetEntry(const std::string &name, int entry, void *proc)
{
  Suite *suite = FindSuite(name);
  if (suite && entry >= 1 && entry <= kSuiteEntries)
    suite->entries[static_cast<size_t>(entry - 1)] = proc;
}

}  // namespace aihost
