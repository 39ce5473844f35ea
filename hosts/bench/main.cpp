// Measures what the plug-ins cost a host and its user, side by side in one
// run, and prints medians:
//   bench [--short]
// The full form times repeated runs and makes a thousand calls for the
// handle and memory figures; --short makes fewer calls, times nothing that
// matters, and fails (exit 1) only when handles or private memory grew.
//
// It registers the stand-in colour explorer under the product's key for the
// length of the run and removes the key afterwards.
#include <stdio.h>
#include <string.h>

#include "bench.h"

namespace {

const char kProductKey[] = "Software\\Lorvantis\\Huemill";

std::string BinDir()
{
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string dir(path, n);
  return dir.substr(0, dir.find_last_of("\\/") + 1);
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

double TimeLoadUnload(const std::string &path, int runs)
{
  std::vector<double> times;
  for (int i = 0; i < runs; ++i)
  {
    double start = bench::NowMs();
    HMODULE module = LoadLibraryA(path.c_str());
    FreeLibrary(module);
    times.push_back(bench::NowMs() - start);
    if (!module)
      return -1;
  }
  return bench::Median(times);
}

}  // namespace

int main(int argc, char **argv)
{
  bool shortForm = argc > 1 && strcmp(argv[1], "--short") == 0;
  setvbuf(stdout, nullptr, _IONBF, 0);

  bench::Settings settings;
  settings.timedRuns = shortForm ? 3 : 41;
  settings.leakCalls = shortForm ? 100 : 1000;
  settings.bin = BinDir();
  settings.explorer = settings.bin + "stub_color_explorer.exe";

  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  std::string result = std::string(temp) + "huemill-bench-result.txt";
  SetProductValue("exe", settings.explorer);
  SetProductValue("out", result);

  bool ok = bench::BenchPicker(settings);
  ok = bench::BenchTool(settings) && ok;

  const int loads = settings.timedRuns * 10;
  printf("load and unload        %5d runs: Huemill.8bc %.3f ms, Huemill.aip %.3f ms, empty DLL %.3f ms\n", loads,
         TimeLoadUnload(settings.bin + "Huemill.8bc", loads), TimeLoadUnload(settings.bin + "Huemill.aip", loads),
         TimeLoadUnload(settings.bin + "empty.dll", loads));

  RegDeleteKeyA(HKEY_LOCAL_MACHINE, kProductKey);
  DeleteFileA(result.c_str());
  if (!ok)
    printf("FAIL: handles or private memory grew\n");
  return ok ? 0 : 1;
}
