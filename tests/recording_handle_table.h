// The stand-in host's handle table with a recorder in front of it: the lock
// flags the plug-in hands over, the handles it disposes of, locks that fail a
// given number of times, and resizes that the host refuses.
#pragma once

#include <vector>

#include "ps_host.h"

struct HandleCallRecord
{
  std::vector<int> lockFlags;
  std::vector<HostHandle> disposed;
  int locksToRefuse = 0;  // the next this many locks give null
  bool refuseResize = false;
};

class RecordingHandleTable
{
 public:
  explicit RecordingHandleTable(pshost::PickerHost &host) : table(host.handleTable)
  {
    real_ = host.handleTable;
    record_ = &record;
    table.lockHandle = Lock;
    table.disposeHandle = Dispose;
    table.setHandleSize = SetSize;
  }
  ~RecordingHandleTable() { record_ = nullptr; }
  RecordingHandleTable(const RecordingHandleTable &) = delete;
  RecordingHandleTable &operator=(const RecordingHandleTable &) = delete;

  HostHandleCallbacks table;
  HandleCallRecord record;

 private:
  static void *Lock(HostHandle handle, uint8_t flag)
  {
    record_->lockFlags.push_back(flag);
    if (record_->locksToRefuse > 0)
    {
      --record_->locksToRefuse;
      return nullptr;
    }
    return real_.lockHandle(handle, flag);
  }
  static void Dispose(HostHandle handle)
  {
    record_->disposed.push_back(handle);
    real_.disposeHandle(handle);
  }
  static HostResult SetSize(HostHandle handle, int32_t size)
  {
    if (record_->refuseResize)
      return OutOfMemoryCode;
    return real_.setHandleSize(handle, size);
  }

  static inline HostHandleCallbacks real_;
  static inline HandleCallRecord *record_ = nullptr;
};
