#include "util/FolderSizePool.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <utility>

#include "ZxLib.h"
#include "util/FolderWalk.h"
#include <platform/MountPoints.h>
#include <platform/PosixHandles.h>

namespace folder_size {

UniqueFd OpenCountedFolder(int dirFd, const char* name, const std::string& path, Tally* owners) {
  if (platform::IsMountRootAt(dirFd, name)) {
    ZXLOG_INFO("folder size: mount point not counted: %s", path.c_str());
    return UniqueFd();
  }
  UniqueFd fd(::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat st;
  // Only on a failure: a folder of root's, 700, in a user's cache.
  if (!fd.valid() && owners && errno != ENOENT && ::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0)
    owners->NoteOwner(st);
  return fd;
}

namespace {

// One folder of a count: adds its own blocks and its files to *tally and
// names its sub-folders in *folders. False when *stop was found set.
bool CountEntries(int dirFd, const std::string& path, Tally* tally, std::vector<std::string>* folders,
                  const std::atomic<bool>* stop) {
  // The folder's own blocks first, as du counts them: a cache of empty
  // folders holds what deleting it frees.
  struct stat self;
  if (::fstat(dirFd, &self) == 0) tally->AddFolder(self);
  UniqueDir dir = UniqueDir::FromFd(UniqueFd(::fcntl(dirFd, F_DUPFD_CLOEXEC, 0)));
  if (!dir) return true;
  const int fd = ::dirfd(dir.get());
  while (struct dirent* entry = ::readdir(dir.get())) {
    if (stop && stop->load(std::memory_order_relaxed)) return false;
    if (IsDotOrDotDot(entry->d_name)) continue;
    if (entry->d_type == DT_DIR) {
      folders->emplace_back(entry->d_name);
      continue;
    }
    struct stat st;
    if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
      // An entry that vanished since the listing simply adds nothing.
      if (errno == ENOENT) continue;
      ZXLOG_INFO("stat error subFilePath = %s/%s", path.c_str(), entry->d_name);
      return true;
    }
    // A link counts nothing; whose it is tells what a clean may take.
    if (S_ISLNK(st.st_mode)) {
      tally->NoteOwner(st);
      continue;
    }
    if (S_ISDIR(st.st_mode)) {  // file systems that do not fill d_type
      folders->emplace_back(entry->d_name);
      continue;
    }
    tally->AddAt(fd, entry->d_name, st);
  }
  return true;
}

// The count of a whole tree, a folder at a time, with a bounded number of
// descriptors however deep it goes.
class TreeCounter : public folder_walk::Visitor {
 public:
  explicit TreeCounter(const std::atomic<bool>* stop) : m_stop(stop) {}
  Tally& tally() { return m_tally; }

  bool ListFolder(int dirFd, const std::string& path, std::vector<std::string>* folders) override {
    return CountEntries(dirFd, path, &m_tally, folders, m_stop);
  }
  UniqueFd OpenFolder(int parentFd, const std::string& name, const std::string& path) override {
    return OpenCountedFolder(parentFd, name.c_str(), path, &m_tally);
  }

 private:
  const std::atomic<bool>* m_stop;
  Tally m_tally;
};

}  // namespace

bool CountFolder(int dirFd, const std::string& path, Tally* tally,
                 const std::function<void(UniqueFd child, std::string childPath)>& enterFolder,
                 const std::atomic<bool>* stop) {
  std::vector<std::string> folders;
  if (!CountEntries(dirFd, path, tally, &folders, stop)) return false;
  // Opened one at a time after the listing: only what enterFolder keeps stays open.
  for (const std::string& name : folders) {
    if (stop && stop->load(std::memory_order_relaxed)) return false;
    std::string childPath = path + "/" + name;
    UniqueFd child = OpenCountedFolder(dirFd, name.c_str(), childPath, tally);
    if (child.valid()) enterFolder(std::move(child), std::move(childPath));
  }
  return true;
}

Tally CountTree(int dirFd, const std::string& path, const std::atomic<bool>* stop) {
  TreeCounter counter(stop);
  const int err = folder_walk::Walk(dirFd, path, counter);
  if (err && err != ECANCELED) ZXLOG_WARN("folder size not counted whole (%s): %s", std::strerror(err), path.c_str());
  return std::move(counter.tally());
}

}  // namespace folder_size

