// A child process a test starts and looks at through /proc: started with an
// argument vector (no shell), ready once it has printed its "ready" line,
// and killed and reaped when the object goes, so a failed assertion leaves
// no process behind.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace testenv {

// The brevox-test-child program of this build (see TestChild.cpp).
std::string TestChildProgram();

class ChildProcess {
 public:
  // Starts program with args (argv[0] is program) and waits for its "ready"
  // line on standard output (at most testwait::kHangMs).
  ChildProcess(const std::string& program, const std::vector<std::string>& args);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool ready() const { return m_ready; }
  pid_t pid() const { return m_pid; }
  // Waits for the child to end (at most testwait::kHangMs) and reaps it.
  // True when it ended; *signal is the signal that ended it (0 for a normal
  // exit).
  bool WaitForExit(int* signal = nullptr);
  // Whether a child that idles or holds memory echoes a byte sent to it now.
  // A fatal signal sent to it before this call ends it before it can
  // answer, so a true answer shows that none was sent.
  bool Answers();

 private:
  bool Reaped(int* signal);

  pid_t m_pid = -1;
  int m_input = -1;   // the child's standard input
  int m_output = -1;  // the child's standard output
  bool m_ready = false;
  bool m_reaped = false;
};

// The test child copied to dir/fileName and started from there with args,
// so /proc/PID/exe names that file (a program of that name, as the sampling
// sees it); with a shortName it also renames itself (--comm). Null when the
// copy cannot be made.
std::unique_ptr<ChildProcess> StartChildNamed(const std::string& dir, const std::string& fileName,
                                              std::vector<std::string> args, const char* shortName = nullptr);

}  // namespace testenv
