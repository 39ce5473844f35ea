// Host identification of the host-utility library: version texts, names and
// flags; the search of a version resource's bytes right at the end of
// readable memory; and stand-in host executables, each with a version
// resource of its own, that report what the routines read in them.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "hostutil/host_version.h"
#include "test_support.h"

namespace {

struct Version
{
  int major, minor, fix;
};

TEST(ReadVersionText, WholeAndFractionGiveMajorMinorAndFix)
{
  struct Case
  {
    const char *text;
    Version version;
  } cases[] = {
      {"9.0", {9, 0, 0}},  {"2.52", {2, 5, 2}}, {"2.05", {2, 0, 5}}, {"2.5", {2, 5, 0}},  {"2.10", {2, 1, 0}},
      {"2.1", {2, 1, 0}},  {"2.01", {2, 0, 1}}, {"3", {3, 0, 0}},    {"2,52", {2, 5, 2}},
      {"8.0.1", {0, 1, 0}},  // "8.0" is no whole number
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.text);
    HostVersionInfo info = {};
    ReadVersionText(&info, c.text);
    EXPECT_EQ(c.version.major, info.major);
    EXPECT_EQ(c.version.minor, info.minor);
    EXPECT_EQ(c.version.fix, info.fix);
  }
}

TEST(SignatureFromName, FirstMatchingRowWins)
{
  for (int i = 0; i < HostNameCount; ++i)
  {
    SCOPED_TRACE(HostInternalNames[i]);
    EXPECT_EQ(HostNameSignatures[i], SignatureFromName(HostInternalNames[i]));
  }
  EXPECT_EQ(MakeFourCharCode("AD65"), SignatureFromName("PM65"));  // not taken for "PM5" or "PM6"
  EXPECT_EQ(MakeFourCharCode("8BIM"), SignatureFromName("PHOTOSHP"));
  EXPECT_EQ(0u, SignatureFromName("Photoshop"));
  EXPECT_EQ(0u, SignatureFromName("Adobe Illustrator 10"));
  EXPECT_EQ(0u, SignatureFromName(""));
}

TEST(FixedPart, ReleaseKindsAndPlatformCodes)
{
  EXPECT_EQ(3, ReleaseKindFromFlags(0, 0));
  EXPECT_EQ(0, ReleaseKindFromFlags(0x3F, 0x3));  // debug before prerelease
  EXPECT_EQ(2, ReleaseKindFromFlags(0x3E, 0x3));
  EXPECT_EQ(3, ReleaseKindFromFlags(0x3C, 0x3));
  EXPECT_EQ(11, PlatformFromOs(1));
  EXPECT_EQ(10, PlatformFromOs(0x40000));
  EXPECT_EQ(12, PlatformFromOs(0x40004));
  EXPECT_EQ(12, PlatformFromOs(0));

  EXPECT_TRUE(IsPlatformCode(0x10C));  // only the low 8 bits count
  EXPECT_FALSE(IsPlatformCode(9));
  EXPECT_FALSE(IsPlatformCode(13));
  EXPECT_FALSE(IsReleaseKind(0));
  EXPECT_TRUE(IsReleaseKind(0x201));
  EXPECT_FALSE(IsReleaseKind(4));
  EXPECT_TRUE(IsNonZero(0x80000000));
  EXPECT_FALSE(IsNonZero(0));
}

