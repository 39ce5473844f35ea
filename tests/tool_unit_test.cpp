// Parts of the tool plug-in that its host cannot see, linked into the test:
// the nesting count in 16 bits, the cursor numbers and the codes that numeric
// code texts stand for.
#include <gtest/gtest.h>

#include <string.h>
#include <windows.h>

#include "ai_host.h"
#include "entry.h"
#include "error_report.h"
#include "suites.h"
#include "tools.h"

namespace {

int g_hostCalls = 0;
const int kSuiteRecord[80] = {};

int32_t CountingAcquire(const char *, int32_t, const void **suite)
{
  ++g_hostCalls;
  *suite = kSuiteRecord;
  return 0;
}
int32_t CountingRelease(const char *, int32_t)
{
  ++g_hostCalls;
  return 0;
}
int32_t NeverEqual(const char *, const char *)
{
  return 0;
}
const HostBasicSuite kCountingSuite = {CountingAcquire, CountingRelease, NeverEqual};

TEST(ToolSuiteNestingCount, MovesInSigned16Bits)
{
  struct Case
  {
    bool acquire;
    int16_t before, after;
    int hostCalls;
  } cases[] = {
      // acquire before   after   host calls
      {true, 0, 1, 16},
      {true, 1, 2, 0},
      {true, -1, 0, 0},
      {true, 32767, -32768, 0},
      {true, -32768, -32767, 0},
      {false, 1, 0, 16},
      {false, 2, 1, 0},
      {false, 0, -1, 0},
      {false, -32768, 32767, 0},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(testing::Message() << (c.acquire ? "acquire at " : "release at ") << c.before);
    g_hostCalls = 0;
    SuiteNestingCount = c.before;
    int32_t code = c.acquire ? AcquireHostSuites(&kCountingSuite) : ReleaseHostSuites(&kCountingSuite);
    EXPECT_EQ(0, code);
    EXPECT_EQ(c.after, SuiteNestingCount);
    EXPECT_EQ(c.hostCalls, g_hostCalls);
    if (c.hostCalls)
    {
      EXPECT_EQ(c.acquire ? kSuiteRecord : nullptr, SPBlocksHolder);
    }
  }
  SuiteNestingCount = 0;
}

TEST(ToolCursor, OwnToolAndUnknownToolsGetTheFirstNumber)
{
  ToolGlobals globals = {};
  const ToolHandle own = reinterpret_cast<ToolHandle>(0x100);
  globals.toolHandles[0] = own;
  for (int i = 1; i < 4; ++i)
    globals.toolHandles[i] = reinterpret_cast<ToolHandle>(0x200 + i);
  struct Case
  {
    uintptr_t tool;
    int16_t cursor;
  } cases[] = {
      {0x100, 16001}, {0x201, 16002}, {0x202, 16003}, {0x203, 16004}, {0x999, 16001},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.tool);
    EXPECT_EQ(c.cursor, CursorNumberForTool(&globals, reinterpret_cast<ToolHandle>(c.tool)));
  }
  EXPECT_EQ(16001, CursorNumberForTool(nullptr, own));
}

TEST(ToolErrorNumber, NumericCodeTextsStandForSignExtended16BitCodes)
{
  // The stand-in host's "AI User Suite" reads the texts.
  aihost::IllustratorHost host;
  ASSERT_EQ(0, host.Acquire("", "AI User Suite", 6, &AIUserHolder));
  struct Case
  {
    const char *text;
    int32_t code;
  } cases[] = {
      {"-108", -108},
      {"271", 271},
      {"40000", -25536},   // the low 16 bits as a signed number
      {"-40000", 25536},
      {"65536", 0},
      {"-108.9", -108},    // made whole toward zero
      {"2.99", 2},
      {"-0.5", 0},
      {"1e10", -7168},     // beyond 32 bits: the low 16 bits of the whole value
      {"1e30", 0},
      {"-", 0},            // no number for the host
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.text);
    char text[256];
    memset(text, 0x5A, sizeof text);
    strcpy(text, c.text);
    int32_t number = 12345;
    EXPECT_EQ(c.code, CStringToErrorNumber(text, &number));
    EXPECT_EQ(c.code, number);
    // The text is left as a PString.
    EXPECT_EQ(strlen(c.text), static_cast<unsigned char>(text[0]));
    EXPECT_EQ(0, memcmp(text + 1, c.text, strlen(c.text)));
  }
  AIUserHolder = nullptr;
}

TEST(ToolErrorNumber, FourCharacterCodesReadAndWriteMostSignificantFirst)
{
  unsigned char text[6] = {0, 0, 0, 0, 0, 0x5A};
  FourCharCodeToPString(FourCharCode("!sel"), text);
  EXPECT_EQ(0, memcmp("\x04!sel\x5A", text, 6));
  EXPECT_EQ(FourCharCode("!sel"), PStringToFourCharCode(text));
  text[0] = 0;  // the length byte is not looked at
  EXPECT_EQ(FourCharCode("!sel"), PStringToFourCharCode(text));
}

}  // namespace
