// The table of places: XDG base folders, the user folders of
// user-dirs.dirs (localised, quoted, $HOME-relative) and the system places
// under the system root.
#include <gtest/gtest.h>

#include <platform/LinuxPlaces.h>
#include <platform/Settings.h>

#include <TestEnv.h>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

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

// The Trash and the cache folders of a home are rows of the table: the
// desktop's Trash and $XDG_CACHE_HOME as the user set them, ~/.cache and
// ~/Library/Caches beside them, each once, a home of "/" without a doubled
// slash, and another user's home never with this process's variables.
TEST(LinuxPlacesTest, TrashAndCacheFoldersFollowTheHomesVariables) {
  testenv::FixtureEnv env;
  const std::string& h = env.home();
  EXPECT_EQ(platform::TrashAndCacheFolders(h),
            (std::vector<std::string>{h + "/.local/share/Trash", h + "/.cache", h + "/Library/Caches"}));
  setenv("XDG_CACHE_HOME", (env.root() + "/cache/").c_str(), 1);
  setenv("XDG_DATA_HOME", (env.root() + "/data").c_str(), 1);
  EXPECT_EQ(platform::TrashAndCacheFolders(h + "/"),
            (std::vector<std::string>{env.root() + "/data/Trash", env.root() + "/cache", h + "/.cache",
                                      h + "/Library/Caches"}));
  EXPECT_EQ(platform::TrashAndCacheFolders("/home/other"),
            (std::vector<std::string>{"/home/other/.local/share/Trash", "/home/other/.cache",
                                      "/home/other/Library/Caches"}));
  unsetenv("XDG_CACHE_HOME");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(platform::TrashAndCacheFolders("/"),
            (std::vector<std::string>{"/.local/share/Trash", "/.cache", "/Library/Caches"}));
}

