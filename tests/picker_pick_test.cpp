// A pick through the real Huemill.8bc: the stand-in host calls PluginMain,
// the plug-in reads the Wine registry, starts the stand-in colour explorer as
// a real process, waits for it and reads back the result file it wrote.
#include <gtest/gtest.h>

#include <string.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ps_host.h"
#include "start_recorder.h"
#include "test_support.h"

namespace {

using testing_support::ProductKey;
using testing_support::ScopedEnv;
using testing_support::TempDir;

class PickTest : public testing::Test
{
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(host.Load((testing_support::BinDir() + "Huemill.8bc").c_str()));
    resultPath = dir.File("result.txt");
    key.SetString("exe", ExplorerPath());
    key.SetString("out", resultPath);
    SetColor(0, 0x1111, 0x2222, 0x3333, 0x4444);
  }

  static std::string ExplorerPath() { return testing_support::BinDir() + "stub_color_explorer.exe"; }

  void SetColor(int16_t space, uint16_t a, uint16_t b, uint16_t c, uint16_t d)
  {
    PickerParameterBlock &block = host.block();
    block.inputSpace = space;
    block.outputSpace = 7;
    uint16_t channels[4] = {a, b, c, d};
    memcpy(block.colorChannels, channels, sizeof channels);
  }

  std::vector<uint16_t> Channels()
  {
    const uint16_t *c = host.block().colorChannels;
    return {c[0], c[1], c[2], c[3]};
  }

  // The parameters of every start of the colour explorer, one per start.
  std::vector<std::string> Starts()
  {
    std::vector<std::string> lines;
    std::istringstream log(testing_support::ReadFileBytes(logPath));
    for (std::string line; std::getline(log, line);)
      lines.push_back(line);
    return lines;
  }

  // The host's bytes outside the fields that a pick writes stay as they were.
  void ExpectUntouchedBytes()
  {
    const uint8_t *bytes = host.blockBytes();
    for (size_t i = 0; i < pshost::PickerHost::kBlockSize; ++i)
    {
      bool named = (i >= 36 && i < 40) || (i >= 104 && i < 108) || (i >= 112 && i < 124) || (i >= 128 && i < 132);
      if (!named)
      {
        ASSERT_EQ(pshost::PickerHost::kUntouched, bytes[i]) << "byte " << i;
      }
    }
  }

  ProductKey key;
  TempDir dir;
  std::string resultPath;
  std::string logPath = dir.File("starts.log");
  ScopedEnv log{"HUEMILL_STUB_LOG", logPath};
  pshost::PickerHost host;
};

TEST_F(PickTest, EveryNonZeroSelectorPicks)
{
  ScopedEnv answer("HUEMILL_STUB_RESULT", "#102030");
  for (int16_t selector : {1, 2, -1, 32767})
  {
    SCOPED_TRACE(selector);
    host.block().colorChannels[0] = 0;
    EXPECT_EQ(0, host.Pick(selector));
    EXPECT_EQ(0x10 * 257, host.block().colorChannels[0]);
  }
  EXPECT_EQ(4u, Starts().size());
}

TEST_F(PickTest, ColourOfSpaceZeroGoesOutAsHighBytes)
{
  ScopedEnv answer("HUEMILL_STUB_RESULT", "#ff8000");
  SetColor(0, 0xFFFF, 0x8000, 0x00FF, 0x1234);
  EXPECT_EQ(0, host.Pick());
  ASSERT_EQ(std::vector<std::string>{"0 255 128 0"}, Starts());
  EXPECT_EQ(0, host.block().outputSpace);
  EXPECT_EQ((std::vector<uint16_t>{65535, 32896, 0, 0x1234}), Channels());  // the fourth is never touched
  ExpectUntouchedBytes();
}

TEST_F(PickTest, ColourOfAnotherSpaceGoesOutAsNoParameters)
{
  ScopedEnv answer("HUEMILL_STUB_RESULT", "#010203");
  for (int16_t space : {1, -1, 3})
  {
    SCOPED_TRACE(space);
    SetColor(space, 0xFFFF, 0xFFFF, 0xFFFF, 0xBEEF);
    EXPECT_EQ(0, host.Pick());
    EXPECT_EQ(0, host.block().outputSpace);
    EXPECT_EQ(space, host.block().inputSpace);
    EXPECT_EQ((std::vector<uint16_t>{257, 514, 771, 0xBEEF}), Channels());
  }
  EXPECT_EQ((std::vector<std::string>{"", "", ""}), Starts());
}

