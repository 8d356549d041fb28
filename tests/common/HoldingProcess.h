// A program that keeps a file in use for a test: a shell holding it open
// for reading or writing (opened by the test, handed over as descriptor 3),
// or Python mapping it after closing its descriptor. It says "ready" on its
// standard output once it holds the file, and holds it until its standard
// input closes (Stop, or the object's end); a process that does not
// end then is killed. Started as root or, given a uid and gid, as that user.
// The test's own child, so BREVOX_TEST_PROCESS_PARENT (FixtureEnv) still
// lets the engine's process checks see it.
#pragma once

#include "TestWait.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace testenv {

inline std::string Python3() {
  for (const char* p : {"/usr/bin/python3", "/bin/python3"})
    if (access(p, X_OK) == 0) return p;
  return {};
}

class HoldingProcess {
 public:
  enum class Hold {
    kReading,    // sh, with the file open for reading
    kWriting,    // sh, with the file open for appending
    kMappedOnly  // python3: mmap, then the descriptor closed
  };

  // uid and gid: the user it runs as; -1 keeps the test's own.
  HoldingProcess(Hold hold, const std::string& file, int uid = -1, int gid = -1) {
    std::vector<std::string> argv;
    switch (hold) {
      case Hold::kReading:
      case Hold::kWriting:
        // Opened here and handed over as its descriptor 3, so that a user
        // who could not reach the file by its path holds it all the same.
        m_held = open(file.c_str(), (hold == Hold::kReading ? O_RDONLY : O_WRONLY | O_APPEND) | O_CLOEXEC);
        if (m_held < 0) return;
        argv = {"/bin/sh", "-c", "echo ready && read line"};
        break;
      case Hold::kMappedOnly:
        argv = {Python3(), "-c",
                "import mmap, sys\n"
                "f = open(sys.argv[1], 'rb')\n"
                "m = mmap.mmap(f.fileno(), 0, access=mmap.ACCESS_READ)\n"
                "f.close()\n"
                "print('ready', flush=True)\n"
                "sys.stdin.read()\n",
                file};
        break;
    }
    if (argv[0].empty()) return;  // no Python
    Start(argv, uid, gid);
  }
  ~HoldingProcess() {
    Stop();
    if (m_held >= 0) close(m_held);
  }
  HoldingProcess(const HoldingProcess&) = delete;
  HoldingProcess& operator=(const HoldingProcess&) = delete;

  // Whether it said "ready": it holds the file now.
  bool ready() const { return m_ready; }
  pid_t pid() const { return m_pid; }

  // Closes its input and waits for its end.
  void Stop() {
    if (m_pid <= 0) return;
    if (m_in >= 0) close(m_in);
    m_in = -1;
    int status = 0;
    const bool ended = testwait::PollUntil([&] { return waitpid(m_pid, &status, WNOHANG) == m_pid; });
    if (!ended) {
      kill(m_pid, SIGKILL);
      waitpid(m_pid, &status, 0);
    }
    m_pid = -1;
    CloseOut();
  }

 private:
  void Start(const std::vector<std::string>& argv, int uid, int gid) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0) return;
    if (pipe2(out, O_CLOEXEC) != 0) {
      close(in[0]);
      close(in[1]);
      return;
    }
    std::vector<std::string> args = argv;
    std::vector<char*> argp;
    for (std::string& a : args) argp.push_back(a.data());
    argp.push_back(nullptr);
    const int held = m_held;
    const pid_t pid = fork();
    if (pid == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      // dup2 onto itself would leave the descriptor's close-on-exec mark.
      if (held == 3) fcntl(held, F_SETFD, 0);
      else if (held >= 0) dup2(held, 3);
      if (uid >= 0 && (setgroups(0, nullptr) != 0 || setgid(static_cast<gid_t>(gid)) != 0 ||
                       setuid(static_cast<uid_t>(uid)) != 0))
        _exit(125);
      execv(argp[0], argp.data());
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    if (m_held >= 0) close(m_held);  // the child's alone now
    m_held = -1;
    m_in = in[1];
    m_out = out[0];
    if (pid < 0) {
      CloseOut();
      close(m_in);
      m_in = -1;
      return;
    }
    m_pid = pid;
    // Its first line, or its end.
    std::string said;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(testwait::kHangMs);
    char buf[256];
    while (said.find('\n') == std::string::npos) {
      const int left = static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
      struct pollfd p = {m_out, POLLIN, 0};
      if (left <= 0 || poll(&p, 1, left) <= 0) break;
      const ssize_t n = read(m_out, buf, sizeof buf);
      if (n <= 0) break;
      said.append(buf, static_cast<size_t>(n));
    }
    m_ready = said.rfind("ready\n", 0) == 0;
  }

  void CloseOut() {
    if (m_out >= 0) close(m_out);
    m_out = -1;
  }

  pid_t m_pid = -1;
  int m_held = -1;  // the descriptor handed to the shell, until it is started
  int m_in = -1;
  int m_out = -1;
  bool m_ready = false;
};

}  // namespace testenv