// Whose files of a system junk folder a scan for the desktop user lists:
// the machine's people begin at UID_MIN of the system root's
// /etc/login.defs (1000 where it names none); crash reports are root's and
// the user's, rotated logs also the system accounts', never another
// person's.
TEST(LinuxPlacesTest, SystemJunkIsOfTheSystemsAccountsOrTheUsers) {
  testenv::FixtureEnv env;
  const std::string defs = env.sysroot() + "/etc/login.defs";
  const struct {
    const char* text;  // nullptr: no file
    uid_t first;
  } files[] = {
      {nullptr, 1000},
      {"MAIL_DIR /var/mail\n#UID_MIN 2000\nUID_MIN\t\t\t 1500\nUID_MAX 60000\n", 1500},
      {"UID_MIN 500 # the old way\n", 500},
      {"UID_MIN\nUID_MIN many\nSYS_UID_MIN 100\n", 1000},
  };
  for (const auto& f : files) {
    std::remove(defs.c_str());
    if (f.text) testenv::WriteFile(defs, f.text);
    EXPECT_EQ(platform::FirstPersonUid(), f.first) << (f.text ? f.text : "no file");
  }
  using platform::SystemJunkKind;
  constexpr uid_t kUser = 1001, kFirst = 1000;
  const struct {
    SystemJunkKind kind;
    uid_t owner;
    bool listed;
  } cases[] = {
      {SystemJunkKind::RotatedLogs, 0, true},          {SystemJunkKind::RotatedLogs, 104, true},
      {SystemJunkKind::RotatedLogs, kUser, true},      {SystemJunkKind::RotatedLogs, 1002, false},
      {SystemJunkKind::RotatedLogs, 65534, false},     {SystemJunkKind::CrashReports, 0, true},
      {SystemJunkKind::CrashReports, kUser, true},     {SystemJunkKind::CrashReports, 104, false},
      {SystemJunkKind::CrashReports, 1002, false},     {SystemJunkKind::Packages, 1002, true},
      {SystemJunkKind::Entries, 1002, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::IsSystemJunkOf(c.kind, c.owner, kUser, kFirst), c.listed)
        << static_cast<int>(c.kind) << " of " << c.owner;
}

// The system junk folders, macOS's and Linux's, each under the system root
// with its kind, which says what of it has the shape of junk; one added for
// a while is in the list and its junk has a folder, and goes again.
TEST(LinuxPlacesTest, SystemJunkFoldersSayWhatOfThemIsJunk) {
  testenv::FixtureEnv env;
  const std::string& s = env.sysroot();
  for (const platform::SystemJunkFolder& folder : platform::SystemJunkFolders())
    EXPECT_EQ(folder.path.compare(0, s.size() + 1, s + "/"), 0) << folder.path;
  const struct {
    std::string path;
    bool junk;
  } cases[] = {
      {s + "/var/crash/_usr_bin_foo.1000.crash", true},
      {s + "/var/crash/.lock", false},
      {s + "/var/crash/_usr_bin_foo.1000.upload", false},
      {s + "/var/crash/_usr_bin_foo.1000.uploaded", false},
      {s + "/var/crash/.crash", false},
      {s + "/var/crash/sub/x.crash", false},
      {s + "/var/crash", false},
      {s + "/var/crashes/x.crash", false},
      {s + "/var/log/syslog.1", true},
      {s + "/var/log/apt/history.log.1.gz", true},
      {s + "/var/log/journal/0123/system.journal", false},
      {s + "/var/log", false},
      {s + "/var/logs/x.1", false},
      {s + "/var/cache/apt/archives/vim_9.0_amd64.deb", true},
      {s + "/var/cache/apt/archives/partial/half.deb", false},
      {s + "/var/cache/apt/archives/lock", false},
      {s + "/var/cache/apt/pkgcache.bin", false},
      {s + "/Library/Caches/com.example", true},
      {s + "/Library/Logs/x.log", true},
      {s + "/private/var/db/diagnostics/x", true},
      {s + "/Applications/Foo.app/Contents/Versions/1.0", true},
      {s + "/var/spool/oldjobs/job", false},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::SystemJunkFolderOf(c.path).has_value(), c.junk) << c.path;
  EXPECT_EQ(platform::SystemJunkFolderOf(s + "/var/crash/x.crash")->kind, platform::SystemJunkKind::CrashReports);
  EXPECT_EQ(platform::SystemJunkFolderOf(s + "/var/log/a.1")->except, "journal");

  const size_t count = platform::SystemJunkFolders().size();
  {
    const platform::ScopedExtraSystemJunkFolder added(
        {s + "/var/spool/oldjobs", platform::SystemJunkKind::Packages, platform::SystemJunkRow::AppCache, ""});
    EXPECT_EQ(platform::SystemJunkFolders().size(), count + 1);
    EXPECT_TRUE(platform::SystemJunkFolderOf(s + "/var/spool/oldjobs/a.deb").has_value());
    EXPECT_FALSE(platform::SystemJunkFolderOf(s + "/var/spool/oldjobs/job").has_value());
  }
  EXPECT_EQ(platform::SystemJunkFolders().size(), count);
  EXPECT_FALSE(platform::SystemJunkFolderOf(s + "/var/spool/oldjobs/a.deb").has_value());
}

// The folders of a home the junk walk and the whole-disk and duplicate
// scans leave alone: the pictures folders only for the junk walk, the
// Trash only for the others.
TEST(LinuxPlacesTest, ProtectedHomeFoldersAreOneListReadTwoWays) {
  testenv::FixtureEnv env;
  const std::string& h = env.home();
  testenv::WriteFile(h + "/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  testenv::MakeDirs(h + "/Bilder");
  const std::vector<std::string> walk = platform::JunkWalkSkippedFolders(h);
  const std::vector<std::string> kept = platform::ProtectedHomeFolders(h);
  auto has = [](const std::vector<std::string>& list, const std::string& path) {
    return std::find(list.begin(), list.end(), path) != list.end();
  };
  for (const char* library : {"/Library/Calendars", "/Korvane_Full_Backup", "/Library/Mobile Documents"}) {
    EXPECT_TRUE(has(walk, h + library)) << library;
    EXPECT_TRUE(has(kept, h + library)) << library;
  }
  EXPECT_TRUE(has(walk, h + "/Pictures"));
  EXPECT_TRUE(has(walk, h + "/Bilder"));
  EXPECT_FALSE(has(kept, h + "/Pictures"));
  EXPECT_FALSE(has(kept, h + "/Bilder"));
  EXPECT_TRUE(has(kept, h + "/.Trash"));
  EXPECT_FALSE(has(walk, h + "/.Trash"));
  const std::vector<std::string> pictures = platform::UserFolderPlaces("Pictures", h);
  EXPECT_TRUE(platform::IsInPhotoLibrary(h + "/Bilder/Family.photoslibrary/x", pictures));
  EXPECT_TRUE(platform::IsInPhotoLibrary(h + "/Pictures/Photos Library.photoslibrary", pictures));
  EXPECT_FALSE(platform::IsInPhotoLibrary(h + "/Pictures/a.jpg", pictures));
  EXPECT_FALSE(platform::IsInPhotoLibrary(h + "/Pictures/.photoslibrary/x", pictures));
}

// The other users' homes a scan never enters: every folder of /home (below
// the system root) but the user's own and one holding it, never a plain
// file there; and the homes the password database names for every user but
// the one asking, as named and below the system root, never "/" (system
// accounts have it).
TEST(LinuxPlacesTest, OtherUsersHomesAreTheFoldersOfHomeAndThePasswordDatabases) {
  testenv::FixtureEnv env;
  const std::string s = env.sysroot();
  for (const char* folder : {"/home/alex/work", "/home/bob", "/home/carol"}) testenv::MakeDirs(s + folder);
  testenv::WriteFile(s + "/home/notes.txt", "x");
  const struct passwd* root = ::getpwuid(0);
  ASSERT_NE(root, nullptr);
  const std::string rootHome = root->pw_dir;
  constexpr uid_t kNoAccount = 2147480000;  // no account has it: every account is another user
  auto has = [](const std::vector<std::string>& list, const std::string& path) {
    return std::find(list.begin(), list.end(), path) != list.end();
  };
  const std::vector<std::string> homes = platform::OtherUsersHomes(kNoAccount, s + "/home/alex/work");
  EXPECT_TRUE(has(homes, s + "/home/bob"));
  EXPECT_TRUE(has(homes, s + "/home/carol"));
  EXPECT_FALSE(has(homes, s + "/home/alex")) << "it holds the user's home";
  EXPECT_FALSE(has(homes, s + "/home/alex/work"));
  EXPECT_FALSE(has(homes, s + "/home/notes.txt"));
  EXPECT_FALSE(has(homes, "/"));
  EXPECT_FALSE(has(homes, s));
  if (rootHome.size() > 1) {
    EXPECT_TRUE(has(homes, rootHome));
    EXPECT_TRUE(has(homes, s + rootHome));
  }
  const std::vector<std::string> ofRoot = platform::OtherUsersHomes(0, s + "/home/alex/work");
  EXPECT_TRUE(has(ofRoot, s + "/home/bob"));
  EXPECT_FALSE(has(platform::PasswordDatabaseHomes(0), rootHome)) << "root's own";
  for (const std::string& home : platform::PasswordDatabaseHomes(kNoAccount)) {
    EXPECT_NE(home, "/");
    EXPECT_FALSE(home.empty());
    EXPECT_NE(home.back(), '/') << home;
  }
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
      {"XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Docs\\\"\"\n", "DOCUMENTS", "/home/u/My \"Docs\""},
      {"XDG_PICTURES_DIR=\"${HOME}/Bilder\"\n", "PICTURES", "/home/u/Bilder"},
      {"XDG_DOWNLOAD_DIR=\"$HOME/A\"\nXDG_DOWNLOAD_DIR=\"$HOME/B\"\n", "DOWNLOAD", "/home/u/B"},
      // Not usable: absent, another key, relative, the home itself, a way
      // out of the home, a folder elsewhere or above the home, garbage.
      {"", "DOWNLOAD", ""},
      {"XDG_VIDEOS_DIR=\"/data/Vidéos\"\n", "VIDEOS", ""},
      {"XDG_VIDEOS_DIR=\"/home\"\n", "VIDEOS", ""},
      {"XDG_VIDEOS_DIR=\"/\"\n", "VIDEOS", ""},
      {"XDG_VIDEOS_DIR=\"$HOME/.\"\n", "VIDEOS", ""},
      {"XDG_VIDEOS_DIR=\"/home/u2/Videos\"\n", "VIDEOS", ""},
      {"XDG_DOWNLOAD_DIR=\"$HOME/A\"\nXDG_DOWNLOAD_DIR=\"$HOME\"\n", "DOWNLOAD", "/home/u/A"},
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

// The install of a browser of Chrome's family that the table names id.
platform::ChromeBrowserPlace ChromeInstall(platform::ChromeBrowser browser, const std::string& id,
                                           const std::string& home) {
  for (const platform::ChromeBrowserPlace& place : platform::ChromeBrowserPlaces(browser, home))
    if (place.id == id) return place;
  ADD_FAILURE() << id << " is no row of the table";
  return {};
}

TEST(LinuxPlacesTest, BrowserRecentFilesAndAppImagePlacesFollowTheHomesFolders) {
  testenv::FixtureEnv env;
  const std::string& h = env.home();
  const std::string other = env.root() + "/home/other";
  const auto chrome = platform::ChromeBrowser::kGoogleChrome;
  EXPECT_EQ(ChromeInstall(chrome, "google-chrome", h).userData, h + "/.config/google-chrome");
  EXPECT_EQ(ChromeInstall(chrome, "google-chrome", h).caches, h + "/.cache/google-chrome");
  EXPECT_EQ(platform::RecentlyUsedXbelPath(h), h + "/.local/share/recently-used.xbel");
  EXPECT_EQ(platform::AppImageFolders(h), (std::vector<std::string>{h + "/Applications", h + "/Desktop"}));

  setenv("XDG_CONFIG_HOME", (env.root() + "/cfg/").c_str(), 1);
  setenv("XDG_DATA_HOME", (env.root() + "/data").c_str(), 1);
  testenv::WriteFile(env.root() + "/cfg/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n");
  EXPECT_EQ(ChromeInstall(chrome, "google-chrome", h).userData, env.root() + "/cfg/google-chrome");
  EXPECT_EQ(platform::RecentlyUsedXbelPath(h), env.root() + "/data/recently-used.xbel");
  EXPECT_EQ(platform::AppImageFolders(h), (std::vector<std::string>{h + "/Applications", h + "/Bureau"}));
  // The task server working for another user never takes this process's variables.
  EXPECT_EQ(ChromeInstall(chrome, "google-chrome", other).userData, other + "/.config/google-chrome");
  EXPECT_EQ(platform::RecentlyUsedXbelPath(other), other + "/.local/share/recently-used.xbel");
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_DATA_HOME");
}

// Every install of Google Chrome and Chromium is a row of the one table,
// in the order the page lists them: the Linux packages' folders follow the
// XDG variables, a Flatpak's and a snap's lie where their sandboxes put
// them whatever the variables say, and a Flatpak names its application.
TEST(LinuxPlacesTest, EveryInstallOfChromeAndChromiumIsARowOfTheTable) {
  testenv::FixtureEnv env;
  const std::string& h = env.home();
  const std::string cfg = env.root() + "/cfg";
  const std::string cache = env.root() + "/cache";
  setenv("XDG_CONFIG_HOME", cfg.c_str(), 1);
  setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  using platform::ChromeBrowser;
  using platform::ChromeInstallKind;
  const struct Row {
    ChromeBrowser browser;
    const char* id;
    ChromeInstallKind kind;
    std::string userData;
    std::string caches;
    const char* flatpakAppId;
  } rows[] = {
      {ChromeBrowser::kGoogleChrome, "google-chrome-macos", ChromeInstallKind::kMacOS,
       h + "/Library/Application Support/Google/Chrome", h + "/Library/Caches/Google/Chrome", ""},
      {ChromeBrowser::kGoogleChrome, "google-chrome", ChromeInstallKind::kPackage, cfg + "/google-chrome",
       cache + "/google-chrome", ""},
      {ChromeBrowser::kGoogleChrome, "google-chrome-beta", ChromeInstallKind::kPackage, cfg + "/google-chrome-beta",
       cache + "/google-chrome-beta", ""},
      {ChromeBrowser::kGoogleChrome, "google-chrome-unstable", ChromeInstallKind::kPackage,
       cfg + "/google-chrome-unstable", cache + "/google-chrome-unstable", ""},
      {ChromeBrowser::kGoogleChrome, "google-chrome-flatpak", ChromeInstallKind::kFlatpak,
       h + "/.var/app/com.google.Chrome/config/google-chrome", h + "/.var/app/com.google.Chrome/cache/google-chrome",
       "com.google.Chrome"},
      {ChromeBrowser::kChromium, "chromium-macos", ChromeInstallKind::kMacOS, h + "/Library/Application Support/Chromium",
       h + "/Library/Caches/Chromium", ""},
      {ChromeBrowser::kChromium, "chromium", ChromeInstallKind::kPackage, cfg + "/chromium", cache + "/chromium", ""},
      {ChromeBrowser::kChromium, "chromium-flatpak", ChromeInstallKind::kFlatpak,
       h + "/.var/app/org.chromium.Chromium/config/chromium", h + "/.var/app/org.chromium.Chromium/cache/chromium",
       "org.chromium.Chromium"},
      {ChromeBrowser::kChromium, "chromium-snap", ChromeInstallKind::kSnap, h + "/snap/chromium/common/chromium",
       h + "/snap/chromium/common/.cache/chromium", ""},
  };
  std::vector<std::string> ids;
  for (ChromeBrowser browser : {ChromeBrowser::kGoogleChrome, ChromeBrowser::kChromium})
    for (const platform::ChromeBrowserPlace& place : platform::ChromeBrowserPlaces(browser, h)) {
      EXPECT_EQ(place.browser, browser) << place.id;
      ids.push_back(place.id);
    }
  std::vector<std::string> expected;
  for (const Row& row : rows) expected.push_back(row.id);
  EXPECT_EQ(ids, expected);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    const platform::ChromeBrowserPlace place = ChromeInstall(row.browser, row.id, h);
    EXPECT_EQ(place.kind, row.kind);
    EXPECT_EQ(place.userData, row.userData);
    EXPECT_EQ(place.caches, row.caches);
    EXPECT_EQ(place.flatpakAppId, row.flatpakAppId);
    EXPECT_EQ(place.id.find('/'), std::string::npos);
  }
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_CACHE_HOME");
}

// A value of XDG_CACHE_HOME, or the folder of a user-dirs.dirs line, and
// the place it gives: itself (trailing slashes dropped) when taken, else
// the usual folder under the home.
struct PlaceCase {
  std::string value;
  bool taken;
  const char* why;
};

// The folders and links of the tables below, in a fixture whose home is
// <root>/home/tester: a folder of the user's elsewhere, a folder and a link
// of another user's (made only when the tests run as root: no one else can
// give them away), the system root's /var/cache and /usr/share, and links
// to the home, above it, out of it and into the system root.
class XdgPlaceRuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    const std::string& h = m_env.home();
    const std::string& r = m_env.root();
    testenv::MakeDirs(r + "/elsewhere/cache");
    testenv::MakeDirs(m_env.sysroot() + "/var/cache");
    testenv::MakeDirs(m_env.sysroot() + "/usr/share");
    testenv::MakeDirs(h + "/Téléchargements");
    fs::create_directory_symlink(h, r + "/home-link");
    fs::create_directory_symlink(r + "/home", r + "/above-link");
    fs::create_directory_symlink(h, h + "/loop-link");
    fs::create_directory_symlink(r + "/elsewhere/cache", h + "/out-link");
    fs::create_directory_symlink(m_env.sysroot() + "/var/cache", h + "/system-link");
    if (::geteuid() == 0) {
      testenv::MakeDirs(r + "/others");
      ASSERT_EQ(::chown((r + "/others").c_str(), 65534, 65534), 0);
      fs::create_directory_symlink(r + "/elsewhere/cache", r + "/others-link");
      ASSERT_EQ(::lchown((r + "/others-link").c_str(), 65534, 65534), 0);
    }
  }
  void TearDown() override {
    unsetenv("XDG_CACHE_HOME");
    unsetenv("XDG_DATA_HOME");
  }
  static std::string Without(std::string path, const char* tail) {
    const std::string t = tail;
    if (path.size() > t.size() && path.compare(path.size() - t.size(), t.size(), t) == 0) path.resize(path.size() - t.size());
    return path;
  }

  testenv::FixtureEnv m_env;
};

