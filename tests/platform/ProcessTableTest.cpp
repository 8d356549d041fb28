// The browser scanners skip their work while the browser runs, so a wrong
// answer here either deletes files of a running browser or never cleans.
// The tests run copies of sleep under chosen names; each name carries this
// test's pid so that parallel test processes never see each other's copies.
#include <gtest/gtest.h>

#include <platform/ProcessTable.h>

#include <NamedProcess.h>
#include <OtherUser.h>
#include <TestEnv.h>
#include <TestWait.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using NamedSleeper = testenv::NamedProcess;
using testenv::SleepBinary;

class ProcessTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (SleepBinary().empty()) GTEST_SKIP() << "no sleep program to copy";
  }
  std::string Unique(const std::string& prefix) const { return prefix + std::to_string(getpid()); }
  testenv::TempDir m_tmp;
};

TEST_F(ProcessTableTest, ExecutableNameMatchesExactlyAndOnlyWhileRunning) {
  const std::string safari = Unique("Safari");
  const std::string agentName = safari + "Agent";
  NamedSleeper agent(m_tmp.path(), agentName);
  ASSERT_TRUE(agent.running());
  EXPECT_TRUE(platform::IsExecutableRunning(agentName));
  EXPECT_FALSE(platform::IsExecutableRunning(safari)) << "a helper whose name starts with it is not the program";

  NamedSleeper app(m_tmp.path(), safari);
  ASSERT_TRUE(app.running());
  EXPECT_TRUE(platform::IsExecutableRunning(safari));
  std::string lower = safari;
  lower[0] = 's';
  EXPECT_FALSE(platform::IsExecutableRunning(lower)) << "case counts";
  EXPECT_FALSE(platform::IsExecutableRunning(safari.substr(0, safari.size() - 1))) << "length counts";
  EXPECT_FALSE(platform::IsExecutableRunning(""));

  app.Stop();
  EXPECT_FALSE(platform::IsExecutableRunning(safari));
  EXPECT_TRUE(platform::IsExecutableRunning(agentName));
}

// A test's running checks see only what it started: a look-alike started by
// another process (here a child's child, standing for a browser on the
// desktop) is not running for it, nor is anyone else's process.
TEST_F(ProcessTableTest, ChecksSeeOnlyTheProcessesTheTestStartedAndTheUsersOwn) {
  const std::string name = Unique("Google Chrome ");
  const std::string path = m_tmp.path() + "/" + name;
  ASSERT_TRUE(fs::copy_file(SleepBinary(), path));
  fs::permissions(path, fs::perms::owner_all);
  // Started through a shell: its parent is the shell, not this process.
  const std::string started = m_tmp.path() + "/started";
  ASSERT_EQ(std::system(("( '" + path + "' 120 & echo $! > '" + started + "' )").c_str()), 0);
  ASSERT_TRUE(testwait::PollUntil([&] { return !testenv::ReadFile(started).empty(); }));
  const pid_t outsider = static_cast<pid_t>(std::stol(testenv::ReadFile(started)));
  struct Kill {
    pid_t pid;
    ~Kill() { kill(pid, SIGKILL); }
  } killOutsider{outsider};

  setenv("BREVOX_TEST_PROCESS_PARENT", "", 1);
  // The shell knows the pid once it forked, before the child runs the copy.
  EXPECT_TRUE(testwait::PollUntil([&] { return platform::IsExecutableRunning(name); }))
      << "the machine's list holds it";
  testenv::OnlyOwnProcessesRun();
  EXPECT_FALSE(platform::IsExecutableRunning(name)) << "not started by this test";
  NamedSleeper own(m_tmp.path() + "/own", name);
  ASSERT_TRUE(own.running());
  EXPECT_TRUE(platform::IsExecutableRunning(name)) << "started by this test";

  // A list of the test's own: another user's process of that name does not
  // count for a user, only for a thread acting as root.
  platform::ProcessInfo other;
  other.pid = 1;
  other.uid = static_cast<long>(getuid()) + 1;
  other.exeName = name + "x";
  platform::SetProcessListSource([&] { return std::vector<platform::ProcessInfo>{other}; });
  EXPECT_EQ(platform::IsExecutableRunning(other.exeName), getuid() == 0);
  EXPECT_FALSE(platform::IsExecutableRunning(name)) << "the source replaces the machine's list";
  platform::SetProcessListSource(nullptr);
}

