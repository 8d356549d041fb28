// The large-file scan offers files for deletion: a wrong size test, a
// followed link or an entered protected folder puts the wrong file in front
// of the user; a wrong Clean deletes what nobody selected. Files are large by
// the blocks they hold on the disk, so the fixtures reserve real blocks
// (fallocate) and make real holes (ftruncate).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <set>

#include <platform/LinuxPlaces.h>
#include <platform/Settings.h>

#include <platform/FileSystemIdentity.h>
#include <platform/PosixHandles.h>

#include "CompressedFs.h"
#include "FilesFixture.h"
#include "HoldingProcess.h"
#include "NamedProcess.h"
#include "OtherUser.h"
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
  // One more scan, as whoever the thread acts as now: the files it found,
  // by path.
  std::map<std::string, RecordedEvent> ScanAgain() {
    RecordingCallback cb;
    CLargeFileScan scanner;
    RunScanQuietly(scanner, FIRST_SCAN_LARGE_FILES, &cb, "");
    std::map<std::string, RecordedEvent> out;
    for (const RecordedEvent& e : FoundItems(cb)) out[e.data.strPath] = e;
    return out;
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
    EXPECT_EQ(scanner.Clean(item, CleanOptions::AsUser()), cases[i].expected);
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
    EXPECT_EQ(scanner.Clean(item, CleanOptions::AsRoot()), c.expected);
    EXPECT_EQ(!testenv::Exists(data.strPath), c.gone);
  }
  EXPECT_EQ(testenv::ReadFile(target), "keep") << "a link's target is never touched";
  EXPECT_TRUE(testenv::Exists(S("/f/dir/inside")));
  EXPECT_TRUE(testenv::Exists(S("/f/c.bin")));
  EXPECT_EQ(testenv::ReadFile(S("/f/d/e.bin")), "other");
  EXPECT_EQ(scanner.Clean(ST_ItemInfo(), CleanOptions::AsUser()), CLEAN_RESULT_WRONG_ITEM);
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
    EXPECT_EQ(cleaner.Clean(item, CleanOptions::AsUser()), c.expected);
    struct stat after;
    const bool left = ::lstat(a.c_str(), &after) == 0;
    EXPECT_EQ(left, c.expected != 0);
    if (left) {
      EXPECT_EQ(after.st_ino == bBefore.st_ino, c.aIsB) << "what stands at vm-a stays as it was";
    }
  }
  engine->ForgetScanResults(FIRST_SCAN_LARGE_FILES);
}

