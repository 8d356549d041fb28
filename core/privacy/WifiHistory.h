// The Wi-Fi networks the system remembers, from its airport preferences:
// one item per network, open or secure; cleaning an item makes the system
// forget that network.
//
// The preferences belong to the system, so the front end sends these cleans
// to the task server, which runs them as root. Made by the privacy scanner
// for one scan step and again for each clean; runs on the caller's thread.
#pragma once

#include <string>

#include "FileScanner.h"
#include "util/SmartScan.h"

class CWifiHistory : public CFileScanner, public ISmartScanCallback {
 public:
  CWifiHistory();
  ~CWifiHistory() override;

  // Items carry the network's name in strPath and its key in
  // "KnownNetworks" in strId; a clean removes that one entry. Clean results:
  // 0 forgotten (or already not remembered under that key with that name
  // and kind); -1 a wrong item (no key among them), or preferences without
  // "KnownNetworks" (also when unreadable); -2 the rewrite failed (as it
  // does without root rights), the file unchanged.
  int Clean(void* item, bool bRoot) override;
  // Sends {1, 1011, kind, 3000} with the record.
  void SendScanningCallback(int kind, void* data) override;
  int DoScan(std::string path) override;
  bool OnSmartScanCallback(int kind, void* data) override;

  void ScanWifiHistoryData();

  // The system's airport preferences file.
  static std::string PreferencesPath();
};
