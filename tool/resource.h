// Resource identifiers of Huemill.aip.
#pragma once

#define IDR_PIPL 16000
#define IDI_TOOL 16051
#define IDD_FILTER 16100
#define IDD_FILTER_COPY 16101
#define IDC_ANGLE 3
