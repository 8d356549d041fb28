#include "privacy/GoogleManager.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>
#include <deque>
#include <optional>
#include <set>
#include <vector>

#include <platform/PosixHandles.h>
#include <platform/TestStops.h>

#include "ZxLib.h"
#include "privacy/ChromeBookmarks.h"
#include "privacy/ChromePreferences.h"
#include "util/CheckFile.h"
#include "util/SqliteHandles.h"
#include "util/SystemUtil.h"

namespace {

constexpr const char* kHistoryDb = "History";
constexpr const char* kWebDataDb = "Web Data";
// The form values of Web Data: "autofill" in older versions, "autocomplete"
// (the same values, with their fields' labels) in today's, which keep both.
const std::vector<std::string> kFormValueTables = {"autofill", "autocomplete"};
// Today's Chrome keeps its cookies in the network service's folder; older
// versions beside the other databases.
constexpr const char* kChromeCookieDbs[] = {"Network/Cookies", "Cookies"};
// What the network service remembers of the sites beside their cookies,
// which the browser's own "Cookies and other site data" takes with them:
// the sites' Network Error Logging policies and their report endpoints, the
// Private State Token queries of the sites visited (two databases), and the
// servers with their alternative services, those found broken among them
// (a JSON file). Today's browser keeps them in the network service's
// folder, a profile whose data it has not moved there at the profile's top
// (as the cookies). The browser makes each anew, empty, at its start, so
// they are never counted; they go whole with the cookies, each database
// with its journal, and the JSON file with the copies of it the browser
// left when it was stopped in the middle of a write (it writes it through a
// file ".<its own name>.Network Persistent State.XXXXXX" beside it, renamed
// over it).
constexpr const char* kNetworkFolders[] = {"Network", ""};
constexpr const char* kNetworkDatabases[] = {"Reporting and NEL", "Trust Tokens"};
constexpr const char* kDatabaseSideFiles[] = {"-journal", "-wal", "-shm"};
constexpr const char* kNetworkStateFile = "Network Persistent State";
constexpr const char* kWriteCopyPrefixes[] = {".org.chromium.Chromium.", ".com.google.Chrome."};
// The last session: the single files of older versions, then the folders
// of today's (Session_* and Tabs_* files; the second one is the encrypted
// copy newer versions write beside it).
constexpr const char* kChromeSessionEntries[] = {"Last Session", "Last Tabs", "Current Session", "Current Tabs",
                                                 "Sessions",     "Sessions_Encrypted"};
// The HTML5 storage: the cache folders (in the caches' place) and the
// local storage folders (in the profile). The service workers' folder holds
// the sites' registrations (which name their origins and scripts), the
// scripts they cached and what they stored through the Cache API (their
// origins, and the responses they cached with the addresses); the browser
// makes it anew when a site next registers or stores there, and a site's
// notifications, which need its service worker, stop with it, as the
// browser's own "Cookies and other site data" clear does.
// The sites' origin-private files (navigator.storage.getDirectory(), and
// the older file system API) lie in "File System": the origins in its
// Origins database, each file's name in a Paths database and its content
// in a numbered file. The notifications the sites' service workers showed
// (their titles, bodies and origins) lie in "Platform Notifications" and
// go with those service workers.
constexpr const char* kChromeCacheFolders[] = {"Cache", "Code Cache"};
constexpr const char* kChromeStorageFolders[] = {"Local Storage", "Session Storage", "IndexedDB", "File System"};
constexpr const char* kServiceWorkerFolders[] = {"Service Worker", "Platform Notifications"};
constexpr const char* kCacheStorageFolder = "Service Worker/CacheStorage";
// The compression dictionaries the sites gave (each one's site, address and
// matching addresses in its database, its bytes in its cache), which the
// browser's own "Cached images and files" takes. Its cache's files are
// counted as the cache folders' are; its database, which the browser makes
// anew at its start, is not. It goes whole with the local storage, never
// while the browser runs: the network service keeps the database open.
constexpr const char* kSharedDictionaryFolder = "Shared Dictionary";
constexpr const char* kSharedDictionaryCache = "Shared Dictionary/cache";
// Erased with the local storage, never counted: the quota manager's list
// of the origins that held storage, and the storage buckets (Chrome makes
// the list again at its start, empty, so a count would list it forever).
constexpr const char* kChromeQuotaFolder = "WebStorage";

// The browsing history is more than the address list the scan counts: the
// visits, the search terms typed, the most-visited segments and the notes
// Chrome derives from visits (page annotations with their search terms,
// journeys and their keywords, visited-link records) hold the same
// addresses and searches. Tables a Chrome version lacks are passed over.
const std::vector<std::string> kHistoryRelated = {
    "visits",           "visit_source",        "keyword_search_terms", "segments",
    "segment_usage",    "content_annotations", "context_annotations",  "clusters",
    "clusters_and_visits", "cluster_keywords", "cluster_visit_duplicates", "visited_links",
    "journeys",         "journey_history_entries", "journey_continuation_queries"};
// A download's address chain (every redirect) and its partial slices.
const std::vector<std::string> kDownloadRelated = {"downloads_url_chains", "downloads_slices"};
// What Chrome restores its download list from at its next start when only
// History's rows went: Safe Browsing's record of the last download, and the
// download records in the LevelDB store that several of its features share
// (their other records are settings Chrome downloads or derives again, not
// the user's: the bookmarks, settings and passwords live elsewhere), so the
// whole store goes and Chrome makes it anew.
constexpr const char* kDownloadCopies[] = {"DownloadMetadata", "shared_proto_db"};

// The other databases that keep the browsing history's addresses, titles
// and typed text, with the tables that do; each table is passed over where
// a Chrome version lacks it.
struct ChromeHistoryCopy {
  const char* database;
  std::vector<std::string> tables;
};
const ChromeHistoryCopy kChromeHistoryCopies[] = {
    // The new tab page's most visited sites: address, title.
    {"Top Sites", {"top_sites"}},
    // The address bar's suggestions: the text typed and the page chosen.
    {"Shortcuts", {"omni_box_shortcuts"}},
    // What was typed before each page was opened, and the hosts of the
    // pages visited, for preloading.
    {"Network Action Predictor",
     {"network_action_predictor", "resource_prefetch_predictor_host_redirect", "resource_prefetch_predictor_origin",
      "lcp_critical_path_predictor", "lcp_critical_path_predictor_initiator_origin"}},
    // The sites visited, with the times of the user's activity on them and
    // of their redirects (bounce tracking mitigations).
    {"DIPS", {"bounces", "popups"}},
};
// The user-data folder's own copy of every address visited with its query
// (form values sent by GET among them), for the segmentation platform's
// models; shared by the profiles.
constexpr const char* kUkmDatabase = "segmentation_platform/ukm_db";
const std::vector<std::string> kUkmTables = {"urls", "metrics"};
// The search engines of a profile, in Web Data.
constexpr const char* kKeywordsTable = "keywords";
// Which page showed which icon. The icons of pages no bookmark names go with
// their pages' addresses (and so their own addresses and images); those of
// bookmarked pages stay, as Chrome's own "clear history" keeps them.
constexpr const char* kFaviconsDb = "Favicons";
constexpr const char* kBookmarksFile = "Bookmarks";

}  // namespace

