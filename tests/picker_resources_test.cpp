// What the image editor and Windows read from Huemill.8bc without calling
// it: the property list, the scripting terminology, the version block, the
// manifest and the export the property list names.
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

// Builders for the expected bytes, written from the host's formats.
using testing_support::Code;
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
  std::string expected = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                         "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">\r\n"
                         "</assembly>";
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

TEST(PickerExports, EntryNamedInPropertyListIsExported)
{
  HMODULE module = LoadLibraryA((testing_support::BinDir() + "Huemill.8bc").c_str());
  ASSERT_NE(nullptr, module);
  EXPECT_NE(nullptr, GetProcAddress(module, "PluginMain"));
  FreeLibrary(module);
}

}  // namespace
