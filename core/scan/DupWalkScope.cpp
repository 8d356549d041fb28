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
#include <string_view>
#include <unordered_set>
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
#include "util/EditorLock.h"

namespace {

// The path with every link resolved; empty when it cannot be (gone, or
// unreadable on the way).
std::string DupResolvedPath(const std::string& path) {
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : std::string();
}

// What an entry of a store must be.
enum class DupStoreEntryKind {
  kAny,         // any kind (Git's .git is a folder, or the file of a linked worktree or submodule)
  kFolder,
  kFile,        // a regular file
  kGitHead,     // Git's HEAD: a file naming a branch or holding an object id, or a link into refs/
  kBorgReadme,  // the README borg writes into its repositories, naming them
};

struct DupStoreEntry {
  const char* name;  // in the folder; "CVS/Entries" lies in its CVS folder
  DupStoreEntryKind kind;
};

// A folder a program keeps as its own store, known by its own contents: a
// folder holding every entry of a row is the program's, with all it holds.
// Each row as its program's manual defines it.
struct DupStoreShape {
  const char* what;     // for the log line
  const char* program;  // whose manual defines it
  std::vector<DupStoreEntry> entries;
};

// The table of stores (DupWalkScope.h lists it for people). The walk asks
// it of each folder's listing, so a folder that holds none of the names
// costs no look of its own; a row's entries are asked in order, the first
// that is missing ending the row.
const std::vector<DupStoreShape>& DupStoreShapes() {
  using K = DupStoreEntryKind;
  static const std::vector<DupStoreShape> shapes = {
      {"a Git working tree", "git", {{".git", K::kAny}}},
      {"a Mercurial working tree", "hg", {{".hg", K::kAny}}},
      {"a Subversion working copy", "svn", {{".svn", K::kAny}}},
      {"a Bazaar working tree", "bzr", {{".bzr", K::kAny}}},
      {"a CVS working copy", "cvs", {{"CVS", K::kFolder}, {"CVS/Entries", K::kFile}, {"CVS/Repository", K::kFile}}},
      {"a Fossil checkout", "fossil", {{".fslckout", K::kFile}}},
      {"a Fossil checkout", "fossil", {{"_FOSSIL_", K::kFile}}},
      // `git init --bare`, `git clone --mirror`, or a backup copy of one.
      {"a Git repository without a working tree", "git",
       {{"objects", K::kFolder}, {"refs", K::kFolder}, {"HEAD", K::kGitHead}}},
      // `svnadmin create`, `svnadmin hotcopy`.
      {"a Subversion repository", "svnadmin",
       {{"format", K::kFile}, {"db", K::kFolder}, {"locks", K::kFolder}, {"hooks", K::kFolder}, {"conf", K::kFolder}}},
      // `cvs init`: CVSROOT beside the modules' RCS files.
      {"a CVS repository", "cvs", {{"CVSROOT", K::kFolder}, {"CVSROOT/modules,v", K::kFile}}},
      // `restic init`.
      {"a restic repository", "restic",
       {{"config", K::kFile}, {"data", K::kFolder}, {"index", K::kFolder}, {"keys", K::kFolder},
        {"snapshots", K::kFolder}}},
      // `borg init`.
      {"a Borg repository", "borg", {{"config", K::kFile}, {"README", K::kBorgReadme}, {"data", K::kFolder}}},
      // `python3 -m venv` and virtualenv: two projects' equal packages are no
      // copies to choose between.
      {"a Python virtual environment", "python3 -m venv", {{"pyvenv.cfg", K::kAny}}},
  };
  return shapes;
}

// Up to the first bytes of the regular file at path, never through a link
// and without blocking on a FIFO.
std::string DupReadHead(const std::string& path, size_t size) {
  UniqueFd file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat st;
  if (!file.valid() || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  std::string text(size, '\0');
  ssize_t n;
  do {
    n = ::pread(file.get(), text.data(), size, 0);
  } while (n < 0 && errno == EINTR);
  text.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return text;
}

// Whether the entry at path is a Git HEAD: a file naming a branch ("ref:
// refs/...") or holding an object id, or a link into refs/, as older Git
// made it.
bool DupIsGitHead(const std::string& path, bool isLink) {
  char text[128] = {};
  if (isLink) {
    const ssize_t n = ::readlink(path.c_str(), text, sizeof text - 1);
    return n > 5 && std::strncmp(text, "refs/", 5) == 0;
  }
  const std::string head = DupReadHead(path, sizeof text - 1);
  if (head.compare(0, 10, "ref: refs/") == 0) return true;
  // A detached HEAD: a SHA-1 or SHA-256 object id in hexadecimal.
  size_t digits = 0;
  while (digits < head.size() && std::isxdigit(static_cast<unsigned char>(head[digits]))) ++digits;
  return (digits == 40 || digits == 64) && (digits == head.size() || head[digits] == '\n');
}

// The entries of one folder the table asks about, each looked at once: the
// ones directly in it from the walk's listing of it where there is one
// (nothing more is read for a folder that holds none of them), else, like
// those further down ("CVS/Entries"), by their status.
class CDupFolderEntries {
 public:
  using ListedName = IFolderQueueVisitor::ListedName;

  // folder ends in "/"; listing, when given, is the walk's of it.
  CDupFolderEntries(std::string folder, const std::vector<ListedName>* listing) : m_folder(std::move(folder)) {
    if (!listing) return;
    m_listed = true;
    for (const ListedName& entry : *listing)
      if (IsAskedAbout(entry.name)) m_seen.emplace_back(entry.name, KindOfListed(entry.kind));
  }

  bool Is(const DupStoreEntry& entry) {
    const Kind kind = KindOf(entry.name);
    switch (entry.kind) {
      case DupStoreEntryKind::kAny: return kind != Kind::kNone;
      case DupStoreEntryKind::kFolder: return kind == Kind::kFolder;
      case DupStoreEntryKind::kFile: return kind == Kind::kFile;
      case DupStoreEntryKind::kGitHead:
        return (kind == Kind::kFile || kind == Kind::kOther) && DupIsGitHead(m_folder + entry.name, kind == Kind::kOther);
      case DupStoreEntryKind::kBorgReadme: {
        static constexpr char kBorgReadme[] = "This is a Borg Backup repository.";
        return kind == Kind::kFile && DupReadHead(m_folder + entry.name, sizeof kBorgReadme - 1) == kBorgReadme;
      }
    }
    return false;
  }

 private:
  enum class Kind { kNone, kFolder, kFile, kOther };

  static Kind KindOfListed(folder_walk::EntryKind kind) {
    switch (kind) {
      case folder_walk::EntryKind::kFolder: return Kind::kFolder;
      case folder_walk::EntryKind::kFile: return Kind::kFile;
      default: return Kind::kOther;
    }
  }
  // Whether the table names an entry of this name directly in a folder.
  static bool IsAskedAbout(const char* name) {
    static const std::unordered_set<std::string_view> names = [] {
      std::unordered_set<std::string_view> direct;
      for (const DupStoreShape& shape : DupStoreShapes())
        for (const DupStoreEntry& entry : shape.entries)
          if (std::strchr(entry.name, '/') == nullptr) direct.insert(entry.name);
      return direct;
    }();
    return names.count(name) != 0;
  }

  Kind KindOf(const char* name) {
    for (const auto& seen : m_seen)
      if (seen.first == name) return seen.second;
    if (m_listed && std::strchr(name, '/') == nullptr) return Kind::kNone;  // the listing holds every one there
    struct stat st;
    Kind kind = Kind::kNone;
    if (::lstat((m_folder + name).c_str(), &st) == 0)
      kind = S_ISDIR(st.st_mode) ? Kind::kFolder : S_ISREG(st.st_mode) ? Kind::kFile : Kind::kOther;
    m_seen.emplace_back(name, kind);
    return kind;
  }

  std::string m_folder;
  bool m_listed = false;
  std::vector<std::pair<std::string, Kind>> m_seen;
};

// The store the folder is by its own contents, if any.
const DupStoreShape* DupStoreIn(CDupFolderEntries& entries) {
  for (const DupStoreShape& shape : DupStoreShapes()) {
    bool all = true;
    for (const DupStoreEntry& entry : shape.entries)
      if (!(all = entries.Is(entry))) break;
    if (all) return &shape;
  }
  return nullptr;
}

void DupLogStorePassedOver(const DupStoreShape& store, const std::string& folder) {
  ZXLOG_INFO("[SCANTYPE:kDuplicateFile] %s (%s), not searched: %s", store.what, store.program, folder.c_str());
}

// A folder a package manager fills by its name: every node_modules folder
// (npm, yarn, pnpm).
bool DupIsPackageManagersFolder(const std::string& folder) {
  const size_t slash = folder.rfind('/');
  return slash != std::string::npos && folder.compare(slash + 1, std::string::npos, "node_modules") == 0;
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

bool CDupWalkScope::TakesFile(const std::string& folder, const char* name, const struct stat& st) const {
  return name[0] != '.' && S_ISREG(st.st_mode) && m_owner.Owns(st) && !editor_lock::IsLockFile(folder + name);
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
  if (DupIsPackageManagersFolder(path)) {
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] a package manager's folder, not searched: %s", path.c_str());
    return false;
  }
  return true;
}

bool CDupWalkScope::PassesOverListed(size_t folderSeq, const std::string& folder,
                                     const std::vector<IFolderQueueVisitor::ListedName>& entries) const {
  // The chosen folder is searched, whatever it is.
  if (folderSeq == 0) return false;
  CDupFolderEntries looked(folder, &entries);
  const DupStoreShape* store = DupStoreIn(looked);
  if (store) DupLogStorePassedOver(*store, folder);
  return store != nullptr;
}

bool CDupWalkScope::IsStoreAt(const std::string& path) {
  CDupFolderEntries looked(path + "/", nullptr);
  const DupStoreShape* store = DupStoreIn(looked);
  if (store) DupLogStorePassedOver(*store, path);
  return store != nullptr;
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
      if (!TakesFile(walked + "/", name.c_str(), st)) {
        *why = "not a regular file of the user's, hidden, or an editor's swap file";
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
    if (!EntersFolder(here) || IsStoreAt(here)) {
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
