// The error report and the about dialog of Huemill.aip through the stand-in
// host, whose dialog suite runs them as real modal dialogs that a watcher
// thread reads and closes.
#include <atomic>

#include "tool_host_fixture.h"

namespace {

using aihost::IllustratorHost;
using testing_support::PressKey;
using testing_support::WindowText;
using testing_support::WindowWatcher;
using tooltest::EntryCalls;
using tooltest::TableLines;

const char kMemoryMessage[] = "The filter cannot complete because there isn't enough memory (RAM) available.";
const char kUnknownMessage[] = "The filter cannot complete because of an unknown error.";
const char kErrorCaption[] = "Plug-in Error";
const char kAboutCaption[] = "About This Plug-in";
const char kAboutText[] = "Powerful color exploration brought to you by Lorvantis.";

int endlessFetches = 0;

// The ways a user closes a dialog.
enum Closing
{
  kOkButton,
  kEnter,
  kEscape
};

// OK and Enter go to OK's notify procedure, which ends the dialog with 1;
// Escape ends it as cancel.
struct ClosingCase
{
  Closing how;
  bool okNotified;
  int ended;
} const kClosings[] = {
    {kOkButton, true, IDOK},
    {kEnter, true, IDOK},
    {kEscape, false, IDCANCEL},
};

void Close(HWND dialog, Closing how)
{
  if (how == kOkButton)
    PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
  else
    PressKey(dialog, how == kEnter ? VK_RETURN : VK_ESCAPE);
}

// What the error dialog showed.
struct ErrorDialogView
{
  std::string message, code, frame;
  LRESULT defaultId = 0;
};

ErrorDialogView ReadErrorDialog(HWND dialog)
{
  ErrorDialogView view;
  view.message = WindowText(GetDlgItem(dialog, 2));
  view.code = WindowText(GetDlgItem(dialog, 3));
  view.frame = WindowText(GetDlgItem(dialog, 4));
  view.defaultId = SendMessageA(dialog, DM_GETDEFID, 0, 0);
  return view;
}

// Where the line is in the calls, or -1.
int IndexOf(const std::vector<std::string> &calls, const std::string &line)
{
  for (size_t i = 0; i < calls.size(); ++i)
  {
    if (calls[i] == line)
      return static_cast<int>(i);
  }
  return -1;
}

bool StartsWith(const std::string &line, const std::string &prefix)
{
  return line.compare(0, prefix.size(), prefix) == 0;
}

// The calls of the error report's string fetches.
std::vector<std::string> StringFetches(const IllustratorHost &host)
{
  return host.CallsStartingWith("ADM Basic Suite 1: ref, 16050,");
}

// The fetches of a lookup that reads the code texts 1, 3, ... up to last and
// then the message.
std::vector<std::string> LookupFetches(int last, int message)
{
  std::vector<std::string> lines;
  for (int index = 1; index <= last; index += 2)
    lines.push_back("ADM Basic Suite 1: ref, 16050, " + std::to_string(index) + ", 255");
  lines.push_back("ADM Basic Suite 1: ref, 16050, " + std::to_string(message) + ", 256");
  return lines;
}

class ToolDialogs : public tooltest::ToolHostTest
{
 protected:
  void SetUp() override
  {
    ToolHostTest::SetUp();
    host.endDialogsAtOnce = false;
  }

  // Sends a start-up whose globals block the host refuses with the code,
  // which is what the plug-in then reports. A watcher waits for the error
  // dialog, hands it to act and closes it the given way.
  int32_t FailStartup(int32_t code, std::function<void(HWND)> act, Closing how = kEnter)
  {
    host.calls.clear();
    host.allocateCode = code;
    WindowWatcher watcher("#32770", kErrorCaption, [&](HWND dialog) {
      act(dialog);
      Close(dialog, how);
    });
    int32_t result = host.Send("SP Interface", "Startup");
    EXPECT_TRUE(watcher.Join()) << "no error dialog";
    host.allocateCode = 0;
    return result;
  }

