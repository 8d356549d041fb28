// The settings decide which folders the engine reads and deletes: a wrong
// answer here points every scanner at the wrong tree.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <platform/Settings.h>
#include <TestEnv.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"BREVOX_SYSROOT", "BREVOX_BUNDLE_DIR", "BREVOX_OS_VERSION", "BREVOX_TASK_SOCKET",
                             "BREVOX_TASK_SOCKET_DIR"})
      unsetenv(name);
    const char* home = getenv("HOME");
    m_savedHome = home ? home : "";
    platform::ResetSettings();
  }
  void TearDown() override {
    setenv("HOME", m_savedHome.c_str(), 1);
    platform::ResetSettings();
  }
  std::string m_savedHome;
};

TEST_F(SettingsTest, DefaultsAreTheRealValues) {
  setenv("HOME", "/home/someone/", 1);
  platform::ResetSettings();
  EXPECT_EQ(platform::HomeDir(), "/home/someone");
  EXPECT_EQ(platform::SysRoot(), "");
  EXPECT_EQ(platform::SysPath("/Library/Caches"), "/Library/Caches");
  EXPECT_EQ(platform::SysPath("/"), "/");
  EXPECT_EQ(platform::OsVersion(), "10.13");
  // Each user's program looks for the server of its own user.
  EXPECT_EQ(platform::TaskSocketPath(), "/run/Ostrel/" + std::to_string(getuid()) + "/zxRootTaskCommand");
}

// One server per desktop user: two users never share a socket unless one
// whole path is forced for everybody.
TEST_F(SettingsTest, TaskSocketIsPerUserUnlessOneIsForced) {
  struct Case {
    const char* dirEnv;     // nullptr: unset
    const char* socketEnv;  // nullptr: unset
    unsigned long uid;
    const char* expected;
  } cases[] = {
      {nullptr, nullptr, 1000, "/run/Ostrel/1000/zxRootTaskCommand"},
      {nullptr, nullptr, 0, "/run/Ostrel/0/zxRootTaskCommand"},
      {"/fixture/run/", nullptr, 1001, "/fixture/run/1001/zxRootTaskCommand"},
      {"", nullptr, 1001, "/run/Ostrel/1001/zxRootTaskCommand"},
      {"/fixture/run", "/tmp/zxRootTaskCommand", 1001, "/tmp/zxRootTaskCommand"},
      {nullptr, "/tmp/zxRootTaskCommand", 0, "/tmp/zxRootTaskCommand"},
  };
  for (const Case& c : cases) {
    if (c.dirEnv)
      setenv("BREVOX_TASK_SOCKET_DIR", c.dirEnv, 1);
    else
      unsetenv("BREVOX_TASK_SOCKET_DIR");
    if (c.socketEnv)
      setenv("BREVOX_TASK_SOCKET", c.socketEnv, 1);
    else
      unsetenv("BREVOX_TASK_SOCKET");
    platform::ResetSettings();
    EXPECT_EQ(platform::TaskSocketPathFor(c.uid), c.expected) << (c.dirEnv ? c.dirEnv : "-") << " uid " << c.uid;
  }
  unsetenv("BREVOX_TASK_SOCKET");
  unsetenv("BREVOX_TASK_SOCKET_DIR");
  platform::ResetSettings();
  platform::SetTaskSocketDir("/set/run");
  EXPECT_EQ(platform::TaskSocketPathFor(7), "/set/run/7/zxRootTaskCommand");
  EXPECT_NE(platform::TaskSocketPathFor(7), platform::TaskSocketPathFor(8));
}

TEST_F(SettingsTest, RelativeHomeFallsBackToPasswordDatabase) {
  struct passwd* pw = getpwuid(getuid());
  ASSERT_NE(pw, nullptr);
  for (const char* bad : {"relative/home", ""}) {
    setenv("HOME", bad, 1);
    platform::ResetSettings();
    EXPECT_EQ(platform::HomeDir(), std::string(pw->pw_dir)) << "HOME=" << bad;
  }
}

TEST_F(SettingsTest, EnvironmentIsReadOnceUntilReset) {
  // A bundle folder and system roots that exist: as root ones root alone
  // may change.
  testenv::TempDir bundle, sysroot, other;
  setenv("BREVOX_SYSROOT", (sysroot.path() + "/").c_str(), 1);
  setenv("BREVOX_OS_VERSION", "10.15.7", 1);
  setenv("BREVOX_TASK_SOCKET", "/tmp/x/sock", 1);
  setenv("BREVOX_BUNDLE_DIR", (bundle.path() + "/").c_str(), 1);
  EXPECT_EQ(platform::SysRoot(), sysroot.path());
  EXPECT_EQ(platform::SysPath("/Library/Preferences"), sysroot.path() + "/Library/Preferences");
  EXPECT_EQ(platform::SysPath("/"), sysroot.path() + "/");
  EXPECT_EQ(platform::SysPath("relative/x"), "relative/x");
  EXPECT_EQ(platform::OsVersion(), "10.15.7");
  EXPECT_EQ(platform::TaskSocketPath(), "/tmp/x/sock");
  EXPECT_EQ(platform::BundleDir(), bundle.path());

  setenv("BREVOX_SYSROOT", other.path().c_str(), 1);
  EXPECT_EQ(platform::SysRoot(), sysroot.path()) << "cached after the first read";
  platform::ResetSettings();
  EXPECT_EQ(platform::SysRoot(), other.path());
}

