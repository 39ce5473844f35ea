// No exception leaves the plug-in: both exports stop every one at the
// boundary. Replacing the runtime's verbose terminate handler keeps its text
// demangler (tens of kilobytes) out of the DLL; terminate simply aborts.
#include <stdlib.h>

namespace __gnu_cxx {
void __verbose_terminate_handler()
{
  abort();
}
}  // namespace __gnu_cxx
