// The probe as scripts run it: its command line and exit codes are fixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "TestEnv.h"

namespace {

class ProbeCommandTest : public ::testing::Test {
 protected:
  std::string Probe() {
    const char* bundle = std::getenv("BREVOX_BUNDLE_BUILD_DIR");
    return std::string(bundle ? bundle : "") + "/Contents/MacOS/brevox-probe";
  }
  // Runs the probe against the fixture (its log goes to the fixture bundle).
  std::string Run(const std::string& args, int* status, const std::string& input = "") {
    std::string cmd = "BREVOX_BUNDLE_DIR='" + m_env.bundle() + "' HOME='" + m_env.home() + "' BREVOX_SYSROOT='" +
                      m_env.sysroot() + "' BREVOX_TASK_SOCKET='" + m_env.root() + "/no-server.sock' " +
                      "BREVOX_CLIENT_CONNECT_TRIES=1 BREVOX_CLIENT_CONNECT_PAUSE_MS=0 ";
    if (!input.empty()) {
      testenv::WriteFile(m_env.root() + "/stdin.txt", input);
      cmd = "cat '" + m_env.root() + "/stdin.txt' | " + cmd;
    }
    return testenv::RunCommand(cmd + "'" + Probe() + "' " + args + " 2>'" + m_env.root() + "/stderr.txt'", status);
  }
  std::string Stderr() { return testenv::ReadFile(m_env.root() + "/stderr.txt"); }
  testenv::FixtureEnv m_env;
};

TEST_F(ProbeCommandTest, ScanPrintsBeginAndEndWithResultAndType) {
  struct Case {
    const char* args;
    const char* expected;
  } cases[] = {
      {"scan 6 --no-progress", "BEGIN\nEND\t0\t6\n"},
      {"scan 4 --no-progress", "BEGIN\nEND\t0\t4\n"},
      {"scan 5 --no-progress --user-dir /Users/x", "BEGIN\nEND\t0\t5\n"},
      // No task server: one END with the client's code and no BEGIN.
      {"scan 0 --root", "END\t-10000\t0\n"},
  };
  for (const Case& c : cases) {
    int status = -1;
    EXPECT_EQ(Run(c.args, &status), c.expected) << c.args << "\n" << Stderr();
    EXPECT_EQ(status, 0) << c.args;
  }
}

TEST_F(ProbeCommandTest, BadArgumentsAndMissingLibraryFail) {
  struct Case {
    const char* args;
    int status;
  } cases[] = {{"", 2},
               {"scan", 2},
               {"scan x", 2},
               {"list 0", 2},
               {"scan 0 --bogus", 2},
               // Types the usage does not list never reach the engine (it
               // would run a junk scan for them).
               {"scan 2", 2},
               {"scan 7", 2},
               {"scan 9", 2},
               {"scan -1", 2},
               {"clean 7", 2},
               // Only the duplicate finder takes a folder.
               {"scan 6 /tmp", 2},
               {"scan 0 /tmp --no-progress", 2},
               {"scan 0 --lib /nonexistent/libBrevoxCore.so", 3}};
  for (const Case& c : cases) {
    int status = -1;
    std::string out = Run(c.args, &status);
    EXPECT_EQ(status, c.status) << c.args;
    EXPECT_EQ(out, "") << c.args << ": nothing ran";
    EXPECT_FALSE(Stderr().empty()) << c.args << ": a clear message";
  }
  int status = -1;
  Run("scan 6 /tmp", &status);
  EXPECT_NE(Stderr().find("takes no FOLDER"), std::string::npos) << Stderr();
}

TEST_F(ProbeCommandTest, CleanSkipsProgressRecordsAndMalformedLines) {
  std::string target = m_env.home() + "/Downloads/big.iso";
  testenv::WriteFile(target, "x");
  std::string input = "BEGIN\n"
                      "ITEM\t6\t1000\t2000\t3000\t0\t0\t0\t1\t\t\t" + m_env.home() + "\n"
                      "ITEM\tgarbage\n"
                      "ITEM\t6\t1024\t2000\t3000\t1\t0\t0\t0\t\tbig.iso\t" + target + "\n"
                      "END\t0\t6\n";
  int status = -1;
  std::string out = Run("clean 6", &status, input);
  EXPECT_EQ(status, 0);
  // Exactly one item reaches the scanner: never the walked home folder.
  EXPECT_EQ(out.find(m_env.home() + "\n"), std::string::npos) << out;
  ASSERT_EQ(out.rfind("CLEAN\t", 0), 0u) << out;
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  EXPECT_NE(out.find("\t" + target + "\n"), std::string::npos) << out;
  EXPECT_TRUE(testenv::Exists(m_env.home())) << "the home folder must survive";
  std::string err = Stderr();
  EXPECT_NE(err.find("progress record"), std::string::npos) << err;
  EXPECT_NE(err.find("line 3 skipped"), std::string::npos) << err;
}

}  // namespace
