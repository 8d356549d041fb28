// The Linux places of the browser, recent-files and AppImage data: the XDG
// variables count for the process's own home only (and only when absolute),
// the desktop folder comes from the user's folders file.
#include <gtest/gtest.h>

#include <platform/LinuxAppPlaces.h>

#include <cstdlib>

#include "TestEnv.h"

namespace {

// The XDG variables are taken only for the process's own home; another home always gets the usual
// folders, and a relative value is ignored.
TEST(LinuxAppPlacesTest, XdgVariablesCountForTheOwnHomeWhenAbsolute) {
  testenv::FixtureEnv env;
  const std::string home = env.home();
  const std::string other = env.root() + "/home/other";
  EXPECT_EQ(platform::ChromeLinuxProfilesDir(home), home + "/.config/google-chrome");
  EXPECT_EQ(platform::ChromeLinuxCachesDir(home), home + "/.cache/google-chrome");
  EXPECT_EQ(platform::RecentlyUsedXbelPath(home), home + "/.local/share/recently-used.xbel");
  EXPECT_EQ(platform::UserStateHome(home), home + "/.local/state");

  // Trailing slash: root + "/cfg/" is expected back as root + "/cfg".
  setenv("XDG_CONFIG_HOME", (env.root() + "/cfg/").c_str(), 1);
  setenv("XDG_CACHE_HOME", "relative/cache", 1);
  setenv("XDG_DATA_HOME", (env.root() + "/data").c_str(), 1);
  EXPECT_EQ(platform::UserConfigHome(home), env.root() + "/cfg");
  EXPECT_EQ(platform::UserCacheHome(home), home + "/.cache") << "a relative value is ignored";
  EXPECT_EQ(platform::RecentlyUsedXbelPath(home), env.root() + "/data/recently-used.xbel");
  EXPECT_EQ(platform::UserConfigHome(other), other + "/.config") << "another user's home";
  EXPECT_EQ(platform::RecentlyUsedXbelPath(other), other + "/.local/share/recently-used.xbel");
  // The variables are process-wide, so they are unset before later tests run.
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_CACHE_HOME");
  unsetenv("XDG_DATA_HOME");
}

// The desktop folder is read from XDG_DESKTOP_DIR: $HOME is expanded and a trailing slash dropped;
// the home itself, a relative path or "$HOMEX" fall back to ~/Desktop.
TEST(LinuxAppPlacesTest, TheDesktopFolderComesFromTheUserFoldersFile) {
  testenv::FixtureEnv env;
  const std::string home = env.home();
  const std::string file = home + "/.config/user-dirs.dirs";
  const std::pair<std::string, std::string> cases[] = {
      {"", home + "/Desktop"},
      {"XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n", home + "/Bureau"},
      {"# written by xdg-user-dirs-update\nXDG_DOWNLOAD_DIR=\"$HOME/T\"\nXDG_DESKTOP_DIR=\"/srv/desk/\"\n",
       "/srv/desk"},
      {"XDG_DESKTOP_DIR=\"$HOME/\"\n", home + "/Desktop"},
      {"XDG_DESKTOP_DIR=\"relative\"\n", home + "/Desktop"},
      {"XDG_DESKTOP_DIR=\"$HOMEX/a\"\n", home + "/Desktop"},
  };
  for (const auto& c : cases) {
    testenv::WriteFile(file, c.first);
    EXPECT_EQ(platform::UserDesktopDir(home), c.second) << c.first;
  }
  // AppImageFolders lists ~/Applications, then the desktop folder read from user-dirs.dirs.
  testenv::WriteFile(file, "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n");
  EXPECT_EQ(platform::AppImageFolders(home), (std::vector<std::string>{home + "/Applications", home + "/Bureau"}));
}

}  // namespace
