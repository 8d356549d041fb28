// The duplicate groups must be exactly the sets of byte-identical files:
// what hashing every file with MD5 gives, minus anything only a digest
// collision put together. Checked against a hash-everything reference, a
// public tool, real MD5 collisions and a hash that collides on purpose.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <atomic>
#include <random>
#include <sstream>

#include "FilesFixture.h"
#include "TestEnv.h"
#include "scan/DupContentGrouper.h"
#include "scan/DuplicateFile.h"

namespace {

using namespace files_test;

uint64_t CollidingHash(const void*, size_t) { return 42; }

class DupGroupingTest : public ::testing::Test {
 protected:
  std::string R(const std::string& rel) { return m_dir.path() + "/" + rel; }
  // digestWhileComparingFrom: 0 for the scan's own size (step 5 of
  // DupContentGrouper.h).
  std::vector<ReportedGroup> Scan(DupBlockHash hash = nullptr, off_t digestWhileComparingFrom = 0) {
    HookedCallback cb;
    CDuplicateFile scanner;
    scanner.SetScanFirstType(FIRST_SCAN_DUPLICATES);
    scanner.SetCallback(&cb);
    if (hash) scanner.SetBlockHash(hash);
    if (digestWhileComparingFrom) scanner.SetDigestWhileComparingFrom(digestWhileComparingFrom);
    scanner.Scan(false, m_dir.path());
    EXPECT_EQ(cb.contractViolation(), "");
    return GroupsOf(cb);
  }

