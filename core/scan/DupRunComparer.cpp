#include "scan/DupRunComparer.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <system_error>

#include "ZxLib.h"
#include "scan/DupMd5Feeder.h"
#include "scan/DupMd5Lanes.h"

namespace {

// Most files of one size that differ, differ in their first 4 KiB; files
// that share a header (same format, same template) often differ at the end.
constexpr size_t kEdgeBlock = 4096;
// Files up to this size are compared whole in one block, without the edge
// filters: that would read them twice.
constexpr off_t kWholeInOneBlock = 64 * 1024;
// The trailing-block filter pays from this size on.
constexpr off_t kTrailFrom = 64 * 1024;
// Blocks beyond 256 KiB save no time on cached files.
constexpr size_t kMinBlock = 64u << 10;
constexpr size_t kMaxBlock = 256u << 10;
// Up to this many blocks are split by comparing bytes alone.
constexpr size_t kCompareWithoutHash = 8;

}  // namespace

// One file of the table while it is compared.
struct CDupRunComparer::Candidate {
  std::vector<uint32_t> members;  // its index in the table (one path per file)
  UniqueFd fd;
  bool failed = false;
};

CDupRunComparer::CDupRunComparer(const CDupFileTable& files, const std::function<bool()>& isCancelled,
                                 DupBlockHash hash, size_t stepBudget,
                                 const std::function<void(EDupStage)>& stageHook,
                                 const DupGroupHook& groupHook, off_t digestWhileComparingFrom)
    : m_files(files),
      m_isCancelled(isCancelled),
      m_hash(hash),
      m_stepBudget(stepBudget),
      m_stageHook(stageHook),
      m_groupHook(groupHook),
      m_digestWhileComparingFrom(digestWhileComparingFrom) {}


// Memory for one side-by-side step: at most the step budget over all files.
size_t CDupRunComparer::BlockSizeFor(size_t files, off_t size) const {
  size_t block = std::clamp(m_stepBudget / std::max<size_t>(files, 1), kMinBlock, kMaxBlock);
  block &= ~(kEdgeBlock - 1);
  return static_cast<size_t>(std::min<off_t>(static_cast<off_t>(block), size));
}

bool CDupRunComparer::GroupSizeRun(off_t size, const std::vector<uint32_t>& files, std::vector<DupGroup>* groups) {
  if (m_stageHook) m_stageHook(EDupStage::kCompare);
  // One candidate per file: the grouper hands over one path per device and
  // inode, and no empty files.
  std::vector<Candidate> candidates(files.size());
  for (size_t i = 0; i < files.size(); ++i) candidates[i].members.push_back(files[i]);
  Set all;
  for (Candidate& c : candidates) all.push_back(&c);
  m_runSize = size;
  m_keepOpen = all.size() <= kDupRunMaxOpen;

  std::vector<Set> sets;
  if (all.size() == 1 || (size <= kWholeInOneBlock && all.size() <= kDupRunMaxOpen)) {
    sets.push_back(all);
  } else {
    for (Set& head : SplitByBlockHash(all, 0, static_cast<size_t>(std::min<off_t>(size, kEdgeBlock)))) {
      if (size < kTrailFrom) {
        sets.push_back(std::move(head));
        continue;
      }
      for (Set& tail : SplitByBlockHash(head, size - static_cast<off_t>(kEdgeBlock), kEdgeBlock))
        sets.push_back(std::move(tail));
    }
  }
  // A cancel seen while splitting left files out of the sets.
  if (m_isCancelled()) return false;
  for (Set& set : sets)
    if (!Confirm(std::move(set), size, groups)) return false;
  return true;
}

// Buckets the set by the hash of one block of each file; keeps the buckets
// that still hold two or more paths. Equal hashes prove nothing: the
// side-by-side comparison decides.
std::vector<CDupRunComparer::Set> CDupRunComparer::SplitByBlockHash(const Set& set, off_t offset,
                                                                          size_t length) {
  std::vector<std::pair<uint64_t, size_t>> keyed;
  unsigned char* block = Buffer(length);
  for (size_t i = 0; i < set.size(); ++i) {
    if (m_isCancelled()) break;  // the caller sees the flag at its next test
    if (ReadAt(*set[i], offset, block, length)) keyed.emplace_back(m_hash(block, length), i);
    // A run of thousands of files of one size (tiny files often share one)
    // would otherwise hold a descriptor for each until the last was read.
    if (!m_keepOpen) set[i]->fd.reset();
  }
  std::sort(keyed.begin(), keyed.end());
  std::vector<Set> buckets;
  for (size_t i = 0; i < keyed.size();) {
    size_t j = i;
    Set bucket;
    size_t members = 0;
    for (; j < keyed.size() && keyed[j].first == keyed[i].first; ++j) {
      bucket.push_back(set[keyed[j].second]);
      members += set[keyed[j].second]->members.size();
    }
    if (members >= 2) buckets.push_back(std::move(bucket));
    i = j;
  }
  return buckets;
}

