// Cleaning junk items: exactly the selected items go, in-process with three
// attempts, or through the task server when asked to run as root.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include <platform/LinuxPlaces.h>
#include <platform/Settings.h>

#include "EditingVim.h"
#include "HoldingProcess.h"
#include "JunkFixture.h"
#include "OtherUser.h"
#include "RecordingCallback.h"
#include "ScopedMount.h"
#include "scan/DataFileScanner.h"
#include "util/ClientProcess.h"

namespace {

// Scans the fixture and keeps the items it reported, to clean them as the
// interface would (with their records as received).
class JunkCleanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_tmp = m_tree.root() + "/tmp";
    testenv::MakeDirs(m_tmp);
    const char* old = std::getenv("TMPDIR");
    m_oldTmp = old ? old : "";
    setenv("TMPDIR", m_tmp.c_str(), 1);
  }
  void TearDown() override {
    if (m_oldTmp.empty())
      unsetenv("TMPDIR");
    else
      setenv("TMPDIR", m_oldTmp.c_str(), 1);
  }

  std::vector<RecordedEvent> Scan() {
    RecordingCallback cb;
    CDataFileScanner scanner;
    junkfixture::SetUpJunkScanner(&scanner, &cb, m_tree.home());
    scanner.Scan(false, "");
    return cb.events();
  }

  // Cleans one item with a fresh scanner, as the clean worker does; the
  // scanner's trace lines in the log (one per attempt) go to *printed.
  int Clean(ST_ItemInfo item, bool root, std::string* printed = nullptr) {
    CDataFileScanner scanner;
    scanner.SetScanUserDir(m_tree.home());
    junkfixture::LogCapture log;
    const int result = scanner.Clean(item, CleanOptions::As(root ? CleanAs::kRoot : CleanAs::kUser)).Code();
    if (printed) *printed = log.text();
    return result;
  }

  static ST_ItemInfo Item(int second, int third, ST_BaseData* data) {
    ST_ItemInfo item;
    item.nFirstType = FIRST_SCAN_JUNK;
    item.nSecondType = static_cast<ENSecondLevelScanType>(second);
    item.nThirdType = static_cast<ENThirdLevelScanType>(third);
    item.pData = data;
    return item;
  }

  // The fixture's files; the bundle (where the engine writes its log) is left out.
  std::map<std::string, std::string> Listing() {
    auto listing = junkfixture::TreeListing(m_tree.root());
    const std::string bundle = m_tree.env().bundle().substr(m_tree.root().size());
    for (auto it = listing.begin(); it != listing.end();)
      it = it->first.compare(0, bundle.size(), bundle) == 0 ? listing.erase(it) : ++it;
    return listing;
  }

  // The file ids the junk scan reports as damaged login items.
  std::vector<std::string> DamagedIds() {
    std::vector<std::string> ids;
    for (const RecordedEvent& e : Scan())
      if (e.type == CALLBACK_SCAN_ITEM && e.item.nThirdType == THIRD_SCAN_DAMAGED_LOGIN_ITEMS) ids.push_back(e.data.strPath);
    return ids;
  }

  // Throw-away users, each with a home named after it in the fixture's root.
  bool CreateUsers(std::initializer_list<std::pair<testenv::OtherUser*, const char*>> users) {
    for (const auto& user : users)
      if (!user.first->Create(user.second, m_tree.root() + "/" + user.second)) return false;
    return true;
  }

  // The fixture home as the user's (theirs, and reachable by them), as a
  // desktop user's home is.
  void GiveTheHomeTo(const testenv::OtherUser& user) {
    ASSERT_EQ(::chmod(m_tree.root().c_str(), 0755), 0);
    testenv::RunCommand("chmod 755 '" + m_tree.env().root() + "/home'; chown -R " + std::to_string(user.uid()) + ":" +
                        std::to_string(user.gid()) + " '" + m_tree.home() + "'");
  }

  static int CountLines(const std::string& text, const std::string& needle) {
    int n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
  }

  junkfixture::JunkTree m_tree;
  std::string m_tmp;
  std::string m_oldTmp;
};

TEST_F(JunkCleanTest, DeletesExactlyTheSelectedItems) {
  const std::vector<RecordedEvent> events = Scan();
  const std::string& h = m_tree.home();
  const std::string& s = m_tree.sys();
  const std::string versions = m_tree.storeRoot() + "PerUID/501/1/com.apple.documentVersions/";
  // Selected item → what it removes from the fixture (relative to the root).
  const std::map<std::string, std::vector<std::string>> selected = {
      {h + "/Library/Caches/com.foo.app", {h + "/Library/Caches/com.foo.app"}},
      {h + "/Downloads/x.dmg", {h + "/Downloads/x.dmg"}},
      {h + "/.Trash/OldDir", {h + "/.Trash/OldDir"}},
      {s + "/private/var/log/system.log", {s + "/private/var/log/system.log"}},
      {s + "/private/var/db/diagnostics", {s + "/private/var/db/diagnostics"}},
      {m_tree.backupA(), {m_tree.backupA()}},
      {s + "/Applications/Chrome.app/Contents/Versions/79.0", {s + "/Applications/Chrome.app/Contents/Versions/79.0"}},
      {"/Users/tester/Documents/Report.pages", {versions + "A.pages", versions + "B.pages"}},
      {"oldhelper.desktop", {}},
  };
  // The damaged system login item is switched off by a user entry of its name.
  const std::string hiddenEntry = m_tree.userAutostart() + "/oldhelper.desktop";
  auto before = Listing();

  size_t cleaned = 0;
  for (const RecordedEvent& e : events) {
    if (e.type != CALLBACK_SCAN_ITEM || !selected.count(e.data.strPath)) continue;
    ST_BaseData data = e.data;  // the interface's own copy
    EXPECT_EQ(Clean(Item(e.item.nSecondType, e.item.nThirdType, &data), false), 0) << e.data.strPath;
    ++cleaned;
  }
  ASSERT_EQ(cleaned, selected.size());

  auto after = Listing();
  // Every removed path (with its content) and nothing else; one autostart
  // entry was added, and the system's entries are untouched.
  const std::string rootDir = m_tree.root();
  for (const auto& sel : selected)
    for (const std::string& gone : sel.second) {
      const std::string rel = gone.substr(rootDir.size());
      for (auto it = before.begin(); it != before.end();)
        it = (it->first == rel || it->first.compare(0, rel.size() + 1, rel + "/") == 0) ? before.erase(it) : ++it;
    }
  const std::string entryRel = hiddenEntry.substr(rootDir.size());
  EXPECT_EQ(before.count(entryRel), 0u);
  EXPECT_EQ(after.erase(entryRel), 1u);
  EXPECT_EQ(after, before);
  EXPECT_EQ(testenv::ReadFile(hiddenEntry), "[Desktop Entry]\nHidden=true\nType=Application\nName=OldHelper\nExec=" +
                                                rootDir + "/missing/OldHelper --login\n");
  // No private copy of the revision database is left behind.
  EXPECT_TRUE(junkfixture::TreeListing(m_tmp).empty());
}

