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
  // 0 forgotten, or not remembered any more (no entry under that key, no
  // "KnownNetworks", no preferences file); CLEAN_RESULT_WRONG_ITEM a wrong
  // item (no key among them); CLEAN_RESULT_CHANGED the key names another
  // network or kind now (kept); when the preferences cannot be read or
  // rewritten (PlistStoreFailure), the file unchanged: the system's errno
  // (EACCES without root rights, EROFS, ENOSPC),
  // CLEAN_RESULT_NOT_REGULAR_FILE for a folder in the file's place, else
  // CLEAN_RESULT_NOT_FINISHED (malformed).
  // A NetworkManager item (kPrivacyFlagNetworkManager) carries the name in
  // strPath and strName and the connection's UUID in strId; a clean deletes
  // that connection, and only while it is a Wi-Fi connection of that name:
  // 0 deleted; CLEAN_RESULT_CHANGED no Wi-Fi connection of that UUID and
  // name any more; CLEAN_RESULT_NOT_FINISHED NetworkManager could not be
  // asked, or nmcli refused the delete (as it does without root rights).
  CleanResult Clean(const ST_ItemInfo& item, const CleanOptions& how) override;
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