TEST_F(ProcessTableTest, ShortNameIsTheKernelsFirstFifteenBytes) {
  const std::string longName = Unique("LongProgram") + "WithSuffix";
  ASSERT_GT(longName.size(), 15u);
  const std::string shortName = longName.substr(0, 15);
  NamedSleeper proc(m_tmp.path(), longName);
  ASSERT_TRUE(proc.running());

  EXPECT_TRUE(platform::IsShortNameRunning(shortName));
  EXPECT_FALSE(platform::IsShortNameRunning(longName));
  EXPECT_TRUE(platform::IsExecutableRunning(longName));
  EXPECT_FALSE(platform::IsExecutableRunning(shortName));
  EXPECT_FALSE(platform::IsShortNameRunning(""));

  proc.Stop();
  EXPECT_FALSE(platform::IsShortNameRunning(shortName));
}

TEST_F(ProcessTableTest, ListingDescribesEachProcess) {
  const std::string name = Unique("Lister");
  NamedSleeper proc(m_tmp.path(), name);
  ASSERT_TRUE(proc.running());
  const std::string realPath = fs::canonical(proc.path()).string();

  bool sawChild = false, sawSelf = false;
  for (const platform::ProcessInfo& p : platform::ListProcesses()) {
    if (p.pid == proc.pid()) {
      sawChild = true;
      EXPECT_EQ(p.exePath, realPath);
      EXPECT_EQ(p.exeName, name);
      EXPECT_EQ(p.shortName, name);
    }
    if (p.pid == getpid()) {
      sawSelf = true;
      EXPECT_FALSE(p.exeName.empty()) << "a process may read its own executable";
    }
    EXPECT_EQ(p.shortName.find('\n'), std::string::npos);
  }
  EXPECT_TRUE(sawChild);
  EXPECT_TRUE(sawSelf);
}

TEST_F(ProcessTableTest, ProgramDeletedWhileRunningStillCounts) {
  const std::string name = Unique("Deleted");
  NamedSleeper proc(m_tmp.path(), name);
  ASSERT_TRUE(proc.running());
  const std::string realPath = fs::canonical(proc.path()).string();
  ASSERT_EQ(unlink(proc.path().c_str()), 0);

  EXPECT_TRUE(platform::IsExecutableRunning(name));
  const std::vector<platform::ProcessInfo> all = platform::ListProcesses();
  auto it = std::find_if(all.begin(), all.end(), [&](const platform::ProcessInfo& p) { return p.pid == proc.pid(); });
  ASSERT_NE(it, all.end());
  EXPECT_EQ(it->exePath, realPath) << "the kernel's \" (deleted)\" mark is not part of the path";
}

TEST_F(ProcessTableTest, OwnerAndPathOfEachProcess) {
  const std::string name = Unique("Owned");
  NamedSleeper proc(m_tmp.path(), name, "/opt/Claimed/Name");
  ASSERT_TRUE(proc.running());
  const std::vector<platform::ProcessInfo> all = platform::ListProcesses();
  auto it = std::find_if(all.begin(), all.end(), [&](const platform::ProcessInfo& p) { return p.pid == proc.pid(); });
  ASSERT_NE(it, all.end());
  EXPECT_EQ(it->uid, static_cast<long>(geteuid()));
  // The executable is readable, so the command line is not consulted.
  EXPECT_EQ(it->cmdlinePath, "");
  EXPECT_EQ(platform::ProcessPath(*it), fs::canonical(proc.path()).string());

  platform::ProcessInfo unreadable;
  unreadable.cmdlinePath = "/opt/Ostrel.app/Contents/MacOS/Scanvoy";
  EXPECT_EQ(platform::ProcessPath(unreadable), unreadable.cmdlinePath);
}

