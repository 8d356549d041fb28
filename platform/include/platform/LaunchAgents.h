// Launch agents and daemons: the property lists of the launchd folders
// (DesktopSettings.h names them) and the launchctl tool that loads and
// unloads them.
//
// The tool is always run with an argument vector, never through a shell:
//   list                 a header line, then one line per loaded job:
//                        PID TAB status TAB label (PID "-" when not running)
//   load -w PLIST        loads the job of that property list, for good
//   unload -w PLIST      unloads it, for good
// On Linux the tool is our stand-in brevox-launchctl (tools/), unless
// BREVOX_LAUNCHCTL names another; on a plain Linux desktop the folders do
// not exist and there is nothing to list.
//
// Thread-safe: nothing here keeps state; a runner owns no more than its
// tool's path.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/PropertyList.h"
#include "platform/ToolRunner.h"

namespace platform {

// What a job's property list says about it.
struct LaunchJob {
  PlistError error = PlistError::None;  // None when the file was read as a dictionary
  std::string label;                    // "Label"; empty when absent or not a text
  std::string program;                  // "Program"; likewise
  // The texts of "ProgramArguments" in order (elements of another kind are
  // left out); empty when absent or not an array.
  std::vector<std::string> programArguments;
};

// Reads a job's property list (XML or binary).
LaunchJob ReadLaunchJob(const std::string& plistPath);

// Full paths of the entries of a launchd folder whose names end in ".plist"
// (case counts: "a.PLIST" is not one), ordered by name as the Mac's file
// systems list them. Empty when the folder cannot be listed.
std::vector<std::string> LaunchdPlistFiles(const std::string& folder);

// The labels of a `launchctl list` output: the third tab-separated column of
// every line that has exactly three, the header excepted. Compared whole,
// so "x.y" is not loaded because "w.x.y" is.
std::set<std::string> ParseLaunchctlList(const std::string& output);

// Runs the launchctl tool; the seam tests replace to see the argument vectors.
class LaunchctlRunner {
 public:
  virtual ~LaunchctlRunner() = default;
  virtual ToolResult Run(const std::vector<std::string>& args) = 0;
};

// The real tool: LaunchctlPath() at the time of each run, waited for at most
// kLaunchctlTimeoutMs.
class LaunchctlTool : public LaunchctlRunner {
 public:
  ToolResult Run(const std::vector<std::string>& args) override;
};

inline constexpr int kLaunchctlTimeoutMs = 30000;

}  // namespace platform
