#include "scan/DupWalkScope.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include <platform/FileSystemIdentity.h>
#include <platform/LinuxPlaces.h>
#include <platform/MountPoints.h>
#include <platform/PathRules.h>
#include <platform/PosixHandles.h>
#include <platform/Settings.h>

#include "BrevoxCore/DeleteRule.h"
#include "BrevoxCore/ScanFolderRefusal.h"
#include "ZxLib.h"
#include "scan/DupCleanGuard.h"
#include "util/CheckFile.h"

namespace {

// The entries whose presence makes a folder a version-control working tree
// (a .git file too: submodules and linked worktrees have one).
constexpr const char* kWorkingTreeMarks[] = {".git", ".hg", ".svn", ".bzr"};

// The path with every link resolved; empty when it cannot be (gone, or
// unreadable on the way).
std::string DupResolvedPath(const std::string& path) {
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : std::string();
}

bool DupIsWorkingTree(const std::string& folder) {
  struct stat st;
  for (const char* mark : kWorkingTreeMarks)
    if (::lstat((folder + "/" + mark).c_str(), &st) == 0) return true;
  return false;
}

// Whether HEAD (the open folder's entry) is a Git HEAD: a file naming a
// branch ("ref: refs/...") or holding an object id, or a link into refs/,
// as older Git made it.
bool DupIsGitHead(int folderFd) {
  struct stat st;
  if (::fstatat(folderFd, "HEAD", &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
  char text[128] = {};
  if (S_ISLNK(st.st_mode)) {
    const ssize_t n = ::readlinkat(folderFd, "HEAD", text, sizeof text - 1);
    return n > 5 && std::strncmp(text, "refs/", 5) == 0;
  }
  if (!S_ISREG(st.st_mode)) return false;
  UniqueFd head(::openat(folderFd, "HEAD", O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!head.valid()) return false;
  ssize_t n;
  do {
    n = ::pread(head.get(), text, sizeof text - 1, 0);
  } while (n < 0 && errno == EINTR);
  if (n <= 0) return false;
  if (std::strncmp(text, "ref: refs/", 10) == 0) return true;
  // A detached HEAD: a SHA-1 or SHA-256 object id in hexadecimal.
  size_t digits = 0;
  while (digits < static_cast<size_t>(n) && std::isxdigit(static_cast<unsigned char>(text[digits]))) ++digits;
  return (digits == 40 || digits == 64) && (digits == static_cast<size_t>(n) || text[digits] == '\n');
}

// A repository by its own contents, as Git recognises one (a bare
// repository, `git init --bare` or `git clone --mirror`, or a backup copy
// of one): HEAD, objects/ and refs/ together. It holds no .git, and its
// files (objects, hooks, config) are the repository's: deleting one of two
// copies' equal files breaks that copy.
bool DupIsBareRepository(const std::string& folder) {
  // One look at most for a folder that is none (nearly all of them).
  struct stat st;
  if (::lstat((folder + "/objects").c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!dir.valid()) return false;
  for (const char* part : {"objects", "refs"})
    if (::fstatat(dir.get(), part, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode)) return false;
  return DupIsGitHead(dir.get());
}

// A folder a package manager fills: every node_modules folder (npm, yarn,
// pnpm), and a Python virtual environment, which `python3 -m venv` (and
// virtualenv) marks with a pyvenv.cfg at its top.
bool DupIsPackageManagersFolder(const std::string& folder) {
  const size_t slash = folder.rfind('/');
  if (slash != std::string::npos && folder.compare(slash + 1, std::string::npos, "node_modules") == 0) return true;
  struct stat st;
  return ::lstat((folder + "/pyvenv.cfg").c_str(), &st) == 0;
}

// The disk the desktop mounted for the scanning user that holds path: the
// folder directly in one of the user's media folders that path is or lies
// in, while it is the root of a mount (an empty folder left there after the
// disk went is no disk). Empty when there is none.
std::string DupUserDiskHolding(const std::string& path) {
  for (const std::string& media : platform::UserMediaFolders()) {
    const std::optional<std::string> part = platform::PartInsideFolder(path, media);
    if (!part || part->empty()) continue;
    const std::string disk = media + "/" + part->substr(0, part->find('/'));
    if (platform::IsMountRootAt(AT_FDCWD, disk.c_str())) return disk;
  }
  return {};
}

bool IsAccountName(const std::string& name) {
  std::vector<char> buffer(16384);
  struct passwd entry;
  struct passwd* found = nullptr;
  return getpwnam_r(name.c_str(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr;
}

// Whether path is, or lies in, the folder the desktop mounts another
// account's disks in (/media/<other> or /run/media/<other>, <other> an
// account of the password database): that user's disks.
bool IsInAnotherUsersMediaFolder(const std::string& path) {
  const std::vector<std::string> own = platform::UserMediaFolders();
  for (const char* media : {"/media", "/run/media"}) {
    const std::string folder = platform::SysPath(media);
    const std::optional<std::string> part = platform::PartInsideFolder(path, folder);
    if (!part || part->empty()) continue;
    const std::string name = part->substr(0, part->find('/'));
    if (std::find(own.begin(), own.end(), folder + "/" + name) == own.end() && IsAccountName(name)) return true;
  }
  return false;
}

// Why a protected folder is protected, for the user's message.
int DupRefusalOf(const std::string& path, const std::string& userDisk) {
  // On a disk mounted for the user only the rules of what programs keep
  // still hold (an application bundle).
  if (ZxLib::StrEndsWithA(path, ".app") || (!userDisk.empty() && platform::IsInsideFolder(path, userDisk)))
    return SCAN_FOLDER_KEPT_DATA;
  if (IsInAnotherUsersMediaFolder(path)) return SCAN_FOLDER_OTHER_USERS;
  for (const char* mounts : {"/media", "/mnt", "/run/media", "/Volumes", "/Network", "/net"})
    if (platform::IsInsideFolder(path, platform::SysPath(mounts))) return SCAN_FOLDER_MOUNTS;
  if (platform::IsInsideFolder(path, platform::HomeDir())) return SCAN_FOLDER_KEPT_DATA;
  for (const std::string& home : platform::OtherPeoplesHomes(platform::CurrentFileSystemUid()))
    if (platform::IsInsideFolder(path, home)) return SCAN_FOLDER_OTHER_USERS;
  for (const char* homes : {"/home", "/Users"})
    if (platform::IsInsideFolder(path, platform::SysPath(homes))) return SCAN_FOLDER_OTHER_USERS;
  return SCAN_FOLDER_SYSTEM;
}

}  // namespace

CDupWalkScope::CDupWalkScope(std::string root)
    : m_root(std::move(root)),
      m_owner(brevox::ActingUser::Now()),
      m_realRoot(DupResolvedPath(m_root)),
      m_userDisk(DupUserDiskHolding(m_root)),
      m_realUserDisk(m_realRoot.empty() ? std::string() : DupUserDiskHolding(m_realRoot)) {
  auto rootLiesIn = [this](const std::string& place) {
    return platform::IsInsideFolder(m_root, place) ||
           (!m_realRoot.empty() && platform::IsInsideFolder(m_realRoot, place));
  };
  for (const std::string& place : platform::TrashAndCacheFolders(platform::HomeDir())) {
    const std::string real = DupResolvedPath(place);
    // A folder chosen in the Trash or in a cache is searched.
    if (rootLiesIn(place) || (!real.empty() && rootLiesIn(real))) continue;
    m_leftOutPlaces.push_back(place);
    if (!real.empty() && real != place) m_leftOutPlaces.push_back(real);
  }
}

bool CDupWalkScope::SearchesRoot() const {
  return !IsProtected(m_root) && (m_realRoot.empty() || !IsProtected(m_realRoot));
}

int CDupWalkScope::RootRefusal() const {
  if (IsProtected(m_root)) return DupRefusalOf(m_root, m_userDisk);
  if (!m_realRoot.empty() && IsProtected(m_realRoot)) return DupRefusalOf(m_realRoot, m_realUserDisk);
  return 0;
}

bool CDupWalkScope::IsProtected(const std::string& path) const {
  // A path spelled from the chosen folder as named lies on the disk as
  // named; one spelled with its links resolved, on the resolved disk.
  if (!m_userDisk.empty() && platform::IsInsideFolder(path, m_userDisk))
    return CCheckFile::IsIngoreFileWithin(path, m_userDisk);
  if (!m_realUserDisk.empty() && platform::IsInsideFolder(path, m_realUserDisk))
    return CCheckFile::IsIngoreFileWithin(path, m_realUserDisk);
  return CCheckFile::IsIngoreFile(path);
}

bool CDupWalkScope::TakesFile(const char* name, const struct stat& st) const {
  return name[0] != '.' && S_ISREG(st.st_mode) && m_owner.Owns(st);
}

bool CDupWalkScope::EntersFolder(const std::string& path) const {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos || path[slash + 1] == '.') return false;  // hidden
  const bool relinked = !m_realRoot.empty() && m_realRoot != m_root && path.size() > m_root.size();
  const std::string realPath = relinked ? m_realRoot + path.substr(m_root.size()) : std::string();
  if (IsProtected(path) || (relinked && IsProtected(realPath))) return false;
  if (IsLeftOutPlace(path) || (relinked && IsLeftOutPlace(realPath))) {
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] the desktop Trash or a cache folder, not searched: %s", path.c_str());
    return false;
  }
  if (DupIsWorkingTree(path)) {
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] a version-control working tree, not searched: %s", path.c_str());
    return false;
  }
  if (DupIsBareRepository(path)) {
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] a Git repository without a working tree, not searched: %s", path.c_str());
    return false;
  }
  if (DupIsPackageManagersFolder(path)) {
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] a package manager's folder, not searched: %s", path.c_str());
    return false;
  }
  return true;
}

bool CDupWalkScope::Reaches(const std::string& path, std::string* why, struct stat* file) const {
  if (!platform::IsStrictlyInsideFolder(path, m_root)) {
    *why = "not inside the folder";
    return false;
  }
  // The chosen folder itself is followed when it is a link, as the walk
  // follows it; nothing below it is.
  UniqueFd dir(::open(m_root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid()) {
    *why = "the folder cannot be read";
    return false;
  }
  std::string walked = m_root == "/" ? std::string() : m_root;
  size_t from = walked.size() + 1;
  for (;;) {
    const size_t slash = path.find('/', from);
    const std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
    if (name.empty() || name == "." || name == "..") {
      *why = "not a plain path";
      return false;
    }
    struct stat st;
    if (::fstatat(dir.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      *why = "gone or unreadable";
      return false;
    }
    const std::string here = walked + "/" + name;
    if (slash == std::string::npos) {
      if (!TakesFile(name.c_str(), st)) {
        *why = "not a regular file of the user's, or hidden";
        return false;
      }
      if (file) *file = st;
      return true;
    }
    if (!S_ISDIR(st.st_mode)) {
      *why = "reached through a link";
      return false;
    }
    if (platform::IsMountRootAt(dir.get(), name.c_str())) {
      *why = "on another mount";
      return false;
    }
    if (!EntersFolder(here)) {
      *why = "in a place the scan leaves out";
      return false;
    }
    UniqueFd next(::openat(dir.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat opened;
    if (!next.valid() || ::fstat(next.get(), &opened) != 0 || opened.st_dev != st.st_dev ||
        opened.st_ino != st.st_ino) {
      *why = "changed while it was looked at";
      return false;
    }
    dir = std::move(next);
    walked = here;
    from = slash + 1;
  }
}

bool DupGroupAsWalked(const DupReportedGroup& group, std::string* why) {
  const CDupWalkScope scope(group.root);
  if (!scope.SearchesRoot()) {
    *why = "its folder is never searched: " + group.root;
    return false;
  }
  std::set<std::pair<dev_t, ino_t>> files;
  for (const std::string& member : group.members) {
    std::string stop;
    struct stat st;
    if (!scope.Reaches(member, &stop, &st)) {
      *why = "a scan of " + group.root + " would not list " + member + " (" + stop + ")";
      return false;
    }
    // The walk lists one path of each file.
    if (!files.emplace(st.st_dev, st.st_ino).second) {
      *why = "one file under two names: " + member;
      return false;
    }
  }
  return true;
}

bool CDupWalkScope::IsLeftOutPlace(const std::string& path) const {
  for (const std::string& place : m_leftOutPlaces)
    if (platform::IsInsideFolder(path, place)) return true;
  return false;
}
