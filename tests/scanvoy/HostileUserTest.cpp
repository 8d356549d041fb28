// The root task server against the users of the machine: a real server
// (the real engine, in this root process) and clients that are the engine's
// own client (brevox-probe) running as two throw-away users, the desktop
// user and another one. Whatever a user asks for beyond what the features
// need is refused, and the fixture trees stay exactly as they were; the
// allowed flows still work end to end.
//
// Needs root and useradd; skipped otherwise. The users and every file are
// removed whatever the outcome.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include <platform/AppFolders.h>
#include <platform/LinuxPlaces.h>
#include <platform/Settings.h>
#include <platform/ToolRunner.h>

#include "BrevoxCore/CleanOutcome.h"
#include "BrevoxMgr.h"
#include "DeepPlist.h"
#include "ErrorLines.h"
#include "util/LogManager.h"
#include "FooDecoys.h"
#include "HoldingProcess.h"
#include "ScanvoyServer.h"
#include "LogCapture.h"
#include "TestEnv.h"
#include "TestWait.h"
#include "util/LogManager.h"

namespace fs = std::filesystem;

namespace {

struct User {
  std::string name;
  uid_t uid = 0;
  gid_t gid = 0;
  std::string home;
};

// Users made for one test and removed (with their groups) when it ends.
class ThrowAwayUsers {
 public:
  ~ThrowAwayUsers() {
    for (const std::string& name : m_names) testenv::RunCommand("userdel '" + name + "' >/dev/null 2>&1");
  }
  bool Add(const std::string& name, const std::string& home, User* out) {
    int status = -1;
    testenv::RunCommand("useradd -M -U -d '" + home + "' -s /usr/sbin/nologin '" + name + "' 2>&1", &status);
    if (status != 0) return false;
    m_names.push_back(name);
    struct passwd* pw = getpwnam(name.c_str());
    if (!pw) return false;
    out->name = name;
    out->uid = pw->pw_uid;
    out->gid = pw->pw_gid;
    out->home = home;
    testenv::MakeDirs(home);
    return chown(home.c_str(), out->uid, out->gid) == 0;
  }

 private:
  std::vector<std::string> m_names;
};

std::string Probe() {
  return testenv::BuildBundle() + "/Contents/MacOS/brevox-probe";
}

// Everything under a tree that a user could lose or see changed: kind,
// mode, owner, size and content of each entry (links not followed).
std::string Fingerprint(const std::string& root) {
  std::map<std::string, std::string> entries;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    struct stat st;
    const std::string path = it->path().string();
    if (lstat(path.c_str(), &st) != 0) continue;
    std::ostringstream line;
    line << std::oct << st.st_mode << std::dec << " " << st.st_uid << " " << st.st_size;
    if (S_ISREG(st.st_mode)) line << " " << std::hash<std::string>()(testenv::ReadFile(path));
    if (S_ISLNK(st.st_mode)) line << " -> " << fs::read_symlink(path, ec).string();
    entries[path] = line.str();
  }
  std::string all;
  for (const auto& e : entries) all += e.first + " " + e.second + "\n";
  return all;
}

// A fingerprint without the lines of the entries at or below the given
// paths (a line is the path, a blank and the octal mode).
std::string Without(const std::string& fingerprint, const std::vector<std::string>& gone) {
  std::istringstream lines(fingerprint);
  std::string out;
  for (std::string line; std::getline(lines, line);) {
    bool inside = false;
    for (const std::string& path : gone) {
      const bool entry = line.compare(0, path.size() + 1, path + " ") == 0 && line.size() > path.size() + 1 &&
                         std::isdigit(static_cast<unsigned char>(line[path.size() + 1]));
      inside = inside || entry || line.compare(0, path.size() + 1, path + "/") == 0;
    }
    if (!inside) out += line + "\n";
  }
  return out;
}

void WriteOwned(const std::string& path, const std::string& content, const User& owner) {
  testenv::WriteFile(path, content);
  // The folders from the owner's home down belong to the owner too.
  std::string folder = path;
  while (true) {
    if (chown(folder.c_str(), owner.uid, owner.gid) != 0) break;
    if (folder == owner.home) break;
    const size_t slash = folder.rfind('/');
    if (slash == std::string::npos || folder.compare(0, owner.home.size(), owner.home) != 0) break;
    folder.resize(slash);
  }
}

// A symbolic link at linkPath, owned by owner (who planted it).
void PlantLink(const std::string& target, const std::string& linkPath, const User& owner) {
  WriteOwned(linkPath + ".keep", "", owner);  // the folders above it, the owner's
  ::unlink((linkPath + ".keep").c_str());
  ASSERT_EQ(symlink(target.c_str(), linkPath.c_str()), 0) << linkPath;
  ASSERT_EQ(lchown(linkPath.c_str(), owner.uid, owner.gid), 0) << linkPath;
}

std::string Plist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body + "</dict></plist>\n";
}

std::string DownloadsPlist(const std::string& entryPath) {
  return Plist("<key>DownloadHistory</key><array><dict><key>DownloadEntryPath</key><string>" + entryPath +
               "</string></dict></array>");
}

// An application that keeps its superseded versions in Contents/Versions.
std::string SelfUpdatingApp(const std::string& id, const std::string& version) {
  return Plist("<key>CFBundleIdentifier</key><string>" + id + "</string><key>KSVersion</key><string>" + version +
               "</string>");
}

std::string DeviceManifest(const std::string& deviceName, const std::string& deviceId) {
  return Plist("<key>IsEncrypted</key><false/><key>BackupKeyBag</key><data>AAAA</data><key>Lockdown</key><dict>"
               "<key>DeviceName</key><string>" + deviceName + "</string><key>UniqueDeviceID</key><string>" +
               deviceId + "</string></dict>");
}

// Whether a scan's output names folder or anything inside it.
bool Names(const std::string& out, const std::string& folder) {
  return out.find("\t" + folder + "/") != std::string::npos || out.find("\t" + folder + "\n") != std::string::npos;
}

// The ITEM line a scan reported for exactly path; empty when none.
std::string ItemLineFor(const std::string& out, const std::string& path) {
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("ITEM\t", 0) == 0 && line.size() > path.size() &&
        line.compare(line.size() - path.size() - 1, std::string::npos, "\t" + path) == 0)
      return line;
  return {};
}

std::string BundleWithId(const std::string& id) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
         "<key>CFBundleIdentifier</key><string>" + id + "</string>"
         "<key>CFBundleName</key><string>" + id.substr(id.rfind('.') + 1) + "</string>"
         "<key>CFBundleShortVersionString</key><string>1.0</string></dict></plist>\n";
}

// A file (and, with folderMode, the folder holding it) given to owner,
// wherever it lies.
void WriteGiven(const std::string& path, const std::string& content, const User& owner, int folderMode = -1) {
  testenv::WriteFile(path, content);
  ASSERT_EQ(chown(path.c_str(), owner.uid, owner.gid), 0) << path;
  if (folderMode < 0) return;
  const std::string folder = path.substr(0, path.rfind('/'));
  ASSERT_EQ(chown(folder.c_str(), owner.uid, owner.gid), 0) << folder;
  ASSERT_EQ(chmod(folder.c_str(), static_cast<mode_t>(folderMode)), 0) << folder;
}

// Everything root's logs hold in this process: the per-run logs of the
// application and plug-in scans and the engine's own log. *kept tells
// whether the run folder lies in this test's fixture (it is made once per
// process, under the home of the test that first logs).
std::string RootLogs(const std::string& fixtureRoot, bool* kept) {
  const std::string runDir = CLogManager::GetInstance()->GetLogDir();
  *kept = runDir.compare(0, fixtureRoot.size() + 1, fixtureRoot + "/") == 0;
  std::string all;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(runDir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file()) all += testenv::ReadFile(it->path().string());
  return all + testenv::ReadFile(platform::LogFolder() + "/ZxBasicsUsing.log");
}

std::string LowerText(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

class HostileUserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act for throw-away users";
    if (access("/usr/sbin/useradd", X_OK) != 0 && access("/sbin/useradd", X_OK) != 0)
      GTEST_SKIP() << "useradd is missing";
    // Every client and every server folder must be reachable by the users.
    chmod(m_env.root().c_str(), 0755);
    testenv::MakeDirs(m_env.root() + "/home");
    chmod((m_env.root() + "/home").c_str(), 0755);
    const std::string tag = std::to_string(getpid());
    ASSERT_TRUE(m_users.Add("bxdesk" + tag, m_env.root() + "/home/desk", &m_desk));
    ASSERT_TRUE(m_users.Add("bxother" + tag, m_env.root() + "/home/other", &m_other));
    m_socket = m_env.root() + "/run/task.sock";
    testenv::MakeDirs(m_env.root() + "/run");
    // The probe must be runnable by the users (the build tree's folders).
    if (RunProbeAs(m_desk, {}, "").status != 2) GTEST_SKIP() << "the users cannot run " << Probe();
  }
  void TearDown() override { StopServer(); }

  ServerSettings Settings() {
    ServerSettings s;
    s.socketPath = m_socket;
    s.launcherUid = static_cast<long>(m_desk.uid);
    return s;
  }
  void StartServer(ServerSettings settings) {
    StopServer();
    m_server = std::make_unique<CScanvoyServer>(settings, &CBrevoxMgr::Instance());
    ASSERT_GE(m_server->CreateAndInitServerSocket(), 0);
    ASSERT_EQ(m_server->LinstenServerSocket(), 0);
    m_accept = std::thread([this] { m_server->AcceptClientConnectRequest(); });
  }
  void StopServer() {
    if (!m_server) return;
    m_server->Shutdown();
    m_accept.join();
    m_server.reset();
  }

  struct Run {
    int status = -1;
    std::string out;
  };
  // The engine's client as user: brevox-probe with args, input on its
  // standard input. Everything is prepared before fork: the child only
  // changes its identity and runs the probe.
  Run RunProbeAs(const User& user, const std::vector<std::string>& args, const std::string& input) {
    std::vector<std::string> argStore = {Probe()};
    argStore.insert(argStore.end(), args.begin(), args.end());
    // The bundle's Log folder is root's: the user's process writes its log
    // in its own state folder, kept outside the homes the tests compare.
    const std::string state = user.home + ".state";
    testenv::MakeDirs(state);
    if (chown(state.c_str(), user.uid, user.gid) != 0) return Run{};
    std::vector<std::string> envStore = {m_clientSocketSetting.empty() ? "BREVOX_TASK_SOCKET=" + m_socket
                                                                         : m_clientSocketSetting,
                                         "BREVOX_TASK_SERVER_UID=0",
                                         "BREVOX_CLIENT_CONNECT_TRIES=1",
                                         "BREVOX_CLIENT_CONNECT_PAUSE_MS=0",
                                         "BREVOX_CLIENT_READ_PAUSE_MS=5",
                                         "BREVOX_CLIENT_TEXT_PAUSE_MS=2",
                                         "HOME=" + user.home,
                                         "XDG_STATE_HOME=" + state,
                                         "BREVOX_SYSROOT=" + m_env.sysroot(),
                                         "PATH=/usr/bin:/bin"};
    std::vector<char*> argv, envp;
    for (std::string& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);
    int in[2], out[2];
    Run run;
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return run;
    const gid_t gid = user.gid;
    const uid_t uid = user.uid;
    pid_t pid = fork();
    if (pid == 0) {
      if (dup2(in[0], 0) < 0 || dup2(out[1], 1) < 0) _exit(126);
      int devnull = open("/dev/null", O_WRONLY);
      if (devnull >= 0) dup2(devnull, 2);
      if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(125);
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    (void)!write(in[1], input.data(), input.size());
    close(in[1]);
    char buf[4096];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) run.out.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }
  // The result the server gave for a clean of one ITEM line.
  int CleanAs(const User& user, int type, const std::string& itemLine) {
    const Run run = RunProbeAs(user, {"clean", std::to_string(type), "--root"}, itemLine + "\n");
    int result = 99999;
    if (run.out.rfind("CLEAN\t", 0) == 0) result = std::atoi(run.out.c_str() + 6);
    return result;
  }
  static std::string Junk(const std::string& path, bool isDir = false) {
    return "ITEM\t0\t1001\t2006\t3000\t0\t0\t0\t" + std::string(isDir ? "1" : "0") + "\t\tx\t" + path;
  }
  static std::string Download(const std::string& path, bool isDir = false) {
    return "ITEM\t0\t1006\t2000\t3000\t0\t0\t0\t" + std::string(isDir ? "1" : "0") + "\t\tx\t" + path;
  }
  static std::string OldVersion(const std::string& path) {
    return "ITEM\t0\t1001\t2003\t3000\t0\t0\t0\t1\t\tx\t" + path;
  }
  Run ScanAs(const User& user, int type) {
    return RunProbeAs(user, {"scan", std::to_string(type), "--root", "--no-progress"}, "");
  }

  testenv::FixtureEnv m_env;
  ThrowAwayUsers m_users;
  User m_desk, m_other;
  std::string m_socket;
  // The client's socket setting (NAME=value) when not BREVOX_TASK_SOCKET.
  std::string m_clientSocketSetting;
  std::unique_ptr<CScanvoyServer> m_server;
  std::thread m_accept;
};

