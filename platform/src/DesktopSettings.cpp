#include "platform/DesktopSettings.h"

#include "platform/LinuxPlaces.h"
#include "platform/RootEnvironment.h"
#include "platform/Settings.h"

#include <cstdlib>

namespace platform {
namespace {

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

// Appends "<dir><subfolder>" for each absolute folder of the colon-separated
// list in the variable (fallback when unset or empty), resolved under the
// system root prefix, each once. Relative entries are ignored, as the XDG
// rules ask.
void AppendSubfolders(const char* variable, const char* fallback, const std::string& subfolder,
                      std::vector<std::string>* dirs) {
  const char* value = std::getenv(variable);
  const std::string list = value && *value ? value : fallback;
  for (const std::string& part : SplitAt(list, ':')) {
    const std::string dir = StripSlashes(part);
    if (dir.empty() || dir[0] != '/') continue;
    const std::string path = SysPath(dir == "/" ? subfolder : dir + subfolder);
    bool seen = false;
    for (const std::string& d : *dirs) seen = seen || d == path;
    if (!seen) dirs->push_back(path);
  }
}

}  // namespace

std::string UserAutostartDir(const std::string& home) {
  if (StripSlashes(home) == HomeDir()) return XdgConfigHome() + "/autostart";
  return StripSlashes(home) + "/.config/autostart";
}

std::vector<std::string> ConfigDirsSubfolders(const std::string& subfolder) {
  std::vector<std::string> dirs;
  AppendSubfolders(kEnvXdgConfigDirs, "/etc/xdg", subfolder, &dirs);
  return dirs;
}

std::vector<std::string> DataDirsSubfolders(const std::string& subfolder) {
  std::vector<std::string> dirs;
  AppendSubfolders(kEnvXdgDataDirs, "/usr/local/share:/usr/share", subfolder, &dirs);
  return dirs;
}

std::vector<std::string> SystemAutostartDirs() { return ConfigDirsSubfolders("/autostart"); }

std::vector<std::string> ApplicationDirs() { return ApplicationDirs(HomeDir()); }

std::vector<std::string> ApplicationDirs(const std::string& home) {
  std::vector<std::string> dirs{XdgDataHome(home) + "/applications"};
  AppendSubfolders(kEnvXdgDataDirs, "/usr/local/share:/usr/share", "/applications", &dirs);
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

std::vector<std::string> LaunchAgentFolders(const std::string& home) {
  return {StripSlashes(home) + "/Library/LaunchAgents", SysPath("/Library/LaunchAgents"),
          SysPath("/Library/LaunchDaemons")};
}

std::string LaunchctlPath() {
  // As root only a tool root alone may change (RootEnvironment.h).
  if (const std::optional<std::string> tool = EnvironmentValue(kEnvLaunchctl)) return *tool;
  // As root, no bundle another user may change (BundleDir): no tool.
  const std::string bundle = BundleDir();
  return bundle.empty() ? std::string() : bundle + "/Contents/MacOS/" + kLaunchctlStandInName;
}

}  // namespace platform
