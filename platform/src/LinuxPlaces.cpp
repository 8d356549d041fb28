#include "platform/LinuxPlaces.h"
#include "platform/ErrorOutput.h"

#include "platform/ChromeFamily.h"
#include "platform/DesktopSettings.h"
#include "platform/FileSystemIdentity.h"
#include "platform/OwnFiles.h"
#include "platform/PathRules.h"
#include "platform/PosixHandles.h"
#include "platform/Settings.h"
#include "platform/TextFileIo.h"
#include "TextHelpers.h"

#include <algorithm>
#include <functional>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <vector>

namespace platform {
namespace {

// "<home>/<relative>" ("/<relative>" for the root folder).
std::string InHome(const std::string& home, const std::string& relative) {
  const std::string base = text::StripTrailingSlashes(home);
  return (base == "/" ? std::string() : base) + "/" + relative;
}

// The system's own trees: programs, libraries, configuration, variable
// data, kernel interfaces. No folder in them stands for a user's place...
constexpr const char* kXdgRefusedSystemTrees[] = {
    "/bin",  "/boot", "/dev", "/etc", "/lib", "/lib32", "/lib64",        "/libx32",  "/opt",    "/proc",   "/run",
    "/sbin", "/snap", "/srv", "/sys", "/usr", "/var",   "/Applications", "/Library", "/System", "/private"};
// ...but for these, which hold other users' homes, other disks or everyone's
// files: never a user's place themselves, though one may lie inside them.
constexpr const char* kXdgRefusedSharedFolders[] = {"/",        "/home",     "/media", "/mnt",    "/tmp",
                                                    "/var/tmp", "/var/home", "/Users", "/Volumes"};

// Whether folder is one of the system folders above, on this machine or
// under the system root.
bool IsXdgRefusedSystemFolder(const std::string& folder) {
  std::vector<std::string> roots{std::string()};
  const std::string sysRoot = text::StripTrailingSlashes(SysRoot());
  if (!sysRoot.empty() && sysRoot != "/") roots.push_back(sysRoot);
  for (const std::string& root : roots) {
    bool inShared = false;
    for (const char* shared : kXdgRefusedSharedFolders) {
      const std::string place = root + shared;
      if (IsInsideFolder(folder, place) && IsInsideFolder(place, folder)) return true;
      inShared = inShared || (std::string(shared) != "/" && IsStrictlyInsideFolder(folder, place));
    }
    if (inShared) continue;
    for (const char* tree : kXdgRefusedSystemTrees)
      if (IsInsideFolder(folder, root + tree)) return true;
  }
  return false;
}

// path with the links of its longest existing part resolved and the
// missing rest appended as written; *existing gets that part, resolved.
std::string ResolvedXdgPlace(const std::string& path, std::string* existing) {
  std::string head = text::StripTrailingSlashes(path);
  std::string rest;
  for (;;) {
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(head.c_str(), nullptr), &std::free);
    if (real || head == "/") {
      *existing = real ? std::string(real.get()) : head;
      return rest.empty() ? *existing : (*existing == "/" ? std::string() : *existing) + rest;
    }
    const size_t slash = head.rfind('/');
    rest = head.substr(slash) + rest;
    head = slash == 0 ? std::string("/") : head.substr(0, slash);
  }
}

bool XdgPlaceOwner(const std::string& path, uid_t* owner) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return false;
  *owner = st.st_uid;
  return true;
}

// Whether a symbolic link on the way to path (among its components that
// exist) belongs to someone other than user and root: whoever made it
// chose where the path leads.
bool HasForeignLinkOnXdgPath(const std::string& path, uid_t user) {
  std::string prefix;
  for (size_t start = 1; start <= path.size();) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) {
      prefix += "/" + path.substr(start, end - start);
      struct stat st;
      if (::lstat(prefix.c_str(), &st) != 0) return false;
      if (S_ISLNK(st.st_mode) && st.st_uid != user && st.st_uid != 0) return true;
    }
    start = end + 1;
  }
  return false;
}

