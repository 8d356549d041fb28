#include "scan/LargeFileWalker.h"

#include <dirent.h>
#include <fcntl.h>
#include <cstring>

#include <platform/PosixHandles.h>

#include "ZxLib.h"

namespace {

bool IsSkippedName(const char* name) {
  if (name[0] != '.') return false;
  return name[1] == '\0' || (name[1] == '.' && name[2] == '\0') || std::strcmp(name, ".DS_Store") == 0;
}

// Entry kinds that can be neither a folder nor a regular file: skipped
// without a status read, exactly as a status read would have them skipped.
bool IsOtherKind(unsigned char type) {
  return type == DT_LNK || type == DT_CHR || type == DT_BLK || type == DT_FIFO || type == DT_SOCK;
}

// "/a/b" -> "/a/b/"; "/" stays "/". No other rewriting: on this system a
// backslash is an ordinary name character, not a separator.
std::string WithSlash(std::string path) {
  if (path.empty() || path.back() != '/') path.push_back('/');
  return path;
}

}  // namespace

bool CFolderQueueWalker::Walk(const std::string& root, IFolderQueueVisitor& visitor) {
  std::deque<QueuedFolder> queue;
  queue.push_back(QueuedFolder{root, 0, 0});
  bool isRoot = true;
  for (size_t seq = 0; !queue.empty(); ++seq) {
    if (m_isCancelled()) return false;
    QueuedFolder folder = std::move(queue.front());
    queue.pop_front();
    // A queued folder is opened by path, so make sure it is still the folder
    // the parent listed: O_NOFOLLOW refuses a link put in its place, and the
    // identity check refuses anything else swapped in since.
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (isRoot ? 0 : O_NOFOLLOW);
    UniqueFd fd(::open(folder.path.c_str(), flags));
    if (!fd.valid()) continue;
    if (!isRoot) {
      struct stat st;
      if (::fstat(fd.get(), &st) != 0 || st.st_dev != folder.dev || st.st_ino != folder.ino) {
        ZXLOG_DEBUG("folder changed since it was listed, skipped: %s", folder.path.c_str());
        continue;
      }
    }
    isRoot = false;
    if (!ListFolder(fd.release(), WithSlash(std::move(folder.path)), seq, visitor, queue)) return false;
  }
  return true;
}

bool CFolderQueueWalker::ListFolder(int dirFd, const std::string& folder, size_t seq, IFolderQueueVisitor& visitor,
                                    std::deque<QueuedFolder>& queue) {
  UniqueDir dir = UniqueDir::FromFd(UniqueFd(dirFd));
  if (!dir) return true;
  const int fd = ::dirfd(dir.get());
  std::string path;
  while (struct dirent* entry = ::readdir(dir.get())) {
    if (m_isCancelled()) return false;
    if (IsSkippedName(entry->d_name) || IsOtherKind(entry->d_type)) continue;
    struct stat st;
    if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      path.assign(folder).append(entry->d_name);
      if (visitor.OnFolder(path)) queue.push_back(QueuedFolder{path, st.st_dev, st.st_ino});
    } else if (S_ISREG(st.st_mode)) {
      visitor.OnFile(seq, folder, entry->d_name, st);
    }
  }
  return true;
}
