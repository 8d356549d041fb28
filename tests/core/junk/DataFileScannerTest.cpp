// The junk scan on a fixture home and system root: exactly which items of
// which categories it reports, the progress items around them, and the
// sources no folder walk finds (login items, document versions, superseded
// application versions, device backups, moved aside on 10.14 and later).
#include <gtest/gtest.h>

#include <platform/PropertyList.h>
#include <platform/Settings.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <cstdio>
#include <set>
#include <stdexcept>

#include "DeepPlist.h"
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
  scanner.Scan(false, "");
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
       {prefs + "/good.plist", prefs + "/good-xml.plist", prefs + "/array.plist", prefs + "/notes.txt", prefs + "/ByHost",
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
        std::string("Dropbox"), std::string("Gone"), tree.sys() + "/Applications/Chrome.app/Contents/Versions/80.0",
        tree.root() + "/SafariDL/movie.dmg"}) {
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

// Every file below the two backup folders (MobileSync and MobileSyncBak)
// with its content, keyed by its path below the device backup (or entry)
// that holds it: where the entry lies does not matter, only that nothing
// was lost or changed.
std::multiset<std::string> BackupFiles(const std::string& home) {
  std::multiset<std::string> files;
  const std::string support = home + "/Library/Application Support";
  for (const char* side : {"/MobileSync", "/MobileSyncBak"}) {
    for (const auto& entry : junkfixture::TreeListing(support + side)) {
      if (entry.second.rfind("f:", 0) != 0) continue;
      // "/Backup[n]/<entry>/<rest>": drop the backup folder's own name.
      const std::string& path = entry.first;
      const size_t second = path.find('/', 1);
      files.insert(path.substr(second) + " " + entry.second);
    }
  }
  return files;
}

// A scan (or a clean) killed between moving the backups aside and putting
// them back leaves them in MobileSyncBak/Backup. The next junk scan puts
// them back before it reads anything, entry by entry, never replacing one
// and deleting nothing (a clash stays where it is, with a log line), and it
// puts back what it moved itself on every way out: end, stop, exception.
TEST(JunkScanTest, BackupsLeftAsideByACrashedRunArePutBack) {
  enum class Ending { Normal, Stop, Throw };
  struct Case {
    const char* what;
    bool newBackupFolder;  // a Backup folder was made meanwhile, with a clash
    Ending ending;
  } cases[] = {
      {"crashed run, nothing since", false, Ending::Normal},
      {"crashed run, a new backup folder with a clash", true, Ending::Normal},
      {"crashed run, the scan is stopped", false, Ending::Stop},
      {"crashed run, the walk throws", false, Ending::Throw},
      {"crashed run with a clash, the walk throws", true, Ending::Throw},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    junkfixture::JunkTree tree;
    platform::SetOsVersion("10.14");
    const std::string support = tree.home() + "/Library/Application Support";
    const std::string bak = support + "/MobileSyncBak/Backup";
    // The state a killed run leaves: the whole folder moved aside, short
    // names (not device backups) included.
    testenv::WriteFile(tree.backupRoot() + "/Info.txt", "a note beside the backups");
    testenv::WriteFile(tree.backupRoot() + "/.hidden", "hidden");
    testenv::MakeDirs(support + "/MobileSyncBak");
    ASSERT_EQ(::rename(tree.backupRoot().c_str(), bak.c_str()), 0);
    std::string clash;
    if (c.newBackupFolder) {
      clash = tree.backupRoot() + "/" + junkfixture::BackupName('a');
      testenv::WriteFile(clash + "/Status.plist", "made after the crash");
    }
    const std::multiset<std::string> before = BackupFiles(tree.home());

    struct EndingCallback : RecordingCallback {
      Ending ending = Ending::Normal;
      CDataFileScanner* scanner = nullptr;
      int OnStateChange(CallBackType type, unsigned long long a, unsigned long long b, void* data) override {
        const int result = RecordingCallback::OnStateChange(type, a, b, data);
        if (type != CALLBACK_SCAN_ITEM) return result;
        if (ending == Ending::Stop) scanner->Stop(false);
        if (ending == Ending::Throw) throw std::runtime_error("the receiver failed");
        return result;
      }
    } cb;
    junkfixture::LogCapture log;
    CDataFileScanner scanner;
    cb.ending = c.ending;
    cb.scanner = &scanner;
    junkfixture::SetUpJunkScanner(&scanner, &cb, tree.home());
    scanner.Scan(false, "");

    // Nothing lost or changed, wherever it lies now.
    EXPECT_EQ(BackupFiles(tree.home()), before);
    // Every entry is back, but the one whose name a newer backup took.
    for (char seed : {'a', 'b'}) {
      const std::string name = junkfixture::BackupName(seed);
      const bool clashes = c.newBackupFolder && seed == 'a';
      EXPECT_TRUE(testenv::Exists(tree.backupRoot() + "/" + name + "/Manifest.plist") != clashes) << name;
    }
    EXPECT_EQ(testenv::ReadFile(tree.backupRoot() + "/Info.txt"), "a note beside the backups");
    EXPECT_EQ(testenv::ReadFile(tree.backupRoot() + "/.hidden"), "hidden");
    if (c.newBackupFolder) {
      EXPECT_EQ(testenv::ReadFile(clash + "/Status.plist"), "made after the crash");
      EXPECT_GE(log.count(junkfixture::BackupName('a') + " left in place"), 1) << log.text();
    } else {
      EXPECT_FALSE(testenv::Exists(bak));
      EXPECT_EQ(log.count("left in place"), 0) << log.text();
    }
    EXPECT_EQ(cb.count(CALLBACK_SCAN_END), 1);
    // The exception did end the scan (its result is the failure's).
    if (c.ending == Ending::Throw) {
      EXPECT_EQ(cb.events().back().a, static_cast<unsigned long long>(-1LL));
    }
  }
}

// Safari's download history, one entry per file it saved, the first first.
void WriteSafariDownloads(const std::string& home, const std::vector<std::string>& savedFiles) {
  plist_t history = plist_new_array();
  for (const std::string& saved : savedFiles) {
    plist_t entry = plist_new_dict();
    plist_dict_set_item(entry, "DownloadEntryPath", plist_new_string(saved.c_str()));
    plist_array_append_item(history, entry);
  }
  plist_t root = plist_new_dict();
  plist_dict_set_item(root, "DownloadHistory", history);
  junkfixture::WritePlist(home + "/Library/Safari/Downloads.plist", root, true);
}

TEST(JunkScanTest, SafariDownloadFolderHoldingTheHomeIsNotADownloadsRoot) {
  junkfixture::JunkTree tree;
  WriteSafariDownloads(tree.home(), {tree.home() + "/file.zip"});
  ScanResult scan = RunScan(tree.home());
  for (const ItemKey& k : scan.items) EXPECT_NE(std::get<0>(k), tree.home() + "/Documents") << "home entry as download";
  const RecordedEvent* docs = FindEvent(scan.events, tree.home() + "/Documents");
  ASSERT_NE(docs, nullptr);
  EXPECT_EQ(docs->item.nSecondType, SECOND_SCAN_NONE);
}

// One file saved by Safari into one of the user's own folders does not make
// that folder a download folder; elsewhere the file Safari saved is a
// download, the user's own file beside it is not.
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
    WriteSafariDownloads(tree.home(), {folder + "/saved.zip"});
    ScanResult scan = RunScan(tree.home());
    ASSERT_EQ(scan.contract, "");
    std::set<std::string> downloads;
    for (const ItemKey& k : scan.items)
      if (std::get<1>(k) == SECOND_SCAN_DOWNLOADS && std::get<0>(k).compare(0, folder.size() + 1, folder + "/") == 0)
        downloads.insert(std::get<0>(k).substr(folder.size() + 1));
    if (c.downloads)
      EXPECT_EQ(downloads, std::set<std::string>{"saved.zip"});
    else
      EXPECT_EQ(downloads, std::set<std::string>{});
  }
}

