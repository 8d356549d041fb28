// Safari's traces of one user: HTML5 local storage, form values, the last
// session, the browsing history, the cookies and the download list.
//
// A scan reports one item per kind carrying only a count; a clean erases the
// whole kind. Made by the privacy scanner for one scan step, and again for
// each Safari item that is cleaned; runs on the caller's thread.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "FileScanner.h"
#include "util/SmartScan.h"

// The kinds, numbered as the fourth level of their items.
enum ENScanSafariDataType : int {
  SAFARI_DATA_ALL = 3000,
  SAFARI_DATA_HTML5_STORAGE = 3001,
  SAFARI_DATA_AUTOFILL_VALUES = 3002,
  SAFARI_DATA_LAST_SESSION = 3003,
  SAFARI_DATA_BROWSING_HISTORY = 3004,
  SAFARI_DATA_COOKIES = 3005,
  SAFARI_DATA_DOWNLOAD_HISTORY = 3006,
};

// Which local-storage entries an erase takes, by the start of their names.
enum eLocalStoragePrefix : int {
  eLocalStorageNone = 0,
  eLocalStorageHttp = 1,   // "http_"
  eLocalStorageHttps = 2,  // "https_"
};

// One entry of Safari's download list (Downloads.plist): its
// "DownloadEntryIdentifier" and "DownloadEntryPath", each empty when missing
// or not a string.
struct SafariDownloadEntry {
  std::string identifier;
  std::string path;
};
// The entries of the download list at plistPath, in the list's order. A
// missing list gives none silently; an unreadable one gives none and a log
// line. Shared by the download-history count and the junk scanner, which
// lists only the downloads Safari names.
std::vector<SafariDownloadEntry> ReadSafariDownloadList(const std::string& plistPath);

class CSafariManager : public CFileScanner, public ISmartScanCallback {
 public:
  explicit CSafariManager(std::string home);
  ~CSafariManager() override;

  // Clean results: 0 done (also when nothing of the kind is left: no
  // storage, no history database, no cookie with a domain); CLEAN_RESULT_APP_RUNNING
  // while Safari runs (every kind but cookies), or when it holds the history
  // database; ENOENT when there is no last session to remove;
  // CLEAN_RESULT_WRONG_ITEM for an item that is not Safari's; for a failed
  // erase, the system's errno where the system refused (a local storage
  // entry that cannot be deleted, a history database or cookie store that
  // cannot be opened or written: CSqliteDatabase::LastFailureAsCleanResult),
  // CLEAN_RESULT_NOT_REGULAR_FILE for a folder or a link where the history
  // database or a folder where the cookie store should be
  // (PlistStoreFailure), else CLEAN_RESULT_NOT_FINISHED (a damaged database
  // or cookie store, a storage entry the scan counts still there for no
  // reason of the system's); for the last session, form values and the
  // download list, CCheckFile::DeleteFile's result.
  CleanResult Clean(const ST_ItemInfo& item, const CleanOptions& how) override;
  void SendScanningCallback(int kind, void* data) override;
  int DoScan(std::string path) override;
  // Reports one kind; data as HandlerScanCallBackData takes it. Always true.
  bool OnSmartScanCallback(int kind, void* data) override;

  // SAFARI_DATA_ALL resets the list to every kind in order; a single kind is
  // appended once; other values are ignored.
  void AddScanDataType(ENScanSafariDataType type);

  // Fills the item of one kind. data: for 3001 and 3005 a
  // std::map<std::string, int>* whose values are summed; for 3006 a
  // std::map<std::string, std::string>* whose entries are counted; unused
  // for the others.
  void HandlerScanCallBackData(ST_ItemInfo& item, int kind, void* data);

  bool GetLastSession(std::string& name);
  // Rows of history_visits; 0 when the database is missing or unreadable
  // (the scan's item then carries kPrivacyFlagUnreadable).
  int GetBrowseHistory();
  // Download identifier -> path; the first entry of an identifier wins.
  void GetDownloadHistory(std::map<std::string, std::string>& entries);
  // "http" / "https" -> number of ".localstorage" entries.
  void GetLocalStorage(std::map<std::string, int>& counts);
  // Domain -> number of cookies; cookies without a domain are left out.
  void GetCookies(std::map<std::string, int>& counts);

  // The erasers answer clean results, as Clean's.
  // 0, ENOENT when there is none, or CCheckFile::DeleteFile's result.
  CleanResult DelLastSession();
  int DelBrowseHistory();
  // CLEAN_RESULT_WRONG_ITEM for eLocalStorageNone or an empty prefix; else
  // 0, or the first errno of an entry that could not be removed.
  int DelLocalStorage(const eLocalStoragePrefix& prefix);
  int DelLocalStorageByPrefix(const std::string& prefix);
  // Removes every entry the count takes in (GetLocalStorage), whatever its
  // name starts with, with SQLite's companion files beside it. 0 when none
  // is left to count (also when there is no storage).
  int DelCountedLocalStorage();
  // Removes the cookies of those domains; 0 also for no domain at all.
  int DelCookieByDomain(const std::vector<std::string>& domains);

  std::string GetSafariPath();
  std::string GetLastSessionPath();
  std::string GetLocalStroagePath();

 private:
  std::string GetHistoryDbPath();
  std::string GetFormValuesPath();
  std::string GetDownloadsPath();
  std::string GetCookieStorePath();
  // The ".localstorage" entries below the storage folder, at any depth, as
  // paths relative to it: what GetLocalStorage counts.
  std::vector<std::string> CountedLocalStorage();
  // GetBrowseHistory; unreadable tells a database that exists but is locked
  // by another program or damaged (the count is then 0).
  int CountBrowseHistory(bool& unreadable);
  // GetCookies, answering 0 or, for a store that cannot be read, a clean
  // result as Clean's (logged).
  int ReadCookies(std::map<std::string, int>& counts);

  // The kinds DoScan reports, in order.
  std::vector<ENScanSafariDataType> m_vecScanDataType;
};
