// Which deletions the root server accepts: a table of paths, and peers by
// their credentials.
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include <platform/Settings.h>

#include "CleanGate.h"
#include "CleanPolicy.h"
#include "FakeEngine.h"
#include "ScanvoyServer.h"
#include "TestEnv.h"

namespace {

// A System Junk item of `third` at path, whose data is *data.
ST_ItemInfo SystemJunk(const std::string& path, int third, ST_BaseData* data) {
  data->strPath = path;
  ST_ItemInfo item;
  item.nFirstType = FIRST_SCAN_JUNK;
  item.nSecondType = SECOND_SCAN_SYSTEM_JUNK;
  item.nThirdType = static_cast<ENThirdLevelScanType>(third);
  item.pData = data;
  return item;
}

PeerInfo Peer(uid_t uid, const std::string& home) {
  PeerInfo p;
  p.uid = uid;
  p.home = home;
  return p;
}

TEST(PolicyTest, PathTable) {
  testenv::TempDir dir;
  const std::string d = dir.path();
  testenv::WriteFile(d + "/Real/Caches/a.cache", "a");
  ASSERT_EQ(symlink((d + "/Real").c_str(), (d + "/Link").c_str()), 0);
  const PeerInfo root = Peer(0, "/root");
  struct Case {
    std::string path;
    bool allowed;
  } cases[] = {
      {d + "/Real/Caches/a.cache", true},
      {d + "/Real/Caches/missing", true},  // nothing there: the scanner reports success
      {d + "/Real/Caches/", true},
      {"/", false},
      {"/etc", false},
      {"/tmp", false},
      {"/etc/passwd", false},
      {"/usr/lib/x", false},
      {"/proc/1/mem", false},
      {"/System/Library/x", false},
      {"", false},
      {"relative/x", false},
      {d + "/Real/../Real/Caches/a.cache", false},
      {d + "/Real/./Caches/a.cache", false},
      {d + "//Real/Caches/a.cache", false},
      {d + "/Link/Caches/a.cache", false},
      {d + "/Link", false},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckCleanPath(c.path, root).empty(), c.allowed) << c.path << ": " << CheckCleanPath(c.path, root);
}

// A home folder reached through a link (a /home that lies elsewhere) is
// cleaned in; a link below the home, or in a path outside it, is refused.
TEST(PolicyTest, OnlyTheHomeFoldersOwnPathMayHoldALink) {
  testenv::TempDir dir;
  const std::string d = dir.path();
  testenv::WriteFile(d + "/real/desk/Library/Caches/a.cache", "a");
  testenv::WriteFile(d + "/elsewhere/b.cache", "b");
  ASSERT_EQ(symlink((d + "/real").c_str(), (d + "/homes").c_str()), 0);
  ASSERT_EQ(symlink((d + "/elsewhere").c_str(), (d + "/real/desk/Library/Caches/planted").c_str()), 0);
  const std::string home = d + "/homes/desk";
  struct Case {
    std::string path;
    bool allowed;
  } cases[] = {
      {home + "/Library/Caches/a.cache", true},
      {home + "/Library/Caches/planted/b.cache", false},
      {home + "/Library/Caches/planted", false},
      {home, false},  // the home itself, a path through a link
      {d + "/homes/other/x", false},
  };
  for (const PeerInfo& peer : {Peer(0, home), Peer(65534, home)})
    for (const Case& c : cases)
      EXPECT_EQ(CheckCleanPath(c.path, peer).empty(), c.allowed) << peer.uid << " " << c.path;
}

TEST(PolicyTest, NonRootPeersStayOutOfOtherHomes) {
  struct passwd* rootPw = getpwuid(0);
  ASSERT_NE(rootPw, nullptr);
  const std::string rootHome = rootPw->pw_dir;
  if (rootHome.size() < 2) GTEST_SKIP() << "root has no home of its own here";
  const PeerInfo desk = Peer(65534, "/nonexistent-desk-home");
  EXPECT_FALSE(CheckCleanPath(rootHome + "/Library/Caches/x", desk).empty());
  EXPECT_TRUE(CheckCleanPath(rootHome + "/Library/Caches/x", Peer(0, rootHome)).empty());
}

TEST(PolicyTest, OtherPeersCleanTheirHomeAsThemselvesAndOnlyReportedSystemFolders) {
  testenv::FixtureEnv env;  // the system root is the fixture's
  testenv::WriteFile(env.sysroot() + "/Library/Caches/com.example/c.db", "c");
  testenv::WriteFile(env.home() + "/Library/Caches/x.cache", "x");
  const PeerInfo desk = Peer(4242, env.home());
  struct Case {
    std::string path;
    int third;
    bool allowed;
    bool asPeer;
  } cases[] = {
      {env.home() + "/Library/Caches/x.cache", 2006, true, true},
      {env.home() + "/Documents/report.pages", 2007, true, false},  // versions live in the system's store
      {env.sysroot() + "/Library/Caches/com.example/c.db", 2006, true, false},
      {env.sysroot() + "/Applications/Foo.app", 2000, true, false},
      {env.sysroot() + "/var/spool/cron/crontabs/root", 2001, false, false},
      {env.sysroot() + "/opt/google", 2000, false, false},
      {"/tmp/.X11-unix/X0", 2000, false, false},
      {"/var/log/auth.log", 2001, false, false},
      // The Linux system junk a root scan lists: cleaned as root.
      {env.sysroot() + "/var/log/syslog.1", 2001, true, false},
      {env.sysroot() + "/var/log/apt/history.log.2.gz", 2001, true, false},
      {env.sysroot() + "/var/crash/_usr_bin_tool.1000.crash", 2011, true, false},
      {env.sysroot() + "/var/cache/apt/archives/tool_1.0_amd64.deb", 2010, true, false},
      {env.sysroot() + "/var/log", 2001, false, false},
      {env.sysroot() + "/var/crash", 2011, false, false},
      {env.sysroot() + "/var/cache/apt/archives", 2010, false, false},
      {env.sysroot() + "/var/cache/apt/pkgcache.bin", 2010, false, false},
  };
  for (const Case& c : cases) {
    ST_BaseData data;
    const ST_ItemInfo item = SystemJunk(c.path, c.third, &data);
    const CleanPlan plan = PlanClean(item, desk);
    EXPECT_EQ(plan.refusal.empty(), c.allowed) << c.path << ": " << plan.refusal;
    if (c.allowed) {
      EXPECT_EQ(plan.asPeer, c.asPeer) << c.path;
    }
    EXPECT_FALSE(PlanClean(item, Peer(0, "/root")).asPeer) << "root peers act as root";
  }
  // A damaged login item is the user's own business: never cleaned here.
  ST_BaseData login;
  login.strPath = "old-helper.desktop";
  ST_ItemInfo item;
  item.nFirstType = FIRST_SCAN_JUNK;
  item.nSecondType = SECOND_SCAN_SYSTEM_JUNK;
  item.nThirdType = THIRD_SCAN_DAMAGED_LOGIN_ITEMS;
  item.pData = &login;
  EXPECT_FALSE(PlanClean(item, desk).refusal.empty());
  EXPECT_FALSE(PlanClean(item, Peer(0, "/root")).refusal.empty());
}

// Each refusal answers with a result of its own, which the program shows
// as the row's reason: another user's, outside the folders the server
// cleans (a system location among them), not listed by the user's last junk
// scan through this server; a request of no allowed form is a wrong item.
TEST(PolicyTest, EachRefusalAnswersItsOwnResult) {
  testenv::FixtureEnv env;  // the system root is the fixture's
  testenv::WriteFile(env.home() + "/Library/Caches/x.cache", "x");
  testenv::MakeDirs(env.home() + "/Library/Caches/elsewhere");
  ASSERT_EQ(symlink("/tmp", (env.home() + "/Library/Caches/planted").c_str()), 0);
  const struct passwd* rootPw = getpwuid(0);
  ASSERT_NE(rootPw, nullptr);
  const std::string rootHome = rootPw->pw_dir;
  const PeerInfo desk = Peer(4242, env.home());
  struct Case {
    std::string path;
    int result;  // 0: allowed
  } cases[] = {
      {env.home() + "/Library/Caches/x.cache", 0},
      {"Library/Caches/x.cache", CLEAN_RESULT_WRONG_ITEM},
      {env.home() + "/Library/../Library/Caches/x.cache", CLEAN_RESULT_WRONG_ITEM},
      {env.home() + "/Library/Caches/planted/x", CLEAN_RESULT_WRONG_ITEM},
      {"/x", CLEAN_RESULT_OUTSIDE_ROOT_FOLDERS},
      {"/usr/share/doc/x", CLEAN_RESULT_OUTSIDE_ROOT_FOLDERS},
      {env.sysroot() + "/opt/google", CLEAN_RESULT_OUTSIDE_ROOT_FOLDERS},
      {"/tmp/.X11-unix/X0", CLEAN_RESULT_OUTSIDE_ROOT_FOLDERS},
      {rootHome + "/Library/Caches/x", rootHome.size() > 1 ? CLEAN_RESULT_OTHER_USERS : CLEAN_RESULT_OUTSIDE_ROOT_FOLDERS},
  };
  for (const Case& c : cases) {
    ST_BaseData data;
    const ST_ItemInfo item = SystemJunk(c.path, THIRD_SCAN_NONE, &data);
    const CleanPlan plan = PlanClean(item, desk);
    EXPECT_EQ(plan.refusal.empty(), c.result == 0) << c.path << ": " << plan.refusal;
    if (c.result != 0) {
      EXPECT_EQ(plan.refusalResult, c.result) << c.path << ": " << plan.refusal;
    }
    // The gate answers the policy's refusal; an allowed path the user's
    // last junk scan through this server did not report is not listed.
    const CReportedItems none;
    const std::unique_ptr<CleanOrder> order = DecideClean(item, desk, nullptr, none);
    EXPECT_FALSE(order->refusal.empty()) << c.path;
    EXPECT_EQ(order->refusalResult, c.result == 0 ? static_cast<int>(CLEAN_RESULT_NOT_LISTED) : c.result) << c.path;
  }
  // A kind the server never cleans, and applications without an engine.
  ST_BaseData data;
  data.strPath = env.home() + "/Library/Caches/x.cache";
  ST_ItemInfo large;
  large.nFirstType = FIRST_SCAN_LARGE_FILES;
  large.pData = &data;
  const CReportedItems none;
  EXPECT_EQ(DecideClean(large, desk, nullptr, none)->refusalResult, CLEAN_RESULT_WRONG_ITEM);
  data.strPath = env.home() + "/Desktop/Editor.app";
  ST_ItemInfo app;
  app.nFirstType = FIRST_SCAN_APPS;
  app.pData = &data;
  EXPECT_EQ(DecideClean(app, desk, nullptr, none)->refusalResult, CLEAN_RESULT_NOT_FINISHED);
}

TEST(PolicyTest, CleanKinds) {
  const PeerInfo root = Peer(0, "/root");
  ST_BaseData data;
  data.strPath = "/Users/x/Library/Caches/a";
  struct Case {
    int first, second, third;
    bool allowed;
  } cases[] = {{0, 1001, 2006, true}, {0, 1001, 2005, false}, {3, 0, 2000, true},    {4, 1015, 2000, true}, {1, 1011, 2020, true},
               {1, 1011, 2021, true}, {1, 1011, 2018, false}, {1, 1008, 2025, false}, {5, 1020, 2000, false},
               {6, 1023, 2000, false}, {2, 1000, 2000, false}, {-1, 0, 0, false}};
  for (const Case& c : cases) {
    ST_ItemInfo item;
    item.nFirstType = static_cast<ENFirstLevelScanType>(c.first);
    item.nSecondType = static_cast<ENSecondLevelScanType>(c.second);
    item.nThirdType = static_cast<ENThirdLevelScanType>(c.third);
    item.pData = &data;
    EXPECT_EQ(CheckCleanRequest(item, root).empty(), c.allowed) << c.first << "/" << c.second << "/" << c.third;
  }
}

TEST(PolicyTest, PeersServedAreRootAndTheDesktopUser) {
  EXPECT_TRUE(IsPeerAllowed(Peer(0, "/root"), false, 0));
  EXPECT_FALSE(IsPeerAllowed(Peer(1000, "/home/u"), false, 0));
  EXPECT_TRUE(IsPeerAllowed(Peer(1000, "/home/u"), true, 1000));
  EXPECT_FALSE(IsPeerAllowed(Peer(1001, "/home/v"), true, 1000));
}

// As root: a connection from an unprivileged process is closed unanswered.
TEST(PolicyTest, UnprivilegedConnectionIsRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to start a process of another user";
  testenv::TempDir dir;
  chmod(dir.path().c_str(), 0755);
  const std::string sock = dir.path() + "/task.sock";
  FakeManager manager;
  ServerSettings settings;
  settings.socketPath = sock;
  CScanvoyServer server(settings, &manager);
  ASSERT_GE(server.CreateAndInitServerSocket(), 0);
  ASSERT_EQ(server.LinstenServerSocket(), 0);
  chmod(sock.c_str(), 0666);  // let the file permissions pass so the credential check is what refuses
  std::thread accept([&] { server.AcceptClientConnectRequest(); });

  pid_t child = fork();
  if (child == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    struct sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, sock.c_str(), sizeof addr.sun_path - 1);
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) _exit(4);
    char poll[16] = {16, 0, 0, 0, -1, -1, -1, -1, 0, 0, 0, 0, 1, 0, 0, 0};
    (void)!send(fd, poll, sizeof poll, MSG_NOSIGNAL);  // the server may have closed already
    char reply[32];
    ssize_t n = read(fd, reply, sizeof reply);
    _exit(n <= 0 ? 0 : 1);  // 0: closed without a reply
  }
  int status = -1;
  waitpid(child, &status, 0);
  server.Shutdown();
  accept.join();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(manager.log.created, 0);
}

}  // namespace
