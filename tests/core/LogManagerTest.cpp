// Per-run logs of the application and plug-in scans.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include "BrevoxCore/ScanRecords.h"
#include "TestEnv.h"
#include "util/LogManager.h"

namespace {

// Below a home whose state folder is the default one.
const std::string kStateProgramFolder = "/.local/state/Ostrel";
const std::string kRunLogs = kStateProgramFolder + "/brevoxLog";

struct tm At(int month, int day, int hour, int minute, int second) {
  struct tm t{};
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  t.tm_year = 126;
  return t;
}

TEST(LogManagerTest, RunFolderIsNamedAfterTheStartTime) {
  testenv::TempDir dir;
  const std::string home = dir.path() + "/Home With Caps";
  CLogManager a(home, At(12, 13, 12, 55, 8));
  CLogManager b(home, At(1, 5, 7, 4, 3));
  EXPECT_EQ(a.GetLogDir(), home + kRunLogs + "/12-13_12-55-08");
  EXPECT_EQ(b.GetLogDir(), home + kRunLogs + "/01-05_07-04-03");
  EXPECT_TRUE(testenv::Exists(a.GetLogDir()));
}

TEST(LogManagerTest, LinesLandInFilesAtTheirRealPath) {
  testenv::TempDir dir;
  const std::string home = dir.path() + "/Users/Tester";
  {
    CLogManager logs(home, At(3, 4, 5, 6, 7));
    logs.LogApp("find app:%s\n", "/Applications/Foo.app");
    logs.LogApp("second %d\n", 2);
    logs.LogPlugin("plugin %s\n", "x");
    ST_BaseData item;
    item.strPath = "/x/y";
    item.bIsDir = true;
    item.llSize = 2048;
    logs.LogScan(1001, &item);
    logs.LogApp("%s", std::string(10000, 'L').c_str());  // never cut
  }
  const std::string run = home + kRunLogs + "/03-04_05-06-07";
  EXPECT_EQ(testenv::ReadFile(run + "/app_mgr.log"),
            "find app:/Applications/Foo.app\nsecond 2\n" + std::string(10000, 'L'));
  EXPECT_EQ(testenv::ReadFile(run + "/plugin.log"), "plugin x\n");
  EXPECT_EQ(testenv::ReadFile(run + "/scan/1001.log"), "/x/y  =>[DIR][3 KB]\n");
}

TEST(LogManagerTest, TwoThreadsLogWholeLines) {
  testenv::TempDir dir;
  std::string run;
  {
    CLogManager logs(dir.path(), At(1, 1, 0, 0, 0));
    run = logs.GetLogDir();
    auto writer = [&](char c) {
      for (int i = 0; i < 500; ++i) logs.LogApp("%s\n", std::string(100, c).c_str());
    };
    std::thread t1(writer, 'a');
    std::thread t2(writer, 'b');
    t1.join();
    t2.join();
  }
  std::string text = testenv::ReadFile(run + "/app_mgr.log");
  EXPECT_EQ(text.size(), 1000u * 101u);
  for (size_t pos = 0; pos < text.size(); pos += 101) {
    std::string line = text.substr(pos, 101);
    ASSERT_TRUE(line == std::string(100, 'a') + "\n" || line == std::string(100, 'b') + "\n") << line;
  }
}

}  // namespace

namespace {

// A link planted in the home (the log folder, or a log file's name) never
// carries a line, or a truncation, to where it points.
TEST(LogManagerTest, NothingIsWrittenThroughALink) {
  testenv::TempDir dir;
  const std::string home = dir.path() + "/home";
  const std::string victim = dir.path() + "/victim";
  testenv::WriteFile(victim + "/app_mgr.log", "precious");
  testenv::MakeDirs(home);
  testenv::MakeDirs(home + kStateProgramFolder);
  ASSERT_EQ(symlink(victim.c_str(), (home + kRunLogs).c_str()), 0);
  {
    CLogManager logs(home, At(2, 3, 4, 5, 6));
    logs.LogApp("line\n");
  }
  EXPECT_EQ(testenv::ReadFile(victim + "/app_mgr.log"), "precious");
  EXPECT_FALSE(testenv::Exists(victim + "/02-03_04-05-06"));

  // The run folder exists, its log file's name is a link.
  const std::string other = dir.path() + "/other";
  testenv::MakeDirs(other + kRunLogs + "/02-03_04-05-07");
  ASSERT_EQ(symlink((victim + "/app_mgr.log").c_str(), (other + kRunLogs + "/02-03_04-05-07/app_mgr.log").c_str()), 0);
  {
    CLogManager logs(other, At(2, 3, 4, 5, 7));
    logs.LogApp("line\n");
  }
  EXPECT_EQ(testenv::ReadFile(victim + "/app_mgr.log"), "precious");

  // A link on the way to the state folder (~/.local) is not followed either.
  const std::string third = dir.path() + "/third";
  testenv::MakeDirs(third);
  ASSERT_EQ(symlink(victim.c_str(), (third + "/.local").c_str()), 0);
  {
    CLogManager logs(third, At(2, 3, 4, 5, 8));
    logs.LogApp("line\n");
  }
  EXPECT_FALSE(testenv::Exists(victim + "/state"));
}

// As root, no per-run logs go into a home that is not root's.
TEST(LogManagerTest, RootWritesNoLogsIntoAnotherUsersHome) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root";
  testenv::TempDir dir;
  const std::string home = dir.path() + "/home";
  testenv::MakeDirs(home);
  ASSERT_EQ(chown(home.c_str(), 65534, 65534), 0);
  {
    CLogManager logs(home, At(1, 2, 3, 4, 5));
    logs.LogApp("line\n");
  }
  EXPECT_FALSE(testenv::Exists(home + "/.local"));
}

}  // namespace