TEST_F(XdgPlaceRuleTest, ABaseFolderThatIsOrHoldsTheHomeIsNotTaken) {
  const std::string& h = m_env.home();
  const std::string& r = m_env.root();
  const std::string& s = m_env.sysroot();
  std::vector<PlaceCase> cases = {
      {h, false, "the home"},
      {h + "/", false, "the home with a slash"},
      {h + "//", false, "the home with slashes"},
      {h + "/.", false, "the home with a dot step"},
      {h + "/.cache/..", false, "a way back to the home"},
      {r + "/home-link", false, "a link to the home"},
      {h + "/loop-link", false, "a link in the home to the home"},
      {r + "/home", false, "the folder above the home"},
      {r, false, "two folders above the home"},
      {r + "/above-link", false, "a link to the folder above the home"},
      {"/", false, "the root folder"},
      {s + "/var/cache", false, "a system folder under the system root, though the user's"},
      {s + "/usr/share", false, "inside a system folder under the system root"},
      {h + "/system-link", false, "a link in the home to a system folder"},
      {"/usr", false, "a system folder"},
      {"/var/tmp", false, "the shared temporary folder itself"},
      {"/tmp", false, "the temporary folder itself"},
      {"relative/cache", false, "a relative path"},
      {h + "/.cache", true, "the usual folder, named"},
      {h + "/.my-cache", true, "another folder inside the home"},
      {h + "/not-yet/cache", true, "a missing folder inside the home"},
      {r + "/elsewhere/cache", true, "a folder of the user's elsewhere"},
      {r + "/elsewhere/cache/", true, "the same with a slash"},
      {r + "/missing/cache", true, "a missing folder in a folder of the user's"},
      {h + "/out-link", true, "a link in the home to a folder of the user's elsewhere"},
  };
  if (::geteuid() == 0) {
    cases.push_back({r + "/others", false, "another user's folder"});
    cases.push_back({r + "/others/cache", false, "a missing folder in another user's folder"});
    cases.push_back({r + "/others-link", false, "another user's link to a folder of the user's"});
    cases.push_back({r + "/others-link/sub", false, "a folder through another user's link"});
  }
  for (const PlaceCase& c : cases) {
    setenv("XDG_CACHE_HOME", c.value.c_str(), 1);
    EXPECT_EQ(platform::XdgCacheHome(), c.taken ? Without(c.value, "/") : h + "/.cache") << c.why << ": " << c.value;
  }
  // The data folder, and the Trash in it, follow the same rule.
  setenv("XDG_DATA_HOME", (h + "/").c_str(), 1);
  EXPECT_EQ(platform::TrashFolder(), h + "/.local/share/Trash");
  setenv("XDG_DATA_HOME", (r + "/elsewhere").c_str(), 1);
  EXPECT_EQ(platform::TrashFolder(), r + "/elsewhere/Trash");
}