TEST_F(PickTest, ResultFileIsReadCharacterByCharacter)
{
  struct Case
  {
    std::string file;
    uint16_t first, second, third;
  } cases[] = {
      {"#ff8000", 65535, 32896, 0},
      {"#FF8000", 65535, 32896, 0},
      {"ff8000", 63736, 0, 0},  // the first f is dropped: f8, 00, 0 and the end
      {"", 0, 0, 0},
      {"#12zz56", 4626, 0, 22102},
      {"#abcdef and the rest\r\nis ignored", 0xAB * 257, 0xCD * 257, 0xEF * 257},
      {std::string("#\xFF\xFE\x00" "A1", 6), 0, 10 * 257, 16 * 257},  // binary bytes count as 0
      {"#1\x1A" "2345", 16 * 257, 0, 0},  // Ctrl-Z ends a text file
      {"#a", 160 * 257, 0, 0},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.file);
    std::string source = dir.File("answer.bin");
    testing_support::WriteFileBytes(source, c.file);
    ScopedEnv answer("HUEMILL_STUB_RESULT_FROM", source);
    SetColor(0, 1, 2, 3, 4);
    EXPECT_EQ(0, host.Pick());
    EXPECT_EQ((std::vector<uint16_t>{c.first, c.second, c.third, 4}), Channels());
  }
}

TEST_F(PickTest, MegabytesOfTextAreNotRead)
{
  std::string source = dir.File("answer.bin");
  testing_support::WriteFileBytes(source, "#0a0b0c" + std::string(8 << 20, 'x'));
  ScopedEnv answer("HUEMILL_STUB_RESULT_FROM", source);
  EXPECT_EQ(0, host.Pick());
  EXPECT_EQ((std::vector<uint16_t>{10 * 257, 11 * 257, 12 * 257, 0x4444}), Channels());
}

TEST_F(PickTest, NoColourBackIsACancelAndTheHostKeepsItsColour)
{
  // The application ends without writing a result file.
  EXPECT_EQ(UserCancelCode, host.Pick());
  EXPECT_EQ(1u, Starts().size());
  EXPECT_EQ(0, host.block().outputSpace);
  EXPECT_EQ((std::vector<uint16_t>{0x1111, 0x2222, 0x3333, 0x4444}), Channels());
}

TEST_F(PickTest, ACancelRightAfterAPickKeepsTheHostsColour)
{
  {
    ScopedEnv answer("HUEMILL_STUB_RESULT", "#ff8000");
    EXPECT_EQ(0, host.Pick());
  }
  SetColor(0, 0x1111, 0x2222, 0x3333, 0x4444);
  EXPECT_EQ(UserCancelCode, host.Pick());  // the file of the first pick is still there
  EXPECT_EQ((std::vector<uint16_t>{0x1111, 0x2222, 0x3333, 0x4444}), Channels());
  EXPECT_EQ(2u, Starts().size());
}

// Gives to's write time that of from.
void CopyWriteTime(const std::string &from, const std::string &to)
{
  WIN32_FILE_ATTRIBUTE_DATA info;
  ASSERT_TRUE(GetFileAttributesExA(from.c_str(), GetFileExInfoStandard, &info));
  HANDLE file = CreateFileA(to.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, file);
  EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &info.ftLastWriteTime));
  CloseHandle(file);
}

// Where the application points "out" while it runs.
enum OutWhileRunning
{
  kStays,
  kElsewhere,        // another file, where nothing stood before
  kCopyElsewhere,    // another file, a copy of the earlier result
  kForwardSlashes,   // the same file, spelt with forward slashes,
  kShortName,        // by its short name,
  kOtherDrive,       // or through another drive letter for the same folder
};

