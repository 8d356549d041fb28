/*
 * Reads a file system's statfs type number from an open descriptor and tests it against two fixed
 * lists; the descriptor overload of InodesNameOneFile chains the read and the test, so a failed
 * read answers false.
 */
#include "util/FileSystemMagic.h"

#include <linux/magic.h>
#include <sys/statfs.h>

namespace fs_magic {
namespace {

// Where linux/magic.h lacks them.
constexpr unsigned long kXfsMagic = 0x58465342UL;  // "XFSB"
constexpr unsigned long kBcachefsMagic = 0xca451a4eUL;
constexpr unsigned long kOcfs2Magic = 0x7461636fUL;
constexpr unsigned long kF2fsMagic = 0xF2F52010UL;

}  // namespace

unsigned long Of(int fd) {
  struct statfs fs;
  // A failed fstatfs yields 0, which neither list holds, so both predicates answer false for it.
  if (::fstatfs(fd, &fs) != 0) return 0;
  return static_cast<unsigned long>(fs.f_type);
}

bool CanShareBlocks(unsigned long magic) {
  return magic == BTRFS_SUPER_MAGIC || magic == kXfsMagic || magic == kBcachefsMagic || magic == kOcfs2Magic;
}

// XFS and btrfs are on both lists; bcachefs and OCFS2 only on the shared-blocks list.
bool InodesNameOneFile(unsigned long magic) {
  // EXT2_SUPER_MAGIC is ext3's and ext4's too.
  return magic == EXT2_SUPER_MAGIC || magic == kXfsMagic || magic == BTRFS_SUPER_MAGIC || magic == kF2fsMagic ||
         magic == TMPFS_MAGIC;
}

bool InodesNameOneFile(int fd) { return InodesNameOneFile(Of(fd)); }

}  // namespace fs_magic