// A version block whose last byte, the zero behind the resource, is the last
// readable byte: a read beyond it ends the program.
class GuardedBlock
{
 public:
  explicit GuardedBlock(const std::string &resource) : size_(static_cast<uint32_t>(resource.size()))
  {
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    const DWORD page = system.dwPageSize;
    base_ = static_cast<uint8_t *>(VirtualAlloc(nullptr, 2 * page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    DWORD old = 0;
    if (!base_ || resource.size() + 1 > page || !VirtualProtect(base_ + page, page, PAGE_NOACCESS, &old))
      return;
    block_ = base_ + page - (resource.size() + 1);
    memcpy(block_, resource.data(), resource.size());
    block_[resource.size()] = 0;
  }
  ~GuardedBlock() { VirtualFree(base_, 0, MEM_RELEASE); }
  GuardedBlock(const GuardedBlock &) = delete;
  GuardedBlock &operator=(const GuardedBlock &) = delete;

  const uint8_t *block() const { return block_; }
  uint32_t size() const { return size_; }

 private:
  uint8_t *base_ = nullptr;
  uint8_t *block_ = nullptr;
  uint32_t size_;
};

TEST(ReadRawVersionValues, ReadsNothingBeyondTheBlock)
{
  const std::string filler(300, 'x');  // a block of more than 255 bytes is searched as bytes
  const std::string nul(1, '\0');
  const std::string keyEnd(4, '\0');  // a 12-character key's zero and the padding behind it
  struct Case
  {
    const char *what;
    std::string resource;
    FourCharCode signature;
    Version version;
  } cases[] = {
      {"a version that runs to the end", filler + "FileVersion" + nul + "9.0", 0, {9, 0, 0}},
      {"a name after padding that runs to the end", filler + "InternalName" + keyEnd + "Photoshp",
       MakeFourCharCode("8BIM"), {0, 0, 0}},
      {"both", filler + "InternalName" + keyEnd + "Photoshp" + nul + "FileVersion" + nul + "2.52",
       MakeFourCharCode("8BIM"), {2, 5, 2}},
      {"a name whose zero is the block's last byte", filler + "InternalName", 0, {0, 0, 0}},
      {"a name with its zero and no value", filler + "InternalName" + nul, 0, {0, 0, 0}},
      // The byte behind the one-character value is the block's zero, which
      // reads as padding: the value would start beyond the block.
      {"a one-character version at the end", filler + "FileVersion" + nul + "3", 0, {0, 0, 0}},
      {"nothing to find", filler, 0, {0, 0, 0}},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    GuardedBlock guarded(c.resource);
    ASSERT_NE(nullptr, guarded.block());
    HostVersionInfo info = {};
    ReadRawVersionValues(&info, guarded.block(), guarded.size());
    EXPECT_EQ(c.signature, info.signature);
    EXPECT_EQ(c.version.major, info.major);
    EXPECT_EQ(c.version.minor, info.minor);
    EXPECT_EQ(c.version.fix, info.fix);
  }
}

// Runs a program of the test rig and gives what it wrote, line by line.
std::vector<std::string> RunProgram(const std::string &program, const std::vector<std::string> &arguments)
{
  std::string commandLine = "\"" + program + "\"";
  for (const std::string &argument : arguments)
    commandLine += " \"" + argument + "\"";
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0))
    return {"<no pipe>"};
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = writeEnd;
  PROCESS_INFORMATION process = {};
  const BOOL started = CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                                      nullptr, &startup, &process);
  CloseHandle(writeEnd);
  std::string output;
  if (started)
  {
    // The output is a few lines, well within the pipe's buffer: the program
    // ends without waiting for a reader. One that does not end is stopped.
    if (WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0)
    {
      TerminateProcess(process.hProcess, 99);
      WaitForSingleObject(process.hProcess, 5000);
    }
    char buffer[512];
    DWORD got = 0;
    while (ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got)
      output.append(buffer, got);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    if (code != 0)
      output += "exit " + std::to_string(code) + "\n";
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(readEnd);
  if (!started)
    return {"<not started>"};
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1)
  {
    std::string line = output.substr(start, end - start);
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    lines.push_back(line);
  }
  if (start < output.size())
    lines.push_back(output.substr(start));
  return lines;
}

std::string StandIn(const std::string &name)
{
  return testing_support::BinDir() + "version_host_" + name + ".exe";
}

std::string Hex(uint32_t value)
{
  char text[16];
  snprintf(text, sizeof text, "%lx", static_cast<unsigned long>(value));
  return text;
}

// The four characters of a signature, the first most significant; 0 for none.
uint32_t Code(const char *signature)
{
  uint32_t code = 0;
  for (int i = 0; signature && i < 4; ++i)
    code = code << 8 | static_cast<uint8_t>(signature[i]);
  return code;
}

