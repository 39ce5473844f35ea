// "AI Edit Options" through the real Huemill.aip: the plug-in reads the Wine
// registry and starts the stand-in colour explorer as a real process, then
// returns while it runs.
#include <windows.h>
#include <tlhelp32.h>

#include <memory>
#include <sstream>
#include <utility>

#include "start_recorder.h"
#include "tool_host_fixture.h"

namespace {

using testing_support::ProductKey;
using testing_support::ScopedEnv;
using testing_support::TempDir;
using tooltest::EntryCalls;

// The stand-in colour explorers that this process started and that still run.
std::vector<HANDLE> RunningExplorers()
{
  std::vector<HANDLE> running;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE)
    return running;
  PROCESSENTRY32 entry = {};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
  {
    if (entry.th32ParentProcessID != GetCurrentProcessId() || lstrcmpiA(entry.szExeFile, "stub_color_explorer.exe"))
      continue;
    if (HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, entry.th32ProcessID))
      running.push_back(process);
  }
  CloseHandle(snapshot);
  return running;
}

void WaitForExplorers()
{
  for (HANDLE process : RunningExplorers())
  {
    WaitForSingleObject(process, 20000);
    CloseHandle(process);
  }
}

class ToolLaunch : public tooltest::ToolHostTest
{
 protected:
  void SetUp() override
  {
    ToolHostTest::SetUp();
    if (!HasFatalFailure())
      StartUp();
    key.SetString("exe", ExplorerPath());
    seen.reset(new testing_support::StartRecorder(host.module()));
    ASSERT_TRUE(seen->hooked());
  }
  void TearDown() override
  {
    WaitForExplorers();
    ToolHostTest::TearDown();
  }

  static std::string ExplorerPath() { return testing_support::BinDir() + "stub_color_explorer.exe"; }

  int32_t EditOptions() { return host.SendTool("AI Edit Options", Tool()); }

  // The parameters of every start, one line each, once count have come.
  std::vector<std::string> Starts(size_t count = 0)
  {
    std::vector<std::string> lines;
    for (DWORD start = GetTickCount(); GetTickCount() - start < 10000; Sleep(20))
    {
      lines.clear();
      std::istringstream log(testing_support::ReadFileBytes(logPath));
      for (std::string line; std::getline(log, line);)
        lines.push_back(line);
      if (lines.size() >= count)
        break;
    }
    return lines;
  }

  // Put back before the host unloads the plug-in.
  std::unique_ptr<testing_support::StartRecorder> seen;
  ProductKey key;
  TempDir dir;
  std::string logPath = dir.File("starts.log");
  ScopedEnv log{"HUEMILL_STUB_LOG", logPath};
};

TEST_F(ToolLaunch, EachMessageStartsAnotherInstanceWithFixedParameters)
{
  EXPECT_EQ(0, EditOptions());
  EXPECT_EQ(0, EditOptions());
  EXPECT_EQ((std::vector<std::string>{"0 255 255 255", "0 255 255 255"}), Starts(2));
  EXPECT_TRUE(EntryCalls(host.calls).empty());  // no suite entry is needed for it

  // The product's key, opened only for reading, once a message.
  const std::string readOnly = "root 0x80000002, key Software\\Lorvantis\\Huemill, options 0, access 0x20019";
  EXPECT_EQ((std::vector<std::string>{readOnly, readOnly}), seen->keyOpens);

  // The default verb, no owner window, no working directory, shown, and the
  // process handle asked for; then a wait of 1 ms on that process.
  const std::string start = "size 60, mask 0x40, owner 0, verb (null), file " + ExplorerPath() +
                            ", parameters 0 255 255 255, directory (null), show 5, others 0";
  EXPECT_EQ((std::vector<std::string>{start, start}), seen->starts);
  const std::vector<HANDLE> &started = seen->processes;
  ASSERT_EQ(2u, started.size());
  EXPECT_NE(nullptr, started[0]);
  EXPECT_NE(nullptr, started[1]);
  EXPECT_EQ((std::vector<std::pair<HANDLE, DWORD>>{{started[0], 1}, {started[1], 1}}), seen->waits);
}

