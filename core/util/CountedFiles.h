// Sizes as deleting frees them: a file holds its allocated blocks (a sparse
// file's holes hold nothing), and a file with several names (hard links)
// is one file, counted once per scan wherever its names lie in that scan.
//
// A count of a tree, or of one file, gives a folder_size::Tally: the bytes
// of its files that have one name, and its files that have more, each once.
// A scan keeps one CCountedFiles and settles the size of every item it
// reports against it (folders and single files alike), so the first item
// that holds a name of a file carries its bytes and every later one counts
// none: the sums of the scan's categories count each file once.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <unordered_map>
#include <unordered_set>

class CCountedFiles;

namespace folder_size {

// The bytes a file holds on its disk: st_blocks counts 512-byte units on
// Linux whatever the file system's block size.
long long AllocatedBytes(const struct stat& st);

// A file, whatever its name: its device and inode.
struct FileKey {
  dev_t dev = 0;
  ino_t ino = 0;
  bool operator==(const FileKey& other) const { return dev == other.dev && ino == other.ino; }
};
struct FileKeyHash {
  size_t operator()(const FileKey& key) const;
};

// What one count met. Filled by one thread; a pool's threads each fill
// their own and Merge them.
class Tally {
 public:
  // A file met by one of its names (its status read without following
  // links). A second name of a file with several counts nothing more.
  void Add(const struct stat& st);
  void Merge(Tally&& other);
  // The bytes of every file met, each once: the size of the tree alone.
  long long Total() const;
  bool empty() const { return m_single == 0 && m_linked.empty(); }

 private:
  friend class ::CCountedFiles;
  long long m_single = 0;                                   // files with one name
  std::unordered_map<FileKey, long long, FileKeyHash> m_linked;  // files with several, by key: their bytes
};

}  // namespace folder_size

// The files one scan has counted. Used by the scanning thread only (the
// counting threads hand it their tallies through the pool).
class CCountedFiles {
 public:
  // The bytes of tally this scan has not counted yet: all of its files with
  // one name, and each file with several the first time a tally holding it
  // is settled. Those are counted from now on.
  long long Settle(const folder_size::Tally& tally);
  // Forgets every file: the start of another scan.
  void Clear() { m_linked.clear(); }

 private:
  std::unordered_set<folder_size::FileKey, folder_size::FileKeyHash> m_linked;  // counted files with several names
};
