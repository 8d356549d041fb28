// The breadth-first folder walk shared by the large-file scan and the
// duplicate finder: a first-in-first-out queue of folders, every entry's
// status read without following links, symbolic links never followed, and
// only the folders the visitor accepts queued.
//
// Runs on the scanning thread; the cancel test is polled before every folder
// and every entry.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <platform/PosixHandles.h>

struct dirent;

// The steps of listing one queued folder, shared by the serial walker and the
// parallel one so both see exactly the same entries.
namespace folder_walk {

// kOther: a link, a device, a FIFO or a socket, which the walk never
// enters nor takes, but a visitor may see named (IFolderQueueVisitor::OnListing).
enum class EntryKind { kSkipped, kFolder, kFile, kOther };

// Opens a queued folder by path. The root (the caller's choice) is followed
// when it is a link; any other folder must still be the one its parent
// listed (dev/ino), never a link put in its place. Invalid when it cannot be
// opened or was swapped.
UniqueFd OpenQueuedFolder(const std::string& path, dev_t dev, ino_t ino, bool isRoot);
// Reads one listed entry's status relative to the listed folder, without
// following links: kFolder or kFile with *st filled, kOther for links and
// other kinds (*st not read where the listing tells the kind), or kSkipped
// ("." and "..", ".DS_Store", entries gone since the listing).
EntryKind ReadEntry(int dirFd, const struct dirent& entry, struct stat* st);
// "/a/b" -> "/a/b/"; "/" stays "/".
std::string WithSlash(std::string path);

}  // namespace folder_walk

class IFolderQueueVisitor {
 public:
  // One entry of a folder's listing, by name and kind (never kSkipped).
  struct ListedName {
    const char* name;
    folder_walk::EntryKind kind;
  };
  // A folder's whole listing, before any of its entries is visited
  // (folderSeq 0 is the root; folder ends in "/"). Return false to pass the
  // folder over with all it holds: none of its entries is visited. Every
  // folder's entries are visited unless a visitor says otherwise.
  virtual bool OnListing(size_t /*folderSeq*/, const std::string& /*folder*/,
                         const std::vector<ListedName>& /*entries*/) {
    return true;
  }
  // A sub-folder met in a listing (path without trailing "/"). Return true
  // to queue it: it is listed after every folder queued before it.
  virtual bool OnFolder(const std::string& path) = 0;
  // A regular file met in a listing. folder ends in "/", so its path is
  // folder + name; folderSeq numbers the listed folders from 0, so a visitor
  // can keep each folder's text once. st is read without following links.
  virtual void OnFile(size_t folderSeq, const std::string& folder, const char* name, const struct stat& st) = 0;

 protected:
  ~IFolderQueueVisitor() = default;
};

class CFolderQueueWalker {
 public:
  explicit CFolderQueueWalker(std::function<bool()> isCancelled) : m_isCancelled(std::move(isCancelled)) {}

  // Walks from root (which is followed when it is itself a link: the caller
  // chose it). False when the walk was cancelled, true when the queue ran
  // empty. Folders that cannot be opened and entries whose status cannot be
  // read are skipped.
  bool Walk(const std::string& root, IFolderQueueVisitor& visitor);

 private:
  struct QueuedFolder {
    std::string path;
    dev_t dev = 0;  // identity seen in the parent's listing; 0/0 for the root
    ino_t ino = 0;
  };
  // Lists one open folder, queueing the sub-folders the visitor accepts.
  // False when cancelled while listing.
  bool ListFolder(int dirFd, const std::string& folder, size_t seq, IFolderQueueVisitor& visitor,
                  std::deque<QueuedFolder>& queue);

  std::function<bool()> m_isCancelled;
};
