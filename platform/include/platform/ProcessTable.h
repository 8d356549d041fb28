// The running processes, read from /proc.
//
// The engine asks whether a program such as a browser is running before it
// cleans that program's files, and it must match the program by its exact
// executable name: "Safari" must not match a helper named "SafariAgent", and
// the match is case-sensitive. Thread-safe: every call reads /proc afresh and
// keeps no state.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct ProcessInfo {
  int pid = 0;
  // Target of /proc/PID/exe without the kernel's " (deleted)" mark; empty
  // when the link cannot be read (another user's process when not root, a
  // kernel thread).
  std::string exePath;
  // Text after the last "/" of exePath; empty when exePath is.
  std::string exeName;
  // /proc/PID/comm without its newline: the kernel's short command name, set
  // at exec from the first 15 bytes of the executable's file name (a process
  // may change it later). Newer kernels show longer names for their own
  // worker threads only.
  std::string shortName;
  // Owner of /proc/PID: the process's effective user at exec; -1 when it
  // cannot be read.
  long uid = -1;
  // Parent pid from /proc/PID/stat; -1 when it cannot be read.
  int parentPid = -1;
  // When exePath is empty only: the first word of /proc/PID/cmdline when it
  // is an absolute path (a root process seen by a user still shows it), else
  // empty. The process chose that word itself, so it names the program only
  // as far as the process can be trusted.
  std::string cmdlinePath;
};

// One entry per process (not per thread). A process that exits while it is
// being read is left out.
std::vector<ProcessInfo> ListProcesses();

// The process list that the running checks below, and the program's own
// "is it running" checks, look at: ListProcesses() unless a test has put a
// list of its own in its place, so that a browser or another checkout's
// look-alike processes on the machine cannot change what a test sees.
// nullptr puts the machine's list back. Thread-safe; the source is called on
// the thread that asks.
using ProcessListSource = std::function<std::vector<ProcessInfo>()>;
void SetProcessListSource(ProcessListSource source);
std::vector<ProcessInfo> RunningProcesses();

// exePath when it is known, else cmdlinePath (may be empty).
std::string ProcessPath(const ProcessInfo& process);

// One process held from the moment it is found: a pidfd (pidfd_open) pins
// it, so what is read of it afterwards, while StillAlive() says so, is that
// very process's, and a signal sent through it never reaches a later
// process given the same pid. Every check that ends with a signal reads
// the process through one of these. On kernels without pidfds the pid alone
// is used. Not thread-safe; one object per check.
class PinnedProcess {
 public:
  explicit PinnedProcess(int pid);
  ~PinnedProcess();
  PinnedProcess(const PinnedProcess&) = delete;
  PinnedProcess& operator=(const PinnedProcess&) = delete;

  int pid() const { return m_pid; }
  // A process had the pid when it was pinned.
  bool Found() const { return m_found; }
  // Owner of /proc/PID (the effective user at exec); -1 when it cannot be
  // read (the process is gone).
  long Owner() const;
  // Target of /proc/PID/exe without the " (deleted)" mark; empty when it
  // cannot be read (another user's process when not root, a zombie, a
  // kernel thread, gone).
  std::string Executable() const;
  // The text of a small /proc/PID file ("cgroup", "status"), at most 64 KiB;
  // empty when it cannot be read.
  std::string ReadProcFile(const char* name) const;
  // The pinned process has not been reaped: what was read of it since the
  // pin is its own (a zombie still counts; its executable cannot be read).
  bool StillAlive() const;
  // Sends sig through the pidfd (kill() on kernels without pidfds); 0, or
  // -1 with errno (ESRCH: it has ended).
  int Signal(int sig) const;

 private:
  int m_pid = 0;
  int m_pidFd = -1;   // owned; -1 on kernels without pidfds or when not found
  int m_procFd = -1;  // owned: /proc
  bool m_found = false;
};

// Sends SIGTERM to every process of the calling user (real user id; or of
// `user` when it is not negative: a root process acting for a user's home)
// in RunningProcesses() whose executable path satisfies matches; never to
// this process. Each is checked again (owner and executable) through a
// pidfd and signalled through it. Returns how many processes were
// signalled.
int TerminateProcessesWhere(const std::function<bool(const std::string& exePath)>& matches, long user = -1);

// Sends SIGTERM to every process of the calling user (uid equal to the real
// user id) in RunningProcesses() whose exeName equals name exactly; never to this process. Each is
// checked again (owner and executable) through a pidfd and signalled through
// it, so a pid handed to another program after the listing is left alone.
// A name is one name, blanks included; an empty name ends nothing. Returns
// how many processes were signalled.
int TerminateProcessesNamed(const std::string& name);

// The same for a program known by its full executable path
// ("/opt/google/chrome/chrome"): the user's processes whose exePath equals
// path exactly (a real path: no link in it is followed, no prefix of the
// system root is put in front). A path that is empty or not absolute ends
// nothing. Returns how many processes were signalled.
int TerminateProcessesAtPath(const std::string& path);

// The same for one process known by its pid (a program that named itself,
// as a browser does in its profile's lock): SIGTERM only when it is the
// calling user's (real user id; `user`'s when it is not negative), not this
// process, and its executable (empty when it cannot be read) satisfies
// matches, each checked through a pidfd. 1 when it was signalled, else 0.
int TerminateUserProcess(int pid, const std::function<bool(const std::string& exePath)>& matches, long user = -1);

// True when some process of the calling user (RunningProcesses()) has an
// exeName equal to name exactly (case and length). The user is the calling
// thread's file-system user: the desktop user in a root thread that acts for
// that user. A root thread acting as root looks at every user's processes,
// so a check made for an unknown user errs towards "running". An empty name
// is never running.
bool IsExecutableRunning(const std::string& name);

// The same for a program known by its full executable path
// ("/opt/google/chrome/chrome"): ProcessPath() equal to path exactly. A
// path that is empty or not absolute is never running.
bool IsExecutablePathRunning(const std::string& path);

// True when some process (RunningProcesses()) has a shortName equal to name
// exactly. Use it for
// processes whose executable cannot be read; names longer than 15 bytes
// never match, since the kernel keeps only the first 15.
bool IsShortNameRunning(const std::string& name);

}  // namespace platform
