// What a process running as root takes from an environment a user may have
// handed it (`sudo -E`): a variable naming a file, folder, socket or
// program counts only where root alone may change it, every step of its
// real path; one that weakens a check counts for nothing; the tests'
// process filter only for a chain of root's processes; the update address
// only for a loopback port root alone answers on; numbers are taken. The
// readers of the settings answer so, and the variables root may not obey
// are dropped from its environment for what it starts.
#include <gtest/gtest.h>

#include <platform/DesktopSettings.h>
#include <platform/ProcessTable.h>
#include <platform/RootEnvironment.h>
#include <platform/Settings.h>
#include <platform/TaskServer.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <EnvVar.h>
#include <OtherUser.h>
#include <PlainUser.h>
#include <TestEnv.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A TCP socket listening on 127.0.0.1 (a free port), made with the file
// system identity of `owner` when given, so /proc/net/tcp names that user
// as its owner, as it names a user's own server.
class Listener {
 public:
  explicit Listener(bool asPlainUser) {
    std::unique_ptr<testenv::AsPlainUser> user;
    if (asPlainUser) user = std::make_unique<testenv::AsPlainUser>();
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    struct sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_fd, 4) != 0 || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      return;
    m_port = ntohs(address.sin_port);
  }
  ~Listener() {
    if (m_fd >= 0) ::close(m_fd);
  }
  int port() const { return m_port; }

 private:
  int m_fd = -1;
  int m_port = 0;
};

// A free port of this machine any user may take: one that was just free.
int FreeUnprivilegedPort() {
  Listener closed(false);
  return closed.port();
}

class RootEnvironmentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testenv::OtherUser::Available()) GTEST_SKIP() << "needs root and useradd for a throw-away user";
    if (!testenv::AsPlainUser::Ids(&m_uid, &m_gid)) GTEST_SKIP() << "no throw-away user";
    // Root's: a folder only root may change; the user's: a folder of
    // theirs in it; a sticky one as /tmp; a shared one anyone may change.
    m_rootOnly = m_env.root() + "/root-only";
    m_users = m_env.root() + "/users";
    m_sticky = m_rootOnly + "/sticky";
    m_open = m_rootOnly + "/open";
    for (const std::string& folder : {m_rootOnly + "/lib", m_users + "/lib", m_sticky, m_open})
      testenv::MakeDirs(folder);
    ASSERT_EQ(::chmod(m_sticky.c_str(), 01777), 0);
    ASSERT_EQ(::chmod(m_open.c_str(), 0777), 0);
    for (const std::string& file : {m_rootOnly + "/lib/engine.so", m_users + "/lib/engine.so"}) {
      testenv::WriteFile(file, "#!/bin/sh\nexit 0\n");
      ASSERT_EQ(::chmod(file.c_str(), 0755), 0);
    }
    ASSERT_EQ(::symlink((m_users + "/lib").c_str(), (m_rootOnly + "/to-users").c_str()), 0);
    ASSERT_EQ(::symlink((m_rootOnly + "/lib").c_str(), (m_rootOnly + "/to-roots").c_str()), 0);
    testenv::RunCommand("chown -R " + std::to_string(m_uid) + ":" + std::to_string(m_gid) + " '" + m_users + "'");
  }
  void TearDown() override { platform::ResetSettings(); }

  testenv::FixtureEnv m_env;
  uid_t m_uid = 0;
  gid_t m_gid = 0;
  std::string m_rootOnly, m_users, m_sticky, m_open;
};

