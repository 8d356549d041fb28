#include "scan/LargeFileWalker.h"

#include <dirent.h>
#include <fcntl.h>
#include <cstring>
#include <vector>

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

}  // namespace

namespace folder_walk {

// No other rewriting: on this system a backslash is an ordinary name
// character, not a separator.
std::string WithSlash(std::string path) {
  if (path.empty() || path.back() != '/') path.push_back('/');
  return path;
}

UniqueFd OpenQueuedFolder(const std::string& path, dev_t dev, ino_t ino, bool isRoot) {
  // A queued folder is opened by path, so make sure it is still the folder
  // the parent listed: O_NOFOLLOW refuses a link put in its place, and the
  // identity check refuses anything else swapped in since.
  const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (isRoot ? 0 : O_NOFOLLOW);
  UniqueFd fd(::open(path.c_str(), flags));
  if (!fd.valid() || isRoot) return fd;
  struct stat st;
  if (::fstat(fd.get(), &st) != 0 || st.st_dev != dev || st.st_ino != ino) {
    ZXLOG_DEBUG("folder changed since it was listed, skipped: %s", path.c_str());
    return UniqueFd();
  }
  return fd;
}

EntryKind ReadEntry(int dirFd, const struct dirent& entry, struct stat* st) {
  if (IsSkippedName(entry.d_name)) return EntryKind::kSkipped;
  if (IsOtherKind(entry.d_type)) return EntryKind::kOther;
  if (::fstatat(dirFd, entry.d_name, st, AT_SYMLINK_NOFOLLOW) != 0) return EntryKind::kSkipped;
  if (S_ISDIR(st->st_mode)) return EntryKind::kFolder;
  return S_ISREG(st->st_mode) ? EntryKind::kFile : EntryKind::kOther;
}

}  // namespace folder_walk

using folder_walk::EntryKind;

bool CFolderQueueWalker::Walk(const std::string& root, IFolderQueueVisitor& visitor) {
  std::deque<QueuedFolder> queue;
  queue.push_back(QueuedFolder{root, 0, 0});
  bool isRoot = true;
  for (size_t seq = 0; !queue.empty(); ++seq) {
    if (m_isCancelled()) return false;
    QueuedFolder folder = std::move(queue.front());
    queue.pop_front();
    UniqueFd fd = folder_walk::OpenQueuedFolder(folder.path, folder.dev, folder.ino, isRoot);
    if (!fd.valid()) continue;
    isRoot = false;
    if (!ListFolder(fd.release(), folder_walk::WithSlash(std::move(folder.path)), seq, visitor, queue)) return false;
  }
  return true;
}

bool CFolderQueueWalker::ListFolder(int dirFd, const std::string& folder, size_t seq, IFolderQueueVisitor& visitor,
                                    std::deque<QueuedFolder>& queue) {
  UniqueDir dir = UniqueDir::FromFd(UniqueFd(dirFd));
  if (!dir) return true;
  const int fd = ::dirfd(dir.get());
  // The whole listing first: the visitor may pass the folder over by it.
  struct Entry {
    std::string name;
    EntryKind kind;
    struct stat st;
  };
  std::vector<Entry> entries;
  while (struct dirent* entry = ::readdir(dir.get())) {
    if (m_isCancelled()) return false;
    Entry listed{entry->d_name, EntryKind::kSkipped, {}};
    listed.kind = folder_walk::ReadEntry(fd, *entry, &listed.st);
    if (listed.kind != EntryKind::kSkipped) entries.push_back(std::move(listed));
  }
  std::vector<IFolderQueueVisitor::ListedName> names;
  names.reserve(entries.size());
  for (const Entry& entry : entries) names.push_back({entry.name.c_str(), entry.kind});
  if (!visitor.OnListing(seq, folder, names)) return true;
  std::string path;
  for (const Entry& entry : entries) {
    if (m_isCancelled()) return false;
    if (entry.kind == EntryKind::kFolder) {
      path.assign(folder).append(entry.name);
      if (visitor.OnFolder(path)) queue.push_back(QueuedFolder{path, entry.st.st_dev, entry.st.st_ino});
    } else if (entry.kind == EntryKind::kFile) {
      visitor.OnFile(seq, folder, entry.name.c_str(), entry.st);
    }
  }
  return true;
}
