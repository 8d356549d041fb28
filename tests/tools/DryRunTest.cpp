// The dry run of `tools/dev.sh run` on a machine without a display
// (tools/probe-summary.sh): what it tells a person about each scanner, with
// the build's real probe and engine on a fixture home and system root.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "TestEnv.h"

namespace {

class DryRunTest : public ::testing::Test {
 protected:
  static std::string BuiltProbe() {
    return testenv::BuildBundle() + "/Contents/MacOS/brevox-probe";
  }
  // Runs the dry run over the fixture home with `probe` (its log goes to
  // the fixture bundle).
  std::string RunDryRun(const std::string& probe, int* status) {
    const std::string cmd = "BREVOX_BUNDLE_DIR='" + m_env.bundle() + "' HOME='" + m_env.home() +
                            "' BREVOX_SYSROOT='" + m_env.sysroot() + "' BREVOX_TASK_SOCKET='" + m_env.root() +
                            "/no-server.sock' BREVOX_CLIENT_CONNECT_TRIES=1 BREVOX_CLIENT_CONNECT_PAUSE_MS=0 '" +
                            BREVOX_DRY_RUN_SCRIPT + "' '" + probe + "' '" + m_env.home() + "' 2>'" + m_env.root() +
                            "/stderr.txt'";
    return testenv::RunCommand(cmd, status);
  }
  // The line after the one that names a scanner: what it found.
  static std::string FoundBy(const std::string& out, const std::string& scanner) {
    const size_t named = out.find("\n" + scanner + ": ");
    if (named == std::string::npos) return "(no line names " + scanner + ")";
    const size_t start = out.find('\n', named + 1) + 1;
    return out.substr(start, out.find('\n', start) - start);
  }
  testenv::FixtureEnv m_env;
};

// Sizes as the pages write them (steps of 1000, two decimals), counts with
// their thousands marked, and a sentence for each scanner of what it looked
// at; nothing found reads so. Nothing of the fixture goes.
TEST_F(DryRunTest, TellsWhatEachScannerLookedAtAndFoundInSizesForPeople) {
  const std::string sys = m_env.sysroot();
  // Large files: 60 MiB and 70 MiB held on the disk (multiples of any block
  // size), 136,314,880 bytes in all.
  const std::vector<std::string> large = {sys + "/data/vm/disk.img", sys + "/data/films/trip.mkv"};
  testenv::MakeAllocatedFile(large[0], 60LL << 20, 60LL << 20);
  testenv::MakeAllocatedFile(large[1], 70LL << 20, 70LL << 20);
  // Junk: an old log beside its live log, holding 2 MiB.
  testenv::WriteFile(sys + "/var/log/syslog", "live\n");
  testenv::MakeAllocatedFile(sys + "/var/log/syslog.1", 2LL << 20, 2LL << 20);
  // Duplicates: 1,001 pairs of copies in the home, 2,002 files.
  std::vector<std::string> copies;
  for (int i = 0; i < 1001; ++i) {
    const std::string content = "letter " + std::to_string(i) + "\n";
    for (const char* folder : {"/Documents/a/", "/Documents/b/"}) {
      copies.push_back(m_env.home() + folder + std::to_string(i) + ".txt");
      testenv::WriteFile(copies.back(), content);
    }
  }

  int status = -1;
  const std::string out = RunDryRun(BuiltProbe(), &status);
  EXPECT_EQ(status, 0) << out << testenv::ReadFile(m_env.root() + "/stderr.txt");

  EXPECT_EQ(out.rfind("Dry run as ", 0), 0u) << out;
  EXPECT_NE(out.find("nothing is deleted"), std::string::npos) << out;
  struct Case {
    const char* scanner;
    const char* found;
    std::vector<std::string> lookedAt;  // what its sentence names
  } cases[] = {
      {"junk", "  1 item, 2.10 MB", {m_env.home(), sys + "/var/log", sys + "/var/crash", sys + "/var/cache/apt/archives"}},
      {"large files", "  2 items, 136.31 MB", {"50 MiB", "whole disk from " + sys, m_env.home(), "no other mount"}},
      {"duplicate files", "  2,002 items", {"same content in " + m_env.home()}},
      {"extensions", "  nothing found", {m_env.home()}},
      {"applications", "  nothing found", {m_env.home()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scanner);
    const std::string found = FoundBy(out, c.scanner);
    // The duplicates' bytes depend on the file system's blocks: only their count.
    EXPECT_EQ(found.substr(0, std::string(c.found).size()), c.found) << out;
    const size_t named = out.find("\n" + std::string(c.scanner) + ": ");
    ASSERT_NE(named, std::string::npos) << out;
    const std::string sentence = out.substr(named, out.find('\n', named + 1) - named);
    for (const std::string& place : c.lookedAt) EXPECT_NE(sentence.find(place), std::string::npos) << sentence;
  }
  EXPECT_EQ(out.find("bytes"), std::string::npos) << "no raw byte counts:\n" << out;

  for (const std::string& path : large) EXPECT_TRUE(testenv::Exists(path)) << path;
  EXPECT_TRUE(testenv::Exists(sys + "/var/log/syslog.1"));
  for (const std::string& path : copies) ASSERT_TRUE(testenv::Exists(path)) << path;
}

// A scan that does not run to its end says so on its line, and the dry run
// ends with status 1.
TEST_F(DryRunTest, AScanThatDidNotRunSaysSo) {
  int status = -1;
  const std::string out = RunDryRun(m_env.root() + "/no-probe-here", &status);
  EXPECT_EQ(status, 1) << out;
  for (const char* scanner : {"junk", "private data", "applications", "extensions", "duplicate files", "large files"})
    EXPECT_EQ(FoundBy(out, scanner), "  nothing found (the scan did not run to its end)") << out;
}

}  // namespace
