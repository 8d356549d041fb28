// The large-file scan offers files for deletion: a wrong size test, a
// followed link or an entered protected folder puts the wrong file in front
// of the user; a wrong Clean deletes what nobody selected.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>

#include <platform/Settings.h>

#include "FilesFixture.h"
#include "ScopedTmpfs.h"
#include "TestEnv.h"
#include "scan/LargeFileCleanCheck.h"
#include "scan/LargeFileScan.h"

namespace {

using namespace files_test;

constexpr off_t kLimit = 52428800;

class LargeFileScanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The user's home inside the fixture system root, as /Users/x on a Mac.
    m_home = S("/Users/x");
    testenv::MakeDirs(m_home);
    platform::SetHomeDir(m_home);
  }
  std::string S(const std::string& abs) { return m_env.sysroot() + abs; }
  void Scan() {
    CLargeFileScan scanner;
    scanner.SetScanFirstType(FIRST_SCAN_LARGE_FILES);
    scanner.SetCallback(&m_cb);
    scanner.Scan(false, "ignored");
    ASSERT_EQ(m_cb.contractViolation(), "");
    const RecordedEvent end = m_cb.events().back();
    EXPECT_EQ(static_cast<long long>(end.a), 0);
    EXPECT_EQ(end.b, 6u);
  }
  std::map<std::string, RecordedEvent> FoundByPath() {
    std::map<std::string, RecordedEvent> out;
    for (const RecordedEvent& e : FoundItems(m_cb)) out[e.data.strPath] = e;
    return out;
  }
  std::vector<std::string> ProgressPaths() {
    std::vector<std::string> out;
    for (const RecordedEvent& e : ProgressItems(m_cb)) out.push_back(e.data.strPath);
    return out;
  }

  testenv::FixtureEnv m_env;
  std::string m_home;
  RecordingCallback m_cb;
};

TEST_F(LargeFileScanTest, ReportsRegularFilesFromTheLimitWithKindSizeAndTime) {
  struct Case {
    const char* path;
    off_t size;
    int kind;  // 0: not reported
  } cases[] = {
      {"/Users/x/exact.MOV", kLimit, 1023},
      {"/Users/x/short.MOV", kLimit - 1, 0},
      {"/Users/x/archive.7z", kLimit + 1, 1024},
      {"/Users/x/photo.JPG", kLimit, 1020},
      {"/Users/x/photo.jpeg", kLimit, 1025},
      {"/Users/x/data", kLimit, 1025},
      // The suffix is taken from the whole path: "b/data" is no kind.
      {"/Users/x/a.b/data", kLimit, 1025},
      {"/top.zip", 3 * kLimit, 1024},
  };
  for (const Case& c : cases) {
    MakeSparse(S(c.path), c.size);
    SetTimes(S(c.path), 1500000000, 1400000000);
  }
  // A link to a large file is not reported; the file itself is.
  MakeLink(S("/Users/x/exact.MOV"), S("/Users/x/link.MOV"));
  Scan();

  auto found = FoundByPath();
  EXPECT_EQ(found.count(S("/Users/x/link.MOV")), 0u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto it = found.find(S(c.path));
    if (c.kind == 0) {
      EXPECT_EQ(it, found.end());
      continue;
    }
    ASSERT_NE(it, found.end());
    const RecordedEvent& e = it->second;
    EXPECT_EQ(e.a, 0u);
    EXPECT_EQ(e.b, 6u);
    EXPECT_EQ(e.item.nFirstType, FIRST_SCAN_LARGE_FILES);
    EXPECT_EQ(static_cast<int>(e.item.nSecondType), c.kind);
    const std::string path = c.path;
    EXPECT_EQ(e.data.strName, path.substr(path.rfind('/') + 1));
    EXPECT_EQ(e.data.strIconPath, S(c.path));
    EXPECT_EQ(e.data.llSize, c.size);
    ASSERT_NE(e.data.pTimeData, nullptr);
    EXPECT_EQ(e.data.pTimeData->llLastUseTime, 1400000000) << "the modification time";
    EXPECT_EQ(e.data.pTimeData->llBirthTime, 0);
  }
  EXPECT_EQ(found.size(), 7u);
}

TEST_F(LargeFileScanTest, ProtectedFoldersAndBundlesAreAnnouncedButNeverEntered) {
  const char* protectedFolders[] = {"/Library", "/Library2", "/Volumes", "/Users/x/Pictures", "/Users/x/Foo.app",
                                    "/proc", "/sys", "/dev", "/run", "/usr"};
  for (const char* folder : protectedFolders) MakeSparse(S(folder) + "/inner/big.bin", kLimit);
  MakeSparse(S("/Users/x/Documents/big.bin"), kLimit);
  Scan();

  auto found = FoundByPath();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.begin()->first, S("/Users/x/Documents/big.bin"));
  const std::vector<std::string> progress = ProgressPaths();
  for (const char* folder : protectedFolders) {
    EXPECT_EQ(std::count(progress.begin(), progress.end(), S(folder)), 1) << folder << ": announced once";
    EXPECT_EQ(std::count(progress.begin(), progress.end(), S(folder) + "/inner"), 0) << folder << ": not entered";
  }
}

