// Debian's Chromium, started as a browser that holds its profile: headless
// on a user-data folder of its own (which it locks itself with its
// "SingletonLock", "HOST-PID"), with a home of its own, so it touches no
// fixture. It runs from its package's place under the system root as the
// settings stand when it starts (a fixture's: the package's folder is bound
// there, read-only, for its life, as only root may), where the running checks look for
// the browser. Its whole process group is killed and reaped when the object
// goes, also when an assertion fails. Tests that need it skip where the
// machine has no Chromium, or it cannot be placed (Available(), Why()).
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>
#include <vector>

#include <platform/ChromeFamily.h>
#include <platform/Settings.h>

#include <memory>

#include "BindMount.h"
#include "TestEnv.h"
#include "TestWait.h"

namespace testenv {

class RealChromium {
 public:
  // Whether it can run where the running checks look: installed, and the
  // system root the machine's own (or root, who may bind it into another).
  static bool Available() { return Why().empty(); }
  static std::string Why() {
    if (::access(platform::kLinuxChromiumExecutable, X_OK) != 0)
      return std::string(platform::kLinuxChromiumExecutable) + " is missing (Debian's chromium)";
    if (!platform::SysRoot().empty() && ::geteuid() != 0)
      return "placing Chromium under the fixture's system root needs root";
    return {};
  }

  // Starts it with scratch/user-data as its user-data folder and scratch as
  // its home, and waits until it has locked that folder.
  explicit RealChromium(const std::string& scratch) : m_userData(scratch + "/user-data") {
    MakeDirs(m_userData);
    const std::string executable = platform::SysPath(platform::kLinuxChromiumExecutable);
    if (executable != platform::kLinuxChromiumExecutable) {
      // The package's folder, bound at its place under the system root.
      const std::string package = std::string(platform::kLinuxChromiumExecutable)
                                      .substr(0, std::string(platform::kLinuxChromiumExecutable).rfind('/'));
      MakeDirs(platform::SysPath(package));
      m_package = std::make_unique<BindMount>(package, platform::SysPath(package), true);
      if (!m_package->Mounted()) return;
    }
    std::vector<std::string> args = {executable,
                                     "--headless",
                                     // As root, and where the machine gives no user namespaces.
                                     "--no-sandbox",
                                     "--disable-gpu",
                                     "--no-first-run",
                                     "--user-data-dir=" + m_userData,
                                     "about:blank"};
    std::vector<std::string> environment = {"HOME=" + scratch, "PATH=/usr/bin:/bin", "LANG=C.UTF-8"};
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A group of its own: its helpers go with it.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    if (posix_spawn(&m_pid, argv[0], &actions, &attributes, argv.data(), envp.data()) != 0) m_pid = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (m_pid > 0) {
      const std::string lock = m_userData + "/" + platform::kProfileLockName;
      m_locked = testwait::PollUntil([&] {
        char target[256];
        const ssize_t n = ::readlink(lock.c_str(), target, sizeof target - 1);
        return (n > 0 && std::string(target, static_cast<size_t>(n)).rfind("-" + std::to_string(m_pid)) != std::string::npos) ||
               Ended();
      }) && m_pid > 0;
    }
  }
  ~RealChromium() {
    if (m_pid <= 0) return;
    ::kill(-m_pid, SIGKILL);
    Reap();
  }
  RealChromium(const RealChromium&) = delete;
  RealChromium& operator=(const RealChromium&) = delete;

  // It runs and holds its own user-data folder's lock.
  bool Locked() const { return m_locked; }
  pid_t pid() const { return m_pid; }

  // Waits (until testwait::kHangMs) for the browser to end, as it does
  // after SIGTERM, and reaps it; whether it ended.
  bool WaitForEnd() {
    if (m_pid <= 0) return true;
    if (!testwait::PollUntil([this] { return Ended(); })) return false;
    return true;
  }

 private:
  bool Ended() {
    if (m_pid <= 0) return true;
    int status = 0;
    if (::waitpid(m_pid, &status, WNOHANG) != m_pid) return false;
    ::kill(-m_pid, SIGKILL);  // helpers it left, if any
    m_pid = -1;
    return true;
  }
  void Reap() {
    while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    m_pid = -1;
  }

  std::string m_userData;
  // Unbound only after the browser has gone (the destructor's body).
  std::unique_ptr<BindMount> m_package;
  pid_t m_pid = -1;
  bool m_locked = false;
};

}  // namespace testenv
