// The settings decide which folders the engine reads and deletes: a wrong
// answer here points every scanner at the wrong tree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <platform/Settings.h>
#include <pwd.h>
#include <unistd.h>

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"BREVOX_SYSROOT", "BREVOX_BUNDLE_DIR", "BREVOX_OS_VERSION", "BREVOX_TASK_SOCKET"})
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
  EXPECT_EQ(platform::TaskSocketPath(), "/run/Ostrel/zxRootTaskCommand");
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
  setenv("BREVOX_SYSROOT", "/fixture/root/", 1);
  setenv("BREVOX_OS_VERSION", "10.15.7", 1);
  setenv("BREVOX_TASK_SOCKET", "/tmp/x/sock", 1);
  setenv("BREVOX_BUNDLE_DIR", "/opt/Ostrel.app", 1);
  EXPECT_EQ(platform::SysRoot(), "/fixture/root");
  EXPECT_EQ(platform::SysPath("/Library/Preferences"), "/fixture/root/Library/Preferences");
  EXPECT_EQ(platform::SysPath("/"), "/fixture/root/");
  EXPECT_EQ(platform::SysPath("relative/x"), "relative/x");
  EXPECT_EQ(platform::OsVersion(), "10.15.7");
  EXPECT_EQ(platform::TaskSocketPath(), "/tmp/x/sock");
  EXPECT_EQ(platform::BundleDir(), "/opt/Ostrel.app");

  setenv("BREVOX_SYSROOT", "/other", 1);
  EXPECT_EQ(platform::SysRoot(), "/fixture/root") << "cached after the first read";
  platform::ResetSettings();
  EXPECT_EQ(platform::SysRoot(), "/other");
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
