// Programs run as root in a mount namespace of their own (unshare -m), with
// empty folders mounted over places of the machine (/tmp, /run, /root), so
// what they make there, and what they would meet there, is the test's
// alone and goes with them. Needs root and unshare.
#pragma once

#include "TestEnv.h"

#include <string>
#include <vector>

namespace testenv {

// A shell word for text.
inline std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Whether this process may start programs in a mount namespace of their own.
inline bool PrivateMountsAvailable() {
  return RunCommand("unshare -m --propagation private true 2>&1 && echo ok") == "ok\n";
}

// The arguments of unshare that run a /bin/sh script in a mount namespace of
// its own, after an empty folder (a tmpfs of mode 0755) is mounted at each
// folder of `emptied`; the script ends with 90 when one cannot be.
inline std::vector<std::string> InPrivateMountsArguments(const std::vector<std::string>& emptied,
                                                         const std::string& script) {
  std::string mounts;
  for (const std::string& folder : emptied)
    mounts += "mount -t tmpfs -o mode=0755 brevox-test " + ShellQuoted(folder) + " || exit 90\n";
  return {"-m", "--propagation", "private", "/bin/sh", "-c", mounts + script};
}

// The same as one command line for RunCommand.
inline std::string InPrivateMounts(const std::vector<std::string>& emptied, const std::string& script) {
  std::string line = "unshare";
  for (const std::string& argument : InPrivateMountsArguments(emptied, script)) line += " " + ShellQuoted(argument);
  return line;
}

}  // namespace testenv
