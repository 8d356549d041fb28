#include "platform/ToolRunner.h"
#include "platform/ErrorOutput.h"
#include "TextHelpers.h"

#include "platform/PosixHandles.h"
#include "platform/RootEnvironment.h"
#include "platform/TrustedPath.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace platform {
namespace {

struct Pipe {
  UniqueFd read;
  UniqueFd write;
};

// Moves fd above the standard descriptors: the child's dup2 onto 0..2 must
// never be a dup2 onto itself, which would keep close-on-exec set.
bool AboveStdio(UniqueFd* fd) {
  if (fd->get() > STDERR_FILENO) return true;
  UniqueFd moved(fcntl(fd->get(), F_DUPFD_CLOEXEC, STDERR_FILENO + 1));
  if (!moved.valid()) return false;
  *fd = std::move(moved);
  return true;
}

bool MakePipe(Pipe* p) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  p->read = UniqueFd(fds[0]);
  p->write = UniqueFd(fds[1]);
  return AboveStdio(&p->read) && AboveStdio(&p->write);
}

class SpawnFileActions {
 public:
  SpawnFileActions() { m_ok = posix_spawn_file_actions_init(&m_actions) == 0; }
  ~SpawnFileActions() {
    if (m_ok) posix_spawn_file_actions_destroy(&m_actions);
  }
  SpawnFileActions(const SpawnFileActions&) = delete;
  SpawnFileActions& operator=(const SpawnFileActions&) = delete;
  bool ok() const { return m_ok; }
  posix_spawn_file_actions_t* get() { return &m_actions; }

 private:
  posix_spawn_file_actions_t m_actions;
  bool m_ok;
};

class SpawnAttr {
 public:
  SpawnAttr() { m_ok = posix_spawnattr_init(&m_attr) == 0; }
  ~SpawnAttr() {
    if (m_ok) posix_spawnattr_destroy(&m_attr);
  }
  SpawnAttr(const SpawnAttr&) = delete;
  SpawnAttr& operator=(const SpawnAttr&) = delete;
  bool ok() const { return m_ok; }
  posix_spawnattr_t* get() { return &m_attr; }

 private:
  posix_spawnattr_t m_attr;
  bool m_ok;
};

