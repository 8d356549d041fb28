// The table of places: where the Linux desktop keeps what macOS keeps in the
// folders the pages name. Home places follow the XDG base-folder variables
// (an absolute value wins, else the usual folder under HomeDir()); system
// places lie under SysPath() like every system path. Scanners ask here and
// nowhere else, so a test points them all at a fixture tree. The lists of
// places more than one part reads (the system junk folders, the home's
// protected folders) are kept here once, as data.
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

#include <sys/types.h>

#include <optional>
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

// The program's own folders, in the home that holds its own files
// (OwnFiles.h: the user's; root's own unless root alone may change the
// home it was given): settings in $XDG_CONFIG_HOME/Ostrel, state and
// records in $XDG_STATE_HOME/Ostrel, the engine's run logs in its
// brevoxLog. A variable naming a folder root may not keep files in gives
// way to the usual folder of root's own home.
inline constexpr const char* kProgramFolderName = "Ostrel";
std::string ProgramConfigFolder();
std::string ProgramStateFolder();
// The state folder of what this process records about the user of `home`
// (OwnFilesHomeFor).
std::string ProgramStateFolder(const std::string& home);
std::string RunLogFolder();

// Keeps the XDG base-folder variables (XDG_CONFIG_HOME, XDG_CACHE_HOME,
// XDG_DATA_HOME, XDG_STATE_HOME) as the environment holds them now for the
// places of this process's home, whatever the environment says later
// (OwnFiles.h: MoveRootsEnvironmentToItsOwnHome); the variables that are
// unset now stay unset. Forget... reads the environment again.
void KeepHomeBaseFolderVariables();
void ForgetKeptHomeBaseFolderVariables();

// Google Chrome for Linux's executable: a process of the user with this
// executable path (under the system root) is Chrome running (ChromeFamily.h).
inline constexpr const char* kLinuxChromeExecutable = "/opt/google/chrome/chrome";

// The installs of the browsers of Chrome's family (Google Chrome and
// Chromium: ChromeFamily.h) whose profiles the privacy page reads, as
// rows of data. Each keeps a user-data folder (a folder per profile,
// "Default", "Profile 1", ..., and what the profiles share) and a caches
// folder beside it (again a folder per profile). Per browser, in the order
// the page lists them:
//   Google Chrome: macOS (~/Library/Application Support/Google/Chrome,
//     ~/Library/Caches/Google/Chrome); the Linux packages, stable, beta
//     and unstable ($XDG_CONFIG_HOME/google-chrome, -beta, -unstable; their
//     caches under $XDG_CACHE_HOME); the Flatpak com.google.Chrome
//     (~/.var/app/com.google.Chrome/config/google-chrome, its caches in
//     .../cache/google-chrome);
//   Chromium: macOS (~/Library/Application Support/Chromium,
//     ~/Library/Caches/Chromium); Debian's package ($XDG_CONFIG_HOME/chromium,
//     $XDG_CACHE_HOME/chromium); the Flatpak org.chromium.Chromium
//     (~/.var/app/org.chromium.Chromium/config/chromium, .../cache/chromium);
//     the snap (~/snap/chromium/common/chromium, its caches in
//     ~/snap/chromium/common/.cache/chromium).
// A Flatpak's and a snap's folders lie at those places whatever this
// process's XDG variables say: the sandbox sets its own.
enum class ChromeBrowser { kGoogleChrome, kChromium };
enum class ChromeInstallKind { kMacOS, kPackage, kFlatpak, kSnap };
struct ChromeBrowserPlace {
  ChromeBrowser browser = ChromeBrowser::kGoogleChrome;
  ChromeInstallKind kind = ChromeInstallKind::kPackage;
  // Names the install where a record must name it (the erase record's
  // kinds: "chromium", "chromium-flatpak", ...); never holds a "/".
  std::string id;
  // What tells the install from the browser's Linux package where both
  // hold data: "snap", "Flatpak", "macOS", "Beta", "Unstable"; empty for
  // that package itself. Proper names, not translated.
  std::string label;
  // The home folder it lies in: its owner's processes are the ones that
  // run its browser (ChromeFamily.h), whoever asks.
  std::string home;
  std::string userData;
  std::string caches;
  // A Flatpak's application id ("org.chromium.Chromium", "com.google.Chrome"):
  // its browser runs inside that application's sandbox, whose processes
  // the lock names by the sandbox's own pids; empty for the other kinds.
  std::string flatpakAppId;
};
// The installs of the browser for that home folder, in row order.
std::vector<ChromeBrowserPlace> ChromeBrowserPlaces(ChromeBrowser browser, const std::string& home);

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

