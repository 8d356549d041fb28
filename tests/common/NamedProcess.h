// A copy of sleep running under a chosen file name, for tests of process
// checks and termination. Names should carry the test's pid so parallel
// test processes never see each other's copies. The process is killed and
// reaped when the object goes, so a failed assertion leaves none behind.
#pragma once

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace testenv {

inline std::string SleepBinary() {
  for (const char* p : {"/bin/sleep", "/usr/bin/sleep"})
    if (access(p, X_OK) == 0) return p;
  return {};
}

class NamedProcess {
 public:
  // Copies sleep to dir/name (creating dir) and starts it for 300 seconds
  // (longer than any test that holds it runs under a sanitizer on a loaded
  // machine) with argv[0] = arg0 (the file name when empty), in this process's
  // environment with `extraEnvironment` ("NAME=value" entries) added.
  NamedProcess(const std::string& dir, const std::string& name, const std::string& arg0 = "",
               const std::vector<std::string>& extraEnvironment = {})
      : m_path(dir + "/" + name) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::filesystem::copy_file(SleepBinary(), m_path, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) return;
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ec);
    std::string first = arg0.empty() ? name : arg0;
    std::string seconds = "300";
    char* argv[] = {first.data(), seconds.data(), nullptr};
    std::vector<std::string> added = extraEnvironment;
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    for (std::string& e : added) envp.push_back(e.data());
    envp.push_back(nullptr);
    if (posix_spawn(&m_pid, m_path.c_str(), nullptr, nullptr, argv, envp.data()) != 0) m_pid = -1;
  }
  ~NamedProcess() { Stop(); }
  NamedProcess(const NamedProcess&) = delete;
  NamedProcess& operator=(const NamedProcess&) = delete;

  bool running() const { return m_pid > 0; }
  pid_t pid() const { return m_pid; }
  const std::string& path() const { return m_path; }

  void Stop() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGKILL);
    Reap();
  }

  // Waits for the process to end and returns the signal that ended it (0
  // when it exited or was already reaped).
  int WaitForEnd() {
    if (m_pid <= 0) return 0;
    const int status = Reap();
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  }

  // True when the process has ended (it is reaped then); does not wait.
  bool Ended() {
    if (m_pid <= 0) return true;
    int status = 0;
    const pid_t done = waitpid(m_pid, &status, WNOHANG);
    if (done == m_pid) {
      m_pid = -1;
      return true;
    }
    return false;
  }

 private:
  int Reap() {
    int status = 0;
    while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_pid = -1;
    return status;
  }

  std::string m_path;
  pid_t m_pid = -1;
};

}  // namespace testenv