// The started tool. Until it is reaped, destruction kills its process group
// and reaps it, so no path out of RunTool leaves a zombie or a runaway tool.
class Child {
 public:
  explicit Child(pid_t pid) : m_pid(pid) {}
  ~Child() {
    if (m_pid > 0) {
      Kill();
      Reap();
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  pid_t pid() const { return m_pid; }

  // The tool leads its own process group, so this reaches what it started too.
  void Kill() {
    if (m_pid <= 0) return;
    kill(-m_pid, SIGKILL);
    kill(m_pid, SIGKILL);
  }
  // Waits for the exit; returns the exit code or 128 + signal, or -1 when the
  // status is lost (SIGCHLD ignored by the process, so the kernel reaped it).
  int Reap() {
    if (m_pid <= 0) return -1;
    int status = 0;
    pid_t rc;
    do {
      rc = waitpid(m_pid, &status, 0);
    } while (rc < 0 && errno == EINTR);
    m_pid = -1;
    if (rc < 0) return -1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
  }
  // True once the tool has exited (it stays a zombie until Reap).
  bool HasExited() {
    siginfo_t info{};
    if (waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) return errno == ECHILD;
    return info.si_pid == m_pid;
  }

 private:
  pid_t m_pid;
};

// Writing to a tool that exits without reading its input raises SIGPIPE,
// which would end this whole process. While this guard lives, SIGPIPE is
// blocked in the calling thread (the signal is thread-directed), so the write
// fails with EPIPE; a SIGPIPE raised meanwhile is consumed before unblocking.
class SigpipeGuard {
 public:
  SigpipeGuard() {
    sigemptyset(&m_pipeSet);
    sigaddset(&m_pipeSet, SIGPIPE);
    m_wasPending = IsPending();
    pthread_sigmask(SIG_BLOCK, &m_pipeSet, &m_oldMask);
  }
  ~SigpipeGuard() {
    if (!m_wasPending && IsPending()) {
      struct timespec zero {};
      while (sigtimedwait(&m_pipeSet, nullptr, &zero) < 0 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &m_oldMask, nullptr);
  }
  SigpipeGuard(const SigpipeGuard&) = delete;
  SigpipeGuard& operator=(const SigpipeGuard&) = delete;

 private:
  static bool IsPending() {
    sigset_t pending;
    sigemptyset(&pending);
    return sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
  }
  sigset_t m_pipeSet;
  sigset_t m_oldMask;
  bool m_wasPending = false;
};

// A descriptor that becomes readable when the process exits (close-on-exec
// by design); -1 where the kernel lacks it (before 5.3) or a sandbox filters
// it. Called through syscall(): glibc's own wrapper is newer than some
// systems we build on.
int OpenProcessFd(pid_t pid) {
#ifdef SYS_pidfd_open
  return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
  (void)pid;
  return -1;
#endif
}

// As root a tool runs with every right: only one that no other user could
// have put or changed there, nor redirect through a link, is used.
std::string Usable(const std::string& candidate, bool asRoot) {
  if (!text::IsExecutableFile(candidate)) return {};
  if (!asRoot) return candidate;
  std::string reason;
  if (RootAloneMayChange(candidate, &reason).empty()) {
    WriteErrorOutput("tool " + candidate + " passed over: " + reason);
    return {};
  }
  return candidate;
}

// First usable executable file named tool in a colon-separated folder list.
// Empty entries are skipped: they would mean the current folder, which a
// tool search in the root task server must never include.
std::string SearchFolders(const char* folders, const std::string& tool, bool asRoot) {
  if (!folders) return {};
  std::string list = folders;
  size_t begin = 0;
  while (begin <= list.size()) {
    size_t end = list.find(':', begin);
    if (end == std::string::npos) end = list.size();
    if (end > begin) {
      std::string candidate = list.substr(begin, end - begin);
      if (candidate.back() != '/') candidate += '/';
      candidate += tool;
      std::string found = Usable(candidate, asRoot);
      if (!found.empty()) return found;
    }
    begin = end + 1;
  }
  return {};
}

// Reads what is available from one output pipe; closes it at end of file or
// on an error. Bytes beyond the cap are read and dropped.
void Drain(UniqueFd* fd, std::string* into) {
  char buf[65536];
  ssize_t n = read(fd->get(), buf, sizeof buf);
  if (n > 0) {
    size_t room = kToolOutputCap - std::min(kToolOutputCap, into->size());
    into->append(buf, std::min(room, static_cast<size_t>(n)));
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    fd->reset();
  }
}

// Writes the next piece of input; closes the pipe when all is written or the
// tool no longer reads (EPIPE), so the tool sees end of file.
void Feed(UniqueFd* fd, const std::string& input, size_t* written) {
  ssize_t n = write(fd->get(), input.data() + *written, input.size() - *written);
  if (n > 0) *written += static_cast<size_t>(n);
  if (*written == input.size() || (n < 0 && errno != EINTR && errno != EAGAIN)) fd->reset();
}

void RunStarted(Child* child, Pipe* in, Pipe* out, Pipe* err, int timeoutMs, const std::string& input,
                ToolResult* result) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  // The process's own descriptor lets one poll() wait for output and exit
  // together; without it (old kernel, sandbox) exit is checked after output.
  UniqueFd exitFd(OpenProcessFd(child->pid()));
  bool exited = false;
  size_t written = 0;
  if (!input.empty()) fcntl(in->write.get(), F_SETFL, fcntl(in->write.get(), F_GETFL) | O_NONBLOCK);

  while (out->read.valid() || err->read.valid() || !exited) {
    int waitMs = -1;
    if (timeoutMs > 0) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) {
        result->timedOut = true;
        break;
      }
      waitMs = static_cast<int>(std::min<long long>(left + 1, 60 * 60 * 1000));
    }
    if (!out->read.valid() && !err->read.valid() && !exitFd.valid()) {
      // No exit descriptor: look for the exit between short waits.
      if (child->HasExited()) break;
      waitMs = waitMs < 0 ? 10 : std::min(waitMs, 10);
    }

    struct pollfd fds[4];
    int count = 0;
    int outIdx = -1, errIdx = -1, inIdx = -1, exitIdx = -1;
    if (out->read.valid()) fds[outIdx = count++] = {out->read.get(), POLLIN, 0};
    if (err->read.valid()) fds[errIdx = count++] = {err->read.get(), POLLIN, 0};
    if (in->write.valid()) fds[inIdx = count++] = {in->write.get(), POLLOUT, 0};
    if (exitFd.valid() && !exited) fds[exitIdx = count++] = {exitFd.get(), POLLIN, 0};

    int ready = poll(fds, static_cast<nfds_t>(count), waitMs);
    if (ready < 0) {
      if (errno == EINTR) continue;
      result->failure = std::string("poll failed: ") + std::strerror(errno);
      child->Kill();
      break;
    }
    if (outIdx >= 0 && fds[outIdx].revents) Drain(&out->read, &result->output);
    if (errIdx >= 0 && fds[errIdx].revents) Drain(&err->read, &result->errorOutput);
    if (inIdx >= 0 && fds[inIdx].revents) Feed(&in->write, input, &written);
    if (exitIdx >= 0 && fds[exitIdx].revents) exited = true;
  }
  if (result->timedOut) child->Kill();
  // Close our ends before waiting: a killed tool's leftovers then get EOF or
  // EPIPE instead of holding anything open.
  in->write.reset();
  out->read.reset();
  err->read.reset();
  result->exitStatus = child->Reap();
}

