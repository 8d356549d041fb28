// Each program of the bundle answers --help and --version on the command
// line, as an ordinary user without a display, and ends at once: the usage
// in a Linux user's words, or its name and version; nothing else starts
// (no window, no socket, no engine).
//
// Run as a throw-away user when the test runs as root (the task server must
// answer a user too); skipped for a program the build did not make.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "OtherUser.h"
#include "TestEnv.h"

namespace {

struct Answer {
  int status = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (testenv::OtherUser::Available()) {
      ASSERT_EQ(chmod(m_tmp.path().c_str(), 0755), 0);
      m_asUser = m_user.Create("bxcli", m_tmp.path() + "/home");
      ASSERT_TRUE(m_asUser);
    }
  }

  // The program's answer to its arguments (none has a blank or a quote),
  // without a display, the variables given added to its environment.
  Answer Ask(const std::string& program, const std::string& arguments, const std::vector<std::string>& variables = {}) {
    const std::string path = testenv::BuildBundle() + "/Contents/MacOS/" + program;
    std::vector<std::string> environment = {"PATH=/usr/bin:/bin", "HOME=" + m_tmp.path() + "/home"};
    environment.insert(environment.end(), variables.begin(), variables.end());
    const std::string errors = m_tmp.path() + "/home/stderr.txt";
    if (m_asUser) {
      const testenv::OtherUser::Ran ran =
          m_user.Run({"/bin/sh", "-c", "exec \"$0\" $1 2>\"$2\"", path, arguments, errors}, environment);
      return {ran.status, ran.out, testenv::ReadFile(errors)};
    }
    testenv::MakeDirs(m_tmp.path() + "/home");
    std::string command = "env -i";
    for (const std::string& variable : environment) command += " '" + variable + "'";
    int status = -1;
    const std::string out = testenv::RunCommand(command + " '" + path + "' " + arguments + " 2>'" + errors + "'", &status);
    return {status, out, testenv::ReadFile(errors)};
  }

  testenv::TempDir m_tmp;
  testenv::OtherUser m_user;
  bool m_asUser = false;
};

TEST_F(CommandLineTest, EachProgramPrintsItsUsageAndVersionAndEnds) {
  const struct {
    const char* program;
    const char* usage;  // a word of its usage line
  } programs[] = {
      {"Ostrel", "Ostrel [options]"},
      {"Scanvoy", "Usage: Scanvoy"},
      {"brevox-probe", "usage: brevox-probe scan TYPE"},
      {"brevox-launchctl", "usage: brevox-launchctl list"},
  };
  for (const auto& p : programs) {
    SCOPED_TRACE(p.program);
    if (!testenv::Exists(testenv::BuildBundle() + "/Contents/MacOS/" + p.program)) {
      ADD_FAILURE() << "not built";
      continue;
    }
    for (const char* help : {"--help", "-h"}) {
      const Answer answer = Ask(p.program, help);
      EXPECT_EQ(answer.status, 0) << help << ": " << answer.out << answer.err;
      EXPECT_NE(answer.out.find(p.usage), std::string::npos) << help << ": " << answer.out;
      EXPECT_EQ(answer.err, "") << help;
      // Linux words: no macOS property list as the argument, no bundle of
      // the Mac, and nothing the program would say had it started.
      for (const char* foreign : {"PLIST", " Mac ", "Mac.", "launchd", "Permission denied", "cannot create"})
        EXPECT_EQ(answer.out.find(foreign), std::string::npos) << foreign << " in:\n" << answer.out;
    }
    const Answer version = Ask(p.program, "--version");
    EXPECT_EQ(version.status, 0) << version.out;
    EXPECT_EQ(version.out, std::string(p.program) + " " + BREVOX_VERSION + "\n");
  }
}

// An argument no program knows is a usage error, not a start: the usage on
// standard error, status 2. Ostrel's usage names the program, not the path
// it was started by, and Qt's --help-all is no option of its.
TEST_F(CommandLineTest, AnUnknownArgumentIsAUsageError) {
  const struct {
    const char* program;
    const char* arguments;
  } cases[] = {
      {"Scanvoy", "--frobnicate"},          {"brevox-probe", "--frobnicate"},
      {"brevox-launchctl", "--frobnicate"}, {"Ostrel", "--bogus"},
      {"Ostrel", "--help-all"},             {"Ostrel", "-platform offscreen --bogus"},
      {"Ostrel", "somefile"},               {"Ostrel", "-display"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.arguments);
    const Answer answer = Ask(c.program, c.arguments);
    EXPECT_EQ(answer.status, 2) << answer.out << answer.err;
    EXPECT_NE(answer.err.find("sage: "), std::string::npos) << answer.err;
    EXPECT_EQ(answer.out, "");
    if (std::string(c.program) == "Ostrel") {
      EXPECT_NE(answer.err.find("Usage: Ostrel [options]\n"), std::string::npos) << answer.err;
      EXPECT_EQ(answer.err.find("/Contents/MacOS"), std::string::npos) << answer.err;
    }
  }
}

// Without a display to show its window on, Ostrel says so and ends with
// status 1, where Qt would abort it; Qt's own options are its, and -display
// names the display it tries.
TEST_F(CommandLineTest, OstrelWithoutADisplaySaysSoAndEnds) {
  const struct {
    const char* arguments;
    std::vector<std::string> variables;
    const char* says;
  } cases[] = {
      {"", {}, "Ostrel: cannot show its window: there is no display (DISPLAY is not set)"},
      {"-style fusion -reverse", {}, "there is no display (DISPLAY is not set)"},
      {"-display :65000", {}, "the X display \":65000\" cannot be opened"},
      {"--display=:65001", {}, "the X display \":65001\" cannot be opened"},
      {"", {"DISPLAY=:65002"}, "the X display \":65002\" cannot be opened"},
      {"-platform wayland", {"XDG_RUNTIME_DIR=/nonexistent"}, "the Wayland display \"/nonexistent/wayland-0\""},
      {"", {"QT_QPA_PLATFORM=wayland;xcb", "WAYLAND_DISPLAY=/nonexistent/w"},
       "the Wayland display \"/nonexistent/w\" cannot be reached (No such file or directory); there is no display"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Answer answer = Ask("Ostrel", c.arguments, c.variables);
    EXPECT_EQ(answer.status, 1) << answer.out << answer.err;
    EXPECT_NE(answer.err.find(c.says), std::string::npos) << answer.err;
    EXPECT_EQ(answer.out, "");
  }
}

// The task server's usage names the variable that moves its sockets, as
// settings.md does; the launchctl tool says what it does on Linux before it
// speaks of a copied macOS home.
TEST_F(CommandLineTest, UsagesSayWhatALinuxUserNeedsFirst) {
  const Answer server = Ask("Scanvoy", "--help");
  EXPECT_NE(server.out.find("BREVOX_TASK_SOCKET_DIR"), std::string::npos) << server.out;
  EXPECT_NE(server.out.find("/run/Ostrel/<uid>/zxRootTaskCommand"), std::string::npos) << server.out;
  const Answer launchctl = Ask("brevox-launchctl", "--help");
  const size_t onLinux = launchctl.out.find("On Linux it starts, stops and switches nothing");
  ASSERT_NE(onLinux, std::string::npos) << launchctl.out;
  EXPECT_LT(onLinux, launchctl.out.find("macOS")) << launchctl.out;
}

}  // namespace
