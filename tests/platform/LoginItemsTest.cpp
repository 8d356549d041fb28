// Login items as XDG autostart entries: which entries are listed, what they
// resolve to, and that switching one off touches only the user's folder.
#include <gtest/gtest.h>

#include <platform/DesktopSettings.h>
#include <platform/LoginItems.h>
#include <platform/Settings.h>

#include <TestEnv.h>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

void WriteProgram(const std::string& path) {
  testenv::WriteFile(path, "#!/bin/sh\nexit 0\n");
  fs::permissions(path, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec,
                  fs::perm_options::add);
}

void WriteEntry(const std::string& path, const std::string& body) {
  testenv::WriteFile(path, "[Desktop Entry]\nType=Application\n" + body);
}

class LoginItemsTest : public ::testing::Test {
 protected:
  std::string user() const { return m_env.home() + "/.config/autostart"; }
  std::string system() const { return m_env.sysroot() + "/etc/xdg/autostart"; }
  std::string bin() const { return m_env.sysroot() + "/usr/bin"; }
  platform::LoginItems Items() const { return platform::LoginItems(m_env.home()); }
  testenv::FixtureEnv m_env;
};

TEST(LoginItemsSettingsTest, FoldersFollowTheXdgVariables) {
  testenv::FixtureEnv env;
  const std::string& h = env.home();
  EXPECT_EQ(platform::UserAutostartDir(h), h + "/.config/autostart");
  EXPECT_EQ(platform::SystemAutostartDirs(), std::vector<std::string>{env.sysroot() + "/etc/xdg/autostart"});
  EXPECT_EQ(platform::StateHomeDir(), h + "/.local/state");
  EXPECT_EQ(platform::LaunchctlPath(), env.bundle() + "/Contents/MacOS/brevox-launchctl");

  setenv("XDG_CONFIG_HOME", (env.root() + "/cfg/").c_str(), 1);
  setenv("XDG_CONFIG_DIRS", "/etc/xdg/custom:relative/ignored::/etc/xdg:/etc/xdg/", 1);
  setenv("XDG_STATE_HOME", "relative/state", 1);
  setenv("BREVOX_LAUNCHCTL", "/opt/tools/launchctl", 1);
  EXPECT_EQ(platform::UserAutostartDir(h), env.root() + "/cfg/autostart");
  // Another user's home (the task server cleaning for the desktop user)
  // never takes this process's variable.
  EXPECT_EQ(platform::UserAutostartDir("/home/other"), "/home/other/.config/autostart");
  EXPECT_EQ(platform::SystemAutostartDirs(),
            (std::vector<std::string>{env.sysroot() + "/etc/xdg/custom/autostart", env.sysroot() + "/etc/xdg/autostart"}));
  EXPECT_EQ(platform::StateHomeDir(), h + "/.local/state") << "a relative XDG_STATE_HOME is ignored";
  EXPECT_EQ(platform::LaunchctlPath(), "/opt/tools/launchctl");
  EXPECT_EQ(platform::LaunchAgentFolders(h),
            (std::vector<std::string>{h + "/Library/LaunchAgents", env.sysroot() + "/Library/LaunchAgents",
                                      env.sysroot() + "/Library/LaunchDaemons"}));
}

