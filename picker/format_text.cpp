#include "format_text.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

int FormatText(char *buffer, size_t size, const char *format, ...)
{
  va_list arguments;
  va_start(arguments, format);
  // msvcrt's _vsnprintf writes no zero byte when the text fills the buffer
  // and then gives -1: the last byte is kept for the zero.
  int written = _vsnprintf(buffer, size - 1, format, arguments);
  va_end(arguments);
  buffer[size - 1] = 0;
  if (written < 0 || static_cast<size_t>(written) > size - 1)
    written = static_cast<int>(strlen(buffer));
  else
    buffer[written] = 0;
  return written;
}
