// The engine's factory: makes and destroys scanners, drops what the
// scanners keep between a scan and its cleans when told the results are
// gone, and takes over the duplicate groups and the listed files'
// identities another process's scan reported. Stateless; one instance
// lives for the whole process.
#pragma once

#include "BrevoxCore/ScanInterfaces.h"

class CBrevoxMgr : public IBrevoxMgr {
 public:
  IFileScanner* CreateScanner(ENFirstLevelScanType type, CCallBack* callback) override;
  void DestroyScanner(IFileScanner* scanner) override;
  void HoldScanTrace() override;
  void ReleaseScanTrace(bool keep, const std::string& note) override;
  void ForgetScanResults(ENFirstLevelScanType type) override;
  bool AdoptDuplicateGroup(const std::vector<ST_BaseData>& items) override;
  bool GetListedFile(ENFirstLevelScanType type, const std::string& path, ST_ListedFile* out) override;
  bool AdoptListedFile(ENFirstLevelScanType type, const ST_ListedFile& file) override;
  std::function<void(const std::string& text)> SetErrorOutputWriter(
      std::function<void(const std::string& text)> writer) override;

  static CBrevoxMgr& Instance();
};
