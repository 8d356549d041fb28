// System tools are asked for file facts the engine acts on; a lost line of
// output, a hung tool or an argument read by a shell would turn into wrong
// or dangerous cleaning.
#include <gtest/gtest.h>

#include <platform/ToolRunner.h>

#include <TestEnv.h>
#include <TestWait.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

// Sets or clears an environment variable for one test and restores it.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::optional<std::string>& value) : m_name(name) {
    if (const char* old = getenv(name)) m_old = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (m_old)
      setenv(m_name, m_old->c_str(), 1);
    else
      unsetenv(m_name);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* m_name;
  std::optional<std::string> m_old;
};

void WriteTool(const std::string& path, const std::string& content, mode_t mode = 0755) {
  testenv::WriteFile(path, content);
  ASSERT_EQ(chmod(path.c_str(), mode), 0);
}

class ToolRunnerTest : public ::testing::Test {
 protected:
  // Fake tools in the tests' own folders must not leak in from the caller.
  ScopedEnv m_noToolDir{platform::kEnvToolDir, std::nullopt};
  testenv::TempDir m_tmp;
};

TEST_F(ToolRunnerTest, OutputErrorOutputAndExitStatusAreKeptApart) {
  platform::ToolResult echo = platform::RunTool("echo", {"hello", "world"}, testwait::kHangMs);
  ASSERT_TRUE(echo.started) << echo.failure;
  EXPECT_EQ(echo.exitStatus, 0);
  EXPECT_FALSE(echo.timedOut);
  EXPECT_EQ(echo.output, "hello world\n");
  EXPECT_EQ(echo.errorOutput, "");
  EXPECT_EQ(echo.failure, "");

  platform::ToolResult mixed =
      platform::RunTool("sh", {"-c", "printf out; printf err >&2; exit 3"}, testwait::kHangMs);
  ASSERT_TRUE(mixed.started) << mixed.failure;
  EXPECT_EQ(mixed.output, "out");
  EXPECT_EQ(mixed.errorOutput, "err");
  EXPECT_EQ(mixed.exitStatus, 3);

  platform::ToolResult no = platform::RunTool("false", {}, testwait::kHangMs);
  ASSERT_TRUE(no.started);
  EXPECT_EQ(no.exitStatus, 1);

  platform::ToolResult killed = platform::RunTool("sh", {"-c", "kill -TERM $$"}, testwait::kHangMs);
  ASSERT_TRUE(killed.started);
  EXPECT_EQ(killed.exitStatus, 128 + SIGTERM);
  EXPECT_FALSE(killed.timedOut);
}

TEST_F(ToolRunnerTest, ArgumentsReachTheToolUntouchedByAnyShell) {
  const std::string marker = m_tmp.path() + "/X";
  const std::vector<std::string> args = {
      "two words", "it's", "\"quoted\"", "a;b", "$(touch " + marker + ")", "`touch " + marker + "`",
      "*",         "",     "$HOME",      "line\nbreak", "> " + marker,
  };
  std::vector<std::string> argv = {"[%s]"};
  argv.insert(argv.end(), args.begin(), args.end());
  platform::ToolResult r = platform::RunTool("printf", argv, testwait::kHangMs);
  ASSERT_TRUE(r.started) << r.failure;
  std::string expected;
  for (const std::string& a : args) expected += "[" + a + "]";
  EXPECT_EQ(r.output, expected);
  EXPECT_FALSE(testenv::Exists(marker)) << "an argument was run by a shell";
}

TEST_F(ToolRunnerTest, InputIsWrittenToTheToolsStandardInput) {
  platform::ToolResult small = platform::RunTool("cat", {}, testwait::kHangMs, "first line\nsecond line\n");
  ASSERT_TRUE(small.started);
  EXPECT_EQ(small.output, "first line\nsecond line\n");

  // More than any pipe holds, in both directions at once.
  std::string big(3 * 1024 * 1024, '\0');
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('a' + i % 26);
  platform::ToolResult echoed = platform::RunTool("cat", {}, testwait::kHangMs, big);
  ASSERT_TRUE(echoed.started);
  EXPECT_EQ(echoed.exitStatus, 0);
  EXPECT_TRUE(echoed.output == big) << "got " << echoed.output.size() << " of " << big.size() << " bytes";

  // A tool that never reads its input must not take this process down with
  // SIGPIPE, and the thread's signal mask must be as it was.
  platform::ToolResult ignored = platform::RunTool("true", {}, testwait::kHangMs, big);
  ASSERT_TRUE(ignored.started);
  EXPECT_EQ(ignored.exitStatus, 0);
  sigset_t mask;
  ASSERT_EQ(pthread_sigmask(SIG_BLOCK, nullptr, &mask), 0);
  EXPECT_FALSE(sigismember(&mask, SIGPIPE));
}

TEST_F(ToolRunnerTest, LargeOutputOnBothStreamsIsCapturedWhole) {
  platform::ToolResult r = platform::RunTool(
      "sh", {"-c", "head -c 5000000 /dev/zero; head -c 3000000 /dev/zero >&2; head -c 1000 /dev/zero"},
      testwait::kHangMs);
  ASSERT_TRUE(r.started);
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_EQ(r.output.size(), 5001000u);
  EXPECT_EQ(r.errorOutput.size(), 3000000u);
  EXPECT_TRUE(std::all_of(r.output.begin(), r.output.end(), [](char c) { return c == '\0'; }));
}

