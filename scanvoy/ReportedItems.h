// What the server's own junk scans reported to each user: the only items a
// junk clean run by the server may touch.
//
// Each user has one current report, that of the junk scan started last for
// them (the program shows one scan's results at a time); its items are
// recorded as the scan queues them for the user's connection, each with the
// file-system identity the scan read it with (root for the system's junk
// folders, the user for everything else), which is the identity a clean
// of it may use. Shared by every connection thread; one mutex.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "BrevoxCore/ScanRecords.h"

class CReportedItems {
 public:
  // maxItemsPerUser bounds the memory a scan can take here; items past it
  // are not recorded (and so cannot be cleaned through the server).
  explicit CReportedItems(size_t maxItemsPerUser = 100000);

  // A junk scan for uid over home begins: its report replaces the user's
  // previous one. The scan's number, for Record.
  uint64_t BeginScan(uid_t uid, const std::string& home);

  // The file-system identity a scan read an item with.
  struct Identity {
    uid_t uid = 0;
    gid_t gid = 0;
  };

  // An item the scan numbered `scan` reported, found with identity foundBy;
  // ignored once a later scan of the user has begun, for progress records
  // and for items without a path.
  void Record(uid_t uid, uint64_t scan, const ST_ItemInfo& item, Identity foundBy);

  struct Match {
    ST_ItemInfo item;   // the types of the report (pData null)
    ST_BaseData data;   // the reported record (exact match) or the request's path inside a reported folder
    std::string home;   // the folder the scan searched
    Identity foundBy;   // who read the reported item
  };
  // The report that covers a clean request of uid: an item of the same
  // second and third type at exactly the request's path, or a reported
  // folder of that type above it. nullopt when nothing does.
  std::optional<Match> Find(uid_t uid, const ST_ItemInfo& request) const;

  // The server's one register.
  static CReportedItems& Shared();

 private:
  struct Entry {
    ENSecondLevelScanType second;
    ENThirdLevelScanType third;
    ENFourthLevelScanType fourth;
    ST_BaseData data;
    Identity foundBy;
  };
  struct Report {
    uint64_t scan = 0;
    std::string home;
    size_t count = 0;
    bool full = false;  // the bound was hit (logged once)
    std::unordered_map<std::string, std::vector<Entry>> byPath;
  };

  mutable std::mutex m_lock;
  std::map<uid_t, Report> m_reports;
  uint64_t m_nextScan = 1;
  const size_t m_maxItems;
};
