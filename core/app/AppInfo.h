// CAppInfo: one installed application as the application manager shows it:
// its bundle, seven values of its Info.plist, the keywords its leftovers are
// recognised by, its install and last-used times, and the files found for it
// per kind (the bundle and its leftovers).
//
// Owned by the scanner that reported it (the item's pData points into it) or
// by the uninstall that built it. Used on one thread at a time.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BrevoxCore/ScanRecords.h"
#include "app/AppFileTypes.h"
#include "app/AppLeftoverIndex.h"

namespace platform {
class PlistDocument;
}
class CRootScanAccess;

// The value of a top-level key of a property-list dictionary when it is a
// string; empty for an absent key or a value of another type.
std::string DictGetValue(const platform::PlistDocument& dict, const std::string& key);

class CAppInfo {
 public:
  CAppInfo();
  ~CAppInfo();
  CAppInfo(const CAppInfo&) = delete;
  CAppInfo& operator=(const CAppInfo&) = delete;

  // Reads the application at bundlePath: its Info.plist values, a new
  // identifier, its install and last-used times. False (with a log line)
  // when the Info.plist cannot be read or names neither identifier nor name.
  bool Init(std::string bundlePath);
  bool ParseInfoPlit();
  // Reads the AppImage at path (a single executable file, see
  // AppImageFiles.h): its name from the file name (also its only keyword,
  // no identifier), a new identifier, its install time (birth, else
  // status change) and last use (access time). False when it is no
  // regular file.
  bool InitAppImage(const std::string& path);
  bool IsAppImage() const { return m_bAppImage; }

  // A new random identifier: 16 bytes as "%02X" joined by "-" (47 characters).
  static std::string GetUuid();
  // Last use of the application in Unix seconds, from the metadata tool
  // (mdls); 0 when the tool is missing or fails, or the application was
  // never opened.
  static int64_t GetLastOpenTime(std::string bundlePath);
  // The lower-cased bundle identifier and name of the bundle at bundlePath
  // (as GetID and GetName read them); empty when its Info.plist cannot be
  // read or has none.
  static ST_AppKeys ReadBundleKeys(const std::string& bundlePath);

  std::string GetID() const;       // CFBundleIdentifier
  std::string GetName() const;     // CFBundleDisplayName, else CFBundleName
  std::string GetExeName() const;  // CFBundleExecutable
  ST_BaseData* GetAppInfo() { return &m_stAppData; }
  const std::map<std::string, std::string>& GetInfoValues() const { return m_mapInfo; }
  const std::set<std::string>& GetKeywords() const { return m_setKeyword; }
  ST_AppKeys GetKeys() const;
  const AppFileMap& GetAppFiles() const { return m_mapAppFile; }

  // Rebuilds the file map and the reported size: the bundle (kind 0), then
  // the leftovers found for this application, then, for the developer
  // tools, the simulator folder under homeDir (not counted in the size).
  // countLeftovers false: the size is the bundle's alone (another copy of
  // the application is installed, so the uninstall of this one keeps the
  // leftovers). The reported record lists every file (pAppFiles). Writes
  // the result to the per-run application log.
  void ScanAppFile(const AppFileMap& leftovers, const std::string& homeDir, bool countLeftovers = true);

  // Looks again at what exists now (the bundle and its leftovers in the
  // table's folders, other installed applications' data left out) and
  // deletes it kind by kind, the bundle first, each file with the identity
  // CAppFileRemover gives it (access: the home's and the caller's). Stops
  // at the first failure and returns its code (a positive errno value).
  // A file left for its owner does not stop it, but makes the result EPERM
  // once the rest went; 0 when all went.
  int Uninstal(const AppFileConfigMap& table, const std::vector<ST_AppKeys>& installed,
               const CRootScanAccess& access);
  // For an AppImage the leftovers are looked for again by its own rules
  // (AppImageFiles.h); table and installed are not used.
  // Deletes the bundle alone (another copy keeps the data); 0, EPERM when
  // it is left for its owner, or the deletion's failure code.
  int UninstallBundleOnly(const CRootScanAccess& access);

 private:
  std::string m_strAppPath;
  std::string m_strInfoPlistPath;
  std::map<std::string, std::string> m_mapInfo;
  std::set<std::string> m_setKeyword;  // lower-cased identifier and name
  AppFileMap m_mapAppFile;
  ST_BaseData m_stAppData;  // owns its time record
  bool m_bAppImage = false;  // the "bundle" is one file
};
