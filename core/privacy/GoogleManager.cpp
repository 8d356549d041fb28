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
#include "util/CheckFile.h"
#include "util/SqliteHandles.h"
#include "util/SystemUtil.h"

namespace {

constexpr const char* kChromeProfile = "Default";

constexpr const char* kHistoryDb = "History";
constexpr const char* kWebDataDb = "Web Data";
// The form values of Web Data: "autofill" in older versions, "autocomplete"
// (the same values, with their fields' labels) in today's, which keep both.
const std::vector<std::string> kFormValueTables = {"autofill", "autocomplete"};
// Today's Chrome keeps its cookies in the network service's folder; older
// versions beside the other databases.
constexpr const char* kChromeCookieDbs[] = {"Network/Cookies", "Cookies"};
// The last session: the single files of older versions, then the folders
// of today's (Session_* and Tabs_* files; the second one is the encrypted
// copy newer versions write beside it).
constexpr const char* kChromeSessionEntries[] = {"Last Session", "Last Tabs", "Current Session", "Current Tabs",
                                                 "Sessions",     "Sessions_Encrypted"};
// The item names the last session by the oldest file's name.
constexpr const char* kLastSessionName = "Last Session";
// The HTML5 storage: the cache folders (in the caches' place) and the
// local storage folders (in the profile). The last holds what sites kept
// through the Cache API: their origins, and the responses they cached with
// the addresses; the browser makes it anew when a site next stores there.
// The service workers' registrations beside it stay: the notifications
// the user allowed a site to send need them.
constexpr const char* kChromeCacheFolders[] = {"Cache", "Code Cache"};
constexpr const char* kChromeStorageFolders[] = {"Local Storage", "Session Storage", "IndexedDB",
                                                 "Service Worker/CacheStorage"};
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
// Which page showed which icon. The icons of pages no bookmark names go with
// their pages' addresses (and so their own addresses and images); those of
// bookmarked pages stay, as Chrome's own "clear history" keeps them.
constexpr const char* kFaviconsDb = "Favicons";
constexpr const char* kBookmarksFile = "Bookmarks";

}  // namespace

CGoogleManager::CGoogleManager(platform::ChromeBrowser browser) : m_browser(browser) {}

CGoogleManager::~CGoogleManager() = default;

bool CGoogleManager::BrowserRuns() { return platform::ChromeBrowserRuns(m_browser, GetScanHomeDir()); }

ENThirdLevelScanType CGoogleManager::ThirdLevel() const {
  return m_browser == platform::ChromeBrowser::kChromium ? THIRD_SCAN_CHROMIUM : THIRD_SCAN_CHROME;
}

std::vector<CGoogleManager::Place> CGoogleManager::Places() {
  const std::string profile = std::string("/") + kChromeProfile;
  std::vector<Place> places;
  for (const platform::ChromeBrowserPlace& place : platform::ChromeBrowserPlaces(m_browser, GetScanHomeDir()))
    places.push_back({place.userData + profile, place.caches + profile, place.userData});
  return places;
}

std::vector<std::string> CGoogleManager::ProfileFiles(const char* name) {
  std::vector<std::string> files;
  for (const Place& place : Places()) files.push_back(place.profile + "/" + name);
  return files;
}

std::vector<std::string> CGoogleManager::CookieFiles() {
  std::vector<std::string> files;
  for (const Place& place : Places())
    for (const char* name : kChromeCookieDbs) files.push_back(place.profile + "/" + name);
  return files;
}

