/*
 * Builds a throwaway file tree for junk-scanner tests and lists the items a scan of it should
 * report. Free helpers write property lists through libplist, desktop autostart entries,
 * executable scripts and a SQLite revision database. JunkTree's constructor first sets platform
 * settings, then runs its Build steps and WriteRevisions, each writing under home(), sys(), root()
 * and related folders. ExpectedItems measures the allocated size of the same paths when it is
 * called, so it has to run after construction and after any later writes. SetUpJunkScanner
 * prepares a CDataFileScanner for a junk-only scan, and TreeListing snapshots a tree as a
 * comparable map.
 */
#include "JunkFixture.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>

#include <log4cpp/Category.hh>
#include <log4cpp/OstreamAppender.hh>
#include <log4cpp/PatternLayout.hh>
#include <platform/Settings.h>
#include <sqlite3.h>

#include "scan/DataFileScanner.h"

namespace fs = std::filesystem;

namespace junkfixture {
namespace {

// Runs one or more SQL statements. On failure it copies SQLite's message before freeing it and
// throws with the failing SQL appended, so a broken schema stops the fixture instead of leaving a
// half-built database.
void Exec(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string text = error ? error : "unknown";
    sqlite3_free(error);
    throw std::runtime_error("sqlite: " + text + " in " + sql);
  }
}

// An empty string becomes SQL NULL rather than '', which is how the revision rows with "" for name
// or path end up with NULL columns; SQLITE_TRANSIENT makes SQLite copy the text, so the string
// need not outlive the bind.
void BindTextOrNull(sqlite3_stmt* stmt, int index, const std::string& text) {
  if (text.empty())
    sqlite3_bind_null(stmt, index);
  else
    sqlite3_bind_text(stmt, index, text.c_str(), -1, SQLITE_TRANSIENT);
}

// Anything other than SQLITE_DONE throws; the reset afterwards lets the same prepared INSERT be
// rebound and stepped for the next row.
void StepOnce(sqlite3* db, sqlite3_stmt* stmt) {
  if (sqlite3_step(stmt) != SQLITE_DONE) throw std::runtime_error(std::string("sqlite insert: ") + sqlite3_errmsg(db));
  sqlite3_reset(stmt);
}

// plist_dict_set_item takes ownership of each value, so the returned dictionary owns everything
// passed in and one plist_free of the root (as WritePlist does) releases it all.
plist_t Dict(std::initializer_list<std::pair<const char*, plist_t>> items) {
  plist_t dict = plist_new_dict();
  for (const auto& item : items) plist_dict_set_item(dict, item.first, item.second);
  return dict;
}

}  // namespace

// Delegates to testenv::TreeAllocatedBytes; ExpectedItems uses it so expected sizes are measured
// on the written tree rather than taken from the byte counts passed to File.
long long AllocatedBytes(const std::string& path) { return testenv::TreeAllocatedBytes(path); }

// Serialises root as binary or XML and writes it to path; root is consumed here, so callers must
// not touch it afterwards. The string is built from data and length, not from a C string, because
// binary output can contain NUL bytes.
void WritePlist(const std::string& path, plist_t root, bool binary) {
  char* data = nullptr;
  uint32_t length = 0;
  if (binary)
    plist_to_bin(root, &data, &length);
  else
    plist_to_xml(root, &data, &length);
  // Freed before the null check so the tree is released even when serialisation produced nothing.
  plist_free(root);
  if (!data) throw std::runtime_error("libplist could not write " + path);
  std::string bytes(data, length);
  std::free(data);
  testenv::WriteFile(path, bytes);
}

// Each optional field decides whether its key appears at all, so an unset optional leaves the key
// out; encryptedAsText stores IsEncrypted as the string "yes" instead of a boolean, and Version is
// the only key always written.
plist_t MakeManifest(const ManifestFields& fields) {
  plist_t root = plist_new_dict();
  if (fields.encrypted)
    plist_dict_set_item(root, "IsEncrypted",
                        fields.encryptedAsText ? plist_new_string("yes") : plist_new_bool(*fields.encrypted ? 1 : 0));
  if (fields.keyBag) plist_dict_set_item(root, "BackupKeyBag", plist_new_data("\x01\x02\x03\x04", 4));
  // libplist dates are seconds from its own reference epoch plus a microsecond part, here 0, so
  // date2001 is already in that epoch.
  if (fields.date2001) plist_dict_set_item(root, "Date", plist_new_date(*fields.date2001, 0));
  plist_dict_set_item(root, "Version", plist_new_string("10.0"));
  if (fields.lockdown)
    plist_dict_set_item(root, "Lockdown",
                        Dict({{"DeviceName", plist_new_string(fields.deviceName.c_str())},
                              {"ProductType", plist_new_string(fields.productType.c_str())},
                              {"ProductVersion", plist_new_string(fields.productVersion.c_str())},
                              {"SerialNumber", plist_new_string(fields.serialNumber.c_str())},
                              {"UniqueDeviceID", plist_new_string(fields.udid.c_str())},
                              {"BuildVersion", plist_new_uint(20)}}));
  return root;
}