struct CFolderSizePool::Count {
  folder_size::Tally tally;  // guarded by the pool's mutex, as the two below
  size_t pending = 0;   // folders queued or being counted
  bool done = false;
};

CFolderSizePool::CFolderSizePool(unsigned threads) {
  if (threads > kMaxThreads) threads = kMaxThreads;  // within the descriptor budget
  for (unsigned i = 0; i < threads; ++i) {
    try {
      m_threads.emplace_back(&CFolderSizePool::Run, this);
    } catch (const std::system_error& e) {
      ZXLOG_WARN("folder sizes: counting thread %u not started (%s)", i, e.what());
      break;
    }
  }
}

CFolderSizePool::~CFolderSizePool() {
  {
    std::lock_guard<std::mutex> lock(m_mu);
    m_ending = true;
  }
  m_stop = true;
  m_work.notify_all();
  for (std::thread& thread : m_threads) thread.join();
}

std::shared_ptr<CFolderSizePool::Count> CFolderSizePool::Start(int parentFd, const std::string& name,
                                                               const std::string& path) {
  auto count = std::make_shared<Count>();
  UniqueFd folder = folder_size::OpenCountedFolder(parentFd, name.c_str(), path);
  if (!folder.valid() || m_threads.empty()) {
    // Counted here and now: nothing to count, or no thread to count it.
    if (folder.valid()) count->tally = folder_size::CountTree(folder.get(), path, &m_stop);
    count->done = true;
    return count;
  }
  {
    std::lock_guard<std::mutex> lock(m_mu);
    count->pending = 1;
    m_tasks.push_back(Task{count, std::move(folder), path});
  }
  m_work.notify_one();
  return count;
}

bool CFolderSizePool::Wait(const std::shared_ptr<Count>& count, const std::function<bool()>& isCancelled,
                           long long* bytes) {
  folder_size::Tally tally;
  if (!Wait(count, isCancelled, &tally)) return false;
  *bytes = tally.Total();
  return true;
}

bool CFolderSizePool::Wait(const std::shared_ptr<Count>& count, const std::function<bool()>& isCancelled,
                           folder_size::Tally* tally) {
  std::unique_lock<std::mutex> lock(m_mu);
  while (!m_done.wait_for(lock, std::chrono::milliseconds(10), [&] { return count->done; })) {
    lock.unlock();
    const bool cancelled = isCancelled();
    lock.lock();
    if (cancelled) {
      m_stop = true;
      return false;
    }
  }
  *tally = std::move(count->tally);
  return true;
}

void CFolderSizePool::Finish(Count& count, folder_size::Tally&& part) {
  bool done = false;
  {
    std::lock_guard<std::mutex> lock(m_mu);
    count.tally.Merge(std::move(part));
    done = --count.pending == 0;
    count.done = done;
  }
  if (done) m_done.notify_all();
}

void CFolderSizePool::Run() {
  for (;;) {
    Task task;
    {
      std::unique_lock<std::mutex> lock(m_mu);
      m_work.wait(lock, [&] { return m_ending || !m_tasks.empty(); });
      if (m_ending) return;
      task = std::move(m_tasks.front());
      m_tasks.pop_front();
    }
    folder_size::Tally tally;
    try {
      folder_size::CountFolder(
          task.folder.get(), task.path, &tally,
          [&](UniqueFd child, std::string childPath) {
            bool queued = false;
            {
              std::lock_guard<std::mutex> lock(m_mu);
              if (m_tasks.size() < kMaxQueuedFolders) {
                ++task.count->pending;
                m_tasks.push_back(Task{task.count, std::move(child), std::move(childPath)});
                queued = true;
              }
            }
            if (queued)
              m_work.notify_one();
            else  // the queue is full: counted here
              tally.Merge(folder_size::CountTree(child.get(), childPath, &m_stop));
          },
          &m_stop);
    } catch (const std::exception& e) {
      ZXLOG_WARN("folder size not counted whole (%s): %s", e.what(), task.path.c_str());
    }
    task.folder = UniqueFd();
    Finish(*task.count, std::move(tally));
  }
}
