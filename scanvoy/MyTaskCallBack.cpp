/*
 * Turns engine callbacks into fixed-size records in a bounded deque that the connection thread
 * hands out one at a time. Sequenced records get increasing numbers and leave the queue only when
 * a request echoes the head's number, so a reply the client missed is simply sent again. End
 * records are unsequenced and stay at the head once they reach it. A producer blocks while the
 * queue is full until an acknowledgement or Close wakes it; progress records never wait, and go in
 * only when the queue is empty.
 */
#include "MyTaskCallBack.h"

#include "ErrorLines.h"

#include <cstdio>
#include <cstring>

#include "util/TransformData.h"

namespace {

std::unique_ptr<TAGSTSCANCOMMAND> NewRecord(int command) {
  auto r = std::make_unique<TAGSTSCANCOMMAND>();
  std::memset(r.get(), 0, sizeof *r);
  r->nSize = kScanCommandSize;
  r->nCommand = command;
  return r;
}

// A progress item always travels as a common-file payload.
std::unique_ptr<TAGSTSCANCOMMAND> ProgressRecord(const ST_ItemInfo& item) {
  ST_ItemInfo asFile = item;
  // Converting with the junk first type picks the common-file layout; the item's real first and
  // third types are written back into the record afterwards.
  asFile.nFirstType = FIRST_SCAN_JUNK;  // selects the common-file layout
  asFile.nThirdType = THIRD_SCAN_NONE;
  auto r = std::make_unique<TAGSTSCANCOMMAND>();
  if (!CTransformData::TransDataToDoNothing(&asFile, r.get(), SCAN_STATUS_ITEM)) return nullptr;
  r->nFirstType = item.nFirstType;
  r->nThirdType = item.nThirdType;
  return r;
}

}  // namespace

CMyTaskCallBack::CMyTaskCallBack(size_t capacity) : m_capacity(capacity < 2 ? 2 : capacity) {}

CMyTaskCallBack::~CMyTaskCallBack() = default;

int CMyTaskCallBack::OnStateChange(CallBackType type, unsigned long long a, unsigned long long b, void* data) {
  AddScanDataToVector(type, a, b, data);
  return 0;
}

void CMyTaskCallBack::AddScanDataToVector(CallBackType type, unsigned long long a, unsigned long long b, void* data) {
  if (data) {
    const auto* item = static_cast<const ST_ItemInfo*>(data);
    if (item->nSecondType == SECOND_SCAN_NONE) {
      if (auto r = ProgressRecord(*item)) AddNoUsedData(std::move(r));
      return;
    }
    // Only what the client cleans through this server is reported from here
    // (a damaged login item found with root's PATH is not the user's: the
    // client lists those itself).
    if (!IsCleanedAsRoot(item->nFirstType, item->nSecondType, item->nThirdType)) return;
    auto r = std::make_unique<TAGSTSCANCOMMAND>();
    if (!CTransformData::TransDataToDoNothing(item, r.get(), SCAN_STATUS_ITEM)) {
      // Never sent cut short: a path that does not fit the record is left out.
      // Root's logs name no path of a user's file: its kind and length.
      ServerError("item of kind %d/%d/%d/%d too long for the record (a path of %zu bytes), not sent",
                  static_cast<int>(item->nFirstType), static_cast<int>(item->nSecondType),
                  static_cast<int>(item->nThirdType), static_cast<int>(item->nFourthType),
                  item->pData ? item->pData->strPath.size() : static_cast<size_t>(0));
      return;
    }
    if (m_observer) m_observer(*item);
    AddDataToVector(std::move(r), true);
    return;
  }
  if (type == CALLBACK_SCAN_BEGIN) {
    AddDataToVector(NewRecord(SCAN_STATUS_BEGIN), true);
  } else if (type == CALLBACK_SCAN_END) {
    // The result and the first type travel in the low 32 bits of a and b; any higher bits are
    // dropped.
    QueueEnd(static_cast<int>(a & 0xffffffffu), static_cast<int>(b & 0xffffffffu));
  }
}

void CMyTaskCallBack::SetItemObserver(std::function<void(const ST_ItemInfo&)> observer) {
  m_observer = std::move(observer);
}

void CMyTaskCallBack::QueueEnd(int result, int firstType) {
  auto r = NewRecord(SCAN_STATUS_END);
  r->nSeq = result;
  r->nFirstType = firstType;
  AddDataToVector(std::move(r), false);
}

void CMyTaskCallBack::AddDataToVector(std::unique_ptr<TAGSTSCANCOMMAND> record, bool sequenced) {
  std::unique_lock<std::mutex> guard(m_lock);
  ++m_nWaiting;
  // Blocks while the queue holds m_capacity records; if Close wakes it instead, the record is
  // dropped and never queued.
  m_room.wait(guard, [&] { return m_closed || m_queue.size() < m_capacity; });
  --m_nWaiting;
  if (m_closed) return;
  // An unsequenced end record keeps the result QueueEnd stored in nSeq, and no acknowledgement can
  // remove it.
  if (sequenced) record->nSeq = m_nNextSeq++;
  m_queue.push_back(Entry{std::move(record), sequenced});
}

void CMyTaskCallBack::AddNoUsedData(std::unique_ptr<TAGSTSCANCOMMAND> record) {
  std::lock_guard<std::mutex> guard(m_lock);
  // Dropped rather than waiting: progress is only queued while nothing else is pending, so it
  // never blocks the scan thread.
  if (m_closed || !m_queue.empty()) return;
  record->nSeq = m_nNextSeq++;
  m_queue.push_back(Entry{std::move(record), true});
}

int CMyTaskCallBack::GetSendScanData(const TAGSTSCANCOMMAND& request, char* out) {
  std::lock_guard<std::mutex> guard(m_lock);
  // Example: with seq 5 at the head, a request with nSeq 5 pops it and the next record goes out; a
  // repeated request with nSeq 4 leaves seq 5 at the head to be sent again.
  if (!m_queue.empty() && m_queue.front().sequenced && request.nSeq == m_queue.front().record->nSeq) {
    m_queue.pop_front();
    m_room.notify_all();
  }
  if (m_queue.empty()) {
    std::memcpy(out, kReplyNoData, kReplyNoDataSize);
    return kReplyNoDataSize;
  }
  std::memcpy(out, m_queue.front().record.get(), kScanCommandSize);
  return kScanCommandSize;
}

void CMyTaskCallBack::Close() {
  std::lock_guard<std::mutex> guard(m_lock);
  m_closed = true;
  m_room.notify_all();
}

size_t CMyTaskCallBack::Size() {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_queue.size();
}

size_t CMyTaskCallBack::ProducersWaiting() {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_nWaiting;
}
