#include "util/EditorLock.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include <platform/FileSystemIdentity.h>
#include <platform/LinuxPlaces.h>
#include <platform/PosixHandles.h>

namespace {

constexpr char kOfficePrefix[] = ".~lock.";  // LibreOffice: .~lock.NAME#
constexpr char kEmacsPrefix[] = ".#";        // Emacs: .#NAME
// Vim: .NAME.swp beside the document, then .swo, .swn ... .swa as each
// name before is taken; "NAME.swp" or "%...%NAME.swp" elsewhere.
constexpr char kVimSwapSuffix[] = ".sw";
constexpr size_t kVimSuffixLength = 4;  // ".swp"
// Vim cuts a swap file's name (before its suffix) to this many bytes.
constexpr size_t kVimLongestName = 250;

// Vim's block 0: where its fields lie, and how long each is.
constexpr size_t kB0Version = 2, kB0Pid = 24, kB0Host = 68, kB0HostSize = 40, kB0Name = 108, kB0NameSize = 890;

enum class LockKind { kNone, kOffice, kEmacs, kVim };

bool LockStartsWith(const std::string& text, const char* prefix) {
  return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// Whether name ends in one of Vim's swap suffixes, ".swp" down to ".swa".
bool HasVimSwapSuffix(const std::string& name) {
  if (name.size() <= kVimSuffixLength) return false;
  const size_t at = name.size() - kVimSuffixLength;
  return name.compare(at, 3, kVimSwapSuffix) == 0 && name.back() >= 'a' && name.back() <= 'p';
}

// The kind of lock beside a document a name is, and the name of the
// document it locks.
LockKind LockKindOf(const std::string& name, std::string* document) {
  constexpr size_t kOffice = sizeof kOfficePrefix - 1, kEmacs = sizeof kEmacsPrefix - 1;
  if (name.size() > kOffice + 1 && LockStartsWith(name, kOfficePrefix) && name.back() == '#') {
    *document = name.substr(kOffice, name.size() - kOffice - 1);
    return LockKind::kOffice;
  }
  if (name.size() > kEmacs && LockStartsWith(name, kEmacsPrefix)) {
    *document = name.substr(kEmacs);
    return LockKind::kEmacs;
  }
  if (name.size() > kVimSuffixLength + 1 && name[0] == '.' && HasVimSwapSuffix(name)) {
    *document = name.substr(1, name.size() - kVimSuffixLength - 1);
    return LockKind::kVim;
  }
  return LockKind::kNone;
}

void LockSplitPath(const std::string& path, std::string* folder, std::string* name) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    folder->clear();
    *name = path;
    return;
  }
  *folder = path.substr(0, slash + 1);  // with its "/"
  *name = path.substr(slash + 1);
}

