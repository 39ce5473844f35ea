// Measures what the plug-ins cost a host and its user, side by side in one
// run, and prints medians:
//   bench [--short]
// The full form times repeated runs and makes a thousand calls for the
// handle and memory figures; --short makes fewer calls, times nothing that
// matters, and fails (exit 1) only when handles or private memory grew.
//
// It registers the stand-in colour explorer under the product's key for the
// length of the run and removes the key afterwards.
#include <windows.h>
#include <shellapi.h>

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "process_stats.h"
#include "ps_host.h"

namespace {

const char kProductKey[] = "Software\\Lorvantis\\Huemill";

std::string BinDir()
{
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string dir(path, n);
  return dir.substr(0, dir.find_last_of("\\/") + 1);
}

double NowMs()
{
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
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void SetProductValue(const char *name, const std::string &value)
{
  HKEY key;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kProductKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return;
  RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE *>(value.c_str()),
                 static_cast<DWORD>(value.size() + 1));
  RegCloseKey(key);
}

// What the host would do without the plug-in: start the same program with
// the same parameters and wait for it.
void BareStart(const std::string &program, const char *parameters, DWORD wait)
{
  SHELLEXECUTEINFOA start = {};
  start.cbSize = sizeof start;
  start.fMask = SEE_MASK_NOCLOSEPROCESS;
  start.lpFile = program.c_str();
  start.lpParameters = parameters;
  start.nShow = SW_SHOW;
  if (ShellExecuteExA(&start) && start.hProcess)
  {
    WaitForSingleObject(start.hProcess, wait);
    CloseHandle(start.hProcess);
  }
}

struct Figures
{
  int handlesBefore, handlesAfter;
  unsigned long privateBefore, privateAfter;
};

template <typename Call>
Figures Repeat(int count, Call call)
{
  call();  // the first call loads what the shell needs
  Figures f;
  f.handlesBefore = process_stats::HandleCount();
  f.privateBefore = process_stats::PrivateMemoryKiB();
  for (int i = 0; i < count; ++i)
    call();
  f.handlesAfter = process_stats::HandleCount();
  f.privateAfter = process_stats::PrivateMemoryKiB();
  return f;
}

bool Report(const char *what, int count, const Figures &f)
{
  printf("%-22s %5d calls: handles %d -> %d, private memory %lu KiB -> %lu KiB\n", what, count, f.handlesBefore,
         f.handlesAfter, f.privateBefore, f.privateAfter);
  // A handful of handles and a few pages may move with the system's own
  // caches; a leak of one per call shows as hundreds.
  return f.handlesAfter <= f.handlesBefore + 4 && f.privateAfter <= f.privateBefore + 512;
}

double TimeLoadUnload(const std::string &path, int runs)
{
  std::vector<double> times;
  for (int i = 0; i < runs; ++i)
  {
    double start = NowMs();
    HMODULE module = LoadLibraryA(path.c_str());
    FreeLibrary(module);
    times.push_back(NowMs() - start);
    if (!module)
      return -1;
  }
  return Median(times);
}

}  // namespace

int main(int argc, char **argv)
{
  bool shortForm = argc > 1 && strcmp(argv[1], "--short") == 0;
  const int timedRuns = shortForm ? 3 : 41;
  const int leakCalls = shortForm ? 100 : 1000;
  setvbuf(stdout, nullptr, _IONBF, 0);

  std::string bin = BinDir();
  std::string explorer = bin + "stub_color_explorer.exe";
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  std::string result = std::string(temp) + "huemill-bench-result.txt";
  SetProductValue("exe", explorer);
  SetProductValue("out", result);
  SetEnvironmentVariableA("HUEMILL_STUB_RESULT", "#ff8000");

  bool ok = true;
  {
    pshost::PickerHost host;
    if (!host.Load((bin + "Huemill.8bc").c_str()))
    {
      fprintf(stderr, "bench: cannot load Huemill.8bc\n");
      return 1;
    }
    auto pick = [&] {
      PickerParameterBlock &block = host.block();
      block.inputSpace = 0;
      block.colorChannels[0] = 0xFFFF;
      block.colorChannels[1] = 0x8000;
      block.colorChannels[2] = 0;
      host.Pick();
    };
    pick();
    std::vector<double> viaPlugin, bare;
    for (int i = 0; i < timedRuns; ++i)
    {
      // Which of the two goes first alternates, so that neither always
      // follows the other.
      for (int turn = 0; turn < 2; ++turn)
      {
        double start = NowMs();
        if ((turn + i) % 2)
        {
          BareStart(explorer, "0 255 128 0", INFINITE);
          bare.push_back(NowMs() - start);
        }
        else
        {
          pick();
          viaPlugin.push_back(NowMs() - start);
        }
      }
    }
    double a = Median(viaPlugin), b = Median(bare);
    printf("pick overhead          %5d runs: through the plug-in %.1f ms, bare start and wait %.1f ms, "
           "ratio %.3f (goal at most 1.05)\n",
           timedRuns, a, b, a / b);

    ok = Report("picks", leakCalls, Repeat(leakCalls, pick)) && ok;
  }

  printf("load and unload        %5d runs: Huemill.8bc %.3f ms, empty DLL %.3f ms\n", timedRuns * 10,
         TimeLoadUnload(bin + "Huemill.8bc", timedRuns * 10), TimeLoadUnload(bin + "empty.dll", timedRuns * 10));

  RegDeleteKeyA(HKEY_LOCAL_MACHINE, kProductKey);
  DeleteFileA(result.c_str());
  if (!ok)
    printf("FAIL: handles or private memory grew\n");
  return ok ? 0 : 1;
}
