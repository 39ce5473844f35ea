/*
 * Supplies the clock, median, process start and leak check that the benchmark's parts share.
 * Callers subtract two NowMs readings and pass the differences to Median, while Repeat in the
 * header calls TakeFigures before and after its counted calls, for Report to judge.
 */
#include "bench.h"

#include <shellapi.h>
#include <stdio.h>

#include <algorithm>

#include "process_stats.h"

namespace bench {

double NowMs()
{
  // Queried once, on the first call, as the frequency stays fixed while the system runs.
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values)
{
  if (values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  // An even count averages the middle two: 1, 3, 4, 10 gives 3.5.
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

HANDLE BareStart(const std::string &program, const char *parameters, DWORD wait, bool keep)
{
  SHELLEXECUTEINFOA start = {};
  start.cbSize = sizeof start;
  // Without this flag hProcess stays null and there is nothing to wait for.
  start.fMask = SEE_MASK_NOCLOSEPROCESS;
  start.lpFile = program.c_str();
  start.lpParameters = parameters;
  start.nShow = SW_SHOW;
  if (!ShellExecuteExA(&start) || !start.hProcess)
    return nullptr;
  // The result is ignored, so after a timeout the program may still be running.
  WaitForSingleObject(start.hProcess, wait);
  if (keep)
    return start.hProcess;
  CloseHandle(start.hProcess);
  return nullptr;
}

void TakeFigures(int &handles, unsigned long &privateKiB)
{
  handles = process_stats::HandleCount();
  privateKiB = process_stats::PrivateMemoryKiB();
}

// Growth of exactly 4 handles and 512 KiB passes; 5 handles fail.
bool Report(const char *what, int count, const Figures &f)
{
  printf("%-22s %5d calls: handles %d -> %d, private memory %lu KiB -> %lu KiB\n", what, count, f.handlesBefore,
         f.handlesAfter, f.privateBefore, f.privateAfter);
  // A handful of handles and a few pages may move with the system's own
  // caches; a leak of one a call shows as hundreds.
  return f.handlesAfter <= f.handlesBefore + 4 && f.privateAfter <= f.privateBefore + 512;
}

}  // namespace bench
