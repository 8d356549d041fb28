// The desktop's application entries as the speed-up pages read them to find
// a running program's icon: which entry a program matches, which folder
// wins, and that a changed folder is read again.
#include <gtest/gtest.h>

#include <platform/DesktopApplications.h>
#include <platform/DesktopSettings.h>

#include <TestEnv.h>
#include "DesktopEntryFixture.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

using desktoptest::WriteProgram;

// The fixture puts the sysroot's /usr/bin first on PATH, so bare Exec names such as "foo" resolve
// to fixture files before the real system folders. TearDown writes the saved PATH back because
// setenv changes it for the whole process and every later test.
class DesktopApplicationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // getenv returns null when PATH is unset; the saved value is then empty, and TearDown restores
    // an empty PATH.
    m_oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (sys("/usr/bin") + ":/usr/bin:/bin").c_str(), 1);
  }
  void TearDown() override { setenv("PATH", m_oldPath.c_str(), 1); }

  std::string sys(const std::string& path) const { return m_env.sysroot() + path; }
  std::string user() const { return m_env.home() + "/.local/share/applications"; }
  std::string system() const { return sys("/usr/share/applications"); }
  void Entry(const std::string& path, const std::string& body) const {
    testenv::WriteFile(path, "[Desktop Entry]\n" + body);
  }

  testenv::FixtureEnv m_env;
  std::string m_oldPath;
};

// With no XDG variables the list is the user folder, then the two default system folders under the
// sysroot. Once the variables are set, the trailing slash of XDG_DATA_HOME is dropped, relative
// and empty items of XDG_DATA_DIRS are skipped, "/usr/share" and "/usr/share/" collapse into one
// folder, and absolute entries are still looked up under the sysroot.
TEST_F(DesktopApplicationsTest, FoldersFollowTheXdgVariables) {
  EXPECT_EQ(platform::ApplicationDirs(),
            (std::vector<std::string>{user(), sys("/usr/local/share/applications"), system()}));
  setenv("XDG_DATA_HOME", (m_env.root() + "/data/").c_str(), 1);
  setenv("XDG_DATA_DIRS", "/opt/share:relative/ignored::/usr/share:/usr/share/", 1);
  EXPECT_EQ(platform::ApplicationDirs(),
            (std::vector<std::string>{m_env.root() + "/data/applications", sys("/opt/share/applications"), system()}));
  setenv("XDG_DATA_HOME", "relative", 1);
  EXPECT_EQ(platform::ApplicationDirs().front(), user()) << "a relative XDG_DATA_HOME is ignored";
  // A failed EXPECT does not return early, so these unsets always run and later tests see the
  // default folders.
  unsetenv("XDG_DATA_HOME");
  unsetenv("XDG_DATA_DIRS");
}

