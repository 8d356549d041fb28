// The junk scan on a fixture home and system root: exactly which items of
// which categories it reports, the progress items around them, and the
// sources no folder walk finds (login items, document versions, superseded
// application versions, device backups, moved aside on 10.14 and later).
#include <gtest/gtest.h>

#include <platform/Settings.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "JunkFixture.h"
#include "RecordingCallback.h"
#include "scan/DataFileScanner.h"

namespace {

using junkfixture::ItemKey;

struct ScanResult {
  std::vector<RecordedEvent> events;
  std::set<ItemKey> items;                  // non-progress items
  std::vector<RecordedEvent> progress;      // second level 1000
  std::string contract;
};

ScanResult RunScan(const std::string& home) {
  RecordingCallback cb;
  CDataFileScanner scanner;
  junkfixture::SetUpJunkScanner(&scanner, &cb, home);
  testing::internal::CaptureStdout();  // the walker's range report
  scanner.Scan(false, "");
  testing::internal::GetCapturedStdout();
  ScanResult result;
  result.events = cb.events();
  result.contract = cb.contractViolation();
  for (const RecordedEvent& e : result.events) {
    if (e.type != CALLBACK_SCAN_ITEM) continue;
    if (e.item.nSecondType == SECOND_SCAN_NONE)
      result.progress.push_back(e);
    else
      result.items.insert(ItemKey{e.data.strPath, e.item.nSecondType, e.item.nThirdType, e.data.llSize});
  }
  return result;
}

const RecordedEvent* FindEvent(const std::vector<RecordedEvent>& events, const std::string& path) {
  for (const RecordedEvent& e : events)
    if (e.type == CALLBACK_SCAN_ITEM && e.data.strPath == path) return &e;
  return nullptr;
}

std::string Describe(const std::set<ItemKey>& items) {
  std::string text;
  for (const ItemKey& k : items)
    text += std::get<0>(k) + " " + std::to_string(std::get<1>(k)) + "/" + std::to_string(std::get<2>(k)) + " " +
            std::to_string(std::get<3>(k)) + "\n";
  return text;
}

void ExpectSameItems(const std::set<ItemKey>& expected, const std::set<ItemKey>& actual) {
  std::set<ItemKey> missing, extra;
  for (const ItemKey& k : expected)
    if (!actual.count(k)) missing.insert(k);
  for (const ItemKey& k : actual)
    if (!expected.count(k)) extra.insert(k);
  EXPECT_TRUE(missing.empty() && extra.empty()) << "missing:\n" << Describe(missing) << "unexpected:\n" << Describe(extra);
}

TEST(JunkScanTest, ReportsExactlyTheFixtureItems) {
  junkfixture::JunkTree tree;
  junkfixture::LogCapture log;
  const std::set<ItemKey> expected = tree.ExpectedItems();
  ScanResult scan = RunScan(tree.home());
  ASSERT_EQ(scan.contract, "");
  EXPECT_EQ(static_cast<long long>(scan.events.back().a), 0);
  ExpectSameItems(expected, scan.items);
  // The autostart file that is no desktop entry is skipped with a log line.
  EXPECT_EQ(log.count("login items: skipped " + tree.userAutostart() + "/broken.desktop: no [Desktop Entry] group"), 1)
      << log.text();

  for (const RecordedEvent& e : scan.events) {
    if (e.type != CALLBACK_SCAN_ITEM) continue;
    EXPECT_EQ(e.item.nFirstType, FIRST_SCAN_JUNK);
    EXPECT_EQ(e.item.nFourthType, FOURTH_SCAN_NONE);
    EXPECT_EQ(e.a, 0u);
  }
}

TEST(JunkScanTest, ItemShapesAndEventValues) {
  junkfixture::JunkTree tree;
  ScanResult scan = RunScan(tree.home());
  const std::string& h = tree.home();
  struct Case {
    std::string path;
    long long b;   // the walker sub-type travels as b
    bool isDir;
  } cases[] = {
      {h + "/Downloads/x.dmg", 2026, false},
      {h + "/.Trash/OldDir", 2027, true},
      {h + "/Desktop/x.dmg", 2028, false},
      {h + "/Library/Caches/com.foo.app", 2006, true},  // never 2010
      {"oldhelper.desktop", 2005, false},  // a damaged login item: its entry's file id
      {tree.sys() + "/Applications/Chrome.app/Contents/Versions/79.0", 2003, true},
      // Progress items: a healthy preference list (sent as kind -1) and a
      // walked entry (a = b = 0, size 0).
      {h + "/Library/Preferences/good.plist", -1, false},
      {h + "/Desktop/readme.txt", 0, false},
  };
  for (const Case& c : cases) {
    const RecordedEvent* e = FindEvent(scan.events, c.path);
    ASSERT_NE(e, nullptr) << c.path;
    EXPECT_EQ(static_cast<long long>(e->b), c.b) << c.path;
    EXPECT_EQ(e->data.bIsDir, c.isDir) << c.path;
  }
  EXPECT_EQ(FindEvent(scan.events, h + "/Desktop/readme.txt")->data.llSize, 0);
  EXPECT_EQ(FindEvent(scan.events, "oldhelper.desktop")->data.strName, "OldHelper") << "named by the entry's Name";
}

TEST(JunkScanTest, ProgressItemsAndWhatIsNeverOffered) {
  junkfixture::JunkTree tree;
  ScanResult scan = RunScan(tree.home());
  const std::string& h = tree.home();
  const std::string prefs = h + "/Library/Preferences";
  // Walked or healthy entries arrive as progress items {0, 1000, 2000, 3000}.
  for (const std::string& path :
       {prefs + "/good.plist", prefs + "/good-xml.plist", prefs + "/notes.txt", prefs + "/ByHost",
        tree.userAutostart() + "/dropbox.desktop", h + "/Desktop/a.pkg", h + "/Downloads Old", h + "/Downloads Old/y.txt",
        h + "/Library", h + "/Library/Application Support/MobileSync"}) {
    const RecordedEvent* e = FindEvent(scan.events, path);
    ASSERT_NE(e, nullptr) << path;
    EXPECT_EQ(e->item.nSecondType, SECOND_SCAN_NONE) << path;
    EXPECT_EQ(e->item.nSecondType, SECOND_SCAN_NONE) << path;
  }
  // Not offered at all: hidden downloads, ignored folders, folders that are
  // not entered, backup-root entries that are no backups, iTunes leftovers
  // that are no downloads.
  for (const std::string& path :
       {h + "/Downloads/.hidden", h + "/Library/Caches/CloudKit", h + "/Library/Caches/CloudKit/ck.db",
        h + "/Pictures/photo.dmg", h + "/Library/Calendars/cal.dmg", prefs + "/ByHost/inner.plist",
        h + "/Library/Caches/com.foo.app/Cache.db", tree.backupRoot() + "/NotABackup", tree.backupRoot() + "/stray.txt",
        tree.backupA() + "/Manifest.plist", h + "/Music/iTunes/iTunes Media/Downloads/b.tmp",
        h + "/Music/iTunes/iTunes Media/Downloads/other", h + "/Library/iTunes/iPhone Software Updates/notes.txt",
        std::string("Dropbox"), std::string("Gone"), tree.sys() + "/Applications/Chrome.app/Contents/Versions/80.0"}) {
    EXPECT_EQ(FindEvent(scan.events, path), nullptr) << path;
  }
  // The diagnostics folder is reported before the walk begins.
  ASSERT_GE(scan.events.size(), 2u);
  EXPECT_EQ(scan.events[1].data.strPath, tree.sys() + "/private/var/db/diagnostics");
}

// Only a regular file is an unused disk image: a FIFO, a socket or a link
// named like one is not offered (and the FIFO is never opened, which would
// block the scan), whether the walker or the component check names it.
TEST(JunkScanTest, OnlyRegularFilesAreDiskImages) {
  junkfixture::JunkTree tree;
  const std::string& h = tree.home();
  testenv::WriteFile(h + "/Desktop/real.dmg", std::string(3000, 'd'));
  testenv::WriteFile(h + "/Downloads Old/real.dmg", std::string(3000, 'd'));
  for (const std::string& fifo : {h + "/Desktop/pipe.dmg", h + "/Downloads Old/pipe.dmg"})
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0) << fifo;
  ASSERT_EQ(symlink((h + "/Desktop/real.dmg").c_str(), (h + "/Desktop/link.dmg").c_str()), 0);
  const std::string socketPath = h + "/Desktop/sock.dmg";
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  struct sockaddr_un address {};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
  const int bound = ::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  ::close(sock);
  ASSERT_EQ(bound, 0);