// Why a folder that the environment or user-dirs.dirs gives for one of the
// home's places may not stand for it (the place's content is listed as
// junk, or deleted with an application): empty when it may. A folder
// strictly inside the home may; with mustLieInHome (a user folder) no other
// may; else one elsewhere may when it is not, and does not hold, the home,
// is none of the system folders and belongs to the home's owner (while it
// is missing: the part of it that exists). Links are resolved too: a link
// to the home is the home, and a folder that resolves outside the home is
// one elsewhere; a link on the way made by another user (not root) is
// refused whatever it leads to.
std::string XdgPlaceRefusal(const std::string& folder, const std::string& home, bool mustLieInHome) {
  if (!IsInsideFolder(folder, "/")) return "not a plain absolute path";
  if (!IsInsideFolder(home, "/")) return "beside a home folder that is no plain absolute path";
  const bool inHome = IsStrictlyInsideFolder(folder, home);
  if (!inHome && mustLieInHome) return "not inside the home folder";
  if (!inHome && IsInsideFolder(home, folder)) return "the home folder or a folder holding it";
  std::string realHome, existing;
  const std::string resolvedHome = ResolvedXdgPlace(home, &realHome);
  const std::string resolved = ResolvedXdgPlace(folder, &existing);
  if (IsInsideFolder(resolvedHome, resolved)) return "the home folder or a folder holding it, through a link";
  uid_t user = 0, owner = 0;
  if (!XdgPlaceOwner(realHome, &user)) return "beside a home folder that cannot be looked at";
  if (HasForeignLinkOnXdgPath(folder, user)) return "reached through another user's link";
  if (IsStrictlyInsideFolder(resolved, resolvedHome)) return {};
  if (IsXdgRefusedSystemFolder(resolved)) return "a system folder";
  if (!XdgPlaceOwner(existing, &owner) || owner != user) return "not the home's owner's";
  return {};
}

// One line on standard error per refused value and process: the places are
// asked for again and again, and the value does not change.
void LogRefusedXdgPlace(const std::string& source, const std::string& value, const std::string& why,
                        const std::string& used) {
  static std::mutex lock;
  static std::set<std::string> said;
  std::lock_guard<std::mutex> guard(lock);
  if (!said.insert(source + "\n" + value).second) return;
  WriteErrorOutput(source + " names " + value + ", " + why + ": " + used + " is used instead");
}

constexpr const char* kBaseFolderVariables[] = {kEnvXdgConfigHome, kEnvXdgCacheHome, kEnvXdgDataHome,
                                                kEnvXdgStateHome};

// The base-folder variables kept for the home's places once the environment
// no longer holds them (KeepHomeBaseFolderVariables); empty until then.
struct KeptVariables {
  std::mutex lock;
  bool kept = false;
  std::map<std::string, std::string> values;  // the variables that were set
};

KeptVariables& Kept() {
  static KeptVariables* kept = new KeptVariables();  // never freed: read until exit
  return *kept;
}

// The variable's value for this process's home: as kept, else as the
// environment says; false when unset.
bool BaseFolderVariable(const char* variable, std::string* value) {
  KeptVariables& kept = Kept();
  {
    std::lock_guard<std::mutex> guard(kept.lock);
    if (kept.kept) {
      const auto found = kept.values.find(variable);
      if (found == kept.values.end()) return false;
      *value = found->second;
      return true;
    }
  }
  const char* env = std::getenv(variable);
  if (env == nullptr) return false;
  *value = env;
  return true;
}

