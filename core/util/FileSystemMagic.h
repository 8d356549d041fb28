// What a file system's type (statfs's f_type) tells the engine about its
// files. One list of each kind, asked of an open descriptor every time and
// never remembered by device: a device number is given again to the next
// file system mounted once one is unmounted (a stick pulled and another put
// in, a loop mount).
//
// Any thread; fstatfs, about a microsecond.
#pragma once

namespace fs_magic {

// The file system's type number, or 0 when it cannot be asked.
unsigned long Of(int fd);

// Whether files of a file system of this type can share blocks (reflink
// copies, snapshots): btrfs, XFS, bcachefs, OCFS2.
bool CanShareBlocks(unsigned long magic);

// Whether, on a file system of this type, a device and inode name one file
// and two of them two files, and the kernel itself sets a file's change
// time at every change of its bytes or status: the local disks' ext2/3/4,
// XFS, btrfs and F2FS, and tmpfs. Not FUSE (sshfs following the server's
// links, exfat-fuse showing two spellings of one name as two files), not
// the network file systems (NFS, SMB), whose inode numbers and times are
// the server's word, and not an overlay, which shows one file of a lower
// layer under another inode once it is copied up.
bool InodesNameOneFile(unsigned long magic);

// The same, asked of the file system holding the open descriptor; false
// when it cannot be asked.
bool InodesNameOneFile(int fd);

}  // namespace fs_magic
