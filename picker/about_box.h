// The about box, dialog 16000: the about text, closed by Escape, Enter, a
// click or its OK and Cancel commands, with two buttons that hand the host a
// web address through the "Photoshop GetFileList Suite for Plug-ins".
#pragma once

#include <windows.h>

// Its dialog's result is 0 in every case.
INT_PTR CALLBACK AboutBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
