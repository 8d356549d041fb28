// The large-file scan offers files for deletion: a wrong size test, a
// followed link or an entered protected folder puts the wrong file in front
// of the user; a wrong Clean deletes what nobody selected. Files are large by
// the blocks they hold on the disk, so the fixtures reserve real blocks
// (fallocate) and make real holes (ftruncate).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <set>

#include <platform/Settings.h>

#include "FilesFixture.h"
#include "HoldingProcess.h"
#include "ScopedTmpfs.h"
#include "TestEnv.h"
#include "scan/LargeFileCleanCheck.h"
#include "scan/LargeFileScan.h"
#include "scan/ListedFiles.h"

namespace {

using namespace files_test;

constexpr off_t kLimit = 52428800;
// Less than the limit on the disk whatever the file system's block size
// (up to 64 KiB).
constexpr off_t kBelowLimit = kLimit - 65536;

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
  // The paths of the files found, in path order.
  std::vector<std::string> ListedPaths() {
    std::vector<std::string> out;
    for (const auto& found : FoundByPath()) out.push_back(found.first);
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

// A file is large by what it holds on the disk, from 50 MiB of blocks on,
// whatever its length; it is reported with its length (what its clean
// compares) and with what deleting it frees (its blocks).
TEST_F(LargeFileScanTest, ReportsRegularFilesFromTheLimitWithKindSizeAndTime) {
  struct Case {
    const char* path;
    off_t length;
    off_t allocated;  // the first bytes that hold blocks; the rest is a hole
    int kind;         // 0: not reported
  } cases[] = {
      {"/Users/x/exact.MOV", kLimit, kLimit, 1023},
      {"/Users/x/short.MOV", kBelowLimit, kBelowLimit, 0},
      {"/Users/x/long-but-hollow.MOV", 3 * kLimit, kBelowLimit, 0},
      {"/Users/x/archive.7z", kLimit + 1, kLimit + 1, 1024},
      {"/Users/x/photo.JPG", kLimit, kLimit, 1020},
      {"/Users/x/photo.jpeg", kLimit, kLimit, 1025},
      {"/Users/x/data", kLimit, kLimit, 1025},
      // The suffix is taken from the whole path: "b/data" is no kind.
      {"/Users/x/a.b/data", kLimit, kLimit, 1025},
      {"/top.zip", 3 * kLimit, kLimit, 1024},
  };
  for (const Case& c : cases) {
    testenv::MakeAllocatedFile(S(c.path), c.length, c.allocated);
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
    EXPECT_EQ(e.data.llSize, c.length);
    ASSERT_NE(e.data.pTimeData, nullptr);
    EXPECT_EQ(e.data.pTimeData->llLastUseTime, 1400000000) << "the modification time";
    EXPECT_EQ(e.data.pTimeData->llBirthTime, 0);
    EXPECT_EQ(e.data.pTimeData->llFreedSize, testenv::FileAllocatedBytes(S(c.path))) << "its blocks";
    EXPECT_GE(e.data.pTimeData->llFreedSize, kLimit);
  }
  EXPECT_EQ(found.size(), 7u);
}

// A sparse virtual machine image of 20 GiB holding 80 MiB is listed with the
// 80 MiB, a file of 15 TiB holding nothing is not listed at all, and a file
// with another name is listed once and frees nothing.
TEST_F(LargeFileScanTest, SparseAndLinkedFilesAreListedByWhatDeletingThemFrees) {
  const std::string image = S("/Users/x/VMs/disk.qcow2");
  const std::string hollow = S("/Users/x/VMs/empty.img");
  const std::string linked = S("/Users/x/Videos/film.mkv");
  testenv::MakeAllocatedFile(image, 20LL << 30, 80LL << 20);
  MakeSparse(hollow, static_cast<off_t>(15LL << 40));
  MakeAllocated(linked, 320LL << 20);
  MakeHardLink(linked, S("/Users/x/Desktop/film.mkv"));
  ASSERT_LT(testenv::FileAllocatedBytes(image), 100LL << 20) << "this file system keeps holes";
  Scan();

  auto found = FoundByPath();
  EXPECT_EQ(found.count(hollow), 0u) << "a file holding nothing is no large file";
  ASSERT_EQ(found.count(image), 1u);
  ASSERT_NE(found[image].data.pTimeData, nullptr);
  EXPECT_EQ(found[image].data.llSize, 20LL << 30) << "its length, for the clean's check";
  EXPECT_EQ(found[image].data.pTimeData->llFreedSize, testenv::FileAllocatedBytes(image));
  EXPECT_GE(found[image].data.pTimeData->llFreedSize, 80LL << 20);
  const size_t names = found.count(linked) + found.count(S("/Users/x/Desktop/film.mkv"));
  ASSERT_EQ(names, 1u) << "one row for the file";
  const RecordedEvent& film = found.count(linked) ? found[linked] : found[S("/Users/x/Desktop/film.mkv")];
  ASSERT_NE(film.data.pTimeData, nullptr);
  EXPECT_EQ(film.data.pTimeData->llFreedSize, 0) << "the other name keeps its blocks";
  EXPECT_EQ(found.size(), 2u);
}

// The kernel's swap files (/proc/swaps under the system root) hold gigabytes
// of the disk; they are never offered for deletion, wherever they lie, while
// a file of the same size beside them is.
TEST_F(LargeFileScanTest, SwapFilesAreNeverListed) {
  testenv::WriteFile(S("/proc/swaps"),
                     "Filename\t\t\t\tType\t\tSize\t\tUsed\t\tPriority\n"
                     "/swapfile                               file\t\t51200\t\t0\t\t-2\n"
                     "/Users/x/swap\\040space.img                file\t\t51200\t\t0\t\t-3\n"
                     "/dev/sda3                               partition\t8388604\t\t0\t\t-4\n");
  MakeAllocated(S("/swapfile"), kLimit);
  MakeAllocated(S("/Users/x/swap space.img"), kLimit);
  MakeAllocated(S("/Users/x/swap space.img.bak"), kLimit);
  MakeAllocated(S("/swapfile2"), kLimit);
  Scan();

  EXPECT_EQ(ListedPaths(), (std::vector<std::string>{S("/Users/x/swap space.img.bak"), S("/swapfile2")}));
}

// The user's pictures are searched like Documents (a film there is listed),
// and no protected folder hides a longer name (/Library2, /optical).
TEST_F(LargeFileScanTest, ProtectedFoldersAndBundlesAreAnnouncedButNeverEntered) {
  const char* protectedFolders[] = {"/Library", "/Volumes", "/Users/x/Foo.app", "/opt",
                                    "/proc", "/sys", "/dev", "/run", "/usr"};
  for (const char* folder : protectedFolders) MakeAllocated(S(folder) + "/inner/big.bin", kLimit);
  const std::vector<std::string> searched = {S("/Users/x/Documents/big.bin"), S("/Users/x/Pictures/holiday.mkv"),
                                             S("/Library2/inner/big.bin"), S("/optical/big.bin")};
  for (const std::string& file : searched) MakeAllocated(file, kLimit);
  Scan();

  const std::vector<std::string> listed = ListedPaths();
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()),
            std::set<std::string>(searched.begin(), searched.end()));
  const std::vector<std::string> progress = ProgressPaths();
  for (const char* folder : protectedFolders) {
    EXPECT_EQ(std::count(progress.begin(), progress.end(), S(folder)), 1) << folder << ": announced once";
    EXPECT_EQ(std::count(progress.begin(), progress.end(), S(folder) + "/inner"), 0) << folder << ": not entered";
  }
}

