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
constexpr const char* kCookiesDb = "Cookies";
constexpr const char* kLastSession = "Last Session";
constexpr const char* kCache = "Cache";
constexpr const char* kCodeCache = "Code Cache";

// The browsing history is more than the address list the scan counts: the
// visits, the search terms typed, the most-visited segments and the notes
// Chrome derives from visits (page annotations with their search terms,
// journeys and their keywords, visited-link records) hold the same
// addresses and searches. Tables a Chrome version lacks are passed over.
const std::vector<std::string> kHistoryRelated = {
    "visits",           "visit_source",        "keyword_search_terms", "segments",
    "segment_usage",    "content_annotations", "context_annotations",  "clusters",
    "clusters_and_visits", "cluster_keywords", "cluster_visit_duplicates", "visited_links"};
// A download's address chain (every redirect) and its partial slices.
const std::vector<std::string> kDownloadRelated = {"downloads_url_chains", "downloads_slices"};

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

template <class Erase>
int CGoogleManager::EraseEach(const std::vector<std::string>& files, Erase erase) {
  int first = 0;
  for (const std::string& file : files) {
    const int result = erase(file);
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
  for (Step step : kSteps)
    if ((this->*step)() == -1) break;
  return 0;
}

int CGoogleManager::ScanLastSession() {
  if (IsCancle()) return -1;
  // One item however many places keep a last session; it shows the first.
  ST_BaseData record;
  for (const std::string& path : ProfileFiles(kLastSession)) {
    if (!ZxLib::PathExistA(path)) continue;
    if (record.nCount++ == 0) record.strPath = path;
  }
  if (record.nCount == 0) return 0;
  record.strName = kLastSession;
  ReportItem(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME, FOURTH_SCAN_LAST_SESSION, &record);
  return 1;
}

int CGoogleManager::ScanTable(const char* database, const char* sql, ENFourthLevelScanType kind, bool waitForChrome) {
  if (IsCancle()) return -1;
  // Chrome keeps these databases locked and rewrites them while it runs.
  if (waitForChrome && ChromeRuns()) return 0;
  return QueryNumberBySqlite(ProfileFiles(database), sql, kind);
}

int CGoogleManager::ScanBrowseHistory() {
  return ScanTable(kHistoryDb, "select count(*) from urls;", FOURTH_SCAN_BROWSING_HISTORY, true);
}

int CGoogleManager::ScanDownloadHistory() {
  return ScanTable(kHistoryDb, "select count(*) from downloads;", FOURTH_SCAN_DOWNLOAD_HISTORY, true);
}

int CGoogleManager::ScanAutoFillCorrections() {
  return ScanTable(kWebDataDb, "select count(*) from autofill;", FOURTH_SCAN_AUTOFILL_VALUES, true);
}

int CGoogleManager::ScanCookies() {
  return ScanTable(kCookiesDb, "select count(*) from cookies;", FOURTH_SCAN_COOKIES, false);
}

int CGoogleManager::ScanLocalStorage() {
  if (IsCancle()) return -1;
  // Breadth first over both cache folders. Links are never followed (a link
  // to a folder could lead anywhere on the disk, or round in a loop).
  std::deque<std::string> folders;
  for (const Place& place : Places()) {
    folders.push_back(place.caches + "/" + kCache);
    folders.push_back(place.caches + "/" + kCodeCache);
  }
  int files = 0;
  int result = 0;
  while (!folders.empty() && result != -1) {
    if (IsCancle()) {
      result = -1;
      break;
    }
    const std::string folder = std::move(folders.front());
    folders.pop_front();
    UniqueDir dir = UniqueDir::Open(folder.c_str());
    if (!dir) continue;
    while (struct dirent* entry = ::readdir(dir.get())) {
      if (IsCancle()) {
        result = -1;
        break;
      }
      const char* name = entry->d_name;
      if (!std::strcmp(name, ".") || !std::strcmp(name, "..") || !std::strcmp(name, ".DS_Store")) continue;
      struct stat st;
      if (::fstatat(::dirfd(dir.get()), name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
      std::string path = ZxLib::StrFormatA("%s/%s", folder.c_str(), name);
      if (S_ISDIR(st.st_mode)) {
        folders.push_back(std::move(path));
      } else if (S_ISREG(st.st_mode)) {
        ST_BaseData progress;
        progress.strName = CCheckFile::GetFileNameByPath(path, false);
        progress.strPath = std::move(path);
        ReportItem(SECOND_SCAN_NONE, THIRD_SCAN_NONE, FOURTH_SCAN_NONE, &progress);
        ++files;
        result = 1;
      }
    }
  }
  if (result == 1) {
    ST_BaseData record;
    record.nCount = files;
    ReportItem(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME, FOURTH_SCAN_HTML5_STORAGE, &record);
  }
  return result;
}

int CGoogleManager::QueryNumberBySqlite(const std::vector<std::string>& paths, const char* sql,
                                        const ENFourthLevelScanType& kind) {
  int64_t total = 0;
  bool unreadable = false;
  // A write Chrome left unfinished (killed, crashed) is undone before the
  // count, so that no row hides behind it; while Chrome runs the journal
  // may be its own, and the kind is listed as locked or damaged instead.
  const CSqliteDatabase::HotJournal hot =
      ChromeRuns() ? CSqliteDatabase::HotJournal::Refuse : CSqliteDatabase::HotJournal::RollBack;
  for (const std::string& path : paths) {
    CSqliteDatabase db;
    // A scan only reads: a missing database stays missing.
    const CSqliteDatabase::OpenResult opened = db.OpenReadOnly(path, hot);
    if (opened == CSqliteDatabase::OpenResult::Missing) continue;
    const std::optional<int64_t> number =
        opened == CSqliteDatabase::OpenResult::Ok ? db.QueryInt64(sql) : std::nullopt;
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
    return 1;
  }
  return RebuildAfterErase(path, db);
}

int CGoogleManager::EraseTables(const char* path, const std::string& table, const std::vector<std::string>& related) {
  CSqliteDatabase db;
  if (const int opened = OpenForErase(path, db)) return opened;
  if (!db.IsOpen()) return 0;
  switch (db.EraseTables({table}, related)) {
    case CSqliteDatabase::EraseResult::Done:
      return 0;
    case CSqliteDatabase::EraseResult::Failed:
      ZXLOG_ERROR("ERR: erase %s and its related tables in Chrome database %s: %s", table.c_str(), path,
                  db.LastError().c_str());
      return 1;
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
  return -2;
}

int CGoogleManager::RebuildAfterErase(const char* path, CSqliteDatabase& db) {
  return db.Rebuild() ? 0 : EraseIncomplete(path, db);
}

int CGoogleManager::EraseIncomplete(const char* path, CSqliteDatabase& db) {
  ZXLOG_ERROR("ERR: Chrome erase incomplete in %s: %s", path, db.LastError().c_str());
  return 1;
}

int CGoogleManager::Clean(void* item, bool /*bRoot*/) {
  const ST_ItemInfo* info = static_cast<const ST_ItemInfo*>(item);
  if (!info || info->nFirstType != FIRST_SCAN_PRIVACY || info->nSecondType != SECOND_SCAN_ONLINE_TRACES ||
      info->nThirdType != THIRD_SCAN_CHROME) {
    ZXLOG_INFO("ERR: CGoogleManager clean FirstLayerType = %d, SecondLayerType = %d, ThirdLayerType = %d",
               info ? static_cast<int>(info->nFirstType) : 0, info ? static_cast<int>(info->nSecondType) : 0,
               info ? static_cast<int>(info->nThirdType) : 0);
    return -1;
  }
  switch (info->nFourthType) {
    case FOURTH_SCAN_HTML5_STORAGE: {
      std::vector<std::string> caches;
      for (const Place& place : Places()) caches.push_back(place.caches);
      // In each place "Code Cache" goes only after "Cache" went, so a
      // failure is retried from the start.
      return EraseEach(caches, [](const std::string& folder) {
        const int result = CCheckFile::DeleteSpecailDir(folder + "/" + kCache);
        return result != 0 ? result : CCheckFile::DeleteSpecailDir(folder + "/" + kCodeCache);
      });
    }
    case FOURTH_SCAN_AUTOFILL_VALUES:
      if (ChromeRuns()) return -1;
      return EraseEach(ProfileFiles(kWebDataDb),
                       [this](const std::string& db) { return DeleteTable(db.c_str(), "delete from autofill;"); });
    case FOURTH_SCAN_LAST_SESSION:
      return EraseEach(ProfileFiles(kLastSession),
                       [](const std::string& file) { return CCheckFile::DeleteFile(file, false); });
    case FOURTH_SCAN_BROWSING_HISTORY:
      if (ChromeRuns()) return -1;
      return EraseEach(ProfileFiles(kHistoryDb),
                       [this](const std::string& db) { return EraseTables(db.c_str(), "urls", kHistoryRelated); });
    case FOURTH_SCAN_COOKIES:
      // Chrome holds its cookie database locked while it runs; then the
      // statement fails after the busy wait and the failure is reported.
      return EraseEach(ProfileFiles(kCookiesDb),
                       [this](const std::string& db) { return DeleteTable(db.c_str(), "delete from cookies;"); });
    case FOURTH_SCAN_DOWNLOAD_HISTORY:
      if (ChromeRuns()) return -1;
      return EraseEach(ProfileFiles(kHistoryDb), [this](const std::string& db) {
        return EraseTables(db.c_str(), "downloads", kDownloadRelated);
      });
    case FOURTH_SCAN_NONE:
      return 0;  // the item names no kind: nothing to erase
    default:
      ZXLOG_INFO("ERR: CGoogleManager clean of unknown kind %d", static_cast<int>(info->nFourthType));
      return -1;
  }
}
