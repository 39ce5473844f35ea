// The addresses of the host-utility library's routines. No path of the
// plug-in calls them; the plug-in's link keeps this table, and with it every
// routine it names, so that Huemill.8bc carries the whole library.
#pragma once

extern "C" const void *const HostUtilityRoutines[];
