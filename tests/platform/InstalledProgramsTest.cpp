// What the installed programs are called, as an AppImage's uninstall must
// leave their data alone: every desktop entry file of the applications
// folders, the program files of the PATH, the Flatpak applications, the
// hicolor icons an entry names, and the desktop's own entry names.
#include <gtest/gtest.h>

#include <platform/DesktopOwnEntries.h>
#include <platform/InstalledPrograms.h>

#include <InstalledSoftware.h>
#include <TestEnv.h>
#include "DesktopEntryFixture.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

using desktoptest::WriteProgram;

// Each test gets its own fixture environment; SetUp and TearDown exist only to put back the
// process-wide variables that tests change with setenv, so that one test's PATH or XDG_DATA_DIRS
// never reaches the next.
class InstalledProgramsTest : public ::testing::Test {
 protected:
  // getenv gives null when PATH is unset, so that case is saved as an empty string.
  void SetUp() override { m_oldPath = std::getenv("PATH") ? std::getenv("PATH") : ""; }
  // TearDown runs even after a failed assertion, so PATH and XDG_DATA_DIRS are restored whichever
  // test changed them.
  void TearDown() override {
    setenv("PATH", m_oldPath.c_str(), 1);
    unsetenv("XDG_DATA_DIRS");
  }

  // Home and Sys put a path under the fixture's home or system root, so every file the tests make
  // stays inside the fixture.
  std::string Home(const std::string& sub) const { return m_env.home() + sub; }
  std::string Sys(const std::string& sub) const { return m_env.sysroot() + sub; }

  testenv::FixtureEnv m_env;
  std::string m_oldPath;
};

