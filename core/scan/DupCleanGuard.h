// What stands between a duplicate item and its deletion. Files change after
// a scan; deleting a "copy" that no longer matches its group, or whose kept
// file has gone or changed, could lose the last copy of something.
//
// CDupKeptFiles remembers, for every file the duplicate scans of this
// process reported, its length and, for a copy, the group's kept file (an
// item's size is what deleting it frees, 0 for a file with other hard
// links, so the length is kept here). The scan thread writes it, the clean
// thread reads it: guarded by a mutex.
#pragma once

#include <sys/stat.h>

#include <mutex>
#include <string>
#include <unordered_map>

#include "BrevoxCore/ScanRecords.h"

class CDupKeptFiles {
 public:
  static CDupKeptFiles& GetInstance();

  struct Reported {
    std::string digest;
    std::string keptPath;  // the group's kept file; empty for the kept file itself
    long long length = 0;  // bytes, as the scan read them
  };
  // A later scan's report replaces an earlier one for the same path.
  void Remember(const std::string& path, const Reported& report);
  // What a scan of this process reported for path with this digest; false
  // when none did.
  bool Lookup(const std::string& path, const std::string& digest, Reported* report) const;

 private:
  mutable std::mutex m_lock;
  std::unordered_map<std::string, Reported> m_files;  // reported path -> its report
};

// Re-reads the duplicate item's file (never through a link) and confirms it
// still is what the scan reported: a regular file of `length` bytes whose
// MD5 is data.strId. With keptPath, also confirms that the kept file still
// exists as a regular file with exactly the same bytes. On success *verified
// holds the status of the file that was read, so the caller can make sure
// the same file is still at the path when it deletes it. Logs why it refuses.
bool VerifyDuplicateItem(const ST_BaseData& data, long long length, const std::string* keptPath,
                         struct stat* verified);
