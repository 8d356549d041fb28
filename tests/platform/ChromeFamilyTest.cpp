// Whether a browser of Chrome's family runs on its profile, decided as the
// browser decides it: its user-data folder's SingletonLock ("HOST-PID"),
// held while that pid of this host is a browser of the family, stale when
// it is gone or another program, in use when it names another host; and its
// executables, by their paths under the system root, as a second sign, never
// a name. "Quit" asks the lock's browser and the builds' processes to end,
// and nothing else. A Flatpak's lock names a pid of its sandbox: its
// browser is known by the scope of its application.
#include <gtest/gtest.h>

#include <platform/ChromeFamily.h>
#include <platform/FlatpakScopes.h>
#include <platform/ProcessTable.h>

#include <LookAlikeBrowser.h>
#include <NamedProcess.h>
#include <OtherUser.h>
#include <TestEnv.h>
#include <TestWait.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ThisHost() {
  char name[HOST_NAME_MAX + 1] = {};
  EXPECT_EQ(::gethostname(name, sizeof name - 1), 0);
  return name;
}

// A pid no process can have: above the kernel's largest.
int PidOfNoProcess() {
  std::ifstream in("/proc/sys/kernel/pid_max");
  long max = 4194304;
  in >> max;
  return static_cast<int>(max + 1);
}

// The mount point of the unified cgroup hierarchy (cgroup2); empty when
// there is none.
std::string UnifiedCgroupMount() {
  std::ifstream in("/proc/self/mountinfo");
  for (std::string line; std::getline(in, line);) {
    // "ID PARENT MAJ:MIN ROOT MOUNTPOINT OPTIONS... - FSTYPE SOURCE SUPER"
    const size_t dash = line.find(" - ");
    if (dash == std::string::npos || line.compare(dash + 3, 8, "cgroup2 ") != 0) continue;
    std::istringstream fields(line.substr(0, dash));
    std::string id, parent, device, root, mountPoint;
    fields >> id >> parent >> device >> root >> mountPoint;
    return mountPoint;
  }
  return {};
}

// A cgroup made below the unified hierarchy's root for the test, and gone
// with the object (once its processes have ended).
class TestCgroup {
 public:
  explicit TestCgroup(std::string path) : m_path(std::move(path)) {
    m_made = ::mkdir(m_path.c_str(), 0755) == 0;
  }
  ~TestCgroup() {
    if (m_made) ::rmdir(m_path.c_str());
  }
  TestCgroup(const TestCgroup&) = delete;
  TestCgroup& operator=(const TestCgroup&) = delete;
  bool made() const { return m_made; }
  const std::string& path() const { return m_path; }
  bool Take(pid_t pid) const {
    std::ofstream procs(m_path + "/cgroup.procs");
    procs << pid << std::flush;
    return static_cast<bool>(procs);
  }

 private:
  std::string m_path;
  bool m_made = false;
};

class ChromeFamilyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only the processes this test starts are looked at.
    platform::SetProcessListSource([] { return std::vector<platform::ProcessInfo>(); });
  }
  void TearDown() override { platform::SetProcessListSource(nullptr); }

  std::string Chromium() const { return env.home() + "/.config/chromium"; }
  std::string Chrome() const { return env.home() + "/.config/google-chrome"; }
  void Lock(const std::string& folder, const std::string& target) {
    testenv::MakeDirs(folder);
    ::unlink((folder + "/SingletonLock").c_str());
    ASSERT_EQ(::symlink(target.c_str(), (folder + "/SingletonLock").c_str()), 0);
  }

  testenv::FixtureEnv env;
  testenv::TempDir m_tmp;
};

// The browser's places are the table's rows of it (LinuxPlacesTest checks
// each row): macOS first, then the Linux package at the XDG folders.
TEST_F(ChromeFamilyTest, ThePlacesOfEachBrowserAreItsInstalls) {
  const std::string h = env.home();
  const auto chromium = platform::ChromeBrowserPlaces(platform::ChromeBrowser::kChromium, h);
  ASSERT_EQ(chromium.size(), 4u);
  EXPECT_EQ(chromium[1].userData, h + "/.config/chromium");
  EXPECT_EQ(chromium[1].caches, h + "/.cache/chromium");
  EXPECT_EQ(chromium[0].userData, h + "/Library/Application Support/Chromium");
  const auto chrome = platform::ChromeBrowserPlaces(platform::ChromeBrowser::kGoogleChrome, h);
  ASSERT_EQ(chrome.size(), 5u);
  EXPECT_EQ(chrome[1].userData, h + "/.config/google-chrome");
  EXPECT_EQ(chrome[0].caches, h + "/Library/Caches/Google/Chrome");
  platform::ChromeBrowser browser;
  ASSERT_TRUE(platform::ChromeBrowserOfName("Chromium", &browser));
  EXPECT_EQ(browser, platform::ChromeBrowser::kChromium);
  EXPECT_FALSE(platform::ChromeBrowserOfName("chromium", &browser));
}

