// What stands between a listed file and its deletion: the very file the scan
// listed, not whatever has its name by the time the user cleans. A file
// moved onto a listed path (mv, cp -p, rsync -a and tar x keep its length
// and modification second) is another file with other content.
//
// CListedFiles remembers, for every regular file the large-file scan and the
// junk scan's Downloads listed in this process, the identity the scan read:
// device, inode, length and modification time in whole seconds. Folders and
// the other junk categories are not held to this. Each scan forgets what the
// previous scan of the same feature and scope listed (the large-file scan
// has one scope; a junk scan's scope is the home folder it searched, so the
// task server keeps each user's list apart). The scan thread writes, the
// clean thread reads: one mutex. A clean in another process (the probe) is
// handed the scan's identities first (IBrevoxMgr::AdoptListedFile), as a
// duplicate clean is handed its groups; without them it deletes nothing.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "BrevoxCore/ScanRecords.h"
#include "BrevoxCore/ScanTypes.h"

struct ListedFileIdentity {
  dev_t dev = 0;
  ino_t ino = 0;
  off_t length = 0;     // bytes
  time_t modified = 0;  // modification time, whole seconds
};

// The scope of the files handed over from another process's scan (and of
// the large-file scan, which lists for the whole machine).
inline constexpr char kListedHandedOver[] = "";

class CListedFiles {
 public:
  static CListedFiles& GetInstance();

  // A scan of `type` for `scope` begins: what earlier scans of that feature
  // and scope listed, and what was handed over for the feature, is
  // forgotten.
  void BeginScan(ENFirstLevelScanType type, const std::string& scope);
  // The scan listed the file at path, whose status (read without following
  // a link) is st.
  void Remember(ENFirstLevelScanType type, const std::string& scope, const std::string& path,
                const struct stat& st);
  void Remember(ENFirstLevelScanType type, const std::string& scope, const std::string& path,
                const ListedFileIdentity& identity);
  // Forgets every list of the feature (the interface dropped its results).
  void Forget(ENFirstLevelScanType type);
  // The identity a scan of `type` in this process listed path with; nullopt
  // when none did.
  std::optional<ListedFileIdentity> Lookup(ENFirstLevelScanType type, const std::string& path) const;
  // How many files are held, for all features.
  size_t Size() const;

 private:
  mutable std::mutex m_lock;
  // feature -> scope -> path -> identity
  std::map<int, std::map<std::string, std::unordered_map<std::string, ListedFileIdentity>>> m_lists;
};

// The identity of a status record.
ListedFileIdentity ListedIdentityOf(const struct stat& st);
// The public form of a held identity, and back.
ST_ListedFile ListedFileRecord(const std::string& path, const ListedFileIdentity& identity);
ListedFileIdentity ListedIdentityOf(const ST_ListedFile& file);

// Deletes the regular file at path (an absolute path without "." or ".."
// parts) only while it is the very file a scan of `type` in this process
// listed there: its status, read in the folder the deletion unlinks it from
// and without following a link, has the listed device, inode, length and
// modification second. 0 when it was deleted; CLEAN_RESULT_NOT_FOUND (with
// a log line) when nothing is there any more (moved or deleted since the
// scan: nothing freed); CLEAN_RESULT_CHANGED (with a log line) when no scan
// of this process listed it or another file stands there now; else the
// errno value of the failed deletion.
int DeleteListedFile(ENFirstLevelScanType type, const std::string& path);
