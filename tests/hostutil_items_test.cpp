// The item operations and number fields on the tests' own dialog, made
// modeless on this thread; the range alerts' boxes come from the string
// table of Huemill.8bc, loaded as the module instance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry.h"
#include "hostutil/alerts.h"
#include "hostutil_dialog_ids.h"
#include "message_box_watch.h"
#include "pstring_buffer.h"
#include "test_support.h"

namespace {

using testing_support::PStringBuffer;
using testing_support::ShownBox;
using testing_support::WarningIcon;
using testing_support::WatchMessageBox;
using testing_support::WindowText;

const DWORD kNoBoxMs = 400;

// TRUE for WM_INITDIALOG lets the dialog manager set the first focus; FALSE for the other messages
// leaves them to its default handling.
INT_PTR CALLBACK QuietDialog(HWND, UINT message, WPARAM, LPARAM)
{
  return message == WM_INITDIALOG;
}

// Every test gets a new dialog, so checks, texts and hidden or disabled items do not carry over
// from one test to the next.
class DialogItems : public testing::Test
{
 protected:
  void SetUp() override
  {
    plugin = LoadLibraryA((testing_support::BinDir() + "Huemill.8bc").c_str());
    ASSERT_NE(nullptr, plugin);
    // The alerts take their strings from this module, while the dialog template below comes from
    // the test program itself. Both must be in place before a range alert runs.
    ModuleInstance = plugin;
    // A modeless dialog returns at once and needs no message loop here: the tests send to its
    // items directly, from the thread that owns them.
    dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_ITEM_TEST), nullptr, QuietDialog, 0);
    ASSERT_NE(nullptr, dialog);
  }
  void TearDown() override
  {
    DestroyWindow(dialog);
    ModuleInstance = nullptr;
    FreeLibrary(plugin);
  }

  HWND Item(int id) { return GetDlgItem(dialog, id); }
  std::string Text(int id) { return WindowText(Item(id)); }
  void SetText(int id, const std::string &text) { SetDlgItemTextA(dialog, id, text.c_str()); }
  LONG Style(int id) { return GetWindowLongA(Item(id), GWL_STYLE); }
  // The field's selection as "start end".
  std::string Selection(int id)
  {
    DWORD start = 0, end = 0;
    // The positions are taken through the two pointers because the return value packs them into 16
    // bits each. The end lies behind the last selected character, so a fully selected "hello"
    // reads as "0 5".
    SendMessageA(Item(id), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return std::to_string(start) + " " + std::to_string(end);
  }

  HMODULE plugin = nullptr;
  HWND dialog = nullptr;
};

TEST_F(DialogItems, CheckedRadioInRangeGivesTheLowestCheckedId)
{
  // Nothing is checked yet in the new dialog, and 0 stands for no checked item.
  EXPECT_EQ(0, CheckedRadioInRange(dialog, IDC_RADIO_1, IDC_RADIO_4));
  CheckDlgButton(dialog, IDC_RADIO_2, BST_CHECKED);
  CheckDlgButton(dialog, IDC_RADIO_4, BST_CHECKED);
  CheckDlgButton(dialog, IDC_THREE_STATE, BST_INDETERMINATE);
  CheckDlgButton(dialog, IDC_CHECK, BST_CHECKED);
  // Items 22 and 24 are checked, so 21 to 24 gives 22 and 23 to 24 gives 24. The row that ends at
  // 32767 guards the loop's end: a 16-bit counter compared with "not above last" would never leave
  // that range.
  struct Case
  {
    int16_t first, last, checked;
  } cases[] = {
      {IDC_RADIO_1, IDC_RADIO_4, IDC_RADIO_2},
      {IDC_RADIO_2, IDC_RADIO_2, IDC_RADIO_2},
      {IDC_RADIO_3, IDC_RADIO_4, IDC_RADIO_4},
      {IDC_RADIO_1, IDC_RADIO_1, 0},
      {IDC_RADIO_4, IDC_RADIO_1, 0},                  // first above last
      {1, IDC_RADIO_3, IDC_RADIO_2},                  // ids the dialog lacks count as unchecked
      {IDC_THREE_STATE, IDC_CHECK, IDC_CHECK},        // indeterminate is not checked
      {32760, 32767, 0},                              // ends at the largest id
      {-32768, -32760, 0},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.first << " to " << c.last);
    EXPECT_EQ(c.checked, CheckedRadioInRange(dialog, c.first, c.last));
  }
}

