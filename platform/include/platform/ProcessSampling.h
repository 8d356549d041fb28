// What the speed-up pages need to know about running processes, read from
// /proc: owner, CPU time, resident memory, executable, and a signal that
// reaches only the process that was sampled.
//
// One listing of /proc gives every process with its owner; the other reads
// are a few small files per process, asked for only where the caller needs
// them. No tool is started and nothing is forked.
//
// Both interfaces exist so that the sampler's rules can be tested with fake
// processes and a fake clock; the real forms keep no state that changes, so
// one object may be used from several threads.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct ProcessEntry {
  int pid = 0;
  uid_t uid = 0;  // owner of /proc/PID (the process's effective user)
};

struct ProcessTimes {
  // User plus system time of all the process's threads, in nanoseconds (the
  // kernel counts clock ticks; a tick is 10 ms on most systems).
  uint64_t cpuTimeNs = 0;
  // Start after boot, in clock ticks. With the pid it names one process: a
  // reused pid comes with a later start time.
  uint64_t startTime = 0;
  // Resident memory in KB from the same file (its page count): the counters
  // VmRSS adds up, so a pass can screen every process with one read.
  int64_t residentKb = 0;
};

class ProcessSource {
 public:
  virtual ~ProcessSource() = default;
  // Every process (not thread) of the system, in the order of one listing
  // of /proc. A process that ends during the listing may be left out.
  virtual std::vector<ProcessEntry> List() = 0;
  // The process's times (and resident pages) from /proc/PID/stat; false
  // when it has ended or they cannot be read.
  virtual bool ReadTimes(int pid, ProcessTimes* times) = 0;
  // VmRSS in KB (1024 bytes); 0 when the process has none (a kernel
  // thread, a zombie) or it cannot be read.
  virtual int64_t ReadResidentKb(int pid) = 0;
  // Target of /proc/PID/exe without the kernel's " (deleted)" mark; empty
  // when it cannot be read (another user's process, a kernel thread).
  virtual std::string ReadExecutable(int pid) = 0;
  // /proc/PID/comm without its line end: the kernel's short name (15 bytes
  // at most); empty when it cannot be read.
  virtual std::string ReadShortName(int pid) = 0;
  // The first argument after the program (argv[1]) from /proc/PID/cmdline,
  // at most kMaxArgumentBytes of it; empty when there is none (a kernel
  // thread, a process started without arguments or that rewrote its
  // command line into one text) or it cannot be read.
  virtual std::string ReadFirstArgument(int pid) = 0;
  // The value of one variable of the process's environment as it was
  // started (/proc/PID/environ, at most kMaxEnvironmentBytes of it; the
  // first "NAME=" entry); empty when it has none or it cannot be read (only
  // the user's own processes can be read, and root's all).
  virtual std::string ReadEnvironmentValue(int pid, const std::string& name) = 0;
  // The processes this program runs under (its ancestors and its session
  // leader, SessionProcesses.h), read now: never listed, never signalled.
  virtual std::vector<int> SessionPids() = 0;
  // Sends sig to pid, but only when, right before the signal, the pid still
  // has this start time and this owner. Refuses (EPERM) pid 1 and below,
  // this process, the pids of SessionPids() and the programs of the session
  // table (by executable or short name). 0, or -1 with errno set (ESRCH
  // when the process is gone or is another one now).
  virtual int SignalIfSame(int pid, uint64_t startTime, uid_t uid, int sig) = 0;
};

// Bytes of argv[1] that ReadFirstArgument gives at most.
inline constexpr size_t kMaxArgumentBytes = 1024;
// Bytes of an environment that ReadEnvironmentValue reads at most (the
// kernel lets a process start with up to a quarter of its stack limit).
inline constexpr size_t kMaxEnvironmentBytes = 1024 * 1024;

// The real source, reading /proc.
class ProcProcessSource : public ProcessSource {
 public:
  // procRoot: a folder laid out as /proc. Tests give a fixture folder with
  // chosen figures; signals are sent only through the system's own /proc
  // (another root refuses them with EPERM).
  explicit ProcProcessSource(const std::string& procRoot = "/proc");
  ~ProcProcessSource() override;
  ProcProcessSource(const ProcProcessSource&) = delete;
  ProcProcessSource& operator=(const ProcProcessSource&) = delete;

  std::vector<ProcessEntry> List() override;
  bool ReadTimes(int pid, ProcessTimes* times) override;
  int64_t ReadResidentKb(int pid) override;
  std::string ReadExecutable(int pid) override;
  std::string ReadShortName(int pid) override;
  std::string ReadFirstArgument(int pid) override;
  std::string ReadEnvironmentValue(int pid, const std::string& name) override;
  std::vector<int> SessionPids() override;
  int SignalIfSame(int pid, uint64_t startTime, uid_t uid, int sig) override;

 private:
  // In SessionPids(), or running a program of the session table.
  bool IsSessionProcess(int pid);

  int m_procFd = -1;          // the /proc folder, opened once; read-only use from any thread
  bool m_systemProc = false;  // it is the system's /proc: signals may be sent
  uint64_t m_nsPerTick = 0;   // 1e9 / sysconf(_SC_CLK_TCK)
  int64_t m_pageKb = 4;       // sysconf(_SC_PAGESIZE) / 1024
};

class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  // Nanoseconds of a clock that never goes back (its origin is arbitrary).
  virtual uint64_t NowNs() = 0;
};

// CLOCK_MONOTONIC.
class SystemMonotonicClock : public MonotonicClock {
 public:
  uint64_t NowNs() override;
};

// Reads the text of /proc/PID/stat: the fields after the last ')' (the name
// before it may hold blanks and brackets). nsPerTick converts the tick
// counts, pageKb the resident page count. False when the text is cut short
// or a field is not a number.
bool ParseProcStat(const std::string& text, uint64_t nsPerTick, int64_t pageKb, ProcessTimes* times);

// VmRSS of the text of /proc/PID/status, in KB; 0 when there is no such line.
int64_t ParseVmRssKb(const std::string& statusText);

// The value of the first "NAME=" entry of the bytes of /proc/PID/environ
// (entries ended by NULs); empty when there is none.
std::string ParseEnvironmentValue(const std::string& variables, const std::string& name);

// argv[1] of the bytes of /proc/PID/cmdline (arguments ended by NULs; the
// last one's NUL may be missing when the text was cut); empty when there
// is no second argument.
std::string ParseFirstArgument(const std::string& cmdline);

}  // namespace platform
