#include "scan/DupContentGrouper.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <tuple>

#include <xxhash.h>

#include <platform/PosixHandles.h>

#include "ZxLib.h"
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
// Files open at once while comparing side by side (well below the usual
// limit of 1024 descriptors; the process has other users of descriptors).
constexpr size_t kMaxOpen = 64;
// Memory for one side-by-side step: at most this much over all files.
// Blocks beyond 256 KiB save no time on cached files.
constexpr size_t kStepBudget = 8u << 20;
constexpr size_t kMinBlock = 64u << 10;
constexpr size_t kMaxBlock = 256u << 10;
// Up to this many blocks are split by comparing bytes alone.
constexpr size_t kCompareWithoutHash = 8;

size_t BlockSizeFor(size_t files, off_t size) {
  size_t block = std::clamp(kStepBudget / std::max<size_t>(files, 1), kMinBlock, kMaxBlock);
  block &= ~(kEdgeBlock - 1);
  return static_cast<size_t>(std::min<off_t>(static_cast<off_t>(block), size));
}

}  // namespace

uint64_t DupXxh3Hash(const void* data, size_t length) { return XXH3_64bits(data, length); }

std::string DupMd5Hex(MD5_CTX* context) {
  unsigned char digest[16];
  MD5Final(digest, context);
  static const char kHex[] = "0123456789abcdef";
  std::string text(32, '0');
  for (int i = 0; i < 16; ++i) {
    text[2 * i] = kHex[digest[i] >> 4];
    text[2 * i + 1] = kHex[digest[i] & 0x0f];
  }
  return text;
}

// One file of the table while it is compared.
struct CDupContentGrouper::Candidate {
  std::vector<uint32_t> members;  // its index in the table (one path per file)
  UniqueFd fd;
  bool failed = false;
};

CDupContentGrouper::CDupContentGrouper(const CDupFileTable& files, std::function<bool()> isCancelled,
                                       DupBlockHash hash)
    : m_files(files), m_isCancelled(std::move(isCancelled)), m_hash(hash ? hash : DupXxh3Hash) {}

CDupContentGrouper::~CDupContentGrouper() = default;

bool CDupContentGrouper::Run(std::vector<DupGroup>* groups) {
  std::vector<uint32_t> order(m_files.Size());
  for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [this](uint32_t a, uint32_t b) {
    return std::make_tuple(m_files[a].size, a) < std::make_tuple(m_files[b].size, b);
  });
  std::vector<uint32_t> run;
  for (size_t i = 0; i < order.size();) {
    size_t j = i;
    while (j < order.size() && m_files[order[j]].size == m_files[order[i]].size) ++j;
    if (j - i >= 2) {
      if (m_isCancelled()) return false;
      run.assign(order.begin() + static_cast<long>(i), order.begin() + static_cast<long>(j));
      if (!GroupSizeRun(m_files[order[i]].size, run, groups)) return false;
    }
    i = j;
  }
  return Digest(groups);
}

// The MD5 of one member of every group found, many groups at a time. A
// group none of whose members can be read any more is left out.
bool CDupContentGrouper::Digest(std::vector<DupGroup>* groups) {
  std::vector<size_t> pending;
  for (size_t g = 0; g < groups->size(); ++g)
    if ((*groups)[g].digest.empty()) pending.push_back(g);
  DupMd5Callbacks callbacks;
  callbacks.open = [&](size_t job, uint64_t* length) {
    const DupGroup& group = (*groups)[pending[job]];
    const off_t size = m_files[group.members.front()].size;
    *length = static_cast<uint64_t>(size);
    for (uint32_t member : group.members) {
      UniqueFd fd = DupOpenWalked(m_files, member, size);
      if (fd.valid()) return fd;
    }
    return UniqueFd();
  };
  callbacks.done = [&](size_t job, const std::string& digest) {
    DupGroup& group = (*groups)[pending[job]];
    group.digest = digest;
    if (digest.empty())  // every member unreadable, or changed while read
      ZXLOG_INFO("[SCANTYPE:kDuplicateFile] path:%s MD5Encode fail.", m_files.Path(group.members.front()).c_str());
  };
  callbacks.cancelled = m_isCancelled;
  if (!DupMd5Files(pending.size(), callbacks)) return false;
  groups->erase(std::remove_if(groups->begin(), groups->end(), [](const DupGroup& g) { return g.digest.empty(); }),
                groups->end());
  return true;
}

