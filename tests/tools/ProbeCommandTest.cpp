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
#include "ScopedMount.h"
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
  // Writes a duplicate group of two, the kept file accessed longest ago (the
  // file that stays), scans its folder and keeps the scan's lines in
  // <root>/scan.txt for a clean's --groups, and in *scan.
  void ScanGroupOfTwo(const std::string& folder, const std::string& kept, const std::string& copy,
                      const std::string& content, std::string* scan) {
    testenv::WriteFile(kept, content);
    testenv::WriteFile(copy, content);
    const struct timespec longAgo[2] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, kept.c_str(), longAgo, AT_SYMLINK_NOFOLLOW), 0);
    int status = -1;
    *scan = Run("scan 5 '" + folder + "' --no-progress", &status);
    ASSERT_EQ(status, 0) << Stderr();
    testenv::WriteFile(m_env.root() + "/scan.txt", *scan);
  }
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
               // Only a clean of duplicates, large files or junk takes the
               // scan's lines.
               {"clean 1 --groups /tmp/scan.txt", 2},
               {"clean 3 --scan /tmp/scan.txt", 2},
               {"scan 5 /tmp --groups /tmp/scan.txt", 2},
               {"scan 6 --scan /tmp/scan.txt", 2},
               {"clean 5 --groups", 2},
               {"clean 6 --scan", 2},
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
// without a link below the folder, still holds the same bytes, and the
// group only while a scan would still make it.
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
      // The scan's walk would not reach the kept file through the link: the
      // group is not taken at all.
      {"the kept file's folder now a link to the copy's",
       [&] {
         ASSERT_EQ(::rename((dups + "/x").c_str(), (m_env.root() + "/x-old").c_str()), 0);
         ASSERT_EQ(::symlink((dups + "/y").c_str(), (dups + "/x").c_str()), 0);
       },
       true, "-4", true},
      {"the kept file changed, the scan's lines not given",
       [&] { testenv::WriteFile(kept, std::string(30000, 'd')); }, false, "-4", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testenv::RemoveTree(dups);
    testenv::RemoveTree(m_env.root() + "/x-old");
    std::string scan;
    ASSERT_NO_FATAL_FAILURE(ScanGroupOfTwo(dups, kept, copy, content, &scan));
    int status = -1;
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

// The user's answer to delete a whole group travels to a clean in another
// process in the ITEM line's flag (kDupFlagWholeGroupConfirmed): with it the
// group's last file goes too; without it the file that would be the last
// copy of its bytes stays.
TEST_F(ProbeCommandTest, AWholeGroupHandedToACleanInAnotherProcessGoesWhole) {
  const std::string dups = m_env.home() + "/Dups";
  const std::string kept = dups + "/x/photo.jpg", copy = dups + "/y/photo.jpg";
  const std::string content(40000, 'p');
  for (const bool whole : {false, true}) {
    SCOPED_TRACE(whole ? "the whole group confirmed" : "not asked");
    testenv::RemoveTree(dups);
    std::string scan;
    ASSERT_NO_FATAL_FAILURE(ScanGroupOfTwo(dups, kept, copy, content, &scan));
    // The copy first, its kept file last, as the program cleans a group;
    // each with the answer in its flag when the user gave it.
    std::string keptLine, copyLine;
    std::istringstream lines(scan);
    for (std::string line; std::getline(lines, line);) {
      std::vector<std::string> f = probe::SplitFields(line);
      if (f.size() != 12 || f[0] != "ITEM" || f[2] == "1000") continue;
      if (whole) f[7] = std::to_string(std::stoi(f[7]) | kDupFlagWholeGroupConfirmed);
      std::string answered = f[0];
      for (size_t i = 1; i < f.size(); ++i) answered += "\t" + f[i];
      (probe::SplitFields(line)[11] == kept ? keptLine : copyLine) = answered;
    }
    ASSERT_FALSE(keptLine.empty() || copyLine.empty()) << scan;
    int status = -1;
    const std::string out =
        Run("clean 5 --groups '" + m_env.root() + "/scan.txt'", &status, copyLine + "\n" + keptLine + "\n");
    EXPECT_EQ(status, 0) << Stderr();
    EXPECT_EQ(out, "CLEAN\t0\t" + copy + "\nCLEAN\t" + (whole ? "0" : "-3") + "\t" + kept + "\n") << Stderr();
    EXPECT_FALSE(testenv::Exists(copy));
    EXPECT_EQ(testenv::Exists(kept), !whole) << "the last copy stays unless the whole group was chosen";
  }
}

// The ITEM lines of a probe's output that name path, and the LISTED line
// right after each.
struct PrintedFile {
  std::string item;
  std::string listed;
};
PrintedFile PrintedFor(const std::string& out, const std::string& path) {
  PrintedFile printed;
  std::istringstream lines(out);
  bool after = false;
  for (std::string line; std::getline(lines, line);) {
    if (after && line.rfind("LISTED\t", 0) == 0) printed.listed = line;
    after = false;
    const std::vector<std::string> f = probe::SplitFields(line);
    if (f.size() == 12 && f[0] == "ITEM" && f[2] != "1000" && f[11] == path) {
      printed.item = line;
      after = true;
    }
  }
  return printed;
}

// A large file's clean and a download's run in a process that did not scan.
// Each file's ITEM line is followed by a LISTED line with what the scan saw
// of it (the ITEM lines keep their fields); handed those (--scan, as
// --groups hands a duplicate clean its groups), the clean deletes the very
// file listed, and neither a file moved onto its name (mv keeps the length
// and modification second) nor, without them, anything at all.
TEST_F(ProbeCommandTest, ALargeFileOrDownloadCleanInAnotherProcessNeedsWhatTheScanSaw) {
  struct Page {
    const char* type;
    std::string folder;  // holds vm-a.img and vm-b.img
  } pages[] = {
      {"6", m_env.sysroot() + "/data/VMs"},
      {"0", m_env.home() + "/Downloads"},
  };
  struct Case {
    const char* name;
    bool withScanLines;
    bool moved;  // vm-b moved onto vm-a after the scan
    const char* result;
  } cases[] = {
      {"unchanged, the scan's lines given", true, false, "0"},
      {"unchanged, the scan's lines not given", false, false, "-3"},
      {"vm-b moved onto vm-a, the scan's lines given", true, true, "-3"},
  };
  for (const Page& page : pages)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string("type ") + page.type + ", " + c.name);
      const std::string a = page.folder + "/vm-a.img", b = page.folder + "/vm-b.img";
      testenv::RemoveTree(page.folder);
      testenv::MakeAllocatedFile(a, 60000000, 60000000);
      testenv::MakeAllocatedFile(b, 60000000, 60000000);
      int status = -1;
      testenv::RunCommand("touch -d '2020-02-02 10:00:00' '" + a + "' '" + b + "'", &status);
      ASSERT_EQ(status, 0);
      struct stat bBefore;
      ASSERT_EQ(::lstat(b.c_str(), &bBefore), 0);

      const std::string scan = Run(std::string("scan ") + page.type + " --no-progress", &status);
      ASSERT_EQ(status, 0) << Stderr();
      const PrintedFile printed = PrintedFor(scan, a);
      ASSERT_FALSE(printed.item.empty()) << scan;
      ASSERT_FALSE(printed.listed.empty()) << "what the scan saw of it follows the file's line\n" << scan;
      EXPECT_EQ(probe::SplitFields(printed.listed).size(), 7u) << printed.listed;
      testenv::WriteFile(m_env.root() + "/scan.txt", scan);

      if (c.moved) testenv::RunCommand("mv '" + b + "' '" + a + "'", &status);
      const std::string out = Run(std::string("clean ") + page.type +
                                      (c.withScanLines ? " --scan '" + m_env.root() + "/scan.txt'" : ""),
                                  &status, printed.item + "\n");
      EXPECT_EQ(status, 0) << Stderr();
      EXPECT_EQ(out, std::string("CLEAN\t") + c.result + "\t" + a + "\n") << Stderr();
      struct stat after;
      const bool left = ::lstat(a.c_str(), &after) == 0;
      EXPECT_EQ(left, std::string(c.result) != "0");
      if (c.moved && left) {
        EXPECT_EQ(after.st_ino, bBefore.st_ino) << "vm-b's content stays, where it was moved";
      }
    }
  testenv::RemoveTree(m_env.sysroot() + "/data");
  testenv::RemoveTree(m_env.home() + "/Downloads");
}

