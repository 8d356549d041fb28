#include "util/EditorLock.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>

#include <platform/PosixHandles.h>

namespace {

constexpr char kOfficePrefix[] = ".~lock.";  // LibreOffice: .~lock.NAME#
constexpr char kEmacsPrefix[] = ".#";        // Emacs: .#NAME
constexpr char kVimSuffix[] = ".swp";        // Vim: .NAME.swp

enum class LockKind { kNone, kOffice, kEmacs, kVim };

bool LockStartsWith(const std::string& text, const char* prefix) {
  return text.compare(0, std::strlen(prefix), prefix) == 0;
}

bool LockEndsWith(const std::string& text, const char* suffix) {
  const size_t n = std::strlen(suffix);
  return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

// The kind of lock a name is, and the name of the document it locks.
LockKind LockKindOf(const std::string& name, std::string* document) {
  constexpr size_t kOffice = sizeof kOfficePrefix - 1, kEmacs = sizeof kEmacsPrefix - 1, kVim = sizeof kVimSuffix - 1;
  if (name.size() > kOffice + 1 && LockStartsWith(name, kOfficePrefix) && name.back() == '#') {
    *document = name.substr(kOffice, name.size() - kOffice - 1);
    return LockKind::kOffice;
  }
  if (name.size() > kEmacs && LockStartsWith(name, kEmacsPrefix)) {
    *document = name.substr(kEmacs);
    return LockKind::kEmacs;
  }
  if (name.size() > kVim + 1 && name[0] == '.' && LockEndsWith(name, kVimSuffix)) {
    *document = name.substr(1, name.size() - kVim - 1);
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

// Vim's swap file: its first block starts "b0", then the version (10
// bytes), the page size, the document's modification time and inode (4
// bytes each), the editing process's id (4 bytes, lowest first), the user's
// name (40 bytes) and the host's (40 bytes, ended by a zero unless full).
bool VimSwapLives(const std::string& swap) {
  constexpr size_t kPid = 24, kHost = 68, kHostSize = 40;
  unsigned char head[kHost + kHostSize] = {};
  const ssize_t n = LockReadHead(swap, reinterpret_cast<char*>(head), sizeof head);
  if (n < static_cast<ssize_t>(sizeof head) || head[0] != 'b' || head[1] != '0') return true;
  const long long pid = static_cast<long long>(head[kPid]) | static_cast<long long>(head[kPid + 1]) << 8 |
                        static_cast<long long>(head[kPid + 2]) << 16 | static_cast<long long>(head[kPid + 3]) << 24;
  const char* host = reinterpret_cast<const char*>(head + kHost);
  // Vim keeps at most 39 bytes of the host's name.
  const std::string written(host, ::strnlen(host, kHostSize));
  return LockOwnerMayLive(written == LockHostName().substr(0, kHostSize - 1), pid);
}

}  // namespace

namespace editor_lock {

bool IsLockName(const std::string& name) {
  std::string document;
  return LockKindOf(name, &document) != LockKind::kNone;
}

bool LockedBeside(const std::string& document) {
  std::string folder, name;
  LockSplitPath(document, &folder, &name);
  if (name.empty()) return false;
  if (LockPathExists(folder + kOfficePrefix + name + "#")) return true;
  const std::string emacs = folder + kEmacsPrefix + name;
  if (LockPathExists(emacs) && EmacsLockLives(emacs)) return true;
  const std::string vim = folder + "." + name + kVimSuffix;
  return LockPathExists(vim) && VimSwapLives(vim);
}

bool FolderLocks::AnyBeside(const std::string& document) {
  std::string folder, name;
  LockSplitPath(document, &folder, &name);
  auto found = m_documents.find(folder);
  if (found == m_documents.end()) {
    std::unordered_set<std::string> documents;
    if (const UniqueDir dir = UniqueDir::Open(folder.c_str())) {
      while (const dirent* entry = ::readdir(dir.get())) {
        std::string locked;
        if (LockKindOf(entry->d_name, &locked) != LockKind::kNone) documents.insert(std::move(locked));
      }
    }
    found = m_documents.emplace(folder, std::move(documents)).first;
  }
  return found->second.count(name) != 0;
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
  return false;
}

}  // namespace editor_lock
