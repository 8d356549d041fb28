// Runs a system tool (mdls, diskutil, ...) with an argument list and
// collects what it prints. Arguments go to the tool as they are, never
// through a shell, so paths with blanks, quotes or "$(...)" are safe.
//
// Tools are looked up in the folders of $BREVOX_TOOL_DIR (colon-separated;
// tests put fake tools there) and then in $PATH. A process running as root
// (the task server) ignores $PATH, which the user who started it may have
// set, and searches kRootToolPath instead; every folder it searches and the
// tool it runs must be root's and writable by nobody else (RootAloneMayChange,
// TrustedPath.h: the rule RootEnvironment.h applies to the program's
// variables).
// Thread-safe: each call owns its pipes and child; the environment is only read.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

inline constexpr const char* kEnvToolDir = "BREVOX_TOOL_DIR";

// The fixed search path of a root process.
inline constexpr const char* kRootToolPath = "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin";

// Each of standard output and standard error is kept up to this many bytes;
// the rest is read and dropped so that the tool never blocks on a full pipe.
inline constexpr size_t kToolOutputCap = 16u * 1024 * 1024;

struct ToolResult {
  bool started = false;   // false: nothing ran, see failure
  int exitStatus = -1;    // exit code, or 128 + signal number when killed
  bool timedOut = false;  // killed (SIGKILL) because the time-out passed
  std::string output;       // standard output
  std::string errorOutput;  // standard error
  std::string failure;      // why the tool did not start ("tool not found: mdls")
};

// The executable that RunTool would start: a tool containing "/" is taken as
// it is; otherwise the first executable regular file of that name in
// $BREVOX_TOOL_DIR's folders, then $PATH's (kRootToolPath's as root). As
// root, only a tool that passes RootAloneMayChange.
// Empty when there is none.
std::string ResolveTool(const std::string& tool);

// Starts the tool with args (argv[0] is tool), writes input to its standard
// input and closes it, and waits until the tool has exited and closed its
// output, or until timeoutMs milliseconds have passed (timeoutMs <= 0: no
// limit). On time-out the tool's process group is killed. The child is
// always reaped before this returns.
ToolResult RunTool(const std::string& tool, const std::vector<std::string>& args, int timeoutMs,
                   const std::string& input = "");

}  // namespace platform
