#include "platform/DesktopSettings.h"

#include "platform/Settings.h"

#include <cstdlib>

namespace platform {
namespace {

// The variable's value when it is an absolute path (trailing slashes
// dropped), else empty.
std::string AbsoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  if (!value || value[0] != '/') return {};
  std::string path = value;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// The parts of a list between separators, empty ones included.
std::vector<std::string> SplitAt(const std::string& list, char separator) {
  std::vector<std::string> parts;
  size_t begin = 0;
  while (begin <= list.size()) {
    size_t end = list.find(separator, begin);
    if (end == std::string::npos) end = list.size();
    parts.push_back(list.substr(begin, end - begin));
    begin = end + 1;
  }
  return parts;
}

std::string StripSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::string UserAutostartDir(const std::string& home) {
  if (StripSlashes(home) == HomeDir()) {
    const std::string configHome = AbsoluteEnv(kEnvXdgConfigHome);
    if (!configHome.empty()) return configHome + "/autostart";
  }
  return StripSlashes(home) + "/.config/autostart";
}

std::vector<std::string> SystemAutostartDirs() {
  const char* value = std::getenv(kEnvXdgConfigDirs);
  const std::string list = value && *value ? value : "/etc/xdg";
  std::vector<std::string> dirs;
  for (const std::string& part : SplitAt(list, ':')) {
    const std::string dir = StripSlashes(part);
    if (!dir.empty() && dir[0] == '/') {
      const std::string autostart = SysPath(dir == "/" ? std::string("/autostart") : dir + "/autostart");
      bool seen = false;
      for (const std::string& d : dirs) seen = seen || d == autostart;
      if (!seen) dirs.push_back(autostart);
    }
  }
  return dirs;
}

std::vector<std::string> CurrentDesktops() {
  const char* value = std::getenv(kEnvXdgCurrentDesktop);
  std::vector<std::string> desktops;
  if (!value) return desktops;
  for (const std::string& part : SplitAt(value, ':'))
    if (!part.empty()) desktops.push_back(part);
  return desktops;
}

std::string StateHomeDir() {
  const std::string state = AbsoluteEnv(kEnvXdgStateHome);
  return state.empty() ? HomeDir() + "/.local/state" : state;
}

std::vector<std::string> LaunchAgentFolders(const std::string& home) {
  return {StripSlashes(home) + "/Library/LaunchAgents", SysPath("/Library/LaunchAgents"),
          SysPath("/Library/LaunchDaemons")};
}

std::string LaunchctlPath() {
  const char* tool = std::getenv(kEnvLaunchctl);
  if (tool && *tool) return tool;
  return BundleDir() + "/Contents/MacOS/" + kLaunchctlStandInName;
}

}  // namespace platform
