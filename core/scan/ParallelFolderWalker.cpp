#include "scan/ParallelFolderWalker.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "ZxLib.h"
#include <platform/MountPoints.h>

namespace {

using folder_walk::EntryKind;

// How many queued folders the listing threads may work ahead of the
// scanning thread, per thread.
constexpr size_t kWindowPerThread = 32;
// How long the scanning thread waits for a listing between two cancel tests.
constexpr std::chrono::milliseconds kCancelPoll{10};

struct ListedEntry {
  struct stat st;
  size_t nameAt;  // offset of the entry's name (ending in '\0') in Listing::names
  EntryKind kind;  // st is read for a folder or a file only
};

// One folder's entries. Listings are recycled between folders, so after the
// first few a walk allocates nothing per folder.
struct Listing {
  bool done = false;
  bool opened = false;  // false: the folder could not be opened, or was swapped
  std::vector<ListedEntry> entries;
  std::string names;

  void Clear() {
    done = opened = false;
    entries.clear();
    names.clear();
  }
  const char* NameOf(const ListedEntry& entry) const { return names.c_str() + entry.nameAt; }
};

struct QueuedFolder {
  size_t seq = 0;  // position in the walk's queue, from 0 (the root)
  std::string path;
  dev_t dev = 0;
  ino_t ino = 0;
};

// Everything the scanning thread and the listing threads share; every member
// but the constants is guarded by mu.
class CWalkQueue {
 public:
  explicit CWalkQueue(size_t window) : m_window(window) {}

  // Scanning thread: queues a folder; its listing comes back in seq order.
  void Push(QueuedFolder folder) {
    {
      std::lock_guard<std::mutex> lock(m_mu);
      m_listings.emplace_back();
      m_folders.push_back(std::move(folder));
    }
    m_work.notify_one();
  }

  // Scanning thread: the next listing in queue order once it is done.
  // Returns false when there is nothing left to wait for (*out untouched)
  // and sets *timedOut when the wait ended without one.
  bool TakeNext(Listing* out, bool* timedOut) {
    std::unique_lock<std::mutex> lock(m_mu);
    *timedOut = false;
    if (m_listings.empty()) return false;
    if (!m_done.wait_for(lock, kCancelPoll, [&] { return m_listings.front().done; })) {
      *timedOut = true;
      return false;
    }
    *out = std::move(m_listings.front());
    m_listings.pop_front();
    ++m_firstSeq;
    lock.unlock();
    // One more folder may now fall inside the window.
    m_work.notify_one();
    return true;
  }

  // Scanning thread: ends the walk; listing threads return at their next
  // test.
  void Finish() {
    {
      std::lock_guard<std::mutex> lock(m_mu);
      m_finished = true;
    }
    m_work.notify_all();
  }

  // Scanning thread: gives back a listing it is done with.
  void Recycle(Listing listing) {
    listing.Clear();
    std::lock_guard<std::mutex> lock(m_mu);
    m_spare.push_back(std::move(listing));
  }

  // Listing thread: the next folder to list and an empty listing to fill, or
  // false when the walk ended.
  bool Claim(QueuedFolder* out, Listing* listing) {
    std::unique_lock<std::mutex> lock(m_mu);
    m_work.wait(lock, [&] {
      return m_finished || (!m_folders.empty() && m_folders.front().seq < m_firstSeq + m_window);
    });
    if (m_finished) return false;
    *out = std::move(m_folders.front());
    m_folders.pop_front();
    if (!m_spare.empty()) {
      *listing = std::move(m_spare.back());
      m_spare.pop_back();
    } else {
      listing->Clear();
    }
    return true;
  }

  // Listing thread: hands a listing back.
  void Deliver(size_t seq, Listing listing) {
    {
      std::lock_guard<std::mutex> lock(m_mu);
      listing.done = true;
      // The scanning thread waits for listing seq before it moves past it,
      // so its slot is still there.
      m_listings[seq - m_firstSeq] = std::move(listing);
    }
    m_done.notify_one();
  }

  bool Finished() {
    std::lock_guard<std::mutex> lock(m_mu);
    return m_finished;
  }

 private:
  const size_t m_window;
  std::mutex m_mu;
  std::condition_variable m_work;  // listing threads wait here for folders
  std::condition_variable m_done;  // the scanning thread waits here for listings
  std::deque<QueuedFolder> m_folders;  // queued, not yet claimed, in seq order
  std::deque<Listing> m_listings;      // m_listings[i] is folder m_firstSeq + i
  std::vector<Listing> m_spare;        // emptied listings, their memory kept
  size_t m_firstSeq = 0;
  bool m_finished = false;
};

// Logs a mount root a walk passes over.
void NoteMountRootPassedOver(const std::string& path) { ZXLOG_INFO("walk: mount point not entered: %s", path.c_str()); }

// The serial walk's visitor with mount roots held back (the listing threads
// of the parallel walk leave them out of their listings instead).
class CMountRootFilter : public IFolderQueueVisitor {
 public:
  explicit CMountRootFilter(IFolderQueueVisitor& visitor) : m_visitor(visitor) {}
  bool OnListing(size_t folderSeq, const std::string& folder, const std::vector<ListedName>& entries) override {
    return m_visitor.OnListing(folderSeq, folder, entries);
  }
  bool OnFolder(const std::string& path) override {
    if (platform::IsMountRootAt(AT_FDCWD, path.c_str())) {
      NoteMountRootPassedOver(path);
      return false;
    }
    return m_visitor.OnFolder(path);
  }
  void OnFile(size_t folderSeq, const std::string& folder, const char* name, const struct stat& st) override {
    m_visitor.OnFile(folderSeq, folder, name, st);
  }

