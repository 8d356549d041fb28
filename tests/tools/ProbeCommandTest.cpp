// The probe as scripts run it: its command line and exit codes are fixed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>

#include "ProbeFormat.h"
#include "TestEnv.h"

namespace {

class ProbeCommandTest : public ::testing::Test {
 protected:
  std::string Probe() {
    return testenv::BuildBundle() + "/Contents/MacOS/brevox-probe";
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
               // Only a duplicate clean takes the scan's lines.
               {"clean 6 --groups /tmp/scan.txt", 2},
               {"scan 5 /tmp --groups /tmp/scan.txt", 2},
               {"clean 5 --groups", 2},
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

// The duplicate scan and its clean as two runs of the probe: the clean's
// process holds no group of its own. Without the scan's lines it deletes no
// duplicate; with them, a copy goes only while its kept file, reached
// without a link below the folder, still holds the same bytes.
TEST_F(ProbeCommandTest, ADuplicateCleanInAnotherProcessNeedsTheScansGroup) {
  const std::string dups = m_env.home() + "/Dups";
  const std::string kept = dups + "/x/contract.pdf", copy = dups + "/y/contract.pdf";
  const std::string content(30000, 'c');
  struct Case {
    const char* name;
    std::function<void()> change;
    bool withGroups;
    const char* result;
    bool copyLeft;
  } cases[] = {
      {"unchanged, the scan's lines not given", [] {}, false, "-4", true},
      {"unchanged, the scan's lines given", [] {}, true, "0", false},
      {"the kept file changed", [&] { testenv::WriteFile(kept, std::string(30000, 'd')); }, true, "-3", true},
      {"the kept file's folder now a link to the copy's",
       [&] {
         ASSERT_EQ(::rename((dups + "/x").c_str(), (m_env.root() + "/x-old").c_str()), 0);
         ASSERT_EQ(::symlink((dups + "/y").c_str(), (dups + "/x").c_str()), 0);
       },
       true, "-3", true},
      {"the kept file changed, the scan's lines not given",
       [&] { testenv::WriteFile(kept, std::string(30000, 'd')); }, false, "-4", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testenv::RemoveTree(dups);
    testenv::RemoveTree(m_env.root() + "/x-old");
    testenv::WriteFile(kept, content);
    testenv::WriteFile(copy, content);
    const struct timespec longAgo[2] = {{1000, 0}, {1000, 0}};  // accessed longest ago: the file that stays
    ASSERT_EQ(::utimensat(AT_FDCWD, kept.c_str(), longAgo, AT_SYMLINK_NOFOLLOW), 0);

    int status = -1;
    const std::string scan = Run("scan 5 '" + dups + "' --no-progress", &status);
    ASSERT_EQ(status, 0) << Stderr();
    testenv::WriteFile(m_env.root() + "/scan.txt", scan);
    std::string copyLine;
    std::istringstream lines(scan);
    for (std::string line; std::getline(lines, line);) {
      ST_ItemInfo item;
      ST_BaseData data;
      std::string error;
      if (probe::ParseItem(line, &item, &data, &error) && data.nFlag == 1) copyLine = line;
    }
    ASSERT_NE(copyLine.find("\t" + copy), std::string::npos) << scan;

    c.change();
    const std::string out =
        Run(std::string("clean 5") + (c.withGroups ? " --groups '" + m_env.root() + "/scan.txt'" : ""), &status,
            copyLine + "\n");
    EXPECT_EQ(status, 0) << Stderr();
    EXPECT_EQ(out, std::string("CLEAN\t") + c.result + "\t" + copy + "\n") << Stderr();
    EXPECT_EQ(testenv::Exists(copy), c.copyLeft);
    if (c.copyLeft) {
      EXPECT_EQ(testenv::ReadFile(copy), content) << "the last copy of these bytes stays";
    }
  }
}

}  // namespace
