// A stand-in for the illustration host's side of the tool plug-in interface:
// it loads Huemill.aip, sends it messages, keeps its globals slot, offers the
// basic suite and the sixteen suites of the plug-in's table, serves the
// plug-in's own strings and icon, runs its dialogs as real modal Windows
// dialogs, converts numbers as the host does, and records every call the
// plug-in makes.
// The suites' entries get no user pointer, so the state they work on is
// process-wide: one IllustratorHost at a time.
#pragma once

#include <stdint.h>
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plugin_module.h"
#include "records.h"

namespace aihost {

typedef int32_t (*PluginMainProc)(const char *caller, const char *selector, void *message);

// What an entry the host does not implement answers.
const int32_t kUnimplementedCode = FourCharCode("!IMP");
// Every suite record has this many entries.
const int kSuiteEntries = 80;
// An icon whose resource is not in the plug-in has this type.
const int32_t kUnknownIconType = 7;

// One tool that the plug-in added, as the host saw the add-tool call.
struct AddedTool
{
  std::string title;  // the title argument
  std::string dataTitle;
  std::string dataTooltip;
  uint32_t unused8;
  ADMIconRef icon;
  int16_t joinGroup;
  int16_t joinToolset;
  int32_t options;
  ToolHandle handle;  // what the host wrote back
};

// An icon handed out by the "ADM Icon Suite".
struct HostIcon
{
  HICON icon;  // null when the plug-in has no such icon
  int32_t resourceId;
  int32_t index;
};

// What "AI User Suite" entry 6 answers for a text that is no number.
const int32_t kNotANumberCode = FourCharCode("!num");

struct HostDialog;

// An item of a running dialog, as the "ADM Dialog Suite" hands it out.
struct HostItem
{
  HostDialog *dialog;
  HWND window;
  int32_t id;
  ADMItemNotifyProc notify = nullptr;  // null: the host's default handling
};

// What a notify procedure receives when its item is used.
struct HostNotifier
{
  HostItem *item;
  WORD notification;  // the control's notification code, BN_CLICKED for a click
};

// A modal dialog of the plug-in's while it runs.
struct HostDialog
{
  std::string name;
  int32_t resourceId = 0;
  ADMDialogInitProc init = nullptr;
  void *userData = nullptr;
  HWND window = nullptr;
  std::vector<std::unique_ptr<HostItem>> items;
  // The item with the id, made when first asked for; null when the dialog
  // has no such control.
  HostItem *Item(int32_t id);
};

class IllustratorHost
{
 public:
  IllustratorHost();
  ~IllustratorHost();

  // Loads the plug-in and finds "PluginMain". False when either fails.
  bool Load(const char *path);
  void Unload();
  HMODULE module() const { return plugin_.module(); }

  // Sends one message: a PluginMessage at the head of kMessageSize bytes that
  // hold kUntouched elsewhere. The slot goes in from globalsSlot and comes
  // back into it. basicSuite 2 gives the message the host's second basic
  // suite, whose calls are recorded with the prefix "[2] "; 0 gives it none.
  int32_t Send(const char *caller, const char *selector, int basicSuite = 1);
  // A ToolMessage for the given tool and mouse point.
  int32_t SendTool(const char *selector, ToolHandle tool, RealPoint point = {0, 0},
                   const char *caller = "AI Tool");

  static constexpr size_t kMessageSize = 64;
  static constexpr uint8_t kUntouched = 0xA5;
  // Messages in which the plug-in changed any byte but the globals slot.
  int messagesTouched = 0;

  PluginRef pluginRef;
  void *globalsSlot = nullptr;

  // Every call of the plug-in into the host, in order, one line each:
  //   acquire <name> <version> / release <name> <version> / isEqual <a>, <b>
  //   <suite> <entry>: <arguments>   ("ref" stands for pluginRef)
  //   <suite> <entry>                 for an entry the host does not implement
  //   ADM Dialog Suite 2 returns <n>  when a modal dialog has ended
  // A dialog of the plug-in's stands as its name in angle brackets, an item
  // as the dialog's name and the item's id ("<Error Dialog 2>"), the host's
  // notifier as "notifier".
  std::vector<std::string> calls;
  std::vector<std::string> CallsStartingWith(const std::string &prefix) const;
  static std::string Hex(const void *pointer);
  static std::string Hex(uint32_t value);

