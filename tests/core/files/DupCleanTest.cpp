// Deleting a duplicate is only safe while it still is a duplicate: the copy
// must still hold the group's content and the kept file must still be there.
// Anything else would lose data the user meant to keep.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

#include "../privacy/FixtureDatabases.h"
#include "FilesFixture.h"
#include "EditingVim.h"
#include "HoldingProcess.h"
#include "TestEnv.h"
#include "scan/DupCleanGuard.h"
#include "scan/DupDelete.h"
#include "scan/DuplicateFile.h"
#include "scan/LargeFileCleanCheck.h"

namespace {

using namespace files_test;

class DupCleanTest : public ::testing::Test {
 protected:
  std::string D(const std::string& rel) { return m_env.home() + "/Dups/" + rel; }
  // Scans the folder and returns the one group found: kept file first.
  std::vector<RecordedEvent> ScanGroup() {
    HookedCallback cb;
    CDuplicateFile scanner;
    scanner.SetScanFirstType(FIRST_SCAN_DUPLICATES);
    scanner.SetCallback(&cb);
    scanner.Scan(false, m_env.home() + "/Dups");
    std::vector<ReportedGroup> groups = GroupsOf(cb);
    if (groups.size() != 1) return {};
    return groups[0].items;
  }
  // Where the clean's process has the group from: its own scan, or (a
  // process that did not scan, such as the probe's clean) the scan's items
  // handed over, with their sizes or with the 0 a file with other links has.
  enum class GroupSource { kOwnScan, kHandedOver, kHandedOverWithoutSizes };
  // Forgets the scan's groups and hands the items over to the engine
  // instead, as another process would.
  void HandOver(const std::vector<RecordedEvent>& group, GroupSource source) {
    if (source == GroupSource::kOwnScan) return;
    CDupKeptFiles::GetInstance().Clear();
    std::vector<ST_BaseData> items;
    for (const RecordedEvent& e : group) {
      items.push_back(e.data);
      if (source == GroupSource::kHandedOverWithoutSizes) items.back().llSize = 0;
    }
    IBrevoxMgr* engine = nullptr;
    ASSERT_TRUE(InitFileCleanMgr(&engine));
    ASSERT_TRUE(engine->AdoptDuplicateGroup(items));
  }
  int Clean(RecordedEvent item, ENFirstLevelScanType type = FIRST_SCAN_DUPLICATES,
            DupGroupAnswer group = DupGroupAnswer::kKeepOneCopy) {
    ST_ItemInfo info = item.item;
    info.nFirstType = type;
    info.pData = &item.data;  // the clean thread's own copy
    CDuplicateFile cleaner;   // a scanner of its own, as the front end uses
    CleanOptions how = CleanOptions::AsUser();
    how.group = group;  // the page's answer, as the clean worker hands it over
    const int result = cleaner.Clean(info, how).Code();
    return result;
  }

  testenv::FixtureEnv m_env;
};

TEST_F(DupCleanTest, CopyGoesOnlyWhileItAndItsKeptFileAreUnchanged) {
  const std::string content = Bytes(300000, 1);
  struct Case {
    const char* name;
    std::function<void(const std::string& kept, const std::string& copy)> change;
    int expected;
    bool copyGone;
  } cases[] = {
      {"unchanged", [](const std::string&, const std::string&) {}, 0, true},
      {"kept file gone", [](const std::string& kept, const std::string&) { ::unlink(kept.c_str()); },
       CLEAN_RESULT_CHANGED, false},
      {"kept file differs, same size",
       [&](const std::string& kept, const std::string&) {
         std::string other = content;
         other[123456] ^= 1;
         testenv::WriteFile(kept, other);
       },
       CLEAN_RESULT_CHANGED, false},
      {"kept file replaced by a link to the copy",
       [](const std::string& kept, const std::string& copy) {
         ::unlink(kept.c_str());
         MakeLink(copy, kept);
       },
       CLEAN_RESULT_CHANGED, false},
      {"copy changed", [&](const std::string&, const std::string& copy) { testenv::WriteFile(copy, content + "x"); },
       CLEAN_RESULT_CHANGED, false},
      {"copy changed, same size",
       [&](const std::string&, const std::string& copy) { testenv::WriteFile(copy, Bytes(300000, 2)); },
       CLEAN_RESULT_CHANGED, false},
      {"copy now a folder",
       [](const std::string&, const std::string& copy) {
         ::unlink(copy.c_str());
         testenv::WriteFile(copy + "/inside", "x");
       },
       CLEAN_RESULT_NOT_REGULAR_FILE, false},
      {"copy now a link to the kept file",
       [](const std::string& kept, const std::string& copy) {
         ::unlink(copy.c_str());
         MakeLink(kept, copy);
       },
       CLEAN_RESULT_NOT_REGULAR_FILE, false},
      // Nothing was deleted and nothing is freed: the page must not count it.
      {"copy already gone", [](const std::string&, const std::string& copy) { ::unlink(copy.c_str()); },
       CLEAN_RESULT_NOT_FOUND, true},
      {"copy moved to another folder",
       [](const std::string&, const std::string& copy) {
         ASSERT_EQ(::rename(copy.c_str(), (copy + ".moved").c_str()), 0);
       },
       CLEAN_RESULT_NOT_FOUND, true},
  };
  for (GroupSource source : {GroupSource::kOwnScan, GroupSource::kHandedOver, GroupSource::kHandedOverWithoutSizes})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", group source " + std::to_string(static_cast<int>(source)));
      testenv::RemoveTree(m_env.home() + "/Dups");
      testenv::WriteFile(D("a.bin"), content);
      testenv::WriteFile(D("sub/b.bin"), content);
      const std::vector<RecordedEvent> group = ScanGroup();
      ASSERT_EQ(group.size(), 2u);
      HandOver(group, source);
      const std::string kept = group[0].data.strPath, copy = group[1].data.strPath;
      c.change(kept, copy);
      const std::string keptBefore = testenv::ReadFile(kept);
      EXPECT_EQ(Clean(group[1]), c.expected);
      EXPECT_EQ(!testenv::Exists(copy), c.copyGone);
      EXPECT_EQ(testenv::ReadFile(kept), keptBefore) << "the kept file is never touched";
    }
}

