// Google Chrome's traces in the default profile: the last session, the
// browsing and download history, the caches (shown as HTML5 storage), the
// autofill values and the cookies. The profile is looked for at both of its
// places: the macOS one under ~/Library and the Linux one
// ($XDG_CONFIG_HOME/google-chrome, its caches in $XDG_CACHE_HOME/
// google-chrome); each kind is one item whose count covers both, and an
// erase takes the kind at both.
//
// Chrome runs when a process of the user is "Google Chrome" or has the
// executable /opt/google/chrome/chrome (ChromeRuns()).
//
// Counts and deletes rows of Chrome's databases and leaves the database
// files in place. Made by the privacy scanner for one scan step, and again
// for each Chrome item that is cleaned; runs on the caller's thread. The
// home folder is the user's the process runs as (no argument).
#pragma once

#include <string>
#include <vector>

#include "FileScanner.h"

class CSqliteDatabase;

class CGoogleManager : public CFileScanner {
 public:
  CGoogleManager();
  ~CGoogleManager() override;

  // Clean results: 0 done (also when the database is missing: nothing to
  // erase); 1 the delete statement failed, or the file could not be rebuilt
  // after the delete, or another program's open read keeps the old pages in
  // the database's write-ahead log (logged; the rows are gone, a later
  // clean finishes the rebuild); -2 the
  // database exists but cannot be opened; -1 Chrome runs (history,
  // downloads, autofill) or the item is not a Chrome item; for caches and
  // last session CCheckFile's result. The browsing history takes the rows
  // of every table that holds the same addresses and searches, the
  // download history the downloads' address chains, in one transaction.
  // Always in this process: the root flag is not used.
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
  int QueryNumberBySqlite(const std::vector<std::string>& paths, const char* sql, const ENFourthLevelScanType& kind);

  // Whether Google Chrome runs for the calling user (either executable).
  static bool ChromeRuns();
  // Runs a fixed delete statement; result as Clean's for databases.
  int DeleteTable(const char* path, const char* sql);
  // Empties table and those of related that exist, in one transaction;
  // result as DeleteTable's.
  int EraseTables(const char* path, const std::string& table, const std::vector<std::string>& related);

 private:
  // Opens a database for an erase: 0 (db not open when there is none), -2
  // (logged) when it cannot be opened.
  static int OpenForErase(const char* path, CSqliteDatabase& db);
  // Rebuilds the file and empties the log after an erase (so that no old
  // page keeps erased text): 0, or 1 (logged) when it cannot be done.
  static int RebuildAfterErase(const char* path, CSqliteDatabase& db);
  // Logs why the erased rows stay readable; 1.
  static int EraseIncomplete(const char* path, CSqliteDatabase& db);
  // One place of the default profile: its folder and its caches' folder.
  struct Place {
    std::string profile;
    std::string caches;
  };
  // The macOS place, then the Linux one, for the scan's home folder.
  std::vector<Place> Places();
  // The file of that name in each place's profile, in Places() order.
  std::vector<std::string> ProfileFiles(const char* name);
  // Runs the erase on each file; the first failure, else 0. Every file is
  // tried: one place's failure keeps no other place's data.
  template <class Erase>
  static int EraseEach(const std::vector<std::string>& files, Erase erase);
  // One database step: -1 when stopped; 0 while Chrome runs if asked to wait.
  int ScanTable(const char* database, const char* sql, ENFourthLevelScanType kind, bool waitForChrome);
  // Sends one item {1, second, third, fourth} with the record.
  void ReportItem(ENSecondLevelScanType second, ENThirdLevelScanType third, ENFourthLevelScanType fourth,
                  ST_BaseData* record);
};
