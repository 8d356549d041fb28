#include "platform/ProcessSampling.h"

#include "platform/PosixHandles.h"
#include "platform/ProcessTable.h"
#include "platform/SessionProcesses.h"
#include "ProcHelpers.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {
namespace {

std::string PidPath(int pid, const char* leaf) { return std::to_string(pid) + "/" + leaf; }

// A decimal field; false unless the whole text is digits.
bool ParseUnsigned(const char* begin, const char* end, uint64_t* value) {
  if (begin == end) return false;
  uint64_t v = 0;
  for (const char* p = begin; p != end; ++p) {
    if (*p < '0' || *p > '9') return false;
    const uint64_t digit = static_cast<uint64_t>(*p - '0');
    if (v > (UINT64_MAX - digit) / 10) return false;
    v = v * 10 + digit;
  }
  *value = v;
  return true;
}

}  // namespace

bool ParseProcStat(const std::string& text, uint64_t nsPerTick, int64_t pageKb, ProcessTimes* times) {
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return false;
  // Fields after the name, counted from the state (field 3 of proc(5)):
  // utime is field 14, stime 15, starttime 22, rss 24.
  constexpr int kUtime = 11, kStime = 12, kStartTime = 19, kRss = 21;
  uint64_t utime = 0, stime = 0, start = 0, rss = 0;
  int index = -1;
  const char* p = text.c_str() + close + 1;
  const char* const end = text.c_str() + text.size();
  while (p < end && index < kRss) {
    while (p < end && (*p == ' ' || *p == '\n')) ++p;
    if (p == end) break;
    const char* fieldEnd = p;
    while (fieldEnd < end && *fieldEnd != ' ' && *fieldEnd != '\n') ++fieldEnd;
    ++index;
    uint64_t* target = index == kUtime       ? &utime
                       : index == kStime     ? &stime
                       : index == kStartTime ? &start
                       : index == kRss       ? &rss
                                             : nullptr;
    if (target && !ParseUnsigned(p, fieldEnd, target)) return false;
    p = fieldEnd;
  }
  if (index < kRss || rss > static_cast<uint64_t>(INT64_MAX / pageKb)) return false;
  times->cpuTimeNs = (utime + stime) * nsPerTick;
  times->startTime = start;
  times->residentKb = static_cast<int64_t>(rss) * pageKb;
  return true;
}

int64_t ParseVmRssKb(const std::string& statusText) {
  static const std::string kKey = "VmRSS:";
  size_t at = 0;
  if (statusText.compare(0, kKey.size(), kKey) != 0) {
    at = statusText.find("\n" + kKey);
    if (at == std::string::npos) return 0;
    ++at;
  }
  const char* p = statusText.c_str() + at + kKey.size();
  while (*p == ' ' || *p == '\t') ++p;
  const char* digits = p;
  while (*p >= '0' && *p <= '9') ++p;
  uint64_t kb = 0;
  if (!ParseUnsigned(digits, p, &kb) || kb > static_cast<uint64_t>(INT64_MAX)) return 0;
  return static_cast<int64_t>(kb);
}

std::string ParseFirstArgument(const std::string& cmdline) {
  const size_t end0 = cmdline.find('\0');
  if (end0 == std::string::npos) return {};
  const size_t end1 = cmdline.find('\0', end0 + 1);
  return cmdline.substr(end0 + 1, end1 == std::string::npos ? std::string::npos : end1 - end0 - 1);
}

std::string ParseEnvironmentValue(const std::string& variables, const std::string& name) {
  if (name.empty()) return {};
  const std::string key = name + "=";
  size_t start = 0;
  while (start < variables.size()) {
    size_t end = variables.find('\0', start);
    if (end == std::string::npos) end = variables.size();
    if (end - start >= key.size() && variables.compare(start, key.size(), key) == 0)
      return variables.substr(start + key.size(), end - start - key.size());
    start = end + 1;
  }
  return {};
}