bool CDupRunComparer::Confirm(Set set, off_t size, std::vector<DupGroup>* groups) {
  size_t members = 0;
  for (const Candidate* c : set) members += c->members.size();
  if (members < 2) return true;
  if (set.size() == 1)  // hard links to one file: nothing to compare
    return Emit(set, std::string(), groups);
  // Too many files to open at once (for instance hundreds of copies of one
  // icon): compare them against one file at a time instead.
  while (set.size() > kDupRunMaxOpen)
    if (!ConfirmAgainstFirst(&set, size, groups)) return false;
  std::vector<Identical> identical;
  if (!Lockstep(set, size, &identical)) return false;
  bool finished = true;
  for (const Identical& same : identical) finished = finished && Emit(same.set, same.digest, groups);
  CloseUnlessKept(set);
  return finished;
}

// Compares the first candidate with the others, kDupRunMaxOpen - 1 at a time; its
// equals form its group, every other candidate stays in *remaining.
bool CDupRunComparer::ConfirmAgainstFirst(Set* remaining, off_t size, std::vector<DupGroup>* groups) {
  Candidate* first = remaining->front();
  Set group{first}, rest;
  std::string digest;  // of the first's content, once a batch computed it
  for (size_t i = 1; i < remaining->size(); i += kDupRunMaxOpen - 1) {
    const size_t end = std::min(remaining->size(), i + kDupRunMaxOpen - 1);
    Set batch{first};
    batch.insert(batch.end(), remaining->begin() + static_cast<long>(i), remaining->begin() + static_cast<long>(end));
    std::vector<Identical> identical;
    if (!first->failed && !Lockstep(batch, size, &identical)) return false;
    CloseUnlessKept(batch);
    const Set* withFirst = nullptr;
    for (const Identical& same : identical)
      if (std::find(same.set.begin(), same.set.end(), first) != same.set.end()) {
        withFirst = &same.set;
        if (digest.empty()) digest = same.digest;
      }
    for (size_t k = 1; k < batch.size(); ++k) {
      const bool equal = withFirst && std::find(withFirst->begin(), withFirst->end(), batch[k]) != withFirst->end();
      (equal ? group : rest).push_back(batch[k]);
    }
  }
  remaining->swap(rest);
  if (first->failed) {  // its equals found so far must still meet each other
    remaining->insert(remaining->end(), group.begin() + 1, group.end());
    return true;
  }
  return Emit(group, digest, groups);  // nothing when it met no equal and has one path
}

// Reads the set side by side from the start, one block of every file per
// step, and splits it wherever the bytes differ. A part that shrinks below
// two paths is read no further. The parts that reach the end are sets of
// identical files; for large files each carries the MD5 of its content,
// fed with the blocks just compared (a part that splits hands its digest
// so far to each of its pieces).
bool CDupRunComparer::Lockstep(const Set& set, off_t size, std::vector<Identical>* identical) {
  struct Part {
    Set set;
    MD5_CTX* md5;
  };
  const bool digest = size >= m_digestWhileComparingFrom;
  const size_t block = BlockSizeFor(set.size(), size);
  unsigned char* buffer = Buffer(block * set.size());
  // The parts' digests, in place while the feeder updates them (it must go
  // first, so it is declared last).
  std::deque<MD5_CTX> contexts(1);
  MD5Init(&contexts.front());
  std::unique_ptr<CDupMd5Feeder> feeder;
  if (digest) feeder.reset(new CDupMd5Feeder(block));
  std::vector<Part> parts{Part{set, &contexts.front()}};
  for (off_t offset = 0; offset < size && !parts.empty();) {
    if (m_isCancelled()) return false;
    const size_t length = static_cast<size_t>(std::min<off_t>(static_cast<off_t>(block), size - offset));
    std::vector<Part> next;
    for (const Part& part : parts) {
      Set read;
      for (Candidate* c : part.set)
        if (ReadAt(*c, offset, buffer + read.size() * block, length)) read.push_back(c);
      const size_t first = next.size();
      std::vector<size_t> leaders;  // the first member of each piece, for its digest
      for (const std::vector<size_t>& equal : PartitionEqual(buffer, block, length, read.size())) {
        Part split{Set(), part.md5};
        size_t members = 0;
        for (size_t k : equal) {
          split.set.push_back(read[k]);
          members += read[k]->members.size();
        }
        if (members < 2) continue;
        next.push_back(std::move(split));
        leaders.push_back(equal.front());
      }
      if (!digest) continue;
      // A part that split hands its digest so far to each piece: a copy,
      // once the updates queued for it are made.
      if (leaders.size() > 1) feeder->Drain();
      for (size_t p = 1; p < leaders.size(); ++p) {
        contexts.push_back(*part.md5);
        next[first + p].md5 = &contexts.back();
      }
      for (size_t p = 0; p < leaders.size(); ++p) feeder->Update(next[first + p].md5, buffer + leaders[p] * block, length);
    }
    parts.swap(next);
    offset += static_cast<off_t>(length);
  }
  if (feeder) feeder->Drain();
  for (Part& part : parts)
    identical->push_back(Identical{std::move(part.set), digest ? DupMd5Hex(part.md5) : std::string()});
  return true;
}

