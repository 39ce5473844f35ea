// The sixteen suite holders as the host sees them, in their construction
// order, and a way to make every one of them acquire its suite.
#pragma once

#include "suite_holders.h"

struct HolderRow
{
  const char *name;
  int32_t version;
};

const HolderRow kHolderTable[16] = {
    {"df135115-c769-11d0-8079-00c04fd7ec47", 2},
    {"bc1e4d70-f953-11d0-8d9f-00c04fd5f7ee", 2},
    {"df135117-c769-11d0-8079-00c04fd7ec47", 2},
    {"df135116-c769-11d0-8079-00c04fd7ec47", 1},
    {"61e608b0-40fd-11d1-8da3-00c04fd5f7ee", 1},
    {"Photoshop UIHooks Suite for Plug-ins", 1},
    {"Photoshop Handle Suite for Plug-ins", 2},
    {"AS ZString Suite", 1},
    {"SP Access Suite", 3},
    {"Photoshop GetFileList Suite for Plug-ins", 4},
    {"Photoshop Buffer Suite for Plug-ins", 1},
    {"Photoshop ChannelPorts Suite for Plug-ins", 3},
    {"SP Runtime Suite", 5},
    {"Photoshop Property Suite for Plug-ins", 1},
    {"Photoshop Alias Utility Suite", 1},
    {"Photoshop Resource Suite for Plug-ins", 3},
};

// Gets every holder's suite, in construction order.
inline void GetEveryHolder()
{
  GuidSuiteHolder1.Get();
  GuidSuiteHolder2.Get();
  GuidSuiteHolder3.Get();
  GuidSuiteHolder4.Get();
  GuidSuiteHolder5.Get();
  UIHooksSuiteHolder.Get();
  HandleSuiteHolder.Get();
  ZStringSuiteHolder.Get();
  AccessSuiteHolder.Get();
  GetFileListSuiteHolder.Get();
  BufferSuiteHolder.Get();
  ChannelPortsSuiteHolder.Get();
  RuntimeSuiteHolder.Get();
  PropertySuiteHolder.Get();
  AliasUtilitySuiteHolder.Get();
  ResourceSuiteHolder.Get();
}