TEST_F(DesktopApplicationsTest, AProgramFindsTheIconOfItsEntry) {
  // A link on PATH to the real executable.
  WriteProgram(sys("/opt/foo/foo-bin"));
  testenv::MakeDirs(sys("/usr/bin"));
  // The running program is foo-bin while the entry's Exec names foo; foo-icon is expected, so
  // Exec's PATH lookup has to be followed through this link.
  fs::create_symlink(sys("/opt/foo/foo-bin"), sys("/usr/bin/foo"));
  Entry(system() + "/foo.desktop", "Type=Application\nName=Foo\nExec=foo --new-window %U\nIcon=foo-icon\n");
  // A wrapper script of the same name as the program it starts.
  WriteProgram(sys("/usr/bin/thunderbird"));
  WriteProgram(sys("/usr/lib/thunderbird/thunderbird"));
  Entry(system() + "/thunderbird.desktop", "Type=Application\nExec=thunderbird %u\nIcon=thunderbird-mail\n");
  // Started through another program: found by the entry's file id.
  Entry(system() + "/org.example.Viewer.desktop",
        "Type=Application\nExec=flatpak run org.example.Viewer\nIcon=org.example.Viewer\n");
  // TryExec names the program; an image file as icon; in a subfolder.
  WriteProgram(sys("/opt/tool/tool"));
  Entry(system() + "/vendor/tool.desktop",
        "Type=Application\nTryExec=" + sys("/opt/tool/tool") + "\nExec=sh -c tool\nIcon=/opt/tool/tool.png\n");
  // Not applications, or without an icon.
  Entry(system() + "/link.desktop", "Type=Link\nURL=https://example.test\nIcon=web\nExec=linkprog\n");
  Entry(system() + "/plain.desktop", "Type=Application\nExec=plain\n");

  platform::DesktopApplications apps;
  const struct {
    std::string executable;
    const char* icon;
  } cases[] = {
      {sys("/opt/foo/foo-bin"), "foo-icon"},
      {sys("/usr/lib/thunderbird/thunderbird"), "thunderbird-mail"},
      {sys("/app/bin/viewer"), "org.example.Viewer"},
      {"/somewhere/else/VIEWER", "org.example.Viewer"},
      {sys("/opt/tool/tool"), "/opt/tool/tool.png"},
      {sys("/usr/bin/linkprog"), ""},
      {sys("/usr/bin/plain"), ""},
      {"/usr/bin/unknown-program", ""},
      {"relative/foo", ""},
      {"", ""},
  };
  // The viewer cases show that an executable matches the last part of an entry's file id, ignoring
  // case ("viewer" and "VIEWER" both match). Cases with no match expect an empty string: a
  // Type=Link entry, an entry without Icon, an unknown program, and relative or empty paths.
  for (const auto& c : cases) {
    EXPECT_EQ(apps.IconFor(c.executable), c.icon) << c.executable;
  }
}

// The user folder comes first in ApplicationDirs, so its editor.desktop overrides the system entry
// with the same id. A user entry with Hidden=true removes the id entirely, and the system viewer
// entry is not used in its place.
TEST_F(DesktopApplicationsTest, TheFirstFolderOfAnIdWinsAndHiddenEntriesHideIt) {
  Entry(system() + "/editor.desktop", "Type=Application\nExec=editor\nIcon=system-editor\n");
  Entry(user() + "/editor.desktop", "Type=Application\nExec=editor\nIcon=my-editor\n");
  Entry(system() + "/viewer.desktop", "Type=Application\nExec=viewer\nIcon=system-viewer\n");
  Entry(user() + "/viewer.desktop", "Type=Application\nExec=viewer\nHidden=true\nIcon=hidden-viewer\n");
  platform::DesktopApplications apps;
  EXPECT_EQ(apps.IconFor("/usr/bin/editor"), "my-editor");
  EXPECT_EQ(apps.IconFor("/usr/bin/viewer"), "");
}

TEST_F(DesktopApplicationsTest, AChangedFolderIsReadAgain) {
  // Passing the folders directly skips the XDG lookup; the user folder does not exist yet, and
  // that must not stop the system folder from being read.
  platform::DesktopApplications apps({user(), system()});
  testenv::MakeDirs(system());
  EXPECT_EQ(apps.IconFor("/usr/bin/late"), "");
  Entry(system() + "/late.desktop", "Type=Application\nExec=late\nIcon=late-icon\n");
  // The first call saw an empty folder; this one must notice the new file, so a result is not kept
  // past a change to its folder.
  EXPECT_EQ(apps.IconFor("/usr/bin/late"), "late-icon");
  // A folder that did not exist at the last reading.
  Entry(user() + "/late.desktop", "Type=Application\nExec=late\nIcon=user-late-icon\n");
  EXPECT_EQ(apps.IconFor("/usr/bin/late"), "user-late-icon");
  // After the user entry is removed the system entry shows again, so a dropped entry is forgotten
  // rather than kept from the earlier reading.
  fs::remove(user() + "/late.desktop");
  EXPECT_EQ(apps.IconFor("/usr/bin/late"), "late-icon");
}

}  // namespace
