#include "util/FileInUse.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <utility>

#include <platform/FileSystemIdentity.h>
#include <platform/PosixHandles.h>
#include <platform/ProcessTable.h>
#include <platform/Settings.h>

namespace {

// Opens the entry for reading without following a link, without waiting
// on a lease another program holds (EWOULDBLOCK), and without moving its
// access time where the caller owns it (the duplicate finder keeps the file
// accessed longest ago).
UniqueFd OpenForLease(const std::string& path) {
  constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
  UniqueFd fd(::open(path.c_str(), kFlags | O_NOATIME));
  if (!fd.valid() && errno == EPERM) fd.reset(::open(path.c_str(), kFlags));
  return fd;
}

// Adds the files the mappings of /proc/PID/maps name ("start-end perms
// offset major:minor inode path"; inode 0 for anonymous memory).
template <typename Add>
void ReadMappedFiles(const std::string& maps, Add add) {
  std::ifstream in(maps);
  std::string line;
  while (std::getline(in, line)) {
    unsigned major = 0, minor = 0;
    unsigned long long inode = 0;
    if (std::sscanf(line.c_str(), "%*x-%*x %*s %*x %x:%x %llu", &major, &minor, &inode) == 3 && inode != 0)
      add(makedev(major, minor), static_cast<ino_t>(inode));
  }
}

// An SQLite database with its log beside it: its header first, read
// through the descriptor, before the log's names are looked up.
EFileUse DatabaseUseOf(int fd, const std::string& path) {
  return IsSqliteDatabase(fd) && HasDatabaseLogBeside(path) ? EFileUse::kDatabaseWithLog : EFileUse::kFree;
}

}  // namespace

bool HasDatabaseLogBeside(const std::string& path) {
  struct stat st;
  for (const char* suffix : {"-wal", "-journal"})
    if (::lstat((path + suffix).c_str(), &st) == 0) return true;
  return false;
}

bool IsSqliteDatabase(int fd) {
  static const char kHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
  char head[sizeof kHeader];
  ssize_t n;
  do {
    n = ::pread(fd, head, sizeof head, 0);
  } while (n < 0 && errno == EINTR);
  return n == static_cast<ssize_t>(sizeof head) && std::memcmp(head, kHeader, sizeof head) == 0;
}

std::optional<bool> HeldOpenByLease(int fd) {
  // Taken and given back at once. Should another program open the file
  // while the lease is held, the kernel tells the holder (this process)
  // with a signal: SIGIO by default, whose default action ends the process;
  // SIGURG's is to ignore it.
  if (::fcntl(fd, F_SETSIG, SIGURG) != 0) return std::nullopt;
  if (::fcntl(fd, F_SETLEASE, F_WRLCK) == 0) {
    ::fcntl(fd, F_SETLEASE, F_UNLCK);
    return false;
  }
  // EAGAIN: another descriptor is open (or a mapping holds one). Anything
  // else (EINVAL, EACCES, ENOLCK) says nothing about the file.
  if (errno == EAGAIN || errno == EBUSY) return true;
  return std::nullopt;
}

const char* FileUseText(EFileUse use) {
  switch (use) {
    case EFileUse::kHeldOpen: return "held open by a running program";
    case EFileUse::kDatabaseWithLog: return "a database with its log beside it";
    case EFileUse::kEditorsLock: return "open in an editor";
    case EFileUse::kFree: break;
  }
  return "free";
}

CFileInUse::CFileInUse() : CFileInUse(platform::HomeDir()) {}

CFileInUse::CFileInUse(std::string home) : m_editors(std::move(home)) {}

EFileUse CFileInUse::Of(const std::string& path) {
  UniqueFd fd = OpenForLease(path);
  struct stat st;
  if (!fd.valid()) {
    const int error = errno;
    // Nothing there, or a link: nothing a program holds under this name.
    if (error == ENOENT || error == ENOTDIR || error == ELOOP) return EFileUse::kFree;
    // A lease another program holds on the file keeps even a reader out.
    if (error == EWOULDBLOCK) return EFileUse::kHeldOpen;
    // Unreadable for the acting user (and the like): the processes tell.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return EFileUse::kFree;
    if (HeldByAProcess(st)) return EFileUse::kHeldOpen;
    // Its header cannot be read: a log beside it is taken for SQLite's.
    if (HasDatabaseLogBeside(path)) return EFileUse::kDatabaseWithLog;
    return m_editors.HoldsNow(path) ? EFileUse::kEditorsLock : EFileUse::kFree;
  }
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return EFileUse::kFree;
  const std::optional<bool> held = HeldOpenByLease(fd.get());
  if (held ? *held : HeldByAProcess(st)) return EFileUse::kHeldOpen;
  const EFileUse database = DatabaseUseOf(fd.get(), path);
  if (database != EFileUse::kFree) return database;
  // An editor that keeps no descriptor (Emacs, Vim) says so by its lock.
  return m_editors.HoldsNow(path) ? EFileUse::kEditorsLock : EFileUse::kFree;
}

bool CFileInUse::HeldByAProcess(const struct stat& st) {
  const auto now = std::chrono::steady_clock::now();
  if (!m_heldByProcesses || now - m_readAt >= kProcessSnapshotAge) {
    std::set<FileId> held;
    const auto add = [&held](dev_t dev, ino_t ino) { held.emplace(dev, ino); };
    const long user = static_cast<long>(platform::CurrentFileSystemUid());
    const int self = static_cast<int>(::getpid());
    for (const platform::ProcessInfo& process : platform::RunningProcesses()) {
      if (process.pid == self || (user != 0 && process.uid != user)) continue;
      const std::string base = "/proc/" + std::to_string(process.pid);
      // Each descriptor's link leads to the open file, deleted or not.
      UniqueDir fds = UniqueDir::Open((base + "/fd").c_str());
      while (fds) {
        const struct dirent* entry = ::readdir(fds.get());
        if (!entry) break;
        struct stat target;
        if (entry->d_name[0] != '.' && ::fstatat(::dirfd(fds.get()), entry->d_name, &target, 0) == 0 &&
            S_ISREG(target.st_mode))
          add(target.st_dev, target.st_ino);
      }
      // A file can stay mapped after its descriptor was closed.
      ReadMappedFiles(base + "/maps", add);
    }
    m_heldByProcesses = std::move(held);
    m_readAt = now;
  }
  return m_heldByProcesses->count(FileId(st.st_dev, st.st_ino)) != 0;
}