// For this process's own home, the variable's value when it is an absolute
// path (trailing slashes dropped) that may stand for the place
// (XdgPlaceRefusal); else <home>/<fallback>.
std::string BaseFolder(const std::string& home, const char* variable, const char* fallback) {
  std::string text;
  const bool set = BaseFolderVariable(variable, &text);
  const char* value = set ? text.c_str() : nullptr;
  const std::string usual = InHome(home, fallback);
  if (!value || value[0] != '/' || text::StripTrailingSlashes(home) != HomeDir()) return usual;
  const std::string folder = text::StripTrailingSlashes(value);
  const std::string why = XdgPlaceRefusal(folder, home, false);
  if (why.empty()) return folder;
  LogRefusedXdgPlace(variable, value, why, usual);
  return usual;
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

void KeepHomeBaseFolderVariables() {
  KeptVariables& kept = Kept();
  std::lock_guard<std::mutex> guard(kept.lock);
  kept.values.clear();
  for (const char* variable : kBaseFolderVariables)
    if (const char* value = std::getenv(variable)) kept.values[variable] = value;
  kept.kept = true;
}

void ForgetKeptHomeBaseFolderVariables() {
  KeptVariables& kept = Kept();
  std::lock_guard<std::mutex> guard(kept.lock);
  kept.values.clear();
  kept.kept = false;
}

std::string XdgConfigHome(const std::string& home) { return BaseFolder(home, kEnvXdgConfigHome, ".config"); }
std::string XdgCacheHome(const std::string& home) { return BaseFolder(home, kEnvXdgCacheHome, ".cache"); }
std::string XdgDataHome(const std::string& home) { return BaseFolder(home, kEnvXdgDataHome, ".local/share"); }
std::string XdgStateHome(const std::string& home) { return BaseFolder(home, kEnvXdgStateHome, ".local/state"); }
std::string XdgConfigHome() { return XdgConfigHome(HomeDir()); }
std::string XdgCacheHome() { return XdgCacheHome(HomeDir()); }
std::string XdgDataHome() { return XdgDataHome(HomeDir()); }
std::string XdgStateHome() { return XdgStateHome(HomeDir()); }

namespace {

// The folder of the last line of key in a user-dirs.dirs text that names a
// folder strictly inside the home. When no line does, *refused (when given)
// gets the folder of the last line that names another ("/", a way out of
// the home, a folder elsewhere), for the log.
std::string UserDirLine(const std::string& text, const std::string& key, const std::string& home,
                        std::string* refused) {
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
    if (!IsStrictlyInsideFolder(path, base)) {
      if (refused) *refused = path;
      continue;
    }
    found = path;  // the last usable line wins, as the shell would read it
  }
  if (refused && !found.empty()) refused->clear();
  return found;
}

}  // namespace

std::string UserDirFromText(const std::string& text, const std::string& key, const std::string& home) {
  return UserDirLine(text, key, home, nullptr);
}

