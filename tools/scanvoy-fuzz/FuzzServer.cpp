/*
 * Starts the server under test as a forked child with an environment built only from the fixture
 * and the options, optionally inside its own mount namespace where a fixture folder is
 * bind-mounted over root's home. It then polls until the fixture socket appears. Start retries
 * once without the namespace when the child's exit code shows the namespace was refused. Alive
 * reaps the child without blocking and records in m_end how it ended. Stop sends SIGTERM and
 * waits, and the destructor calls Stop. ErrorTail reads the log path StartOnce chose, so it is
 * meaningful only after a start.
 */
#include "FuzzServer.h"

#include <fcntl.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <thread>
#include <vector>

namespace fuzz {
namespace {

// The child's exit status when it may not make its mount namespace.
constexpr int kNoNamespace = 121;

// Turns a waitpid status into text: the signal number and name, the exit code, or the raw status
// when it is neither.
std::string Describe(int status) {
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status)) + " (" +
                                  strsignal(WTERMSIG(status)) + ")";
  if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
  return "ended (status " + std::to_string(status) + ")";
}

// lstat is used, so a symlink to a socket does not count, and a missing path gives false.
bool IsSocket(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

}  // namespace

FuzzServer::~FuzzServer() { Stop(); }

bool FuzzServer::Start(ServerOptions options, bool* privateRootHome, std::string* error) {
  if (StartOnce(options, error)) return true;
  // The retry happens only when a private home was asked for and Alive mapped the child's exit
  // code kNoNamespace to "no namespace"; any other failure keeps its error.
  if (!options.privateRootHome || m_end != "no namespace") return false;
  options.privateRootHome = false;
  *privateRootHome = false;
  // The retry's outcome replaces the first attempt's message.
  error->clear();
  return StartOnce(options, error);
}

bool FuzzServer::StartOnce(const ServerOptions& options, std::string* error) {
  const FuzzFixture& f = m_fixture;
  // The log path is set before the fork so that ErrorTail can be used while waiting for the
  // socket.
  m_errorLog = options.errorLog.empty() ? f.Root() + "/scanvoy.err" : options.errorLog;
  std::vector<std::string> env = {"BREVOX_TASK_SOCKET=" + f.Socket(),
                                  "BREVOX_ENGINE_LIB=" + options.engine,
                                  "BREVOX_BUNDLE_DIR=" + f.Bundle(),
                                  "BREVOX_USERNAME_PLIST=" + f.Bundle() + "/Contents/Resources/username.plist",
                                  "BREVOX_SYSROOT=" + f.SysRoot(),
                                  "BREVOX_OS_VERSION=" + options.osVersion,
                                  "HOME=" + f.RootHome(),
                                  "PATH=/usr/bin:/bin"};
  if (options.desktopUid >= 0) env.push_back("PKEXEC_UID=" + std::to_string(options.desktopUid));
  // Sanitizer settings are copied from the fuzzer's own environment; nothing else is inherited by
  // the child.
  for (const char* pass : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "TSAN_OPTIONS", "ASAN_SYMBOLIZER_PATH"})
    if (const char* value = std::getenv(pass)) env.push_back(std::string(pass) + "=" + value);
  // envp and argv point into env and program, which are built before the fork so the child needs
  // no allocation; they must outlive execve.
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program = options.program;
  char* argv[] = {program.data(), nullptr};
  // Resolved in the parent; falls back to /root when the password entry has no home.
  const struct passwd* rootPw = ::getpwuid(0);
  const std::string rootHome = rootPw && rootPw->pw_dir ? rootPw->pw_dir : "/root";
  const std::string standIn = f.RootHomeStandIn();
  const std::string out = f.Root() + "/scanvoy.out";
  const std::string err = ErrorLog();
  const bool privateHome = options.privateRootHome;

  // Cleared so that a previous run's end is not reported for this one.
  m_end.clear();
  m_pid = ::fork();
  if (m_pid < 0) {
    *error = std::string("fork: ") + std::strerror(errno);
    return false;
  }
  if (m_pid == 0) {
    // Only system calls from here: the child of a fork.
    if (privateHome && (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                        ::mount(standIn.c_str(), rootHome.c_str(), nullptr, MS_BIND, nullptr) != 0))
      ::_exit(kNoNamespace);
    // O_CLOEXEC closes these originals at exec, while the dup2 copies on descriptors 1 and 2 do
    // not carry the flag and stay open.
    const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    // Exit codes 126 (logs not opened) and 127 (execve failed) later appear through Describe as
    // "exited with status".
    if (o < 0 || e < 0 || ::dup2(o, 1) < 0 || ::dup2(e, 2) < 0) ::_exit(126);
    ::execve(argv[0], argv, envp.data());
    ::_exit(127);
  }
  // The socket appears once the server listens; only a hang waits the minute.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!IsSocket(f.Socket())) {
    std::string how;
    // A child that has already ended stops the wait at once, including the namespace refusal that
    // Start retries on.
    if (!Alive(&how)) {
      *error = "Scanvoy " + how + ": " + ErrorTail(20);
      return false;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      *error = "Scanvoy made no socket within a minute: " + ErrorTail(20);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

bool FuzzServer::Alive(std::string* how) {
  // m_pid is -1 when the server was never started or has already been reaped.
  if (m_pid <= 0) {
    if (how) *how = m_end.empty() ? "not started" : m_end;
    return false;
  }
  int status = 0;
  // With WNOHANG, waitpid returns 0 while the child still runs, so m_pid stays positive.
  const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
  if (done == m_pid) {
    m_pid = -1;
    m_end = WIFEXITED(status) && WEXITSTATUS(status) == kNoNamespace ? "no namespace" : Describe(status);
  }
  if (m_pid > 0) return true;
  if (how) *how = m_end;
  return false;
}

bool FuzzServer::Stop() {
  // Checking first reaps a server that has already ended, so no signal is sent to a pid that was
  // collected.
  if (!Alive()) return false;
  ::kill(m_pid, SIGTERM);
  int status = 0;
  ::waitpid(m_pid, &status, 0);
  m_pid = -1;
  m_end = Describe(status);
  return true;
}

std::string FuzzServer::ErrorTail(size_t lines) const {
  std::ifstream in(ErrorLog());
  std::deque<std::string> tail;
  for (std::string line; std::getline(in, line);) {
    tail.push_back(line);
    if (tail.size() > lines) tail.pop_front();
  }
  std::string text;
  for (const std::string& line : tail) text += line + "\n";
  return text;
}

}  // namespace fuzz