// A film moved to the desktop Trash with the desktop's own tool (gio
// trash) is listed; deleting it here also removes its record
// (info/NAME.trashinfo), so the Trash lists no file that is gone. Nothing
// else of the Trash changes: another entry of the same name ("movie.2.mkv"),
// a small trashed file, and a trashed folder, whose record stays when a
// large file inside it is deleted (that file is no entry of its own).
TEST_F(LargeFileScanTest, AFileOfTheTrashTakesItsTrashRecordWithIt) {
  int status = -1;
  testenv::RunCommand("command -v gio >/dev/null 2>&1", &status);
  if (status != 0) GTEST_SKIP() << "GLib's gio (libglib2.0-bin) is missing";
  const std::string trash = platform::TrashFolder();
  const std::string gio = "env -i PATH=/usr/bin:/bin HOME='" + m_home + "' XDG_DATA_HOME='" +
                          platform::XdgDataHome() + "' GIO_USE_VFS=local gio trash ";
  MakeAllocated(S("/Users/x/Videos/movie.mkv"), 60000000);
  MakeAllocated(S("/Users/x/Old Videos/movie.mkv"), 60000000);
  MakeAllocated(S("/Users/x/old-project/render.mov"), 60000000);
  testenv::WriteFile(S("/Users/x/notes.txt"), "notes");
  for (const char* path : {"/Users/x/Videos/movie.mkv", "/Users/x/Old Videos/movie.mkv", "/Users/x/old-project",
                           "/Users/x/notes.txt"}) {
    const std::string out = testenv::RunCommand(gio + "'" + S(path) + "' 2>&1", &status);
    ASSERT_EQ(status, 0) << path << ": " << out;
  }
  const std::string film = trash + "/files/movie.mkv", otherFilm = trash + "/files/movie.2.mkv";
  const std::string render = trash + "/files/old-project/render.mov";
  for (const std::string& trashed : {film, otherFilm, render}) ASSERT_TRUE(testenv::Exists(trashed)) << trashed;
  std::map<std::string, std::string> records;
  for (const char* name : {"movie.mkv", "movie.2.mkv", "old-project", "notes.txt"}) {
    const std::string info = trash + "/info/" + name + ".trashinfo";
    records[info] = testenv::ReadFile(info);
    ASSERT_NE(records[info].find("[Trash Info]"), std::string::npos) << info;
  }

  Scan();
  const auto found = FoundByPath();
  CLargeFileScan cleaner;
  for (const std::string& selected : {film, render}) {
    auto it = found.find(selected);
    ASSERT_NE(it, found.end()) << selected << " is listed";
    RecordedEvent reported = it->second;
    ST_ItemInfo item = reported.item;
    item.pData = &reported.data;
    EXPECT_EQ(cleaner.Clean(item, CleanOptions::AsUser()), 0) << selected;
    EXPECT_FALSE(testenv::Exists(selected));
  }
  EXPECT_FALSE(testenv::Exists(trash + "/info/movie.mkv.trashinfo")) << "the deleted film's record goes";
  records.erase(trash + "/info/movie.mkv.trashinfo");
  for (const auto& record : records) EXPECT_EQ(testenv::ReadFile(record.first), record.second) << record.first;
  EXPECT_TRUE(testenv::Exists(otherFilm));
  EXPECT_TRUE(testenv::Exists(trash + "/files/notes.txt"));
  EXPECT_TRUE(testenv::Exists(trash + "/files/old-project"));
  IBrevoxMgr* engine = nullptr;
  ASSERT_TRUE(InitFileCleanMgr(&engine));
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
    EXPECT_EQ(cleaner.Clean(item, CleanOptions::AsUser()), CLEAN_RESULT_NOT_FOUND);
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
    EXPECT_EQ(cleaner.Clean(item, CleanOptions::AsUser()), CLEAN_RESULT_IN_USE);
    EXPECT_TRUE(testenv::Exists(path));
    program.Stop();
    EXPECT_EQ(cleaner.Clean(item, CleanOptions::AsUser()), 0);
    EXPECT_FALSE(testenv::Exists(path));
  }
}

// A large file open in an editor (Emacs' lock link beside it, naming a
// process of this host that runs) stays, "An editor has it open; kept.",
// and goes once that process has ended; an editor's lock file is never
// listed, however large (a swap file of Vim's grows with what it holds):
// beside the document under any of Vim's names, or elsewhere (Vim's
// fallback folders, a swap folder), where its first block tells it. A file
// of the user's with such a name that is no swap file is listed.
TEST_F(LargeFileScanTest, AFileAnEditorHasOpenStaysAndALockIsNeverListed) {
  const std::string log = S("/Users/x/build.log"), swap = S("/Users/x/.old-build.log.swp");
  const std::vector<std::string> swaps = {swap, S("/Users/x/.old-build.log.swo"), S("/Users/x/tmp/build.log.swp"),
                                          S("/Users/x/swaps/%Users%x%build.log.swn")};
  const std::string notASwap = S("/Users/x/tmp/recording.swp");
  MakeAllocated(log, kLimit);
  MakeAllocated(notASwap, kLimit);
  for (const std::string& path : swaps) {
    MakeAllocated(path, kLimit);
    // Vim's first block: "b0", its version.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0) << path;
    EXPECT_EQ(::pwrite(fd, "b0VIM 9.0", 10, 0), 10);
    ::close(fd);
  }
  char host[256] = {};
  ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
  testenv::NamedProcess emacs(m_env.root() + "/bin", "emacs");
  ASSERT_TRUE(emacs.running());
  const std::string lock = S("/Users/x/.#build.log");
  ASSERT_EQ(::symlink(("x@" + std::string(host) + "." + std::to_string(emacs.pid()) + ":1765900000").c_str(),
                      lock.c_str()),
            0);
  Scan();
  auto found = FoundByPath();
  for (const std::string& path : swaps) EXPECT_EQ(found.count(path), 0u) << "a lock is never listed: " << path;
  EXPECT_EQ(found.count(notASwap), 1u);
  ASSERT_EQ(found.count(log), 1u);
  ST_ItemInfo item = found[log].item;
  item.pData = &found[log].data;
  CLargeFileScan cleaner;
  EXPECT_EQ(cleaner.Clean(item, CleanOptions::AsUser()), CLEAN_RESULT_EDITOR_LOCK);
  EXPECT_TRUE(testenv::Exists(log));
  emacs.Stop();
  EXPECT_EQ(cleaner.Clean(item, CleanOptions::AsUser()), 0) << "its editor has ended";
  EXPECT_FALSE(testenv::Exists(log));
}

