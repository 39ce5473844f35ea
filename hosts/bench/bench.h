// What the benchmark's parts share: timing, the bare start that the host
// would make without a plug-in, and the handle and memory figures.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace bench {

struct Settings
{
  int timedRuns;    // timed repetitions of each side
  int leakCalls;    // calls between the handle and memory readings
  std::string bin;  // the folder of the plug-ins and the stand-ins
  std::string explorer;
};

double NowMs();
double Median(std::vector<double> values);

// Starts the program with the parameters and waits as long as given for it.
// Gives the process's handle when keep is set (the caller closes it), else
// closes it and gives null.
HANDLE BareStart(const std::string &program, const char *parameters, DWORD wait, bool keep = false);

struct Figures
{
  int handlesBefore, handlesAfter;
  unsigned long privateBefore, privateAfter;
};

// Makes one call (which may load what the shell needs), reads the figures,
// makes count calls and reads them again.
template <typename Call>
Figures Repeat(int count, Call call);

// Prints the figures; false when handles or private memory grew.
bool Report(const char *what, int count, const Figures &f);
void TakeFigures(int &handles, unsigned long &privateKiB);

template <typename Call>
Figures Repeat(int count, Call call)
{
  call();
  Figures f;
  TakeFigures(f.handlesBefore, f.privateBefore);
  for (int i = 0; i < count; ++i)
    call();
  TakeFigures(f.handlesAfter, f.privateAfter);
  return f;
}

// The two sides, each measured by its own part; false on a failure.
bool BenchPicker(const Settings &settings);
bool BenchTool(const Settings &settings);

}  // namespace bench