// The rule of each row, asked of root: what another user may change (their
// folder, one of root's anyone may write to, a link of root's to theirs, a
// missing place below theirs) never counts; what root alone may change does.
TEST_F(RootEnvironmentTest, EachVariableCountsAsRootOnlyForWhatRootAloneMayChange) {
  Listener roots(false);
  Listener users(true);
  ASSERT_NE(roots.port(), 0);
  ASSERT_NE(users.port(), 0);
  const int freePort = FreeUnprivilegedPort();
  const std::string self = std::to_string(::getpid());
  testenv::OtherUser account;
  ASSERT_TRUE(account.Create("bxenv", m_users + "/home"));
  ASSERT_TRUE(account.Start({"/bin/sleep", "120"}, {}));
  const std::string usersProcess = std::to_string(account.Started().back());
  const struct Case {
    const char* name;
    std::string value;
    bool obeyed;
  } cases[] = {
      {"BREVOX_SYSROOT", m_rootOnly, true},
      {"BREVOX_SYSROOT", m_rootOnly + "/to-roots", true},  // a link of root's, to what is root's
      {"BREVOX_SYSROOT", m_users, false},
      {"BREVOX_SYSROOT", m_rootOnly + "/to-users", false},
      {"BREVOX_SYSROOT", m_open, false},
      {"BREVOX_SYSROOT", m_rootOnly + "/missing", false},
      {"BREVOX_SYSROOT", m_rootOnly + "/lib/engine.so", false},  // not a folder
      {"BREVOX_BUNDLE_DIR", m_users, false},
      {"TMPDIR", m_sticky, true},
      {"TMPDIR", m_sticky + "/missing", false},
      {"XDG_RUNTIME_DIR", m_users, false},
      {"BREVOX_ROOT_LOG_DIR", m_rootOnly + "/logs", true},
      {"BREVOX_ROOT_LOG_DIR", m_sticky + "/logs", false},
      {"BREVOX_TASK_SOCKET", m_rootOnly + "/task.sock", true},
      {"BREVOX_TASK_SOCKET", m_rootOnly + "/made-by-the-server/task.sock", true},
      {"BREVOX_TASK_SOCKET", m_sticky + "/task.sock", true},  // the peer's credentials decide there
      {"BREVOX_TASK_SOCKET", m_users + "/task.sock", false},
      {"BREVOX_TASK_SOCKET", m_users + "/missing/task.sock", false},
      {"BREVOX_TASK_SOCKET", m_rootOnly + "/to-users/task.sock", false},
      {"BREVOX_TASK_SOCKET", m_open + "/task.sock", false},
      {"BREVOX_TASK_SOCKET", "task.sock", false},
      {"BREVOX_TASK_SOCKET_DIR", m_rootOnly + "/sockets", true},
      {"BREVOX_TASK_SOCKET_DIR", m_users + "/sockets", false},
      {"BREVOX_TASK_SERVER_UID", "-1", false},
      {"BREVOX_TASK_SERVER_UID", std::to_string(m_uid), false},
      {"BREVOX_TASK_SERVER_UID", "0", true},  // root's own, as without it
      {"BREVOX_ENGINE_LIB", m_rootOnly + "/lib/engine.so", true},
      {"BREVOX_ENGINE_LIB", m_users + "/lib/engine.so", false},
      {"BREVOX_ENGINE_LIB", m_rootOnly + "/to-users/engine.so", false},
      {"BREVOX_USERNAME_PLIST", m_users + "/lib/engine.so", false},
      {"BREVOX_LAUNCHCTL", m_rootOnly + "/lib/engine.so", true},
      {"BREVOX_LAUNCHCTL", m_users + "/lib/engine.so", false},
      {"BREVOX_LAUNCHCTL", m_rootOnly + "/lib", false},  // not a program
      {"BREVOX_TOOL_DIR", m_users + "/lib", true},        // each tool is checked where it is run
      {"BREVOX_TEST_PROCESS_PARENT", self, true},
      {"BREVOX_TEST_PROCESS_PARENT", usersProcess, false},
      {"BREVOX_TEST_PROCESS_PARENT", "1", false},  // an ancestor, but started by no one
      {"BREVOX_TEST_PROCESS_PARENT", "self", false},
      {"BREVOX_UPDATE_URL", "http://127.0.0.1:" + std::to_string(roots.port()) + "/verinfo/", true},
      {"BREVOX_UPDATE_URL", "http://LOCALHOST:" + std::to_string(roots.port()) + "/verinfo/", true},
      {"BREVOX_UPDATE_URL", "http://127.0.0.1:1/verinfo/", true},  // only root may listen there
      {"BREVOX_UPDATE_URL", "http://[::1]:1/", true},
      {"BREVOX_UPDATE_URL", "http://127.0.0.1:" + std::to_string(users.port()) + "/verinfo/", false},
      {"BREVOX_UPDATE_URL", "http://127.0.0.1:" + std::to_string(freePort) + "/verinfo/", false},
      {"BREVOX_UPDATE_URL", "https://updates.example/verinfo/", false},
      {"BREVOX_UPDATE_URL", "http://127.0.0.1.example:1/", false},
      {"BREVOX_UPDATE_URL", "http://me@127.0.0.1:1/", false},
      {"BREVOX_UPDATE_URL", "http://127.0.0.1:1@updates.example/", false},
      {"BREVOX_UPDATE_URL", "http://127.0.0.%31:1/", false},
      {"BREVOX_UPDATE_URL", "ftp://127.0.0.1:1/", false},
      {"BREVOX_WALK_THREADS", "3", true},
      {"BREVOX_OS_VERSION", "10.15", true},
      {"BREVOX_CLIENT_CONNECT_TRIES", "1", true},
      {"BREVOX_TEST_STOP_AT", "before-rename", true},
      {"PATH", "/usr/bin", false},  // not the program's
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(platform::RootMayObey(c.name, c.value, &why), c.obeyed) << c.name << "=" << c.value << ": " << why;
    if (!c.obeyed) EXPECT_FALSE(why.empty()) << c.name << "=" << c.value;
  }
  // Every row of the table is one of those asked.
  for (const platform::EnvironmentVariable& row : platform::EnvironmentVariables()) {
    const bool asked = std::any_of(std::begin(cases), std::end(cases), [&](const Case& c) {
      return std::string(c.name) == row.name;
    });
    const bool clientSetting = std::string(row.name).rfind("BREVOX_CLIENT_", 0) == 0;
    EXPECT_TRUE(asked || clientSetting || std::string(row.name) == "PKEXEC_UID" ||
                std::string(row.name) == "SUDO_UID")
        << row.name;
  }
}