  // The same when no dialog is expected: one that shows all the same is
  // ended by the host at once and shows in the calls.
  int32_t FailStartupSilently(int32_t code)
  {
    host.calls.clear();
    host.allocateCode = code;
    host.endDialogsAtOnce = true;
    int32_t result = host.Send("SP Interface", "Startup");
    host.endDialogsAtOnce = false;
    host.allocateCode = 0;
    return result;
  }

  bool DialogShown() const { return !host.CallsStartingWith("ADM Dialog Suite 2:").empty(); }
};

TEST_F(ToolDialogs, ErrorReportShowsTheMessageOfTheCodeAndTheCodeAsText)
{
  struct Case
  {
    int32_t code;
    const char *message;  // null: no dialog, no string fetched
    const char *codeText;
    int lastCodeText, messageIndex;
  } cases[] = {
      // code                 message                                                   code text  lookup
      {-108, kMemoryMessage, "-108", 1, 2},
      {271, kMemoryMessage, "271", 3, 4},
      {FourCharCode("SEGM"), "The filter cannot complete because a layer is locked or invisible.", "SEGM", 5, 6},
      {FourCharCode("NESS"), "The filter cannot complete because a path has too many anchor points.", "NESS", 7, 8},
      {FourCharCode("!sel"), "The selection is not valid for this filter.", "!sel", 9, 10},
      {BadIconCode, kUnknownMessage, "!ico", 13, 12},
      {-1, kUnknownMessage, "-1", 13, 12},
      {65428, kUnknownMessage, "65428", 13, 12},  // not -108: a code text stands for a 16-bit value
      {-65536, kUnknownMessage, "-65536", 13, 12},
      {65535, kUnknownMessage, "65535", 13, 12},
      {65536, kUnknownMessage, "", 13, 12},  // a zero in the most significant byte
      {16777215, kUnknownMessage, "", 13, 12},
      {0, nullptr, nullptr, 0, 0},
      {1, nullptr, nullptr, 0, 0},
      {SuiteNotFoundCode, nullptr, nullptr, 0, 0},
      {FourCharCode("STOP"), nullptr, nullptr, 0, 0},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.code);
    if (!c.message)
    {
      EXPECT_EQ(c.code, FailStartupSilently(c.code));
      EXPECT_TRUE(StringFetches(host).empty());
      EXPECT_FALSE(DialogShown());
      continue;
    }
    ErrorDialogView view;
    EXPECT_EQ(c.code, FailStartup(c.code, [&](HWND dialog) { view = ReadErrorDialog(dialog); }));
    EXPECT_EQ(c.message, view.message);
    EXPECT_EQ(c.codeText, view.code);
    EXPECT_EQ(LookupFetches(c.lastCodeText, c.messageIndex), StringFetches(host));
  }
}