TEST_F(DialogItems, ShowHideEnableAndDisable)
{
  HideItem(dialog, IDC_PUSH);
  // IsWindowVisible also asks whether the parent is visible, so the checks for a shown item hold
  // only while the dialog itself is shown.
  EXPECT_FALSE(IsWindowVisible(Item(IDC_PUSH)));
  ShowItem(dialog, IDC_PUSH);
  EXPECT_TRUE(IsWindowVisible(Item(IDC_PUSH)));
  // The zeros in between make each other flag change the state again. The values 2 and 255 show
  // that any nonzero flag counts as true, not only 1.
  for (uint8_t flag : {0, 1, 0, 2, 0, 255})
  {
    // Without the cast the flag would be printed as a character.
    SCOPED_TRACE(static_cast<int>(flag));
    ShowItemIf(dialog, IDC_CHECK, flag);
    EXPECT_EQ(flag != 0, IsWindowVisible(Item(IDC_CHECK)) != 0);
    EnableItemIf(dialog, IDC_CHECK, flag);
    EXPECT_EQ(flag != 0, IsWindowEnabled(Item(IDC_CHECK)) != 0);
  }
  DisableItem(dialog, IDC_PUSH);
  EXPECT_FALSE(IsWindowEnabled(Item(IDC_PUSH)));
  EnableItem(dialog, IDC_PUSH);
  EXPECT_TRUE(IsWindowEnabled(Item(IDC_PUSH)));
}

TEST_F(DialogItems, DefaultButtonAndSelectionTakeTheFocus)
{
  MakeDefaultButton(dialog, IDC_PUSH);
  // The button kind is a number in the low bits of the style and not a single flag, so it is
  // masked out before the comparison.
  EXPECT_EQ(BS_DEFPUSHBUTTON, Style(IDC_PUSH) & BS_TYPEMASK);
  EXPECT_EQ(Item(IDC_PUSH), GetFocus());

  SetText(IDC_FIELD, "hello");
  SelectItemText(dialog, IDC_FIELD);
  EXPECT_EQ("0 5", Selection(IDC_FIELD));
  EXPECT_EQ(Item(IDC_FIELD), GetFocus());

  // An id the dialog lacks leaves the focus where it is.
  MakeDefaultButton(dialog, IDC_MISSING);
  SelectItemText(dialog, IDC_MISSING);
  EXPECT_EQ(Item(IDC_FIELD), GetFocus());
}

TEST_F(DialogItems, ToggleCheckBoxUnchecksAnIndeterminateBox)
{
  // The result is the new state: 1 after an unchecked box, 0 after a checked or indeterminate one.
  // The loop compares it with the box itself as well.
  struct Case
  {
    int id;
    UINT before;
    uint8_t result;
  } cases[] = {
      {IDC_THREE_STATE, BST_UNCHECKED, 1},
      {IDC_THREE_STATE, BST_CHECKED, 0},
      {IDC_THREE_STATE, BST_INDETERMINATE, 0},
      {IDC_CHECK, BST_UNCHECKED, 1},
      {IDC_CHECK, BST_CHECKED, 0},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.id << " from " << c.before);
    CheckDlgButton(dialog, c.id, c.before);
    EXPECT_EQ(c.result, ToggleCheckBox(dialog, c.id));
    EXPECT_EQ(c.result ? BST_CHECKED : BST_UNCHECKED, IsDlgButtonChecked(dialog, c.id));
  }
}

