#include "util/CheckFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include <plist/plist.h>

#include <platform/FileSystemIdentity.h>
#include <platform/HomeConfinement.h>
#include <platform/LinuxPlaces.h>
#include <platform/LocalFileSystems.h>
#include <platform/MountPoints.h>
#include <platform/PathRules.h>
#include <platform/PropertyList.h>
#include <platform/Settings.h>
#include <platform/ToolRunner.h>

#include "ZxLib.h"
#include "util/FolderSizePool.h"
#include "util/FolderWalk.h"
#include "util/TransformData.h"
#include <platform/PosixHandles.h>

#include "BrevoxCore/DeleteRule.h"

namespace {

// Apparent bytes (st_size) of the files of a tree, links never followed,
// other mounts below it left out (as for deletes); a bounded number of
// descriptors whatever the depth.
class ByteSizeCounter : public folder_walk::Visitor {
 public:
  long long bytes() const { return m_bytes; }

  bool ListFolder(int dirFd, const std::string& /*path*/, std::vector<std::string>* folders) override {
    UniqueDir dir = UniqueDir::FromFd(UniqueFd(::fcntl(dirFd, F_DUPFD_CLOEXEC, 0)));
    if (!dir) return true;
    while (struct dirent* entry = ::readdir(dir.get())) {
      if (IsDotOrDotDot(entry->d_name)) continue;
      struct stat st;
      if (::fstatat(::dirfd(dir.get()), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
      if (S_ISLNK(st.st_mode)) continue;
      if (S_ISDIR(st.st_mode))
        folders->emplace_back(entry->d_name);
      else
        m_bytes += st.st_size;
    }
    return true;
  }
  UniqueFd OpenFolder(int parentFd, const std::string& name, const std::string& /*path*/) override {
    if (platform::IsMountRootAt(parentFd, name.c_str())) return UniqueFd();
    return UniqueFd(::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  }

 private:
  long long m_bytes = 0;
};

long long ByteSizeAt(int dirFd, const std::string& path) {
  ByteSizeCounter counter;
  const int err = folder_walk::Walk(dirFd, path, counter);
  if (err) ZXLOG_WARN("folder size not counted whole (%s): %s", std::strerror(err), path.c_str());
  return counter.bytes();
}

// What a delete answers for a folder it leaves because another mount sits
// there (a bind mount, a tmpfs, a share): EXDEV, as rename(2) answers for a
// move across mounts, so the failure tells "another mount" apart from the
// EBUSY or ENOTEMPTY the system itself gives.
constexpr int kMountNotEntered = EXDEV;

// Opens the folder `name` of parentFd (at path, for log lines) to empty
// it, never through a link and never into another mount: a mount root is
// logged and left (*err kMountNotEntered); else *err is the errno of a
// failed open.
UniqueFd OpenFolderToEmpty(int parentFd, const std::string& name, const std::string& path, int* err) {
  if (platform::IsMountRootAt(parentFd, name.c_str())) {
    ZXLOG_WARN("delete: mount point left with all it holds: %s", path.c_str());
    *err = kMountNotEntered;
    return UniqueFd();
  }
  UniqueFd fd(::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  *err = fd.valid() ? 0 : errno;
  return fd;
}

// Empties a folder tree depth first, never following a link and never
// entering another mount: a folder that is the root of a mount stays with
// everything it holds. A bounded number of descriptors whatever the depth.
// Remembers the first errno met.
class TreeRemover : public folder_walk::Visitor {
 public:
  int firstError() const { return m_firstError; }
  void Note(int err) {
    if (err && !m_firstError) m_firstError = err;
  }

  bool ListFolder(int dirFd, const std::string& /*path*/, std::vector<std::string>* folders) override {
    UniqueDir dir = UniqueDir::FromFd(UniqueFd(::fcntl(dirFd, F_DUPFD_CLOEXEC, 0)));
    if (!dir) {
      Note(errno);
      return true;
    }
    // Names first: removing while reading may make readdir skip entries.
    std::vector<std::string> others;
    while (struct dirent* entry = ::readdir(dir.get())) {
      if (IsDotOrDotDot(entry->d_name)) continue;
      if (entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN)
        folders->emplace_back(entry->d_name);  // OpenFolder tells folders from the rest safely
      else
        others.emplace_back(entry->d_name);
    }
    for (const std::string& other : others)
      if (::unlinkat(dirFd, other.c_str(), 0) != 0 && errno != ENOENT) Note(errno);
    return true;
  }

  UniqueFd OpenFolder(int parentFd, const std::string& name, const std::string& path) override {
    int err = 0;
    UniqueFd fd = OpenFolderToEmpty(parentFd, name, path, &err);
    if (fd.valid() || err == ENOENT) return fd;
    if (err == kMountNotEntered) {
      Note(err);
      return fd;
    }
    if (err == ENOTDIR || err == ELOOP) {  // a file or a link: the entry itself goes
      if (::unlinkat(parentFd, name.c_str(), 0) != 0 && errno != ENOENT) Note(errno);
      return fd;
    }
    // An unreadable folder may still be empty.
    if (::unlinkat(parentFd, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) Note(err);
    return fd;
  }

  void LeftFolder(int parentFd, const std::string& name, const std::string& /*path*/) override {
    if (::unlinkat(parentFd, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) Note(errno);
  }

 private:
  int m_firstError = 0;
};

// Removes the entry `name` of the open folder dirFd (at path, for log lines)
// with everything below it (TreeRemover's rules). Returns the first errno
// met (0 when everything went).
int RemoveEntryAt(int dirFd, const char* name, const std::string& path) {
  TreeRemover remover;
  UniqueFd fd = remover.OpenFolder(dirFd, name, path);
  if (!fd.valid()) return remover.firstError();
  const int err = folder_walk::Walk(fd.get(), path, remover);
  fd.reset();
  remover.Note(err);
  if (!err) remover.LeftFolder(dirFd, name, path);
  return remover.firstError();
}

// Opens the folder that holds the last component of path and names that
// component. In a root process every folder on the way is opened without
// following links, one component at a time: a folder of the path that a
// user swaps for a link after the request was checked cannot send the
// deletion elsewhere (such a path fails with ELOOP or ENOTDIR). The walk
// starts at "/", or, for a thread acting for a user (the task server
// cleaning in a home), at that user's home folder when the path lies in
// it, whose own path may hold links. Any other process opens the folder by
// its path, as the user's own rights bound what a deletion can reach.
int OpenParentFolder(const std::string& path, UniqueFd* parent, std::string* name) {
  const auto slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  *name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (::geteuid() != 0 || folder[0] != '/') {
    parent->reset(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return parent->valid() ? 0 : errno;
  }
  const std::string home = platform::ActingUserHome();
  const std::string base = !home.empty() && platform::IsInsideFolder(folder, home) ? home : "/";
  parent->reset(platform::OpenBelow(base, folder, O_RDONLY | O_DIRECTORY));
  return parent->valid() ? 0 : errno;
}

struct ProtectedList {
  std::mutex lock;
  std::string home;
  std::string sysroot;
  uid_t user = 0;  // the file-system user it was built for: whose homes are "other"
  bool built = false;
  std::vector<std::string> entries;  // each protects itself and what lies inside it
  std::vector<std::string> folders;  // the same, the home left out
  std::vector<std::string> swapFiles;  // matched as whole paths, wherever they lie
  std::vector<std::string> pictures;  // the home's pictures folders, for their photo libraries
  std::vector<std::string> otherHomes;  // every other user's home (platform::OtherUsersHomes)
};

ProtectedList& Protected() {
  static ProtectedList* list = new ProtectedList();  // lives until exit
  return *list;
}

// The kernel's swap files (a /swapfile of gigabytes would look like
// something to delete); their names are system paths like the rest.
void ReadProtectedSwapFiles(ProtectedList& list) {
  list.swapFiles.clear();
  for (const std::string& swap : platform::ReadSwapFiles(platform::SysPath("/proc/swaps")))
    list.swapFiles.push_back(platform::SysPath(swap));
}

// The other users' homes: their files are theirs, whatever their folders'
// rights allow (a home made 755 with a group-writable folder in it).
void ReadOtherUsersHomes(ProtectedList& list) {
  list.otherHomes = platform::OtherUsersHomes(list.user, list.home);
}

void BuildProtectedList(ProtectedList& list, const std::string& home) {
  // The maker's own backup and support folders, and the user's libraries
  // that must never be offered for deletion (platform's one list).
  list.entries = platform::ProtectedHomeFolders(home);
  list.pictures = platform::UserFolderPlaces("Pictures", home);
  const std::string homeRoot = platform::SysPath("/home");
  const bool homeUnderHome = platform::IsStrictlyInsideFolder(home, homeRoot);
  for (const char* root : {"/Applications", "/System", "/Users/Shared", "/Library", "/bin", "/cores", "/home",
                           "/Network", "/net", "/opt", "/private", "/sbin", "/usr", "/Volumes"}) {
    // /home is where Linux keeps the users' homes: protecting it would hide
    // the user's own files from every whole-disk scan (the other homes in
    // it are protected one by one).
    if (std::strcmp(root, "/home") == 0 && homeUnderHome) continue;
    list.entries.push_back(platform::SysPath(root));
  }
  // Linux: kernel and device trees (/proc/kcore would read as a huge file),
  // the other mount folders beside /Volumes, and the system's own files
  // (boot images, configuration, package caches, virtual machine disks,
  // snaps).
  list.folders.clear();
  for (const char* root : {"/proc", "/sys", "/dev", "/run", "/mnt", "/media", "/boot", "/etc", "/var", "/srv", "/snap",
                           "/lost+found"})
    list.folders.push_back(platform::SysPath(root));
  // Where /lib is a link into /usr (merged systems) a walk never passes
  // through it; where it is a folder it holds the system's libraries.
  for (const char* lib : {"/lib", "/lib32", "/lib64", "/libx32"}) {
    struct stat st;
    const std::string path = platform::SysPath(lib);
    if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) list.folders.push_back(path);
  }
  ReadProtectedSwapFiles(list);
  ReadOtherUsersHomes(list);
}

// --- Disk images ---------------------------------------------------------
// A UDIF image ends in a 512-byte trailer, big-endian: "koly", version 4,
// size 512, ..., at 216 the offset and at 224 the length of an XML property
// list whose "resource-fork" / "blkx" entries describe the data in chunks
// ("mish" block tables: at 200 the chunk count, from 204 chunks of 40 bytes
// whose first 4 bytes are the chunk type).
constexpr size_t kUdifTrailerSize = 512;
constexpr uint64_t kMaxUdifPlist = 64u << 20;  // bytes; real ones are kilobytes

uint32_t BigEndian32(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

uint64_t BigEndian64(const unsigned char* p) { return (uint64_t{BigEndian32(p)} << 32) | BigEndian32(p + 4); }

bool ReadAt(int fd, void* buffer, size_t size, off_t offset) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd, static_cast<char*>(buffer) + done, size - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

struct PlistFree {
  void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistHolder = std::unique_ptr<void, PlistFree>;

// Whether every chunk of one block table is stored uncompressed.
bool BlockTableIsPlain(const char* data, uint64_t size) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(data);
  if (size < 204 || std::memcmp(bytes, "mish", 4) != 0) return false;
  const uint64_t chunks = BigEndian32(bytes + 200);
  if (size < 204 + chunks * 40) return false;
  for (uint64_t i = 0; i < chunks; ++i) {
    switch (BigEndian32(bytes + 204 + i * 40)) {
      case 0x00000000:  // zero fill
      case 0x00000001:  // raw
      case 0x00000002:  // ignored (free space)
      case 0x7ffffffe:  // comment
      case 0xffffffff:  // end of table
        break;
      default:  // ADC, zlib, bzip2, LZFSE, LZMA, or a kind not known here
        return false;
    }
  }
  return true;
}

// Whether the trailer's property list describes only uncompressed data.
bool UdifPlistIsPlain(int fd, const unsigned char* trailer, uint64_t fileSize) {
  const uint64_t offset = BigEndian64(trailer + 216);
  const uint64_t length = BigEndian64(trailer + 224);
  if (length == 0 || length > kMaxUdifPlist || offset > fileSize || length > fileSize - offset) return false;
  std::string xml(static_cast<size_t>(length), '\0');
  if (!ReadAt(fd, xml.data(), xml.size(), static_cast<off_t>(offset))) return false;
  plist_t raw = nullptr;
  platform::ParsePlistBytes(xml.data(), xml.size(), "in disk image trailer", &raw);
  PlistHolder root(raw);
  if (!raw || plist_get_node_type(raw) != PLIST_DICT) return false;
  plist_t fork = plist_dict_get_item(raw, "resource-fork");
  plist_t tables = fork && plist_get_node_type(fork) == PLIST_DICT ? plist_dict_get_item(fork, "blkx") : nullptr;
  if (!tables || plist_get_node_type(tables) != PLIST_ARRAY || plist_array_get_size(tables) == 0) return false;
  for (uint32_t i = 0; i < plist_array_get_size(tables); ++i) {
    plist_t entry = plist_array_get_item(tables, i);
    plist_t data = entry && plist_get_node_type(entry) == PLIST_DICT ? plist_dict_get_item(entry, "Data") : nullptr;
    if (!data || plist_get_node_type(data) != PLIST_DATA) return false;
    char* bytes = nullptr;
    uint64_t size = 0;
    plist_get_data_val(data, &bytes, &size);
    const bool plain = bytes && BlockTableIsPlain(bytes, size);
    std::free(bytes);
    if (!plain) return false;
  }
  return true;
}

}  // namespace

std::string CCheckFile::GetFileSuffixName(std::string path, bool withDot) {
  auto dot = path.rfind('.');
  if (dot == std::string::npos) return {};
  return path.substr(withDot ? dot : dot + 1);
}

bool CCheckFile::CheckFileType(std::string path) {
  std::string suffix = GetFileSuffixName(path, true);
  for (const char* kind : {".pages", ".key", ".numbers"})
    if (ZxLib::StrCompareNoCaseA(suffix, kind) == 0) return true;
  return false;
}

bool CCheckFile::CheckFileIsPlist(std::string path) {
  if (path.find("com.apple.AddressBook.plist") != std::string::npos) return false;
  return ZxLib::StrCompareNoCaseA(GetFileSuffixName(path, true), ".plist") == 0;
}

long long CCheckFile::GetFileDirPhycicalSize(std::string folder) {
  return GetFileDirPhycicalTally(std::move(folder)).Total();
}

long long CCheckFile::GetFileDirPhycicalSizeAt(int parentFd, const std::string& name, const std::string& folder) {
  return GetFileDirPhycicalTallyAt(parentFd, name, folder).Total();
}

// Entries are read relative to the folder's descriptor, so no path buffer
// can overflow and a folder renamed during the walk cannot send it
// elsewhere.
folder_size::Tally CCheckFile::GetFileDirPhycicalTally(std::string folder) {
  UniqueFd fd(platform::OpenAsActingUser(folder, O_RDONLY | O_DIRECTORY));
  if (!fd.valid()) return {};
  return folder_size::CountTree(fd.get(), folder, nullptr);
}

folder_size::Tally CCheckFile::GetFileDirPhycicalTallyAt(int parentFd, const std::string& name,
                                                         const std::string& folder) {
  UniqueFd fd = folder_size::OpenCountedFolder(parentFd, name.c_str(), folder);
  if (!fd.valid()) return {};
  return folder_size::CountTree(fd.get(), folder, nullptr);
}

long long CCheckFile::GetFileDirSize(std::string folder) {
  UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid()) return 0;
  return ByteSizeAt(fd.get(), folder);
}

int CCheckFile::CompareVersion(std::string first, std::string second, int index) {
  if (ZxLib::StrCompareNoCaseA(first, second) == 0) return 0;
  std::vector<std::string> a, b;
  ZxLib::StrSplitA(first, ".", a);
  ZxLib::StrSplitA(second, ".", b);
  // A missing component reads as 0, so 1.2 equals 1.2.0 and the loop always
  // ends after the longer version's last component.
  const size_t count = std::max(a.size(), b.size());
  for (size_t i = index < 0 ? 0 : static_cast<size_t>(index); i < count; ++i) {
    const int x = i < a.size() ? std::atoi(a[i].c_str()) : 0;
    const int y = i < b.size() ? std::atoi(b[i].c_str()) : 0;
    if (x > y) return 1;
    if (x < y) return -1;
  }
  return 0;
}

std::string CCheckFile::GetFileNameByPath(std::string path, bool stripApp) {
  return CTransformData::GetFileNameByPath(path, stripApp);  // the codec's rule, one place
}

CleanResult CCheckFile::DeleteFile(std::string path, bool isFolder) {
  return CleanResult::OfErrno(isFolder ? DeleteSpecailDir(path) : DeleteSpecailFile(path));
}

CleanResult CCheckFile::DeleteFileByRule(std::string path, bool isFolder, brevox::DeleteOwners owners) {
  struct stat top;
  // Nothing there: DeleteFile says so.
  if (::lstat(path.c_str(), &top) != 0) return DeleteFile(std::move(path), isFolder);
  const CleanResult refusal = brevox::DeleteRefusal(path, top, owners);
  if (!refusal.Succeeded()) {
    ZXLOG_INFO("clean refused, not the user's to delete (%d)", refusal.Code());
    return refusal;
  }
  // A link or a file named as a folder goes itself (DeleteSpecailDir).
  if (!isFolder || owners != brevox::DeleteOwners::kActingUsersOnly || !S_ISDIR(top.st_mode))
    return DeleteFile(std::move(path), isFolder);
  // Entry by entry: what another user has in the user's folder is theirs.
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  OwnEntriesOnly rule(path);
  const CleanResult result = DeleteTreeIfSame(
      path, [&rule](const std::string& entry, const struct stat& st) { return rule.Allows(entry, st); },
      CLEAN_RESULT_OTHER_USERS_ENTRIES_KEPT);
  if (result != CLEAN_RESULT_OTHER_USERS_ENTRIES_KEPT) return result;  // done, or the system's reason
  const CleanResult kept = rule.Kept();
  if (!kept.Succeeded()) return kept;
  // Kept for no reason of the rule's: saved into it since it was listed.
  return CleanResult::OfErrno(ENOTEMPTY);
}

OwnEntriesOnly::OwnEntriesOnly(std::string top) : m_top(std::move(top)), m_user(brevox::ActingUser::Now()) {}

bool OwnEntriesOnly::Allows(const std::string& path, const struct stat& st) {
  CleanResult refusal = CLEAN_RESULT_NOT_USERS_FILE;
  if (m_user.Owns(st)) {
    // For the user's own entry the rule's answer is its folder's (the
    // sticky bit keeps another owner's entry alone), the same for every
    // entry of the folder: the rule is asked for the first of them.
    const size_t slash = path.rfind('/');
    const size_t length = slash == std::string::npos ? 0 : slash;
    if (!m_folderAsked || m_folder.size() != length || m_folder.compare(0, length, path, 0, length) != 0) {
      m_folder.assign(path, 0, length);
      m_folderAnswer = brevox::DeleteRefusal(path, st, brevox::DeleteOwners::kActingUsersOnly);
      m_folderAsked = true;
    }
    refusal = m_folderAnswer;
  }
  if (refusal.Succeeded()) return true;
  const bool others = refusal == CLEAN_RESULT_NOT_USERS_FILE;
  ZXLOG_INFO("kept in its folder, %s: %s", others ? "another user's" : "not the user's to delete", path.c_str());
  if (others && path == m_top)
    m_topIsOthers = true;
  else if (others)
    m_othersEntries = true;
  else if (m_refusedForRights.Succeeded())
    m_refusedForRights = refusal;
  return false;
}

CleanResult OwnEntriesOnly::Kept() const {
  if (m_topIsOthers) return CLEAN_RESULT_NOT_USERS_FILE;
  if (m_othersEntries) return CLEAN_RESULT_OTHER_USERS_ENTRIES_KEPT;
  return m_refusedForRights;
}

int CCheckFile::DeleteSpecailFile(std::string path) {
  // Only runs of slashes are folded: a backslash is an ordinary character of
  // a Linux file name, and turning it into "/" would name another file.
  while (path.find("//") != std::string::npos) ZxLib::StrReplaceAllA(path, "//", "/");
  std::string name;
  UniqueFd parent;
  if (int err = OpenParentFolder(path, &parent, &name)) return err == ENOENT ? 0 : err;
  // A file, or an empty folder, as remove() would take.
  if (::unlinkat(parent.get(), name.c_str(), 0) == 0) return 0;
  int err = errno;
  if (err == EISDIR && ::unlinkat(parent.get(), name.c_str(), AT_REMOVEDIR) == 0) return 0;
  if (err == EISDIR) err = errno;
  return err == ENOENT ? 0 : err;
}

namespace {

// Opens the folder of the entry at path as a deletion of it does (runs of
// slashes folded) and reads the entry's status in it, without following a
// link. 0, or the errno value of what failed: ENOENT when the entry or its
// folder is gone.
int StatInDeletionFolder(std::string path, UniqueFd* parent, std::string* name, struct stat* st) {
  while (path.find("//") != std::string::npos) ZxLib::StrReplaceAllA(path, "//", "/");
  if (int err = OpenParentFolder(path, parent, name)) return err;
  return ::fstatat(parent->get(), name->c_str(), st, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

}  // namespace

int CCheckFile::CheckFileDeletable(std::string path) {
  std::string name;
  UniqueFd parent;
  struct stat st;
  if (int err = StatInDeletionFolder(std::move(path), &parent, &name, &st)) return err == ENOENT ? 0 : err;
  int refused = 0;
  FolderKeepsFromActingUser(parent.get(), ".", st.st_uid, &refused);
  if (refused) return refused;
  constexpr int kLocked = FS_IMMUTABLE_FL | FS_APPEND_FL;
  int flags = 0;
  // A file system without these flags has nothing that locks an entry.
  if (::ioctl(parent.get(), FS_IOC_GETFLAGS, &flags) == 0 && (flags & kLocked)) return EPERM;
  if (S_ISLNK(st.st_mode)) return 0;  // a link carries no flags of its own
  // Opened without following a link and without blocking on a FIFO, only
  // to read the flags; an entry that cannot be opened shows none.
  UniqueFd entry(::openat(parent.get(), name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  if (entry.valid() && ::ioctl(entry.get(), FS_IOC_GETFLAGS, &flags) == 0 && (flags & kLocked)) return EPERM;
  if (S_ISDIR(st.st_mode)) {
    // A folder where a file is expected goes only when it is empty.
    UniqueDir dir = UniqueDir::FromFd(std::move(entry));
    if (!dir) return EACCES;
    while (struct dirent* child = ::readdir(dir.get()))
      if (std::strcmp(child->d_name, ".") != 0 && std::strcmp(child->d_name, "..") != 0) return ENOTEMPTY;
  }
  return 0;
}

bool CCheckFile::FolderKeepsFromActingUser(int dirFd, const char* folder, uid_t entryOwner, int* err) {
  int refused = 0;
  bool kept = false;
  // The acting user's right to change the folder, as the file system
  // judges it (the effective, or file-system, identity); a folder the user
  // cannot even reach is refused the same way.
  if (::faccessat(dirFd, folder, W_OK | X_OK, AT_EACCESS) != 0) {
    refused = errno;
    kept = refused == EACCES;
  } else {
    struct stat holder;
    // The kernel's sticky test is made with the file-system identity, which
    // a root thread acting for a user has taken.
    const uid_t me = platform::CurrentFileSystemUid();
    if (::fstatat(dirFd, folder, &holder, 0) != 0) {
      refused = errno;
    } else if ((holder.st_mode & S_ISVTX) && me != 0 && me != entryOwner && me != holder.st_uid) {
      refused = EPERM;
      kept = true;
    }
  }
  if (err) *err = refused;
  return kept;
}

brevox::ActingUser brevox::ActingUser::Now() { return ActingUser{platform::CurrentFileSystemUid()}; }

CleanResult brevox::DeleteRefusal(const std::string& path, const struct stat& entry, DeleteOwners owners) {
  // Another user's file is theirs, whatever the folder's rights allow.
  // Root included: a root scan offers root's own files, never the desktop
  // user's or anyone else's.
  if (owners == DeleteOwners::kActingUsersOnly && !ActingUser::Now().Owns(entry)) return CLEAN_RESULT_NOT_USERS_FILE;
  if (path.size() < 2 || path[0] != '/') return CleanResult();
  size_t end = path.size();
  while (end > 1 && path[end - 1] == '/') --end;
  const size_t slash = path.rfind('/', end - 1);
  const std::string folder = slash == 0 ? std::string("/") : path.substr(0, slash);
  // Asked of the folder by its path, never opened: a folder the user may
  // change but not list (-wx) still lets them delete what they name in it,
  // and a page asks this for every row it lists.
  int refused = 0;
  return CCheckFile::FolderKeepsFromActingUser(AT_FDCWD, folder.c_str(), entry.st_uid, &refused)
             ? CleanResult::OfErrno(refused)
             : CleanResult();
}

CleanResult CCheckFile::DeleteFileIfSame(std::string path, const std::function<bool(const struct stat&)>& isSame,
                                         const CleanResult& refused) {
  std::string name;
  UniqueFd parent;
  struct stat st;
  if (int err = StatInDeletionFolder(std::move(path), &parent, &name, &st))
    return CleanResult::OfErrno(err == ENOTDIR ? ENOENT : err);
  if (S_ISDIR(st.st_mode) || !isSame(st)) return refused;
  if (::unlinkat(parent.get(), name.c_str(), 0) == 0) return CleanResult();
  return CleanResult::OfErrno(errno);
}

namespace {

// Empties a folder tree as TreeRemover does, but removes only the entries
// the predicate holds for (a file that is what a scan walked, a folder it
// walked, an entry the one delete rule lets the user delete: it is given
// the status read of each entry) and enters only such folders; everything
// else stays, with the folders holding it. Remembers whether something stayed for that reason
// and the first errno met.
class WalkedTreeRemover : public folder_walk::Visitor {
 public:
  explicit WalkedTreeRemover(const std::function<bool(const std::string&, const struct stat&)>& goes)
      : m_goes(goes) {}
  bool keptSome() const { return m_keptSome; }
  int firstError() const { return m_firstError; }
  void Note(int err) {
    if (err && !m_firstError) m_firstError = err;
  }
  void Keep(const std::string& path) {
    if (!m_keptSome) ZXLOG_INFO("delete: kept with its folder: %s", path.c_str());
    m_keptSome = true;
  }

  bool ListFolder(int dirFd, const std::string& path, std::vector<std::string>* folders) override {
    UniqueDir dir = UniqueDir::FromFd(UniqueFd(::fcntl(dirFd, F_DUPFD_CLOEXEC, 0)));
    if (!dir) {
      Note(errno);
      return true;
    }
    // Names first: removing while reading may make readdir skip entries.
    std::vector<std::string> names;
    while (struct dirent* entry = ::readdir(dir.get()))
      if (!IsDotOrDotDot(entry->d_name)) names.emplace_back(entry->d_name);
    for (const std::string& name : names) {
      struct stat st;
      if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) Note(errno);
        continue;
      }
      if (S_ISDIR(st.st_mode)) {
        folders->push_back(name);  // OpenFolder tells a walked folder from a mount or another folder
      } else if (!m_goes(path + "/" + name, st)) {
        Keep(path + "/" + name);
      } else if (::unlinkat(dirFd, name.c_str(), 0) != 0 && errno != ENOENT) {
        Note(errno);
      }
    }
    return true;
  }

  UniqueFd OpenFolder(int parentFd, const std::string& name, const std::string& path) override {
    int err = 0;
    UniqueFd fd = OpenFolderToEmpty(parentFd, name, path, &err);
    struct stat st;
    if (!fd.valid()) {
      if (err == ENOENT) return fd;
      if (err == ENOTDIR || err == ELOOP) {
        Keep(path);  // another kind of entry since it was listed
        return fd;
      }
      // A folder that cannot be read (of another user's, 700, or the
      // user's own, 000) is judged by its status all the same, and one
      // that may go may still be empty.
      if (err != kMountNotEntered && ::fstatat(parentFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
          S_ISDIR(st.st_mode)) {
        if (!m_goes(path, st)) {
          Keep(path);
          return fd;
        }
        if (::unlinkat(parentFd, name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT) return fd;
      }
      Note(err);
      return fd;
    }
    // The folder opened must be the one looked at when it was listed.
    if (::fstat(fd.get(), &st) != 0 || !m_goes(path, st)) {
      Keep(path);
      return UniqueFd();
    }
    return fd;
  }

  void LeftFolder(int parentFd, const std::string& name, const std::string& path) override {
    if (::unlinkat(parentFd, name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT) return;
    // Not empty: what stays in it was noted (something not walked, a
    // mount, a failure), or else came in since it was listed.
    if (errno == ENOTEMPTY || errno == EEXIST) {
      if (!m_keptSome && !m_firstError) Keep(path);
      return;
    }
    Note(errno);
  }

 private:
  const std::function<bool(const std::string&, const struct stat&)>& m_goes;
  bool m_keptSome = false;
  int m_firstError = 0;
};

}  // namespace

CleanResult CCheckFile::DeleteTreeIfSame(std::string path,
                                         const std::function<bool(const std::string& path, const struct stat&)>& goes,
                                         const CleanResult& refused) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  std::string name;
  UniqueFd parent;
  struct stat st;
  if (int err = StatInDeletionFolder(path, &parent, &name, &st))
    return CleanResult::OfErrno(err == ENOTDIR ? ENOENT : err);
  if (name.empty() || name == "." || name == "..") return CleanResult::OfErrno(EINVAL);
  WalkedTreeRemover remover(goes);
  if (!S_ISDIR(st.st_mode) || !goes(path, st)) {
    remover.Keep(path);
    return refused;
  }
  UniqueFd top = remover.OpenFolder(parent.get(), name, path);
  if (top.valid()) {
    const int err = folder_walk::Walk(top.get(), path, remover);
    top.reset();
    remover.Note(err);
    if (!err) remover.LeftFolder(parent.get(), name, path);
  }
  if (remover.keptSome()) return refused;
  if (::fstatat(parent.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) return CleanResult();
  return CleanResult::OfErrno(remover.firstError() ? remover.firstError() : ENOTEMPTY);
}

int CCheckFile::DeleteSpecailDir(std::string path) {
  // Trailing slashes only: a backslash is an ordinary character of a Linux
  // name, and "a\\..\\victim" must stay one (missing) name, not become a/../victim.
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  if (path.empty()) return ENOENT;
  std::string name;
  UniqueFd parent;
  if (int err = OpenParentFolder(path, &parent, &name)) return err == ENOENT ? 0 : err;
  if (name.empty() || name == "." || name == "..") return EINVAL;
  struct stat st;
  if (::fstatat(parent.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT ? 0 : errno;
  if (!S_ISDIR(st.st_mode)) {
    // A link (or a file) given as a folder is removed itself, never followed.
    if (::unlinkat(parent.get(), name.c_str(), 0) != 0 && errno != ENOENT) return errno;
    return 0;
  }
  int err = RemoveEntryAt(parent.get(), name.c_str(), path);
  if (::fstatat(parent.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) return 0;
  return err ? err : ENOTEMPTY;
}

int CCheckFile::CopyFile(std::string source, std::string destination) {
  UniqueFd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  if (!in.valid()) return errno;
  struct stat src, dst;
  if (::fstat(in.get(), &src) != 0) return errno;
  // Copying a file onto itself would truncate it before it is read.
  if (::stat(destination.c_str(), &dst) == 0 && src.st_dev == dst.st_dev && src.st_ino == dst.st_ino) return EINVAL;
  UniqueFd out(::open(destination.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!out.valid()) {
    // An existing destination that cannot be opened for writing is replaced.
    if (::unlink(destination.c_str()) != 0) return errno;
    out.reset(::open(destination.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!out.valid()) return errno;
  }
  char buf[64 * 1024];
  for (;;) {
    ssize_t n = ::read(in.get(), buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) break;
    for (ssize_t done = 0; done < n;) {
      ssize_t w = ::write(out.get(), buf + done, static_cast<size_t>(n - done));
      if (w < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      done += w;
    }
  }
  if (::close(out.release()) != 0) return errno;
  return 0;
}

int CCheckFile::RenameFile(std::string source, std::string destination) {
  if (::rename(source.c_str(), destination.c_str()) != 0) return errno;
  return 0;
}

unsigned int CCheckFile::SwapInt32Data(unsigned int value) {
  return ((value & 0xff) << 24) | ((value & 0xff00) << 8) | ((value >> 8) & 0xff00) | (value >> 24);
}

bool CCheckFile::IsIngoreFile(std::string path) { return IsIngoreFileWithin(std::move(path), std::string()); }

bool CCheckFile::IsIngoreFileWithin(std::string path, const std::string& userDisk) {
  ProtectedList& list = Protected();
  {
    const std::string home = platform::HomeDir();
    const std::string sysroot = platform::SysRoot();
    const uid_t user = platform::CurrentFileSystemUid();
    std::lock_guard<std::mutex> guard(list.lock);
    if (!list.built || list.home != home || list.sysroot != sysroot || list.user != user) {
      list.home = home;
      list.sysroot = sysroot;
      list.user = user;
      BuildProtectedList(list, home);
      list.built = true;
    }
    // A path that is not absolute, or that steps with "." or "..", could
    // name anything: it is searched nowhere.
    if (!platform::IsInsideFolder(path, "/")) return true;
    // Each entry is that folder and what lies inside it, never a longer
    // name: /opt is no /optical, ~/Pictures no ~/Pictures-old.
    for (const std::string& entry : list.entries)
      if (platform::IsInsideFolder(path, entry)) return true;
    // The home's pictures are the user's own, a photo library among them not.
    if (platform::IsInPhotoLibrary(path, list.pictures)) return true;
    // A home that lies in one of these folders (/var/home on image-based
    // systems) stays the user's: only the rest of the folder is protected.
    for (const std::string& swap : list.swapFiles)
      if (platform::IsInsideFolder(path, swap)) return true;
    for (const std::string& other : list.otherHomes)
      if (platform::IsInsideFolder(path, other)) return true;
    const bool inHome = list.home.size() > 1 && platform::IsInsideFolder(path, list.home);
    // So does a disk mounted for the user in /media or /run/media, which the
    // user chose to search.
    const bool onUserDisk = !userDisk.empty() && platform::IsInsideFolder(path, userDisk);
    for (const std::string& folder : list.folders)
      if (platform::IsInsideFolder(path, folder) && !inHome && !onUserDisk) return true;
  }
  return ZxLib::StrEndsWithA(path, ".app");
}

void CCheckFile::RereadSwapFilesAndHomes() {
  ProtectedList& list = Protected();
  std::lock_guard<std::mutex> guard(list.lock);
  // A list not built yet reads them when it is.
  if (!list.built) return;
  ReadProtectedSwapFiles(list);
  ReadOtherUsersHomes(list);
}

bool CCheckFile::DMGFileIsMirrorFile(std::string path) {
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat st;
  if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  const uint64_t size = static_cast<uint64_t>(st.st_size);
  if (size < kUdifTrailerSize) return false;
  unsigned char head[8];
  unsigned char trailer[kUdifTrailerSize];
  if (!ReadAt(fd.get(), head, sizeof head, 0) ||
      !ReadAt(fd.get(), trailer, sizeof trailer, static_cast<off_t>(size - kUdifTrailerSize)))
    return false;
  // Encrypted images start with "encrcdsa" (or end in "cdsaencr"); sparse
  // images keep their bands in any order behind a "sprs" header.
  if (std::memcmp(head, "encrcdsa", 8) == 0 || std::memcmp(trailer, "cdsaencr", 8) == 0 ||
      std::memcmp(head, "sprs", 4) == 0)
    return false;
  if (std::memcmp(trailer, "koly", 4) == 0) {
    if (BigEndian32(trailer + 4) != 4 || BigEndian32(trailer + 8) != kUdifTrailerSize) return false;
    if (!UdifPlistIsPlain(fd.get(), trailer, size)) return false;
  }
  return ::access(path.c_str(), W_OK) == 0;
}

bool CCheckFile::CheckDmgFileIsMirrirFile(std::string path) {
  // The path goes to the tool as one argument, never through a shell.
  const platform::ToolResult result = platform::RunTool("hdiutil", {"imageinfo", "-plist", path}, 30000);
  if (!result.started || result.timedOut || result.exitStatus != 0 || result.output.empty()) return false;
  plist_t raw = nullptr;
  platform::ParsePlistBytes(result.output.data(), result.output.size(), "from hdiutil imageinfo", &raw);
  PlistHolder root(raw);
  if (!raw || plist_get_node_type(raw) != PLIST_DICT) return false;
  plist_t format = plist_dict_get_item(raw, "Format");
  if (!format || plist_get_node_type(format) != PLIST_STRING) return false;
  char* text = nullptr;
  plist_get_string_val(format, &text);
  const bool readWrite = text && std::strcmp(text, "UDRW") == 0;
  std::free(text);
  return readWrite;
}

// --- Ownership of a tree ---------------------------------------------------
namespace {

// Whether the entry `name` of the open folder parentFd (at path depth below
// the checked entry) and everything below it belong to uid; see
// CCheckFile::IsTreeOwnedBy. Holds one descriptor per level.
bool EntryOwnedBy(int parentFd, const char* name, uid_t uid, bool closedToOthers, int depth) {
  struct stat st;
  if (::fstatat(parentFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_uid != uid) return false;
  if (!S_ISDIR(st.st_mode)) return true;
  if (depth >= CCheckFile::kOwnershipDepth || platform::IsMountRootAt(parentFd, name)) return false;
  if (closedToOthers && (st.st_mode & (S_IWGRP | S_IWOTH))) return false;
  UniqueFd fd(::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat opened;
  // The folder looked at is the one listed, not one swapped in meanwhile.
  if (!fd.valid() || ::fstat(fd.get(), &opened) != 0 || opened.st_dev != st.st_dev || opened.st_ino != st.st_ino)
    return false;
  UniqueDir dir = UniqueDir::FromFd(std::move(fd));
  if (!dir) return false;
  while (struct dirent* entry = ::readdir(dir.get())) {
    if (IsDotOrDotDot(entry->d_name)) continue;
    if (!EntryOwnedBy(::dirfd(dir.get()), entry->d_name, uid, closedToOthers, depth + 1)) return false;
  }
  return true;
}

}  // namespace

bool CCheckFile::IsTreeOwnedBy(std::string path, uid_t uid, bool closedToOthers) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  std::string name;
  UniqueFd parent;
  if (path.empty() || OpenParentFolder(path, &parent, &name) != 0) return false;
  if (name.empty() || name == "." || name == "..") return false;
  if (closedToOthers) {
    struct stat holder;
    if (::fstat(parent.get(), &holder) != 0) return false;
    if (holder.st_uid != 0 && holder.st_uid != uid) return false;
    if ((holder.st_mode & (S_IWGRP | S_IWOTH)) && !(holder.st_mode & S_ISVTX)) return false;
  }
  return EntryOwnedBy(parent.get(), name.c_str(), uid, closedToOthers, 0);
}

long long CCheckFile::GetFileDirPhycicalSizeNoLinks(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  std::string name;
  UniqueFd parent;
  if (folder.empty() || OpenParentFolder(folder, &parent, &name) != 0) return 0;
  return GetFileDirPhycicalSizeAt(parent.get(), name, folder);
}
