// Depth-first walks of folder trees that hold a bounded number of
// descriptors whatever the depth (a folder nested 20,000 deep must neither
// run the process out of descriptors nor be skipped).
//
// FolderChain is the path of open folders from a walk's root to the folder
// being walked. It keeps the descriptors of its first kKeptLevels folders
// and of the current one; a deeper folder's descriptor is closed when the
// walk enters a sub-folder, and reopened on the way back through ".." of
// that sub-folder, accepted only when its device and inode are the ones
// recorded on the way down; else the chain is walked down again from the
// deepest kept folder, one name at a time without following links, each
// folder checked the same way. A tree changed meanwhile so that a folder of
// the chain is no longer where it was ends the walk (ESTALE) instead of
// sending it anywhere else. Not thread-safe: one walk, one thread.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include <platform/PosixHandles.h>

namespace folder_walk {

// Folders of a chain, from its root, whose descriptors stay open; deeper
// ones are reopened through ".." on the way back up.
constexpr size_t kKeptLevels = 4;
// Most descriptors one walk holds at once: the kept levels, the current
// folder, its listing, a sub-folder being opened and two on a way back.
constexpr size_t kMaxOpenPerWalk = kKeptLevels + 5;

class FolderChain {
 public:
  // Starts at the open folder rootFd (duplicated; rootFd stays the caller's).
  explicit FolderChain(int rootFd);
  FolderChain(const FolderChain&) = delete;
  FolderChain& operator=(const FolderChain&) = delete;

  // Whether the root could be taken (its status read); nothing else works without.
  bool valid() const { return !m_levels.empty(); }
  // The descriptor of the current folder (always open while valid).
  int Current() const { return m_levels.back().fd.get(); }
  // Folders entered below the root.
  size_t Depth() const { return m_levels.size() - 1; }

  // Makes child, the opened sub-folder `name` of the current folder, the
  // current one. 0, or errno when its status cannot be read (child closed).
  int Enter(UniqueFd child, const std::string& name);
  // Back to the parent of the current folder (which must not be the root).
  // 0, or errno: ESTALE when the parent is no longer where it was.
  int Leave();

 private:
  struct Level {
    std::string name;  // in its parent; empty for the root
    dev_t dev = 0;
    ino_t ino = 0;
    UniqueFd fd;  // closed for levels past kKeptLevels while below them
  };
  int ReopenDown(size_t index);

  std::vector<Level> m_levels;
};

// What a walk does with the folders it meets.
class Visitor {
 public:
  virtual ~Visitor() = default;
  // Lists the open folder dirFd (at path): deals with its other entries and
  // appends the names of the sub-folders to walk to *folders. False ends the
  // whole walk.
  virtual bool ListFolder(int dirFd, const std::string& path, std::vector<std::string>* folders) = 0;
  // Opens the sub-folder `name` of parentFd (at path) to walk it, never
  // through a link; invalid to pass it over.
  virtual UniqueFd OpenFolder(int parentFd, const std::string& name, const std::string& path) = 0;
  // After the walk of the sub-folder `name` of parentFd (at path) ended.
  virtual void LeftFolder(int /*parentFd*/, const std::string& /*name*/, const std::string& /*path*/) {}
};

// Walks the tree below the open folder rootFd (at rootPath), depth first,
// the folder itself included; rootFd stays the caller's. 0; ECANCELED when
// the visitor ended it; another errno when the tree changed under the walk.
int Walk(int rootFd, const std::string& rootPath, Visitor& visitor);

}  // namespace folder_walk
