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

#include "BrevoxCore/CleanOutcome.h"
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
    int result;  // the server's answer
  } refused[] = {
      {"the wired connection", item("2021", kWired, "Wired connection 1"), CLEAN_RESULT_NOT_LISTED},
      {"the wired connection under a network's name", item("2020", kWired, "Cafe"), CLEAN_RESULT_NOT_LISTED},
      {"the open Cafe under another name", item("2020", kCafeOpen, "Cafe 1"), CLEAN_RESULT_CHANGED},
      {"a connection gone", item("2021", kCafeSecure, "Cafe"), CLEAN_RESULT_NOT_LISTED},
      // Not a connection's: a key of the airport preferences, which remember
      // nothing here (forgotten already).
      {"no UUID", item("2021", "../nm-state/show/" + std::string(kCafeOpen), "Cafe"), 0},
      {"no name", item("2020", kCafeOpen, ""), CLEAN_RESULT_WRONG_ITEM},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    m_nm.ClearCalls();
    EXPECT_EQ(Forget(c.line), c.result);
    EXPECT_TRUE(m_nm.DeleteCalls().empty());
    EXPECT_EQ(m_nm.Uuids(), left);
  }
  // Without NetworkManager nothing is asked to be deleted, and the user's
  // scan lists no connection.
  m_nm.SetDown(true);
  m_nm.ClearCalls();
  EXPECT_EQ(Forget(item("2020", kCafeOpen, "Cafe")), CLEAN_RESULT_NOT_FINISHED);
  EXPECT_TRUE(m_nm.DeleteCalls().empty());
  const testenv::OtherUser::Ran down = Probe({"scan", "1", "--no-progress"});
  EXPECT_EQ(down.status, 0);
  EXPECT_TRUE(WifiLines(down.out).empty()) << down.out;
  EXPECT_NE(down.out.find("END\t0\t1"), std::string::npos) << down.out;
  m_nm.SetDown(false);
  EXPECT_EQ(m_nm.Uuids(), left);
}