// Run as root, the bundle whose programs root starts and whose files it
// reads is one root alone may change: BREVOX_BUNDLE_DIR naming another
// user's folder, a folder in one anyone may write, or a missing one counts
// for nothing (the running program's own folder, the build's, serves),
// and says why; one of root's counts, as its real path.
TEST_F(SettingsTest, AsRootTheBundleIsOneRootAloneMayChange) {
  if (geteuid() != 0) GTEST_SKIP() << "a root process's rule";
  testenv::TempDir dir;
  const std::string d = dir.path();
  for (const char* folder : {"/theirs.app", "/open/Ostrel.app", "/roots.app"}) testenv::MakeDirs(d + folder);
  ASSERT_EQ(chown((d + "/theirs.app").c_str(), 65534, 65534), 0);
  ASSERT_EQ(chmod((d + "/open").c_str(), 0777), 0);
  ASSERT_EQ(symlink((d + "/roots.app").c_str(), (d + "/link.app").c_str()), 0);
  platform::ResetSettings();
  const std::string own = platform::BundleDir();
  ASSERT_FALSE(own.empty());
  const struct Case {
    std::string named;
    std::string expected;  // empty: the program's own
  } cases[] = {
      {d + "/theirs.app", ""},
      {d + "/open/Ostrel.app", ""},
      {d + "/missing.app", ""},
      {d + "/roots.app", d + "/roots.app"},
      {d + "/link.app", d + "/roots.app"},
  };
  for (const Case& c : cases) {
    setenv("BREVOX_BUNDLE_DIR", c.named.c_str(), 1);
    platform::ResetSettings();
    EXPECT_EQ(platform::BundleDir(), c.expected.empty() ? own : c.expected) << c.named;
    EXPECT_EQ(platform::BundleRefusal().find(c.named) != std::string::npos, c.expected.empty())
        << c.named << ": " << platform::BundleRefusal();
  }
}

// The program and the task server (whose environment pkexec clears) must
// agree: the system's own file under the system root comes first.
TEST_F(SettingsTest, VersionFromTheSystemFileElseTheEnvironmentElseTheDefault) {
  testenv::TempDir root;
  const std::string file = root.path() + "/System/Library/CoreServices/SystemVersion.plist";
  const std::string head = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>";
  struct Case {
    const char* file;  // nullptr: no file
    const char* env;   // nullptr: unset
    const char* expected;
  } cases[] = {
      {"<key>ProductVersion</key><string>10.15.7</string></dict></plist>", "10.14", "10.15.7"},
      {"<key>ProductVersion</key><string>10.15.7</string></dict></plist>", nullptr, "10.15.7"},
      {"<key>ProductName</key><string>Mac OS X</string></dict></plist>", "10.14.6", "10.14.6"},
      {"<key>ProductVersion</key><string></string></dict></plist>", "10.14.6", "10.14.6"},
      {nullptr, "10.14.6", "10.14.6"},
      {nullptr, nullptr, "10.13"},
  };
  for (const Case& c : cases) {
    std::remove(file.c_str());
    if (c.file) testenv::WriteFile(file, head + c.file);
    if (c.env)
      setenv("BREVOX_OS_VERSION", c.env, 1);
    else
      unsetenv("BREVOX_OS_VERSION");
    setenv("BREVOX_SYSROOT", root.path().c_str(), 1);
    platform::ResetSettings();
    EXPECT_EQ(platform::OsVersion(), c.expected) << (c.file ? c.file : "no file");
  }
  testenv::WriteFile(file, "garbage");
  setenv("BREVOX_OS_VERSION", "10.14.6", 1);
  platform::ResetSettings();
  EXPECT_EQ(platform::OsVersion(), "10.14.6") << "an unreadable file";
}

TEST_F(SettingsTest, SettersWinOverEnvironment) {
  setenv("BREVOX_SYSROOT", "/from/env", 1);
  platform::SetSysRoot("/from/setter/");
  platform::SetHomeDir("/h/user/");
  platform::SetOsVersion("10.14");
  platform::SetTaskSocketPath("/t/s");
  platform::SetBundleDir("/b/Ostrel.app/");
  EXPECT_EQ(platform::SysRoot(), "/from/setter");
  EXPECT_EQ(platform::HomeDir(), "/h/user");
  EXPECT_EQ(platform::OsVersion(), "10.14");
  EXPECT_EQ(platform::TaskSocketPath(), "/t/s");
  EXPECT_EQ(platform::BundleDir(), "/b/Ostrel.app");
}

TEST_F(SettingsTest, OsVersionNumbers) {
  struct Case {
    const char* text;
    int major, minor;
  } cases[] = {{"10.13", 10, 13}, {"10.14.6", 10, 14}, {"11", 11, 0}, {"garbage", 0, 0}, {"10.15beta", 10, 15}};
  for (const Case& c : cases) {
    platform::SetOsVersion(c.text);
    int major = -1, minor = -1;
    platform::OsVersionNumbers(&major, &minor);
    EXPECT_EQ(major, c.major) << c.text;
    EXPECT_EQ(minor, c.minor) << c.text;
  }
}

TEST_F(SettingsTest, BundleDefaultsFromExecutableLocation) {
  // Test programs do not live in Contents/MacOS: the bundle is their folder.
  std::string exeDir = platform::ExecutableDir();
  ASSERT_FALSE(exeDir.empty());
  EXPECT_EQ(access((exeDir + "/").c_str(), F_OK), 0);
  EXPECT_EQ(platform::BundleDir(), exeDir);
}

}  // namespace
