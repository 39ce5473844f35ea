// Resource identifiers of Huemill.8bc.
#pragma once

#define IDR_PIPL 16000
#define IDR_AETE 16000
