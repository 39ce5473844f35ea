// The tool plug-in's side: "AI Edit Options" through Huemill.aip against a
// bare start of the same program that waits as long (1 ms).
#include <stdio.h>

#include "ai_host.h"
#include "bench.h"

namespace bench {

bool BenchTool(const Settings &settings)
{
  aihost::IllustratorHost host;
  if (!host.Load((settings.bin + "Huemill.aip").c_str()) || host.Send("SP Interface", "Startup") != 0 ||
      host.addedTools.empty())
  {
    fprintf(stderr, "bench: cannot load and start Huemill.aip\n");
    return false;
  }
  ToolHandle tool = host.addedTools[0].handle;
  auto editOptions = [&] {
    host.SendTool("AI Edit Options", tool);
    host.calls.clear();  // the host's record of the calls is not the plug-in's memory
  };

  // The application stays a while, so that the call is seen not to wait.
  const int kLifetimeMs = 300;
  SetEnvironmentVariableA("HUEMILL_STUB_SLEEP_MS", std::to_string(kLifetimeMs).c_str());
  std::vector<double> viaPlugin, bare, lifetime;
  for (int i = 0; i < settings.timedRuns; ++i)
  {
    for (int turn = 0; turn < 2; ++turn)
    {
      double start = NowMs();
      if ((turn + i) % 2)
      {
        HANDLE process = BareStart(settings.explorer, "0 255 255 255", 1, true);
        bare.push_back(NowMs() - start);
        if (process)
        {
          WaitForSingleObject(process, INFINITE);
          lifetime.push_back(NowMs() - start);
          CloseHandle(process);
        }
      }
      else
      {
        editOptions();
        viaPlugin.push_back(NowMs() - start);
        Sleep(kLifetimeMs + 100);  // this start ends before the next one
      }
    }
  }
  double a = Median(viaPlugin), b = Median(bare);
  printf("tool start             %5d runs: through the plug-in %.1f ms, bare start %.1f ms, ratio %.3f "
         "(goal at most 1.05); the application lives %.1f ms\n",
         settings.timedRuns, a, b, a / b, Median(lifetime));

  SetEnvironmentVariableA("HUEMILL_STUB_SLEEP_MS", nullptr);
  bool ok = Report("AI Edit Options", settings.leakCalls, Repeat(settings.leakCalls, editOptions));
  Sleep(500);  // the last starts end
  host.Send("SP Interface", "Shutdown");
  return ok;
}

}  // namespace bench
