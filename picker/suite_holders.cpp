#include "suite_holders.h"

// One translation unit, so the definition order below is the construction
// order.
HostSuiteHolder<HostGuidSuite1> GuidSuiteHolder1("df135115-c769-11d0-8079-00c04fd7ec47", 2);
HostSuiteHolder<HostGuidSuite2> GuidSuiteHolder2("bc1e4d70-f953-11d0-8d9f-00c04fd5f7ee", 2);
HostSuiteHolder<HostGuidSuite3> GuidSuiteHolder3("df135117-c769-11d0-8079-00c04fd7ec47", 2);
HostSuiteHolder<HostGuidSuite4> GuidSuiteHolder4("df135116-c769-11d0-8079-00c04fd7ec47", 1);
HostSuiteHolder<HostGuidSuite5> GuidSuiteHolder5("61e608b0-40fd-11d1-8da3-00c04fd5f7ee", 1);
HostSuiteHolder<HostUIHooksSuite> UIHooksSuiteHolder("Photoshop UIHooks Suite for Plug-ins", 1);
HostSuiteHolder<HostHandleSuite> HandleSuiteHolder("Photoshop Handle Suite for Plug-ins", 2);
HostSuiteHolder<HostZStringSuite> ZStringSuiteHolder("AS ZString Suite", 1);
HostSuiteHolder<HostAccessSuite> AccessSuiteHolder("SP Access Suite", 3);
HostSuiteHolder<HostGetFileListSuite> GetFileListSuiteHolder("Photoshop GetFileList Suite for Plug-ins", 4);
HostSuiteHolder<HostBufferSuite> BufferSuiteHolder("Photoshop Buffer Suite for Plug-ins", 1);
HostSuiteHolder<HostChannelPortsSuite> ChannelPortsSuiteHolder("Photoshop ChannelPorts Suite for Plug-ins", 3);
HostSuiteHolder<HostRuntimeSuite> RuntimeSuiteHolder("SP Runtime Suite", 5);
HostSuiteHolder<HostPropertySuite> PropertySuiteHolder("Photoshop Property Suite for Plug-ins", 1);
HostSuiteHolder<HostAliasUtilitySuite> AliasUtilitySuiteHolder("Photoshop Alias Utility Suite", 1);
HostSuiteHolder<HostResourceSuite> ResourceSuiteHolder("Photoshop Resource Suite for Plug-ins", 3);

void ReleaseHostSuiteHolders()
{
  GuidSuiteHolder1.Release();
  GuidSuiteHolder2.Release();
  GuidSuiteHolder3.Release();
  GuidSuiteHolder4.Release();
  GuidSuiteHolder5.Release();
  HandleSuiteHolder.Release();
  UIHooksSuiteHolder.Release();
  ZStringSuiteHolder.Release();
  AccessSuiteHolder.Release();
  GetFileListSuiteHolder.Release();
  BufferSuiteHolder.Release();
  ChannelPortsSuiteHolder.Release();
  RuntimeSuiteHolder.Release();
  PropertySuiteHolder.Release();
  AliasUtilitySuiteHolder.Release();
  ResourceSuiteHolder.Release();
}

HINSTANCE PluginInstanceHandle(HostPluginRef plugin)
{
  if (!plugin)
    return ModuleInstance;
  HostAccessRef access = nullptr;
  if (AccessSuiteHolder.GetEntry(&HostAccessSuite::getPluginAccess)(plugin, &access) != 0 || !access)
    return ModuleInstance;
  HostModuleInstances instances = {};
  if (AccessSuiteHolder.GetEntry(&HostAccessSuite::getModuleInstances)(access, &instances) != 0)
    ModuleInstance = nullptr;
  else
    ModuleInstance = instances.second ? instances.second : instances.first;
  return ModuleInstance;
}