// The system folders whose junk a junk scan lists as root, macOS's and the
// Linux desktop's, as data: the one list that the junk scan's system places
// (what it lists, by each folder's kind), the task server's clean gate
// (what root may delete of them, by the same kind) and its clean policy
// (which system folders a clean may reach at all) read. A folder added
// here is listed, cleaned as root and let through the gate.
enum class SystemJunkKind {
  Entries,       // each entry directly in it, walked one level
  WholeFolder,   // the folder itself, as one item
  OldVersions,   // superseded versions in Contents/Versions of the application bundles in it
  RotatedLogs,   // old logs beside their live logs anywhere below it, never in its sub-folder `except`
  CrashReports,  // "*.crash" files directly in it of root or of the user the scan serves (with
                 // their ".upload"/".uploaded" markers when they go); nothing else (apport's .lock)
                 // (whose files: IsSystemJunkOf, for rotated logs too)
  Packages,      // "*.deb" files directly in it; none while a process holds a lock on its "lock"
};
// The junk row of what a folder holds.
enum class SystemJunkRow { SystemLogFiles, SystemCache, OutdatedUpdates, AppCache, AppLogFiles };
struct SystemJunkFolder {
  std::string path;  // under the system root
  SystemJunkKind kind;
  SystemJunkRow row;
  std::string except;  // RotatedLogs: the sub-folder that is never junk (the journal); else empty
};
std::vector<SystemJunkFolder> SystemJunkFolders();

// Whether path has the shape of junk of that folder by its kind: strictly
// inside (Entries, WholeFolder, OldVersions), strictly inside but not in
// `except` (RotatedLogs), directly inside with the kind's suffix
// (CrashReports ".crash", Packages ".deb"). Only the shape: whose a file
// is, and whether a live log is beside it, are for the caller to check.
bool HasSystemJunkShape(const SystemJunkFolder& folder, const std::string& path);
// The system junk folder whose junk path has the shape of, if any.
std::optional<SystemJunkFolder> SystemJunkFolderOf(const std::string& path);

// The first user id of the machine's people (below it, the system's
// accounts: root and the services'): UID_MIN of /etc/login.defs under the
// system root, 1000 where it names none. Read afresh at each call.
uid_t FirstPersonUid();

// Whether a file of `owner` in a system junk folder of `kind` is junk of
// the system's that a scan for the desktop user `user` lists and cleans:
// crash reports only root's and the user's; rotated logs root's, a system
// account's (below firstPerson: the services' logs) and the user's, never
// another person's, which are theirs; the other kinds whoever owns them.
bool IsSystemJunkOf(SystemJunkKind kind, uid_t owner, uid_t user, uid_t firstPerson);

// For tests: a folder added to SystemJunkFolders() while the object lives.
class ScopedExtraSystemJunkFolder {
 public:
  explicit ScopedExtraSystemJunkFolder(SystemJunkFolder folder);
  ~ScopedExtraSystemJunkFolder();
  ScopedExtraSystemJunkFolder(const ScopedExtraSystemJunkFolder&) = delete;
  ScopedExtraSystemJunkFolder& operator=(const ScopedExtraSystemJunkFolder&) = delete;

 private:
  std::string m_path;
};