TEST_F(ChromeFamilyTest, TheLockTellsWhetherTheProfileIsInUse) {
  if (testenv::SleepBinary().empty()) GTEST_SKIP() << "no sleep program to copy";
  testenv::LookAlikeBrowser holder(platform::ChromeBrowser::kChromium);
  testenv::NamedProcess editor(m_tmp.path(), "lock-holder");
  ASSERT_TRUE(holder.running() && editor.running());
  using State = platform::ProfileLock::State;
  const struct {
    const char* name;
    std::string target;  // empty: no lock
    State state;
  } cases[] = {
      {"no lock", "", State::kNone},
      {"held by a browser of this host", ThisHost() + "-" + std::to_string(holder.pid()), State::kHeld},
      {"stale: this host, no such process", ThisHost() + "-" + std::to_string(PidOfNoProcess()), State::kStale},
      {"stale: this host, a process that is no browser", ThisHost() + "-" + std::to_string(editor.pid()),
       State::kStale},
      {"another host's, even with a pid that lives here",
       "other-machine.example-" + std::to_string(holder.pid()), State::kOtherHost},
      {"another host's, with a pid that lives nowhere here", "nas-7-" + std::to_string(PidOfNoProcess()),
       State::kOtherHost},
      {"names no pid", "garbage", State::kHeld},
      {"a pid that is no number", ThisHost() + "-12x", State::kHeld},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ::unlink((Chromium() + "/SingletonLock").c_str());
    testenv::MakeDirs(Chromium());
    if (!c.target.empty()) Lock(Chromium(), c.target);
    const platform::ProfileLock lock = platform::ReadProfileLock(Chromium());
    EXPECT_EQ(lock.state, c.state);
    const bool inUse = c.state == State::kHeld || c.state == State::kOtherHost;
    EXPECT_EQ(platform::IsProfileFolderInUse(Chromium()), inUse);
    EXPECT_EQ(platform::ChromeBrowserRuns(platform::ChromeBrowser::kChromium, env.home()), inUse);
    // The lock is Chromium's alone: Google Chrome's profile is not in use.
    EXPECT_FALSE(platform::ChromeBrowserRuns(platform::ChromeBrowser::kGoogleChrome, env.home()));
  }
  // The host name may hold "-": the pid follows the last one.
  Lock(Chrome(), ThisHost() + "-" + std::to_string(holder.pid()));
  EXPECT_EQ(platform::ReadProfileLock(Chrome()).pid, holder.pid());
  EXPECT_TRUE(platform::ChromeBrowserRuns(platform::ChromeBrowser::kGoogleChrome, env.home()));
}

