#include "scan/DupContentGrouper.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <exception>
#include <thread>
#include <tuple>

#include <xxhash.h>

#include <platform/PosixHandles.h>

#include "ZxLib.h"
#include "scan/DupMd5Lanes.h"
#include "scan/DupRunComparer.h"
#include "util/WalkThreads.h"

namespace {

// Bytes of read buffers all workers together hold at most: the blocks of
// their side-by-side steps and the chunks of their digest lanes.
constexpr size_t kReadBudget = 64u << 20;
// One worker's other read buffers: its digest thread's lanes (kDupMd5Lanes
// chunks of 64 KiB) and the slots of its digest feeder
// (CDupMd5Feeder::kSlots blocks of 256 KiB at most), rounded up.
constexpr size_t kLaneBuffers = 2u << 20;
// The side-by-side step of one worker never needs more than this (its
// blocks are at most 256 KiB, and fewer files share a step when they are
// that large), nor less than kDupRunMaxOpen blocks of 64 KiB.
constexpr size_t kMaxStep = 8u << 20;
constexpr size_t kMinStep = kDupRunMaxOpen * (64u << 10);
// So many workers fit the read budget with the smallest step each.
constexpr unsigned kMaxWorkers = static_cast<unsigned>(kReadBudget / (kMinStep + kLaneBuffers));
// Descriptors one worker holds at most, and the share of the open-file limit
// all workers together may take: half, as the program's other descriptors
// (display, bus, logs, databases) are well under a hundred, so that a
// desktop session's usual limit of 1,024 still allows six workers.
constexpr size_t kFdsPerWorker = kDupRunMaxOpen + kDupMd5Lanes;
constexpr size_t kFdShareDivisor = 2;

size_t StepBudget(unsigned workers) {
  return std::clamp(kReadBudget / workers - kLaneBuffers, kMinStep, kMaxStep);
}

// What opening, reading and closing one file costs besides its bytes, as
// bytes read from the page cache in the same time (about 20 us against
// some 6 GB/s).
constexpr off_t kPerFileWork = 128 << 10;

// The files of one size, as a range of the size-sorted order.
struct SizeRun {
  size_t begin;
  size_t end;
  off_t size;
};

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

unsigned DupWorkerCap(unsigned wanted) {
  unsigned workers = std::min(wanted, kMaxWorkers);
  struct rlimit limit;
  if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    const rlim_t byFds = limit.rlim_cur / kFdShareDivisor / kFdsPerWorker;
    workers = static_cast<unsigned>(std::min<rlim_t>(workers, std::max<rlim_t>(byFds, 1)));
  }
  return std::max(workers, 1u);
}

// The walk's count: BREVOX_WALK_THREADS, else one on a spinning disk
// (comparing several runs at once there would send the heads from file to
// file), else the usable CPUs.
unsigned DupWorkerThreads(const std::string& root) { return DupWorkerCap(WalkThreadCount(root)); }

CDupContentGrouper::CDupContentGrouper(const CDupFileTable& files, std::function<bool()> isCancelled,
                                       DupBlockHash hash, unsigned threads)
    : m_files(files),
      m_isCancelled(std::move(isCancelled)),
      m_hash(hash ? hash : DupXxh3Hash),
      m_threads(threads ? threads : DupWorkerCap(UsableCpuCount())) {}

CDupContentGrouper::~CDupContentGrouper() = default;

namespace {

// The candidates of a grouping: every non-empty file of the table that
// shares its size with another file, one path per device and inode (the
// first met), ordered by size, then in walk order; and their runs of one
// size. The paths of one file always share its size, so a file is told from
// its other paths within its run, which keeps the memory this takes to one
// run's worth beside the order itself.
void DupCollectCandidates(const CDupFileTable& files, std::vector<uint32_t>* order, std::vector<SizeRun>* runs) {
  order->resize(files.Size());
  for (uint32_t i = 0; i < order->size(); ++i) (*order)[i] = i;
  std::sort(order->begin(), order->end(), [&files](uint32_t a, uint32_t b) {
    return std::make_tuple(files[a].size, a) < std::make_tuple(files[b].size, b);
  });
  size_t kept = 0;  // candidates so far, moved to the front of *order
  std::vector<std::tuple<dev_t, ino_t, uint32_t>> ids;
  for (size_t i = 0; i < order->size();) {
    size_t j = i;
    const off_t size = files[(*order)[i]].size;
    while (j < order->size() && files[(*order)[j]].size == size) ++j;
    if (size > 0 && j - i >= 2) {
      ids.clear();
      for (size_t k = i; k < j; ++k) {
        const DupFileEntry& e = files[(*order)[k]];
        ids.emplace_back(e.dev, e.ino, (*order)[k]);
      }
      // Each file's paths side by side, its first-met path ahead of them.
      std::sort(ids.begin(), ids.end());
      const size_t begin = kept;
      for (size_t k = 0; k < ids.size(); ++k)
        if (k == 0 || std::get<0>(ids[k]) != std::get<0>(ids[k - 1]) || std::get<1>(ids[k]) != std::get<1>(ids[k - 1]))
          (*order)[kept++] = std::get<2>(ids[k]);
      std::sort(order->begin() + static_cast<long>(begin), order->begin() + static_cast<long>(kept));
      if (kept - begin >= 2)
        runs->push_back(SizeRun{begin, kept, size});
      else
        kept = begin;
    }
    i = j;
  }
  order->resize(kept);
}

}  // namespace