std::vector<std::string> CGoogleManager::StorageFolders(bool cachesOnly) {
  std::vector<std::string> folders;
  for (const Place& place : Places()) {
    for (const char* name : kChromeCacheFolders) folders.push_back(place.caches + "/" + name);
    if (cachesOnly) continue;
    for (const char* name : kChromeStorageFolders) folders.push_back(place.profile + "/" + name);
  }
  return folders;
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

int CGoogleManager::DoScan(std::string /*path*/) {
  using Step = int (CGoogleManager::*)();
  static constexpr Step kSteps[] = {&CGoogleManager::ScanLastSession,   &CGoogleManager::ScanBrowseHistory,
                                    &CGoogleManager::ScanDownloadHistory, &CGoogleManager::ScanLocalStorage,
                                    &CGoogleManager::ScanAutoFillCorrections, &CGoogleManager::ScanCookies};
  // Asked once a scan: each question walks the process table twice, and
  // the steps together take a few tens of milliseconds.
  m_chromeRunsThisScan = BrowserRuns();
  for (Step step : kSteps)
    if ((this->*step)() == -1) break;
  return 0;
}

int CGoogleManager::ScanLastSession() {
  if (IsCancle()) return -1;
  // Chrome rewrites its session while it runs.
  if (m_chromeRunsThisScan) return 0;
  // One entry per place that keeps any of the session's files, or a file
  // in one of its folders (Chrome makes them empty at its first start); the
  // item shows the first one found.
  ST_BaseData record;
  for (const Place& place : Places()) {
    for (const char* name : kChromeSessionEntries) {
      const std::string path = place.profile + "/" + name;
      struct stat st;
      if (::lstat(path.c_str(), &st) != 0) continue;
      if (S_ISDIR(st.st_mode) && CountFilesBelow(path, false) <= 0) continue;
      if (record.nCount++ == 0) record.strPath = path;
      break;
    }
  }
  if (record.nCount == 0) return 0;
  record.strName = kLastSessionName;
  ReportItem(SECOND_SCAN_ONLINE_TRACES, ThirdLevel(), FOURTH_SCAN_LAST_SESSION, &record);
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
  return ScanTable(ProfileFiles(kHistoryDb), {"urls"}, FOURTH_SCAN_BROWSING_HISTORY);
}

int CGoogleManager::ScanDownloadHistory() {
  return ScanTable(ProfileFiles(kHistoryDb), {"downloads"}, FOURTH_SCAN_DOWNLOAD_HISTORY);
}

int CGoogleManager::ScanAutoFillCorrections() {
  return ScanTable(ProfileFiles(kWebDataDb), kFormValueTables, FOURTH_SCAN_AUTOFILL_VALUES);
}

int CGoogleManager::ScanCookies() {
  return ScanTable(CookieFiles(), {"cookies"}, FOURTH_SCAN_COOKIES);
}

int CGoogleManager::ScanLocalStorage() {
  if (IsCancle()) return -1;
  // While Chrome runs its local storage is in use: the caches alone.
  const bool cachesOnly = m_chromeRunsThisScan;
  const int files = CountFiles(StorageFolders(cachesOnly), true);
  if (files <= 0) return files;
  ST_BaseData record;
  record.nCount = files;
  record.nFlag = cachesOnly ? kPrivacyFlagCachesOnly : 0;
  ReportItem(SECOND_SCAN_ONLINE_TRACES, ThirdLevel(), FOURTH_SCAN_HTML5_STORAGE, &record);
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
  ReportItem(SECOND_SCAN_ONLINE_TRACES, ThirdLevel(), kind, &record);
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
  return db.LastFailureAsCleanResult([this] { return BrowserRuns(); });
}

int CGoogleManager::RebuildAfterErase(const char* path, CSqliteDatabase& db) {
  return db.Rebuild() ? 0 : EraseIncomplete(path, db);
}

int CGoogleManager::EraseIncomplete(const char* path, CSqliteDatabase& db) {
  ZXLOG_ERROR("ERR: Chrome erase incomplete in %s: %s", path, db.LastError().c_str());
  return DatabaseFailure(db);
}

int CGoogleManager::EraseBrowsingHistory() {
  int result = EraseEach(ProfileFiles(kHistoryDb), [this](const std::string& db) {
    return EraseTables(db.c_str(), {"urls"}, kHistoryRelated);
  });
  auto keepFirst = [&result](int next) {
    if (result == 0) result = next;
  };
  for (const ChromeHistoryCopy& copy : kChromeHistoryCopies) {
    keepFirst(EraseEach(ProfileFiles(copy.database), [this, &copy](const std::string& db) {
      return EraseTables(db.c_str(), {}, copy.tables);
    }));
  }
  const std::vector<Place> places = Places();
  keepFirst(EraseEach(places, [this](const Place& place) { return EraseFavicons(place); }));
  keepFirst(EraseEach(places, [this](const Place& place) {
    return EraseTables((place.userData + "/" + kUkmDatabase).c_str(), {}, kUkmTables);
  }));
  return result;
}

int CGoogleManager::EraseFavicons(const Place& place) {
  const std::string path = place.profile + "/" + kFaviconsDb;
  CSqliteDatabase db;
  if (const int opened = OpenForErase(path.c_str(), db)) return opened;
  if (!db.IsOpen()) return 0;
  // Unreadable bookmarks keep no icon: the pages' addresses are what the
  // user asked to erase, and an icon comes back at the next visit.
  const std::set<std::string> bookmarked = ReadChromeBookmarkedUrls(place.profile + "/" + kBookmarksFile)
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

int CGoogleManager::EraseDownloadHistory() {
  int result = EraseEach(ProfileFiles(kHistoryDb), [this](const std::string& db) {
    return EraseTables(db.c_str(), {"downloads"}, kDownloadRelated);
  });
  // The copies go after the list itself, also when one place failed: the
  // browser would bring every download of them back.
  std::vector<std::string> copies;
  for (const Place& place : Places())
    for (const char* name : kDownloadCopies) copies.push_back(place.profile + "/" + name);
  const int copied = EraseEach(copies, [](const std::string& copy) { return CCheckFile::DeleteSpecailDir(copy); });
  return result != 0 ? result : copied;
}

int CGoogleManager::EraseStorage(bool cachesOnly) {
  const bool chromeRuns = BrowserRuns();
  // In each place "Code Cache" goes only after "Cache" went, and the local
  // storage only after both, so that a failure is retried from the start.
  const int result = EraseEach(Places(), [this, cachesOnly, chromeRuns](const Place& place) {
    for (const char* name : kChromeCacheFolders)
      if (const int failed = CCheckFile::DeleteSpecailDir(place.caches + "/" + name)) return failed;
    if (cachesOnly || chromeRuns) return 0;
    for (const char* name : kChromeStorageFolders)
      if (const int failed = CCheckFile::DeleteSpecailDir(place.profile + "/" + name)) return failed;
    // The origins that held it go last: while any storage is left, its
    // origin stays listed.
    return CCheckFile::DeleteSpecailDir(place.profile + "/" + kChromeQuotaFolder);
  });
  if (result != 0 || cachesOnly || !chromeRuns) return result;
  // Chrome started after the scan that counted its local storage: the
  // storage stays, and the item is not reported erased while any of it is
  // left.
  if (CountFiles(StorageFolders(false), false) == 0) return 0;
  ZXLOG_INFO("Chrome runs: its local storage was kept, its caches erased");
  return CLEAN_RESULT_APP_RUNNING;
}

int CGoogleManager::Clean(void* item, bool /*bRoot*/) {
  const ST_ItemInfo* info = static_cast<const ST_ItemInfo*>(item);
  if (!info || info->nFirstType != FIRST_SCAN_PRIVACY || info->nSecondType != SECOND_SCAN_ONLINE_TRACES ||
      info->nThirdType != ThirdLevel()) {
    ZXLOG_INFO("ERR: CGoogleManager clean FirstLayerType = %d, SecondLayerType = %d, ThirdLayerType = %d",
               info ? static_cast<int>(info->nFirstType) : 0, info ? static_cast<int>(info->nSecondType) : 0,
               info ? static_cast<int>(info->nThirdType) : 0);
    return CLEAN_RESULT_WRONG_ITEM;
  }
  const ENFourthLevelScanType kind = info->nFourthType;
  if (kind == FOURTH_SCAN_HTML5_STORAGE)
    return EraseStorage(info->pData != nullptr && (info->pData->nFlag & kPrivacyFlagCachesOnly) != 0);
  if (kind == FOURTH_SCAN_NONE) return 0;  // the item names no kind: nothing to erase
  if (kind < FOURTH_SCAN_AUTOFILL_VALUES || kind > FOURTH_SCAN_DOWNLOAD_HISTORY) {
    ZXLOG_INFO("ERR: CGoogleManager clean of unknown kind %d", static_cast<int>(kind));
    return CLEAN_RESULT_WRONG_ITEM;
  }
  // The browser holds every other kind in use and would write it back.
  if (BrowserRuns()) {
    ZXLOG_INFO("%s runs: kind %d not erased", platform::ChromeBrowserName(m_browser), static_cast<int>(kind));
    return CLEAN_RESULT_APP_RUNNING;
  }
  if (const int refused = BeforeFirstChange()) return refused;
  switch (kind) {
    case FOURTH_SCAN_AUTOFILL_VALUES:
      return EraseEach(ProfileFiles(kWebDataDb),
                       [this](const std::string& db) { return EraseTables(db.c_str(), {}, kFormValueTables); });
    case FOURTH_SCAN_LAST_SESSION: {
      std::vector<std::string> entries;
      for (const Place& place : Places())
        for (const char* name : kChromeSessionEntries) entries.push_back(place.profile + "/" + name);
      // A file or a folder alike; a link is removed itself.
      return EraseEach(entries, [](const std::string& entry) { return CCheckFile::DeleteSpecailDir(entry); });
    }
    case FOURTH_SCAN_BROWSING_HISTORY:
      return EraseBrowsingHistory();
    case FOURTH_SCAN_COOKIES:
      return EraseEach(CookieFiles(),
                       [this](const std::string& db) { return DeleteTable(db.c_str(), "delete from cookies;"); });
    case FOURTH_SCAN_DOWNLOAD_HISTORY:
      return EraseDownloadHistory();
    default:
      return CLEAN_RESULT_WRONG_ITEM;  // not reached: the kinds were checked above
  }
}