TEST_F(ToolDialogs, ErrorDialogGetsItsTextsBeforeItShowsAndClosesBeforeTheRelease)
{
  for (const ClosingCase &c : kClosings)
  {
    SCOPED_TRACE(c.how);
    ErrorDialogView view;
    EXPECT_EQ(OutOfMemoryCode, FailStartup(OutOfMemoryCode, [&](HWND dialog) { view = ReadErrorDialog(dialog); }, c.how));
    EXPECT_EQ(kMemoryMessage, view.message);
    EXPECT_EQ("-108", view.code);
    EXPECT_EQ("", view.frame);  // never touched
    EXPECT_EQ(MAKELRESULT(IDOK, DC_HASDEFID), view.defaultId);

    std::vector<std::string> calls = EntryCalls(host.calls);
    ASSERT_FALSE(calls.empty());
    // The init procedure, in the host's WM_INITDIALOG: OK's notify
    // procedure, the user data, then the two texts.
    std::vector<std::string> dialog;
    for (const std::string &line : calls)
    {
      if (StartsWith(line, "ADM Dialog Suite") || StartsWith(line, "ADM Item Suite"))
        dialog.push_back(line);
    }
    ASSERT_EQ(c.okNotified ? 10u : 9u, dialog.size());
    EXPECT_TRUE(StartsWith(dialog[0], "ADM Dialog Suite 2: ref, Error Dialog, 16051, 0, 0x")) << dialog[0];
    EXPECT_EQ("ADM Dialog Suite 70: <Error Dialog>, 1", dialog[1]);
    EXPECT_TRUE(StartsWith(dialog[2], "ADM Item Suite 11: <Error Dialog 1>, 0x")) << dialog[2];
    EXPECT_EQ("ADM Dialog Suite 25: <Error Dialog>", dialog[3]);
    EXPECT_EQ("ADM Dialog Suite 70: <Error Dialog>, 2", dialog[4]);
    EXPECT_EQ(std::string("ADM Item Suite 76: <Error Dialog 2>, ") + kMemoryMessage, dialog[5]);
    EXPECT_EQ("ADM Dialog Suite 70: <Error Dialog>, 3", dialog[6]);
    EXPECT_EQ("ADM Item Suite 76: <Error Dialog 3>, -108", dialog[7]);
    size_t next = 8;
    if (c.okNotified)
    {
      EXPECT_EQ("ADM Item Suite 13: <Error Dialog 1>, notifier", dialog[next++]);
    }
    EXPECT_EQ("ADM Dialog Suite 2 returns " + std::to_string(c.ended), dialog[next]);

    // The suites are released once the dialog has ended.
    int ended = IndexOf(host.calls, dialog[next]);
    int firstRelease = IndexOf(host.calls, TableLines("release")[0]);
    EXPECT_LT(ended, firstRelease);
    EXPECT_EQ(TableLines("release"), host.CallsStartingWith("release"));
  }
}

TEST_F(ToolDialogs, ErrorReportNeedsAllFourOfItsSuites)
{
  struct Case
  {
    const char *what;
    void (*arrange)(IllustratorHost &);
    int32_t code;  // what the message then gives
  } cases[] = {
      {"no basic suite", [](IllustratorHost &h) { h.HandOutNull("ADM Basic Suite"); }, OutOfMemoryCode},
      {"no dialog suite", [](IllustratorHost &h) { h.HandOutNull("ADM Dialog Suite"); }, OutOfMemoryCode},
      {"no item suite", [](IllustratorHost &h) { h.HandOutNull("ADM Item Suite"); }, OutOfMemoryCode},
      {"no user suite", [](IllustratorHost &h) { h.HandOutNull("AI User Suite"); }, OutOfMemoryCode},
      {"dialog suite refused", [](IllustratorHost &h) { h.RefuseAcquire("ADM Dialog Suite", -108); }, -108},
      {"item suite refused", [](IllustratorHost &h) { h.RefuseAcquire("ADM Item Suite", -108); }, -108},
      {"user suite refused", [](IllustratorHost &h) { h.RefuseAcquire("AI User Suite", -108); }, -108},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    IllustratorHost host;
    ASSERT_TRUE(host.Load(tooltest::PluginPath().c_str()));
    c.arrange(host);
    host.allocateCode = OutOfMemoryCode;
    EXPECT_EQ(c.code, host.Send("SP Interface", "Startup"));
    EXPECT_TRUE(StringFetches(host).empty());
    EXPECT_TRUE(host.CallsStartingWith("ADM Dialog Suite").empty());
    EXPECT_TRUE(host.CallsStartingWith("AI User Suite").empty());
    EXPECT_EQ(TableLines("release"), host.CallsStartingWith("release"));
  }
}

TEST_F(ToolDialogs, FailedFetchOfACodeTextEndsTheLookupWithTheCatchAllMessage)
{
  // The host fails to give code text 3: the lookup cannot read on, so 271
  // counts as a code of no pair.
  host.stringCodes[16053] = -5;
  ErrorDialogView view;
  EXPECT_EQ(271, FailStartup(271, [&](HWND dialog) { view = ReadErrorDialog(dialog); }));
  EXPECT_EQ(kUnknownMessage, view.message);
  EXPECT_EQ("271", view.code);
  EXPECT_EQ(LookupFetches(3, 12), StringFetches(host));
}