std::string XdgUserDir(const std::string& key, const std::string& home) {
  const UserDirDefault* entry = nullptr;
  for (const UserDirDefault& d : kUserDirDefaults)
    if (key == d.key) entry = &d;
  if (!entry) return {};
  const std::string usual = InHome(home, entry->folder);
  const std::string file = XdgConfigHome(home) + "/user-dirs.dirs";
  std::string content;
  if (textfile::ReadRegularFile(file, kUserDirsMaxBytes, &content) != 0) return usual;
  const std::string source = file + ": XDG_" + key + "_DIR";
  std::string refused;
  const std::string fromFile = UserDirLine(content, key, home, &refused);
  if (fromFile.empty()) {
    if (!refused.empty()) LogRefusedXdgPlace(source, refused, "not inside the home folder", usual);
    return usual;
  }
  const std::string why = XdgPlaceRefusal(fromFile, home, true);
  if (why.empty()) return fromFile;
  LogRefusedXdgPlace(source, fromFile, why, usual);
  return usual;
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

namespace {

// "<base folder of the own files' home>/Ostrel". For root, a folder it may
// not keep files in (another user's, given by a variable) gives way to the
// usual folder of root's own home.
std::string OwnProgramFolder(const std::string& home, std::string (*base)(const std::string&)) {
  const std::string folder = base(home) + "/" + kProgramFolderName;
  if (MayKeepOwnFilesIn(folder)) return folder;
  return base(RootsOwnHome()) + "/" + kProgramFolderName;
}

}  // namespace

std::string ProgramConfigFolder() { return OwnProgramFolder(OwnFilesHome(), XdgConfigHome); }
std::string ProgramStateFolder() { return OwnProgramFolder(OwnFilesHome(), XdgStateHome); }
std::string ProgramStateFolder(const std::string& home) { return OwnProgramFolder(OwnFilesHomeFor(home), XdgStateHome); }
std::string RunLogFolder() { return ProgramStateFolder() + "/brevoxLog"; }

std::string LinuxExecutableOfApp(const std::string& appName) {
  ChromeBrowser browser;
  return ChromeBrowserOfName(appName, &browser) ? ChromeBrowserLinuxExecutable(browser) : std::string();
}

namespace {

// Where a row's folders are based.
enum class ChromeBase {
  kHome,       // the home folder
  kXdgConfig,  // the user data below $XDG_CONFIG_HOME, the caches below $XDG_CACHE_HOME
};
struct ChromeInstallRow {
  ChromeBrowser browser;
  ChromeInstallKind kind;
  const char* id;
  const char* label;
  ChromeBase base;
  const char* userData;  // below the base
  const char* caches;    // below the base
  const char* flatpakAppId;
};
constexpr ChromeInstallRow kChromeInstalls[] = {
    {ChromeBrowser::kGoogleChrome, ChromeInstallKind::kMacOS, "google-chrome-macos", "macOS", ChromeBase::kHome,
     "Library/Application Support/Google/Chrome", "Library/Caches/Google/Chrome", ""},
    {ChromeBrowser::kGoogleChrome, ChromeInstallKind::kPackage, "google-chrome", "", ChromeBase::kXdgConfig,
     "google-chrome", "google-chrome", ""},
    {ChromeBrowser::kGoogleChrome, ChromeInstallKind::kPackage, "google-chrome-beta", "Beta", ChromeBase::kXdgConfig,
     "google-chrome-beta", "google-chrome-beta", ""},
    {ChromeBrowser::kGoogleChrome, ChromeInstallKind::kPackage, "google-chrome-unstable", "Unstable", ChromeBase::kXdgConfig,
     "google-chrome-unstable", "google-chrome-unstable", ""},
    {ChromeBrowser::kGoogleChrome, ChromeInstallKind::kFlatpak, "google-chrome-flatpak", "Flatpak", ChromeBase::kHome,
     ".var/app/com.google.Chrome/config/google-chrome", ".var/app/com.google.Chrome/cache/google-chrome",
     "com.google.Chrome"},
    {ChromeBrowser::kChromium, ChromeInstallKind::kMacOS, "chromium-macos", "macOS", ChromeBase::kHome,
     "Library/Application Support/Chromium", "Library/Caches/Chromium", ""},
    {ChromeBrowser::kChromium, ChromeInstallKind::kPackage, "chromium", "", ChromeBase::kXdgConfig, "chromium",
     "chromium", ""},
    {ChromeBrowser::kChromium, ChromeInstallKind::kFlatpak, "chromium-flatpak", "Flatpak", ChromeBase::kHome,
     ".var/app/org.chromium.Chromium/config/chromium", ".var/app/org.chromium.Chromium/cache/chromium",
     "org.chromium.Chromium"},
    {ChromeBrowser::kChromium, ChromeInstallKind::kSnap, "chromium-snap", "snap", ChromeBase::kHome,
     "snap/chromium/common/chromium", "snap/chromium/common/.cache/chromium", ""},
};

}  // namespace

std::vector<ChromeBrowserPlace> ChromeBrowserPlaces(ChromeBrowser browser, const std::string& home) {
  std::vector<ChromeBrowserPlace> places;
  for (const ChromeInstallRow& row : kChromeInstalls) {
    if (row.browser != browser) continue;
    ChromeBrowserPlace place;
    place.browser = row.browser;
    place.kind = row.kind;
    place.id = row.id;
    place.label = row.label;
    place.home = text::StripTrailingSlashes(home);
    if (row.base == ChromeBase::kXdgConfig) {
      place.userData = XdgConfigHome(home) + "/" + row.userData;
      place.caches = XdgCacheHome(home) + "/" + row.caches;
    } else {
      place.userData = InHome(home, row.userData);
      place.caches = InHome(home, row.caches);
    }
    place.flatpakAppId = row.flatpakAppId;
    places.push_back(std::move(place));
  }
  return places;
}

std::string RecentlyUsedXbelPath(const std::string& home) { return XdgDataHome(home) + "/recently-used.xbel"; }

std::vector<std::string> AppImageFolders(const std::string& home) {
  const std::string base = text::StripTrailingSlashes(home);
  std::vector<std::string> folders{base + "/Applications"};
  const std::string desktop = XdgUserDir("DESKTOP", base);
  if (desktop != folders[0]) folders.push_back(desktop);
  return folders;
}

namespace {

constexpr const char* kSystemLogPath = "/var/log";
constexpr const char* kJournalName = "journal";
constexpr const char* kCrashReportPath = "/var/crash";
constexpr const char* kAptArchivesPath = "/var/cache/apt/archives";
constexpr const char* kPackagesLockName = "lock";

struct SystemJunkRowData {
  const char* path;
  SystemJunkKind kind;
  SystemJunkRow row;
  const char* except;
};

// In the order the junk scan reads them within each row.
constexpr SystemJunkRowData kSystemJunkFolders[] = {
    {"/private/var/log", SystemJunkKind::Entries, SystemJunkRow::SystemLogFiles, ""},
    {"/Library/Logs", SystemJunkKind::Entries, SystemJunkRow::SystemLogFiles, ""},
    {"/private/var/db/diagnostics", SystemJunkKind::WholeFolder, SystemJunkRow::SystemLogFiles, ""},
    {kSystemLogPath, SystemJunkKind::RotatedLogs, SystemJunkRow::SystemLogFiles, kJournalName},
    {"/Applications", SystemJunkKind::OldVersions, SystemJunkRow::OutdatedUpdates, ""},
    {"/Library/Caches", SystemJunkKind::Entries, SystemJunkRow::AppCache, ""},
    {"/Library/Application Support/CrashReporter", SystemJunkKind::Entries, SystemJunkRow::AppLogFiles, ""},
    {kCrashReportPath, SystemJunkKind::CrashReports, SystemJunkRow::AppLogFiles, ""},
    {kAptArchivesPath, SystemJunkKind::Packages, SystemJunkRow::SystemCache, ""},
};

std::mutex& ExtraJunkFoldersLock() {
  static std::mutex lock;
  return lock;
}
std::vector<SystemJunkFolder>& ExtraJunkFolders() {
  static auto* folders = new std::vector<SystemJunkFolder>();  // lives until exit
  return *folders;
}

bool EndsWithName(const std::string& name, const char* suffix) {
  const size_t n = std::char_traits<char>::length(suffix);
  return name.size() > n && name.compare(name.size() - n, n, suffix) == 0;
}

// Relative to the home. The junk walk skips the first group and the
// pictures folders; the protected list holds the first group and .Trash.
constexpr const char* kHomeBackupsAndLibraries[] = {
    "Korvane_Full_Backup",
    "Korvane_WhatsApp_Backup",
    "Korvane_iCloud_Backup",
    "Library/Application Support/korvane",
    "Library/Caches/CloudKit",
    "Library/Application Support/AddressBook",
    "Library/Calendars",
    "Library/Reminders",
    "Library/CloudStorage",
    "Library/Mobile Documents",
};
constexpr const char* kMacTrashName = ".Trash";
// Relative to the home: the cache folders programs keep besides
// $XDG_CACHE_HOME (which may name another), the Linux one and macOS's.
constexpr const char* kHomeCacheFolders[] = {".cache", "Library/Caches"};
constexpr const char* kPhotoLibrarySuffix = ".photoslibrary";

}  // namespace

std::string SystemLogFolder() { return SysPath(kSystemLogPath); }
std::string SystemJournalFolder() { return SystemLogFolder() + "/" + kJournalName; }
std::string CrashReportFolder() { return SysPath(kCrashReportPath); }
std::string AptArchivesFolder() { return SysPath(kAptArchivesPath); }
std::string AptArchivesLock() { return AptArchivesFolder() + "/" + kPackagesLockName; }

std::vector<SystemJunkFolder> SystemJunkFolders() {
  std::vector<SystemJunkFolder> folders;
  for (const SystemJunkRowData& row : kSystemJunkFolders)
    folders.push_back({SysPath(row.path), row.kind, row.row, row.except});
  std::lock_guard<std::mutex> guard(ExtraJunkFoldersLock());
  for (const SystemJunkFolder& extra : ExtraJunkFolders()) folders.push_back(extra);
  return folders;
}

bool HasSystemJunkShape(const SystemJunkFolder& folder, const std::string& path) {
  const std::optional<std::string> inside = PartInsideFolder(path, folder.path);
  if (!inside || inside->empty()) return false;
  const bool direct = inside->find('/') == std::string::npos;
  switch (folder.kind) {
    case SystemJunkKind::Entries:
    case SystemJunkKind::WholeFolder:
    case SystemJunkKind::OldVersions:
      return true;
    case SystemJunkKind::RotatedLogs:
      return folder.except.empty() || !IsInsideFolder(path, folder.path + "/" + folder.except);
    case SystemJunkKind::CrashReports:
      return direct && EndsWithName(*inside, ".crash");
    case SystemJunkKind::Packages:
      return direct && EndsWithName(*inside, ".deb");
  }
  return false;
}

std::optional<SystemJunkFolder> SystemJunkFolderOf(const std::string& path) {
  for (const SystemJunkFolder& folder : SystemJunkFolders())
    if (HasSystemJunkShape(folder, path)) return folder;
  return std::nullopt;
}

uid_t FirstPersonUid() {
  constexpr uid_t kUsualFirstPerson = 1000;
  constexpr size_t kLoginDefsMaxBytes = 256 * 1024;
  std::string text;
  if (textfile::ReadRegularFile(SysPath("/etc/login.defs"), kLoginDefsMaxBytes, &text) != 0) return kUsualFirstPerson;
  // "UID_MIN <number>" on a line of its own; "#" begins a comment.
  for (const std::string& line : textfile::SplitLines(text)) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string name, value, rest;
    if (!(words >> name >> value) || name != "UID_MIN" || (words >> rest)) continue;
    if (value.find_first_not_of("0123456789") != std::string::npos || value.size() > 9) continue;
    return static_cast<uid_t>(std::stoul(value));
  }
  return kUsualFirstPerson;
}

