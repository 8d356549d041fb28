// A callback that records every event with a deep copy of its item, so tests
// can check the BEGIN / ITEM... / END contract after the scan.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "BrevoxCore/ScanInterfaces.h"

struct RecordedEvent {
  CallBackType type;
  unsigned long long a;
  unsigned long long b;
  bool hadData;
  ST_ItemInfo item;  // item.pData points into data when hadData
  ST_BaseData data;
};

class RecordingCallback : public CCallBack {
 public:
  int OnStateChange(CallBackType type, unsigned long long a, unsigned long long b, void* data) override;

  std::vector<RecordedEvent> events() const;
  int count(CallBackType type) const;
  // Checks the contract: exactly one BEGIN first (a = b = 0), items, exactly
  // one END last. Returns an empty string when it holds, else what broke.
  std::string contractViolation(bool expectBegin = true) const;

 private:
  mutable std::mutex m_lock;
  std::vector<RecordedEvent> m_events;
};
