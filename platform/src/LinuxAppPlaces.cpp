#include "platform/LinuxAppPlaces.h"

#include "platform/DesktopSettings.h"
#include "platform/Settings.h"
#include "platform/TextFileIo.h"
#include "TextHelpers.h"

#include <cstdlib>

namespace platform {
namespace {

// The XDG base folder of a home: the variable's absolute value for this
// process's own home, else <home>/<fallback>.
std::string XdgBaseOfHome(const std::string& home, const char* variable, const char* fallback) {
  const std::string base = text::StripTrailingSlashes(home);
  if (base == HomeDir()) {
    const char* value = std::getenv(variable);
    if (value && value[0] == '/') return text::StripTrailingSlashes(value);
  }
  return (base == "/" ? std::string() : base) + "/" + fallback;
}

// The value of a user-dirs.dirs line `NAME="value"` with "$HOME" expanded;
// empty when the line is not that variable's or its value is not a path.
std::string UserDirsValue(const std::string& line, const std::string& name, const std::string& home) {
  const std::string prefix = name + "=\"";
  if (line.compare(0, prefix.size(), prefix) != 0) return {};
  const size_t end = line.rfind('"');
  if (end == std::string::npos || end < prefix.size()) return {};
  const std::string value = line.substr(prefix.size(), end - prefix.size());
  if (value.compare(0, 5, "$HOME") == 0 && (value.size() == 5 || value[5] == '/'))
    return text::StripTrailingSlashes(home + value.substr(5));
  if (!value.empty() && value[0] == '/') return text::StripTrailingSlashes(value);
  return {};
}

}  // namespace

std::string UserConfigHome(const std::string& home) { return XdgBaseOfHome(home, kEnvXdgConfigHome, ".config"); }

std::string UserCacheHome(const std::string& home) { return XdgBaseOfHome(home, kEnvXdgCacheHomeName, ".cache"); }

std::string UserDataHome(const std::string& home) { return XdgBaseOfHome(home, kEnvXdgDataHome, ".local/share"); }

std::string UserStateHome(const std::string& home) { return XdgBaseOfHome(home, kEnvXdgStateHome, ".local/state"); }

std::string UserDesktopDir(const std::string& home) {
  const std::string base = text::StripTrailingSlashes(home);
  std::string content;
  // A small file of a few lines; anything larger is not the one the desktop writes.
  if (textfile::ReadRegularFile(UserConfigHome(base) + "/user-dirs.dirs", 64 * 1024, &content) == 0) {
    std::string found;
    // The last assignment wins, as the shell that reads the file decides.
    for (const std::string& line : textfile::SplitLines(content)) {
      const std::string value = UserDirsValue(line, "XDG_DESKTOP_DIR", base);
      if (!value.empty()) found = value;
    }
    // "$HOME/" alone names the home itself: no desktop folder of its own.
    if (!found.empty() && found != base) return found;
  }
  return base + "/Desktop";
}

std::string ChromeLinuxProfilesDir(const std::string& home) { return UserConfigHome(home) + "/google-chrome"; }

std::string ChromeLinuxCachesDir(const std::string& home) { return UserCacheHome(home) + "/google-chrome"; }

std::string RecentlyUsedXbelPath(const std::string& home) { return UserDataHome(home) + "/recently-used.xbel"; }

std::vector<std::string> AppImageFolders(const std::string& home) {
  const std::string base = text::StripTrailingSlashes(home);
  std::vector<std::string> folders{base + "/Applications"};
  const std::string desktop = UserDesktopDir(base);
  if (desktop != folders[0]) folders.push_back(desktop);
  return folders;
}

}  // namespace platform
