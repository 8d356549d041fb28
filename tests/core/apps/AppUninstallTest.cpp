// Uninstalling an application deletes its bundle and exactly its leftovers,
// in kind order, and nothing else; requests that do not name an application
// bundle touch nothing.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "AppScannerFixture.h"
#include "FooDecoys.h"

namespace {

using appstest::AppScannerTest;
using appstest::BundleFields;
using appstest::EditorLeftoversTest;
using appstest::FoundItem;
using appstest::MakeBundle;
using appstest::Snapshot;
using appstest::AllocatedSize;

bool Gone(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) != 0;
}

// Whether rel (relative to root) is path or lies inside it.
bool Within(const std::string& root, const std::string& rel, const std::string& path) {
  const std::string full = root + "/" + rel;
  return full == path || full.compare(0, path.size() + 1, path + "/") == 0;
}

// Every entry of `before` (a snapshot of root) that lies inside one of the
// deleted paths is gone now; every other one is unchanged; nothing is new.
void ExpectOnlyDeleted(const std::string& root, const std::map<std::string, std::string>& before,
                       const std::vector<std::string>& deleted) {
  const std::map<std::string, std::string> after = Snapshot(root);
  for (const auto& entry : before) {
    bool inside = false;
    for (const std::string& path : deleted) inside = inside || Within(root, entry.first, path);
    auto now = after.find(entry.first);
    if (inside) {
      EXPECT_EQ(now, after.end()) << entry.first << " should be deleted";
    } else {
      ASSERT_NE(now, after.end()) << entry.first << " was deleted";
      EXPECT_EQ(now->second, entry.second) << entry.first << " changed";
    }
  }
  EXPECT_LE(after.size(), before.size()) << "nothing is created";
}

class UninstallTest : public EditorLeftoversTest {
 protected:
  void SetUp() override {
    EditorLeftoversTest::SetUp();
    // A second application whose files must all survive.
    MakeBundle(Home("/Desktop"), "Viewer.app", BundleFields{"com.other.viewer", "Viewer"});
    m_items = Scan(m_scanner, m_cb);
    ASSERT_EQ(m_items.size(), 2u);
    ASSERT_EQ(m_items[0].data.strPath, m_bundle);
    for (const auto& kind : Expected())
      for (const std::string& path : kind.second) m_reported.push_back(path);
    m_before = Snapshot(m_env.root());
  }

  // Every entry of the fixture that lies outside the deleted paths is
  // unchanged; every entry inside them is gone.
  void ExpectOnlyDeleted(const std::vector<std::string>& deleted) {
    ::ExpectOnlyDeleted(m_env.root(), m_before, deleted);
  }

  CAppScanner m_scanner;
  RecordingCallback m_cb;
  std::vector<FoundItem> m_items;
  std::vector<std::string> m_reported;
  std::map<std::string, std::string> m_before;
};

TEST_F(UninstallTest, DeletesTheBundleAndExactlyItsLeftovers) {
  ST_ItemInfo item = m_items[0].ForClean();
  EXPECT_EQ(m_scanner.Clean(item, CleanOptions::AsUser()), 0);
  ExpectOnlyDeleted(m_reported);
  for (const std::string& path : m_reported) EXPECT_TRUE(Gone(path)) << path;
  // A second uninstall finds no bundle: it is no longer what the scan found.
  EXPECT_EQ(m_scanner.Clean(item, CleanOptions::AsUser()), CLEAN_RESULT_CHANGED);
}

TEST_F(UninstallTest, StopsAtTheFirstFailureInKindOrder) {
  // A system preference file that even root cannot delete: the bundle and
  // the home preferences (searched before it) go, nothing after it does.
  const std::string stuck = Sys("/Library/Preferences/com.example.editor.plist");
  appstest::ImmutableFile immutable(stuck);
  if (!immutable.ok()) GTEST_SKIP() << "cannot make a file immutable here";
  ST_ItemInfo item = m_items[0].ForClean();
  // The system's reason (the repeats find no bundle any more: the first
  // attempt's reason is the one told).
  EXPECT_EQ(m_scanner.Clean(item, CleanOptions::AsUser()), EPERM);
  const std::vector<std::string> deleted = {m_bundle, Home("/Library/Preferences/com.example.editor.plist"),
                                            Home("/Library/Preferences/Editor Settings")};
  ExpectOnlyDeleted(deleted);
  EXPECT_FALSE(Gone(stuck));
}