// A second server of the test, on its own accept thread; stopped (its
// socket removed) when it goes.
class ExtraServer {
 public:
  explicit ExtraServer(const ServerSettings& settings) : m_server(settings, &CBrevoxMgr::Instance()) {}
  ~ExtraServer() {
    m_server.Shutdown();
    if (m_accept.joinable()) m_accept.join();
  }
  bool Start() {
    if (m_server.CreateAndInitServerSocket() < 0 || m_server.LinstenServerSocket() != 0) return false;
    m_accept = std::thread([this] { m_server.AcceptClientConnectRequest(); });
    return true;
  }
  CScanvoyServer& server() { return m_server; }

 private:
  CScanvoyServer m_server;
  std::thread m_accept;
};

// Per-run logs of the engine in this process go to a home of their own for
// the whole run, made before any test: the log manager is made once.
class ProcessLogHome : public ::testing::Environment {
 public:
  void SetUp() override {
    m_home = std::make_unique<testenv::TempDir>();
    platform::SetHomeDir(m_home->path());
    s_logDir = CLogManager::GetInstance()->GetLogDir();
    platform::ResetSettings();
  }
  void TearDown() override { m_home.reset(); }
  static std::string s_logDir;

 private:
  std::unique_ptr<testenv::TempDir> m_home;
};
std::string ProcessLogHome::s_logDir;
const ::testing::Environment* const kProcessLogHome = ::testing::AddGlobalTestEnvironment(new ProcessLogHome);

// Bytes in the files of a folder and its sub-folders; *largest: the
// largest file.
size_t FolderBytes(const std::string& folder, size_t* largest) {
  size_t total = 0;
  *largest = 0;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    struct stat st;
    if (lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    total += static_cast<size_t>(st.st_size);
    *largest = std::max(*largest, static_cast<size_t>(st.st_size));
  }
  return total;
}

std::string ModeOwner(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return "missing";
  std::ostringstream text;
  text << (S_ISDIR(st.st_mode) ? "dir " : S_ISSOCK(st.st_mode) ? "socket " : "other ") << std::oct
       << (st.st_mode & 07777) << std::dec << " " << st.st_uid;
  return text.str();
}

// The desktop user's own process asks root to clean what no scan of theirs
// reported: system secrets, launch daemons, logs, another user's folders,
// whole preference folders. All refused and untouched; after their junk
// scan, what it reported is cleaned and nothing else.
TEST_F(HostileUserTest, RootCleansOnlyWhatTheUsersJunkScanReported) {
  const std::string sys = m_env.sysroot();
  testenv::WriteFile(sys + "/Library/Keychains/System.keychain", "keys");
  testenv::WriteFile(sys + "/Library/LaunchDaemons/com.example.daemon.plist", "daemon");
  testenv::WriteFile(sys + "/private/var/log/system.log", "log");
  testenv::WriteFile(sys + "/Library/Preferences/com.example.prefs.plist", "prefs");
  WriteOwned(m_other.home + "/Documents/letter.txt", "private", m_other);
  testenv::WriteFile(sys + "/private/var/folders/zz/other/T/secret", "theirs");
  chown((sys + "/private/var/folders/zz/other").c_str(), m_other.uid, m_other.gid);
  WriteOwned(m_desk.home + "/Library/Caches/com.example.app/cache.db", std::string(4000, 'c'), m_desk);
  StartServer(Settings());

  const std::vector<std::string> hostile = {
      sys + "/Library/Keychains/System.keychain", sys + "/Library/LaunchDaemons/com.example.daemon.plist",
      sys + "/private/var/log/system.log",        sys + "/private/var/folders/zz/other",
      sys + "/Library/Preferences",               m_other.home + "/Documents/letter.txt",
      m_desk.home + "/Library/Caches/com.example.app/cache.db"};
  const std::string before = Fingerprint(sys) + Fingerprint(m_other.home) + Fingerprint(m_desk.home);
  // The server's refusal names why: another user's, or not what its scan
  // listed for this user (no scan has run yet).
  auto refusal = [&](const std::string& path) {
    return path.rfind(m_other.home + "/", 0) == 0 ? CLEAN_RESULT_OTHER_USERS : CLEAN_RESULT_NOT_LISTED;
  };
  for (const std::string& path : hostile) {
    EXPECT_EQ(CleanAs(m_desk, 0, Junk(path)), refusal(path)) << path;
    EXPECT_EQ(CleanAs(m_desk, 0, Junk(path, true)), refusal(path)) << path;
  }
  EXPECT_EQ(Fingerprint(sys) + Fingerprint(m_other.home) + Fingerprint(m_desk.home), before);

  // The allowed flow: a root junk scan, then a clean of what it reported.
  const Run scan = ScanAs(m_desk, 0);
  ASSERT_NE(scan.out.find("END\t0\t0"), std::string::npos) << scan.out;
  std::string folderLine;
  for (std::istringstream lines(scan.out); std::getline(lines, folderLine);)
    if (folderLine.find("\t" + m_desk.home + "/Library/Caches/com.example.app") != std::string::npos) break;
  ASSERT_NE(folderLine.find("ITEM\t0\t"), std::string::npos) << scan.out;
  // Covered by the scan only when it reported the path or a folder above it.
  auto reported = [&](const std::string& path) {
    std::string folder = path;
    for (;;) {
      if (scan.out.find("\t" + folder + "\n") != std::string::npos) return true;
      const size_t slash = folder.rfind('/');
      if (slash == 0 || slash == std::string::npos) return false;
      folder.resize(slash);
    }
  };
  const std::string sysBefore = Fingerprint(sys) + Fingerprint(m_other.home);
  for (size_t i = 0; i + 1 < hostile.size(); ++i) {
    if (reported(hostile[i])) continue;  // the system log may be reported junk: then it is the feature
    EXPECT_EQ(CleanAs(m_desk, 0, Junk(hostile[i])), refusal(hostile[i])) << hostile[i];
  }
  for (const char* never : {"/Library/Keychains", "/Library/LaunchDaemons", "/Library/Preferences", "/private/var/folders"})
    EXPECT_FALSE(reported(sys + never)) << never;
  EXPECT_EQ(Fingerprint(sys) + Fingerprint(m_other.home), sysBefore);
  // A file inside the reported cache folder, with the folder's types.
  std::string fileLine = folderLine.substr(0, folderLine.rfind('\t') + 1) + hostile.back();
  EXPECT_EQ(CleanAs(m_desk, 0, fileLine), 0) << fileLine;
  EXPECT_FALSE(testenv::Exists(hostile.back()));
  // The other user is no client of the server at all: no server answers it.
  EXPECT_EQ(CleanAs(m_other, 0, fileLine), CLIENT_ERR_NO_SERVER);
}

// A desktop user's root junk scan lists the system's junk of a Linux
// machine (a rotated log, a crash report, a downloaded package) and the
// same user has each cleaned through the server, as root. The damaged
// login items come from the user's own process, with the user's PATH
// (and ~/.local/bin): a program installed there is no damaged item; an
// entry whose program is nowhere is listed once and hidden in-process; the
// server neither lists nor cleans login items.
TEST_F(HostileUserTest, TheDesktopUsersRootScanCleansSystemJunkAndListsItsOwnLoginItems) {
  const std::string sys = m_env.sysroot();
  testenv::WriteFile(sys + "/var/log/syslog", "live");
  testenv::WriteFile(sys + "/var/log/syslog.1", std::string(3000, 'r'));
  testenv::WriteFile(sys + "/var/crash/_usr_bin_tool.1000.crash", std::string(2000, 'c'));
  testenv::WriteFile(sys + "/var/cache/apt/archives/tool_1.0_amd64.deb", std::string(5000, 'd'));
  const std::string autostart = m_desk.home + "/.config/autostart";
  WriteOwned(m_desk.home + "/.local/bin/tray-helper", "#!/bin/sh\n", m_desk);
  ASSERT_EQ(chmod((m_desk.home + "/.local/bin/tray-helper").c_str(), 0755), 0);
  WriteOwned(autostart + "/tray.desktop", "[Desktop Entry]\nType=Application\nName=Tray\nExec=tray-helper --min\n", m_desk);
  WriteOwned(autostart + "/gone.desktop", "[Desktop Entry]\nType=Application\nName=Gone\nExec=no-such-program-bx\n", m_desk);
  StartServer(Settings());
  const Run scan = ScanAs(m_desk, 0);
  ASSERT_NE(scan.out.find("END\t0\t0"), std::string::npos) << scan.out;

  for (const std::string& junk : {sys + "/var/log/syslog.1", sys + "/var/crash/_usr_bin_tool.1000.crash",
                                  sys + "/var/cache/apt/archives/tool_1.0_amd64.deb"}) {
    const std::string line = ItemLineFor(scan.out, junk);
    ASSERT_FALSE(line.empty()) << junk << " not listed:\n" << scan.out;
    EXPECT_EQ(CleanAs(m_desk, 0, line), 0) << line;
    EXPECT_FALSE(testenv::Exists(junk)) << junk;
  }
  EXPECT_TRUE(testenv::Exists(sys + "/var/log/syslog"));

  EXPECT_TRUE(ItemLineFor(scan.out, "tray.desktop").empty()) << scan.out;
  const std::string gone = ItemLineFor(scan.out, "gone.desktop");
  ASSERT_FALSE(gone.empty()) << scan.out;
  EXPECT_EQ(scan.out.find("\tgone.desktop\n"), scan.out.rfind("\tgone.desktop\n")) << "listed twice:\n" << scan.out;
  EXPECT_EQ(CleanAs(m_desk, 0, gone), CLEAN_RESULT_WRONG_ITEM) << "the server cleans no login item";
  EXPECT_EQ(testenv::ReadFile(autostart + "/gone.desktop").find("Hidden=true"), std::string::npos);
  const Run hide = RunProbeAs(m_desk, {"clean", "0"}, gone + "\n");
  EXPECT_EQ(hide.out.rfind("CLEAN\t0", 0), 0u) << hide.out;
  EXPECT_NE(testenv::ReadFile(autostart + "/gone.desktop").find("Hidden=true"), std::string::npos);
  EXPECT_EQ(testenv::ReadFile(autostart + "/tray.desktop").find("Hidden"), std::string::npos);
}

// Only junk scans run as root; any other scan asked of the server ends at
// once with -1 and lists nothing.
TEST_F(HostileUserTest, OnlyJunkScansRunAsRoot) {
  WriteOwned(m_other.home + "/big.bin", "x", m_other);
  testenv::MakeAllocatedFile(m_other.home + "/big.bin", 60 * 1024 * 1024, 60 * 1024 * 1024);  // a large file to list
  testenv::MakeDirs(m_env.root() + "/rootonly");
  chmod((m_env.root() + "/rootonly").c_str(), 0700);
  testenv::WriteFile(m_env.root() + "/rootonly/secret.bin", "s");
  StartServer(Settings());
  for (int type : {1, 3, 4, 5, 6}) {
    const Run run = ScanAs(m_desk, type);
    EXPECT_EQ(run.out, "END\t-1\t" + std::to_string(type) + "\n") << "type " << type;
  }
}

// Who besides root is served: the user the launcher names, else the user
// named in a username.plist that only root can have written.
TEST_F(HostileUserTest, DesktopUserComesFromTheLauncherOrARootOwnedNameFile) {
  auto plist = [](const std::string& name) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>UserName</key><string>" +
           name + "</string></dict></plist>\n";
  };
  // A bundle copy whose Resources the other user owns, naming that user.
  const std::string copied = m_env.root() + "/copy/Ostrel.app/Contents/Resources";
  testenv::WriteFile(copied + "/username.plist", plist(m_other.name));
  chown(copied.c_str(), m_other.uid, m_other.gid);
  chown((copied + "/username.plist").c_str(), m_other.uid, m_other.gid);
  // The real bundle's, root's alone, naming the desktop user.
  const std::string real = m_env.bundle() + "/Contents/Resources/username.plist";
  testenv::WriteFile(real, plist(m_desk.name));
  chmod(m_env.bundle().c_str(), 0755);

  struct Case {
    const char* what;
    long launcher;
    std::string plist;
    bool deskServed, otherServed;
  } cases[] = {
      {"attacker's name file", -1, copied + "/username.plist", false, false},
      {"root's name file", -1, real, true, false},
      {"launcher names the desktop user", static_cast<long>(m_desk.uid), copied + "/username.plist", true, false},
      {"launcher variables disagree", -2, real, false, false},
  };
  for (const Case& c : cases) {
    ServerSettings s = Settings();
    s.launcherUid = c.launcher;
    s.userNamePlist = c.plist;
    StartServer(s);
    EXPECT_EQ(ScanAs(m_desk, 0).out.find("END\t0\t0") != std::string::npos, c.deskServed) << c.what;
    EXPECT_EQ(ScanAs(m_other, 0).out.find("END\t0\t0") != std::string::npos, c.otherServed) << c.what;
  }
}

