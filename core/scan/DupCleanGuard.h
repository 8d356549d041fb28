// What stands between a duplicate item and its deletion. Files change after
// a scan; deleting a "copy" that no longer matches its group, or whose kept
// file has gone or changed, could lose the last copy of something.
//
// CDupKeptFiles remembers, for every copy the duplicate scans of this process
// reported, the group's kept file. The scan thread writes it, the clean
// thread reads it: guarded by a mutex.
#pragma once

#include <sys/stat.h>

#include <map>
#include <mutex>
#include <string>

#include "BrevoxCore/ScanRecords.h"

class CDupKeptFiles {
 public:
  static CDupKeptFiles& GetInstance();

  // A later scan's report replaces an earlier one for the same copy.
  void Remember(const std::string& copyPath, const std::string& digest, const std::string& keptPath);
  // The kept file of the group that reported copyPath with this digest;
  // false when no scan of this process did.
  bool Lookup(const std::string& copyPath, const std::string& digest, std::string* keptPath) const;

 private:
  struct Kept {
    std::string digest;
    std::string path;
  };
  mutable std::mutex m_lock;
  std::map<std::string, Kept> m_copies;  // copy path -> its group's kept file
};

// Re-reads the duplicate item's file (never through a link) and confirms it
// still is what the scan reported: a regular file of data.llSize bytes whose
// MD5 is data.strId. With keptPath, also confirms that the kept file still
// exists as a regular file with exactly the same bytes. On success *verified
// holds the status of the file that was read, so the caller can make sure
// the same file is still at the path when it deletes it. Logs why it refuses.
bool VerifyDuplicateItem(const ST_BaseData& data, const std::string* keptPath, struct stat* verified);