TEST_F(UninstallTest, RequestsThatAreNotApplicationBundlesTouchNothing) {
  struct Case {
    int firstType;
    std::string path;
    bool withData;
    int expected;
  } cases[] = {
      {FIRST_SCAN_PLUGINS, m_bundle, true, CLEAN_RESULT_WRONG_ITEM},                  // not an application item
      {FIRST_SCAN_APPS, m_bundle, false, CLEAN_RESULT_WRONG_ITEM},                    // no data
      {FIRST_SCAN_APPS, "Desktop/Editor.app", true, CLEAN_RESULT_WRONG_ITEM},         // relative
      {FIRST_SCAN_APPS, Home("/Desktop/../Desktop/Editor.app"), true, CLEAN_RESULT_WRONG_ITEM},
      {FIRST_SCAN_APPS, Home("/Desktop/Editor.app/"), true, CLEAN_RESULT_WRONG_ITEM},
      {FIRST_SCAN_APPS, Home("/Library/Preferences"), true, CLEAN_RESULT_WRONG_ITEM}, // no .app suffix
      {FIRST_SCAN_APPS, Sys("/Applications/Safari.app"), true, CLEAN_RESULT_WRONG_ITEM},  // the system's own
      {FIRST_SCAN_APPS, Home("/Desktop/Linked.app"), true, CLEAN_RESULT_WRONG_ITEM},  // a link to a bundle
      {FIRST_SCAN_APPS, Sys("/Applications/Gone.app"), true, CLEAN_RESULT_CHANGED},   // no Info.plist any more
  };
  MakeBundle(Sys("/Applications"), "Safari.app", BundleFields{"com.apple.Safari", "Safari"});
  ASSERT_EQ(symlink(m_bundle.c_str(), Home("/Desktop/Linked.app").c_str()), 0);
  m_before = Snapshot(m_env.root());
  for (const Case& c : cases) {
    ST_BaseData data;
    data.strPath = c.path;
    ST_ItemInfo item;
    item.nFirstType = static_cast<ENFirstLevelScanType>(c.firstType);
    item.pData = c.withData ? &data : nullptr;
    EXPECT_EQ(m_scanner.Clean(item, CleanOptions::AsUser()), c.expected) << c.path;
  }
  EXPECT_EQ(m_scanner.Clean(ST_ItemInfo(), CleanOptions::AsUser()), CLEAN_RESULT_WRONG_ITEM);
  ExpectOnlyDeleted({});
}

TEST_F(UninstallTest, RootCleanWithoutTaskServerDeletesNothing) {
  ST_ItemInfo item = m_items[0].ForClean();
  EXPECT_EQ(m_scanner.Clean(item, CleanOptions::AsRoot()), -10000);
  ExpectOnlyDeleted({});
}

