// NetworkManager's Wi-Fi networks end to end: a throw-away desktop user's
// privacy scan (the engine's client, brevox-probe, run as that user) lists
// them from a stand-in nmcli, and forgetting one goes through the real
// Scanvoy program, run as root with the stand-in in a folder only root can
// change. The server deletes the connection of exactly the UUID asked for,
// and only a Wi-Fi connection its own check finds with that name.
//
// Needs root and useradd; skipped otherwise.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "FakeNetworkManager.h"
#include "OtherUser.h"
#include "TestEnv.h"
#include "TestWait.h"

namespace {

using testenv::FakeNetworkManager;

constexpr const char* kCafeOpen = "7d5c2a10-1111-4222-8333-000000000001";
constexpr const char* kCafeSecure = "7d5c2a10-1111-4222-8333-000000000002";
constexpr const char* kUpstairs = "7d5c2a10-1111-4222-8333-000000000003";
constexpr const char* kWired = "7d5c2a10-1111-4222-8333-000000000004";

// A Wi-Fi ITEM line of a probe's output, by its fields.
struct WifiLine {
  int third = 0;
  int flag = 0;
  std::string id, path;
  std::string line;
};

std::vector<WifiLine> WifiLines(const std::string& out) {
  std::vector<WifiLine> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> f;
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, '\t');) f.push_back(field);
    if (f.size() != 12 || f[0] != "ITEM" || f[2] != "1011" || (f[3] != "2020" && f[3] != "2021")) continue;
    lines.push_back({std::stoi(f[3]), std::stoi(f[7]), f[9], f[11], line});
  }
  return lines;
}

class WifiConnectionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testenv::OtherUser::Available()) GTEST_SKIP() << "needs root and useradd to act for a throw-away user";
    // The user reaches the fixture, the probe and the stand-in; nobody but
    // root may change the stand-in's folder.
    chmod(m_env.root().c_str(), 0755);
    testenv::MakeDirs(m_env.root() + "/home");
    chmod((m_env.root() + "/home").c_str(), 0755);
    ASSERT_TRUE(m_desk.Create("bxwifi", m_env.root() + "/home/desk"));
    m_nm.Hold({
        {"Cafe", kCafeOpen, "802-11-wireless", "Cafe", ""},
        {"Cafe 1", kCafeSecure, "802-11-wireless", "Cafe", "wpa-psk"},
        {"Wired connection 1", kWired, "802-3-ethernet", "", ""},
        {"Bar: Upstairs", kUpstairs, "802-11-wireless", "Bar: Upstairs", "sae"},
    });
    m_state = m_desk.home() + ".state";
    testenv::MakeDirs(m_state);
    ASSERT_EQ(chown(m_state.c_str(), m_desk.uid(), m_desk.gid()), 0);
    m_socket = m_env.root() + "/run/task.sock";
    testenv::MakeDirs(m_env.root() + "/run");
    if (Probe({}).status != 2) GTEST_SKIP() << "the user cannot run the build's brevox-probe";
    StartServer();
  }
  void TearDown() override {
    if (m_server > 0) {
      kill(m_server, SIGTERM);
      int status = 0;
      waitpid(m_server, &status, 0);
    }
  }

  // The real Scanvoy as pkexec starts it for the desktop user, with the
  // stand-in first among its tools.
  void StartServer() {
    std::vector<std::string> vars = {"BREVOX_TASK_SOCKET=" + m_socket,
                                     "BREVOX_ENGINE_LIB=" + testenv::BuildBundle() + "/Contents/Frameworks/libBrevoxCore.so",
                                     "BREVOX_BUNDLE_DIR=" + m_env.bundle(),
                                     "BREVOX_SYSROOT=" + m_env.sysroot(),
                                     "PKEXEC_UID=" + std::to_string(m_desk.uid()),
                                     "BREVOX_TEST_PROCESS_PARENT=" + std::to_string(getpid()),
                                     "BREVOX_TOOL_DIR=" + m_nm.toolDir(),
                                     "PATH=/usr/bin:/bin"};
    std::vector<char*> envp;
    for (std::string& v : vars) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string program = testenv::BuildBundle() + "/Contents/MacOS/Scanvoy";
    char* argv[] = {program.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, (m_env.root() + "/scanvoy.out").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, (m_env.root() + "/scanvoy.err").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_EQ(posix_spawn(&m_server, program.c_str(), &actions, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_TRUE(testwait::PollUntil([&] { return testwait::SocketAccepts(m_socket); }))
        << testenv::ReadFile(m_env.root() + "/scanvoy.err");
    struct stat st;
    ASSERT_EQ(lstat(m_socket.c_str(), &st), 0);
    ASSERT_EQ(st.st_uid, m_desk.uid()) << "the socket is the desktop user's";
  }

  // brevox-probe as the desktop user.
  testenv::OtherUser::Ran Probe(const std::vector<std::string>& args, const std::string& input = "") {
    std::vector<std::string> argv = {testenv::BuildBundle() + "/Contents/MacOS/brevox-probe"};
    argv.insert(argv.end(), args.begin(), args.end());
    return m_desk.Run(argv,
                      {"BREVOX_TASK_SOCKET=" + m_socket, "BREVOX_TASK_SERVER_UID=0", "BREVOX_CLIENT_CONNECT_TRIES=1",
                       "BREVOX_CLIENT_CONNECT_PAUSE_MS=0", "BREVOX_CLIENT_READ_PAUSE_MS=5",
                       "BREVOX_CLIENT_TEXT_PAUSE_MS=2", "HOME=" + m_desk.home(), "XDG_STATE_HOME=" + m_state,
                       "BREVOX_SYSROOT=" + m_env.sysroot(), "BREVOX_TOOL_DIR=" + m_nm.toolDir(),
                       "BREVOX_TEST_PROCESS_PARENT=" + std::to_string(getpid()), "PATH=/usr/bin:/bin"},
                      input);
  }
  // The server's answer to the desktop user's clean of one ITEM line.
  int Forget(const std::string& itemLine) {
    const testenv::OtherUser::Ran ran = Probe({"clean", "1", "--root"}, itemLine + "\n");
    EXPECT_EQ(ran.out.rfind("CLEAN\t", 0), 0u) << ran.out;
    return ran.out.rfind("CLEAN\t", 0) == 0 ? std::atoi(ran.out.c_str() + 6) : 99999;
  }

  testenv::FixtureEnv m_env;
  testenv::OtherUser m_desk;
  FakeNetworkManager m_nm{m_env.root() + "/nm-tools", m_env.root() + "/nm-state"};
  std::string m_state;
  std::string m_socket;
  pid_t m_server = -1;
};

// Two networks of one name, one named with a ":", and a wired connection:
// the user's scan lists the three networks; forgetting one of the two
// "Cafe"s deletes its UUID only, as root; the wired connection and a
// connection asked for under another name are never deleted.
TEST_F(WifiConnectionsTest, TheUsersScanListsTheNetworksAndTheServerForgetsExactlyOne) {
  const testenv::OtherUser::Ran scan = Probe({"scan", "1", "--no-progress"});
  ASSERT_EQ(scan.status, 0) << scan.out;
  const std::vector<WifiLine> listed = WifiLines(scan.out);
  const std::set<std::tuple<std::string, std::string, int>> expected = {
      {kCafeOpen, "Cafe", 2020}, {kCafeSecure, "Cafe", 2021}, {kUpstairs, "Bar: Upstairs", 2021}};
  std::set<std::tuple<std::string, std::string, int>> seen;
  for (const WifiLine& line : listed) {
    seen.insert({line.id, line.path, line.third});
    EXPECT_EQ(line.flag, 4) << line.line;  // a NetworkManager connection
  }
  EXPECT_EQ(listed.size(), 3u) << scan.out;
  EXPECT_EQ(seen, expected) << scan.out;
  // NetworkManager was read as the user, and nothing was deleted.
  for (const FakeNetworkManager::Call& call : m_nm.Calls()) EXPECT_EQ(call.uid, m_desk.uid());
  EXPECT_TRUE(m_nm.DeleteCalls().empty());

  std::string secureCafe;
  for (const WifiLine& line : listed)
    if (line.id == kCafeSecure) secureCafe = line.line;
  ASSERT_FALSE(secureCafe.empty());
  m_nm.ClearCalls();
  EXPECT_EQ(Forget(secureCafe), 0) << testenv::ReadFile(m_env.root() + "/scanvoy.err");
  EXPECT_EQ(m_nm.DeleteCalls(), std::vector<std::string>{kCafeSecure});
  for (const FakeNetworkManager::Call& call : m_nm.Calls()) EXPECT_EQ(call.uid, 0u) << "the server asks as root";
  std::vector<std::string> left = {kCafeOpen, kUpstairs, kWired};
  EXPECT_EQ(m_nm.Uuids(), left);

  // What a hostile desktop user may send instead: refused, nothing deleted.
  const auto item = [](const std::string& third, const std::string& id, const std::string& name) {
    return "ITEM\t1\t1011\t" + third + "\t3000\t0\t0\t4\t0\t" + id + "\t" + name + "\t" + name;
  };
  const struct {
    const char* what;
    std::string line;
  } refused[] = {
      {"the wired connection", item("2021", kWired, "Wired connection 1")},
      {"the wired connection under a network's name", item("2020", kWired, "Cafe")},
      {"the open Cafe under another name", item("2020", kCafeOpen, "Cafe 1")},
      {"a connection gone", item("2021", kCafeSecure, "Cafe")},
      {"no UUID", item("2021", "../nm-state/show/" + std::string(kCafeOpen), "Cafe")},
      {"no name", item("2020", kCafeOpen, "")},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    m_nm.ClearCalls();
    EXPECT_NE(Forget(c.line), 0);
    EXPECT_TRUE(m_nm.DeleteCalls().empty());
    EXPECT_EQ(m_nm.Uuids(), left);
  }
  // Without NetworkManager nothing is asked to be deleted, and the user's
  // scan lists no connection.
  m_nm.SetDown(true);
  m_nm.ClearCalls();
  EXPECT_NE(Forget(item("2020", kCafeOpen, "Cafe")), 0);
  EXPECT_TRUE(m_nm.DeleteCalls().empty());
  const testenv::OtherUser::Ran down = Probe({"scan", "1", "--no-progress"});
  EXPECT_EQ(down.status, 0);
  EXPECT_TRUE(WifiLines(down.out).empty()) << down.out;
  EXPECT_NE(down.out.find("END\t0\t1"), std::string::npos) << down.out;
  m_nm.SetDown(false);
  EXPECT_EQ(m_nm.Uuids(), left);
}

}  // namespace
