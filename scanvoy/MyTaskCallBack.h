// CMyTaskCallBack: one connection's event queue. The connection's scanners
// report into it (scan thread, producer); the connection thread hands the
// records out one per acknowledgement (consumer). Guarded by one mutex.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "BrevoxCore/ScanInterfaces.h"
#include "util/ScanCommand.h"

// Records a connection holds at most: about 1 MB of whole records.
inline constexpr size_t kDefaultQueueRecords = (1u << 20) / kScanCommandSize;

class CMyTaskCallBack : public CCallBack {
 public:
  // capacity: records held at most; a producer waits for room, so a slow
  // client slows the scan down instead of growing memory without bound.
  explicit CMyTaskCallBack(size_t capacity = kDefaultQueueRecords);
  ~CMyTaskCallBack();
  CMyTaskCallBack(const CMyTaskCallBack&) = delete;
  CMyTaskCallBack& operator=(const CMyTaskCallBack&) = delete;

  // Queues the event (AddScanDataToVector); returns 0.
  int OnStateChange(CallBackType type, unsigned long long a, unsigned long long b, void* data) override;

  // Answers a poll or a stop: removes the head when the request acknowledges
  // it, then writes the head record (8032 bytes) or "have no data!" (14
  // bytes) to out (room for a whole record) and returns the length.
  int GetSendScanData(const TAGSTSCANCOMMAND& request, char* out);

  // Called (on the scan thread) for every item queued from now on; set
  // before the scan starts.
  void SetItemObserver(std::function<void(const ST_ItemInfo&)> observer);

  // An end record for a scan that could not run.
  void QueueEnd(int result, int firstType);

  // The connection is ending: wakes a waiting producer; later events are dropped.
  void Close();

  size_t Size();
  // Producers waiting for room right now (the queue is full).
  size_t ProducersWaiting();

 private:
  struct Entry {
    std::unique_ptr<TAGSTSCANCOMMAND> record;
    bool sequenced;  // only sequenced records are removed by an acknowledgement
  };
  void AddScanDataToVector(CallBackType type, unsigned long long a, unsigned long long b, void* data);
  void AddDataToVector(std::unique_ptr<TAGSTSCANCOMMAND> record, bool sequenced);
  // A progress record goes in only while the queue is empty.
  void AddNoUsedData(std::unique_ptr<TAGSTSCANCOMMAND> record);

  std::mutex m_lock;
  std::condition_variable m_room;
  std::deque<Entry> m_queue;
  int m_nNextSeq = 0;
  std::function<void(const ST_ItemInfo&)> m_observer;
  bool m_closed = false;
  size_t m_nWaiting = 0;  // producers inside the wait for room
  const size_t m_capacity;
};