TEST_F(DialogItems, ItemTextsKeepAtMost254Characters)
{
  // The rows stand on both sides of the limit: 254 characters pass whole, 255 lose one and 300
  // lose 46.
  struct Case
  {
    size_t length, kept;
  } cases[] = {{0, 0}, {254, 254}, {255, 254}, {300, 254}};
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.length);
    std::string chars;
    for (size_t i = 0; i < c.length; ++i)
      chars += static_cast<char>('a' + i % 26);

    SetText(IDC_FIELD, chars);
    PStringBuffer got;
    // GetItemPString appends, so the length byte must be valid before the call; the buffer's
    // filling would be taken for a length.
    got.text[0] = 0;
    GetItemPString(dialog, IDC_FIELD, got.text);
    EXPECT_EQ(chars.substr(0, c.kept), got.chars());
    EXPECT_TRUE(got.kept());

    if (c.length > 255)
      continue;  // a PString holds at most 255
    PStringBuffer set(chars);
    SetItemPString(dialog, IDC_OTHER_FIELD, set.text);
    EXPECT_EQ(chars.substr(0, c.kept), Text(IDC_OTHER_FIELD));
    // The caller's own PString is cut too: one of 255 characters holds 254 afterwards. The
    // argument must therefore be writable.
    EXPECT_EQ(chars.substr(0, c.kept), set.chars());
    EXPECT_TRUE(set.kept());
    EXPECT_TRUE(set.guardIntact());
  }

  // GetItemPString appends; a missing item appends nothing.
  SetText(IDC_FIELD, "cd");
  PStringBuffer text("ab");
  GetItemPString(dialog, IDC_FIELD, text.text);
  GetItemPString(dialog, IDC_MISSING, text.text);
  EXPECT_EQ("abcd", text.chars());
  EXPECT_TRUE(text.kept());
}

TEST_F(DialogItems, ReadItemLongStoresTheNumberAndTellsTheRange)
{
  // The range is -5 to 100 with both ends included. A number outside it is still stored, and one
  // too large for 32 bits is stored as the largest, 2147483647. Blanks around the number or after
  // its sign are allowed, but not between digits. A lone minus sign reads as 0, which lies in the
  // range.
  struct Case
  {
    const char *text;
    int16_t result;
    int32_t value;
  } cases[] = {
      {"42", FieldInRange, 42},
      {"  42  ", FieldInRange, 42},
      {"-5", FieldInRange, -5},
      {"- 5", FieldInRange, -5},
      {"100", FieldInRange, 100},
      {"101", FieldOutOfRange, 101},
      {"-6", FieldOutOfRange, -6},
      {"9999999999", FieldOutOfRange, 2147483647},
      {"1 2", FieldNotANumber, 0},
      {"12a", FieldNotANumber, 0},
      {"", FieldNotANumber, 0},
      {"abc", FieldNotANumber, 0},
      {"-", FieldInRange, 0},
  };
  // The focus is put elsewhere so that the last check of the test can show that reading, even with
  // a bad text, does not move it.
  SetFocus(Item(IDC_PUSH));
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.text);
    SetText(IDC_FIELD, c.text);
    // No row expects 777, so the comparison shows that the value is written in each case, with 0
    // when the text is no number.
    int32_t value = 777;
    EXPECT_EQ(c.result, ReadItemLong(dialog, IDC_FIELD, -5, 100, &value));
    EXPECT_EQ(c.value, value);
    EXPECT_EQ(c.text, Text(IDC_FIELD));  // the field is left as it was
  }
  int32_t value = 777;
  // An item the dialog lacks reads like an empty field.
  EXPECT_EQ(FieldNotANumber, ReadItemLong(dialog, IDC_MISSING, -5, 100, &value));
  EXPECT_EQ(0, value);
  EXPECT_EQ(Item(IDC_PUSH), GetFocus());
}