  ScanResult scan = RunScan(h);
  ASSERT_EQ(scan.contract, "");
  // The fixture's own images and the two regular files added here; no other.
  std::set<std::string> expected = {h + "/Desktop/real.dmg", h + "/Downloads Old/real.dmg"};
  for (const ItemKey& k : tree.ExpectedItems())
    if (std::get<1>(k) == SECOND_SCAN_UNUSED_DISK_IMAGES) expected.insert(std::get<0>(k));
  std::set<std::string> images;
  for (const ItemKey& k : scan.items)
    if (std::get<1>(k) == SECOND_SCAN_UNUSED_DISK_IMAGES) images.insert(std::get<0>(k));
  EXPECT_EQ(images, expected);
  for (const std::string& path : {h + "/Desktop/pipe.dmg", h + "/Downloads Old/pipe.dmg", h + "/Desktop/sock.dmg"}) {
    const RecordedEvent* e = FindEvent(scan.events, path);
    ASSERT_NE(e, nullptr) << path << " is walked as any other entry";
    EXPECT_EQ(e->item.nSecondType, SECOND_SCAN_NONE) << path;
    EXPECT_EQ(e->data.llSize, 0) << path;
  }
  EXPECT_EQ(FindEvent(scan.events, h + "/Desktop/link.dmg"), nullptr) << "links are never walked";
}