// The folders of a home that scans leave alone, as data: the maker's
// backup and support folders, the user's libraries that must never be
// offered for deletion (macOS's address book, calendars, ...), macOS's
// photo-library folder and the Trash. Each protects that folder and what
// lies inside it, never a longer name ("Pictures" never "Pictures-old").
// The junk scan's walk of the home leaves out JunkWalkSkippedFolders; the
// whole-disk and duplicate scans leave out ProtectedHomeFolders (the
// protected list of CCheckFile::IsIngoreFile).
// Skipped by the junk walk: the backups, the libraries and the pictures
// folders (macOS keeps its photo library there; the walk never offered
// anything of it). Missing ones included.
std::vector<std::string> JunkWalkSkippedFolders(const std::string& home);
// Protected from the whole-disk and duplicate scans: the backups, the
// libraries and the home's .Trash. On Linux the pictures folders
// (~/Pictures and the desktop's own) are the user's like Documents: only a
// photo library in them (IsInPhotoLibrary) stays protected.
std::vector<std::string> ProtectedHomeFolders(const std::string& home);
// The folders of a home where the desktop and programs keep copies of their
// own, never the user's: the desktop Trash (TrashFolder) and the cache
// folders ($XDG_CACHE_HOME, ~/.cache, ~/Library/Caches), as named, each
// once, without a trailing "/". Whether each exists is not looked at. The
// duplicate search leaves them out unless it starts in one of them.
std::vector<std::string> TrashAndCacheFolders(const std::string& home);
// The folders where Vim and Neovim keep the swap files of the documents
// they edit, away from the documents, as data, each once: Neovim's own
// ($XDG_STATE_HOME/nvim/swap since Neovim 0.8; $XDG_DATA_HOME/nvim/swap
// before, as Debian 12's 0.7 keeps them), the folders Vim's users commonly
// set as its 'directory' (~/.vim/swap, ~/.cache/vim/swap and
// $XDG_CACHE_HOME/vim/swap), and the fallbacks of Vim's own 'directory'
// for a document whose folder it cannot write (~/tmp, then /var/tmp and
// /tmp under the system root). A swap file in them is named by the
// document's full path with "%" for every "/" (a 'directory' ending in
// "//", as Neovim's) or by the document's name alone ("NAME.swp").
// Whether each exists is not looked at.
std::vector<std::string> EditorSwapFolders(const std::string& home);
// The home folders the password database names (getpwent) for every user
// but `self`, as it names them: no trailing "/", and neither "/" nor an
// empty entry (system accounts whose home is the root). Read afresh at each
// call, one caller at a time (getpwent keeps its place process-wide).
std::vector<std::string> PasswordDatabaseHomes(uid_t self);
// Of those, the homes that are a folder their account owns (as named, and
// under the system root): the homes of the machine's other people, not the
// folders system accounts name as theirs (daemon's /usr/sbin, www-data's
// /var/www, nobody's /nonexistent). Read afresh at each call.
std::vector<std::string> OtherPeoplesHomes(uid_t self);
// The homes of the machine's other users, which the whole-disk and
// duplicate scans of `home` (the scanning user's, uid `self`) never enter:
// PasswordDatabaseHomes(self), as named and under the system root, and
// every folder directly in /home (under the system root), whoever owns it.
// A folder that is `home` or holds it is left out: the user's own home is
// searched. Read afresh at each call.
std::vector<std::string> OtherUsersHomes(uid_t self, const std::string& home);

// Whether path is, or lies in, a "*.photoslibrary" package directly in one
// of the pictures folders (UserFolderPlaces("Pictures", home), which a
// caller asking often keeps).
bool IsInPhotoLibrary(const std::string& path, const std::vector<std::string>& pictureFolders);

// The folders in which the desktop mounts removable disks for the user the
// calling thread acts as (its file-system identity): udisks2's
// /media/<user> (Debian, Ubuntu) and /run/media/<user> (Fedora, Arch),
// under the system root, the user's name from the password database.
// Empty for a user without a name. A disk mounted for the user is a mount
// root directly inside one of them; the folders themselves, and /media and
// /run/media, hold disks and are none.
std::vector<std::string> UserMediaFolders();

}  // namespace platform
