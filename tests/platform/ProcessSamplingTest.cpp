// The /proc readings behind the heavy-consumer and memory pages: the stat
// and status texts, and the real /proc with children the test starts.
#include <gtest/gtest.h>

#include <platform/ProcessSampling.h>

#include <TestEnv.h>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "ChildProcess.h"
#include "NamedProcess.h"
#include "TestWait.h"

namespace fs = std::filesystem;

namespace {

TEST(ProcessSamplingTest, StatTextIsReadAfterTheLastBracket) {
  // Fields after the name: state ppid pgrp session tty tpgid flags minflt
  // cminflt majflt cmajflt utime stime cutime cstime prio nice threads
  // itreal starttime vsize rss ...
  const std::string tail = " S 1 2 3 4 5 6 7 8 9 10 250 50 0 0 20 0 1 0 98765 1000 20 ";
  struct Case {
    const char* what;
    std::string text;
    bool ok;
  } cases[] = {
      {"plain name", "42 (bash)" + tail, true},
      {"blanks and brackets in the name", "42 (my (odd) name) x)" + tail, true},
      {"a closing bracket with digits after it", "42 (a) 1 2 3)" + tail, true},
      {"cut before the start time", "42 (bash) S 1 2 3 4 5 6 7 8 9 10 250 50 0 0 20 0 1 0", false},
      {"cut before the resident pages", "42 (bash) S 1 2 3 4 5 6 7 8 9 10 250 50 0 0 20 0 1 0 98765 1000", false},
      {"no bracket", "42 bash" + tail, false},
      {"a field that is no number", "42 (bash) S 1 2 3 4 5 6 7 8 9 10 2x0 50 0 0 20 0 1 0 98765", false},
      {"empty", "", false},
  };
  for (const Case& c : cases) {
    platform::ProcessTimes times;
    EXPECT_EQ(platform::ParseProcStat(c.text, 10000000, 4, &times), c.ok) << c.what;
    if (!c.ok) continue;
    EXPECT_EQ(times.cpuTimeNs, 300ull * 10000000) << c.what;  // (250 + 50) ticks of 10 ms
    EXPECT_EQ(times.startTime, 98765u) << c.what;
    EXPECT_EQ(times.residentKb, 80) << c.what;  // 20 pages of 4 KB
  }
}

TEST(ProcessSamplingTest, ResidentMemoryComesFromVmRss) {
  struct Case {
    const char* text;
    int64_t kb;
  } cases[] = {
      {"Name:\tx\nVmPeak:\t  9999 kB\nVmRSS:\t   61440 kB\nRssAnon:\t 100 kB\n", 61440},
      {"VmRSS:\t12 kB\n", 12},
      {"Name:\tkthreadd\nThreads:\t1\n", 0},  // kernel threads have none
      {"Name:\tx\nVmRSS:\t kB\n", 0},
      {"Name:\tx\nNotVmRSS:\t5 kB\n", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::ParseVmRssKb(c.text), c.kb) << c.text;
}

// An AppImage's runtime names the AppImage in the environment of what it
// starts (APPIMAGE=...): the value of the first entry of that exact name.
TEST(ProcessSamplingTest, AnEnvironmentValueIsThatOfTheFirstEntryOfItsName) {
  using namespace std::string_literals;
  struct Case {
    std::string environ;
    const char* value;
  } cases[] = {
      {"HOME=/home/u\0APPIMAGE=/home/u/Applications/Tool.AppImage\0PATH=/usr/bin\0"s,
       "/home/u/Applications/Tool.AppImage"},
      {"APPIMAGE=/a b/x=y.AppImage"s, "/a b/x=y.AppImage"},            // the last NUL missing; "=" in the value
      {"APPIMAGE=first\0APPIMAGE=second\0"s, "first"},
      {"APPIMAGE_OTHER=/x\0MYAPPIMAGE=/y\0"s, ""},                   // other names that start or end like it
      {"APPIMAGE=\0"s, ""},
      {"APPIMAGE\0"s, ""},                                            // no "="
      {""s, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::ParseEnvironmentValue(c.environ, "APPIMAGE"), c.value) << c.environ;
  // The real source reads a child's environment, this process's with one more value.
  ASSERT_EQ(::setenv("BREVOX_TEST_ENVIRONMENT_VALUE", "seen", 1), 0);
  testenv::TempDir tmp;
  testenv::NamedProcess child(tmp.path(), "with-environment");
  ASSERT_TRUE(child.running());
  platform::ProcProcessSource source;
  // Until its exec has set up its own environment, a new process shows none.
  ASSERT_TRUE(testwait::PollUntil(
      [&] { return !testenv::ReadFile("/proc/" + std::to_string(child.pid()) + "/environ").empty(); }));
  EXPECT_EQ(source.ReadEnvironmentValue(child.pid(), "BREVOX_TEST_ENVIRONMENT_VALUE"), "seen");
  EXPECT_EQ(source.ReadEnvironmentValue(child.pid(), "BREVOX_TEST_NO_SUCH_VALUE"), "");
  ::unsetenv("BREVOX_TEST_ENVIRONMENT_VALUE");
}

TEST(ProcessSamplingTest, FirstArgumentComesFromTheCommandLine) {
  using namespace std::string_literals;
  struct Case {
    std::string cmdline;
    const char* first;
  } cases[] = {
      {"python3.11\0train.py\0--epochs\0003\0"s, "train.py"},
      {"/usr/bin/python3.11\0/home/u/a b.py\0"s, "/home/u/a b.py"},
      {"sleep\0"s, ""},                                   // no argument
      {"chrome --type=renderer --lang=de"s, ""},           // a rewritten command line
      {""s, ""},                                           // a kernel thread
      {"prog\0cut-short"s, "cut-short"},                  // the last NUL is missing
      {"prog\0\0second\0"s, ""},                        // an empty first argument
  };
  for (const Case& c : cases) EXPECT_EQ(platform::ParseFirstArgument(c.cmdline), c.first) << c.cmdline;

  testenv::TempDir tmp;
  const std::string job = tmp.path() + "/a job.job";
  testenv::WriteFile(job, "idle\n");
  testenv::ChildProcess child(testenv::TestChildProgram(), {job});
  ASSERT_TRUE(child.ready());
  platform::ProcProcessSource source;
  EXPECT_EQ(source.ReadFirstArgument(child.pid()), job);
  EXPECT_EQ(source.ReadFirstArgument(-5), "");
}

TEST(ProcessSamplingTest, RealProcListsOwnersTimesAndExecutables) {
  platform::ProcProcessSource source;
  testenv::TempDir tmp;
  // A copy that is deleted while it runs: the kernel marks its link.
  const std::string copy = tmp.path() + "/doomed child";
  fs::copy_file(testenv::TestChildProgram(), copy);
  testenv::ChildProcess busy(copy, {"spin"});
  ASSERT_TRUE(busy.ready());
  fs::remove(copy);

  const std::vector<platform::ProcessEntry> entries = source.List();
  auto find = [&](int pid) {
    return std::find_if(entries.begin(), entries.end(), [pid](const platform::ProcessEntry& e) { return e.pid == pid; });
  };
  ASSERT_NE(find(busy.pid()), entries.end());
  EXPECT_EQ(find(busy.pid())->uid, geteuid());
  ASSERT_NE(find(getpid()), entries.end());

  platform::ProcessTimes first, second;
  ASSERT_TRUE(source.ReadTimes(busy.pid(), &first));
  EXPECT_TRUE(testwait::PollUntil([&] {
    return source.ReadTimes(busy.pid(), &second) && second.cpuTimeNs > first.cpuTimeNs;
  })) << "a spinning child uses CPU time";
  EXPECT_EQ(second.startTime, first.startTime);
  EXPECT_GT(source.ReadResidentKb(busy.pid()), 0);
  EXPECT_GT(second.residentKb, 0);
  EXPECT_EQ(source.ReadExecutable(busy.pid()), copy) << "without the kernel's deleted mark";
  EXPECT_EQ(source.ReadShortName(busy.pid()), "doomed child");

  kill(busy.pid(), SIGKILL);
  ASSERT_TRUE(busy.WaitForExit());
  platform::ProcessTimes gone;
  EXPECT_FALSE(source.ReadTimes(busy.pid(), &gone));
  EXPECT_EQ(source.ReadResidentKb(busy.pid()), 0);
  EXPECT_EQ(source.ReadExecutable(busy.pid()), "");
}

TEST(ProcessSamplingTest, MonotonicClockNeverGoesBack) {
  platform::SystemMonotonicClock clock;
  uint64_t last = clock.NowNs();
  for (int i = 0; i < 1000; ++i) {
    const uint64_t now = clock.NowNs();
    ASSERT_GE(now, last);
    last = now;
  }
}

}  // namespace