TEST_F(DialogItems, ReadItemDoubleReadsEitherMarkAndEitherPart)
{
  // The text is split at its last point or comma and each part is read by itself; one readable
  // part is enough. "1.2.3" splits into "1.2", which counts as 0, and "3", which gives 0.3. "-0.5"
  // shows that the sign must be kept apart from the whole part, since a whole part of -0 would
  // lose it.
  struct Case
  {
    const char *text;
    int16_t result;
    double value;
  } cases[] = {
      {"1.5", FieldInRange, 1.5},
      {"1,5", FieldInRange, 1.5},
      {".25", FieldInRange, 0.25},
      {"7.", FieldInRange, 7.0},
      {"7.5x", FieldInRange, 7.0},   // the fraction is no number and counts as 0
      {"1.2.3", FieldInRange, 0.3},  // split at the last mark; 1.2 is no number
      {"-2.5", FieldInRange, -2.5},
      {"-0.5", FieldInRange, -0.5},
      {"-.5", FieldInRange, -0.5},
      {" 8.75 ", FieldInRange, 8.75},
      {"10.5", FieldOutOfRange, 10.5},
      {"-3", FieldOutOfRange, -3.0},
      {"", FieldNotANumber, 0.0},
      {"abc", FieldNotANumber, 0.0},
      {"a.b", FieldNotANumber, 0.0},
  };
  SetFocus(Item(IDC_PUSH));
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.text);
    SetText(IDC_FIELD, c.text);
    double value = 777;
    EXPECT_EQ(c.result, ReadItemDouble(dialog, IDC_FIELD, -2.5, 10.0, &value));
    // The comparison allows for the last bits, as a value put together from a whole part and a
    // fraction may differ slightly from the literal.
    EXPECT_DOUBLE_EQ(c.value, value);
    EXPECT_EQ(c.text, Text(IDC_FIELD));
  }
  double value = 777;
  EXPECT_EQ(FieldNotANumber, ReadItemDouble(dialog, IDC_MISSING, -2.5, 10.0, &value));
  EXPECT_EQ(0.0, value);
  EXPECT_EQ(Item(IDC_PUSH), GetFocus());
}

TEST_F(DialogItems, WriteItemDoubleWritesTheCountOfDecimals)
{
  // The double nearest to 2.675 lies just below it, so plain formatting to two decimals would give
  // 2.67; the routine is expected to give 2.68. A count of 0 still writes one decimal, hence
  // "100.0".
  struct Case
  {
    double value;
    int16_t decimals;
    const char *text;
  } cases[] = {{2.502, 3, "2.502"}, {2.675, 2, "2.68"}, {-0.3, 1, "-0.3"}, {100, 0, "100.0"}};
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.text);
    WriteItemDouble(dialog, IDC_FIELD, c.value, c.decimals);
    EXPECT_EQ(c.text, Text(IDC_FIELD));
  }
}

// The field and the focus after a range alert, and the box it showed.
struct RangeAlert
{
  // Left as constructed when the alert number is 0; ExpectBox then expects its shown flag to be
  // false.
  ShownBox box;
  std::string text;
  std::string selection;
  bool focused;
};

class RangeAlerts : public DialogItems
{
 protected:
  // Runs alert(c, alertNumber) for every case, the focus elsewhere before
  // each: with alert number 1 each box is read and closed; with 0 one
  // watcher spans all the cases and must find no box.
  template <typename Case, size_t N, typename Alert>
  std::vector<RangeAlert> RunAll(const Case (&cases)[N], int16_t alertNumber, Alert alert)
  {
    std::vector<RangeAlert> outcomes;
    // The outcome is read right after each alert because the next case overwrites the same field.
    auto runOne = [&](const Case &c) {
      // With the focus on the button first, finding it on the field afterwards proves that the
      // alert moved it.
      SetFocus(Item(IDC_PUSH));
      RangeAlert outcome;
      if (alertNumber)
        outcome.box = WatchMessageBox([&] { alert(c, alertNumber); });
      else
        alert(c, alertNumber);
      outcome.text = Text(IDC_FIELD);
      outcome.selection = Selection(IDC_FIELD);
      outcome.focused = GetFocus() == Item(IDC_FIELD);
      outcomes.push_back(outcome);
    };
    if (alertNumber)
    {
      // The box holds up the alert until it is closed, so each case needs a watcher of its own,
      // and the outcome is read once the box is gone.
      for (const Case &c : cases)
        runOne(c);
      return outcomes;
    }
    ShownBox none = WatchMessageBox(
        [&] {
          for (const Case &c : cases)
            runOne(c);
        },
        kNoBoxMs);
    EXPECT_FALSE(none.shown);
    return outcomes;
  }

  static void ExpectSelectedAndFocused(const RangeAlert &outcome)
  {
    // The whole text must be selected: for "-5" this is "0 2".
    EXPECT_EQ("0 " + std::to_string(outcome.text.size()), outcome.selection);
    EXPECT_TRUE(outcome.focused);
  }