  testenv::FixtureEnv m_env;
  testenv::TempDir m_dir;
};

// A 128-byte pair of different blocks with one MD5 (Wang and Yu, 2004): the
// second differs from the first in the top bit of six bytes. Equal content
// appended after them keeps the digests equal.
std::string CollisionBlock(bool second) {
  static const char kHex[] =
      "d131dd02c5e6eec4693d9a0698aff95c2fcab58712467eab4004583eb8fb7f89"
      "55ad340609f4b30283e488832571415a085125e8f7cdc99fd91dbdf280373c5b"
      "d8823e3156348f5bae6dacd436c919c6dd53e2b487da03fd02396306d248cda0"
      "e99f33420f577ee8ce54b67080a80d1ec69821bcb6a8839396f9652b6ff72a70";
  std::string block;
  for (size_t i = 0; i < 256; i += 2) block.push_back(static_cast<char>(std::stoi(std::string(kHex + i, 2), nullptr, 16)));
  if (second)
    for (size_t at : {19, 45, 59, 83, 109, 123}) block[at] = static_cast<char>(block[at] ^ 0x80);
  return block;
}

TEST_F(DupGroupingTest, FilesSharingAnMd5ButNotTheirBytesAreNeverGrouped) {
  const std::string tail = Bytes(200000, 1);
  testenv::WriteFile(R("col1"), CollisionBlock(false) + tail);
  testenv::WriteFile(R("sub/col2"), CollisionBlock(true) + tail);
  ASSERT_NE(testenv::ReadFile(R("col1")), testenv::ReadFile(R("sub/col2")));
  ASSERT_EQ(Md5Of(R("col1")), Md5Of(R("sub/col2"))) << "the pair must collide for this test to mean anything";
  EXPECT_TRUE(Scan().empty()) << "a different file would be offered as a copy to delete";

  // With a true copy of each, two groups that share one digest.
  testenv::WriteFile(R("sub/deeper/col1.copy"), CollisionBlock(false) + tail);
  testenv::WriteFile(R("col2.copy"), CollisionBlock(true) + tail);
  for (DupBlockHash hash : {DupBlockHash(nullptr), DupBlockHash(CollidingHash)}) {
    const std::vector<ReportedGroup> groups = Scan(hash);
    EXPECT_EQ(PathSets(groups), (GroupSet{{R("col1"), R("sub/deeper/col1.copy")}, {R("sub/col2"), R("col2.copy")}}));
    for (const ReportedGroup& g : groups) EXPECT_EQ(g.id, Md5Of(R("col1")));
  }
  EXPECT_EQ(NaiveMd5Groups(m_dir.path()).size(), 1u) << "hashing alone makes one group of four";
}

TEST_F(DupGroupingTest, ForcedHashCollisionsNeverMakeAGroup) {
  // Same size everywhere; a colliding hash puts them all in one bucket, and
  // only the byte comparison can tell them apart.
  const std::string head = Bytes(4096, 2), tail = Bytes(4096, 3);
  for (int i = 0; i < 6; ++i) {
    std::string middle = Bytes(100000, 4);
    middle[static_cast<size_t>(i) * 10000] ^= 1;
    testenv::WriteFile(R("near" + std::to_string(i)), head + middle + tail);
    testenv::WriteFile(R("small/near" + std::to_string(i)), Bytes(300, static_cast<unsigned>(10 + i)));
  }
  EXPECT_TRUE(Scan(CollidingHash).empty());
  testenv::WriteFile(R("deep/er/near3.copy"), testenv::ReadFile(R("near3")));
  EXPECT_EQ(PathSets(Scan(CollidingHash)), (GroupSet{{R("near3"), R("deep/er/near3.copy")}}));
}

TEST_F(DupGroupingTest, MoreIdenticalFilesThanCanBeOpenedAtOnce) {
  // Two contents of one size with the same leading and trailing blocks, 70
  // and 80 files of each, mixed over folders.
  for (size_t size : {size_t(1000), size_t(100000)}) {
    SCOPED_TRACE(size);
    testenv::RemoveTree(m_dir.path() + "/t");
    std::string a = Bytes(size, 5), b = a;
    b[size / 2] ^= 1;
    std::set<std::string> groupA, groupB;
    for (int i = 0; i < 150; ++i) {
      const std::string path = R("t/d" + std::to_string(i % 7) + "/f" + std::to_string(i));
      testenv::WriteFile(path, i % 2 && i < 140 ? b : a);
      (i % 2 && i < 140 ? groupB : groupA).insert(path);
    }
    for (DupBlockHash hash : {DupBlockHash(nullptr), DupBlockHash(CollidingHash)})
      EXPECT_EQ(PathSets(Scan(hash)), (GroupSet{groupA, groupB}));
  }
}

// Tiny files often share a size by the thousand. Within an open-file limit
// far below their number (a desktop session's is often 1,024), every one is
// still read and grouped: none is left out for want of a descriptor.
TEST_F(DupGroupingTest, ARunOfOneSizeLargerThanTheOpenFileLimitIsGroupedWhole) {
  GroupSet expected;
  for (int i = 0; i < 300; ++i) {
    const std::string content = "c" + std::to_string(1000 + i);  // 5 bytes, 300 contents
    std::set<std::string> group;
    for (const char* copy : {"a/", "b/c/"}) {
      testenv::WriteFile(R(copy + std::to_string(i)), content);
      group.insert(R(copy + std::to_string(i)));
    }
    expected.insert(group);
  }
  struct rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  struct rlimit low = saved;
  low.rlim_cur = 200;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  const std::vector<ReportedGroup> groups = Scan();
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
  EXPECT_EQ(PathSets(groups), expected);
}

TEST_F(DupGroupingTest, StopWhileComparingEndsWithoutGroups) {
  CDupFileTable table;
  for (int i = 0; i < 6; ++i) {
    const std::string name = "same" + std::to_string(i);
    testenv::WriteFile(R(name), Bytes(2 << 20, 1));
    struct stat st;
    ASSERT_EQ(::lstat(R(name).c_str(), &st), 0);
    table.Add(0, m_dir.path() + "/", name.c_str(), st);
  }
  for (int stopAfter : {0, 1, 3, 10}) {
    std::atomic<int> polls{0};  // the grouping's workers poll at once
    CDupContentGrouper grouper(table, [&] { return polls++ >= stopAfter; });
    std::vector<DupGroup> groups;
    EXPECT_EQ(grouper.Run(&groups), EDupGrouping::kStopped) << "stopped after " << stopAfter << " polls";
  }
  CDupContentGrouper grouper(table, [] { return false; });
  std::vector<DupGroup> groups;
  ASSERT_EQ(grouper.Run(&groups), EDupGrouping::kFinished);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].members.size(), 6u);
  EXPECT_EQ(groups[0].digest, Md5Of(R("same0")));
}

