// Alerts whose message comes from the picker file's string table, and
// one-line operations on the items of a dialog, addressed by their ids:
// showing, enabling, check boxes, radio buttons, item texts as PStrings, and
// number fields read against an inclusive range or set back to a bound.
#pragma once

#include <windows.h>

#include <stdint.h>

#include "text.h"

// What reading a number field gives.
enum : int16_t
{
  FieldInRange = 0,
  FieldOutOfRange = 1,
  FieldNotANumber = 2,
};

// Shows string stringId of the picker file (nothing for an id of 0 or
// below, or one the file lacks) with "^1" and "^2" replaced by one and two
// (null for none; "^0" always gives way to nothing), in a message box with
// OK, the warning icon and Windows' default title, owned by owner (may be
// null). An alert number of 0 shows nothing and gives 0; otherwise gives
// what MessageBoxA gave.
int16_t ShowStringAlert(HWND owner, int16_t alertNumber, int16_t stringId, const PString one, const PString two);
// The same, with the stop icon for the icon choice 1 and the warning icon
// for any other.
int16_t ShowStringAlertIcon(HWND owner, int16_t alertNumber, int16_t stringId, const PString one,
                            const PString two, int16_t icon);

// The first checked button of the ids first to last, or 0.
int16_t CheckedRadioInRange(HWND dialog, int16_t first, int16_t last);
void MakeDefaultButton(HWND dialog, int16_t item);  // and gives it the focus
void SelectItemText(HWND dialog, int16_t item);     // the whole text, and the focus
void ShowItem(HWND dialog, int16_t item);
void HideItem(HWND dialog, int16_t item);
void ShowItemIf(HWND dialog, int16_t item, uint8_t show);
void EnableItem(HWND dialog, int16_t item);
void DisableItem(HWND dialog, int16_t item);
void EnableItemIf(HWND dialog, int16_t item, uint8_t enable);
// Checks an unchecked box and unchecks a checked or indeterminate one; gives
// 1 when it is now checked, 0 when not.
uint8_t ToggleCheckBox(HWND dialog, int16_t item);

// Appends the item's text, at most 254 characters of it, to text.
void GetItemPString(HWND dialog, int16_t item, PString text);
// Cuts text to 254 characters with a zero byte behind them and makes them
// the item's text.
void SetItemPString(HWND dialog, int16_t item, PString text);

// Reads a whole number from the item (blanks around the digits, a minus
// sign before them) and stores it, also when it lies outside minimum to
// maximum; a text that is no number stores 0. Changes neither the item nor
// the focus.
int16_t ReadItemLong(HWND dialog, int16_t item, int32_t minimum, int32_t maximum, int32_t *value);
// Sets *value and the item to the minimum when *value is below it, else to
// the maximum; beeps, shows string 16990 (unless alertNumber is 0) and
// selects the item's text.
void AlertLongRange(HWND dialog, int16_t item, int32_t minimum, int32_t maximum, int32_t *value,
                    int16_t alertNumber);

// Writes value into the item with the given count of decimals.
void WriteItemDouble(HWND dialog, int16_t item, double value, int16_t decimals);
// Reads a decimal number ("." or "," before the fraction) as
// PStringToDouble does, and stores it as ReadItemLong does.
int16_t ReadItemDouble(HWND dialog, int16_t item, double minimum, double maximum, double *value);
// As AlertLongRange, with string 16991; the bound and the range are written
// with as many decimals as the item's text had.
void AlertDoubleRange(HWND dialog, int16_t item, double minimum, double maximum, double *value,
                      int16_t alertNumber);
