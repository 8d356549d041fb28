// What stands between a duplicate item and its deletion. Files change after
// a scan; deleting a "copy" that no longer matches its group, or whose other
// copies have gone or changed, could lose the last copy of something.
//
// CDupKeptFiles remembers, for every file the duplicate scans of this
// process reported, its group: the digest, the length of its files (an
// item's size is what deleting it frees, its blocks or nothing, so the
// length is kept here), the folder the scan searched and
// every member's path, the kept file first. The scan thread writes it, the
// clean thread reads it: guarded by a mutex. A group is shared by its
// members, and each path is kept once, in its group, so a million reported
// files cost their paths once more. Each
// duplicate scan starts it afresh, so it holds one scan's report at most;
// the interface empties it when it drops the results
// (IBrevoxMgr::ForgetScanResults).
#pragma once

#include <sys/stat.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "BrevoxCore/ScanRecords.h"

// A length the scan's report does not give (a group handed over from
// another process: its items' sizes are what deleting them frees): the
// digest and the comparison with another member decide alone.
inline constexpr long long kDupLengthUnknown = -1;

// What a duplicate scan's walk saw of a member, before the scan read its
// bytes: a member that still shows all of it, on a file system whose
// change times the kernel keeps (fs_magic::InodesNameOneFile), has not been
// written since, and its bytes need not be read again (DupMemberAsScanned,
// DupDelete.h).
struct DupMemberIdentity {
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  int64_t mtimeNs = 0;  // nanoseconds since the epoch
  int64_t ctimeNs = 0;
};

struct DupReportedGroup {
  std::string digest;
  // The folder below which no link is followed to a member: the folder the
  // scan searched, as the scan spelled it (for a group handed over, the
  // deepest folder holding every member).
  std::string root;
  long long length = 0;  // bytes of each member, as the scan read them; or kDupLengthUnknown
  std::vector<std::string> members;  // the kept file, then its copies
  // Per member, in the same order, what the walk saw of it; empty for a
  // group handed over (its files are read again before a delete).
  std::vector<DupMemberIdentity> identities;
  // When the scan began, by the system's clock (nanoseconds since the
  // epoch): every walk's look came later.
  int64_t scanStartNs = 0;
};

// The group that another process's duplicate scan reported, rebuilt from
// that scan's items of one group (the kept file, role 0, and its copies,
// role 1, in any order): the digest they share, their paths, the length
// kDupLengthUnknown (an item's size is what deleting it frees) and the
// deepest folder that holds them all. Null, with *why set, when the items
// are no group: fewer than two distinct paths, a digest that is not 32
// hexadecimal digits or not shared, a role other than 0 or 1, a path that
// is not plain and absolute.
std::shared_ptr<const DupReportedGroup> DupGroupFromItems(const std::vector<ST_BaseData>& items, std::string* why);

class CDupKeptFiles {
 public:
  static CDupKeptFiles& GetInstance();

  // A later scan's report replaces an earlier one for the same path.
  void Remember(const std::shared_ptr<const DupReportedGroup>& group);
  // Forgets every report (a new scan starts: the results of the earlier one
  // are gone from the interface, and so is what they held here).
  void Clear();
  // How many paths are remembered.
  size_t Size() const;
  // The group a scan of this process reported path in with this digest;
  // null when none did.
  std::shared_ptr<const DupReportedGroup> Lookup(const std::string& path, const std::string& digest) const;
  // The group path was reported in, whatever its digest; null when none.
  std::shared_ptr<const DupReportedGroup> GroupOf(const std::string& path) const;

 private:
  mutable std::mutex m_lock;
  // Member path (a view of the group's own text) -> its group.
  std::unordered_map<std::string_view, std::shared_ptr<const DupReportedGroup>> m_files;
};