// Six files in five folders give five entries: the file with no [Desktop Entry] group adds none,
// and a user copy that hides a system entry is read as well as the system file.
TEST_F(InstalledProgramsTest, EveryEntryFileOfEveryApplicationsFolderIsRead) {
  const std::string user = Home("/.local/share/applications");
  const std::string system = Sys("/usr/share/applications");
  const std::string appImage = Home("/Applications/Q.AppImage");
  // The AppImage entry's Exec ends in the field code %U, which the test expects to be dropped from
  // execProgram; TryExec holds the bare path.
  testenv::InstallDesktopEntry(user, "appimagekit_3f2a-Quillnote.desktop",
                               "[Desktop Entry]\nType=Application\nName=Quillnote\nExec=" + appImage +
                                   " %U\nTryExec=" + appImage + "\nIcon=appimagekit-quillnote\n");
  testenv::InstallDesktopEntry(system, "org.gnome.TextEditor.desktop",
                               "[Desktop Entry]\nName=Text Editor\nExec=gnome-text-editor %U\n"
                               "Icon=org.gnome.TextEditor\nTerminal=false\nType=Application\nDBusActivatable=true\n");
  // The user's copy of a system entry, hiding it: both files say what a
  // program is called.
  testenv::InstallDesktopEntry(user, "org.gnome.TextEditor.desktop",
                               "[Desktop Entry]\nName=Text Editor\nExec=gnome-text-editor %U\nType=Application\n"
                               "Hidden=true\n");
  // An entry in a subfolder gets an id joining the subfolder and file name with a dash,
  // "kde4-okular", and its quoted Exec program is expected without the quotes.
  testenv::InstallDesktopEntry(system + "/kde4", "okular.desktop",
                               "[Desktop Entry]\nName=Okular\nExec=\"/usr/bin/okular\" %U\nType=Application\n");
  // Only the first word of Exec counts as the program, so this Flatpak entry's execProgram is the
  // flatpak launcher, not the application id.
  testenv::InstallDesktopEntry(Sys("/var/lib/flatpak/exports/share/applications"), "org.example.Sketch.desktop",
                               "[Desktop Entry]\nName=Sketch\nExec=/usr/bin/flatpak run org.example.Sketch\n"
                               "Type=Application\nIcon=org.example.Sketch\n");
  // This file has no group header, so the test expects no entry for it.
  testenv::WriteFile(system + "/broken.desktop", "Name=No group\n");

  // One row per returned entry, in the order returned; execProgram of row 0 is unused, since that
  // path is only known at run time.
  struct Expected {
    const char* id;
    const char* name;
    const char* execProgram;
    const char* icon;
    bool inHome;
  };
  // The order expected is the user's folder first, then the system folder, its kde4 subfolder, and
  // the Flatpak exports; the user's hidden TextEditor copy has no Icon line, hence its empty icon.
  const Expected table[] = {
      {"appimagekit_3f2a-Quillnote", "Quillnote", "", "appimagekit-quillnote", true},
      {"org.gnome.TextEditor", "Text Editor", "gnome-text-editor", "", true},
      {"org.gnome.TextEditor", "Text Editor", "gnome-text-editor", "org.gnome.TextEditor", false},
      {"kde4-okular", "Okular", "/usr/bin/okular", "", false},
      {"org.example.Sketch", "Sketch", "/usr/bin/flatpak", "org.example.Sketch", false},
  };
  const std::vector<platform::InstalledEntry> entries = platform::InstalledDesktopEntries(m_env.home());
  // ASSERT rather than EXPECT, so the indexed loop below never reads past the end of either array.
  ASSERT_EQ(entries.size(), std::size(table));
  for (size_t i = 0; i < entries.size(); ++i) {
    const Expected& want = table[i];
    EXPECT_EQ(entries[i].id, want.id) << i;
    EXPECT_EQ(entries[i].name, want.name) << i;
    // Row 0 checks execProgram and tryExec against the AppImage path built above; matching
    // execProgram shows that " %U" was cut off.
    if (i == 0) {
      EXPECT_EQ(entries[i].execProgram, appImage);
      EXPECT_EQ(entries[i].tryExec, appImage);
    } else {
      EXPECT_EQ(entries[i].execProgram, want.execProgram) << i;
    }
    EXPECT_EQ(entries[i].icon, want.icon) << i;
    EXPECT_EQ(entries[i].inHomeFolder, want.inHome) << i;
  }
  // path is the whole file name, including the subfolder that the id joins with a dash.
  EXPECT_EQ(entries[3].path, system + "/kde4/okular.desktop");

  // The session's variables name the export folders already: each is read once.
  setenv("XDG_DATA_DIRS", "/var/lib/flatpak/exports/share:/usr/share", 1);
  // The folders named by XDG_DATA_DIRS are taken under the system root in the variable's order,
  // after the user's folder; the default Flatpak and snap folders not named there follow, and no
  // folder appears twice.
  EXPECT_EQ(platform::InstalledApplicationDirs(m_env.home()),
            (std::vector<std::string>{user, Sys("/var/lib/flatpak/exports/share/applications"), system,
                                      Home("/.local/share/flatpak/exports/share/applications"),
                                      Sys("/var/lib/snapd/desktop/applications")}));
  // The same five entries with XDG_DATA_DIRS set show that an export folder named both by the
  // variable and by the defaults is not read twice.
  EXPECT_EQ(platform::InstalledDesktopEntries(m_env.home()).size(), std::size(table));
}

