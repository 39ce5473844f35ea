// Points one import of a loaded module at a function of the test's own, so
// that a test sees every call the module makes to it; put back when the hook
// goes. The module's code is not touched: only its import address table.
#pragma once

#include <windows.h>

namespace testing_support {

class ImportHook
{
 public:
  // module's import of function from dll (a name such as "kernel32.dll",
  // matched without regard to case) goes to replacement from now on.
  ImportHook(HMODULE module, const char *dll, const char *function, void *replacement);
  ~ImportHook();
  ImportHook(const ImportHook &) = delete;
  ImportHook &operator=(const ImportHook &) = delete;

  // False when the module does not import the function.
  bool hooked() const { return slot_ != nullptr; }
  // What the import pointed at before: the replacement calls on through it.
  template <typename F>
  F original() const
  {
    return reinterpret_cast<F>(original_);
  }

 private:
  void Write(void *value);
  void **slot_ = nullptr;
  void *original_ = nullptr;
};

}  // namespace testing_support