// Creates name under backupRoot with Manifest.plist, Info.plist, a 4096-byte Manifest.db and a
// 10000-byte data file in a two-character subfolder, then returns the folder path; binary applies
// to both plists.
std::string WriteDeviceBackup(const std::string& backupRoot, const std::string& name, const ManifestFields& fields,
                              bool binary) {
  const std::string folder = backupRoot + "/" + name;
  WritePlist(folder + "/Manifest.plist", MakeManifest(fields), binary);
  WritePlist(folder + "/Info.plist", Dict({{"Device Name", plist_new_string(fields.deviceName.c_str())}}), binary);
  testenv::WriteFile(folder + "/Manifest.db", std::string(4096, 'm'));
  testenv::WriteFile(folder + "/3d/3d0d7e5fb2ce288813306e4d4636395e047a3d28", std::string(10000, 'd'));
  return folder;
}

// Forty copies of seed, e.g. 'a' gives "aaaa…" of length 40, so every generated backup name has
// the same length as the 40-character data file name.
std::string BackupName(char seed) { return std::string(40, seed); }

// extraLines is appended verbatim after Exec and must supply its own trailing newline, as
// "Hidden=true\n" does.
void WriteAutostartEntry(const std::string& folder, const std::string& fileName, const std::string& name,
                         const std::string& exec, const std::string& extraLines) {
  testenv::WriteFile(folder + "/" + fileName,
                     "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + exec + "\n" + extraLines);
}

// A script that exits 0 with mode rwxr-xr-x, so an Exec line pointing at it names a program that
// exists and can be run.
void WriteProgram(const std::string& path) {
  testenv::WriteFile(path, "#!/bin/sh\nexit 0\n");
  fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
}

void SqliteCloser::operator()(sqlite3* db) const { sqlite3_close(db); }

// Creates dbPath and its parent folders, builds both tables, inserts the given rows and returns
// the connection only when keepOpen. WAL mode with automatic checkpoints off keeps the inserted
// rows in the "-wal" file for as long as the returned handle lives, so the main database file
// alone does not hold them then.
std::unique_ptr<sqlite3, SqliteCloser> WriteRevisionDb(const std::string& dbPath, const std::vector<RevisionFile>& files,
                                                       const std::vector<RevisionGeneration>& generations,
                                                       bool keepOpen) {
  testenv::MakeDirs(fs::path(dbPath).parent_path().string());
  sqlite3* raw = nullptr;
  if (sqlite3_open(dbPath.c_str(), &raw) != SQLITE_OK) throw std::runtime_error("cannot create " + dbPath);
  // Owned from here on, so a throw from Exec or StepOnce still closes the connection.
  std::unique_ptr<sqlite3, SqliteCloser> db(raw);
  Exec(db.get(), "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;");
  Exec(db.get(),
       "CREATE TABLE files (file_row_id INTEGER PRIMARY KEY, file_name TEXT, file_parent_id INTEGER, "
       "file_path TEXT, file_inode INTEGER, file_last_seen INTEGER, file_status INTEGER, file_storage_id INTEGER);"
       "CREATE TABLE generations (generation_id INTEGER PRIMARY KEY, generation_storage_id INTEGER, "
       "generation_name TEXT, generation_client_id TEXT, generation_path TEXT, generation_options INTEGER, "
       "generation_status INTEGER, generation_add_time INTEGER, generation_size INTEGER, generation_prunable INTEGER);");
  sqlite3_stmt* stmt = nullptr;
  // Only name, path and storage id are filled; every other column of files stays NULL.
  sqlite3_prepare_v2(db.get(), "INSERT INTO files (file_name, file_path, file_storage_id) VALUES (?, ?, ?)", -1, &stmt,
                     nullptr);
  for (const RevisionFile& f : files) {
    BindTextOrNull(stmt, 1, f.name);
    BindTextOrNull(stmt, 2, f.path);
    sqlite3_bind_int64(stmt, 3, f.storageId);
    StepOnce(db.get(), stmt);
  }
  sqlite3_finalize(stmt);
  // stmt is reused after finalize for the second table; each generation row sets storage id, size
  // and path.
  sqlite3_prepare_v2(db.get(),
                     "INSERT INTO generations (generation_storage_id, generation_size, generation_path) VALUES (?, ?, ?)",
                     -1, &stmt, nullptr);
  for (const RevisionGeneration& g : generations) {
    sqlite3_bind_int64(stmt, 1, g.storageId);
    sqlite3_bind_int64(stmt, 2, g.size);
    BindTextOrNull(stmt, 3, g.path);
    StepOnce(db.get(), stmt);
  }
  sqlite3_finalize(stmt);
  // With keepOpen the caller decides when the last close, and with it the checkpoint, happens.
  if (keepOpen) return db;
  db.reset();  // the last close checkpoints and removes the "-wal" file
  return nullptr;
}

// Maps each entry's path relative to root to "l:" plus its link target, "d" for a folder, or "f:"
// plus the file's contents; with root "/t", "/t/a/b" becomes "/a/b". Symlinks are tested first
// because is_directory follows links, and the sorted map makes two listings equal exactly when
// paths, kinds and contents match.
std::map<std::string, std::string> TreeListing(const std::string& root) {
  std::map<std::string, std::string> listing;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const std::string path = it->path().string();
    const std::string rel = path.substr(root.size());
    if (it->is_symlink())
      listing[rel] = "l:" + fs::read_symlink(it->path()).string();
    else if (it->is_directory())
      listing[rel] = "d";
    else
      listing[rel] = "f:" + testenv::ReadFile(path);
  }
  return listing;
}

