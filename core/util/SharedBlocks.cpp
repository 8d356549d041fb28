#include "util/SharedBlocks.h"

#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <platform/PosixHandles.h>

#include "util/FileSystemMagic.h"

namespace shared_blocks {
namespace {

// Non-blocking, so a FIFO put in the file's place cannot hold the caller;
// without moving its access time where the caller may.
UniqueFd OpenForExtents(int dirFd, const char* name) {
  constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
  UniqueFd fd(::openat(dirFd, name, kFlags | O_NOATIME));
  if (!fd.valid() && errno == EPERM) fd = UniqueFd(::openat(dirFd, name, kFlags));
  return fd;
}

}  // namespace

bool FileSystemCanShare(int fd) {
  // Asked of every file, never remembered by device (FileSystemMagic.h).
  return fs_magic::CanShareBlocks(fs_magic::Of(fd));
}

bool FileSharesBlocks(int fd) { return (FileExtentNotes(fd, kExtentShared, false) & kExtentShared) != 0; }

unsigned FileExtentNotes(int fd, unsigned wanted, bool sync) {
  // The extents in batches, until each wanted note is seen. The request is
  // the header and its extents, laid out as the kernel reads them.
  constexpr unsigned kBatch = 32;
  constexpr size_t kBytes = sizeof(struct fiemap) + kBatch * sizeof(struct fiemap_extent);
  alignas(struct fiemap) unsigned char buffer[kBytes];
  auto* map = reinterpret_cast<struct fiemap*>(buffer);
  unsigned seen = 0;
  __u64 start = 0;
  for (;;) {
    std::memset(buffer, 0, sizeof buffer);
    map->fm_start = start;
    map->fm_length = FIEMAP_MAX_OFFSET - start;
    map->fm_extent_count = kBatch;
    // Once is enough: the pages are on the disk after the first batch.
    map->fm_flags = sync && start == 0 ? FIEMAP_FLAG_SYNC : 0;
    if (::ioctl(fd, FS_IOC_FIEMAP, map) != 0) return seen;
    const unsigned mapped = map->fm_mapped_extents < kBatch ? map->fm_mapped_extents : kBatch;
    if (mapped == 0) return seen;
    for (unsigned i = 0; i < mapped; ++i) {
      const struct fiemap_extent& extent = map->fm_extents[i];
      if (extent.fe_flags & FIEMAP_EXTENT_SHARED) seen |= kExtentShared;
      if (extent.fe_flags & FIEMAP_EXTENT_ENCODED) seen |= kExtentEncoded;
      if ((seen & wanted) == wanted || (extent.fe_flags & FIEMAP_EXTENT_LAST)) return seen & wanted;
    }
    const struct fiemap_extent& last = map->fm_extents[mapped - 1];
    if (last.fe_logical + last.fe_length <= start) return seen & wanted;  // no progress: the file system misreports
    start = last.fe_logical + last.fe_length;
  }
}

namespace {

// The notes of the regular file `name` of dirFd whose status is st, on a
// file system that can share blocks; 0 for anything else.
unsigned ExtentNotesAt(int dirFd, const char* name, const struct stat& st, unsigned wanted, bool sync) {
  if (!S_ISREG(st.st_mode) || st.st_blocks == 0) return 0;
  // The folder's file system is the file's (a regular file is never a
  // mount point): most files are on one that shares nothing and are never
  // opened. A path is asked by its name: a file put in its place since is
  // found out once opened.
  struct statfs fs;
  const int asked = dirFd == AT_FDCWD ? ::statfs(name, &fs) : ::fstatfs(dirFd, &fs);
  if (asked != 0 || !fs_magic::CanShareBlocks(static_cast<unsigned long>(fs.f_type))) return 0;
  UniqueFd fd = OpenForExtents(dirFd, name);
  if (!fd.valid()) return 0;
  struct stat opened;
  // The very file whose status the caller read, not what replaced it since.
  if (::fstat(fd.get(), &opened) != 0 || opened.st_dev != st.st_dev || opened.st_ino != st.st_ino) return 0;
  return FileExtentNotes(fd.get(), wanted, sync);
}

}  // namespace

bool SharesBlocksAt(int dirFd, const char* name, const struct stat& st) {
  return ExtentNotesAt(dirFd, name, st, kExtentShared, false) != 0;
}

bool SharesBlocks(const std::string& path, const struct stat& st) {
  return SharesBlocksAt(AT_FDCWD, path.c_str(), st);
}

unsigned ExtentNotesOf(const std::string& path, const struct stat& st) {
  return ExtentNotesAt(AT_FDCWD, path.c_str(), st, kExtentShared | kExtentEncoded, true);
}

}  // namespace shared_blocks