namespace {

size_t FileSize(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 ? static_cast<size_t>(st.st_size) : 0;
}

// However much a run logs, a log file stays within its cap and keeps one
// backup: the lines last written are in the file, the ones before in ".1".
TEST(LogManagerTest, AFileRollsOverAtItsCapIntoOneBackup) {
  testenv::TempDir dir;
  std::string run;
  const std::string line = std::string(999, 'x') + "\n";  // 1000 bytes
  const size_t lines = 3 * CLogManager::kLogFileCap / line.size() + 7;
  {
    CLogManager logs(dir.path(), At(6, 7, 8, 9, 10));
    run = logs.GetLogDir();
    for (size_t i = 0; i < lines; ++i) logs.LogApp("%zu %s", i, line.c_str());
    logs.LogApp("last\n");
  }
  const std::string current = testenv::ReadFile(run + "/app_mgr.log");
  const std::string backup = testenv::ReadFile(run + "/app_mgr.log.1");
  EXPECT_LE(current.size(), CLogManager::kLogFileCap);
  EXPECT_LE(backup.size(), CLogManager::kLogFileCap);
  EXPECT_GT(backup.size(), CLogManager::kLogFileCap - 2 * line.size()) << "a backup is a whole file";
  EXPECT_EQ(current.substr(current.size() - 5), "last\n");
  EXPECT_FALSE(testenv::Exists(run + "/app_mgr.log.2"));
  // Whole lines on both sides of the roll-over.
  EXPECT_EQ(backup.back(), '\n');
  EXPECT_NE(current.find(std::to_string(lines - 1) + " x"), std::string::npos);

  // A single text larger than a file keeps its first kLogFileCap bytes.
  {
    CLogManager logs(dir.path(), At(6, 7, 8, 9, 11));
    logs.LogApp("%s", std::string(CLogManager::kLogFileCap + 100, 'L').c_str());
    run = logs.GetLogDir();
  }
  EXPECT_EQ(FileSize(run + "/app_mgr.log"), CLogManager::kLogFileCap);
}

// Each new run removes the oldest run folders beyond the last ten, and
// nothing else: not a folder or file of another name, not what a link
// named like a run folder points to.
TEST(LogManagerTest, TheTenMostRecentRunFoldersAreKept) {
  testenv::TempDir dir;
  const std::string logRoot = dir.path() + kRunLogs;
  const std::string victim = dir.path() + "/victim";
  testenv::WriteFile(victim + "/app_mgr.log", "precious");
  testenv::WriteFile(logRoot + "/notes/keep.txt", "mine");
  testenv::WriteFile(logRoot + "/01-01_00-00-0x/app_mgr.log", "not a run folder's name");
  testenv::WriteFile(logRoot + "/01-01_00-00-09", "a file named like a run");
  ASSERT_EQ(symlink(victim.c_str(), (logRoot + "/01-01_00-00-08").c_str()), 0);
  // Twelve earlier runs, the older ones written earlier (their folders'
  // times are set, so the order does not depend on the clock's grain).
  for (int i = 0; i < 12; ++i) {
    CLogManager logs(dir.path(), At(2, 1, 0, 0, i));
    logs.LogApp("run %d\n", i);
    logs.LogScan(1001, nullptr);
    ST_BaseData item;
    item.strPath = "/x";
    logs.LogScan(1001, &item);
    struct timespec times[2] = {{1000000 + i, 0}, {1000000 + i, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, logs.GetLogDir().c_str(), times, 0), 0);
  }
  CLogManager latest(dir.path(), At(2, 1, 0, 1, 0));
  for (int i = 0; i < 12; ++i) {
    const std::string run = logRoot + "/02-01_00-00-" + (i < 10 ? "0" : "") + std::to_string(i);
    // This run and the nine most recent before it.
    EXPECT_EQ(testenv::Exists(run), i >= 3) << run;
  }
  EXPECT_TRUE(testenv::Exists(latest.GetLogDir()));
  EXPECT_EQ(testenv::ReadFile(victim + "/app_mgr.log"), "precious");
  EXPECT_EQ(testenv::ReadFile(logRoot + "/notes/keep.txt"), "mine");
  EXPECT_EQ(testenv::ReadFile(logRoot + "/01-01_00-00-0x/app_mgr.log"), "not a run folder's name");
  EXPECT_EQ(testenv::ReadFile(logRoot + "/01-01_00-00-09"), "a file named like a run");
  struct stat st;
  EXPECT_EQ(lstat((logRoot + "/01-01_00-00-08").c_str(), &st), 0);
}

// Lines held by a thread are written only when kept; dropped, they leave
// the one line given instead. Another thread's lines are not held.
TEST(LogManagerTest, HeldLinesAreWrittenOnlyWhenKept) {
  testenv::TempDir dir;
  std::string run;
  {
    CLogManager logs(dir.path(), At(4, 4, 4, 4, 4));
    run = logs.GetLogDir();
    logs.HoldThreadLines();
    logs.LogApp("checked trace 1\n");
    std::thread other([&] { logs.LogApp("other thread\n"); });
    other.join();
    logs.ReleaseThreadLines(false, "clean refused: not listed");
    logs.HoldThreadLines();
    logs.LogApp("checked trace 2\n");
    logs.ReleaseThreadLines(true, "unused");
    logs.ReleaseThreadLines(false, "no hold: nothing");
    logs.LogApp("after\n");
  }
  EXPECT_EQ(testenv::ReadFile(run + "/app_mgr.log"),
            "other thread\nclean refused: not listed\nchecked trace 2\nafter\n");
}

}  // namespace