// Uninstalling an application named like a shared folder, with a short name
// found inside other words, or with a generic name removes its own files
// only.
TEST_F(AppScannerTest, UninstallKeepsGuardedSharedData) {
  const std::string caches = MakeBundle(Sys("/Applications"), "Caches.app", BundleFields{"com.example.caches", "Caches"});
  const std::string sync = MakeBundle(Sys("/Applications"), "Sync.app", BundleFields{"com.acme.sync", "Sync"});
  MakeBundle(Sys("/Applications"), "Ab.app", BundleFields{"ab", "Ab"});
  MakeBundle(Sys("/Applications"), "Syncthing.app", BundleFields{"com.other.syncthing", "Syncthing"});
  MakeBundle(Sys("/Applications"), "Arc.app", BundleFields{"company.thebrowser.Browser", "Arc"});
  MakeBundle(Sys("/Applications"), "Com.app", BundleFields{"com.example.comtool", "Com"});
  const std::string prefs = Home("/Library/Preferences/");
  testenv::WriteFile(prefs + "com.acme.sync.plist", "mine");
  testenv::WriteFile(prefs + "com.acme.syncer.plist", "another's");
  testenv::WriteFile(prefs + "com.other.syncthing.plist", "theirs");
  testenv::WriteFile(prefs + "Cabinet.plist", "cab");
  testenv::WriteFile(prefs + "Arc.plist", "arc");
  testenv::WriteFile(Home("/Library/Caches/com.example.caches/c"), "c");
  testenv::WriteFile(Home("/Library/Caches/other/c"), "c");
  // The system's data whose names contain "arc" or "com" inside words or as
  // generic words: never an uninstall's.
  const std::vector<std::string> system = {prefs + "com.apple.searchd.plist", prefs + "com.apple.archiveutility.plist",
                                           Sys("/Library/Preferences/com.apple.loginwindow.plist"),
                                           Sys("/private/var/folders/zz/xy/T/com.apple.searchd/db")};
  for (const std::string& path : system) testenv::WriteFile(path, "system");
  CAppScanner scanner;
  for (const char* bundle : {"Caches.app", "Sync.app", "Ab.app", "Arc.app", "Com.app"}) {
    ST_BaseData data;
    data.strPath = Sys("/Applications/") + bundle;
    ST_ItemInfo item;
    item.nFirstType = FIRST_SCAN_APPS;
    item.pData = &data;
    EXPECT_EQ(scanner.Clean(item, CleanOptions::AsUser()), 0) << bundle;
    EXPECT_TRUE(Gone(data.strPath)) << bundle;
  }
  EXPECT_TRUE(Gone(caches));
  EXPECT_TRUE(Gone(sync));
  EXPECT_TRUE(Gone(Home("/Library/Caches/com.example.caches")));
  EXPECT_TRUE(Gone(prefs + "com.acme.sync.plist"));
  EXPECT_TRUE(Gone(prefs + "Arc.plist"));
  EXPECT_EQ(testenv::ReadFile(prefs + "com.acme.syncer.plist"), "another's");
  for (const std::string& path : system) EXPECT_EQ(testenv::ReadFile(path), "system") << path;
  EXPECT_EQ(testenv::ReadFile(Home("/Library/Caches/other/c")), "c");
  EXPECT_EQ(testenv::ReadFile(prefs + "com.other.syncthing.plist"), "theirs");
  EXPECT_EQ(testenv::ReadFile(prefs + "Cabinet.plist"), "cab");
  EXPECT_FALSE(Gone(Sys("/Applications/Syncthing.app")));
}

// Uninstalling Foo (com.acme.Foo) takes exactly its own leftovers: its name
// as a whole word, its identifier alone or before a ".". Entries that only
// start like its name, and entries that name another installed application
// (FooBar, Foo Player, Foo Pro), stay; applications named too shortly or
// like a Library folder are recognised by their identifiers alone.
TEST_F(AppScannerTest, UninstallTakesExactlyTheTrueLeftoversAmongDecoys) {
  const decoys::Fixture fixture = decoys::WriteFooDecoys(
      m_env.home(), Home("/Desktop"), Sys("/Applications"),
      [](const std::string& path, const std::string& content) { testenv::WriteFile(path, content); });
  CAppScanner scanner;
  RecordingCallback cb;
  ASSERT_EQ(Scan(scanner, cb).size(), 1 + fixture.others.size());
  std::vector<LeftoverCase> cases;
  for (const char* id : {"com.acme.foo", "com.other.foobar", "com.third.player", "com.acme.foo.pro", "com.acme.ab",
                         "com.acme.backup"})
    cases.push_back({id, fixture.Owned(id)});
  ExpectLeftovers(scanner, cases);

  const std::map<std::string, std::string> before = Snapshot(m_env.root());
  ST_BaseData data;
  data.strPath = fixture.foo.path;
  ST_ItemInfo item;
  item.nFirstType = FIRST_SCAN_APPS;
  item.pData = &data;
  EXPECT_EQ(scanner.Clean(item, CleanOptions::AsUser()), 0);
  std::vector<std::string> deleted = fixture.Owned("com.acme.foo");
  deleted.push_back(fixture.foo.path);
  ExpectOnlyDeleted(m_env.root(), before, deleted);
}

