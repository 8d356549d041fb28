// Plug-in and extension scanner: internet plug-ins, Spotlight importers,
// Quick Look generators, Safari extensions and dictionaries in the user's
// and the system's Library folders, one item per plug-in (first level 4,
// second level the kind of its folder). Cleaning an item deletes the plug-in.
//
// Runs on its caller's thread. A started scan is not stopped by Stop: the
// walk is short and always runs to its end.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "FileScanner.h"
#include "util/SmartScan.h"

class CPluginScanner : public CFileScanner, public ISmartScanCallback {
 public:
  CPluginScanner();
  ~CPluginScanner() override;

  int DoScan(std::string path) override;
  CleanResult Clean(const ST_ItemInfo& item, const CleanOptions& how) override;
  // CleanData until it succeeds, three attempts at most (CleanWithRetries):
  // that success, or the first attempt's result.
  CleanResult CleanTryData(const ST_ItemInfo* item, bool bRoot);
  // Deletes one plug-in: CLEAN_RESULT_WRONG_ITEM for an item that is not a
  // plug-in item, else the result of CCheckFile::DeleteFileByRule (a
  // missing plug-in counts as deleted).
  CleanResult CleanData(const ST_ItemInfo* item, bool bRoot);

  // The walker's callback: reports a plug-in and keeps the walker out of it.
  bool OnSmartScanCallback(int kind, void* data) override;
  // True when the extension (without the dot) is a plug-in's, ignoring case.
  static bool IsPlugin(const std::string& extension);

 private:
  // The plug-ins of the last scan, per kind in the order found.
  std::map<int, std::vector<ST_BaseData>> m_mapPluginInfo;
};