// What a stand-in prints for "read": result 0 and the seven fields.
std::string Read(const char *signature, Version version, int kind, int platform)
{
  return "read 0 " + Hex(Code(signature)) + " " + std::to_string(version.major) + " " + std::to_string(version.minor) + " " +
         std::to_string(version.fix) + " " + std::to_string(kind) + " 0 " + std::to_string(platform);
}

std::string Key(const char *key, uint32_t packed)
{
  return std::string("key ") + key + " " + Hex(packed);
}

TEST(HostVersionStandIns, ReadTheirOwnVersionResources)
{
  struct Case
  {
    const char *host;
    std::vector<std::string> arguments;
    std::vector<std::string> expected;
  } cases[] = {
      {"photoshop_9",
       {"read", "key", "8BIM", "key", "PrMr", "key", "0", "key", "ART5"},
       {Read("8BIM", {9, 0, 0}, 3, 12), Key("8BIM", 9u << 24 | 12), Key("PrMr", 0), Key("0", 0), Key("ART5", 0)}},
      // The groups: the key and the entries after it in its group.
      {"illustrator_no_translation",
       {"read", "key", "ART3", "key", "ARTZ", "key", "ARTY", "key", "ART5", "key", "FXTC"},
       {Read("ART5", {2, 5, 2}, 0, 10), Key("ART3", 0x0252000A), Key("ARTZ", 0x0252000A),
        Key("ARTY", 0x0252000A), Key("ART5", 0x0252000A), Key("FXTC", 0)}},
      {"pm6_neutral_language",
       {"read", "key", "ALD5", "key", "ALD6", "key", "AD65"},
       {Read("ALD6", {2, 0, 1}, 0, 12), Key("ALD5", 0x0201000C), Key("ALD6", 0x0201000C), Key("AD65", 0)}},
      {"photopaint_short_translation",
       {"read", "key", "Mprn"},
       {Read("Mprn", {2, 1, 0}, 2, 12), Key("Mprn", 0x0210000C)}},
      {"debabelizer_3", {"read", "key", "BABL"}, {Read("BABL", {3, 0, 0}, 3, 10), Key("BABL", 0x0300000A)}},
      {"photodeluxe_large", {"read", "key", "PHUT"}, {Read("PHUT", {2, 0, 5}, 3, 12), Key("PHUT", 0x0205000C)}},
      // The failed query of "InternalName" takes the raw road.
      {"photoshop_raw_16bit", {"read", "key", "8BIM"}, {Read("8BIM", {0, 1, 0}, 2, 11), Key("8BIM", 0x0010000B)}},
      {"photoshop_raw_unicode", {"read", "key", "8BIM"}, {Read(nullptr, {0, 0, 0}, 3, 12), Key("8BIM", 0)}},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.host);
    EXPECT_EQ(c.expected, RunProgram(StandIn(c.host), c.arguments));
  }

  DWORD unused = 0;
  EXPECT_GT(GetFileVersionInfoSizeA(StandIn("photodeluxe_large").c_str(), &unused), 32767u)
      << "the large resource does not pass what a 16-bit size holds";
}

TEST(HostVersionStandIns, TheCacheAnswersFromTheFirstReading)
{
  // "readings" counts the routines' requests for the executable's path;
  // after "redirect" that path leads to another stand-in's file, as if the
  // executable's version resource had changed.
  const std::vector<std::string> arguments = {
      "readings", "key",  "0",    "key", "XXXX",     "readings",
      "key",      "8BIM", "readings", "redirect", StandIn("illustrator_no_translation"),
      "key",      "8BIM", "key",  "ART5", "readings", "read", "readings"};
  const std::vector<std::string> expected = {
      "readings 0",
      Key("0", 0),
      Key("XXXX", 0),
      "readings 0",  // neither key is in a group: nothing was read
      Key("8BIM", 9u << 24 | 12),
      "readings 1",
      Key("8BIM", 9u << 24 | 12),  // still the first reading
      Key("ART5", 0),
      "readings 1",
      Read("ART5", {2, 5, 2}, 0, 10),  // a reading of its own sees the change
      "readings 2",
  };
  EXPECT_EQ(expected, RunProgram(StandIn("photoshop_9"), arguments));
}

}  // namespace