EDupGrouping CDupContentGrouper::Run(std::vector<DupGroup>* groups) {
  std::vector<uint32_t> order;
  std::vector<SizeRun> runs;
  DupCollectCandidates(m_files, &order, &runs);
  // The runs with the most work are handed out first, so that a large run
  // does not start when the others are done and keep one worker busy alone.
  // A file costs its bytes and, whatever its size, its opening and reading
  // calls: thousands of tiny files of one size take longer than a few
  // large ones.
  std::vector<size_t> byWork(runs.size());
  for (size_t k = 0; k < byWork.size(); ++k) byWork[k] = k;
  auto work = [&](size_t k) {
    return static_cast<unsigned __int128>(runs[k].size + kPerFileWork) * (runs[k].end - runs[k].begin);
  };
  std::stable_sort(byWork.begin(), byWork.end(), [&](size_t a, size_t b) { return work(a) > work(b); });

  // Each run's groups in a place of its own, so that the result is in run
  // order whichever worker took which run.
  std::vector<std::vector<DupGroup>> found(runs.size());
  std::atomic<size_t> next{0};
  std::atomic<bool> stopped{false};  // every worker leaves at its next run
  std::atomic<bool> failed{false};   // a worker could not go on
  const unsigned workers = static_cast<unsigned>(std::min<size_t>(m_threads, std::max<size_t>(runs.size(), 1)));
  const size_t stepBudget = StepBudget(workers);
  auto worker = [&]() noexcept {
    bool finished = false;
    try {
      CDupRunComparer comparer(m_files, m_isCancelled, m_hash, stepBudget, m_stageHook, m_groupHook,
                               m_digestWhileComparingFrom);
      finished = true;
      std::vector<uint32_t> files;
      while (finished && !stopped.load()) {
        const size_t k = next.fetch_add(1);
        if (k >= runs.size()) break;
        if (m_isCancelled()) {
          finished = false;
          break;
        }
        const SizeRun& run = runs[byWork[k]];
        files.assign(order.begin() + static_cast<long>(run.begin), order.begin() + static_cast<long>(run.end));
        finished = comparer.GroupSizeRun(run.size, files, &found[byWork[k]]);
      }
      finished = finished && !stopped.load() && comparer.FinishDigests();
    } catch (const std::exception& e) {
      ZXLOG_ERROR("[SCANTYPE:kDuplicateFile] grouping failed: %s", e.what());
      failed.store(true);
      finished = false;
    } catch (...) {
      ZXLOG_ERROR("[SCANTYPE:kDuplicateFile] grouping failed");
      failed.store(true);
      finished = false;
    }
    if (!finished) stopped.store(true);
  };

  std::vector<std::thread> threads;
  for (unsigned t = 1; t < workers; ++t) {
    try {
      threads.emplace_back(worker);
    } catch (const std::exception& e) {  // no more threads: fewer workers do the same work
      ZXLOG_INFO("[SCANTYPE:kDuplicateFile] %u of %u grouping workers started: %s", t, workers, e.what());
      break;
    }
  }
  worker();
  for (std::thread& t : threads) t.join();
  // A cancel that only cut a read short still ends the grouping here; a
  // stop the user asked for stays a stop, even when a worker failed too.
  if (m_isCancelled()) return EDupGrouping::kStopped;
  if (failed.load()) return EDupGrouping::kFailed;
  if (stopped.load()) return EDupGrouping::kStopped;

  for (std::vector<DupGroup>& run : found)
    for (DupGroup& group : run)
      if (!group.digest.empty()) groups->push_back(std::move(group));  // "": no member could be read
  return EDupGrouping::kFinished;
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