// Splits count blocks (stride bytes apart, length bytes each) into sets of
// byte-equal blocks, in the order of their first member.
std::vector<std::vector<size_t>> CDupRunComparer::PartitionEqual(const unsigned char* blocks, size_t stride,
                                                                    size_t length, size_t count) const {
  struct Bucket {
    uint64_t hash;
    std::vector<size_t> members;
  };
  std::vector<Bucket> buckets;
  for (size_t i = 0; i < count; ++i) {
    const unsigned char* data = blocks + i * stride;
    // A few blocks: comparing them with each other costs less than hashing
    // them first (they are usually equal, so every comparison runs to the
    // end either way).
    const uint64_t hash = count <= kCompareWithoutHash ? 0 : m_hash(data, length);
    Bucket* home = nullptr;
    for (Bucket& b : buckets)
      if (b.hash == hash && std::memcmp(blocks + b.members.front() * stride, data, length) == 0) {
        home = &b;
        break;
      }
    if (home)
      home->members.push_back(i);
    else
      buckets.push_back(Bucket{hash, {i}});
  }
  std::vector<std::vector<size_t>> out;
  for (Bucket& b : buckets) out.push_back(std::move(b.members));
  return out;
}

bool CDupRunComparer::ReadAt(Candidate& c, off_t offset, unsigned char* buffer, size_t length) {
  if (c.failed || (!c.fd.valid() && !Open(c))) return false;
  for (size_t done = 0; done < length;) {
    const ssize_t n = ::pread(c.fd.get(), buffer + done, length - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {  // an error, or the file shrank since it was walked
      Drop(c);
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Opens the candidate by its first path that is still the walked file;
// paths that are not are left out.
bool CDupRunComparer::Open(Candidate& c) {
  while (!c.members.empty()) {
    c.fd = DupOpenWalked(m_files, c.members.front(), m_runSize);
    if (c.fd.valid()) return true;
    c.members.erase(c.members.begin());
  }
  c.failed = true;
  return false;
}

void CDupRunComparer::Drop(Candidate& c) {
  for (uint32_t index : c.members)
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] path:%s MD5Encode fail.", m_files.Path(index).c_str());
  c.fd.reset();
  c.failed = true;
}

void CDupRunComparer::CloseUnlessKept(const Set& set) {
  if (m_keepOpen) return;
  for (Candidate* c : set) c->fd.reset();
}

// Adds the group of the candidates that were read to the end. A group
// without its digest waits for it, with the descriptor of its first file
// still open: the digest reads that file again from the page cache, without
// looking its path up again. False when the digests this started were
// cancelled.
bool CDupRunComparer::Emit(const Set& reps, const std::string& digest, std::vector<DupGroup>* groups) {
  DupGroup group;
  group.digest = digest;
  UniqueFd fd;
  std::vector<DupOpenMember> open;
  for (Candidate* c : reps) {
    if (c->failed) continue;
    group.members.insert(group.members.end(), c->members.begin(), c->members.end());
    if (c->fd.valid()) open.push_back(DupOpenMember{c->members.front(), c->fd.get()});
  }
  if (group.members.size() < 2) return true;
  if (m_groupHook && !open.empty()) m_groupHook(open);
  for (Candidate* c : reps)
    if (!c->failed && !fd.valid() && c->fd.valid()) fd = std::move(c->fd);
  std::sort(group.members.begin(), group.members.end());
  groups->push_back(std::move(group));
  if (!digest.empty()) return true;
  // While a batch is digested, the groups waiting after it keep no more
  // descriptors than the lanes leave: a group past that is opened by its
  // path again when its turn comes.
  if (m_inFlightCount + m_pending.size() >= kDupMd5Lanes) fd.reset();
  const DupGroup& added = groups->back();
  m_pending.push_back(PendingDigest{groups, groups->size() - 1, m_runSize, std::move(fd), added.members, {}});
  m_pendingBytes += m_runSize;
  return (m_pending.size() < kDupMd5Lanes && m_pendingBytes < kPendingBytes) || DigestPending();
}

CDupRunComparer::~CDupRunComparer() {
  if (m_digester.joinable()) m_digester.join();
}

// Hands the waiting groups to a thread of their own, once the batch before
// them is digested: the worker compares its next runs meanwhile.
bool CDupRunComparer::DigestPending() {
  if (!CollectDigests()) return false;
  if (m_pending.empty()) return true;
  if (m_stageHook) m_stageHook(EDupStage::kDigest);
  m_inFlight.swap(m_pending);
  m_pending.clear();
  m_inFlightCount = m_inFlight.size();
  const bool alone = m_pendingBytes >= kDigestAloneFrom;
  m_pendingBytes = 0;
  if (alone) {
    try {
      m_digester = std::thread([this] { m_inFlightFinished = DigestBatch(m_inFlight); });
      return true;
    } catch (const std::system_error&) {
      // No thread to be had: the same digests, on this one.
    }
  }
  // Small files: digested here, a thread would cost more than their bytes.
  m_inFlightFinished = DigestBatch(m_inFlight);
  return CollectDigests();
}

bool CDupRunComparer::FinishDigests() { return DigestPending() && CollectDigests(); }

// Waits for the batch in flight and gives each of its groups its digest. A
// group none of whose members could be read keeps an empty one (the grouper
// leaves it out). False when the batch was cancelled.
bool CDupRunComparer::CollectDigests() {
  if (m_digester.joinable()) m_digester.join();
  for (const PendingDigest& p : m_inFlight) {
    DupGroup& group = (*p.groups)[p.index];
    group.digest = p.digest;
    if (p.digest.empty() && m_inFlightFinished)  // every member unreadable, or changed while read
      ZXLOG_INFO("[SCANTYPE:kDuplicateFile] path:%s MD5Encode fail.", m_files.Path(group.members.front()).c_str());
  }
  m_inFlight.clear();
  m_inFlightCount = 0;
  const bool finished = m_inFlightFinished;
  m_inFlightFinished = true;
  return finished;
}

// The MD5 of one member of every group of batch, kDupMd5Lanes groups at a
// time, into each one's digest (empty when none could be read). On the
// digest thread: it reads only the batch, the file table and the cancel
// test. False when cancelled.
bool CDupRunComparer::DigestBatch(std::vector<PendingDigest>& batch) const {
  DupMd5Callbacks callbacks;
  callbacks.open = [&](size_t job, uint64_t* length) {
    PendingDigest& p = batch[job];
    *length = static_cast<uint64_t>(p.size);
    if (p.fd.valid()) return std::move(p.fd);
    for (uint32_t member : p.members) {
      UniqueFd fd = DupOpenWalked(m_files, member, p.size);
      if (fd.valid()) return fd;
    }
    return UniqueFd();
  };
  callbacks.done = [&](size_t job, const std::string& digest) { batch[job].digest = digest; };
  callbacks.cancelled = m_isCancelled;
  return DupMd5Files(batch.size(), callbacks);
}

unsigned char* CDupRunComparer::Buffer(size_t bytes) {
  if (bytes > m_bufferSize) {
    // The need grows many times over a scan: grow geometrically, since every
    // new buffer costs its page faults again, but not past the step budget
    // (this worker's share of the read buffers in flight) unless a step
    // needs more (kDupRunMaxOpen blocks of the smallest size).
    m_bufferSize = std::max(bytes, std::min(2 * m_bufferSize, m_stepBudget));
    m_buffer.reset(new unsigned char[m_bufferSize]);
  }
  return m_buffer.get();
}