// The path of the earlier result file as the application may spell it.
std::string Spelling(OutWhileRunning out, const std::string &resultPath, const std::string &elsewhere)
{
  std::string spelt = resultPath;
  switch (out)
  {
    case kStays:
      break;
    case kElsewhere:
    case kCopyElsewhere:
      spelt = elsewhere;
      break;
    case kForwardSlashes:
      for (char &c : spelt)
        c = c == '\\' ? '/' : c;
      break;
    case kShortName:
    {
      char shortName[MAX_PATH] = {};
      GetShortPathNameA(resultPath.c_str(), shortName, MAX_PATH);
      spelt = shortName;
      break;
    }
    case kOtherDrive:
      // The test session links drive Y: to drive C:'s folder.
      if (spelt.size() > 2 && (spelt[0] == 'C' || spelt[0] == 'c') && spelt[1] == ':')
        spelt[0] = 'Y';
      break;
  }
  return spelt;
}

// Which result file is this pick's answer: any file that "out" names after
// the application has ended, unless it is the very file that stood there
// before the start, unchanged, however "out" spells it. No clock decides it.
TEST_F(PickTest, ResultFileIsThisPicksUnlessItStandsAsBeforeTheStart)
{
  const std::string earlier = "#ffffff";  // left by an earlier pick
  const std::string source = dir.File("chosen.txt");
  const std::string elsewhere = dir.File("elsewhere.txt");
  const int16_t cancel = UserCancelCode;
  struct Case
  {
    const char *what;
    bool earlierFile;   // result file there before the start
    int earlierAge;     // its age in seconds
    const char *write;  // HUEMILL_STUB_RESULT, or null
    const char *copy;   // text of a file that the application copies in place, or null
    bool copyAsOld;     // that file has the write time of the earlier one, else it is 120 s old
    OutWhileRunning out;
    bool heldUnshared;  // another program holds the earlier file unshared until the application has started
    int16_t result;
    uint16_t first;
  } cases[] = {
      // what                                  earlier, age, write,    copy,  as old, out,      held, result
      {"no file before, one written",            false, 0,  "#ff8000", nullptr,   false, kStays, false, 0, 65535},
      {"earlier file, nothing written",          true, 0,   nullptr,   nullptr,   false, kStays, false, cancel, 0x1111},
      {"old earlier file, nothing written",      true, 60,  nullptr,   nullptr,   false, kStays, false, cancel, 0x1111},
      {"the same colour written anew",           true, 60,  "#ffffff", nullptr,   false, kStays, false, 0, 65535},
      {"an older file copied over it",           true, 60,  nullptr,   "#208000", false, kStays, false, 0, 0x20 * 257},
      {"a file of the same age copied over it",  true, 60,  nullptr,   "#208000", true,  kStays, false, 0, 0x20 * 257},
      {"a longer one of the same age and start", true, 60,  nullptr,   "#ffffff\n", true, kStays, false, 0, 65535},
      {"no file before, an old file copied in",  false, 0,  nullptr,   "#208000", false, kStays, false, 0, 0x20 * 257},
      {"out pointed elsewhere, written there",   true, 0,   "#ff8000", nullptr,   false, kElsewhere, false, 0, 65535},
      {"out pointed elsewhere, nothing there",   true, 0,   nullptr,   nullptr,   false, kElsewhere, false, cancel, 0x1111},
      {"out pointed at a copy of the earlier",   true, 60,  nullptr,   nullptr,   false, kCopyElsewhere, false, 0, 65535},
      {"the same file with forward slashes",     true, 0,   nullptr,   nullptr,   false, kForwardSlashes, false, cancel, 0x1111},
      {"the same file by its short name",        true, 0,   nullptr,   nullptr,   false, kShortName, false, cancel, 0x1111},
      {"the same file through another drive",    true, 0,   nullptr,   nullptr,   false, kOtherDrive, false, cancel, 0x1111},
      {"another drive, written anew",            true, 0,   "#ff8000", nullptr,   false, kOtherDrive, false, 0, 65535},
      {"the earlier file held at the start",     true, 0,   nullptr,   nullptr,   false, kStays, true,  cancel, 0x1111},
      {"held at the start, written anew",        true, 0,   "#ff8000", nullptr,   false, kStays, true,  0, 65535},
      // Only the first characters, unread at the start, tell this copy from
      // the earlier file.
      {"held at the start, copied over as old",  true, 60,  nullptr,   "#208000", true,  kStays, true,  cancel, 0x1111},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    DeleteFileA(resultPath.c_str());
    DeleteFileA(elsewhere.c_str());
    key.SetString("out", resultPath);
    if (c.earlierFile)
    {
      testing_support::WriteFileBytes(resultPath, earlier);
      testing_support::AgeFile(resultPath, c.earlierAge);
    }
    std::optional<ScopedEnv> write, copy, pointOut, stayAlive;
    if (c.write)
      write.emplace("HUEMILL_STUB_RESULT", c.write);
    if (c.copy)
    {
      testing_support::WriteFileBytes(source, c.copy);
      if (c.copyAsOld)
        CopyWriteTime(resultPath, source);
      else
        testing_support::AgeFile(source, 120);
      copy.emplace("HUEMILL_STUB_RESULT_FROM", source);
    }
    if (c.out != kStays)
    {
      const std::string spelt = Spelling(c.out, resultPath, elsewhere);
      if (c.out != kElsewhere && c.out != kCopyElsewhere)
      {
        // Another spelling of the very file.
        ASSERT_NE(resultPath, spelt);
        ASSERT_EQ(earlier, testing_support::ReadFileBytes(spelt));
      }
      pointOut.emplace("HUEMILL_STUB_SET_OUT", spelt);
    }
    if (c.out == kCopyElsewhere)
    {
      ASSERT_TRUE(CopyFileA(resultPath.c_str(), elsewhere.c_str(), FALSE));
    }
    std::thread letGo;
    if (c.heldUnshared)
    {
      HANDLE held = CreateFileA(resultPath.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
      ASSERT_NE(INVALID_HANDLE_VALUE, held);
      // The pick notes the file before the start; it is let go once the
      // application has logged its start, well before it ends.
      stayAlive.emplace("HUEMILL_STUB_SLEEP_MS", "700");
      const size_t startsBefore = Starts().size();
      letGo = std::thread([this, held, startsBefore] {
        testing_support::WaitUntil([&] { return Starts().size() > startsBefore; });
        CloseHandle(held);
      });
    }
    SetColor(0, 0x1111, 0x2222, 0x3333, 0x4444);
    EXPECT_EQ(c.result, host.Pick());
    EXPECT_EQ(c.first, host.block().colorChannels[0]);
    if (letGo.joinable())
      letGo.join();
    if (c.copy && c.out == kStays)
    {
      EXPECT_EQ(c.copy, testing_support::ReadFileBytes(resultPath));  // the copy did land
    }
  }
}

TEST_F(PickTest, StartAsksOnlyForTheProcessAndTheWaitHasNoLimit)
{
  testing_support::StartRecorder seen(host.module());
  ASSERT_TRUE(seen.hooked());
  ScopedEnv answer("HUEMILL_STUB_RESULT", "#102030");
  EXPECT_EQ(0, host.Pick());
  // The product's key, opened only for reading: a user without write rights
  // under HKEY_LOCAL_MACHINE gets it only that way.
  EXPECT_EQ(std::vector<std::string>{"root 0x80000002, key Software\\Lorvantis\\Huemill, options 0, access 0x20019"},
            seen.keyOpens);
  // The default verb, no owner window, no working directory, shown, and
  // only the process handle asked for; then a wait on it without a limit.
  EXPECT_EQ(std::vector<std::string>{"size 60, mask 0x40, owner 0, verb (null), file " + ExplorerPath() +
                                     ", parameters 0 17 34 51, directory (null), show 5, others 0"},
            seen.starts);
  ASSERT_EQ(1u, seen.processes.size());
  EXPECT_NE(nullptr, seen.processes[0]);
  EXPECT_EQ((std::vector<std::pair<HANDLE, DWORD>>{{seen.processes[0], INFINITE}}), seen.waits);
}

TEST_F(PickTest, NothingToStartMeansNoStartAndNoResultRead)
{
  testing_support::WriteFileBytes(resultPath, "#ffffff");  // fresh, but no start made it
  struct Case
  {
    const char *what;
    void (*arrange)(ProductKey &);
  } cases[] = {
      {"no key", [](ProductKey &) { ProductKey::Delete(); }},
      {"no exe value", [](ProductKey &k) { k.DeleteValue("exe"); }},
      {"empty exe", [](ProductKey &k) { k.SetString("exe", ""); }},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    key.SetString("exe", ExplorerPath());
    key.SetString("out", resultPath);
    c.arrange(key);
    DWORD start = GetTickCount();
    EXPECT_EQ(UserCancelCode, host.Pick());
    EXPECT_LT(GetTickCount() - start, 2000u);
    EXPECT_EQ(0, host.block().outputSpace);
    EXPECT_EQ((std::vector<uint16_t>{0x1111, 0x2222, 0x3333, 0x4444}), Channels());
  }
  EXPECT_TRUE(Starts().empty());
}

TEST_F(PickTest, OddRegistryValuesAreEndedWithinTheBuffer)
{
  ScopedEnv answer("HUEMILL_STUB_RESULT", "#102030");
  std::string exe = ExplorerPath();
  std::string longText(256, 'x');
  struct Case
  {
    const char *what;
    DWORD type;
    std::string bytes;
    bool starts;
  } cases[] = {
      {"text with its zero", REG_SZ, exe + '\0', true},
      {"text without a zero", REG_SZ, exe, true},
      {"expandable text", REG_EXPAND_SZ, exe + '\0', true},
      {"a number", REG_DWORD, std::string("\x01\0\0\0", 4), false},
      {"binary bytes", REG_BINARY, exe, false},
      {"256 characters and no zero", REG_SZ, longText, false},
      {"300 characters", REG_SZ, std::string(300, 'y') + '\0', false},
  };
  size_t expectedStarts = 0;
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    key.SetRaw("exe", c.type, c.bytes.data(), static_cast<DWORD>(c.bytes.size()));
    EXPECT_EQ(c.starts ? 0 : UserCancelCode, host.Pick());
    expectedStarts += c.starts;
    EXPECT_EQ(expectedStarts, Starts().size());
  }
}

