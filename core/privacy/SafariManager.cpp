#include "privacy/SafariManager.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <set>

#include <platform/CookieStore.h>
#include <platform/PosixHandles.h>
#include <platform/PropertyList.h>

#include "BrevoxCore/CleanOutcome.h"
#include "ZxLib.h"
#include "util/CheckFile.h"
#include "util/ClientProcess.h"
#include "util/PlistUtil.h"
#include "util/SqliteHandles.h"
#include "util/SystemUtil.h"

namespace {

constexpr const char* kSafariProcess = "Safari";

bool SafariRuns() { return CheckProcessIsRunning(kSafariProcess); }

// The first failure of an erase's steps: each step is run whatever the one
// before came to.
int FirstFailure(std::initializer_list<int> results) {
  for (int result : results)
    if (result != 0) return result;
  return 0;
}
constexpr const char* kLocalStorageExt = "localstorage";
// Nesting deeper than this is not a browser's storage; stops a runaway walk
// before it runs out of descriptors.
constexpr int kMaxWalkDepth = 64;

using EntryVisitor = std::function<void(const std::string& relativePath, const char* name)>;

// Calls visit for every entry below the open folder, depth first, with its
// path relative to the walk's root. Links are reported but never followed.
// Takes over folderFd.
void WalkStorageTree(int folderFd, const std::string& relative, const EntryVisitor& visit, int depth) {
  UniqueDir dir = UniqueDir::FromFd(UniqueFd(folderFd));
  if (!dir || depth > kMaxWalkDepth) return;
  while (struct dirent* entry = ::readdir(dir.get())) {
    const char* name = entry->d_name;
    if (!std::strcmp(name, ".") || !std::strcmp(name, "..")) continue;
    const std::string path = relative.empty() ? std::string(name) : relative + "/" + name;
    visit(path, name);
    const int child = ::openat(::dirfd(dir.get()), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (child >= 0) WalkStorageTree(child, path, visit, depth + 1);
  }
}

bool HasExtension(const char* name, const char* ext) {
  const char* dot = std::strrchr(name, '.');
  return dot && dot != name && std::strcmp(dot + 1, ext) == 0;
}

std::string PlistString(plist_t dict, const char* key) {
  plist_t node = plist_dict_get_item(dict, key);
  if (!node || plist_get_node_type(node) != PLIST_STRING) return {};
  uint64_t length = 0;
  const char* text = plist_get_string_ptr(node, &length);
  return text ? std::string(text, static_cast<size_t>(length)) : std::string();
}

}  // namespace

CSafariManager::CSafariManager(std::string home) {
  SetScanUserDir(std::move(home));
  AddScanDataType(SAFARI_DATA_ALL);
}

CSafariManager::~CSafariManager() = default;

void CSafariManager::AddScanDataType(ENScanSafariDataType type) {
  if (type == SAFARI_DATA_ALL) {
    m_vecScanDataType = {SAFARI_DATA_HTML5_STORAGE,    SAFARI_DATA_AUTOFILL_VALUES, SAFARI_DATA_LAST_SESSION,
                         SAFARI_DATA_BROWSING_HISTORY, SAFARI_DATA_COOKIES,         SAFARI_DATA_DOWNLOAD_HISTORY};
    return;
  }
  if (type < SAFARI_DATA_HTML5_STORAGE || type > SAFARI_DATA_DOWNLOAD_HISTORY) return;
  for (ENScanSafariDataType existing : m_vecScanDataType)
    if (existing == type) return;
  m_vecScanDataType.push_back(type);
}

std::string CSafariManager::GetSafariPath() { return GetScanHomeDir() + "/Library/Safari"; }
std::string CSafariManager::GetLastSessionPath() { return GetSafariPath() + "/LastSession.plist"; }
std::string CSafariManager::GetLocalStroagePath() { return GetSafariPath() + "/LocalStorage"; }
std::string CSafariManager::GetHistoryDbPath() { return GetSafariPath() + "/History.db"; }
std::string CSafariManager::GetFormValuesPath() { return GetSafariPath() + "/Form Values"; }
std::string CSafariManager::GetDownloadsPath() { return GetSafariPath() + "/Downloads.plist"; }

// macOS keeps Safari's cookies in the user's shared cookie store (the group
// container "Cookies" from 10.11 on, the shared storage before); here both
// are the one store file of the home folder.
std::string CSafariManager::GetCookieStorePath() { return platform::CookieStore::PathForHome(GetScanHomeDir()); }

int CSafariManager::DoScan(std::string /*path*/) {
  for (ENScanSafariDataType kind : m_vecScanDataType) {
    if (IsCancle()) return 0;
    switch (kind) {
      case SAFARI_DATA_HTML5_STORAGE: {
        std::map<std::string, int> counts;
        GetLocalStorage(counts);
        OnSmartScanCallback(kind, &counts);
        break;
      }
      case SAFARI_DATA_AUTOFILL_VALUES:
        if (ZxLib::PathExistA(GetFormValuesPath())) OnSmartScanCallback(kind, nullptr);
        break;
      case SAFARI_DATA_LAST_SESSION: {
        std::string name;
        if (GetLastSession(name)) OnSmartScanCallback(kind, &name);
        break;
      }
      case SAFARI_DATA_BROWSING_HISTORY:
        OnSmartScanCallback(kind, nullptr);
        break;
      case SAFARI_DATA_COOKIES: {
        std::map<std::string, int> counts;
        GetCookies(counts);
        OnSmartScanCallback(kind, &counts);
        break;
      }
      case SAFARI_DATA_DOWNLOAD_HISTORY: {
        std::map<std::string, std::string> entries;
        GetDownloadHistory(entries);
        OnSmartScanCallback(kind, &entries);
        break;
      }
      default:
        break;
    }
  }
  return 0;
}

bool CSafariManager::OnSmartScanCallback(int kind, void* data) {
  SendScanningCallback(kind, data);
  return true;
}

void CSafariManager::SendScanningCallback(int kind, void* data) {
  ST_BaseData record;
  ST_ItemInfo item;
  item.pData = &record;
  HandlerScanCallBackData(item, kind, data);
  SendCallback(CALLBACK_SCAN_ITEM, 0, static_cast<unsigned long long>(kind), &item);
}

void CSafariManager::HandlerScanCallBackData(ST_ItemInfo& item, int kind, void* data) {
  item.nFirstType = FIRST_SCAN_PRIVACY;
  item.nSecondType = SECOND_SCAN_ONLINE_TRACES;
  item.nThirdType = THIRD_SCAN_SAFARI;
  int count = 0;
  switch (kind) {
    case SAFARI_DATA_HTML5_STORAGE:
    case SAFARI_DATA_COOKIES:
      if (data)
        for (const auto& entry : *static_cast<const std::map<std::string, int>*>(data)) count += entry.second;
      break;
    case SAFARI_DATA_AUTOFILL_VALUES:
    case SAFARI_DATA_LAST_SESSION:
      count = 1;
      break;
    case SAFARI_DATA_BROWSING_HISTORY: {
      bool unreadable = false;
      count = CountBrowseHistory(unreadable);
      if (unreadable && item.pData) item.pData->nFlag |= kPrivacyFlagUnreadable;
      break;
    }
    case SAFARI_DATA_DOWNLOAD_HISTORY:
      if (data) count = static_cast<int>(static_cast<const std::map<std::string, std::string>*>(data)->size());
      break;
    default:
      item.nFourthType = FOURTH_SCAN_NONE;
      if (item.pData) item.pData->nCount = 0;
      return;
  }
  item.nFourthType = static_cast<ENFourthLevelScanType>(kind);
  if (item.pData) item.pData->nCount = count;
}

bool CSafariManager::GetLastSession(std::string& name) {
  if (!ZxLib::PathExistA(GetLastSessionPath())) return false;
  name = "LastSession.plist";
  return true;
}

int CSafariManager::GetBrowseHistory() {
  bool unreadable = false;
  return CountBrowseHistory(unreadable);
}

int CSafariManager::CountBrowseHistory(bool& unreadable) {
  unreadable = false;
  const std::string path = GetHistoryDbPath();
  CSqliteDatabase db;
  // A write Safari left unfinished is undone before the count, unless
  // Safari runs (the journal may be its own): then the kind is listed as
  // locked or damaged.
  const CSqliteDatabase::OpenResult opened =
      db.OpenReadOnly(path, SafariRuns() ? CSqliteDatabase::HotJournal::Refuse : CSqliteDatabase::HotJournal::RollBack);
  if (opened == CSqliteDatabase::OpenResult::Missing) return 0;
  const std::optional<int64_t> rows =
      opened == CSqliteDatabase::OpenResult::Ok ? db.QueryInt64("select count(*) from history_visits;") : std::nullopt;
  if (!rows) {
    ZXLOG_WARN("Safari history %s unreadable: %s", path.c_str(), db.LastError().c_str());
    unreadable = db.LastFailureLockedOrDamaged();
    return 0;
  }
  return static_cast<int>(*rows);
}

std::vector<SafariDownloadEntry> ReadSafariDownloadList(const std::string& plistPath) {
  std::vector<SafariDownloadEntry> entries;
  platform::PlistDocument doc;
  const platform::PlistError err = doc.Load(plistPath);
  if (err != platform::PlistError::None) {
    if (err != platform::PlistError::NotFound)
      ZXLOG_WARN("Safari download list %s unreadable: %s", plistPath.c_str(), platform::PlistErrorText(err));
    return entries;
  }
  plist_t list = plist_dict_get_item(doc.Root(), "DownloadHistory");
  if (!list || plist_get_node_type(list) != PLIST_ARRAY) return entries;
  const uint32_t size = plist_array_get_size(list);
  for (uint32_t i = 0; i < size; ++i) {
    plist_t entry = plist_array_get_item(list, i);
    if (!entry || plist_get_node_type(entry) != PLIST_DICT) continue;
    entries.push_back(
        SafariDownloadEntry{PlistString(entry, "DownloadEntryIdentifier"), PlistString(entry, "DownloadEntryPath")});
  }
  return entries;
}

void CSafariManager::GetDownloadHistory(std::map<std::string, std::string>& entries) {
  for (SafariDownloadEntry& entry : ReadSafariDownloadList(GetDownloadsPath()))
    if (!entry.identifier.empty() && !entry.path.empty())
      entries.emplace(std::move(entry.identifier), std::move(entry.path));  // keeps the first
}

std::vector<std::string> CSafariManager::CountedLocalStorage() {
  std::vector<std::string> counted;
  const int root = ::open(GetLocalStroagePath().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (root < 0) return counted;
  WalkStorageTree(
      root, "",
      [&counted](const std::string& relative, const char* name) {
        if (HasExtension(name, kLocalStorageExt)) counted.push_back(relative);
      },
      0);
  return counted;
}

void CSafariManager::GetLocalStorage(std::map<std::string, int>& counts) {
  // Counting goes by extension, the prefix erase by prefix: every entry that
  // is not "http_" storage counts as "https".
  for (const std::string& relative : CountedLocalStorage())
    ++counts[relative.compare(0, 5, "http_") == 0 ? "http" : "https"];
}

void CSafariManager::GetCookies(std::map<std::string, int>& counts) { ReadCookies(counts); }

int CSafariManager::ReadCookies(std::map<std::string, int>& counts) {
  std::vector<platform::Cookie> cookies;
  const platform::CookieStore store(GetCookieStorePath());
  int systemError = 0;
  const platform::PlistError err = store.Load(&cookies, &systemError);
  if (err != platform::PlistError::None) {
    ZXLOG_WARN("cookie store %s unreadable: %s", store.path().c_str(), platform::PlistErrorText(err));
    return PlistStoreFailure(store.path(), systemError);
  }
  for (const platform::Cookie& cookie : cookies)
    if (!cookie.domain.empty()) ++counts[cookie.domain];
  return 0;
}

CleanResult CSafariManager::Clean(const ST_ItemInfo& item, const CleanOptions& how) {
  if (item.nFirstType != FIRST_SCAN_PRIVACY || item.nSecondType != SECOND_SCAN_ONLINE_TRACES ||
      item.nThirdType != THIRD_SCAN_SAFARI) {
    ZXLOG_INFO("ERR: CSafariManager clean FirstLayerType = %d, SecondLayerType = %d, ThirdLayerType = %d",
               static_cast<int>(item.nFirstType), static_cast<int>(item.nSecondType),
               static_cast<int>(item.nThirdType));
    return CLEAN_RESULT_WRONG_ITEM;
  }
  if (how.ThroughTaskServer()) return CClientProcess::GetInstance().ExcuteCleanTask(&item);
  const int kind = item.nFourthType;
  // Safari rewrites its files while it runs; the cookie store is shared
  // with other programs and may be changed at any time.
  if (kind != SAFARI_DATA_COOKIES && SafariRuns()) return CLEAN_RESULT_APP_RUNNING;
  if (const int err = BeforeFirstChange()) return CleanResult::FromCode(err);
  switch (kind) {
    case SAFARI_DATA_HTML5_STORAGE: {
      // Both prefixes are tried even when the first fails, so one stuck entry
      // does not keep the rest; then whatever the count took in besides
      // (storage of other schemes, "file__0", nested entries) goes too, so
      // the erase covers every entry the item counted.
      const int http = DelLocalStorage(eLocalStorageHttp);
      const int https = DelLocalStorage(eLocalStorageHttps);
      const int counted = DelCountedLocalStorage();
      return CleanResult::FromCode(FirstFailure({http, https, counted}));
    }
    case SAFARI_DATA_AUTOFILL_VALUES:
      return CCheckFile::DeleteFile(GetFormValuesPath(), false);
    case SAFARI_DATA_LAST_SESSION:
      return DelLastSession();
    case SAFARI_DATA_BROWSING_HISTORY:
      return CleanResult::FromCode(DelBrowseHistory());
    case SAFARI_DATA_COOKIES: {
      std::map<std::string, int> counts;
      if (const int unread = ReadCookies(counts)) return CleanResult::FromCode(unread);
      std::vector<std::string> domains;
      for (const auto& entry : counts) domains.push_back(entry.first);
      return CleanResult::FromCode(DelCookieByDomain(domains));
    }
    case SAFARI_DATA_DOWNLOAD_HISTORY:
      return CCheckFile::DeleteFile(GetDownloadsPath(), false);
    default:
      return CLEAN_RESULT_WRONG_ITEM;
  }
}

int CSafariManager::DelLocalStorage(const eLocalStoragePrefix& prefix) {
  switch (prefix) {
    case eLocalStorageHttp:
      return DelLocalStorageByPrefix("http_");
    case eLocalStorageHttps:
      return DelLocalStorageByPrefix("https_");
    default:
      return CLEAN_RESULT_WRONG_ITEM;
  }
}

int CSafariManager::DelLocalStorageByPrefix(const std::string& prefix) {
  if (prefix.empty()) return CLEAN_RESULT_WRONG_ITEM;
  const std::string folder = GetLocalStroagePath();
  UniqueDir dir = UniqueDir::Open(folder.c_str());
  if (!dir) {
    const int err = errno;
    if (err == ENOENT) return 0;  // no storage: nothing to erase
    ZXLOG_ERROR("ERR: local storage folder %s unreadable: %s", folder.c_str(), strerror(err));
    return CleanResultOfStoreFailure(err);
  }
  // An entry whose path below the folder starts with the prefix is a
  // top-level entry with that prefix or lies inside one, so removing the
  // matching top-level entries (folders as whole trees) removes them all.
  // Names are gathered first: a folder that changes while it is listed may
  // skip entries.
  std::vector<std::string> names;
  while (struct dirent* entry = ::readdir(dir.get()))
    if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) == 0) names.emplace_back(entry->d_name);
  int first = 0;
  for (const std::string& name : names) {
    const std::string path = folder + "/" + name;
    struct stat st;
    const bool isFolder = ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    const int err = CCheckFile::DeleteFile(path, isFolder).SystemError();
    if (err != 0) {
      // An entry's name holds its site's address: private, never logged.
      ZXLOG_ERROR("ERR: remove a local storage entry failed: %s", strerror(err));
      if (first == 0) first = err;
    }
  }
  return first;
}