void Run(const std::string& tool, const std::vector<std::string>& args, int timeoutMs, const std::string& input,
         ToolResult* result) {
  const std::string path = ResolveTool(tool);
  if (path.empty()) {
    result->failure = "tool not found: " + tool;
    return;
  }
  Pipe in, out, err;
  if (!MakePipe(&in) || !MakePipe(&out) || !MakePipe(&err)) {
    result->failure = "cannot start " + tool + ": " + std::strerror(errno);
    return;
  }

  SpawnFileActions actions;
  SpawnAttr attr;
  if (!actions.ok() || !attr.ok()) {
    result->failure = "cannot start " + tool + ": out of memory";
    return;
  }
  posix_spawn_file_actions_adddup2(actions.get(), in.read.get(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(actions.get(), out.write.get(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(actions.get(), err.write.get(), STDERR_FILENO);
  // Descriptors other threads opened without O_CLOEXEC must not leak into
  // the tool (a leaked pipe end would also keep our reads from ending).
  posix_spawn_file_actions_addclosefrom_np(actions.get(), STDERR_FILENO + 1);

  // The tool starts with default signal handling and an empty mask (this
  // process may ignore SIGPIPE, which exec would otherwise pass on), in its
  // own process group so that a time-out can kill everything it started.
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(attr.get(), &none);
  posix_spawnattr_setsigdefault(attr.get(), &all);
  posix_spawnattr_setpgroup(attr.get(), 0);
  posix_spawnattr_setflags(attr.get(), POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  std::vector<char*> argv;
  argv.reserve(args.size() + 2);
  argv.push_back(const_cast<char*>(tool.c_str()));  // posix_spawn does not write to argv
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  pid_t pid = -1;
  int rc = posix_spawn(&pid, path.c_str(), actions.get(), attr.get(), argv.data(), environ);
  if (rc != 0) {
    result->failure = "cannot start " + tool + ": " + std::strerror(rc);
    return;
  }
  Child child(pid);
  result->started = true;
  // The child has its copies; ours would keep the tool's stdin open and our
  // reads from ever seeing end of file.
  in.read.reset();
  out.write.reset();
  err.write.reset();
  if (input.empty()) in.write.reset();

  if (input.empty()) {
    RunStarted(&child, &in, &out, &err, timeoutMs, input, result);
  } else {
    SigpipeGuard noSigpipe;
    RunStarted(&child, &in, &out, &err, timeoutMs, input, result);
  }
}

}  // namespace

std::string ResolveTool(const std::string& tool) {
  try {
    if (tool.empty()) return {};
    const bool asRoot = geteuid() == 0;
    if (tool.find('/') != std::string::npos) return Usable(tool, asRoot);
    const std::optional<std::string> toolDir = EnvironmentValue(kEnvToolDir);
    std::string found = SearchFolders(toolDir ? toolDir->c_str() : nullptr, tool, asRoot);
    if (found.empty()) {
      const char* path = asRoot ? kRootToolPath : std::getenv("PATH");
      found = SearchFolders(path ? path : "/usr/bin:/bin", tool, asRoot);
    }
    return found;
  } catch (const std::exception&) {
    return {};
  }
}

ToolResult RunTool(const std::string& tool, const std::vector<std::string>& args, int timeoutMs,
                   const std::string& input) {
  ToolResult result;
  try {
    Run(tool, args, timeoutMs, input, &result);
  } catch (const std::exception& e) {
    // Out of memory while collecting output: the child was killed and
    // reaped on the way out.
    result.failure = std::string("tool run failed: ") + e.what();
  }
  return result;
}

}  // namespace platform
