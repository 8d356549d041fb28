// The folder walker decides what every junk, plug-in, Mail and Photos scan
// sees: wrong ranges, sub-types or case mean wrong items offered for deletion.
#include <gtest/gtest.h>

#include <atomic>
#include <dirent.h>
#include <unistd.h>
#include <functional>
#include <map>
#include <thread>

#include "BrevoxCore/ScanRecords.h"
#include "DeepTree.h"
#include "TestEnv.h"
#include "TestWait.h"
#include "util/SmartScan.h"

namespace {

// What the callback received for one path: its sub-type, whether it is a folder, and its size.
struct Seen {
  int subType;
  bool isDir;
  long long size;
};

// Records every entry; descends into every folder unless told otherwise.
class Recorder : public ISmartScanCallback {
 public:
  // data is the walker's ST_BaseData. Entries are keyed by path, so a path reported twice keeps
  // its last values. The return value tells the walker whether to enter a folder.
  bool OnSmartScanCallback(int subType, void* data) override {
    auto* d = static_cast<ST_BaseData*>(data);
    seen[d->strPath] = Seen{subType, d->bIsDir, d->llSize};
    ++calls;
    if (onEntry) onEntry();
    return descend;
  }
  std::map<std::string, Seen> seen;
  long calls = 0;
  bool descend = true;
  // Runs on the walker's thread inside each callback, after the entry is recorded.
  std::function<void()> onEntry;
};

class SmartScanTest : public ::testing::Test {
 protected:
  // Absolute path of rel under the test's temporary folder.
  std::string P(const std::string& rel) { return m_dir.path() + "/" + rel; }
  testenv::TempDir m_dir;
};

TEST_F(SmartScanTest, NestedRangesAreRefusedOrReplaced) {
  testenv::MakeDirs(P("Users/x/Library/Caches"));
  testenv::MakeDirs(P("a/b"));
  testenv::MakeDirs(P("a/bc"));
  CSmartScan walker;
  EXPECT_TRUE(walker.AddScanDir(P("Users/x/Library"), 2001, -1));
  // Caches lies inside the Library range already added, so it is refused.
  EXPECT_FALSE(walker.AddScanDir(P("Users/x/Library/Caches"), 2006, -1)) << "already inside a range";
  // Users/x contains the Library range, so it takes that range's place and one range remains.
  EXPECT_TRUE(walker.AddScanDir(P("Users/x"), 2010, -1)) << "replaces the range it contains";
  ASSERT_EQ(walker.GetScanRanges().size(), 1u);
  EXPECT_EQ(walker.GetScanRanges()[0].strPath, P("Users/x"));
  // The replaced and the refused roots still resolve sub-types.
  EXPECT_EQ(walker.ParseFileSubType(P("Users/x/Library/Preferences")), 2001);
  // Three roots match this path: Users/x (2010), its Library (2001) and Library/Caches (2006). The
  // longest one was refused as a range, yet it still gives 2006.
  EXPECT_EQ(walker.ParseFileSubType(P("Users/x/Library/Caches/Foo")), 2006);
  EXPECT_EQ(walker.ParseFileSubType(P("Users/x/Documents")), 2010);
  EXPECT_EQ(walker.ParseFileSubType(P("elsewhere")), -1);

  CSmartScan text;
  EXPECT_TRUE(text.OnlyAddScanDir(P("a/b"), -1));
  // a/bc is a sibling of a/b, yet it is refused because the text a/b begins it.
  EXPECT_FALSE(text.OnlyAddScanDir(P("a/bc"), -1)) << "nesting is a text prefix test";
  // A folder that does not exist is refused.
  EXPECT_FALSE(text.OnlyAddScanDir(P("missing"), -1));
}

// A typed folder holding a chain deeper than the walk enters: the walk
// goes down to its depth limit and the folder's size counts the whole chain,
// with few descriptors open at once (not one per level).
TEST_F(SmartScanTest, DeepChainsAreWalkedAndCountedWithFewDescriptors) {
  long long allocated = 0;
  long long apparent = 0;
  // Builds a 300-level chain and reports its allocated and apparent byte counts through the two
  // pointers.
  testenv::MakeDeepChain(P("Caches/deep"), 300, 50, &allocated, &apparent);
  // The body runs in a child process with few descriptors allowed. give hands each value back, so
  // fewer than two results mean the child failed before reporting.
  const std::vector<long long> results = testenv::WithFewDescriptors([&](const testenv::GiveValue& give) {
    CSmartScan walker;
    Recorder rec;
    walker.SetCallback(&rec);
    if (!walker.AddScanDir(P("Caches"), 2006, -1) || !walker.Scan()) return;
    long long folders = 0;
    for (const auto& entry : rec.seen) folders += entry.second.isDir ? 1 : 0;
    const auto top = rec.seen.find(P("Caches/deep"));
    give(folders);
    give(top == rec.seen.end() ? -1 : top->second.size);
  });
  ASSERT_EQ(results.size(), 2u) << "the child ran out of descriptors or failed";
  EXPECT_EQ(results[0], 257) << "the folder and the 256 levels below it that the walk enters";
  // The folder's size must equal the chain's allocated bytes, not its apparent ones.
  EXPECT_EQ(results[1], allocated);
}

TEST_F(SmartScanTest, PathsKeepTheirCase) {
  testenv::WriteFile(P("Home/Library/Caches/Foo/Data.db"), "data");
  testenv::WriteFile(P("Home/library/caches/other"), "lower-case twin");
  CSmartScan walker;
  Recorder rec;
  walker.SetCallback(&rec);
  // The trailing slash is accepted; the paths reported below have none.
  ASSERT_TRUE(walker.AddScanDir(P("Home/Library/Caches/"), 2006, -1));
  ASSERT_TRUE(walker.Scan());
  ASSERT_EQ(rec.seen.count(P("Home/Library/Caches/Foo")), 1u);
  ASSERT_EQ(rec.seen.count(P("Home/Library/Caches/Foo/Data.db")), 1u);
  // Only Foo and Data.db: on a case-sensitive filesystem, Home/library/caches is a separate folder
  // outside the range.
  EXPECT_EQ(rec.seen.size(), 2u) << "the lower-case twin folder is another folder";
  EXPECT_EQ(rec.seen[P("Home/Library/Caches/Foo")].subType, 2006);
  EXPECT_TRUE(rec.seen[P("Home/Library/Caches/Foo")].isDir);
  EXPECT_GT(rec.seen[P("Home/Library/Caches/Foo")].size, 0) << "typed folders carry their size";
}

TEST_F(SmartScanTest, DepthLimitsAndDescentDecisions) {
  testenv::WriteFile(P("R/a.txt"), "a");
  testenv::WriteFile(P("R/D/b.txt"), "b");
  testenv::WriteFile(P("R/D/E/c.txt"), "c");
  {
    CSmartScan walker;
    Recorder rec;
    walker.SetCallback(&rec);
    walker.OnlyAddScanDir(P("R"), 0);
    walker.Scan();
    // Level 0 reports a.txt and D without entering D.
    EXPECT_EQ(rec.seen.size(), 2u) << "level 0: the root's own entries only";
  }
  {
    CSmartScan walker;
    Recorder rec;
    walker.SetCallback(&rec);
    walker.OnlyAddScanDir(P("R"), 1);
    walker.Scan();
    // Level 1 adds D's entries, b.txt and E, but does not enter E.
    EXPECT_EQ(rec.seen.size(), 4u);
    EXPECT_EQ(rec.seen.count(P("R/D/E/c.txt")), 0u);
  }
  {
    CSmartScan walker;
    Recorder rec;
    rec.descend = false;
    walker.SetCallback(&rec);
    walker.OnlyAddScanDir(P("R"), -1);
    walker.Scan();
    // a.txt and D are reported; D is not entered because the callback returns false.
    EXPECT_EQ(rec.seen.size(), 2u) << "a folder is entered only when the callback asks";
  }
}

TEST_F(SmartScanTest, SubTypesOfFilesAndFolders) {
  testenv::WriteFile(P("Disk/image.DMG"), "d");
  testenv::WriteFile(P("Disk/setup.pkg"), "p");
  testenv::WriteFile(P("Downloads/image.dmg"), "d");
  testenv::WriteFile(P("Downloads/.hidden"), "h");
  testenv::WriteFile(P("Disk/.hidden"), "h");
  testenv::WriteFile(P("Same/x"), "x");
  CSmartScan walker;
  Recorder rec;
  walker.SetCallback(&rec);
  walker.OnlyAddScanDir(P("Disk"), -1);
  walker.AddScanDir(P("Downloads"), 2026, -1);
  walker.AddScanDir(P("Same"), 2011, -1);
  walker.AddScanDir(P("Same"), 2003, -1);
  walker.Scan();
  // A file under a range without a sub-type takes one from its extension, case ignored: .DMG gives
  // 2028, while .pkg gets none (-1).
  EXPECT_EQ(rec.seen[P("Disk/image.DMG")].subType, 2028);
  EXPECT_EQ(rec.seen[P("Disk/setup.pkg")].subType, -1);
  // Inside a typed range, the range's number wins over the extension's.
  EXPECT_EQ(rec.seen[P("Downloads/image.dmg")].subType, 2026);
  EXPECT_EQ(rec.seen.count(P("Downloads/.hidden")), 0u) << "hidden files in Downloads are never offered";
  EXPECT_EQ(rec.seen.count(P("Disk/.hidden")), 1u);
  // Same was added with 2011 and then with 2003; its entries carry 2003.
  EXPECT_EQ(rec.seen[P("Same/x")].subType, 2003) << "ties resolve to the smaller number";
}

TEST_F(SmartScanTest, SkippedFoldersAndLinks) {
  testenv::WriteFile(P("R/pictures/a"), "a");
  testenv::WriteFile(P("R/Pictures2/b"), "b");
  testenv::WriteFile(P("R/y/x/pictures/z/c"), "c");
  testenv::WriteFile(P("R/keep/d"), "d");
  testenv::WriteFile(P("Outside/secret"), "s");
  // The link inside R leads to Outside, which holds the file that must never appear.
  ASSERT_EQ(symlink(P("Outside").c_str(), P("R/keep/link").c_str()), 0);
  CSmartScan walker;
  Recorder rec;
  walker.SetCallback(&rec);
  walker.OnlyAddScanDir(P("R"), -1);
  testenv::MakeDirs(P("R/pictures"));
  // The skip is registered after the range. As the checks below show, only the exact folder
  // R/pictures is left out.
  ASSERT_TRUE(walker.AddIgnoreDir(P("R/pictures")));
  walker.Scan();
  // The skipped folder and what lies in it, its path compared ignoring
  // case, never a longer name.
  EXPECT_EQ(rec.seen.count(P("R/pictures")), 0u);
  EXPECT_EQ(rec.seen.count(P("R/pictures/a")), 0u);
  EXPECT_EQ(rec.seen.count(P("R/Pictures2")), 1u);
  EXPECT_EQ(rec.seen.count(P("R/Pictures2/b")), 1u);
  EXPECT_EQ(rec.seen.count(P("R/y/x/pictures/z/c")), 1u) << "another folder of the same name is walked";
  EXPECT_EQ(rec.seen.count(P("R/keep/d")), 1u);
  EXPECT_EQ(rec.seen.count(P("R/keep/link")), 0u) << "links are neither reported nor followed";
  for (const auto& e : rec.seen) EXPECT_EQ(e.first.find("secret"), std::string::npos);
}

TEST_F(SmartScanTest, VeryDeepChainsAreCutWithoutRunningOutOfDescriptors) {
  std::string path = P("Deep");
  for (int i = 0; i < 300; ++i) path += "/d";
  testenv::MakeDirs(path);
  CSmartScan walker;
  Recorder rec;
  walker.SetCallback(&rec);
  walker.OnlyAddScanDir(P("Deep"), -1);
  EXPECT_TRUE(walker.Scan());
  // Only 257 of the 300 nested folders are reported, and the walk still succeeds.
  EXPECT_EQ(rec.calls, 257) << "folders down to the depth limit are reported";
}

TEST_F(SmartScanTest, AsRootALinkedRootIsNotFollowed) {
  // Runs only with effective user id 0.
  if (geteuid() != 0) GTEST_SKIP() << "the rule is for the root server";
  testenv::WriteFile(P("Private/secret.txt"), "s");
  testenv::MakeDirs(P("Home/Library"));
  // The range root is itself a link to Private; as root, the walker reports nothing beneath it.
  ASSERT_EQ(symlink(P("Private").c_str(), P("Home/Library/Caches").c_str()), 0);
  CSmartScan walker;
  Recorder rec;
  walker.SetCallback(&rec);
  walker.AddScanDir(P("Home/Library/Caches"), 2006, -1);
  walker.Scan();
  EXPECT_EQ(rec.calls, 0);
}

TEST_F(SmartScanTest, NothingToWalk) {
  CSmartScan walker;
  Recorder rec;
  walker.SetCallback(&rec);
  // With no range added, Scan fails and never calls back.
  EXPECT_FALSE(walker.Scan());
  EXPECT_EQ(rec.calls, 0);
}

// Counts the entries in /proc/self/fd. The count includes . and .. and the descriptor opendir
// holds, which cancel out when two counts are compared.
int OpenDescriptors() {
  int n = 0;
  if (DIR* d = opendir("/proc/self/fd")) {
    while (readdir(d)) ++n;
    closedir(d);
  }
  return n;
}

TEST_F(SmartScanTest, CancelFromAnotherThreadEndsAWalkAndLeaksNothing) {
  for (int i = 0; i < 40; ++i)
    for (int j = 0; j < 40; ++j) testenv::WriteFile(P("Big/d" + std::to_string(i) + "/e/f" + std::to_string(j)), "x");
  const int before = OpenDescriptors();
  std::atomic<bool> cancel{false};
  std::atomic<long> entries{0};
  CSmartScan walker;
  Recorder rec;
  // The tenth entry waits until the other thread has cancelled, so the walk
  // is surely still running when the cancel arrives.
  rec.onEntry = [&] {
    // The tenth call blocks the walker inside the callback until the main thread sets cancel.
    if (++entries == 10) testwait::PollUntil([&] { return cancel.load(); });
  };
  walker.SetCallback(&rec);
  walker.SetCanclePtr(&cancel);
  walker.OnlyAddScanDir(P("Big"), -1);
  bool result = true;
  // result is written by the scan thread and read only after join.
  std::thread scan([&] { result = walker.Scan(); });
  ASSERT_TRUE(testwait::PollUntil([&] { return entries.load() >= 10; })) << "the walk never reached its tenth entry";
  cancel = true;
  scan.join();
  EXPECT_FALSE(result);
  // Exactly 10 calls: after the blocked callback returns, the walker sees cancel before reporting
  // another entry.
  EXPECT_EQ(rec.calls, 10) << "no entry after the cancel";
  EXPECT_EQ(OpenDescriptors(), before) << "every folder opened on the way is closed";
}

TEST_F(SmartScanTest, CancelDuringTheLastRangeStillFails) {
  testenv::WriteFile(P("Only/a"), "a");
  std::atomic<bool> cancel{false};
  CSmartScan walker;
  Recorder rec;
  // Cancel is set during the range's only entry, so nothing is left to walk, and Scan must still
  // return false.
  rec.onEntry = [&] { cancel = true; };
  walker.SetCallback(&rec);
  walker.SetCanclePtr(&cancel);
  walker.OnlyAddScanDir(P("Only"), -1);
  EXPECT_FALSE(walker.Scan());
}

}  // namespace