// Folders mounted inside listed junk (a bind mount in an application's
// cache folder and in a folder of Downloads, a tmpfs) and one mounted as a
// cache folder of its own: the scan neither lists nor counts what they hold,
// and cleaning the listed folders takes everything but the mounted folders,
// which keep every file; the items fail with the reason in the log.
TEST_F(JunkCleanTest, MountedFoldersInsideListedItemsAreNeitherCountedNorCleaned) {
  const std::string& h = m_tree.home();
  const std::string cache = h + "/Library/Caches/com.foo.app";
  const std::string stuff = h + "/Downloads/Stuff";
  const std::string shared = m_tree.root() + "/Shared";
  testenv::WriteFile(shared + "/notes.txt", std::string(30000, 'n'));
  testenv::WriteFile(shared + "/Inner/deep.txt", "deep");
  // Items before the mount points exist: what the scan must report once
  // they are mounted (a folder a mount comes on is the mount's, its own
  // blocks included, as du -x has it).
  auto itemsOf = [](const std::vector<RecordedEvent>& events) {
    std::set<junkfixture::ItemKey> items;
    for (const RecordedEvent& e : events)
      if (e.type == CALLBACK_SCAN_ITEM && e.item.nSecondType != 1000)
        items.insert(junkfixture::ItemKey{e.data.strPath, e.item.nSecondType, e.item.nThirdType, e.data.llSize});
    return items;
  };
  const std::set<junkfixture::ItemKey> expected = itemsOf(Scan());
  for (const std::string& point : {cache + "/bound", cache + "/ram", stuff + "/bound", h + "/Library/Caches/mounted"})
    testenv::MakeDirs(point);

  std::vector<testmount::ScopedMount> mounts;
  mounts.push_back(testmount::ScopedMount::Bind(shared, cache + "/bound"));
  if (!mounts.back().ok()) GTEST_SKIP() << mounts.back().error();
  mounts.push_back(testmount::ScopedMount::Bind(shared, stuff + "/bound"));
  mounts.push_back(testmount::ScopedMount::Tmpfs(cache + "/ram"));
  mounts.push_back(testmount::ScopedMount::Tmpfs(h + "/Library/Caches/mounted"));
  for (const testmount::ScopedMount& m : mounts) ASSERT_TRUE(m.ok()) << m.error();
  testenv::WriteFile(cache + "/ram/in-memory.db", std::string(50000, 'r'));
  testenv::WriteFile(h + "/Library/Caches/mounted/big.db", std::string(50000, 'm'));

  const std::vector<RecordedEvent> events = Scan();
  EXPECT_EQ(itemsOf(events), expected);

  junkfixture::LogCapture log;
  size_t cleaned = 0;
  for (const RecordedEvent& e : events) {
    if (e.type != CALLBACK_SCAN_ITEM || (e.data.strPath != cache && e.data.strPath != stuff)) continue;
    ST_BaseData data = e.data;
    EXPECT_EQ(Clean(Item(e.item.nSecondType, e.item.nThirdType, &data), false), EXDEV) << e.data.strPath;
    ++cleaned;
  }
  ASSERT_EQ(cleaned, 2u);
  // The folders' own files went; every mounted file is still there.
  EXPECT_FALSE(testenv::Exists(cache + "/Cache.db"));
  EXPECT_FALSE(testenv::Exists(cache + "/fsCachedData"));
  EXPECT_FALSE(testenv::Exists(stuff + "/a.bin"));
  for (const std::string& bound : {cache + "/bound", stuff + "/bound", shared}) {
    EXPECT_EQ(testenv::ReadFile(bound + "/notes.txt"), std::string(30000, 'n')) << bound;
    EXPECT_EQ(testenv::ReadFile(bound + "/Inner/deep.txt"), "deep") << bound;
  }
  EXPECT_EQ(testenv::ReadFile(cache + "/ram/in-memory.db"), std::string(50000, 'r'));
  EXPECT_EQ(testenv::ReadFile(h + "/Library/Caches/mounted/big.db"), std::string(50000, 'm'));
  for (const std::string& point : {cache + "/bound", cache + "/ram", stuff + "/bound"})
    EXPECT_GE(log.count("mount point left with all it holds: " + point), 1) << point << "\n" << log.text();
}

TEST_F(JunkCleanTest, CleanedDamagedLoginItemIsSwitchedOffForTheUserOnly) {
  const std::string systemEntry = m_tree.systemAutostart() + "/oldhelper.desktop";
  const std::string systemText = testenv::ReadFile(systemEntry);
  ASSERT_EQ(DamagedIds(), std::vector<std::string>{"oldhelper.desktop"});

  // Only the entry's exact id names it: not its Name, nor its id in another case.
  for (const char* other : {"OldHelper", "OldHelper.desktop", "oldhelper"}) {
    ST_BaseData data;
    data.strPath = other;
    EXPECT_EQ(Clean(Item(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_DAMAGED_LOGIN_ITEMS, &data), false),
              CLEAN_RESULT_WRONG_ITEM)
        << other;
  }
  ASSERT_FALSE(testenv::Exists(m_tree.userAutostart() + "/oldhelper.desktop"));

  ST_BaseData data;
  data.strPath = "oldhelper.desktop";
  EXPECT_EQ(Clean(Item(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_DAMAGED_LOGIN_ITEMS, &data), false), 0);
  EXPECT_TRUE(DamagedIds().empty());
  EXPECT_EQ(testenv::ReadFile(systemEntry), systemText);
  // A second clean finds nothing left to switch off.
  EXPECT_EQ(Clean(Item(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_DAMAGED_LOGIN_ITEMS, &data), false),
            CLEAN_RESULT_WRONG_ITEM);
}

// Damaged entries are items by their file id: two entries of one name that
// start the same missing program through the same launcher are two items,
// and cleaning one leaves the other.
TEST_F(JunkCleanTest, CleanedDamagedLoginItemIsTheEntryOfThatId) {
  const std::string first = m_tree.userAutostart() + "/a-helper.desktop";
  const std::string second = m_tree.userAutostart() + "/b-helper.desktop";
  const std::string missing = m_tree.root() + "/missing/launcher";
  junkfixture::WriteAutostartEntry(m_tree.userAutostart(), "a-helper.desktop", "Helper", missing + " --first");
  junkfixture::WriteAutostartEntry(m_tree.userAutostart(), "b-helper.desktop", "Helper", missing + " --second");
  const std::string firstText = testenv::ReadFile(first);
  std::vector<std::string> names;
  for (const RecordedEvent& e : Scan())
    if (e.type == CALLBACK_SCAN_ITEM && e.item.nThirdType == THIRD_SCAN_DAMAGED_LOGIN_ITEMS) names.push_back(e.data.strName);
  ASSERT_EQ(names, (std::vector<std::string>{"Helper", "Helper", "OldHelper"}));
  ASSERT_EQ(DamagedIds(), (std::vector<std::string>{"a-helper.desktop", "b-helper.desktop", "oldhelper.desktop"}));

  ST_BaseData data;
  data.strPath = "b-helper.desktop";  // the second row only
  EXPECT_EQ(Clean(Item(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_DAMAGED_LOGIN_ITEMS, &data), false), 0);
  EXPECT_EQ(testenv::ReadFile(first), firstText) << "the unticked row's entry is untouched";
  EXPECT_NE(testenv::ReadFile(second).find("Hidden=true"), std::string::npos);
  EXPECT_EQ(DamagedIds(), (std::vector<std::string>{"a-helper.desktop", "oldhelper.desktop"}));
}

