/*
 * Resolves a user's places on Linux: the XDG config, cache, data and state folders, the desktop
 * folder from user-dirs.dirs, Chrome's profile and cache folders, AppImage folders, the user's
 * desktop entries that start a given program, and icon files under the user's data icons folder.
 * The XDG variables count only when the home asked about is this process's own, so another user's
 * home gets the fallback folders below it. The icon search descends to a bounded depth and never
 * follows links.
 */
#include "platform/LinuxAppPlaces.h"

#include "platform/DesktopSettings.h"
#include "platform/LoginItems.h"
#include "platform/PosixHandles.h"
#include "platform/Settings.h"
#include "platform/TextFileIo.h"
#include "DesktopEntry.h"
#include "TextHelpers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>

namespace platform {
namespace {

// The XDG base folder of a home: the variable's absolute value for this
// process's own home, else <home>/<fallback>.
std::string XdgBaseOfHome(const std::string& home, const char* variable, const char* fallback) {
  const std::string base = text::StripTrailingSlashes(home);
  // For another user's home the environment belongs to this process, not to that user, so it is
  // not read.
  if (base == HomeDir()) {
    const char* value = std::getenv(variable);
    // A relative value is ignored and the fallback used.
    if (value && value[0] == '/') return text::StripTrailingSlashes(value);
  }
  // A base of "/" gives "/.config" rather than "//.config".
  return (base == "/" ? std::string() : base) + "/" + fallback;
}

// The value of a user-dirs.dirs line `NAME="value"` with "$HOME" expanded;
// empty when the line is not that variable's or its value is not a path.
std::string UserDirsValue(const std::string& line, const std::string& name, const std::string& home) {
  const std::string prefix = name + "=\"";
  if (line.compare(0, prefix.size(), prefix) != 0) return {};
  // The value ends at the last quote: `XDG_DESKTOP_DIR="$HOME/Desktop"` gives "$HOME/Desktop",
  // then home plus "/Desktop".
  const size_t end = line.rfind('"');
  if (end == std::string::npos || end < prefix.size()) return {};
  const std::string value = line.substr(prefix.size(), end - prefix.size());
  // "$HOME" is expanded only whole or before a "/", so "$HOMEX/d" is neither expanded nor absolute
  // and gives empty.
  if (value.compare(0, 5, "$HOME") == 0 && (value.size() == 5 || value[5] == '/'))
    return text::StripTrailingSlashes(home + value.substr(5));
  if (!value.empty() && value[0] == '/') return text::StripTrailingSlashes(value);
  return {};
}

// Icon themes nest a few levels (hicolor/256x256/apps): far below this.
constexpr int kMaxIconDepth = 8;

// Adds each regular file named icon or icon plus .png, .svg or .xpm, searching folders up to
// kMaxIconDepth levels below the start.
void CollectIconFiles(const std::string& folder, const std::string& icon, int depth, std::vector<std::string>* found) {
  UniqueDir dir = UniqueDir::Open(folder.c_str());
  if (!dir) return;
  while (struct dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat st;
    // fstatat without following links means a link is neither searched as a folder nor returned as
    // a file.
    if (::fstatat(::dirfd(dir.get()), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    const std::string path = folder + "/" + name;
    if (S_ISDIR(st.st_mode)) {
      if (depth < kMaxIconDepth) CollectIconFiles(path, icon, depth + 1, found);
    } else if (S_ISREG(st.st_mode) &&
               (name == icon || name == icon + ".png" || name == icon + ".svg" || name == icon + ".xpm")) {
      found->push_back(path);
    }
  }
}

}  // namespace

std::string LinuxExecutableOfApp(const std::string& appName) {
  // Only "Google Chrome" maps to an executable; every other name gives an empty string.
  return appName == "Google Chrome" ? kLinuxChromeExecutable : std::string();
}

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
  // When the desktop folder is <home>/Applications it is listed only once.
  if (desktop != folders[0]) folders.push_back(desktop);
  return folders;
}

std::vector<UserDesktopEntry> UserDesktopEntriesStarting(const std::string& home, const std::string& program) {
  std::vector<UserDesktopEntry> entries;
  // Only an absolute program path is matched; a relative one gives no entries.
  if (program.empty() || program[0] != '/') return entries;
  const std::string folder = UserDataHome(home) + "/applications";
  // The folder stays open so each file is read through its descriptor with ReadRegularFileAt.
  UniqueDir dir = UniqueDir::Open(folder.c_str());
  if (!dir) return entries;
  for (const std::string& name : desktopentry::FileNames(folder)) {
    std::string text;
    // An entry is a few kilobytes; the size cap keeps a stray large file out.
    if (textfile::ReadRegularFileAt(::dirfd(dir.get()), name, 256 * 1024, &text) != 0) continue;
    std::map<std::string, std::string> keys;
    if (!desktopentry::ReadGroup(text, &keys)) continue;
    const std::string tryExec = desktopentry::UnescapeValue(desktopentry::ValueOf(keys, "TryExec"));
    // An entry matches when its unescaped TryExec or the program of its Exec line equals program.
    if (tryExec != program && DesktopExecProgram(desktopentry::ValueOf(keys, "Exec")) != program) continue;
    UserDesktopEntry entry;
    entry.path = folder + "/" + name;
    entry.id = name.substr(0, name.size() - (sizeof desktopentry::kSuffix - 1));
    entry.icon = desktopentry::UnescapeValue(desktopentry::ValueOf(keys, "Icon"));
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<std::string> UserIconFiles(const std::string& home, const std::string& icon) {
  std::vector<std::string> found;
  const std::string icons = UserDataHome(home) + "/icons";
  if (icon.empty() || icon == "." || icon == "..") return found;
  if (icon[0] == '/') {
    struct stat st;
    // Comparing with icons plus "/" keeps out a sibling such as "iconsX"; a path with "/../" is
    // refused, and the file must be regular at its last step.
    const bool below = icon.compare(0, icons.size() + 1, icons + "/") == 0 && icon.find("/../") == std::string::npos;
    if (below && ::lstat(icon.c_str(), &st) == 0 && S_ISREG(st.st_mode)) found.push_back(icon);
    return found;
  }
  // A relative name with a "/" is refused; only a bare name is searched.
  if (icon.find('/') != std::string::npos) return found;
  CollectIconFiles(icons, icon, 0, &found);
  return found;
}

}  // namespace platform
