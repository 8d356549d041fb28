// The traces of a browser of Chrome's family (Google Chrome, third level
// 2019, or Chromium, 2029: platform/ChromeFamily.h) in every profile of
// every install of it (platform::ChromeBrowserPlaces: macOS, the Linux
// packages, a Flatpak, a snap; platform::ChromeProfiles: "Default", "Profile
// 1", ... as the install's Local State lists them): the last session, the
// browsing and download history, the HTML5 storage (the local storage and
// the caches), the autofill values and the cookies. Each kind of each
// profile is one item: its record names the profile (strId, the profile's
// key "<install id>/<folder>"; strName, the name the user gave it; strPath,
// its folder), and an erase takes the kind in that profile alone, but for
// what the install's profiles share (segmentation_platform/ukm_db), which
// goes with any of their browsing histories.
//
// Where each kind lives, in each profile's folder:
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
//     "DIPS" (the sites visited), in the user-data folder's
//     "segmentation_platform/ukm_db" (every address with its query), and
//     the search engines the browser made by itself from sites the user
//     searched with their own forms ("Web Data"'s keywords:
//     EraseSiteSearchEngines below), and the sites' engagement scores in
//     "Preferences" (EraseChromeSiteEngagement);
//   - the download history: "History", and the copies Chrome restores it
//     from: "DownloadMetadata" and "shared_proto_db" (a LevelDB store of
//     records several features share, none of them the user's own: the
//     whole folder goes, Chrome makes it anew);
//   - the HTML5 storage: "Local Storage", "Session Storage", "IndexedDB",
//     "File System" (the sites' origin-private files), the service workers
//     ("Service Worker": the sites' registrations, the scripts they cached,
//     and what they stored through the Cache API; with them the
//     notifications they showed, "Platform Notifications"; its
//     "CacheStorage" alone where an extension's service worker is
//     registered beside them, which the folder keeps too), the sites'
//     compression dictionaries ("Shared Dictionary") and "WebStorage"
//     (the quota manager's list of the origins that held storage, and the
//     storage buckets), and the caches' "Cache" and "Code Cache" folders;
//   - the autofill values: "Web Data";
//   - the cookies: "Network/Cookies" (today's place) and "Cookies", and
//     with them what the network remembers of the sites (NetworkMemory):
//     "Reporting and NEL", "Trust Tokens" and "Network Persistent State",
//     in "Network" and at the profile's top.
//
// The browser keeps its databases, its session, its cookies and its local
// storage in use while it runs and writes what it holds in memory back over
// an erase: while it runs on an install, those kinds of the install's
// profiles are neither read nor erased (an erase reports
// CLEAN_RESULT_APP_RUNNING and changes nothing), and the HTML5 storage is
// its cache folders only (the item then carries kPrivacyFlagCachesOnly, and
// its erase, whenever it runs, takes the cache folders only: the local
// storage was not shown). Whether it runs on an install is
// platform::ChromeBrowserPlaceInUse: the install's lock held, or a process
// of the browser's executables (InstallRuns()).
//
// Deletes rows of Chrome's databases and leaves the database files in
// place, but for the network's memory of the sites, which the browser makes
// anew: those databases go whole. Made by the privacy scanner for one scan step, and again for each
// item of its browser that is cleaned; runs on the caller's thread. The home
// folder is the user's the process runs as unless SetScanUserDir gives one.
#pragma once

#include <string>
#include <vector>

