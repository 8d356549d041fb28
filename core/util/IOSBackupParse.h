// Recognises an iOS device backup folder by its marker files and reads its
// manifest (binary or XML property list) into a backup record.
//
// A parser is made on the caller's stack for one folder and dropped after
// Parse; it runs on the caller's thread (the junk scan).
#pragma once

#include <string>

#include "BrevoxCore/ScanRecords.h"

class CIOSBackupParse : public ST_BaseData {
 public:
  // An empty record that owns a fresh ST_BackupData.
  CIOSBackupParse();

  // True when one of the marker files exists in folder.
  static bool IsItunesBackupDir(const std::string& folder);

  // False (out untouched) when folder is not a device backup. Otherwise
  // reads what the manifest gives (an unreadable manifest leaves the device
  // fields empty), copies the record into out (making out's backup record
  // when it has none) and returns true.
  bool Parse(const std::string& folder, ST_BaseData* out);

  // Reads the manifest of strPath into this record; false when the manifest
  // is missing or stops making sense before its end (fields read up to that
  // point stay filled).
  bool ParseManifest();
};
