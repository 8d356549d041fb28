// Another user of this machine for tests of what a hostile user can do with
// processes of their own: an account made with useradd for the life of the
// object (its home is the test's folder, made and given to them), and
// programs started or run to their end under that account. Needs root and
// useradd; Available() tells a test to skip cleanly otherwise. The account
// and its group go when the object does; every process started through it
// is killed and reaped. OtherGroup makes a group the same way.
#pragma once

#include "TestEnv.h"
#include "TestWait.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace testenv {

class OtherUser {
 public:
  OtherUser() = default;
  ~OtherUser() {
    for (pid_t pid : m_pids) {
      kill(pid, SIGKILL);
      int status = 0;
      waitpid(pid, &status, 0);
    }
    if (!m_name.empty()) RunCommand("userdel '" + m_name + "' >/dev/null 2>&1");
  }
  OtherUser(const OtherUser&) = delete;
  OtherUser& operator=(const OtherUser&) = delete;

  static bool Available() {
    return geteuid() == 0 && (access("/usr/sbin/useradd", X_OK) == 0 || access("/sbin/useradd", X_OK) == 0);
  }

  // Makes the account (name: prefix and this process's id) with `home`.
  bool Create(const std::string& prefix, const std::string& home) {
    const std::string name = prefix + std::to_string(getpid());
    int status = -1;
    RunCommand("useradd -M -U -d '" + home + "' -s /usr/sbin/nologin '" + name + "' 2>&1", &status);
    if (status != 0) return false;
    m_name = name;
    const struct passwd* pw = getpwnam(name.c_str());
    if (!pw) return false;
    m_uid = pw->pw_uid;
    m_gid = pw->pw_gid;
    m_home = home;
    MakeDirs(home);
    return chown(home.c_str(), m_uid, m_gid) == 0;
  }

  // Starts argv[0] (an absolute path) as this user with exactly these
  // arguments and environment; false when it could not be started.
  bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
    const int devnull = open("/dev/null", O_RDWR | O_CLOEXEC);
    const pid_t pid = Spawn(argv, environment, devnull, devnull);
    if (devnull >= 0) close(devnull);
    if (pid < 0) return false;
    m_pids.push_back(pid);
    return true;
  }

  struct Ran {
    int status = -1;  // exit status; -1 when it could not run, was killed or hung
    std::string out;  // standard output
  };
  // Runs argv[0] as this user with these arguments and environment, input
  // on its standard input, and waits for its end (killed should it outlast
  // testwait::kHangMs).
  Ran Run(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
          const std::string& input = "") {
    Ran ran;
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0) return ran;
    if (pipe2(out, O_CLOEXEC) != 0) {
      close(in[0]);
      close(in[1]);
      return ran;
    }
    const pid_t pid = Spawn(argv, environment, in[0], out[1]);
    close(in[0]);
    close(out[1]);
    if (pid >= 0) (void)!write(in[1], input.data(), input.size());
    close(in[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(testwait::kHangMs);
    char buf[4096];
    for (;;) {
      struct pollfd p = {out[0], POLLIN, 0};
      const int left = static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
      if (left <= 0 || poll(&p, 1, left) <= 0) {
        if (pid > 0) kill(pid, SIGKILL);
        break;
      }
      const ssize_t n = read(out[0], buf, sizeof buf);
      if (n <= 0) break;
      ran.out.append(buf, static_cast<size_t>(n));
    }
    close(out[0]);
    if (pid < 0) return ran;
    int status = 0;
    waitpid(pid, &status, 0);
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
  }
  const std::vector<pid_t>& Started() const { return m_pids; }

  const std::string& name() const { return m_name; }
  uid_t uid() const { return m_uid; }
  gid_t gid() const { return m_gid; }
  const std::string& home() const { return m_home; }

 private:
  // Forks a child that takes this user's identity and runs argv with
  // exactly environment, stdinFd and stdoutFd as its standard input and
  // output; its id, or -1. Everything is prepared before the fork: the child
  // only changes its identity and runs the program.
  pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment, int stdinFd,
              int stdoutFd) const {
    if (argv.empty()) return -1;
    std::vector<std::string> args = argv, vars = environment;
    std::vector<char*> argp, envp;
    for (std::string& a : args) argp.push_back(a.data());
    argp.push_back(nullptr);
    for (std::string& e : vars) envp.push_back(e.data());
    envp.push_back(nullptr);
    const uid_t uid = m_uid;
    const gid_t gid = m_gid;
    const pid_t pid = fork();
    if (pid == 0) {
      if (stdinFd >= 0) dup2(stdinFd, 0);
      if (stdoutFd >= 0) dup2(stdoutFd, 1);
      if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(125);
      execve(argp[0], argp.data(), envp.data());
      _exit(127);
    }
    return pid;
  }

  std::string m_name;
  uid_t m_uid = 0;
  gid_t m_gid = 0;
  std::string m_home;
  std::vector<pid_t> m_pids;
};

// Makes fd (a bound socket) listen with the identity of uid and gid: the
// kernel then names that user as the listening peer (SO_PEERCRED) to all
// who connect, as for a server that user started. A child takes the
// identity for the one call; fd stays this process's to accept on. Needs
// root; false when it could not.
inline bool ListenAsUser(int fd, uid_t uid, gid_t gid, int backlog) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(125);
    _exit(listen(fd, backlog) == 0 ? 0 : 1);
  }
  int status = 0;
  return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A group of this machine for the life of the object (a team's group, whose
// folder is root's with the setgid bit and group write), made with groupadd
// and removed with groupdel. Needs what OtherUser needs.
class OtherGroup {
 public:
  OtherGroup() = default;
  ~OtherGroup() {
    if (!m_name.empty()) RunCommand("groupdel '" + m_name + "' >/dev/null 2>&1");
  }
  OtherGroup(const OtherGroup&) = delete;
  OtherGroup& operator=(const OtherGroup&) = delete;

  // Makes the group (name: prefix and this process's id).
  bool Create(const std::string& prefix) {
    const std::string name = prefix + std::to_string(getpid());
    int status = -1;
    RunCommand("groupadd '" + name + "' 2>&1", &status);
    if (status != 0) return false;
    m_name = name;
    const struct group* gr = getgrnam(name.c_str());
    if (!gr) return false;
    m_gid = gr->gr_gid;
    return true;
  }

  const std::string& name() const { return m_name; }
  gid_t gid() const { return m_gid; }

 private:
  std::string m_name;
  gid_t m_gid = 0;
};

}  // namespace testenv