TEST_F(PickTest, OutPathOf255CharactersIsReadWhole)
{
  // Nest folders until the path of the result file has exactly 255 characters.
  std::string folder = dir.path();
  while (folder.size() + 60 < 255)
  {
    folder += std::string(50, 'd') + "\\";
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  }
  std::string path = folder + std::string(255 - folder.size(), 'r');
  ASSERT_EQ(255u, path.size());
  key.SetString("out", path);
  ScopedEnv answer("HUEMILL_STUB_RESULT", "#405060");
  EXPECT_EQ(0, host.Pick());
  EXPECT_EQ((std::vector<uint16_t>{0x40 * 257, 0x50 * 257, 0x60 * 257, 0x4444}), Channels());
  DeleteFileA(path.c_str());
}

TEST_F(PickTest, OutPathWithoutRoomForItsZeroGivesNoColour)
{
  std::string path(256, 'o');
  key.SetRaw("out", REG_SZ, path.data(), 256);
  ScopedEnv answer("HUEMILL_STUB_RESULT", "#405060");
  EXPECT_EQ(UserCancelCode, host.Pick());
  EXPECT_EQ(0x1111, host.block().colorChannels[0]);
}

TEST_F(PickTest, GlobalsAreCreatedOnceThenOnlyLocked)
{
  ScopedEnv answer("HUEMILL_STUB_RESULT", "#102030");
  EXPECT_EQ(0, host.Pick());
  intptr_t handle = host.globalsSlot;
  EXPECT_NE(0, handle);
  EXPECT_EQ(0, host.Pick());
  EXPECT_EQ(0, host.Pick());
  EXPECT_EQ(handle, host.globalsSlot);
  EXPECT_EQ(1, host.handleStats.created);
  EXPECT_EQ(0, host.handleStats.disposed);
  EXPECT_EQ(3, host.handleStats.locks);
  EXPECT_EQ((std::map<int, int>{{1, 3}}), host.handleStats.lockFlags);  // every lock moves the block high
  EXPECT_EQ(3, host.handleStats.unlocks);
  EXPECT_TRUE(host.basicSuiteCalls.empty());  // a pick acquires no suite
}