// Enables only the junk scan type, makes it the first scan, and attaches callback and home; the
// scanner and callback stay owned by the caller.
void SetUpJunkScanner(CDataFileScanner* scanner, CCallBack* callback, const std::string& home) {
  scanner->AddScanType(FIRST_SCAN_JUNK);
  scanner->SetScanFirstType(FIRST_SCAN_JUNK);
  scanner->SetCallback(callback);
  scanner->SetScanUserDir(home);
}

// ---------------------------------------------------------------------------

JunkTree::JunkTree() {
  // Platform settings are set before any file is written; the socket path lies under root(), and
  // none of the Build steps create it.
  platform::SetOsVersion("10.13");
  platform::SetTaskSocketPath(root() + "/no-server.sock");
  BuildSystemJunk();
  BuildPreferences();
  BuildITunesAndIOS();
  BuildAppJunkTrashDownloads();
  BuildOtherAndIgnored();
  BuildApplications();
  // false closes the revision database, so its rows are checkpointed into the main file and no
  // "-wal" file remains.
  WriteRevisions(false);
}

// Fills path with bytes copies of 'x' and returns the path, so a call can sit inside an
// expression.
std::string JunkTree::File(const std::string& path, size_t bytes) {
  testenv::WriteFile(path, std::string(bytes, 'x'));
  return path;
}

// ExpectedItems lists some of these as single files and others by their folder (DiagnosticReports,
// diagnostics, com.foo.app, ProjA-abc, ModuleCache); CloudKit/ck.db is not expected at all.
void JunkTree::BuildSystemJunk() {
  const std::string& h = home();
  File(h + "/Library/Logs/app.log", 3000);
  File(h + "/Library/Logs/DiagnosticReports/crash.ips", 5000);
  File(sys() + "/private/var/log/system.log", 100);
  File(sys() + "/Library/Logs/install.log", 200);
  File(sys() + "/private/var/db/diagnostics/Persist/0001.tracev3", 9000);
  File(h + "/Library/Developer/Xcode/iOS Device Logs/device.log", 700);
  File(h + "/Library/Developer/Xcode/DerivedData/ProjA-abc/Build/obj.o", 12000);
  File(h + "/Library/Developer/Xcode/DerivedData/ModuleCache/M1/x.pcm", 4000);
  File(h + "/Library/Caches/com.foo.app/Cache.db", 8192);
  File(h + "/Library/Caches/com.foo.app/fsCachedData/blob", 20000);
  File(h + "/Library/Caches/cache.db", 1000);
  File(h + "/Library/Caches/CloudKit/ck.db", 500);
}