// Safari's first download went to ~/Documents/Taxes: of that folder only
// what Safari's history names is listed under Downloads; the user's own
// documents beside it are walked like the rest of Documents, and the
// Downloads folder is listed whole as before.
TEST(JunkScanTest, SafariDownloadFolderAmongDocumentsListsOnlyWhatSafariSaved) {
  junkfixture::JunkTree tree;
  const std::string& h = tree.home();
  const std::string taxes = h + "/Documents/Taxes";
  testenv::WriteFile(taxes + "/return-2023.pdf", std::string(6000, 'p'));
  testenv::WriteFile(taxes + "/receipts.xlsx", std::string(3000, 'x'));
  testenv::WriteFile(taxes + "/notes.txt", "deductions to check");
  testenv::WriteFile(taxes + "/Scans/page1.png", std::string(2000, 's'));
  testenv::WriteFile(taxes + "/old-installer.dmg", std::string(1000, 'd'));
  // Named by a path that spells the folder in another case: another file here.
  WriteSafariDownloads(h, {taxes + "/return-2023.pdf", h + "/Documents/taxes/receipts.xlsx"});
  ScanResult scan = RunScan(h);
  ASSERT_EQ(scan.contract, "");

  std::set<ItemKey> downloads;
  for (const ItemKey& k : scan.items)
    if (std::get<1>(k) == SECOND_SCAN_DOWNLOADS) downloads.insert(k);
  auto download = [](const std::string& path) {
    return ItemKey{path, SECOND_SCAN_DOWNLOADS, THIRD_SCAN_NONE, junkfixture::AllocatedBytes(path)};
  };
  ExpectSameItems({download(taxes + "/return-2023.pdf"), download(h + "/Downloads/x.dmg"),
                   download(h + "/Downloads/setup.pkg"), download(h + "/Downloads/Stuff")},
                  downloads);
  // The rest of the folder is what it would be without Safari: documents
  // are walked past, a disk image is an unused one.
  for (const std::string& path : {taxes + "/receipts.xlsx", taxes + "/notes.txt", taxes + "/Scans",
                                  taxes + "/Scans/page1.png"}) {
    const RecordedEvent* e = FindEvent(scan.events, path);
    ASSERT_NE(e, nullptr) << path;
    EXPECT_EQ(e->item.nSecondType, SECOND_SCAN_NONE) << path;
  }
  EXPECT_EQ(scan.items.count(ItemKey{taxes + "/old-installer.dmg", SECOND_SCAN_UNUSED_DISK_IMAGES, THIRD_SCAN_NONE,
                                     junkfixture::AllocatedBytes(taxes + "/old-installer.dmg")}),
            1u)
      << Describe(scan.items);
}

