// What the image editor and Windows read from Huemill.8bc without calling
// it: the property list, the scripting terminology, the version block, the
// manifest and the export the property list names; and the code that the
// file carries although no path of the plug-in calls it.
#include <gtest/gtest.h>

#include <ctype.h>
#include <stdlib.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "holder_table.h"
#include "resource.h"
#include "test_support.h"

namespace {

// Builders for the expected bytes, written from the host's formats.
using testing_support::Code;
using testing_support::DialogTemplate;
using testing_support::Le16;
using testing_support::Le32;

std::string PStr(const std::string &text)
{
  return static_cast<char>(text.size()) + text;
}
std::string Property(const char (&key)[5], std::string data)
{
  while (data.size() % 4)
    data += '\0';
  return Code("8BIM") + Code(key) + Le32(0) + Le32(static_cast<uint32_t>(data.size())) + data;
}

class PickerResources : public testing::Test
{
 protected:
  void SetUp() override
  {
    module = LoadLibraryExA((testing_support::BinDir() + "Huemill.8bc").c_str(), nullptr,
                            LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, module);
  }
  void TearDown() override { FreeLibrary(module); }

  std::string Resource(LPCSTR type, LPCSTR name) { return testing_support::ResourceBytes(module, type, name); }

  HMODULE module = nullptr;
};

TEST_F(PickerResources, PropertyList)
{
  std::string expected = Le16(1) + Le32(0) + Le32(8) +
                         Property("kind", Code("8BCM")) +
                         Property("name", PStr("Huemill Plug-In 1.0-beta")) +
                         Property("catg", PStr("AdobeSDK")) +
                         Property("vers", Le32(0x00010000)) +
                         Property("wx86", std::string("PluginMain") + '\0') +
                         Property("pnme", PStr("AdobeSDK Huemill Plug-In 1.0-beta")) +
                         Property("mode", std::string("\xFF\xC0\x00\x00", 4)) +
                         Property("enbl", std::string("true") + '\0');
  ASSERT_EQ(246u, expected.size());
  EXPECT_EQ(expected, Resource("PIPL", MAKEINTRESOURCEA(16000)));
}

TEST_F(PickerResources, ScriptingTerminology)
{
  const std::string noText(1, '\0');
  std::string expected = Le16(1) + std::string("\x01\x00", 2) + Le16(0) + Le16(0) + Le16(1) +
                         PStr("AdobeSDK") + PStr("Adobe example plug-ins") + Code("sdK9") + Le16(1) + Le16(1) +
                         Le16(1) +
                         PStr("AdobeSDK Huemill Plug-In 1.0-beta") +
                         PStr("Interactive example color picker plug-in") + Code("sdK9") + Code("pckR") +
                         Code("null") + noText + Le16(0) +
                         Code("#ImR") + noText + Le16(0xB000) + Le16(1) +
                         PStr("amount") + Code("Amnt") + Code("doub") + PStr("dissolve amount") + Le16(0) +
                         Le16(0) + Le16(0) + Le16(0);
  ASSERT_EQ(190u, expected.size());
  EXPECT_EQ(expected, Resource("AETE", MAKEINTRESOURCEA(16000)));
}

TEST_F(PickerResources, Manifest)
{
  std::string expected = testing_support::EmptyManifestBytes();
  ASSERT_EQ(146u, expected.size());
  EXPECT_EQ(expected, Resource(MAKEINTRESOURCEA(24), MAKEINTRESOURCEA(2)));
}

TEST_F(PickerResources, VersionBlock)
{
  ASSERT_NE("<missing>", Resource(MAKEINTRESOURCEA(16), MAKEINTRESOURCEA(1)));
  std::string path = testing_support::BinDir() + "Huemill.8bc";
  DWORD unused = 0;
  DWORD blockSize = GetFileVersionInfoSizeA(path.c_str(), &unused);
  ASSERT_NE(0u, blockSize);
  std::string block(blockSize, '\0');
  ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, blockSize, &block[0]));
  VS_FIXEDFILEINFO *fixed = nullptr;
  UINT size = 0;
  ASSERT_TRUE(VerQueryValueA(&block[0], "\\", reinterpret_cast<void **>(&fixed), &size));
  EXPECT_EQ(0x00090000u, fixed->dwFileVersionMS);
  EXPECT_EQ(0u, fixed->dwFileVersionLS);
  EXPECT_EQ(0x00090000u, fixed->dwProductVersionMS);
  EXPECT_EQ(0u, fixed->dwProductVersionLS);
  EXPECT_EQ(0x3Fu, fixed->dwFileFlagsMask);
  EXPECT_EQ(0u, fixed->dwFileFlags);
  EXPECT_EQ(0x00040004u, fixed->dwFileOS);
  EXPECT_EQ(2u, fixed->dwFileType);
  EXPECT_EQ(0u, fixed->dwFileSubtype);
  EXPECT_EQ(0u, fixed->dwFileDateMS);
  EXPECT_EQ(0u, fixed->dwFileDateLS);

  WORD *translation = nullptr;
  ASSERT_TRUE(VerQueryValueA(&block[0], "\\VarFileInfo\\Translation", reinterpret_cast<void **>(&translation),
                             &size));
  ASSERT_EQ(4u, size);
  EXPECT_EQ(0x0409, translation[0]);
  EXPECT_EQ(0x04B0, translation[1]);

  struct
  {
    const char *name, *value;
  } strings[] = {
      {"Comments", ""},
      {"FileDescription", "Huemill Plug-In"},
      {"FileVersion", "9.0"},
      {"InternalName", "Huemill Plug-In"},
      {"LegalTrademarks", ""},
      {"OriginalFilename", "Huemill Plug-In"},
      {"PrivateBuild", ""},
      {"ProductVersion", "9.0"},
      {"SpecialBuild", ""},
  };
  for (const auto &s : strings)
  {
    SCOPED_TRACE(s.name);
    char *value = nullptr;
    std::string query = std::string("\\StringFileInfo\\040904b0\\") + s.name;
    ASSERT_TRUE(VerQueryValueA(&block[0], query.c_str(), reinterpret_cast<void **>(&value), &size));
    EXPECT_STREQ(s.value, value);
  }
  char *company = nullptr;
  char *product = nullptr;
  ASSERT_TRUE(VerQueryValueA(&block[0], "\\StringFileInfo\\040904b0\\CompanyName",
                             reinterpret_cast<void **>(&company), &size));
  ASSERT_TRUE(VerQueryValueA(&block[0], "\\StringFileInfo\\040904b0\\ProductName",
                             reinterpret_cast<void **>(&product), &size));
  EXPECT_EQ(std::string(company) + " Huemill Plug-In", product);
}