bool IsSystemJunkOf(SystemJunkKind kind, uid_t owner, uid_t user, uid_t firstPerson) {
  switch (kind) {
    case SystemJunkKind::CrashReports:
      return owner == 0 || owner == user;
    case SystemJunkKind::RotatedLogs:
      return owner == 0 || owner < firstPerson || owner == user;
    case SystemJunkKind::Entries:
    case SystemJunkKind::WholeFolder:
    case SystemJunkKind::OldVersions:
    case SystemJunkKind::Packages:
      return true;
  }
  return false;
}

ScopedExtraSystemJunkFolder::ScopedExtraSystemJunkFolder(SystemJunkFolder folder) : m_path(folder.path) {
  std::lock_guard<std::mutex> guard(ExtraJunkFoldersLock());
  ExtraJunkFolders().push_back(std::move(folder));
}

ScopedExtraSystemJunkFolder::~ScopedExtraSystemJunkFolder() {
  std::lock_guard<std::mutex> guard(ExtraJunkFoldersLock());
  std::vector<SystemJunkFolder>& extras = ExtraJunkFolders();
  for (auto it = extras.begin(); it != extras.end(); ++it)
    if (it->path == m_path) {
      extras.erase(it);
      break;
    }
}

std::vector<std::string> JunkWalkSkippedFolders(const std::string& home) {
  std::vector<std::string> folders;
  for (const char* relative : kHomeBackupsAndLibraries) folders.push_back(InHome(home, relative));
  for (const std::string& pictures : UserFolderPlaces("Pictures", home)) folders.push_back(pictures);
  return folders;
}

