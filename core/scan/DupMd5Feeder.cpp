/*
 * Digests blocks on a worker thread through a ring of kSlots buffers. Update fills the slot after
 * the queued ones, Loop digests the slot at m_head, and Drain waits for the ring to empty. m_head
 * and m_queued, guarded by m_lock, are the state the two threads share, and each change is
 * announced on m_changed.
 */
#include "scan/DupMd5Feeder.h"

#include <cstring>
#include <exception>

#include "ZxLib.h"

CDupMd5Feeder::CDupMd5Feeder(size_t blockBytes) : m_slots(kSlots) {
  for (Slot& slot : m_slots) slot.data.reset(new unsigned char[blockBytes]);
  try {
    m_thread = std::thread([this] { Loop(); });
  } catch (const std::exception& e) {
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] digesting on the comparing thread: %s", e.what());
  }
}

CDupMd5Feeder::~CDupMd5Feeder() {
  if (!m_thread.joinable()) return;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    m_stop = true;
  }
  m_changed.notify_all();
  m_thread.join();
}

void CDupMd5Feeder::Update(MD5_CTX* context, const unsigned char* data, size_t length) {
  if (!m_thread.joinable()) {
    MD5Update(context, data, static_cast<unsigned int>(length));
    return;
  }
  std::unique_lock<std::mutex> lock(m_lock);
  // With all three slots queued, the caller blocks until Loop frees one.
  m_changed.wait(lock, [this] { return m_queued < kSlots; });
  // Example: with m_head 2 and m_queued 2, the free slot is (2+2)%3 = 1.
  Slot& slot = m_slots[(m_head + m_queued) % kSlots];
  lock.unlock();
  // The slot is free: the thread touches only the queued ones.
  std::memcpy(slot.data.get(), data, length);
  slot.length = length;
  slot.context = context;
  lock.lock();
  ++m_queued;
  lock.unlock();
  m_changed.notify_all();
}

void CDupMd5Feeder::Drain() {
  if (!m_thread.joinable()) return;
  std::unique_lock<std::mutex> lock(m_lock);
  m_changed.wait(lock, [this] { return m_queued == 0; });
}

void CDupMd5Feeder::Loop() {
  std::unique_lock<std::mutex> lock(m_lock);
  for (;;) {
    m_changed.wait(lock, [this] { return m_stop || m_queued > 0; });
    // Stop is checked before queued work, so slots still queued are never digested.
    if (m_stop) return;
    Slot& slot = m_slots[m_head];
    lock.unlock();
    // Runs outside the lock so the caller can fill another slot meanwhile. This slot stays counted
    // in m_queued until the update is done, so Update cannot reuse it.
    MD5Update(slot.context, slot.data.get(), static_cast<unsigned int>(slot.length));
    lock.lock();
    m_head = (m_head + 1) % kSlots;
    --m_queued;
    // Wakes both a waiting Update (a slot is free) and Drain (m_queued may now be 0).
    m_changed.notify_all();
  }
}