// At the top of the home Library, where the system keeps its own folders, an
// entry is an application's only by its whole name (or a name starting with
// its identifier); the user's own data is never a leftover, whatever the
// application is called. The uninstall leaves all of it.
TEST_F(AppScannerTest, SystemFoldersOfTheLibraryAreNeverLeftovers) {
  struct Case {
    const char* bundle;
    const char* id;
    const char* name;
    std::vector<std::string> leftovers;  // relative to the home
    std::vector<std::string> kept;
  };
  const std::vector<Case> cases = {
      {"Documents.app", "com.acme.documents", "Documents",
       {"/Library/Preferences/com.acme.documents.plist"},
       {"/Library/Mobile Documents/com~apple~CloudDocs/thesis.txt", "/Documents/letter.txt"}},
      {"Input.app", "com.acme.input", "Input",
       {"/Library/Input", "/Library/Application Support/Input"},
       {"/Library/Input Methods/kana.app/x"}},
      {"Screen.app", "com.acme.screen", "Screen",
       {"/Library/com.acme.screen.state"},
       {"/Library/Screen Savers/Flurry.saver/x", "/Library/com.acme.screensaver/x"}},
      {"CloudStorage.app", "com.acme.cloudstorage", "CloudStorage", {}, {"/Library/CloudStorage/Drive/f"}},
      {"CloudKit.app", "com.acme.cloudkit", "CloudKit", {}, {"/Library/Caches/CloudKit/db"}},
      {"AddressBook.app", "com.acme.addressbook", "AddressBook", {},
       {"/Library/Application Support/AddressBook/Sources/card"}},
      {"Calendars.app", "com.acme.calendars", "Calendars", {}, {"/Library/Calendars/Home.calendar/e"}},
      {"Korvane.app", "com.acme.korvane", "Korvane", {}, {"/Library/Application Support/korvane/settings"}},
  };
  for (const Case& c : cases) {
    MakeBundle(Sys("/Applications"), c.bundle, BundleFields{c.id, c.name});
    for (const std::string& path : c.leftovers) testenv::WriteFile(Home(path + "/f"), c.name);
    for (const std::string& path : c.kept) testenv::WriteFile(Home(path), "the user's");
  }
  testenv::WriteFile(Home("/Library/Keychains/login.keychain-db"), "secrets");
  CAppScanner scanner;
  RecordingCallback cb;
  ASSERT_EQ(Scan(scanner, cb).size(), cases.size());
  std::vector<LeftoverCase> expected;
  for (const Case& c : cases) {
    std::vector<std::string> paths;
    for (const std::string& path : c.leftovers) paths.push_back(Home(path));
    expected.push_back({c.id, paths});
  }
  ExpectLeftovers(scanner, expected);

  // Uninstalling all of them takes their own leftovers and nothing else.
  const std::map<std::string, std::string> before = Snapshot(m_env.root());
  std::vector<std::string> deleted;
  for (const Case& c : cases) {
    ST_BaseData data;
    data.strPath = Sys("/Applications/") + c.bundle;
    ST_ItemInfo item;
    item.nFirstType = FIRST_SCAN_APPS;
    item.pData = &data;
    EXPECT_EQ(scanner.Clean(item, CleanOptions::AsUser()), 0) << c.bundle;
    deleted.push_back(data.strPath);
    for (const std::string& path : c.leftovers) deleted.push_back(Home(path));
  }
  ExpectOnlyDeleted(m_env.root(), before, deleted);
}