TEST(JunkScanTest, DeviceBackupsCarryTheirManifest) {
  junkfixture::JunkTree tree;
  ScanResult scan = RunScan(tree.home());
  const RecordedEvent* a = FindEvent(scan.events, tree.backupA());
  const RecordedEvent* b = FindEvent(scan.events, tree.backupB());
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  ASSERT_NE(a->data.pBackupData, nullptr);
  ASSERT_NE(b->data.pBackupData, nullptr);
  EXPECT_EQ(a->data.strName, "Test iPhone");
  EXPECT_EQ(a->data.strId, "00008030-001A2B3C4D5E6F70");
  EXPECT_TRUE(a->data.pBackupData->bIsEncrypted);
  EXPECT_EQ(a->data.pBackupData->nBackupDate, 1552630991);
  EXPECT_EQ(a->data.pBackupData->strProductType, "iPhone10,3");
  EXPECT_EQ(a->data.pBackupData->strProductVersion, "16.1");
  EXPECT_EQ(a->data.pBackupData->strSerialNumber, "F2LXK0ABCD");
  EXPECT_EQ(b->data.strName, "Test iPad");  // the XML manifest
  EXPECT_FALSE(b->data.pBackupData->bIsEncrypted);
  EXPECT_EQ(b->data.pBackupData->nBackupDate, 0);
}

// The system's revision database is copied with its "-wal" file: rows that
// live only there (the system holds the database open) are seen too.
TEST(JunkScanTest, DocumentVersionsWithAndWithoutWal) {
  for (bool keepOpen : {false, true}) {
    junkfixture::JunkTree tree;
    testenv::RemoveTree(tree.revisionDb());
    auto writer = tree.WriteRevisions(keepOpen);
    ASSERT_EQ(testenv::Exists(tree.revisionDb() + "-wal"), keepOpen);
    const std::string before = testenv::ReadFile(tree.revisionDb());
    ScanResult scan = RunScan(tree.home());
    const RecordedEvent* e = FindEvent(scan.events, "/Users/tester/Documents/Report.pages");
    ASSERT_NE(e, nullptr) << "keepOpen " << keepOpen;
    EXPECT_EQ(e->data.llSize, 4000 + 5000000000LL);
    EXPECT_EQ(e->item.nThirdType, THIRD_SCAN_DOCUMENTS);
    EXPECT_EQ(testenv::ReadFile(tree.revisionDb()), before) << "the system's database is only read";
  }
}

TEST(JunkScanTest, MissingOrBrokenRevisionDatabaseDropsOnlyThoseItems) {
  for (const char* content : {"", "not a database at all, just text"}) {
    junkfixture::JunkTree tree;
    testenv::RemoveTree(tree.revisionDb());
    if (*content) testenv::WriteFile(tree.revisionDb(), content);
    std::set<ItemKey> expected = tree.ExpectedItems();
    expected.erase(ItemKey{"/Users/tester/Documents/Report.pages", 1001, 2007, 4000 + 5000000000LL});
    ScanResult scan = RunScan(tree.home());
    ASSERT_EQ(scan.contract, "");
    ExpectSameItems(expected, scan.items);
  }
}