std::vector<std::string> ProtectedHomeFolders(const std::string& home) {
  std::vector<std::string> folders;
  for (const char* relative : kHomeBackupsAndLibraries) folders.push_back(InHome(home, relative));
  folders.push_back(InHome(home, kMacTrashName));
  return folders;
}

std::vector<std::string> TrashAndCacheFolders(const std::string& home) {
  std::vector<std::string> folders;
  auto add = [&folders](const std::string& folder) {
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  };
  add(TrashFolder(home));
  add(XdgCacheHome(home));
  for (const char* relative : kHomeCacheFolders) add(InHome(home, relative));
  return folders;
}

std::vector<std::string> EditorSwapFolders(const std::string& home) {
  std::vector<std::string> folders;
  auto add = [&folders](const std::string& folder) {
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  };
  add(XdgStateHome(home) + "/nvim/swap");
  add(XdgDataHome(home) + "/nvim/swap");
  add(InHome(home, ".vim/swap"));
  add(InHome(home, ".cache/vim/swap"));
  add(XdgCacheHome(home) + "/vim/swap");
  add(InHome(home, "tmp"));
  add(SysPath("/var/tmp"));
  add(SysPath("/tmp"));
  return folders;
}

namespace {

// Calls visit with the uid and home (no trailing "/", neither "/" nor
// empty) of every entry of the password database but self's, one caller
// at a time (getpwent keeps its place process-wide).
void ForEachOtherAccountsHome(uid_t self, const std::function<void(uid_t, const std::string&)>& visit) {
  static std::mutex lock;
  std::lock_guard<std::mutex> guard(lock);
  setpwent();
  while (const struct passwd* pw = getpwent()) {
    if (pw->pw_uid == self || !pw->pw_dir) continue;
    const std::string home = text::StripTrailingSlashes(pw->pw_dir);
    if (home.size() > 1) visit(pw->pw_uid, home);
  }
  endpwent();
}

}  // namespace