// bindfs shows a folder at a second place under another device number with
// the same inodes: the same file twice, which no scan lists as a pair (the
// walk never enters another mount). A group naming the file and its view,
// handed to a clean in another process, is no group a scan makes: it is
// refused (-4) and the file stays, whichever side claims to be the copy.
// The same lines naming a real pair delete the copy.
TEST_F(ProbeCommandTest, TheSameFileSeenThroughBindfsIsNoCopyOfItself) {
  const std::string docs = m_env.home() + "/Documents", mirror = m_env.home() + "/mirror";
  const std::string thesis = docs + "/thesis.pdf";
  const std::string content(40000, 't');
  testenv::WriteFile(thesis, content);
  testenv::MakeDirs(mirror);
  const testmount::ScopedMount view = testmount::ScopedMount::BindFs(docs, mirror);
  if (!view.ok()) GTEST_SKIP() << view.error();
  struct stat real, seen;
  ASSERT_EQ(::stat(thesis.c_str(), &real), 0);
  ASSERT_EQ(::stat((mirror + "/thesis.pdf").c_str(), &seen), 0);
  ASSERT_NE(real.st_dev, seen.st_dev);
  ASSERT_EQ(real.st_ino, seen.st_ino) << "bindfs shows the same inode";

  int status = -1;
  const std::string scan = Run("scan 5 '" + m_env.home() + "' --no-progress", &status);
  ASSERT_EQ(status, 0) << Stderr();
  EXPECT_EQ(scan.find("ITEM\t"), std::string::npos) << "no group\n" << scan;
  EXPECT_EQ(scan.find(mirror), std::string::npos) << "the scan never enters the view\n" << scan;

  const std::string digest = testenv::RunCommand("md5sum < '" + thesis + "' | cut -c1-32");
  ASSERT_EQ(digest.size(), 33u) << digest;
  auto line = [&](const std::string& path, int flag) {
    return "ITEM\t5\t1021\t2000\t3000\t40000\t0\t" + std::to_string(flag) + "\t0\t" + digest.substr(0, 32) +
           "\tthesis.pdf\t" + path;
  };
  struct Case {
    const char* name;
    std::string kept, copy;
    const char* result;
  } cases[] = {
      {"the view handed over as the copy", thesis, mirror + "/thesis.pdf", "-4"},
      {"the file handed over as the copy", mirror + "/thesis.pdf", thesis, "-4"},
      {"a real pair (control)", thesis, docs + "/old/thesis.pdf", "0"},
  };
  testenv::WriteFile(docs + "/old/thesis.pdf", content);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testenv::WriteFile(m_env.root() + "/groups.txt", "BEGIN\n" + line(c.kept, 0) + "\n" + line(c.copy, 1) + "\nEND\t0\t5\n");
    const std::string out =
        Run("clean 5 --groups '" + m_env.root() + "/groups.txt'", &status, line(c.copy, 1) + "\n");
    EXPECT_EQ(status, 0) << Stderr();
    EXPECT_EQ(out, std::string("CLEAN\t") + c.result + "\t" + c.copy + "\n") << Stderr();
    EXPECT_EQ(testenv::ReadFile(thesis), content) << "the one file stays";
  }
  EXPECT_FALSE(testenv::Exists(docs + "/old/thesis.pdf")) << "the real copy went";
}

