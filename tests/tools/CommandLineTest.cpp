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
  std::string out;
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

  // The program's answer to one argument, with standard error joined to
  // its output.
  Answer Ask(const std::string& program, const std::string& argument) {
    const std::string path = testenv::BuildBundle() + "/Contents/MacOS/" + program;
    const std::vector<std::string> environment = {"PATH=/usr/bin:/bin", "HOME=" + m_tmp.path() + "/home"};
    if (m_asUser) {
      const testenv::OtherUser::Ran ran =
          m_user.Run({"/bin/sh", "-c", "exec \"$0\" \"$1\" 2>&1", path, argument}, environment);
      return {ran.status, ran.out};
    }
    int status = -1;
    const std::string out = testenv::RunCommand("env -i PATH=/usr/bin:/bin '" + path + "' " + argument + " 2>&1", &status);
    return {status, out};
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
      EXPECT_EQ(answer.status, 0) << help << ": " << answer.out;
      EXPECT_NE(answer.out.find(p.usage), std::string::npos) << help << ": " << answer.out;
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

// An argument no program knows is a usage error, not a start.
TEST_F(CommandLineTest, AnUnknownArgumentIsAUsageError) {
  for (const char* program : {"Scanvoy", "brevox-probe", "brevox-launchctl"}) {
    const Answer answer = Ask(program, "--frobnicate");
    EXPECT_EQ(answer.status, 2) << program << ": " << answer.out;
    EXPECT_NE(answer.out.find("sage: "), std::string::npos) << program << ": " << answer.out;
  }
}

}  // namespace
