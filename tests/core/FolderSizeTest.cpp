// The junk scan reports every folder of a junk category with its size, and
// counts those sizes with several threads: the user must see the same
// entries, sizes and order as with one thread, and a stop must end the walk
// with nothing reported after it.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <platform/FileSystemIdentity.h>
#include <platform/PosixHandles.h>

#include "BrevoxCore/ScanRecords.h"
#include "ReflinkFs.h"
#include "ScopedMount.h"
#include "TestEnv.h"
#include "util/CheckFile.h"
#include "util/CountedFiles.h"
#include "util/FolderSizePool.h"
#include "util/SharedBlocks.h"
#include "util/SmartScan.h"
#include "util/WalkThreads.h"

namespace {

// Every entry as one text line, in the order reported; descends everywhere.
class LineRecorder : public ISmartScanCallback {
 public:
  bool OnSmartScanCallback(int subType, void* data) override {
    const auto* d = static_cast<ST_BaseData*>(data);
    lines.push_back(std::to_string(subType) + (d->bIsDir ? " D " : " F ") + d->strPath + " " +
                    std::to_string(d->llSize));
    if (onEntry) onEntry();
    return true;
  }
  std::vector<std::string> lines;
  std::function<void()> onEntry;
};

class ThreadsSetting {
 public:
  explicit ThreadsSetting(unsigned threads) { ::setenv(kEnvWalkThreads, std::to_string(threads).c_str(), 1); }
  ~ThreadsSetting() { ::unsetenv(kEnvWalkThreads); }
};

class FolderSizeTest : public ::testing::Test {
 protected:
  std::string P(const std::string& rel) { return m_dir.path() + "/" + rel; }

  // Typed caches with wide, deep and empty folders, links to a big file and
  // to a folder outside, a folder nobody may list, a skipped folder, and an
  // untyped range with disk images.
  void MakeTree() {
    for (int app = 0; app < 40; ++app) {
      const std::string base = P("Caches/app" + std::to_string(app));
      for (int sub = 0; sub < app % 5; ++sub)
        for (int file = 0; file < 3; ++file)
          testenv::WriteFile(base + "/s" + std::to_string(sub) + "/f" + std::to_string(file),
                             std::string(static_cast<size_t>(app * 700 + file * 5000), 'x'));
      testenv::MakeDirs(base + "/empty/inner");
    }
    std::string deep = P("Caches/deep");
    for (int level = 0; level < 30; ++level) {
      deep += "/l";
      testenv::WriteFile(deep + "/f", std::string(4097, 'y'));
    }
    for (int sub = 0; sub < 600; ++sub) testenv::WriteFile(P("Caches/many/m" + std::to_string(sub) + "/f"), "z");
    testenv::WriteFile(P("outside/big"), std::string(1 << 20, 'b'));
    ::symlink(P("outside").c_str(), P("Caches/app1/to-folder").c_str());
    ::symlink(P("outside/big").c_str(), P("Caches/app2/to-file").c_str());
    testenv::WriteFile(P("Caches/locked/secret/f"), std::string(9000, 's'));
    ::chmod(P("Caches/locked/secret").c_str(), 0);
    testenv::WriteFile(P("Caches/skipped/f"), std::string(9000, 'k'));
    testenv::WriteFile(P("Docs/a/Setup.dmg"), std::string(5000, 'd'));
    testenv::WriteFile(P("Docs/b/c/Other.dmg"), std::string(7000, 'd'));
    ::chmod(m_dir.path().c_str(), 0755);
  }

  std::vector<std::string> Walk(unsigned threads, std::atomic<bool>* cancel = nullptr,
                                std::function<void(LineRecorder&)> onEntry = nullptr) {
    ThreadsSetting setting(threads);
    CSmartScan walker;
    LineRecorder recorder;
    if (onEntry) recorder.onEntry = [&] { onEntry(recorder); };
    walker.SetCallback(&recorder);
    if (cancel) walker.SetCanclePtr(cancel);
    walker.AddScanDir(P("Caches"), THIRD_SCAN_APP_CACHE, -1);
    walker.OnlyAddScanDir(P("Docs"), -1);
    walker.AddIgnoreDir(P("Caches/skipped"));
    const bool complete = walker.Scan();
    EXPECT_EQ(complete, cancel == nullptr);
    return recorder.lines;
  }

