// Resource identifiers of Huemill.8bc.
#pragma once

#define IDR_PIPL 16000
#define IDR_AETE 16000

// The parameter dialog is named "PICKERPARAM"; its edit field:
#define IDC_PICKER_PERCENT 100

// The about box and its texts.
#define IDD_ABOUT_BOX 16000
#define IDS_ABOUT_TEXT 16000
#define IDS_ABOUT_TEXT_ONE_LINE 16002
#define IDC_ABOUT_TEXT 3
#define IDC_ABOUT_SITE_1 4
#define IDC_ABOUT_SITE_2 5

// Texts of the host-utility library's alerts: the number fields' and the
// callback-table warnings'.
#define IDS_LONG_RANGE 16990
#define IDS_DOUBLE_RANGE 16991
#define IDS_REQUIRES_VERSION 16992
#define IDS_INCOMPATIBLE_HOST 16993
#define IDS_SUITE_UNAVAILABLE 16994
