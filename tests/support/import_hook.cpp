#include "import_hook.h"

#include <stdint.h>
#include <string.h>

namespace testing_support {

namespace {

// The module's import address slot of dll!function, found by the name in its
// import name table; null when there is none.
void **FindImportSlot(HMODULE module, const char *dll, const char *function)
{
  uint8_t *base = reinterpret_cast<uint8_t *>(module);
  const IMAGE_DOS_HEADER *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(base);
  const IMAGE_NT_HEADERS32 *headers = reinterpret_cast<const IMAGE_NT_HEADERS32 *>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY &directory = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (!directory.VirtualAddress)
    return nullptr;
  for (const IMAGE_IMPORT_DESCRIPTOR *import =
           reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR *>(base + directory.VirtualAddress);
       import->Name; ++import)
  {
    if (lstrcmpiA(reinterpret_cast<const char *>(base + import->Name), dll) != 0 || !import->OriginalFirstThunk)
      continue;
    const IMAGE_THUNK_DATA32 *names = reinterpret_cast<const IMAGE_THUNK_DATA32 *>(base + import->OriginalFirstThunk);
    IMAGE_THUNK_DATA32 *slots = reinterpret_cast<IMAGE_THUNK_DATA32 *>(base + import->FirstThunk);
    for (; names->u1.AddressOfData; ++names, ++slots)
    {
      if (IMAGE_SNAP_BY_ORDINAL32(names->u1.Ordinal))
        continue;
      const IMAGE_IMPORT_BY_NAME *name = reinterpret_cast<const IMAGE_IMPORT_BY_NAME *>(base + names->u1.AddressOfData);
      if (strcmp(reinterpret_cast<const char *>(name->Name), function) == 0)
        return reinterpret_cast<void **>(&slots->u1.Function);
    }
  }
  return nullptr;
}

}  // namespace

ImportHook::ImportHook(HMODULE module, const char *dll, const char *function, void *replacement)
{
  if (!module)
    return;
  slot_ = FindImportSlot(module, dll, function);
  if (!slot_)
    return;
  original_ = *slot_;
  Write(replacement);
}

ImportHook::~ImportHook()
{
  if (slot_)
    Write(original_);
}

void ImportHook::Write(void *value)
{
  DWORD protection = 0;
  VirtualProtect(slot_, sizeof *slot_, PAGE_READWRITE, &protection);
  *slot_ = value;
  VirtualProtect(slot_, sizeof *slot_, protection, &protection);
}

}  // namespace testing_support
