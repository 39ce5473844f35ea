// Pieces of the C++ runtime replaced so that the DLL stays small and loads on
// every Windows the host runs on.
#include <windows.h>

#include <stdlib.h>

// No exception leaves the plug-in: both exports stop every one at the
// boundary. Replacing the runtime's verbose terminate handler keeps its text
// demangler (tens of kilobytes) out of the DLL; terminate simply aborts.
namespace __gnu_cxx {
void __verbose_terminate_handler()
{
  abort();
}
}  // namespace __gnu_cxx

// The thread library under the exception runtime imports GetTickCount64,
// which Windows XP lacks, for timed waits that the plug-in never makes. This
// import slot takes its place, so the DLL imports nothing XP does not have.
namespace {
ULONGLONG WINAPI TickCount64()
{
  return GetTickCount();
}
}  // namespace

extern "C" ULONGLONG(WINAPI *const ImportedTickCount64)() __asm__("__imp__GetTickCount64@0");
extern "C" ULONGLONG(WINAPI *const ImportedTickCount64)() = TickCount64;