TEST_F(DupCleanTest, ItemsCheckedWithoutScanKnowledgeAndWrongItems) {
  const std::string content = Bytes(5000, 3);
  testenv::WriteFile(D("a.txt"), content);
  testenv::WriteFile(D("b.txt"), content);
  const std::vector<RecordedEvent> group = ScanGroup();
  ASSERT_EQ(group.size(), 2u);

  RecordedEvent wrongType = group[1];
  EXPECT_EQ(Clean(wrongType, FIRST_SCAN_APPS), CLEAN_RESULT_WRONG_ITEM);
  RecordedEvent badFlag = group[1];
  badFlag.data.nFlag = 7;
  EXPECT_EQ(Clean(badFlag), CLEAN_RESULT_WRONG_ITEM);
  RecordedEvent wrongDigest = group[1];
  wrongDigest.data.strId = "0123456789abcdef0123456789abcdef";
  EXPECT_EQ(Clean(wrongDigest), CLEAN_RESULT_CHANGED);
  RecordedEvent noDigest = group[1];
  noDigest.data.strId.clear();
  EXPECT_EQ(Clean(noDigest), CLEAN_RESULT_CHANGED);
  EXPECT_TRUE(testenv::Exists(group[0].data.strPath) && testenv::Exists(group[1].data.strPath));

  // A copy no scan of this process reported: nothing says which other
  // file must stay, so it stays, however equal it is.
  testenv::WriteFile(D("c.txt"), content);
  RecordedEvent unknown = group[1];
  unknown.data.strPath = D("c.txt");
  EXPECT_EQ(Clean(unknown), CLEAN_RESULT_NO_DUPLICATE_GROUP);
  EXPECT_EQ(testenv::ReadFile(D("c.txt")), content);
  const RecordedEvent& unknownWholeGroup = unknown;
  EXPECT_EQ(Clean(unknownWholeGroup, FIRST_SCAN_DUPLICATES, DupGroupAnswer::kWholeGroupConfirmed),
            CLEAN_RESULT_NO_DUPLICATE_GROUP);
  EXPECT_EQ(testenv::ReadFile(D("c.txt")), content);

  // The kept file itself, when selected, goes once its content is confirmed.
  EXPECT_EQ(Clean(group[0]), 0);
  EXPECT_FALSE(testenv::Exists(group[0].data.strPath));
  EXPECT_TRUE(testenv::Exists(group[1].data.strPath));
  EXPECT_EQ(Clean(group[1]), CLEAN_RESULT_CHANGED) << "its kept file is gone now";
  EXPECT_TRUE(testenv::Exists(group[1].data.strPath)) << "the last copy stays";
}

