// Login items as XDG autostart entries: which entries are listed, what they
// resolve to, and that switching one off touches only the user's folder.
#include <gtest/gtest.h>

#include <platform/DesktopSettings.h>
#include <platform/LinuxPlaces.h>
#include <platform/LoginItems.h>
#include <platform/Settings.h>

#include <TestEnv.h>
#include "DesktopEntryFixture.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

using desktoptest::WriteProgram;

// Adds the group header and Type=Application before the body, so callers write only the keys;
// files that must lack the group, like f-broken.desktop, are written with testenv::WriteFile
// instead.
void WriteEntry(const std::string& path, const std::string& body) {
  testenv::WriteFile(path, "[Desktop Entry]\nType=Application\n" + body);
}

// Each test gets a fresh FixtureEnv, so the user folder is under its home and the system folder
// under its sysroot; Items() builds a LoginItems for that home on every call.
class LoginItemsTest : public ::testing::Test {
 protected:
  std::string user() const { return m_env.home() + "/.config/autostart"; }
  std::string system() const { return m_env.sysroot() + "/etc/xdg/autostart"; }
  std::string bin() const { return m_env.sysroot() + "/usr/bin"; }
  platform::LoginItems Items() const { return platform::LoginItems(m_env.home()); }
  testenv::FixtureEnv m_env;
};

// Defaults first, with no XDG variables set, then the same queries with the variables set.
TEST(LoginItemsSettingsTest, FoldersFollowTheXdgVariables) {
  testenv::FixtureEnv env;
  const std::string& h = env.home();
  EXPECT_EQ(platform::UserAutostartDir(h), h + "/.config/autostart");
  EXPECT_EQ(platform::SystemAutostartDirs(), std::vector<std::string>{env.sysroot() + "/etc/xdg/autostart"});
  EXPECT_EQ(platform::XdgStateHome(), h + "/.local/state");
  EXPECT_EQ(platform::LaunchctlPath(), env.bundle() + "/Contents/MacOS/brevox-launchctl");
  EXPECT_TRUE(platform::CurrentDesktops().empty());
  // Empty pieces are dropped: "ubuntu::GNOME:" gives exactly {"ubuntu", "GNOME"}.
  setenv("XDG_CURRENT_DESKTOP", "ubuntu::GNOME:", 1);
  EXPECT_EQ(platform::CurrentDesktops(), (std::vector<std::string>{"ubuntu", "GNOME"}));
  // Unset so the desktop list is empty again for what follows.
  unsetenv("XDG_CURRENT_DESKTOP");

  setenv("XDG_CONFIG_HOME", (env.root() + "/cfg/").c_str(), 1);
  setenv("XDG_CONFIG_DIRS", "/etc/xdg/custom:relative/ignored::/etc/xdg:/etc/xdg/", 1);
  setenv("XDG_STATE_HOME", "relative/state", 1);
  // A tool that exists (as root one root alone may change).
  const std::string tool = env.root() + "/tools/launchctl";
  testenv::WriteFile(tool, "#!/bin/sh\n");
  ASSERT_EQ(chmod(tool.c_str(), 0755), 0);
  setenv("BREVOX_LAUNCHCTL", tool.c_str(), 1);
  // The trailing slash of "/cfg/" does not double: the result is root + "/cfg/autostart".
  EXPECT_EQ(platform::UserAutostartDir(h), env.root() + "/cfg/autostart");
  // Another user's home (the task server cleaning for the desktop user)
  // never takes this process's variable.
  EXPECT_EQ(platform::UserAutostartDir("/home/other"), "/home/other/.config/autostart");
  EXPECT_EQ(platform::SystemAutostartDirs(),
            (std::vector<std::string>{env.sysroot() + "/etc/xdg/custom/autostart", env.sysroot() + "/etc/xdg/autostart"}));
  EXPECT_EQ(platform::XdgStateHome(), h + "/.local/state") << "a relative XDG_STATE_HOME is ignored";
  EXPECT_EQ(platform::LaunchctlPath(), tool);
  // The given home's Library/LaunchAgents comes first, then the sysroot's LaunchAgents and
  // LaunchDaemons.
  EXPECT_EQ(platform::LaunchAgentFolders(h),
            (std::vector<std::string>{h + "/Library/LaunchAgents", env.sysroot() + "/Library/LaunchAgents",
                                      env.sysroot() + "/Library/LaunchDaemons"}));
}

