// Resource identifiers of Huemill.8bc.
#pragma once

#define IDR_PIPL 16000
#define IDR_AETE 16000

// The parameter dialog is named "PICKERPARAM"; its edit field:
#define IDC_PICKER_PERCENT 100