TEST_F(ToolRunnerTest, OutputBeyondTheCapIsDroppedWithoutStoppingTheTool) {
  const std::string bytes = std::to_string(platform::kToolOutputCap + 1024 * 1024);
  platform::ToolResult r = platform::RunTool("head", {"-c", bytes, "/dev/zero"}, testwait::kHangMs);
  ASSERT_TRUE(r.started);
  EXPECT_EQ(r.exitStatus, 0) << "the tool wrote everything it had";
  EXPECT_EQ(r.output.size(), platform::kToolOutputCap);
}

TEST_F(ToolRunnerTest, ToolThatOutlivesItsTimeOutIsKilledAndReaped) {
  // The tool would run far longer than the test waits for its time-out.
  platform::ToolResult r = platform::RunTool("sleep", {std::to_string(testwait::kHangMs / 1000)}, 200);
  ASSERT_TRUE(r.started);
  EXPECT_TRUE(r.timedOut);
  EXPECT_EQ(r.exitStatus, 128 + SIGKILL);
  // No child is left to reap, so no zombie either.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST_F(ToolRunnerTest, ToolsThatCannotStartAreClearFailures) {
  WriteTool(m_tmp.path() + "/not-executable", "#!/bin/sh\necho ran\n", 0644);
  // No "#!" line: only a shell would run it, and no shell is used.
  WriteTool(m_tmp.path() + "/no-interpreter", "echo ran\n");
  const struct {
    std::string tool;
    std::string failureMentions;
  } cases[] = {
      {"brevox-no-such-tool", "tool not found: brevox-no-such-tool"},
      {m_tmp.path() + "/missing", "tool not found"},
      {m_tmp.path() + "/not-executable", "tool not found"},
      {m_tmp.path(), "tool not found"},
      {"", "tool not found"},
      {m_tmp.path() + "/no-interpreter", "cannot start"},
  };
  for (const auto& c : cases) {
    platform::ToolResult r = platform::RunTool(c.tool, {}, testwait::kHangMs);
    EXPECT_FALSE(r.started) << c.tool;
    EXPECT_NE(r.failure.find(c.failureMentions), std::string::npos) << c.tool << ": " << r.failure;
    EXPECT_EQ(r.output, "") << c.tool;
  }
}

TEST_F(ToolRunnerTest, ToolDirectoryWinsOverPath) {
  const std::string first = m_tmp.path() + "/first";
  const std::string second = m_tmp.path() + "/second";
  WriteTool(first + "/ls", "#!/bin/sh\necho not me\n", 0644);  // not executable: passed over
  WriteTool(second + "/ls", "#!/bin/sh\necho \"fake ls $*\"\n");
  EXPECT_NE(platform::ResolveTool("ls"), second + "/ls");
  EXPECT_FALSE(platform::ResolveTool("ls").empty()) << "found on PATH";

  ScopedEnv toolDir(platform::kEnvToolDir, "::" + first + ":" + second + "/");
  EXPECT_EQ(platform::ResolveTool("ls"), second + "/ls");
  platform::ToolResult r = platform::RunTool("ls", {"-l", "/"}, testwait::kHangMs);
  ASSERT_TRUE(r.started) << r.failure;
  EXPECT_EQ(r.output, "fake ls -l /\n");
  EXPECT_EQ(platform::ResolveTool("brevox-no-such-tool"), "");
  EXPECT_EQ(platform::ResolveTool("/bin/sh"), "/bin/sh") << "a path is used as it is";
}

}  // namespace

namespace {

// As root, a tool is taken only from folders no other user can change, and
// $PATH (which whoever started the process set) is not searched.
TEST_F(ToolRunnerTest, RootRunsOnlyToolsNoOtherUserCanReplace) {
  if (geteuid() != 0) GTEST_SKIP() << "the rule is root's";
  const std::string open = m_tmp.path() + "/open";
  const std::string safe = m_tmp.path() + "/safe";
  const std::string theirs = m_tmp.path() + "/theirs";
  WriteTool(open + "/brevox-fake-tool", "#!/bin/sh\necho open\n");
  WriteTool(safe + "/brevox-fake-tool", "#!/bin/sh\necho safe\n");
  WriteTool(theirs + "/brevox-fake-tool", "#!/bin/sh\necho theirs\n");
  ASSERT_EQ(chmod(open.c_str(), 0777), 0);
  ASSERT_EQ(chmod(safe.c_str(), 0755), 0);
  ASSERT_EQ(chown((theirs + "/brevox-fake-tool").c_str(), 65534, 65534), 0);
  {
    ScopedEnv toolDir(platform::kEnvToolDir, open + ":" + theirs + ":" + safe);
    EXPECT_EQ(platform::ResolveTool("brevox-fake-tool"), safe + "/brevox-fake-tool");
  }
  ScopedEnv path("PATH", open + ":" + safe);
  EXPECT_EQ(platform::ResolveTool("brevox-fake-tool"), "") << "PATH is not searched as root";
  EXPECT_EQ(platform::ResolveTool(open + "/brevox-fake-tool"), "") << "nor a tool named by a path anyone may change";
  EXPECT_FALSE(platform::ResolveTool("sh").empty()) << "the system's own tools are found";
}

}  // namespace