TEST(LoginItemsExecTest, ProgramIsTheFirstWordOfExec) {
  struct Case {
    const char* exec;
    const char* program;
  } cases[] = {
      {"firefox %u", "firefox"},
      {"  /usr/bin/tool --flag", "/usr/bin/tool"},
      {"\"/opt/My App/run\" --start", "/opt/My App/run"},
      {"\"/opt/a\\\\\\\\b\\\\\"c\" x", "/opt/a\\b\"c"},  // both escape levels undone
      {"\"/opt/My\\sApp\"", "/opt/My App"},             // \s is a blank in a value...
      {"/opt/My\\sApp", "/opt/My"},                     // ...that separates words unless quoted
      {"prog\targ", "prog"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::DesktopExecProgram(c.exec), c.program) << c.exec;
}

TEST_F(LoginItemsTest, ProgramsResolveThroughPathToExecutableFiles) {
  WriteProgram(bin() + "/tool");
  testenv::WriteFile(bin() + "/notes", "not executable");
  setenv("PATH", ("relative/bin::" + bin()).c_str(), 1);
  struct Case {
    std::string program;
    std::string resolved;
  } cases[] = {
      {"tool", bin() + "/tool"},
      {bin() + "/tool", bin() + "/tool"},
      {"notes", ""},
      {bin() + "/notes", ""},
      {"missing", ""},
      {"./tool", ""},  // relative paths never resolve
      {bin(), ""},     // a folder
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::ResolveProgram(c.program), c.resolved) << c.program;
}

TEST_F(LoginItemsTest, UserEntriesOverrideSystemOnesAndHiddenOnesAreLeftOut) {
  WriteProgram(bin() + "/present");
  const std::string present = bin() + "/present";
  WriteEntry(system() + "/b-system.desktop", "Name=System B\nExec=" + present + "\n");
  WriteEntry(system() + "/a-both.desktop", "Name=From system\nExec=" + present + "\n");
  WriteEntry(user() + "/a-both.desktop", "Name=From user\nExec=" + bin() + "/gone --x\n");
  WriteEntry(system() + "/c-off.desktop", "Name=Off\nExec=" + present + "\n");
  WriteEntry(user() + "/c-off.desktop", "Name=Off\nHidden=true\n");
  WriteEntry(user() + "/d-try.desktop", "Name=Try\nTryExec=" + present + "\nExec=/bin/sh -c 'exec present'\n");
  WriteEntry(user() + "/e-noname.desktop", "Exec=" + present + "\n");
  testenv::WriteFile(user() + "/f-broken.desktop", "Name=No group\n");
  testenv::WriteFile(user() + "/readme.txt", "[Desktop Entry]\nExec=" + present + "\n");
  testenv::MakeDirs(user() + "/g-folder.desktop");

  const platform::LoginItemSnapshot snap = Items().Snapshot();
  struct Expected {
    std::string file, name, resolved;
    bool userFile;
  } expected[] = {
      {"a-both.desktop", "From user", "", true},  // the user's file wins, and its program is gone
      {"b-system.desktop", "System B", present, false},
      {"d-try.desktop", "Try", present, true},
      {"e-noname.desktop", "e-noname", present, true},
  };
  ASSERT_EQ(snap.items.size(), std::size(expected));
  for (size_t i = 0; i < snap.items.size(); ++i) {
    EXPECT_EQ(snap.items[i].fileName, expected[i].file);
    EXPECT_EQ(snap.items[i].displayName, expected[i].name) << expected[i].file;
    EXPECT_EQ(snap.items[i].resolvedPath, expected[i].resolved) << expected[i].file;
    EXPECT_EQ(snap.items[i].userFile, expected[i].userFile) << expected[i].file;
  }
  EXPECT_EQ(snap.items[0].program, bin() + "/gone");
  ASSERT_EQ(snap.problems.size(), 2u);
  EXPECT_EQ(snap.problems[0], user() + "/f-broken.desktop: no [Desktop Entry] group");
  EXPECT_NE(snap.problems[1].find(user() + "/g-folder.desktop: "), std::string::npos);
}

TEST_F(LoginItemsTest, HidingWritesOnlyTheUsersFile) {
  WriteProgram(bin() + "/tool");
  const std::string systemText = "[Desktop Entry]\nType=Application\nName=Sys\nExec=tool\n[Other]\nHidden=false\n";
  testenv::WriteFile(system() + "/sys.desktop", systemText);
  WriteEntry(user() + "/mine.desktop", "Name=Mine\nHidden = false\nExec=" + bin() + "/tool\n# kept\n");
  // The user's entry is a link to a system file: the link is replaced, the
  // file behind it is never written.
  const std::string shared = m_env.sysroot() + "/usr/share/applications/linked.desktop";
  WriteEntry(shared, "Name=Linked\nExec=" + bin() + "/tool\n");
  testenv::MakeDirs(user());
  fs::create_symlink(shared, user() + "/linked.desktop");
  const std::string sharedText = testenv::ReadFile(shared);
  setenv("PATH", bin().c_str(), 1);

  const platform::LoginItems items = Items();
  const platform::LoginItemSnapshot snap = items.Snapshot();
  ASSERT_EQ(snap.items.size(), 3u);
  for (const platform::LoginItem& item : snap.items) EXPECT_EQ(items.Hide(item), 0) << item.fileName;

  EXPECT_TRUE(items.Snapshot().items.empty());
  EXPECT_EQ(testenv::ReadFile(system() + "/sys.desktop"), systemText);
  EXPECT_EQ(testenv::ReadFile(user() + "/sys.desktop"),
            "[Desktop Entry]\nHidden=true\nType=Application\nName=Sys\nExec=tool\n[Other]\nHidden=false\n");
  EXPECT_EQ(testenv::ReadFile(user() + "/mine.desktop"),
            "[Desktop Entry]\nType=Application\nName=Mine\nHidden=true\nExec=" + bin() + "/tool\n# kept\n");
  EXPECT_FALSE(fs::is_symlink(user() + "/linked.desktop"));
  EXPECT_EQ(testenv::ReadFile(shared), sharedText);

  // Nothing else was left in the folder (no temporary files).
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(user())) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"linked.desktop", "mine.desktop", "sys.desktop"}));
}

TEST_F(LoginItemsTest, HidingCreatesAPrivateFolderAndRefusesBadNames) {
  WriteEntry(system() + "/sys.desktop", "Name=Sys\nExec=/nowhere\n");
  const platform::LoginItems items = Items();
  const platform::LoginItemSnapshot snap = items.Snapshot();
  ASSERT_EQ(snap.items.size(), 1u);
  ASSERT_EQ(items.Hide(snap.items[0]), 0);
  struct stat st;
  ASSERT_EQ(stat(user().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  platform::LoginItem bad = snap.items[0];
  for (const char* name : {"", "../escape.desktop", "sys.txt"}) {
    bad.fileName = name;
    EXPECT_EQ(items.Hide(bad), EINVAL) << name;
  }
  platform::LoginItem gone = snap.items[0];
  gone.fileName = "vanished.desktop";
  gone.filePath = system() + "/vanished.desktop";
  EXPECT_EQ(items.Hide(gone), ENOENT);
}

}  // namespace
