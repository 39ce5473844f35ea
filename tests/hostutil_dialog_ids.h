// Items of the tests' own dialog for the host-utility library's item
// operations.
#pragma once

#define IDD_ITEM_TEST 100
#define IDC_PUSH 10
#define IDC_RADIO_1 21
#define IDC_RADIO_2 22
#define IDC_RADIO_3 23
#define IDC_RADIO_4 24
#define IDC_THREE_STATE 30
#define IDC_CHECK 31
#define IDC_FIELD 40
#define IDC_OTHER_FIELD 41
#define IDC_MISSING 99  // no item of the dialog