int CSafariManager::DelCountedLocalStorage() {
  const std::string folder = GetLocalStroagePath();
  int first = 0;
  for (const std::string& relative : CountedLocalStorage()) {
    // SQLite's companion files hold the same storage's pages.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
      const std::string path = folder + "/" + relative + suffix;
      struct stat st;
      if (::lstat(path.c_str(), &st) != 0) continue;  // gone with a folder removed before
      const int err = CCheckFile::DeleteFile(path, S_ISDIR(st.st_mode)).SystemError();
      if (err != 0) {
        ZXLOG_ERROR("ERR: remove a local storage entry failed: %s", strerror(err));
        if (first == 0) first = err;
      }
    }
  }
  // What the next scan would count is what was not erased.
  const std::vector<std::string> left = CountedLocalStorage();
  if (left.empty()) return 0;
  ZXLOG_ERROR("ERR: %zu local storage entries of %s not erased", left.size(), folder.c_str());
  return CleanResultOfStoreFailure(first);
}

CleanResult CSafariManager::DelLastSession() {
  const std::string path = GetLastSessionPath();
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return CleanResult::OfErrno(ENOENT);
  return CCheckFile::DeleteFile(path, false);
}

int CSafariManager::DelBrowseHistory() {
  const std::string path = GetHistoryDbPath();
  CSqliteDatabase db;
  switch (db.OpenReadWrite(path)) {
    case CSqliteDatabase::OpenResult::Missing:
      return 0;  // no history kept: nothing to erase
    case CSqliteDatabase::OpenResult::Failed:
      ZXLOG_ERROR("ERR: open Safari history %s: %s", path.c_str(), db.LastError().c_str());
      return db.LastFailureAsCleanResult(SafariRuns);
    case CSqliteDatabase::OpenResult::Ok:
      break;
  }
  // Visits name their item; the items hold the addresses and titles; the
  // topic tags (newer Safari versions) are drawn from them. All go together
  // or not at all, the freed pages are overwritten, then the file is
  // rebuilt and the log emptied so that nothing erased, now or by Safari
  // before, stays readable in the file or beside it.
  switch (db.EraseTables({"history_visits", "history_items"}, {"history_items_to_tags", "history_tags"})) {
    case CSqliteDatabase::EraseResult::Done:
      return 0;
    case CSqliteDatabase::EraseResult::Failed:
      ZXLOG_ERROR("ERR: erase Safari history %s: %s", path.c_str(), db.LastError().c_str());
      return db.LastFailureAsCleanResult(SafariRuns);
    case CSqliteDatabase::EraseResult::Incomplete:
      break;
  }
  ZXLOG_ERROR("ERR: Safari history erase incomplete in %s: %s", path.c_str(), db.LastError().c_str());
  return db.LastFailureAsCleanResult(SafariRuns);
}

int CSafariManager::DelCookieByDomain(const std::vector<std::string>& domains) {
  if (domains.empty()) return 0;  // no cookie with a domain: nothing to erase
  const platform::CookieStore store(GetCookieStorePath());
  size_t removed = 0;
  int systemError = 0;
  const platform::PlistError err =
      store.DeleteByDomain(std::set<std::string>(domains.begin(), domains.end()), &removed, &systemError);
  if (err != platform::PlistError::None) {
    ZXLOG_ERROR("ERR: erase cookies in %s: %s", store.path().c_str(), platform::PlistErrorText(err));
    return PlistStoreFailure(store.path(), systemError);
  }
  return 0;
}
