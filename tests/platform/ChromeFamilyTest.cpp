// Whether a browser of Chrome's family runs on its profile, decided as the
// browser decides it: its user-data folder's SingletonLock ("HOST-PID"),
// held by a living process of this host, stale when that process is gone,
// in use when it names another host; and its executables as a second
// sign. "Quit" asks the lock's process to end.
#include <gtest/gtest.h>

#include <platform/ChromeFamily.h>
#include <platform/ProcessTable.h>

#include <NamedProcess.h>
#include <TestEnv.h>
#include <TestWait.h>

#include <climits>
#include <fstream>
#include <string>
#include <unistd.h>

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
  testenv::NamedProcess holder(m_tmp.path(), "lock-holder");
  ASSERT_TRUE(holder.running());
  using State = platform::ProfileLock::State;
  const struct {
    const char* name;
    std::string target;  // empty: no lock
    State state;
  } cases[] = {
      {"no lock", "", State::kNone},
      {"held by a living process of this host", ThisHost() + "-" + std::to_string(holder.pid()), State::kHeld},
      {"stale: this host, no such process", ThisHost() + "-" + std::to_string(PidOfNoProcess()), State::kStale},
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

// Each install is held by its own lock: a Flatpak's Chromium that runs
// holds its profiles, not those of Debian's Chromium; the browser runs, and
// Quit asks the process its lock names to end.
TEST_F(ChromeFamilyTest, EachInstallIsHeldByItsOwnLock) {
  if (testenv::SleepBinary().empty()) GTEST_SKIP() << "no sleep program to copy";
  testenv::NamedProcess holder(m_tmp.path(), "flatpak-chromium");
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
  EXPECT_EQ(platform::EndChromeBrowser(platform::ChromeBrowser::kChromium, env.home()), 1);
  EXPECT_TRUE(testwait::PollUntil([&] { return holder.Ended(); }));
  EXPECT_FALSE(platform::ChromeBrowserPlaceInUse(flatpak)) << "its lock is stale once it has gone";
}

TEST_F(ChromeFamilyTest, TheExecutablesAreASecondSign) {
  for (const auto& c : {std::pair<platform::ChromeBrowser, std::string>{platform::ChromeBrowser::kChromium,
                                                                         "/usr/lib/chromium/chromium"},
                        {platform::ChromeBrowser::kGoogleChrome, "/opt/google/chrome/chrome"}}) {
    platform::ProcessInfo process;
    process.pid = 424242;
    process.exePath = c.second;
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

// Quitting the browser ends the process its lock names (the user's own),
// whatever its executable; a stale lock's pid and another host's are left.
TEST_F(ChromeFamilyTest, QuitAsksTheLockProcessToEnd) {
  if (testenv::SleepBinary().empty()) GTEST_SKIP() << "no sleep program to copy";
  testenv::NamedProcess holder(m_tmp.path(), "some-chromium-build");
  ASSERT_TRUE(holder.running());
  Lock(Chromium(), "other-machine.example-" + std::to_string(holder.pid()));
  EXPECT_EQ(platform::EndChromeBrowser(platform::ChromeBrowser::kChromium, env.home()), 0);
  EXPECT_FALSE(holder.Ended());
  Lock(Chromium(), ThisHost() + "-" + std::to_string(holder.pid()));
  EXPECT_EQ(platform::EndChromeBrowser(platform::ChromeBrowser::kChromium, env.home()), 1);
  EXPECT_TRUE(testwait::PollUntil([&] { return holder.Ended(); }));
  EXPECT_FALSE(platform::IsProfileFolderInUse(Chromium())) << "its lock is stale once it has gone";
}

}  // namespace
