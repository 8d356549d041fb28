// The large-file scan walks with several listing threads: the user must see
// exactly what one thread finds, in the same order, and a stop must end the
// walk with no entry reported after it, whatever the listing threads are
// doing. A spinning disk is walked by one thread.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

#include <platform/FileSystemIdentity.h>
#include <platform/Settings.h>

#include "FilesFixture.h"
#include "ScopedMount.h"
#include "TestEnv.h"
#include "scan/LargeFileScan.h"
#include "scan/LargeFileWalker.h"
#include "scan/ParallelFolderWalker.h"
#include "util/WalkThreads.h"

namespace {

using namespace files_test;

constexpr std::chrono::seconds kHang{30};

// Everything a visitor is told, as text lines in the order told.
class CRecordingVisitor : public IFolderQueueVisitor {
 public:
  bool OnFolder(const std::string& path) override {
    lines.push_back("D " + path);
    return path.find("refused") == std::string::npos;
  }
  void OnFile(size_t seq, const std::string& folder, const char* name, const struct stat& st) override {
    lines.push_back("F " + std::to_string(seq) + " " + folder + name + " " + std::to_string(st.st_size));
    if (onFile) onFile();
  }
  std::vector<std::string> lines;
  std::function<void()> onFile;
};

std::vector<std::string> SerialWalk(const std::string& root) {
  CRecordingVisitor visitor;
  EXPECT_TRUE(CFolderQueueWalker([] { return false; }).Walk(root, visitor));
  return visitor.lines;
}

std::vector<std::string> ParallelWalk(const std::string& root, unsigned threads, bool stopAtMountRoots = false) {
  CRecordingVisitor visitor;
  CParallelFolderWalker walker([] { return false; }, threads);
  walker.StopAtMountRoots(stopAtMountRoots);
  EXPECT_TRUE(walker.Walk(root, visitor));
  EXPECT_EQ(walker.StartedThreads(), threads > 1 ? threads : 0u);
  return visitor.lines;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class FolderWalkTest : public ::testing::Test {
 protected:
  std::string T(const std::string& rel) { return m_env.root() + "/tree" + rel; }
  testenv::FixtureEnv m_env;
};

// Deep chains, wide folders, empty folders, links to folders and files,
// folders the visitor refuses, folders nobody may list: one walk by each
// thread count gives the serial walk's lines.
TEST_F(FolderWalkTest, ParallelWalksReportTheSerialWalksEntriesInItsOrder) {
  std::string deep = T("/deep");
  for (int level = 0; level < 40; ++level) {
    deep += "/l" + std::to_string(level);
    testenv::WriteFile(deep + "/f", std::string(level, 'x'));
  }
  for (int folder = 0; folder < 300; ++folder) {
    const std::string wide = T("/wide/w" + std::to_string(folder));
    for (int file = 0; file < folder % 7; ++file) testenv::WriteFile(wide + "/n" + std::to_string(file), "ab");
    testenv::MakeDirs(wide + "/sub/empty");
  }
  testenv::MakeDirs(T("/empty/a/b"));
  testenv::WriteFile(T("/refused/hidden"), "not seen");
  testenv::WriteFile(T("/links/target/inside"), "seen once");
  MakeLink(T("/links/target"), T("/links/to-folder"));
  MakeLink(T("/links/target/inside"), T("/links/to-file"));
  MakeLink(T("/nowhere"), T("/links/dangling"));
  testenv::WriteFile(T("/locked/secret"), "never listed");
  testenv::MakeDirs(T("/locked/sub"));
  ASSERT_EQ(::chmod(T("/locked").c_str(), 0), 0);
  // Root lists every folder: the walks then run as another user, whose
  // identity the listing threads must take from the walking thread.
  ASSERT_EQ(::chmod(m_env.root().c_str(), 0755), 0);
  std::unique_ptr<platform::ScopedFileSystemIds> asNobody;
  if (::geteuid() == 0) {
    asNobody = std::make_unique<platform::ScopedFileSystemIds>(true, 65534, 65534);
    ASSERT_TRUE(asNobody->Active());
  }

  const std::vector<std::string> serial = SerialWalk(T(""));
  EXPECT_TRUE(Contains(serial, "D " + T("/deep/l0")));
  EXPECT_TRUE(Contains(serial, "D " + T("/refused")));
  EXPECT_TRUE(Contains(serial, "D " + T("/locked")));
  EXPECT_TRUE(Contains(serial, "D " + T("/empty/a/b")));
  for (const std::string& line : serial) {
    EXPECT_EQ(line.find("/links/to-"), std::string::npos) << line;
    EXPECT_EQ(line.find("dangling"), std::string::npos) << line;
    EXPECT_EQ(line.find("hidden"), std::string::npos) << line;
    EXPECT_EQ(line.find("/locked/"), std::string::npos) << line;
  }
  EXPECT_EQ(std::count_if(serial.begin(), serial.end(), [](const std::string& l) { return l[0] == 'F'; }),
            40 + 897 + 1);
  for (unsigned threads : {2u, 3u, 8u}) {
    SCOPED_TRACE(threads);
    EXPECT_EQ(ParallelWalk(T(""), threads), serial);
  }
  ::chmod(T("/locked").c_str(), 0755);
}

// With mount roots stopped at (the duplicate finder's walk), folders
// mounted in the tree (a bind mount of the same file system, a tmpfs) are
// neither shown nor entered, with one listing thread or several; by default
// (the large-file scan's walk) they are walked as any folder.
TEST_F(FolderWalkTest, MountRootsAreLeftOutWhenAskedAndWalkedOtherwise) {
  testenv::WriteFile(T("/own/a.txt"), "own");
  testenv::WriteFile(T("/own/sub/b.txt"), "own too");
  testenv::WriteFile(m_env.root() + "/Shared/notes.txt", "mounted");
  testenv::WriteFile(m_env.root() + "/Shared/Inner/deep.txt", "mounted deep");
  // The walk the tree gets without the mount points.
  const std::vector<std::string> expected = SerialWalk(T(""));
  ASSERT_EQ(expected.size(), 4u);
  for (const char* point : {"/own/bound", "/own/sub/ram", "/bound2"}) testenv::MakeDirs(T(point));

  std::vector<testmount::ScopedMount> mounts;
  mounts.push_back(testmount::ScopedMount::Bind(m_env.root() + "/Shared", T("/own/bound")));
  if (!mounts.back().ok()) GTEST_SKIP() << mounts.back().error();
  mounts.push_back(testmount::ScopedMount::Tmpfs(T("/own/sub/ram")));
  mounts.push_back(testmount::ScopedMount::Bind(T("/own"), T("/bound2")));  // the tree inside itself
  for (const testmount::ScopedMount& m : mounts) ASSERT_TRUE(m.ok()) << m.error();
  testenv::WriteFile(T("/own/sub/ram/in-memory.txt"), "mounted too");

  for (unsigned threads : {1u, 4u}) {
    SCOPED_TRACE(threads);
    EXPECT_EQ(ParallelWalk(T(""), threads, true), expected);
    const std::vector<std::string> all = ParallelWalk(T(""), threads);
    EXPECT_EQ(std::count_if(all.begin(), all.end(),
                            [&](const std::string& l) { return l.find(T("/own/bound/notes.txt") + " 7") != l.npos; }),
              1)
        << ::testing::PrintToString(all);
    EXPECT_TRUE(Contains(all, "D " + T("/own/sub/ram")));
  }
}

TEST_F(FolderWalkTest, RootLinkIsFollowedAndMissingRootGivesNothing) {
  testenv::WriteFile(T("/real/a"), "1");
  MakeLink(T("/real"), T("/link"));
  const std::vector<std::string> serial = SerialWalk(T("/link"));
  ASSERT_EQ(serial, std::vector<std::string>{"F 0 " + T("/link/a") + " 1"});
  EXPECT_EQ(ParallelWalk(T("/link"), 4), serial);
  EXPECT_TRUE(ParallelWalk(T("/missing"), 4).empty());
}

// The stop comes from another thread at a point the visitor signals, while
// the listing threads still have folders to list: nothing is reported after
// it and the walk returns false.
TEST_F(FolderWalkTest, StopFromAnotherThreadEndsTheWalkAtTheNextEntry) {
  for (int folder = 0; folder < 200; ++folder)
    for (int file = 0; file < 5; ++file)
      testenv::WriteFile(T("/f" + std::to_string(folder) + "/g/x" + std::to_string(file)), "data");
  for (unsigned threads : {1u, 4u}) {
    SCOPED_TRACE(threads);
    std::atomic<bool> cancel{false};
    CRecordingVisitor visitor;
    size_t filesAtStop = 0;
    std::promise<void> reached;
    std::thread stopper;
    visitor.onFile = [&] {
      const size_t files = std::count_if(visitor.lines.begin(), visitor.lines.end(),
                                         [](const std::string& l) { return l[0] == 'F'; });
      if (files != 7) return;
      filesAtStop = visitor.lines.size();
      stopper = std::thread([&] { cancel = true; });
      stopper.join();
    };
    CParallelFolderWalker walker([&] { return cancel.load(); }, threads);
    std::future<bool> walked = std::async(std::launch::async, [&] { return walker.Walk(T(""), visitor); });
    ASSERT_EQ(walked.wait_for(kHang), std::future_status::ready);
    EXPECT_FALSE(walked.get());
    EXPECT_EQ(visitor.lines.size(), filesAtStop) << "an entry was reported after the stop";
  }
}

// The large-file scan through the engine's callback: the same items in the
// same order with one thread and with four.
TEST_F(FolderWalkTest, LargeFileScanReportsTheSameItemsWithAnyThreadCount) {
  const std::string sys = m_env.sysroot();
  for (int i = 0; i < 30; ++i) {
    MakeAllocated(sys + "/Users/x/d" + std::to_string(i % 4) + "/big" + std::to_string(i) + ".mov", 52428800 + i);
    MakeSparse(sys + "/Users/x/d" + std::to_string(i % 5) + "/small" + std::to_string(i), 52428799);
  }
  testenv::MakeDirs(sys + "/Applications/Tool.app/Contents");
  auto scanWith = [&](const char* threads) {
    ::setenv(kEnvWalkThreads, threads, 1);
    RecordingCallback cb;
    CLargeFileScan scanner;
    RunScanQuietly(scanner, FIRST_SCAN_LARGE_FILES, &cb, "");
    ::unsetenv(kEnvWalkThreads);
    EXPECT_EQ(cb.contractViolation(), "");
    std::vector<std::string> items;
    for (const RecordedEvent& e : cb.events())
      if (e.type == CALLBACK_SCAN_ITEM)
        items.push_back(std::to_string(e.item.nSecondType) + " " + e.data.strPath + " " + std::to_string(e.data.llSize) +
                        " " + std::to_string(e.data.pTimeData ? e.data.pTimeData->llFreedSize : -1));
    return items;
  };
  const std::vector<std::string> serial = scanWith("1");
  EXPECT_EQ(std::count_if(serial.begin(), serial.end(), [](const std::string& s) { return s.find("big") != s.npos; }),
            30);
  EXPECT_EQ(scanWith("4"), serial);
}

// sysfs under the fixture's system root: the device's own flag, its disk's
// for a partition, and any real disk's for a device sysfs does not know.
TEST_F(FolderWalkTest, RotationalDiskIsReadFromTheDevicesSysfsEntry) {
  const std::string sys = m_env.sysroot() + "/sys";
  const dev_t disk = makedev(8, 0), part = makedev(8, 1), unknown = makedev(0, 42);
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // path under sys, content
    std::vector<std::pair<std::string, std::string>> links;  // link under sys, target
    dev_t dev;
    bool rotational;
  } cases[] = {
      {"spinning disk", {{"/dev/block/8:0/queue/rotational", "1\n"}}, {}, disk, true},
      {"solid disk", {{"/dev/block/8:0/queue/rotational", "0\n"}}, {}, disk, false},
      {"partition of a spinning disk",
       {{"/devices/sda/queue/rotational", "1\n"}, {"/devices/sda/sda1/dev", "8:1\n"}},
       {{"/dev/block/8:1", "../../devices/sda/sda1"}},
       part,
       true},
      {"unknown device, a spinning disk present",
       {{"/block/sda/queue/rotational", "1\n"}, {"/block/loop0/queue/rotational", "0\n"}},
       {},
       unknown,
       true},
      {"unknown device, only a spinning loop device", {{"/block/loop0/queue/rotational", "1\n"}}, {}, unknown, false},
      {"nothing known", {}, {}, disk, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testenv::RemoveTree(sys);
    testenv::MakeDirs(sys);
    for (const auto& file : c.files) testenv::WriteFile(sys + file.first, file.second);
    for (const auto& link : c.links) MakeLink(link.second, sys + link.first);
    EXPECT_EQ(IsOnRotationalDisk(c.dev, sys), c.rotational);
  }
}

TEST_F(FolderWalkTest, ThreadCountIsOneOnASpinningDiskElseTheUsableCpus) {
  ::unsetenv(kEnvWalkThreads);  // the test run's own choice, if any, is not this test's
  testenv::MakeDirs(T(""));
  struct stat st;
  ASSERT_EQ(::stat(T("").c_str(), &st), 0);
  const std::string flag = m_env.sysroot() + "/sys/dev/block/" + std::to_string(major(st.st_dev)) + ":" +
                           std::to_string(minor(st.st_dev)) + "/queue/rotational";
  testenv::WriteFile(flag, "1\n");
  EXPECT_EQ(WalkThreadCount(T("")), 1u);
  testenv::WriteFile(flag, "0\n");
  EXPECT_EQ(WalkThreadCount(T("")), UsableCpuCount());
  cpu_set_t set;
  ASSERT_EQ(::sched_getaffinity(0, sizeof(set), &set), 0);
  EXPECT_EQ(UsableCpuCount(), static_cast<unsigned>(CPU_COUNT(&set)));
  // The setting wins either way; nonsense is ignored.
  testenv::WriteFile(flag, "1\n");
  for (const auto& c : std::vector<std::pair<const char*, unsigned>>{{"3", 3u}, {"0", 1u}, {"x", 1u}, {"999", 1u}}) {
    ::setenv(kEnvWalkThreads, c.first, 1);
    EXPECT_EQ(WalkThreadCount(T("")), c.second) << c.first;
  }
  ::unsetenv(kEnvWalkThreads);
}

}  // namespace