// Another user's private connection (connection.permissions names only
// them): the desktop user's scan does not list it, nor may the user delete
// it with nmcli; a forget request naming its UUID and name is refused by
// the server, which sees every connection as root, with a log line that
// names no network. So is one whose single permitted name holds a comma
// before the desktop user's name ("other,desk": one user, as NetworkManager
// reads it). A connection that names the desktop user too is the user's to
// forget.
TEST_F(WifiConnectionsTest, AnotherUsersPrivateConnectionIsNeitherListedNorForgotten) {
  testenv::OtherUser other;
  ASSERT_TRUE(other.Create("bxwifio", m_env.root() + "/home/other"));
  constexpr const char* kPrivate = "7d5c2a10-1111-4222-8333-000000000006";
  constexpr const char* kShared = "7d5c2a10-1111-4222-8333-000000000007";
  constexpr const char* kComma = "7d5c2a10-1111-4222-8333-000000000008";
  m_nm.Hold({
      {"Private", kPrivate, "802-11-wireless", "Private", "wpa-psk"},
      {"Shared", kShared, "802-11-wireless", "Shared", "wpa-psk"},
      {"Cafe", kCafeOpen, "802-11-wireless", "Cafe", ""},
      {"Comma", kComma, "802-11-wireless", "Comma", "wpa-psk"},
  });
  m_nm.Permit(kPrivate, {other.name()});
  m_nm.Permit(kShared, {m_desk.name(), other.name()});
  m_nm.Permit(kComma, {other.name() + "," + m_desk.name()});

  const testenv::OtherUser::Ran scan = Probe({"scan", "1", "--no-progress"});
  ASSERT_EQ(scan.status, 0) << scan.out;
  std::set<std::string> listed;
  for (const WifiLine& line : WifiLines(scan.out)) listed.insert(line.id);
  EXPECT_EQ(listed, (std::set<std::string>{kShared, kCafeOpen})) << scan.out;
  // What the user's own nmcli answers.
  const testenv::OtherUser::Ran own =
      m_desk.Run({m_nm.Tool(), "connection", "delete", "uuid", kPrivate}, {"PATH=/usr/bin:/bin"});
  EXPECT_NE(own.status, 0);
  const std::vector<std::string> all = {kCafeOpen, kPrivate, kShared, kComma};
  EXPECT_EQ(m_nm.Uuids(), all);

  // The request names the other user's connection exactly, as a scan of
  // theirs would list it: refused, nothing asked to be deleted.
  for (const auto& [uuid, name] : {std::pair<const char*, const char*>{kPrivate, "Private"}, {kComma, "Comma"}}) {
    SCOPED_TRACE(name);
    const std::string line = "ITEM\t1\t1011\t2021\t3000\t0\t0\t4\t0\t" + std::string(uuid) + "\t" + name + "\t" + name;
    m_nm.ClearCalls();
    EXPECT_EQ(Forget(line), CLEAN_RESULT_OTHER_USERS);
    EXPECT_TRUE(m_nm.DeleteCalls().empty());
    EXPECT_EQ(m_nm.Uuids(), all);
  }
  const std::string log = testenv::ReadFile(m_env.root() + "/scanvoy.err");
  EXPECT_NE(log.find("may not see"), std::string::npos) << log;
  EXPECT_EQ(log.find("Private"), std::string::npos) << "the log names no network:\n" << log;
  EXPECT_EQ(log.find(kPrivate), std::string::npos) << "the log names no network:\n" << log;

  // The connection that names the desktop user is theirs to forget.
  std::string sharedLine;
  for (const WifiLine& line : WifiLines(scan.out))
    if (line.id == kShared) sharedLine = line.line;
  ASSERT_FALSE(sharedLine.empty());
  m_nm.ClearCalls();
  EXPECT_EQ(Forget(sharedLine), 0) << testenv::ReadFile(m_env.root() + "/scanvoy.err");
  EXPECT_EQ(m_nm.DeleteCalls(), std::vector<std::string>{kShared});
  EXPECT_EQ(m_nm.Uuids(), (std::vector<std::string>{kCafeOpen, kPrivate, kComma}));
}

