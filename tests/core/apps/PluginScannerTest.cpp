// The plug-in scan: each kind found in its folders, bundles reported whole
// with their allocated size and never entered; cleaning deletes exactly the
// plug-in.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <tuple>

#include "AppsFixture.h"
#include "scan/PluginScanner.h"

namespace {

using appstest::AllocatedSize;
using appstest::FoundItem;
using appstest::Snapshot;
using testenv::MakeDirs;
using testenv::WriteFile;

// Adds a scan limited to plug-ins and a way to build hand-made clean requests on top of the shared
// fixture.
class PluginScannerTest : public appstest::AppsTest {
 protected:
  // The type and callback must be set before Scan. The helper checks that the callback contract
  // held and that the final event carries 0 and the plug-in first type, and returns only the item
  // events.
  std::vector<FoundItem> Scan(CPluginScanner& scanner) {
    RecordingCallback cb;
    scanner.SetScanFirstType(FIRST_SCAN_PLUGINS);
    scanner.SetCallback(&cb);
    scanner.Scan(false, "");
    EXPECT_EQ(cb.contractViolation(), "");
    EXPECT_EQ(cb.events().back().a, 0u);
    EXPECT_EQ(cb.events().back().b, static_cast<unsigned long long>(FIRST_SCAN_PLUGINS));
    return appstest::Items(cb);
  }

  // A plug-in bundle with some content (and a plug-in inside, which must
  // never be reported on its own).
  std::string MakePluginBundle(const std::string& path) {
    // A minimal bundle: a placeholder plist, a 9000-byte binary and a nested inner.plugin. The
    // nested plug-in lets the test show that bundles are reported whole and never entered.
    WriteFile(path + "/Contents/Info.plist", "<plist/>");
    WriteFile(path + "/Contents/MacOS/binary", std::string(9000, 'b'));
    WriteFile(path + "/Contents/Resources/inner.plugin/x", "inner");
    return path;
  }

