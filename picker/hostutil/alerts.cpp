#include "alerts.h"

#include "numbers.h"
#include "resource.h"
#include "suite_holders.h"

namespace {

const int kLoadedStringSize = 255;  // at most 254 characters arrive
const int kItemTextSize = 255;
const int16_t kStopIcon = 1;

const char *Chars(const PString text)
{
  return reinterpret_cast<const char *>(text + 1);
}

// A missing item takes no focus, and leaves the focus where it is.
void FocusItem(HWND dialog, int16_t item)
{
  if (HWND window = GetDlgItem(dialog, item))
    SetFocus(window);
}

// The beep, the alert and the selection that end a number field's range
// alert.
void AlertRange(HWND dialog, int16_t item, int16_t alertNumber, int16_t stringId, const PString minimum,
                const PString maximum)
{
  MessageBeep(MB_ICONEXCLAMATION);
  ShowStringAlertIcon(dialog, alertNumber, stringId, minimum, maximum, 0);
  SelectItemText(dialog, item);
  FocusItem(dialog, item);
}

// Reads the item's text with read (PStringToLong or PStringToDouble),
// stores the number (0 when the text is no number) and tells where it lies.
template <typename Number>
int16_t ReadItemNumber(HWND dialog, int16_t item, int16_t (*read)(PString, Number *), Number minimum,
                       Number maximum, Number *value)
{
  PString text;
  ClearPString(text);
  GetItemPString(dialog, item, text);
  Number number = 0;
  int16_t result = FieldInRange;
  if (read(text, &number) == NotANumber)
  {
    number = 0;
    result = FieldNotANumber;
  }
  else if (number < minimum || number > maximum)
  {
    result = FieldOutOfRange;
  }
  *value = number;
  return result;
}

}  // namespace

int16_t ShowStringAlert(HWND owner, int16_t alertNumber, int16_t stringId, const PString one, const PString two)
{
  return ShowStringAlertIcon(owner, alertNumber, stringId, one, two, 0);
}

int16_t ShowStringAlertIcon(HWND owner, int16_t alertNumber, int16_t stringId, const PString one,
                            const PString two, int16_t icon)
{
  if (alertNumber == 0)
    return 0;
  PString message;
  ClearPString(message);
  if (stringId > 0)
  {
    char loaded[kLoadedStringSize] = {};
    int count = LoadStringA(PluginInstanceHandle(nullptr), static_cast<UINT>(stringId), loaded, kLoadedStringSize);
    AppendCharsToPString(message, loaded, 0, static_cast<int16_t>(count));
  }
  // The alert has no text for "^0": it gives way to nothing.
  SubstituteCarets(message, nullptr, one, two);
  const UINT type = MB_OK | (icon == kStopIcon ? MB_ICONHAND : MB_ICONEXCLAMATION);
  return static_cast<int16_t>(MessageBoxA(owner, Chars(message), nullptr, type));
}

int16_t CheckedRadioInRange(HWND dialog, int16_t first, int16_t last)
{
  for (int item = first; item <= last; ++item)
  {
    if (IsDlgButtonChecked(dialog, item) == BST_CHECKED)
      return static_cast<int16_t>(item);
  }
  return 0;
}

void MakeDefaultButton(HWND dialog, int16_t item)
{
  SendDlgItemMessageA(dialog, item, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  FocusItem(dialog, item);
}

void SelectItemText(HWND dialog, int16_t item)
{
  SendDlgItemMessageA(dialog, item, EM_SETSEL, 0, -1);
  FocusItem(dialog, item);
}

void ShowItem(HWND dialog, int16_t item)
{
  ShowItemIf(dialog, item, 1);
}

void HideItem(HWND dialog, int16_t item)
{
  ShowItemIf(dialog, item, 0);
}

void ShowItemIf(HWND dialog, int16_t item, uint8_t show)
{
  ShowWindow(GetDlgItem(dialog, item), show ? SW_SHOW : SW_HIDE);
}

void EnableItem(HWND dialog, int16_t item)
{
  EnableItemIf(dialog, item, 1);
}

void DisableItem(HWND dialog, int16_t item)
{
  EnableItemIf(dialog, item, 0);
}

void EnableItemIf(HWND dialog, int16_t item, uint8_t enable)
{
  EnableWindow(GetDlgItem(dialog, item), enable);
}

uint8_t ToggleCheckBox(HWND dialog, int16_t item)
{
  const uint8_t checked = IsDlgButtonChecked(dialog, item) == BST_UNCHECKED ? 1 : 0;
  CheckDlgButton(dialog, item, checked ? BST_CHECKED : BST_UNCHECKED);
  return checked;
}

void GetItemPString(HWND dialog, int16_t item, PString text)
{
  char chars[kItemTextSize] = {};
  int count = GetDlgItemTextA(dialog, item, chars, kItemTextSize);
  AppendCharsToPString(text, chars, 0, static_cast<int16_t>(count));
}

void SetItemPString(HWND dialog, int16_t item, PString text)
{
  AppendCharsToPString(text, text, 0, 0);  // cuts to 254 and writes the zero byte
  SetDlgItemTextA(dialog, item, Chars(text));
}

int16_t ReadItemLong(HWND dialog, int16_t item, int32_t minimum, int32_t maximum, int32_t *value)
{
  return ReadItemNumber(dialog, item, PStringToLong, minimum, maximum, value);
}

void AlertLongRange(HWND dialog, int16_t item, int32_t minimum, int32_t maximum, int32_t *value,
                    int16_t alertNumber)
{
  *value = *value < minimum ? minimum : maximum;
  SetDlgItemInt(dialog, item, static_cast<UINT>(*value), TRUE);
  PString minimumText, maximumText;
  LongToPString(minimum, minimumText);
  LongToPString(maximum, maximumText);
  AlertRange(dialog, item, alertNumber, IDS_LONG_RANGE, minimumText, maximumText);
}

void WriteItemDouble(HWND dialog, int16_t item, double value, int16_t decimals)
{
  PString text = {};
  DoubleToPString(text, value, decimals);
  SetItemPString(dialog, item, text);
}

int16_t ReadItemDouble(HWND dialog, int16_t item, double minimum, double maximum, double *value)
{
  return ReadItemNumber(dialog, item, PStringToDouble, minimum, maximum, value);
}

void AlertDoubleRange(HWND dialog, int16_t item, double minimum, double maximum, double *value,
                      int16_t alertNumber)
{
  PString text, fraction;
  ClearPString(text);
  ClearPString(fraction);
  GetItemPString(dialog, item, text);
  SplitAtDecimalMark(text, fraction);
  const int16_t decimals = fraction[0];

  *value = minimum > *value ? minimum : maximum;
  WriteItemDouble(dialog, item, *value, decimals);
  PString minimumText = {}, maximumText = {};
  DoubleToPString(minimumText, minimum, decimals);
  DoubleToPString(maximumText, maximum, decimals);
  AlertRange(dialog, item, alertNumber, IDS_DOUBLE_RANGE, minimumText, maximumText);
}