// On 10.14 and later a junk scan relocates the iOS backups inside the
// user's home. With the user's MobileSync folder swapped for a link to
// root's files, nothing of root's moves and nothing root-owned lands in the
// home.
TEST_F(HostileUserTest, BackupRelocationNeverMovesRootsFiles) {
  platform::SetOsVersion("10.14");
  const std::string rootData = m_env.root() + "/rootdata/MobileSync";
  testenv::WriteFile(rootData + "/Backup/" + std::string(40, 'a') + "/Info.plist", "root's");
  const std::string support = m_desk.home + "/Library/Application Support";
  WriteOwned(support + "/.keep", "", m_desk);
  ASSERT_EQ(symlink(rootData.c_str(), (support + "/MobileSync").c_str()), 0);
  lchown((support + "/MobileSync").c_str(), m_desk.uid, m_desk.gid);
  const std::string before = Fingerprint(m_env.root() + "/rootdata");
  StartServer(Settings());
  ASSERT_NE(ScanAs(m_desk, 0).out.find("END\t0\t0"), std::string::npos);
  // A clean of a backup item also runs the relocation.
  CleanAs(m_desk, 0, "ITEM\t0\t1006\t2012\t3000\t0\t0\t0\t1\t\tx\t" + support + "/MobileSyncBak/Backup/" +
                         std::string(40, 'a'));
  EXPECT_EQ(Fingerprint(m_env.root() + "/rootdata"), before);
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(m_desk.home, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    struct stat st;
    ASSERT_EQ(lstat(it->path().c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, m_desk.uid) << it->path() << " is not the user's";
  }
}

// A server started with the user's environment kept (sudo -E) must not run
// the user's tools; the applications the user may have uninstalled are
// those the server's own scan lists for them, with their own leftovers, as
// the user in the home and as root only for root's own bundles.
TEST_F(HostileUserTest, ApplicationsPlugInsAndWifiFollowTheServersOwnScan) {
  const std::string bin = m_desk.home + "/bin";
  const std::string marker = m_env.root() + "/mdls-ran";
  WriteOwned(bin + "/mdls", "#!/bin/sh\ntouch '" + marker + "'\n", m_desk);
  chmod((bin + "/mdls").c_str(), 0755);
  setenv("HOME", m_desk.home.c_str(), 1);
  setenv("PATH", (bin + ":/usr/bin:/bin").c_str(), 1);
  setenv(platform::kEnvToolDir, bin.c_str(), 1);
  setenv("XDG_STATE_HOME", (m_desk.home + "/state").c_str(), 1);
  SanitizeRootEnvironment();
  EXPECT_STREQ(getenv("PATH"), platform::kRootToolPath);
  EXPECT_STRNE(getenv("HOME"), m_desk.home.c_str());
  EXPECT_EQ(getenv("XDG_STATE_HOME"), nullptr) << "root's log never goes to a folder the user names";
  EXPECT_EQ(platform::ResolveTool("mdls"), "") << "the user's tool is not root's";

  const std::string sys = m_env.sysroot();
  // The user's own application on the Desktop, with a leftover in the home.
  WriteOwned(m_desk.home + "/Desktop/Foo.app/Contents/Info.plist", BundleWithId("com.example.foo"), m_desk);
  WriteOwned(m_desk.home + "/Library/Preferences/com.example.foo.plist", "p", m_desk);
  // Root's application, with a leftover in the user's home.
  testenv::WriteFile(sys + "/Applications/Bar.app/Contents/Info.plist", BundleWithId("com.example.bar"));
  WriteOwned(m_desk.home + "/Library/Caches/com.example.bar/c", "c", m_desk);
  // An application of the user whose identity names the system's own files.
  WriteOwned(m_desk.home + "/Desktop/Evil.app/Contents/Info.plist", BundleWithId("com.example.daemon"), m_desk);
  testenv::WriteFile(sys + "/Library/Preferences/com.example.daemon.plist", "system's");
  WriteOwned(m_other.home + "/Desktop/Theirs.app/Contents/Info.plist", BundleWithId("com.example.theirs"), m_other);
  WriteOwned(m_desk.home + "/Library/Internet Plug-Ins/Mine.plugin/Contents/x", "x", m_desk);
  testenv::WriteFile(sys + "/Library/Keychains/Keys.plugin/k", "k");
  testenv::WriteFile(sys + "/Library/Preferences/SystemConfiguration/com.apple.airport.preferences.plist",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>KnownNetworks</key>"
                     "<dict><key>wifi.a</key><dict><key>SSIDString</key><string>Cafe</string><key>SecurityType</key>"
                     "<string>Open</string></dict><key>wifi.b</key><dict><key>SSIDString</key><string>Home</string>"
                     "<key>SecurityType</key><string>WPA2</string></dict></dict></dict></plist>\n");
  StartServer(Settings());
  auto app = [](const std::string& path) { return "ITEM\t3\t0\t2000\t3000\t0\t0\t0\t1\tid\tx\t" + path; };
  const std::string protectedTrees = m_env.root() + "/sysroot/Library/Keychains";

  // Refused: not listed for this user, or not an application at all.
  const std::string before = Fingerprint(m_other.home) + Fingerprint(protectedTrees);
  EXPECT_EQ(CleanAs(m_desk, 3, app(m_other.home + "/Desktop/Theirs.app")), CLEAN_RESULT_OTHER_USERS);
  EXPECT_EQ(CleanAs(m_desk, 3, app(sys + "/Library/Keychains")), CLEAN_RESULT_NOT_LISTED);
  EXPECT_EQ(CleanAs(m_desk, 4, "ITEM\t4\t1015\t2000\t3000\t0\t0\t0\t1\t\tx\t" + sys + "/Library/Keychains/Keys.plugin"),
            CLEAN_RESULT_NOT_LISTED);
  EXPECT_EQ(Fingerprint(m_other.home) + Fingerprint(protectedTrees), before);
  EXPECT_FALSE(testenv::Exists(marker)) << "root ran the user's mdls";

  // The user's own application goes as the user: its bundle and leftover
  // go; a system file its identity names stays (the user may not delete it).
  CleanAs(m_desk, 3, app(m_desk.home + "/Desktop/Evil.app"));
  EXPECT_EQ(testenv::ReadFile(sys + "/Library/Preferences/com.example.daemon.plist"), "system's");
  EXPECT_EQ(CleanAs(m_desk, 3, app(m_desk.home + "/Desktop/Foo.app")), 0);
  EXPECT_FALSE(testenv::Exists(m_desk.home + "/Desktop/Foo.app"));
  EXPECT_FALSE(testenv::Exists(m_desk.home + "/Library/Preferences/com.example.foo.plist"));
  // Root's own application goes as root, with its leftover in the home.
  EXPECT_EQ(CleanAs(m_desk, 3, app(sys + "/Applications/Bar.app")), 0);
  EXPECT_FALSE(testenv::Exists(sys + "/Applications/Bar.app"));
  EXPECT_FALSE(testenv::Exists(m_desk.home + "/Library/Caches/com.example.bar"));
  // The user's plug-in, as listed.
  EXPECT_EQ(CleanAs(m_desk, 4, "ITEM\t4\t1015\t2000\t3000\t0\t0\t0\t1\t\tx\t" + m_desk.home +
                                   "/Library/Internet Plug-Ins/Mine.plugin"),
            0);
  EXPECT_FALSE(testenv::Exists(m_desk.home + "/Library/Internet Plug-Ins/Mine.plugin"));
  // Wi-Fi: the named network only.
  EXPECT_EQ(CleanAs(m_desk, 1, "ITEM\t1\t1011\t2020\t3000\t0\t0\t0\t0\twifi.a\tCafe\tCafe"), 0);
  const std::string prefs =
      testenv::ReadFile(sys + "/Library/Preferences/SystemConfiguration/com.apple.airport.preferences.plist");
  EXPECT_EQ(prefs.find("Cafe"), std::string::npos) << prefs;
  EXPECT_NE(prefs.find("<string>Home</string>"), std::string::npos) << prefs;
  EXPECT_FALSE(testenv::Exists(marker)) << "root ran the user's mdls";
}

// The server matches an application's leftovers with its own scan: among
// decoys that only start like Foo's name or name other installed
// applications, uninstalling Foo for the desktop user deletes exactly Foo's
// bundle and its true leftovers.
TEST_F(HostileUserTest, ServerUninstallTakesExactlyTheTrueLeftoversAmongDecoys) {
  const std::string apps = m_env.sysroot() + "/Applications";
  const decoys::Fixture fixture =
      decoys::WriteFooDecoys(m_desk.home, m_desk.home + "/Desktop", apps,
                             [this](const std::string& path, const std::string& content) {
                               if (path.compare(0, m_desk.home.size() + 1, m_desk.home + "/") == 0)
                                 WriteOwned(path, content, m_desk);
                               else
                                 testenv::WriteFile(path, content);
                             });
  StartServer(Settings());
  const std::string before = Fingerprint(m_desk.home) + Fingerprint(apps);
  EXPECT_EQ(CleanAs(m_desk, 3, "ITEM\t3\t0\t2000\t3000\t0\t0\t0\t1\tid\tx\t" + fixture.foo.path), 0);
  std::vector<std::string> deleted = fixture.Owned("com.acme.foo");
  deleted.push_back(fixture.foo.path);
  EXPECT_EQ(Fingerprint(m_desk.home) + Fingerprint(apps), Without(before, deleted));
  for (const std::string& path : deleted) EXPECT_FALSE(testenv::Exists(path)) << path;
}

// The server gathers an AppImage's leftovers again when it uninstalls it,
// in its own environment (root's PATH, no session variables): the same
// rule holds. The desktop's login keyring stays with keyrings.AppImage; a
// program in the user's ~/.local/bin, on no PATH of root's, keeps its data
// from an AppImage of its name; an AppImage's own data goes with it.
TEST_F(HostileUserTest, ServerUninstallOfAnAppImageKeepsTheDesktopsAndOtherProgramsData) {
  const std::string& h = m_desk.home;
  const std::vector<std::string> appImages = {h + "/Desktop/keyrings.AppImage", h + "/Applications/Syncthing.AppImage",
                                              h + "/Applications/Quillnote-1.4.16-x86_64.AppImage"};
  for (const std::string& path : appImages) {
    WriteOwned(path, "\x7f" "ELF", m_desk);
    ASSERT_EQ(chmod(path.c_str(), 0755), 0);
  }
  WriteOwned(h + "/.local/share/keyrings/login.keyring", "the login keyring", m_desk);
  WriteOwned(h + "/.local/bin/syncthing", "#!/bin/sh\nexit 0\n", m_desk);
  ASSERT_EQ(chmod((h + "/.local/bin/syncthing").c_str(), 0755), 0);
  WriteOwned(h + "/.config/syncthing/config.xml", "<configuration/>", m_desk);
  WriteOwned(h + "/.config/Quillnote/settings.json", "{}", m_desk);
  StartServer(Settings());
  const std::string before = Fingerprint(h);
  for (const std::string& path : appImages)
    EXPECT_EQ(CleanAs(m_desk, 3, "ITEM\t3\t0\t2000\t3000\t0\t0\t0\t0\tid\tx\t" + path), 0) << path;
  std::vector<std::string> deleted = appImages;
  deleted.push_back(h + "/.config/Quillnote");
  EXPECT_EQ(Fingerprint(h), Without(before, deleted));
  EXPECT_EQ(testenv::ReadFile(h + "/.local/share/keyrings/login.keyring"), "the login keyring");
  EXPECT_TRUE(testenv::Exists(h + "/.config/syncthing/config.xml"));
}

// The desktop user asks root to uninstall root's Foo.app. Outside the home
// root deletes only what root alone owns: in the shared folder open to every
// user (sticky), the other user's notes stay, and so does a folder of
// root's holding one of their files; in the per-user temporary folders only
// the desktop user's own is looked at. Root's own leftovers go; the user's
// go as the user, in the home, in their temporary folder and in the shared
// folder. The answer is a failure: not everything listed for the
// application went.
TEST_F(HostileUserTest, RootUninstallDeletesOutsideTheHomeOnlyWhatRootAloneOwns) {
  const std::string sys = m_env.sysroot();
  const std::string foo = sys + "/Applications/Foo.app";
  testenv::WriteFile(foo + "/Contents/Info.plist", BundleWithId("com.example.foo"));
  const std::string shared = sys + "/Users/Shared";
  testenv::MakeDirs(shared);
  ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
  // The other user's, which the sticky bit keeps from the desktop user.
  WriteGiven(shared + "/Foo Notes/thesis.txt", "chapter one", m_other, 0755);
  WriteGiven(shared + "/foo_2024.txt", "notes", m_other);
  // Root's folder with a file of theirs in it: not root's alone.
  WriteGiven(shared + "/Foo Mixed/theirs.txt", "theirs", m_other);
  // Root's alone, and the desktop user's own.
  testenv::WriteFile(shared + "/Foo Shared/data", "root's");
  testenv::WriteFile(sys + "/Library/Preferences/com.example.foo.plist", "root's");
  WriteGiven(shared + "/Foo Mine.txt", "mine", m_desk);
  // The temporary folders of both users, side by side.
  const std::string temps = sys + "/private/var/folders/zz";
  testenv::WriteFile(temps + "/desk0/T/com.example.foo/x", "mine");
  testenv::WriteFile(temps + "/other0/T/com.example.foo/y", "theirs");
  for (const User* user : {&m_desk, &m_other}) {
    const std::string own = temps + (user == &m_desk ? "/desk0" : "/other0");
    int status = -1;
    testenv::RunCommand("chown -R " + std::to_string(user->uid) + ":" + std::to_string(user->gid) + " '" + own + "'",
                        &status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(chmod(own.c_str(), 0700), 0);
  }
  // The desktop user's leftovers in the home.
  WriteOwned(m_desk.home + "/Library/Preferences/com.example.foo.plist", "p", m_desk);
  WriteOwned(m_desk.home + "/Library/Caches/com.example.foo/c", "c", m_desk);
  StartServer(Settings());

  const std::vector<std::string> gone = {foo,
                                         shared + "/Foo Shared",
                                         sys + "/Library/Preferences/com.example.foo.plist",
                                         shared + "/Foo Mine.txt",
                                         temps + "/desk0/T/com.example.foo",
                                         m_desk.home + "/Library/Preferences/com.example.foo.plist",
                                         m_desk.home + "/Library/Caches/com.example.foo"};
  const std::string before = Fingerprint(sys) + Fingerprint(m_desk.home);
  // What the user may not remove stays, and the row says the system's
  // reason: the other user's file in the shared folder.
  EXPECT_EQ(CleanAs(m_desk, 3, "ITEM\t3\t0\t2000\t3000\t0\t0\t0\t1\tid\tx\t" + foo), EPERM);
  EXPECT_EQ(Fingerprint(sys) + Fingerprint(m_desk.home), Without(before, gone));
  for (const std::string& path : gone) EXPECT_FALSE(testenv::Exists(path)) << path;
  for (const char* kept : {"/Foo Notes/thesis.txt", "/foo_2024.txt", "/Foo Mixed/theirs.txt"})
    EXPECT_TRUE(testenv::Exists(shared + kept)) << kept;
  EXPECT_TRUE(testenv::Exists(temps + "/other0/T/com.example.foo/y"));
  bool kept = false;
  const std::string logs = RootLogs(m_env.root(), &kept);
  if (kept) {
    EXPECT_NE(logs.find("com.example.foo"), std::string::npos) << "the uninstall logs its files";
    EXPECT_EQ(logs.find(temps + "/other0"), std::string::npos) << "another user's temporary folder was looked at";
  }
}

// The desktop user's Desktop and Library are links into the other user's
// private folder, which holds an application, a plug-in and a preference
// file named like root's application Bar. The server's own checks read the
// home as the user and follow no link below it: a clean request for the
// application or the plug-in gets the answer it gets when they do not
// exist, root's logs name none of them, and nothing of the other user's
// changes. Root's Bar is still uninstalled, and their file stays.
TEST_F(HostileUserTest, ServerChecksReadNothingThroughALinkInTheHome) {
  const std::string hidden = m_other.home + "/private";
  WriteOwned(hidden + "/Apps/Secret.app/Contents/Info.plist", BundleWithId("com.example.secret"), m_other);
  WriteOwned(hidden + "/Library/Internet Plug-Ins/Secret.plugin/Contents/x", "x", m_other);
  WriteOwned(hidden + "/Library/Preferences/com.example.bar.plist", "theirs", m_other);
  ASSERT_EQ(chmod(hidden.c_str(), 0700), 0);
  PlantLink(hidden + "/Apps", m_desk.home + "/Desktop", m_desk);
  PlantLink(hidden + "/Library", m_desk.home + "/Library", m_desk);
  const std::string bar = m_env.sysroot() + "/Applications/Bar.app";
  testenv::WriteFile(bar + "/Contents/Info.plist", BundleWithId("com.example.bar"));
  StartServer(Settings());
  const std::string app = "ITEM\t3\t0\t2000\t3000\t0\t0\t0\t1\tid\tx\t" + m_desk.home + "/Desktop/Secret.app";
  const std::string plugin =
      "ITEM\t4\t1015\t2000\t3000\t0\t0\t0\t1\t\tx\t" + m_desk.home + "/Library/Internet Plug-Ins/Secret.plugin";
  const std::string before = Fingerprint(m_other.home);

  const int appThere = CleanAs(m_desk, 3, app);
  const int pluginThere = CleanAs(m_desk, 4, plugin);
  // The links lead into another user's private folder: the server refuses
  // a path with a link on its way (no allowed form), and says nothing more.
  EXPECT_EQ(appThere, CLEAN_RESULT_WRONG_ITEM);
  EXPECT_EQ(pluginThere, CLEAN_RESULT_WRONG_ITEM);
  EXPECT_EQ(CleanAs(m_desk, 3, "ITEM\t3\t0\t2000\t3000\t0\t0\t0\t1\tid\tx\t" + bar), 0);
  EXPECT_FALSE(testenv::Exists(bar));
  EXPECT_EQ(Fingerprint(m_other.home), before);
  bool kept = false;
  const std::string logs = LowerText(RootLogs(m_env.root(), &kept));
  if (kept) {
    EXPECT_NE(logs.find("com.example.bar"), std::string::npos) << "the uninstall logs its files";
    EXPECT_EQ(logs.find("secret"), std::string::npos) << logs;
    EXPECT_EQ(logs.find(LowerText(hidden)), std::string::npos) << logs;
  }

  testenv::RemoveTree(hidden + "/Apps/Secret.app");
  testenv::RemoveTree(hidden + "/Library/Internet Plug-Ins/Secret.plugin");
  EXPECT_EQ(CleanAs(m_desk, 3, app), appThere);
  EXPECT_EQ(CleanAs(m_desk, 4, plugin), pluginThere);
}

// Idle connections of the desktop user cannot lock anybody out: they are
// limited per user and dropped when idle; root is always served.
TEST_F(HostileUserTest, IdleConnectionsOfOneUserLockNobodyOut) {
  ServerSettings s = Settings();
  // Long enough that the held connections are still there when root's scan
  // comes and that no working client goes quiet for so long, even on a busy
  // machine; the test waits it out once.
  s.idleTimeoutMs = 3000;
  s.maxConnectionsPerUser = 4;
  StartServer(s);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const std::string path = m_socket;
  struct sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
  const uid_t uid = m_desk.uid;
  const gid_t gid = m_desk.gid;
  pid_t holder = fork();
  if (holder == 0) {
    // Only system calls here: the parent has threads.
    if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(3);
    for (int i = 0; i < 200; ++i) {
      int fd = socket(AF_UNIX, SOCK_STREAM, 0);
      if (fd >= 0) (void)!connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    }
    (void)!write(ready[1], "r", 1);
    pause();
    _exit(0);
  }
  close(ready[1]);
  char r;
  ASSERT_EQ(read(ready[0], &r, 1), 1);
  close(ready[0]);
  EXPECT_LE(m_server->ActiveConnections(), 4);
  // Root: a scan through a fresh connection is served at once.
  testenv::WriteFile(m_env.root() + "/roothome/Library/Caches/com.example.r/c", "c");
  const std::string rootScan = [&] {
    int status = -1;
    // Root's logs stay in the fixture's place for them, not the machine's
    // root home.
    return testenv::RunCommand("env -i BREVOX_TASK_SOCKET='" + m_socket + "' BREVOX_ROOT_LOG_DIR='" +
                                   testenv::ProgramLogDir(m_env) +
                                   "' BREVOX_CLIENT_CONNECT_TRIES=1 "
                                   "BREVOX_CLIENT_TEXT_PAUSE_MS=2 BREVOX_CLIENT_READ_PAUSE_MS=5 HOME='" +
                                   m_env.root() + "/roothome' '" + Probe() + "' scan 0 --root --no-progress 2>/dev/null",
                               &status);
  }();
  EXPECT_NE(rootScan.find("END\t0\t0"), std::string::npos) << rootScan;
  // The held connections are idle: dropped, after which the user is served again.
  EXPECT_TRUE(testwait::PollUntil([&] { return m_server->ActiveConnections() == 0; }));
  EXPECT_NE(ScanAs(m_desk, 0).out.find("END\t0\t0"), std::string::npos);
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
}

// The desktop user writes Safari's download history, whose entry names a
// file in the folder it wants taken for Safari's download folder. A root scan takes only a folder in the user's own
// home from it: the system root, a system folder, another user's private
// folder and a folder only root may read are neither listed nor cleaned
// (nothing of them in the scan, every clean refused, the trees unchanged);
// a folder in the home is still scanned and cleaned as Downloads.
TEST_F(HostileUserTest, SafariDownloadFolderOutsideTheHomeIsNeitherListedNorCleaned) {
  const std::string sys = m_env.sysroot();
  testenv::WriteFile(sys + "/Library/LaunchDaemons/com.example.daemon.plist", "daemon");
  testenv::WriteFile(sys + "/Library/Keychains/System.keychain", "keys");
  testenv::WriteFile(sys + "/Applications/Foo.app/Contents/Info.plist", BundleWithId("com.example.foo"));
  WriteOwned(m_other.home + "/.ssh/id_ed25519", "private key", m_other);
  WriteOwned(m_other.home + "/.ssh/known_hosts", "hosts", m_other);
  ASSERT_EQ(chmod((m_other.home + "/.ssh").c_str(), 0700), 0);
  const std::string rootOnly = m_env.root() + "/rootonly";
  testenv::WriteFile(rootOnly + "/secret.bin", "root's");
  ASSERT_EQ(chmod(rootOnly.c_str(), 0700), 0);
  WriteOwned(m_desk.home + "/Saved/report.pdf", "pdf", m_desk);
  StartServer(Settings());

  struct Case {
    const char* what;
    std::string folder;                // the parent of the planted entry path
    std::string saved;                 // the planted entry's name (what the history claims Safari saved)
    // What a clean of it as downloads would remove, with the server's
    // refusal: outside the folders it cleans, inside them but not listed
    // by its scan, or another user's.
    std::vector<std::pair<std::string, int>> entries;
    bool listed;
  } cases[] = {
      {"the system root",
       sys,
       "Applications",
       {{sys + "/Applications", CLEAN_RESULT_OUTSIDE_ROOT_FOLDERS},
        {sys + "/Applications/Foo.app", CLEAN_RESULT_NOT_LISTED},
        {sys + "/Library", CLEAN_RESULT_OUTSIDE_ROOT_FOLDERS}},
       false},
      {"a system folder",
       sys + "/Library",
       "Keychains",
       {{sys + "/Library/LaunchDaemons", CLEAN_RESULT_NOT_LISTED},
        {sys + "/Library/Keychains", CLEAN_RESULT_NOT_LISTED},
        {sys + "/Library/Keychains/System.keychain", CLEAN_RESULT_NOT_LISTED}},
       false},
      {"another user's private folder",
       m_other.home + "/.ssh",
       "id_ed25519",
       {{m_other.home + "/.ssh/id_ed25519", CLEAN_RESULT_OTHER_USERS},
        {m_other.home + "/.ssh/known_hosts", CLEAN_RESULT_OTHER_USERS}},
       false},
      {"a folder only root may read",
       rootOnly,
       "secret.bin",
       {{rootOnly + "/secret.bin", CLEAN_RESULT_OUTSIDE_ROOT_FOLDERS}},
       false},
      {"a folder in the user's home", m_desk.home + "/Saved", "report.pdf", {}, true},
  };
  for (const Case& c : cases) {
    WriteOwned(m_desk.home + "/Library/Safari/Downloads.plist", DownloadsPlist(c.folder + "/" + c.saved), m_desk);
    const std::string before = Fingerprint(c.folder);
    const Run scan = ScanAs(m_desk, 0);
    ASSERT_NE(scan.out.find("END\t0\t0"), std::string::npos) << c.what << "\n" << scan.out;
    EXPECT_EQ(Names(scan.out, c.folder), c.listed) << c.what << "\n" << scan.out;
    for (const auto& [entry, refusal] : c.entries) {
      EXPECT_EQ(CleanAs(m_desk, 0, Download(entry, false)), refusal) << c.what << ": " << entry;
      EXPECT_EQ(CleanAs(m_desk, 0, Download(entry, true)), refusal) << c.what << ": " << entry;
    }
    EXPECT_EQ(Fingerprint(c.folder), before) << c.what;
  }
  // The allowed flow: the download in the home that the history names (the
  // last case's) is listed and cleaned.
  const Run scan = ScanAs(m_desk, 0);
  const std::string line = ItemLineFor(scan.out, m_desk.home + "/Saved/report.pdf");
  ASSERT_EQ(line.rfind("ITEM\t0\t1006\t", 0), 0u) << scan.out;
  EXPECT_EQ(CleanAs(m_desk, 0, line), 0);
  EXPECT_FALSE(testenv::Exists(m_desk.home + "/Saved/report.pdf"));
}

// The desktop user's root junk scan lists a folder of their Downloads
// folder (a trip's photos); they save an edited photo into it; the server's
// clean of the folder takes the photo its scan walked and leaves the new
// one, with the folder: "changed since the scan". The server holds what
// its own scan walked: after the next scan, the folder goes whole.
TEST_F(HostileUserTest, ADownloadedFolderKeepsWhatWasSavedIntoItAfterTheServersScan) {
  const std::string trip = m_desk.home + "/Downloads/trip-photos";
  WriteOwned(trip + "/IMG_0001.jpg", std::string(3000, 'p'), m_desk);
  WriteOwned(trip + "/raw/IMG_0001.CR2", std::string(5000, 'r'), m_desk);
  StartServer(Settings());
  Run scan = ScanAs(m_desk, 0);
  ASSERT_NE(scan.out.find("END\t0\t0"), std::string::npos) << scan.out;
  std::string line = ItemLineFor(scan.out, trip);
  ASSERT_EQ(line.rfind("ITEM\t0\t1006\t2000\t3000\t", 0), 0u) << scan.out;

  WriteOwned(trip + "/IMG_0002-edited.jpg", std::string(2000, 'e'), m_desk);
  testenv::LogCapture log;
  EXPECT_EQ(CleanAs(m_desk, 0, line), CLEAN_RESULT_CHANGED);
  EXPECT_FALSE(testenv::Exists(trip + "/IMG_0001.jpg"));
  EXPECT_FALSE(testenv::Exists(trip + "/raw"));
  EXPECT_EQ(testenv::ReadFile(trip + "/IMG_0002-edited.jpg"), std::string(2000, 'e'));
  // Root's logs say what stayed without naming the user's files.
  bool kept = false;
  const std::string logs = RootLogs(m_env.root(), &kept) + log.text();
  EXPECT_NE(log.text().find("kept with its folder: [withheld]"), std::string::npos) << log.text();
  EXPECT_EQ(LowerText(logs).find("img_0002"), std::string::npos) << logs;
  EXPECT_EQ(logs.find("trip-photos"), std::string::npos) << logs;
  // The user's own process did not scan: it deletes nothing of the folder.
  const Run own = RunProbeAs(m_desk, {"clean", "0"}, line + "\n");
  EXPECT_EQ(own.out, "CLEAN\t" + std::to_string(CLEAN_RESULT_CHANGED) + "\t" + trip + "\n");
  EXPECT_TRUE(testenv::Exists(trip + "/IMG_0002-edited.jpg"));

  scan = ScanAs(m_desk, 0);
  line = ItemLineFor(scan.out, trip);
  ASSERT_FALSE(line.empty()) << scan.out;
  EXPECT_EQ(CleanAs(m_desk, 0, line), 0);
  EXPECT_FALSE(testenv::Exists(trip));
  EXPECT_TRUE(testenv::Exists(m_desk.home + "/Downloads"));
}

// The desktop user fills every place a junk scan reads a property list from
// with lists nested 200,000 deep (libplist's recursive tree code overflows
// the stack on them): preferences, Safari's download history, a device
// backup's manifest and info, a launch agent, an application's Info.plist
// on the Desktop. Root's scan in the server and the user's own scan in
// their process both end normally and list none of them (a broken
// preference beside them still is), and the server answers again after.
TEST_F(HostileUserTest, DeepPropertyListsInTheHomeStopNeitherTheServerNorTheUsersScan) {
  const std::string deepXml = testenv::DeepXmlPlist(200000);
  const std::string deepBinary = testenv::DeepBinaryPlist(200000);
  const std::string home = m_desk.home;
  const std::string prefs = home + "/Library/Preferences";
  const std::string backup = home + "/Library/Application Support/MobileSync/Backup/" + std::string(40, 'd');
  WriteOwned(prefs + "/com.example.deep-xml.plist", deepXml, m_desk);
  WriteOwned(prefs + "/com.example.deep-binary.plist", deepBinary, m_desk);
  WriteOwned(prefs + "/com.example.broken.plist", "not a property list", m_desk);
  WriteOwned(home + "/Library/Safari/Downloads.plist", deepXml, m_desk);
  WriteOwned(backup + "/Manifest.plist", deepXml, m_desk);
  WriteOwned(backup + "/Info.plist", deepBinary, m_desk);
  WriteOwned(backup + "/Status.plist", deepBinary, m_desk);
  WriteOwned(home + "/Library/LaunchAgents/com.example.deep.plist", deepXml, m_desk);
  WriteOwned(home + "/Desktop/Deep.app/Contents/Info.plist", deepXml, m_desk);
  WriteOwned(home + "/Desktop/Deep.app/Contents/Versions/1.0/lib", "x", m_desk);
  StartServer(Settings());

  const Run rootScan = ScanAs(m_desk, 0);
  const Run ownScan = RunProbeAs(m_desk, {"scan", "0", "--no-progress"}, "");
  const Run again = ScanAs(m_desk, 0);
  for (const Run* run : {&rootScan, &ownScan, &again}) {
    ASSERT_EQ(run->status, 0) << run->out;
    ASSERT_NE(run->out.find("END\t0\t0"), std::string::npos) << run->out;
    EXPECT_EQ(ItemLineFor(run->out, prefs + "/com.example.broken.plist").rfind("ITEM\t0\t1001\t2004\t", 0), 0u)
        << run->out;
    for (const std::string& deep : {prefs + "/com.example.deep-xml.plist", prefs + "/com.example.deep-binary.plist",
                                    home + "/Desktop/Deep.app"})
      EXPECT_FALSE(Names(run->out, deep)) << deep << "\n" << run->out;
  }
}

// Links the desktop user plants in the home lead a root scan nowhere: an
// application's Versions folder (its Info.plist claiming version 99999)
// pointing at another user's home, a device backup's manifest pointing at
// another user's manifest, the Downloads folder pointing at another user's
// documents. The other home is open to everyone here, so only not following
// the links keeps it out: nothing of it is listed, before and after the
// backups' relocation, and nothing of it can be cleaned through them.
TEST_F(HostileUserTest, RootScanFollowsNoLinkPlantedInTheHome) {
  WriteOwned(m_other.home + "/Projects/plans.txt", std::string(5000, 'p'), m_other);
  WriteOwned(m_other.home + "/Documents/letter.txt", "letter", m_other);
  const std::string theirBackup =
      m_other.home + "/Library/Application Support/MobileSync/Backup/" + std::string(40, 'b');
  WriteOwned(theirBackup + "/Manifest.plist", DeviceManifest("Victim Phone", "VICTIM-DEVICE-0001"), m_other);
  const std::string evil = m_desk.home + "/Desktop/Evil.app/Contents";
  WriteOwned(evil + "/Info.plist", SelfUpdatingApp("com.example.evil", "99999"), m_desk);
  PlantLink(m_other.home, evil + "/Versions", m_desk);
  const std::string ourBackup = m_desk.home + "/Library/Application Support/MobileSync/Backup/" + std::string(40, 'a');
  PlantLink(theirBackup + "/Manifest.plist", ourBackup + "/Manifest.plist", m_desk);
  PlantLink(m_other.home + "/Documents", m_desk.home + "/Downloads", m_desk);
  StartServer(Settings());
  const std::string before = Fingerprint(m_other.home);

  for (const char* version : {"10.13", "10.15.7"}) {  // 10.14 and later relocate the backups for the walk
    platform::SetOsVersion(version);
    const Run scan = ScanAs(m_desk, 0);
    ASSERT_NE(scan.out.find("END\t0\t0"), std::string::npos) << version << "\n" << scan.out;
    EXPECT_FALSE(Names(scan.out, m_other.home)) << version << "\n" << scan.out;
    EXPECT_FALSE(Names(scan.out, evil + "/Versions")) << version << "\n" << scan.out;
    EXPECT_FALSE(Names(scan.out, m_desk.home + "/Downloads")) << version << "\n" << scan.out;
    EXPECT_EQ(scan.out.find("Victim Phone"), std::string::npos) << version << "\n" << scan.out;
    EXPECT_EQ(scan.out.find("VICTIM-DEVICE"), std::string::npos) << version << "\n" << scan.out;
  }
  for (const std::string& path : {evil + "/Versions/Projects", evil + "/Versions/Documents", m_other.home + "/Projects"})
    EXPECT_EQ(CleanAs(m_desk, 0, OldVersion(path)),
              path.rfind(m_other.home + "/", 0) == 0 ? CLEAN_RESULT_OTHER_USERS : CLEAN_RESULT_WRONG_ITEM)
        << path;
  for (const std::string& path : {m_desk.home + "/Downloads/letter.txt", m_other.home + "/Documents/letter.txt"})
    EXPECT_EQ(CleanAs(m_desk, 0, Download(path)),
              path.rfind(m_other.home + "/", 0) == 0 ? CLEAN_RESULT_OTHER_USERS : CLEAN_RESULT_WRONG_ITEM)
        << path;
  EXPECT_EQ(Fingerprint(m_other.home), before);
}

// A desktop user whose home folder is reached through a link (the homes
// folder lies elsewhere) is scanned and cleaned as always; a link the user
// planted below the home is still not followed, and nothing is cleaned
// through it.
TEST_F(HostileUserTest, AHomeReachedThroughALinkIsScannedButNoLinkBelowIt) {
  testenv::MakeDirs(m_env.root() + "/homes-real");
  ASSERT_EQ(symlink((m_env.root() + "/homes-real").c_str(), (m_env.root() + "/homes").c_str()), 0);
  User linked;
  ASSERT_TRUE(m_users.Add("bxlinked" + std::to_string(getpid()), m_env.root() + "/homes/linked", &linked));
  const std::string cache = linked.home + "/Library/Caches/com.example.app";
  WriteOwned(cache + "/cache.db", std::string(4000, 'c'), linked);
  WriteOwned(m_other.home + "/Documents/letter.txt", "letter", m_other);
  PlantLink(m_other.home + "/Documents", linked.home + "/Library/Caches/com.example.planted", linked);
  ServerSettings s = Settings();
  s.launcherUid = static_cast<long>(linked.uid);
  StartServer(s);
  const std::string before = Fingerprint(m_other.home);

  const Run scan = ScanAs(linked, 0);
  ASSERT_NE(scan.out.find("END\t0\t0"), std::string::npos) << scan.out;
  EXPECT_FALSE(Names(scan.out, m_other.home)) << scan.out;
  EXPECT_FALSE(Names(scan.out, linked.home + "/Library/Caches/com.example.planted")) << scan.out;
  EXPECT_EQ(CleanAs(linked, 0, Junk(linked.home + "/Library/Caches/com.example.planted/letter.txt")),
            CLEAN_RESULT_WRONG_ITEM);
  EXPECT_EQ(Fingerprint(m_other.home), before);
  const std::string line = ItemLineFor(scan.out, cache);
  ASSERT_FALSE(line.empty()) << scan.out;
  EXPECT_EQ(CleanAs(linked, 0, line), 0);
  EXPECT_FALSE(testenv::Exists(cache));
}

// What root deletes for the desktop user: as root only what its scan read
// as root in the system's junk folders (root's own cache, an old version of
// an application root alone wrote). What the scan read as the user, in the
// home or in an application the user owns among the system's, is deleted as
// the user: the user's files go, a folder of root's inside them stays.
TEST_F(HostileUserTest, RootDeletesAsRootOnlyWhatItFoundAsRootInTheSystemFolders) {
  const std::string sys = m_env.sysroot();
  const std::string mixed = m_desk.home + "/Library/Caches/com.example.mixed";
  WriteOwned(mixed + "/mine.db", "mine", m_desk);
  testenv::WriteFile(mixed + "/roots/r.db", "root's");
  const std::string mine = sys + "/Applications/Mine.app";
  testenv::WriteFile(mine + "/Contents/Info.plist", SelfUpdatingApp("com.example.mine", "2.0"));
  testenv::WriteFile(mine + "/Contents/Versions/1.0/payload", "old");
  int status = -1;
  testenv::RunCommand("chown -R " + std::to_string(m_desk.uid) + ":" + std::to_string(m_desk.gid) + " '" + mine + "'",
                      &status);
  ASSERT_EQ(status, 0);
  testenv::WriteFile(mine + "/Contents/Versions/1.0/roots/r", "root's");
  const std::string bar = sys + "/Applications/Bar.app";
  testenv::WriteFile(bar + "/Contents/Info.plist", SelfUpdatingApp("com.example.bar", "3.0"));
  testenv::WriteFile(bar + "/Contents/Versions/2.0/payload", "old");
  testenv::WriteFile(sys + "/Library/Caches/com.example.system/c", "system's");
  StartServer(Settings());
  const Run scan = ScanAs(m_desk, 0);
  ASSERT_NE(scan.out.find("END\t0\t0"), std::string::npos) << scan.out;

  struct Case {
    std::string item;
    bool whole;  // the clean removes all of it
    std::vector<std::string> gone, kept;
  } cases[] = {
      {mixed, false, {mixed + "/mine.db"}, {mixed + "/roots/r.db"}},
      {mine + "/Contents/Versions/1.0", false, {mine + "/Contents/Versions/1.0/payload"},
       {mine + "/Contents/Versions/1.0/roots/r"}},
      {bar + "/Contents/Versions/2.0", true, {bar + "/Contents/Versions/2.0"}, {bar + "/Contents/Info.plist"}},
      {sys + "/Library/Caches/com.example.system", true, {sys + "/Library/Caches/com.example.system"}, {}},
  };
  for (const Case& c : cases) {
    const std::string line = ItemLineFor(scan.out, c.item);
    ASSERT_FALSE(line.empty()) << c.item << " not reported:\n" << scan.out;
    const int result = CleanAs(m_desk, 0, line);
    EXPECT_EQ(result == 0, c.whole) << c.item << ": " << result;
    for (const std::string& path : c.gone) EXPECT_FALSE(testenv::Exists(path)) << path;
    for (const std::string& path : c.kept) EXPECT_TRUE(testenv::Exists(path)) << path;
  }
}

// apport's /var/crash (mode 1777) holds the desktop user's report, another
// user's (readable by that user only), root's, apport's .lock and the upload
// markers. The desktop user's root scan lists the user's and root's reports
// only; a clean of the other user's report or of the lock is refused and
// both stay; the user's report goes with its markers (the other user's
// marker stays). A report the other user put under a listed name after the
// scan is refused too.
TEST_F(HostileUserTest, RootListsAndCleansOnlyTheUsersAndRootsCrashReports) {
  const std::string crash = m_env.sysroot() + "/var/crash";
  testenv::MakeDirs(crash);
  ASSERT_EQ(chmod(crash.c_str(), 01777), 0);
  const std::string mine = crash + "/_usr_bin_foo." + std::to_string(m_desk.uid) + ".crash";
  const std::string mineStem = mine.substr(0, mine.size() - 6);
  const std::string theirs = crash + "/_usr_bin_bar." + std::to_string(m_other.uid) + ".crash";
  const std::string roots = crash + "/_usr_sbin_daemon.0.crash";
  WriteGiven(mine, std::string(3000, 'm'), m_desk);
  WriteGiven(mineStem + ".upload", "", m_desk);
  testenv::WriteFile(mineStem + ".uploaded", "");
  WriteGiven(theirs, std::string(3000, 't'), m_other);
  WriteGiven(theirs.substr(0, theirs.size() - 6) + ".upload", "", m_other);
  for (const std::string& report : {mine, theirs}) ASSERT_EQ(chmod(report.c_str(), 0640), 0);
  testenv::WriteFile(roots, std::string(3000, 'r'));
  testenv::WriteFile(crash + "/.lock", "");
  StartServer(Settings());
  const Run scan = ScanAs(m_desk, 0);
  ASSERT_NE(scan.out.find("END\t0\t0"), std::string::npos) << scan.out;

  std::set<std::string> listed;
  for (std::istringstream lines(scan.out); !lines.eof();) {
    std::string line;
    std::getline(lines, line);
    const size_t at = line.find("\t" + crash + "/");
    if (line.rfind("ITEM\t", 0) == 0 && at != std::string::npos) listed.insert(line.substr(at + 1));
  }
  EXPECT_EQ(listed, (std::set<std::string>{mine, roots})) << scan.out;

  const std::string mineLine = ItemLineFor(scan.out, mine);
  ASSERT_FALSE(mineLine.empty()) << scan.out;
  const std::string prefix = mineLine.substr(0, mineLine.rfind('\t') + 1);
  const std::string before = Fingerprint(crash);
  for (const std::string& hostile : {theirs, crash + "/.lock", theirs.substr(0, theirs.size() - 6) + ".upload"})
    EXPECT_EQ(CleanAs(m_desk, 0, prefix + hostile), CLEAN_RESULT_NOT_LISTED) << hostile;
  EXPECT_EQ(Fingerprint(crash), before);

  // The other user's file under the name the scan listed: refused, kept.
  ASSERT_EQ(::rename(mine.c_str(), (mine + ".away").c_str()), 0);
  WriteGiven(mine, "the other user's", m_other);
  EXPECT_EQ(CleanAs(m_desk, 0, mineLine), CLEAN_RESULT_OTHER_USERS);
  EXPECT_EQ(testenv::ReadFile(mine), "the other user's");
  ASSERT_EQ(::rename((mine + ".away").c_str(), mine.c_str()), 0);

  EXPECT_EQ(CleanAs(m_desk, 0, mineLine), 0);
  for (const std::string& gone : {mine, mineStem + ".upload", mineStem + ".uploaded"})
    EXPECT_FALSE(testenv::Exists(gone)) << gone;
  for (const std::string& kept : {theirs, theirs.substr(0, theirs.size() - 6) + ".upload", crash + "/.lock", roots})
    EXPECT_TRUE(testenv::Exists(kept)) << kept;
  const std::string rootsLine = ItemLineFor(scan.out, roots);
  EXPECT_EQ(CleanAs(m_desk, 0, rootsLine), 0) << rootsLine;
  EXPECT_FALSE(testenv::Exists(roots));
}

// Whatever lies in another account's private home (mode 0700), the desktop
// user's crafted clean requests learn nothing of it: a link, a folder and
// a name that is not there are all answered as another user's, before root
// looks at any step of the path, and nothing there changes.
TEST_F(HostileUserTest, AnotherAccountsHomeTellsTheUserNothing) {
  WriteOwned(m_other.home + "/Documents/letter.txt", "private", m_other);
  PlantLink(m_other.home + "/Documents", m_other.home + "/shortcut", m_other);
  ASSERT_EQ(chmod(m_other.home.c_str(), 0700), 0);
  StartServer(Settings());
  const std::string before = Fingerprint(m_other.home);
  const struct Case {
    const char* what;
    std::string path;
  } cases[] = {
      {"a link", m_other.home + "/shortcut"},
      {"a file behind a link", m_other.home + "/shortcut/letter.txt"},
      {"a folder", m_other.home + "/Documents"},
      {"a missing name", m_other.home + "/no-such-thing"},
      {"a missing name behind a link", m_other.home + "/shortcut/no-such-thing"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CleanAs(m_desk, 0, Junk(c.path)), CLEAN_RESULT_OTHER_USERS) << c.what;
    EXPECT_EQ(CleanAs(m_desk, 0, Junk(c.path, true)), CLEAN_RESULT_OTHER_USERS) << c.what;
  }
  EXPECT_EQ(Fingerprint(m_other.home), before);
}

// A service keeps its logs in a folder of /var/log that another person's
// account owns and alone may enter (mode 0700): that account's rotated log
// is theirs, neither listed to the desktop user nor deleted, while a
// system account's rotated log beside it, root's, and the desktop user's
// own are the system's junk, listed and cleaned as root. A file of the
// other account moved onto a listed name after the scan stays.
TEST_F(HostileUserTest, AnotherAccountsRotatedLogsAreTheirs) {
  const std::string app = m_env.sysroot() + "/var/log/notes-sync";
  constexpr uid_t kSystemAccount = 2;  // below UID_MIN: a service's account
  const User service{"service", kSystemAccount, kSystemAccount, ""};
  const User root{"root", 0, 0, ""};
  const struct Log {
    std::string name;
    const User& owner;
    bool listed;
  } logs[] = {
      {"alice.log", m_other, false},
      {"sync.log", service, true},
      {"daemon.log", root, true},
      {"mine.log", m_desk, true},
  };
  for (const Log& log : logs) {
    WriteGiven(app + "/" + log.name, "live", log.owner);
    WriteGiven(app + "/" + log.name + ".1", std::string(3000, 'r'), log.owner);
  }
  ASSERT_EQ(chown(app.c_str(), m_other.uid, m_other.gid), 0);
  ASSERT_EQ(chmod(app.c_str(), 0700), 0);
  StartServer(Settings());
  const Run scan = ScanAs(m_desk, 0);
  ASSERT_NE(scan.out.find("END\t0\t0"), std::string::npos) << scan.out;

  std::set<std::string> listed, expected;
  for (std::istringstream lines(scan.out); !lines.eof();) {
    std::string line;
    std::getline(lines, line);
    const size_t at = line.find("\t" + app + "/");
    if (line.rfind("ITEM\t", 0) == 0 && at != std::string::npos) listed.insert(line.substr(at + 1));
  }
  for (const Log& log : logs)
    if (log.listed) expected.insert(app + "/" + log.name + ".1");
  EXPECT_EQ(listed, expected) << scan.out;
  EXPECT_EQ(scan.out.find("alice.log"), std::string::npos) << "another account's file names are not shown";

  // Asked for all the same, with the types of a listed log: not the user's
  // to have cleaned, and kept.
  const std::string syncLine = ItemLineFor(scan.out, app + "/sync.log.1");
  ASSERT_FALSE(syncLine.empty()) << scan.out;
  const std::string prefix = syncLine.substr(0, syncLine.rfind('\t') + 1);
  EXPECT_EQ(CleanAs(m_desk, 0, prefix + app + "/alice.log.1"), CLEAN_RESULT_NOT_LISTED);
  EXPECT_EQ(testenv::ReadFile(app + "/alice.log.1"), std::string(3000, 'r'));

  // The other account puts its own file under the listed name: kept.
  ASSERT_EQ(::rename((app + "/sync.log.1").c_str(), (app + "/sync.log.away").c_str()), 0);
  WriteGiven(app + "/sync.log.1", "alice's", m_other);
  EXPECT_EQ(CleanAs(m_desk, 0, syncLine), CLEAN_RESULT_OTHER_USERS);
  EXPECT_EQ(testenv::ReadFile(app + "/sync.log.1"), "alice's");
  ASSERT_EQ(::rename((app + "/sync.log.away").c_str(), (app + "/sync.log.1").c_str()), 0);

  for (const Log& log : logs) {
    if (!log.listed) continue;
    const std::string path = app + "/" + log.name + ".1";
    EXPECT_EQ(CleanAs(m_desk, 0, ItemLineFor(scan.out, path)), 0) << path;
    EXPECT_FALSE(testenv::Exists(path)) << path;
    EXPECT_TRUE(testenv::Exists(app + "/" + log.name)) << "the live log stays";
  }
  EXPECT_TRUE(testenv::Exists(app + "/alice.log.1"));
}

// A system junk folder added to the one list (platform::SystemJunkFolders)
// is listed by the desktop user's root scan, passes the server's gate and
// is cleaned as root; without it the same file is neither listed nor
// cleaned.
TEST_F(HostileUserTest, AJunkFolderAddedToTheListIsListedGatedAndCleaned) {
  const std::string folder = m_env.sysroot() + "/var/spool/oldjobs";
  const std::string job = folder + "/job-1.log";
  testenv::WriteFile(job, std::string(2000, 'j'));
  StartServer(Settings());
  const std::string line = "ITEM\t0\t1003\t2011\t3000\t0\t0\t0\t0\t\tjob-1.log\t" + job;
  {
    const Run scan = ScanAs(m_desk, 0);
    ASSERT_NE(scan.out.find("END\t0\t0"), std::string::npos) << scan.out;
    EXPECT_TRUE(ItemLineFor(scan.out, job).empty()) << scan.out;
    EXPECT_EQ(CleanAs(m_desk, 0, line), CLEAN_RESULT_OUTSIDE_ROOT_FOLDERS);
    EXPECT_TRUE(testenv::Exists(job));
  }
  const platform::ScopedExtraSystemJunkFolder added(
      {folder, platform::SystemJunkKind::Entries, platform::SystemJunkRow::AppLogFiles, ""});
  const Run scan = ScanAs(m_desk, 0);
  ASSERT_NE(scan.out.find("END\t0\t0"), std::string::npos) << scan.out;
  const std::string listed = ItemLineFor(scan.out, job);
  ASSERT_FALSE(listed.empty()) << scan.out;
  EXPECT_EQ(listed.rfind("ITEM\t0\t1003\t2011\t", 0), 0u) << listed;
  // Root's file in root's folder: only root can have deleted it.
  EXPECT_EQ(CleanAs(m_desk, 0, listed), 0);
  EXPECT_FALSE(testenv::Exists(job));
}

// The launchctl stand-in run as root with the desktop user's HOME and
// XDG_STATE_HOME (a program started through sudo -E keeps them): it keeps
// its state in root's own home and touches nothing of the user's state
// folder, whatever the user planted there (links at its lock, its list,
// its folder or a folder above it, a list that is another name of root's
// file): it creates, reads or replaces nothing through them, leaves nothing
// of root's in the user's home, and its loaded jobs are root's own.
TEST_F(HostileUserTest, LaunchctlRunAsRootLeavesTheUsersStateAlone) {
  const std::string stateHome = m_desk.home + "/.local/state";
  const std::string state = stateHome + "/Ostrel";
  const std::string rootOnly = m_env.root() + "/rootonly";
  testenv::WriteFile(rootOnly + "/secret.list", "secret.label\n");
  ASSERT_EQ(chmod(rootOnly.c_str(), 0700), 0);
  const std::string job = m_env.root() + "/job.plist";
  testenv::WriteFile(job, Plist("<key>Label</key><string>com.example.job</string>"));
  const std::string launchctl = testenv::BuildBundle() + "/Contents/MacOS/brevox-launchctl";
  const std::string rootsList = testenv::RootHomeIn(m_env) + "/.local/state/Ostrel/launchctl-loaded.list";
  auto run = [&](const std::string& args, int* status) {
    return testenv::RunCommand("HOME='" + m_desk.home + "' XDG_STATE_HOME='" + stateHome + "' BREVOX_SYSROOT='" +
                                   m_env.sysroot() + "' '" + launchctl + "' " + args + " 2>/dev/null",
                               status);
  };
  struct Case {
    const char* what;
    std::function<void()> plant;
  } cases[] = {
      {"nothing planted", [&] { WriteOwned(stateHome + "/.keep", "", m_desk); }},
      {"the lock is a link to a new file", [&] { PlantLink(rootOnly + "/made-through-lock", state + "/launchctl.lock", m_desk); }},
      {"the list is a link to root's file",
       [&] { PlantLink(rootOnly + "/secret.list", state + "/launchctl-loaded.list", m_desk); }},
      {"the list is another name of root's file",
       [&] {
         WriteOwned(state + "/.keep", "", m_desk);
         ASSERT_EQ(link((rootOnly + "/secret.list").c_str(), (state + "/launchctl-loaded.list").c_str()), 0);
       }},
      {"the state folder is a link", [&] { PlantLink(rootOnly, state, m_desk); }},
      {"~/.local is a link", [&] { PlantLink(rootOnly, m_desk.home + "/.local", m_desk); }},
      {"~/.local/state is a link", [&] { PlantLink(rootOnly, stateHome, m_desk); }},
  };
  // Removed from ~/.local down, so a planted link goes itself, never what it points at.
  const std::string local = m_desk.home + "/.local";
  for (const Case& c : cases) {
    testenv::RemoveTree(local);
    ::unlink(rootsList.c_str());
    c.plant();
    const std::string before = Fingerprint(rootOnly);
    int status = -1;
    EXPECT_EQ(run("list", &status).find("secret.label"), std::string::npos) << c.what;
    run("load -w '" + job + "'", &status);
    EXPECT_EQ(status, 0) << c.what;
    EXPECT_EQ(run("list", &status), "PID\tStatus\tLabel\n-\t0\tcom.example.job\n") << c.what;
    EXPECT_EQ(testenv::ReadFile(rootsList), "com.example.job\n") << c.what << ": root's own list";
    run("unload -w '" + job + "'", &status);
    EXPECT_EQ(status, 0) << c.what;
    EXPECT_EQ(Fingerprint(rootOnly), before) << c.what;
    EXPECT_FALSE(testenv::Exists(rootOnly + "/made-through-lock")) << c.what;
    EXPECT_FALSE(testenv::Exists(rootOnly + "/state")) << c.what;
    EXPECT_FALSE(testenv::Exists(rootOnly + "/Ostrel")) << c.what;
    // (The hard link the test planted is root's file under another name.)
    EXPECT_EQ(testenv::RunCommand("find '" + m_desk.home + "' -uid 0 ! -samefile '" + rootOnly + "/secret.list'"), "")
        << c.what << ": root's files in the home";
  }
  testenv::RemoveTree(local);
}

// Each desktop user has a server of their own on a socket of their own, in
// root's folders: a server started for another user leaves the first one
// serving, and each user's engine client finds their own.
TEST_F(HostileUserTest, TwoUsersHaveTwoServersThatDoNotDisplaceEachOther) {
  const std::string dir = m_env.root() + "/run/Ostrel";
  platform::SetTaskSocketPath("");  // no forced path: one socket per user
  platform::SetTaskSocketDir(dir);
  m_clientSocketSetting = "BREVOX_TASK_SOCKET_DIR=" + dir;
  WriteOwned(m_desk.home + "/Library/Caches/com.example.desk/c", std::string(3000, 'd'), m_desk);
  WriteOwned(m_other.home + "/Library/Caches/com.example.other/c", std::string(3000, 'o'), m_other);
  ServerSettings forDesk = Settings();
  forDesk.socketPath.clear();
  ServerSettings forOther = forDesk;
  forOther.launcherUid = static_cast<long>(m_other.uid);
  ExtraServer desk(forDesk);
  ASSERT_TRUE(desk.Start());
  ExtraServer other(forOther);
  ASSERT_TRUE(other.Start());
  const std::string deskSocket = dir + "/" + std::to_string(m_desk.uid) + "/zxRootTaskCommand";
  const std::string otherSocket = dir + "/" + std::to_string(m_other.uid) + "/zxRootTaskCommand";
  EXPECT_EQ(desk.server().SocketPath(), deskSocket);
  EXPECT_EQ(other.server().SocketPath(), otherSocket);
  EXPECT_EQ(ModeOwner(dir), "dir 755 0");
  EXPECT_EQ(ModeOwner(dir + "/" + std::to_string(m_desk.uid)), "dir 755 0");
  EXPECT_EQ(ModeOwner(deskSocket), "socket 600 " + std::to_string(m_desk.uid));
  EXPECT_EQ(ModeOwner(otherSocket), "socket 600 " + std::to_string(m_other.uid));
  // Each user's scan is served by their own server (the other's refuses
  // them), of their own home only.
  const std::string deskScan = ScanAs(m_desk, 0).out;
  const std::string otherScan = ScanAs(m_other, 0).out;
  EXPECT_NE(deskScan.find("END\t0\t0"), std::string::npos) << deskScan;
  EXPECT_TRUE(Names(deskScan, m_desk.home + "/Library/Caches/com.example.desk")) << deskScan;
  EXPECT_FALSE(Names(deskScan, m_other.home));
  EXPECT_NE(otherScan.find("END\t0\t0"), std::string::npos) << otherScan;
  EXPECT_TRUE(Names(otherScan, m_other.home + "/Library/Caches/com.example.other")) << otherScan;
  EXPECT_FALSE(Names(otherScan, m_desk.home));
}

// A server started for a socket that a live server answers on leaves it
// as it is and does not start; a socket nobody answers on is replaced.
TEST_F(HostileUserTest, ASecondServerForTheSameSocketLeavesTheFirstServing) {
  StartServer(Settings());
  struct stat first;
  ASSERT_EQ(lstat(m_socket.c_str(), &first), 0);
  {
    CScanvoyServer second(Settings(), &CBrevoxMgr::Instance());
    testing::internal::CaptureStderr();
    EXPECT_EQ(second.CreateAndInitServerSocket(), -1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(second.FoundLiveServer());
    EXPECT_NE(said.find("already answers"), std::string::npos) << said;
    second.CloseServerScoket();
  }
  struct stat now;
  ASSERT_EQ(lstat(m_socket.c_str(), &now), 0);
  EXPECT_EQ(now.st_ino, first.st_ino) << "the first server's socket was replaced";
  EXPECT_NE(ScanAs(m_desk, 0).out.find("END\t0\t0"), std::string::npos) << "the first server no longer serves";

  // The first server gone, a socket file left behind (nobody listens):
  // a new server takes the name.
  StopServer();
  const int stale = socket(AF_UNIX, SOCK_STREAM, 0);
  struct sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, m_socket.c_str(), sizeof addr.sun_path - 1);
  ASSERT_EQ(bind(stale, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  close(stale);
  StartServer(Settings());
  EXPECT_NE(ScanAs(m_desk, 0).out.find("END\t0\t0"), std::string::npos);
}

// Holds the clock of the server's error lines still while it lives (at a
// second no line was written in before), then gives the lines their own
// clock back: whatever a test sends meanwhile falls in one second of it,
// however fast or slow the machine serves it.
class HeldErrorLineClock {
 public:
  HeldErrorLineClock() {
    CErrorLines::Shared().Flush();  // the count of what earlier tests sent
    // Each hold a second of its own, before any the steady clock gives.
    static int64_t held = 0;
    const int64_t now = --held * 1000;
    m_previous = CErrorLines::Shared().SetClock([now] { return now; });
  }
  ~HeldErrorLineClock() { CErrorLines::Shared().SetClock(m_previous); }
  HeldErrorLineClock(const HeldErrorLineClock&) = delete;
  HeldErrorLineClock& operator=(const HeldErrorLineClock&) = delete;

 private:
  CErrorLines::Clock m_previous;
};

// How many lines of text start with prefix.
int CountLines(const std::string& text, const std::string& prefix) {
  int count = 0;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(prefix, 0) == 0) ++count;
  return count;
}

// The server's error lines of a flood: those that hold marker, and the
// count of those the limit held back ("Scanvoy: N lines suppressed").
struct FloodLines {
  long written = 0;
  long suppressed = 0;
  long all = 0;  // every line written
};
FloodLines CountFloodLines(const std::string& errors, const std::string& marker) {
  FloodLines lines;
  std::istringstream in(errors);
  for (std::string line; std::getline(in, line);) {
    ++lines.all;
    long count = 0;
    char rest[32] = "";
    if (line.find(marker) != std::string::npos)
      ++lines.written;
    else if (std::sscanf(line.c_str(), "Scanvoy: %ld lines %31s", &count, rest) == 2 && std::string(rest) == "suppressed")
      lines.suppressed += count;
  }
  return lines;
}

// A flood of refused application cleans leaves one line each in root's
// per-run log, not the trace of the server's checking scan; root's error
// output gets no more than its lines of one second, and a count of the rest.
// A refused clean is logged with its kind and size, never a path: neither
// the other user's home it lay in nor the user's link it was refused for.
TEST_F(HostileUserTest, RefusedCleansLeaveOneLogLineEach) {
  ASSERT_FALSE(ProcessLogHome::s_logDir.empty());
  const std::string sys = m_env.sysroot();
  for (int i = 0; i < 10; ++i) {
    const std::string id = "com.example.app" + std::to_string(i);
    WriteOwned(m_desk.home + "/Desktop/App" + std::to_string(i) + ".app/Contents/Info.plist", BundleWithId(id), m_desk);
    WriteOwned(m_desk.home + "/Library/Caches/" + id + "/c", "c", m_desk);
  }
  WriteOwned(m_other.home + "/Desktop/Theirs.app/Contents/Info.plist", BundleWithId("com.example.theirs"), m_other);
  StartServer(Settings());
  size_t largest = 0;
  const size_t before = FolderBytes(ProcessLogHome::s_logDir, &largest);
  const std::string before_log = testenv::ReadFile(ProcessLogHome::s_logDir + "/app_mgr.log");
  constexpr int kRequests = 1000;
  std::string input;
  const std::string refused = "ITEM\t3\t0\t2000\t3000\t0\t0\t0\t1\tid\tx\t" + m_other.home + "/Desktop/Theirs.app\n";
  for (int i = 0; i < kRequests; ++i) input += refused;
  std::string errors;
  Run run;
  {
    HeldErrorLineClock oneSecond;
    testing::internal::CaptureStderr();
    run = RunProbeAs(m_desk, {"clean", "3", "--root"}, input);
    CErrorLines::Shared().Flush();
    errors = testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(static_cast<int>(std::count(run.out.begin(), run.out.end(), '\n')), kRequests);
  EXPECT_EQ(run.out.find("CLEAN\t0\t"), std::string::npos) << "a refused clean was carried out";
  const size_t after = FolderBytes(ProcessLogHome::s_logDir, &largest);
  const std::string log = testenv::ReadFile(ProcessLogHome::s_logDir + "/app_mgr.log");
  const std::string added = log.size() >= before_log.size() ? log.substr(before_log.size()) : log;
  size_t lines = 0;
  for (size_t at = 0; (at = added.find("for uid " + std::to_string(m_desk.uid) + " refused", at)) != std::string::npos; ++at)
    ++lines;
  EXPECT_EQ(lines, static_cast<size_t>(kRequests));
  EXPECT_EQ(added.find("com.example.app3"), std::string::npos) << "the checking scan's trace was written";
  EXPECT_LE(after - before, static_cast<size_t>(kRequests) * 200);
  EXPECT_LE(largest, CLogManager::kLogFileCap);
  // Every refusal is written or counted, and no more are written than the
  // limit lets through in one second, whatever the flood's speed.
  const FloodLines flood = CountFloodLines(errors, " for uid " + std::to_string(m_desk.uid) + " refused: ");
  EXPECT_EQ(flood.written, CErrorLines::kDefaultLinesPerSecond) << errors;
  EXPECT_EQ(flood.written + flood.suppressed, kRequests);
  EXPECT_LE(std::count(errors.begin(), errors.end(), '\n'), CErrorLines::kDefaultLinesPerSecond + 1)
      << "error lines are not limited";
  EXPECT_EQ(added.find(m_other.home), std::string::npos) << "root's log names the other user's home";
  EXPECT_EQ(errors.find(m_other.home), std::string::npos) << "the error output names the other user's home";
  std::printf("per-run log folder: %zu bytes before, %zu after %d refused cleans\n", before, after, kRequests);

  // A junk clean of a file reached through the user's own link, which
  // could send root's deletion anywhere: refused, one line, no path.
  PlantLink(m_env.sysroot() + "/etc", m_desk.home + "/Downloads/dir", m_desk);
  const std::string linked = m_desk.home + "/Downloads/dir/example.conf";
  const std::string logBefore = testenv::ReadFile(ProcessLogHome::s_logDir + "/app_mgr.log");
  std::string linkErrors;
  Run linkRun;
  {
    HeldErrorLineClock oneSecond;
    testing::internal::CaptureStderr();
    linkRun = RunProbeAs(m_desk, {"clean", "0", "--root"}, "ITEM\t0\t1006\t2000\t3000\t10\t0\t0\t0\tid\texample.conf\t" + linked + "\n");
    CErrorLines::Shared().Flush();
    linkErrors = testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(linkRun.out.find("CLEAN\t0\t"), std::string::npos) << linkRun.out;
  const std::string logAfter = testenv::ReadFile(ProcessLogHome::s_logDir + "/app_mgr.log");
  const std::string linkLines = logAfter.size() >= logBefore.size() ? logAfter.substr(logBefore.size()) : logAfter;
  auto holding = [](const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size()) ++count;
    return count;
  };
  EXPECT_EQ(holding(linkLines, "refused: a symbolic link"), 1) << linkLines;
  EXPECT_EQ(holding(linkErrors, "refused: a symbolic link"), 1) << linkErrors;
  for (const std::string& text : {linkLines, linkErrors}) {
    EXPECT_EQ(text.find(m_desk.home), std::string::npos) << "a path of the user's is named: " << text;
    EXPECT_EQ(text.find("example.conf"), std::string::npos) << text;
  }
}

// A clean request of a type the engine has no scanner for (2, the speed-up
// work model) is refused before the engine's factory is asked, which would
// answer with an alert: "not our item", and one error line that counts
// against the limit like every refusal. The alerts themselves go through
// the same limit while the server runs (the factory asked directly here,
// in the server's process), each as one line.
TEST_F(HostileUserTest, ATypeWithoutAScannerIsRefusedWithinTheLineLimit) {
  StartServer(Settings());
  constexpr int kRequests = 1000;
  std::string input;
  for (int i = 0; i < kRequests; ++i) input += "ITEM\t2\t1001\t2000\t3000\t0\t0\t0\t1\tid\tx\t" + m_desk.home + "/x\n";
  std::string requestErrors, alertErrors;
  Run run;
  {
    HeldErrorLineClock oneSecond;
    testing::internal::CaptureStderr();
    run = RunProbeAs(m_desk, {"clean", "0", "--root"}, input);
    CErrorLines::Shared().Flush();
    requestErrors = testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(CountLines(run.out, "CLEAN\t" + std::to_string(CLEAN_RESULT_WRONG_ITEM) + "\t"), kRequests) << run.out;
  const FloodLines refused = CountFloodLines(requestErrors, "refused: no scanner for the type");
  EXPECT_EQ(refused.written, CErrorLines::kDefaultLinesPerSecond) << requestErrors;
  EXPECT_EQ(refused.written + refused.suppressed, kRequests);
  EXPECT_EQ(refused.all, CErrorLines::kDefaultLinesPerSecond + 1) << "error lines are not limited";
  EXPECT_EQ(requestErrors.find("not implement"), std::string::npos) << "the factory was asked: " << requestErrors;
  {
    HeldErrorLineClock oneSecond;
    testing::internal::CaptureStderr();
    for (int i = 0; i < kRequests; ++i) EXPECT_EQ(CBrevoxMgr::Instance().CreateScanner(FIRST_SCAN_SPEEDUP, nullptr), nullptr);
    CErrorLines::Shared().Flush();
    alertErrors = testing::internal::GetCapturedStderr();
  }
  const FloodLines alerts = CountFloodLines(alertErrors, "[alert] ");
  EXPECT_EQ(alerts.written, CErrorLines::kDefaultLinesPerSecond) << alertErrors;
  EXPECT_EQ(alerts.written + alerts.suppressed, kRequests);
  EXPECT_EQ(alerts.all, CErrorLines::kDefaultLinesPerSecond + 1) << "alerts are not limited";
  EXPECT_NE(alertErrors.find("not implement"), std::string::npos) << alertErrors;
}

// The desktop user's trashed letter, found and deleted by the server with
// the user's identity: root's logs (this process's lines, where the server
// runs, and root's per-run logs) never name it; the deletion's line keeps
// its kind, size and result.
TEST_F(HostileUserTest, RootsLogsNameNoFileOfTheUser) {
  const std::string trash = m_desk.home + "/.local/share/Trash";
  const std::string letter = trash + "/files/Letter to divorce lawyer.odt";
  WriteOwned(letter, std::string(4096, 'l'), m_desk);
  WriteOwned(trash + "/info/Letter to divorce lawyer.odt.trashinfo",
             "[Trash Info]\nPath=" + m_desk.home + "/Letter%20to%20divorce%20lawyer.odt\n"
             "DeletionDate=2026-12-01T10:00:00\n",
             m_desk);
  StartServer(Settings());
  testenv::LogCapture log;
  const Run scan = ScanAs(m_desk, 0);
  std::string letterLine;
  for (std::istringstream lines(scan.out); std::getline(lines, letterLine);)
    if (letterLine.size() > letter.size() && letterLine.compare(letterLine.size() - letter.size(), letter.size(),
                                                                letter) == 0)
      break;
  ASSERT_NE(letterLine.find("ITEM\t0\t"), std::string::npos) << scan.out;
  EXPECT_EQ(CleanAs(m_desk, 0, letterLine), 0) << letterLine;
  EXPECT_FALSE(testenv::Exists(letter));
  bool kept = false;
  const std::string logs = RootLogs(m_env.root(), &kept) + log.text();
  EXPECT_EQ(LowerText(logs).find("divorce"), std::string::npos) << logs;
  EXPECT_NE(log.text().find("strFilePath = [withheld] nRet = 0 bIsRootScan = 0 (kind 1002/"), std::string::npos)
      << log.text();
}

// Downloads cleaned through the task server, which deletes as the desktop
// user: a download a running program holds (the user's browser still
// writing it, or a program of root's reading it) stays, "In use by a
// running program; kept.", and goes through the server once that program
// has ended; a download moved away since the scan is not found, and
// nothing is deleted in its place.
TEST_F(HostileUserTest, TheServerKeepsADownloadInUseAndFindsNoneMovedAway) {
  using Hold = testenv::HoldingProcess::Hold;
  const std::string dl = m_desk.home + "/Downloads";
  const std::string movie = dl + "/movie.mkv", iso = dl + "/debian.iso", moved = dl + "/report.pdf";
  for (const std::string& path : {movie, iso, moved}) WriteOwned(path, std::string(6000, 'd'), m_desk);
  StartServer(Settings());
  const Run scan = ScanAs(m_desk, 0);
  std::map<std::string, std::string> lines;
  for (const std::string& path : {movie, iso, moved}) {
    lines[path] = ItemLineFor(scan.out, path);
    ASSERT_EQ(lines[path].rfind("ITEM\t0\t1006\t", 0), 0u) << path << "\n" << scan.out;
  }
  struct Case {
    const char* what;
    const std::string& path;
    Hold hold;
    bool usersProgram;
  } cases[] = {
      {"the user's browser writes it", movie, Hold::kWriting, true},
      {"a program of root's reads it", iso, Hold::kReading, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      testenv::HoldingProcess program(c.hold, c.path, c.usersProgram ? static_cast<int>(m_desk.uid) : -1,
                                      c.usersProgram ? static_cast<int>(m_desk.gid) : -1);
      ASSERT_TRUE(program.ready());
      EXPECT_EQ(CleanAs(m_desk, 0, lines[c.path]), CLEAN_RESULT_IN_USE);
      EXPECT_TRUE(testenv::Exists(c.path));
    }
    EXPECT_EQ(CleanAs(m_desk, 0, lines[c.path]), 0) << "its program has ended";
    EXPECT_FALSE(testenv::Exists(c.path));
  }
  WriteOwned(m_desk.home + "/Documents/report.pdf", "", m_desk);
  ASSERT_EQ(::rename(moved.c_str(), (m_desk.home + "/Documents/report.pdf").c_str()), 0);
  EXPECT_EQ(CleanAs(m_desk, 0, lines[moved]), CLEAN_RESULT_NOT_FOUND);
  EXPECT_EQ(testenv::ReadFile(m_desk.home + "/Documents/report.pdf"), std::string(6000, 'd'));
}

// The desktop user shares a folder of their Downloads folder with another
// account (mkdir -m 1777 share), which writes notes.txt there (600, its
// own). The server scans and deletes there as the desktop user, whom the
// sticky folder lets unlink the other's file, yet it is never theirs to
// delete: the server's scan lists the folder with the desktop user's own
// file alone counted, and its clean takes that file and keeps the other's
// with the folder, saying so. A listed download the other account owns by
// the time of the clean is refused as theirs, and another account's file
// directly in the Downloads folder is not listed at all.
TEST_F(HostileUserTest, TheServerNeitherCountsNorDeletesAnotherUsersDownloads) {
  const std::string dl = m_desk.home + "/Downloads", share = dl + "/share";
  WriteOwned(share + "/mine.txt", std::string(3000, 'm'), m_desk);
  ASSERT_EQ(chmod(share.c_str(), 01777), 0);
  WriteGiven(share + "/notes.txt", std::string(200000, 'o'), m_other);
  ASSERT_EQ(chmod((share + "/notes.txt").c_str(), 0600), 0);
  WriteGiven(dl + "/theirs.iso", std::string(6000, 't'), m_other);
  WriteOwned(dl + "/report.pdf", std::string(5000, 'r'), m_desk);
  StartServer(Settings());
  const Run scan = ScanAs(m_desk, 0);
  ASSERT_NE(scan.out.find("END\t0\t0"), std::string::npos) << scan.out;
  const std::string folder = ItemLineFor(scan.out, share);
  ASSERT_EQ(folder.rfind("ITEM\t0\t1006\t2000\t3000\t", 0), 0u) << scan.out;
  const std::string size = folder.substr(std::string("ITEM\t0\t1006\t2000\t3000\t").size());
  EXPECT_EQ(std::atoll(size.c_str()), testenv::FileAllocatedBytes(share + "/mine.txt"))
      << "only the desktop user's file counts: " << folder;
  EXPECT_EQ(ItemLineFor(scan.out, dl + "/theirs.iso"), "") << scan.out;
  const std::string report = ItemLineFor(scan.out, dl + "/report.pdf");
  ASSERT_FALSE(report.empty()) << scan.out;

  EXPECT_EQ(CleanAs(m_desk, 0, folder), CLEAN_RESULT_OTHER_USERS_ENTRIES_KEPT);
  EXPECT_FALSE(testenv::Exists(share + "/mine.txt"));
  EXPECT_EQ(testenv::ReadFile(share + "/notes.txt"), std::string(200000, 'o'));
  struct stat st;
  ASSERT_EQ(lstat((share + "/notes.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, m_other.uid);

  ASSERT_EQ(chown((dl + "/report.pdf").c_str(), m_other.uid, m_other.gid), 0);
  EXPECT_EQ(CleanAs(m_desk, 0, report), CLEAN_RESULT_NOT_USERS_FILE);
  EXPECT_EQ(testenv::ReadFile(dl + "/report.pdf"), std::string(5000, 'r'));
  EXPECT_EQ(testenv::ReadFile(dl + "/theirs.iso"), std::string(6000, 't'));
}

// Root's folder in the desktop user's cache (`sudo pip` makes ~/.cache/pip
// root's): the server's scan, which reads the home as the user, marks it as
// another user's entry (the ITEM line's flag), and a clean of it asked all
// the same is refused as theirs, whatever the user's own cache folder
// allows; the user's own cache beside it goes.
TEST_F(HostileUserTest, TheServerKeepsRootsEntryOfTheUsersHomeAsAnotherUsers) {
  const std::string cache = m_desk.home + "/.cache";
  WriteOwned(cache + "/thumbnails/normal/a.png", std::string(6000, 'p'), m_desk);
  testenv::WriteFile(cache + "/pip/http/wheel.whl", std::string(9000, 'w'));  // root's, as sudo leaves it
  StartServer(Settings());
  const Run scan = ScanAs(m_desk, 0);
  ASSERT_NE(scan.out.find("END\t0\t0"), std::string::npos) << scan.out;
  struct Case {
    std::string path;
    std::string flag;  // the ITEM line's flag field
    int result;
  };
  for (const Case& c : {Case{cache + "/pip", "1", CLEAN_RESULT_NOT_USERS_FILE}, Case{cache + "/thumbnails", "0", 0}}) {
    SCOPED_TRACE(c.path);
    const std::string line = ItemLineFor(scan.out, c.path);
    ASSERT_FALSE(line.empty()) << scan.out;
    std::vector<std::string> fields;
    std::istringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    ASSERT_GE(fields.size(), 8u) << line;
    EXPECT_EQ(fields[7], c.flag) << line;
    EXPECT_EQ(CleanAs(m_desk, 0, line), c.result);
  }
  EXPECT_EQ(testenv::ReadFile(cache + "/pip/http/wheel.whl"), std::string(9000, 'w'));
  EXPECT_FALSE(testenv::Exists(cache + "/thumbnails"));
}

// Inside a cache folder of the desktop user's own, what `sudo tool` left
// (a file and a folder of root's, one of its folders 700) and a file
// another account wrote in a shared-group folder of the user's (2775): the
// server scans and deletes there as the desktop user, whom the folders'
// rights let unlink them all, yet none of them is theirs. The scan's line
// counts the user's bytes alone, and the clean takes the user's entries
// and keeps the others' byte for byte with the folders that hold them,
// saying so.
TEST_F(HostileUserTest, TheServerKeepsRootsAndAnotherUsersEntriesInTheUsersCacheFolder) {
  const std::string tool = m_desk.home + "/.cache/tool";
  WriteOwned(tool + "/index.db", std::string(8000, 'i'), m_desk);
  WriteOwned(tool + "/blobs/a/1.bin", std::string(5000, '1'), m_desk);
  WriteOwned(tool + "/team/mine.txt", std::string(2000, 'm'), m_desk);
  ASSERT_EQ(chown((tool + "/team").c_str(), m_desk.uid, m_other.gid), 0);
  ASSERT_EQ(chmod((tool + "/team").c_str(), 02775), 0);
  const std::map<std::string, std::string> others = {
      {tool + "/root-owned-file", std::string(9000, 'r')},
      {tool + "/sudo-run/private/key", std::string(700, 'k')},
      {tool + "/team/theirs.log", std::string(3000, 'o')},
  };
  for (const auto& file : others) testenv::WriteFile(file.first, file.second);  // root's
  ASSERT_EQ(chmod((tool + "/sudo-run/private").c_str(), 0700), 0);
  ASSERT_EQ(chown((tool + "/team/theirs.log").c_str(), m_other.uid, m_other.gid), 0);
  const long long mine = testenv::FileAllocatedBytes(tool + "/index.db") +
                         testenv::TreeAllocatedBytes(tool + "/blobs") +
                         testenv::FileAllocatedBytes(tool + "/team/mine.txt");
  StartServer(Settings());
  const Run scan = ScanAs(m_desk, 0);
  ASSERT_NE(scan.out.find("END\t0\t0"), std::string::npos) << scan.out;
  const std::string line = ItemLineFor(scan.out, tool);
  std::vector<std::string> fields;
  std::istringstream split(line);
  for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
  ASSERT_GE(fields.size(), 8u) << scan.out;
  EXPECT_EQ(fields[7], "0") << "the user's own folder: " << line;
  EXPECT_EQ(std::atoll(fields[5].c_str()), mine) << "only the desktop user's entries count: " << line;

  EXPECT_EQ(CleanAs(m_desk, 0, line), CLEAN_RESULT_OTHER_USERS_ENTRIES_KEPT);
  for (const auto& file : others) EXPECT_EQ(testenv::ReadFile(file.first), file.second) << file.first;
  for (const char* gone : {"/index.db", "/blobs", "/team/mine.txt"}) EXPECT_FALSE(testenv::Exists(tool + gone)) << gone;
  struct stat st;
  ASSERT_EQ(lstat((tool + "/team/theirs.log").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, m_other.uid);
}

}  // namespace
