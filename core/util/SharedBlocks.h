// Whether deleting a file gives its blocks back to the disk. Where files
// share blocks (copies made with reflink, as "cp --reflink" makes them on
// btrfs and XFS; files of a btrfs snapshot), a block another file shares
// stays on the disk when the file goes. The kernel marks such extents
// (FIEMAP_EXTENT_SHARED); only file systems that can share blocks are asked,
// so elsewhere no file is opened for it. Where the file system compresses
// (btrfs mounted with compress=), a file holds fewer blocks than its status
// counts, and its extents say so (FIEMAP_EXTENT_ENCODED).
//
// Any thread: the one table below (file systems seen, by device) has a lock.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

namespace shared_blocks {

// Whether files of the file system that holds the open descriptor fd can
// share blocks: btrfs, XFS, bcachefs, OCFS2 (fstatfs, about a microsecond).
bool FileSystemCanShare(int fd);

// What the kernel says of the extents of a file (FIEMAP), as bits.
enum ExtentNote : unsigned {
  kExtentShared = 1,   // FIEMAP_EXTENT_SHARED: another file shares the blocks
  kExtentEncoded = 2,  // FIEMAP_EXTENT_ENCODED: stored compressed (btrfs compress=)
};

// Whether an extent of the open regular file is shared with another file.
// False when the file system does not say (no FIEMAP).
bool FileSharesBlocks(int fd);

// The notes of `wanted` that some extent of the open regular file carries
// (the walk stops once each is seen); 0 when the file system does not say.
// With sync the file's pages not yet on the disk are written first
// (FIEMAP_FLAG_SYNC): a compressing file system compresses only then, and
// reports what it has not written as delayed, never as encoded.
unsigned FileExtentNotes(int fd, unsigned wanted, bool sync);

// The regular file `name` of the open folder dirFd, whose status (read
// without following links) is st: whether another file shares its blocks.
// False for anything but a regular file holding blocks, on a file system that
// cannot share them, and for a file that cannot be opened (nothing tells).
bool SharesBlocksAt(int dirFd, const char* name, const struct stat& st);

// The same for a path (not followed at its last component).
bool SharesBlocks(const std::string& path, const struct stat& st);

// Both notes of the regular file at path (not followed at its last
// component), whose status is st, its pages written first: what the
// large-file scan says of a file it lists. 0 wherever SharesBlocks asks
// nothing: of the file systems it asks, btrfs and bcachefs compress.
unsigned ExtentNotesOf(const std::string& path, const struct stat& st);

}  // namespace shared_blocks
