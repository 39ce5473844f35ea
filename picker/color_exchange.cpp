#include "color_exchange.h"

#include <shellapi.h>
#include <stdio.h>
#include <string.h>

#include "format_text.h"

const char ProductRegistryKey[] = "Software\\Lorvantis\\Huemill";

namespace {

const size_t kValueSize = 256;      // a path of at most 255 characters
const size_t kParameterSize = 64;

// Reads a text value of the product key into buffer, always terminated. A
// missing value, one that is not a text, and one that does not fit with its
// terminating zero all give the empty text.
void ReadProductValue(HKEY key, const char *name, char (&buffer)[kValueSize])
{
  buffer[0] = 0;
  if (!key)
    return;
  DWORD type = 0;
  DWORD size = kValueSize;
  LONG status = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE *>(buffer), &size);
  if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ) || size > kValueSize)
  {
    buffer[0] = 0;
    return;
  }
  if (size < kValueSize)
    buffer[size] = 0;         // a value stored without its zero ends here
  else if (buffer[kValueSize - 1] != 0)
    buffer[0] = 0;            // 256 characters and no room for the zero
}

// The parameters "0 r g b" from the high bytes of the first three components
// when the host's colour is in space 0; the empty text for any other space.
void FormatLaunchParameters(const PickerParameterBlock *block, char (&text)[kParameterSize])
{
  text[0] = 0;
  if (block->inputSpace == 0)
    FormatText(text, kParameterSize, "%d %d %d %d", block->inputSpace,
             block->colorChannels[0] >> 8, block->colorChannels[1] >> 8,
             block->colorChannels[2] >> 8);
}

// Starts the application and waits for its process to end, without a time
// limit. False when nothing could be started or no process came of it.
bool RunColorExplorer(const char *path, const char *parameters)
{
  // The shell cannot start an empty path, and under some shells the call
  // does not even return: make no start at all.
  if (!path[0])
    return false;
  SHELLEXECUTEINFOA start = {};
  start.cbSize = sizeof start;
  start.fMask = SEE_MASK_NOCLOSEPROCESS;
  start.lpFile = path;
  start.lpParameters = parameters;
  start.nShow = SW_SHOW;
  if (!ShellExecuteExA(&start) || !start.hProcess)
    return false;  // the shell reports a failed start itself
  WaitForSingleObject(start.hProcess, INFINITE);
  CloseHandle(start.hProcess);
  return true;
}

// How a result file stood before the start: whether it was there and, if
// so, which file it was (its volume and its index there, whatever spelling
// of its path "out" gives), its write time, its size and its first
// characters. The application may write its answer by copying or moving a
// file, which keeps an old write time, so no clock decides which pick a file
// belongs to: the same file standing as it stood before the start is no
// answer of this pick.
struct ResultFileState
{
  bool exists;
  DWORD volume, indexHigh, indexLow;
  FILETIME written;
  DWORD sizeHigh, sizeLow;
  bool headRead;  // false while another program held the file unshared
  size_t headLength;
  char head[7];   // the "#rrggbb" of a result
};

void NoteResultFile(const char *path, ResultFileState *state)
{
  memset(state, 0, sizeof *state);
  if (!path[0])
    return;
  // Attributes only, sharing everything: a file that another program holds
  // open, even unshared, is still known.
  HANDLE file = CreateFileA(path, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return;
  BY_HANDLE_FILE_INFORMATION info;
  BOOL known = GetFileInformationByHandle(file, &info);
  CloseHandle(file);
  if (!known)
    return;
  state->exists = true;
  state->volume = info.dwVolumeSerialNumber;
  state->indexHigh = info.nFileIndexHigh;
  state->indexLow = info.nFileIndexLow;
  state->written = info.ftLastWriteTime;
  state->sizeHigh = info.nFileSizeHigh;
  state->sizeLow = info.nFileSizeLow;
  if (FILE *text = fopen(path, "rb"))
  {
    state->headRead = true;
    state->headLength = fread(state->head, 1, sizeof state->head, text);
    fclose(text);
  }
}

bool SameResultFile(const ResultFileState &now, const ResultFileState &noted)
{
  if (!now.exists || !noted.exists)
    return now.exists == noted.exists;
  bool sameFile = now.volume == noted.volume && now.indexHigh == noted.indexHigh && now.indexLow == noted.indexLow;
  bool sameState = now.written.dwLowDateTime == noted.written.dwLowDateTime &&
                   now.written.dwHighDateTime == noted.written.dwHighDateTime && now.sizeHigh == noted.sizeHigh &&
                   now.sizeLow == noted.sizeLow;
  // First characters that could not be read at either note tell nothing.
  bool sameHead = !now.headRead || !noted.headRead ||
                  (now.headLength == noted.headLength && memcmp(now.head, noted.head, now.headLength) == 0);
  return sameFile && sameState && sameHead;
}

// Reads "#rrggbb" (first character skipped, the rest ignored) and writes the
// three components, each times 257. False when the file does not open.
bool ReadColorResultFile(const char *path, PickerParameterBlock *block)
{
  FILE *file = fopen(path, "r");
  if (!file)
    return false;
  fgetc(file);  // the first character is dropped, whatever it is
  uint16_t value[3];
  for (uint16_t &v : value)
  {
    // The end of the file reads as EOF, which is no digit and counts as 0.
    char high = static_cast<char>(fgetc(file));
    char low = static_cast<char>(fgetc(file));
    v = HexPairToByte(high, low);
  }
  fclose(file);
  for (int i = 0; i < 3; ++i)
    block->colorChannels[i] = static_cast<uint16_t>(value[i] * 257);
  return true;
}

}  // namespace

uint16_t HexPairToByte(char high, char low)
{
  auto digit = [](signed char c) -> int {
    if (c >= '0' && c <= '9')
      return c - '0';
    int folded = c | 0x20;
    if (folded >= 'a' && folded <= 'f')
      return folded - 0x57;
    return 0;
  };
  return static_cast<uint16_t>(digit(high) * 16 + digit(low));
}

bool PickWithColorExplorer(PickerGlobals *globals)
{
  PickerParameterBlock *block = globals->parameterBlock;
  char value[kValueSize];

  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, ProductRegistryKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
    key = nullptr;
  ReadProductValue(key, "exe", value);

  block->outputSpace = 0;

  char parameters[kParameterSize];
  FormatLaunchParameters(block, parameters);

  // Note how the result file stands before the start; the application
  // may name another file while it runs, so "out" is read again after it.
  char notedPath[kValueSize];
  ReadProductValue(key, "out", notedPath);
  ResultFileState noted;
  NoteResultFile(notedPath, &noted);

  bool colorRead = false;
  if (RunColorExplorer(value, parameters))
  {
    ReadProductValue(key, "out", value);
    ResultFileState now;
    NoteResultFile(value, &now);
    colorRead = !SameResultFile(now, noted) && ReadColorResultFile(value, block);
  }
  if (key)
    RegCloseKey(key);
  return colorRead;
}
