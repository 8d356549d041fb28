// Finds the groups of files with identical content among the files a
// duplicate scan walked, reading as little as possible and never trusting a
// digest alone:
//   1. files are grouped by size; a file whose size no other file shares is
//      never read;
//   2. each file is one candidate (the file table holds one path of each
//      hard-linked file);
//   3. candidates of one size are split by a hash of their leading block and,
//      for large files, of their trailing block;
//   4. what remains is read side by side, block by block, comparing the
//      bytes: a candidate leaves as soon as its content differs, and each
//      surviving set is exactly a set of identical files, each file read once;
//   5. the MD5 of each group, its key: for files of kDigestWhileComparingFrom
//      bytes and more, computed from the blocks of step 4 as they are
//      compared, so that no member of a large group is read twice; for
//      smaller files (read again from the page cache just filled), computed
//      last for many groups at once (see DupMd5Lanes.h), which is several
//      times faster than one digest after another.
// Empty files form one group without being read.
//
// Runs on the scanning thread; polls the cancel test between blocks.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <platform/PosixHandles.h>

#include "MD5/md5.h"
#include "scan/DupFileTable.h"

// Hash used only to bucket blocks before their bytes are compared; tests
// inject a colliding one to show that equal hashes never make a group.
using DupBlockHash = uint64_t (*)(const void* data, size_t length);
uint64_t DupXxh3Hash(const void* data, size_t length);

struct DupGroup {
  std::string digest;             // MD5 of the content: 32 lower-case hex digits
  std::vector<uint32_t> members;  // indices into the file table, in the order met
};

// The MD5 text of a finished context.
std::string DupMd5Hex(MD5_CTX* context);

class CDupContentGrouper {
 public:
  // Size in bytes from which a group's MD5 is computed while its members
  // are compared (step 5).
  static constexpr off_t kDigestWhileComparingFrom = 8 << 20;

  CDupContentGrouper(const CDupFileTable& files, std::function<bool()> isCancelled,
                     DupBlockHash hash = DupXxh3Hash);
  ~CDupContentGrouper();
  CDupContentGrouper(const CDupContentGrouper&) = delete;
  CDupContentGrouper& operator=(const CDupContentGrouper&) = delete;

  // Appends every group of two or more identical files, in no particular
  // order. False when cancelled (the groups found so far are incomplete).
  bool Run(std::vector<DupGroup>* groups);

 private:
  struct Candidate;
  using Set = std::vector<Candidate*>;
  // A set of identical files and, when computed while comparing, the MD5
  // text of their content ("" otherwise).
  struct Identical {
    Set set;
    std::string digest;
  };

  bool GroupSizeRun(off_t size, const std::vector<uint32_t>& files, std::vector<DupGroup>* groups);
  bool Confirm(Set set, off_t size, std::vector<DupGroup>* groups);
  bool ConfirmAgainstFirst(Set* remaining, off_t size, std::vector<DupGroup>* groups);
  bool Lockstep(const Set& set, off_t size, std::vector<Identical>* identical);
  bool Digest(std::vector<DupGroup>* groups);
  unsigned char* Buffer(size_t bytes);
  std::vector<Set> SplitByBlockHash(const Set& set, off_t offset, size_t length);
  std::vector<std::vector<size_t>> PartitionEqual(const unsigned char* blocks, size_t stride, size_t length,
                                                  size_t count) const;
  bool ReadAt(Candidate& c, off_t offset, unsigned char* buffer, size_t length);
  bool Open(Candidate& c);
  void Drop(Candidate& c);
  void CloseUnlessKept(const Set& set);
  void Emit(const Set& reps, const std::string& digest, std::vector<DupGroup>* groups) const;

  const CDupFileTable& m_files;
  std::function<bool()> m_isCancelled;
  DupBlockHash m_hash;
  off_t m_runSize = 0;      // size of the files of the run being grouped
  bool m_keepOpen = false;  // the run is small enough to keep its files open between stages
  // Scratch space for blocks, reused (and never cleared) between reads.
  std::unique_ptr<unsigned char[]> m_buffer;
  size_t m_bufferSize = 0;
};

// Opens file `index` of the table when it still is the file the walk met
// (same device and inode, still a regular file of `size` bytes), without
// following a link; otherwise logs it as unreadable and returns an invalid
// descriptor.
UniqueFd DupOpenWalked(const CDupFileTable& files, uint32_t index, off_t size);
