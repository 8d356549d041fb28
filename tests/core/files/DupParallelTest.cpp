// The duplicate grouping shares its work among worker threads: whatever the
// number of workers, a scan reports the same items in the same order, on the
// scanning thread, and a stop reaches every worker at its next block.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "FilesFixture.h"
#include "TestEnv.h"
#include "scan/DupContentGrouper.h"
#include "scan/DuplicateFile.h"
#include "util/WalkThreads.h"

namespace {

using namespace files_test;

// One line per reported event: what the user sees, in the order seen.
std::vector<std::string> Transcript(const RecordingCallback& cb) {
  std::vector<std::string> lines;
  for (const RecordedEvent& e : cb.events()) {
    std::ostringstream line;
    line << e.type << ' ' << e.a << ' ' << e.b;
    if (e.hadData)
      line << ' ' << e.item.nSecondType << ' ' << e.data.strId << ' ' << e.data.strPath << ' ' << e.data.nFlag << ' '
           << e.data.llSize;
    lines.push_back(line.str());
  }
  return lines;
}

class DupParallelTest : public ::testing::Test {
 protected:
  // The size from which the scans of this test digest a group while they
  // compare it (a few files of the scan's own size would take seconds).
  static constexpr off_t kLarge = off_t{2} << 20;
  std::string R(const std::string& rel) { return m_dir.path() + "/" + rel; }

  // Many sizes, several files per size (equal, or one byte off at the
  // start, middle or end), copies at several depths, hard links inside the
  // tree, empty files and files this user may not read.
  void BuildTree() {
    std::mt19937 rng(3203);
    const size_t sizes[] = {1, 100, 4096, 4097, 65536, 65537, 300000};
    std::vector<std::pair<std::string, std::string>> made;
    // Large enough to be digested while compared (kLarge, for the test):
    // two copies and one file that differs in its last byte.
    const std::string large = Bytes(static_cast<size_t>(kLarge) + 1, 7);
    testenv::WriteFile(R("large1"), large);
    testenv::WriteFile(R("d1/large2"), large);
    testenv::WriteFile(R("d2/large3"), large.substr(0, large.size() - 1) + "!");
    for (int i = 0; i < 400; ++i) {
      std::string folder = "";
      for (unsigned d = rng() % 5; d > 0; --d) folder += "d" + std::to_string(rng() % 3) + "/";
      const std::string path = R(folder + "f" + std::to_string(i));
      const unsigned pick = rng() % 12;
      std::string content;
      if (pick < 4 && !made.empty()) {
        content = made[rng() % made.size()].second;
      } else if (pick < 6 && !made.empty()) {
        content = made[rng() % made.size()].second;
        if (!content.empty()) content[(rng() % 3) * (content.size() - 1) / 2] ^= 0x20;
      } else if (pick == 6 && !made.empty()) {
        testenv::MakeDirs(R(folder));
        MakeHardLink(made[rng() % made.size()].first, path);
        continue;
      } else if (pick == 7) {
        content.clear();  // empty
      } else {
        content = Bytes(sizes[rng() % (sizeof sizes / sizeof sizes[0])], rng());
      }
      testenv::WriteFile(path, content);
      if (pick == 8) ::chmod(path.c_str(), 0);  // unreadable unless the tests run as root
      made.emplace_back(path, content);
    }
  }

  std::vector<std::string> ScanTranscript(unsigned threads, std::set<std::thread::id>* callbackThreads) {
    HookedCallback cb;
    cb.onItem = [&](const ST_ItemInfo&) { callbackThreads->insert(std::this_thread::get_id()); };
    CDuplicateFile scanner;
    scanner.SetScanFirstType(FIRST_SCAN_DUPLICATES);
    scanner.SetCallback(&cb);
    scanner.SetGroupingThreads(threads);
    scanner.SetDigestWhileComparingFrom(kLarge);
    scanner.Scan(false, m_dir.path());
    EXPECT_EQ(cb.contractViolation(), "");
    EXPECT_GT(FoundItems(cb).size(), 50u) << "the tree must hold groups for this test to mean anything";
    return Transcript(cb);
  }