// A FIFO nobody writes to, put where a checked file was, must be refused at
// once: opening it to read would otherwise wait for a writer forever and
// hold the clean thread (this test would then hang until CTest's time-out).
TEST_F(DupCleanTest, AFifoInPlaceOfAFileIsRefusedWithoutWaiting) {
  const std::string content = Bytes(4000, 5);
  testenv::WriteFile(D("a.bin"), content);
  testenv::WriteFile(D("b.bin"), content);
  const std::vector<RecordedEvent> group = ScanGroup();
  ASSERT_EQ(group.size(), 2u);
  const std::string kept = group[0].data.strPath, copy = group[1].data.strPath;

  // The kept file is only opened, never checked beforehand.
  ASSERT_EQ(::unlink(kept.c_str()), 0);
  ASSERT_EQ(::mkfifo(kept.c_str(), 0600), 0);
  EXPECT_EQ(Clean(group[1]), CLEAN_RESULT_CHANGED);
  EXPECT_EQ(testenv::ReadFile(copy), content);

  // The copy swapped for a FIFO after the clean checked its path.
  ASSERT_EQ(::unlink(copy.c_str()), 0);
  ASSERT_EQ(::mkfifo(copy.c_str(), 0600), 0);
  DupProof proof;
  DupCleanCheck ownContent;
  ownContent.length = group[1].data.llSize;
  EXPECT_EQ(VerifyDuplicateItem(group[1].data, ownContent, &proof), CLEAN_RESULT_CHANGED);
  struct stat st;
  ASSERT_EQ(::lstat(copy.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// The file a member is compared with must be reached the way the scan
// reached it: through no link below the scanned folder, and never the
// member's own file under another name. Otherwise the last copy is
// "confirmed" against itself, or against a file that is not in the group.
TEST_F(DupCleanTest, TheFileComparedWithIsNeverReachedThroughALinkNorTheCopyItself) {
  const std::string content = Bytes(20000, 7);
  const std::string elsewhere = m_env.home() + "/Elsewhere";
  struct Case {
    const char* name;
    std::function<void()> change;  // kept file in x/, copy in y/
  } cases[] = {
      {"the kept file's folder replaced by a link to the copy's folder",
       [&] {
         ASSERT_EQ(::rename(D("x").c_str(), (elsewhere + "/x-old").c_str()), 0);
         MakeLink(D("y"), D("x"));
       }},
      {"the kept file's folder replaced by a link to an equal file outside the group",
       [&] {
         testenv::WriteFile(elsewhere + "/x/file.txt", content);
         testenv::RemoveTree(D("x"));
         MakeLink(elsewhere + "/x", D("x"));
       }},
      {"the kept file replaced by a hard link to the copy",
       [&] {
         ASSERT_EQ(::unlink(D("x/file.txt").c_str()), 0);
         MakeHardLink(D("y/file.txt"), D("x/file.txt"));
       }},
  };
  for (GroupSource source : {GroupSource::kOwnScan, GroupSource::kHandedOver})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", group source " + std::to_string(static_cast<int>(source)));
      testenv::RemoveTree(m_env.home() + "/Dups");
      testenv::RemoveTree(elsewhere);
      testenv::MakeDirs(elsewhere);
      testenv::WriteFile(D("x/file.txt"), content);
      testenv::WriteFile(D("y/file.txt"), content);
      SetTimes(D("x/file.txt"), 1000, 1000);  // accessed longest ago: the one that stays
      const std::vector<RecordedEvent> group = ScanGroup();
      ASSERT_EQ(group.size(), 2u);
      ASSERT_EQ(group[0].data.strPath, D("x/file.txt"));
      HandOver(group, source);
      c.change();
      EXPECT_EQ(Clean(group[1]), CLEAN_RESULT_CHANGED);
      EXPECT_EQ(testenv::ReadFile(D("y/file.txt")), content) << "the last copy in the folder stays";
    }
}

// A member goes only while another member of its group, one not deleted in
// this pass, holds the same bytes at that moment; the kept file is no
// exception. Only a group the user confirmed deleting whole goes entirely.
TEST_F(DupCleanTest, AMemberGoesOnlyWhileAnotherCopyOfItIsThere) {
  const std::string content = Bytes(50000, 9);
  std::string changed = content;
  changed[25000] ^= 1;  // same length
  const std::vector<std::string> rel = {"a.bin", "s/b.bin", "s/t/c.bin"};  // kept, copy, copy
  struct Step {
    size_t member;
    bool confirmedWhole;
    int expected;
  };
  struct Case {
    const char* name;
    std::vector<size_t> changedAfterScan;
    std::vector<Step> steps;  // in the clean worker's order: copies, then the kept file
    std::vector<bool> left;
  } cases[] = {
      {"the kept file ticked, its copies not", {}, {{0, false, 0}}, {false, true, true}},
      {"the kept file ticked, its unticked copies changed", {1, 2}, {{0, false, CLEAN_RESULT_CHANGED}}, {true, true, true}},
      {"the kept file ticked, one unticked copy changed", {1}, {{0, false, 0}}, {false, true, true}},
      {"two copies ticked, the unticked kept file changed",
       {0},
       {{1, false, 0}, {2, false, CLEAN_RESULT_CHANGED}},
       {true, false, true}},
      {"every file ticked without the whole-group answer",
       {},
       {{1, false, 0}, {2, false, 0}, {0, false, CLEAN_RESULT_CHANGED}},
       {true, false, false}},
      {"every file ticked and the whole group confirmed",
       {},
       {{1, true, 0}, {2, true, 0}, {0, true, 0}},
       {false, false, false}},
      {"the whole group confirmed, a copy changed since the scan",
       {2},
       {{1, true, 0}, {2, true, CLEAN_RESULT_CHANGED}, {0, true, 0}},
       {false, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testenv::RemoveTree(m_env.home() + "/Dups");
    for (const std::string& r : rel) testenv::WriteFile(D(r), content);
    SetTimes(D(rel[0]), 1000, 1000);
    const std::vector<RecordedEvent> group = ScanGroup();
    ASSERT_EQ(group.size(), 3u);
    ASSERT_EQ(group[0].data.strPath, D(rel[0]));
    std::vector<RecordedEvent> byMember(3);
    for (const RecordedEvent& e : group)
      for (size_t m = 0; m < rel.size(); ++m)
        if (e.data.strPath == D(rel[m])) byMember[m] = e;
    for (size_t m : c.changedAfterScan) testenv::WriteFile(D(rel[m]), changed);
    for (const Step& step : c.steps) {
      RecordedEvent item = byMember[step.member];
      const DupGroupAnswer answer =
          step.confirmedWhole ? DupGroupAnswer::kWholeGroupConfirmed : DupGroupAnswer::kKeepOneCopy;
      EXPECT_EQ(Clean(item, FIRST_SCAN_DUPLICATES, answer), step.expected) << rel[step.member];
    }
    for (size_t m = 0; m < rel.size(); ++m) EXPECT_EQ(testenv::Exists(D(rel[m])), c.left[m]) << rel[m];
  }
}

}  // namespace

namespace {

// Each duplicate scan starts the table of reported groups afresh: the groups
// of an earlier scan are not kept for the life of the process.
TEST_F(DupCleanTest, ANewScanForgetsTheGroupsOfTheLastOne) {
  const std::string content = Bytes(5000, 3);
  testenv::WriteFile(D("a/one.bin"), content);
  testenv::WriteFile(D("a/two.bin"), content);
  testenv::WriteFile(D("a/three.bin"), content);
  const std::vector<RecordedEvent> first = ScanGroup();
  ASSERT_EQ(first.size(), 3u);
  const std::string digest = first[0].data.strId;
  EXPECT_EQ(CDupKeptFiles::GetInstance().Size(), 3u);
  EXPECT_NE(CDupKeptFiles::GetInstance().Lookup(D("a/one.bin"), digest), nullptr);

  // The next scan finds a smaller group elsewhere: only its files are left.
  testenv::RemoveTree(D("a"));
  const std::string other = Bytes(7000, 4);
  testenv::WriteFile(D("b/x.bin"), other);
  testenv::WriteFile(D("b/y.bin"), other);
  ASSERT_EQ(ScanGroup().size(), 2u);
  EXPECT_EQ(CDupKeptFiles::GetInstance().Size(), 2u);
  EXPECT_EQ(CDupKeptFiles::GetInstance().Lookup(D("a/one.bin"), digest), nullptr);
}

}  // namespace

namespace {

// The page going home tells the engine its results are gone: the groups go
// then, not only at the next scan (they are as large as the results were).
// Another feature's results going changes nothing here.
TEST_F(DupCleanTest, TheGroupsGoWhenTheInterfaceDropsTheResults) {
  const std::string content = Bytes(5000, 5);
  testenv::WriteFile(D("c/one.bin"), content);
  testenv::WriteFile(D("c/two.bin"), content);
  const std::vector<RecordedEvent> group = ScanGroup();
  ASSERT_EQ(group.size(), 2u);
  IBrevoxMgr* engine = nullptr;
  ASSERT_TRUE(InitFileCleanMgr(&engine));

  engine->ForgetScanResults(FIRST_SCAN_LARGE_FILES);
  EXPECT_EQ(CDupKeptFiles::GetInstance().Size(), 2u);
  EXPECT_NE(CDupKeptFiles::GetInstance().Lookup(D("c/one.bin"), group[0].data.strId), nullptr);

  engine->ForgetScanResults(FIRST_SCAN_DUPLICATES);
  EXPECT_EQ(CDupKeptFiles::GetInstance().Size(), 0u);
  EXPECT_EQ(CDupKeptFiles::GetInstance().Lookup(D("c/one.bin"), group[0].data.strId), nullptr);
}

}  // namespace

namespace {

// What another process hands over must be a group as a scan reports it;
// anything else is refused. Its members are reached without a link below
// the deepest folder that holds them all. An item's size is what deleting
// it frees (its blocks, or nothing), never its length: the group's length
// is unknown, and the digest and the comparison with another member decide
// alone. (The shape of the items alone: whether a scan of that folder would
// list them is the next test's.)
TEST(DupGroupHandOverTest, OnlyAGroupIsTakenOverWithTheFolderThatHoldsItsMembers) {
  const std::string digest = "0123456789abcdef0123456789abcdef";
  auto item = [&](const std::string& path, int flag, long long size = 10, const std::string& id = "") {
    ST_BaseData d;
    d.strId = id.empty() ? digest : id;
    d.strPath = path;
    d.nFlag = flag;
    d.llSize = size;
    return d;
  };
  struct Case {
    const char* name;
    std::vector<ST_BaseData> items;
    const char* root;  // nullptr: refused
  } cases[] = {
      {"a kept file and a copy", {item("/h/a/b/x.pdf", 0), item("/h/a/c/x.pdf", 1)}, "/h/a"},
      {"copies in one folder, the whole group confirmed",
       {item("/h/a/x", 0), item("/h/a/y", 1 | kDupFlagWholeGroupConfirmed)}, "/h/a"},
      {"nothing shared but the root", {item("/x/a", 1), item("/y/b", 0, 0)}, "/"},
      {"every file with other links", {item("/h/a", 0, 0), item("/h/b", 1, 0)}, "/h"},
      {"sizes that say why they free nothing",
       {item("/h/a", kFreedKeptByOtherNames, 0), item("/h/b", 1 | kFreedSharedBlocks, 0)}, "/h"},
      {"the digest in capitals", {item("/h/a", 0, 10, "0123456789ABCDEF0123456789ABCDEF"), item("/h/b", 1)}, "/h"},
      {"one file", {item("/h/a", 0)}, nullptr},
      {"one file twice", {item("/h/a", 0), item("/h/a", 1)}, nullptr},
      {"two digests", {item("/h/a", 0), item("/h/b", 1, 10, "ffffffffffffffffffffffffffffffff")}, nullptr},
      {"no digest", {item("/h/a", 0, 10, "-"), item("/h/b", 1, 10, "-")}, nullptr},
      {"a relative path", {item("/h/a", 0), item("h/b", 1)}, nullptr},
      {"a way up", {item("/h/a", 0), item("/h/x/../b", 1)}, nullptr},
      {"a folder", {item("/h/a", 0), item("/h/b/", 1)}, nullptr},
      {"a doubled slash", {item("/h/a", 0), item("/h//b", 1)}, nullptr},
      {"another flag", {item("/h/a", 0), item("/h/b", 2)}, nullptr},
      {"nothing", {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    const auto group = DupGroupFromItems(c.items, &why);
    EXPECT_EQ(group != nullptr, c.root != nullptr);
    if (!c.root) {
      EXPECT_FALSE(why.empty());
      continue;
    }
    ASSERT_NE(group, nullptr) << why;
    EXPECT_EQ(group->root, c.root);
    EXPECT_EQ(group->length, kDupLengthUnknown);
    EXPECT_EQ(group->members.size(), c.items.size());
    for (const ST_BaseData& d : c.items) {
      EXPECT_NE(std::find(group->members.begin(), group->members.end(), d.strPath), group->members.end());
      if (DupRole(d.nFlag) == 0) {
        EXPECT_EQ(group->members.front(), d.strPath) << "the kept file first";
      }
    }
  }
}

// A group handed over from another process is taken only as this process's
// own scan of its folder would have made it from what is there now: every
// member a regular file of the user's, reached without a link, on the
// folder's mount, in no place the scan leaves out, each file once. Any
// other group is refused: nothing is held, and its files' cleans find no
// group (-4), whatever the items claim.
TEST(DupGroupHandOverTest, AGroupIsTakenOnlyAsAScanWouldHaveMadeIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
  testenv::FixtureEnv env;
  const std::string f = env.home() + "/Folder";
  const std::string content = Bytes(20000, 5);
  auto group = [&](const std::vector<std::string>& rel) {
    std::vector<ST_BaseData> items;
    for (size_t i = 0; i < rel.size(); ++i) {
      ST_BaseData d;
      d.strId = Md5Of(f + "/x/a.bin");
      d.strPath = f + "/" + rel[i];
      d.nFlag = i == 0 ? 0 : 1;
      d.llSize = static_cast<long long>(content.size());
      items.push_back(d);
    }
    return items;
  };
  struct Case {
    const char* name;
    std::function<bool()> arrange;  // false: this machine cannot make the case (skipped)
    std::vector<std::string> members;
    bool taken;
  } cases[] = {
      {"two copies the scan lists", [] { return true; }, {"x/a.bin", "y/a.bin"}, true},
      {"a member reached through a link to a folder",
       [&] { return ::symlink((f + "/y").c_str(), (f + "/l").c_str()) == 0; }, {"x/a.bin", "l/a.bin"}, false},
      {"a member that is a link", [&] { return ::symlink((f + "/y/a.bin").c_str(), (f + "/x/b.bin").c_str()) == 0; },
       {"x/b.bin", "y/a.bin"}, false},
      {"a member in a hidden folder",
       [&] {
         testenv::WriteFile(f + "/.h/a.bin", content);
         return true;
       },
       {"x/a.bin", ".h/a.bin"}, false},
      {"a member in a node_modules folder",
       [&] {
         testenv::WriteFile(f + "/node_modules/p/a.bin", content);
         return true;
       },
       {"x/a.bin", "node_modules/p/a.bin"}, false},
      {"a member in a virtual environment",
       [&] {
         testenv::WriteFile(f + "/venv/pyvenv.cfg", "home = /usr/bin\n");
         testenv::WriteFile(f + "/venv/lib/a.bin", content);
         return true;
       },
       {"x/a.bin", "venv/lib/a.bin"}, false},
      {"a member in a working tree",
       [&] {
         testenv::MakeDirs(f + "/repo/.git");
         testenv::WriteFile(f + "/repo/a.bin", content);
         return true;
       },
       {"x/a.bin", "repo/a.bin"}, false},
      {"another user's member", [&] { return ::chown((f + "/y/a.bin").c_str(), 54321, 54321) == 0; },
       {"x/a.bin", "y/a.bin"}, false},
      {"one file under two names",
       [&] {
         MakeHardLink(f + "/x/a.bin", f + "/z/a.bin");
         return true;
       },
       {"x/a.bin", "z/a.bin"}, false},
      {"a member gone", [] { return true; }, {"x/a.bin", "y/a.bin", "z/gone.bin"}, false},
  };
  IBrevoxMgr* engine = nullptr;
  ASSERT_TRUE(InitFileCleanMgr(&engine));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testenv::RemoveTree(f);
    testenv::WriteFile(f + "/x/a.bin", content);
    testenv::WriteFile(f + "/y/a.bin", content);
    testenv::MakeDirs(f + "/z");
    if (!c.arrange()) {
      ADD_FAILURE() << "the case could not be arranged: " << std::strerror(errno);
      continue;
    }
    CDupKeptFiles::GetInstance().Clear();
    EXPECT_EQ(engine->AdoptDuplicateGroup(group(c.members)), c.taken);
    EXPECT_EQ(CDupKeptFiles::GetInstance().Size(), c.taken ? c.members.size() : 0u);
    // The copy's clean: deleted only when the group was taken.
    ST_BaseData copy = group(c.members)[1];
    ST_ItemInfo info;
    info.nFirstType = FIRST_SCAN_DUPLICATES;
    info.nSecondType = SECOND_SCAN_OTHER;
    info.pData = &copy;
    CDuplicateFile cleaner;
    EXPECT_EQ(cleaner.Clean(info, CleanOptions::AsUser()), c.taken ? 0 : CLEAN_RESULT_NO_DUPLICATE_GROUP);
    EXPECT_EQ(testenv::ReadFile(f + "/x/a.bin"), content) << "the kept file stays";
  }
  CDupKeptFiles::GetInstance().Clear();
}

// Another user's file is never "another copy": a copy whose only other
// copy now belongs to someone else stays, and so does a copy that is no
// longer the user's own.
TEST_F(DupCleanTest, AnotherUsersFileIsNoCopyToKeepNorOneToDelete) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
  const std::string content = Bytes(20000, 8);
  struct Case {
    const char* name;
    const char* givenAway;  // the file that becomes another user's after the scan
  } cases[] = {
      {"the kept file given to another user", "x/file.txt"},
      {"the copy given to another user", "y/file.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testenv::RemoveTree(m_env.home() + "/Dups");
    testenv::WriteFile(D("x/file.txt"), content);
    testenv::WriteFile(D("y/file.txt"), content);
    SetTimes(D("x/file.txt"), 1000, 1000);
    const std::vector<RecordedEvent> group = ScanGroup();
    ASSERT_EQ(group.size(), 2u);
    ASSERT_EQ(group[1].data.strPath, D("y/file.txt"));
    ASSERT_EQ(::chown(D(c.givenAway).c_str(), 54321, 54321), 0);
    EXPECT_EQ(Clean(group[1]), CLEAN_RESULT_CHANGED);
    EXPECT_EQ(testenv::ReadFile(D("y/file.txt")), content);
  }
}

// A running program's database is no copy to delete. ledger.db is in
// write-ahead-log mode: its program committed 50 rows, which wait in
// ledger.db-wal, so its main file still equals last week's ledger.db.bak.
// Whichever was accessed longer ago, the backup is the file that stays and
// the live database is the copy marked in use, which the page never ticks;
// its clean is refused while the program runs, and also once the program
// was killed with its log left beside it. The rows are the database's when
// it is opened next.
TEST_F(DupCleanTest, ALiveDatabaseIsNeverTheCopyToDelete) {
  std::string ledger = "CREATE TABLE entries(note TEXT);";
  for (int i = 0; i < 10; ++i) ledger += "INSERT INTO entries VALUES ('opening " + std::to_string(i) + "');";
  std::string running = "PRAGMA wal_autocheckpoint=0; BEGIN;";
  for (int i = 0; i < 50; ++i) running += "INSERT INTO entries VALUES ('committed while running " + std::to_string(i) + "');";
  running += "COMMIT;";
  const time_t weekAgo = ::time(nullptr) - 7 * 24 * 3600;
  struct Case {
    const char* what;
    bool liveAccessedFirst;  // the live database is the one accessed longest ago
    bool killWriter;         // its program is killed before the scan: the log stays
  } cases[] = {
      {"the backup a week old", false, false},
      {"the live database accessed longer ago", true, false},
      {"the program killed, its log left", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testenv::RemoveTree(m_env.home() + "/Dups");
    const std::string db = D("ledger.db"), bak = D("ledger.db.bak");
    privacytest::MakeDatabase(db, ledger, true);
    testenv::WriteFile(bak, testenv::ReadFile(db));
    privacytest::OtherProcessConnection program(db, privacytest::OtherProcessConnection::Hold::kNone, running);
    ASSERT_TRUE(program.Ready());
    ASSERT_TRUE(testenv::Exists(db + "-wal"));
    ASSERT_EQ(testenv::ReadFile(db), testenv::ReadFile(bak)) << "the rows are in the log alone";
    SetTimes(c.liveAccessedFirst ? db : bak, weekAgo, weekAgo);
    if (c.killWriter) program.Kill();

    const std::vector<RecordedEvent> group = ScanGroup();
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(group[0].data.strPath, bak) << "the file that stays";
    EXPECT_EQ(group[0].data.nFlag & kDupFlagInUse, 0);
    EXPECT_EQ(group[1].data.strPath, db);
    EXPECT_EQ(DupRole(group[1].data.nFlag), 1);
    EXPECT_NE(group[1].data.nFlag & kDupFlagInUse, 0) << "the page never ticks it";

    EXPECT_EQ(Clean(group[1]), CLEAN_RESULT_IN_USE);
    EXPECT_TRUE(testenv::Exists(db));
    EXPECT_TRUE(testenv::Exists(db + "-wal"));
    program.Release();  // closing its connection writes the log into the database
    EXPECT_EQ(privacytest::CountRows(db, "entries"), 60);
  }
}

// A copy that a program holds open (a document open in an editor, a file
// still being written) stays while the program runs, whether it held the
// file at the scan or took it since; it goes once the program has ended.
TEST_F(DupCleanTest, ACopyARunningProgramHoldsStaysWhileItRuns) {
  using Hold = testenv::HoldingProcess::Hold;
  const std::string content = Bytes(40000, 9);
  for (bool heldAtTheScan : {true, false}) {
    SCOPED_TRACE(heldAtTheScan ? "held at the scan" : "held since the scan");
    testenv::RemoveTree(m_env.home() + "/Dups");
    testenv::WriteFile(D("a.bin"), content);
    testenv::WriteFile(D("sub/b.bin"), content);
    SetTimes(D("a.bin"), 1000, 1000);  // the file that stays
    std::unique_ptr<testenv::HoldingProcess> editor;
    if (heldAtTheScan) editor = std::make_unique<testenv::HoldingProcess>(Hold::kWriting, D("sub/b.bin"));
    const std::vector<RecordedEvent> group = ScanGroup();
    ASSERT_EQ(group.size(), 2u);
    ASSERT_EQ(group[1].data.strPath, D("sub/b.bin"));
    EXPECT_EQ((group[1].data.nFlag & kDupFlagInUse) != 0, heldAtTheScan);
    if (!heldAtTheScan) editor = std::make_unique<testenv::HoldingProcess>(Hold::kWriting, D("sub/b.bin"));
    ASSERT_TRUE(editor->ready());
    EXPECT_EQ(Clean(group[1]), CLEAN_RESULT_IN_USE);
    EXPECT_TRUE(testenv::Exists(D("sub/b.bin")));
    editor->Stop();
    EXPECT_EQ(Clean(group[1]), 0);
    EXPECT_FALSE(testenv::Exists(D("sub/b.bin")));
    EXPECT_EQ(testenv::ReadFile(D("a.bin")), content);
  }
}

// A copy open in Vim (its swap file beside it, Vim running) is no copy to
// delete: the page never ticks it, the file kept is the other one, and a
// clean asked for all the same keeps it, "An editor has it open; kept.";
// once Vim has ended as a crash leaves it (its swap file naming a
// process that is gone), the copy goes.
TEST_F(DupCleanTest, ACopyAnEditorHasOpenIsNeverTickedNorDeleted) {
  const std::string content = Bytes(40000, 19);
  testenv::WriteFile(D("a.txt"), content);
  testenv::WriteFile(D("sub/b.txt"), content);
  testenv::EditingVim vim(D("sub/b.txt"));
  if (!vim.ready()) GTEST_SKIP() << vim.error();
  SetTimes(D("sub/b.txt"), 1000, 1000);  // would be the file that stays
  const std::vector<RecordedEvent> group = ScanGroup();
  ASSERT_EQ(group.size(), 2u) << "the swap file is no member";
  EXPECT_EQ(group[0].data.strPath, D("a.txt")) << "the file open in Vim is not the one that stays";
  ASSERT_EQ(group[1].data.strPath, D("sub/b.txt"));
  EXPECT_NE(group[1].data.nFlag & kDupFlagInUse, 0) << "the page never ticks it";
  EXPECT_EQ(Clean(group[1]), CLEAN_RESULT_EDITOR_LOCK);
  EXPECT_EQ(testenv::ReadFile(D("sub/b.txt")), content);
  vim.Crash();
  EXPECT_EQ(Clean(group[1]), 0);
  EXPECT_FALSE(testenv::Exists(D("sub/b.txt")));
  EXPECT_EQ(testenv::ReadFile(D("a.txt")), content);
}

// Wherever Vim or Neovim keeps the swap file of a copy it has open (beside
// it as ".NAME.swo" after a crashed Vim's ".NAME.swp", in a swap folder, in
// Vim's fallback folders), the copy is marked in use, never the file that
// stays, and a clean asked for all the same keeps it, "An editor has it
// open; kept."; once the editors have crashed, it goes.
TEST_F(DupCleanTest, ACopyOpenInVimIsKeptWhereverVimKeepsItsSwapFile) {
  GroupSet expected;
  testenv::EditorsAtEverySwapPlace editors(m_env.home(), m_env.sysroot(), [&](size_t n) {
    const std::string content = Bytes(20000, 40 + static_cast<unsigned>(n));
    const std::string copy = D("sub/b" + std::to_string(n) + ".txt");
    testenv::WriteFile(D("a" + std::to_string(n) + ".txt"), content);
    testenv::WriteFile(copy, content);
    SetTimes(copy, 1000, 1000);  // would be the file that stays
    expected.insert({D("a" + std::to_string(n) + ".txt"), copy});
    return copy;
  });
  if (!editors.error().empty()) GTEST_SKIP() << editors.error();
  HookedCallback cb;
  CDuplicateFile scanner;
  scanner.SetScanFirstType(FIRST_SCAN_DUPLICATES);
  scanner.SetCallback(&cb);
  scanner.Scan(false, m_env.home() + "/Dups");
  const std::vector<ReportedGroup> groups = GroupsOf(cb);
  ASSERT_EQ(PathSets(groups), expected) << "no swap file is a member";
  for (const ReportedGroup& group : groups) {
    SCOPED_TRACE(group.items[1].data.strPath);
    EXPECT_EQ(group.items[0].data.strPath.find("/sub/"), std::string::npos)
        << "the file open in an editor is not the one that stays";
    EXPECT_NE(group.items[1].data.nFlag & kDupFlagInUse, 0) << "the page never ticks it";
    EXPECT_EQ(Clean(group.items[1]), CLEAN_RESULT_EDITOR_LOCK);
    EXPECT_TRUE(testenv::Exists(group.items[1].data.strPath));
  }
  editors.CrashAll();
  for (const ReportedGroup& group : groups) {
    EXPECT_EQ(Clean(group.items[1]), 0) << group.items[1].data.strPath;
    EXPECT_FALSE(testenv::Exists(group.items[1].data.strPath));
  }
  if (!editors.missing().empty()) GTEST_SKIP() << editors.missing();
}

// The grouping asks each file whether a program holds it while it has the
// file open; a group of more copies than it holds open at once (70 copies
// of one icon) is compared against one file at a time, and its files are
// asked by their paths instead: the copy a program holds is marked all the
// same, and only it.
TEST_F(DupCleanTest, AHeldCopyAmongManyCopiesOfOneFileIsMarkedInUse) {
  using Hold = testenv::HoldingProcess::Hold;
  const std::string content = Bytes(4000, 11);
  constexpr int kCopies = 70;
  for (int i = 0; i < kCopies; ++i) testenv::WriteFile(D("icons/" + std::to_string(100 + i) + ".png"), content);
  SetTimes(D("icons/100.png"), 1000, 1000);  // the file that stays
  const std::string held = D("icons/140.png");
  testenv::HoldingProcess editor(Hold::kReading, held);
  ASSERT_TRUE(editor.ready());
  const std::vector<RecordedEvent> group = ScanGroup();
  ASSERT_EQ(group.size(), static_cast<size_t>(kCopies));
  EXPECT_EQ(group[0].data.strPath, D("icons/100.png"));
  for (const RecordedEvent& member : group) {
    EXPECT_EQ((member.data.nFlag & kDupFlagInUse) != 0, member.data.strPath == held) << member.data.strPath;
  }
}

}  // namespace