// On an exFAT stick mounted with exfat-fuse, DCIM/IMG_0002.JPG and
// dcim/img_0002.jpg are one file, shown with two inode numbers. A group of
// the two handed over to a clean in another process is taken (no inode says
// otherwise), but the copy goes only once the kept file stands without it:
// it does not, so the copy is moved back and kept, "Same file as the kept
// copy; kept." (-11), whichever spelling is the copy. A real copy goes.
TEST_F(ProbeCommandTest, AGroupOfTwoSpellingsOnAnExfatStickKeepsItsOneFile) {
  const std::string stick = m_env.root() + "/stick";
  testenv::MakeDirs(stick);
  const testmount::ScopedMount mount = testmount::ScopedMount::ExfatFuse(m_env.root() + "/stick.img", stick);
  if (!mount.ok()) GTEST_SKIP() << mount.error();
  const std::string photo = stick + "/DCIM/IMG_0002.JPG";
  const std::string content(60000, 'j');
  testenv::WriteFile(photo, content);
  testenv::WriteFile(stick + "/DCIM/Copy of IMG_0002.JPG", content);
  const std::string digest = testenv::RunCommand("md5sum < '" + photo + "' | cut -c1-32");
  ASSERT_EQ(digest.size(), 33u) << digest;
  auto line = [&](const std::string& path, int flag) {
    return "ITEM\t5\t1020\t2000\t3000\t60000\t0\t" + std::to_string(flag) + "\t0\t" + digest.substr(0, 32) +
           "\tIMG_0002.JPG\t" + path;
  };
  struct Case {
    const char* name;
    std::string kept, copy;
    const char* result;
  } cases[] = {
      {"the other spelling handed over as the copy", photo, stick + "/dcim/img_0002.jpg", "-11"},
      {"the listed spelling handed over as the copy", stick + "/dcim/img_0002.jpg", photo, "-11"},
      {"a real copy (control)", stick + "/dcim/img_0002.jpg", stick + "/DCIM/Copy of IMG_0002.JPG", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testenv::WriteFile(m_env.root() + "/groups.txt", "BEGIN\n" + line(c.kept, 0) + "\n" + line(c.copy, 1) + "\nEND\t0\t5\n");
    int status = -1;
    const std::string out =
        Run("clean 5 --groups '" + m_env.root() + "/groups.txt'", &status, line(c.copy, 1) + "\n");
    EXPECT_EQ(status, 0) << Stderr();
    EXPECT_EQ(out, std::string("CLEAN\t") + c.result + "\t" + c.copy + "\n") << Stderr();
    EXPECT_EQ(testenv::ReadFile(photo), content) << "the one file stays";
  }
  EXPECT_EQ(testenv::RunCommand("ls -A '" + stick + "/DCIM'"), "IMG_0002.JPG\n")
      << "the real copy went, the photo keeps its name, nothing is left aside";
}

}  // namespace
