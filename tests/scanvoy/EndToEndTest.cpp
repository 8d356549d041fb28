// The real Scanvoy program with the real engine library, driven by the
// engine's own client through brevox-probe, on a fixture home.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fcntl.h>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <set>
#include <sstream>
#include <thread>

#include "LinuxJunkFixture.h"
#include "ScopedMount.h"
#include "TestEnv.h"
#include "TestWait.h"

extern char** environ;

namespace {

class EndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_socket = m_env.root() + "/task.sock";
    struct passwd* pw = getpwuid(geteuid());
    ASSERT_NE(pw, nullptr);
    testenv::WriteFile(m_env.bundle() + "/Contents/Resources/username.plist",
                       std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                   "<key>UserName</key><string>") +
                           pw->pw_name + "</string></dict></plist>\n");
    m_envVars = {"BREVOX_TASK_SOCKET=" + m_socket,
                 "BREVOX_ENGINE_LIB=" + testenv::BuildBundle() + "/Contents/Frameworks/libBrevoxCore.so",
                 "BREVOX_BUNDLE_DIR=" + m_env.bundle(),
                 "BREVOX_USERNAME_PLIST=" + m_env.bundle() + "/Contents/Resources/username.plist",
                 "BREVOX_SYSROOT=" + m_env.sysroot(),
                 "HOME=" + m_env.home(),
                 "BREVOX_CLIENT_CONNECT_PAUSE_MS=50",
                 "BREVOX_CLIENT_READ_PAUSE_MS=10",
                 "BREVOX_CLIENT_TEXT_PAUSE_MS=0",
                 "BREVOX_TASK_SERVER_UID=" + std::to_string(geteuid()),
                 // The server's and the probe's running checks see this
                 // test's processes only, never a browser on the machine.
                 "BREVOX_TEST_PROCESS_PARENT=" + std::to_string(getpid()),
                 "PATH=/usr/bin:/bin"};
    StartServer();
  }
  void TearDown() override {
    if (m_pid > 0) {
      kill(m_pid, SIGTERM);
      int status;
      waitpid(m_pid, &status, 0);
    }
  }
  void StartServer() {
    Spawn(&m_pid, "scanvoy");
    ASSERT_TRUE(testwait::PollUntil([&] { return testwait::SocketAccepts(m_socket); }))
        << testenv::ReadFile(m_env.root() + "/scanvoy.err");
  }
  // Starts a Scanvoy; its output goes to <root>/<name>.out and .err.
  void Spawn(pid_t* pid, const std::string& name) {
    std::vector<std::string> env = m_envVars;
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = testenv::BuildBundle() + "/Contents/MacOS/Scanvoy";
    char* argv[] = {program.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, (m_env.root() + "/" + name + ".out").c_str(), O_WRONLY | O_CREAT,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, (m_env.root() + "/" + name + ".err").c_str(), O_WRONLY | O_CREAT,
                                     0600);
    ASSERT_EQ(posix_spawn(pid, program.c_str(), &actions, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
  }
  // Waits for the process's end; its exit status, or -1 for a signal or a hang.
  static int WaitForExit(pid_t pid) {
    int status = 0;
    pid_t ended = 0;
    testwait::PollUntil([&] { return (ended = waitpid(pid, &status, WNOHANG)) != 0; });
    if (ended != pid) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Probe(const std::string& args, const std::string& input = "") {
    std::string cmd;
    for (const std::string& e : m_envVars) cmd += "'" + e + "' ";
    cmd = "env -i " + cmd + "'" + testenv::BuildBundle() + "/Contents/MacOS/brevox-probe' " + args + " 2>/dev/null";
    if (!input.empty()) {
      testenv::WriteFile(m_env.root() + "/in.txt", input);
      cmd += " < '" + m_env.root() + "/in.txt'";
    }
    int status = -1;
    std::string out = testenv::RunCommand(cmd, &status);
    EXPECT_EQ(status, 0) << cmd;
    return out;
  }
  testenv::FixtureEnv m_env;
  std::string m_socket;
  std::vector<std::string> m_envVars;
  pid_t m_pid = -1;
};

TEST_F(EndToEndTest, SocketBelongsToTheDesktopUserAndNobodyElse) {
  struct stat st;
  ASSERT_EQ(lstat(m_socket.c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(st.st_uid, geteuid());
}

TEST_F(EndToEndTest, RootScanIsRelayedFromTheServer) {
  testenv::WriteFile(m_env.home() + "/Library/Caches/com.example.app/cache.db", std::string(5000, 'c'));
  std::string out = Probe("scan 0 --root --no-progress --user-dir '" + m_env.home() + "'");
  std::istringstream lines(out);
  std::vector<std::string> all;
  for (std::string line; std::getline(lines, line);) all.push_back(line);
  ASSERT_GE(all.size(), 2u) << out;
  EXPECT_EQ(all.front(), "BEGIN") << out;
  EXPECT_EQ(all.back(), "END\t0\t0") << out;
  // The cache folder came back through the server as a system-cache item.
  EXPECT_NE(out.find("ITEM\t0\t1001\t2006\t3000\t"), std::string::npos) << out;
  EXPECT_NE(out.find(m_env.home() + "/Library/Caches/com.example.app\n"), std::string::npos) << out;
  for (size_t i = 1; i + 1 < all.size(); ++i) {
    EXPECT_EQ(all[i].rfind("ITEM\t0\t", 0), 0u) << all[i];
    EXPECT_NE(all[i].find("\t" + m_env.home() + "/"), std::string::npos) << "only the fixture home: " << all[i];
  }
}

TEST_F(EndToEndTest, RootCleanOfAnUnsafePathTouchesNothing) {
  const std::string sibling = m_env.home() + "/Library/Caches/com.example.app/keep.cache";
  testenv::WriteFile(sibling, "keep");
  std::string out =
      Probe("clean 0 --root", "ITEM\t0\t1001\t2006\t3000\t3\t0\t0\t1\t\tx\t" + m_env.home() + "/Library/../Library/Caches\n");
  EXPECT_EQ(out.rfind("CLEAN\t", 0), 0u) << out;
  EXPECT_NE(out.rfind("CLEAN\t0\t", 0), 0u) << out;
  EXPECT_EQ(testenv::ReadFile(sibling), "keep");
}

TEST_F(EndToEndTest, RootCleanDeletesExactlyTheSelectedFile) {
  const std::string target = m_env.home() + "/Library/Caches/com.example.app/old.cache";
  const std::string sibling = m_env.home() + "/Library/Caches/com.example.app/keep.cache";
  testenv::WriteFile(target, "old");
  testenv::WriteFile(sibling, "keep");
  // The server cleans only what its junk scan for this user reported: here
  // the cache folder that holds the file.
  const std::string scan = Probe("scan 0 --root --no-progress --user-dir '" + m_env.home() + "'");
  ASSERT_NE(scan.find(m_env.home() + "/Library/Caches/com.example.app\n"), std::string::npos) << scan;
  std::string out = Probe("clean 0 --root", "ITEM\t0\t1001\t2006\t3000\t3\t0\t0\t0\t\told.cache\t" + target + "\n");
  EXPECT_EQ(out, "CLEAN\t0\t" + target + "\n");
  EXPECT_FALSE(testenv::Exists(target));
  EXPECT_EQ(testenv::ReadFile(sibling), "keep");

  // A refused path answers non-zero and touches nothing.
  out = Probe("clean 0 --root", "ITEM\t0\t1001\t2006\t3000\t3\t0\t0\t0\t\tx\t" + m_env.home() + "/Library/../Library/Caches\n");
  EXPECT_NE(out.rfind("CLEAN\t0\t", 0), 0u) << out;
  EXPECT_EQ(testenv::ReadFile(sibling), "keep");
}

// Two remembered networks of one name and kind are two rows: the task
// server forgets the one whose key the item carries, and only it.
TEST_F(EndToEndTest, RootWifiCleanForgetsExactlyThatNetwork) {
  const std::string prefs =
      m_env.sysroot() + "/Library/Preferences/SystemConfiguration/com.apple.airport.preferences.plist";
  auto network = [](const std::string& key, const std::string& ssid, const std::string& type) {
    return "<key>" + key + "</key><dict><key>SSIDString</key><string>" + ssid +
           "</string><key>SecurityType</key><string>" + type + "</string></dict>";
  };
  struct Case {
    const char* key;     // the item's key
    const char* ssid;    // the item's name
    const char* third;   // 2020 open, 2021 secure
    std::vector<std::string> kept;  // keys left in the file
  } cases[] = {
      {"wifi.ssid.cafe2", "Cafe", "2020", {"wifi.ssid.home", "wifi.ssid.cafe1"}},
      {"wifi.ssid.cafe1", "Cafe", "2020", {"wifi.ssid.home", "wifi.ssid.cafe2"}},
      {"wifi.ssid.home", "HomeNet", "2021", {"wifi.ssid.cafe1", "wifi.ssid.cafe2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    testenv::WriteFile(prefs, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                              "<key>KnownNetworks</key><dict>" +
                                  network("wifi.ssid.home", "HomeNet", "WPA2 Personal") +
                                  network("wifi.ssid.cafe1", "Cafe", "Open") +
                                  network("wifi.ssid.cafe2", "Cafe", "Open") + "</dict></dict></plist>\n");
    const std::string out = Probe("clean 1 --root", std::string("ITEM\t1\t1011\t") + c.third + "\t3000\t0\t0\t0\t0\t" +
                                                        c.key + "\t\t" + c.ssid + "\n");
    EXPECT_EQ(out, std::string("CLEAN\t0\t") + c.ssid + "\n");
    const std::string after = testenv::ReadFile(prefs);
    EXPECT_EQ(after.find("<key>" + std::string(c.key) + "</key>"), std::string::npos) << after;
    for (const std::string& kept : c.kept) EXPECT_NE(after.find("<key>" + kept + "</key>"), std::string::npos) << after;
  }
}

// The task server cleans a cache folder its scan listed, with a folder
// bound inside it and a tmpfs: the folder's own files go, the mounted ones
// stay, and the clean answers the failure (EXDEV).
TEST_F(EndToEndTest, RootCleanLeavesFoldersMountedInsideTheItem) {
  const std::string cache = m_env.home() + "/Library/Caches/com.example.app";
  const std::string shared = m_env.root() + "/Shared";
  testenv::WriteFile(cache + "/old.cache", std::string(5000, 'o'));
  testenv::WriteFile(shared + "/notes.txt", "mounted");
  testenv::MakeDirs(cache + "/bound");
  testenv::MakeDirs(cache + "/ram");
  auto bind = testmount::ScopedMount::Bind(shared, cache + "/bound");
  if (!bind.ok()) GTEST_SKIP() << bind.error();
  auto ram = testmount::ScopedMount::Tmpfs(cache + "/ram");
  ASSERT_TRUE(ram.ok()) << ram.error();
  testenv::WriteFile(cache + "/ram/in-memory.txt", std::string(50000, 'r'));

  const std::string scan = Probe("scan 0 --root --no-progress --user-dir '" + m_env.home() + "'");
  std::string itemLine;
  std::istringstream lines(scan);
  for (std::string line; std::getline(lines, line);)
    if (line.size() > cache.size() && line.compare(line.size() - cache.size() - 1, std::string::npos, "\t" + cache) == 0)
      itemLine = line;
  ASSERT_FALSE(itemLine.empty()) << scan;
  EXPECT_EQ(scan.find(cache + "/"), std::string::npos) << scan;
  struct stat own, folder;
  ASSERT_EQ(lstat((cache + "/old.cache").c_str(), &own), 0);
  ASSERT_EQ(lstat(cache.c_str(), &folder), 0);
  // The listed size is what du -x counts: the folder's own blocks and its
  // own file, nothing of the folders mounted inside it.
  EXPECT_NE(itemLine.find("\t" + std::to_string((own.st_blocks + folder.st_blocks) * 512) + "\t"), std::string::npos)
      << itemLine;

  const std::string out = Probe("clean 0 --root", itemLine + "\n");
  EXPECT_EQ(out, "CLEAN\t" + std::to_string(EXDEV) + "\t" + cache + "\n");
  EXPECT_FALSE(testenv::Exists(cache + "/old.cache"));
  EXPECT_EQ(testenv::ReadFile(cache + "/bound/notes.txt"), "mounted");
  EXPECT_EQ(testenv::ReadFile(shared + "/notes.txt"), "mounted");
  EXPECT_EQ(testenv::ReadFile(cache + "/ram/in-memory.txt"), std::string(50000, 'r'));
}

// SIGTERM and SIGINT end the server: the accept loop leaves, the socket is
// removed and the process exits normally, even with a client connected.
TEST_F(EndToEndTest, StopSignalsRemoveTheSocketAndEndTheServer) {
  for (int signal : {SIGTERM, SIGINT}) {
    if (m_pid <= 0) StartServer();
    const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    struct sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, m_socket.c_str(), sizeof addr.sun_path - 1);
    ASSERT_EQ(connect(client, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(kill(m_pid, signal), 0);
    EXPECT_EQ(WaitForExit(m_pid), 0) << strsignal(signal) << ": " << testenv::ReadFile(m_env.root() + "/scanvoy.err");
    m_pid = -1;
    close(client);
    struct stat st;
    EXPECT_NE(lstat(m_socket.c_str(), &st), 0) << strsignal(signal) << ": the socket stayed";
  }
}

// While all goes well the server prints nothing, neither at its start, nor
// for a scan and a clean it serves, nor when it is asked to stop.
TEST_F(EndToEndTest, AServerThatServesAndStopsPrintsNothing) {
  const std::string cache = m_env.home() + "/Library/Caches/com.example.app";
  testenv::WriteFile(cache + "/cache.db", std::string(5000, 'c'));
  const std::string scan = Probe("scan 0 --root --no-progress --user-dir '" + m_env.home() + "'");
  EXPECT_NE(scan.find("END\t0\t0"), std::string::npos) << scan;
  EXPECT_EQ(Probe("clean 0 --root", "ITEM\t0\t1001\t2006\t3000\t3\t0\t0\t1\t\tx\t" + cache + "\n"),
            "CLEAN\t0\t" + cache + "\n");
  ASSERT_EQ(kill(m_pid, SIGTERM), 0);
  EXPECT_EQ(WaitForExit(m_pid), 0);
  m_pid = -1;
  EXPECT_EQ(testenv::ReadFile(m_env.root() + "/scanvoy.out"), "");
  EXPECT_EQ(testenv::ReadFile(m_env.root() + "/scanvoy.err"), "");
}

// A second server started for the same socket finds the first answering,
// exits and leaves the first serving on its socket.
TEST_F(EndToEndTest, ASecondServerExitsAndLeavesTheFirstServing) {
  struct stat first;
  ASSERT_EQ(lstat(m_socket.c_str(), &first), 0);
  pid_t second = -1;
  Spawn(&second, "second");
  EXPECT_EQ(WaitForExit(second), 0) << testenv::ReadFile(m_env.root() + "/second.err");
  EXPECT_NE(testenv::ReadFile(m_env.root() + "/second.err").find("already answers"), std::string::npos);
  struct stat now;
  ASSERT_EQ(lstat(m_socket.c_str(), &now), 0);
  EXPECT_EQ(now.st_ino, first.st_ino);
  testenv::WriteFile(m_env.home() + "/Library/Caches/com.example.app/cache.db", std::string(5000, 'c'));
  const std::string out = Probe("scan 0 --root --no-progress --user-dir '" + m_env.home() + "'");
  EXPECT_NE(out.find("END\t0\t0"), std::string::npos) << out;
}

}  // namespace

namespace {

// The ITEM lines of a probe's output as (path, second, third).
std::set<linuxjunk::PlaceItem> ItemLines(const std::string& out) {
  std::set<linuxjunk::PlaceItem> items;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("ITEM\t", 0) != 0) continue;
    std::vector<std::string> fields;
    std::istringstream parts(line);
    for (std::string f; std::getline(parts, f, '\t');) fields.push_back(f);
    if (fields.size() < 5 || fields[2] == "1000") continue;
    items.insert({fields.back(), std::stoi(fields[2]), std::stoi(fields[3])});
  }
  return items;
}

// The task server's junk scan lists the desktop's counterparts, the system
// ones read as root, and cleans exactly what is ticked: a trashed folder
// with its .trashinfo, a rotated log and a package; live logs, the journal,
// debconf and documents stay.
TEST_F(EndToEndTest, RootScanAndCleanAtTheDesktopsPlaces) {
  const linuxjunk::LinuxJunkTree tree(m_env.home(), m_env.sysroot());
  const std::string scan = Probe("scan 0 --root --no-progress --user-dir '" + m_env.home() + "'");
  EXPECT_EQ(ItemLines(scan), tree.Expected()) << scan;

  const std::string sys = m_env.sysroot();
  const std::string folder = tree.trashFiles() + "/Old Folder";
  const std::string rotated = sys + "/var/log/apt/history.log.1.gz";
  const std::string deb = tree.archives() + "/vim_9.0_amd64.deb";
  std::string out = Probe("clean 0 --root", "ITEM\t0\t1002\t2000\t3000\t3\t0\t0\t1\t\tOld Folder\t" + folder + "\n");
  EXPECT_EQ(out, "CLEAN\t0\t" + folder + "\n");
  out = Probe("clean 0 --root", "ITEM\t0\t1001\t2001\t3000\t3\t0\t0\t0\t\tx\t" + rotated + "\n");
  EXPECT_EQ(out, "CLEAN\t0\t" + rotated + "\n");
  out = Probe("clean 0 --root", "ITEM\t0\t1001\t2006\t3000\t3\t0\t0\t0\t\tx\t" + deb + "\n");
  EXPECT_EQ(out, "CLEAN\t0\t" + deb + "\n");
  // A live log and debconf's cache were not reported: refused, kept.
  for (const std::string& kept : {sys + "/var/log/apt/history.log", sys + "/var/cache/debconf/config.dat"}) {
    out = Probe("clean 0 --root", "ITEM\t0\t1001\t2001\t3000\t3\t0\t0\t0\t\tx\t" + kept + "\n");
    EXPECT_NE(out.rfind("CLEAN\t0\t", 0), 0u) << out;
    EXPECT_TRUE(testenv::Exists(kept)) << kept;
  }

  EXPECT_FALSE(testenv::Exists(folder));
  EXPECT_FALSE(testenv::Exists(tree.trash() + "/info/Old Folder.trashinfo"));
  EXPECT_EQ(testenv::ReadFile(tree.trash() + "/directorysizes"), "4096 1700000001 Gone\n");
  EXPECT_TRUE(testenv::Exists(tree.trashFiles() + "/old-notes.txt"));
  EXPECT_TRUE(testenv::Exists(tree.trash() + "/info/old-notes.txt.trashinfo"));
  EXPECT_FALSE(testenv::Exists(rotated));
  EXPECT_FALSE(testenv::Exists(deb));
  EXPECT_TRUE(testenv::Exists(tree.archives() + "/curl_7.88_amd64.deb"));
  EXPECT_TRUE(testenv::Exists(tree.archives() + "/partial/half_1.0_amd64.deb"));
  EXPECT_EQ(testenv::ReadFile(sys + "/var/log/syslog"), "live");
  EXPECT_TRUE(testenv::Exists(sys + "/var/log/journal/0123abcd/system.journal.1"));
  EXPECT_EQ(testenv::ReadFile(m_env.home() + "/Documents/report.odt"), "report");
}

// The server's log is root's own: in root's state folder (of the fixture's
// system root here), which only root may enter, mode 0600, and nothing in
// the bundle's Log folder, which every user may read.
TEST_F(EndToEndTest, TheServersLogIsRootsOwn) {
  if (geteuid() != 0) GTEST_SKIP() << "the server runs as this test's user";
  const std::string target = m_env.home() + "/Library/Caches/com.example.app/old.cache";
  testenv::WriteFile(target, "old");
  Probe("scan 0 --root --no-progress --user-dir '" + m_env.home() + "'");
  EXPECT_EQ(Probe("clean 0 --root", "ITEM\t0\t1001\t2006\t3000\t3\t0\t0\t0\t\told.cache\t" + target + "\n"),
            "CLEAN\t0\t" + target + "\n");
  const std::string folder = testenv::RootHomeIn(m_env) + "/.local/state/Ostrel/Log";
  const std::string file = folder + "/ZxBasicsUsing.log";
  ASSERT_TRUE(testwait::PollUntil([&] { return !testenv::ReadFile(file).empty(); })) << file;
  struct stat st;
  ASSERT_EQ(lstat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  EXPECT_EQ(st.st_uid, 0u);
  ASSERT_EQ(lstat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_FALSE(testenv::Exists(m_env.exeDir() + "/Log"));
}

}  // namespace