// PATH here holds a trailing slash, a relative entry, an empty entry and a repeat; only absolute
// folders count, each once and in PATH order, and the default system and home folders not already
// named follow.
TEST_F(InstalledProgramsTest, ProgramsAreThoseOfThePathTheSystemsFoldersAndTheHomes) {
  const std::string bin = m_env.root() + "/bin";
  WriteProgram(bin + "/syncthing");
  // A folder inside a PATH folder must not be listed as a program.
  testenv::MakeDirs(bin + "/not-a-program");
  // A link to a program is expected to be listed under its own name, beside its target.
  fs::create_symlink(bin + "/syncthing", bin + "/st");
  WriteProgram(Sys("/usr/bin/gnome-text-editor"));
  WriteProgram(Home("/.local/bin/yt-dlp"));
  WriteProgram(Home("/bin/backup"));
  // Example: "bin/" becomes bin, "relative" and the empty entry are dropped, and the second bin is
  // a repeat; bin and Sys("/usr/bin") are left, and Sys("/usr/bin") is not added again with the
  // defaults.
  setenv("PATH", (bin + "/:relative::" + bin + ":" + Sys("/usr/bin")).c_str(), 1);
  const std::vector<std::string> folders = platform::ProgramFolders(m_env.home());
  const std::vector<std::string> expectedFolders = {bin,
                                                    Sys("/usr/bin"),
                                                    Sys("/usr/local/sbin"),
                                                    Sys("/usr/local/bin"),
                                                    Sys("/usr/sbin"),
                                                    Sys("/sbin"),
                                                    Sys("/bin"),
                                                    Sys("/usr/games"),
                                                    Sys("/usr/local/games"),
                                                    Sys("/snap/bin"),
                                                    Home("/.local/bin"),
                                                    Home("/bin")};
  EXPECT_EQ(folders, expectedFolders);
  // Both lists are sorted before comparing, because only the folder order is checked, not the
  // order of files within a folder.
  std::vector<std::string> files = platform::ProgramFiles(m_env.home());
  std::sort(files.begin(), files.end());
  std::vector<std::string> expected = {bin + "/st", bin + "/syncthing", Sys("/usr/bin/gnome-text-editor"),
                                       Home("/.local/bin/yt-dlp"), Home("/bin/backup")};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(files, expected) << "folders are no programs";
}

// Each folder under app in the user's and the system's Flatpak installation is an application id,
// user first; the plain file .removed is expected not to become an id.
TEST_F(InstalledProgramsTest, FlatpakIdsAreTheFoldersOfBothInstallations) {
  testenv::MakeFlatpakApp(Home("/.local/share/flatpak/app"), "org.example.Sketch");
  testenv::MakeFlatpakApp(Sys("/var/lib/flatpak/app"), "com.example.Paint");
  testenv::WriteFile(Sys("/var/lib/flatpak/app/.removed"), "");
  EXPECT_EQ(platform::FlatpakAppFolders(m_env.home()),
            (std::vector<std::string>{Home("/.local/share/flatpak/app"), Sys("/var/lib/flatpak/app")}));
  EXPECT_EQ(platform::FlatpakAppIds(m_env.home()),
            (std::vector<std::string>{"org.example.Sketch", "com.example.Paint"}));
}