TEST_F(JunkCleanTest, ImmutableFileTakesThreeAttemptsAndFails) {
  const std::string locked = m_tree.home() + "/Downloads/x.dmg";
  int status = -1;
  testenv::RunCommand("chattr +i '" + locked + "' 2>/dev/null", &status);
  if (status != 0) GTEST_SKIP() << "chattr not available on this file system";
  Scan();  // a downloaded file goes only as the file a scan of this process listed
  ST_BaseData data;
  data.strPath = locked;
  std::string printed;
  const int result = Clean(Item(SECOND_SCAN_DOWNLOADS, THIRD_SCAN_NONE, &data), false, &printed);
  testenv::RunCommand("chattr -i '" + locked + "'");
  EXPECT_EQ(result, EPERM);
  EXPECT_EQ(CountLines(printed, "strFilePath = " + locked + " nRet = 1 bIsRootScan = 0 (kind 1006/2000, 0 bytes)\n"), 3)
      << printed;
  EXPECT_TRUE(testenv::Exists(locked));
}

TEST_F(JunkCleanTest, FailuresAreReportedAndDeleteNothing) {
  const std::string& h = m_tree.home();
  ST_BaseData homeRecord;
  homeRecord.strPath = h;
  homeRecord.bIsDir = true;
  ST_BaseData relative;
  relative.strPath = "Downloads/x.dmg";
  ST_BaseData unknownLogin;
  unknownLogin.strPath = "NoSuchItem";
  ST_BaseData workingLogin;  // resolves: it was never reported as damaged
  workingLogin.strPath = "dropbox.desktop";
  ST_BaseData unknownDocument;
  unknownDocument.strPath = "/Users/tester/Unknown.pages";
  ST_BaseData vanished;
  vanished.strPath = h + "/Downloads/already-gone.dmg";
  struct Case {
    const char* what;
    ST_ItemInfo item;
    int expected;
    int attempts;  // lines printed by the deletion step
  } cases[] = {
      {"progress item naming the home folder", Item(SECOND_SCAN_NONE, THIRD_SCAN_NONE, &homeRecord),
       CLEAN_RESULT_WRONG_ITEM, 0},
      {"relative path", Item(SECOND_SCAN_DOWNLOADS, THIRD_SCAN_NONE, &relative), CLEAN_RESULT_WRONG_ITEM, 0},
      {"login item not in the list", Item(1001, THIRD_SCAN_DAMAGED_LOGIN_ITEMS, &unknownLogin),
       CLEAN_RESULT_WRONG_ITEM, 3},
      {"login item that resolves", Item(1001, THIRD_SCAN_DAMAGED_LOGIN_ITEMS, &workingLogin), CLEAN_RESULT_CHANGED,
       3},
      {"document without versions", Item(1001, THIRD_SCAN_DOCUMENTS, &unknownDocument), 0, 1},
      // Nothing was deleted and nothing is freed: the page must not count it.
      {"file already gone", Item(SECOND_SCAN_DOWNLOADS, THIRD_SCAN_NONE, &vanished), CLEAN_RESULT_NOT_FOUND, 3},
  };
  const auto before = Listing();
  for (Case& c : cases) {
    std::string printed;
    EXPECT_EQ(Clean(c.item, false, &printed), c.expected) << c.what;
    EXPECT_EQ(CountLines(printed, "strFilePath = "), c.attempts) << c.what << "\n" << printed;
  }
  CDataFileScanner scanner;
  EXPECT_EQ(scanner.Clean(ST_ItemInfo(), CleanOptions::AsUser()), CLEAN_RESULT_WRONG_ITEM);
  ST_ItemInfo noData = Item(SECOND_SCAN_DOWNLOADS, THIRD_SCAN_NONE, nullptr);
  EXPECT_EQ(scanner.Clean(noData, CleanOptions::AsUser()), CLEAN_RESULT_WRONG_ITEM);
  EXPECT_EQ(Listing(), before);
}

// A file moved onto a listed download's name after the scan (mv keeps its
// length and modification second) is another file, whose content may exist
// nowhere else: it stays, "changed since the scan". The file the scan
// listed goes; of a listed folder, what the scan walked goes and a photo
// saved into it since stays, with the folder; a process that did not scan
// deletes no downloaded file.
TEST_F(JunkCleanTest, ADownloadMovedOntoAListedNameIsKept) {
  const std::string dl = m_tree.home() + "/Downloads";
  const std::string elsewhere = m_tree.root() + "/elsewhere";
  testenv::WriteFile(elsewhere + "/setup.pkg", std::string(3000, 'n'));  // the listed one's length
  int status = -1;
  testenv::RunCommand("touch -r '" + dl + "/setup.pkg' '" + elsewhere + "/setup.pkg'", &status);
  ASSERT_EQ(status, 0);
  std::map<std::string, RecordedEvent> listed;
  for (const RecordedEvent& e : Scan())
    if (e.type == CALLBACK_SCAN_ITEM && e.item.nSecondType == SECOND_SCAN_DOWNLOADS) listed[e.data.strPath] = e;
  for (const char* name : {"/setup.pkg", "/x.dmg", "/Stuff"}) ASSERT_EQ(listed.count(dl + name), 1u) << name;
  testenv::RunCommand("mv '" + elsewhere + "/setup.pkg' '" + dl + "/setup.pkg'", &status);
  ASSERT_EQ(status, 0);
  testenv::WriteFile(dl + "/Stuff/IMG_0002-edited.jpg", std::string(2000, 'e'));

  struct Case {
    const char* name;
    bool forgetTheScan;  // a process that did not scan
    int expected;
  } cases[] = {
      {"/setup.pkg", false, CLEAN_RESULT_CHANGED},
      {"/Stuff", false, CLEAN_RESULT_CHANGED},
      {"/x.dmg", true, CLEAN_RESULT_CHANGED},
      {"/x.dmg", false, 0},
  };
  IBrevoxMgr* engine = nullptr;
  ASSERT_TRUE(InitFileCleanMgr(&engine));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ST_ListedFile seen;
    const bool held = engine->GetListedFile(FIRST_SCAN_JUNK, dl + c.name, &seen);
    if (c.forgetTheScan) engine->ForgetScanResults(FIRST_SCAN_JUNK);
    ST_BaseData data = listed[dl + c.name].data;
    EXPECT_EQ(Clean(Item(SECOND_SCAN_DOWNLOADS, THIRD_SCAN_NONE, &data), false), c.expected);
    EXPECT_EQ(testenv::Exists(dl + c.name), c.expected != 0);
    if (c.forgetTheScan && held) engine->AdoptListedFile(FIRST_SCAN_JUNK, seen);  // as the scan left it
  }
  EXPECT_EQ(testenv::ReadFile(dl + "/setup.pkg"), std::string(3000, 'n')) << "the file moved there stays whole";
  EXPECT_FALSE(testenv::Exists(dl + "/Stuff/a.bin")) << "what the scan walked of the folder goes";
  EXPECT_EQ(testenv::ReadFile(dl + "/Stuff/IMG_0002-edited.jpg"), std::string(2000, 'e'))
      << "the photo saved into it since stays";
  engine->ForgetScanResults(FIRST_SCAN_JUNK);
}

