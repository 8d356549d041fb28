/*
 * Stores each callback event in a mutex-guarded list. An item's base data is copied by value, so
 * the record outlives the scanner's objects. events() hands out copies whose item pointers are
 * re-aimed at each copy's own data. contractViolation checks the stored order of BEGIN, ITEMs and
 * END.
 */
#include "RecordingCallback.h"

int RecordingCallback::OnStateChange(CallBackType type, unsigned long long a, unsigned long long b, void* data) {
  RecordedEvent e{type, a, b, false, ST_ItemInfo(), ST_BaseData()};
  if (type == CALLBACK_SCAN_ITEM && data) {
    const auto* item = static_cast<const ST_ItemInfo*>(data);
    e.item = *item;
    // Cleared so the stored item never points at memory the scanner owns; events() restores it in
    // each copy.
    e.item.pData = nullptr;
    if (item->pData) {
      e.data = *item->pData;
      e.hadData = true;
    }
  } else if (data) {
    // For other events hadData only notes that a pointer arrived, which contractViolation reports.
    e.hadData = true;  // BEGIN and END must carry no data
  }
  std::lock_guard<std::mutex> guard(m_lock);
  m_events.push_back(e);
  return 0;
}

std::vector<RecordedEvent> RecordingCallback::events() const {
  std::lock_guard<std::mutex> guard(m_lock);
  std::vector<RecordedEvent> copy = m_events;
  for (RecordedEvent& e : copy)
    if (e.type == CALLBACK_SCAN_ITEM && e.hadData) e.item.pData = &e.data;
  return copy;
}

int RecordingCallback::count(CallBackType type) const {
  std::lock_guard<std::mutex> guard(m_lock);
  int n = 0;
  for (const RecordedEvent& e : m_events) n += e.type == type;
  return n;
}

std::string RecordingCallback::contractViolation(bool expectBegin) const {
  std::lock_guard<std::mutex> guard(m_lock);
  if (m_events.empty()) return "no events";
  size_t first = 0;
  if (expectBegin) {
    const RecordedEvent& b = m_events.front();
    if (b.type != CALLBACK_SCAN_BEGIN) return "first event is not BEGIN";
    if (b.a != 0 || b.b != 0 || b.hadData) return "BEGIN carries values";
    first = 1;
  }
  const RecordedEvent& end = m_events.back();
  if (end.type != CALLBACK_SCAN_END) return "last event is not END";
  if (end.hadData) return "END carries data";
  // Stops before the last event, the END: with BEGIN plus three more events, only indices 1 and 2
  // are checked.
  for (size_t i = first; i + 1 < m_events.size(); ++i)
    if (m_events[i].type != CALLBACK_SCAN_ITEM) return "event " + std::to_string(i) + " between BEGIN and END is not an ITEM";
  return {};
}
