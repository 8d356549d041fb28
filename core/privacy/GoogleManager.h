// The traces of a browser of Chrome's family (Google Chrome, third level
// 2019, or Chromium, 2029: platform/ChromeFamily.h) in its default
// profile: the last session, the browsing and download history, the HTML5
// storage (the local storage and the caches), the autofill values and the
// cookies. The profile is looked for at both of the browser's places: the
// macOS one under ~/Library and the Linux one ($XDG_CONFIG_HOME/google-chrome
// or chromium, its caches in $XDG_CACHE_HOME); each kind is one item whose
// count covers both, and an erase takes the kind at both.
//
// Where each kind lives, in each place's profile folder:
//   - the last session: the single files of older versions ("Last Session",
//     "Last Tabs", "Current Session", "Current Tabs") and the folders of
//     today's ("Sessions", "Sessions_Encrypted": Session_* and Tabs_*
//     files); listed as one entry when any of the files exists or any of
//     the folders holds a file, erased whole;
//   - the browsing history: "History" (the addresses counted, with every
//     table derived from them), and the copies Chrome keeps of its
//     addresses, titles and typed text in "Top Sites", "Shortcuts",
//     "Network Action Predictor", "Favicons" (but for the icons of
//     bookmarked pages, as Chrome's own "clear history" keeps them) and
//     "DIPS" (the sites visited), and in the user-data folder's
//     "segmentation_platform/ukm_db" (every address with its query);
//   - the download history: "History", and the copies Chrome restores it
//     from: "DownloadMetadata" and "shared_proto_db" (a LevelDB store of
//     records several features share, none of them the user's own: the
//     whole folder goes, Chrome makes it anew);
//   - the HTML5 storage: "Local Storage", "Session Storage", "IndexedDB",
//     "Service Worker/CacheStorage" (what sites stored through the Cache
//     API) and "WebStorage" (the quota manager's list of the origins that
//     held storage, and the storage buckets), and the caches' "Cache" and
//     "Code Cache" folders;
//   - the autofill values: "Web Data";
//   - the cookies: "Network/Cookies" (today's place) and "Cookies".
//
// The browser keeps its databases, its session, its cookies and its local
// storage in use while it runs and writes what it holds in memory back over
// an erase: while it runs, those kinds are neither read nor erased (an
// erase reports CLEAN_RESULT_APP_RUNNING and changes nothing), and the HTML5
// storage is its cache folders only (the item then carries
// kPrivacyFlagCachesOnly, and its erase, whenever it runs, takes the cache
// folders only: the local storage was not shown). Whether it runs is
// platform::ChromeBrowserRuns: a user-data folder's lock held, or a process
// of its executables (BrowserRuns()).
//
// Deletes rows of Chrome's databases and leaves the database files in
// place. Made by the privacy scanner for one scan step, and again for each
// item of its browser that is cleaned; runs on the caller's thread. The home
// folder is the user's the process runs as unless SetScanUserDir gives one.
#pragma once

#include <string>
#include <vector>

#include <platform/ChromeFamily.h>

#include "FileScanner.h"

class CSqliteDatabase;

class CGoogleManager : public CFileScanner {
 public:
  explicit CGoogleManager(platform::ChromeBrowser browser = platform::ChromeBrowser::kGoogleChrome);
  ~CGoogleManager() override;

  // Clean results: 0 done (also when the database is missing: nothing to
  // erase); where a database exists but cannot be opened, its delete fails
  // or the file cannot be rebuilt after the delete, what that comes to
  // (CSqliteDatabase::LastFailureAsCleanResult, logged): the system's errno
  // (a read-only file system, a full disk, a database the user may not
  // write), CLEAN_RESULT_NOT_REGULAR_FILE for a folder or a link in its
  // place, CLEAN_RESULT_APP_RUNNING when it is held while the browser runs,
  // else CLEAN_RESULT_NOT_FINISHED (damaged, held by another program, or
  // another program's open read keeps the old pages in the write-ahead log:
  // the rows are gone, a later clean finishes the rebuild);
  // CLEAN_RESULT_APP_RUNNING when the browser runs (every kind but the HTML5
  // storage; for that one when its local storage, which was shown, had to
  // stay); CLEAN_RESULT_WRONG_ITEM for an item that is not this browser's;
  // for the last session, the storage folders and the download records'
  // copies CCheckFile's result; the errno value of BeforeFirstChange when
  // it refuses. The browsing history takes the rows of every table
  // that holds the same addresses and searches, in each of its databases,
  // the download history the downloads' address chains; each database in
  // one transaction. Always in this process: the root flag is not used.
  int Clean(void* item, bool bRoot) override;
  int DoScan(std::string path) override;

