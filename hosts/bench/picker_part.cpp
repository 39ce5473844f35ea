// The picker's side: a pick through Huemill.8bc against the bare start and
// wait of the same program with the same parameters.
#include <stdio.h>

#include "bench.h"
#include "ps_host.h"

namespace bench {

bool BenchPicker(const Settings &settings)
{
  pshost::PickerHost host;
  if (!host.Load((settings.bin + "Huemill.8bc").c_str()))
  {
    fprintf(stderr, "bench: cannot load Huemill.8bc\n");
    return false;
  }
  SetEnvironmentVariableA("HUEMILL_STUB_RESULT", "#ff8000");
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
  for (int i = 0; i < settings.timedRuns; ++i)
  {
    // Which of the two goes first alternates, so that neither always
    // follows the other.
    for (int turn = 0; turn < 2; ++turn)
    {
      double start = NowMs();
      if ((turn + i) % 2)
      {
        BareStart(settings.explorer, "0 255 128 0", INFINITE);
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
         settings.timedRuns, a, b, a / b);

  bool ok = Report("picks", settings.leakCalls, Repeat(settings.leakCalls, pick));
  SetEnvironmentVariableA("HUEMILL_STUB_RESULT", nullptr);
  return ok;
}

}  // namespace bench
