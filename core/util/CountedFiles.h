// Sizes as deleting frees them: a file holds its allocated blocks (a sparse
// file's holes hold nothing), a file whose blocks another file shares (a
// copy made with reflink, a file of a snapshot) frees none of them, and a
// file with several names (hard links) is one file, counted once per scan
// when the scan lists every one of its names, and not at all when a name
// it does not list keeps the file on the disk.
//
// A count of a tree, or of one file, gives a folder_size::Tally: the bytes
// of its files that have one name, and its files that have more, each once
// with the names of it the count met. A scan keeps one CCountedFiles: it
// meets the tally of every item it reports, and once every item has been
// met settles each tally that holds files with several names against it,
// so the first item that holds a name of a file carries its bytes, every
// later one counts none, and a file some of whose names the scan never met
// counts in none: the sums of the scan's categories count each file once,
// and only what deleting the listed names frees.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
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
  // sharesBlocks: another file shares its blocks (shared_blocks): it counts
  // nothing, and the tally notes it.
  void Add(const struct stat& st, bool sharesBlocks = false);
  // A file met by `name` in the open folder dirFd: asks whether another
  // file shares its blocks (shared_blocks::SharesBlocksAt), then Add.
  void AddAt(int dirFd, const char* name, const struct stat& st);
  // A folder of the count: its own blocks (where its entries are listed),
  // which deleting it frees as du counts them. A folder has one name.
  void AddFolder(const struct stat& st) {
    m_single += AllocatedBytes(st);
    NoteOwner(st.st_uid);
  }
  // An entry of the count that adds no bytes (a link, a folder it cannot
  // enter): whose it is.
  void NoteOwner(const struct stat& st) { NoteOwner(st.st_uid); }
  void Merge(Tally&& other);
  // Whether every entry it met (files, folders, links, folders it could
  // not enter) belongs to uid: then a clean that takes only uid's entries
  // frees all it counted. Read from the statuses the count reads anyway.
  bool AllOwnedBy(uid_t uid) const { return !m_severalOwners && (m_owner == kNoOwner || m_owner == uid); }
  // The bytes of every file met, each once: the size of the tree alone.
  long long Total() const;
  bool empty() const { return m_single == 0 && m_linked.empty() && m_notes == 0; }
  // Whether it met files with several names: its size is settled only once
  // the scan has met all its entries (CCountedFiles).
  bool HasLinkedFiles() const { return !m_linked.empty(); }
  // kFreedSharedBlocks when it met a file whose blocks another file shares.
  int32_t Notes() const { return m_notes; }

 private:
  friend class ::CCountedFiles;
  struct Linked {
    long long bytes = 0;  // its allocated bytes
    nlink_t links = 0;    // its number of names
    unsigned names = 0;   // the names of it this count met
  };
  static constexpr uid_t kNoOwner = static_cast<uid_t>(-1);  // no user has it
  void NoteOwner(uid_t uid) {
    if (m_owner == kNoOwner)
      m_owner = uid;
    else if (uid != m_owner)
      m_severalOwners = true;
  }

  long long m_single = 0;                                   // files with one name
  std::unordered_map<FileKey, Linked, FileKeyHash> m_linked;  // files with several, by key
  int32_t m_notes = 0;
  uid_t m_owner = kNoOwner;      // of the entries met, while they have one
  bool m_severalOwners = false;  // entries of two users or more were met
};

}  // namespace folder_size

// The files one scan has counted. Used by the scanning thread only (the
// counting threads hand it their tallies through the pool).
class CCountedFiles {
 public:
  // The names of files with several names that tally met: every reported
  // item's tally is met once, as it is reported.
  void Meet(const folder_size::Tally& tally);
  // The bytes of tally this scan has not counted yet: all of its files with
  // one name, and each file with several the first time a tally holding it
  // is settled, when the scan met as many of its names as it has. Called
  // after every tally of the scan has been met (for a tally without files
  // of several names, at any time). *notes receives the tally's notes and
  // why a file with several names counted nothing here (ScanRecords.h:
  // kFreedKeptByOtherNames, kFreedCountedElsewhere).
  long long Settle(const folder_size::Tally& tally, int32_t* notes = nullptr);
  // Forgets every file: the start of another scan.
  void Clear() {
    m_counted.clear();
    m_names.clear();
  }

 private:
  std::unordered_set<folder_size::FileKey, folder_size::FileKeyHash> m_counted;  // settled files with several names
  std::unordered_map<folder_size::FileKey, unsigned, folder_size::FileKeyHash> m_names;  // names met, per file
};