// Each install is held by its own lock: a browser of the family that runs
// on one install's profiles (here Google Chrome's build, seen only through
// the lock: the process list is empty) holds that install, not the others;
// the browser runs, and Quit asks the process its lock names to end. A
// Flatpak's lock names a pid of its sandbox: where its application's scope
// cannot be told (no process here is in a scope of the user's service
// manager) it counts as held whatever it names, and Quit signals nothing
// for it.
TEST_F(ChromeFamilyTest, EachInstallIsHeldByItsOwnLock) {
  if (testenv::SleepBinary().empty()) GTEST_SKIP() << "no sleep program to copy";
  testenv::LookAlikeBrowser holder(platform::ChromeBrowser::kGoogleChrome);
  ASSERT_TRUE(holder.running());
  const auto places = platform::ChromeBrowserPlaces(platform::ChromeBrowser::kChromium, env.home());
  for (const platform::ChromeBrowserPlace& held : places) {
    SCOPED_TRACE(held.id);
    Lock(held.userData, ThisHost() + "-" + std::to_string(holder.pid()));
    for (const platform::ChromeBrowserPlace& place : places)
      EXPECT_EQ(platform::ChromeBrowserPlaceInUse(place), place.id == held.id) << place.id;
    EXPECT_TRUE(platform::ChromeBrowserRuns(platform::ChromeBrowser::kChromium, env.home()));
    EXPECT_FALSE(platform::ChromeBrowserRuns(platform::ChromeBrowser::kGoogleChrome, env.home()));
    ::unlink((held.userData + "/SingletonLock").c_str());
  }
  const platform::ChromeBrowserPlace& flatpak = places[2];
  ASSERT_EQ(flatpak.flatpakAppId, "org.chromium.Chromium");
  Lock(flatpak.userData, ThisHost() + "-" + std::to_string(holder.pid()));
  EXPECT_EQ(platform::EndChromeBrowser(platform::ChromeBrowser::kChromium, env.home()), 0);
  EXPECT_FALSE(holder.Ended());
  EXPECT_TRUE(platform::ChromeBrowserPlaceInUse(flatpak)) << "a Flatpak that cannot be told counts as held";
  ::unlink((flatpak.userData + "/SingletonLock").c_str());
  const platform::ChromeBrowserPlace& debian = places[1];
  ASSERT_EQ(debian.id, "chromium");
  Lock(debian.userData, ThisHost() + "-" + std::to_string(holder.pid()));
  EXPECT_EQ(platform::EndChromeBrowser(platform::ChromeBrowser::kChromium, env.home()), 1);
  EXPECT_TRUE(testwait::PollUntil([&] { return holder.Ended(); }));
  EXPECT_FALSE(platform::ChromeBrowserPlaceInUse(debian)) << "its lock is stale once it has gone";
}

TEST_F(ChromeFamilyTest, TheExecutablesAreASecondSign) {
  const std::string root = env.sysroot();
  for (const auto& c : {std::pair<platform::ChromeBrowser, std::string>{platform::ChromeBrowser::kChromium,
                                                                         "/usr/lib/chromium/chromium"},
                        {platform::ChromeBrowser::kChromium, "/snap/chromium/2881/usr/lib/chromium-browser/chrome"},
                        {platform::ChromeBrowser::kGoogleChrome, "/opt/google/chrome/chrome"},
                        {platform::ChromeBrowser::kGoogleChrome, "/opt/google/chrome-beta/chrome"},
                        {platform::ChromeBrowser::kGoogleChrome, "/opt/google/chrome-unstable/chrome"}}) {
    platform::ProcessInfo process;
    process.pid = 424242;
    process.exePath = root + c.second;
    process.exeName = c.second.substr(c.second.rfind('/') + 1);
    process.uid = static_cast<long>(::geteuid());
    platform::SetProcessListSource([process] { return std::vector<platform::ProcessInfo>{process}; });
    EXPECT_TRUE(platform::ChromeBrowserRuns(c.first, env.home())) << c.second;
    // A process of the browser cannot be told to run on one install: it
    // holds each of them.
    for (const platform::ChromeBrowserPlace& place : platform::ChromeBrowserPlaces(c.first, env.home()))
      EXPECT_TRUE(platform::ChromeBrowserPlaceInUse(place)) << place.id;
    const platform::ChromeBrowser other = c.first == platform::ChromeBrowser::kChromium
                                              ? platform::ChromeBrowser::kGoogleChrome
                                              : platform::ChromeBrowser::kChromium;
    EXPECT_FALSE(platform::ChromeBrowserRuns(other, env.home())) << c.second;
  }
}

