// Which mounted file systems a whole-disk walk may enter: the one of the
// system root and the ones that hold the user's home, never one served by
// another machine (NFS, SMB, sshfs...) nor one on a removable disk. The
// Linux counterpart of a Mac walk that never goes into /Volumes.
//
// The mount table is the process's own (/proc/self/mountinfo), read once
// when the set is made; its mount points are real paths as this process
// sees them. Block devices are looked up in sysfs under a given folder
// ("/sys", or a fixture's).
#pragma once

#include <sys/types.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace platform {

inline constexpr const char* kOwnMountInfo = "/proc/self/mountinfo";

enum class FileSystemKind { kLocal, kNetwork, kRemovable };

// One line of a mountinfo text.
struct MountRecord {
  dev_t device = 0;        // major:minor of the mounted file system
  std::string mountPoint;  // octal escapes (\040 for a blank) decoded
  std::string fsType;      // "ext4", "nfs4", "fuse.sshfs"...
  std::string source;      // "/dev/sdb1", "server:/export"...
};

// False for a line that is not a mountinfo line.
bool ParseMountInfoLine(const std::string& line, MountRecord* record);
// Every well-formed line of the file, in mount order; empty when it cannot
// be read.
std::vector<MountRecord> ReadMountTable(const std::string& mountInfoPath);

// The files and partitions the kernel swaps to, from a /proc/swaps text;
// empty when it cannot be read.
std::vector<std::string> ReadSwapFiles(const std::string& swapsPath);

// Network by the file-system type; removable when the mount lies in a
// removable-media folder (/media, /run/media) or sysfs under sysDir calls
// its block device (or the disk of its partition) removable or reaches it
// through USB; local otherwise (memory file systems included).
FileSystemKind ClassifyMount(const MountRecord& mount, const std::string& sysDir);

// The mount that holds the resolved absolute path: the one mounted last on
// the longest mount point that is the path or a folder above it. Null when
// none is (an empty table).
const MountRecord* MountHolding(const std::vector<MountRecord>& table, const std::string& path);

class CLocalFileSystems {
 public:
  // systemRoot's file system is always allowed: it is the disk the system
  // runs from. Each of homeFolders adds its own file system unless that is
  // a network or removable one. Folders that cannot be read add nothing.
  CLocalFileSystems(const std::string& systemRoot, const std::vector<std::string>& homeFolders,
                    const std::string& mountInfoPath, const std::string& sysDir);

  bool Allows(dev_t device) const { return m_allowed.count(device) != 0; }
  const std::unordered_set<dev_t>& AllowedDevices() const { return m_allowed; }

  // The places below walkRoot where another file system may start: the
  // mount points of the table, as paths that begin with walkRoot as given
  // (walkRoot may itself be reached through a link). Any other folder of a
  // walk lies on the file system of the folder above it.
  std::unordered_set<std::string> MountPointsBelow(const std::string& walkRoot) const;

 private:
  std::vector<MountRecord> m_table;
  std::unordered_set<dev_t> m_allowed;
};

}  // namespace platform
