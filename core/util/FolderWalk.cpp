#include "util/FolderWalk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace folder_walk {
namespace {

constexpr int kFolderOpenFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Whether fd is the folder recorded as dev/ino.
bool IsRecordedFolder(int fd, dev_t dev, ino_t ino) {
  struct stat st;
  return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_dev == dev && st.st_ino == ino;
}

}  // namespace

FolderChain::FolderChain(int rootFd) {
  Level root;
  root.fd.reset(::fcntl(rootFd, F_DUPFD_CLOEXEC, 0));
  struct stat st;
  if (!root.fd.valid() || ::fstat(root.fd.get(), &st) != 0) return;
  root.dev = st.st_dev;
  root.ino = st.st_ino;
  m_levels.push_back(std::move(root));
}

int FolderChain::Enter(UniqueFd child, const std::string& name) {
  struct stat st;
  if (::fstat(child.get(), &st) != 0) return errno;
  // The folder left behind keeps its descriptor only within the kept levels.
  if (m_levels.size() > kKeptLevels) m_levels.back().fd.reset();
  Level level;
  level.name = name;
  level.dev = st.st_dev;
  level.ino = st.st_ino;
  level.fd = std::move(child);
  m_levels.push_back(std::move(level));
  return 0;
}

int FolderChain::Leave() {
  if (m_levels.size() < 2) return EINVAL;
  Level left = std::move(m_levels.back());
  m_levels.pop_back();
  Level& parent = m_levels.back();
  if (parent.fd.valid()) return 0;
  // ".." is never a link; it is the parent only while nobody moved the
  // folder just left, which its device and inode tell.
  UniqueFd up(::openat(left.fd.get(), "..", kFolderOpenFlags));
  left.fd.reset();
  if (up.valid() && IsRecordedFolder(up.get(), parent.dev, parent.ino)) {
    parent.fd = std::move(up);
    return 0;
  }
  return ReopenDown(m_levels.size() - 1);
}

int FolderChain::ReopenDown(size_t index) {
  size_t kept = index;
  while (!m_levels[kept].fd.valid()) --kept;  // the root is always open
  UniqueFd current;
  int from = m_levels[kept].fd.get();
  for (size_t i = kept + 1; i <= index; ++i) {
    UniqueFd next(::openat(from, m_levels[i].name.c_str(), kFolderOpenFlags));
    if (!next.valid()) return errno == ENOENT || errno == ENOTDIR || errno == ELOOP ? ESTALE : errno;
    if (!IsRecordedFolder(next.get(), m_levels[i].dev, m_levels[i].ino)) return ESTALE;
    current = std::move(next);
    from = current.get();
  }
  m_levels[index].fd = std::move(current);
  return 0;
}

int Walk(int rootFd, const std::string& rootPath, Visitor& visitor) {
  FolderChain chain(rootFd);
  if (!chain.valid()) return errno ? errno : EBADF;
  // Sub-folders still to walk, per level; the path grows and shrinks with
  // the chain (a whole path per level would cost the square of the depth).
  std::vector<std::vector<std::string>> pending(1);
  std::vector<size_t> nextIndex(1, 0);
  std::vector<size_t> pathLength(1, rootPath.size());
  std::string path = rootPath;
  if (!visitor.ListFolder(chain.Current(), path, &pending.back())) return ECANCELED;
  for (;;) {
    const size_t level = pending.size() - 1;
    if (nextIndex[level] < pending[level].size()) {
      const std::string& name = pending[level][nextIndex[level]++];
      path.resize(pathLength[level]);
      path += '/';
      path += name;
      UniqueFd child = visitor.OpenFolder(chain.Current(), name, path);
      if (!child.valid()) continue;
      if (chain.Enter(std::move(child), name) != 0) continue;
      pending.emplace_back();
      nextIndex.push_back(0);
      pathLength.push_back(path.size());
      if (!visitor.ListFolder(chain.Current(), path, &pending.back())) return ECANCELED;
      continue;
    }
    if (level == 0) return 0;
    const std::string name = pending[level - 1][nextIndex[level - 1] - 1];
    pending.pop_back();
    nextIndex.pop_back();
    pathLength.pop_back();
    if (int err = chain.Leave()) return err;
    path.resize(pathLength.back() + 1 + name.size());  // the folder just left, for the visitor
    visitor.LeftFolder(chain.Current(), name, path);
  }
}

}  // namespace folder_walk