// A tree with many sizes, many files per size, shared prefixes and suffixes
// that differ in one byte, duplicates at several depths, hard links and
// empty files.
void BuildMixedTree(const std::string& root) {
  std::mt19937 rng(20240611);
  const size_t sizes[] = {0, 1, 100, 4095, 4096, 4097, 65536, 65537, 70000, 300000, 1500000};
  std::vector<std::pair<std::string, std::string>> made;  // path, content
  for (int i = 0; i < 400; ++i) {
    std::string folder = root;
    for (unsigned d = rng() % 4; d > 0; --d) folder += "/d" + std::to_string(rng() % 3);
    const std::string path = folder + "/f" + std::to_string(i) + (i % 3 ? ".txt" : ".bin");
    std::string content;
    const unsigned pick = rng() % 10;
    if (pick < 3 && !made.empty()) {
      content = made[rng() % made.size()].second;  // a duplicate
    } else if (pick < 6 && !made.empty()) {
      content = made[rng() % made.size()].second;  // one byte off, at the start, middle or end
      if (!content.empty()) content[(rng() % 3) * (content.size() - 1) / 2] ^= 0x40;
    } else if (pick < 7 && !made.empty()) {
      testenv::MakeDirs(folder);
      MakeHardLink(made[rng() % made.size()].first, path);
      continue;
    } else {
      content = Bytes(pick == 9 ? rng() % 200000 : sizes[rng() % (sizeof sizes / sizeof sizes[0])], rng());
    }
    testenv::WriteFile(path, content);
    made.emplace_back(path, content);
  }
}

// fdupes prints groups of paths separated by blank lines.
GroupSet ParseFdupes(const std::string& text) {
  GroupSet out;
  std::set<std::string> group;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) {
      group.insert(line);
    } else if (!group.empty()) {
      out.insert(group);
      group.clear();
    }
  }
  if (!group.empty()) out.insert(group);
  return out;
}

// A group's key is the MD5 of its content, also for the pieces of a set
// that splits late, and is made once per group: the largest files (here
// shrunk to a few megabytes) from the very blocks that are compared, so no
// member is read a second time; smaller ones once the comparison has found
// the group, from one member read again. A file whose bytes differ from
// every other's is compared and never digested.
TEST_F(DupGroupingTest, EachGroupIsDigestedOnce) {
  constexpr size_t kSize = (size_t{3} << 20) + 4097;
  struct Case {
    const char* name;
    off_t digestWhileComparingFrom;
    long long readAgain;  // bytes read besides each file's once, at most
  } cases[] = {
      {"digested while compared", off_t{1} << 20, 1 << 20},
      {"digested once grouped", 0, 2 * kSize + (1 << 20)},
  };
  const std::string a = Bytes(kSize, 1);
  std::string b = a;
  b[kSize - kSize / 3] = static_cast<char>(b[kSize - kSize / 3] ^ 1);  // same head and tail, differs late
  for (const char* name : {"a1", "sub/a2", "sub/deep/a3"}) testenv::WriteFile(R(name), a);
  for (const char* name : {"b1", "sub/b2"}) testenv::WriteFile(R(name), b);
  testenv::WriteFile(R("c-alone"), Bytes(kSize, 2));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const long long before = BytesRead();
    const std::vector<ReportedGroup> groups = Scan(nullptr, c.digestWhileComparingFrom);
    const long long read = BytesRead() - before;
    EXPECT_EQ(PathSets(groups), (GroupSet{{R("a1"), R("sub/a2"), R("sub/deep/a3")}, {R("b1"), R("sub/b2")}}));
    for (const ReportedGroup& g : groups)
      EXPECT_EQ(g.id, Md5Of(g.items.front().data.strPath)) << g.items.front().data.strPath;
    // The five members once each, and the edge blocks of the sixth file.
    EXPECT_LT(read, static_cast<long long>(5 * kSize) + c.readAgain) << read << " bytes read";
  }
}

TEST_F(DupGroupingTest, GroupsEqualHashingEverythingAndFdupes) {
  BuildMixedTree(m_dir.path());
  // Hard links are one file: the groups are compared as sets of files, and
  // no group lists two paths of one file.
  const auto reference = FileSets(NaiveMd5Groups(m_dir.path()));
  ASSERT_GT(reference.size(), 20u) << "the tree must hold duplicates";
  for (DupBlockHash hash : {DupBlockHash(nullptr), DupBlockHash(CollidingHash)}) {
    const GroupSet found = PathSets(Scan(hash));
    EXPECT_EQ(FileSets(found), reference);
    EXPECT_TRUE(OnePathPerFile(found));
  }

  int status = -1;
  testenv::RunCommand("command -v fdupes", &status);
  if (status != 0) GTEST_SKIP() << "fdupes is not installed: the comparison with the public tool is skipped";
  // fdupes counts empty files as duplicates of each other unless told not
  // to (-n), as we never do; with -H it lists every link, which the file
  // sets fold.
  EXPECT_EQ(FileSets(ParseFdupes(testenv::RunCommand("fdupes -rHn '" + m_dir.path() + "'"))), reference);
}

}  // namespace
