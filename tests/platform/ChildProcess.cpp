/*
 * Runs a test child program. The constructor spawns the program with its standard output on a pipe
 * and its standard input on a socket pair, then waits for its first line and sets ready only if
 * that line is exactly "ready". Answers sends one byte and expects it echoed back. Reaped collects
 * the exit status without blocking, and WaitForExit repeats it through testwait::PollUntil. The
 * destructor kills and reaps a child that is not yet reaped, then closes both descriptors.
 */
#include "ChildProcess.h"

#include "TestWait.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to posix_spawn so that the child gets this process's environment.
extern char** environ;

namespace testenv {

namespace {

// Reads from fd until `done` holds for what was read, the writer closes or
// kHangMs have passed.
std::string ReadUntil(int fd, bool (*done)(const std::string&)) {
  // Reads in 64-byte chunks, so the text can run past the point where done first holds. The 100 ms
  // poll keeps the deadline checked even when nothing arrives.
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(testwait::kHangMs);
  while (!done(text) && std::chrono::steady_clock::now() < deadline) {
    struct pollfd p = {fd, POLLIN, 0};
    const int rc = poll(&p, 1, 100);
    if (rc < 0 && errno != EINTR) break;
    if (rc <= 0) continue;
    char buf[64];
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    // A read of 0 means the writer closed its end, for example because the child exited, so the
    // text read so far is returned.
    if (n <= 0) break;
    text.append(buf, static_cast<size_t>(n));
  }
  return text;
}

}  // namespace

std::string TestChildProgram() { return BREVOX_TEST_CHILD; }

std::unique_ptr<ChildProcess> StartChildNamed(const std::string& dir, const std::string& fileName,
                                              std::vector<std::string> args, const char* shortName) {
  // args is taken by value, so appending "--comm" never changes the caller's vector.
  if (shortName != nullptr) args.insert(args.end(), {"--comm", shortName});
  const std::string program = dir + "/" + fileName;
  std::error_code ec;
  // An error here is not checked directly: copy_file resets ec on success, so only a failed copy
  // makes the function return null.
  std::filesystem::create_directories(dir, ec);
  std::filesystem::copy_file(TestChildProgram(), program, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) return nullptr;
  return std::make_unique<ChildProcess>(program, args);
}

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args) {
  int out[2];
  // An early return leaves m_pid at -1, so ready() is false and the other methods return false.
  if (pipe2(out, O_CLOEXEC) != 0) return;
  // A socket rather than a pipe for the input: a send to a child that has
  // ended then fails instead of raising SIGPIPE in the test.
  int in[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, in) != 0) {
    close(out[0]);
    close(out[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // dup2 gives the child descriptors 0 and 1 without the close-on-exec flag, while the O_CLOEXEC
  // originals close at exec.
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, in[1], STDIN_FILENO);
  // Default signal handling and an empty mask, whatever the test runner set.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  // Without these flags the mask and default settings above are ignored.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  std::vector<std::string> argvText{program};
  argvText.insert(argvText.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers point into argvText's strings, so argvText must outlive the spawn call.
  for (std::string& a : argvText) argv.push_back(a.data());
  argv.push_back(nullptr);
  if (posix_spawn(&m_pid, program.c_str(), &actions, &attr, argv.data(), environ) != 0) m_pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  // The parent closes its copies of the child's ends. Without this, the output pipe would never
  // reach end of file after the child exits.
  close(out[1]);
  close(in[1]);
  m_output = out[0];
  m_input = in[0];
  if (m_pid <= 0) return;

  // Reading stops at the first newline. Output such as "ready\nx" that arrives in one chunk does
  // not equal "ready\n", so it leaves the child not ready.
  m_ready = ReadUntil(m_output, [](const std::string& text) { return text.find('\n') != std::string::npos; }) ==
            "ready\n";
}

ChildProcess::~ChildProcess() {
  // A child that has already been reaped is skipped, because its pid may belong to another process
  // by now.
  if (m_pid > 0 && !m_reaped) {
    kill(m_pid, SIGKILL);
    while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  if (m_output >= 0) close(m_output);
  if (m_input >= 0) close(m_input);
}

bool ChildProcess::Reaped(int* signal) {
  if (m_pid <= 0) return false;
  if (m_reaped) return true;
  int status = 0;
  // With WNOHANG, waitpid returns 0 while the child still runs, so this returns false without
  // blocking.
  if (waitpid(m_pid, &status, WNOHANG) != m_pid) return false;
  // Gives 0 for a normal exit and the signal number when a signal ended the child.
  if (signal) *signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  m_reaped = true;
  return true;
}

bool ChildProcess::WaitForExit(int* signal) {
  if (m_pid <= 0) return false;
  return testwait::PollUntil([&] { return Reaped(signal); });
}


bool ChildProcess::Answers() {
  if (m_pid <= 0 || m_reaped) return false;
  const char ping = '?';
  // MSG_NOSIGNAL makes a send to an ended child fail instead of raising SIGPIPE.
  if (send(m_input, &ping, 1, MSG_NOSIGNAL) != 1) return false;
  // The answer, or the end of the output when the child has ended.
  return ReadUntil(m_output, [](const std::string& text) { return !text.empty(); }) == "?";
}

}  // namespace testenv