// Preference files in every form Foundation reads stay unlisted, whatever
// their top level; only a file that is none of them is offered as a
// Corrupted Preference.
TEST(JunkScanTest, OnlyPreferencesInNoReadableFormAreCorrupted) {
  testenv::FixtureEnv env;
  platform::SetOsVersion("10.13");
  const std::string prefs = env.home() + "/Library/Preferences";
  plist_t dict = plist_new_dict();
  plist_dict_set_item(dict, "Name", plist_new_string("Ann"));
  junkfixture::WritePlist(env.root() + "/binary.plist", dict, true);
  const std::string binary = testenv::ReadFile(env.root() + "/binary.plist");
  const std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n\t<key>Name</key>\n"
      "\t<string>Ann</string>\n</dict>\n</plist>\n";
  const struct {
    const char* name;
    std::string content;
    bool corrupted;
  } cases[] = {
      {"com.example.binary.plist", binary, false},
      {"com.example.xml.plist", xml, false},
      {"com.example.xml-bom.plist", "\xEF\xBB\xBF" + xml, false},
      {"com.example.openstep.plist", "{ Name = \"Ann\"; }", false},
      {"com.example.openstep-array.plist", "( \"a.txt\", 'b.txt', c_d.e, )", false},
      {"com.example.openstep-nested.plist",
       "// by hand\n{\n  Window = { Frame = \"0 0 640 480\"; Shown = YES; };\n  /* recent */ Recent = ( one, two );\n}\n",
       false},
      {"com.example.openstep-escapes.plist", "{ Quote = \"say \\\"hi\\\"\\n\"; 'single' = 'it\\'s'; }", false},
      {"com.example.openstep-data.plist", "{ Token = <0fbd 77a8>; }", false},
      {"com.example.truncated-xml.plist", xml.substr(0, xml.size() / 2), true},
      {"com.example.truncated-binary.plist", binary.substr(0, binary.size() - 10), true},
      {"com.example.garbage.plist", std::string("\x01\x02\xfe garbage \x00 bytes", 19), true},
      {"com.example.empty.plist", "", true},
      {"com.example.openstep-unclosed.plist", "{ Name = \"Ann\";", true},
      {"com.example.openstep-odd-data.plist", "{ Token = <0fb>; }", true},
  };
  for (const auto& c : cases) testenv::WriteFile(prefs + "/" + c.name, c.content);
  ScanResult scan = RunScan(env.home());
  ASSERT_EQ(scan.contract, "");
  for (const auto& c : cases) {
    const std::string path = prefs + "/" + c.name;
    const RecordedEvent* e = FindEvent(scan.events, path);
    ASSERT_NE(e, nullptr) << c.name;
    const bool listed =
        e->item.nSecondType == SECOND_SCAN_SYSTEM_JUNK && e->item.nThirdType == THIRD_SCAN_CORRUPTED_PREFERENCES;
    EXPECT_EQ(listed, c.corrupted) << c.name;
    if (!c.corrupted) {
      EXPECT_EQ(e->item.nSecondType, SECOND_SCAN_NONE) << c.name << ": a progress item";
    }
  }
}