// A host whose string list never ends: every entry holds the same text.
int32_t EndlessIndexString(PluginRef, int32_t, int32_t index, char *text, int32_t)
{
  ++endlessFetches;
  lstrcpyA(text, index == 12 ? "the catch-all" : "XXXX");  // 12: the catch-all message
  return 0;
}

TEST_F(ToolDialogs, LookupEndsAlsoWhenTheListHasNoEnd)
{
  host.SetEntry("ADM Basic Suite", 1, reinterpret_cast<void *>(EndlessIndexString));
  endlessFetches = 0;
  ErrorDialogView view;
  EXPECT_EQ(OutOfMemoryCode, FailStartup(OutOfMemoryCode, [&](HWND dialog) { view = ReadErrorDialog(dialog); }));
  EXPECT_EQ("the catch-all", view.message);
  EXPECT_EQ(16383 + 1, endlessFetches);  // the odd indexes 1 to 32765 once each, then the message
}

TEST_F(ToolDialogs, FailedFetchOfTheMessageShowsNothing)
{
  struct Case
  {
    const char *what;
    void (*arrange)(IllustratorHost &);
    std::vector<std::string> fetches;
  } cases[] = {
      {"every string fails", [](IllustratorHost &h) { h.indexStringCode = -5; }, LookupFetches(1, 12)},
      {"the message fails", [](IllustratorHost &h) { h.stringCodes[16052] = -5; }, LookupFetches(1, 2)},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    c.arrange(host);
    EXPECT_EQ(OutOfMemoryCode, FailStartupSilently(OutOfMemoryCode));
    EXPECT_EQ(c.fetches, StringFetches(host));
    EXPECT_FALSE(DialogShown());
    host.indexStringCode = 0;
    host.stringCodes.clear();
  }
}

TEST_F(ToolDialogs, AboutShowsItsTextsUnchangedAndAnswersZero)
{
  for (const ClosingCase &c : kClosings)
  {
    SCOPED_TRACE(c.how);
    host.calls.clear();
    std::string ok, text;
    WindowWatcher watcher("#32770", kAboutCaption, [&](HWND dialog) {
      ok = WindowText(GetDlgItem(dialog, IDOK));
      text = WindowText(GetDlgItem(dialog, 0xFFFF));
      Close(dialog, c.how);
    });
    EXPECT_EQ(0, host.Send("SP Interface", "About"));
    ASSERT_TRUE(watcher.Join()) << "no about dialog";
    EXPECT_EQ("OK", ok);
    EXPECT_EQ(kAboutText, text);

    std::vector<std::string> calls = EntryCalls(host.calls);
    ASSERT_EQ(c.okNotified ? 5u : 4u, calls.size());
    EXPECT_TRUE(StartsWith(calls[0], "ADM Dialog Suite 2: ref, About Dialog, 16050, 0, 0x")) << calls[0];
    EXPECT_NE(std::string::npos, calls[0].find(", 0x00000000, 0")) << "no user data";
    EXPECT_EQ("ADM Dialog Suite 70: <About Dialog>, 1", calls[1]);
    EXPECT_TRUE(StartsWith(calls[2], "ADM Item Suite 11: <About Dialog 1>, 0x")) << calls[2];
    size_t next = 3;
    if (c.okNotified)
    {
      EXPECT_EQ("ADM Item Suite 13: <About Dialog 1>, notifier", calls[next++]);
    }
    EXPECT_EQ("ADM Dialog Suite 2 returns " + std::to_string(c.ended), calls[next]);
  }
}

// A dialog suite that finds no item of any dialog.
ADMItemRef NoItem(ADMDialogRef, int32_t itemId)
{
  IllustratorHost::Current()->Record("ADM Dialog Suite 70: " + std::to_string(itemId));
  return nullptr;
}