// The table traces the first word of an Exec value through both escape layers.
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

// Bare names are searched on PATH, where the relative and empty pieces are skipped, and absolute
// paths are checked directly; only existing, executable, non-folder files resolve, and a miss
// gives "".
TEST_F(LoginItemsTest, ProgramsResolveThroughPathToExecutableFiles) {
  WriteProgram(bin() + "/tool");
  // Written without the execute bit, so it resolves neither by name nor by path.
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

// A login item's program in the user's ~/.local/bin or ~/bin (put on the
// session's PATH by the login profile) resolves whatever PATH this process
// has, as the task server's or a menu launcher's may lack them.
TEST_F(LoginItemsTest, TheUsersOwnBinFoldersCountForLoginItems) {
  const std::string home = m_env.home();
  WriteProgram(home + "/.local/bin/tray-helper");
  WriteProgram(home + "/bin/sync-helper");
  // PATH is narrowed to the sysroot's bin, so the home's folders can only come from the home
  // argument.
  setenv("PATH", bin().c_str(), 1);
  EXPECT_EQ(platform::ResolveProgram("tray-helper"), "");
  EXPECT_EQ(platform::ResolveProgram("tray-helper", home), home + "/.local/bin/tray-helper");
  EXPECT_EQ(platform::ResolveProgram("sync-helper", home), home + "/bin/sync-helper");
  EXPECT_EQ(platform::ResolveProgram("missing", home), "");
  testenv::WriteFile(home + "/.config/autostart/tray.desktop", "[Desktop Entry]\nType=Application\nName=Tray\nExec=tray-helper\n");
  // Snapshot resolves with the LoginItems home, so the item resolves although PATH lacks
  // ~/.local/bin.
  const platform::LoginItemSnapshot snap = platform::LoginItems(home).Snapshot();
  ASSERT_EQ(snap.items.size(), 1u);
  EXPECT_TRUE(snap.items[0].resolves());
}

// Items come out sorted by file id, whichever folder holds them; a user file with the same id
// replaces the system file entirely.
TEST_F(LoginItemsTest, UserEntriesOverrideSystemOnesAndHiddenOnesAreLeftOut) {
  WriteProgram(bin() + "/present");
  const std::string present = bin() + "/present";
  WriteEntry(system() + "/b-system.desktop", "Name=System B\nExec=" + present + "\n");
  WriteEntry(system() + "/a-both.desktop", "Name=From system\nExec=" + present + "\n");
  WriteEntry(user() + "/a-both.desktop", "Name=From user\nExec=" + bin() + "/gone --x\n");
  WriteEntry(system() + "/c-off.desktop", "Name=Off\nExec=" + present + "\n");
  // Hidden=true in the user's copy drops c-off from the list, the system copy included.
  WriteEntry(user() + "/c-off.desktop", "Name=Off\nHidden=true\n");
  // resolvedPath comes out as present although Exec starts /bin/sh, so TryExec's program is the
  // one resolved here.
  WriteEntry(user() + "/d-try.desktop", "Name=Try\nTryExec=" + present + "\nExec=/bin/sh -c 'exec present'\n");
  // With no Name the display name is the file id without ".desktop".
  WriteEntry(user() + "/e-noname.desktop", "Exec=" + present + "\n");
  testenv::WriteFile(user() + "/f-broken.desktop", "Name=No group\n");
  // Not a .desktop file, so it is neither listed nor reported.
  testenv::WriteFile(user() + "/readme.txt", "[Desktop Entry]\nExec=" + present + "\n");
  // A folder with a .desktop name is reported as a problem, not listed.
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
  // The program is kept as Exec's first word even when it does not resolve, with its arguments
  // dropped.
  EXPECT_EQ(snap.items[0].program, bin() + "/gone");
  // Problems carry the full path then ": reason"; the folder's reason is not pinned, only its
  // prefix.
  ASSERT_EQ(snap.problems.size(), 2u);
  EXPECT_EQ(snap.problems[0], user() + "/f-broken.desktop: no [Desktop Entry] group");
  EXPECT_NE(snap.problems[1].find(user() + "/g-folder.desktop: "), std::string::npos);
}

// An item is its entry's file id: entries that start their programs
// through the same launcher are separate items, each hidden alone.
TEST_F(LoginItemsTest, EachEntryIsAnItemWhateverProgramItStarts) {
  for (const char* launcher : {"sh", "env", "flatpak", "python3"}) WriteProgram(bin() + "/" + launcher);
  setenv("PATH", bin().c_str(), 1);
  const struct {
    const char* id;
    const char* exec;
    const char* name;
  } entries[] = {
      {"backup-reminder.desktop", "sh -c \"notify-send 'Time for a backup'\"", "Backup Reminder"},
      {"chat.desktop", "flatpak run org.example.Chat", "Chat"},
      {"gpg-agent.desktop", "env GNUPGHOME=/tmp/x gpg-agent --daemon", "GPG Agent"},
      {"music.desktop", "flatpak run org.example.Music --background", "Music"},
      {"proxy.desktop", "env http_proxy=x proxy-tool", "Proxy"},
      {"sync.desktop", "python3 /opt/sync/sync.py", "Sync"},
      {"vpn-connect.desktop", "sh -c 'nmcli con up vpn'", "VPN Connect"},
      {"watch.desktop", "python3 /opt/watch/watch.py", "Watch"},
  };
  // Ids before "m" go to the system folder, the rest to the user's, so the listing must interleave
  // both folders in id order.
  for (const auto& e : entries)
    WriteEntry((std::string(e.id) < "m" ? system() : user()) + "/" + e.id,
               std::string("Name=") + e.name + "\nExec=" + e.exec + "\n");

  const platform::LoginItems items = Items();
  std::vector<std::string> ids, names;
  for (const platform::LoginItem& item : items.Snapshot().items) {
    ids.push_back(item.fileName);
    names.push_back(item.displayName);
  }
  std::vector<std::string> expectedIds, expectedNames;
  for (const auto& e : entries) {
    expectedIds.push_back(e.id);
    expectedNames.push_back(e.name);
  }
  ASSERT_EQ(ids, expectedIds);
  EXPECT_EQ(names, expectedNames);

  // Hiding one of each pair leaves the other.
  for (const platform::LoginItem& item : items.Snapshot().items) {
    if (item.fileName == "backup-reminder.desktop" || item.fileName == "chat.desktop" ||
        item.fileName == "gpg-agent.desktop" || item.fileName == "sync.desktop") {
      // Hide returns 0 on success and an errno value otherwise (see EINVAL and ENOENT below);
      // three of the four hidden entries live only in the system folder.
      EXPECT_EQ(items.Hide(item), 0) << item.fileName;
    }
  }
  ids.clear();
  for (const platform::LoginItem& item : items.Snapshot().items) ids.push_back(item.fileName);
  EXPECT_EQ(ids, (std::vector<std::string>{"music.desktop", "proxy.desktop", "vpn-connect.desktop", "watch.desktop"}));
  // The system's entries were copied, never changed.
  EXPECT_EQ(testenv::ReadFile(system() + "/backup-reminder.desktop").find("Hidden"), std::string::npos);
}

// Traced from the cases: with both lists empty the entry is shown; an OnlyShowIn entry with no
// desktop named is not; otherwise the current desktops are walked in order and the first one found
// in either list decides.
TEST(LoginItemsDesktopTest, OnlyShowInAndNotShowInFollowTheCurrentDesktops) {
  const std::vector<std::string> none;
  const std::vector<std::string> ubuntuGnome = {"ubuntu", "GNOME"};
  struct Case {
    const char* only;
    const char* never;
    const std::vector<std::string>* desktops;
    bool shown;
  } cases[] = {
      {"", "", &none, true},
      {"", "", &ubuntuGnome, true},
      {"GNOME;", "", &ubuntuGnome, true},
      {"KDE;XFCE;", "", &ubuntuGnome, false},
      {"GNOME;", "", &none, false},  // no desktop named: an OnlyShowIn entry does not start
      {"", "GNOME;", &ubuntuGnome, false},
      {"", "KDE;", &ubuntuGnome, true},
      {"", "KDE;", &none, true},
      {"GNOME;", "ubuntu;", &ubuntuGnome, false},  // the first desktop found decides
      {"ubuntu", "GNOME", &ubuntuGnome, true},
      {" GNOME ; KDE ", "", &ubuntuGnome, true},
      {"gnome;", "", &ubuntuGnome, false},  // names are compared as written
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::ShownOnDesktops(c.only, c.never, *c.desktops), c.shown)
        << "OnlyShowIn=" << c.only << " NotShowIn=" << c.never << " desktops=" << c.desktops->size();
}

// With no desktop named: a is off, c and d are OnlyShowIn entries, and g's user copy is off,
// leaving "bef"; under ubuntu:GNOME d shows and e is excluded; under KDE c and e show.
TEST_F(LoginItemsTest, SwitchedOffAndOtherDesktopsEntriesAreNotListed) {
  WriteProgram(bin() + "/tool");
  const std::string tool = bin() + "/tool";
  WriteEntry(user() + "/a-gnome-off.desktop", "Name=A\nExec=" + tool + "\nX-GNOME-Autostart-enabled=false\n");
  WriteEntry(user() + "/b-gnome-on.desktop", "Name=B\nExec=" + tool + "\nX-GNOME-Autostart-enabled=true\n");
  WriteEntry(system() + "/c-kde-only.desktop", "Name=C\nExec=" + tool + "\nOnlyShowIn=KDE;\n");
  WriteEntry(system() + "/d-gnome-only.desktop", "Name=D\nExec=" + tool + "\nOnlyShowIn=GNOME;\n");
  WriteEntry(system() + "/e-not-gnome.desktop", "Name=E\nExec=" + tool + "\nNotShowIn=GNOME;\n");
  WriteEntry(system() + "/f-not-kde.desktop", "Name=F\nExec=" + tool + "\nNotShowIn=KDE;\n");
  // The user's copy switched off with GNOME's key (a damaged one too: never
  // offered to the junk scan either).
  WriteEntry(system() + "/g-user-off.desktop", "Name=G\nExec=" + bin() + "/gone\n");
  WriteEntry(user() + "/g-user-off.desktop", "Name=G\nExec=" + bin() + "/gone\nX-GNOME-Autostart-enabled=false\n");
  // Each file id starts with a different letter, so the first letters in listing order identify
  // the result.
  auto listed = [this] {
    std::string ids;
    for (const platform::LoginItem& item : Items().Snapshot().items) ids += item.fileName.substr(0, 1);
    return ids;
  };
  EXPECT_EQ(listed(), "bef") << "no desktop named: OnlyShowIn entries do not start";
  setenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME", 1);
  EXPECT_EQ(listed(), "bdf");
  setenv("XDG_CURRENT_DESKTOP", "KDE", 1);
  EXPECT_EQ(listed(), "bce");
  // Unset so that later tests see no current desktop.
  unsetenv("XDG_CURRENT_DESKTOP");
}

// NameFor drops an encoding suffix such as ".UTF-8", tries Name[ll_CC], then Name[ll], with a
// @modifier kept (sr_RS@latin finds Name[sr@latin]), and falls back to Name, then the file id.
TEST_F(LoginItemsTest, NameForTheInterfaceLocaleAndIcon) {
  WriteProgram(bin() + "/tool");
  WriteEntry(user() + "/backup.desktop", "Name=Backup Reminder\nName[de]=Sicherungs\\sErinnerung\n"
                                         "Name[pt_BR]=Lembrete de backup\nName[pt]=Lembrete (pt)\nName[sr@latin]=Podsetnik\n"
                                         "Name[fr]=\nIcon=appointment-soon\nExec=" + bin() + "/tool\n");
  WriteEntry(user() + "/plain.desktop", "Icon=/opt/icons/plain.png\nExec=" + bin() + "/tool\n");
  const platform::LoginItemSnapshot snap = Items().Snapshot();
  ASSERT_EQ(snap.items.size(), 2u);
  // backup.desktop sorts before plain.desktop, so it is item 0.
  const platform::LoginItem& backup = snap.items[0];
  EXPECT_EQ(backup.icon, "appointment-soon");
  // Icon is kept as written, whether a theme name or an absolute path.
  EXPECT_EQ(snap.items[1].icon, "/opt/icons/plain.png");
  struct Case {
    const char* locale;
    const char* name;
  } cases[] = {
      {"de_DE", "Sicherungs Erinnerung"},  // no Name[de_DE]: Name[de], escapes undone
      {"de", "Sicherungs Erinnerung"},
      {"pt_BR", "Lembrete de backup"},     // Name[ll_CC] before Name[ll]
      {"pt_PT", "Lembrete (pt)"},
      {"pt_BR.UTF-8", "Lembrete de backup"},
      {"sr_RS@latin", "Podsetnik"},
      {"fr_FR", "Backup Reminder"},        // an empty translation counts as none
      {"en_US", "Backup Reminder"},
      {"", "Backup Reminder"},
  };
  for (const Case& c : cases) EXPECT_EQ(backup.NameFor(c.locale), c.name) << c.locale;
  EXPECT_EQ(snap.items[1].NameFor("de_DE"), "plain") << "no Name at all: the file id";
}

TEST_F(LoginItemsTest, HidingWritesOnlyTheUsersFile) {
  WriteProgram(bin() + "/tool");
  // The [Other] group's Hidden=false must survive the copy, since only the [Desktop Entry] group
  // is changed.
  const std::string systemText = "[Desktop Entry]\nType=Application\nName=Sys\nExec=tool\n[Other]\nHidden=false\n";
  testenv::WriteFile(system() + "/sys.desktop", systemText);
  // The spaced "Hidden = false" must be recognised as the same key, and the "# kept" comment must
  // stay.
  WriteEntry(user() + "/mine.desktop", "Name=Mine\nHidden = false\nExec=" + bin() + "/tool\n# kept\n");
  // The user's entry is a link to a system file: the link is replaced, the
  // file behind it is never written.
  const std::string shared = m_env.sysroot() + "/usr/share/applications/linked.desktop";
  WriteEntry(shared, "Name=Linked\nExec=" + bin() + "/tool\n");
  testenv::MakeDirs(user());
  // The user's entry is a symbolic link into the sysroot's applications folder.
  fs::create_symlink(shared, user() + "/linked.desktop");
  const std::string sharedText = testenv::ReadFile(shared);
  setenv("PATH", bin().c_str(), 1);

  const platform::LoginItems items = Items();
  const platform::LoginItemSnapshot snap = items.Snapshot();
  ASSERT_EQ(snap.items.size(), 3u);
  for (const platform::LoginItem& item : snap.items) EXPECT_EQ(items.Hide(item), 0) << item.fileName;

  EXPECT_TRUE(items.Snapshot().items.empty());
  EXPECT_EQ(testenv::ReadFile(system() + "/sys.desktop"), systemText);
  // For a system-only entry the system text is copied whole, with Hidden=true inserted right after
  // the group header.
  EXPECT_EQ(testenv::ReadFile(user() + "/sys.desktop"),
            "[Desktop Entry]\nHidden=true\nType=Application\nName=Sys\nExec=tool\n[Other]\nHidden=false\n");
  // For a user file the existing Hidden line is rewritten in place as Hidden=true, and the other
  // lines and their order are kept.
  EXPECT_EQ(testenv::ReadFile(user() + "/mine.desktop"),
            "[Desktop Entry]\nType=Application\nName=Mine\nHidden=true\nExec=" + bin() + "/tool\n# kept\n");
  EXPECT_FALSE(fs::is_symlink(user() + "/linked.desktop"));
  EXPECT_EQ(testenv::ReadFile(shared), sharedText);

  // Nothing else was left in the folder (no temporary files).
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(user())) names.push_back(entry.path().filename().string());
  // directory_iterator gives no fixed order, so the names are sorted before comparing.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"linked.desktop", "mine.desktop", "sys.desktop"}));
}

