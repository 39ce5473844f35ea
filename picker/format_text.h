// Formatted text into a caller's buffer, always terminated.
#pragma once

#include <stddef.h>

// Formats like printf into buffer, which holds size bytes (at least 1); a
// text that does not fit is cut, and a zero byte always ends it. Gives the
// length of the text written. It uses the system's C runtime, not MinGW's
// own formatter, which would add tens of kilobytes to the DLL.
int FormatText(char *buffer, size_t size, const char *format, ...) __attribute__((format(ms_printf, 3, 4)));
