// A stand-in for the colour explorer application. It records how it was
// started and writes a result file where the product's registry value "out"
// says, as the real application does once the user has chosen a colour.
//
// Driven by its environment, which it inherits from whoever started it:
//   HUEMILL_STUB_LOG          append one line "<parameters>" to this file
//   HUEMILL_STUB_RESULT       text to write to the result file
//   HUEMILL_STUB_RESULT_FROM  or: a file whose bytes are copied there
//   HUEMILL_STUB_SLEEP_MS     stay alive this long before ending
//   HUEMILL_STUB_SET_OUT      first point "out" at this path, as the
//                             application may while it runs
// Without a result setting it writes nothing, as after a cancelled choice.
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

const char kProductKey[] = "Software\\Lorvantis\\Huemill";

// The command line without the program's own name.
const char *Parameters()
{
  const char *line = GetCommandLineA();
  bool quoted = false;
  for (; *line; ++line)
  {
    if (*line == '"')
      quoted = !quoted;
    else if (*line == ' ' && !quoted)
      break;
  }
  while (*line == ' ')
    ++line;
  return line;
}

void SetResultPath(const char *path)
{
  HKEY key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kProductKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
    return;
  RegSetValueExA(key, "out", 0, REG_SZ, reinterpret_cast<const BYTE *>(path), static_cast<DWORD>(strlen(path) + 1));
  RegCloseKey(key);
}

bool ResultPath(char (&path)[MAX_PATH])
{
  path[0] = 0;
  HKEY key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kProductKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
    return false;
  DWORD size = sizeof path - 1;
  LONG status = RegQueryValueExA(key, "out", nullptr, nullptr, reinterpret_cast<BYTE *>(path), &size);
  RegCloseKey(key);
  path[sizeof path - 1] = 0;
  return status == ERROR_SUCCESS && path[0];
}

void WriteResult()
{
  const char *text = getenv("HUEMILL_STUB_RESULT");
  const char *from = getenv("HUEMILL_STUB_RESULT_FROM");
  char path[MAX_PATH];
  if ((!text && !from) || !ResultPath(path))
    return;
  if (from)
  {
    CopyFileA(from, path, FALSE);
    return;
  }
  if (FILE *file = fopen(path, "wb"))
  {
    fwrite(text, 1, strlen(text), file);
    fclose(file);
  }
}

}  // namespace

int main()
{
  if (const char *log = getenv("HUEMILL_STUB_LOG"))
  {
    if (FILE *file = fopen(log, "ab"))
    {
      fprintf(file, "%s\n", Parameters());
      fclose(file);
    }
  }
  if (const char *out = getenv("HUEMILL_STUB_SET_OUT"))
    SetResultPath(out);
  if (const char *sleep = getenv("HUEMILL_STUB_SLEEP_MS"))
    Sleep(static_cast<DWORD>(atoi(sleep)));
  WriteResult();
  return 0;
}
