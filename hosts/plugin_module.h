// A plug-in DLL as a stand-in host holds it: the loaded module and its
// "PluginMain" export.
#pragma once

#include <windows.h>

class PluginModule
{
 public:
  ~PluginModule() { Unload(); }

  // Loads the DLL and finds "PluginMain"; false (and nothing held) when
  // either fails.
  bool Load(const char *path)
  {
    Unload();
    module_ = LoadLibraryA(path);
    entry_ = module_ ? reinterpret_cast<void *>(GetProcAddress(module_, "PluginMain")) : nullptr;
    if (!entry_)
      Unload();
    return entry_ != nullptr;
  }

  void Unload()
  {
    if (module_)
      FreeLibrary(module_);
    module_ = nullptr;
    entry_ = nullptr;
  }

  HMODULE module() const { return module_; }
  template <typename Entry>
  Entry entry() const
  {
    return reinterpret_cast<Entry>(entry_);
  }

 private:
  HMODULE module_ = nullptr;
  void *entry_ = nullptr;
};