  void ExpectBox(const RangeAlert &outcome, int16_t alertNumber, const std::string &text)
  {
    EXPECT_EQ(alertNumber != 0, outcome.box.shown);
    if (!alertNumber)
      return;
    EXPECT_EQ(text, outcome.box.text);
    EXPECT_EQ(WarningIcon(), outcome.box.icon);
    // The dialog must own the box, so that it is the window blocked while the box is open.
    EXPECT_EQ(dialog, outcome.box.owner);
  }
};

TEST_F(RangeAlerts, AlertLongRangeSetsTheBoundBeepsAndSelects)
{
  // A value below the minimum becomes the minimum, and every other one the maximum, even 3 or -5,
  // which lie inside the range. The routine is therefore meant for a value already found to be out
  // of range.
  struct Case
  {
    int32_t value, bound;
  } cases[] = {{-10, -5}, {-6, -5}, {-5, 10}, {3, 10}, {10, 10}, {50, 10}};
  for (int16_t alertNumber : {0, 1})
  {
    // Filled in the order the cases run, so values[i], outcomes[i] and cases[i] belong together.
    std::vector<int32_t> values;
    std::vector<RangeAlert> outcomes = RunAll(cases, alertNumber, [&](const Case &c, int16_t number) {
      // The field starts with a text that is no number, so the bound found there later was written
      // by the alert.
      SetText(IDC_FIELD, "x");
      int32_t value = c.value;
      AlertLongRange(dialog, IDC_FIELD, -5, 10, &value, number);
      values.push_back(value);
    });
    for (size_t i = 0; i < outcomes.size(); ++i)
    {
      SCOPED_TRACE(testing::Message() << "alert " << alertNumber << ", value " << cases[i].value);
      EXPECT_EQ(cases[i].bound, values[i]);
      EXPECT_EQ(std::to_string(cases[i].bound), outcomes[i].text);
      ExpectSelectedAndFocused(outcomes[i]);
      ExpectBox(outcomes[i], alertNumber, "An integer is required between -5 and 10.");
    }
  }
}

TEST_F(RangeAlerts, AlertDoubleRangeWritesAsManyDecimalsAsTheItemHad)
{
  // The decimals are counted in the field's old text: "12.50" has two, so 0.125 and 2.675 appear
  // as 0.13 and 2.68. "7" has none, so 1.5 and 2.5 are rounded to whole numbers and written as 2.0
  // and 3.0. Its value is 0 although the text says 7: the value alone picks the bound, the text
  // only the decimals.
  struct Case
  {
    const char *text;
    double minimum, maximum, value, bound;
    const char *boundText;
    const char *boxText;
  } cases[] = {
      {"12.50", 0.125, 2.675, 12.5, 2.675, "2.68", "A decimal number is required between 0.13 and 2.68."},
      {"-1,0", 0.125, 2.675, -1, 0.125, "0.1", "A decimal number is required between 0.1 and 2.7."},
      {"0.125", 0.125, 2.675, 0.125, 2.675, "2.675", "A decimal number is required between 0.125 and 2.675."},
      {"7", 1.5, 2.5, 0, 1.5, "2.0", "A decimal number is required between 2.0 and 3.0."},
  };
  for (int16_t alertNumber : {0, 1})
  {
    std::vector<double> values;
    std::vector<RangeAlert> outcomes = RunAll(cases, alertNumber, [&](const Case &c, int16_t number) {
      // The text must be in place before the alert, which counts the decimals in it and then
      // replaces it.
      SetText(IDC_FIELD, c.text);
      double value = c.value;
      AlertDoubleRange(dialog, IDC_FIELD, c.minimum, c.maximum, &value, number);
      values.push_back(value);
    });
    for (size_t i = 0; i < outcomes.size(); ++i)
    {
      const Case &c = cases[i];
      SCOPED_TRACE(testing::Message() << "alert " << alertNumber << ", " << c.text);
      EXPECT_EQ(c.bound, values[i]);  // the bound itself, not its text
      EXPECT_EQ(c.boundText, outcomes[i].text);
      ExpectSelectedAndFocused(outcomes[i]);
      ExpectBox(outcomes[i], alertNumber, c.boxText);
    }
  }
}

}  // namespace