TEST_F(PickTest, LoadPicksAndUnloadCallNoBasicSuiteEntry)
{
  ScopedEnv answer("HUEMILL_STUB_RESULT", "#102030");
  EXPECT_EQ(0, host.Pick());
  host.globalsSlot = 0;
  host.failNewHandle = true;
  EXPECT_EQ(OutOfMemoryCode, host.Pick());
  host.Unload();  // the suite holders are destroyed, all of them empty
  EXPECT_TRUE(host.basicSuiteCalls.empty());
}

TEST_F(PickTest, WithoutAUsableTableAPickWorksOnGlobalMemory)
{
  ScopedEnv answer("HUEMILL_STUB_RESULT", "#102030");
  for (bool offer : {false, true})
  {
    SCOPED_TRACE(offer);
    host.ResetHandleTable();
    host.offerHandleTable = offer;
    host.handleTable.version = 2;  // offered, but of a later kind
    host.globalsSlot = 0;
    EXPECT_EQ(0, host.Pick());
    EXPECT_EQ(0x10 * 257, host.block().colorChannels[0]);
    ASSERT_NE(0, host.globalsSlot);
    void *data = *reinterpret_cast<void **>(host.globalsSlot);
    EXPECT_EQ(1u, GlobalFlags(GlobalHandle(data)) & GMEM_LOCKCOUNT);  // as after creation
    EXPECT_EQ(0, host.Pick());
  }
  EXPECT_EQ(0, host.handleStats.created);
}

