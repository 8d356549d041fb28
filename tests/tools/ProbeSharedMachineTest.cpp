// The engine on a machine shared with other users, as a desktop user runs
// it: brevox-probe, run as a throw-away user, beside a second throw-away
// user who makes files of their own in the same folders. What another user
// owns is never one of the user's duplicates, nor a copy that makes the
// user's file redundant; a large file that is not the user's to delete is
// listed as such, so that the page counts it in nothing the user can free.
// Run as root with the user's environment (sudo -E), brevox-probe and
// Scanvoy obey no variable naming what the user may change.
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

#include "AsideRecordText.h"
#include "OtherUser.h"
#include "PrivateMounts.h"
#include "ProbeFormat.h"
#include "ScopedMount.h"
#include "TestEnv.h"

namespace {

using testenv::AsideRecordOf;
using testenv::EarlierAsideRecordOf;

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

using testenv::PrivateMountsAvailable;

// A command line run as root with empty folders at /run and /root of its
// own: the machine's task sockets are not met there and root's own home is
// nobody's, so nothing root keeps of its own outlives the run, wherever the
// environment sends it.
std::string InPrivateRunAndRoot(const std::string& commandLine) {
  return testenv::InPrivateMounts({"/root", "/run"}, commandLine);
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
  // brevox-probe as root, with the desktop user's HOME kept (as `sudo -E`
  // keeps it) and nothing else of the user's environment.
  std::string ProbeAsRootWithTheUsersHome(const std::string& args, int* status) {
    return testenv::RunCommand("env -i 'HOME=" + m_desk.home() + "' 'BREVOX_SYSROOT=" + m_env.sysroot() +
                                   "' PATH=/usr/bin:/bin '" + BuildBundle() + "/Contents/MacOS/brevox-probe' " + args +
                                   " 2>/dev/null",
                               status);
  }

  // Writes a record file into folder (made as needed), as owner's, mode.
  static void Plant(const std::string& folder, const std::string& file, const std::string& text,
                    testenv::OtherUser& owner, mode_t mode = 0600) {
    testenv::MakeDirs(folder);
    testenv::WriteFile(folder + "/" + file, text);
    ASSERT_EQ(chown((folder + "/" + file).c_str(), owner.uid(), owner.gid()), 0);
    ASSERT_EQ(chmod((folder + "/" + file).c_str(), mode), 0);
  }
  // Gives the folders from `from` (inside `folder`) down to `folder` to owner.
  static void GiveDown(const std::string& from, const std::string& folder, testenv::OtherUser& owner, mode_t mode) {
    for (std::string f = folder; f.size() >= from.size(); f = f.substr(0, f.rfind('/'))) {
      ASSERT_EQ(chown(f.c_str(), owner.uid(), owner.gid()), 0) << f;
      ASSERT_EQ(chmod(f.c_str(), mode), 0) << f;
    }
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

// A record of copies moved aside is input from whoever could write it. As
// the user: records in the user's own state folder naming a file of root's
// (root's /etc/example.conf as the copy "moved aside" under its own name,
// a hidden name of the program's form in a root-only folder, reached
// directly or through the user's link). Root, run with the user's HOME,
// scans the user's Documents: it obeys none of them and touches none of
// the user's records.
TEST_F(ProbeSharedMachineTest, ARecordTheUserWroteNeverSteersRoot) {
  const std::string etc = m_env.root() + "/system/etc", hidden = m_env.root() + "/system/private";
  const std::string aside = ".ostrel-aside-AAAAAAAAAAAA";
  testenv::WriteFile(etc + "/example.conf", "root's settings");
  testenv::WriteFile(hidden + "/" + aside, "root's secret");
  ASSERT_EQ(chmod(hidden.c_str(), 0700), 0);
  const std::string documents = m_desk.home() + "/Documents";
  ASSERT_EQ(As(m_desk, {"/bin/mkdir", documents}), 0);
  ASSERT_EQ(As(m_desk, {"/bin/ln", "-s", hidden, documents + "/private"}), 0);
  const std::string records = m_state + "/Ostrel/copies-moved-aside";
  Plant(records, "bbbbbbbbbbbb.aside", EarlierAsideRecordOf(etc, "example.conf.moved", "example.conf"), m_desk);
  Plant(records, "cccccccccccc.aside", EarlierAsideRecordOf(hidden, "secret.conf", aside), m_desk);
  Plant(records, "dddddddddddd.aside", AsideRecordOf({{documents, documents + "/private", "secret.conf", aside}}),
        m_desk);
  Plant(records, "eeeeeeeeeeee.aside", AsideRecordOf({{"/", hidden, "secret.conf", aside}}), m_desk);
  GiveDown(m_state, records, m_desk, 0700);
  const std::vector<std::string> planted = testenv::FolderNames(records);

  int status = -1;
  const std::string out = ProbeAsRootWithTheUsersHome("scan 5 '" + documents + "' --no-progress", &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(testenv::FolderNames(etc), std::vector<std::string>{"example.conf"}) << "root's file keeps its name";
  EXPECT_EQ(testenv::ReadFile(etc + "/example.conf"), "root's settings");
  EXPECT_EQ(testenv::FolderNames(hidden), std::vector<std::string>{aside});
  EXPECT_EQ(testenv::FolderNames(records), planted) << "the user's records are the user's: left as they were";
}

// Root's log folder from the environment (BREVOX_ROOT_LOG_DIR, kept by
// `sudo -E` like the user's HOME) counts only where root alone may change
// it, every step of it. A folder in the user's home, missing or made root's
// there, counts for nothing: root's junk scan leaves nothing of its own in
// the home (`find HOME -uid 0`) and writes its log into its own home; a
// root-owned folder of mode 0755 keeps its mode, in the home (unused) and
// in a folder only root may change (used as it is).
TEST_F(ProbeSharedMachineTest, RootsLogFolderFromTheEnvironmentIsRootsAlone) {
  const std::string rootsOwnLog = testenv::RootHomeIn(m_env) + "/.local/state/Ostrel/Log/ZxBasicsUsing.log";
  const std::string rootOnly = m_env.root() + "/root-only";
  testenv::MakeDirs(rootOnly);
  ASSERT_EQ(chmod(rootOnly.c_str(), 0700), 0);
  const struct Case {
    const char* what;
    std::string folder;
    bool made;     // root's 0755 folder there before the scan
    bool counts;   // the log goes there
  } cases[] = {
      {"a missing folder in the user's home", m_desk.home() + "/rootlogs", false, false},
      {"root's folder of mode 0755 in the user's home", m_desk.home() + "/rootowned", true, false},
      {"root's folder of mode 0755 where root alone may change it", rootOnly + "/logs", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testenv::RemoveTree(testenv::RootHomeIn(m_env));
    if (c.made) {
      testenv::MakeDirs(c.folder);
      ASSERT_EQ(chmod(c.folder.c_str(), 0755), 0);
    }
    int status = -1;
    const std::string out = testenv::RunCommand(
        "env -i 'HOME=" + m_desk.home() + "' 'BREVOX_SYSROOT=" + m_env.sysroot() + "' 'BREVOX_ROOT_LOG_DIR=" +
            c.folder + "' PATH=/usr/bin:/bin '" + BuildBundle() + "/Contents/MacOS/brevox-probe' scan 0 --no-progress 2>/dev/null",
        &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("END\t0\t0"), std::string::npos) << out;
    if (c.made) {
      struct stat st;
      ASSERT_EQ(lstat(c.folder.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, 0755u) << "the mode of a folder root did not make";
    } else {
      EXPECT_FALSE(testenv::Exists(c.folder));
    }
    EXPECT_EQ(testenv::Exists(c.folder + "/ZxBasicsUsing.log"), c.counts);
    EXPECT_EQ(testenv::Exists(rootsOwnLog), !c.counts) << "root's log in its own home";
    const std::string rootsInTheHome = testenv::RunCommand("find '" + m_desk.home() + "' -uid 0");
    EXPECT_EQ(rootsInTheHome, c.made && !c.counts ? c.folder + "\n" : "") << "root's files in the user's home";
    testenv::RemoveTree(c.folder);
  }
}

// The user's ~/.local/state is a link to a folder another account owns
// (and lets others read). That account's records name the user's thesis
// (the earlier format) and a file of the user's under a hidden name of the
// program's form: the user's own scan obeys neither, and the user's clean
// records no move there, so it keeps its copy rather than move it aside.
TEST_F(ProbeSharedMachineTest, AStateFolderLinkedToAnotherAccountsFolderIsNotObeyed) {
  // Documents seen through bindfs (FUSE), where a copy moves aside for its
  // check; its files lie in a folder of the user's beside it.
  const std::string documents = m_desk.home() + "/Documents", source = m_desk.home() + "/documents-disk";
  const std::string aside = ".ostrel-aside-CCCCCCCCCCCC";
  ASSERT_EQ(As(m_desk, {"/bin/mkdir", documents, source}), 0);
  const testmount::ScopedMount fuse = testmount::ScopedMount::BindFs(source, documents);
  if (!fuse.ok()) GTEST_SKIP() << fuse.error();
  ASSERT_EQ(As(m_desk, {"/bin/sh", "-c",
                        "echo 'my thesis' > " + documents + "/thesis.odt && echo mine > " + documents + "/" + aside +
                            " && head -c 20000 /dev/urandom > " + documents + "/a.bin && cp " + documents +
                            "/a.bin " + documents + "/b.bin"}),
            0);
  const std::string theirs = m_other.home() + "/state";
  const std::string records = theirs + "/Ostrel/copies-moved-aside";
  Plant(records, "bbbbbbbbbbbb.aside", EarlierAsideRecordOf(documents, ".hidden-by-neighbour", "thesis.odt"),
        m_other, 0644);
  Plant(records, "cccccccccccc.aside", AsideRecordOf({{documents, documents, "hidden-by-neighbour.odt", aside}}),
        m_other, 0644);
  GiveDown(theirs, records, m_other, 0755);
  testenv::RemoveTree(m_state);
  ASSERT_EQ(As(m_desk, {"/bin/ln", "-s", theirs, m_state}), 0);
  const std::vector<std::string> planted = testenv::FolderNames(records);

  const testenv::OtherUser::Ran scan = Probe({"scan", "5", documents, "--no-progress"});
  ASSERT_EQ(scan.status, 0) << scan.out;
  EXPECT_EQ(testenv::FolderNames(documents), (std::vector<std::string>{aside, "a.bin", "b.bin", "thesis.odt"}));
  EXPECT_EQ(testenv::ReadFile(documents + "/thesis.odt"), "my thesis\n");

  // The copy the scan listed is kept: its move aside cannot be recorded.
  std::string copyLine;
  std::istringstream lines(scan.out);
  for (std::string l; std::getline(lines, l);)
    if (l.rfind("ITEM\t", 0) == 0 && (l.find("\t1\t0\t") != std::string::npos)) copyLine = l;
  ASSERT_FALSE(copyLine.empty()) << scan.out;
  testenv::WriteFile(m_desk.home() + "/groups.txt", scan.out);
  const testenv::OtherUser::Ran clean = Probe({"clean", "5", "--groups", m_desk.home() + "/groups.txt"}, copyLine);
  EXPECT_EQ(clean.out.rfind("CLEAN\t" + std::to_string(EPERM) + "\t", 0), 0u) << clean.out;
  EXPECT_EQ(testenv::FolderNames(documents), (std::vector<std::string>{aside, "a.bin", "b.bin", "thesis.odt"}));
  EXPECT_EQ(testenv::FolderNames(records), planted) << "nothing recorded in, or removed from, another account's folder";
}

// The user's own records, in a state folder the user keeps on a second
// disk through a link of their own: a record that names a name of no
// hidden form of the program's (the thesis as the name "aside"), in either
// format, is not obeyed and goes; a record of the program's own puts its
// copy back under its name.
TEST_F(ProbeSharedMachineTest, TheUsersOwnRecordsAreObeyedOnlyForTheProgramsOwnNames) {
  const std::string documents = m_desk.home() + "/Documents";
  const std::string aside = ".ostrel-aside-DDDDDDDDDDDD";
  ASSERT_EQ(As(m_desk, {"/bin/mkdir", documents}), 0);
  ASSERT_EQ(As(m_desk, {"/bin/sh", "-c",
                        "echo 'my thesis' > " + documents + "/thesis.odt && echo 'my notes' > " + documents + "/" +
                            aside}),
            0);
  const std::string disk = m_env.root() + "/disk2", own = disk + "/desk-state";
  testenv::MakeDirs(own);
  GiveDown(own, own, m_desk, 0700);
  testenv::RemoveTree(m_state);
  ASSERT_EQ(As(m_desk, {"/bin/ln", "-s", own, m_state}), 0);
  const std::string records = own + "/Ostrel/copies-moved-aside";
  Plant(records, "bbbbbbbbbbbb.aside", EarlierAsideRecordOf(documents, "renamed.odt", "thesis.odt"), m_desk);
  Plant(records, "cccccccccccc.aside", AsideRecordOf({{documents, documents, "renamed.odt", "thesis.odt"}}), m_desk);
  Plant(records, "dddddddddddd.aside", AsideRecordOf({{documents, documents, "notes.txt", aside}}), m_desk);
  GiveDown(own, records, m_desk, 0700);

  const testenv::OtherUser::Ran scan = Probe({"scan", "5", documents, "--no-progress"});
  ASSERT_EQ(scan.status, 0) << scan.out;
  EXPECT_EQ(testenv::FolderNames(documents), (std::vector<std::string>{"notes.txt", "thesis.odt"}));
  EXPECT_EQ(testenv::ReadFile(documents + "/thesis.odt"), "my thesis\n");
  EXPECT_EQ(testenv::ReadFile(documents + "/notes.txt"), "my notes\n") << "the program's own record is obeyed";
  EXPECT_TRUE(testenv::FolderNames(records).empty()) << "the records of no move go, and so does the one seen through";
}

// brevox-probe as root with the desktop user's environment (as `sudo -E`
// hands it over; here `env -i` with those variables), each naming what the
// user may change: a system tree in the home, a task socket or a folder of
// sockets in the home where the user's own Scanvoy serves, with
// BREVOX_TASK_SERVER_UID saying to believe that user (or -1, anyone), and a
// socket in a sticky folder root alone may change, as /tmp is. Root keeps
// nothing of its own in the user's tree (root's home is the password
// database's, not one below the user's system root: `find HOME -uid 0` is
// empty), its junk scan through the task server never reaches the user's
// server (no server answers: -10000), and it says on its standard error
// what it does not obey.
TEST_F(ProbeSharedMachineTest, RootObeysNoVariableNamingWhatTheUserMayChange) {
  if (!PrivateMountsAvailable()) GTEST_SKIP() << "no mount namespace for a /run and a /root of root's own";
  const std::string home = m_desk.home();
  const std::string sys = home + "/sys";
  ASSERT_EQ(As(m_desk, {"/bin/mkdir", "-p", sys + "/var/log", sys + "/etc"}), 0);
  const std::string shared = m_env.root() + "/shared";
  testenv::MakeDirs(shared);
  ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
  const std::string uid = std::to_string(m_desk.uid());
  const struct Case {
    const char* what;
    std::string serverSocket;  // the user's Scanvoy's (NAME=value); empty: none
    std::string listensAt;
    std::vector<std::string> rootsVariables;
    std::vector<std::string> notObeyed;
    const char* args;
    const char* end;
  } cases[] = {
      {"a system root in the user's home", "", "", {"BREVOX_SYSROOT=" + sys}, {"BREVOX_SYSROOT"},
       "scan 0 --no-progress", "END\t0\t"},
      {"a socket in the user's home, the user taken for the server", "BREVOX_TASK_SOCKET=" + home + "/task.sock",
       home + "/task.sock", {"BREVOX_TASK_SOCKET=" + home + "/task.sock", "BREVOX_TASK_SERVER_UID=" + uid},
       {"BREVOX_TASK_SOCKET", "BREVOX_TASK_SERVER_UID"}, "scan 0 --root --no-progress", "END\t-10000\t"},
      {"a folder of sockets in the user's home, any server", "BREVOX_TASK_SOCKET_DIR=" + home + "/sockets",
       home + "/sockets/0/zxRootTaskCommand",
       {"BREVOX_TASK_SOCKET_DIR=" + home + "/sockets", "BREVOX_TASK_SERVER_UID=-1"},
       {"BREVOX_TASK_SOCKET_DIR", "BREVOX_TASK_SERVER_UID"}, "scan 0 --root --no-progress", "END\t-10000\t"},
      {"a socket in a sticky folder root alone may change, any server", "BREVOX_TASK_SOCKET=" + shared + "/task.sock",
       shared + "/task.sock", {"BREVOX_TASK_SOCKET=" + shared + "/task.sock", "BREVOX_TASK_SERVER_UID=-1"},
       {"BREVOX_TASK_SERVER_UID"}, "scan 0 --root --no-progress", "END\t-10000\t"},
  };
  const std::string probe = BuildBundle() + "/Contents/MacOS/brevox-probe";
  const std::string errors = m_env.root() + "/root-errors.txt";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.serverSocket.empty()) {
      // The user's own server, which answers anyone who connects.
      ASSERT_TRUE(m_desk.Start({BuildBundle() + "/Contents/MacOS/Scanvoy"},
                               {"HOME=" + home, "XDG_STATE_HOME=" + m_state, "BREVOX_SYSROOT=" + m_env.sysroot(),
                                "BREVOX_BUNDLE_DIR=" + BuildBundle(), "BREVOX_USERNAME_PLIST=" + home + "/none",
                                c.serverSocket, "PATH=/usr/bin:/bin"}));
      ASSERT_TRUE(testwait::PollUntil([&] { return testenv::Exists(c.listensAt); })) << "the user's server";
    }
    std::string variables = "HOME=" + testenv::ShellQuoted(home) + " PATH=/usr/bin:/bin BREVOX_CLIENT_CONNECT_TRIES=1 "
                            "BREVOX_CLIENT_CONNECT_PAUSE_MS=0 BREVOX_SYSROOT=" + testenv::ShellQuoted(m_env.sysroot());
    for (const std::string& variable : c.rootsVariables) variables += " " + testenv::ShellQuoted(variable);
    int status = -1;
    const std::string scan = testenv::RunCommand(
        InPrivateRunAndRoot("env -i " + variables + " " + testenv::ShellQuoted(probe) + " " + c.args + " 2>" +
                            testenv::ShellQuoted(errors)),
        &status);
    EXPECT_EQ(status, 0) << scan << testenv::ReadFile(errors);
    EXPECT_NE(scan.find(c.end), std::string::npos) << scan;
    const std::string said = testenv::ReadFile(errors);
    for (const std::string& name : c.notObeyed)
      EXPECT_NE(said.find("brevox-probe: running as root: " + name + " is not obeyed: "), std::string::npos) << said;
    for (const auto& [path, data] : FoundItems(scan)) EXPECT_NE(path.rfind(home + "/", 0), 0u) << path;
    EXPECT_EQ(testenv::RunCommand("find " + testenv::ShellQuoted(home) + " -uid 0"), "") << "root's files in the user's home";
  }
}

// Scanvoy started as root with the user's environment: its engine, the
// file naming whom it serves, its system root (with a rotated log of a
// system account in its /var/log) and its socket all named in the user's
// home, and BREVOX_TASK_SERVER_UID=-1. None counts: it loads the engine of
// its own application folder (root's) and nothing of the home (its memory
// maps), serves root alone on root's own socket in /run (root's, 0600),
// which root's client reaches; its junk scan lists nothing of the user's
// tree as the system's, and a clean asked of that log is refused and
// leaves it; it says what it does not obey, ends cleanly on SIGTERM, and
// leaves nothing of root's in the home.
TEST_F(ProbeSharedMachineTest, RootsTaskServerObeysNoVariableNamingWhatTheUserMayChange) {
  if (!PrivateMountsAvailable()) GTEST_SKIP() << "no mount namespace for a /run and a /root of root's own";
  const std::string home = m_desk.home();
  const std::string engine = BuildBundle() + "/Contents/Frameworks/libBrevoxCore.so";
  ASSERT_EQ(As(m_desk, {"/bin/mkdir", "-p", home + "/lib", home + "/sys/var/log/app"}), 0);
  const std::string log = home + "/sys/var/log/app/old.log.1";
  testenv::WriteFile(log, std::string(4096, 'l'));
  ASSERT_EQ(chown(log.c_str(), 2, 2), 0);
  const std::string cleanRequest = m_env.root() + "/clean-request.txt";
  testenv::WriteFile(cleanRequest, "ITEM\t0\t1001\t2001\t3000\t0\t0\t0\t0\t\tx\t" + log + "\n");
  ASSERT_EQ(As(m_desk, {"/bin/cp", engine, home + "/lib/libBrevoxCore.so"}), 0);
  testenv::WriteFile(home + "/username.plist",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>UserName</key>"
                     "<string>" + m_desk.name() + "</string></dict></plist>\n");
  ASSERT_EQ(chown((home + "/username.plist").c_str(), m_desk.uid(), m_desk.gid()), 0);
  // Root's application folder: the build's engine, through root's link.
  testenv::MakeDirs(m_env.bundle() + "/Contents/Frameworks");
  ASSERT_EQ(symlink(engine.c_str(), (m_env.bundle() + "/Contents/Frameworks/libBrevoxCore.so").c_str()), 0);

  const std::string usersEnvironment =
      "HOME=" + testenv::ShellQuoted(home) + " PATH=/usr/bin:/bin BREVOX_BUNDLE_DIR=" + testenv::ShellQuoted(m_env.bundle()) +
      " BREVOX_ENGINE_LIB=" + testenv::ShellQuoted(home + "/lib/libBrevoxCore.so") + " BREVOX_USERNAME_PLIST=" +
      testenv::ShellQuoted(home + "/username.plist") + " BREVOX_SYSROOT=" + testenv::ShellQuoted(home + "/sys") + " BREVOX_TASK_SOCKET=" +
      testenv::ShellQuoted(home + "/task.sock") + " BREVOX_TASK_SERVER_UID=-1 BREVOX_CLIENT_CONNECT_TRIES=1";
  const std::string errors = m_env.root() + "/server-errors.txt";
  const std::string socket = "/run/Ostrel/0/zxRootTaskCommand";
  const std::string script =
      "env -i " + usersEnvironment + " " + testenv::ShellQuoted(BuildBundle() + "/Contents/MacOS/Scanvoy") + " 2>" +
      testenv::ShellQuoted(errors) + " & server=$!\n"
      "tries=0\n"
      "until [ -S " + socket + " ]; do\n"
      "  kill -0 $server 2>/dev/null || { echo 'server ended'; exit 0; }\n"
      "  tries=$((tries + 1)); [ $tries -gt 600 ] && { kill $server; echo 'no socket'; exit 0; }; sleep 0.1\n"
      "done\n"
      "stat -c 'socket %U %a' " + socket + "\n"
      "echo \"home mapped: $(grep -c " + testenv::ShellQuoted(home) + " /proc/$server/maps)\"\n"
      "env -i " + usersEnvironment + " " + testenv::ShellQuoted(BuildBundle() + "/Contents/MacOS/brevox-probe") +
      " scan 0 --root --no-progress 2>/dev/null\n"
      "env -i " + usersEnvironment + " " + testenv::ShellQuoted(BuildBundle() + "/Contents/MacOS/brevox-probe") +
      " clean 0 --root <" + testenv::ShellQuoted(cleanRequest) + " 2>/dev/null\n"
      "kill -TERM $server; wait $server; echo \"server: $?\"\n";
  const std::string out = testenv::RunCommand(InPrivateRunAndRoot(script));
  const std::string said = testenv::ReadFile(errors);
  EXPECT_NE(out.find("socket root 600\n"), std::string::npos) << out << said;
  EXPECT_NE(out.find("home mapped: 0\n"), std::string::npos) << out;
  EXPECT_NE(out.find("END\t0\t0\n"), std::string::npos) << "root's client reaches root's server\n" << out;
  for (const auto& [path, data] : FoundItems(out)) EXPECT_NE(path.rfind(home + "/", 0), 0u) << path;
  EXPECT_NE(out.find("CLEAN\t"), std::string::npos) << out;
  EXPECT_EQ(out.find("CLEAN\t0\t"), std::string::npos) << out;
  EXPECT_TRUE(testenv::Exists(log)) << "root cleaned the user's tree as the system's";
  EXPECT_NE(out.find("server: 0\n"), std::string::npos) << out << said;
  for (const char* name : {"BREVOX_ENGINE_LIB", "BREVOX_USERNAME_PLIST", "BREVOX_SYSROOT", "BREVOX_TASK_SOCKET",
                           "BREVOX_TASK_SERVER_UID"})
    EXPECT_NE(said.find(std::string("Scanvoy: running as root: ") + name + " is not obeyed: "), std::string::npos)
        << said;
  EXPECT_FALSE(testenv::Exists(home + "/task.sock"));
  EXPECT_EQ(testenv::RunCommand("find " + testenv::ShellQuoted(home) + " -uid 0"), "") << "root's files in the user's home";
}

}  // namespace