#include <platform/ChromeFamily.h>
#include <platform/ChromeProfiles.h>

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
  // CLEAN_RESULT_APP_RUNNING when the browser runs on the profile's install
  // (every kind but the HTML5 storage; for that one when its local
  // storage, which was shown, had to stay); CLEAN_RESULT_WRONG_ITEM for an
  // item that is not this browser's or names no profile of its installs;
  // for the last session, the storage folders and the download records'
  // copies CCheckFile's result; the errno value of BeforeFirstChange when
  // it refuses. The browsing history takes the rows of every table
  // that holds the same addresses and searches, in each of its databases,
  // the download history the downloads' address chains; each database in
  // one transaction; a browsing history erased whose sites' scores stayed
  // in "Preferences" (it could not be read or rewritten) answers
  // CLEAN_RESULT_DONE_SETTINGS_KEPT, a success. Always in this process:
  // how.as is not used.
  CleanResult Clean(const ST_ItemInfo& item, const CleanOptions& how) override;
  int DoScan(std::string path) override;

  // Each step, on the profile DoScan reads: -1 the scan was stopped, 0
  // nothing reported, 1 reported.
  int ScanLastSession();
  int ScanBrowseHistory();
  int ScanDownloadHistory();
  int ScanLocalStorage();
  int ScanAutoFillCorrections();
  int ScanCookies();

  // Counts the rows of those of the tables each database has and reports
  // the kind of the profile being read once when there are any (then 1),
  // also, with kPrivacyFlagUnreadable, when a database is locked by another
  // program or damaged. Each database is opened read-only and never made.
  int QueryNumberBySqlite(const std::vector<std::string>& paths, const std::vector<std::string>& tables,
                          const ENFourthLevelScanType& kind);

  // Whether the browser runs on any install in the scan's home (a lock
  // held, or one of its executables for the calling user).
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
  // One profile of one install.
  struct Profile {
    platform::ChromeBrowserPlace install;
    std::string key;     // platform::ChromeProfileKey: names it in records
    std::string name;    // the name the user gave it
    std::string folder;  // its folder in the install's user-data folder
    std::string caches;  // its folder in the install's caches folder
  };
  Profile MakeProfile(const platform::ChromeBrowserPlace& install, const platform::ChromeProfile& profile) const;
  // The profile an item names (its record's strId); false (logged) when it
  // names none of this browser's installs, or a link or a file stands in
  // its folder's place.
  bool ProfileOfItem(const ST_ItemInfo& item, Profile* profile);
  // The erase of one kind (3001 to 3006) in the profile; flag: the item's.
  int CleanProfile(const Profile& profile, ENFourthLevelScanType kind, int32_t flag);
  // Whether the browser runs on the profile's install.
  bool InstallRuns(const Profile& profile);
  // The file of that name in the profile.
  static std::string ProfileFile(const Profile& profile, const char* name);
  // The cookie databases of the profile, today's before the older one.
  static std::vector<std::string> CookieFiles(const Profile& profile);
  // What the network remembers of the sites, in "Network" and at the
  // profile's top: the Network Error Logging and Private State Token
  // databases with their journals, the servers' JSON file and the copies of
  // it a write cut short left beside it. Whether each exists is not looked
  // at, but for the copies, found by their names; a folder whose place
  // holds a link or a file gives none.
  static std::vector<std::string> NetworkMemory(const Profile& profile);
  // The cookies' rows, then the network's memory of the sites, whole.
  int EraseCookies(const Profile& profile);
  // The folders of the profile's HTML5 storage: the cache folders, then,
  // unless cachesOnly, the local storage folders (with the service
  // workers' whole folder or their Cache API storage alone: ServiceWorkers).
  static std::vector<std::string> StorageFolders(const Profile& profile, bool cachesOnly);
  // What of the service workers the HTML5 storage takes: the whole
  // "Service Worker" folder with the notifications they showed ("Platform
  // Notifications"), unless an extension's service worker is registered
  // there (or the preferences that would say so cannot be read): then what
  // the sites stored through the Cache API alone.
  static std::vector<std::string> ServiceWorkers(const Profile& profile);
  // Runs the erase on each entry; the first failure, else 0. Every entry is
  // tried: one entry's failure keeps no other entry's data.
  template <class Entries, class Erase>
  static int EraseEach(const Entries& entries, Erase erase);
  // Files below the folders, breadth first, links never followed; each
  // reported as a progress item when asked. -1 when the scan was stopped.
  // The folders are walked one after the other.
  int CountFiles(const std::vector<std::string>& folders, bool reportProgress);
  int CountFilesBelow(const std::string& folder, bool reportProgress);
  // The last session's files and folders.
  int EraseLastSession(const Profile& profile);
  // The browsing history: History and the databases that copy it.
  int EraseBrowsingHistory(const Profile& profile);
  // Favicons: the icons of pages no bookmark of the profile names.
  int EraseFavicons(const Profile& profile);
  // The search engines the browser made by itself from the sites the user
  // searched with their own forms: "Web Data"'s keywords rows with
  // safe_for_autoreplace = 1, prepopulate_id = 0 and starter_pack_id = 0
  // (and no policy's), never the default engine (the preferences', or Web
  // Data's own record of it in older versions). The engines the browser
  // ships (prepopulated, the starter pack) carry safe_for_autoreplace too
  // and stay, as do those the user added or edited (0). Where the
  // preferences cannot be read, no engine goes (logged): the default one
  // is unknown.
  int EraseSiteSearchEngines(const Profile& profile);
  // The download history: History's tables, then the copies the browser
  // restores it from.
  int EraseDownloadHistory(const Profile& profile);
  // The HTML5 storage; cachesOnly: the item counted the caches alone.
  int EraseStorage(const Profile& profile, bool cachesOnly);
  // One database step on the profile being read: -1 when stopped; 0 while
  // Chrome runs on it.
  int ScanTable(const std::vector<std::string>& databases, const std::vector<std::string>& tables,
                ENFourthLevelScanType kind);
  // Sends one item {1, second, third, fourth} with the record; a kind's
  // record gets the profile being read.
  void ReportItem(ENSecondLevelScanType second, ENThirdLevelScanType third, ENFourthLevelScanType fourth,
                  ST_BaseData* record);
  void ReportKind(ENFourthLevelScanType fourth, ST_BaseData* record);

  platform::ChromeBrowser m_browser;
  // During a scan, the profile being read and whether the browser ran on
  // its install when the scan reached the install (the scan's thread
  // writes and reads them).
  const Profile* m_scanProfile = nullptr;
  bool m_chromeRunsThisScan = false;
  // During an erase, the install of the profile being erased: a database
  // held by another connection counts as held by the browser while it runs
  // there (DatabaseFailure).
  const Profile* m_cleanProfile = nullptr;
};