TEST_F(PickerResources, ParameterDialog)
{
  const uint32_t kDialogStyle = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT;
  std::string expected = DialogTemplate(
      kDialogStyle, 34, 40, 142, 50, "Huemill Color Picker",
      {
          {0x82, 0xFFFF, "&Percent", 4, 5, 32, 8, WS_CHILD | WS_VISIBLE | SS_LEFT},
          {0x81, 100, "", 42, 3, 40, 12, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT},
          {0x80, IDOK, "OK", 100, 3, 34, 14, WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON},
          {0x80, IDCANCEL, "Cancel", 100, 22, 34, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
      });
  EXPECT_EQ(expected, Resource(MAKEINTRESOURCEA(5), "PICKERPARAM"));
}

TEST_F(PickerResources, AboutBox)
{
  const uint32_t kDialogStyle = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT;
  std::string bytes = Resource(MAKEINTRESOURCEA(5), MAKEINTRESOURCEA(16000));
  ASSERT_NE("<missing>", bytes);
  // The two address buttons carry host names of our choice.
  std::string site1 = "www.adobe.com", site2 = "partners.adobe.com";
  std::string expected = DialogTemplate(
      kDialogStyle, 0, 0, 189, 120, "",
      {
          {0x80, IDOK, "OK", 171, 7, 11, 14, WS_CHILD | WS_DISABLED | WS_TABSTOP | BS_DEFPUSHBUTTON},
          {0x80, IDCANCEL, "Cancel", 172, 24, 10, 14, WS_CHILD | WS_DISABLED | WS_TABSTOP | BS_PUSHBUTTON},
          {0x82, 3, "Static", 16, 7, 148, 83, WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
          {0x80, 4, site1.c_str(), 13, 100, 67, 13, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
          {0x80, 5, site2.c_str(), 91, 100, 76, 13, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
      });
  EXPECT_EQ(expected, bytes);
}

TEST_F(PickerResources, AboutTexts)
{
  // Strings 16000 to 16015 share one block: sixteen counted UTF-16 texts.
  std::string block = Resource(MAKEINTRESOURCEA(6), MAKEINTRESOURCEA(16000 / 16 + 1));
  ASSERT_NE("<missing>", block);
  std::vector<std::string> strings;
  for (size_t at = 0; at + 2 <= block.size() && strings.size() < 16;)
  {
    size_t length = static_cast<uint8_t>(block[at]) | static_cast<uint8_t>(block[at + 1]) << 8;
    at += 2;
    std::string text;
    for (size_t i = 0; i < length && at + 2 <= block.size(); ++i, at += 2)
    {
      ASSERT_EQ(0, block[at + 1]) << "a character beyond ASCII";
      text += block[at];
    }
    strings.push_back(text);
  }
  ASSERT_EQ(16u, strings.size());

  const std::string &about = strings[IDS_ABOUT_TEXT % 16];
  EXPECT_LE(about.size(), 254u);  // what the about box loads
  EXPECT_EQ(std::string::npos, about.find('\r'));
  std::vector<std::string> lines;
  for (size_t start = 0;;)
  {
    size_t end = about.find('\n', start);
    lines.push_back(about.substr(start, end - start));
    if (end == std::string::npos)
      break;
    start = end + 1;
  }
  ASSERT_EQ(7u, lines.size()) << about;
  EXPECT_EQ("Huemill Plug-In 1.0-beta", lines[0]);
  EXPECT_EQ("", lines[1]);
  EXPECT_EQ("Version CS2 Release 1 (3/2005)", lines[2]);
  EXPECT_FALSE(lines[3].empty());
  EXPECT_FALSE(lines[4].empty());
  EXPECT_EQ("", lines[5]);
  const std::string kMaker = "Easy color exploration brought to you by Lorvantis (";
  EXPECT_EQ(kMaker, lines[6].substr(0, kMaker.size()));
  EXPECT_EQ(").", lines[6].substr(lines[6].size() - 2));

  // The same on one line: breaks as backslash and n, the legal notice
  // joined, four more breaks at the end.
  std::string oneLine = lines[0] + "\\n" + lines[1] + "\\n" + lines[2] + "\\n" + lines[3] + " " + lines[4] +
                        "\\n" + lines[5] + "\\n" + lines[6] + "\\n\\n\\n\\n";
  EXPECT_EQ(oneLine, strings[IDS_ABOUT_TEXT_ONE_LINE % 16]);
}

// The alerts' texts, as LoadStringA gives them in code page 1252 and as the
// file stores them: UTF-16 with the registered sign as U+00AE.
TEST_F(PickerResources, AlertTexts)
{
  struct
  {
    UINT id;
    const char *text;
  } strings[] = {
      {16990, "An integer is required between ^1 and ^2."},
      {16991, "A decimal number is required between ^1 and ^2."},
      {16992, "This plug-in requires Adobe Photoshop\xAE ^1 or later functionality."},
      {16993, "This plug-in is incompatible with this version of the host program."},
      {16994, "the required suite \\'^0\\' is unavailable"},
  };
  ASSERT_EQ(1252u, GetACP());
  for (const auto &s : strings)
  {
    SCOPED_TRACE(s.id);
    char text[256] = {};
    int length = LoadStringA(module, s.id, text, sizeof text);
    EXPECT_EQ(std::string(s.text), std::string(text, length > 0 ? length : 0));
  }

  // 16992 is the first string of its block.
  std::string block = Resource(MAKEINTRESOURCEA(6), MAKEINTRESOURCEA(16992 / 16 + 1));
  std::string wide = Le16(65);
  for (unsigned char c : std::string("This plug-in requires Adobe Photoshop\xAE"))
    wide += Le16(c);
  EXPECT_EQ(wide, block.substr(0, wide.size()));
}

TEST(PickerExports, EntryNamedInPropertyListIsExported)
{
  HMODULE module = LoadLibraryA((testing_support::BinDir() + "Huemill.8bc").c_str());
  ASSERT_NE(nullptr, module);
  EXPECT_NE(nullptr, GetProcAddress(module, "PluginMain"));
  FreeLibrary(module);
}

TEST(PickerExports, PickerProcIsOrdinalOneUnderItsDecoratedName)
{
  HMODULE module = LoadLibraryA((testing_support::BinDir() + "Huemill.8bc").c_str());
  ASSERT_NE(nullptr, module);
  const uint8_t *base = reinterpret_cast<const uint8_t *>(module);
  const IMAGE_NT_HEADERS32 *headers =
      reinterpret_cast<const IMAGE_NT_HEADERS32 *>(base + reinterpret_cast<const IMAGE_DOS_HEADER *>(base)->e_lfanew);
  const IMAGE_DATA_DIRECTORY &directory = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  const IMAGE_EXPORT_DIRECTORY *exports =
      reinterpret_cast<const IMAGE_EXPORT_DIRECTORY *>(base + directory.VirtualAddress);
  EXPECT_EQ(1u, exports->Base);
  EXPECT_EQ(2u, exports->NumberOfFunctions);
  std::set<std::string> names;
  const DWORD *nameTable = reinterpret_cast<const DWORD *>(base + exports->AddressOfNames);
  for (DWORD i = 0; i < exports->NumberOfNames; ++i)
    names.insert(reinterpret_cast<const char *>(base + nameTable[i]));
  EXPECT_EQ((std::set<std::string>{"PluginMain", "_PickerProc@16"}), names);

  FARPROC byName = GetProcAddress(module, "_PickerProc@16");
  EXPECT_NE(nullptr, byName);
  EXPECT_EQ(byName, GetProcAddress(module, MAKEINTRESOURCEA(1)));
  EXPECT_EQ(nullptr, GetProcAddress(module, "PickerProc@16"));
  EXPECT_EQ(nullptr, GetProcAddress(module, "PickerProc"));
  FreeLibrary(module);
}

// The linker keeps only what something refers to; texts that only the
// carried code uses show that it is in the stripped file.
TEST(PickerCarriedCode, IsInTheStrippedFile)
{
  std::string file = testing_support::ReadFileBytes(testing_support::BinDir() + "Huemill.8bc");
  ASSERT_FALSE(file.empty());
  std::vector<std::string> texts = {
      "PICKERPARAM",  // RunParameterDialog's template name (the resource's own name is UTF-16)
      "http://%s",    // the about box's address format
  };
  for (const HolderRow &row : kHolderTable)
    texts.push_back(row.name);
  for (const std::string &text : texts)
  {
    SCOPED_TRACE(text);
    EXPECT_NE(std::string::npos, file.find(text + '\0'));
  }
}

// The names of the object files in a static library (a GNU archive): short
// names end in '/', longer ones stand in the archive's table of names.
std::vector<std::string> ArchiveMembers(const std::string &archive)
{
  std::vector<std::string> members;
  if (archive.compare(0, 8, "!<arch>\n") != 0)
    return members;
  std::string longNames;
  for (size_t at = 8; at + 60 <= archive.size();)
  {
    std::string name = archive.substr(at, 16);
    const size_t size = strtoul(archive.substr(at + 48, 10).c_str(), nullptr, 10);
    const size_t data = at + 60;
    name.erase(name.find_last_not_of(' ') + 1);
    if (name == "//")
      longNames = archive.substr(data, size);
    else if (name.size() > 1 && name[0] == '/' && isdigit(static_cast<unsigned char>(name[1])))
    {
      size_t offset = strtoul(name.c_str() + 1, nullptr, 10);
      members.push_back(longNames.substr(offset, longNames.find('/', offset) - offset));
    }
    else if (name.size() > 1 && name[0] != '/' && name.back() == '/')
      members.push_back(name.substr(0, name.size() - 1));
    at = data + size + (size & 1);
  }
  return members;
}

// The host-utility library holds no texts: the linker's map of the DLL tells
// that Huemill.8bc carries the whole library. The table of routines brings
// every object file of the library into the link, and the link keeps every
// function of an object file it takes (the object's unwind table refers to
// all of them); so every object file must be in the map, and no function of
// the library among the sections that the link left out.
TEST(PickerCarriedCode, HoldsTheHostUtilityLibrary)
{
  const std::string map = testing_support::ReadFileBytes(testing_support::BinDir() + "Huemill.8bc.map");
  const size_t discarded = map.find("Discarded input sections");
  const size_t kept = map.find("Linker script and memory map");
  ASSERT_NE(std::string::npos, discarded);
  ASSERT_NE(std::string::npos, kept);
  EXPECT_NE(std::string::npos, map.find("HostUtilityRoutines", kept));

  // The map names the library as the link saw it, from the build's top.
  const std::string kLibrary = "libhostutil.a(";
  const size_t named = map.find(kLibrary, kept);
  ASSERT_NE(std::string::npos, named);
  const size_t pathStart = map.rfind(' ', named) + 1;
  const std::string library = map.substr(pathStart, named + kLibrary.size() - 1 - pathStart);
  const std::vector<std::string> members =
      ArchiveMembers(testing_support::ReadFileBytes(testing_support::BinDir() + "..\\" + library));
  std::set<std::string> linked;
  for (size_t at = map.find(library + "(", kept); at != std::string::npos; at = map.find(library + "(", at + 1))
  {
    const size_t start = at + library.size() + 1;
    linked.insert(map.substr(start, map.find(')', start) - start));
  }
  EXPECT_EQ(std::set<std::string>(members.begin(), members.end()), linked) << library;

  // Sections that the link left out: "<section>" alone on its line when the
  // name is long, then address, size and the object file. A function of the
  // library among them must have been kept from another copy.
  std::istringstream lines(map.substr(discarded, kept - discarded));
  std::string line, section;
  int functionsLeftOut = 0;
  while (std::getline(lines, line))
  {
    std::istringstream words(line);
    std::string first, address, size, file;
    words >> first;
    if (first.compare(0, 1, ".") == 0)
    {
      section = first;
      words >> address;
    }
    else
      address = first;
    if (address.compare(0, 2, "0x") != 0 || !(words >> size >> file))
      continue;
    if (section.compare(0, 6, ".text$") == 0 && file.find(kLibrary) != std::string::npos &&
        map.find(" " + section + " ", kept) == std::string::npos &&
        map.find(" " + section + "\n", kept) == std::string::npos)
    {
      ADD_FAILURE() << section << " of " << file << " is not in the file";
      ++functionsLeftOut;
    }
  }
  EXPECT_EQ(0, functionsLeftOut);
}

}  // namespace
