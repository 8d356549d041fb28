// Digests blocks on a thread of its own while the caller reads and compares
// the next ones: one MD5 is a serial chain, so a large group's digest would
// otherwise add its whole time to the comparison's. Each block is copied
// into one of a few slots, and the updates run in the order given.
//
// Owned by one comparing thread. The contexts it updates must stay in place
// until Drain (or the destructor) returns, and the caller reads a context
// only after Drain. When no thread can be started the updates run on the
// caller's thread.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "MD5/md5.h"

class CDupMd5Feeder {
 public:
  // blockBytes: the largest block Update is given.
  explicit CDupMd5Feeder(size_t blockBytes);
  // Stops the thread; updates not yet made are dropped.
  ~CDupMd5Feeder();
  CDupMd5Feeder(const CDupMd5Feeder&) = delete;
  CDupMd5Feeder& operator=(const CDupMd5Feeder&) = delete;

  // Queues MD5Update(context, data, length), with a copy of the data; waits
  // while every slot is taken.
  void Update(MD5_CTX* context, const unsigned char* data, size_t length);
  // Returns when every queued update is made.
  void Drain();

  // Slots of blockBytes each: the bytes this feeder holds.
  static constexpr size_t kSlots = 3;

 private:
  struct Slot {
    std::unique_ptr<unsigned char[]> data;
    size_t length = 0;
    MD5_CTX* context = nullptr;
  };
  void Loop();

  std::vector<Slot> m_slots;
  std::mutex m_lock;
  std::condition_variable m_changed;
  size_t m_head = 0;    // next slot the thread digests
  size_t m_queued = 0;  // slots waiting or being digested
  bool m_stop = false;
  std::thread m_thread;  // not joinable: updates run inline
};