TEST_F(LargeFileScanTest, WalksBreadthFirstAnnouncingEveryFolderOnceAndNoLinkedFolder) {
  testenv::TempDir outside;
  MakeAllocated(outside.path() + "/elsewhere.bin", kLimit);
  MakeLink(outside.path(), S("/Users/x/linked"));
  MakeAllocated(S("/a/b/c/deep.bin"), kLimit);
  MakeAllocated(S("/a/mid.bin"), kLimit);
  MakeAllocated(S("/z/y/mid2.bin"), kLimit);
  MakeAllocated(S("/top.bin"), kLimit);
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
  MakeAllocated(S("/data/ramdisk/inner/big.bin"), kLimit);
  MakeAllocated(S("/data/ramdisk/top.bin"), kLimit);
  MakeAllocated(S("/Users/x/scratch/big.bin"), kLimit);
  MakeAllocated(S("/data/beside.bin"), kLimit);
  MakeAllocated(S("/Users/x/Movies/film.mkv"), kLimit);
  Scan();

  EXPECT_EQ(ListedPaths(), (std::vector<std::string>{S("/Users/x/Movies/film.mkv"), S("/data/beside.bin")}));
  const std::vector<std::string> progress = ProgressPaths();
  for (const char* folder : {"/data/ramdisk", "/Users/x/scratch"})
    EXPECT_EQ(std::count(progress.begin(), progress.end(), S(folder)), 1) << folder << ": announced once";
  EXPECT_EQ(std::count(progress.begin(), progress.end(), S("/data/ramdisk/inner")), 0) << "not entered";
}