// The settings read through the rule: with a user's values, root's system
// root is the machine's, its task socket and server its own, its launchctl
// the bundle's, and its running checks see every process; with values root
// alone may change, they are taken. Dropped from root's environment, the
// user's values reach nothing it starts.
TEST_F(RootEnvironmentTest, RootsSettingsTakeNothingTheUserMayChange) {
  testenv::OtherUser account;
  ASSERT_TRUE(account.Create("bxset", m_users + "/home"));
  ASSERT_TRUE(account.Start({"/bin/sleep", "120"}, {}));
  const std::string usersProcess = std::to_string(account.Started().back());
  // Nothing else of this machine's environment among what root drops.
  testenv::EnvVar tmp("TMPDIR", std::nullopt), runtime("XDG_RUNTIME_DIR", std::nullopt),
      bundle("BREVOX_BUNDLE_DIR", std::nullopt), socketDir("BREVOX_TASK_SOCKET_DIR", std::nullopt),
      update("BREVOX_UPDATE_URL", std::nullopt);
  platform::ResetSettings();
  platform::SetBundleDir(m_rootOnly);
  {
    testenv::EnvVar sysroot("BREVOX_SYSROOT", m_users);
    testenv::EnvVar socket("BREVOX_TASK_SOCKET", m_users + "/task.sock");
    testenv::EnvVar serverUid("BREVOX_TASK_SERVER_UID", std::to_string(m_uid));
    testenv::EnvVar launchctl("BREVOX_LAUNCHCTL", m_users + "/lib/engine.so");
    testenv::EnvVar parent("BREVOX_TEST_PROCESS_PARENT", usersProcess);
    testenv::EnvVar threads("BREVOX_WALK_THREADS", "3");
    EXPECT_EQ(platform::SysRoot(), "");
    EXPECT_EQ(platform::SysPath("/var/log"), "/var/log");
    EXPECT_EQ(platform::TaskSocketPath(), "/run/Ostrel/0/zxRootTaskCommand");
    EXPECT_EQ(platform::TaskServerUid(), 0);
    EXPECT_EQ(platform::LaunchctlPath(), m_rootOnly + "/Contents/MacOS/brevox-launchctl");
    const std::vector<platform::ProcessInfo> processes = platform::RunningProcesses();
    EXPECT_TRUE(std::any_of(processes.begin(), processes.end(),
                            [](const platform::ProcessInfo& p) { return p.pid == ::getpid(); }))
        << "a user's process id hid the machine's processes from root";
    EXPECT_EQ(platform::EnvironmentValue("BREVOX_WALK_THREADS"), std::optional<std::string>("3"));

    const auto dropped = platform::DropVariablesRootMayNotObey();
    std::vector<std::string> names;
    for (const auto& [name, why] : dropped) names.push_back(name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"BREVOX_LAUNCHCTL", "BREVOX_SYSROOT", "BREVOX_TASK_SERVER_UID",
                                               "BREVOX_TASK_SOCKET", "BREVOX_TEST_PROCESS_PARENT"}));
    for (const std::string& name : names) EXPECT_EQ(std::getenv(name.c_str()), nullptr) << name;
    EXPECT_STREQ(std::getenv("BREVOX_WALK_THREADS"), "3");
  }
  platform::ResetSettings();
  platform::SetBundleDir(m_rootOnly);
  {
    testenv::EnvVar sysroot("BREVOX_SYSROOT", m_rootOnly);
    testenv::EnvVar socket("BREVOX_TASK_SOCKET", m_sticky + "/task.sock");
    testenv::EnvVar launchctl("BREVOX_LAUNCHCTL", m_rootOnly + "/lib/engine.so");
    EXPECT_EQ(platform::SysRoot(), m_rootOnly);
    EXPECT_EQ(platform::TaskSocketPath(), m_sticky + "/task.sock");
    EXPECT_EQ(platform::LaunchctlPath(), m_rootOnly + "/lib/engine.so");
    EXPECT_TRUE(platform::DropVariablesRootMayNotObey().empty());
  }
}

}  // namespace