// The executables a lock's process must have to be the browser: the
// family's builds', exactly, under the system root, and a snap's at any one
// revision; never a look-alike at another place (the machine's own install
// outside a test's system root among them), a helper, a file that only ends
// like one, or a program that bears the browser's name (a macOS bundle's
// "Chromium" is a name like any other on this system).
TEST_F(ChromeFamilyTest, TheFamilysExecutablesAndNoLookAlike) {
  const platform::ChromeInstallProcesses family = platform::ChromeFamilyProcesses();
  const std::string root = env.sysroot();
  const struct {
    std::string exe;
    bool browser;
  } cases[] = {
      {root + "/usr/lib/chromium/chromium", true},
      {root + "/opt/google/chrome/chrome", true},
      {root + "/opt/google/chrome-beta/chrome", true},
      {root + "/opt/google/chrome-unstable/chrome", true},
      {root + "/snap/chromium/2881/usr/lib/chromium-browser/chrome", true},
      {root + "/snap/chromium/x1/usr/lib/chromium-browser/chrome", true},
      {"/usr/lib/chromium/chromium", false},
      {"/snap/chromium/2881/usr/lib/chromium-browser/chrome", false},
      {root + "/Applications/Chromium.app/Contents/MacOS/Chromium", false},
      {root + "/home/u/Google Chrome.app/Contents/MacOS/Google Chrome", false},
      {root + "/home/u/bin/Chromium", false},
      {root + "/home/u/opt/google/chrome/chrome", false},
      {root + "/opt/google/chrome/chrome_crashpad_handler", false},
      {root + "/usr/lib/chromium/chromium-helper", false},
      {root + "/snap/chromium//usr/lib/chromium-browser/chrome", false},
      {root + "/snap/chromium/2881/extra/usr/lib/chromium-browser/chrome", false},
      {root + "/snap/other/2881/usr/lib/chromium-browser/chrome", false},
      {root + "/snap/chromium/2881/usr/lib/chromium-browser/chrome-sandbox", false},
      {root + "/home/u/bin/chromium", false},
      {"/usr/bin/sleep", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::IsInstallExecutable(family, c.exe), c.browser) << c.exe;
  EXPECT_FALSE(platform::IsInstallExecutable(platform::FlatpakInstallProcesses("org.chromium.Chromium"),
                                             root + "/usr/lib/chromium/chromium"))
      << "a Flatpak's browser is known by its scope alone";
  EXPECT_TRUE(platform::IsChromeBrowserExecutable(platform::ChromeBrowser::kChromium, cases[0].exe));
  EXPECT_FALSE(platform::IsChromeBrowserExecutable(platform::ChromeBrowser::kGoogleChrome, cases[0].exe));
}

// A program of the user that only bears the browser's name (a copy of sleep
// named "Chromium", in a folder of the user's or a macOS bundle's shape, and
// one named "Google Chrome") is no browser: neither browser runs, a lock
// naming it is stale, and Quit ends none of them. A process of Debian's
// Chromium's executable (under the system root) runs, and Quit ends it
// alone. The process list is these processes.
TEST_F(ChromeFamilyTest, AProgramNamedLikeTheBrowserIsNeitherCountedNorQuit) {
  if (testenv::SleepBinary().empty()) GTEST_SKIP() << "no sleep program to copy";
  testenv::NamedProcess named(m_tmp.path() + "/bin", "Chromium");
  testenv::NamedProcess bundle(m_tmp.path() + "/Chromium.app/Contents/MacOS", "Chromium");
  testenv::NamedProcess chrome(m_tmp.path() + "/bin", "Google Chrome");
  ASSERT_TRUE(named.running() && bundle.running() && chrome.running());
  const auto listed = std::make_shared<std::vector<pid_t>>(std::vector<pid_t>{named.pid(), bundle.pid(), chrome.pid()});
  platform::SetProcessListSource([listed] {
    std::vector<platform::ProcessInfo> processes;
    for (const platform::ProcessInfo& p : platform::ListProcesses())
      if (std::find(listed->begin(), listed->end(), p.pid) != listed->end()) processes.push_back(p);
    return processes;
  });
  for (platform::ChromeBrowser browser : {platform::ChromeBrowser::kChromium, platform::ChromeBrowser::kGoogleChrome}) {
    EXPECT_FALSE(platform::ChromeBrowserRuns(browser, env.home())) << platform::ChromeBrowserName(browser);
    EXPECT_EQ(platform::EndChromeBrowser(browser, env.home()), 0) << platform::ChromeBrowserName(browser);
  }
  Lock(Chromium(), ThisHost() + "-" + std::to_string(named.pid()));
  EXPECT_EQ(platform::ReadProfileLock(Chromium()).state, platform::ProfileLock::State::kStale);
  EXPECT_FALSE(platform::ChromeBrowserRuns(platform::ChromeBrowser::kChromium, env.home()));
  EXPECT_EQ(platform::EndChromeBrowser(platform::ChromeBrowser::kChromium, env.home()), 0);
  ::unlink((Chromium() + "/SingletonLock").c_str());

  testenv::LookAlikeBrowser chromium(platform::ChromeBrowser::kChromium);
  ASSERT_TRUE(chromium.running());
  listed->push_back(chromium.pid());
  EXPECT_TRUE(platform::ChromeBrowserRuns(platform::ChromeBrowser::kChromium, env.home()));
  EXPECT_FALSE(platform::ChromeBrowserRuns(platform::ChromeBrowser::kGoogleChrome, env.home()));
  EXPECT_EQ(platform::EndChromeBrowser(platform::ChromeBrowser::kChromium, env.home()), 1);
  EXPECT_TRUE(testwait::PollUntil([&] { return chromium.Ended(); }));
  EXPECT_FALSE(named.Ended());
  EXPECT_FALSE(bundle.Ended());
  EXPECT_FALSE(chrome.Ended());
}

// Quitting the browser ends the process its lock names only when that is
// a browser of the family (the user's own; Google Chrome's build started on
// Chromium's profile counts): a program that now has the pid of a browser
// that crashed is left running, and so is another host's lock's pid.
TEST_F(ChromeFamilyTest, QuitAsksTheLockProcessToEnd) {
  if (testenv::SleepBinary().empty()) GTEST_SKIP() << "no sleep program to copy";
  testenv::NamedProcess editor(m_tmp.path(), "some-chromium-build");
  testenv::LookAlikeBrowser holder(platform::ChromeBrowser::kGoogleChrome);
  ASSERT_TRUE(editor.running() && holder.running());
  Lock(Chromium(), ThisHost() + "-" + std::to_string(editor.pid()));
  EXPECT_EQ(platform::ReadProfileLock(Chromium()).state, platform::ProfileLock::State::kStale);
  EXPECT_EQ(platform::EndChromeBrowser(platform::ChromeBrowser::kChromium, env.home()), 0);
  EXPECT_FALSE(editor.Ended()) << "whatever its executable, no program but the browser is ended";
  Lock(Chromium(), "other-machine.example-" + std::to_string(holder.pid()));
  EXPECT_EQ(platform::EndChromeBrowser(platform::ChromeBrowser::kChromium, env.home()), 0);
  EXPECT_FALSE(holder.Ended());
  Lock(Chromium(), ThisHost() + "-" + std::to_string(holder.pid()));
  EXPECT_EQ(platform::EndChromeBrowser(platform::ChromeBrowser::kChromium, env.home()), 1);
  EXPECT_TRUE(testwait::PollUntil([&] { return holder.Ended(); }));
  EXPECT_FALSE(platform::IsProfileFolderInUse(Chromium())) << "its lock is stale once it has gone";
  EXPECT_FALSE(editor.Ended());
}

// Root acting for a user's home (an administrator's program on that home)
// counts the processes of the home's owner alone: another account's
// process named like the browser, and named in the user's profile lock,
// neither makes the browser "running" (the profile is read and erased as
// the user's own program would) nor is ended by Quit; the owner's own
// browser is both, and Quit ends it.
TEST_F(ChromeFamilyTest, RootCountsOnlyTheHomeOwnersProcesses) {
  if (!testenv::OtherUser::Available()) GTEST_SKIP() << "needs root and useradd for throw-away users";
  if (testenv::SleepBinary().empty()) GTEST_SKIP() << "no sleep program to copy";
  // Both accounts reach the fixture and the browser look-alike.
  for (const std::string& folder : {env.root(), m_tmp.path()}) ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  testenv::MakeDirs(env.root() + "/home");
  testenv::OtherUser owner, neighbour;
  ASSERT_TRUE(owner.Create("bxown", env.root() + "/home/own"));
  ASSERT_TRUE(neighbour.Create("bxnbr", env.root() + "/home/nbr"));
  // Debian's Chromium's executable, under the system root.
  const std::string browser = platform::SysPath(platform::kLinuxChromiumExecutable);
  testenv::MakeDirs(testenv::LookAlikeBrowserFolder(platform::ChromeBrowser::kChromium));
  int copied = -1;
  testenv::RunCommand("cp '" + testenv::SleepBinary() + "' '" + browser + "'", &copied);
  ASSERT_EQ(copied, 0);
  ASSERT_EQ(::chmod(browser.c_str(), 0755), 0);
  // The process list is this test's children: the two accounts' browsers.
  platform::SetProcessListSource(nullptr);
  ::setenv("BREVOX_TEST_PROCESS_PARENT", std::to_string(::getpid()).c_str(), 1);
  struct Unset {
    ~Unset() { ::unsetenv("BREVOX_TEST_PROCESS_PARENT"); }
  } unset;
  ASSERT_TRUE(neighbour.Start({browser, "300"}, {}));
  const pid_t theirs = neighbour.Started().back();
  ASSERT_TRUE(testwait::PollUntil([&] {
    platform::PinnedProcess p(theirs);
    return p.Found() && p.Executable() == browser;
  }));
  const std::string home = owner.home();
  const std::string profile = home + "/.config/chromium";
  Lock(profile, ThisHost() + "-" + std::to_string(theirs));
  EXPECT_EQ(platform::ReadProfileLock(profile, platform::InstallProcessesOf(platform::ChromeBrowserPlaces(
                                                   platform::ChromeBrowser::kChromium, home)[1]))
                .state,
            platform::ProfileLock::State::kStale);
  EXPECT_FALSE(platform::ChromeBrowserRuns(platform::ChromeBrowser::kChromium, home))
      << "another account's process is not the user's browser";
  for (const platform::ChromeBrowserPlace& place : platform::ChromeBrowserPlaces(platform::ChromeBrowser::kChromium, home))
    EXPECT_FALSE(platform::ChromeBrowserPlaceInUse(place)) << place.id;
  EXPECT_EQ(platform::EndChromeBrowser(platform::ChromeBrowser::kChromium, home), 0);
  EXPECT_EQ(::kill(theirs, 0), 0) << "Quit ended another account's process";

  // The owner's own browser, named in the lock: running, and Quit ends it.
  ASSERT_TRUE(owner.Start({browser, "300"}, {}));
  const pid_t mine = owner.Started().back();
  ASSERT_TRUE(testwait::PollUntil([&] {
    platform::PinnedProcess p(mine);
    return p.Found() && p.Executable() == browser;
  }));
  Lock(profile, ThisHost() + "-" + std::to_string(mine));
  EXPECT_TRUE(platform::ChromeBrowserRuns(platform::ChromeBrowser::kChromium, home));
  EXPECT_GE(platform::EndChromeBrowser(platform::ChromeBrowser::kChromium, home), 1);
  EXPECT_TRUE(testwait::PollUntil([&] {
    int status = 0;
    return ::waitpid(mine, &status, WNOHANG) == mine;
  }));
  EXPECT_EQ(::kill(theirs, 0), 0) << "Quit ended another account's process";
}

// What /proc/PID/cgroup and /proc/PID/status say of a Flatpak's process:
// the scope of its application below the user's service manager, and its
// pid inside the sandbox.
TEST(FlatpakScopesTest, TheScopeNamesTheApplicationAndTheSandboxItsPid) {
  const std::string app = "org.chromium.Chromium";
  const struct {
    const char* cgroup;
    bool inScope;
    bool belowManager;  // of uid 1000
  } cases[] = {
      {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-flatpak-org.chromium.Chromium-4242.scope\n",
       true, true},
      {"12:pids:/user.slice\n1:name=systemd:/user.slice/user-1000.slice/user@1000.service/app.slice/"
       "app-flatpak-org.chromium.Chromium-7.scope\n0::/\n",
       true, true},
      {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-flatpak-org.chromium.ChromiumDev-7.scope\n",
       false, true},
      {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-flatpak-org.chromium.Chromium-x7.scope\n",
       false, true},
      {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-flatpak-org.chromium.Chromium-7.service\n",
       false, true},
      {"0::/user.slice/user-1000.slice/session-3.scope\n", false, false},
      {"0::/user.slice/user-1001.slice/user@1001.service/app.slice/app-flatpak-org.chromium.Chromium-9.scope\n",
       true, false},
      {"0::/\n", false, false},
      {"", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cgroup);
    EXPECT_EQ(platform::CgroupInFlatpakScope(c.cgroup, app), c.inScope);
    EXPECT_EQ(platform::CgroupBelowUserManager(c.cgroup, 1000), c.belowManager);
  }
  EXPECT_FALSE(platform::CgroupInFlatpakScope(cases[0].cgroup, ""));
  EXPECT_TRUE(platform::CgroupBelowUserManager(cases[6].cgroup, 0)) << "root: any user's manager";
  EXPECT_EQ(platform::InnermostPid("Name:\tchrome\nNSpid:\t81234\t2\nNSpgid:\t81234\t2\n"), 2);
  EXPECT_EQ(platform::InnermostPid("NSpid:\t4711\n"), 4711);
  EXPECT_EQ(platform::InnermostPid("Name:\tkernel\n"), 0);
  EXPECT_EQ(platform::InnermostPid("NSpid:\t\n"), 0);
}

// A Flatpak install's lock names a pid of its sandbox, so its browser is
// known by its application's scope instead: a process of the user in
// "app-flatpak-APPID-N.scope" holds the lock, and Quit signals the one of
// them whose pid inside the sandbox is the lock's. Where the user's
// processes are below their service manager but none is in the scope, the
// lock is stale; where no process is below it (the scopes cannot be told),
// it counts as held and Quit signals nothing. The scopes are real cgroups
// of the unified hierarchy, made for the test.
TEST_F(ChromeFamilyTest, AFlatpaksBrowserIsKnownByItsApplicationsScope) {
  if (testenv::SleepBinary().empty()) GTEST_SKIP() << "no sleep program to copy";
  const std::string mount = UnifiedCgroupMount();
  if (mount.empty()) GTEST_SKIP() << "this machine has no unified cgroup hierarchy";
  const std::string app = "org.chromium.Chromium";
  const std::string id = std::to_string(::getpid());
  TestCgroup top(mount + "/brevox-test-" + id);
  if (!top.made()) GTEST_SKIP() << "cannot make a cgroup below " << mount << ": " << std::strerror(errno);
  TestCgroup manager(top.path() + "/user@" + std::to_string(::geteuid()) + ".service");
  TestCgroup slice(manager.path() + "/app.slice");
  TestCgroup scope(slice.path() + "/app-flatpak-" + app + "-" + id + ".scope");
  TestCgroup elsewhere(slice.path() + "/app-editor-" + id + ".scope");
  ASSERT_TRUE(manager.made() && slice.made() && scope.made() && elsewhere.made());
  {
    testenv::NamedProcess browser(m_tmp.path() + "/sandbox", "chrome");
    testenv::NamedProcess editor(m_tmp.path(), "editor");
    ASSERT_TRUE(browser.running() && editor.running());
    if (!scope.Take(browser.pid()) || !elsewhere.Take(editor.pid()))
      GTEST_SKIP() << "cannot move a process into a cgroup below " << mount;
    const auto only = [](std::vector<pid_t> pids) {
      platform::SetProcessListSource([pids] {
        std::vector<platform::ProcessInfo> listed;
        for (const platform::ProcessInfo& p : platform::ListProcesses())
          if (std::find(pids.begin(), pids.end(), p.pid) != pids.end()) listed.push_back(p);
        return listed;
      });
    };
    const platform::ChromeInstallProcesses flatpak = platform::FlatpakInstallProcesses(app);
    testenv::MakeDirs(Chromium());
    // The pid the browser wrote inside its sandbox; here the sandbox is the
    // host's pid namespace.
    Lock(Chromium(), ThisHost() + "-" + std::to_string(browser.pid()));
    using State = platform::ProfileLock::State;

    only({});
    EXPECT_EQ(platform::FlatpakAppRunsFor(app, ::geteuid()), platform::FlatpakAppState::kCannotTell);
    EXPECT_EQ(platform::ReadProfileLock(Chromium(), flatpak).state, State::kHeld) << "cannot be told: held";
    EXPECT_EQ(platform::EndInstallBrowser(browser.pid(), flatpak), 0);

    only({editor.pid()});
    EXPECT_EQ(platform::FlatpakAppRunsFor(app, ::geteuid()), platform::FlatpakAppState::kDoesNotRun);
    EXPECT_EQ(platform::ReadProfileLock(Chromium(), flatpak).state, State::kStale);
    EXPECT_EQ(platform::EndInstallBrowser(browser.pid(), flatpak), 0);

    only({editor.pid(), browser.pid()});
    EXPECT_EQ(platform::FlatpakAppRunsFor(app, ::geteuid()), platform::FlatpakAppState::kRuns);
    EXPECT_EQ(platform::ReadProfileLock(Chromium(), flatpak).state, State::kHeld);
    // The same pid read as an install outside a sandbox: a process named
    // "chrome" at no path of the family is no browser.
    EXPECT_EQ(platform::ReadProfileLock(Chromium()).state, State::kStale);
    EXPECT_EQ(platform::EndInstallBrowser(editor.pid(), flatpak), 0) << "no process of the scope has that pid";
    EXPECT_FALSE(editor.Ended());
    EXPECT_EQ(platform::EndInstallBrowser(browser.pid(), flatpak), 1);
    EXPECT_TRUE(testwait::PollUntil([&] { return browser.Ended(); }));
    EXPECT_FALSE(editor.Ended());
  }
  // The processes are reaped: the cgroups can go.
}

}  // namespace
