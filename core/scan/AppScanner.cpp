#include "scan/AppScanner.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include <cstring>

#include <platform/PosixHandles.h>
#include <platform/Settings.h>

#include "ZxLib.h"
#include "app/AppImageFiles.h"
#include "app/AppInfo.h"
#include "app/AppLeftoverIndex.h"
#include "app/CleanRequest.h"
#include "util/ClientProcess.h"
#include "util/LogManager.h"
#include "util/RootScanAccess.h"

namespace {

// The system's own applications and this product: never listed.
const char* const kFilteredApps[] = {
    "Notes.app",         "Stickies.app",     "Dictionary.app",         "Maps.app",
    "Mission Control.app", "Chess.app",      "Calculator.app",         "Launchpad.app",
    "Calendar.app",      "Time Machine.app", "Reminders.app",          "Contacts.app",
    "Image Capture.app", "TextEdit.app",     "System Preferences.app", "Dashboard.app",
    "Preview.app",       "Photos.app",       "Font Book.app",          "Automator.app",
    "App Store.app",     "FaceTime.app",     "iBooks.app",             "iTunes.app",
    "Photo Booth.app",   "QuickTime Player.app", "Safari.app",         "DVD Player.app",
    "Siri.app",          "Messages.app",     "Mail.app",               "Korvane Ostrel.app"};

// Names of the open folder's own entries that are folders (links and files
// left out), in directory order. *opened tells whether the folder could be read.
std::vector<std::string> ListSubFolders(UniqueFd folder, bool* opened) {
  std::vector<std::string> names;
  UniqueDir dir = UniqueDir::FromFd(std::move(folder));
  *opened = static_cast<bool>(dir);
  if (!dir) return names;
  while (struct dirent* entry = ::readdir(dir.get())) {
    const char* name = entry->d_name;
    if (!std::strcmp(name, ".") || !std::strcmp(name, "..")) continue;
    bool isDir = entry->d_type == DT_DIR;
    if (entry->d_type == DT_UNKNOWN) {  // file systems that do not fill the type
      struct stat st;
      isDir = ::fstatat(::dirfd(dir.get()), name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
    }
    if (isDir) names.emplace_back(name);
  }
  return names;
}

// An uninstall request must name an application bundle as a scan lists it:
// an absolute path without "." or ".." steps whose last step passes the
// filter, and not a symbolic link; or an AppImage of the home's folders as
// a scan lists it. Anything else is refused before any file is touched
// (the request may come from the task server's socket).
bool IsUninstallablePath(const std::string& path, const std::string& home) {
  std::string name;
  if (!GetPlainPathName(path, &name)) return false;
  if (appimage::IsAppImageName(name)) return appimage::IsListedAppImage(home, path);
  if (CAppScanner::IsNeedFilterApp(name)) return false;
  struct stat st;
  return ::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode);
}

void LogAppFileConfig(const AppFileConfigMap& table) {
  CLogManager* log = CLogManager::GetInstance();
  for (const auto& kind : table) {
    log->LogApp("------[%d]中的文件可能存在以下目录中-----\n", static_cast<int>(kind.first));
    for (const ST_AppFileItemConfig& folder : kind.second)
      log->LogApp("%s, level=%d\n", folder.strPath.c_str(), folder.nLevel);
    log->LogApp("\n");
  }
}

}  // namespace

CAppScanner::CAppScanner() = default;

CAppScanner::~CAppScanner() = default;

void CAppScanner::AddAppPossibleDir(AppFileConfigMap* table, enAppFileType type, std::string path, int level,
                                    bool wholeNames) {
  ZxLib::PathRemoveSlashA(path);
  (*table)[type].emplace_back(path, level, wholeNames);
}

