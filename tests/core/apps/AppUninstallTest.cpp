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
  EXPECT_EQ(m_scanner.Clean(&item, false), 0);
  ExpectOnlyDeleted(m_reported);
  for (const std::string& path : m_reported) EXPECT_TRUE(Gone(path)) << path;
  // A second uninstall finds no bundle to read.
  EXPECT_EQ(m_scanner.Clean(&item, false), -2);
}

TEST_F(UninstallTest, StopsAtTheFirstFailureInKindOrder) {
  // A system preference file that even root cannot delete: the bundle and
  // the home preferences (searched before it) go, nothing after it does.
  const std::string stuck = Sys("/Library/Preferences/com.example.editor.plist");
  appstest::ImmutableFile immutable(stuck);
  if (!immutable.ok()) GTEST_SKIP() << "cannot make a file immutable here";
  ST_ItemInfo item = m_items[0].ForClean();
  // The repeats find no bundle any more.
  EXPECT_EQ(m_scanner.Clean(&item, false), -2);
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
      {FIRST_SCAN_PLUGINS, m_bundle, true, -1},                        // not an application item
      {FIRST_SCAN_APPS, m_bundle, false, -1},                          // no data
      {FIRST_SCAN_APPS, "Desktop/Editor.app", true, -1},               // relative
      {FIRST_SCAN_APPS, Home("/Desktop/../Desktop/Editor.app"), true, -1},
      {FIRST_SCAN_APPS, Home("/Desktop/Editor.app/"), true, -1},
      {FIRST_SCAN_APPS, Home("/Library/Preferences"), true, -1},       // no .app suffix
      {FIRST_SCAN_APPS, Sys("/Applications/Safari.app"), true, -1},    // the system's own
      {FIRST_SCAN_APPS, Home("/Desktop/Linked.app"), true, -1},        // a link to a bundle
      {FIRST_SCAN_APPS, Sys("/Applications/Gone.app"), true, -2},      // no Info.plist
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
    EXPECT_EQ(m_scanner.Clean(&item, false), c.expected) << c.path;
  }
  EXPECT_EQ(m_scanner.Clean(nullptr, false), -1);
  ExpectOnlyDeleted({});
}

TEST_F(UninstallTest, RootCleanWithoutTaskServerDeletesNothing) {
  ST_ItemInfo item = m_items[0].ForClean();
  EXPECT_EQ(m_scanner.Clean(&item, true), -10000);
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
    EXPECT_EQ(scanner.Clean(&item, false), 0) << bundle;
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
  EXPECT_EQ(scanner.Clean(&item, false), 0);
  std::vector<std::string> deleted = fixture.Owned("com.acme.foo");
  deleted.push_back(fixture.foo.path);
  ExpectOnlyDeleted(m_env.root(), before, deleted);
}

}  // namespace
