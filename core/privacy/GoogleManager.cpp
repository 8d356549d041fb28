#include "privacy/GoogleManager.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>
#include <deque>
#include <vector>

#include <platform/LinuxPlaces.h>
#include <platform/PosixHandles.h>
#include <platform/ProcessTable.h>

#include "ZxLib.h"
#include "util/CheckFile.h"
#include "util/SqliteHandles.h"
#include "util/SystemUtil.h"

namespace {

constexpr const char* kChromeProcess = "Google Chrome";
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
// local storage folders (in the profile).
constexpr const char* kChromeCacheFolders[] = {"Cache", "Code Cache"};
constexpr const char* kChromeStorageFolders[] = {"Local Storage", "Session Storage", "IndexedDB"};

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
    // Which page showed which icon. With every page's mapping gone no icon
    // is mapped by any page any more, so the icons' addresses and images
    // go with them.
    {"Favicons", {"icon_mapping", "favicons", "favicon_bitmaps"}},
};

}  // namespace

CGoogleManager::CGoogleManager() = default;

CGoogleManager::~CGoogleManager() = default;

bool CGoogleManager::ChromeRuns() {
  return CheckProcessIsRunning(kChromeProcess) || platform::IsExecutablePathRunning(platform::kLinuxChromeExecutable);
}

std::vector<CGoogleManager::Place> CGoogleManager::Places() {
  const std::string home = GetScanHomeDir();
  const std::string profile = std::string("/") + kChromeProfile;
  return {{home + "/Library/Application Support/Google/Chrome" + profile, home + "/Library/Caches/Google/Chrome" + profile},
          {platform::ChromeLinuxProfilesDir(home) + profile, platform::ChromeLinuxCachesDir(home) + profile}};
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
  m_chromeRunsThisScan = ChromeRuns();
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
  ReportItem(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME, FOURTH_SCAN_LAST_SESSION, &record);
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
  ReportItem(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME, FOURTH_SCAN_HTML5_STORAGE, &record);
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
  ReportItem(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME, kind, &record);
  return 1;
}

int CGoogleManager::DeleteTable(const char* path, const char* sql) {
  CSqliteDatabase db;
  if (const int opened = OpenForErase(path, db)) return opened;
  if (!db.IsOpen()) return 0;  // nothing kept, nothing to erase
  // Deleted rows are overwritten, not just unlinked from the tree.
  if (!db.EnableSecureDelete() || !db.Exec(sql)) {
    ZXLOG_ERROR("ERR: [%s] on Chrome database %s: %s", sql, path, db.LastError().c_str());
    return CLEAN_RESULT_NOT_FINISHED;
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
      return CLEAN_RESULT_NOT_FINISHED;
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
  return CLEAN_RESULT_NOT_FINISHED;
}

int CGoogleManager::RebuildAfterErase(const char* path, CSqliteDatabase& db) {
  return db.Rebuild() ? 0 : EraseIncomplete(path, db);
}

int CGoogleManager::EraseIncomplete(const char* path, CSqliteDatabase& db) {
  ZXLOG_ERROR("ERR: Chrome erase incomplete in %s: %s", path, db.LastError().c_str());
  return CLEAN_RESULT_NOT_FINISHED;
}

int CGoogleManager::EraseBrowsingHistory() {
  int result = EraseEach(ProfileFiles(kHistoryDb), [this](const std::string& db) {
    return EraseTables(db.c_str(), {"urls"}, kHistoryRelated);
  });
  for (const ChromeHistoryCopy& copy : kChromeHistoryCopies) {
    const int copied = EraseEach(ProfileFiles(copy.database), [this, &copy](const std::string& db) {
      return EraseTables(db.c_str(), {}, copy.tables);
    });
    if (result == 0) result = copied;
  }
  return result;
}

int CGoogleManager::EraseStorage(bool cachesOnly) {
  const bool chromeRuns = ChromeRuns();
  // In each place "Code Cache" goes only after "Cache" went, and the local
  // storage only after both, so that a failure is retried from the start.
  const int result = EraseEach(Places(), [this, cachesOnly, chromeRuns](const Place& place) {
    for (const char* name : kChromeCacheFolders)
      if (const int failed = CCheckFile::DeleteSpecailDir(place.caches + "/" + name)) return failed;
    if (cachesOnly || chromeRuns) return 0;
    for (const char* name : kChromeStorageFolders)
      if (const int failed = CCheckFile::DeleteSpecailDir(place.profile + "/" + name)) return failed;
    return 0;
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
      info->nThirdType != THIRD_SCAN_CHROME) {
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
  // Chrome holds every other kind in use and would write it back.
  if (ChromeRuns()) {
    ZXLOG_INFO("Chrome runs: kind %d not erased", static_cast<int>(kind));
    return CLEAN_RESULT_APP_RUNNING;
  }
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
      return EraseEach(ProfileFiles(kHistoryDb), [this](const std::string& db) {
        return EraseTables(db.c_str(), {"downloads"}, kDownloadRelated);
      });
    default:
      return CLEAN_RESULT_WRONG_ITEM;  // not reached: the kinds were checked above
  }
}