// An icon counts only when it lies directly in an apps folder of a size folder of the hicolor
// theme and its base name is the name exactly; every extension, or none, is accepted.
TEST_F(InstalledProgramsTest, OnlyHicolorApplicationIconsNamedExactly) {
  const std::string icons = Home("/.local/share/icons");
  const std::string hicolor = icons + "/hicolor";
  struct Case {
    std::string file;
    bool found;
    const char* why;
  };
  const Case table[] = {
      {hicolor + "/256x256/apps/scribe.png", true, "a hicolor application icon"},
      {hicolor + "/scalable/apps/scribe.svg", true, "any size"},
      {hicolor + "/48x48/apps/scribe.xpm", true, "each theme extension"},
      {hicolor + "/48x48/apps/scribe", true, "the name itself"},
      {hicolor + "/48x48/apps/Scribe.png", false, "letter case heeded"},
      {hicolor + "/48x48/apps/scribe-symbolic.png", false, "another name"},
      {hicolor + "/48x48/mimetypes/scribe.png", false, "not an application icon"},
      {hicolor + "/48x48/apps/deeper/scribe.png", false, "below apps"},
      {icons + "/Papirus/48x48/apps/scribe.svg", false, "another theme"},
      {icons + "/scribe.png", false, "outside the theme"},
  };
  for (const Case& c : table) testenv::WriteFile(c.file, "icon");
  // A size folder that is a link, and an icon that is one.
  fs::create_symlink(icons + "/Papirus/48x48", hicolor + "/64x64");
  testenv::MakeDirs(hicolor + "/32x32/apps");
  // An icon that is itself a link to a file outside the theme is not expected to be found.
  fs::create_symlink(icons + "/scribe.png", hicolor + "/32x32/apps/scribe.png");

  std::vector<std::string> found = platform::HicolorAppIconFiles(m_env.home(), "scribe");
  for (const Case& c : table)
    EXPECT_EQ(std::count(found.begin(), found.end(), c.file), c.found ? 1 : 0) << c.file << ": " << c.why;
  // Four: the 256x256 png, the scalable svg, the xpm and the file without an extension; nothing is
  // reached through either link.
  EXPECT_EQ(found.size(), 4u);

  // When the icon name is a whole path, only that path is returned, and only if it is a real
  // hicolor application icon; a ".." step, a linked size folder or icon, and another theme give
  // nothing.
  const std::pair<std::string, bool> paths[] = {
      {hicolor + "/256x256/apps/scribe.png", true},
      {hicolor + "/48x48/mimetypes/scribe.png", false},
      {hicolor + "/48x48/apps/deeper/scribe.png", false},
      {hicolor + "/256x256/apps/../../Papirus/48x48/apps/scribe.svg", false},
      {hicolor + "/64x64/apps/scribe.svg", false},
      {hicolor + "/32x32/apps/scribe.png", false},
      {icons + "/Papirus/48x48/apps/scribe.svg", false},
  };
  for (const auto& [path, wanted] : paths)
    EXPECT_EQ(platform::HicolorAppIconFiles(m_env.home(), path), wanted ? std::vector<std::string>{path}
                                                                        : std::vector<std::string>{})
        << path;
  // Names that are empty, are dot steps or hold a slash without being absolute paths give nothing.
  for (const char* bad : {"", ".", "..", "apps/scribe", "../scribe"})
    EXPECT_TRUE(platform::HicolorAppIconFiles(m_env.home(), bad).empty()) << bad;
}

// Each name on the list must be both reported by IsDesktopOwnEntryName and held in
// DesktopOwnEntryNames.
TEST(DesktopOwnEntries, TheDesktopsOwnNamesInAnyCase) {
  const char* const required[] = {
      "keyrings",       "Trash",          "applications", "icons",        "fonts",          "mime",
      "sounds",         "themes",         "backgrounds",  "autostart",    "systemd",        "dconf",
      "pulse",          "pipewire",       "wireplumber",  "gtk-2.0",      "gtk-3.0",        "gtk-4.0",
      "gnome-shell",    "gnome-session",  "nautilus",     "gvfs-metadata", "tracker3",      "thumbnails",
      "fontconfig",     "ibus",           "goa-1.0",      "evolution",    "mozilla",        "google-chrome",
      "chromium",       "flatpak",        "user-dirs.dirs", "mimeapps.list", "recently-used.xbel"};
  for (const char* name : required) {
    EXPECT_TRUE(platform::IsDesktopOwnEntryName(name)) << name;
    const auto& names = platform::DesktopOwnEntryNames();
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  }
  // The match ignores letter case but takes whole names only: "keyring" and "keyrings2" are not
  // "keyrings", and the empty name is none.
  const std::pair<const char*, bool> cases[] = {
      {"Keyrings", true},   {"TRASH", true},      {"Google-Chrome", true}, {"keyring", false},
      {"keyrings2", false}, {"Quillnote", false}, {"", false},             {"evolution-data", false}};
  for (const auto& [name, own] : cases) EXPECT_EQ(platform::IsDesktopOwnEntryName(name), own) << name;
}

}  // namespace
