// The Linux places of the privacy scan's browser and recent-items data and of
// the application scan's AppImages: the XDG base folders of a home, the
// desktop folder, Google Chrome's profile and cache folders, the desktop's
// recent-files list and the folders AppImages are kept in.
//
// A home that is this process's own (HomeDir()) takes the XDG variables into
// account when they hold absolute paths; any other home (the task server
// working for the desktop user) and the default use the folders the XDG rules
// name below the home. Nothing is cached; thread-safe as long as nobody
// changes the environment.
#pragma once

#include <string>
#include <vector>

namespace platform {

inline constexpr const char* kEnvXdgCacheHomeName = "XDG_CACHE_HOME";

// The executable of Google Chrome for Linux: a process of the user with
// this executable path is Chrome running.
inline constexpr const char* kLinuxChromeExecutable = "/opt/google/chrome/chrome";

// The executable of the Linux build of an application the program knows by
// its bundle name ("Google Chrome" gives kLinuxChromeExecutable); empty for
// an application without one. Names compare exactly.
std::string LinuxExecutableOfApp(const std::string& appName);

// $XDG_CONFIG_HOME, else <home>/.config.
std::string UserConfigHome(const std::string& home);
// $XDG_CACHE_HOME, else <home>/.cache.
std::string UserCacheHome(const std::string& home);
// $XDG_DATA_HOME, else <home>/.local/share.
std::string UserDataHome(const std::string& home);
// $XDG_STATE_HOME, else <home>/.local/state.
std::string UserStateHome(const std::string& home);

// The desktop folder: XDG_DESKTOP_DIR of <config>/user-dirs.dirs
// ("$HOME/..." or an absolute path), else <home>/Desktop.
std::string UserDesktopDir(const std::string& home);

// <config>/google-chrome and <cache>/google-chrome: the folders that hold
// Chrome's profiles ("Default", ...).
std::string ChromeLinuxProfilesDir(const std::string& home);
std::string ChromeLinuxCachesDir(const std::string& home);

// <data>/recently-used.xbel: the desktop's recent-files list.
std::string RecentlyUsedXbelPath(const std::string& home);

// The folders whose own entries are looked at for AppImages:
// <home>/Applications, then the desktop folder.
std::vector<std::string> AppImageFolders(const std::string& home);

// A desktop entry of the user's applications folder.
struct UserDesktopEntry {
  std::string path;  // the .desktop file
  std::string id;    // its file name without ".desktop"
  std::string icon;  // its Icon value (a name or a path); may be empty
};

// The entries among the own files of <data>/applications whose TryExec, or
// the program of whose Exec, is program (an absolute path, compared as
// written). Links are not followed; unreadable entries are passed over.
std::vector<UserDesktopEntry> UserDesktopEntriesStarting(const std::string& home, const std::string& program);

// The icon files of an entry's Icon value below <data>/icons: for a name,
// the regular files called name, name.png, name.svg or name.xpm at any depth
// (links not followed, at most 8 levels); for an absolute path, that file
// when it is a regular file below <data>/icons. None for anything else.
std::vector<std::string> UserIconFiles(const std::string& home, const std::string& icon);

}  // namespace platform
