// What the tests of Huemill.aip through the stand-in host share: the loaded
// plug-in, the suite table as the host must see it, and views of the calls.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai_host.h"
#include "entry.h"
#include "test_support.h"

namespace tooltest {

struct SuiteRow
{
  const char *name;
  int version;
};

// The sixteen suites in the order the plug-in acquires and releases them.
inline const std::vector<SuiteRow> &SuiteRows()
{
  static const std::vector<SuiteRow> rows = {
      {"SP Blocks Suite", 2},   {"SP Access Suite", 3},    {"AI Plugin Suite", 3},  {"AI MdMemory Suite", 1},
      {"AI Real Math Suite", 1}, {"AI Art Suite", 12},     {"AI User Suite", 6},    {"AI Path Suite", 6},
      {"AI Path Style Suite", 8}, {"AI Undo Suite", 4},    {"AI Tool Suite", 9},    {"ADM Basic Suite", 2},
      {"ADM Dialog Suite", 5},  {"ADM Item Suite", 7},     {"ADM Icon Suite", 1},   {"ADM Tracker Suite", 1},
  };
  return rows;
}

// "acquire <name> <version>" (or release) for rows first to last.
inline std::vector<std::string> TableLines(const char *verb, size_t first = 0, size_t last = 15)
{
  std::vector<std::string> lines;
  for (size_t row = first; row <= last; ++row)
    lines.push_back(std::string(verb) + " " + SuiteRows()[row].name + " " + std::to_string(SuiteRows()[row].version));
  return lines;
}

// The calls but the name comparisons.
inline std::vector<std::string> WithoutComparisons(const std::vector<std::string> &calls)
{
  std::vector<std::string> kept;
  for (const std::string &line : calls)
  {
    if (line.find("isEqual ") == std::string::npos)
      kept.push_back(line);
  }
  return kept;
}

// The calls into the suites' entries: neither acquisitions, releases nor
// comparisons.
inline std::vector<std::string> EntryCalls(const std::vector<std::string> &calls)
{
  std::vector<std::string> kept;
  for (const std::string &line : WithoutComparisons(calls))
  {
    if (line.rfind("acquire ", 0) != 0 && line.rfind("release ", 0) != 0)
      kept.push_back(line);
  }
  return kept;
}

// The calls but those of the error report and of the dialogs: the strings of
// list 16050, the dialog and item suites and the number conversions.
inline std::vector<std::string> WithoutDialogs(const std::vector<std::string> &calls)
{
  std::vector<std::string> kept;
  for (const std::string &line : calls)
  {
    bool dialogs = line.rfind("ADM Basic Suite 1: ref, 16050,", 0) == 0 || line.rfind("ADM Dialog Suite ", 0) == 0 ||
                   line.rfind("ADM Item Suite ", 0) == 0 || line.rfind("AI User Suite ", 0) == 0;
    if (!dialogs)
      kept.push_back(line);
  }
  return kept;
}

// The texts that the error report put into item n of its dialogs (2 the
// message, 3 the code), one for each dialog shown.
inline std::vector<std::string> ErrorDialogItemTexts(const aihost::IllustratorHost &host, int n)
{
  const std::string prefix = "ADM Item Suite 76: <Error Dialog " + std::to_string(n) + ">, ";
  std::vector<std::string> texts;
  for (const std::string &line : host.calls)
  {
    if (line.rfind(prefix, 0) == 0)
      texts.push_back(line.substr(prefix.size()));
  }
  return texts;
}

// The suite entries that a start-up calls, in order, when nothing fails.
inline std::vector<std::string> StartupEntryCalls(const aihost::IllustratorHost &host)
{
  const void *icon = host.icons.empty() ? nullptr : host.icons[0];
  return {
      "SP Blocks Suite 1: 64, globals",
      "AI Plugin Suite 1: ref",
      "AI Plugin Suite 2: ref, 0x00000012",  // the host's 0x10 and bit 2
      "ADM Basic Suite 1: ref, 16100, 1, 256",
      "ADM Basic Suite 1: ref, 16100, 2, 256",
      "ADM Icon Suite 1: ref, 16050, 1",
      "ADM Icon Suite 4: " + aihost::IllustratorHost::Hex(icon),
      "AI Tool Suite 1: ref, Huemill, 1",
  };
}

// The host sends "Shutdown", which must answer 0, from inside the call whose
// line is the n-th one equal to line.
inline void ShutDownNestedIn(aihost::IllustratorHost &host, const std::string &line, int n = 1)
{
  host.ReenterWhen([line, n, seen = 0](const std::string &call) mutable { return call == line && ++seen == n; },
                   [&host] { EXPECT_EQ(0, host.Send("SP Interface", "Shutdown")); });
}

inline std::string PluginPath()
{
  return testing_support::BinDir() + "Huemill.aip";
}

class ToolHostTest : public testing::Test
{
 protected:
  void SetUp() override { ASSERT_TRUE(host.Load(PluginPath().c_str())); }
  void TearDown() override { EXPECT_EQ(0, host.messagesTouched) << "a message's bytes were changed"; }

  // Starts the plug-in up and forgets the calls of the start-up.
  void StartUp()
  {
    ASSERT_EQ(0, host.Send("SP Interface", "Startup"));
    ASSERT_EQ(1u, host.addedTools.size());
    host.calls.clear();
  }
  ToolGlobals *Globals() { return static_cast<ToolGlobals *>(host.lastBlock); }
  ToolHandle Tool() { return host.addedTools.at(0).handle; }
  // What the plug-in holds as its globals: Unload hands it out.
  void *HeldGlobals()
  {
    void *slot = host.globalsSlot;
    host.Send("SP Access", "Unload");
    void *held = host.globalsSlot;
    host.globalsSlot = slot;
    return held;
  }

  aihost::IllustratorHost host;
};

}  // namespace tooltest