// On 10.14 and later the backups are walked where the relocation put them
// and are back in place when the scan ends.
TEST(JunkScanTest, BackupsAreMovedAsideForTheWalkFrom1014) {
  junkfixture::JunkTree tree;
  platform::SetOsVersion("10.14");
  const auto before = junkfixture::TreeListing(tree.backupRoot());
  ScanResult scan = RunScan(tree.home());
  const std::string bak = tree.home() + "/Library/Application Support/MobileSyncBak/Backup/";
  const RecordedEvent* a = FindEvent(scan.events, bak + junkfixture::BackupName('a'));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->item.nThirdType, THIRD_SCAN_IOS_DEVICE_BACKUPS);
  EXPECT_NE(FindEvent(scan.events, bak + junkfixture::BackupName('b')), nullptr);
  EXPECT_EQ(FindEvent(scan.events, tree.backupA()), nullptr);
  EXPECT_EQ(junkfixture::TreeListing(tree.backupRoot()), before);
  EXPECT_FALSE(testenv::Exists(bak));
}

// Safari's download history, its one entry naming the file it saved last.
void WriteSafariDownload(const std::string& home, const std::string& savedFile) {
  plist_t history = plist_new_array();
  plist_t entry = plist_new_dict();
  plist_dict_set_item(entry, "DownloadEntryPath", plist_new_string(savedFile.c_str()));
  plist_array_append_item(history, entry);
  plist_t root = plist_new_dict();
  plist_dict_set_item(root, "DownloadHistory", history);
  junkfixture::WritePlist(home + "/Library/Safari/Downloads.plist", root, true);
}

TEST(JunkScanTest, SafariDownloadFolderHoldingTheHomeIsNotADownloadsRoot) {
  junkfixture::JunkTree tree;
  WriteSafariDownload(tree.home(), tree.home() + "/file.zip");
  ScanResult scan = RunScan(tree.home());
  for (const ItemKey& k : scan.items) EXPECT_NE(std::get<0>(k), tree.home() + "/Documents") << "home entry as download";
  const RecordedEvent* docs = FindEvent(scan.events, tree.home() + "/Documents");
  ASSERT_NE(docs, nullptr);
  EXPECT_EQ(docs->item.nSecondType, SECOND_SCAN_NONE);
}

// One file saved by Safari into one of the user's own folders does not make
// everything in that folder a download; a folder kept for downloads does
// hold downloads.
TEST(JunkScanTest, SafariDownloadFolderCountsOnlyWhenItIsNoStandardFolder) {
  const struct {
    const char* folder;  // below the home folder; with a leading "/" below the fixture's root
    bool downloads;
  } cases[] = {
      {"Desktop", false},
      {"Documents", false},
      {"Pictures", false},
      {"Music", false},
      {"Movies", false},
      {"Public", false},
      {"Library", false},
      {"Library/Safari", false},
      {"Library/Application Support/Notes", false},
      {"/home/other/../tester/Documents", false},  // Documents, spelled another way
      {"Torrents", true},
      {"Desktop/Incoming", true},
      {"/Volumes/Data/Downloads", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    junkfixture::JunkTree tree;
    const std::string folder = c.folder[0] == '/' ? tree.root() + c.folder : tree.home() + "/" + c.folder;
    testenv::WriteFile(folder + "/saved.zip", std::string(1000, 'z'));
    testenv::WriteFile(folder + "/mine.txt", "the user's own file");
    WriteSafariDownload(tree.home(), folder + "/saved.zip");
    ScanResult scan = RunScan(tree.home());
    ASSERT_EQ(scan.contract, "");
    std::set<std::string> downloads;
    for (const ItemKey& k : scan.items)
      if (std::get<1>(k) == SECOND_SCAN_DOWNLOADS && std::get<0>(k).compare(0, folder.size() + 1, folder + "/") == 0)
        downloads.insert(std::get<0>(k).substr(folder.size() + 1));
    if (c.downloads)
      EXPECT_EQ(downloads, (std::set<std::string>{"mine.txt", "saved.zip"}));
    else
      EXPECT_EQ(downloads, std::set<std::string>{});
  }
}

TEST(JunkScanTest, EmptyHomeReportsNothingButSucceeds) {
  testenv::FixtureEnv env;
  platform::SetOsVersion("10.13");
  ScanResult scan = RunScan(env.home());
  ASSERT_EQ(scan.contract, "");
  EXPECT_EQ(scan.events.size(), 2u);
}

}  // namespace