CGoogleManager::CGoogleManager(platform::ChromeBrowser browser) : m_browser(browser) {}

CGoogleManager::~CGoogleManager() = default;

bool CGoogleManager::BrowserRuns() { return platform::ChromeBrowserRuns(m_browser, GetScanHomeDir()); }

bool CGoogleManager::InstallRuns(const Profile& profile) { return platform::ChromeBrowserPlaceInUse(profile.install); }

ENThirdLevelScanType CGoogleManager::ThirdLevel() const {
  return m_browser == platform::ChromeBrowser::kChromium ? THIRD_SCAN_CHROMIUM : THIRD_SCAN_CHROME;
}

CGoogleManager::Profile CGoogleManager::MakeProfile(const platform::ChromeBrowserPlace& install,
                                                    const platform::ChromeProfile& profile) const {
  return {install, platform::ChromeProfileKey(install, profile.folder), profile.name,
          install.userData + "/" + profile.folder, install.caches + "/" + profile.folder};
}

bool CGoogleManager::ProfileOfItem(const ST_ItemInfo& item, Profile* profile) {
  const std::string key = item.pData ? item.pData->strId : std::string();
  platform::ChromeBrowserPlace install;
  std::string folder;
  if (!platform::FindChromeProfile(m_browser, GetScanHomeDir(), key, &install, &folder)) {
    ZXLOG_INFO("ERR: CGoogleManager clean of an item that names no profile of %s",
               platform::ChromeBrowserName(m_browser));
    return false;
  }
  *profile = MakeProfile(install, {folder, item.pData->strName});
  // What stands in a profile folder's place (a link, a file) is no profile
  // the scan read; a folder that is gone holds nothing to erase.
  struct stat st;
  if (::lstat(profile->folder.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
    ZXLOG_INFO("ERR: CGoogleManager clean: %s is no profile folder", profile->folder.c_str());
    return false;
  }
  return true;
}

std::string CGoogleManager::ProfileFile(const Profile& profile, const char* name) {
  return profile.folder + "/" + name;
}

std::vector<std::string> CGoogleManager::CookieFiles(const Profile& profile) {
  std::vector<std::string> files;
  for (const char* name : kChromeCookieDbs) files.push_back(ProfileFile(profile, name));
  return files;
}

std::vector<std::string> CGoogleManager::ServiceWorkers(const Profile& profile) {
  // An extension's service worker is registered beside the sites': its
  // background would stop with the folder, and the notifications stay with
  // the service workers.
  const std::optional<bool> extensions = ChromeHasExtensionServiceWorkers(profile.folder);
  if (extensions.value_or(true)) return {ProfileFile(profile, kCacheStorageFolder)};
  std::vector<std::string> folders;
  for (const char* name : kServiceWorkerFolders) folders.push_back(ProfileFile(profile, name));
  return folders;
}

std::vector<std::string> CGoogleManager::StorageFolders(const Profile& profile, bool cachesOnly) {
  std::vector<std::string> folders;
  for (const char* name : kChromeCacheFolders) folders.push_back(profile.caches + "/" + name);
  if (cachesOnly) return folders;
  for (const char* name : kChromeStorageFolders) folders.push_back(ProfileFile(profile, name));
  for (std::string& folder : ServiceWorkers(profile)) folders.push_back(std::move(folder));
  folders.push_back(ProfileFile(profile, kSharedDictionaryCache));
  return folders;
}

std::vector<std::string> CGoogleManager::NetworkMemory(const Profile& profile) {
  std::vector<std::string> entries;
  for (const char* folderName : kNetworkFolders) {
    const std::string folder = *folderName ? ProfileFile(profile, folderName) : profile.folder;
    // A link (or a file) in the folder's place leads elsewhere: nothing of
    // the profile's is there.
    struct stat st;
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
    for (const char* db : kNetworkDatabases) {
      entries.push_back(folder + "/" + db);
      for (const char* side : kDatabaseSideFiles) entries.push_back(folder + "/" + db + side);
    }
    entries.push_back(folder + "/" + kNetworkStateFile);
    // The copies of the JSON file a write cut short left: by their names
    // alone, in this very folder (never below it).
    UniqueDir dir = UniqueDir::Open(folder.c_str());
    if (!dir) continue;
    while (const struct dirent* entry = ::readdir(dir.get())) {
      const std::string name = entry->d_name;
      for (const char* prefix : kWriteCopyPrefixes) {
        const std::string copyOf = std::string(prefix) + kNetworkStateFile + ".";
        if (name.size() > copyOf.size() && name.compare(0, copyOf.size(), copyOf) == 0)
          entries.push_back(folder + "/" + name);
      }
    }
  }
  return entries;
}

int CGoogleManager::EraseCookies(const Profile& profile) {
  const int cookies = EraseEach(CookieFiles(profile), [this](const std::string& db) {
    return DeleteTable(db.c_str(), "delete from cookies;");
  });
  // The network's memory of the same sites goes also when a cookie store
  // could not be erased: the browser makes it anew.
  const int memory =
      EraseEach(NetworkMemory(profile), [](const std::string& entry) { return CCheckFile::DeleteSpecailDir(entry); });
  return cookies != 0 ? cookies : memory;
}

template <class Entries, class Erase>
int CGoogleManager::EraseEach(const Entries& entries, Erase erase) {
  int first = 0;
  for (const auto& entry : entries) {
    const int result = erase(entry);
    if (first == 0) first = result;
  }
  return first;
}

void CGoogleManager::ReportItem(ENSecondLevelScanType second, ENThirdLevelScanType third,
                                ENFourthLevelScanType fourth, ST_BaseData* record) {
  ST_ItemInfo item{FIRST_SCAN_PRIVACY, second, third, fourth, record};
  SendCallback(CALLBACK_SCAN_ITEM, 0, 1, &item);
}

void CGoogleManager::ReportKind(ENFourthLevelScanType fourth, ST_BaseData* record) {
  // The record names the profile: the erase takes the kind there alone.
  record->strId = m_scanProfile->key;
  record->strName = m_scanProfile->name;
  record->strPath = m_scanProfile->folder;
  ReportItem(SECOND_SCAN_ONLINE_TRACES, ThirdLevel(), fourth, record);
}

int CGoogleManager::DoScan(std::string /*path*/) {
  using Step = int (CGoogleManager::*)();
  static constexpr Step kSteps[] = {&CGoogleManager::ScanLastSession,   &CGoogleManager::ScanBrowseHistory,
                                    &CGoogleManager::ScanDownloadHistory, &CGoogleManager::ScanLocalStorage,
                                    &CGoogleManager::ScanAutoFillCorrections, &CGoogleManager::ScanCookies};
  for (const platform::ChromeBrowserPlace& install : platform::ChromeBrowserPlaces(m_browser, GetScanHomeDir())) {
    if (IsCancle()) break;
    const std::vector<platform::ChromeProfile> profiles = platform::ChromeProfiles(install.userData);
    if (profiles.empty()) continue;
    // Asked once an install: each question walks the process table twice,
    // and the steps of a profile together take a few tens of milliseconds.
    m_chromeRunsThisScan = platform::ChromeBrowserPlaceInUse(install);
    for (const platform::ChromeProfile& found : profiles) {
      const Profile profile = MakeProfile(install, found);
      m_scanProfile = &profile;
      bool stopped = false;
      for (Step step : kSteps) {
        if ((this->*step)() == -1) {
          stopped = true;
          break;
        }
      }
      m_scanProfile = nullptr;
      if (stopped) return 0;
    }
  }
  return 0;
}

int CGoogleManager::ScanLastSession() {
  if (IsCancle()) return -1;
  // Chrome rewrites its session while it runs.
  if (m_chromeRunsThisScan) return 0;
  // One entry when the profile keeps any of the session's files, or a file
  // in one of its folders (Chrome makes them empty at its first start).
  bool found = false;
  for (const char* name : kChromeSessionEntries) {
    const std::string path = ProfileFile(*m_scanProfile, name);
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode) && CountFilesBelow(path, false) <= 0) continue;
    found = true;
    break;
  }
  if (!found) return 0;
  ST_BaseData record;
  record.nCount = 1;
  ReportKind(FOURTH_SCAN_LAST_SESSION, &record);
  return 1;
}