TEST_F(LargeFileScanTest, WalksBreadthFirstAnnouncingEveryFolderOnceAndNoLinkedFolder) {
  testenv::TempDir outside;
  MakeSparse(outside.path() + "/elsewhere.bin", kLimit);
  MakeLink(outside.path(), S("/Users/x/linked"));
  MakeSparse(S("/a/b/c/deep.bin"), kLimit);
  MakeSparse(S("/a/mid.bin"), kLimit);
  MakeSparse(S("/z/y/mid2.bin"), kLimit);
  MakeSparse(S("/top.bin"), kLimit);
  testenv::MakeDirs(S("/a/b/empty"));
  Scan();

  // Every item lies one level deeper than or as deep as the one before.
  auto depth = [&](const std::string& path) {
    return std::count(path.begin() + static_cast<long>(m_env.sysroot().size()), path.end(), '/');
  };
  long last = 0;
  for (const RecordedEvent& e : m_cb.events()) {
    if (e.type != CALLBACK_SCAN_ITEM) continue;
    EXPECT_GE(depth(e.data.strPath), last) << e.data.strPath;
    last = depth(e.data.strPath);
  }
  std::vector<std::string> progress = ProgressPaths();
  std::sort(progress.begin(), progress.end());
  const std::vector<std::string> folders = {S("/Users"), S("/Users/x"), S("/a"), S("/a/b"), S("/a/b/c"),
                                            S("/a/b/empty"), S("/z"), S("/z/y")};
  EXPECT_EQ(progress, folders) << "each folder once, the linked folder never";
  EXPECT_EQ(FoundItems(m_cb).size(), 4u);
  EXPECT_EQ(FoundByPath().count(S("/Users/x/linked/elsewhere.bin")), 0u);
}

// Only the root's file system and the home's are walked: a memory file
// system or any other mount inside them is announced, never entered; a
// home that is a file system of its own is walked.
TEST_F(LargeFileScanTest, OtherFileSystemsAreNotEntered) {
  testenv::MakeDirs(S("/data/ramdisk"));
  testenv::ScopedTmpfs ramdisk(S("/data/ramdisk"));
  if (!ramdisk.mounted()) GTEST_SKIP() << "needs root to mount a tmpfs";
  testenv::ScopedTmpfs home(m_home);
  ASSERT_TRUE(home.mounted());
  testenv::MakeDirs(m_home + "/scratch");
  testenv::ScopedTmpfs scratch(m_home + "/scratch");
  ASSERT_TRUE(scratch.mounted());
  MakeSparse(S("/data/ramdisk/inner/big.bin"), kLimit);
  MakeSparse(S("/data/ramdisk/top.bin"), kLimit);
  MakeSparse(S("/Users/x/scratch/big.bin"), kLimit);
  MakeSparse(S("/data/beside.bin"), kLimit);
  MakeSparse(S("/Users/x/Movies/film.mkv"), kLimit);
  Scan();

  std::vector<std::string> listed;
  for (const auto& found : FoundByPath()) listed.push_back(found.first);
  EXPECT_EQ(listed, (std::vector<std::string>{S("/Users/x/Movies/film.mkv"), S("/data/beside.bin")}));
  const std::vector<std::string> progress = ProgressPaths();
  for (const char* folder : {"/data/ramdisk", "/Users/x/scratch"})
    EXPECT_EQ(std::count(progress.begin(), progress.end(), S(folder)), 1) << folder << ": announced once";
  EXPECT_EQ(std::count(progress.begin(), progress.end(), S("/data/ramdisk/inner")), 0) << "not entered";
}

// A file with several names is one file: listed once, by the first name
// the walk meets (breadth first: the shallower one), wherever the others
// lie.
TEST_F(LargeFileScanTest, AFileWithSeveralNamesIsListedOnce) {
  MakeSparse(S("/Users/x/film.mkv"), kLimit);
  MakeHardLink(S("/Users/x/film.mkv"), S("/Users/x/deeper/film-again.mkv"));
  MakeHardLink(S("/Users/x/film.mkv"), S("/Users/x/deeper/still/film-3.mkv"));
  MakeSparse(S("/Library/Caches/disk.img"), kLimit);
  MakeHardLink(S("/Library/Caches/disk.img"), S("/Users/x/Downloads/disk.img"));
  MakeSparse(S("/Users/x/other.mkv"), kLimit);
  Scan();

  std::vector<std::string> listed;
  for (const auto& found : FoundByPath()) listed.push_back(found.first);
  EXPECT_EQ(listed, (std::vector<std::string>{S("/Users/x/Downloads/disk.img"), S("/Users/x/film.mkv"),
                                              S("/Users/x/other.mkv")}));
}