bool LockPathExists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// This machine's name, as the editors write it into their locks.
std::string LockHostName() {
  char name[HOST_NAME_MAX + 1] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

// Whether the editing process of a lock may still live: written on
// another host, nothing here can tell (it counts); on this one, while a
// process of that id exists (a process of another user too: EPERM).
bool LockOwnerMayLive(bool thisHost, long long pid) {
  if (!thisHost || pid <= 0 || pid > INT_MAX) return true;  // no process here named: cannot tell
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The first bytes of the regular file at path (at most size), never
// through a link and without blocking on a FIFO; -1 when it cannot be read.
ssize_t LockReadHead(const std::string& path, char* buf, size_t size) {
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
  struct stat st;
  if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  ssize_t n;
  do {
    n = ::pread(fd.get(), buf, size, 0);
  } while (n < 0 && errno == EINTR);
  return n;
}

// Emacs' lock: "USER@HOST.PID:BOOT" (":BOOT" may be missing), the target of
// a link or, where links cannot be made, the text of a file.
bool EmacsLockLives(const std::string& lock) {
  char text[1024] = {};
  ssize_t n = ::readlink(lock.c_str(), text, sizeof text - 1);
  if (n < 0 && errno == EINVAL) n = LockReadHead(lock, text, sizeof text - 1);
  if (n <= 0) return true;
  const std::string owner(text, static_cast<size_t>(n));
  // The user is everything before the last "@"; the id follows the last ".".
  const size_t at = owner.rfind('@');
  const size_t dot = owner.rfind('.');
  if (at == std::string::npos || dot == std::string::npos || dot < at) return true;
  const size_t colon = owner.find(':', dot);
  const std::string digits = owner.substr(dot + 1, colon == std::string::npos ? std::string::npos : colon - dot - 1);
  if (digits.empty() || digits.size() > 10 || digits.find_first_not_of("0123456789") != std::string::npos) return true;
  return LockOwnerMayLive(owner.substr(at + 1, dot - at - 1) == LockHostName(), std::stoll(digits));
}

// What a swap file's first block says; nothing of a file that cannot be
// read or is no swap file of Vim's.
struct VimBlock0 {
  long long pid = 0;
  bool thisHost = false;
  std::string document;  // as Vim wrote it: a full path or "~USER/..."; empty when none fits
};

bool IsVimBlock0Id(const unsigned char* head) {
  return head[0] == 'b' && std::strchr("0cCde", head[1]) != nullptr && head[1] != '\0';
}

std::optional<VimBlock0> ReadVimBlock0(const std::string& swap) {
  unsigned char head[kB0Name + kB0NameSize] = {};
  const ssize_t n = LockReadHead(swap, reinterpret_cast<char*>(head), sizeof head);
  if (n < static_cast<ssize_t>(kB0Name) || !IsVimBlock0Id(head)) return std::nullopt;
  VimBlock0 block;
  block.pid = static_cast<long long>(head[kB0Pid]) | static_cast<long long>(head[kB0Pid + 1]) << 8 |
              static_cast<long long>(head[kB0Pid + 2]) << 16 | static_cast<long long>(head[kB0Pid + 3]) << 24;
  const char* host = reinterpret_cast<const char*>(head + kB0Host);
  // Vim keeps at most 39 bytes of the host's name.
  block.thisHost = std::string(host, ::strnlen(host, kB0HostSize)) == LockHostName().substr(0, kB0HostSize - 1);
  const char* name = reinterpret_cast<const char*>(head + kB0Name);
  const size_t length = ::strnlen(name, static_cast<size_t>(n) - kB0Name);
  // Only a path ended by its zero within the block is whole.
  if (length < static_cast<size_t>(n) - kB0Name) block.document.assign(name, length);
  return block;
}

// Vim's swap file (beside the document, or named by its full path): it
// counts while its process may live, and when it cannot be understood.
bool VimSwapLives(const std::string& swap) {
  const std::optional<VimBlock0> block = ReadVimBlock0(swap);
  return !block || LockOwnerMayLive(block->thisHost, block->pid);
}

// Whether the regular file at path starts as Vim's swap files do: its
// block 0's id, then Vim's version text.
bool StartsAsVimSwap(const std::string& path) {
  unsigned char head[kB0Version + 4] = {};
  return LockReadHead(path, reinterpret_cast<char*>(head), sizeof head) == static_cast<ssize_t>(sizeof head) &&
         IsVimBlock0Id(head) && std::memcmp(head + kB0Version, "VIM ", 4) == 0;
}

// The name of the account uid, or empty.
std::string AccountName(uid_t uid) {
  std::vector<char> buffer(16384);
  struct passwd entry;
  struct passwd* found = nullptr;
  if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name) return {};
  return found->pw_name;
}

// The home the password database gives the account of that name, or empty.
std::string AccountHome(const std::string& name) {
  std::vector<char> buffer(16384);
  struct passwd entry;
  struct passwd* found = nullptr;
  if (::getpwnam_r(name.c_str(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
    return {};
  return found->pw_dir;
}

// The document's path as Vim wrote it into a swap file: the full path, or
// "~USER/..." (USER's home: `home` for the acting user's own name, else the
// password database's), "~/..." in `home`. Empty when it names none.
std::string PathVimNamed(const std::string& written, const std::string& home) {
  if (written.empty() || written[0] == '/') return written;
  if (written[0] != '~') return {};
  const size_t slash = written.find('/');
  if (slash == std::string::npos) return {};
  const std::string user = written.substr(1, slash - 1);
  std::string owner = user.empty() || user == AccountName(platform::CurrentFileSystemUid()) ? home : AccountHome(user);
  if (owner.empty()) return {};
  while (owner.size() > 1 && owner.back() == '/') owner.pop_back();
  return (owner == "/" ? std::string() : owner) + written.substr(slash);
}

// Vim's name of a document's swap file in a folder whose 'directory' entry
// ends in "//": its full path with "%" for every "/".
std::string PercentName(std::string path) {
  for (char& c : path)
    if (c == '/') c = '%';
  return path;
}

// The document's path with the links of its folder resolved (Vim names
// swap files by the path it resolved), or empty where it equals path or
// cannot be resolved.
std::string ResolvedDocumentPath(const std::string& document) {
  std::string folder, name;
  LockSplitPath(document, &folder, &name);
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(folder.c_str(), nullptr), &std::free);
  if (!real) return {};
  std::string resolved = real.get();
  resolved += (resolved == "/" ? "" : "/") + name;
  return resolved == document ? std::string() : resolved;
}

// Whether LibreOffice's lock, Emacs' or Vim's first name beside the
// document (of that name in folder, with its "/") is there and counts.
bool LockedUnderFirstNames(const std::string& folder, const std::string& name) {
  if (LockPathExists(folder + kOfficePrefix + name + "#")) return true;
  const std::string emacs = folder + kEmacsPrefix + name;
  if (LockPathExists(emacs) && EmacsLockLives(emacs)) return true;
  const std::string vim = folder + "." + name + ".swp";
  return LockPathExists(vim) && VimSwapLives(vim);
}

}  // namespace

namespace editor_lock {

bool IsLockName(const std::string& name) {
  std::string document;
  return LockKindOf(name, &document) != LockKind::kNone;
}

bool IsLockFile(const std::string& path) {
  const std::string name = path.substr(path.rfind('/') + 1);
  return IsLockName(name) || (HasVimSwapSuffix(name) && StartsAsVimSwap(path));
}

bool LockedBeside(const std::string& document) {
  std::string folder, name;
  LockSplitPath(document, &folder, &name);
  if (name.empty()) return false;
  if (LockedUnderFirstNames(folder, name)) return true;
  // Vim's next names, taken while the ones before are there.
  std::string vim = folder + "." + name + ".swo";
  for (char last = 'o'; last >= 'a'; --last) {
    vim.back() = last;
    if (LockPathExists(vim) && VimSwapLives(vim)) return true;
  }
  return false;
}

bool IsLiveLock(const std::string& lock) {
  std::string folder, name, document;
  LockSplitPath(lock, &folder, &name);
  switch (LockKindOf(name, &document)) {
    case LockKind::kOffice: return LockPathExists(lock) && LockPathExists(folder + document);
    case LockKind::kEmacs: return LockPathExists(lock) && EmacsLockLives(lock);
    case LockKind::kVim: return LockPathExists(lock) && VimSwapLives(lock);
    case LockKind::kNone: break;
  }
  // A swap file of Vim's elsewhere: what its first block says.
  if (!HasVimSwapSuffix(name)) return false;
  const std::optional<VimBlock0> block = ReadVimBlock0(lock);
  return block && LockOwnerMayLive(block->thisHost, block->pid);
}

CEditorLocks::CEditorLocks(std::string home) : m_home(std::move(home)) {}

void CEditorLocks::SetHome(const std::string& home) {
  if (home == m_home) return;
  m_home = home;
  m_swapsRead = false;
  m_swaps.clear();
}

const CEditorLocks::Listing& CEditorLocks::BesideNames(const std::string& folder, bool fresh) {
  const auto now = std::chrono::steady_clock::now();
  auto found = m_folders.find(folder);
  if (found != m_folders.end() && (!fresh || now - found->second.readAt < kListingAge)) return found->second;
  Listing listing;
  listing.readAt = now;
  if (const UniqueDir dir = UniqueDir::Open(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir.get())) {
      std::string locked;
      if (LockKindOf(entry->d_name, &locked) != LockKind::kNone) listing.names.insert(std::move(locked));
    }
  }
  return m_folders.insert_or_assign(folder, std::move(listing)).first->second;
}

bool CEditorLocks::InSwapFolders(const std::string& document, bool fresh) {
  const auto now = std::chrono::steady_clock::now();
  if (!m_swapsRead || (fresh && now - m_swapsReadAt >= kListingAge)) {
    m_swaps.clear();
    m_swapsLookedUp.clear();
    for (const std::string& folder : platform::EditorSwapFolders(m_home)) {
      const UniqueDir dir = UniqueDir::Open(folder.c_str());
      if (!dir) continue;
      size_t indexed = 0;
      while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (!HasVimSwapSuffix(name)) continue;
        // Anyone may fill /tmp: past so many names a folder's swap files
        // are looked up by the names a document's would have instead.
        if (++indexed > kMostSwapsListed) {
          m_swapsLookedUp.push_back(folder);
          break;
        }
        m_swaps[name.substr(0, name.size() - kVimSuffixLength)].push_back(folder + "/" + name);
      }
    }
    m_swapsRead = true;
    m_swapsReadAt = now;
  }
  if (m_swaps.empty() && m_swapsLookedUp.empty()) return false;  // nearly always: no editor runs
  std::string name, folder;
  LockSplitPath(document, &folder, &name);
  std::vector<std::string> spellings = {document};
  if (std::string resolved = ResolvedDocumentPath(document); !resolved.empty()) spellings.push_back(resolved);
  // A swap file stands for the document when its name is the document's
  // encoded full path, or when its name could be the document's (its name,
  // or its encoded path cut short) and its first block names the document.
  const auto namesDocument = [&](const std::string& swap) {
    const std::optional<VimBlock0> block = ReadVimBlock0(swap);
    if (!block) return false;
    const std::string named = PathVimNamed(block->document, m_home);
    for (const std::string& spelling : spellings)
      if (named == spelling) return LockOwnerMayLive(block->thisHost, block->pid);
    return false;
  };
  // The swap files of a name: listed, or looked up in a folder too full to list.
  const auto swapsNamed = [this](const std::string& key) {
    std::vector<std::string> swaps;
    if (const auto found = m_swaps.find(key); found != m_swaps.end()) swaps = found->second;
    for (const std::string& folder : m_swapsLookedUp)
      for (char last = 'p'; last >= 'a'; --last) {
        const std::string swap = folder + "/" + key + kVimSwapSuffix + last;
        if (LockPathExists(swap)) swaps.push_back(swap);
      }
    return swaps;
  };
  // By its name alone (Vim's fallbacks), what the first block says.
  for (const std::string& swap : swapsNamed(name.substr(0, kVimLongestName)))
    if (namesDocument(swap)) return true;
  // By its full path: the name tells, unless Vim cut it.
  for (const std::string& spelling : spellings) {
    const std::string encoded = PercentName(spelling);
    for (const std::string& swap : swapsNamed(encoded.substr(0, kVimLongestName)))
      if (encoded.size() < kVimLongestName ? VimSwapLives(swap) : namesDocument(swap)) return true;
  }
  return false;
}

bool CEditorLocks::Held(const std::string& document, bool fresh) {
  std::string folder, name;
  LockSplitPath(document, &folder, &name);
  if (name.empty()) return false;
  return (BesideNames(folder, fresh).names.count(name) != 0 && LockedBeside(document)) ||
         InSwapFolders(document, fresh);
}

bool CEditorLocks::HoldsNow(const std::string& document) {
  std::string folder, name;
  LockSplitPath(document, &folder, &name);
  return !name.empty() && (LockedUnderFirstNames(folder, name) || Held(document, true));
}

}  // namespace editor_lock