AppFileConfigMap CAppScanner::InitAppFileConfig(const std::string& homeDir) {
  struct Row {
    enAppFileType type;
    bool inHome;  // under the home folder, else a system folder
    const char* folder;
    int level;
    bool wholeNames;  // see ST_AppFileItemConfig::bWholeNames
  };
  static const Row kRows[] = {
      {APP_FILE_PREFERENCES, true, "/Library/Preferences", 0, false},
      {APP_FILE_PREFERENCES, false, "/Library/Preferences", 0, false},
      {APP_FILE_SUPPORT, true, "/Library/Application Support", 0, false},
      {APP_FILE_SUPPORT, true, "/Library/Saved Application State", 0, false},
      // Every user's temporary folders: the user's own only (bUsersOwnOnly).
      {APP_FILE_SUPPORT, false, "/private/var/folders", -1, false},
      {APP_FILE_CACHES, true, "/Library/Caches", 0, false},
      {APP_FILE_LAUNCH_AGENTS, true, "/Library/LaunchAgents", 0, false},
      {APP_FILE_CRASH_REPORTS, true, "/Library/Logs/DiagnosticReports", 0, false},
      {APP_FILE_CRASH_REPORTS, true, "/Library/Application Support/CrashReporter", 0, false},
      {APP_FILE_CRASH_REPORTS, false, "/Library/Logs/DiagnosticReports", 0, false},
      {APP_FILE_CRASH_REPORTS, false, "/Library/Application Support/CrashReporter", 0, false},
      // The system's own folders live here: whole names only.
      {APP_FILE_LIBRARY, true, "/Library", 0, true},
      {APP_FILE_LIBRARY, true, "/Library/Developer", 0, false},
      {APP_FILE_EXTENSIONS, true, "/Library/Extensions", 0, false},
      {APP_FILE_SHARED, false, "/Users/Shared", 0, false},
  };
  AppFileConfigMap table;
  for (const Row& row : kRows)
    AddAppPossibleDir(&table, row.type, row.inHome ? homeDir + row.folder : platform::SysPath(row.folder), row.level,
                      row.wholeNames);
  for (ST_AppFileItemConfig& folder : table[APP_FILE_SUPPORT])
    folder.bUsersOwnOnly = folder.strPath == platform::SysPath("/private/var/folders");
  LogAppFileConfig(table);
  return table;
}

bool CAppScanner::IsNeedFilterApp(const std::string& name) {
  if (!ZxLib::StrEndsWithA(name, ".app")) return true;  // the suffix test heeds case
  for (const char* filtered : kFilteredApps)
    if (ZxLib::StrCompareNoCaseA(name, filtered) == 0) return true;
  return false;
}

UniqueFd CAppScanner::OpenAppFolder(const std::string& folder) const {
  if (!m_access) return UniqueFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return m_access->OpenFolder(folder, !m_access->InHome(folder));
}

std::vector<std::string> CAppScanner::GetAppFolders() {
  return {GetScanHomeDir() + "/Desktop", platform::SysPath("/Applications")};
}

std::vector<CAppScanner::InstalledBundle> CAppScanner::InstalledBundles() {
  std::vector<std::string> folders = GetAppFolders();
  folders.push_back(platform::SysPath("/Applications/Utilities"));
  std::vector<InstalledBundle> installed;
  for (const std::string& folder : folders) {
    bool opened = false;
    for (const std::string& name : ListSubFolders(OpenAppFolder(folder), &opened)) {
      if (name.size() < 4 || ZxLib::StrCompareNoCaseA(name.substr(name.size() - 4), ".app") != 0) continue;
      InstalledBundle bundle;
      bundle.path = folder + "/" + name;
      bundle.keys = CAppInfo::ReadBundleKeys(bundle.path);
      if (!bundle.keys.id.empty() || !bundle.keys.name.empty()) installed.push_back(std::move(bundle));
    }
  }
  // The AppImages, known by their name alone.
  for (std::string& path : appimage::ListAppImages(GetScanHomeDir())) {
    InstalledBundle bundle;
    bundle.keys.name = ZxLib::StrLowerA(appimage::AppNameOf(path.substr(path.rfind('/') + 1)));
    bundle.path = std::move(path);
    installed.push_back(std::move(bundle));
  }
  return installed;
}