int CGoogleManager::ScanTable(const std::vector<std::string>& databases, const std::vector<std::string>& tables,
                              ENFourthLevelScanType kind) {
  if (IsCancle()) return -1;
  // Chrome keeps these databases locked and rewrites them while it runs.
  if (m_chromeRunsThisScan) return 0;
  return QueryNumberBySqlite(databases, tables, kind);
}

int CGoogleManager::ScanBrowseHistory() {
  return ScanTable({ProfileFile(*m_scanProfile, kHistoryDb)}, {"urls"}, FOURTH_SCAN_BROWSING_HISTORY);
}

int CGoogleManager::ScanDownloadHistory() {
  return ScanTable({ProfileFile(*m_scanProfile, kHistoryDb)}, {"downloads"}, FOURTH_SCAN_DOWNLOAD_HISTORY);
}

int CGoogleManager::ScanAutoFillCorrections() {
  return ScanTable({ProfileFile(*m_scanProfile, kWebDataDb)}, kFormValueTables, FOURTH_SCAN_AUTOFILL_VALUES);
}

int CGoogleManager::ScanCookies() {
  return ScanTable(CookieFiles(*m_scanProfile), {"cookies"}, FOURTH_SCAN_COOKIES);
}

int CGoogleManager::ScanLocalStorage() {
  if (IsCancle()) return -1;
  // While Chrome runs its local storage is in use: the caches alone.
  const bool cachesOnly = m_chromeRunsThisScan;
  const int files = CountFiles(StorageFolders(*m_scanProfile, cachesOnly), true);
  if (files <= 0) return files;
  ST_BaseData record;
  record.nCount = files;
  record.nFlag = cachesOnly ? kPrivacyFlagCachesOnly : 0;
  ReportKind(FOURTH_SCAN_HTML5_STORAGE, &record);
  return 1;
}