  // Each step: -1 the scan was stopped, 0 nothing reported, 1 reported.
  int ScanLastSession();
  int ScanBrowseHistory();
  int ScanDownloadHistory();
  int ScanLocalStorage();
  int ScanAutoFillCorrections();
  int ScanCookies();

  // Runs a fixed count statement on each database that is opened read-only
  // and never created; reports the kind once when the total is above 0
  // (then 1), also, with kPrivacyFlagUnreadable, when a database is locked
  // by another program or damaged.
  // Counts the rows of those of the tables each database has and reports
  // the kind when there are any (or a database is locked or damaged).
  int QueryNumberBySqlite(const std::vector<std::string>& paths, const std::vector<std::string>& tables,
                          const ENFourthLevelScanType& kind);

  // Whether the browser runs on the scan's home (its profile's lock, or
  // one of its executables for the calling user).
  bool BrowserRuns();
  // The item's third level: THIRD_SCAN_CHROME or THIRD_SCAN_CHROMIUM.
  ENThirdLevelScanType ThirdLevel() const;
  // Runs a fixed delete statement; result as Clean's for databases.
  int DeleteTable(const char* path, const char* sql);
  // Empties the required tables and those of related that exist, in one
  // transaction, then rebuilds the file; result as DeleteTable's.
  int EraseTables(const char* path, const std::vector<std::string>& required,
                  const std::vector<std::string>& related);

 private:
  // Opens a database for an erase: 0 (db not open when there is none), or
  // DatabaseFailure (logged) when it cannot be opened.
  int OpenForErase(const char* path, CSqliteDatabase& db);
  // What the last failure on a database of this browser comes to, as
  // Clean's result.
  int DatabaseFailure(const CSqliteDatabase& db);
  // Rebuilds the file and empties the log after an erase (so that no old
  // page keeps erased text): 0, or DatabaseFailure (logged) when it cannot
  // be done.
  int RebuildAfterErase(const char* path, CSqliteDatabase& db);
  // Logs why the erased rows stay readable; DatabaseFailure.
  int EraseIncomplete(const char* path, CSqliteDatabase& db);
  // One place of the default profile: its folder, its caches' folder, and
  // the user-data folder that holds it.
  struct Place {
    std::string profile;
    std::string caches;
    std::string userData;
  };
  // The macOS place, then the Linux one, for the scan's home folder.
  std::vector<Place> Places();
  // The file of that name in each place's profile, in Places() order.
  std::vector<std::string> ProfileFiles(const char* name);
  // The cookie databases of every place, today's before the older one.
  std::vector<std::string> CookieFiles();
  // The folders of the HTML5 storage of every place: the cache folders,
  // then, unless cachesOnly, the local storage folders.
  std::vector<std::string> StorageFolders(bool cachesOnly);
  // Runs the erase on each entry; the first failure, else 0. Every entry is
  // tried: one place's failure keeps no other place's data.
  template <class Entries, class Erase>
  static int EraseEach(const Entries& entries, Erase erase);
  // Files below the folders, breadth first, links never followed; each
  // reported as a progress item when asked. -1 when the scan was stopped.
  // The folders are walked one after the other.
  int CountFiles(const std::vector<std::string>& folders, bool reportProgress);
  int CountFilesBelow(const std::string& folder, bool reportProgress);
  // The browsing history: History and the databases that copy it.
  int EraseBrowsingHistory();
  // Favicons: the icons of pages no bookmark of the profile names.
  int EraseFavicons(const Place& place);
  // The download history: History's tables, then the copies the browser
  // restores it from.
  int EraseDownloadHistory();
  // The HTML5 storage; cachesOnly: the item counted the caches alone.
  int EraseStorage(bool cachesOnly);
  // One database step: -1 when stopped; 0 while Chrome runs.
  int ScanTable(const std::vector<std::string>& databases, const std::vector<std::string>& tables,
                ENFourthLevelScanType kind);
  // Sends one item {1, second, third, fourth} with the record.
  void ReportItem(ENSecondLevelScanType second, ENThirdLevelScanType third, ENFourthLevelScanType fourth,
                  ST_BaseData* record);

  platform::ChromeBrowser m_browser;
  // Whether the browser ran when the current scan began (the scan's thread
  // writes and reads it).
  bool m_chromeRunsThisScan = false;
};
