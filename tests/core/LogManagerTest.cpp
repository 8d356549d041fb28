// Per-run logs of the application and plug-in scans.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include "BrevoxCore/ScanRecords.h"
#include "TestEnv.h"
#include "util/LogManager.h"

namespace {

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
  EXPECT_EQ(a.GetLogDir(), home + "/brevoxLog/12-13_12-55-08");
  EXPECT_EQ(b.GetLogDir(), home + "/brevoxLog/01-05_07-04-03");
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
  const std::string run = home + "/brevoxLog/03-04_05-06-07";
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
  ASSERT_EQ(symlink(victim.c_str(), (home + "/brevoxLog").c_str()), 0);
  {
    CLogManager logs(home, At(2, 3, 4, 5, 6));
    logs.LogApp("line\n");
  }
  EXPECT_EQ(testenv::ReadFile(victim + "/app_mgr.log"), "precious");
  EXPECT_FALSE(testenv::Exists(victim + "/02-03_04-05-06"));

  // The run folder exists, its log file's name is a link.
  const std::string other = dir.path() + "/other";
  testenv::MakeDirs(other + "/brevoxLog/02-03_04-05-07");
  ASSERT_EQ(symlink((victim + "/app_mgr.log").c_str(), (other + "/brevoxLog/02-03_04-05-07/app_mgr.log").c_str()), 0);
  {
    CLogManager logs(other, At(2, 3, 4, 5, 7));
    logs.LogApp("line\n");
  }
  EXPECT_EQ(testenv::ReadFile(victim + "/app_mgr.log"), "precious");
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
  EXPECT_FALSE(testenv::Exists(home + "/brevoxLog"));
}

}  // namespace
