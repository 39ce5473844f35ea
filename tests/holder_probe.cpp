// A DLL of the picker's own code that only lets a test fill its suite
// holders, so that the test can watch them being released at unload.
#include "holder_table.h"

// True when every holder now holds its suite.
extern "C" __declspec(dllexport) bool ProbeGetEveryHolder(const HostBasicSuite *basicSuite)
{
  HostBasicSuitePointer = basicSuite;
  try
  {
    GetEveryHolder();
    return true;
  }
  catch (...)
  {
    return false;
  }
}