TEST_F(ProcessTableTest, TerminateEndsOnlyTheExactName) {
  const std::string name = Unique("Feedback");
  NamedSleeper exact(m_tmp.path() + "/a", name);
  NamedSleeper longer(m_tmp.path(), "My" + name + "Tool");
  NamedSleeper prefix(m_tmp.path(), name + "Helper");
  NamedSleeper blank(m_tmp.path(), name + " Tool");
  NamedSleeper dash(m_tmp.path(), "-" + name);
  ASSERT_TRUE(exact.running() && longer.running() && prefix.running() && blank.running() && dash.running());

  EXPECT_EQ(platform::TerminateProcessesNamed(name), 1);
  EXPECT_EQ(exact.WaitForEnd(), SIGTERM);
  EXPECT_FALSE(longer.Ended());
  EXPECT_FALSE(prefix.Ended());
  EXPECT_FALSE(blank.Ended());
  EXPECT_FALSE(dash.Ended());

  // A name holding a blank is one name; one starting with "-" is a name too.
  EXPECT_EQ(platform::TerminateProcessesNamed(name + " Tool"), 1);
  EXPECT_EQ(blank.WaitForEnd(), SIGTERM);
  EXPECT_EQ(platform::TerminateProcessesNamed("-" + name), 1);
  EXPECT_EQ(dash.WaitForEnd(), SIGTERM);
  EXPECT_FALSE(longer.Ended());
  EXPECT_EQ(platform::TerminateProcessesNamed(""), 0);
  EXPECT_EQ(platform::TerminateProcessesNamed(Unique("Nobody")), 0);
}

// Chrome for Linux is known by its path: only a process whose executable is
// exactly that file ends, not a copy of it elsewhere nor a spelling of the
// path through another folder; another user's process running the very same
// file is left alone, and so is this process when it runs the file.
TEST_F(ProcessTableTest, TerminateAtPathEndsOnlyTheUsersProcessesOfThatExactFile) {
  const std::string name = Unique("chrome");
  NamedSleeper exact(m_tmp.path() + "/opt/chrome", name);
  NamedSleeper copy(m_tmp.path() + "/opt/chrome-beta", name);
  NamedSleeper longer(m_tmp.path() + "/opt/chrome", name + "_crashpad");
  ASSERT_TRUE(exact.running() && copy.running() && longer.running());
  const std::string path = fs::canonical(exact.path()).string();

  testenv::OtherUser other;
  pid_t theirs = -1;
  if (testenv::OtherUser::Available() && other.Create("brvxterm", m_tmp.path() + "/home")) {
    for (const std::string& dir : {m_tmp.path(), m_tmp.path() + "/opt", m_tmp.path() + "/opt/chrome"})
      ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
    ASSERT_EQ(chmod(path.c_str(), 0755), 0);
    ASSERT_TRUE(other.Start({path, "120"}, {}));
    theirs = other.Started().back();
    // Until it has run the file it is still a copy of this test program.
    ASSERT_TRUE(testwait::PollUntil([&] {
      char buf[4096];
      const ssize_t n = readlink(("/proc/" + std::to_string(theirs) + "/exe").c_str(), buf, sizeof buf);
      return n > 0 && std::string(buf, static_cast<size_t>(n)) == path;
    }));
  }

  EXPECT_EQ(platform::TerminateProcessesAtPath(m_tmp.path() + "/opt/chrome/../chrome/" + name), 0)
      << "the path is compared as written";
  EXPECT_EQ(platform::TerminateProcessesAtPath(path.substr(0, path.size() - 1)), 0);
  EXPECT_EQ(platform::TerminateProcessesAtPath(""), 0);
  EXPECT_EQ(platform::TerminateProcessesAtPath(name), 0) << "a bare name is no path";
  EXPECT_FALSE(exact.Ended());

  EXPECT_EQ(platform::TerminateProcessesAtPath(path), 1);
  EXPECT_EQ(exact.WaitForEnd(), SIGTERM);
  EXPECT_FALSE(copy.Ended());
  EXPECT_FALSE(longer.Ended());
  if (theirs > 0) {
    int status = 0;
    EXPECT_EQ(waitpid(theirs, &status, WNOHANG), 0) << "another user's process runs on";
  }

  // This process, listed as running the file: never signalled (were it, the
  // test would end here).
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self);
  ASSERT_GT(n, 0);
  platform::ProcessInfo me;
  me.pid = static_cast<int>(getpid());
  me.uid = static_cast<long>(getuid());
  me.exePath.assign(self, static_cast<size_t>(n));
  platform::SetProcessListSource([&] { return std::vector<platform::ProcessInfo>{me}; });
  EXPECT_EQ(platform::TerminateProcessesAtPath(me.exePath), 0);
  platform::SetProcessListSource(nullptr);
}

}  // namespace
