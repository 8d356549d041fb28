// Application scanner: the applications on the user's Desktop and in
// /Applications with their leftover files, then the AppImages of
// ~/Applications and the desktop folder with theirs (AppImageFiles.h), one
// item per application (first level 3); cleaning an item uninstalls the
// application (an AppImage's "bundle" is its file).
//
// Runs on its caller's thread (the scan thread or the clean worker of the
// interface, a connection thread of the task server). A started scan is not
// stopped by Stop: it always runs to its end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <platform/PosixHandles.h>

#include "FileScanner.h"
#include "app/AppFileTypes.h"
#include "app/AppLeftoverIndex.h"

class CAppInfo;
class CRootScanAccess;

class CAppScanner : public CFileScanner {
 public:
  CAppScanner();
  ~CAppScanner() override;

  int DoScan(std::string path) override;
  CleanResult Clean(const ST_ItemInfo& item, const CleanOptions& how) override;
  // CleanData until it succeeds, three attempts at most (CleanWithRetries):
  // that success, or the first attempt's result.
  CleanResult CleanTryData(const ST_ItemInfo* item, bool bRoot);
  // Uninstalls the application of the item: CLEAN_RESULT_WRONG_ITEM for an
  // item that is not an application item, CLEAN_RESULT_CHANGED when it is
  // no longer the application the scan found (also when the bundle is
  // gone), else the first deletion failure (done when all went).
  // While another copy of the application stays installed (same bundle
  // identifier, or same name without one), only the bundle goes.
  CleanResult CleanData(const ST_ItemInfo* item, bool bRoot);

  // Reads the applications among the folder's own entries (level is not
  // used) and appends them to found, in directory order. False when the
  // folder cannot be opened.
  bool EnumApp(const std::string& folder, int level, std::vector<std::unique_ptr<CAppInfo>>* found);
  // True when a folder of that name is not listed as an application.
  static bool IsNeedFilterApp(const std::string& name);

  // The folders searched for leftovers, for the given home folder (each
  // scanner passes its own; the system folders lie under the system root).
  static AppFileConfigMap InitAppFileConfig(const std::string& homeDir);
  static void AddAppPossibleDir(AppFileConfigMap* table, enAppFileType type, std::string path, int level,
                                bool wholeNames = false);

  // The first application reported by this scanner with that identifier
  // (ignoring case), or null.
  CAppInfo* QueryAppInfoByID(const std::string& id);

 private:
  // The two folders listed for applications: the Desktop, then /Applications.
  std::vector<std::string> GetAppFolders();
  // The identifiers and names of every application bundle in those folders
  // and in /Applications/Utilities, filtered ones included: their data is
  // never another application's leftover.
  std::vector<ST_AppKeys> InstalledApps();
  struct InstalledBundle {
    std::string path;
    ST_AppKeys keys;
  };
  // The same bundles with their paths.
  std::vector<InstalledBundle> InstalledBundles();
  // Whether a bundle other than the one at bundlePath (another folder, not
  // the same one reached by another path) is a copy of the application.
  bool AnotherCopyInstalled(const std::string& bundlePath, const ST_AppKeys& keys);
  // The same among the bundles given (InstalledBundles, read once).
  static bool AnotherCopyIn(const std::vector<InstalledBundle>& installed, const std::string& bundlePath,
                            const ST_AppKeys& keys);

  // A folder listed for applications, opened as m_access reads it.
  UniqueFd OpenAppFolder(const std::string& folder) const;

  // Every application reported, in reporting order; items point into them.
  std::vector<std::unique_ptr<CAppInfo>> m_vecAppInfo;
  // How the current scan or uninstall reads and deletes (a root process
  // working for the home's user); null before the first.
  std::unique_ptr<CRootScanAccess> m_access;
};