TEST_F(XdgPlaceRuleTest, AUserFolderOutsideTheHomeIsNotTaken) {
  const std::string& h = m_env.home();
  const std::string& r = m_env.root();
  const std::vector<PlaceCase> cases = {
      {"$HOME/Téléchargements", true, "a folder in the home"},
      {h + "/Téléchargements", true, "the same, absolute"},
      {"$HOME/out-link", true, "a link in the home to a folder of the user's elsewhere"},
      {"$HOME/loop-link", false, "a link in the home to the home"},
      {"$HOME/system-link", false, "a link in the home to a system folder"},
      {"$HOME/.", false, "the home with a dot step"},
      {r + "/home", false, "the folder above the home"},
      {r + "/home-link", false, "a link to the home"},
      {r + "/elsewhere/cache", false, "a folder of the user's elsewhere"},
      {"/", false, "the root folder"},
  };
  for (const PlaceCase& c : cases) {
    testenv::WriteFile(h + "/.config/user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"" + c.value + "\"\n");
    const std::string value = c.value.compare(0, 6, "$HOME/") == 0 ? h + c.value.substr(5) : c.value;
    EXPECT_EQ(platform::XdgUserDir("DOWNLOAD"), c.taken ? value : h + "/Downloads") << c.why << ": " << c.value;
  }
}

TEST_F(XdgPlaceRuleTest, ARefusedFolderIsLoggedOnce) {
  const std::string& h = m_env.home();
  setenv("XDG_CACHE_HOME", (m_env.root() + "/home-link").c_str(), 1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(platform::XdgCacheHome(), h + "/.cache");
  EXPECT_EQ(platform::XdgCacheHome(), h + "/.cache");
  const std::string logged = testing::internal::GetCapturedStderr();
  EXPECT_EQ(logged, "XDG_CACHE_HOME names " + m_env.root() + "/home-link" +
                        ", the home folder or a folder holding it, through a link: " + h + "/.cache is used instead\n");
}

}  // namespace
