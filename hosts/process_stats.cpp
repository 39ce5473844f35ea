#include "process_stats.h"

#include <windows.h>
#include <psapi.h>

namespace process_stats {

int HandleCount()
{
  // Each handle value of this process is asked for in turn. The system's
  // handle list would serve as well, but its enumeration can bring Wine's
  // server down while other processes start and end. Handles are given out
  // lowest free value first, so the first 4096 values hold every handle that
  // a test or a benchmark run makes.
  const ULONG_PTR kHighestValue = 4096 * 4;
  int count = 0;
  DWORD flags;
  for (ULONG_PTR value = 4; value <= kHighestValue; value += 4)
    count += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) != 0;
  return count;
}

unsigned long PrivateMemoryKiB()
{
  // GetProcessHandleCount and PrivateUsage read 0 under Wine; the page-file
  // figure is the committed private memory on both.
  PROCESS_MEMORY_COUNTERS counters = {};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return static_cast<unsigned long>(counters.PagefileUsage / 1024);
}

}  // namespace process_stats