  testenv::TempDir m_dir;
};

TEST_F(FolderSizeTest, SizesAndOrderAreTheSameWithAnyThreadCount) {
  MakeTree();
  // Root reads every folder: the walks run as another user, whose identity
  // the counting threads must take from the walking thread.
  std::unique_ptr<platform::ScopedFileSystemIds> asNobody;
  if (::geteuid() == 0) {
    asNobody = std::make_unique<platform::ScopedFileSystemIds>(true, 65534, 65534);
    ASSERT_TRUE(asNobody->Active());
  }
  const std::vector<std::string> serial = Walk(1);
  auto has = [&](const std::string& line) { return std::find(serial.begin(), serial.end(), line) != serial.end(); };
  // A folder is as large as du counts it: app3 holds three sub-folders of
  // files of 2100, 7100 and 12100 bytes, and an empty folder in a folder;
  // of "locked" only its own blocks count, its folder nobody may open not.
  auto folderLine = [this](const std::string& rel, long long bytes) {
    return std::to_string(THIRD_SCAN_APP_CACHE) + " D " + P(rel) + " " + std::to_string(bytes);
  };
  const long long app3Files = 3 * (4096 + 8192 + 12288);
  EXPECT_GT(testenv::TreeAllocatedBytes(P("Caches/app3")), app3Files) << "its six folders' own blocks";
  EXPECT_TRUE(has(folderLine("Caches/app3", testenv::TreeAllocatedBytes(P("Caches/app3")))))
      << "block size other than 4 KiB?";
  EXPECT_TRUE(has(folderLine("Caches/deep", testenv::TreeAllocatedBytes(P("Caches/deep")))));
  EXPECT_TRUE(has(folderLine("Caches/locked", testenv::FileAllocatedBytes(P("Caches/locked")))));
  EXPECT_TRUE(has("2028 F " + P("Docs/b/c/Other.dmg") + " 8192"));
  for (const std::string& line : serial) {
    EXPECT_EQ(line.find("skipped"), std::string::npos) << line;
    EXPECT_EQ(line.find("to-f"), std::string::npos) << line;
    EXPECT_EQ(line.find("outside"), std::string::npos) << line;
  }
  for (unsigned threads : {2u, 4u, 8u}) {
    SCOPED_TRACE(threads);
    EXPECT_EQ(Walk(threads), serial);
  }
  asNobody.reset();
  ::chmod(P("Caches/locked/secret").c_str(), 0755);
}

// The pool against the one-thread count, folder by folder, with more
// sub-folders than the queue holds.
TEST_F(FolderSizeTest, PoolCountsEqualTheSerialCount) {
  MakeTree();
  UniqueFd caches(::open(P("Caches").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_TRUE(caches.valid());
  const std::vector<std::string> names = {"app0", "app4", "deep", "many", "locked", "missing", "app39"};
  CFolderSizePool pool(3);
  ASSERT_EQ(pool.StartedThreads(), 3u);
  std::vector<std::shared_ptr<CFolderSizePool::Count>> counts;
  for (const std::string& name : names) counts.push_back(pool.Start(caches.get(), name, P("Caches/" + name)));
  for (size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    long long bytes = -1;
    ASSERT_TRUE(pool.Wait(counts[i], [] { return false; }, &bytes));
    UniqueFd folder(::openat(caches.get(), names[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    EXPECT_EQ(bytes, folder.valid() ? folder_size::CountTree(folder.get(), P("Caches/" + names[i]), nullptr).Total() : 0);
    if (names[i] == "many") {
      EXPECT_EQ(bytes, testenv::TreeAllocatedBytes(P("Caches/many"))) << "600 folders of a file each, and their own";
    }
  }
  ::chmod(P("Caches/locked/secret").c_str(), 0755);
}

// A count tells whether every entry it met is the counting user's, from
// the statuses it reads anyway: a file, a link or a folder of root's in a
// folder of the user's (what `sudo tool` leaves in a cache), one the user
// cannot even enter (700) included; serial and pooled counts agree. The
// junk scan counts again only a folder where they are not all the user's.
TEST_F(FolderSizeTest, ACountTellsWhetherEveryEntryIsTheUsers) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give entries to two users";
  constexpr uid_t kUser = 65534;
  struct Case {
    const char* name;
    std::function<void(const std::string&)> roots;  // what root leaves in the folder
    bool allTheUsers;
  };
  const Case cases[] = {
      {"own", nullptr, true},
      {"root-file", [](const std::string& f) { testenv::WriteFile(f + "/a/b/state", "s"); }, false},
      {"root-link", [](const std::string& f) { ASSERT_EQ(::symlink("/etc/hostname", (f + "/a/link").c_str()), 0); },
       false},
      {"root-folder-700",
       [](const std::string& f) {
         testenv::WriteFile(f + "/private/key", "k");
         ASSERT_EQ(::chmod((f + "/private").c_str(), 0700), 0);
       },
       false},
  };
  for (const Case& c : cases) {
    const std::string folder = P(std::string("Caches/") + c.name);
    testenv::WriteFile(folder + "/a/b/data.bin", std::string(5000, 'd'));
    testenv::WriteFile(folder + "/c.bin", std::string(3000, 'c'));
    testenv::RunCommand("chown -R 65534:65534 '" + folder + "'");
    if (c.roots) c.roots(folder);
  }
  ::chmod(m_dir.path().c_str(), 0755);
  ::chmod(P("Caches").c_str(), 0755);
  const platform::ScopedFileSystemIds asUser(true, kUser, kUser);
  ASSERT_TRUE(asUser.Active());
  UniqueFd caches(::open(P("Caches").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_TRUE(caches.valid());
  CFolderSizePool pool(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const folder_size::Tally serial =
        CCheckFile::GetFileDirPhycicalTallyAt(caches.get(), c.name, P(std::string("Caches/") + c.name));
    EXPECT_EQ(serial.AllOwnedBy(kUser), c.allTheUsers);
    EXPECT_FALSE(serial.AllOwnedBy(0));
    folder_size::Tally pooled;
    ASSERT_TRUE(pool.Wait(pool.Start(caches.get(), c.name, P(std::string("Caches/") + c.name)), [] { return false; },
                          &pooled));
    EXPECT_EQ(pooled.AllOwnedBy(kUser), c.allTheUsers);
    EXPECT_EQ(pooled.Total(), serial.Total());
  }
}

// Folders mounted in the walked ranges (a bind mount of the same file
// system, a tmpfs) are not the ranges' content: neither reported nor
// entered, and the sizes of the folders holding them leave them out, with
// one counting thread or several.
TEST_F(FolderSizeTest, MountedFoldersAreNeitherReportedNorEnteredNorCounted) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting needs root";
  MakeTree();
  testenv::WriteFile(P("Shared/notes.txt"), std::string(30000, 'n'));
  testenv::WriteFile(P("Shared/Inner/deep.dmg"), std::string(8000, 'd'));
  const std::vector<std::string> mountPoints = {"Caches/app3/bound", "Caches/app3/s0/ram", "Caches/mounted",
                                                "Docs/a/bound"};
  // The walk before the mount points exist is what it must give with the
  // mounts in place: a folder a mount comes on is the mount's, its own
  // blocks included, as du -x has it.
  const std::vector<std::string> expected = Walk(1);
  for (const std::string& rel : mountPoints) testenv::MakeDirs(P(rel));

  std::vector<testmount::ScopedMount> mounts;
  mounts.push_back(testmount::ScopedMount::Bind(P("Shared"), P("Caches/app3/bound")));
  if (!mounts.back().ok()) GTEST_SKIP() << mounts.back().error();
  mounts.push_back(testmount::ScopedMount::Tmpfs(P("Caches/app3/s0/ram")));
  mounts.push_back(testmount::ScopedMount::Tmpfs(P("Caches/mounted")));
  mounts.push_back(testmount::ScopedMount::Bind(P("Shared"), P("Docs/a/bound")));
  for (const testmount::ScopedMount& m : mounts) ASSERT_TRUE(m.ok()) << m.error();
  testenv::WriteFile(P("Caches/app3/s0/ram/f"), std::string(20000, 'r'));
  testenv::WriteFile(P("Caches/mounted/f"), std::string(20000, 'r'));

  for (unsigned threads : {1u, 4u}) {
    SCOPED_TRACE(threads);
    EXPECT_EQ(Walk(threads), expected);
  }
  ::chmod(P("Caches/locked/secret").c_str(), 0755);
}

// A stop from another thread at a point the walk signals (an entry
// reported): nothing is reported after it, with the counts still running.
TEST_F(FolderSizeTest, StopEndsTheWalkAtTheNextEntry) {
  MakeTree();
  for (unsigned threads : {1u, 4u}) {
    SCOPED_TRACE(threads);
    std::atomic<bool> cancel{false};
    size_t linesAtStop = 0;
    const std::vector<std::string> lines = Walk(threads, &cancel, [&](LineRecorder& recorder) {
      if (recorder.lines.size() != 5) return;
      linesAtStop = recorder.lines.size();
      std::thread([&] { cancel = true; }).join();
    });
    EXPECT_EQ(linesAtStop, 5u);
    EXPECT_EQ(lines.size(), linesAtStop) << "an entry was reported after the stop";
  }
  ::chmod(P("Caches/locked/secret").c_str(), 0755);
}

// A file with several names is one file: a count holds it once wherever
// its names lie below the counted folder (the pool's threads and the serial
// count alike), and a scan that meets every count it reports, then settles
// them, gives its bytes to the first count settled and none to the later
// ones, when the scan met every name of it; a name the scan never met keeps
// the file, which then counts in no count; a file with one name counts in
// full every time.
TEST(CountedFilesTest, AFileWithSeveralNamesCountsOnceInACountAndInAScan) {
  testenv::TempDir dir;
  const std::string caches = dir.path() + "/Caches";
  const std::string shared = caches + "/one/blob";
  testenv::WriteFile(shared, std::string(300000, 's'));
  for (const char* name : {"/one/sub/blob-2", "/one/sub/deeper/blob-3", "/two/blob-4", "/three/x/blob-5"}) {
    testenv::MakeDirs(std::filesystem::path(caches + name).parent_path().string());
    ASSERT_EQ(::link(shared.c_str(), (caches + name).c_str()), 0) << name;
  }
  testenv::WriteFile(caches + "/one/own", std::string(5000, 'o'));
  testenv::WriteFile(caches + "/two/own", std::string(9000, 't'));
  for (int i = 0; i < 40; ++i)  // more folders than the pool's queue holds
    testenv::WriteFile(caches + "/three/f" + std::to_string(i) + "/own", std::string(100, 'f'));
  auto bytesOf = [](const std::string& path) { return testenv::FileAllocatedBytes(path); };
  const long long sharedBytes = bytesOf(shared);
  long long threeOwn = 0;
  for (int i = 0; i < 40; ++i) threeOwn += bytesOf(caches + "/three/f" + std::to_string(i) + "/own");
  UniqueFd folder(::open(caches.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_TRUE(folder.valid());

  // The folders' own blocks: one, one/sub, one/sub/deeper; two; three,
  // three/x and its forty folders of a file.
  auto foldersOf = [&](std::initializer_list<std::string> rels) {
    long long bytes = 0;
    for (const std::string& rel : rels) bytes += bytesOf(caches + rel);
    return bytes;
  };
  long long threeFolders = foldersOf({"/three", "/three/x"});
  for (int i = 0; i < 40; ++i) threeFolders += bytesOf(caches + "/three/f" + std::to_string(i));
  struct Case {
    const char* name;
    long long alone;  // the folder's size counted by itself
  } cases[] = {
      {"one", sharedBytes + bytesOf(caches + "/one/own") + foldersOf({"/one", "/one/sub", "/one/sub/deeper"})},
      {"two", sharedBytes + bytesOf(caches + "/two/own") + foldersOf({"/two"})},
      {"three", sharedBytes + threeOwn + threeFolders},
  };
  CFolderSizePool pool(3);
  ASSERT_GT(pool.StartedThreads(), 0u);
  CCountedFiles scan;
  std::vector<folder_size::Tally> counts;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = caches + "/" + c.name;
    EXPECT_EQ(CCheckFile::GetFileDirPhycicalSize(path), c.alone);
    EXPECT_EQ(CCheckFile::GetFileDirPhycicalSizeAt(folder.get(), c.name, path), c.alone);
    folder_size::Tally pooled;
    ASSERT_TRUE(pool.Wait(pool.Start(folder.get(), c.name, path), [] { return false; }, &pooled));
    EXPECT_EQ(pooled.Total(), c.alone) << "the pool's threads";
    EXPECT_TRUE(pooled.HasLinkedFiles());
    scan.Meet(pooled);
    counts.push_back(std::move(pooled));
  }
  long long settled = 0;
  for (size_t i = 0; i < counts.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    int32_t notes = -1;
    const long long now = scan.Settle(counts[i], &notes);
    EXPECT_EQ(now, cases[i].alone - (i == 0 ? 0 : sharedBytes)) << "the shared file, once in the scan";
    EXPECT_EQ(notes, i == 0 ? 0 : kFreedCountedElsewhere);
    settled += now;
  }
  EXPECT_EQ(settled + bytesOf(caches), CCheckFile::GetFileDirPhycicalSize(caches))
      << "the scan's sum and the folder's own blocks are the whole tree's size";

  // Another scan that meets two of the three folders: the file's names in
  // the third keep it, so neither count holds it.
  scan.Clear();
  const folder_size::Tally two = CCheckFile::GetFileDirPhycicalTally(caches + "/two");
  const folder_size::Tally three = CCheckFile::GetFileDirPhycicalTally(caches + "/three");
  scan.Meet(two);
  scan.Meet(three);
  int32_t notes = 0;
  EXPECT_EQ(scan.Settle(two, &notes), cases[1].alone - sharedBytes);
  EXPECT_EQ(notes, kFreedKeptByOtherNames);
  EXPECT_EQ(scan.Settle(three, &notes), cases[2].alone - sharedBytes);
  EXPECT_EQ(notes, kFreedKeptByOtherNames);
}

// A copy made with reflink shares every block with its original: deleting
// either alone frees none of them, so a count holds neither and notes why;
// a file of its own beside them counts its blocks. On a file system that
// cannot share blocks nothing is asked.
TEST(CountedFilesTest, FilesWhoseBlocksOthersShareCountNothing) {
  testenv::TempDir dir;
  const std::string mount = dir.path() + "/xfs";
  testenv::MakeDirs(mount);
  testenv::ReflinkFs fs(dir.path() + "/xfs.img", mount);
  if (!fs.ok()) GTEST_SKIP() << fs.error();
  const std::string original = mount + "/cache/original.bin";
  const std::string copy = mount + "/cache/copy.bin";
  const std::string own = mount + "/cache/own.bin";
  std::string content(1 << 20, '\0');
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>((i * 2654435761u) >> 13);
  testenv::WriteFile(original, content);
  ASSERT_TRUE(testenv::ReflinkFs::ReflinkCopy(original, copy));
  testenv::WriteFile(own, std::string(200000, 'o'));
  ::sync();  // the extents on the disk, as a scan long after the copy finds them

  struct Case {
    const std::string& path;
    bool shares;
  } cases[] = {{original, true}, {copy, true}, {own, false}};
  for (const Case& c : cases) {
    struct stat st;
    ASSERT_EQ(::lstat(c.path.c_str(), &st), 0) << c.path;
    EXPECT_GT(st.st_blocks, 0) << c.path << ": both hold the blocks by the count of each";
    EXPECT_EQ(shared_blocks::SharesBlocks(c.path, st), c.shares) << c.path;
  }
  const folder_size::Tally tally = CCheckFile::GetFileDirPhycicalTally(mount + "/cache");
  EXPECT_EQ(tally.Total(), testenv::FileAllocatedBytes(own) + testenv::FileAllocatedBytes(mount + "/cache"));
  EXPECT_EQ(tally.Notes(), kFreedSharedBlocks);
  CCountedFiles scan;
  scan.Meet(tally);
  int32_t notes = 0;
  EXPECT_EQ(scan.Settle(tally, &notes), testenv::FileAllocatedBytes(own));
  EXPECT_EQ(notes, kFreedSharedBlocks);

  // The image itself, on the test's own file system: not one that shares.
  const std::string image = dir.path() + "/xfs.img";
  struct stat st;
  ASSERT_EQ(::lstat(image.c_str(), &st), 0);
  EXPECT_FALSE(shared_blocks::SharesBlocks(image, st));
}

}  // namespace