void JunkTree::BuildPreferences() {
  const std::string prefs = home() + "/Library/Preferences";
  WritePlist(prefs + "/good.plist", Dict({{"Key", plist_new_string("value")}}), true);
  WritePlist(prefs + "/good-xml.plist", Dict({{"Key", plist_new_bool(1)}}), false);
  testenv::WriteFile(prefs + "/broken.plist", "this is not a property list");
  // A list whose top level is no dictionary is still a property list, not
  // a corrupted one.
  plist_t array = plist_new_array();
  plist_array_append_item(array, plist_new_string("top level is no dictionary"));
  WritePlist(prefs + "/array.plist", array, false);
  File(prefs + "/notes.txt", 10);
  testenv::WriteFile(prefs + "/ByHost/inner.plist", "broken too, but never entered");

  // Login items: the session's autostart entries. Dropbox's program exists;
  // OldHelper's (a system entry) is gone, so it is damaged; Gone is damaged
  // too but switched off by the user's own entry; the last file is no
  // desktop entry at all.
  WriteProgram(sys() + "/usr/bin/dropbox");
  WriteAutostartEntry(userAutostart(), "dropbox.desktop", "Dropbox", sys() + "/usr/bin/dropbox start");
  WriteAutostartEntry(systemAutostart(), "oldhelper.desktop", "OldHelper", root() + "/missing/OldHelper --login");
  WriteAutostartEntry(systemAutostart(), "gone.desktop", "Gone", root() + "/missing/gone");
  WriteAutostartEntry(userAutostart(), "gone.desktop", "Gone", root() + "/missing/gone", "Hidden=true\n");
  testenv::WriteFile(userAutostart() + "/broken.desktop", "no group on this line\n");
}

// Expected here: the artwork Cache folder, the a.tmp and tmp folders and x.download; b.tmp, the
// empty other folder and notes.txt are not, and iPhone.ipsw is expected with a different pair of
// numbers.
void JunkTree::BuildITunesAndIOS() {
  const std::string& h = home();
  File(h + "/Music/iTunes/Album Artwork/Cache/art.itc", 3000);
  const std::string itunesDownloads = h + "/Music/iTunes/iTunes Media/Downloads";
  File(itunesDownloads + "/a.tmp/part1", 2000);
  File(itunesDownloads + "/tmp/part2", 1000);
  File(itunesDownloads + "/b.tmp", 500);
  testenv::MakeDirs(itunesDownloads + "/other");
  const std::string updates = h + "/Library/iTunes/iPhone Software Updates";
  File(updates + "/iPhone.ipsw", 6000);
  File(updates + "/x.download", 100);
  File(updates + "/notes.txt", 10);

  // Backup a sets only Date and is written as binary; backup b stores IsEncrypted as a false
  // boolean plus device fields and is written as XML.
  ManifestFields a;
  a.date2001 = 1552630991 - 978307200;  // 2019-03-15 06:23:11 UTC
  WriteDeviceBackup(backupRoot(), BackupName('a'), a, true);
  ManifestFields b;
  b.encrypted = false;
  b.deviceName = "Test iPad";
  b.productType = "iPad8,1";
  b.udid = "00008027-000A1B2C3D4E5F60";
  WriteDeviceBackup(backupRoot(), BackupName('b'), b, false);
  // Neither the folder without a manifest nor the loose file is expected.
  File(backupRoot() + "/NotABackup/file", 100);
  File(backupRoot() + "/stray.txt", 100);
}

