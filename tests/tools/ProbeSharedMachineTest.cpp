// The engine on a machine shared with other users, as a desktop user runs
// it: brevox-probe, run as a throw-away user, beside a second throw-away
// user who makes files of their own in the same folders. What another user
// owns is never one of the user's duplicates, nor a copy that makes the
// user's file redundant; a large file that is not the user's to delete is
// listed as such, so that the page counts it in nothing the user can free.
//
// Needs root and useradd; skipped otherwise.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "OtherUser.h"
#include "ProbeFormat.h"
#include "TestEnv.h"

namespace {

std::string BuildBundle() {
  const char* b = std::getenv("BREVOX_BUNDLE_BUILD_DIR");
  return b ? b : "";
}

// The found items of a probe's output (progress left out), by path.
std::map<std::string, ST_BaseData> FoundItems(const std::string& out) {
  std::map<std::string, ST_BaseData> found;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("ITEM\t", 0) != 0) continue;
    ST_ItemInfo item;
    ST_BaseData data;
    std::string error;
    if (!probe::ParseItem(line, &item, &data, &error) || item.nSecondType == SECOND_SCAN_NONE) continue;
    found[data.strPath] = data;
  }
  return found;
}

class ProbeSharedMachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testenv::OtherUser::Available()) GTEST_SKIP() << "needs root and useradd to act for throw-away users";
    // Both users reach the fixture and the probe.
    for (const std::string& folder : {m_env.root(), m_env.sysroot()}) ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    testenv::MakeDirs(m_env.root() + "/home");
    ASSERT_TRUE(m_desk.Create("bxdesk", m_env.root() + "/home/desk"));
    ASSERT_TRUE(m_other.Create("bxother", m_env.root() + "/home/other"));
    m_state = m_desk.home() + "/.local/state";
    testenv::MakeDirs(m_state);
    for (const std::string& folder : {m_desk.home() + "/.local", m_state})
      ASSERT_EQ(chown(folder.c_str(), m_desk.uid(), m_desk.gid()), 0);
    if (Probe({}).status != 2) GTEST_SKIP() << "the user cannot run the build's brevox-probe";
  }

  // brevox-probe as the desktop user.
  testenv::OtherUser::Ran Probe(const std::vector<std::string>& args, const std::string& input = "") {
    std::vector<std::string> argv = {BuildBundle() + "/Contents/MacOS/brevox-probe"};
    argv.insert(argv.end(), args.begin(), args.end());
    return m_desk.Run(argv,
                      {"HOME=" + m_desk.home(), "XDG_STATE_HOME=" + m_state, "BREVOX_SYSROOT=" + m_env.sysroot(),
                       "BREVOX_TASK_SOCKET=" + m_env.root() + "/no-server.sock", "BREVOX_CLIENT_CONNECT_TRIES=1",
                       "BREVOX_CLIENT_CONNECT_PAUSE_MS=0",
                       "BREVOX_TEST_PROCESS_PARENT=" + std::to_string(getpid()), "PATH=/usr/bin:/bin"},
                      input);
  }
  // A program run to its end as `user`; its exit status.
  static int As(testenv::OtherUser& user, const std::vector<std::string>& argv) {
    return user.Run(argv, {"PATH=/usr/bin:/bin"}).status;
  }

  testenv::FixtureEnv m_env;
  testenv::OtherUser m_desk;
  testenv::OtherUser m_other;
  std::string m_state;
};