// A folder of the Downloads folder (a trip's photos, a raw sub-folder, an
// empty one, a link) loses only what the scan walked of it: each entry
// while it is the same (device and inode; a file or link also its length
// and modification second) and no running program holds it, a folder only
// when that leaves it empty. Whatever was saved, written, moved in or made
// since stays with the folders that hold it ("changed since the scan"); a
// photo a program holds open, and a database with its log beside it, stay
// "in use"; a folder gone since the scan is not found; a process that did
// not scan deletes nothing of it.
TEST_F(JunkCleanTest, ADownloadedFolderLosesOnlyWhatTheScanWalked) {
  const std::string trip = m_tree.home() + "/Downloads/trip-photos";
  const std::string elsewhere = m_tree.root() + "/elsewhere";
  IBrevoxMgr* engine = nullptr;
  ASSERT_TRUE(InitFileCleanMgr(&engine));
  struct Case {
    const char* what;
    const char* afterScan;  // a shell command run in the folder; "" for none
    bool forgetTheScan;     // cleaned by a process that did not scan
    int expected;
    std::set<std::string> left;  // what is left of the folder, below it ("" the folder itself)
    bool holdPhoto = false;      // a program holds IMG_0001.jpg open while it is cleaned
    const char* beforeScan = "";  // a shell command run in the folder before the scan
  } cases[] = {
      {"unchanged", "", false, 0, {}},
      {"a photo saved into it", "printf new > IMG_0002-edited.jpg", false, CLEAN_RESULT_CHANGED,
       {"", "/IMG_0002-edited.jpg"}},
      {"a photo saved into its sub-folder", "printf new > raw/IMG_0002.CR2", false, CLEAN_RESULT_CHANGED,
       {"", "/raw", "/raw/IMG_0002.CR2"}},
      {"a listed photo written since", "printf more >> IMG_0001.jpg", false, CLEAN_RESULT_CHANGED,
       {"", "/IMG_0001.jpg"}},
      {"another photo moved onto a listed name (same length and second)",
       "mv \"$E/IMG_0001.jpg\" IMG_0001.jpg", false, CLEAN_RESULT_CHANGED, {"", "/IMG_0001.jpg"}},
      {"a folder made in it", "mkdir later", false, CLEAN_RESULT_CHANGED, {"", "/later"}},
      {"a link made in it", "ln -s IMG_0001.jpg cover.jpg", false, CLEAN_RESULT_CHANGED, {"", "/cover.jpg"}},
      {"another name of a file elsewhere made in it", "ln \"$E/notes.txt\" notes.txt", false,
       CLEAN_RESULT_CHANGED, {"", "/notes.txt"}},
      {"a listed photo deleted since", "rm raw/IMG_0001.CR2", false, 0, {}},
      {"another folder put in its place", "cd .. && mv trip-photos trip-old && mkdir -p trip-photos/raw && "
                                          "printf x > trip-photos/raw/IMG_0001.CR2",
       false, CLEAN_RESULT_CHANGED, {"", "/raw", "/raw/IMG_0001.CR2"}},
      {"cleaned in a process that did not scan", "", true, CLEAN_RESULT_CHANGED,
       {"", "/IMG_0001.jpg", "/link.jpg", "/raw", "/raw/IMG_0001.CR2", "/empty"}},
      {"a photo a running program holds", "", false, CLEAN_RESULT_IN_USE, {"", "/IMG_0001.jpg"}, true},
      {"a photo a running program holds, and one saved since", "printf new > IMG_0002-edited.jpg", false,
       CLEAN_RESULT_CHANGED, {"", "/IMG_0001.jpg", "/IMG_0002-edited.jpg"}, true},
      {"a database with its log beside it", "", false, CLEAN_RESULT_IN_USE, {"", "/album.db", "/album.db-wal"},
       false, "printf 'SQLite format 3\\000 and pages' > album.db && printf log > album.db-wal"},
      {"gone since the scan", "cd .. && rm -r trip-photos", false, CLEAN_RESULT_NOT_FOUND, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testenv::RemoveTree(trip);
    testenv::RemoveTree(m_tree.home() + "/Downloads/trip-old");
    testenv::RemoveTree(elsewhere);
    testenv::WriteFile(trip + "/IMG_0001.jpg", std::string(3000, 'p'));
    testenv::WriteFile(trip + "/raw/IMG_0001.CR2", std::string(5000, 'r'));
    testenv::MakeDirs(trip + "/empty");
    ASSERT_EQ(::symlink("IMG_0001.jpg", (trip + "/link.jpg").c_str()), 0);
    testenv::WriteFile(elsewhere + "/IMG_0001.jpg", std::string(3000, 'o'));  // the listed one's length
    testenv::WriteFile(elsewhere + "/notes.txt", "notes");
    int status = -1;
    testenv::RunCommand("touch -r '" + trip + "/IMG_0001.jpg' '" + elsewhere + "/IMG_0001.jpg'", &status);
    ASSERT_EQ(status, 0);
    if (*c.beforeScan) {
      testenv::RunCommand("cd '" + trip + "' && " + c.beforeScan, &status);
      ASSERT_EQ(status, 0);
    }

    ST_BaseData folder;
    for (const RecordedEvent& e : Scan())
      if (e.type == CALLBACK_SCAN_ITEM && e.item.nSecondType == SECOND_SCAN_DOWNLOADS && e.data.strPath == trip)
        folder = e.data;
    ASSERT_EQ(folder.strPath, trip) << "the folder is listed";
    ASSERT_TRUE(folder.bIsDir);
    if (c.forgetTheScan) engine->ForgetScanResults(FIRST_SCAN_JUNK);
    if (*c.afterScan) {
      testenv::RunCommand("cd '" + trip + "' && E='" + elsewhere + "' && " + c.afterScan, &status);
      ASSERT_EQ(status, 0);
    }
    const std::map<std::string, std::string> before = testenv::Exists(trip) ? junkfixture::TreeListing(trip)
                                                                            : std::map<std::string, std::string>();
    {
      std::unique_ptr<testenv::HoldingProcess> viewer;
      if (c.holdPhoto) {
        viewer = std::make_unique<testenv::HoldingProcess>(testenv::HoldingProcess::Hold::kReading,
                                                           trip + "/IMG_0001.jpg");
        ASSERT_TRUE(viewer->ready());
      }
      EXPECT_EQ(Clean(Item(SECOND_SCAN_DOWNLOADS, THIRD_SCAN_NONE, &folder), false), c.expected);
    }
    std::set<std::string> left;
    if (testenv::Exists(trip)) {
      left.insert("");
      for (const auto& entry : junkfixture::TreeListing(trip)) left.insert(entry.first);
    }
    EXPECT_EQ(left, c.left);
    // What stays is as it was: not one byte of it changed.
    if (testenv::Exists(trip))
      for (const auto& entry : junkfixture::TreeListing(trip)) {
        const auto was = before.find(entry.first);
        EXPECT_TRUE(was != before.end() && was->second == entry.second) << entry.first;
      }
  }
  EXPECT_EQ(testenv::ReadFile(elsewhere + "/notes.txt"), "notes") << "the other name's file is untouched";
  engine->ForgetScanResults(FIRST_SCAN_JUNK);
}

// A download a running program holds (a browser still writing it, a
// document open in its program) stays, "In use by a running program;
// kept.", and goes once the program has ended; a listed download moved
// away since the scan is not found, and nothing is deleted in its place.
TEST_F(JunkCleanTest, ADownloadARunningProgramHoldsOrOneMovedAwayIsKept) {
  const std::string dl = m_tree.home() + "/Downloads";
  std::map<std::string, RecordedEvent> listed;
  for (const RecordedEvent& e : Scan())
    if (e.type == CALLBACK_SCAN_ITEM && e.item.nSecondType == SECOND_SCAN_DOWNLOADS) listed[e.data.strPath] = e;
  for (const char* name : {"/setup.pkg", "/x.dmg"}) ASSERT_EQ(listed.count(dl + name), 1u) << name;

  ST_BaseData held = listed[dl + "/x.dmg"].data;
  {
    testenv::HoldingProcess browser(testenv::HoldingProcess::Hold::kWriting, dl + "/x.dmg");
    ASSERT_TRUE(browser.ready());
    EXPECT_EQ(Clean(Item(SECOND_SCAN_DOWNLOADS, THIRD_SCAN_NONE, &held), false), CLEAN_RESULT_IN_USE);
    EXPECT_TRUE(testenv::Exists(dl + "/x.dmg"));
  }
  EXPECT_EQ(Clean(Item(SECOND_SCAN_DOWNLOADS, THIRD_SCAN_NONE, &held), false), 0) << "its program has ended";
  EXPECT_FALSE(testenv::Exists(dl + "/x.dmg"));

  const std::string elsewhere = m_tree.root() + "/elsewhere";
  testenv::MakeDirs(elsewhere);
  ASSERT_EQ(::rename((dl + "/setup.pkg").c_str(), (elsewhere + "/setup.pkg").c_str()), 0);
  ST_BaseData moved = listed[dl + "/setup.pkg"].data;
  EXPECT_EQ(Clean(Item(SECOND_SCAN_DOWNLOADS, THIRD_SCAN_NONE, &moved), false), CLEAN_RESULT_NOT_FOUND);
  EXPECT_EQ(testenv::ReadFile(elsewhere + "/setup.pkg").size(), 3000u) << "the moved file stays whole";
}

// A folder of the Downloads folder shared with another account (the user
// made it with mkdir -m 1777; the other account wrote notes.txt there, 600,
// theirs). The sticky folder lets its owner unlink it, yet another user's
// file is never the user's to delete: the scan lists the folder with what
// its clean may free (the user's own files, not the other's files nor the
// folders holding them), and the clean takes the user's own files and
// keeps the other's, a folder of theirs with all it holds, and the folders
// above them, with a reason of its own. Another user's file directly in
// the Downloads folder is not listed; a listed download given to another
// user since the scan is kept as theirs.
TEST_F(JunkCleanTest, AnotherUsersDownloadsAreNeitherCountedNorDeleted) {
  if (!testenv::OtherUser::Available()) GTEST_SKIP() << "needs root and useradd for a throw-away user";
  testenv::OtherUser bob;
  ASSERT_TRUE(CreateUsers({{&bob, "bxdl"}}));
  const std::string dl = m_tree.home() + "/Downloads", share = dl + "/share";
  auto give = [&](const std::string& path, mode_t mode) {
    ASSERT_EQ(::chown(path.c_str(), bob.uid(), bob.gid()), 0) << path;
    ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
  };
  testenv::MakeDirs(share);
  ASSERT_EQ(::chmod(share.c_str(), 01777), 0);
  testenv::WriteFile(share + "/mine.txt", std::string(3000, 'm'));
  testenv::WriteFile(share + "/sub/mine-too.txt", std::string(2000, 'n'));
  testenv::WriteFile(share + "/empty/.keep", "");
  testenv::WriteFile(share + "/notes.txt", std::string(200000, 'b'));
  give(share + "/notes.txt", 0600);
  testenv::WriteFile(share + "/sub/theirs.bin", std::string(100000, 't'));
  give(share + "/sub/theirs.bin", 0644);
  testenv::WriteFile(share + "/bobs/photo.jpg", std::string(50000, 'p'));
  give(share + "/bobs/photo.jpg", 0644);
  testenv::WriteFile(share + "/bobs/dropped.txt", std::string(1000, 'd'));  // the user's, in bob's folder
  give(share + "/bobs", 01777);
  testenv::WriteFile(dl + "/bob.txt", std::string(4000, 'o'));
  give(dl + "/bob.txt", 0644);
  testenv::WriteFile(dl + "/report.pdf", std::string(5000, 'r'));
  const std::map<std::string, std::string> bobsBefore = {
      {"/notes.txt", testenv::ReadFile(share + "/notes.txt")},
      {"/sub/theirs.bin", testenv::ReadFile(share + "/sub/theirs.bin")},
      {"/bobs/photo.jpg", testenv::ReadFile(share + "/bobs/photo.jpg")},
      {"/bobs/dropped.txt", testenv::ReadFile(share + "/bobs/dropped.txt")},
  };
  // What deleting frees: the user's files outside bob's folder, and the
  // folders that hold none of bob's entries.
  const long long freed = junkfixture::AllocatedBytes(share + "/mine.txt") +
                          junkfixture::AllocatedBytes(share + "/sub/mine-too.txt") +
                          junkfixture::AllocatedBytes(share + "/empty");

  std::map<std::string, RecordedEvent> listed;
  for (const RecordedEvent& e : Scan())
    if (e.type == CALLBACK_SCAN_ITEM && e.item.nSecondType == SECOND_SCAN_DOWNLOADS) listed[e.data.strPath] = e;
  ASSERT_EQ(listed.count(share), 1u);
  EXPECT_EQ(listed[share].data.llSize, freed) << "bob's files and the folders holding them are not counted";
  EXPECT_EQ(listed.count(dl + "/bob.txt"), 0u) << "another user's download is not listed";
  ASSERT_EQ(listed.count(dl + "/report.pdf"), 1u);

  ST_BaseData folder = listed[share].data;
  EXPECT_EQ(Clean(Item(SECOND_SCAN_DOWNLOADS, THIRD_SCAN_NONE, &folder), false),
            CLEAN_RESULT_OTHER_USERS_ENTRIES_KEPT);
  std::set<std::string> left;
  for (const auto& entry : junkfixture::TreeListing(share)) left.insert(entry.first);
  EXPECT_EQ(left, (std::set<std::string>{"/notes.txt", "/sub", "/sub/theirs.bin", "/bobs", "/bobs/photo.jpg",
                                         "/bobs/dropped.txt"}));
  for (const auto& file : bobsBefore) {
    EXPECT_EQ(testenv::ReadFile(share + file.first), file.second) << file.first;
    struct stat st;
    ASSERT_EQ(::lstat((share + file.first).c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, file.first == "/bobs/dropped.txt" ? 0u : bob.uid()) << file.first;
  }

  // Asked for all the same (a list handed to the engine probe), and a
  // listed download given to bob since the scan: each is bob's, and stays.
  ST_BaseData bobs;
  bobs.strPath = dl + "/bob.txt";
  EXPECT_EQ(Clean(Item(SECOND_SCAN_DOWNLOADS, THIRD_SCAN_NONE, &bobs), false), CLEAN_RESULT_NOT_USERS_FILE);
  ASSERT_EQ(::chown((dl + "/report.pdf").c_str(), bob.uid(), bob.gid()), 0);
  ST_BaseData given = listed[dl + "/report.pdf"].data;
  EXPECT_EQ(Clean(Item(SECOND_SCAN_DOWNLOADS, THIRD_SCAN_NONE, &given), false), CLEAN_RESULT_NOT_USERS_FILE);
  EXPECT_EQ(testenv::ReadFile(dl + "/bob.txt"), std::string(4000, 'o'));
  EXPECT_EQ(testenv::ReadFile(dl + "/report.pdf"), std::string(5000, 'r'));
}

// A desktop user's home (bob's) whose cache holds a folder root left there
// (`sudo pip` makes ~/.cache/pip root's) and one of another user's: a scan of
// it, by root standing in for bob as the program run as root on that home
// reads it, marks both as another user's entry, and their clean is refused
// whatever the folder allows; bob's own cache goes, deleted as bob.
TEST_F(JunkCleanTest, EntriesOfTheHomeThatAreNotItsUsersAreMarkedAndKept) {
  if (!testenv::OtherUser::Available()) GTEST_SKIP() << "needs root and useradd for throw-away users";
  testenv::OtherUser bob, carol;
  ASSERT_TRUE(CreateUsers({{&bob, "bxhome"}, {&carol, "bxcache"}}));
  const std::string cache = m_tree.home() + "/.cache";
  const std::string own = cache + "/thumbnails", roots = cache + "/pip", carols = cache + "/carol-tool";
  testenv::WriteFile(own + "/normal/a.png", std::string(6000, 'p'));
  GiveTheHomeTo(bob);
  // Root's and carol's, made after the home became bob's.
  testenv::WriteFile(roots + "/http/wheel.whl", std::string(9000, 'w'));
  testenv::WriteFile(carols + "/state", std::string(3000, 'c'));
  testenv::RunCommand("chown -R " + std::to_string(carol.uid()) + " '" + carols + "'");

  std::map<std::string, RecordedEvent> listed;
  for (const RecordedEvent& e : Scan())
    if (e.type == CALLBACK_SCAN_ITEM) listed[e.data.strPath] = e;
  struct Case {
    std::string path;
    bool others;
  };
  for (const Case& c : {Case{own, false}, Case{roots, true}, Case{carols, true}}) {
    SCOPED_TRACE(c.path);
    ASSERT_EQ(listed.count(c.path), 1u);
    EXPECT_EQ((listed[c.path].data.nFlag & kJunkFlagNotUsersFile) != 0, c.others);
    ST_BaseData data = listed[c.path].data;
    const RecordedEvent& e = listed[c.path];
    EXPECT_EQ(Clean(Item(e.item.nSecondType, e.item.nThirdType, &data), false),
              c.others ? CLEAN_RESULT_NOT_USERS_FILE : CLEAN_RESULT_DONE);
    EXPECT_EQ(testenv::Exists(c.path), c.others);
  }
  EXPECT_EQ(testenv::ReadFile(roots + "/http/wheel.whl"), std::string(9000, 'w'));
  EXPECT_EQ(testenv::ReadFile(carols + "/state"), std::string(3000, 'c'));
}

// What `sudo tool` and a team folder leave inside a folder of the user's
// own: a home of a throw-away user (bob) whose ~/.cache/tool holds bob's
// files, a file and a folder root made there (one of its folders 700), and
// a shared-group folder of bob's (2775) where another account (carol)
// wrote a file; and a folder bob trashed that holds the build folder `sudo
// make` left. Scanned and cleaned by a root process standing in for bob,
// each row counts bob's bytes alone (not the others' entries nor the
// folders that hold them), and its clean takes bob's entries and keeps the
// others' byte for byte with their folders, answering that it kept them;
// the trashed folder, still in the Trash, keeps its .trashinfo.
TEST_F(JunkCleanTest, AnotherUsersEntriesInAFolderOfTheUsersAreNeitherCountedNorDeleted) {
  if (!testenv::OtherUser::Available()) GTEST_SKIP() << "needs root and useradd for throw-away users";
  testenv::OtherUser bob, carol;
  ASSERT_TRUE(CreateUsers({{&bob, "bxown"}, {&carol, "bxteam"}}));
  const std::string tool = m_tree.home() + "/.cache/tool";
  const std::string trash = platform::TrashFolder(m_tree.home());
  const std::string project = trash + "/files/project";
  testenv::WriteFile(tool + "/index.db", std::string(8000, 'i'));
  testenv::WriteFile(tool + "/blobs/a/1.bin", std::string(5000, '1'));
  testenv::WriteFile(tool + "/blobs/a/2.bin", std::string(3000, '2'));
  testenv::WriteFile(tool + "/team/mine.txt", std::string(2000, 'm'));
  testenv::WriteFile(project + "/notes.txt", std::string(6000, 'n'));
  testenv::WriteFile(project + "/docs/plan.md", std::string(1000, 'p'));
  testenv::WriteFile(trash + "/info/project.trashinfo", "[Trash Info]\nPath=/home/bob/project\nDeletionDate=2026-01-05T10:00:00\n");
  GiveTheHomeTo(bob);
  ASSERT_EQ(::chown((tool + "/team").c_str(), bob.uid(), carol.gid()), 0);
  ASSERT_EQ(::chmod((tool + "/team").c_str(), 02775), 0);
  // The others' entries, made after the home became bob's.
  const std::map<std::string, std::string> others = {
      {tool + "/root-owned-file", std::string(9000, 'r')},
      {tool + "/sudo-run/state", std::string(4000, 's')},
      {tool + "/sudo-run/private/key", std::string(700, 'k')},
      {tool + "/team/carol.log", std::string(3000, 'c')},
      {project + "/build/main.o", std::string(12000, 'o')},
  };
  for (const auto& file : others) testenv::WriteFile(file.first, file.second);
  ASSERT_EQ(::chmod((tool + "/sudo-run/private").c_str(), 0700), 0);
  ASSERT_EQ(::chown((tool + "/team/carol.log").c_str(), carol.uid(), carol.gid()), 0);
  // What deleting as bob frees: bob's files, and bob's folders that hold
  // nothing of the others'.
  struct Case {
    std::string path;
    long long bobs;
    std::set<std::string> left;  // relative to the folder
  };
  const Case cases[] = {
      {tool,
       junkfixture::AllocatedBytes(tool + "/index.db") + junkfixture::AllocatedBytes(tool + "/blobs") +
           junkfixture::AllocatedBytes(tool + "/team/mine.txt"),
       {"/root-owned-file", "/sudo-run", "/sudo-run/state", "/sudo-run/private", "/sudo-run/private/key", "/team",
        "/team/carol.log"}},
      {project,
       junkfixture::AllocatedBytes(project + "/notes.txt") + junkfixture::AllocatedBytes(project + "/docs"),
       {"/build", "/build/main.o"}},
  };

  std::map<std::string, RecordedEvent> listed;
  for (const RecordedEvent& e : Scan())
    if (e.type == CALLBACK_SCAN_ITEM) listed[e.data.strPath] = e;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ASSERT_EQ(listed.count(c.path), 1u);
    const RecordedEvent& e = listed[c.path];
    EXPECT_EQ(e.data.nFlag & kJunkFlagNotUsersFile, 0) << "bob's own folder";
    EXPECT_EQ(e.data.llSize, c.bobs) << "the others' entries and the folders holding them are not counted";
    ST_BaseData data = e.data;
    EXPECT_EQ(Clean(Item(e.item.nSecondType, e.item.nThirdType, &data), false), CLEAN_RESULT_OTHER_USERS_ENTRIES_KEPT);
    std::set<std::string> left;
    for (const auto& entry : junkfixture::TreeListing(c.path)) left.insert(entry.first);
    EXPECT_EQ(left, c.left);
  }
  for (const auto& file : others) EXPECT_EQ(testenv::ReadFile(file.first), file.second) << file.first;
  EXPECT_TRUE(testenv::Exists(trash + "/info/project.trashinfo")) << "what stays of the trashed folder is in the Trash";
}

using testenv::EndedProcessId;
using testenv::ThisHost;

// Emacs' lock of a document: a link ".#NAME" to "USER@HOST.PID:BOOT".
void EmacsLock(const std::string& document, const std::string& host, pid_t pid) {
  const size_t slash = document.rfind('/');
  const std::string lock = document.substr(0, slash + 1) + ".#" + document.substr(slash + 1);
  ASSERT_EQ(::symlink(("tester@" + host + "." + std::to_string(pid) + ":1765900000").c_str(), lock.c_str()), 0);
}

// LibreOffice's lock of a document, as it writes it while the document is
// open: ".~lock.NAME#" holding the user, the host, the time and its profile.
void OfficeLock(const std::string& document) {
  const size_t slash = document.rfind('/');
  testenv::WriteFile(document.substr(0, slash + 1) + ".~lock." + document.substr(slash + 1) + "#",
                     ",tester," + ThisHost() + ",16.12.2026 15:47,file:///home/tester/.config/libreoffice/4;");
}

// A document open in an editor is the editor's until it saves it: a
// download with an editor's lock beside it (LibreOffice's .~lock.NAME#,
// Emacs' .#NAME link, Vim's .NAME.swp while Vim edits it) is kept, "An
// editor has it open; kept."; one whose Emacs or Vim has ended
// (the lock left behind by a crash) goes. In a folder of the Downloads
// folder, an open document and its lock stay with the folder, and the rest
// goes, a lock left behind too. The lock files are never listed.
TEST_F(JunkCleanTest, ADocumentAnEditorHasOpenStaysWithItsLock) {
  const std::string dl = m_tree.home() + "/Downloads", thesis = dl + "/thesis";
  struct Case {
    const char* what;
    std::string document;
    std::function<void(const std::string&)> lock;  // "" when Vim edits it
    int expected;
  } cases[] = {
      {"LibreOffice's lock", dl + "/report.odt", OfficeLock, CLEAN_RESULT_EDITOR_LOCK},
      {"Emacs' lock, its Emacs running", dl + "/draft.txt",
       [](const std::string& d) { EmacsLock(d, ThisHost(), ::getpid()); }, CLEAN_RESULT_EDITOR_LOCK},
      {"Emacs' lock written on another host", dl + "/shared.txt",
       [](const std::string& d) { EmacsLock(d, "laptop.example.org", 4242); }, CLEAN_RESULT_EDITOR_LOCK},
      {"Emacs' lock left by an Emacs that ended", dl + "/old-draft.txt",
       [](const std::string& d) { EmacsLock(d, ThisHost(), EndedProcessId()); }, 0},
      {"Vim editing it", dl + "/todo.txt", nullptr, CLEAN_RESULT_EDITOR_LOCK},
  };
  for (const Case& c : cases) {
    testenv::WriteFile(c.document, std::string(3000, 'd'));
    if (c.lock) c.lock(c.document);
  }
  testenv::EditingVim vim(dl + "/todo.txt");
  if (!vim.ready()) GTEST_SKIP() << vim.error();
  // The folder: a document open in LibreOffice, one in Vim, one whose Emacs
  // ended, and a picture.
  testenv::WriteFile(thesis + "/thesis.odt", std::string(3000, 't'));
  OfficeLock(thesis + "/thesis.odt");
  testenv::WriteFile(thesis + "/notes.txt", std::string(2000, 'n'));
  testenv::EditingVim vimInFolder(thesis + "/notes.txt");
  ASSERT_TRUE(vimInFolder.ready()) << vimInFolder.error();
  testenv::WriteFile(thesis + "/draft.txt", std::string(2000, 'r'));
  EmacsLock(thesis + "/draft.txt", ThisHost(), EndedProcessId());
  testenv::WriteFile(thesis + "/figure.png", std::string(4000, 'f'));

  std::map<std::string, RecordedEvent> listed;
  for (const RecordedEvent& e : Scan())
    if (e.type == CALLBACK_SCAN_ITEM && e.item.nSecondType == SECOND_SCAN_DOWNLOADS) listed[e.data.strPath] = e;
  for (const auto& item : listed) {
    const std::string name = item.first.substr(item.first.rfind('/') + 1);
    EXPECT_TRUE(name.rfind(".~lock.", 0) != 0 && name.rfind(".#", 0) != 0 && name.find(".swp") == std::string::npos)
        << "a lock is listed: " << item.first;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(listed.count(c.document), 1u);
    ST_BaseData data = listed[c.document].data;
    EXPECT_EQ(Clean(Item(SECOND_SCAN_DOWNLOADS, THIRD_SCAN_NONE, &data), false), c.expected);
    EXPECT_EQ(testenv::Exists(c.document), c.expected != 0);
  }
  ASSERT_EQ(listed.count(thesis), 1u);
  ST_BaseData folder = listed[thesis].data;
  EXPECT_EQ(Clean(Item(SECOND_SCAN_DOWNLOADS, THIRD_SCAN_NONE, &folder), false), CLEAN_RESULT_EDITOR_LOCK);
  std::set<std::string> left;
  for (const auto& entry : junkfixture::TreeListing(thesis)) left.insert(entry.first);
  EXPECT_EQ(left, (std::set<std::string>{"/thesis.odt", "/.~lock.thesis.odt#", "/notes.txt", "/.notes.txt.swp"}));
  EXPECT_EQ(testenv::ReadFile(thesis + "/notes.txt"), std::string(2000, 'n'));

  // Vim ends as a crash would: its swap file names a process that is gone,
  // and the document goes.
  vim.Crash();
  ST_BaseData todo = listed[dl + "/todo.txt"].data;
  EXPECT_EQ(Clean(Item(SECOND_SCAN_DOWNLOADS, THIRD_SCAN_NONE, &todo), false), 0);
  EXPECT_FALSE(testenv::Exists(dl + "/todo.txt"));
}

// Vim and Neovim keep their swap file of a document where they may: beside
// it as ".NAME.swo" when a crashed Vim's ".NAME.swp" is still there, in a
// swap folder named by the document's full path, in Vim's fallback folders
// as "NAME.swp" (its first block naming the document). A download open in
// one of them is kept, "An editor has it open; kept.", wherever the swap
// file lies; once the editors have crashed, it goes. No swap file is listed.
TEST_F(JunkCleanTest, ADownloadOpenInVimIsKeptWhereverVimKeepsItsSwapFile) {
  const std::string dl = m_tree.home() + "/Downloads";
  testenv::EditorsAtEverySwapPlace editors(m_tree.home(), m_tree.sys(), [&](size_t n) {
    const std::string document = dl + "/notes-" + std::to_string(n) + ".txt";
    testenv::WriteFile(document, "draft " + std::to_string(n) + "\n");
    return document;
  });
  if (!editors.error().empty()) GTEST_SKIP() << editors.error();
  // A swap file Vim left in the folder itself ('directory' set to it):
  // named without a dot, known by its first block.
  testenv::WriteFile(dl + "/old-notes.txt.swp", "b0VIM 9.0" + std::string(1015, '\0'));
  std::map<std::string, ST_BaseData> listed;
  for (const RecordedEvent& e : Scan())
    if (e.type == CALLBACK_SCAN_ITEM && e.item.nSecondType == SECOND_SCAN_DOWNLOADS) listed[e.data.strPath] = e.data;
  for (const auto& item : listed)
    EXPECT_EQ(item.first.find(".sw"), std::string::npos) << "a swap file is listed: " << item.first;
  for (const auto& opened : editors.documents()) {
    SCOPED_TRACE(opened.what);
    ASSERT_EQ(listed.count(opened.document), 1u);
    ST_BaseData data = listed[opened.document];
    EXPECT_EQ(Clean(Item(SECOND_SCAN_DOWNLOADS, THIRD_SCAN_NONE, &data), false), CLEAN_RESULT_EDITOR_LOCK);
    EXPECT_TRUE(testenv::Exists(opened.document));
  }
  editors.CrashAll();
  for (const auto& opened : editors.documents()) {
    ST_BaseData data = listed[opened.document];
    EXPECT_EQ(Clean(Item(SECOND_SCAN_DOWNLOADS, THIRD_SCAN_NONE, &data), false), 0) << opened.what;
    EXPECT_FALSE(testenv::Exists(opened.document)) << opened.what;
  }
  if (!editors.missing().empty()) GTEST_SKIP() << editors.missing();
}

TEST_F(JunkCleanTest, RevisionDatabaseThatCannotBeCopiedFails) {
  testenv::RemoveTree(m_tree.revisionDb());
  testenv::MakeDirs(m_tree.revisionDb());  // a folder cannot be copied as a file
  ST_BaseData data;
  data.strPath = "/Users/tester/Documents/Report.pages";
  const auto before = Listing();
  // The system's reason for the failed copy.
  EXPECT_EQ(Clean(Item(1001, THIRD_SCAN_DOCUMENTS, &data), false), EISDIR);
  EXPECT_EQ(Listing(), before);
}

TEST_F(JunkCleanTest, VersionPathsOutsideTheStoreAreNeverDeleted) {
  ST_BaseData data;
  data.strPath = "/Users/tester/Documents/Report.pages";
  EXPECT_EQ(Clean(Item(1001, THIRD_SCAN_DOCUMENTS, &data), false), 0);
  EXPECT_TRUE(testenv::Exists(m_tree.sys() + "/escape.pages"));
  EXPECT_TRUE(testenv::Exists(m_tree.storeRoot() + "abs.pages"));
  EXPECT_TRUE(testenv::Exists(m_tree.storeRoot() + "PerUID/501/2/n.txt"));
  EXPECT_FALSE(testenv::Exists(m_tree.storeRoot() + "PerUID/501/1/com.apple.documentVersions/A.pages"));
}

// A backup record says it is no folder (the parser's default); it is
// deleted as one all the same.
TEST_F(JunkCleanTest, BackupIsDeletedAsAFolder) {
  ST_BaseData data;
  data.strPath = m_tree.backupB();
  data.bIsDir = false;
  EXPECT_EQ(Clean(Item(SECOND_SCAN_IOS_JUNK, THIRD_SCAN_IOS_DEVICE_BACKUPS, &data), false), 0);
  EXPECT_FALSE(testenv::Exists(m_tree.backupB()));
  EXPECT_TRUE(testenv::Exists(m_tree.backupA()));
}

// From 10.14 the backups are moved aside around the deletion and restored.
TEST_F(JunkCleanTest, BackupCleanOn1014RelocatesAroundTheDeletion) {
  platform::SetOsVersion("10.14");
  const std::string bak = m_tree.home() + "/Library/Application Support/MobileSyncBak/Backup/";
  const std::vector<RecordedEvent> events = Scan();  // reports paths under the bak folder
  const RecordedEvent* a = nullptr;
  for (const RecordedEvent& e : events)
    if (e.type == CALLBACK_SCAN_ITEM && e.data.strPath == bak + junkfixture::BackupName('a')) a = &e;
  ASSERT_NE(a, nullptr);
  ST_BaseData data = a->data;
  EXPECT_EQ(Clean(Item(SECOND_SCAN_IOS_JUNK, THIRD_SCAN_IOS_DEVICE_BACKUPS, &data), false), 0);
  EXPECT_FALSE(testenv::Exists(m_tree.backupA()));
  EXPECT_TRUE(testenv::Exists(m_tree.backupB() + "/Manifest.plist"));
  EXPECT_FALSE(testenv::Exists(bak));
}

TEST_F(JunkCleanTest, RootCleanWithoutServerFailsAndDeletesNothing) {
  ClientSettings once = CClientProcess::GetSettings();
  once.connectTries = 1;  // no server will appear: do not wait for one
  once.connectPauseMs = 0;
  CClientProcess::SetSettings(once);
  ST_BaseData data;
  data.strPath = m_tree.home() + "/Downloads/x.dmg";
  const auto before = Listing();
  EXPECT_EQ(Clean(Item(SECOND_SCAN_DOWNLOADS, THIRD_SCAN_NONE, &data), true), -10000);
  CClientProcess::ResetSettings();
  EXPECT_EQ(Listing(), before);
}

}  // namespace
