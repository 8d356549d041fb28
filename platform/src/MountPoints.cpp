#include "platform/MountPoints.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>
#include <string>

namespace platform {

namespace {

// The status of the folder that holds `name`: parentFd itself, or for a
// name with slashes the folder its last component lies in.
bool ParentStatus(int parentFd, const char* name, struct statx* out) {
  const char* slash = std::strrchr(name, '/');
  if (!slash) return ::statx(parentFd, "", AT_EMPTY_PATH | AT_NO_AUTOMOUNT, STATX_MNT_ID, out) == 0;
  const std::string folder = slash == name ? std::string("/") : std::string(name, slash);
  return ::statx(parentFd, folder.c_str(), AT_NO_AUTOMOUNT, STATX_MNT_ID, out) == 0;
}

}  // namespace

bool IsMountRootAt(int parentFd, const char* name) {
  if (!name || !*name) return false;
  struct statx entry;
  if (::statx(parentFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_MNT_ID, &entry) != 0) return false;
  if (entry.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) {
    if (entry.stx_attributes & STATX_ATTR_MOUNT_ROOT) return true;
  }
  struct statx parent;
  if (!ParentStatus(parentFd, name, &parent)) return false;
  if (entry.stx_dev_major != parent.stx_dev_major || entry.stx_dev_minor != parent.stx_dev_minor) return true;
  // Kernels before 5.8 give neither the attribute nor the mount id.
  return (entry.stx_mask & STATX_MNT_ID) && (parent.stx_mask & STATX_MNT_ID) && entry.stx_mnt_id != parent.stx_mnt_id;
}

}  // namespace platform