// Downloads/.hidden and "Downloads Old/y.txt" are not expected, while "Downloads Old/z.dmg" is,
// with the same pair as the Desktop and Documents disk images.
void JunkTree::BuildAppJunkTrashDownloads() {
  const std::string& h = home();
  File(sys() + "/Library/Caches/com.sys.cache/data", 4000);
  File(h + "/Library/Application Support/CrashReporter/Foo_1.plist", 300);
  File(sys() + "/Library/Application Support/CrashReporter/Bar.plist", 300);
  File(h + "/.Trash/old.txt", 1500);
  File(h + "/.Trash/OldDir/inner.bin", 2500);
  File(h + "/Downloads/x.dmg", 10000);
  File(h + "/Downloads/setup.pkg", 3000);
  File(h + "/Downloads/Stuff/a.bin", 1000);
  File(h + "/Downloads/.hidden", 10);
  File(h + "/Downloads Old/y.txt", 10);
  File(h + "/Downloads Old/z.dmg", 10);

  // Safari's download folder lies outside the home; of it only what the
  // history names is a download (movie.dmg is not offered at all).
  File(root() + "/SafariDL/file.zip", 2000);
  File(root() + "/SafariDL/movie.dmg", 2000);
  plist_t history = plist_new_array();
  // The first history entry has an empty path and the second names file.zip by absolute path, so
  // file.zip is the one expected item from SafariDL.
  plist_array_append_item(history, Dict({{"DownloadEntryPath", plist_new_string("")}}));
  plist_array_append_item(history,
                          Dict({{"DownloadEntryPath", plist_new_string((root() + "/SafariDL/file.zip").c_str())}}));
  WritePlist(h + "/Library/Safari/Downloads.plist", Dict({{"DownloadHistory", history}}), false);
}

// Only Desktop/x.dmg and Documents/disk.DMG are expected, the latter despite its upper-case
// extension; the .pkg, .txt and the images under Pictures and Library/Calendars are not.
void JunkTree::BuildOtherAndIgnored() {
  const std::string& h = home();
  File(h + "/Desktop/x.dmg", 5000);
  File(h + "/Desktop/a.pkg", 100);
  File(h + "/Desktop/readme.txt", 100);
  File(h + "/Documents/disk.DMG", 100);
  File(h + "/Pictures/photo.dmg", 100);
  File(h + "/Library/Calendars/cal.dmg", 100);
}

void JunkTree::BuildApplications() {
  const std::string apps = sys() + "/Applications";
  // Writes Info.plist with KSVersion, or with only CFBundleVersion when ksVersion is null, plus a
  // 4000-byte lib under Contents/Versions/<v> for each version.
  auto app = [&](const std::string& bundle, const char* ksVersion, std::initializer_list<const char*> versions) {
    plist_t info = ksVersion ? Dict({{"KSVersion", plist_new_string(ksVersion)}})
                             : Dict({{"CFBundleVersion", plist_new_string("1")}});
    WritePlist(bundle + "/Contents/Info.plist", info, false);
    for (const char* v : versions) File(bundle + "/Contents/Versions/" + v + "/Framework/lib", 4000);
  };
  // Only Chrome.app's 79.0 and Helper.app's 1.9 are expected; the folders named for the KSVersion
  // (80.0, 1.10), Tool.app's 1.0 and NoKs.app's 0.1 are not.
  app(apps + "/Chrome.app", "80.0", {"79.0", "80.0"});
  app(apps + "/Utilities/Tool.app", "2.0", {"1.0"});
  app(apps + "/Utilities", "9.0", {"1.0"});  // the folder itself is passed over by name
  app(apps + "/NoKs.app", nullptr, {"0.1"});
  app(home() + "/Desktop/Helper.app", "1.10", {"1.9", "1.10"});
}

// Files rows tie display names and paths to storage ids, and generation rows tie those ids to
// sizes and paths relative to storeRoot(). Only storage 1 is expected: Report.pages with 4000 +
// 5000000000 bytes, the sizes of A.pages and B.pages; missing.pages, the "../", "/" and empty
// paths add nothing. The 5000000000 size exceeds 32-bit range, so the 5000004000 total only holds
// when sizes are summed in 64 bits.
std::unique_ptr<sqlite3, SqliteCloser> JunkTree::WriteRevisions(bool keepOpen) {
  const std::string versions = storeRoot() + "PerUID/501/1/com.apple.documentVersions/";
  File(versions + "A.pages", 2000);
  File(versions + "B.pages/Index.xml", 300);
  File(storeRoot() + "PerUID/501/2/n.txt", 100);
  File(storeRoot() + "PerUID/501/4/D.key", 100);
  File(storeRoot() + "PerUID/501/5/N.key", 100);
  File(storeRoot() + "abs.pages", 100);  // what "/abs.pages" would name inside the store
  File(sys() + "/escape.pages", 100);    // what "../escape.pages" would name
  return WriteRevisionDb(revisionDb(),
                         {{"Report.pages", "/Users/tester/Documents/Report.pages", 1},
                          {"notes.txt", "/Users/tester/notes.txt", 2},
                          {"Budget.numbers", "/Users/tester/Budget.numbers", 3},
                          {"Deck.key", "", 4},
                          {"", "/Users/tester/Nameless.key", 5}},
                         {{1, 4000, "PerUID/501/1/com.apple.documentVersions/A.pages"},
                          {1, 5000000000LL, "PerUID/501/1/com.apple.documentVersions/B.pages"},
                          {1, 777, "PerUID/501/1/com.apple.documentVersions/missing.pages"},
                          {1, 999, "../escape.pages"},
                          {1, 555, "/abs.pages"},
                          {1, 111, ""},
                          {2, 100, "PerUID/501/2/n.txt"},
                          {3, 300, "PerUID/501/3/gone.numbers"},
                          {4, 400, "PerUID/501/4/D.key"},
                          {5, 500, "PerUID/501/5/N.key"}},
                         keepOpen);
}

