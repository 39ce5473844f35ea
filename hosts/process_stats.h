// Figures of the calling process that tell a leak: its kernel handles and
// its committed private memory.
#pragma once

namespace process_stats {

// The number of kernel handles that this process holds (registry keys,
// processes, files...).
int HandleCount();

// Committed private memory of this process, in KiB.
unsigned long PrivateMemoryKiB();

}  // namespace process_stats