// The same with a real NetworkManager (Debian's network-manager), where
// this machine can run one: NetworkManager with its keyfile plugin on a
// private system bus, in a network and mount namespace of its own, holds
// Wi-Fi profiles without a Wi-Fi device; the real Scanvoy and the desktop
// user's brevox-probe run in that namespace too. The desktop user's scan
// lists every name exactly (a line break and what looks like another field
// included) and not the other user's private connection; the server
// refuses to forget that one, or a connection under a name it does not
// have, and forgets the one asked for under its exact name.
TEST(RealNetworkManagerTest, TheServerForgetsOnlyWhatTheDesktopUserMaySeeByItsExactName) {
  if (!testenv::OtherUser::Available()) GTEST_SKIP() << "needs root and useradd to act for throw-away users";
  for (const char* tool : {"/usr/sbin/NetworkManager", "/usr/bin/nmcli", "/usr/bin/dbus-daemon", "/usr/bin/unshare",
                           "/usr/bin/setpriv"})
    if (access(tool, X_OK) != 0) GTEST_SKIP() << tool << " is missing (Debian's network-manager, dbus, util-linux)";
  int status = -1;
  testenv::RunCommand("unshare -n -m true 2>&1", &status);
  if (status != 0) GTEST_SKIP() << "this machine cannot make a network and mount namespace";
  testenv::FixtureEnv env;
  chmod(env.root().c_str(), 0755);
  testenv::MakeDirs(env.root() + "/home");
  chmod((env.root() + "/home").c_str(), 0755);
  testenv::OtherUser desk, other;
  ASSERT_TRUE(desk.Create("bxnmd", env.root() + "/home/desk"));
  ASSERT_TRUE(other.Create("bxnmo", env.root() + "/home/other"));
  const std::string w = env.root() + "/nm";
  testenv::MakeDirs(w);
  testenv::MakeDirs(env.root() + "/run");
  const std::string state = desk.home() + ".state";
  testenv::MakeDirs(state);
  ASSERT_EQ(chown(state.c_str(), desk.uid(), desk.gid()), 0);
  const std::string socket = env.root() + "/run/task.sock";
  const std::string bundle = testenv::BuildBundle();

  constexpr const char* kPrivate = "7d5c2a10-1111-4222-8333-000000000006";
  constexpr const char* kMine = "7d5c2a10-1111-4222-8333-000000000007";
  constexpr const char* kHome = "7d5c2a10-1111-4222-8333-000000000003";
  constexpr const char* kSlash = "7d5c2a10-1111-4222-8333-000000000001";
  constexpr const char* kComma = "7d5c2a10-1111-4222-8333-000000000008";
  // Keyfile profiles: SSIDs as the byte lists NetworkManager writes.
  auto bytes = [](const std::string& text) {
    std::string list;
    for (unsigned char c : text) list += std::to_string(c) + ";";
    return list;
  };
  auto profile = [&](const std::string& file, const std::string& uuid, const std::string& ssid, bool secure,
                     const std::string& permissions) {
    std::string text = "[connection]\nid=" + file + "\nuuid=" + uuid + "\ntype=wifi\n";
    if (!permissions.empty()) text += "permissions=user:" + permissions + ":;\n";
    text += "[wifi]\nmode=infrastructure\nssid=" + bytes(ssid) + "\n";
    if (secure) text += "[wifi-security]\nkey-mgmt=wpa-psk\npsk=password123\n";
    text += "[ipv4]\nmethod=auto\n[ipv6]\nmethod=auto\n";
    testenv::WriteFile(w + "/profiles/" + file + ".nmconnection", text);
    chmod((w + "/profiles/" + file + ".nmconnection").c_str(), 0600);
  };
  profile("private", kPrivate, "Private", true, other.name());
  profile("mine", kMine, "Mine", true, desk.name());
  profile("home", kHome, "Evil\n802-11-wireless.ssid:Home", true, "");
  profile("slash", kSlash, "dbl\\\\slash", false, "");
  // One user whose name holds a comma before the desktop user's: not the
  // desktop user's.
  profile("comma", kComma, "Comma", true, other.name() + "," + desk.name());

  // The clean requests, in the probe's line form ("\n" for a line break,
  // "\\" for a backslash).
  const auto item = [](const std::string& uuid, const std::string& name, int third) {
    return "ITEM\t1\t1011\t" + std::to_string(third) + "\t3000\t0\t0\t4\t0\t" + uuid + "\t" + name + "\t" + name + "\n";
  };
  const std::string evil = "Evil\\n802-11-wireless.ssid:Home";
  testenv::WriteFile(w + "/clean1.in", item(kPrivate, "Private", 2021));
  testenv::WriteFile(w + "/clean2.in", item(kHome, "Home", 2021));
  testenv::WriteFile(w + "/clean3.in", item(kHome, evil, 2021));
  testenv::WriteFile(w + "/clean4.in", item(kComma, "Comma", 2021));

  const std::string common = "BREVOX_TASK_SOCKET=" + socket + " BREVOX_SYSROOT=" + env.sysroot() +
                             " BREVOX_TEST_PROCESS_PARENT=" + std::to_string(getpid()) + " PATH=/usr/bin:/bin";
  const std::string asDesk = "setpriv --reuid=" + std::to_string(desk.uid()) + " --regid=" +
                             std::to_string(desk.gid()) + " --clear-groups env -i " + common +
                             " BREVOX_TASK_SERVER_UID=0 BREVOX_CLIENT_CONNECT_TRIES=100"
                             " BREVOX_CLIENT_CONNECT_PAUSE_MS=100 HOME=" + desk.home() + " XDG_STATE_HOME=" + state +
                             " " + bundle + "/Contents/MacOS/brevox-probe";
  const std::string script =
      "set -e\n"
      "W='" + w + "'\n"
      "for d in /run/dbus /run/NetworkManager /var/lib/NetworkManager /etc/NetworkManager/system-connections; do\n"
      "  mkdir -p $d; mount -t tmpfs tmpfs $d; done\n"
      "cp \"$W\"/profiles/* /etc/NetworkManager/system-connections/\n"
      "printf '[main]\\nplugins=keyfile\\nauth-polkit=false\\n' >/run/NetworkManager/test.conf\n"
      "dbus-daemon --config-file=/usr/share/dbus-1/system.conf --fork --print-pid=3 3>\"$W/dbus.pid\"\n"
      "NetworkManager --no-daemon --config=/run/NetworkManager/test.conf >\"$W/nm.log\" 2>&1 &\n"
      "nm=$!; scanvoy=\n"
      "trap 'kill $scanvoy $nm $(cat \"$W/dbus.pid\") 2>/dev/null; wait' EXIT\n"
      "i=0; until [ \"$(nmcli -t -f UUID connection show 2>/dev/null | wc -l)\" -ge 5 ]; do\n"
      "  i=$((i + 1)); [ $i -lt 1200 ] || { echo 'NetworkManager did not start' >&2; exit 3; }; sleep 0.05; done\n"
      "env -i " + common + " BREVOX_ENGINE_LIB=" + bundle + "/Contents/Frameworks/libBrevoxCore.so BREVOX_BUNDLE_DIR=" +
      env.bundle() + " PKEXEC_UID=" + std::to_string(desk.uid()) + " " + bundle +
      "/Contents/MacOS/Scanvoy >\"$W/scanvoy.out\" 2>\"$W/scanvoy.err\" &\n"
      "scanvoy=$!\n"
      + asDesk + " scan 1 --no-progress >\"$W/scan.out\"\n"
      "for n in 1 2 3 4; do " + asDesk + " clean 1 --root <\"$W/clean$n.in\" >\"$W/clean$n.out\"; done\n"
      "nmcli -t -f UUID connection show >\"$W/left.out\"\n";
  testenv::WriteFile(w + "/run.sh", script);
  const std::string out = testenv::RunCommand("unshare -n -m sh '" + w + "/run.sh' 2>&1", &status);
  ASSERT_EQ(status, 0) << out << testenv::ReadFile(w + "/nm.log") << testenv::ReadFile(w + "/scanvoy.err");

  const std::string scan = testenv::ReadFile(w + "/scan.out");
  std::set<std::pair<std::string, std::string>> listed;
  for (const WifiLine& line : WifiLines(scan)) listed.insert({line.id, line.path});
  const std::set<std::pair<std::string, std::string>> expected = {
      {kMine, "Mine"}, {kHome, evil}, {kSlash, "dbl\\\\\\\\slash"}};
  EXPECT_EQ(listed, expected) << scan;
  const auto result = [&](int n) {
    const std::string clean = testenv::ReadFile(w + "/clean" + std::to_string(n) + ".out");
    return clean.rfind("CLEAN\t", 0) == 0 ? std::atoi(clean.c_str() + 6) : 99999;
  };
  EXPECT_NE(result(1), 0) << "another user's private connection";
  EXPECT_NE(result(2), 0) << "a connection under a name it does not have";
  EXPECT_EQ(result(3), 0) << testenv::ReadFile(w + "/scanvoy.err");
  EXPECT_EQ(result(4), CLEAN_RESULT_OTHER_USERS) << "one user whose name holds a comma";
  const std::string left = testenv::ReadFile(w + "/left.out");
  for (const char* uuid : {kPrivate, kMine, kSlash, kComma}) EXPECT_NE(left.find(uuid), std::string::npos) << uuid;
  EXPECT_EQ(left.find(kHome), std::string::npos) << left;
  const std::string log = testenv::ReadFile(w + "/scanvoy.err");
  EXPECT_NE(log.find("may not see"), std::string::npos) << log;
  EXPECT_EQ(log.find("Private"), std::string::npos) << log;
}

}  // namespace
