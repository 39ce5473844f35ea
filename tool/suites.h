// The host suites that the tool plug-in holds for the length of every message
// but those of caller "SP Access": the table, its holders and the count of
// calls that are inside the plug-in.
#pragma once

#include "records.h"

struct SuiteTableEntry
{
  const char *name;     // the suite's host name
  int32_t version;
  const void **holder;  // receives the suite's address
};

const int SuiteTableSize = 16;
extern const SuiteTableEntry SuiteTable[SuiteTableSize];

// Each holds its suite from the acquisition to the release, null otherwise.
extern const void *SPBlocksHolder;
extern const void *SPAccessHolder;
extern const void *AIPluginHolder;
extern const void *AIMdMemoryHolder;
extern const void *AIRealMathHolder;
extern const void *AIArtHolder;
extern const void *AIUserHolder;
extern const void *AIPathHolder;
extern const void *AIPathStyleHolder;
extern const void *AIUndoHolder;
extern const void *AIToolHolder;
extern const void *ADMBasicHolder;
extern const void *ADMDialogHolder;
extern const void *ADMItemHolder;
extern const void *ADMIconHolder;
extern const void *ADMTrackerHolder;

// Calls of PluginMain inside the plug-in at the moment ("SP Access" messages
// not counted). Only the outermost call acquires and releases.
extern int16_t SuiteNestingCount;

// Acquires every row in table order when the count is 0, stopping at the
// first row the host refuses; counts up in any case. 0 or the host's code.
int32_t AcquireHostSuites(const HostBasicSuite *basicSuite);
// Releases every row in table order when the count is 1, stopping at the
// first row the host refuses; counts down in any case. 0 or the host's code.
int32_t ReleaseHostSuites(const HostBasicSuite *basicSuite);

inline const SPBlocksSuite *SPBlocks()
{
  return static_cast<const SPBlocksSuite *>(SPBlocksHolder);
}
inline const AIPluginSuite *AIPlugin()
{
  return static_cast<const AIPluginSuite *>(AIPluginHolder);
}
inline const AIUserSuite *AIUser()
{
  return static_cast<const AIUserSuite *>(AIUserHolder);
}
inline const AIToolSuite *AITool()
{
  return static_cast<const AIToolSuite *>(AIToolHolder);
}
inline const ADMBasicSuite *ADMBasic()
{
  return static_cast<const ADMBasicSuite *>(ADMBasicHolder);
}
inline const ADMDialogSuite *ADMDialog()
{
  return static_cast<const ADMDialogSuite *>(ADMDialogHolder);
}
inline const ADMItemSuite *ADMItem()
{
  return static_cast<const ADMItemSuite *>(ADMItemHolder);
}
inline const ADMIconSuite *ADMIcon()
{
  return static_cast<const ADMIconSuite *>(ADMIconHolder);
}
