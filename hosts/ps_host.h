// A stand-in for the image editor's side of the colour-picker interface: it
// loads Huemill.8bc, keeps the globals slot between calls, offers a working
// handle table, a recording basic suite that serves an "SP Access Suite" and
// a "Photoshop GetFileList Suite for Plug-ins", and owns a real window for
// the window record. The host's callbacks get no user pointer, so the state they
// work on is process-wide: one PickerHost at a time.
#pragma once

#include <stdint.h>
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "plugin_module.h"
#include "records.h"

namespace pshost {

typedef void (*PluginMainProc)(int16_t selector, void *block, intptr_t *globalsSlot, int16_t *result);

// What the host's handle procedures have seen; every handle they give out is
// a real block of the host's own heap.
struct HandleStats
{
  int created = 0;
  int disposed = 0;
  int locks = 0;
  int unlocks = 0;
  // How many lock requests came with each flag; a count, not a list, so that
  // the benchmark's thousands of picks leave the host's memory as it was.
  std::map<int, int> lockFlags;
  int alive() const { return created - disposed; }
};

class PickerHost
{
 public:
  PickerHost();
  ~PickerHost();

  // Loads the plug-in and finds "PluginMain". False when either fails.
  bool Load(const char *path);
  void Unload();
  HMODULE module() const { return plugin_.module(); }

  // One call of the plug-in with selector 0 (about).
  void About();
  // One call with the given selector (a pick for any but 0); gives the result.
  int16_t Pick(int16_t selector = 1);
  // Runs the plug-in's dialog "PICKERPARAM" modally over the host's window
  // with its exported "_PickerProc@16", handing it initParam; gives what
  // DialogBoxParamA gave, or -1 when that export is missing.
  INT_PTR RunExportedDialog(void *initParam);

  // Bytes that the plug-in must leave alone are filled with this value.
  static constexpr uint8_t kUntouched = 0xA5;

  PickerParameterBlock &block() { return *reinterpret_cast<PickerParameterBlock *>(blockBytes_); }
  const uint8_t *blockBytes() const { return blockBytes_; }
  static constexpr size_t kBlockSize = 512;

  // The handle table given in the block; tests may change it freely.
  HostHandleCallbacks handleTable;
  // Offer the table (true) or none at all (false: the block holds null).
  bool offerHandleTable = true;
  // Make newHandle or lockHandle fail.
  bool failNewHandle = false;
  bool failLockHandle = false;
  HandleStats handleStats;

  intptr_t globalsSlot = 0;
  int16_t result = 0x5A5A;  // a value no call of the plug-in stores
  HWND window() const { return window_; }

  // Basic-suite calls, one line each: "acquire <name> <version>" and
  // "release <name> <version>".
  std::vector<std::string> basicSuiteCalls;
  // Suites that the basic suite hands out by name; every other is refused.
  // A name that maps to null is answered with 0 and no suite handed back.
  std::map<std::string, const void *> suites;
  int32_t refuseCode = 0x5061726D;  // 'Parm'

  // The "SP Access Suite", in `suites` from the start. Its third entry
  // stores accessRef and gives accessCode; its seventh stores
  // moduleInstances and gives instancesCode. Calls, one line each:
  // "access <plugin>" and "instances <access>", in hexadecimal.
  HostAccessSuite accessSuite;
  int32_t accessCode = 0;
  HostAccessRef accessRef = reinterpret_cast<HostAccessRef>(0xACCE55);
  int32_t instancesCode = 0;
  HostModuleInstances moduleInstances = {};
  std::vector<std::string> accessCalls;

  // The "Photoshop GetFileList Suite for Plug-ins", in `suites` from the
  // start: its fourth entry records every address it is handed.
  HostGetFileListSuite getFileListSuite;
  std::vector<std::string> browsedAddresses;

  HostBasicSuite basicSuite;
  HostWindowRecord windowRecord;

  // Restores the usable handle table with the host's own procedures.
  void ResetHandleTable();

  static PickerHost *Current();

 private:
  void PrepareBlock();

  PluginModule plugin_;
  HWND window_ = nullptr;
  alignas(8) uint8_t blockBytes_[kBlockSize];
  uint8_t aboutBytes_[64];
};

}  // namespace pshost