std::vector<ST_AppKeys> CAppScanner::InstalledApps() {
  std::vector<ST_AppKeys> keys;
  for (InstalledBundle& bundle : InstalledBundles()) keys.push_back(std::move(bundle.keys));
  return keys;
}

bool CAppScanner::EnumApp(const std::string& folder, int /*level*/, std::vector<std::unique_ptr<CAppInfo>>* found) {
  bool opened = false;
  const std::vector<std::string> names = ListSubFolders(OpenAppFolder(folder), &opened);
  if (!opened) return false;
  for (const std::string& name : names) {
    if (ZxLib::StrCompareNoCaseA(name, "Utilities") == 0 || IsNeedFilterApp(name)) continue;
    auto app = std::make_unique<CAppInfo>();
    if (!app->Init(ZxLib::StrFormatA("%s/%s", folder.c_str(), name.c_str()))) continue;
    found->push_back(std::move(app));
  }
  return true;
}

// Reads every application first, then lists the leftover folders once for
// all of them (instead of once per application) and reports the
// applications in directory order, Desktop first.
int CAppScanner::DoScan(std::string /*path*/) {
  const std::string home = GetScanHomeDir();
  // A root process (the task server checking a request) reads the home as
  // its user, never through a link below it; the system's folders as root.
  // The table is logged first, with the process's own identity: the per-run
  // log lies in root's folder, which the user's identity cannot open.
  const AppFileConfigMap table = InitAppFileConfig(home);
  m_access = std::make_unique<CRootScanAccess>(home);
  const auto asUser = m_access->AsUser();
  if (!asUser->Active()) {
    ZXLOG_WARN("application scan of %s: cannot act as its user: nothing scanned", home.c_str());
    return 0;
  }
  std::vector<std::unique_ptr<CAppInfo>> apps;
  for (const std::string& folder : GetAppFolders()) EnumApp(folder, 0, &apps);
  std::vector<ST_AppKeys> keys;
  for (const auto& app : apps) keys.push_back(app->GetKeys());
  std::vector<AppFileMap> leftovers;
  if (!apps.empty()) {  // nothing to look for: the folders are not listed
    CAppLeftoverIndex index(table, *m_access);
    leftovers = index.FindLeftovers(keys, InstalledApps());
  }
  // Then the AppImages, whose leftovers follow their own rules; what the
  // other programs are called is read once for all of them.
  const std::vector<std::string> appImages = appimage::ListAppImages(home);
  if (!appImages.empty()) {
    const appimage::CInstalledNames installed(home);
    for (const std::string& path : appImages) {
      auto app = std::make_unique<CAppInfo>();
      if (!app->InitAppImage(path)) continue;
      // Its picture: the Icon its own desktop entry names (a theme icon's
      // name, or an image's path), which the page looks up as the desktop
      // does.
      for (const platform::InstalledEntry* entry : installed.EntriesStarting(path)) {
        if (!entry->icon.empty()) {
          app->GetAppInfo()->strIconPath = entry->icon;
          break;
        }
      }
      keys.push_back(app->GetKeys());
      leftovers.push_back(appimage::FindLeftovers(home, path, app->GetName(), installed));
      apps.push_back(std::move(app));
    }
  }
  if (apps.empty()) return 0;

  // Copies of one application (one bundle identifier, or one name without
  // one) share their data: the uninstall of a copy while another stays
  // installed removes its bundle alone (CleanData), so such a copy counts
  // its bundle alone; the last copy left counts the data it takes. Each copy
  // still lists the data (the page shows it with the last copy listed).
  const std::vector<InstalledBundle> bundles = InstalledBundles();
  for (size_t i = 0; i < apps.size(); ++i) {
    const bool dataStays = AnotherCopyIn(bundles, apps[i]->GetAppInfo()->strPath, keys[i]);
    apps[i]->ScanAppFile(leftovers[i], home, !dataStays);
    ST_ItemInfo item;
    item.nFirstType = FIRST_SCAN_APPS;
    item.pData = apps[i]->GetAppInfo();
    SendCallback(CALLBACK_SCAN_ITEM, 0, 0, &item);
    m_vecAppInfo.push_back(std::move(apps[i]));
  }
  return 0;
}