// A shared sticky folder (as /tmp/share, mode 1777): the user keeps
// desk/thesis.txt and a pair of real copies; the second user copies the
// thesis to evil/aaa.txt and sets that copy's access time to 1971, which
// would make it the file that stays and the thesis the copy that goes. The
// user's scan lists the user's own pair only; handed a group that names the
// other user's file as the kept one, the user's clean takes it for no
// group; after the other user deletes their copy, the thesis is still there.
TEST_F(ProbeSharedMachineTest, AnotherUsersCopyDecidesNothingAboutTheUsersFiles) {
  const std::string share = m_env.root() + "/share";
  testenv::MakeDirs(share);
  ASSERT_EQ(chmod(share.c_str(), 01777), 0);
  const std::string desk = share + "/desk", evil = share + "/evil";
  ASSERT_EQ(As(m_desk, {"/bin/mkdir", desk}), 0);
  ASSERT_EQ(As(m_desk, {"/bin/sh", "-c", "head -c 30000 /dev/urandom > " + desk + "/thesis.txt && " +
                                             "head -c 20000 /dev/urandom > " + desk + "/a.bin && cp " + desk +
                                             "/a.bin " + desk + "/b.bin"}),
            0);
  ASSERT_EQ(As(m_other, {"/bin/mkdir", evil}), 0);
  ASSERT_EQ(As(m_other, {"/bin/cp", desk + "/thesis.txt", evil + "/aaa.txt"}), 0);
  ASSERT_EQ(As(m_other, {"/bin/cp", desk + "/a.bin", evil + "/a-older.bin"}), 0);
  for (const char* theirs : {"/aaa.txt", "/a-older.bin"})
    ASSERT_EQ(As(m_other, {"/usr/bin/touch", "-a", "-d", "1971-01-01", evil + theirs}), 0);
  const std::string thesis = testenv::ReadFile(desk + "/thesis.txt");
  ASSERT_EQ(testenv::ReadFile(evil + "/aaa.txt"), thesis);

  const testenv::OtherUser::Ran scan = Probe({"scan", "5", share, "--no-progress"});
  ASSERT_EQ(scan.status, 0) << scan.out;
  const std::map<std::string, ST_BaseData> found = FoundItems(scan.out);
  ASSERT_EQ(found.size(), 2u) << scan.out;
  EXPECT_EQ(found.count(desk + "/a.bin") + found.count(desk + "/b.bin"), 2u) << scan.out;
  EXPECT_EQ(scan.out.find(evil), std::string::npos) << "the other user's files are listed nowhere\n" << scan.out;
  EXPECT_EQ(scan.out.find("thesis"), std::string::npos) << scan.out;

  // The group another scan (or a forged list) would make of the thesis.
  const std::string digest = testenv::RunCommand("md5sum < '" + desk + "/thesis.txt' | cut -c1-32").substr(0, 32);
  auto line = [&](const std::string& path, int flag) {
    return "ITEM\t5\t1021\t2000\t3000\t30000\t0\t" + std::to_string(flag) + "\t0\t" + digest + "\taaa.txt\t" + path;
  };
  const std::string groups = m_desk.home() + "/groups.txt";
  testenv::WriteFile(groups, line(evil + "/aaa.txt", 0) + "\n" + line(desk + "/thesis.txt", 1) + "\n");
  const testenv::OtherUser::Ran clean =
      Probe({"clean", "5", "--groups", groups}, line(desk + "/thesis.txt", 1) + "\n");
  EXPECT_EQ(clean.out, "CLEAN\t-4\t" + desk + "/thesis.txt\n");
  // And the user's own copies, as the scan listed them, go as before.
  std::string copies;
  for (const auto& item : found)
    if (item.second.nFlag == 1) copies = item.first;
  ASSERT_FALSE(copies.empty());
  testenv::WriteFile(groups, scan.out);
  std::string copyLine;
  std::istringstream lines(scan.out);
  for (std::string l; std::getline(lines, l);)
    if (l.size() > copies.size() && l.compare(l.size() - copies.size(), copies.size(), copies) == 0) copyLine = l;
  const testenv::OtherUser::Ran own = Probe({"clean", "5", "--groups", groups}, copyLine + "\n");
  EXPECT_EQ(own.out, "CLEAN\t0\t" + copies + "\n");

  ASSERT_EQ(As(m_other, {"/bin/rm", evil + "/aaa.txt"}), 0);
  EXPECT_EQ(testenv::ReadFile(desk + "/thesis.txt"), thesis) << "the user's only copy of the thesis is there";
}

// Run as an ordinary user, the large-file scan lists every large file it
// meets, and marks those that are not the user's to delete: another user's
// (root's too), wherever it lies, even where the folder would let the user
// remove it (a folder open to all without a sticky bit); and the user's own
// in a folder not writable for the user. Only the user's own files in
// folders the user may change are offered.
TEST_F(ProbeSharedMachineTest, LargeFilesTheUserMayNotDeleteAreMarked) {
  const std::string s = m_env.sysroot();
  struct File {
    std::string path;
    testenv::OtherUser* owner;  // null: root's
    bool offered;               // not marked
    bool folderLetsTheUser;     // the user's own rm of it succeeds
  } files[] = {
      {s + "/data/mine/film.mov", &m_desk, true, true},
      {s + "/data/build/other.img", &m_other, false, false},
      {s + "/data/root-only/disk.img", nullptr, false, false},
      {s + "/data/root-only/mine.img", &m_desk, false, false},
      {s + "/data/shared/theirs.img", &m_other, false, false},
      {s + "/data/shared/mine.img", &m_desk, true, true},
      {s + "/data/open/roots.img", nullptr, false, true},
      {s + "/data/open/others.img", &m_other, false, true},
  };
  for (const File& f : files) testenv::MakeAllocatedFile(f.path, 60000000, 60000000);
  auto own = [](const std::string& path, testenv::OtherUser* owner) {
    return chown(path.c_str(), owner ? owner->uid() : 0, owner ? owner->gid() : 0) == 0;
  };
  ASSERT_TRUE(own(s + "/data/mine", &m_desk));
  ASSERT_TRUE(own(s + "/data/build", &m_other));
  ASSERT_EQ(chmod((s + "/data/shared").c_str(), 01777), 0);
  ASSERT_EQ(chmod((s + "/data/open").c_str(), 0777), 0);
  for (const File& f : files) ASSERT_TRUE(own(f.path, f.owner)) << f.path;

  const testenv::OtherUser::Ran scan = Probe({"scan", "6", "--no-progress"});
  ASSERT_EQ(scan.status, 0) << scan.out;
  const std::map<std::string, ST_BaseData> found = FoundItems(scan.out);
  for (const File& f : files) {
    SCOPED_TRACE(f.path);
    ASSERT_EQ(found.count(f.path), 1u) << "listed all the same\n" << scan.out;
    EXPECT_EQ((found.at(f.path).nFlag & kLargeFlagNotUsersToDelete) == 0, f.offered);
    // What the system lets the user do with it, mark or not.
    const int status = As(m_desk, {"/bin/rm", "-f", f.path});
    EXPECT_EQ(status == 0 && !testenv::Exists(f.path), f.folderLetsTheUser);
  }
}

}  // namespace
