// Whether deleting a file gives its blocks back to the disk. Where files
// share blocks (copies made with reflink, as "cp --reflink" makes them on
// btrfs and XFS; files of a btrfs snapshot), a block another file shares
// stays on the disk when the file goes. The kernel marks such extents
// (FIEMAP_EXTENT_SHARED); only file systems that can share blocks are asked,
// so elsewhere no file is opened for it.
//
// Any thread: the one table below (file systems seen, by device) has a lock.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

namespace shared_blocks {

// Whether files of the file system that holds the open descriptor fd (of
// device dev) can share blocks: btrfs, XFS, bcachefs, OCFS2. Asked once per
// device for the process.
bool FileSystemCanShare(dev_t dev, int fd);

// Whether an extent of the open regular file is shared with another file.
// False when the file system does not say (no FIEMAP).
bool FileSharesBlocks(int fd);

// The regular file `name` of the open folder dirFd, whose status (read
// without following links) is st: whether another file shares its blocks.
// False for anything but a regular file holding blocks, on a file system that
// cannot share them, and for a file that cannot be opened (nothing tells).
bool SharesBlocksAt(int dirFd, const char* name, const struct stat& st);

// The same for a path (not followed at its last component).
bool SharesBlocks(const std::string& path, const struct stat& st);

}  // namespace shared_blocks
