// Resource identifiers of Huemill.aip.
#pragma once

#define IDR_PIPL 16000
#define IDI_TOOL 16051
#define IDD_FILTER 16100
#define IDD_FILTER_COPY 16101
#define IDC_ANGLE 3

// The about dialog.
#define IDD_ABOUT 16050

// The error dialog and its string list: entry k of the list is string
// IDS_ERROR_LIST + k.
#define IDD_ERROR 16051
#define IDC_ERROR_MESSAGE 2
#define IDC_ERROR_CODE 3
#define IDC_ERROR_FRAME 4
#define IDS_ERROR_LIST 16050
