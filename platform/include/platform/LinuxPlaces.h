// The table of places: where the Linux desktop keeps what macOS keeps in the
// folders the pages name. Home places follow the XDG base-folder variables
// (an absolute value wins, else the usual folder under HomeDir()); system
// places lie under SysPath() like every system path. Scanners ask here and
// nowhere else, so a test points them all at a fixture tree.
//
// What a place holds is listed as junk or deleted with an application, so a
// folder the environment or user-dirs.dirs gives is taken only when it
// cannot be the home or hold it. A base folder: strictly inside the home,
// or elsewhere when it is not the home, holds no home, is none of the
// system folders (/usr, /var, /etc, ... on this machine or under the system
// root; /, /home, /tmp, /mnt, /media themselves) and belongs to the home's
// owner (while missing: the part of it that exists). A user folder:
// strictly inside the home. Links are resolved for the test too (a link to
// the home is the home; one that leads out of the home is a folder
// elsewhere). Otherwise the usual folder is used, and standard error gets
// one line per refused value and process.
//
// Nothing is cached: the variables and user-dirs.dirs are read on every call.
// Thread-safe as long as nobody changes the environment.
#pragma once

#include <string>
#include <vector>

namespace platform {

inline constexpr const char* kEnvXdgCacheHome = "XDG_CACHE_HOME";

// $XDG_CONFIG_HOME, else <home>/.config.
std::string XdgConfigHome();
// $XDG_CACHE_HOME, else <home>/.cache.
std::string XdgCacheHome();
// $XDG_DATA_HOME, else <home>/.local/share.
std::string XdgDataHome();
// $XDG_STATE_HOME, else <home>/.local/state.
std::string XdgStateHome();

// The same for a given home folder: this process's variables count only
// when it is HomeDir(); for another home (the task server scanning for the
// desktop user) the usual folders under it.
std::string XdgConfigHome(const std::string& home);
std::string XdgCacheHome(const std::string& home);
std::string XdgDataHome(const std::string& home);
std::string XdgStateHome(const std::string& home);

// The user folder of an xdg-user-dirs key ("DOWNLOAD", "DESKTOP",
// "DOCUMENTS", "PICTURES", "VIDEOS", "MUSIC", "TEMPLATES", "PUBLICSHARE"):
// the XDG_<key>_DIR line of $XDG_CONFIG_HOME/user-dirs.dirs when it holds
// "$HOME/<folder>" or an absolute path (quoted or not; names may be
// localised, "Téléchargements") strictly inside the home (see above), else
// <home>/Downloads, Desktop, Documents, Pictures, Videos, Music, Templates,
// Public. A line that names the home itself, a folder elsewhere, a relative
// path or other text is ignored. Empty for an unknown key.
std::string XdgUserDir(const std::string& key);
// The same for a given home (its own user-dirs.dirs, see above).
std::string XdgUserDir(const std::string& key, const std::string& home);

// The value XdgUserDir would take from the text of a user-dirs.dirs for the
// given home, before links are looked at: empty when the key has no line
// naming a folder strictly inside the home.
std::string UserDirFromText(const std::string& text, const std::string& key, const std::string& home);

// The place a folder of the pages ("Downloads", "Desktop", "Documents",
// "Pictures", "Movies", "Music") has on this desktop, followed by the
// page's own <home>/<name> when that differs: every place is looked at.
std::vector<std::string> UserFolderPlaces(const std::string& macName);
std::vector<std::string> UserFolderPlaces(const std::string& macName, const std::string& home);

// The desktop's Trash: $XDG_DATA_HOME/Trash, with files/ (the trashed
// entries), info/ (<name>.trashinfo for each) and directorysizes.
std::string TrashFolder();
std::string TrashFolder(const std::string& home);
inline constexpr const char* kTrashFilesName = "files";
inline constexpr const char* kTrashInfoName = "info";
inline constexpr const char* kTrashInfoSuffix = ".trashinfo";
inline constexpr const char* kTrashDirectorySizesName = "directorysizes";

// The program's own folders: settings in $XDG_CONFIG_HOME/Ostrel, the
// engine's run logs in $XDG_STATE_HOME/Ostrel/brevoxLog.
inline constexpr const char* kProgramFolderName = "Ostrel";
std::string ProgramConfigFolder();
std::string RunLogFolder();

// Google Chrome for Linux: its executable (a process of the user with this
// executable path is Chrome running), and the folders that hold its
// profiles ("Default", ...): <config>/google-chrome and <cache>/google-chrome.
inline constexpr const char* kLinuxChromeExecutable = "/opt/google/chrome/chrome";
std::string ChromeLinuxProfilesDir(const std::string& home);
std::string ChromeLinuxCachesDir(const std::string& home);

// The executable of the Linux build of an application the program knows by
// its bundle name ("Google Chrome" gives kLinuxChromeExecutable, "Chromium"
// Debian's /usr/lib/chromium/chromium: ChromeFamily.h); empty for
// an application without one. Names compare exactly.
std::string LinuxExecutableOfApp(const std::string& appName);

// <data>/recently-used.xbel: the desktop's recent-files list.
std::string RecentlyUsedXbelPath(const std::string& home);

// The folders whose own entries are looked at for AppImages:
// <home>/Applications, then the desktop folder.
std::vector<std::string> AppImageFolders(const std::string& home);

// System places under the system root prefix.
std::string SystemLogFolder();     // /var/log
std::string SystemJournalFolder(); // /var/log/journal, never junk
std::string CrashReportFolder();   // /var/crash
std::string AptArchivesFolder();   // /var/cache/apt/archives
std::string AptArchivesLock();     // /var/cache/apt/archives/lock

// The system folders whose junk a junk scan lists as root (rotated logs,
// crash reports, downloaded packages): the one list the scan's places, the
// task server's clean gate and its clean policy are made from. What of each
// is junk is the scan's and the gate's business (never the journal, only
// packages directly in the archives folder).
std::vector<std::string> SystemJunkFolders();

}  // namespace platform