TEST_F(PickTest, GlobalsThatCannotBeHadGiveOutOfMemoryAndNoStart)
{
  struct Case
  {
    const char *what;
    void (*arrange)(pshost::PickerHost &);
  } cases[] = {
      {"no new handle", [](pshost::PickerHost &h) { h.failNewHandle = true; }},
      {"no lock", [](pshost::PickerHost &h) { h.failLockHandle = true; }},
      {"table without lockHandle", [](pshost::PickerHost &h) { h.handleTable.lockHandle = nullptr; }},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    host.ResetHandleTable();
    host.failNewHandle = host.failLockHandle = false;
    c.arrange(host);
    EXPECT_EQ(OutOfMemoryCode, host.Pick());
    EXPECT_EQ(0, host.globalsSlot);
    EXPECT_EQ(0, host.handleStats.alive());
  }
  EXPECT_TRUE(Starts().empty());
}

TEST_F(PickTest, TableWithoutUnlockHandleStillPicks)
{
  ScopedEnv answer("HUEMILL_STUB_RESULT", "#102030");
  host.handleTable.unlockHandle = nullptr;
  EXPECT_EQ(0, host.Pick());
  EXPECT_EQ(0, host.Pick());
  EXPECT_EQ(1, host.handleStats.created);
}

TEST_F(PickTest, ProgramThatCannotBeStartedIsNoColour)
{
  testing_support::WriteFileBytes(resultPath, "#ffffff");
  key.SetString("exe", dir.File("no such program.exe"));
  // The shell reports the failed start in a message box of its own.
  testing_support::WindowWatcher shellMessage("#32770", "Error",
                                              [](HWND box) { PostMessageA(box, WM_COMMAND, IDOK, 0); });
  EXPECT_EQ(UserCancelCode, host.Pick());
  EXPECT_TRUE(shellMessage.Join());
  EXPECT_EQ(0x1111, host.block().colorChannels[0]);
}

TEST_F(PickTest, AThousandPicksLeaveTheHandleCountAsItWas)
{
  ScopedEnv answer("HUEMILL_STUB_RESULT", "#102030");
  EXPECT_EQ(0, host.Pick());  // the first pick loads what the shell needs
  int before = testing_support::ProcessHandleCount();
  ASSERT_GT(before, 0);
  int starts = 1;
  for (int i = 0; i < 1000; ++i)
  {
    // Every road of a pick: a start, no key, an empty path, no globals.
    key.SetString("exe", ExplorerPath());
    host.failLockHandle = false;
    switch (i % 4)
    {
      case 0:
        ++starts;
        break;
      case 1:
        ProductKey::Delete();
        break;
      case 2:
        key.SetString("exe", "");
        break;
      case 3:
        host.globalsSlot = 0;
        host.failLockHandle = true;
        break;
    }
    host.Pick();
  }
  int after = testing_support::ProcessHandleCount();
  EXPECT_LE(after, before + 2);  // a pick leaks neither key nor process handle
  EXPECT_EQ(static_cast<size_t>(starts), Starts().size());
}

}  // namespace