TEST_F(ToolDialogs, AnItemTheHostDoesNotFindGetsNothingSet)
{
  host.SetEntry("ADM Dialog Suite", 70, reinterpret_cast<void *>(NoItem));
  host.endDialogsAtOnce = true;  // OK ends them through the host's default handling
  struct Case
  {
    const char *what;
    int32_t (*send)(IllustratorHost &);
    int32_t result;
    std::vector<std::string> itemsAskedFor;
  } cases[] = {
      {"about dialog", [](IllustratorHost &h) { return h.Send("SP Interface", "About"); }, 0,
       {"ADM Dialog Suite 70: 1"}},
      {"error dialog",
       [](IllustratorHost &h) {
         h.allocateCode = OutOfMemoryCode;
         return h.Send("SP Interface", "Startup");
       },
       OutOfMemoryCode, {"ADM Dialog Suite 70: 1", "ADM Dialog Suite 70: 2", "ADM Dialog Suite 70: 3"}},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    host.calls.clear();
    EXPECT_EQ(c.result, c.send(host));
    EXPECT_EQ(c.itemsAskedFor, host.CallsStartingWith("ADM Dialog Suite 70"));
    EXPECT_TRUE(host.CallsStartingWith("ADM Item Suite 11").empty());
    EXPECT_TRUE(host.CallsStartingWith("ADM Item Suite 76").empty());
    EXPECT_EQ(1u, host.CallsStartingWith("ADM Dialog Suite 2 returns 1").size());
  }
}

TEST_F(ToolDialogs, MessageWhileTheAboutDialogIsUpIsHandledNestedWithItsOwnDialog)
{
  std::atomic<bool> nestedDone(false);
  int32_t nested = 0;
  host.WhileNextDialogShows([&] {
    host.allocateCode = OutOfMemoryCode;
    nested = host.Send("SP Interface", "Startup");
    nestedDone = true;
  });
  ErrorDialogView view;
  WindowWatcher errorWatcher("#32770", kErrorCaption, [&](HWND dialog) {
    view = ReadErrorDialog(dialog);
    PressKey(dialog, VK_RETURN);
  });
  WindowWatcher aboutWatcher("#32770", kAboutCaption, [&](HWND dialog) {
    testing_support::WaitUntil([&] { return nestedDone.load(); });
    PressKey(dialog, VK_RETURN);
  });
  EXPECT_EQ(0, host.Send("SP Interface", "About"));
  EXPECT_TRUE(errorWatcher.Join());
  EXPECT_TRUE(aboutWatcher.Join());
  EXPECT_TRUE(nestedDone);
  EXPECT_EQ(OutOfMemoryCode, nested);
  EXPECT_EQ(kMemoryMessage, view.message);
  EXPECT_EQ("-108", view.code);

  // The nested message works with the suites the "About" message holds, and
  // its dialog ends inside the about dialog's.
  EXPECT_EQ(TableLines("acquire"), host.CallsStartingWith("acquire"));
  EXPECT_EQ(TableLines("release"), host.CallsStartingWith("release"));
  std::vector<std::string> modal;
  for (const std::string &line : host.calls)
  {
    if (StartsWith(line, "ADM Dialog Suite 2:") || StartsWith(line, "ADM Dialog Suite 2 returns"))
      modal.push_back(line);
  }
  ASSERT_EQ(4u, modal.size());
  EXPECT_TRUE(StartsWith(modal[0], "ADM Dialog Suite 2: ref, About Dialog,"));
  EXPECT_TRUE(StartsWith(modal[1], "ADM Dialog Suite 2: ref, Error Dialog,"));
  EXPECT_EQ("ADM Dialog Suite 2 returns 1", modal[2]);
  EXPECT_EQ("ADM Dialog Suite 2 returns 1", modal[3]);
  EXPECT_LT(IndexOf(host.calls, "SP Blocks Suite 1: 64, globals"), IndexOf(host.calls, TableLines("release")[0]));
}

}  // namespace