  // The walked files of the tree, as a duplicate scan's table holds them.
  void FillTable(CDupFileTable* table) {
    std::vector<std::string> paths;
    std::istringstream list(testenv::RunCommand("cd '" + m_dir.path() + "' && find . -type f | sort"));
    for (std::string line; std::getline(list, line);) paths.push_back(line.substr(2));
    for (size_t i = 0; i < paths.size(); ++i) {
      struct stat st;
      ASSERT_EQ(::lstat(R(paths[i]).c_str(), &st), 0);
      table->Add(i, m_dir.path() + "/", paths[i].c_str(), st);
    }
  }

  testenv::FixtureEnv m_env;
  testenv::TempDir m_dir;
};

TEST_F(DupParallelTest, ScansReportTheSameItemsInTheSameOrderWithAnyNumberOfWorkers) {
  BuildTree();
  std::set<std::thread::id> serialThreads;
  ::setenv(kEnvWalkThreads, "1", 1);
  const std::vector<std::string> serial = ScanTranscript(1, &serialThreads);
  // Grouping workers, and as many folder-listing threads.
  for (unsigned threads : {2u, 5u, 16u}) {
    ::setenv(kEnvWalkThreads, std::to_string(threads).c_str(), 1);
    std::set<std::thread::id> callbackThreads;
    EXPECT_EQ(ScanTranscript(threads, &callbackThreads), serial) << threads << " workers";
    EXPECT_EQ(callbackThreads, std::set<std::thread::id>{std::this_thread::get_id()})
        << "every callback comes on the scanning thread";
  }
  ::unsetenv(kEnvWalkThreads);
}

// On a spinning disk the files are compared by one worker, so the reads do
// not send the heads from file to file; elsewhere by one per usable CPU.
TEST_F(DupParallelTest, OneWorkerComparesOnASpinningDisk) {
  ::unsetenv(kEnvWalkThreads);
  struct stat st;
  ASSERT_EQ(::stat(m_dir.path().c_str(), &st), 0);
  const std::string flag = m_env.sysroot() + "/sys/dev/block/" + std::to_string(major(st.st_dev)) + ":" +
                           std::to_string(minor(st.st_dev)) + "/queue/rotational";
  testenv::WriteFile(flag, "1\n");
  EXPECT_EQ(DupWorkerThreads(m_dir.path()), 1u);
  testenv::WriteFile(flag, "0\n");
  EXPECT_EQ(DupWorkerThreads(m_dir.path()), DupWorkerCap(UsableCpuCount()));
  EXPECT_EQ(DupWorkerCap(1), 1u);
  EXPECT_LT(DupWorkerCap(1000), 1000u) << "the read budget bounds the workers";
  // The open-file limit bounds them too, leaving the program half of it.
  struct rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  for (const auto& [soft, workers] : {std::pair<rlim_t, unsigned>{1024, 6}, {200, 1}, {100, 1}}) {
    if (soft > saved.rlim_max) continue;  // a hard limit below it: nothing to show
    struct rlimit low = saved;
    low.rlim_cur = soft;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    EXPECT_EQ(DupWorkerCap(8), workers) << "open-file limit " << soft;
  }
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
}

// Files that vanish, shrink or are replaced between the walk and the
// comparison are left out alike, whichever worker meets them.
TEST_F(DupParallelTest, GroupsAreEqualWhenFilesChangeAfterTheWalk) {
  BuildTree();
  CDupFileTable table;
  FillTable(&table);
  ASSERT_GT(table.Size(), 300u);
  for (size_t i = 0; i < table.Size(); i += 7) {
    const std::string path = table.Path(i);
    switch (i % 3) {
      case 0:
        ::unlink(path.c_str());
        break;
      case 1:
        ::truncate(path.c_str(), table[i].size / 2);
        break;
      default:  // same size, another file
        ::unlink(path.c_str());
        testenv::WriteFile(path, std::string(static_cast<size_t>(table[i].size), 'x'));
    }
  }
  std::vector<DupGroup> serial;
  ASSERT_EQ(CDupContentGrouper(table, [] { return false; }, nullptr, 1).Run(&serial), EDupGrouping::kFinished);
  ASSERT_GT(serial.size(), 10u);
  for (unsigned threads : {3u, 8u}) {
    std::vector<DupGroup> parallel;
    ASSERT_EQ(CDupContentGrouper(table, [] { return false; }, nullptr, threads).Run(&parallel), EDupGrouping::kFinished);
    ASSERT_EQ(parallel.size(), serial.size()) << threads << " workers";
    for (size_t g = 0; g < serial.size(); ++g) {
      EXPECT_EQ(parallel[g].digest, serial[g].digest) << "group " << g;
      EXPECT_EQ(parallel[g].members, serial[g].members) << "group " << g;
    }
  }
}

// A stop raised as a worker enters a stage ends the grouping with no group,
// every worker stopping within the block step it is in: far less is read
// after the stop than the grouping would read to the end, and no worker
// polls any more once Run has returned.
TEST_F(DupParallelTest, AStopReachesEveryWorkerInEachStage) {
  constexpr off_t kMiB = 1 << 20;
  // Pairs of sparse files, a size each: small ones are digested in batches
  // after their comparison, large ones while compared.
  CDupFileTable table;
  size_t seq = 0;
  auto add = [&](const std::string& name, off_t size) {
    MakeSparse(R(name), size);
    struct stat st;
    ASSERT_EQ(::lstat(R(name).c_str(), &st), 0);
    table.Add(seq++, m_dir.path() + "/", name.c_str(), st);
  };
  off_t total = 0;
  for (int i = 0; i < 48; ++i)
    for (const char* copy : {"a", "b"}) {
      add("small" + std::to_string(i) + copy, 4 * kMiB + i);
      total += 4 * kMiB + i;
    }
  for (int i = 0; i < 6; ++i)
    for (const char* copy : {"a", "b"}) {
      add("large" + std::to_string(i) + copy, 96 * kMiB + i);
      total += 96 * kMiB + i;
    }
  constexpr unsigned kWorkers = 4;
  for (EDupStage stage : {EDupStage::kCompare, EDupStage::kDigest}) {
    std::atomic<bool> stop{false}, returned{false};
    std::atomic<int> pollsAfterReturn{0};
    std::atomic<long long> readAtStop{-1};
    std::mutex once;
    CDupContentGrouper grouper(
        table,
        [&] {
          if (returned.load()) ++pollsAfterReturn;
          return stop.load();
        },
        nullptr, kWorkers);
    grouper.SetStageHook([&](EDupStage at) {
      std::lock_guard<std::mutex> guard(once);
      if (at != stage || stop.load()) return;
      readAtStop = BytesRead();
      stop = true;
    });
    std::vector<DupGroup> groups;
    EXPECT_EQ(grouper.Run(&groups), EDupGrouping::kStopped) << static_cast<int>(stage);
    returned = true;
    const long long after = BytesRead() - readAtStop.load();
    ASSERT_GE(readAtStop.load(), 0) << "the stage was never reached";
    EXPECT_TRUE(groups.empty());
    // Each worker may finish the step it is in: a block of each file it
    // compares (8 MiB at most) or a chunk of each digest lane (1 MiB).
    EXPECT_LT(after, static_cast<long long>(kWorkers) * 10 * kMiB)
        << after << " bytes read after the stop, of " << total << " in all";
    EXPECT_EQ(pollsAfterReturn.load(), 0) << "a worker outlived the grouping";
  }
}

}  // namespace
