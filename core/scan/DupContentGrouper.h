// Finds the groups of files with identical content among the files a
// duplicate scan walked, reading as little as possible and never trusting a
// digest alone:
//   1. files are grouped by size; a file whose size no other file shares is
//      never read, nor is an empty file (empty files are no duplicates of
//      each other: deleting one frees nothing, and such files, a package's
//      __init__.py or a .gitkeep, are there for their names);
//   2. each file is one candidate: of the paths of one device and inode (hard
//      links, or one folder reached twice through a bind mount) only the
//      first in walk order takes part, whatever the link count;
//   3. candidates of one size are split by a hash of their leading block and,
//      for large files, of their trailing block;
//   4. what remains is read side by side, block by block, comparing the
//      bytes: a candidate leaves as soon as its content differs, and each
//      surviving set is exactly a set of identical files, each file read once;
//   5. the MD5 of each group, its key, and of no file that is in none: for
//      files of kDigestWhileComparingFrom bytes and more (a pair of
//      multi-gigabyte files, which the page cache may not hold until the
//      comparison ends), computed from the blocks of step 4 as they are
//      compared, so that no member of a large group is read twice; for
//      smaller files, once the comparison has found the group (read again
//      from the page cache just filled, through the descriptor the
//      comparison opened), for many groups at once (see DupMd5Lanes.h),
//      which is several times faster than one digest after another. A file
//      whose bytes differ from every other candidate's is compared and
//      never digested.
// Runs on the calling (scanning) thread, which starts worker threads for
// the length of Run and joins them before it returns: the runs of one size
// are shared out among the workers, each of which compares its runs and
// digests its groups (CDupRunComparer). The result does not depend on the
// number of workers. Every worker polls the cancel test between blocks, so
// all of them stop within one block of a cancel. The file table is only
// read while the workers run.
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

// What a worker is doing, for tests that need to act at a given point.
enum class EDupStage { kCompare, kDigest };

// A file of a group just found that its worker still holds open: its index
// in the file table and that descriptor (the only one of the file in this
// process).
struct DupOpenMember {
  uint32_t index;
  int fd;
};
// Called on a worker's thread for each group found, with those of its files
// the worker still holds open: for what a descriptor answers without
// looking a path up again, on every worker at once.
using DupGroupHook = std::function<void(const std::vector<DupOpenMember>& members)>;

// How a grouping ended: every group found, stopped by the cancel test, or
// failed (a worker could not go on, e.g. out of memory); the groups are
// complete only when finished.
enum class EDupGrouping { kFinished, kStopped, kFailed };

// At most `wanted` workers, no more than the memory budget for reads in
// flight allows, and few enough that their descriptors stay far below the
// open-file limit; at least one.
unsigned DupWorkerCap(unsigned wanted);

// Workers a grouping of the files below root may use: one per processor
// this process may run on, one alone when root lies on a spinning disk (see
// WalkThreadCount), within DupWorkerCap.
unsigned DupWorkerThreads(const std::string& root);

class CDupContentGrouper {
 public:
  // Size in bytes from which a group's MD5 is computed while its members
  // are compared (step 5): files so large that a few of them fill the
  // memory a desktop keeps for its page cache.
  static constexpr off_t kDigestWhileComparingFrom = off_t{128} << 20;

  // threads: workers to use, 0 for one per usable CPU within DupWorkerCap;
  // 1 groups on the calling thread alone. isCancelled is called from every
  // worker at once.
  CDupContentGrouper(const CDupFileTable& files, std::function<bool()> isCancelled,
                     DupBlockHash hash = DupXxh3Hash, unsigned threads = 0);
  ~CDupContentGrouper();
  CDupContentGrouper(const CDupContentGrouper&) = delete;
  CDupContentGrouper& operator=(const CDupContentGrouper&) = delete;

  // Appends every group of two or more identical files, in ascending order
  // of their size, then in the order they were told apart. A cancel seen
  // while a worker failed counts as the stop it is.
  EDupGrouping Run(std::vector<DupGroup>* groups);

  // For tests: called on the worker's thread as a worker starts comparing
  // one size's files, or digesting a batch of groups; an exception it throws
  // fails that worker.
  void SetStageHook(std::function<void(EDupStage)> hook) { m_stageHook = std::move(hook); }
  // Called once for each group found; a file whose descriptor was closed
  // by then (a group of more files than a worker holds open at once) is not
  // among its members.
  void SetGroupHook(DupGroupHook hook) { m_groupHook = std::move(hook); }
  // For tests: the size from which groups are digested while compared
  // (kDigestWhileComparingFrom).
  void SetDigestWhileComparingFrom(off_t bytes) { m_digestWhileComparingFrom = bytes; }

 private:
  const CDupFileTable& m_files;
  std::function<bool()> m_isCancelled;
  DupBlockHash m_hash;
  unsigned m_threads;
  std::function<void(EDupStage)> m_stageHook;
  DupGroupHook m_groupHook;
  off_t m_digestWhileComparingFrom = kDigestWhileComparingFrom;
};

// Opens file `index` of the table when it still is the file the walk met
// (same device and inode, still a regular file of `size` bytes), without
// following a link; otherwise logs it as unreadable and returns an invalid
// descriptor.
UniqueFd DupOpenWalked(const CDupFileTable& files, uint32_t index, off_t size);
