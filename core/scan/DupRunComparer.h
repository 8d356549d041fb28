// One worker of the duplicate grouping (see DupContentGrouper.h): groups the
// files of one size at a time, and digests the groups it found in batches.
// Each worker thread owns one; nothing in it is shared, except the file
// table, which is only read while the workers run.
//
// Descriptors: a file opened for its comparison stays open until its group
// is digested (the descriptor of one member per group), so a small file is
// opened once from comparison to digest. A worker holds at most
// kDupRunMaxOpen descriptors for the run it compares plus kDupMd5Lanes for
// the groups waiting for their digest and the batch its digest thread
// reads.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <platform/PosixHandles.h>

#include "scan/DupContentGrouper.h"
#include "scan/DupFileTable.h"

// Files one worker holds open at once while comparing.
constexpr size_t kDupRunMaxOpen = 64;

class CDupRunComparer {
 public:
  // stepBudget: bytes of blocks one side-by-side step may hold (the
  // worker's share of the memory for reads in flight); digestWhileComparingFrom:
  // the size from which a group's MD5 is fed with the blocks compared
  // (smaller groups wait for DigestPending).
  CDupRunComparer(const CDupFileTable& files, const std::function<bool()>& isCancelled, DupBlockHash hash,
                  size_t stepBudget, const std::function<void(EDupStage)>& stageHook,
                  const DupGroupHook& groupHook,
                  off_t digestWhileComparingFrom = CDupContentGrouper::kDigestWhileComparingFrom);
  ~CDupRunComparer();
  CDupRunComparer(const CDupRunComparer&) = delete;
  CDupRunComparer& operator=(const CDupRunComparer&) = delete;

  // Appends to *groups every group of two or more identical files among
  // `files` (all of `size` bytes). Groups whose MD5 was not computed while
  // comparing wait for it, digested in batches on a thread of their own
  // while the worker goes on (their digest stays "" until FinishDigests
  // returns, and stays "" when no member can be read). *groups must outlive
  // FinishDigests, and only this worker may add to it meanwhile. False when
  // cancelled.
  bool GroupSizeRun(off_t size, const std::vector<uint32_t>& files, std::vector<DupGroup>* groups);
  // Digests every waiting group and waits for all of them. False when
  // cancelled.
  bool FinishDigests();

  // Bytes of the groups waiting for their digest from which they are
  // digested at once, whether or not every lane has one: what they were read
  // into is still in the page cache.
  static constexpr off_t kPendingBytes = off_t{1} << 30;
  // Bytes of waiting groups from which they are digested on a thread of
  // their own, while the worker compares its next runs; fewer are digested
  // on the worker's thread.
  static constexpr off_t kDigestAloneFrom = off_t{8} << 20;

 private:
  struct Candidate;
  using Set = std::vector<Candidate*>;
  // A set of identical files and, when computed while comparing, the MD5
  // text of their content ("" otherwise).
  struct Identical {
    Set set;
    std::string digest;
  };
  // A group waiting for its digest: where it is, the descriptor its
  // comparison left open (invalid when none was), its members (to open
  // another when that one is gone) and, once made, its digest.
  struct PendingDigest {
    std::vector<DupGroup>* groups;
    size_t index;
    off_t size;
    UniqueFd fd;
    std::vector<uint32_t> members;
    std::string digest;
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
  bool DigestPending();
  bool CollectDigests();
  bool DigestBatch(std::vector<PendingDigest>& batch) const;
  size_t BlockSizeFor(size_t files, off_t size) const;

  const CDupFileTable& m_files;
  const std::function<bool()>& m_isCancelled;
  DupBlockHash m_hash;
  const size_t m_stepBudget;
  const std::function<void(EDupStage)>& m_stageHook;
  const DupGroupHook& m_groupHook;
  const off_t m_digestWhileComparingFrom;
  off_t m_runSize = 0;      // size of the files of the run being grouped
  bool m_keepOpen = false;  // the run is small enough to keep its files open between stages
  // Scratch space for blocks, reused (and never cleared) between reads.
  std::unique_ptr<unsigned char[]> m_buffer;
  size_t m_bufferSize = 0;
  std::vector<PendingDigest> m_pending;
  off_t m_pendingBytes = 0;  // the files of m_pending, one per group
  // The batch being digested on m_digester; the worker touches it only
  // once the thread is joined.
  std::vector<PendingDigest> m_inFlight;
  size_t m_inFlightCount = 0;  // m_inFlight's size, for the worker while the thread has it
  bool m_inFlightFinished = true;
  std::thread m_digester;
};
