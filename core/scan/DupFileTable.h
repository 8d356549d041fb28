// The regular files a duplicate scan met, in the order met. Each folder's
// text is kept once, so a tree of a million files costs its names, not a
// million full paths. Filled and read on the scanning thread.
//
// Every path walked is added, also a second path of a file already added
// (a hard link, or the same folder reached again through a bind mount): the
// grouping (CDupContentGrouper) takes only the first path of each device
// and inode, in walk order. A listed file whose link count is above one
// keeps its data when its one listed path is deleted: deleting it frees
// nothing.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

struct DupFileEntry {
  uint32_t folder = 0;  // index into the folder texts
  std::string name;
  off_t size = 0;  // bytes
  dev_t dev = 0;
  ino_t ino = 0;
  // The status the walk read, before this scan read any file: reading
  // moves access times, and the kept-file rule must not depend on which
  // files a scan happened to read. The access time in whole seconds; the
  // modification and change times in nanoseconds since the epoch, so that
  // a clean can tell a file untouched since the walk (DupMemberIdentity).
  time_t atime = 0;
  int64_t mtimeNs = 0;
  int64_t ctimeNs = 0;
};

// Nanoseconds since the epoch of a status time.
inline int64_t DupTimeNs(const struct timespec& t) {
  return static_cast<int64_t>(t.tv_sec) * 1000000000LL + static_cast<int64_t>(t.tv_nsec);
}

class CDupFileTable {
 public:
  // folder ends in "/". Folders arrive one listing at a time, so a file of a
  // new folder sequence number starts a new folder text.
  void Add(size_t folderSeq, const std::string& folder, const char* name, const struct stat& st);
  void Clear();

  size_t Size() const { return m_files.size(); }
  const DupFileEntry& operator[](size_t i) const { return m_files[i]; }
  std::string Path(size_t i) const { return m_folders[m_files[i].folder] + m_files[i].name; }
  // A status record with the walked identity, size and times (the rest 0).
  struct stat WalkedStat(size_t i) const;

 private:
  std::vector<std::string> m_folders;
  std::vector<DupFileEntry> m_files;
  size_t m_lastSeq = static_cast<size_t>(-1);
};