// On a machine a team shares, the whole-disk scan offers the scanning
// user's own files only, by one rule that its clean refuses by too. The
// team's folder (root:team, 2775) would let alex unlink bob's render.mkv
// (664) and private.iso (600, unreadable to alex): both are listed greyed
// beside alex's own cut. Bob's home (755, a group-writable folder in it),
// named by the password database outside /home, and a folder of /home with
// no account are never entered; alex's home is. Run as root with alex's
// HOME, the scan offers root's files only. A clean of a file that is not
// the user's is refused and the file stays: another user's with a result
// of its own, the user's own in a folder closed to them with the system's.
TEST_F(LargeFileScanTest, OnlyTheScanningUsersOwnFilesAreOfferedAndCleaned) {
  if (!testenv::OtherUser::Available()) GTEST_SKIP() << "needs root and useradd for throw-away users";
  testenv::OtherUser alex, bob;
  testenv::OtherGroup team;
  ASSERT_TRUE(alex.Create("bxalex", S("/home/alex")));
  ASSERT_TRUE(bob.Create("bxbob", S("/export/bob")));
  ASSERT_TRUE(team.Create("bxteam"));
  for (const std::string& folder : {m_env.root(), m_env.sysroot()}) ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  platform::SetHomeDir(alex.home());

  enum Owner { kRoot, kAlex, kBob };
  enum Seen { kOffered, kGreyed, kNotListed };
  const struct Folder {
    const char* path;
    Owner owner;
    mode_t mode;  // the team's group owns those with the setgid bit
  } folders[] = {
      {"/home/alex/Videos", kAlex, 0755},   {"/data/team", kRoot, 02775},      {"/data/closed", kRoot, 0755},
      {"/export/bob", kBob, 0755},          {"/export/bob/shared", kBob, 02775}, {"/home/dave", kRoot, 0755},
      {"/home/dave/shared", kRoot, 02775},
  };
  const struct File {
    const char* path;
    Owner owner;
    mode_t mode;
    Seen asAlex;
    Seen asRoot;  // with alex's HOME
  } files[] = {
      {"/home/alex/Videos/film.mkv", kAlex, 0644, kOffered, kGreyed},
      {"/home/alex/Videos/installer.iso", kRoot, 0644, kGreyed, kOffered},
      {"/data/team/render.mkv", kBob, 0664, kGreyed, kGreyed},
      {"/data/team/private.iso", kBob, 0600, kGreyed, kGreyed},
      {"/data/team/cut.mkv", kAlex, 0664, kOffered, kGreyed},
      {"/data/team/master.mkv", kRoot, 0664, kGreyed, kOffered},
      {"/data/closed/own.mkv", kAlex, 0644, kGreyed, kGreyed},
      {"/export/bob/shared/take.mkv", kBob, 0664, kNotListed, kNotListed},
      {"/export/bob/shared/roots.iso", kRoot, 0664, kNotListed, kNotListed},
      {"/home/dave/shared/take.mkv", kRoot, 0664, kNotListed, kNotListed},
  };
  auto uidOf = [&](Owner o) { return o == kAlex ? alex.uid() : o == kBob ? bob.uid() : 0; };
  auto give = [&](const std::string& path, Owner owner, mode_t mode) {
    const gid_t group = (mode & 02000) || owner == kBob || path.find("/data/team/") != std::string::npos
                            ? team.gid()
                            : (owner == kAlex ? alex.gid() : 0);
    return ::chown(path.c_str(), uidOf(owner), group) == 0 && ::chmod(path.c_str(), mode) == 0;
  };
  for (const Folder& f : folders) {
    testenv::MakeDirs(S(f.path));
    ASSERT_TRUE(give(S(f.path), f.owner, f.mode)) << f.path;
  }
  // Each run starts with every file (the one before deleted what it was
  // offered).
  auto make = [&] {
    for (const File& f : files) {
      if (testenv::Exists(S(f.path))) continue;
      MakeAllocated(S(f.path), kLimit);
      ASSERT_TRUE(give(S(f.path), f.owner, f.mode)) << f.path;
    }
  };
  // What a scan shows of each file, and what the clean of each listed file
  // answers: 0 (and it is gone) for what was offered, else the refusal.
  auto check = [&](const std::map<std::string, RecordedEvent>& found, Seen File::*seen, uid_t user) {
    for (const File& f : files) {
      SCOPED_TRACE(f.path);
      const auto it = found.find(S(f.path));
      if (f.*seen == kNotListed) {
        EXPECT_EQ(it, found.end()) << "another user's home is never entered";
        continue;
      }
      ASSERT_NE(it, found.end());
      EXPECT_EQ((it->second.data.nFlag & kLargeFlagNotUsersToDelete) != 0, f.*seen == kGreyed);
      RecordedEvent reported = it->second;
      ST_ItemInfo item = reported.item;
      item.pData = &reported.data;
      const int expected = f.*seen == kOffered ? 0 : uidOf(f.owner) != user ? CLEAN_RESULT_NOT_USERS_FILE : EACCES;
      CLargeFileScan cleaner;
      EXPECT_EQ(cleaner.Clean(item, CleanOptions::AsUser()), expected);
      EXPECT_EQ(testenv::Exists(S(f.path)), expected != 0);
    }
  };
  {
    SCOPED_TRACE("as root, with alex's HOME");
    make();
    check(ScanAgain(), &File::asRoot, 0);
  }
  {
    SCOPED_TRACE("as alex, of the team");
    make();
    const platform::ScopedFileSystemIds asAlex(true, alex.uid(), team.gid());
    ASSERT_TRUE(asAlex.Active());
    check(ScanAgain(), &File::asAlex, alex.uid());
  }
  EXPECT_TRUE(testenv::Exists(S("/data/team/render.mkv")));
  EXPECT_TRUE(testenv::Exists(S("/data/team/private.iso")));
}