int CGoogleManager::CountFiles(const std::vector<std::string>& roots, bool reportProgress) {
  int files = 0;
  for (const std::string& root : roots) {
    const int below = CountFilesBelow(root, reportProgress);
    if (below < 0) return -1;
    files += below;
  }
  return files;
}

int CGoogleManager::CountFilesBelow(const std::string& root, bool reportProgress) {
  // Breadth first. Links are never followed (a link to a folder could lead
  // anywhere on the disk, or round in a loop).
  std::deque<std::string> folders{root};
  int files = 0;
  while (!folders.empty()) {
    if (IsCancle()) return -1;
    const std::string folder = std::move(folders.front());
    folders.pop_front();
    UniqueDir dir = UniqueDir::Open(folder.c_str());
    if (!dir) continue;
    while (struct dirent* entry = ::readdir(dir.get())) {
      if (IsCancle()) return -1;
      const char* name = entry->d_name;
      if (!std::strcmp(name, ".") || !std::strcmp(name, "..") || !std::strcmp(name, ".DS_Store")) continue;
      struct stat st;
      if (::fstatat(::dirfd(dir.get()), name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
      std::string path = ZxLib::StrFormatA("%s/%s", folder.c_str(), name);
      if (S_ISDIR(st.st_mode)) {
        folders.push_back(std::move(path));
      } else if (S_ISREG(st.st_mode)) {
        ++files;
        if (!reportProgress) continue;
        ST_BaseData progress;
        progress.strName = CCheckFile::GetFileNameByPath(path, false);
        progress.strPath = std::move(path);
        ReportItem(SECOND_SCAN_NONE, THIRD_SCAN_NONE, FOURTH_SCAN_NONE, &progress);
      }
    }
  }
  return files;
}

int CGoogleManager::QueryNumberBySqlite(const std::vector<std::string>& paths, const std::vector<std::string>& tables,
                                        const ENFourthLevelScanType& kind) {
  int64_t total = 0;
  bool unreadable = false;
  // A write Chrome left unfinished (killed, crashed) is undone before the
  // count, so that no row hides behind it; while Chrome runs the journal
  // may be its own, and the kind is listed as locked or damaged instead.
  const CSqliteDatabase::HotJournal hot =
      m_chromeRunsThisScan ? CSqliteDatabase::HotJournal::Refuse : CSqliteDatabase::HotJournal::RollBack;
  for (const std::string& path : paths) {
    CSqliteDatabase db;
    // A scan only reads: a missing database stays missing.
    const CSqliteDatabase::OpenResult opened = db.OpenReadOnly(path, hot);
    if (opened == CSqliteDatabase::OpenResult::Missing) continue;
    const std::optional<int64_t> number =
        opened == CSqliteDatabase::OpenResult::Ok ? db.CountRows(tables) : std::nullopt;
    // Locked by another program or damaged: the kind is listed, marked,
    // so that the user sees it and can erase it (a truncated file still
    // holds readable rows).
    if (!number) {
      unreadable = unreadable || db.LastFailureLockedOrDamaged();
      ZXLOG_WARN("Chrome database %s unreadable: %s", path.c_str(), db.LastError().c_str());
    } else if (*number > 0) {
      total += *number;
    }
  }
  if (!unreadable && total <= 0) return 0;
  ST_BaseData record;
  record.nCount = static_cast<int32_t>(total);
  record.nFlag = unreadable ? kPrivacyFlagUnreadable : 0;
  ReportKind(kind, &record);
  return 1;
}

int CGoogleManager::DeleteTable(const char* path, const char* sql) {
  CSqliteDatabase db;
  if (const int opened = OpenForErase(path, db)) return opened;
  if (!db.IsOpen()) return 0;  // nothing kept, nothing to erase
  // Deleted rows are overwritten, not just unlinked from the tree.
  if (!db.EnableSecureDelete() || !db.Exec(sql)) {
    ZXLOG_ERROR("ERR: [%s] on Chrome database %s: %s", sql, path, db.LastError().c_str());
    return DatabaseFailure(db);
  }
  return RebuildAfterErase(path, db);
}

int CGoogleManager::EraseTables(const char* path, const std::vector<std::string>& required,
                                const std::vector<std::string>& related) {
  CSqliteDatabase db;
  if (const int opened = OpenForErase(path, db)) return opened;
  if (!db.IsOpen()) return 0;
  switch (db.EraseTables(required, related)) {
    case CSqliteDatabase::EraseResult::Done:
      return 0;
    case CSqliteDatabase::EraseResult::Failed:
      ZXLOG_ERROR("ERR: erase of tables in Chrome database %s: %s", path, db.LastError().c_str());
      return DatabaseFailure(db);
    case CSqliteDatabase::EraseResult::Incomplete:
      break;
  }
  return EraseIncomplete(path, db);
}

int CGoogleManager::OpenForErase(const char* path, CSqliteDatabase& db) {
  switch (db.OpenReadWrite(path)) {
    case CSqliteDatabase::OpenResult::Missing:
    case CSqliteDatabase::OpenResult::Ok:
      return 0;
    case CSqliteDatabase::OpenResult::Failed:
      break;
  }
  ZXLOG_ERROR("ERR: open Chrome database %s: %s", path, db.LastError().c_str());
  return DatabaseFailure(db);
}

int CGoogleManager::DatabaseFailure(const CSqliteDatabase& db) {
  return db.LastFailureAsCleanResult(
      [this] { return m_cleanProfile ? InstallRuns(*m_cleanProfile) : BrowserRuns(); });
}

int CGoogleManager::RebuildAfterErase(const char* path, CSqliteDatabase& db) {
  return db.Rebuild() ? 0 : EraseIncomplete(path, db);
}

int CGoogleManager::EraseIncomplete(const char* path, CSqliteDatabase& db) {
  ZXLOG_ERROR("ERR: Chrome erase incomplete in %s: %s", path, db.LastError().c_str());
  return DatabaseFailure(db);
}

int CGoogleManager::EraseBrowsingHistory(const Profile& profile) {
  int result = EraseTables(ProfileFile(profile, kHistoryDb).c_str(), {"urls"}, kHistoryRelated);
  auto keepFirst = [&result](int next) {
    if (result == 0) result = next;
  };
  for (const ChromeHistoryCopy& copy : kChromeHistoryCopies)
    keepFirst(EraseTables(ProfileFile(profile, copy.database).c_str(), {}, copy.tables));
  keepFirst(EraseFavicons(profile));
  keepFirst(EraseSiteSearchEngines(profile));
  // Shared by the install's profiles: it goes with any of their histories
  // (the other profiles' addresses in it are copies of their History's).
  keepFirst(EraseTables((profile.install.userData + "/" + kUkmDatabase).c_str(), {}, kUkmTables));
  // The sites' scores in the profile's settings: where the settings cannot
  // be rewritten, the history is still erased, and the result says what
  // stayed.
  const int settings = EraseChromeSiteEngagement(profile.folder);
  if (result == 0 && settings != 0) return CLEAN_RESULT_DONE_SETTINGS_KEPT;
  return result;
}

int CGoogleManager::EraseFavicons(const Profile& profile) {
  const std::string path = ProfileFile(profile, kFaviconsDb);
  CSqliteDatabase db;
  if (const int opened = OpenForErase(path.c_str(), db)) return opened;
  if (!db.IsOpen()) return 0;
  // Unreadable bookmarks keep no icon: the pages' addresses are what the
  // user asked to erase, and an icon comes back at the next visit.
  const std::set<std::string> bookmarked = ReadChromeBookmarkedUrls(ProfileFile(profile, kBookmarksFile))
                                               .value_or(std::set<std::string>());
  auto fail = [this, &path, &db]() {
    ZXLOG_ERROR("ERR: erase of icons in Chrome database %s: %s", path.c_str(), db.LastError().c_str());
    return DatabaseFailure(db);
  };
  // The list of kept pages stays in memory, never in a temporary file.
  if (!db.EnableSecureDelete() || !db.Exec("PRAGMA temp_store=MEMORY;")) return fail();
  {
    CSqliteTransaction transaction(db);
    if (!transaction.Began()) return fail();
    if (!db.Exec("CREATE TEMP TABLE kept_pages(url TEXT PRIMARY KEY);")) return fail();
    CSqliteStatement keep;
    if (!keep.Prepare(db, "INSERT OR IGNORE INTO temp.kept_pages VALUES (?1);")) return fail();
    for (const std::string& url : bookmarked) {
      if (!keep.BindText(1, url) || !keep.Run()) return fail();
      keep.Reset();
    }
    keep.Finalize();
    // Each table is passed over where a version lacks it; an icon is kept
    // while a kept mapping names it, a bitmap while its icon stays (with no
    // table to keep them by, none is kept).
    const struct {
      const char* table;
      const char* keptBy;  // the table the kept rows are named in
      const char* sql;
      const char* sqlWithoutKeeper;
    } steps[] = {
        {"icon_mapping", nullptr, "DELETE FROM icon_mapping WHERE page_url NOT IN (SELECT url FROM temp.kept_pages);",
         nullptr},
        {"favicons", "icon_mapping",
         "DELETE FROM favicons WHERE id NOT IN (SELECT icon_id FROM icon_mapping WHERE icon_id IS NOT NULL);",
         "DELETE FROM favicons;"},
        {"favicon_bitmaps", "favicons", "DELETE FROM favicon_bitmaps WHERE icon_id NOT IN (SELECT id FROM favicons);",
         "DELETE FROM favicon_bitmaps;"},
    };
    for (const auto& step : steps) {
      const std::optional<bool> present = db.FindTable(step.table);
      if (!present) return fail();
      if (!*present) continue;
      const std::optional<bool> keeper = step.keptBy ? db.FindTable(step.keptBy) : std::optional<bool>(true);
      if (!keeper) return fail();
      if (!db.Exec(*keeper ? step.sql : step.sqlWithoutKeeper)) return fail();
    }
    if (!db.Exec("DROP TABLE temp.kept_pages;")) return fail();
    platform::StopHereIfAsked(platform::kStepEraseRowsDeleted);
    if (!transaction.Commit()) return fail();
  }
  return RebuildAfterErase(path.c_str(), db);
}

int CGoogleManager::EraseSiteSearchEngines(const Profile& profile) {
  const std::string path = ProfileFile(profile, kWebDataDb);
  CSqliteDatabase db;
  if (const int opened = OpenForErase(path.c_str(), db)) return opened;
  if (!db.IsOpen()) return 0;
  auto fail = [this, &path, &db]() {
    ZXLOG_ERROR("ERR: erase of site search engines in Chrome database %s: %s", path.c_str(), db.LastError().c_str());
    return DatabaseFailure(db);
  };
  const std::optional<bool> present = db.FindTable(kKeywordsTable);
  if (!present) return fail();
  if (!*present) return 0;
  auto hasColumn = [&db](const char* column) -> std::optional<bool> {
    CSqliteStatement query;
    if (!query.Prepare(db, "SELECT COUNT(*) FROM pragma_table_info('keywords') WHERE name = ?1;") ||
        !query.BindText(1, column) || !query.Step())
      return std::nullopt;
    return query.ColumnInt64(0) > 0;
  };
  // A version without these columns cannot tell the engines it made.
  std::string sql = "DELETE FROM keywords WHERE safe_for_autoreplace = 1 AND prepopulate_id = 0";
  for (const char* column : {"safe_for_autoreplace", "prepopulate_id"}) {
    const std::optional<bool> has = hasColumn(column);
    if (!has) return fail();
    if (!*has) return 0;
  }
  // Older versions lack the starter pack and the policies' flags.
  for (const char* column : {"starter_pack_id", "created_by_policy", "created_from_play_api"}) {
    const std::optional<bool> has = hasColumn(column);
    if (!has) return fail();
    if (*has) sql += std::string(" AND IFNULL(") + column + ", 0) = 0";
  }
  const std::optional<ChromeDefaultSearchEngine> defaults = ReadChromeDefaultSearchEngine(profile.folder);
  if (!defaults) {
    ZXLOG_WARN("Chrome profile %s: its default search engine is unknown, no search engine erased",
               profile.folder.c_str());
    return 0;
  }
  // The default engine, as the preferences name it and as older versions
  // record it in Web Data itself.
  sql += " AND CAST(id AS TEXT) NOT IN (SELECT value FROM temp.kept_engines WHERE kind = 'id')"
         " AND IFNULL(sync_guid, '') NOT IN (SELECT value FROM temp.kept_engines WHERE kind = 'guid')";
  if (db.TableExists("meta"))
    sql += " AND CAST(id AS TEXT) NOT IN (SELECT CAST(value AS TEXT) FROM meta WHERE key = 'Default Search Provider ID')";
  sql += ";";
  if (!db.EnableSecureDelete() || !db.Exec("PRAGMA temp_store=MEMORY;")) return fail();
  {
    CSqliteTransaction transaction(db);
    if (!transaction.Began()) return fail();
    if (!db.Exec("CREATE TEMP TABLE kept_engines(kind TEXT NOT NULL, value TEXT NOT NULL);")) return fail();
    CSqliteStatement keep;
    if (!keep.Prepare(db, "INSERT INTO temp.kept_engines VALUES (?1, ?2);")) return fail();
    for (const auto& kept : {std::make_pair("guid", &defaults->guids), std::make_pair("id", &defaults->ids)}) {
      for (const std::string& value : *kept.second) {
        if (!keep.BindText(1, kept.first) || !keep.BindText(2, value) || !keep.Run()) return fail();
        keep.Reset();
      }
    }
    keep.Finalize();
    if (!db.Exec(sql.c_str())) return fail();
    if (!db.Exec("DROP TABLE temp.kept_engines;")) return fail();
    if (!transaction.Commit()) return fail();
  }
  return RebuildAfterErase(path.c_str(), db);
}

int CGoogleManager::EraseDownloadHistory(const Profile& profile) {
  const int result = EraseTables(ProfileFile(profile, kHistoryDb).c_str(), {"downloads"}, kDownloadRelated);
  // The copies go after the list itself, also when it failed: the browser
  // would bring every download of them back.
  std::vector<std::string> copies;
  for (const char* name : kDownloadCopies) copies.push_back(ProfileFile(profile, name));
  const int copied = EraseEach(copies, [](const std::string& copy) { return CCheckFile::DeleteSpecailDir(copy); });
  return result != 0 ? result : copied;
}

int CGoogleManager::EraseLastSession(const Profile& profile) {
  std::vector<std::string> entries;
  for (const char* name : kChromeSessionEntries) entries.push_back(ProfileFile(profile, name));
  // A file or a folder alike; a link is removed itself.
  return EraseEach(entries, [](const std::string& entry) { return CCheckFile::DeleteSpecailDir(entry); });
}

int CGoogleManager::EraseStorage(const Profile& profile, bool cachesOnly) {
  const bool chromeRuns = InstallRuns(profile);
  // "Code Cache" goes only after "Cache" went, and the local storage only
  // after both, so that a failure is retried from the start.
  for (const char* name : kChromeCacheFolders)
    if (const int failed = CCheckFile::DeleteSpecailDir(profile.caches + "/" + name)) return failed;
  if (cachesOnly) return 0;
  if (chromeRuns) {
    // Chrome started after the scan that counted its local storage: the
    // storage stays, and the item is not reported erased while any of it
    // is left.
    if (CountFiles(StorageFolders(profile, false), false) == 0) return 0;
    ZXLOG_INFO("Chrome runs: its local storage was kept, its caches erased");
    return CLEAN_RESULT_APP_RUNNING;
  }
  for (const char* name : kChromeStorageFolders)
    if (const int failed = CCheckFile::DeleteSpecailDir(ProfileFile(profile, name))) return failed;
  for (const std::string& folder : ServiceWorkers(profile))
    if (const int failed = CCheckFile::DeleteSpecailDir(folder)) return failed;
  if (const int failed = CCheckFile::DeleteSpecailDir(ProfileFile(profile, kSharedDictionaryFolder))) return failed;
  // The origins that held it go last: while any storage is left, its
  // origin stays listed.
  return CCheckFile::DeleteSpecailDir(ProfileFile(profile, kChromeQuotaFolder));
}

CleanResult CGoogleManager::Clean(const ST_ItemInfo& item, const CleanOptions& /*how*/) {
  if (item.nFirstType != FIRST_SCAN_PRIVACY || item.nSecondType != SECOND_SCAN_ONLINE_TRACES ||
      item.nThirdType != ThirdLevel()) {
    ZXLOG_INFO("ERR: CGoogleManager clean FirstLayerType = %d, SecondLayerType = %d, ThirdLayerType = %d",
               static_cast<int>(item.nFirstType), static_cast<int>(item.nSecondType),
               static_cast<int>(item.nThirdType));
    return CLEAN_RESULT_WRONG_ITEM;
  }
  const ENFourthLevelScanType kind = item.nFourthType;
  if (kind == FOURTH_SCAN_NONE) return CleanResult();  // the item names no kind: nothing to erase
  if (kind < FOURTH_SCAN_HTML5_STORAGE || kind > FOURTH_SCAN_DOWNLOAD_HISTORY) {
    ZXLOG_INFO("ERR: CGoogleManager clean of unknown kind %d", static_cast<int>(kind));
    return CLEAN_RESULT_WRONG_ITEM;
  }
  Profile profile;
  if (!ProfileOfItem(item, &profile)) return CLEAN_RESULT_WRONG_ITEM;
  m_cleanProfile = &profile;
  const int result = CleanProfile(profile, kind, item.pData->nFlag);
  m_cleanProfile = nullptr;
  return CleanResult::FromCode(result);
}

int CGoogleManager::CleanProfile(const Profile& profile, ENFourthLevelScanType kind, int32_t flag) {
  if (kind == FOURTH_SCAN_HTML5_STORAGE) return EraseStorage(profile, (flag & kPrivacyFlagCachesOnly) != 0);
  // The browser holds every other kind in use and would write it back.
  if (InstallRuns(profile)) {
    ZXLOG_INFO("%s runs: kind %d not erased", platform::ChromeBrowserName(m_browser), static_cast<int>(kind));
    return CLEAN_RESULT_APP_RUNNING;
  }
  if (const int refused = BeforeFirstChange()) return refused;
  switch (kind) {
    case FOURTH_SCAN_AUTOFILL_VALUES:
      return EraseTables(ProfileFile(profile, kWebDataDb).c_str(), {}, kFormValueTables);
    case FOURTH_SCAN_LAST_SESSION:
      return EraseLastSession(profile);
    case FOURTH_SCAN_BROWSING_HISTORY:
      return EraseBrowsingHistory(profile);
    case FOURTH_SCAN_COOKIES:
      return EraseCookies(profile);
    case FOURTH_SCAN_DOWNLOAD_HISTORY:
      return EraseDownloadHistory(profile);
    default:
      return CLEAN_RESULT_WRONG_ITEM;  // not reached: the kinds were checked above
  }
}
