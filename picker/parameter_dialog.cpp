#include "parameter_dialog.h"

#include "suite_holders.h"

PickerGlobals *PickerDialogGlobals = nullptr;

namespace {

const char kParameterDialog[] = "PICKERPARAM";

// Cancel needs the host's result; a dialog started without globals has none,
// so it only ends.
void StoreCancel()
{
  if (PickerDialogGlobals && PickerDialogGlobals->resultCode)
    *PickerDialogGlobals->resultCode = UserCancelCode;
}

INT_PTR HandleCommand(HWND dialog, WORD item)
{
  switch (item)
  {
    case 0:
      return TRUE;
    case IDOK:
      EndDialog(dialog, IDOK);
      return TRUE;
    case IDCANCEL:
      StoreCancel();
      EndDialog(dialog, IDCANCEL);
      return TRUE;
    default:
      return FALSE;  // the edit field's notifications among them
  }
}

}  // namespace

extern "C" INT_PTR CALLBACK PickerProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
  try
  {
    switch (message)
    {
      case WM_INITDIALOG:
        PickerDialogGlobals = reinterpret_cast<PickerGlobals *>(lParam);
        CenterDialogOnParent(dialog);
        return FALSE;  // the dialog manager leaves the focus alone
      case WM_COMMAND:
        return HandleCommand(dialog, LOWORD(wParam));
      default:
        return FALSE;
    }
  }
  catch (...)
  {
    // No raised code reaches the host or the dialog manager.
    return FALSE;
  }
}

bool RunParameterDialog(PickerGlobals *globals)
{
  HostWindowRecord *record = globals->parameterBlock->windowRecord;
  HWND owner = record ? record->window : nullptr;
  INT_PTR ended = DialogBoxParamA(PluginInstanceHandle(nullptr), kParameterDialog, owner, PickerProc,
                                  reinterpret_cast<LPARAM>(globals));
  return ended == IDOK;
}

BOOL CenterDialogOnParent(HWND dialog)
{
  HWND reference = GetParent(dialog);
  if (!reference)
    reference = GetDesktopWindow();
  RECT client;
  GetClientRect(reference, &client);
  POINT topLeft = {client.left, client.top};
  POINT bottomRight = {client.right, client.bottom};
  ClientToScreen(reference, &topLeft);
  ClientToScreen(reference, &bottomRight);

  int allowance = GetSystemMetrics(SM_CXSIZE);
  if (!(GetWindowLongA(dialog, GWL_STYLE) & WS_SYSMENU))
    allowance -= allowance / 3;

  RECT frame;
  GetWindowRect(dialog, &frame);
  int width = frame.right - frame.left;
  int height = frame.bottom - frame.top;

  int freeWidth = bottomRight.x - topLeft.x - width;
  if (freeWidth < 0)
    freeWidth = 0;
  int x = freeWidth / 2 + topLeft.x - allowance;
  int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  if (x + width > screenWidth)
    x = screenWidth - width < 0 ? 0 : screenWidth - width;

  int freeHeight = bottomRight.y - topLeft.y - height;
  if (freeHeight < 0)
    freeHeight = 0;
  int y = freeHeight / 3 + topLeft.y;
  int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  if (y + height > screenHeight)
    y = screenHeight - height < 0 ? 0 : screenHeight - height;

  return SetWindowPos(dialog, nullptr, x, y, width, height, SWP_NOZORDER);
}
