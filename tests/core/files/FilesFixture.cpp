/*
 * Test helpers that build file trees (sparse or allocated files, set times, symbolic and hard
 * links, repeatable bytes), run a scan through a recording callback and turn its events into
 * comparable results. Found items are split from progress items, cut into duplicate groups at each
 * kept item, and reduced to sets of paths or of device and inode pairs. Those sets can then be
 * checked against a plain MD5 grouping of the same tree, and the copies in each group can be
 * deleted one by one.
 */
#include "FilesFixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "MD5/md5.h"
#include "TestEnv.h"
#include "scan/DuplicateFile.h"

namespace fs = std::filesystem;

namespace files_test {

void MakeSparse(const std::string& path, off_t size) {
  testenv::MakeDirs(fs::path(path).parent_path().string());
  // O_TRUNC empties any earlier file first, so after ftruncate the whole length is one hole with
  // no blocks written.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0 || ::ftruncate(fd, size) != 0) throw std::runtime_error("cannot make sparse file " + path);
  ::close(fd);
}

void MakeAllocated(const std::string& path, off_t size) { testenv::MakeAllocatedFile(path, size, size); }

void SetTimes(const std::string& path, time_t atime, time_t mtime) {
  struct timespec times[2] = {{atime, 0}, {mtime, 0}};
  // AT_SYMLINK_NOFOLLOW sets the times of a link itself, not of its target.
  if (::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0)
    throw std::runtime_error("cannot set times of " + path);
}

void MakeLink(const std::string& target, const std::string& link) {
  testenv::MakeDirs(fs::path(link).parent_path().string());
  if (::symlink(target.c_str(), link.c_str()) != 0) throw std::runtime_error("cannot link " + link);
}

void MakeHardLink(const std::string& existing, const std::string& link) {
  testenv::MakeDirs(fs::path(link).parent_path().string());
  if (::link(existing.c_str(), link.c_str()) != 0) throw std::runtime_error("cannot hard-link " + link);
}

std::string Bytes(size_t size, unsigned seed) {
  std::string out(size, '\0');
  // Adding one to the seed keeps seed 0 from starting the xorshift at zero, where it would stay
  // zero for good.
  uint64_t x = 0x9e3779b97f4a7c15ull * (seed + 1);
  for (size_t i = 0; i < size; ++i) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    // Only the low byte of each step is kept, so equal size and seed always give equal bytes.
    out[i] = static_cast<char>(x & 0xff);
  }
  return out;
}

long long BytesRead() {
  std::istringstream io(testenv::ReadFile("/proc/self/io"));
  std::string key;
  long long value = 0;
  // Each line reads as a key with its colon, then a number; if rchar is missing or the file can't
  // be read, the loop ends and -1 comes back.
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return -1;
}

std::string Md5Of(const std::string& path) {
  // Room for 32 hex digits and the closing NUL.
  char out[33];
  if (Compute_File_MD5(path.c_str(), out) != 0) return {};
  return out;
}

void RunScanQuietly(CFileScanner& scanner, ENFirstLevelScanType type, CCallBack* cb, const std::string& folder) {
  scanner.SetScanFirstType(type);
  scanner.SetCallback(cb);
  scanner.Scan(false, folder);
}

int HookedCallback::OnStateChange(CallBackType type, unsigned long long a, unsigned long long b, void* data) {
  // The hook runs before the base class records the event, so it sees each item while the scan is
  // still running.
  if (type == CALLBACK_SCAN_ITEM && data && onItem) onItem(*static_cast<const ST_ItemInfo*>(data));
  return RecordingCallback::OnStateChange(type, a, b, data);
}

namespace {

std::vector<RecordedEvent> Items(const RecordingCallback& cb, bool progress) {
  std::vector<RecordedEvent> out;
  for (const RecordedEvent& e : cb.events())
    if (e.type == CALLBACK_SCAN_ITEM && e.hadData && (e.item.nSecondType == SECOND_SCAN_NONE) == progress)
      out.push_back(e);
  return out;
}

}  // namespace

std::vector<RecordedEvent> FoundItems(const RecordingCallback& cb) { return Items(cb, false); }
std::vector<RecordedEvent> ProgressItems(const RecordingCallback& cb) { return Items(cb, true); }

std::set<std::string> ReportedGroup::Paths() const {
  std::set<std::string> out;
  for (const RecordedEvent& e : items) out.insert(e.data.strPath);
  return out;
}

std::vector<ReportedGroup> GroupsOf(const RecordingCallback& cb) {
  std::vector<ReportedGroup> groups;
  for (const RecordedEvent& e : FoundItems(cb)) {
    // A kept item (role 0) opens a new group, and so does a copy that comes before any kept item,
    // so no item is lost. For example, roles 0,1,1,0,1 give two groups, of three items and of two.
    if (DupRole(e.data.nFlag) == 0 || groups.empty()) groups.push_back(ReportedGroup{e.data.strId, {}});
    groups.back().items.push_back(e);
  }
  return groups;
}

GroupSet PathSets(const std::vector<ReportedGroup>& groups) {
  GroupSet out;
  for (const ReportedGroup& g : groups) out.insert(g.Paths());
  return out;
}

GroupSet NaiveMd5Groups(const std::string& root) {
  std::map<std::string, std::set<std::string>> byDigest;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it)
    if (it->is_regular_file() && !it->is_symlink() && it->file_size() > 0) byDigest[Md5Of(it->path().string())].insert(it->path().string());
  GroupSet out;
  for (auto& [digest, paths] : byDigest)
    if (paths.size() >= 2) out.insert(paths);
  return out;
}

namespace {

FileId FileOf(const std::string& path) {
  struct stat st;
  // A path that lstat can't read maps to {0,0}, so several such paths count as one file.
  if (::lstat(path.c_str(), &st) != 0) return {0, 0};
  return {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
}

}  // namespace

std::set<std::set<FileId>> FileSets(const GroupSet& groups) {
  std::set<std::set<FileId>> out;
  for (const std::set<std::string>& group : groups) {
    std::set<FileId> files;
    for (const std::string& path : group) files.insert(FileOf(path));
    // A group whose paths are all hard links of one file shrinks to a single id here and is left
    // out.
    if (files.size() >= 2) out.insert(files);
  }
  return out;
}

bool OnePathPerFile(const GroupSet& groups) {
  for (const std::set<std::string>& group : groups) {
    std::set<FileId> files;
    for (const std::string& path : group) files.insert(FileOf(path));
    // The sizes differ exactly when two paths of the group share one device and inode.
    if (files.size() != group.size()) return false;
  }
  return true;
}

std::map<std::string, int> DeleteEveryCopy(const std::vector<ReportedGroup>& groups) {
  std::map<std::string, int> results;
  for (const ReportedGroup& g : groups)
    for (const RecordedEvent& e : g.items) {
      if (DupRole(e.data.nFlag) != 1) continue;
      ST_ItemInfo info = e.item;
      ST_BaseData data = e.data;
      // pData points at a local copy of the data, so the item never refers to the recorded event
      // that Clean is given.
      info.pData = &data;
      CDuplicateFile cleaner;
      // Each copy gets a new cleaner. A path seen twice keeps only its last result.
      results[data.strPath] = cleaner.Clean(info, CleanOptions::AsUser()).Code();
    }
  return results;
}

}  // namespace files_test
