#include "process_stats.h"

#include <windows.h>
#include <psapi.h>

#include <vector>

namespace process_stats {

int HandleCount()
{
  // One entry of the system's handle list.
  struct HandleEntry
  {
    ULONG processId;
    UCHAR objectType;
    UCHAR flags;
    USHORT handle;
    PVOID object;
    ACCESS_MASK access;
  };
  typedef LONG(WINAPI * QueryProc)(ULONG, PVOID, ULONG, PULONG);
  const ULONG kSystemHandleInformation = 16;
  const LONG kLengthMismatch = static_cast<LONG>(0xC0000004);
  QueryProc query = reinterpret_cast<QueryProc>(
      reinterpret_cast<void *>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
  if (!query)
    return -1;
  std::vector<char> buffer(1 << 16);
  ULONG needed = 0;
  LONG status;
  while ((status = query(kSystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &needed)) ==
         kLengthMismatch)
    buffer.resize(buffer.size() * 2);
  if (status != 0)
    return -1;
  ULONG count = *reinterpret_cast<ULONG *>(buffer.data());
  const HandleEntry *entries = reinterpret_cast<const HandleEntry *>(buffer.data() + sizeof(ULONG));
  int mine = 0;
  for (ULONG i = 0; i < count; ++i)
    mine += entries[i].processId == GetCurrentProcessId();
  return mine;
}

unsigned long PrivateMemoryKiB()
{
  // GetProcessHandleCount and PrivateUsage read 0 under Wine; the page-file
  // figure is the committed private memory on both.
  PROCESS_MEMORY_COUNTERS counters = {};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return static_cast<unsigned long>(counters.PagefileUsage / 1024);
}

}  // namespace process_stats
