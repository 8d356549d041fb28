// Whether a folder is the root of a mount: the one test every recursive
// delete, folder-size count and junk or duplicate walk makes before it goes
// below a folder, so none of them ever works inside another mount (a bind
// mount of the same file system included, which a device-number test alone
// does not see).
#pragma once

namespace platform {

// True when the entry `name` of the open folder parentFd (AT_FDCWD with a
// path works too) is the root of a mount, read without following a link at
// the entry and without triggering an automount. The kernel's own answer
// (statx STATX_ATTR_MOUNT_ROOT) when it gives one; else the entry's mount id
// against its parent's; a device number other than the parent's counts as
// well. False for an entry whose status cannot be read (gone: nothing to
// enter).
bool IsMountRootAt(int parentFd, const char* name);

}  // namespace platform
