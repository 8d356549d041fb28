// The Wi-Fi networks the system remembers: those of its airport preferences,
// then NetworkManager's Wi-Fi connections (platform/NetworkManager.h); one
// item per network, open or secure; cleaning an item makes the system
// forget that network.
//
// Both belong to the system, so the front end sends these cleans to the
// task server, which runs them as root. Made by the privacy scanner for one
// scan step and again for each clean; runs on the caller's thread.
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
  // A NetworkManager item (kPrivacyFlagNetworkManager) carries the name in
  // strPath and strName and the connection's UUID in strId; a clean deletes
  // that connection, and only while it is a Wi-Fi connection of that name:
  // 0 deleted; -1 no such Wi-Fi connection, or NetworkManager could not be
  // asked; -2 nmcli refused the delete (as it does without root rights).
  int Clean(void* item, bool bRoot) override;
  // Sends {1, 1011, kind, 3000} with the record.
  void SendScanningCallback(int kind, void* data) override;
  int DoScan(std::string path) override;
  bool OnSmartScanCallback(int kind, void* data) override;

  void ScanWifiHistoryData();

  // The system's airport preferences file.
  static std::string PreferencesPath();

 private:
  void ScanAirportPreferences();
  void ScanNetworkManager();
  static int ForgetConnection(const ST_BaseData& record);
};
