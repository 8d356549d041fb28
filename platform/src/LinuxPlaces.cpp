#include "platform/LinuxPlaces.h"

#include "platform/DesktopSettings.h"
#include "platform/Settings.h"
#include "platform/TextFileIo.h"
#include "TextHelpers.h"

#include <cstdlib>

namespace platform {
namespace {

// "<home>/<relative>" ("/<relative>" for the root folder).
std::string InHome(const std::string& home, const std::string& relative) {
  const std::string base = text::StripTrailingSlashes(home);
  return (base == "/" ? std::string() : base) + "/" + relative;
}

// For this process's own home, the variable's value when it is an absolute
// path (trailing slashes dropped); else <home>/<fallback>.
std::string BaseFolder(const std::string& home, const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  if (value && value[0] == '/' && text::StripTrailingSlashes(home) == HomeDir())
    return text::StripTrailingSlashes(value);
  return InHome(home, fallback);
}

struct UserDirDefault {
  const char* key;
  const char* folder;
  const char* macName;
};

constexpr UserDirDefault kUserDirDefaults[] = {
    {"DOWNLOAD", "Downloads", "Downloads"}, {"DESKTOP", "Desktop", "Desktop"},
    {"DOCUMENTS", "Documents", "Documents"}, {"PICTURES", "Pictures", "Pictures"},
    {"VIDEOS", "Videos", "Movies"},          {"MUSIC", "Music", "Music"},
    {"TEMPLATES", "Templates", nullptr},     {"PUBLICSHARE", "Public", nullptr},
};

// Largest user-dirs.dirs read; the real one is a few hundred bytes.
constexpr size_t kUserDirsMaxBytes = 64 * 1024;

std::string TrimBlanks(const std::string& s) {
  size_t begin = 0, end = s.size();
  while (begin < end && (s[begin] == ' ' || s[begin] == '\t')) ++begin;
  while (end > begin && (s[end - 1] == ' ' || s[end - 1] == '\t' || s[end - 1] == '\r')) --end;
  return s.substr(begin, end - begin);
}

// A shell-style value: quotes removed, backslash escapes undone.
std::string UnquoteValue(const std::string& raw) {
  std::string value = raw;
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) ++i;
    out += value[i];
  }
  return out;
}

}  // namespace

std::string XdgConfigHome(const std::string& home) { return BaseFolder(home, kEnvXdgConfigHome, ".config"); }
std::string XdgCacheHome(const std::string& home) { return BaseFolder(home, kEnvXdgCacheHome, ".cache"); }
std::string XdgDataHome(const std::string& home) { return BaseFolder(home, kEnvXdgDataHome, ".local/share"); }
std::string XdgStateHome(const std::string& home) { return BaseFolder(home, kEnvXdgStateHome, ".local/state"); }
std::string XdgConfigHome() { return XdgConfigHome(HomeDir()); }
std::string XdgCacheHome() { return XdgCacheHome(HomeDir()); }
std::string XdgDataHome() { return XdgDataHome(HomeDir()); }
std::string XdgStateHome() { return XdgStateHome(HomeDir()); }

std::string UserDirFromText(const std::string& text, const std::string& key, const std::string& home) {
  const std::string wanted = "XDG_" + key + "_DIR";
  const std::string base = text::StripTrailingSlashes(home);
  std::string found;
  for (const std::string& rawLine : textfile::SplitLines(text)) {
    const std::string line = TrimBlanks(rawLine);
    if (line.empty() || line[0] == '#') continue;
    const size_t eq = line.find('=');
    if (eq == std::string::npos || TrimBlanks(line.substr(0, eq)) != wanted) continue;
    std::string value = UnquoteValue(TrimBlanks(line.substr(eq + 1)));
    std::string path;
    if (value.compare(0, 6, "$HOME/") == 0) {
      path = (base == "/" ? std::string() : base) + value.substr(5);
    } else if (value.compare(0, 7, "${HOME}") == 0 && value.size() > 7 && value[7] == '/') {
      path = (base == "/" ? std::string() : base) + value.substr(7);
    } else if (!value.empty() && value[0] == '/') {
      path = value;
    } else {
      continue;  // relative or other text: not a folder
    }
    path = text::StripTrailingSlashes(path);
    if (path == base || path == "/" || path.find("/../") != std::string::npos ||
        (path.size() >= 3 && path.compare(path.size() - 3, 3, "/..") == 0))
      continue;  // the home itself, or a way out of it: no user folder
    found = path;  // the last usable line wins, as the shell would read it
  }
  return found;
}

std::string XdgUserDir(const std::string& key, const std::string& home) {
  const UserDirDefault* entry = nullptr;
  for (const UserDirDefault& d : kUserDirDefaults)
    if (key == d.key) entry = &d;
  if (!entry) return {};
  std::string content;
  if (textfile::ReadRegularFile(XdgConfigHome(home) + "/user-dirs.dirs", kUserDirsMaxBytes, &content) == 0) {
    const std::string fromFile = UserDirFromText(content, key, home);
    if (!fromFile.empty()) return fromFile;
  }
  return InHome(home, entry->folder);
}

std::string XdgUserDir(const std::string& key) { return XdgUserDir(key, HomeDir()); }

std::vector<std::string> UserFolderPlaces(const std::string& macName, const std::string& home) {
  const std::string own = InHome(home, macName);
  std::vector<std::string> places;
  for (const UserDirDefault& d : kUserDirDefaults)
    if (d.macName && macName == d.macName) places.push_back(XdgUserDir(d.key, home));
  if (places.empty() || places.front() != own) places.push_back(own);
  return places;
}

std::vector<std::string> UserFolderPlaces(const std::string& macName) { return UserFolderPlaces(macName, HomeDir()); }

std::string TrashFolder(const std::string& home) { return XdgDataHome(home) + "/Trash"; }
std::string TrashFolder() { return TrashFolder(HomeDir()); }

std::string ProgramConfigFolder() { return XdgConfigHome() + "/" + kProgramFolderName; }
std::string RunLogFolder() { return XdgStateHome() + "/" + kProgramFolderName + "/brevoxLog"; }

std::string LinuxExecutableOfApp(const std::string& appName) {
  return appName == "Google Chrome" ? kLinuxChromeExecutable : std::string();
}

std::string ChromeLinuxProfilesDir(const std::string& home) { return XdgConfigHome(home) + "/google-chrome"; }

std::string ChromeLinuxCachesDir(const std::string& home) { return XdgCacheHome(home) + "/google-chrome"; }

std::string RecentlyUsedXbelPath(const std::string& home) { return XdgDataHome(home) + "/recently-used.xbel"; }

std::vector<std::string> AppImageFolders(const std::string& home) {
  const std::string base = text::StripTrailingSlashes(home);
  std::vector<std::string> folders{base + "/Applications"};
  const std::string desktop = XdgUserDir("DESKTOP", base);
  if (desktop != folders[0]) folders.push_back(desktop);
  return folders;
}

std::string SystemLogFolder() { return SysPath("/var/log"); }
std::string SystemJournalFolder() { return SysPath("/var/log/journal"); }
std::string CrashReportFolder() { return SysPath("/var/crash"); }
std::string AptArchivesFolder() { return SysPath("/var/cache/apt/archives"); }
std::string AptArchivesLock() { return SysPath("/var/cache/apt/archives/lock"); }

std::vector<std::string> SystemJunkFolders() { return {SystemLogFolder(), CrashReportFolder(), AptArchivesFolder()}; }

}  // namespace platform