// Two copies of one application (same identifier, or same name without
// one): while another copy stays installed an uninstall takes the bundle
// alone, so each copy counts its bundle alone (both list the data, which the
// last copy to go takes); the last copy counts the data too.
TEST_F(AppScannerTest, ACopyThatStaysKeepsTheApplicationsData) {
  struct Case {
    const char* what;
    const char* id;             // "" leaves it out
    bool desktopFirst;          // which copy is uninstalled first
  } cases[] = {
      {"identifier, Desktop copy first", "com.acme.editor", true},
      {"identifier, Applications copy first", "com.acme.editor", false},
      {"name only, Desktop copy first", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string desktop = MakeBundle(Home("/Desktop"), "Editor.app", BundleFields{c.id, "Editor"});
    const std::string installed = MakeBundle(Sys("/Applications"), "Editor.app", BundleFields{c.id, "Editor"});
    const std::string novel = Home("/Library/Application Support/Editor/Projects/novel.txt");
    const std::string prefs = Home("/Library/Preferences/") + (*c.id ? "com.acme.editor.plist" : "Editor.plist");
    testenv::WriteFile(novel, std::string(9000, 'n'));
    testenv::WriteFile(prefs, "prefs");

    CAppScanner scanner;
    RecordingCallback cb;
    const std::vector<FoundItem> items = Scan(scanner, cb);
    ASSERT_EQ(items.size(), 2u);
    ASSERT_EQ(items[0].data.strPath, desktop);
    ASSERT_EQ(items[1].data.strPath, installed);
    // What each uninstall removes: its bundle alone.
    EXPECT_EQ(items[0].data.llSize, AllocatedSize(desktop));
    EXPECT_EQ(items[1].data.llSize, AllocatedSize(installed));
    for (const FoundItem& found : items) {
      ASSERT_NE(found.data.pAppFiles, nullptr);
      EXPECT_EQ(found.data.pAppFiles->strAppKey, *c.id ? "id:com.acme.editor" : "name:editor");
      ASSERT_EQ(found.data.pAppFiles->vecFiles.size(), 3u);
      EXPECT_EQ(found.data.pAppFiles->vecFiles[0].strPath, found.data.strPath);
    }

    FoundItem first = items[c.desktopFirst ? 0 : 1];
    FoundItem second = items[c.desktopFirst ? 1 : 0];
    ST_ItemInfo item = first.ForClean();
    EXPECT_EQ(scanner.Clean(item, CleanOptions::AsUser()), 0);
    EXPECT_TRUE(Gone(first.data.strPath));
    EXPECT_EQ(testenv::ReadFile(novel), std::string(9000, 'n'));
    EXPECT_EQ(testenv::ReadFile(prefs), "prefs");
    EXPECT_TRUE(testenv::Exists(second.data.strPath + "/Contents/Info.plist"));
    // The copy left is the last: it counts and lists what its uninstall takes.
    {
      CAppScanner again;
      RecordingCallback seen;
      const std::vector<FoundItem> left = Scan(again, seen);
      ASSERT_EQ(left.size(), 1u);
      const int64_t data = AllocatedSize(Home("/Library/Application Support/Editor")) + AllocatedSize(prefs);
      EXPECT_EQ(left[0].data.llSize, AllocatedSize(second.data.strPath) + data);
      ASSERT_NE(left[0].data.pAppFiles, nullptr);
      EXPECT_EQ(left[0].data.pAppFiles->vecFiles.size(), 3u);
    }

    item = second.ForClean();
    EXPECT_EQ(scanner.Clean(item, CleanOptions::AsUser()), 0);
    EXPECT_TRUE(Gone(second.data.strPath));
    EXPECT_TRUE(Gone(Home("/Library/Application Support/Editor")));
    EXPECT_TRUE(Gone(prefs));
  }
}

}  // namespace
