// Where a process keeps its own files (settings, state and records, run
// logs). A user's process: its home. Root: the home it was given only while
// root alone may change it and every folder above it; otherwise (a user's
// home kept through `sudo -E`, a folder another user may add to) its own
// home from the password database, under the system root, whatever the
// environment's XDG variables name. The home it scans stays HOME.
#include <gtest/gtest.h>

#include <platform/LinuxPlaces.h>
#include <platform/OwnFiles.h>
#include <platform/Settings.h>

#include <sys/stat.h>
#include <unistd.h>

#include <OtherUser.h>
#include <TestEnv.h>

#include <cstdlib>
#include <string>

namespace {

class OwnFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "the rule is root's";
    m_rootsHome = testenv::RootHomeIn(m_env);
  }
  void TearDown() override {
    platform::SetHomeDir(m_env.home());
    ::setenv("XDG_STATE_HOME", (m_env.home() + "/.local/state").c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
  }

  testenv::FixtureEnv m_env;
  std::string m_rootsHome;
};

TEST_F(OwnFilesTest, RootKeepsItsFilesOnlyInAHomeRootAloneMayChange) {
  const std::string base = m_env.root() + "/homes";
  testenv::MakeDirs(base);
  ASSERT_EQ(::chmod(m_env.root().c_str(), 0755), 0);
  testenv::OtherUser user;
  const bool haveUser = testenv::OtherUser::Available() && user.Create("bxown", base + "/user");
  const struct {
    const char* what;
    std::string home;
    mode_t mode;      // of the home (root's, but for the user's)
    bool keepsThere;  // else in root's own home
  } cases[] = {
      {"root's own fixture home", base + "/root-home", 0700, true},
      {"root's, readable by all", base + "/root-open", 0755, true},
      {"root's, writable by its group", base + "/root-group", 0770, false},
      {"root's, sticky and writable by all, as /tmp", base + "/root-sticky", 01777, false},
      {"root's, inside a folder anyone may change", base + "/open/inside", 0700, false},
  };
  testenv::MakeDirs(base + "/open");
  ASSERT_EQ(::chmod((base + "/open").c_str(), 0777), 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testenv::MakeDirs(c.home);
    ASSERT_EQ(::chmod(c.home.c_str(), c.mode), 0);
    platform::SetHomeDir(c.home);
    ::unsetenv("XDG_STATE_HOME");
    const std::string own = c.keepsThere ? c.home : m_rootsHome;
    EXPECT_EQ(platform::OwnFilesHome(), own);
    EXPECT_EQ(platform::ProgramConfigFolder(), own + "/.config/Ostrel");
    EXPECT_EQ(platform::ProgramStateFolder(), own + "/.local/state/Ostrel");
    EXPECT_EQ(platform::HomeDir(), c.home) << "the home it scans";
  }
  if (!haveUser) {
    GTEST_SKIP() << "needs useradd for a user's home";
  }
  // A user's home, its variables kept (`sudo -E`): root's own folders,
  // never the ones the variables name.
  platform::SetHomeDir(user.home());
  ::setenv("XDG_STATE_HOME", (user.home() + "/.local/state").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (user.home() + "/.config").c_str(), 1);
  EXPECT_EQ(platform::OwnFilesHome(), m_rootsHome);
  EXPECT_EQ(platform::ProgramConfigFolder(), m_rootsHome + "/.config/Ostrel");
  EXPECT_EQ(platform::ProgramStateFolder(), m_rootsHome + "/.local/state/Ostrel");
  EXPECT_EQ(platform::ProgramStateFolder(user.home()), m_rootsHome + "/.local/state/Ostrel")
      << "what root records about the user's home";
  EXPECT_EQ(platform::XdgStateHome(), user.home() + "/.local/state") << "the places it scans are the home's";
  // Root's own fixture home with a variable naming the user's folder.
  platform::SetHomeDir(base + "/root-home");
  EXPECT_EQ(platform::ProgramStateFolder(), base + "/root-home/.local/state/Ostrel");
}

}  // namespace
