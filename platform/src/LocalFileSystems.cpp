#include "platform/LocalFileSystems.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>

#include "platform/HomeConfinement.h"
#include "platform/TextFileIo.h"

namespace platform {
namespace {

constexpr size_t kMaxKernelTable = 16u << 20;  // bytes; a host with thousands of mounts has a few MB

// File systems whose files another machine serves (or the host of a
// virtual machine shares): walking them would read over the network, and
// their files are not this disk's.
const char* const kNetworkTypes[] = {
    "nfs",         "nfs4",           "cifs",          "smb3",           "smbfs",         "ncpfs",
    "sshfs",       "fuse.sshfs",     "9p",            "afs",            "coda",          "ceph",
    "fuse.ceph",   "glusterfs",      "fuse.glusterfs", "lustre",        "beegfs",        "gpfs",
    "davfs",       "fuse.davfs2",    "fuse.rclone",   "fuse.s3fs",      "fuse.gcsfuse",  "fuse.curlftpfs",
    "fuse.smbnetfs", "fuse.gvfsd-fuse", "vboxsf",     "vmhgfs",         "fuse.vmhgfs-fuse"};

// Folders where desktops mount removable media.
const char* const kRemovableMediaFolders[] = {"/media", "/run/media"};

// "\040" and the like, as the kernel writes blanks, tabs, line feeds and
// backslashes in its tables.
std::string DecodeKernelEscapes(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '3' &&
        text[i + 2] >= '0' && text[i + 2] <= '7' && text[i + 3] >= '0' && text[i + 3] <= '7') {
      out.push_back(static_cast<char>((text[i + 1] - '0') * 64 + (text[i + 2] - '0') * 8 + (text[i + 3] - '0')));
      i += 3;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// 1 or 0 from a sysfs flag file; -1 when it cannot be read.
int ReadSysfsFlagFile(const std::string& path) {
  std::string text;
  if (textfile::ReadRegularFile(path, 64, &text) != 0 || text.empty()) return -1;
  return text[0] == '0' ? 0 : (text[0] >= '1' && text[0] <= '9' ? 1 : -1);
}

std::string ResolvedPathOf(const std::string& path) {
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : std::string();
}

// sysfs folder of the mount's block device, "" when it has none (memory
// and network file systems, or a device sysfs does not list).
std::string SysfsDeviceFolder(const MountRecord& mount, const std::string& sysDir) {
  if (major(mount.device) != 0) {
    const std::string byNumber =
        sysDir + "/dev/block/" + std::to_string(major(mount.device)) + ":" + std::to_string(minor(mount.device));
    struct stat st;
    if (::stat(byNumber.c_str(), &st) == 0) return byNumber;
  }
  // btrfs and others report an anonymous device number: the source names
  // the disk.
  if (mount.source.compare(0, 5, "/dev/") == 0) {
    const std::string byName = sysDir + "/class/block/" + mount.source.substr(mount.source.rfind('/') + 1);
    struct stat st;
    if (::stat(byName.c_str(), &st) == 0) return byName;
  }
  return {};
}

bool IsRemovableDevice(const MountRecord& mount, const std::string& sysDir) {
  const std::string device = SysfsDeviceFolder(mount, sysDir);
  if (device.empty()) return false;
  int flag = ReadSysfsFlagFile(device + "/removable");
  // A partition has no flag of its own; its disk is the folder above it.
  if (flag < 0) flag = ReadSysfsFlagFile(device + "/../removable");
  if (flag == 1) return true;
  // USB disks mostly call themselves fixed; the device's place in the
  // tree (…/usb2/2-1/…/block/sdb/sdb1) tells.
  const std::string real = ResolvedPathOf(device);
  for (size_t at = real.find("/usb"); at != std::string::npos; at = real.find("/usb", at + 1))
    if (at + 4 < real.size() && real[at + 4] >= '0' && real[at + 4] <= '9') return true;
  return false;
}

}  // namespace

bool ParseMountInfoLine(const std::string& line, MountRecord* record) {
  // "36 35 98:0 /root /mount/point rw,noatime [optional fields] - ext4 /dev/sda1 rw"
  std::istringstream in(line);
  std::string id, parent, numbers, root, mountPoint, options;
  if (!(in >> id >> parent >> numbers >> root >> mountPoint >> options)) return false;
  std::string field;
  while (in >> field && field != "-") {
  }
  if (field != "-") return false;
  std::string fsType, source;
  if (!(in >> fsType)) return false;
  in >> source;  // may be missing on odd mounts
  unsigned long maj = 0, min = 0;
  char colon = 0;
  std::istringstream numberText(numbers);
  if (!(numberText >> maj >> colon >> min) || colon != ':' || mountPoint.empty() || mountPoint[0] != '/') return false;
  record->device = makedev(maj, min);
  record->mountPoint = DecodeKernelEscapes(mountPoint);
  record->fsType = fsType;
  record->source = DecodeKernelEscapes(source);
  return true;
}

std::vector<MountRecord> ReadMountTable(const std::string& mountInfoPath) {
  std::vector<MountRecord> table;
  std::string text;
  if (textfile::ReadRegularFile(mountInfoPath, kMaxKernelTable, &text) != 0) return table;
  for (const std::string& line : textfile::SplitLines(text)) {
    MountRecord record;
    if (ParseMountInfoLine(line, &record)) table.push_back(std::move(record));
  }
  return table;
}

std::vector<std::string> ReadSwapFiles(const std::string& swapsPath) {
  std::vector<std::string> files;
  std::string text;
  if (textfile::ReadRegularFile(swapsPath, kMaxKernelTable, &text) != 0) return files;
  const std::vector<std::string> lines = textfile::SplitLines(text);
  // "Filename  Type  Size  Used  Priority", then one line per swap area.
  for (size_t i = 1; i < lines.size(); ++i) {
    std::istringstream in(lines[i]);
    std::string name;
    if (!(in >> name) || name[0] != '/') continue;
    // A swap file deleted while in use is listed with this mark after its
    // name; its name may belong to a new file by now, which is kept safe
    // all the same.
    std::string file = DecodeKernelEscapes(name);
    static const std::string kDeleted = " (deleted)";
    if (file.size() > kDeleted.size() && file.compare(file.size() - kDeleted.size(), kDeleted.size(), kDeleted) == 0)
      file.resize(file.size() - kDeleted.size());
    files.push_back(std::move(file));
  }
  return files;
}

FileSystemKind ClassifyMount(const MountRecord& mount, const std::string& sysDir) {
  for (const char* type : kNetworkTypes)
    if (mount.fsType == type) return FileSystemKind::kNetwork;
  for (const char* folder : kRemovableMediaFolders)
    if (IsInsideFolder(mount.mountPoint, folder)) return FileSystemKind::kRemovable;
  return IsRemovableDevice(mount, sysDir) ? FileSystemKind::kRemovable : FileSystemKind::kLocal;
}

const MountRecord* MountHolding(const std::vector<MountRecord>& table, const std::string& path) {
  const MountRecord* best = nullptr;
  for (const MountRecord& mount : table)
    if (IsInsideFolder(path, mount.mountPoint) && (!best || mount.mountPoint.size() >= best->mountPoint.size()))
      best = &mount;
  return best;
}

CLocalFileSystems::CLocalFileSystems(const std::string& systemRoot, const std::vector<std::string>& homeFolders,
                                     const std::string& mountInfoPath, const std::string& sysDir)
    : m_table(ReadMountTable(mountInfoPath)) {
  struct stat st;
  if (::stat(systemRoot.c_str(), &st) == 0) m_allowed.insert(st.st_dev);
  for (const std::string& home : homeFolders) {
    if (::stat(home.c_str(), &st) != 0) continue;
    // Without a mount table there is nothing to tell a share by: the home
    // is the user's own.
    const MountRecord* mount = MountHolding(m_table, ResolvedPathOf(home));
    if (mount && ClassifyMount(*mount, sysDir) != FileSystemKind::kLocal) continue;
    m_allowed.insert(st.st_dev);
  }
}

std::unordered_set<std::string> CLocalFileSystems::MountPointsBelow(const std::string& walkRoot) const {
  std::string base = walkRoot;
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  std::string real = ResolvedPathOf(base);
  if (real.empty()) real = base;
  if (base == "/") base.clear();
  std::unordered_set<std::string> points;
  for (const MountRecord& mount : m_table) {
    if (mount.mountPoint == real || !IsInsideFolder(mount.mountPoint, real)) continue;
    points.insert(base + (real == "/" ? mount.mountPoint : mount.mountPoint.substr(real.size())));
  }
  return points;
}

}  // namespace platform