std::vector<std::string> PasswordDatabaseHomes(uid_t self) {
  std::vector<std::string> homes;
  ForEachOtherAccountsHome(self, [&homes](uid_t, const std::string& home) { homes.push_back(home); });
  return homes;
}

std::vector<std::string> OtherPeoplesHomes(uid_t self) {
  std::vector<std::string> homes;
  const std::string sysRoot = text::StripTrailingSlashes(SysRoot());
  ForEachOtherAccountsHome(self, [&](uid_t uid, const std::string& named) {
    for (const std::string& home : {named, sysRoot.empty() || sysRoot == "/" ? named : SysPath(named)}) {
      struct stat st;
      if (::lstat(home.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid &&
          std::find(homes.begin(), homes.end(), home) == homes.end())
        homes.push_back(home);
    }
  });
  return homes;
}

std::vector<std::string> OtherUsersHomes(uid_t self, const std::string& home) {
  std::set<std::string> homes;
  const std::string sysRoot = text::StripTrailingSlashes(SysRoot());
  for (const std::string& named : PasswordDatabaseHomes(self)) {
    homes.insert(named);
    // The database describes the system under the root the scans walk.
    if (!sysRoot.empty() && sysRoot != "/") homes.insert(SysPath(named));
  }
  // What useradd makes, and what other systems' users bring along on a
  // shared disk: a folder of /home is someone's home, listed or not.
  const std::string homeRoot = SysPath("/home");
  if (UniqueDir dir = UniqueDir::Open(homeRoot.c_str())) {
    while (const struct dirent* entry = ::readdir(dir.get())) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      const std::string folder = homeRoot + "/" + name;
      struct stat st;
      if (::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) homes.insert(folder);
    }
  }
  std::vector<std::string> others;
  for (const std::string& other : homes)
    if (other.size() > 1 && other[0] == '/' && !IsInsideFolder(home, other)) others.push_back(other);
  return others;
}

bool IsInPhotoLibrary(const std::string& path, const std::vector<std::string>& pictureFolders) {
  for (const std::string& pictures : pictureFolders) {
    const std::optional<std::string> inside = PartInsideFolder(path, pictures);
    if (!inside || inside->empty()) continue;
    if (EndsWithName(inside->substr(0, inside->find('/')), kPhotoLibrarySuffix)) return true;
  }
  return false;
}

std::vector<std::string> UserMediaFolders() {
  std::vector<char> buffer(16384);
  struct passwd entry;
  struct passwd* found = nullptr;
  if (getpwuid_r(CurrentFileSystemUid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
      !found->pw_name || found->pw_name[0] == '\0' || std::strchr(found->pw_name, '/'))
    return {};
  const std::string name = found->pw_name;
  return {SysPath("/media/" + name), SysPath("/run/media/" + name)};
}

}  // namespace platform
