#include "about_box.h"

#include <stdio.h>

#include "format_text.h"
#include "parameter_dialog.h"
#include "resource.h"
#include "suite_holders.h"

namespace {

const int kAboutTextSize = 255;  // at most 254 characters arrive
const int kCaptionSize = 256;
const size_t kAddressSize = 256;

void ShowAboutText(HWND dialog)
{
  char text[kAboutTextSize] = {};
  LoadStringA(PluginInstanceHandle(nullptr), IDS_ABOUT_TEXT, text, kAboutTextSize);
  SetDlgItemTextA(dialog, IDC_ABOUT_TEXT, text);
}

// Hands "http://" and the button's caption of this moment to the host. A
// caption too long for the address is cut; the address is always terminated.
void HandAddressToHost(HWND dialog, int item)
{
  char caption[kCaptionSize] = {};
  GetDlgItemTextA(dialog, item, caption, kCaptionSize);
  char address[kAddressSize] = {};
  FormatText(address, kAddressSize, "http://%s", caption);
  try
  {
    GetFileListSuiteHolder.GetEntry(&HostGetFileListSuite::browseAddress)(address);
  }
  catch (...)
  {
    // The host refused the suite (its code stays in the holder's lastError)
    // or the suite has no such entry: this press hands nothing over, and the
    // next one tries again.
  }
}

INT_PTR HandleCommand(HWND dialog, WORD item)
{
  switch (item)
  {
    case IDOK:
    case IDCANCEL:
      EndDialog(dialog, 0);
      return TRUE;
    case IDC_ABOUT_SITE_1:
    case IDC_ABOUT_SITE_2:
      HandAddressToHost(dialog, item);
      return TRUE;
    default:
      return FALSE;  // the about text among them
  }
}

}  // namespace

INT_PTR CALLBACK AboutBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
  switch (message)
  {
    case WM_INITDIALOG:
      CenterDialogOnParent(dialog);
      ShowAboutText(dialog);
      return TRUE;
    case WM_CHAR:
    {
      BYTE character = LOBYTE(wParam);
      if (character == VK_ESCAPE || character == VK_RETURN)
        EndDialog(dialog, 0);
      return TRUE;
    }
    case WM_LBUTTONDOWN:
      EndDialog(dialog, 0);
      return TRUE;
    case WM_COMMAND:
      return HandleCommand(dialog, LOWORD(wParam));
    default:
      return FALSE;
  }
}
