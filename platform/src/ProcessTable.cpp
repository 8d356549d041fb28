#include "platform/ProcessTable.h"

#include "platform/FileSystemIdentity.h"
#include "platform/PosixHandles.h"
#include "platform/RootEnvironment.h"
#include "platform/SessionProcesses.h"
#include "ProcHelpers.h"
#include "SwappableFunction.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

std::string ReadExeLink(int procFd, const std::string& pid) {
  std::string link = pid + "/exe";
  // Paths longer than PATH_MAX are possible; grow until the target fits.
  for (size_t size = 4096; size <= 65536; size *= 2) {
    std::string buf(size, '\0');
    ssize_t n = readlinkat(procFd, link.c_str(), buf.data(), buf.size());
    if (n < 0) return {};
    if (static_cast<size_t>(n) < buf.size()) {
      buf.resize(static_cast<size_t>(n));
      // The kernel marks an executable that was unlinked while running.
      static const std::string kDeleted = " (deleted)";
      if (buf.size() > kDeleted.size() && buf.compare(buf.size() - kDeleted.size(), kDeleted.size(), kDeleted) == 0)
        buf.resize(buf.size() - kDeleted.size());
      return buf;
    }
  }
  return {};
}

ssize_t ReadSmallProcFile(int procFd, const char* relative, char* buf, size_t size) {
  UniqueFd fd(::openat(procFd, relative, O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) return -1;
  size_t used = 0;
  while (used < size) {
    ssize_t n = ::read(fd.get(), buf + used, size - used);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    used += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(used);
}

std::string ReadProcText(int procFd, const std::string& relative) {
  std::string text(65536, '\0');
  const ssize_t n = ReadSmallProcFile(procFd, relative.c_str(), text.data(), text.size());
  if (n <= 0) return {};
  text.resize(static_cast<size_t>(n));
  return text;
}

int ReadParentPid(int procFd, const std::string& pid) {
  char buf[1024];  // the name is at most 64 bytes; the parent comes right after it
  const ssize_t n = ReadSmallProcFile(procFd, (pid + "/stat").c_str(), buf, sizeof buf);
  if (n <= 0) return -1;
  return ParseStatParentPid(std::string(buf, static_cast<size_t>(n)));
}

bool IsPidName(const char* name) {
  if (!*name) return false;
  for (const char* p = name; *p; ++p)
    if (*p < '0' || *p > '9') return false;
  return true;
}

int OpenPidFd(int pid) {
#ifdef SYS_pidfd_open
  return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
  (void)pid;
  errno = ENOSYS;
  return -1;
#endif
}

int SendThroughPidFd(int pidFd, int sig) {
#ifdef SYS_pidfd_send_signal
  return static_cast<int>(::syscall(SYS_pidfd_send_signal, pidFd, sig, nullptr, 0));
#else
  (void)pidFd;
  (void)sig;
  errno = ENOSYS;
  return -1;
#endif
}

namespace {

// <pid>/comm without its newline; false when the process is gone.
bool ReadShortName(int procFd, const std::string& pid, std::string* name) {
  UniqueFd fd(openat(procFd, (pid + "/comm").c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return false;
  char buf[64];  // comm is at most 16 bytes with its newline
  ssize_t n;
  do {
    n = read(fd.get(), buf, sizeof buf);
  } while (n < 0 && errno == EINTR);
  if (n < 0) return false;
  name->assign(buf, static_cast<size_t>(n));
  if (!name->empty() && name->back() == '\n') name->pop_back();
  return true;
}

// The first word of <pid>/cmdline when it is an absolute path; empty
// otherwise (kernel threads have an empty command line).
std::string ReadCmdlinePath(int procFd, const std::string& pid) {
  UniqueFd fd(openat(procFd, (pid + "/cmdline").c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return {};
  std::string word;
  char buf[4096];
  for (;;) {
    ssize_t n;
    do {
      n = read(fd.get(), buf, sizeof buf);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) break;
    const char* end = static_cast<const char*>(memchr(buf, '\0', static_cast<size_t>(n)));
    word.append(buf, end ? static_cast<size_t>(end - buf) : static_cast<size_t>(n));
    if (end || word.size() > 65536) break;
  }
  return !word.empty() && word[0] == '/' ? word : std::string();
}

long ReadOwner(int procFd, const std::string& pid) {
  struct stat st;
  if (fstatat(procFd, pid.c_str(), &st, 0) != 0) return -1;
  return static_cast<long>(st.st_uid);
}

}  // namespace

std::vector<ProcessInfo> ListProcesses() {
  std::vector<ProcessInfo> result;
  try {
    UniqueDir proc = UniqueDir::Open("/proc");
    if (!proc.get()) return result;
    int procFd = dirfd(proc.get());
    while (struct dirent* entry = readdir(proc.get())) {
      if (!IsPidName(entry->d_name)) continue;
      ProcessInfo info;
      info.pid = std::stoi(entry->d_name);
      const std::string pid = entry->d_name;
      // The exe link is read first: when it fails because the process just
      // exited, the comm read below fails too and the entry is dropped, while
      // a link that is merely unreadable (permission, kernel thread) keeps the
      // entry with an empty path.
      info.exePath = ReadExeLink(procFd, pid);
      if (!ReadShortName(procFd, pid, &info.shortName)) continue;
      info.uid = ReadOwner(procFd, pid);
      info.parentPid = ReadParentPid(procFd, pid);
      if (info.exePath.empty()) info.cmdlinePath = ReadCmdlinePath(procFd, pid);
      size_t slash = info.exePath.rfind('/');
      info.exeName = slash == std::string::npos ? info.exePath : info.exePath.substr(slash + 1);
      result.push_back(std::move(info));
    }
  } catch (const std::exception&) {
    // Out of memory (or a pid beyond int): report what was read so far.
  }
  return result;
}

std::string ProcessPath(const ProcessInfo& process) {
  return process.exePath.empty() ? process.cmdlinePath : process.exePath;
}

PinnedProcess::PinnedProcess(int pid) : m_pid(pid) {
  if (pid <= 0) return;
  m_procFd = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (m_procFd < 0) return;
  m_pidFd = OpenPidFd(pid);
  if (m_pidFd >= 0) {
    m_found = true;
  } else if (errno == ENOSYS) {
    // Kernels without pidfds: only the pid, and what /proc says of it now.
    m_found = ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
  }
}

PinnedProcess::~PinnedProcess() {
  if (m_pidFd >= 0) ::close(m_pidFd);
  if (m_procFd >= 0) ::close(m_procFd);
}

long PinnedProcess::Owner() const {
  if (!m_found) return -1;
  struct stat st;
  if (::fstatat(m_procFd, std::to_string(m_pid).c_str(), &st, 0) != 0) return -1;
  return static_cast<long>(st.st_uid);
}

std::string PinnedProcess::Executable() const {
  return m_found ? ReadExeLink(m_procFd, std::to_string(m_pid)) : std::string();
}

std::string PinnedProcess::ReadProcFile(const char* name) const {
  return m_found ? ReadProcText(m_procFd, std::to_string(m_pid) + "/" + name) : std::string();
}

bool PinnedProcess::StillAlive() const { return m_found && (Signal(0) == 0 || errno == EPERM); }

int PinnedProcess::Signal(int sig) const {
  if (!m_found) {
    errno = ESRCH;
    return -1;
  }
  if (m_pidFd >= 0) return SendThroughPidFd(m_pidFd, sig) == 0 ? 0 : -1;
  return ::kill(static_cast<pid_t>(m_pid), sig) == 0 ? 0 : -1;  // kernels without pidfds
}

namespace {

// The user whose processes a termination may signal: `user`, else the
// calling user (real user id).
long SignalledUser(long user) { return user >= 0 ? user : static_cast<long>(::getuid()); }

// SIGTERM to one process of that user, never this one, whose executable
// satisfies matches: the owner and the executable are read after the pidfd
// pins it, so a pid that an ended process left to another program is not
// signalled.
bool TerminateIfUsers(int pid, const std::function<bool(const std::string& exePath)>& matches, long user) {
  if (pid <= 0 || pid == ::getpid()) return false;
  const PinnedProcess process(pid);
  if (!process.Found() || process.Owner() != SignalledUser(user)) return false;
  if (!matches(process.Executable())) return false;
  return process.Signal(SIGTERM) == 0;
}

}  // namespace

int TerminateProcessesWhere(const std::function<bool(const std::string& exePath)>& matches, long user) {
  // The listing only proposes: each process is checked again (TerminateIfUsers).
  const long owner = SignalledUser(user);
  int signalled = 0;
  for (const ProcessInfo& p : RunningProcesses()) {
    if (p.uid != owner || !matches(p.exePath)) continue;
    if (TerminateIfUsers(p.pid, matches, owner)) ++signalled;
  }
  return signalled;
}

int TerminateProcessesNamed(const std::string& name) {
  if (name.empty()) return 0;
  return TerminateProcessesWhere([&name](const std::string& exe) {
    const size_t slash = exe.rfind('/');
    return !exe.empty() && exe.compare(slash == std::string::npos ? 0 : slash + 1, std::string::npos, name) == 0;
  });
}

int TerminateProcessesAtPath(const std::string& path) {
  if (path.empty() || path[0] != '/') return 0;
  return TerminateProcessesWhere([&path](const std::string& exe) { return exe == path; });
}

int TerminateUserProcess(int pid, const std::function<bool(const std::string& exePath)>& matches, long user) {
  return TerminateIfUsers(pid, matches, user) ? 1 : 0;
}

namespace {

SwappableFunction<ProcessListSource>& ProcessSourceSlot() {
  static auto* slot = new SwappableFunction<ProcessListSource>();  // never freed: asked until the process ends
  return *slot;
}

}  // namespace

void SetProcessListSource(ProcessListSource source) { ProcessSourceSlot().Exchange(std::move(source)); }

std::vector<ProcessInfo> RunningProcesses() {
  const ProcessListSource source = ProcessSourceSlot().Get();
  if (source) return source();
  std::vector<ProcessInfo> processes = ListProcesses();
  // As root only a chain of root's own processes narrows the look
  // (RootEnvironment.h): a user's never hides a running browser from root.
  const std::optional<std::string> parent = EnvironmentValue(kEnvTestProcessParent);
  if (parent) {
    char* end = nullptr;
    const long pid = std::strtol(parent->c_str(), &end, 10);
    if (*end == '\0' && pid > 0) {
      std::vector<ProcessInfo> children;
      for (ProcessInfo& p : processes)
        if (p.parentPid == pid) children.push_back(std::move(p));
      return children;
    }
  }
  return processes;
}

bool IsExecutableRunning(const std::string& name) {
  if (name.empty()) return false;
  const long user = static_cast<long>(CurrentFileSystemUid());
  for (const ProcessInfo& p : RunningProcesses())
    if (p.exeName == name && (user == 0 || p.uid == user)) return true;
  return false;
}

bool IsExecutablePathRunning(const std::string& path) {
  if (path.empty() || path[0] != '/') return false;
  const long user = static_cast<long>(CurrentFileSystemUid());
  for (const ProcessInfo& p : RunningProcesses())
    if (ProcessPath(p) == path && (user == 0 || p.uid == user)) return true;
  return false;
}

bool IsShortNameRunning(const std::string& name) {
  if (name.empty()) return false;
  for (const ProcessInfo& p : RunningProcesses())
    if (p.shortName == name) return true;
  return false;
}

}  // namespace platform