  // Refuses the (after + 1)-th acquisition (or release) request of a suite
  // with the code, once.
  void RefuseAcquire(const std::string &name, int32_t code, int after = 0);
  void RefuseRelease(const std::string &name, int32_t code, int after = 0);
  // The acquisition succeeds but hands out null.
  void HandOutNull(const std::string &name);
  // Replaces an entry (counted from 1) of a suite; null leaves it empty.
  void SetEntry(const std::string &suite, int entry, void *proc);
  // The third entry of the basic suites compares without regard to case.
  bool caseInsensitiveNames = false;

  // Once a call is recorded whose line passes when, runs action (once), from
  // inside that call: the way to send a nested message.
  void ReenterWhen(std::function<bool(const std::string &)> when, std::function<void()> action);

  // "SP Blocks Suite": blocks handed out and not yet freed, with their sizes.
  std::map<void *, int32_t> liveBlocks;
  void *lastBlock = nullptr;
  // Each block in whole pages of its own, which the free decommits, so that
  // any read or write of a freed block faults, as in a host whose blocks
  // really go away. The host records such a fault as "fault in freed block
  // <address>", commits the page again and lets the program go on. Set it
  // before the first allocation.
  bool blocksInPages = false;
  std::vector<void *> freedPages;
  int32_t allocateCode = 0;
  // The allocation answers 0 but writes no block's address.
  bool allocateHandsOutNothing = false;

  // "AI Plugin Suite": the plug-in's option flags.
  int32_t pluginOptions = 0x10;
  int32_t getOptionsCode = 0;
  int32_t setOptionsCode = 0;

  // "ADM Basic Suite": strings from the plug-in's string resources; non-zero
  // makes the entry fail and leave the buffer as it is, for every string or
  // for the one of the id (list + index).
  int32_t indexStringCode = 0;
  std::map<int32_t, int32_t> stringCodes;
  // Texts served in place of the plug-in's string resource of the id (list +
  // index), as for a plug-in whose strings were translated.
  std::map<int32_t, std::string> strings;
  std::vector<std::string> alerts;

  // "ADM Icon Suite": the type of an icon that was found.
  int32_t iconType = 1;
  std::vector<HostIcon *> icons;

  // "ADM Dialog Suite": entry 2 runs the plug-in's dialog resource modally,
  // owned by the dialog that is up (if any), and calls the init procedure in
  // WM_INITDIALOG. Using a button calls its notify procedure, or the default
  // handling, by which OK ends the dialog with 1; Escape ends it with 2 (as
  // the default handling of a Cancel button would). With endDialogsAtOnce
  // each dialog is ended as soon as it shows, by using its OK button; a test
  // that works a dialog itself sets it to false.
  bool endDialogsAtOnce = true;
  // Runs the action once, from inside the next dialog's loop once it shows:
  // the way to send a message while a dialog is up.
  void WhileNextDialogShows(std::function<void()> action);
  // The dialogs running at the moment, the innermost last.
  std::vector<HostDialog *> openDialogs;

  // "AI Tool Suite".
  std::vector<AddedTool> addedTools;
  int32_t addToolCode = 0;

  HostBasicSuite basicSuite;
  HostBasicSuite secondBasicSuite;

  static IllustratorHost *Current();

  // For the suites' entries.
  void Record(const std::string &line);
  std::string Ref(PluginRef plugin) const;
  // Dialogs and items of the dialogs that are open; null for any other.
  HostDialog *FindDialog(ADMDialogRef dialog) const;
  HostItem *FindItem(ADMItemRef item) const;
  std::string DialogName(ADMDialogRef dialog) const;
  std::string ItemName(ADMItemRef item) const;
  std::vector<std::function<void()>> whileDialogShows;
  const HostNotifier *activeNotifier = nullptr;  // the item use being notified
  int32_t Acquire(const char *prefix, const char *name, int32_t version, const void **suite);
  int32_t Release(const char *prefix, const char *name, int32_t version);

 private:
  struct Suite
  {
    std::string name;
    int32_t version;
    std::vector<void *> entries;
    bool handOutNull = false;
  };
  struct Refusal
  {
    int32_t code;
    int after;
  };
  struct Reentry
  {
    std::function<bool(const std::string &)> when;
    std::function<void()> action;
  };

  int32_t Deliver(const char *caller, const char *selector, uint8_t *bytes, int basicSuite);
  Suite *FindSuite(const std::string &name);
  static bool Refused(std::map<std::string, Refusal> &refusals, const std::string &name, int32_t *code);

  PluginModule plugin_;
  std::vector<Suite> suites_;
  std::map<std::string, Refusal> acquireRefusals_;
  std::map<std::string, Refusal> releaseRefusals_;
  std::vector<Reentry> reentries_;
};

}  // namespace aihost