// The user chose a file by the size and date the scan showed; a file that
// has been written since is no longer that file and stays.
TEST_F(LargeFileScanTest, CleanRefusesAFileThatChangedSinceTheScan) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> change;  // after the scan
    int expected;
    bool gone;
  } cases[] = {
      {"unchanged", [](const std::string&) {}, 0, true},
      {"read since (access time only)", [](const std::string& p) { SetTimes(p, 1700000000, 1400000000); }, 0, true},
      {"grown, modification time kept",
       [](const std::string& p) {
         MakeSparse(p, 2 * kLimit);
         SetTimes(p, 1500000000, 1400000000);
       },
       CLEAN_RESULT_CHANGED, false},
      {"rewritten at the same size", [](const std::string& p) { SetTimes(p, 1500000000, 1600000000); },
       CLEAN_RESULT_CHANGED, false},
  };
  std::vector<std::string> paths;
  for (size_t i = 0; i < std::size(cases); ++i) {
    paths.push_back(S("/Users/x/video" + std::to_string(i) + ".mov"));
    MakeSparse(paths.back(), kLimit);
    SetTimes(paths.back(), 1500000000, 1400000000);
  }
  Scan();
  auto found = FoundByPath();
  CLargeFileScan scanner;
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    ASSERT_EQ(found.count(paths[i]), 1u);
    RecordedEvent& reported = found[paths[i]];
    ST_ItemInfo item = reported.item;
    item.pData = &reported.data;
    cases[i].change(paths[i]);
    EXPECT_EQ(scanner.Clean(&item, false), cases[i].expected);
    EXPECT_EQ(!testenv::Exists(paths[i]), cases[i].gone);
  }
}

TEST_F(LargeFileScanTest, CleanDeletesOnlyTheSelectedRegularFile) {
  testenv::TempDir outside;
  const std::string target = outside.path() + "/target.bin";
  struct Case {
    const char* name;
    std::function<std::string()> make;  // builds the path's object, returns the item path
    ENFirstLevelScanType type;
    int expected;
    bool gone;  // whether the path should be gone afterwards
  } cases[] = {
      {"file", [&] { testenv::WriteFile(S("/f/a.bin"), "x"); return S("/f/a.bin"); }, FIRST_SCAN_LARGE_FILES, 0, true},
      {"already gone", [&] { return S("/f/missing.bin"); }, FIRST_SCAN_LARGE_FILES, 0, true},
      {"another feature's item",
       [&] { testenv::WriteFile(S("/f/b.bin"), "x"); return S("/f/b.bin"); }, FIRST_SCAN_APPS, CLEAN_RESULT_WRONG_ITEM, false},
      {"now a folder",
       [&] { testenv::WriteFile(S("/f/dir/inside"), "x"); return S("/f/dir"); }, FIRST_SCAN_LARGE_FILES,
       CLEAN_RESULT_NOT_REGULAR_FILE, false},
      {"now a link",
       [&] { MakeLink(target, S("/f/link.bin")); return S("/f/link.bin"); }, FIRST_SCAN_LARGE_FILES,
       CLEAN_RESULT_NOT_REGULAR_FILE, false},
      {"dot-dot path",
       [&] {
         testenv::WriteFile(S("/f/c.bin"), "x");
         testenv::MakeDirs(S("/f/sub"));
         return S("/f/sub/../c.bin");
       }, FIRST_SCAN_LARGE_FILES,
       CLEAN_RESULT_NOT_REGULAR_FILE, false},
      // A backslash is a name character here; the deletion helper would
      // take it for a separator and delete f/d/e.bin instead.
      {"backslash in the name",
       [&] {
         testenv::WriteFile(S("/f/d/e.bin"), "other");
         testenv::WriteFile(S("/f/d\\e.bin"), "x");
         return S("/f/d\\e.bin");
       },
       FIRST_SCAN_LARGE_FILES, CLEAN_RESULT_NOT_REGULAR_FILE, false},
  };
  testenv::WriteFile(target, "keep");
  CLargeFileScan scanner;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ST_BaseData data;
    data.strPath = c.make();
    struct stat st;
    if (::lstat(data.strPath.c_str(), &st) == 0) data.llSize = st.st_size;  // as the scan reported it
    ST_ItemInfo item;
    item.nFirstType = c.type;
    item.nSecondType = SECOND_SCAN_OTHER;
    item.pData = &data;
    EXPECT_EQ(scanner.Clean(&item, true), c.expected);
    EXPECT_EQ(!testenv::Exists(data.strPath), c.gone);
  }
  EXPECT_EQ(testenv::ReadFile(target), "keep") << "a link's target is never touched";
  EXPECT_TRUE(testenv::Exists(S("/f/dir/inside")));
  EXPECT_TRUE(testenv::Exists(S("/f/c.bin")));
  EXPECT_EQ(testenv::ReadFile(S("/f/d/e.bin")), "other");
  EXPECT_EQ(scanner.Clean(nullptr, false), CLEAN_RESULT_WRONG_ITEM);
}

}  // namespace
