// One worker of the duplicate grouping (see DupContentGrouper.h): groups the
// files of one size at a time, and digests the groups it found in batches.
// Each worker thread owns one; nothing in it is shared, except the file
// table, which is only read while the workers run.
//
// Descriptors: a file opened for its comparison stays open until its group
// is digested (the descriptor of one member per group), so a small file is
// opened once from comparison to digest. A worker holds at most
// kDupRunMaxOpen descriptors for the run it compares plus kDupMd5Lanes for
// the groups waiting for their digest.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <platform/PosixHandles.h>

#include "scan/DupContentGrouper.h"
#include "scan/DupFileTable.h"

// Files one worker holds open at once while comparing.
constexpr size_t kDupRunMaxOpen = 64;

class CDupRunComparer {
 public:
  // stepBudget: bytes of blocks one side-by-side step may hold (the
  // worker's share of the memory for reads in flight).
  CDupRunComparer(const CDupFileTable& files, const std::function<bool()>& isCancelled, DupBlockHash hash,
                  size_t stepBudget, const std::function<void(EDupStage)>& stageHook,
                  const DupGroupHook& groupHook);
  ~CDupRunComparer();
  CDupRunComparer(const CDupRunComparer&) = delete;
  CDupRunComparer& operator=(const CDupRunComparer&) = delete;

  // Appends to *groups every group of two or more identical files among
  // `files` (all of `size` bytes). Groups whose MD5 was not computed while
  // comparing wait for it (their digest stays "" until DigestPending runs,
  // and stays "" when no member can be read). *groups must outlive the
  // next DigestPending call. False when cancelled.
  bool GroupSizeRun(off_t size, const std::vector<uint32_t>& files, std::vector<DupGroup>* groups);
  // Digests every waiting group. False when cancelled.
  bool DigestPending();

 private:
  struct Candidate;
  using Set = std::vector<Candidate*>;
  // A set of identical files and, when computed while comparing, the MD5
  // text of their content ("" otherwise).
  struct Identical {
    Set set;
    std::string digest;
  };
  // A group waiting for its digest: where it is, and the descriptor its
  // comparison left open (invalid when none was).
  struct PendingDigest {
    std::vector<DupGroup>* groups;
    size_t index;
    off_t size;
    UniqueFd fd;
  };

  bool Confirm(Set set, off_t size, std::vector<DupGroup>* groups);
  bool ConfirmAgainstFirst(Set* remaining, off_t size, std::vector<DupGroup>* groups);
  bool Lockstep(const Set& set, off_t size, std::vector<Identical>* identical);
  unsigned char* Buffer(size_t bytes);
  std::vector<Set> SplitByBlockHash(const Set& set, off_t offset, size_t length);
  std::vector<std::vector<size_t>> PartitionEqual(const unsigned char* blocks, size_t stride, size_t length,
                                                  size_t count) const;
  bool ReadAt(Candidate& c, off_t offset, unsigned char* buffer, size_t length);
  bool Open(Candidate& c);
  void Drop(Candidate& c);
  void CloseUnlessKept(const Set& set);
  bool Emit(const Set& reps, const std::string& digest, std::vector<DupGroup>* groups);
  size_t BlockSizeFor(size_t files, off_t size) const;

  const CDupFileTable& m_files;
  const std::function<bool()>& m_isCancelled;
  DupBlockHash m_hash;
  const size_t m_stepBudget;
  const std::function<void(EDupStage)>& m_stageHook;
  const DupGroupHook& m_groupHook;
  off_t m_runSize = 0;      // size of the files of the run being grouped
  bool m_keepOpen = false;  // the run is small enough to keep its files open between stages
  // Scratch space for blocks, reused (and never cleared) between reads.
  std::unique_ptr<unsigned char[]> m_buffer;
  size_t m_bufferSize = 0;
  std::vector<PendingDigest> m_pending;
};