TEST_F(LoginItemsTest, HidingCreatesAPrivateFolderAndRefusesBadNames) {
  WriteEntry(system() + "/sys.desktop", "Name=Sys\nExec=/nowhere\n");
  const platform::LoginItems items = Items();
  const platform::LoginItemSnapshot snap = items.Snapshot();
  ASSERT_EQ(snap.items.size(), 1u);
  // Hiding the only system entry has to create the user folder, which did not exist yet.
  ASSERT_EQ(items.Hide(snap.items[0]), 0);
  struct stat st;
  ASSERT_EQ(stat(user().c_str(), &st), 0);
  // Only the permission bits are compared, so the file-type bits in st_mode do not matter.
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  // Only fileName changes, and filePath still names the real system file, so EINVAL comes from the
  // name check: empty, "..", or not ending in ".desktop".
  platform::LoginItem bad = snap.items[0];
  for (const char* name : {"", "../escape.desktop", "sys.txt"}) {
    bad.fileName = name;
    EXPECT_EQ(items.Hide(bad), EINVAL) << name;
  }
  // A well-formed name whose file is gone yields ENOENT, not a new hidden copy.
  platform::LoginItem gone = snap.items[0];
  gone.fileName = "vanished.desktop";
  gone.filePath = system() + "/vanished.desktop";
  EXPECT_EQ(items.Hide(gone), ENOENT);
}

}  // namespace