// On a btrfs mounted with compress=zstd a 60 MiB log holds about 2 MiB on
// the disk, though its status counts every block: it is listed by
// those blocks (at most what deleting it frees), marked as stored
// compressed. Its pages are written out first: right after the write the
// file system has compressed nothing yet, and says so of the whole file
// (a delayed extent). A film of random bytes stays uncompressed and says
// nothing more.
TEST_F(LargeFileScanTest, AFileStoredCompressedIsMarkedSo) {
  testenv::CompressedFs fs(m_env.root() + "/btrfs.img", m_env.sysroot());
  if (!fs.ok()) GTEST_SKIP() << fs.error();
  platform::SetHomeDir(S("/home/tester"));
  const std::string log = S("/var-data/app.log"), film = S("/var-data/film.mov");
  testenv::WriteFile(film, Bytes(60u << 20, 7));
  {
    // The film on the disk: the log, written last, is the one write pending.
    UniqueFd written(::open(film.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(::fsync(written.get()), 0);
  }
  std::string lines;
  while (lines.size() < (60u << 20)) lines += "2026-01-01 12:00:00 INFO request handled in 12 ms\n";
  testenv::WriteFile(log, lines);
  const std::map<std::string, RecordedEvent> found = ScanAgain();
  ASSERT_EQ(found.size(), 2u);
  for (const std::string& path : {log, film}) {
    SCOPED_TRACE(path);
    const RecordedEvent& e = found.at(path);
    EXPECT_EQ(e.data.nFlag & kFreedAtMostCompressed, path == log ? kFreedAtMostCompressed : 0);
    EXPECT_EQ(e.data.nFlag & kFreedNotes, 0);
    EXPECT_EQ(e.data.pTimeData->llFreedSize, testenv::FileAllocatedBytes(path)) << "the blocks its status counts";
  }
}

}  // namespace