CleanResult CAppScanner::Clean(const ST_ItemInfo& item, const CleanOptions& how) {
  if (how.ThroughTaskServer()) return CClientProcess::GetInstance().ExcuteCleanTask(&item);
  return CleanTryData(&item, false);
}

CleanResult CAppScanner::CleanTryData(const ST_ItemInfo* item, bool bRoot) {
  return CleanWithRetries([&] { return CleanData(item, bRoot); });
}

CleanResult CAppScanner::CleanData(const ST_ItemInfo* item, bool /*bRoot*/) {
  if (!item || item->nFirstType != FIRST_SCAN_APPS || !item->pData) return CLEAN_RESULT_WRONG_ITEM;
  const std::string path = item->pData->strPath;
  const std::string home = GetScanHomeDir();
  if (!IsUninstallablePath(path, home)) {
    ZXLOG_WARN("uninstall refused: not an application bundle path: %s", path.c_str());
    return CLEAN_RESULT_WRONG_ITEM;
  }
  const AppFileConfigMap table = InitAppFileConfig(home);  // logged as the process (see DoScan)
  // Made with the identity the caller gave: root's only for an application
  // the task server found root's alone (CAppFileRemover).
  m_access = std::make_unique<CRootScanAccess>(home);
  const auto asUser = m_access->AsUser();
  if (!asUser->Active()) return CleanResult::OfErrno(asUser->Error());
  CAppInfo app;
  std::string name;
  const bool appImage = GetPlainPathName(path, &name) && appimage::IsAppImageName(name);
  if (!(appImage ? app.InitAppImage(path) : app.Init(path))) {
    // Gone, or no longer the application the scan read; or its status
    // cannot be read, for the system's reason.
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 && errno != ENOENT && errno != ENOTDIR) return CleanResult::OfErrno(errno);
    ZXLOG_INFO("uninstall of %s: not the application the scan found", path.c_str());
    return CLEAN_RESULT_CHANGED;
  }
  if (AnotherCopyInstalled(path, app.GetKeys())) {
    // The data belongs to the copy that stays: only this bundle goes.
    ZXLOG_INFO("uninstall of %s: another copy stays installed, its data is kept", path.c_str());
    return CleanResult::FromCode(app.UninstallBundleOnly(*m_access));
  }
  return CleanResult::FromCode(app.Uninstal(table, InstalledApps(), *m_access));
}

bool CAppScanner::AnotherCopyInstalled(const std::string& bundlePath, const ST_AppKeys& keys) {
  return AnotherCopyIn(InstalledBundles(), bundlePath, keys);
}

bool CAppScanner::AnotherCopyIn(const std::vector<InstalledBundle>& installed, const std::string& bundlePath,
                                const ST_AppKeys& keys) {
  const std::string key = AppCopyKey(keys);
  if (key.empty()) return false;
  struct stat self;
  const bool selfKnown = ::stat(bundlePath.c_str(), &self) == 0;
  for (const InstalledBundle& other : installed) {
    if (other.path == bundlePath || AppCopyKey(other.keys) != key) continue;
    // The same bundle reached by another path (a linked or mounted folder)
    // is no other copy.
    struct stat st;
    if (::stat(other.path.c_str(), &st) != 0) continue;
    if (selfKnown && st.st_dev == self.st_dev && st.st_ino == self.st_ino) continue;
    return true;
  }
  return false;
}

CAppInfo* CAppScanner::QueryAppInfoByID(const std::string& id) {
  for (const auto& app : m_vecAppInfo)
    if (ZxLib::StrCompareNoCaseA(app->GetID(), id) == 0) return app.get();
  return nullptr;
}
