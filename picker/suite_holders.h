// Static holders of host suites. A holder knows its suite's name and version,
// acquires the suite through the current basic suite the first time it is
// asked for it, and gives it back when it is released or destroyed. A failed
// acquisition is raised as its 32-bit code; a suite that the host did not
// hand back, or an entry that its suite lacks, is raised as
// MissingHostProcCode. Neither Get nor GetEntry ever gives null.
#pragma once

#include "entry.h"

const uint32_t NoBasicSuiteCode = 0x5061726D;  // 'Parm': no basic suite is known

template <typename SuiteTable>
class HostSuiteHolder
{
 public:
  HostSuiteHolder(const char *suiteName, int32_t suiteVersion)
      : suite(nullptr), version(suiteVersion), name(suiteName), lastError(0)
  {
  }
  ~HostSuiteHolder() { Release(); }

  HostSuiteHolder(const HostSuiteHolder &) = delete;
  HostSuiteHolder &operator=(const HostSuiteHolder &) = delete;

  // The suite's table of entries, acquired first when it is not held.
  const SuiteTable *Get()
  {
    if (!suite)
      Acquire();
    return suite;
  }

  // One entry of the suite's table, the suite acquired first when it is not
  // held. A suite without that entry holds nothing for this call: it is
  // raised as MissingHostProcCode, and the suite stays held.
  template <typename Entry>
  Entry GetEntry(Entry SuiteTable::*entry)
  {
    Entry found = Get()->*entry;
    if (!found)
      throw static_cast<uint32_t>(static_cast<int32_t>(MissingHostProcCode));
    return found;
  }

  void Acquire()
  {
    if (!HostBasicSuitePointer)
      throw static_cast<uint32_t>(NoBasicSuiteCode);
    lastError = HostBasicSuitePointer->acquireSuite(name, version, reinterpret_cast<const void **>(&suite));
    if (lastError != 0)
      throw static_cast<uint32_t>(lastError);
    // A host that answers success but hands back no suite has given nothing:
    // the holder still holds nothing, and the next Get asks the host again.
    if (!suite)
      throw static_cast<uint32_t>(static_cast<int32_t>(MissingHostProcCode));
  }

  // Gives a held suite back; the host's answer does not matter. Without a
  // basic suite the holder keeps what it holds.
  void Release()
  {
    if (!suite || !name || !HostBasicSuitePointer)
      return;
    HostBasicSuitePointer->releaseSuite(name, version);
    suite = nullptr;
  }

  const SuiteTable *suite;  // filled by the host's acquire entry
  int32_t version;
  const char *name;
  int32_t lastError;        // result of the last acquisition that reached the host
};

static_assert(offsetof(HostSuiteHolder<HostAccessSuite>, suite) == 0, "suite");
static_assert(offsetof(HostSuiteHolder<HostAccessSuite>, version) == 4, "version");
static_assert(offsetof(HostSuiteHolder<HostAccessSuite>, name) == 8, "name");
static_assert(offsetof(HostSuiteHolder<HostAccessSuite>, lastError) == 12, "lastError");
static_assert(sizeof(HostSuiteHolder<HostAccessSuite>) == 16, "HostSuiteHolder");

// Suites whose entries the picker never calls: each has a table type of its
// own, known only by name.
struct HostGuidSuite1;
struct HostGuidSuite2;
struct HostGuidSuite3;
struct HostGuidSuite4;
struct HostGuidSuite5;
struct HostUIHooksSuite;
struct HostHandleSuite;
struct HostZStringSuite;
struct HostBufferSuite;
struct HostChannelPortsSuite;
struct HostRuntimeSuite;
struct HostPropertySuite;
struct HostAliasUtilitySuite;
struct HostResourceSuite;

// The sixteen holders, constructed at load in this order and destroyed at
// unload in the reverse order.
extern HostSuiteHolder<HostGuidSuite1> GuidSuiteHolder1;
extern HostSuiteHolder<HostGuidSuite2> GuidSuiteHolder2;
extern HostSuiteHolder<HostGuidSuite3> GuidSuiteHolder3;
extern HostSuiteHolder<HostGuidSuite4> GuidSuiteHolder4;
extern HostSuiteHolder<HostGuidSuite5> GuidSuiteHolder5;
extern HostSuiteHolder<HostUIHooksSuite> UIHooksSuiteHolder;
extern HostSuiteHolder<HostHandleSuite> HandleSuiteHolder;
extern HostSuiteHolder<HostZStringSuite> ZStringSuiteHolder;
extern HostSuiteHolder<HostAccessSuite> AccessSuiteHolder;
extern HostSuiteHolder<HostGetFileListSuite> GetFileListSuiteHolder;
extern HostSuiteHolder<HostBufferSuite> BufferSuiteHolder;
extern HostSuiteHolder<HostChannelPortsSuite> ChannelPortsSuiteHolder;
extern HostSuiteHolder<HostRuntimeSuite> RuntimeSuiteHolder;
extern HostSuiteHolder<HostPropertySuite> PropertySuiteHolder;
extern HostSuiteHolder<HostAliasUtilitySuite> AliasUtilitySuiteHolder;
extern HostSuiteHolder<HostResourceSuite> ResourceSuiteHolder;

// Releases all sixteen: the construction order with the handle suite before
// the hooks suite.
void ReleaseHostSuiteHolders();

// The module instance for a plug-in reference: ModuleInstance for null,
// otherwise what the "SP Access Suite" tells (null when it fails). A refused
// access suite, or one without the entry asked for, is raised.
HINSTANCE PluginInstanceHandle(HostPluginRef plugin);
