// The table of places: XDG base folders, the user folders of
// user-dirs.dirs (localised, quoted, $HOME-relative) and the system places
// under the system root.
#include <gtest/gtest.h>

#include <platform/LinuxPlaces.h>
#include <platform/Settings.h>

#include <TestEnv.h>

#include <cstdlib>

namespace {

TEST(LinuxPlacesTest, BaseFoldersFollowAbsoluteVariablesOnly) {
  testenv::FixtureEnv env;
  const std::string& h = env.home();
  unsetenv("XDG_STATE_HOME");
  EXPECT_EQ(platform::XdgConfigHome(), h + "/.config");
  EXPECT_EQ(platform::XdgCacheHome(), h + "/.cache");
  EXPECT_EQ(platform::XdgDataHome(), h + "/.local/share");
  EXPECT_EQ(platform::XdgStateHome(), h + "/.local/state");
  EXPECT_EQ(platform::TrashFolder(), h + "/.local/share/Trash");
  EXPECT_EQ(platform::ProgramConfigFolder(), h + "/.config/Ostrel");
  EXPECT_EQ(platform::RunLogFolder(), h + "/.local/state/Ostrel/brevoxLog");

  setenv("XDG_CONFIG_HOME", (env.root() + "/cfg/").c_str(), 1);
  setenv("XDG_CACHE_HOME", (env.root() + "/cache").c_str(), 1);
  setenv("XDG_DATA_HOME", "relative/data", 1);
  setenv("XDG_STATE_HOME", "", 1);
  EXPECT_EQ(platform::XdgConfigHome(), env.root() + "/cfg");
  EXPECT_EQ(platform::XdgCacheHome(), env.root() + "/cache");
  EXPECT_EQ(platform::XdgDataHome(), h + "/.local/share") << "a relative value is ignored";
  EXPECT_EQ(platform::XdgStateHome(), h + "/.local/state") << "an empty value is ignored";
  // Another user's home never takes this process's variables.
  EXPECT_EQ(platform::XdgCacheHome("/home/other/"), "/home/other/.cache");
  EXPECT_EQ(platform::XdgConfigHome(h), env.root() + "/cfg");
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_CACHE_HOME");
  unsetenv("XDG_DATA_HOME");
}

TEST(LinuxPlacesTest, SystemPlacesLieUnderTheSystemRoot) {
  testenv::FixtureEnv env;
  const std::string& s = env.sysroot();
  EXPECT_EQ(platform::SystemLogFolder(), s + "/var/log");
  EXPECT_EQ(platform::SystemJournalFolder(), s + "/var/log/journal");
  EXPECT_EQ(platform::CrashReportFolder(), s + "/var/crash");
  EXPECT_EQ(platform::AptArchivesFolder(), s + "/var/cache/apt/archives");
  EXPECT_EQ(platform::AptArchivesLock(), s + "/var/cache/apt/archives/lock");
}

TEST(LinuxPlacesTest, UserDirLinesAreReadLikeTheShellReadsThem) {
  const std::string home = "/home/u";
  struct Case {
    const char* text;
    const char* key;
    const char* expected;
  } cases[] = {
      {"XDG_DOWNLOAD_DIR=\"$HOME/Téléchargements\"\n", "DOWNLOAD", "/home/u/Téléchargements"},
      {"# comment\n  XDG_DESKTOP_DIR = \"$HOME/Bureau/\"\r\n", "DESKTOP", "/home/u/Bureau"},
      {"XDG_MUSIC_DIR=$HOME/Musik\n", "MUSIC", "/home/u/Musik"},
      {"XDG_VIDEOS_DIR=\"/data/Vidéos\"\n", "VIDEOS", "/data/Vidéos"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Docs\\\"\"\n", "DOCUMENTS", "/home/u/My \"Docs\""},
      {"XDG_PICTURES_DIR=\"${HOME}/Bilder\"\n", "PICTURES", "/home/u/Bilder"},
      {"XDG_DOWNLOAD_DIR=\"$HOME/A\"\nXDG_DOWNLOAD_DIR=\"$HOME/B\"\n", "DOWNLOAD", "/home/u/B"},
      // Not usable: absent, another key, relative, the home itself, a way
      // out of the home, garbage.
      {"", "DOWNLOAD", ""},
      {"XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n", "DOWNLOAD", ""},
      {"XDG_DOWNLOAD_DIR=\"Downloads\"\n", "DOWNLOAD", ""},
      {"XDG_DOWNLOAD_DIR=\"$HOME/\"\n", "DOWNLOAD", ""},
      {"XDG_DOWNLOAD_DIR=\"$HOME\"\n", "DOWNLOAD", ""},
      {"XDG_DOWNLOAD_DIR=\"$HOME/../other\"\n", "DOWNLOAD", ""},
      {"XDG_DOWNLOAD_DIR\n==\n\x01\xff garbage\n", "DOWNLOAD", ""},
      {"XDG_DOWNLOAD_DIRX=\"$HOME/X\"\n", "DOWNLOAD", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::UserDirFromText(c.text, c.key, home), c.expected) << c.text;
}

TEST(LinuxPlacesTest, UserDirsComeFromTheFileElseTheDefaultNames) {
  testenv::FixtureEnv env;
  const std::string& h = env.home();
  // No file: the default names (Movies are Videos here).
  EXPECT_EQ(platform::XdgUserDir("DOWNLOAD"), h + "/Downloads");
  EXPECT_EQ(platform::XdgUserDir("VIDEOS"), h + "/Videos");
  EXPECT_EQ(platform::XdgUserDir("NOSUCHKEY"), "");
  EXPECT_EQ(platform::UserFolderPlaces("Downloads"), std::vector<std::string>{h + "/Downloads"});
  EXPECT_EQ(platform::UserFolderPlaces("Movies"), (std::vector<std::string>{h + "/Videos", h + "/Movies"}));

  // A localised desktop; the file follows XDG_CONFIG_HOME.
  setenv("XDG_CONFIG_HOME", (env.root() + "/cfg").c_str(), 1);
  testenv::WriteFile(env.root() + "/cfg/user-dirs.dirs",
                     "# written by xdg-user-dirs-update\n"
                     "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n"
                     "XDG_DOWNLOAD_DIR=\"$HOME/Téléchargements\"\n"
                     "XDG_MUSIC_DIR=\"Musique\"\n");
  EXPECT_EQ(platform::XdgUserDir("DOWNLOAD"), h + "/Téléchargements");
  EXPECT_EQ(platform::XdgUserDir("DESKTOP"), h + "/Bureau");
  EXPECT_EQ(platform::XdgUserDir("MUSIC"), h + "/Music") << "a relative line falls back to the default";
  EXPECT_EQ(platform::XdgUserDir("DOCUMENTS"), h + "/Documents");
  EXPECT_EQ(platform::UserFolderPlaces("Downloads"),
            (std::vector<std::string>{h + "/Téléchargements", h + "/Downloads"}));
  unsetenv("XDG_CONFIG_HOME");
  // The file is only looked for in the config folder in use.
  EXPECT_EQ(platform::XdgUserDir("DOWNLOAD"), h + "/Downloads");
}

TEST(LinuxPlacesTest, BrowserRecentFilesAndAppImagePlacesFollowTheHomesFolders) {
  testenv::FixtureEnv env;
  const std::string& h = env.home();
  const std::string other = env.root() + "/home/other";
  EXPECT_EQ(platform::ChromeLinuxProfilesDir(h), h + "/.config/google-chrome");
  EXPECT_EQ(platform::ChromeLinuxCachesDir(h), h + "/.cache/google-chrome");
  EXPECT_EQ(platform::RecentlyUsedXbelPath(h), h + "/.local/share/recently-used.xbel");
  EXPECT_EQ(platform::AppImageFolders(h), (std::vector<std::string>{h + "/Applications", h + "/Desktop"}));

  setenv("XDG_CONFIG_HOME", (env.root() + "/cfg/").c_str(), 1);
  setenv("XDG_DATA_HOME", (env.root() + "/data").c_str(), 1);
  testenv::WriteFile(env.root() + "/cfg/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n");
  EXPECT_EQ(platform::ChromeLinuxProfilesDir(h), env.root() + "/cfg/google-chrome");
  EXPECT_EQ(platform::RecentlyUsedXbelPath(h), env.root() + "/data/recently-used.xbel");
  EXPECT_EQ(platform::AppImageFolders(h), (std::vector<std::string>{h + "/Applications", h + "/Bureau"}));
  // The task server working for another user never takes this process's variables.
  EXPECT_EQ(platform::ChromeLinuxProfilesDir(other), other + "/.config/google-chrome");
  EXPECT_EQ(platform::RecentlyUsedXbelPath(other), other + "/.local/share/recently-used.xbel");
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_DATA_HOME");
}

}  // namespace
