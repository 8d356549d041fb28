// Shared helpers of the large-file and duplicate tests: files of chosen size
// and times, scans run with a recording callback, and the reported items.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "../RecordingCallback.h"
#include "BrevoxCore/ScanRecords.h"
#include "FileScanner.h"

namespace files_test {

// A file of `size` bytes that takes no disk space (a hole).
void MakeSparse(const std::string& path, off_t size);
// A file of `size` bytes that holds as many on the disk (its blocks
// reserved, nothing written).
void MakeAllocated(const std::string& path, off_t size);
// Sets access and modification times in whole seconds (not following links).
void SetTimes(const std::string& path, time_t atime, time_t mtime);
void MakeLink(const std::string& target, const std::string& link);
void MakeHardLink(const std::string& existing, const std::string& link);
// Deterministic pseudo-random bytes.
std::string Bytes(size_t size, unsigned seed);
// The MD5 text of a file, computed the plain way (hash every byte).
std::string Md5Of(const std::string& path);
// Bytes this process has read so far (rchar of /proc/self/io).
long long BytesRead();

// A callback that records like RecordingCallback and also runs a hook on the
// scanning thread for every item, before recording it.
class HookedCallback : public RecordingCallback {
 public:
  int OnStateChange(CallBackType type, unsigned long long a, unsigned long long b, void* data) override;
  std::function<void(const ST_ItemInfo&)> onItem;
};

// Runs one scan of the given first-level type to its end on this thread,
// its standard output swallowed.
void RunScanQuietly(CFileScanner& scanner, ENFirstLevelScanType type, CCallBack* cb, const std::string& folder);

// Items of the recorded events, progress ones (second level 1000) or found
// ones (everything else).
std::vector<RecordedEvent> FoundItems(const RecordingCallback& cb);
std::vector<RecordedEvent> ProgressItems(const RecordingCallback& cb);

// Reported duplicate groups: each starts at a kept item (flag 0).
struct ReportedGroup {
  std::string id;
  std::vector<RecordedEvent> items;  // kept first, then copies
  std::set<std::string> Paths() const;
};
std::vector<ReportedGroup> GroupsOf(const RecordingCallback& cb);

// Deletes every copy of every group (the default selection), each with a
// duplicate scanner of its own as the clean worker hands them over; the
// result of each, by path.
std::map<std::string, int> DeleteEveryCopy(const std::vector<ReportedGroup>& groups);

// Sets of member paths, to compare groups whatever their order.
using GroupSet = std::set<std::set<std::string>>;
GroupSet PathSets(const std::vector<ReportedGroup>& groups);
// What hashing every non-empty regular file under root with MD5 and grouping
// by digest gives (no links followed, no protected folders in these trees;
// empty files are never duplicates).
GroupSet NaiveMd5Groups(const std::string& root);

// The groups as sets of files (device and inode): hard links are one file,
// and a group left with fewer than two files is none.
using FileId = std::pair<unsigned long long, unsigned long long>;
std::set<std::set<FileId>> FileSets(const GroupSet& groups);
// Whether no group lists two paths of one file.
bool OnePathPerFile(const GroupSet& groups);

}  // namespace files_test