  // Only the first type and pData vary between requests; the second type is fixed, and data may be
  // null to exercise rejection.
  static ST_ItemInfo ItemFor(int firstType, ST_BaseData* data) {
    ST_ItemInfo item;
    item.nFirstType = static_cast<ENFirstLevelScanType>(firstType);
    item.nSecondType = SECOND_SCAN_INTERNET_EXTENSIONS;
    item.pData = data;
    return item;
  }
};

TEST_F(PluginScannerTest, FindsEachKindInItsFoldersWhole) {
  struct Case {
    std::string path;
    int kind;
    bool isDir;
  } cases[] = {
      {Sys("/Library/Internet Plug-Ins/Flash Player.plugin"), SECOND_SCAN_INTERNET_EXTENSIONS, true},
      // Vendor folders without a plug-in extension are entered, at any depth.
      {Sys("/Library/Internet Plug-Ins/VendorCo/Sub/Deep.webplugin"), SECOND_SCAN_INTERNET_EXTENSIONS, true},
      {Home("/Library/Internet Plug-Ins/Java.Plugin"), SECOND_SCAN_INTERNET_EXTENSIONS, true},
      {Sys("/Library/Spotlight/Foo.mdimporter"), SECOND_SCAN_SPOTLIGHT_EXTENSIONS, true},
      // The kind comes from the folder, not from the extension.
      {Home("/Library/Spotlight/Preview.qlgenerator"), SECOND_SCAN_SPOTLIGHT_EXTENSIONS, true},
      {Sys("/Library/QuickLook/Bar.qlgenerator"), SECOND_SCAN_QUICKLOOK_EXTENSIONS, true},
      {Home("/Library/QuickLook/Baz.qlgenerator"), SECOND_SCAN_QUICKLOOK_EXTENSIONS, true},
      {Sys("/Library/Dictionaries/Oxford.dictionary"), SECOND_SCAN_DICTIONARY_EXTENSIONS, true},
      {Home("/Library/Dictionaries/Mine.Dictionary"), SECOND_SCAN_DICTIONARY_EXTENSIONS, true},
      {Home("/Library/Safari/Extensions/AdBlock.SAFARIEXTZ"), SECOND_SCAN_SAFARI_EXTENSIONS, false},
      {Sys("/Library/Safari/Extensions/Old.safariextz"), SECOND_SCAN_SAFARI_EXTENSIONS, false},
  };
  // Folder cases become bundles and file cases become 5000-byte files. The expected sizes come
  // from disk, so these sizes only need to be nonzero.
  for (const Case& c : cases) {
    if (c.isDir)
      MakePluginBundle(c.path);
    else
      WriteFile(c.path, std::string(5000, 'z'));
  }
  // Not plug-ins: a plain file, a link named like a plug-in.
  WriteFile(Home("/Library/Internet Plug-Ins/readme.txt"), "r");
  // The link's target lies outside every plug-in folder, so neither the link nor its target may be
  // reported.
  const std::string target = MakePluginBundle(m_env.root() + "/elsewhere/Real.plugin");
  ASSERT_EQ(symlink(target.c_str(), Home("/Library/Internet Plug-Ins/Link.plugin").c_str()), 0);

  CPluginScanner scanner;
  std::vector<FoundItem> items = Scan(scanner);
  // Both lists are sorted before comparing because this check ignores report order; size is
  // compared against AllocatedSize, not against the byte counts written.
  std::vector<std::tuple<std::string, int, bool, long long>> found, expected;
  for (const FoundItem& f : items) {
    EXPECT_EQ(f.item.nFirstType, FIRST_SCAN_PLUGINS);
    EXPECT_EQ(f.item.nThirdType, THIRD_SCAN_NONE);
    EXPECT_EQ(f.item.nFourthType, FOURTH_SCAN_NONE);
    EXPECT_EQ(f.data.strName, "");
    found.emplace_back(f.data.strPath, f.item.nSecondType, f.data.bIsDir, f.data.llSize);
  }
  for (const Case& c : cases) expected.emplace_back(c.path, c.kind, c.isDir, AllocatedSize(c.path));
  std::sort(found.begin(), found.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(found, expected);
  // A second scan starts afresh.
  EXPECT_EQ(Scan(scanner).size(), items.size());

  // The per-run log lists the plug-ins under their kind headers, ascending.
  const std::optional<std::string> logged = AppLog();
  // Without a log that belongs to this fixture, only the scan results above are checked.
  if (!logged) return;
  const std::string& log = *logged;
  // Only the last header is asserted present: find returns npos, the largest size_t, so any
  // missing earlier header breaks the ascending chain below.
  const size_t internet = log.find("----1015-----\n");
  const size_t quicklook = log.find("----1016-----\n");
  const size_t spotlight = log.find("----1017-----\n");
  const size_t safari = log.find("----1018-----\n");
  const size_t dictionary = log.find("----1019-----\n");
  ASSERT_NE(dictionary, std::string::npos) << log;
  EXPECT_TRUE(internet < quicklook && quicklook < spotlight && spotlight < safari && safari < dictionary) << log;
  // The Flash line must fall between the first and second headers, i.e. under its own kind.
  const std::string flash = "[Flash Player.plugin]   [" + cases[0].path + "]\n";
  EXPECT_GT(log.find(flash), internet) << log;
  EXPECT_LT(log.find(flash), quicklook) << log;
  // cases[9] is the Safari extension, whose upper-case name must be logged unchanged.
  EXPECT_NE(log.find("[AdBlock.SAFARIEXTZ]   [" + cases[9].path + "]\n"), std::string::npos) << log;
}

TEST_F(PluginScannerTest, NoFoldersNoItems) {
  CPluginScanner scanner;
  EXPECT_TRUE(Scan(scanner).empty());
}

TEST_F(PluginScannerTest, CleanDeletesExactlyThePlugin) {
  const std::string flash = MakePluginBundle(Sys("/Library/Internet Plug-Ins/Flash Player.plugin"));
  const std::string file = Home("/Library/Safari/Extensions/AdBlock.safariextz");
  WriteFile(file, "ext");
  WriteFile(Sys("/Library/Internet Plug-Ins/Other.plugin/keep"), "keep");
  CPluginScanner scanner;
  std::vector<FoundItem> items = Scan(scanner);
  // Flash, the AdBlock file and Other.plugin; Other.plugin must survive every clean below.
  ASSERT_EQ(items.size(), 3u);
  auto before = Snapshot(m_env.root());

  struct Case {
    std::string path;
    int firstType;
    int expected;
    bool deleted;
  } cases[] = {
      {flash, FIRST_SCAN_APPS, -1, false},  // not a plug-in item
      {Home(""), FIRST_SCAN_PLUGINS, -1, false},  // not a plug-in path
      {Sys("/Library/Internet Plug-Ins/Other.plugin/../Other.plugin"), FIRST_SCAN_PLUGINS, -1, false},
      {flash, FIRST_SCAN_PLUGINS, 0, true},
      {file, FIRST_SCAN_PLUGINS, 0, true},
      {flash, FIRST_SCAN_PLUGINS, 0, true},  // already removed counts as deleted
  };
  // Cases run in order. The last one depends on the earlier Flash clean: a plug-in already gone
  // still returns 0. The ".." path resolves to a real plug-in but is still refused.
  for (Case& c : cases) {
    ST_BaseData data;
    data.strPath = c.path;
    ST_ItemInfo item = ItemFor(c.firstType, &data);
    EXPECT_EQ(scanner.Clean(item, CleanOptions::AsUser()), c.expected) << c.path;
    EXPECT_EQ(testenv::Exists(c.path), !c.deleted) << c.path;
  }
  // Null data and a default-built item are both refused with -1.
  ST_ItemInfo noData = ItemFor(FIRST_SCAN_PLUGINS, nullptr);
  EXPECT_EQ(scanner.Clean(noData, CleanOptions::AsUser()), -1);
  EXPECT_EQ(scanner.Clean(ST_ItemInfo(), CleanOptions::AsUser()), -1);
  auto after = Snapshot(m_env.root());
  // operator[] on after inserts an empty string for a missing entry, so a lost file or folder
  // fails the comparison.
  for (const auto& entry : before) {
    const bool plugin = entry.first.find("Flash Player.plugin") != std::string::npos ||
                        entry.first.find("AdBlock.safariextz") != std::string::npos;
    if (plugin) {
      EXPECT_EQ(after.count(entry.first), 0u) << entry.first;
    } else {
      EXPECT_EQ(after[entry.first], entry.second) << entry.first;
    }
  }
}

// Checks that a clean does not follow a link that replaced a scanned bundle into the data it
// points to.
TEST_F(PluginScannerTest, CleanOfAPluginTurnedLinkRemovesTheLinkOnly) {
  const std::string plugin = MakePluginBundle(Home("/Library/Internet Plug-Ins/Swap.plugin"));
  CPluginScanner scanner;
  std::vector<FoundItem> items = Scan(scanner);
  ASSERT_EQ(items.size(), 1u);
  // Between scan and clean the bundle is replaced by a link to other data.
  testenv::RemoveTree(plugin);
  const std::string target = m_env.root() + "/precious";
  WriteFile(target + "/data", "precious");
  ASSERT_EQ(symlink(target.c_str(), plugin.c_str()), 0);
  ST_ItemInfo item = items[0].ForClean();
  // Clean reports success and removes the link; the target folder and its file stay intact.
  EXPECT_EQ(scanner.Clean(item, CleanOptions::AsUser()), 0);
  EXPECT_FALSE(testenv::Exists(plugin));
  EXPECT_EQ(testenv::ReadFile(target + "/data"), "precious");
}

// The fixture's socket path has no listener and the client makes one quick try. A root clean
// therefore returns -10000 and the tree stays unchanged.
TEST_F(PluginScannerTest, RootCleanWithoutTaskServerDeletesNothing) {
  const std::string plugin = MakePluginBundle(Sys("/Library/QuickLook/Bar.qlgenerator"));
  CPluginScanner scanner;
  std::vector<FoundItem> items = Scan(scanner);
  ASSERT_EQ(items.size(), 1u);
  auto before = Snapshot(m_env.root());
  ST_ItemInfo item = items[0].ForClean();
  EXPECT_EQ(scanner.Clean(item, CleanOptions::AsRoot()), -10000);
  EXPECT_EQ(Snapshot(m_env.root()), before);
}

}  // namespace