bool CDupContentGrouper::GroupSizeRun(off_t size, const std::vector<uint32_t>& files, std::vector<DupGroup>* groups) {
  if (size == 0) {
    // Every empty file has the same (empty) content: one group, nothing read.
    MD5_CTX ctx;
    MD5Init(&ctx);
    groups->push_back(DupGroup{DupMd5Hex(&ctx), files});
    return true;
  }
  // One candidate per file: the table holds one path per device and inode.
  std::vector<Candidate> candidates(files.size());
  for (size_t i = 0; i < files.size(); ++i) candidates[i].members.push_back(files[i]);
  Set all;
  for (Candidate& c : candidates) all.push_back(&c);
  m_runSize = size;
  m_keepOpen = all.size() <= kMaxOpen;

  std::vector<Set> sets;
  if (all.size() == 1 || (size <= kWholeInOneBlock && all.size() <= kMaxOpen)) {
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
  for (Set& set : sets)
    if (!Confirm(std::move(set), size, groups)) return false;
  return true;
}

// Buckets the set by the hash of one block of each file; keeps the buckets
// that still hold two or more paths. Equal hashes prove nothing: the
// side-by-side comparison decides.
std::vector<CDupContentGrouper::Set> CDupContentGrouper::SplitByBlockHash(const Set& set, off_t offset,
                                                                          size_t length) {
  std::vector<std::pair<uint64_t, size_t>> keyed;
  unsigned char* block = Buffer(length);
  for (size_t i = 0; i < set.size(); ++i) {
    if (m_isCancelled()) break;  // the caller sees the flag at its next test
    if (ReadAt(*set[i], offset, block, length)) keyed.emplace_back(m_hash(block, length), i);
  }
  CloseUnlessKept(set);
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

bool CDupContentGrouper::Confirm(Set set, off_t size, std::vector<DupGroup>* groups) {
  size_t members = 0;
  for (const Candidate* c : set) members += c->members.size();
  if (members < 2) return true;
  if (set.size() == 1) {  // hard links to one file: nothing to compare
    Emit(set, std::string(), groups);
    return true;
  }
  // Too many files to open at once (for instance hundreds of copies of one
  // icon): compare them against one file at a time instead.
  while (set.size() > kMaxOpen)
    if (!ConfirmAgainstFirst(&set, size, groups)) return false;
  std::vector<Identical> identical;
  if (!Lockstep(set, size, &identical)) return false;
  for (const Identical& same : identical) Emit(same.set, same.digest, groups);
  CloseUnlessKept(set);
  return true;
}

// Compares the first candidate with the others, kMaxOpen - 1 at a time; its
// equals form its group, every other candidate stays in *remaining.
bool CDupContentGrouper::ConfirmAgainstFirst(Set* remaining, off_t size, std::vector<DupGroup>* groups) {
  Candidate* first = remaining->front();
  Set group{first}, rest;
  std::string digest;  // of the first's content, once a batch computed it
  for (size_t i = 1; i < remaining->size(); i += kMaxOpen - 1) {
    const size_t end = std::min(remaining->size(), i + kMaxOpen - 1);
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
  if (first->failed)  // its equals found so far must still meet each other
    rest.insert(rest.end(), group.begin() + 1, group.end());
  else
    Emit(group, digest, groups);  // nothing when it met no equal and has one path
  remaining->swap(rest);
  return true;
}

// Reads the set side by side from the start, one block of every file per
// step, and splits it wherever the bytes differ. A part that shrinks below
// two paths is read no further. The parts that reach the end are sets of
// identical files; for large files each carries the MD5 of its content,
// fed with the blocks just compared (a part that splits hands its digest
// so far to each of its pieces).
bool CDupContentGrouper::Lockstep(const Set& set, off_t size, std::vector<Identical>* identical) {
  struct Part {
    Set set;
    MD5_CTX md5;
  };
  const bool digest = size >= kDigestWhileComparingFrom;
  const size_t block = BlockSizeFor(set.size(), size);
  unsigned char* buffer = Buffer(block * set.size());
  std::vector<Part> parts(1);
  parts[0].set = set;
  MD5Init(&parts[0].md5);
  for (off_t offset = 0; offset < size && !parts.empty();) {
    if (m_isCancelled()) return false;
    const size_t length = static_cast<size_t>(std::min<off_t>(static_cast<off_t>(block), size - offset));
    std::vector<Part> next;
    for (const Part& part : parts) {
      Set read;
      for (Candidate* c : part.set)
        if (ReadAt(*c, offset, buffer + read.size() * block, length)) read.push_back(c);
      for (const std::vector<size_t>& equal : PartitionEqual(buffer, block, length, read.size())) {
        Part split;
        size_t members = 0;
        for (size_t k : equal) {
          split.set.push_back(read[k]);
          members += read[k]->members.size();
        }
        if (members < 2) continue;
        split.md5 = part.md5;
        if (digest) MD5Update(&split.md5, buffer + equal.front() * block, static_cast<unsigned int>(length));
        next.push_back(std::move(split));
      }
    }
    parts.swap(next);
    offset += static_cast<off_t>(length);
  }
  for (Part& part : parts)
    identical->push_back(Identical{std::move(part.set), digest ? DupMd5Hex(&part.md5) : std::string()});
  return true;
}

// Splits count blocks (stride bytes apart, length bytes each) into sets of
// byte-equal blocks, in the order of their first member.
std::vector<std::vector<size_t>> CDupContentGrouper::PartitionEqual(const unsigned char* blocks, size_t stride,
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

bool CDupContentGrouper::ReadAt(Candidate& c, off_t offset, unsigned char* buffer, size_t length) {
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
bool CDupContentGrouper::Open(Candidate& c) {
  while (!c.members.empty()) {
    c.fd = DupOpenWalked(m_files, c.members.front(), m_runSize);
    if (c.fd.valid()) return true;
    c.members.erase(c.members.begin());
  }
  c.failed = true;
  return false;
}

void CDupContentGrouper::Drop(Candidate& c) {
  for (uint32_t index : c.members)
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] path:%s MD5Encode fail.", m_files.Path(index).c_str());
  c.fd.reset();
  c.failed = true;
}

void CDupContentGrouper::CloseUnlessKept(const Set& set) {
  if (m_keepOpen) return;
  for (Candidate* c : set) c->fd.reset();
}

void CDupContentGrouper::Emit(const Set& reps, const std::string& digest, std::vector<DupGroup>* groups) const {
  DupGroup group;
  group.digest = digest;  // "" : computed later, with other groups
  for (const Candidate* c : reps)
    if (!c->failed) group.members.insert(group.members.end(), c->members.begin(), c->members.end());
  if (group.members.size() < 2) return;
  std::sort(group.members.begin(), group.members.end());
  groups->push_back(std::move(group));
}

unsigned char* CDupContentGrouper::Buffer(size_t bytes) {
  if (bytes > m_bufferSize) {
    // Runs come in ascending size, so the need grows many times: grow
    // geometrically, since every new buffer costs its page faults again.
    m_bufferSize = std::max(bytes, 2 * m_bufferSize);
    m_buffer.reset(new unsigned char[m_bufferSize]);
  }
  return m_buffer.get();
}

UniqueFd DupOpenWalked(const CDupFileTable& files, uint32_t index, off_t size) {
  const std::string path = files.Path(index);
  // O_NOATIME: a scan should not move the access times the kept-file rule
  // reads; only the owner (or root) may ask for it.
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOATIME));
  if (!fd.valid() && errno == EPERM) fd.reset(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  struct stat st;
  const DupFileEntry& e = files[index];
  if (fd.valid() && ::fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == e.dev && st.st_ino == e.ino &&
      st.st_size == size)
    return fd;
  ZXLOG_INFO("[SCANTYPE:kDuplicateFile] path:%s MD5Encode fail.", path.c_str());
  return UniqueFd();
}