// Property lists nested 200,000 deep (libplist's recursive tree code
// overflows the stack on them) or over the size cap, wherever the junk scan
// reads one from the home: none is parsed, none is listed as a Corrupted
// Preference, and the scan runs to its end (a broken preference beside them
// is still listed, the backups still are, with empty device fields).
TEST(JunkScanTest, DeepOrHugePropertyListsAreNeitherParsedNorListed) {
  testenv::FixtureEnv env;
  platform::SetOsVersion("10.13");
  const std::string h = env.home();
  const std::string deepXml = testenv::DeepXmlPlist(200000);
  const std::string deepBinary = testenv::DeepBinaryPlist(200000);
  const std::string prefs = h + "/Library/Preferences";
  const struct {
    const char* name;
    std::string content;
  } hostile[] = {
      {"com.example.deep-xml.plist", deepXml},
      {"com.example.deep-binary.plist", deepBinary},
      {"com.example.deep-openstep.plist", std::string(200000, '(')},
      {"com.example.huge.plist", deepXml + std::string(static_cast<size_t>(platform::kPlistMaxFileBytes), ' ')},
  };
  for (const auto& c : hostile) testenv::WriteFile(prefs + "/" + c.name, c.content);
  testenv::WriteFile(prefs + "/com.example.broken.plist", "not a property list");
  testenv::WriteFile(h + "/Library/Safari/Downloads.plist", deepXml);
  const std::string backups = h + "/Library/Application Support/MobileSync/Backup";
  const std::string backupX = junkfixture::WriteDeviceBackup(backups, junkfixture::BackupName('x'), {}, false);
  const std::string backupY = junkfixture::WriteDeviceBackup(backups, junkfixture::BackupName('y'), {}, true);
  testenv::WriteFile(backupX + "/Manifest.plist", deepXml);
  testenv::WriteFile(backupX + "/Info.plist", deepXml);
  testenv::WriteFile(backupY + "/Manifest.plist", deepBinary);
  testenv::WriteFile(backupY + "/Status.plist", deepBinary);
  // A superseded version of an application on the Desktop: its Info.plist
  // is read for the version.
  testenv::WriteFile(h + "/Desktop/Deep.app/Contents/Info.plist", deepXml);
  testenv::WriteFile(h + "/Desktop/Deep.app/Contents/Versions/1.0/lib", "x");

  testing::internal::CaptureStderr();
  ScanResult scan = RunScan(h);
  const std::string log = testing::internal::GetCapturedStderr();
  ASSERT_EQ(scan.contract, "");
  for (const auto& c : hostile) {
    const RecordedEvent* e = FindEvent(scan.events, prefs + "/" + c.name);
    ASSERT_NE(e, nullptr) << c.name;
    EXPECT_EQ(e->item.nSecondType, SECOND_SCAN_NONE) << c.name << ": a progress item, not a corrupted preference";
    EXPECT_NE(log.find("property list " + prefs + "/" + c.name + " not read: "), std::string::npos) << c.name;
  }
  const RecordedEvent* broken = FindEvent(scan.events, prefs + "/com.example.broken.plist");
  ASSERT_NE(broken, nullptr);
  EXPECT_EQ(broken->item.nThirdType, THIRD_SCAN_CORRUPTED_PREFERENCES);
  for (const std::string& backup : {backupX, backupY}) {
    const RecordedEvent* e = FindEvent(scan.events, backup);
    ASSERT_NE(e, nullptr) << backup;
    EXPECT_EQ(e->item.nThirdType, THIRD_SCAN_IOS_DEVICE_BACKUPS);
    ASSERT_NE(e->data.pBackupData, nullptr);
    EXPECT_EQ(e->data.strName, "") << "nothing read from a refused manifest";
    EXPECT_EQ(e->data.pBackupData->strProductType, "");
  }
  for (const ItemKey& k : scan.items) EXPECT_EQ(std::get<0>(k).find(h + "/Desktop/Deep.app"), std::string::npos);
}

TEST(JunkScanTest, EmptyHomeReportsNothingButSucceeds) {
  testenv::FixtureEnv env;
  platform::SetOsVersion("10.13");
  ScanResult scan = RunScan(env.home());
  ASSERT_EQ(scan.contract, "");
  EXPECT_EQ(scan.events.size(), 2u);
}

}  // namespace