 private:
  IFolderQueueVisitor& m_visitor;
};

// Reads one folder's entries into an empty listing, in the order the
// folder's listing gives them; with stopAtMountRoots, sub-folders that are
// mount roots are left out.
void ListFolder(const QueuedFolder& folder, CWalkQueue& queue, Listing& listing, bool stopAtMountRoots) {
  UniqueFd fd = folder_walk::OpenQueuedFolder(folder.path, folder.dev, folder.ino, folder.seq == 0);
  UniqueDir dir = UniqueDir::FromFd(std::move(fd));
  if (!dir) return;
  listing.opened = true;
  const int dirFd = ::dirfd(dir.get());
  size_t count = 0;
  while (struct dirent* entry = ::readdir(dir.get())) {
    // A walk ended (cancelled) stops the listing within a few entries.
    if ((++count & 63) == 0 && queue.Finished()) break;
    listing.entries.emplace_back();
    ListedEntry& listed = listing.entries.back();
    const EntryKind kind = folder_walk::ReadEntry(dirFd, *entry, &listed.st);
    if (kind == EntryKind::kSkipped) {
      listing.entries.pop_back();
      continue;
    }
    if (stopAtMountRoots && kind == EntryKind::kFolder && platform::IsMountRootAt(dirFd, entry->d_name)) {
      NoteMountRootPassedOver(folder_walk::WithSlash(folder.path) + entry->d_name);
      listing.entries.pop_back();
      continue;
    }
    listed.nameAt = listing.names.size();
    listed.kind = kind;
    listing.names.append(entry->d_name).push_back('\0');
  }
}

void ListingThread(CWalkQueue& queue, bool stopAtMountRoots) {
  QueuedFolder folder;
  Listing listing;
  while (queue.Claim(&folder, &listing)) {
    try {
      ListFolder(folder, queue, listing, stopAtMountRoots);
    } catch (const std::exception& e) {
      // Out of memory for one listing: the folder is passed over as one that
      // cannot be read, and the walk goes on.
      ZXLOG_WARN("folder not listed (%s): %s", e.what(), folder.path.c_str());
      listing.Clear();
    }
    queue.Deliver(folder.seq, std::move(listing));
  }
}

// Ends the walk and joins the listing threads whichever way Walk leaves.
class CThreadsJoiner {
 public:
  explicit CThreadsJoiner(CWalkQueue& queue) : m_queue(queue) {}
  ~CThreadsJoiner() {
    m_queue.Finish();
    for (std::thread& thread : threads)
      if (thread.joinable()) thread.join();
  }
  std::vector<std::thread> threads;

 private:
  CWalkQueue& m_queue;
};

}  // namespace

bool CParallelFolderWalker::Walk(const std::string& root, IFolderQueueVisitor& visitor) {
  m_started = 0;
  CMountRootFilter filtered(visitor);
  IFolderQueueVisitor& serialVisitor = m_stopAtMountRoots ? static_cast<IFolderQueueVisitor&>(filtered) : visitor;
  if (m_threads <= 1) return CFolderQueueWalker(m_isCancelled).Walk(root, serialVisitor);

  CWalkQueue queue(kWindowPerThread * m_threads);
  CThreadsJoiner joiner(queue);
  for (unsigned i = 0; i < m_threads; ++i) {
    try {
      joiner.threads.emplace_back(ListingThread, std::ref(queue), m_stopAtMountRoots);
    } catch (const std::system_error& e) {
      ZXLOG_WARN("folder walk: listing thread %u not started (%s)", i, e.what());
      break;
    }
  }
  m_started = static_cast<unsigned>(joiner.threads.size());
  if (m_started == 0) return CFolderQueueWalker(m_isCancelled).Walk(root, serialVisitor);

  size_t queued = 0;
  queue.Push(QueuedFolder{queued++, root, 0, 0});
  std::string folder;
  std::string path;
  std::deque<std::string> paths{root};  // the queued folders' paths, in seq order
  std::vector<IFolderQueueVisitor::ListedName> names;  // the listing at hand, for OnListing
  for (size_t seq = 0;; ++seq) {
    if (m_isCancelled()) return false;
    Listing listing;
    bool timedOut = false;
    while (!queue.TakeNext(&listing, &timedOut)) {
      if (!timedOut) return true;  // the queue ran empty
      if (m_isCancelled()) return false;
    }
    folder = folder_walk::WithSlash(std::move(paths.front()));
    paths.pop_front();
    names.clear();
    for (const ListedEntry& entry : listing.entries) names.push_back({listing.NameOf(entry), entry.kind});
    if (!visitor.OnListing(seq, folder, names)) {
      queue.Recycle(std::move(listing));
      continue;
    }
    for (const ListedEntry& entry : listing.entries) {
      if (m_isCancelled()) return false;
      const char* name = listing.NameOf(entry);
      if (entry.kind == EntryKind::kFolder) {
        path.assign(folder).append(name);
        if (visitor.OnFolder(path)) {
          paths.push_back(path);
          queue.Push(QueuedFolder{queued++, path, entry.st.st_dev, entry.st.st_ino});
        }
      } else if (entry.kind == EntryKind::kFile) {
        visitor.OnFile(seq, folder, name, entry.st);
      }
    }
    queue.Recycle(std::move(listing));
  }
}