TEST_F(ToolLaunch, ReturnsWhileTheApplicationRuns)
{
  ScopedEnv sleep("HUEMILL_STUB_SLEEP_MS", "3000");
  DWORD start = GetTickCount();
  EXPECT_EQ(0, EditOptions());
  DWORD took = GetTickCount() - start;
  std::vector<HANDLE> running = RunningExplorers();
  EXPECT_EQ(1u, running.size());
  for (HANDLE process : running)
  {
    EXPECT_EQ(static_cast<DWORD>(WAIT_TIMEOUT), WaitForSingleObject(process, 0));
    CloseHandle(process);
  }
  EXPECT_LT(took, 2000u);
}

TEST_F(ToolLaunch, OnlyATextPathThatFitsIsStarted)
{
  const std::string exe = ExplorerPath();
  enum Stored
  {
    kNoKey,
    kNoValue,  // the key, with a value of another name
    kValue,
  };
  struct Case
  {
    const char *what;
    Stored stored;
    DWORD type;
    std::string bytes;
    bool starts;
  } cases[] = {
      {"text with its zero", kValue, REG_SZ, exe + '\0', true},
      {"text without a zero", kValue, REG_SZ, exe, true},
      {"expandable text", kValue, REG_EXPAND_SZ, exe + '\0', true},
      {"no key", kNoKey, REG_SZ, "", false},
      {"no exe value", kNoValue, REG_SZ, "", false},
      {"empty path", kValue, REG_SZ, std::string(1, '\0'), false},
      {"a number", kValue, REG_DWORD, std::string("\x01\0\0\0", 4), false},
      {"binary bytes", kValue, REG_BINARY, exe, false},
      {"256 characters and no zero", kValue, REG_SZ, std::string(256, 'x'), false},
      {"300 characters", kValue, REG_SZ, std::string(300, 'y') + '\0', false},
  };
  size_t windows = testing_support::ProcessWindows().size();
  size_t starts = 0;
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    ProductKey::Delete();
    if (c.stored != kNoKey)
      key.SetString("out", "unused");
    if (c.stored == kValue)
      key.SetRaw("exe", c.type, c.bytes.data(), static_cast<DWORD>(c.bytes.size()));
    DWORD start = GetTickCount();
    EXPECT_EQ(0, EditOptions());
    EXPECT_LT(GetTickCount() - start, 2000u);
    starts += c.starts;
    EXPECT_EQ(starts, Starts(starts).size());
    WaitForExplorers();
  }
  // The plug-in showed nothing of its own.
  EXPECT_EQ(windows, testing_support::ProcessWindows().size());
}

TEST_F(ToolLaunch, ProgramThatCannotBeStartedStillAnswersZero)
{
  key.SetString("exe", dir.File("no such program.exe"));
  // The shell reports the failed start in a message box of its own.
  testing_support::WindowWatcher shellMessage("#32770", "Error",
                                              [](HWND box) { PostMessageA(box, WM_COMMAND, IDOK, 0); });
  EXPECT_EQ(0, EditOptions());
  EXPECT_TRUE(shellMessage.Join());
  EXPECT_TRUE(Starts().empty());
}

TEST_F(ToolLaunch, NoKeyOrProcessHandleOutlivesTheMessage)
{
  EXPECT_EQ(0, EditOptions());  // the first start loads what the shell needs
  Starts(1);
  WaitForExplorers();
  int before = testing_support::ProcessHandleCount();
  ASSERT_GT(before, 0);
  size_t starts = 1;
  for (int i = 0; i < 150; ++i)
  {
    // Every road: a start, no key, an empty path.
    key.SetString("exe", ExplorerPath());
    if (i % 3 == 1)
      ProductKey::Delete();
    if (i % 3 == 2)
      key.SetString("exe", "");
    starts += i % 3 == 0;
    EXPECT_EQ(0, EditOptions());
  }
  EXPECT_EQ(starts, Starts(starts).size());
  WaitForExplorers();
  EXPECT_LE(testing_support::ProcessHandleCount(), before + 2);
}

}  // namespace
