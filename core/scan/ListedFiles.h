// What stands between a listed file and its deletion: the very file the scan
// listed, not whatever has its name by the time the user cleans. A file
// moved onto a listed path (mv, cp -p, rsync -a and tar x keep its length
// and modification second) is another file with other content.
//
// CListedFiles remembers, for every regular file the large-file scan and the
// junk scan's Downloads listed in this process, the identity the scan read:
// device, inode, length and modification time in whole seconds. For every
// folder the junk scan's Downloads listed it remembers what the scan walked
// of it (ListedFolder): a clean of the folder deletes only those entries and
// leaves whatever was saved into it since. The other junk categories are not
// held to this. Each scan forgets what the
// previous scan of the same feature and scope listed (the large-file scan
// has one scope; a junk scan's scope is the home folder it searched, so the
// task server keeps each user's list apart). The scan thread writes, the
// clean thread reads: one mutex. A clean in another process (the probe) is
// handed the scan's identities first (IBrevoxMgr::AdoptListedFile), as a
// duplicate clean is handed its groups; without them it deletes nothing.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "BrevoxCore/CleanOutcome.h"
#include "BrevoxCore/ScanRecords.h"
#include "BrevoxCore/ScanTypes.h"
#include "util/CountedFiles.h"

struct ListedFileIdentity {
  dev_t dev = 0;
  ino_t ino = 0;
  off_t length = 0;     // bytes
  time_t modified = 0;  // modification time, whole seconds
};

// What a scan walked of a folder it listed: the identity of the folder and
// of every entry below it (files, links, sub-folders), each read without
// following a link, never inside another mount. A file or link is held by
// its device, inode, length and modification second, a folder by its device
// and inode (deleting what it holds changes its length and time). 24 bytes
// an entry: a Downloads folder of a million files holds 24 MB, no paths.
class ListedFolder {
 public:
  // An entry the walk met (the folder itself included).
  void Add(const struct stat& st);
  // Done adding: sorted for Holds, spare room given back.
  void Seal();
  // Whether st is the status of an entry the walk met, unchanged.
  bool Holds(const struct stat& st) const;

 private:
  struct Entry {
    ino_t ino = 0;
    off_t length = 0;     // bytes; kFolderLength for a folder
    time_t modified = 0;  // whole seconds; 0 for a folder
    bool operator<(const Entry& other) const { return ino < other.ino; }
  };
  static_assert(sizeof(Entry) <= 24, "an entry held for a folder's clean stays small");
  static constexpr off_t kFolderLength = -1;
  struct Device {
    dev_t dev = 0;
    std::vector<Entry> entries;  // sorted by inode once sealed
  };
  std::vector<Device> m_devices;  // nearly always one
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
  // The scan listed the folder at path, and walked it as `walked` says.
  void RememberFolder(ENFirstLevelScanType type, const std::string& scope, const std::string& path,
                      std::shared_ptr<const ListedFolder> walked);
  // Forgets every list of the feature (the interface dropped its results).
  void Forget(ENFirstLevelScanType type);
  // The identity a scan of `type` in this process listed path with; nullopt
  // when none did.
  std::optional<ListedFileIdentity> Lookup(ENFirstLevelScanType type, const std::string& path) const;
  // What a scan of `type` in this process walked of the folder it listed at
  // path; null when none listed a folder there.
  std::shared_ptr<const ListedFolder> LookupFolder(ENFirstLevelScanType type, const std::string& path) const;
  // How many files are held, for all features.
  size_t Size() const;

 private:
  mutable std::mutex m_lock;
  // feature -> scope -> path -> identity
  std::map<int, std::map<std::string, std::unordered_map<std::string, ListedFileIdentity>>> m_lists;
  // feature -> scope -> path -> what the walk met; shared with a clean
  // that runs while the next scan begins.
  std::map<int, std::map<std::string, std::unordered_map<std::string, std::shared_ptr<const ListedFolder>>>>
      m_folders;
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
// modification second. Done when it was deleted; CLEAN_RESULT_NOT_FOUND (with
// a log line) when nothing is there any more (moved or deleted since the
// scan: nothing freed); CLEAN_RESULT_CHANGED (with a log line) when no scan
// of this process listed it or another file stands there now; else the
// errno value of the failed deletion.
CleanResult DeleteListedFile(ENFirstLevelScanType type, const std::string& path);

// Walks the folder `name` of the open folder parentFd (at path, for log
// lines) as a scan lists it, never through a link and never into another
// mount, with the thread's file-system identity. Null when it is no folder
// (any more), the root of a mount, or the walk was stopped (*stop); a folder
// that cannot be read holds what could be.
std::shared_ptr<const ListedFolder> WalkListedFolder(int parentFd, const std::string& name, const std::string& path,
                                                     const std::atomic<bool>* stop);

// What a clean of the folder `name` of parentFd (at path) frees when
// another user's entries stay in it (DeleteListedFolder, and
// CCheckFile::DeleteFileByRule of a junk folder of the home): the acting
// user's files, and the folders holding none of another user's entries (a
// folder of another user's is theirs, with all it holds), as a scan counts
// a folder's size (CCheckFile::GetFileDirPhycicalTallyAt). The junk scan
// counts so only a folder whose count met another user's entry
// (folder_size::Tally::AllOwnedBy). Nullopt when the folder cannot be
// opened or the walk was stopped or went wrong.
std::optional<folder_size::Tally> ListedFolderFreedSize(int parentFd, const std::string& name,
                                                       const std::string& path, const std::atomic<bool>* stop);

// Deletes the folder at path (an absolute path without "." or ".." parts)
// as far as it is what a scan of `type` in this process walked there: each
// entry only while it is one the walk met unchanged (ListedFolder::Holds),
// the acting user may delete it by the one rule (OwnEntriesOnly:
// never another user's entry, nor what a folder of another user's holds),
// it is no editor's lock that counts
// (editor_lock::IsLiveLock), and no running program nor an editor holds it
// (CFileInUse, the editors' swap folders those of `home`; nor the log of a
// database beside it), each folder only when that leaves it empty
// (CCheckFile::DeleteTreeIfSame). Done when it all went; CLEAN_RESULT_NOT_FOUND
// when nothing is there any more (moved or deleted since the scan);
// CLEAN_RESULT_CHANGED (with a log line) when no scan of this process
// listed a folder there, another folder stands there now, or something
// saved or changed since stays in it; CLEAN_RESULT_NOT_USERS_FILE when the
// folder itself is another user's now; else, for what stayed,
// CLEAN_RESULT_OTHER_USERS_ENTRIES_KEPT (another user's entries),
// CLEAN_RESULT_IN_USE (files in use), CLEAN_RESULT_EDITOR_LOCK (documents
// an editor has open, and the locks), or the errno the rule met for a
// folder's rights (EACCES), in this order; else the errno value of a failed
// deletion (EXDEV for a mount left inside).
CleanResult DeleteListedFolder(ENFirstLevelScanType type, const std::string& path, const std::string& home);
