// Allocated size of folder trees, counted by several threads.
//
// The count of one folder (CountFolder) is the one step both the serial
// count (CountTree, behind CCheckFile's folder sizes) and the pool use, so
// both give the same tally (util/CountedFiles.h): every file's allocated
// bytes and every folder's own, as du counts them, a file with several
// names once, links never followed (their owners noted), sub-folders
// opened below their parent, and a folder's remaining entries passed over
// at the first entry whose status cannot be read for another reason than
// its being gone. A sub-folder that is the root of another mount (a bind
// mount, a tmpfs) is not counted: a clean of the folder leaves it, so its
// bytes would never be freed.
//
// CFolderSizePool: the scanning thread starts a count per folder it will
// report (Start) and waits for each in the order it reports them (Wait);
// the pool's threads list the folders of all started counts, a folder each
// at a time. Threads are started by the constructor on the scanning thread
// (so they read with its file-system identity, which Linux copies to a new
// thread) and joined by the destructor. A count reads every folder through
// its own descriptor; at most kMaxQueuedFolders sub-folders wait open in the
// queue, beyond which a thread counts a sub-folder's tree itself (with
// CountTree's bound): the pool holds at most kMaxQueuedFolders descriptors
// and kMaxOpenPerWalk per thread, whatever the depth, and has no more
// threads than keep that within kDescriptorBudget.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <platform/PosixHandles.h>

#include "util/CountedFiles.h"
#include "util/FolderWalk.h"

namespace folder_size {

// Opens the folder `name` of the open folder dirFd (at path, for log lines)
// to count it, never through a link; invalid when it cannot be opened or is
// the root of a mount. A folder of a count that cannot be opened (for want
// of rights) adds nothing to it, but its owner is noted in *owners when
// given (Tally::AllOwnedBy).
UniqueFd OpenCountedFolder(int dirFd, const char* name, const std::string& path, Tally* owners = nullptr);
// One folder of a count: adds its own blocks and its files to *tally and hands every
// sub-folder, opened (one at a time, after the listing), to enterFolder, in
// listing order. False when *stop was found set (the count is then
// incomplete).
bool CountFolder(int dirFd, const std::string& path, Tally* tally,
                 const std::function<void(UniqueFd child, std::string childPath)>& enterFolder,
                 const std::atomic<bool>* stop);
// The whole tree below an open folder, on the calling thread, holding at
// most folder_walk::kMaxOpenPerWalk descriptors whatever its depth.
Tally CountTree(int dirFd, const std::string& path, const std::atomic<bool>* stop);

}  // namespace folder_size

class CFolderSizePool {
 public:
  struct Count;  // one started count

  explicit CFolderSizePool(unsigned threads);
  ~CFolderSizePool();
  CFolderSizePool(const CFolderSizePool&) = delete;
  CFolderSizePool& operator=(const CFolderSizePool&) = delete;

  unsigned StartedThreads() const { return static_cast<unsigned>(m_threads.size()); }

  // Starts counting the folder `name` of the open folder parentFd (never
  // through a link; one that cannot be opened, or a mount root, counts 0).
  // path names it in log lines.
  std::shared_ptr<Count> Start(int parentFd, const std::string& name, const std::string& path);
  // Waits for a started count, testing isCancelled every 10 ms, and takes
  // its tally. False when cancelled: every count stops, and *tally is left
  // alone.
  bool Wait(const std::shared_ptr<Count>& count, const std::function<bool()>& isCancelled, folder_size::Tally* tally);
  // The same for the count's bytes alone (each file once within it).
  bool Wait(const std::shared_ptr<Count>& count, const std::function<bool()>& isCancelled, long long* bytes);

  static constexpr size_t kMaxQueuedFolders = 16;
  // The most descriptors the whole pool holds open at once.
  static constexpr size_t kDescriptorBudget = 64;
  static constexpr unsigned kMaxThreads =
      static_cast<unsigned>((kDescriptorBudget - kMaxQueuedFolders) / folder_walk::kMaxOpenPerWalk);
  static_assert(kMaxThreads >= 1, "the budget must leave room for one counting thread");

 private:
  struct Task {
    std::shared_ptr<Count> count;
    UniqueFd folder;
    std::string path;
  };
  void Run();
  void Finish(Count& count, folder_size::Tally&& part);

  std::mutex m_mu;
  std::condition_variable m_work;  // threads wait here for folders
  std::condition_variable m_done;  // the scanning thread waits here for counts
  std::deque<Task> m_tasks;
  bool m_ending = false;
  std::atomic<bool> m_stop{false};  // read between entries by the counting threads
  std::vector<std::thread> m_threads;
};
