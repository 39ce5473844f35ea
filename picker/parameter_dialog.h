// The parameter dialog "PICKERPARAM": its exported dialog procedure, the
// routine that runs it over the host's window, and the placement of a dialog
// over its owner that the about box shares.
#pragma once

#include "globals.h"

// The globals the running dialog was given with WM_INITDIALOG; Cancel reaches
// the host's result through it. Replaced by every init message.
extern PickerGlobals *PickerDialogGlobals;

// Exported as "_PickerProc@16" at ordinal 1. OK ends the dialog with 1;
// Cancel stores UserCancelCode in the host's result and ends it with 2.
extern "C" INT_PTR CALLBACK PickerProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Runs the dialog modally over the host's window; true when it ended with OK.
bool RunParameterDialog(PickerGlobals *globals);

// Centres the dialog across its owner's client area (the screen without an
// owner), moved left by about a caption button's width and with a third of
// the free height above it; only the right and bottom screen edges are kept.
BOOL CenterDialogOnParent(HWND dialog);
