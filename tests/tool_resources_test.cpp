// What the illustration host and Windows read from Huemill.aip without
// calling it: the property list, the manifest, the strings, the tool's icon,
// the about and error dialogs, the carried dialogs, the one export and the
// imports.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "test_support.h"

namespace {

using testing_support::Code;
using testing_support::Le16;
using testing_support::Le32;

std::string Property(const char (&key)[5], std::string data)
{
  while (data.size() % 4)
    data += '\0';
  return Code("ADBE") + Code(key) + Le32(0) + Le32(static_cast<uint32_t>(data.size())) + data;
}

std::string PluginPath()
{
  return testing_support::BinDir() + "Huemill.aip";
}

class ToolResources : public testing::Test
{
 protected:
  void SetUp() override
  {
    module = LoadLibraryExA(PluginPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, module);
  }
  void TearDown() override { FreeLibrary(module); }

  std::string Resource(LPCSTR type, LPCSTR name) { return testing_support::ResourceBytes(module, type, name); }

  std::string String(UINT id)
  {
    char text[256];
    int n = LoadStringA(module, id, text, sizeof text);
    return n > 0 ? std::string(text, n) : "<missing>";
  }

  HMODULE module = nullptr;
};

TEST_F(ToolResources, PropertyList)
{
  std::string expected = Le16(1) + Le32(0) + Le32(3) +
                         Property("kind", Code("SPEA")) +
                         Property("ivrs", Le32(2)) +
                         Property("wx86", std::string("PluginMain") + '\0') +
                         std::string(1, '\0');
  ASSERT_EQ(79u, expected.size());
  EXPECT_EQ(expected, Resource("PIPL", MAKEINTRESOURCEA(16000)));
}

TEST_F(ToolResources, Manifest)
{
  std::string expected = testing_support::EmptyManifestBytes();
  ASSERT_EQ(146u, expected.size());
  EXPECT_EQ(expected, Resource(MAKEINTRESOURCEA(24), MAKEINTRESOURCEA(2)));
}

TEST_F(ToolResources, Strings)
{
  struct
  {
    UINT id;
    const char *text;
  } strings[] = {
      {16000, "<First Mac index is 1>"},
      {16001, "FIlter Category goes here"},
      {16002, "Filter name... goes here"},
      {16003, "<missing>"},
      {16100, "<First Mac index is 1>"},
      {16101, "Huemill"},
      {16102, "Huemill"},
      {16103, "<missing>"},
      // The error report's list: code texts and their messages.
      {16049, "<missing>"},
      {16050, "<Mac strings begin at index 1>"},
      {16051, "-108"},
      {16052, "The filter cannot complete because there isn't enough memory (RAM) available."},
      {16053, "271"},
      {16054, "The filter cannot complete because there isn't enough memory (RAM) available."},
      {16055, "SEGM"},
      {16056, "The filter cannot complete because a layer is locked or invisible."},
      {16057, "NESS"},
      {16058, "The filter cannot complete because a path has too many anchor points."},
      {16059, "!sel"},
      {16060, "The selection is not valid for this filter."},
      {16061, "<Others>"},
      {16062, "The filter cannot complete because of an unknown error."},
      {16063, "<missing>"},
  };
  for (const auto &s : strings)
  {
    SCOPED_TRACE(s.id);
    EXPECT_EQ(s.text, String(s.id));
  }
}

// The standard 16-colour palette as red, green, blue.
const uint8_t kPalette[16][3] = {
    {0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0},   {0, 0, 128},   {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};

// The colour index the icon must have at x, y (from the top left), or -1 for
// a transparent pixel.
int ExpectedPixel(int x, int y)
{
  if (x < 9 || x >= 9 + 13 || y < 10 || y >= 10 + 13)
    return -1;
  const int black = 0, lightGrey = 7, grey = 8;
  const int bands[13] = {grey, grey, grey, lightGrey, lightGrey, lightGrey, grey, grey, grey,
                         black, black, black, grey};
  return bands[x - 9];
}

TEST_F(ToolResources, IconGroupHoldsOneImageOfTheBandedBlock)
{
  std::string group = Resource(RT_GROUP_ICON, MAKEINTRESOURCEA(16051));
  ASSERT_EQ(20u, group.size());
  EXPECT_EQ(Le16(0) + Le16(1) + Le16(1), group.substr(0, 6));
  // width, height, colours, reserved, planes, bits, bytes in the image
  EXPECT_EQ(std::string("\x20\x20\x10\x00", 4) + Le16(1) + Le16(4) + Le32(744), group.substr(6, 12));
  uint16_t imageId = static_cast<uint8_t>(group[18]) | static_cast<uint8_t>(group[19]) << 8;

  std::string image = Resource(RT_ICON, MAKEINTRESOURCEA(imageId));
  ASSERT_EQ(744u, image.size());
  const BITMAPINFOHEADER *header = reinterpret_cast<const BITMAPINFOHEADER *>(image.data());
  EXPECT_EQ(40u, header->biSize);
  EXPECT_EQ(32, header->biWidth);
  EXPECT_EQ(64, header->biHeight);  // the colours and the mask
  EXPECT_EQ(1, header->biPlanes);
  EXPECT_EQ(4, header->biBitCount);
  EXPECT_EQ(static_cast<DWORD>(BI_RGB), header->biCompression);
  const RGBQUAD *palette = reinterpret_cast<const RGBQUAD *>(image.data() + 40);
  for (int i = 0; i < 16; ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_EQ(kPalette[i][0], palette[i].rgbRed);
    EXPECT_EQ(kPalette[i][1], palette[i].rgbGreen);
    EXPECT_EQ(kPalette[i][2], palette[i].rgbBlue);
  }

  // Rows run bottom-up: 16 bytes of colours a row, then 4 bytes of mask a row.
  const uint8_t *colours = reinterpret_cast<const uint8_t *>(image.data()) + 40 + 64;
  const uint8_t *mask = colours + 512;
  for (int y = 0; y < 32; ++y)
  {
    for (int x = 0; x < 32; ++x)
    {
      SCOPED_TRACE(testing::Message() << "pixel " << x << ", " << y);
      int row = 31 - y;
      int colour = (colours[row * 16 + x / 2] >> (x % 2 ? 0 : 4)) & 0xF;
      bool transparent = (mask[row * 4 + x / 8] >> (7 - x % 8)) & 1;
      int expected = ExpectedPixel(x, y);
      // A transparent pixel has colour 0 under a set mask bit; any other
      // colour there would invert the screen.
      ASSERT_EQ(expected < 0, transparent);
      ASSERT_EQ(expected < 0 ? 0 : expected, colour);
    }
  }
}

// Pop-up, visible, caption, system menu, modal frame, font given.
const uint32_t kShownDialogStyle = 0x90C800C0;
static_assert(kShownDialogStyle == (WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT),
              "the dialogs' style");
const uint32_t kOkStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
const uint32_t kTextStyle = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;

TEST_F(ToolResources, AboutDialog)
{
  std::string expected = testing_support::DialogTemplate(
      kShownDialogStyle, 0, 0, 159, 80, "About This Plug-in",
      {
          {0x80, 1, "OK", 109, 12, 40, 14, kOkStyle},
          {0x82, 0xFFFF, "Powerful color exploration brought to you by Lorvantis.", 7, 12, 93, 27, kTextStyle},
      });
  EXPECT_EQ(0x50010001u, kOkStyle);
  EXPECT_EQ(0x50020000u, kTextStyle);
  EXPECT_EQ(expected, Resource(RT_DIALOG, MAKEINTRESOURCEA(16050)));
}

TEST_F(ToolResources, ErrorDialog)
{
  std::string expected = testing_support::DialogTemplate(
      kShownDialogStyle, 0, 0, 185, 92, "Plug-in Error",
      {
          {0x80, 1, "OK", 127, 65, 50, 14, kOkStyle},
          {0x82, 2, "Message", 43, 12, 126, 28, kTextStyle},
          {0x82, 3, "Code", 13, 66, 30, 8, kTextStyle},
          {0x82, 4, "", 10, 10, 18, 20, 0x50000007},  // a black frame
      });
  EXPECT_EQ(expected, Resource(RT_DIALOG, MAKEINTRESOURCEA(16051)));
}

// One item of a dialog template: its class atom, text and id.
struct DialogItem
{
  uint16_t atom;
  std::string text;
  uint16_t id;
  bool operator<(const DialogItem &o) const { return std::tie(atom, text, id) < std::tie(o.atom, o.text, o.id); }
  bool operator==(const DialogItem &o) const { return std::tie(atom, text, id) == std::tie(o.atom, o.text, o.id); }
};

struct DialogTemplate
{
  DWORD style = 0;
  std::string caption;
  uint16_t pointSize = 0;
  std::string font;
  std::set<DialogItem> items;
};

class TemplateReader
{
 public:
  explicit TemplateReader(const std::string &bytes) : bytes_(bytes) {}
  uint16_t Word()
  {
    uint16_t v = static_cast<uint8_t>(bytes_.at(at_)) | static_cast<uint8_t>(bytes_.at(at_ + 1)) << 8;
    at_ += 2;
    return v;
  }
  DWORD Dword()
  {
    DWORD low = Word();
    return low | static_cast<DWORD>(Word()) << 16;
  }
  std::string Text()  // a wide text of ASCII characters
  {
    std::string text;
    for (uint16_t c = Word(); c; c = Word())
      text += static_cast<char>(c);
    return text;
  }
  // A class or title: 0xFFFF and a number, or a text.
  std::string NumberOrText(uint16_t *number)
  {
    *number = 0;
    if (static_cast<uint8_t>(bytes_.at(at_)) == 0xFF && static_cast<uint8_t>(bytes_.at(at_ + 1)) == 0xFF)
    {
      Word();
      *number = Word();
      return "";
    }
    return Text();
  }
  void Skip(size_t n) { at_ += n; }
  void AlignToDword() { at_ = (at_ + 3) & ~size_t{3}; }

 private:
  const std::string &bytes_;
  size_t at_ = 0;
};

DialogTemplate ReadDialog(const std::string &bytes)
{
  DialogTemplate dialog;
  TemplateReader r(bytes);
  dialog.style = r.Dword();
  r.Dword();  // extended style
  uint16_t count = r.Word();
  r.Skip(8);  // position and size
  uint16_t unused;
  r.NumberOrText(&unused);  // menu
  r.NumberOrText(&unused);  // class
  dialog.caption = r.Text();
  if (dialog.style & DS_SETFONT)
  {
    dialog.pointSize = r.Word();
    dialog.font = r.Text();
  }
  for (uint16_t i = 0; i < count; ++i)
  {
    r.AlignToDword();
    r.Dword();  // style
    r.Dword();  // extended style
    r.Skip(8);
    DialogItem item;
    item.id = r.Word();
    r.NumberOrText(&item.atom);
    uint16_t titleId;
    item.text = r.NumberOrText(&titleId);
    r.Skip(r.Word());  // creation data
    dialog.items.insert(item);
  }
  return dialog;
}

TEST_F(ToolResources, CarriedFilterDialogsAreTwoIdenticalTemplates)
{
  std::string first = Resource(RT_DIALOG, MAKEINTRESOURCEA(16100));
  ASSERT_NE("<missing>", first);
  EXPECT_EQ(first, Resource(RT_DIALOG, MAKEINTRESOURCEA(16101)));

  DialogTemplate dialog = ReadDialog(first);
  EXPECT_EQ("Filter", dialog.caption);
  EXPECT_EQ(8, dialog.pointSize);
  EXPECT_EQ("MS Sans Serif", dialog.font);
  const uint16_t button = 0x80, edit = 0x81, label = 0x82, noId = 0xFFFF;
  std::set<DialogItem> expected = {
      {button, "OK", IDOK},
      {button, "Cancel", IDCANCEL},
      {edit, "", 3},
      {label, "Angle:", noId},
      {label, "Note: Filter works best with lots of anchor points.", noId},
  };
  EXPECT_TRUE(expected == dialog.items);
}

// The loaded image's directory entry of the given kind.
template <typename T>
const T *Directory(HMODULE module, int entry)
{
  const uint8_t *base = reinterpret_cast<const uint8_t *>(module);
  const IMAGE_DOS_HEADER *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(base);
  const IMAGE_NT_HEADERS32 *nt = reinterpret_cast<const IMAGE_NT_HEADERS32 *>(base + dos->e_lfanew);
  DWORD rva = nt->OptionalHeader.DataDirectory[entry].VirtualAddress;
  return rva ? reinterpret_cast<const T *>(base + rva) : nullptr;
}

TEST(ToolImage, ExportsPluginMainAloneAndImportsOnlySystemLibraries)
{
  HMODULE module = LoadLibraryA(PluginPath().c_str());
  ASSERT_NE(nullptr, module);
  const char *base = reinterpret_cast<const char *>(module);

  const IMAGE_EXPORT_DIRECTORY *exports = Directory<IMAGE_EXPORT_DIRECTORY>(module, IMAGE_DIRECTORY_ENTRY_EXPORT);
  ASSERT_NE(nullptr, exports);
  EXPECT_STREQ("Huemill.aip", base + exports->Name);
  ASSERT_EQ(1u, exports->NumberOfNames);
  ASSERT_EQ(1u, exports->NumberOfFunctions);
  EXPECT_STREQ("PluginMain", base + reinterpret_cast<const DWORD *>(base + exports->AddressOfNames)[0]);
  EXPECT_EQ(1u, exports->Base + reinterpret_cast<const WORD *>(base + exports->AddressOfNameOrdinals)[0]);
  EXPECT_NE(nullptr, GetProcAddress(module, "PluginMain"));

  const std::set<std::string> system = {"advapi32.dll", "gdi32.dll", "kernel32.dll",
                                        "msvcrt.dll",   "shell32.dll", "user32.dll"};
  const IMAGE_IMPORT_DESCRIPTOR *import =
      Directory<IMAGE_IMPORT_DESCRIPTOR>(module, IMAGE_DIRECTORY_ENTRY_IMPORT);
  ASSERT_NE(nullptr, import);
  for (; import->Name; ++import)
  {
    std::string name = base + import->Name;
    std::transform(name.begin(), name.end(), name.begin(), [](char c) { return static_cast<char>(tolower(c)); });
    EXPECT_EQ(1u, system.count(name)) << name;
  }
  FreeLibrary(module);
}

TEST(ToolImage, StaysSmall)
{
  WIN32_FILE_ATTRIBUTE_DATA info;
  ASSERT_TRUE(GetFileAttributesExA(PluginPath().c_str(), GetFileExInfoStandard, &info));
  EXPECT_EQ(0u, info.nFileSizeHigh);
  EXPECT_LE(info.nFileSizeLow, 96u * 1024u);
}

}  // namespace