ProcProcessSource::ProcProcessSource(const std::string& procRoot) {
  m_procFd = ::open(procRoot.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  m_systemProc = procRoot == "/proc";
  const long ticks = ::sysconf(_SC_CLK_TCK);
  m_nsPerTick = ticks > 0 ? 1000000000ull / static_cast<uint64_t>(ticks) : 10000000ull;
  const long page = ::sysconf(_SC_PAGESIZE);
  m_pageKb = page >= 1024 ? page / 1024 : 4;
}

ProcProcessSource::~ProcProcessSource() {
  if (m_procFd >= 0) ::close(m_procFd);
}

std::vector<ProcessEntry> ProcProcessSource::List() {
  std::vector<ProcessEntry> entries;
  if (m_procFd < 0) return entries;
  // A descriptor of our own: the directory stream keeps a read position.
  UniqueDir proc = UniqueDir::FromFd(UniqueFd(::openat(m_procFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)));
  if (!proc) return entries;
  entries.reserve(512);
  const int dirFd = ::dirfd(proc.get());
  while (struct dirent* entry = ::readdir(proc.get())) {
    if (!IsPidName(entry->d_name)) continue;
    struct stat st;
    // Gone since the listing: left out.
    if (::fstatat(dirFd, entry->d_name, &st, 0) != 0) continue;
    const long pid = std::strtol(entry->d_name, nullptr, 10);
    if (pid <= 0 || pid > INT32_MAX) continue;
    entries.push_back({static_cast<int>(pid), st.st_uid});
  }
  return entries;
}

bool ProcProcessSource::ReadTimes(int pid, ProcessTimes* times) {
  char buf[1024];  // the name is at most 64 bytes; the fields up to starttime fit easily
  const ssize_t n = ReadSmallProcFile(m_procFd, PidPath(pid, "stat").c_str(), buf, sizeof buf);
  if (n <= 0) return false;
  return ParseProcStat(std::string(buf, static_cast<size_t>(n)), m_nsPerTick, m_pageKb, times);
}

int64_t ProcProcessSource::ReadResidentKb(int pid) {
  // The status file of a process is about 1.5 KB; VmRSS comes in its first half.
  char buf[4096];
  const ssize_t n = ReadSmallProcFile(m_procFd, PidPath(pid, "status").c_str(), buf, sizeof buf);
  if (n <= 0) return 0;
  return ParseVmRssKb(std::string(buf, static_cast<size_t>(n)));
}

std::string ProcProcessSource::ReadExecutable(int pid) {
  if (m_procFd < 0) return {};
  return ReadExeLink(m_procFd, std::to_string(pid));
}

std::string ProcProcessSource::ReadShortName(int pid) {
  char buf[64];  // comm is at most 16 bytes with its line end
  const ssize_t n = ReadSmallProcFile(m_procFd, PidPath(pid, "comm").c_str(), buf, sizeof buf);
  if (n <= 0) return {};
  std::string name(buf, static_cast<size_t>(n));
  if (!name.empty() && name.back() == '\n') name.pop_back();
  return name;
}

std::string ProcProcessSource::ReadFirstArgument(int pid) {
  // argv[0] comes first: room for a long program path and the argument.
  char buf[4096 + kMaxArgumentBytes];
  const ssize_t n = ReadSmallProcFile(m_procFd, PidPath(pid, "cmdline").c_str(), buf, sizeof buf);
  if (n <= 0) return {};
  std::string argument = ParseFirstArgument(std::string(buf, static_cast<size_t>(n)));
  if (argument.size() > kMaxArgumentBytes) argument.resize(kMaxArgumentBytes);
  return argument;
}

std::string ProcProcessSource::ReadEnvironmentValue(int pid, const std::string& name) {
  // Most environments are a few kilobytes: read again with the whole room
  // only when the first read filled its buffer.
  for (size_t size = 16384;; size = kMaxEnvironmentBytes) {
    std::string variables(size, '\0');
    const ssize_t n = ReadSmallProcFile(m_procFd, PidPath(pid, "environ").c_str(), variables.data(), size);
    if (n <= 0) return {};
    if (static_cast<size_t>(n) < size || size == kMaxEnvironmentBytes) {
      variables.resize(static_cast<size_t>(n));
      return ParseEnvironmentValue(variables, name);
    }
  }
}

std::vector<int> ProcProcessSource::SessionPids() { return OwnAncestry(); }

bool ProcProcessSource::IsSessionProcess(int pid) {
  for (const int session : SessionPids())
    if (session == pid) return true;
  const std::string executable = ReadExecutable(pid);
  return IsSessionProgram(executable.substr(executable.rfind('/') + 1), ReadShortName(pid));
}

int ProcProcessSource::SignalIfSame(int pid, uint64_t startTime, uid_t uid, int sig) {
  if (!m_systemProc || pid <= 1 || pid == ::getpid() || pid == ::getppid()) {
    errno = EPERM;
    return -1;
  }
  // A descriptor of the process holding the pid now. If that process is the
  // one sampled (checked below), the signal sent through the descriptor
  // reaches it even if it ends meanwhile and the pid is handed to another:
  // a later process never has the sampled start time.
  const PinnedProcess pinned(pid);
  if (!pinned.Found()) {
    errno = ESRCH;
    return -1;
  }

  ProcessTimes now;
  struct stat st;
  if (m_procFd < 0 || ::fstatat(m_procFd, std::to_string(pid).c_str(), &st, 0) != 0 || !ReadTimes(pid, &now)) {
    errno = ESRCH;
    return -1;
  }
  if (now.startTime != startTime || st.st_uid != uid) {
    errno = ESRCH;
    return -1;
  }
  // Asked of the very process the descriptor holds (it has the sampled
  // start time): the session's own processes are never signalled.
  if (IsSessionProcess(pid)) {
    errno = EPERM;
    return -1;
  }
  return pinned.Signal(sig);
}

uint64_t SystemMonotonicClock::NowNs() {
  struct timespec ts;
  ::clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000000000ull + static_cast<uint64_t>(ts.tv_nsec);
}

}  // namespace platform