// Builds the set a scan of this tree should report. The item lambda reads allocated bytes when
// called, so the tree must not change in between; oldhelper.desktop is keyed by file name with
// size 0, and Report.pages by its recorded path with the summed generation sizes rather than a
// disk size.
std::set<ItemKey> JunkTree::ExpectedItems() const {
  const std::string& h = home();
  const std::string& s = sys();
  auto item = [](const std::string& path, int second, int third) {
    return ItemKey{path, second, third, AllocatedBytes(path)};
  };
  const std::string xcode = h + "/Library/Developer/Xcode";
  const std::string itunesDownloads = h + "/Music/iTunes/iTunes Media/Downloads";
  const std::string updates = h + "/Library/iTunes/iPhone Software Updates";
  return {
      item(h + "/Library/Logs/app.log", 1001, 2001),
      item(h + "/Library/Logs/DiagnosticReports", 1001, 2001),
      item(s + "/private/var/log/system.log", 1001, 2001),
      item(s + "/Library/Logs/install.log", 1001, 2001),
      item(s + "/private/var/db/diagnostics", 1001, 2001),
      item(xcode + "/iOS Device Logs/device.log", 1001, 2002),
      item(xcode + "/DerivedData/ProjA-abc", 1001, 2002),
      item(xcode + "/DerivedData/ModuleCache", 1001, 2002),
      item(s + "/Applications/Chrome.app/Contents/Versions/79.0", 1001, 2003),
      item(h + "/Desktop/Helper.app/Contents/Versions/1.9", 1001, 2003),
      item(h + "/Library/Preferences/broken.plist", 1001, 2004),
      ItemKey{"oldhelper.desktop", 1001, 2005, 0},
      item(h + "/Library/Caches/com.foo.app", 1001, 2006),
      item(h + "/Library/Caches/cache.db", 1001, 2006),
      ItemKey{"/Users/tester/Documents/Report.pages", 1001, 2007, 4000 + 5000000000LL},
      item(h + "/Music/iTunes/Album Artwork/Cache", 1004, 2008),
      item(itunesDownloads + "/a.tmp", 1004, 2009),
      item(itunesDownloads + "/tmp", 1004, 2009),
      item(updates + "/x.download", 1004, 2009),
      item(s + "/Library/Caches/com.sys.cache", 1003, 2010),
      item(h + "/Library/Application Support/CrashReporter/Foo_1.plist", 1003, 2011),
      item(s + "/Library/Application Support/CrashReporter/Bar.plist", 1003, 2011),
      item(h + "/.Trash/old.txt", 1002, 2000),
      item(h + "/.Trash/OldDir", 1002, 2000),
      item(h + "/Downloads/x.dmg", 1006, 2000),
      item(h + "/Downloads/setup.pkg", 1006, 2000),
      item(h + "/Downloads/Stuff", 1006, 2000),
      item(root() + "/SafariDL/file.zip", 1006, 2000),
      item(backupA(), 1005, 2012),
      item(backupB(), 1005, 2012),
      item(updates + "/iPhone.ipsw", 1005, 2014),
      item(h + "/Downloads Old/z.dmg", 1007, 2000),
      item(h + "/Desktop/x.dmg", 1007, 2000),
      item(h + "/Documents/disk.DMG", 1007, 2000),
  };
}

}  // namespace junkfixture
