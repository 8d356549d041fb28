/*
 * Runs osascript with each script line passed as a separate "-e" argument and extra values handed
 * to the script as data, and copies the tool result into an AppleScriptResult. It also moves an
 * item into a Trash folder without replacing anything there, numbering the name when it clashes.
 */
#include "platform/AppleScript.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/FinderScript.h"
#include "platform/ToolRunner.h"

namespace platform {

bool AppleScriptResult::Succeeded() const {
  // Success also needs "execution error" to be absent from both streams, whatever the exit status.
  return started && !timedOut && exitStatus == 0 && errorOutput.find("execution error") == std::string::npos &&
         output.find("execution error") == std::string::npos;
}

AppleScriptResult RunAppleScript(const std::vector<std::string>& lines, const std::vector<std::string>& arguments,
                                 int timeoutMs) {
  std::vector<std::string> args;
  for (const std::string& line : lines) {
    args.push_back("-e");
    args.push_back(line);
  }
  // Everything after the script goes to "on run argv" as data.
  args.insert(args.end(), arguments.begin(), arguments.end());
  const ToolResult ran = RunTool("osascript", args, timeoutMs);
  AppleScriptResult result;
  result.started = ran.started;
  result.exitStatus = ran.exitStatus;
  result.timedOut = ran.timedOut;
  result.output = ran.output;
  // When nothing started, the reason from failure goes into errorOutput, so callers read one
  // field.
  result.errorOutput = ran.started ? ran.errorOutput : ran.failure;
  return result;
}

namespace {

std::string TrimSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// "name 2.ext" for the second try of "name.ext"; a leading dot is no
// extension (".profile 2").
std::string NumberedName(const std::string& name, int number) {
  const size_t dot = name.rfind('.');
  const std::string suffix = " " + std::to_string(number);
  // rfind takes the last dot: "a.tar.gz" with 2 gives "a.tar 2.gz", and ".profile" gives ".profile
  // 2".
  if (dot == std::string::npos || dot == 0) return name + suffix;
  return name.substr(0, dot) + suffix + name.substr(dot);
}

}  // namespace

int MoveToTrash(const std::string& rawPath, const std::string& rawTrash, std::string* movedTo) {
  const std::string path = TrimSlashes(rawPath);
  const std::string trash = TrimSlashes(rawTrash);
  const size_t slash = path.rfind('/');
  if (path.empty() || path == "/" || slash == std::string::npos || slash + 1 >= path.size()) return EINVAL;
  if (path == trash) return EINVAL;
  struct stat st;
  // lstat, so a dangling link still counts as present.
  if (::lstat(path.c_str(), &st) != 0) return errno;
  // Only the Trash folder itself is made; if its parent is missing, mkdir's errno is returned.
  if (::mkdir(trash.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  const std::string name = path.substr(slash + 1);
  // Bounded: a Trash holding this name thousands of times is not normal.
  for (int number = 1; number <= 10000; ++number) {
    const std::string target = trash + "/" + (number == 1 ? name : NumberedName(name, number));
    const int err = MoveItemNoReplace(path, target);
    // EEXIST means the name is taken, so the next number is tried.
    if (err == EEXIST) continue;
    if (err == 0 && movedTo) *movedTo = target;
    return err;
  }
  // All 10000 names were taken.
  return EEXIST;
}

}  // namespace platform
