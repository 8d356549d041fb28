// Fixture builders for the junk scanner and the scanners that read the same
// kinds of data: real property lists (written by libplist, binary or XML),
// iOS backup folders with their manifests, autostart entries, a real SQLite
// document-revision database, and a full junk home and system tree.
//
// Everything is written below a testenv::FixtureEnv, whose settings point
// the engine at the fixture; nothing here touches the real home or system
// folders.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <plist/plist.h>

#include "LogCapture.h"
#include "TestEnv.h"

namespace log4cpp {
class Appender;
}
struct sqlite3;
class CCallBack;
class CDataFileScanner;

namespace junkfixture {

// Bytes the engine reports for a path: what du counts for it, a folder's
// own blocks included (testenv::TreeAllocatedBytes).
long long AllocatedBytes(const std::string& path);

// Writes a property list made with libplist; takes ownership of root.
void WritePlist(const std::string& path, plist_t root, bool binary);

// A device-backup manifest. Every field that is unset is left out.
struct ManifestFields {
  std::optional<bool> encrypted = true;
  bool encryptedAsText = false;   // "IsEncrypted" as a string instead of a boolean
  bool keyBag = true;             // "BackupKeyBag" data present
  std::optional<int32_t> date2001;  // "Date", seconds since 2001-01-01 UTC
  bool lockdown = true;
  std::string deviceName = "Test iPhone";
  std::string productType = "iPhone10,3";
  std::string productVersion = "16.1";
  std::string serialNumber = "F2LXK0ABCD";
  std::string udid = "00008030-001A2B3C4D5E6F70";
};
plist_t MakeManifest(const ManifestFields& fields);

// Creates a backup folder with Manifest.plist (binary or XML), Info.plist,
// Manifest.db and one data file; returns the folder.
std::string WriteDeviceBackup(const std::string& backupRoot, const std::string& name, const ManifestFields& fields,
                              bool binary);

// One 40-digit device-backup folder name per seed.
std::string BackupName(char seed);

// A login item: an XDG autostart entry <folder>/<fileName> with Type, Name
// and Exec in its [Desktop Entry] group, then extraLines as they are.
void WriteAutostartEntry(const std::string& folder, const std::string& fileName, const std::string& name,
                         const std::string& exec, const std::string& extraLines = "");
// An executable file (mode 0755) holding a shell script that exits.
void WriteProgram(const std::string& path);

// The document-revision database: one row per document and per version.
struct RevisionFile {
  std::string name;  // file_name; "" writes NULL
  std::string path;  // file_path; "" writes NULL
  long long storageId;
};
struct RevisionGeneration {
  long long storageId;
  long long size;
  std::string path;  // relative to the store
};
// Writes db.sqlite (WAL mode). With keepOpen the writer stays open, so the
// rows live only in the "-wal" file until the returned handle is closed;
// otherwise the database is closed (checkpointed, no "-wal" left) and null
// is returned.
struct SqliteCloser {
  void operator()(sqlite3* db) const;
};
std::unique_ptr<sqlite3, SqliteCloser> WriteRevisionDb(const std::string& dbPath, const std::vector<RevisionFile>& files,
                                                       const std::vector<RevisionGeneration>& generations,
                                                       bool keepOpen);

// Every file, folder and link under root with its content: "d", "f:<bytes>"
// or "l:<target>", keyed by the path relative to root.
std::map<std::string, std::string> TreeListing(const std::string& root);

// Collects the engine's log lines for the life of the object.
using LogCapture = testenv::LogCapture;

// Makes a junk scanner ready as the factory would (category list, callback)
// for the given home folder.
void SetUpJunkScanner(CDataFileScanner* scanner, CCallBack* callback, const std::string& home);

// One reported item as a test compares it.
using ItemKey = std::tuple<std::string, int, int, long long>;  // path, second, third, size

// The full junk fixture: a home and a system root with every category's
// folders, and the items a scan of it must report (progress items aside).
class JunkTree {
 public:
  JunkTree();
  testenv::FixtureEnv& env() { return m_env; }
  const std::string& home() const { return m_env.home(); }
  const std::string& sys() const { return m_env.sysroot(); }
  const std::string& root() const { return m_env.root(); }
  std::string backupRoot() const { return home() + "/Library/Application Support/MobileSync/Backup"; }
  std::string backupA() const { return backupRoot() + "/" + BackupName('a'); }
  std::string backupB() const { return backupRoot() + "/" + BackupName('b'); }
  std::string storeRoot() const { return sys() + "/.DocumentRevisions-V100/"; }
  std::string revisionDb() const { return storeRoot() + "db-V1/db.sqlite"; }
  // The user's and the system's autostart folders (the login items).
  std::string userAutostart() const { return home() + "/.config/autostart"; }
  std::string systemAutostart() const { return sys() + "/etc/xdg/autostart"; }

  // Writes the revision database (see WriteRevisionDb for keepOpen).
  std::unique_ptr<sqlite3, SqliteCloser> WriteRevisions(bool keepOpen);

  // The non-progress items of a scan at system version 10.13.
  std::set<ItemKey> ExpectedItems() const;

 private:
  void BuildSystemJunk();
  void BuildPreferences();
  void BuildITunesAndIOS();
  void BuildAppJunkTrashDownloads();
  void BuildOtherAndIgnored();
  void BuildApplications();
  std::string File(const std::string& path, size_t bytes);

  testenv::FixtureEnv m_env;
};

}  // namespace junkfixture