// A file with several names is one file: listed once, by the first name
// the walk meets (breadth first: the shallower one), wherever the others
// lie.
TEST_F(LargeFileScanTest, AFileWithSeveralNamesIsListedOnce) {
  MakeAllocated(S("/Users/x/film.mkv"), kLimit);
  MakeHardLink(S("/Users/x/film.mkv"), S("/Users/x/deeper/film-again.mkv"));
  MakeHardLink(S("/Users/x/film.mkv"), S("/Users/x/deeper/still/film-3.mkv"));
  MakeAllocated(S("/Library/Caches/disk.img"), kLimit);
  MakeHardLink(S("/Library/Caches/disk.img"), S("/Users/x/Downloads/disk.img"));
  MakeAllocated(S("/Users/x/other.mkv"), kLimit);
  Scan();

  std::vector<long long> freed;
  for (const auto& found : FoundByPath())
    freed.push_back(found.second.data.pTimeData ? found.second.data.pTimeData->llFreedSize : -1);
  EXPECT_EQ(ListedPaths(), (std::vector<std::string>{S("/Users/x/Downloads/disk.img"), S("/Users/x/film.mkv"),
                                                     S("/Users/x/other.mkv")}));
  // Deleting a name of a file with others frees nothing.
  EXPECT_EQ(freed, (std::vector<long long>{0, 0, testenv::FileAllocatedBytes(S("/Users/x/other.mkv"))}));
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
    MakeAllocated(paths.back(), kLimit);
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
    bool listed = true;  // what stands at the path was handed over as a scan's listed file
  } cases[] = {
      {"file", [&] { testenv::WriteFile(S("/f/a.bin"), "x"); return S("/f/a.bin"); }, FIRST_SCAN_LARGE_FILES, 0, true},
      {"a file no scan of this process listed",
       [&] { testenv::WriteFile(S("/f/unlisted.bin"), "x"); return S("/f/unlisted.bin"); }, FIRST_SCAN_LARGE_FILES,
       CLEAN_RESULT_CHANGED, false, false},
      // Nothing was deleted and nothing is freed: the page must not count it.
      {"already gone", [&] { return S("/f/missing.bin"); }, FIRST_SCAN_LARGE_FILES, CLEAN_RESULT_NOT_FOUND, true},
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
  IBrevoxMgr* engine = nullptr;
  ASSERT_TRUE(InitFileCleanMgr(&engine));
  engine->ForgetScanResults(FIRST_SCAN_LARGE_FILES);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ST_BaseData data;
    data.strPath = c.make();
    struct stat st;
    if (::lstat(data.strPath.c_str(), &st) == 0) {
      data.llSize = st.st_size;  // as the scan reported it
      // What a scan in another process saw of it, handed over as to the
      // probe's clean.
      ST_ListedFile listed;
      listed.strPath = data.strPath;
      listed.llDevice = st.st_dev;
      listed.llInode = st.st_ino;
      listed.llLength = st.st_size;
      listed.llModified = st.st_mtim.tv_sec;
      if (c.listed) {
        EXPECT_EQ(engine->AdoptListedFile(FIRST_SCAN_LARGE_FILES, listed), IsAbsoluteWithoutDots(data.strPath));
      }
    }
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

// mv (like cp -p, rsync -a and tar x) leaves a file with the length and
// modification second of its source: a file moved onto a listed path after
// the scan passes the length and time test, yet it is another file, whose
// content may exist nowhere else. Only the very file the scan listed (its
// device and inode) goes; in a process that did not scan, only with what
// the scan saw of it handed over.
TEST_F(LargeFileScanTest, AFileMovedOntoAListedPathIsKept) {
  const std::string a = S("/Users/x/VMs/vm-a.img"), b = S("/Users/x/VMs/vm-b.img");
  IBrevoxMgr* engine = nullptr;
  ASSERT_TRUE(InitFileCleanMgr(&engine));
  struct Case {
    const char* name;
    const char* afterScan;  // a shell command, run in the folder; "" for none
    bool forgetTheScan;     // the clean's process holds nothing of the scan
    bool handOver;          // ... but is handed what the scan saw
    int expected;
    bool aIsB;  // what stands at vm-a afterwards is vm-b (moved there)
  } cases[] = {
      {"unchanged", "", false, false, 0, false},
      {"vm-b moved onto vm-a", "mv vm-b.img vm-a.img", false, false, CLEAN_RESULT_CHANGED, true},
      {"vm-a moved aside, vm-b moved in its place", "mv vm-a.img vm-a.old && mv vm-b.img vm-a.img", false, false,
       CLEAN_RESULT_CHANGED, true},
      {"unchanged, cleaned in a process that did not scan", "", true, false, CLEAN_RESULT_CHANGED, false},
      {"unchanged, the scan handed over", "", true, true, 0, false},
      {"vm-b moved onto vm-a, the scan handed over", "mv vm-b.img vm-a.img", true, true, CLEAN_RESULT_CHANGED, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testenv::RemoveTree(S("/Users/x/VMs"));
    MakeAllocated(a, 60000000);
    MakeAllocated(b, 60000000);
    SetTimes(a, 1500000000, 1400000000);
    SetTimes(b, 1500000000, 1400000000);  // the same length and second, as the tools leave them
    struct stat bBefore;
    ASSERT_EQ(::lstat(b.c_str(), &bBefore), 0);
    RecordingCallback cb;
    CLargeFileScan scanner;
    RunScanQuietly(scanner, FIRST_SCAN_LARGE_FILES, &cb, "");
    RecordedEvent reported;
    size_t listedA = 0;
    for (const RecordedEvent& e : FoundItems(cb))
      if (e.data.strPath == a) {
        reported = e;
        ++listedA;
      }
    ASSERT_EQ(listedA, 1u);
    reported.item.pData = &reported.data;
    ST_ListedFile seen;
    ASSERT_TRUE(engine->GetListedFile(FIRST_SCAN_LARGE_FILES, a, &seen)) << "what the scan saw of vm-a";
    if (c.forgetTheScan) engine->ForgetScanResults(FIRST_SCAN_LARGE_FILES);
    if (c.handOver) {
      ASSERT_TRUE(engine->AdoptListedFile(FIRST_SCAN_LARGE_FILES, seen));
    }
    if (*c.afterScan) {
      int status = -1;
      testenv::RunCommand("cd '" + S("/Users/x/VMs") + "' && " + c.afterScan, &status);
      ASSERT_EQ(status, 0);
    }
    struct stat before;
    ASSERT_EQ(::lstat(a.c_str(), &before), 0);
    ASSERT_EQ(before.st_size, reported.data.llSize) << "the length test alone passes";
    ASSERT_EQ(before.st_mtim.tv_sec, reported.data.pTimeData->llLastUseTime) << "the time test alone passes";
    CLargeFileScan cleaner;  // the clean worker's own scanner
    ST_ItemInfo item = reported.item;
    item.pData = &reported.data;
    EXPECT_EQ(cleaner.Clean(&item, false), c.expected);
    struct stat after;
    const bool left = ::lstat(a.c_str(), &after) == 0;
    EXPECT_EQ(left, c.expected != 0);
    if (left) {
      EXPECT_EQ(after.st_ino == bBefore.st_ino, c.aIsB) << "what stands at vm-a stays as it was";
    }
  }
  engine->ForgetScanResults(FIRST_SCAN_LARGE_FILES);
}

// A listed file moved to another folder after the scan still holds its
// blocks there: its clean deletes nothing, and says it found nothing, so
// the page counts nothing freed. Deleted since the scan, the same.
TEST_F(LargeFileScanTest, AListedFileMovedAwayIsNotFoundAndNothingIsDeleted) {
  const std::string film = S("/Users/x/Videos/moved.mkv"), gone = S("/Users/x/Videos/deleted.mkv");
  const std::string elsewhere = S("/Users/x/Archive/moved.mkv");
  MakeAllocated(film, kLimit);
  MakeAllocated(gone, kLimit);
  testenv::MakeDirs(S("/Users/x/Archive"));
  Scan();
  auto found = FoundByPath();
  ASSERT_EQ(found.count(film), 1u);
  ASSERT_EQ(found.count(gone), 1u);
  ASSERT_EQ(::rename(film.c_str(), elsewhere.c_str()), 0);
  ASSERT_EQ(::unlink(gone.c_str()), 0);
  CLargeFileScan cleaner;
  for (const std::string& path : {film, gone}) {
    SCOPED_TRACE(path);
    ST_ItemInfo item = found[path].item;
    item.pData = &found[path].data;
    EXPECT_EQ(cleaner.Clean(&item, false), CLEAN_RESULT_NOT_FOUND);
  }
  struct stat st;
  ASSERT_EQ(::lstat(elsewhere.c_str(), &st), 0) << "the moved file stays whole where it went";
  EXPECT_EQ(st.st_size, kLimit);
}

// A file a running program holds (a recording still being written, the
// disk of a running virtual machine, a file only mapped into memory) stays
// while the program runs, "In use by a running program; kept."; it goes
// once the program has ended.
TEST_F(LargeFileScanTest, AFileARunningProgramHoldsStaysWhileItRuns) {
  using Hold = testenv::HoldingProcess::Hold;
  struct Case {
    const char* what;
    Hold hold;
  } cases[] = {
      {"written", Hold::kWriting},
      {"read", Hold::kReading},
      {"mapped, its descriptor closed", Hold::kMappedOnly},
  };
  for (size_t i = 0; i < std::size(cases); ++i) MakeAllocated(S("/Users/x/recording" + std::to_string(i) + ".mov"), kLimit);
  Scan();
  auto found = FoundByPath();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    const std::string path = S("/Users/x/recording" + std::to_string(i) + ".mov");
    ASSERT_EQ(found.count(path), 1u);
    ST_ItemInfo item = found[path].item;
    item.pData = &found[path].data;
    testenv::HoldingProcess program(c.hold, path);
    ASSERT_TRUE(program.ready());
    CLargeFileScan cleaner;
    EXPECT_EQ(cleaner.Clean(&item, false), CLEAN_RESULT_IN_USE);
    EXPECT_TRUE(testenv::Exists(path));
    program.Stop();
    EXPECT_EQ(cleaner.Clean(&item, false), 0);
    EXPECT_FALSE(testenv::Exists(path));
  }
}

}  // namespace
