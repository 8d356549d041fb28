// systemd service units: which files of the unit folders are units, what a
// unit file says, systemctl's `show` output, and the listing of a fixture
// home and system root with the states a systemctl stand-in reports.
#include <gtest/gtest.h>

#include <platform/Settings.h>
#include <platform/SystemdUnits.h>

#include <TestEnv.h>

#include "SystemdUnitFixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using platform::UnitScope;

TEST(SystemdUnitsTest, ServiceUnitNames) {
  const struct {
    const char* name;
    bool unit;
  } cases[] = {
      {"backup.service", true},
      {"org.example.Sync-2_x:y.service", true},
      {"getty@tty1.service", true},     // an instance of a template
      {"getty@.service", false},        // the template itself
      {"@x.service", false},
      {"a@b@c.service", false},
      {".service", false},
      {"backup.socket", false},
      {"backup.service.bak", false},
      {"with space.service", false},
      {"caf\xc3\xa9.service", false},  // systemd takes ASCII names only
      {"-leading-dash.service", true},   // a valid name, so its vectors put "--" first
  };
  // IsServiceUnitName takes the bare file name, not a path; each case's name is streamed into the
  // failure message so a mismatch shows which one broke.
  for (const auto& c : cases) EXPECT_EQ(platform::IsServiceUnitName(c.name), c.unit) << c.name;
  // Length bound worked out: 247 letters plus ".service" (8 characters) make 255 characters and
  // are accepted, while 248 plus 8 make 256 and are refused, so 255 is the longest name that
  // counts as a unit.
  EXPECT_TRUE(platform::IsServiceUnitName(std::string(247, 'a') + ".service"));
  EXPECT_FALSE(platform::IsServiceUnitName(std::string(248, 'a') + ".service"));
}

// Only regular service files are records; whatever systemctl itself links
// into a folder (aliases, WantedBy folders) and masks are passed over.
TEST(SystemdUnitsTest, OnlyRegularServiceFilesOfAFolder) {
  // FixtureEnv supplies a scratch system root, so the /etc/systemd paths below live under
  // env.sysroot() and not on the real system.
  testenv::FixtureEnv env;
  const std::string system = env.sysroot() + "/etc/systemd/system";
  // The fifth argument names an alias; after enabling, it exists as a symlink (checked below),
  // which is exactly what the listing must skip.
  testenv::WriteServiceUnit(system + "/backup.service", "Backup", "/usr/bin/backup", "multi-user.target",
                            "nightly-backup.service");
  // Enabling through the fixture's systemctl creates the alias and the multi-user.target.wants
  // link; both asserts after it make sure these links really exist before their exclusion is
  // checked.
  testenv::EnableWithSystemctl(env.sysroot(), "backup.service", false);
  ASSERT_TRUE(fs::is_symlink(system + "/nightly-backup.service"));
  ASSERT_TRUE(fs::is_symlink(system + "/multi-user.target.wants/backup.service"));
  // A template (nothing between '@' and the suffix) is a regular file but fails IsServiceUnitName,
  // so it is not returned.
  testenv::WriteServiceUnit(system + "/getty@.service", "Getty", "/sbin/agetty %I");
  // An instance name with a filled-in '@' part is an ordinary unit file and is returned.
  testenv::WriteServiceUnit(system + "/getty@tty9.service", "Getty on tty9", "/sbin/agetty tty9");
  // A drop-in lies inside backup.service.d, a subfolder, so it is not among the folder's direct
  // entries.
  testenv::WriteServiceUnit(system + "/backup.service.d/override.conf", "", "/usr/bin/other");
  testenv::WriteFile(system + "/backup.timer", "[Timer]\nOnCalendar=daily\n");
  testenv::WriteFile(system + "/README", "notes\n");
  // A link to /dev/null is a mask: it carries a unit name but is not a regular file, so it is left
  // out.
  fs::create_symlink("/dev/null", system + "/masked.service");
  // A directory with a unit-like name is passed over too; only regular files count.
  fs::create_directories(system + "/folder.service");
  // Of all the entries above, only the two regular, validly named service files come back, as full
  // paths and in this order.
  EXPECT_EQ(platform::ServiceUnitFiles(system),
            (std::vector<std::string>{system + "/backup.service", system + "/getty@tty9.service"}));
  // A trailing slash on the folder yields the same paths, so no doubled slash appears in the
  // results.
  EXPECT_EQ(platform::ServiceUnitFiles(system + "/"), platform::ServiceUnitFiles(system));
  // A folder that does not exist gives an empty list rather than a failure.
  EXPECT_TRUE(platform::ServiceUnitFiles(env.sysroot() + "/missing").empty());
}

TEST(SystemdUnitsTest, WhatAUnitFileSays) {
  // Each case gives the text, the expected Description of [Unit] and the expected program, meaning
  // the first word of ExecStart in [Service] after its prefix characters are stripped, quotes and
  // \s undone, and specifiers expanded.
  const struct {
    const char* what;
    const char* text;
    const char* description;
    const char* program;
  } cases[] = {
      {"plain", "[Unit]\nDescription=Backup\n[Service]\nExecStart=/usr/bin/backup --quiet\n", "Backup",
       "/usr/bin/backup"},
      {"no ExecStart", "[Unit]\nDescription=Nothing\n[Service]\nType=oneshot\nExecStop=/bin/true\n", "Nothing", ""},
      {"ExecStart outside [Service]", "[Unit]\nExecStart=/bin/a\n[Install]\nExecStart=/bin/b\n", "", ""},
      {"Description outside [Unit]", "[Service]\nDescription=No\nExecStart=/bin/a\n", "", "/bin/a"},
      {"prefixes", "[Service]\nExecStart=-@+!/usr/lib/x/helper helper-name --flag\n", "", "/usr/lib/x/helper"},
      {"prefix and blank", "[Service]\nExecStart=:  /opt/tool\n", "", "/opt/tool"},
      {"quoted", "[Service]\nExecStart=\"/opt/My App/run\" --x\n", "", "/opt/My App/run"},
      {"escaped blank", "[Service]\nExecStart=/opt/My\\sApp/run\n", "", "/opt/My App/run"},
      {"specifiers", "[Service]\nExecStart=%h/.local/bin/sync%%d\n", "", "/home/u/.local/bin/sync%d"},
      {"continued", "[Unit]\nDescription=Two \\\n  lines\n[Service]\nExecStart=\\\n# a comment\n /bin/cont\n",
       "Two lines", "/bin/cont"},
      {"several, the first runs", "[Service]\nExecStart=/bin/one\nExecStart=/bin/two\n", "", "/bin/one"},
      {"emptied, then set", "[Service]\nExecStart=/bin/one\nExecStart=\nExecStart=/bin/two\n", "", "/bin/two"},
      {"emptied", "[Service]\nExecStart=/bin/one\nExecStart=\n", "", ""},
      {"comments and blanks", "# c\n; c\n[Unit]\n  Description = Spaced  \r\n[Service]\n;ExecStart=/bin/no\n"
                              "ExecStart = /bin/yes\n", "Spaced", "/bin/yes"},
      {"the last Description", "[Unit]\nDescription=One\nDescription=Two\n", "Two", ""},
      {"not a unit file", "\x7f" "ELF\x01\x02", "", ""},
  };
  for (const auto& c : cases) {
    // "/home/u" is the home that %h expands to; in "%h/.local/bin/sync%%d", %h becomes "/home/u"
    // and %% becomes a single %, giving "/home/u/.local/bin/sync%d".
    const platform::ServiceUnit unit = platform::ParseServiceUnit(c.text, "/home/u");
    // Parsing text never sets an error, even for binary content with no sections; errors come only
    // from reading files (see ReadServiceUnit below), while malformed text just leaves the fields
    // empty.
    EXPECT_EQ(unit.error, platform::UnitFileError::None) << c.what;
    EXPECT_EQ(unit.description, c.description) << c.what;
    EXPECT_EQ(unit.program, c.program) << c.what;
  }
}

TEST(SystemdUnitsTest, UnitFilesThatCannotBeRead) {
  testenv::TempDir tmp;
  // A missing file reports Unreadable, the same kind as the FIFO and the oversized file below;
  // only a permission refusal is told apart.
  EXPECT_EQ(platform::ReadServiceUnit(tmp.path() + "/gone.service", "/h").error, platform::UnitFileError::Unreadable);
  const std::string fifo = tmp.path() + "/fifo.service";
  // A FIFO with no writer would block a plain open-and-read; ReadServiceUnit must return
  // Unreadable for it instead of hanging the test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  EXPECT_EQ(platform::ReadServiceUnit(fifo, "/h").error, platform::UnitFileError::Unreadable);
  const std::string big = tmp.path() + "/big.service";
  // The file is kUnitFileMaxBytes of comment characters plus the header, so it exceeds the limit;
  // the cap applies to the whole file even though its ExecStart comes first.
  testenv::WriteFile(big, "[Service]\nExecStart=/bin/x\n" + std::string(platform::kUnitFileMaxBytes, '#'));
  EXPECT_EQ(platform::ReadServiceUnit(big, "/h").error, platform::UnitFileError::Unreadable);
  // Root passes permission checks on any file, so the NoPermission case can only be produced for
  // an unprivileged user.
  if (geteuid() != 0) {  // root reads any file
    const std::string locked = tmp.path() + "/locked.service";
    testenv::WriteServiceUnit(locked, "Locked", "/bin/x");
    // With all permission bits cleared, the open is refused, and the result is NoPermission rather
    // than Unreadable.
    fs::permissions(locked, fs::perms::none);
    EXPECT_EQ(platform::ReadServiceUnit(locked, "/h").error, platform::UnitFileError::NoPermission);
  }
}

TEST(SystemdUnitsTest, ShowOutputByPositionElseById) {
  // Three blocks separated by blank lines; the second has an empty UnitFileState and lists its
  // keys in a different order, so values are matched by key and not by line position.
  const std::string output =
      "Id=a.service\nActiveState=active\nUnitFileState=enabled\n\n"
      "Id=b.service\nUnitFileState=\nActiveState=inactive\n\n"
      "Id=real.service\nActiveState=failed\nUnitFileState=static\n";
  // One block per unit, in order: an alias is answered under its real Id.
  std::vector<platform::UnitState> states =
      platform::ParseSystemctlShow(output, {"a.service", "b.service", "alias.service"});
  // There is one state per requested unit; because the three blocks match the three names one for
  // one, the third takes real.service's block even though its Id differs from alias.service.
  ASSERT_EQ(states.size(), 3u);
  EXPECT_TRUE(states[0].known);
  EXPECT_EQ(states[0].unitFileState, "enabled");
  EXPECT_EQ(states[0].activeState, "active");
  EXPECT_TRUE(states[1].known);
  // An empty UnitFileState is kept as empty, while the unit still counts as known.
  EXPECT_EQ(states[1].unitFileState, "");
  EXPECT_EQ(states[1].activeState, "inactive");
  EXPECT_EQ(states[2].unitFileState, "static");
  // Blocks that do not match the units one for one: by Id only.
  states = platform::ParseSystemctlShow(output, {"b.service", "c.service"});
  ASSERT_EQ(states.size(), 2u);
  EXPECT_TRUE(states[0].known);
  EXPECT_EQ(states[0].activeState, "inactive");
  EXPECT_FALSE(states[1].known);
  // Empty output still yields one entry per requested name, each marked unknown.
  EXPECT_FALSE(platform::ParseSystemctlShow("", {"a.service"})[0].known);
}

TEST(SystemdUnitsTest, StandingsOfUnitFileStates) {
  using platform::UnitStanding;
  const struct {
    const char* state;
    UnitStanding standing;
  } cases[] = {
      {"enabled", UnitStanding::Enabled},         {"enabled-runtime", UnitStanding::Enabled},
      {"linked", UnitStanding::Enabled},          {"linked-runtime", UnitStanding::Enabled},
      {"disabled", UnitStanding::Disabled},       {"masked", UnitStanding::Disabled},
      {"masked-runtime", UnitStanding::Disabled}, {"static", UnitStanding::StartedByOther},
      {"indirect", UnitStanding::StartedByOther}, {"generated", UnitStanding::StartedByOther},
      {"alias", UnitStanding::Unknown},           {"transient", UnitStanding::Unknown},
      {"bad", UnitStanding::Unknown},             {"", UnitStanding::Unknown},
      {"Enabled", UnitStanding::Unknown},
  };
  // The mapping is case-sensitive ("Enabled" is Unknown), and states such as alias, transient or
  // any unlisted word also fall to Unknown.
  for (const auto& c : cases) EXPECT_EQ(platform::StandingOf(c.state), c.standing) << c.state;
  // Only active, activating and reloading count as running; deactivating, failed and an empty
  // state do not.
  for (const char* running : {"active", "activating", "reloading"}) EXPECT_TRUE(platform::IsRunningState(running));
  for (const char* stopped : {"inactive", "failed", "deactivating", ""}) EXPECT_FALSE(platform::IsRunningState(stopped));
}

TEST(SystemdUnitsTest, ArgumentVectors) {
  // User scope adds "--user", system scope adds no scope flag; "--" always comes before the names,
  // so a name starting with a dash is not read as an option.
  EXPECT_EQ(platform::SystemctlShowArguments(UnitScope::User, {"a.service", "b.service"}),
            (std::vector<std::string>{"--user", "show", "--property=Id,UnitFileState,ActiveState", "--", "a.service",
                                      "b.service"}));
  EXPECT_EQ(platform::SystemctlShowArguments(UnitScope::System, {"c.service"}),
            (std::vector<std::string>{"show", "--property=Id,UnitFileState,ActiveState", "--", "c.service"}));
  // Each row is scope, the for-everyone flag, enable or disable, and the exact argument vector
  // expected.
  const struct {
    UnitScope scope;
    bool forEveryone;
    bool enable;
    std::vector<std::string> args;
  } cases[] = {
      {UnitScope::User, false, true, {"--user", "enable", "--now", "--", "-x.service"}},
      {UnitScope::User, false, false, {"--user", "disable", "--now", "--", "-x.service"}},
      {UnitScope::System, false, true, {"enable", "--now", "--", "-x.service"}},
      {UnitScope::System, false, false, {"disable", "--now", "--", "-x.service"}},
      {UnitScope::User, true, false, {"--global", "disable", "--", "-x.service"}},
      {UnitScope::User, true, true, {"--global", "enable", "--", "-x.service"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::SystemctlSwitchArguments(c.scope, c.forEveryone, c.enable, "-x.service"), c.args);
}

TEST(SystemdUnitsTest, FoldersAndTheFolderOfAUnitFile) {
  testenv::FixtureEnv env;
  const std::vector<platform::UnitFolder> folders = platform::SystemdUnitFolders(env.home());
  // Exactly four folders, in this order: the user's config folder, the user's data folder, then
  // the administrator's user and system folders; the distribution and runtime folders are not
  // among them.
  ASSERT_EQ(folders.size(), 4u);
  const std::pair<std::string, UnitScope> expected[] = {
      {env.home() + "/.config/systemd/user", UnitScope::User},
      {env.home() + "/.local/share/systemd/user", UnitScope::User},
      {env.sysroot() + "/etc/systemd/user", UnitScope::User},
      {env.sysroot() + "/etc/systemd/system", UnitScope::System},
  };
  for (size_t i = 0; i < folders.size(); ++i) {
    EXPECT_EQ(folders[i].path, expected[i].first);
    EXPECT_EQ(folders[i].scope, expected[i].second) << folders[i].path;
  }
  const std::string system = env.sysroot() + "/etc/systemd/system";
  // UnitFolderOf returns something testable as a boolean with ->scope, empty when the path is not
  // directly inside one of the four folders.
  ASSERT_TRUE(platform::UnitFolderOf(system + "/a.service", env.home()));
  EXPECT_EQ(platform::UnitFolderOf(system + "/a.service", env.home())->scope, UnitScope::System);
  EXPECT_EQ(platform::UnitFolderOf(env.home() + "/.local/share/systemd/user/a.service", env.home())->scope,
            UnitScope::User);
  // Refused: a file in a .wants subfolder, the folder itself, a path going through "..", which is
  // not normalised, a distribution folder, and an unrelated path.
  for (const std::string& other :
       {system + "/multi-user.target.wants/a.service", system, system + "/../system/a.service",
        env.sysroot() + "/usr/lib/systemd/system/a.service", env.home() + "/Library/LaunchAgents/a.plist"})
    EXPECT_FALSE(platform::UnitFolderOf(other, env.home())) << other;
}

class SystemdListingTest : public ::testing::Test {
 protected:
  std::string UserConfig() const { return m_env.home() + "/.config/systemd/user"; }
  std::string UserData() const { return m_env.home() + "/.local/share/systemd/user"; }
  std::string EtcUser() const { return m_env.sysroot() + "/etc/systemd/user"; }
  std::string EtcSystem() const { return m_env.sysroot() + "/etc/systemd/system"; }

  testenv::FixtureEnv m_env;
  // Members are initialised in declaration order, so m_env exists before m_systemctl asks it for
  // root(); swapping the two declarations would read an unbuilt fixture.
  testenv::SystemctlStandIn m_systemctl{m_env.root() + "/tools"};
};

TEST_F(SystemdListingTest, EveryFolderWithOneShowPerScope) {
  testenv::WriteServiceUnit(UserConfig() + "/sync.service", "File sync", "%h/bin/sync");
  testenv::WriteServiceUnit(UserData() + "/indexer.service", "", "/usr/bin/indexer");
  testenv::WriteServiceUnit(EtcUser() + "/agent.service", "Agent", "/usr/bin/agent");
  // Enabled by the fixture's systemctl with the flag set, agent.service is expected below with
  // enabledForEveryone true.
  testenv::EnableWithSystemctl(m_env.sysroot(), "agent.service", true);
  testenv::WriteServiceUnit(EtcSystem() + "/backup.service", "Backup", "/usr/bin/backup");
  // Never the distribution's or the runtime's folders.
  for (const char* folder : {"/usr/lib/systemd/user", "/lib/systemd/system", "/run/systemd/system"})
    testenv::WriteServiceUnit(m_env.sysroot() + folder + "/distro.service", "Distro", "/bin/distro");
  m_systemctl.Set(UnitScope::User, "sync.service", "enabled", "active");
  m_systemctl.Set(UnitScope::User, "agent.service", "enabled", "inactive");
  m_systemctl.Set(UnitScope::System, "backup.service", "disabled", "inactive");

  const platform::SystemdUnitListing listing = platform::ListSystemdUnits(m_env.home());
  EXPECT_EQ(listing.user, platform::ManagerAnswer::Answered);
  EXPECT_EQ(listing.system, platform::ManagerAnswer::Answered);
  const struct {
    std::string path;
    UnitScope scope;
    bool forEveryone;
    const char* description;
    std::string program;
    const char* fileState;
  } expected[] = {
      {UserConfig() + "/sync.service", UnitScope::User, false, "File sync", m_env.home() + "/bin/sync", "enabled"},
      {UserData() + "/indexer.service", UnitScope::User, false, "", "/usr/bin/indexer", ""},
      {EtcUser() + "/agent.service", UnitScope::User, true, "Agent", "/usr/bin/agent", "enabled"},
      {EtcSystem() + "/backup.service", UnitScope::System, false, "Backup", "/usr/bin/backup", "disabled"},
  };
  // The records follow folder order: user config, user data, administrator's user folder, then the
  // system folder.
  ASSERT_EQ(listing.units.size(), std::size(expected));
  for (size_t i = 0; i < listing.units.size(); ++i) {
    const platform::SystemdUnitRecord& unit = listing.units[i];
    EXPECT_EQ(unit.path, expected[i].path);
    // The record name is the last path component.
    EXPECT_EQ(unit.name, expected[i].path.substr(expected[i].path.rfind('/') + 1));
    EXPECT_EQ(unit.scope, expected[i].scope) << unit.path;
    EXPECT_EQ(unit.enabledForEveryone, expected[i].forEveryone) << unit.path;
    EXPECT_FALSE(unit.masked) << unit.path;
    EXPECT_EQ(unit.file.description, expected[i].description) << unit.path;
    // "%h/bin/sync" is expanded with the listing's home, giving home + "/bin/sync".
    EXPECT_EQ(unit.file.program, expected[i].program) << unit.path;
    EXPECT_TRUE(unit.state.known) << unit.path;
    EXPECT_EQ(unit.state.unitFileState, expected[i].fileState) << unit.path;
  }
  // One run per scope, each unit name once.
  EXPECT_EQ(m_systemctl.Calls(),
            (std::vector<std::vector<std::string>>{
                {"--user", "show", "--property=Id,UnitFileState,ActiveState", "--", "sync.service", "indexer.service",
                 "agent.service"},
                {"show", "--property=Id,UnitFileState,ActiveState", "--", "backup.service"}}));
}

// A unit name is one unit, listed once from the file systemd loads: the
// first of its name along systemd's search path, where the user's own
// folder comes before the administrator's, and the administrator's before
// $XDG_DATA_HOME. One that a runtime file of the same name hides is not
// listed at all, while a distribution's file after it changes nothing.
TEST_F(SystemdListingTest, EachUnitOnceFromTheFileSystemdLoads) {
  // Three copies of sync.service: the user's config one loads first, so the other two are not
  // listed.
  testenv::WriteServiceUnit(UserConfig() + "/sync.service", "My sync", "/home/bin/my-sync");
  testenv::WriteServiceUnit(EtcUser() + "/sync.service", "Sync for everyone", "/usr/bin/sync");
  testenv::WriteServiceUnit(UserData() + "/sync.service", "Packaged sync", "/opt/sync");
  testenv::WriteServiceUnit(UserData() + "/notes.service", "Notes of an application", "/opt/notes");
  // notes.service in the administrator's folder precedes the user-data copy on the search path, so
  // the administrator's file is the one listed.
  testenv::WriteServiceUnit(EtcUser() + "/notes.service", "Notes, as the administrator has it", "/usr/bin/notes");
  testenv::WriteServiceUnit(UserData() + "/hidden.service", "Hidden", "/opt/hidden");
  // A runtime file under /run comes earlier on the search path, so hidden.service loads from a
  // folder that is not listed and drops out entirely.
  testenv::WriteServiceUnit(m_env.sysroot() + "/run/systemd/user/hidden.service", "Runtime", "/run/hidden");
  testenv::WriteServiceUnit(UserData() + "/packaged.service", "Packaged", "/opt/packaged");
  // The distribution's file comes after the user-data folder, so packaged.service is still listed
  // from user data.
  testenv::WriteServiceUnit(m_env.sysroot() + "/usr/lib/systemd/user/packaged.service", "Distro", "/usr/bin/p");
  const platform::SystemdUnitListing listing = platform::ListSystemdUnits(m_env.home());
  std::vector<std::pair<std::string, std::string>> rows;
  for (const platform::SystemdUnitRecord& unit : listing.units) rows.emplace_back(unit.path, unit.file.description);
  // Records come in folder order (user config, user data, administrator) and not search-path
  // order, which is why notes.service comes last.
  EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>>{
                      {UserConfig() + "/sync.service", "My sync"},
                      {UserData() + "/packaged.service", "Packaged"},
                      {EtcUser() + "/notes.service", "Notes, as the administrator has it"}}));
  // The show run names only the listed units; hidden.service is not queried.
  EXPECT_EQ(m_systemctl.Calls(),
            (std::vector<std::vector<std::string>>{{"--user", "show", "--property=Id,UnitFileState,ActiveState", "--",
                                                    "sync.service", "packaged.service", "notes.service"}}));
}

// A mask (a link to /dev/null, or an empty file) first along the path makes
// the unit masked: it is listed from the unit file the mask hides, marked.
// A mask alone, over none of the listed folders' files, lists nothing.
TEST_F(SystemdListingTest, AMaskedUnitIsListedAsMasked) {
  // create_symlink does not create parent folders, so the user config folder must exist before the
  // mask link is made.
  fs::create_directories(UserConfig());
  testenv::WriteServiceUnit(UserData() + "/linked-mask.service", "Masked by a link", "/opt/a");
  // This link masks the user-data file of the same name, which sits later on the path.
  fs::create_symlink("/dev/null", UserConfig() + "/linked-mask.service");
  testenv::WriteServiceUnit(EtcUser() + "/empty-mask.service", "Masked by an empty file", "/opt/b");
  // An empty file masks in the same way as the link.
  testenv::WriteFile(UserConfig() + "/empty-mask.service", "");
  // This mask hides only a distribution file that lies in no listed folder, so nothing is listed
  // for it.
  fs::create_symlink("/dev/null", UserConfig() + "/distro-only.service");
  testenv::WriteServiceUnit(m_env.sysroot() + "/usr/lib/systemd/user/distro-only.service", "Distro", "/bin/d");
  const platform::SystemdUnitListing listing = platform::ListSystemdUnits(m_env.home());
  // Only the two masked units with a listed file beneath them appear.
  ASSERT_EQ(listing.units.size(), 2u);
  EXPECT_EQ(listing.units[0].path, UserData() + "/linked-mask.service");
  EXPECT_EQ(listing.units[1].path, EtcUser() + "/empty-mask.service");
  for (const platform::SystemdUnitRecord& unit : listing.units) {
    EXPECT_TRUE(unit.masked) << unit.path;
    // Each record is read from the hidden unit file, not the mask, so its program is filled in.
    EXPECT_FALSE(unit.file.program.empty()) << unit.path;
  }
}

TEST_F(SystemdListingTest, WithoutAUserManagerSystemUnitsStillHaveTheirState) {
  testenv::WriteServiceUnit(UserConfig() + "/sync.service", "File sync", "/usr/bin/sync");
  testenv::WriteServiceUnit(EtcSystem() + "/backup.service", "Backup", "/usr/bin/backup");
  m_systemctl.Set(UnitScope::User, "sync.service", "enabled", "active");
  m_systemctl.Set(UnitScope::System, "backup.service", "enabled", "active");
  m_systemctl.SetUserManagerRuns(false);
  const platform::SystemdUnitListing listing = platform::ListSystemdUnits(m_env.home());
  EXPECT_EQ(listing.user, platform::ManagerAnswer::Failed);
  // The user manager's failure text is kept in userFailure, while the system run still succeeds.
  EXPECT_EQ(listing.userFailure, "Failed to connect to bus: No medium found");
  EXPECT_EQ(listing.system, platform::ManagerAnswer::Answered);
  ASSERT_EQ(listing.units.size(), 2u);
  // The user unit is listed, but its state is unknown; the system unit keeps the state reported by
  // systemctl.
  EXPECT_FALSE(listing.units[0].state.known);
  EXPECT_TRUE(listing.units[1].state.known);
  EXPECT_EQ(listing.units[1].state.unitFileState, "enabled");
}

// ExecStart and Description as systemd reads them: the unit file, then the
// drop-ins of its own folders and of the type-wide service.d in every folder
// of the search path, in the order of their file names; a same-named file of
// an earlier folder (or of a unit's own folder before service.d) hides the
// later ones, an empty one or a link to /dev/null so takes one away.
TEST_F(SystemdListingTest, DropInsApplyAsSystemdAppliesThem) {
  const std::string sys = m_env.sysroot();
  // ExecStart in a drop-in alone.
  testenv::WriteFile(UserConfig() + "/sync.service", "[Unit]\nDescription=Sync\n[Install]\nWantedBy=default.target\n");
  // ExecStart exists only in the drop-in; "%h" expands to home and "--watch" is dropped, as only
  // the first word is the program.
  testenv::WriteFile(UserConfig() + "/sync.service.d/exec.conf", "[Service]\nExecStart=%h/bin/sync --watch\n");
  // Reset and set again in a later file; a Description of the drop-ins.
  testenv::WriteServiceUnit(EtcSystem() + "/backup.service", "Backup", "/usr/bin/backup-old");
  // Order by file name across folders: 10-reset empties ExecStart, then 20-new in the distribution
  // folder sets backup-new and a new Description.
  testenv::WriteFile(EtcSystem() + "/backup.service.d/10-reset.conf", "[Service]\nExecStart=\n");
  testenv::WriteFile(sys + "/usr/lib/systemd/system/backup.service.d/20-new.conf",
                     "[Unit]\nDescription=Backup, newer\n[Service]\nExecStart=/usr/bin/backup-new\n");
  // The same name in an earlier folder hides the later file; a link to
  // /dev/null hides one without a word of its own.
  testenv::WriteFile(sys + "/usr/lib/systemd/system/backup.service.d/30-exec.conf",
                     "[Service]\nExecStart=\nExecStart=/usr/bin/from-distro\n");
  testenv::WriteFile(sys + "/run/systemd/system/backup.service.d/30-exec.conf", "[Unit]\nDescription=Runtime\n");
  // The drop-in folder must exist before create_symlink can place the mask link inside it.
  fs::create_directories(EtcSystem() + "/backup.service.d");
  fs::create_symlink("/dev/null", EtcSystem() + "/backup.service.d/30-exec.conf");
  // Type-wide drop-ins come after a unit's own, and a unit's own file of
  // the same name hides them.
  testenv::WriteFile(sys + "/usr/lib/systemd/system/service.d/40-all.conf", "[Unit]\nDescription=Every service\n");
  // This type-wide 20-new.conf shares its name with backup's own 20-new.conf, which comes first
  // and hides it, so "Never read" never appears.
  testenv::WriteFile(sys + "/etc/systemd/system/service.d/20-new.conf", "[Unit]\nDescription=Never read\n");
  // A prefix drop-in up to a dash.
  testenv::WriteServiceUnit(EtcSystem() + "/app-helper.service", "Helper", "");
  testenv::WriteFile(sys + "/etc/systemd/system/app-.service.d/exec.conf", "[Service]\nExecStart=/opt/app/helper\n");
  // Files that are no drop-ins: hidden, other suffixes, folders.
  testenv::WriteFile(UserConfig() + "/sync.service.d/.hidden.conf", "[Service]\nExecStart=\n");
  testenv::WriteFile(UserConfig() + "/sync.service.d/notes.txt", "[Service]\nExecStart=\n");
  fs::create_directories(UserConfig() + "/sync.service.d/folder.conf");

  const platform::SystemdUnitListing listing = platform::ListSystemdUnits(m_env.home());
  // System units come after user units; within the system folder, app-helper precedes backup.
  ASSERT_EQ(listing.units.size(), 3u);
  EXPECT_EQ(listing.units[0].name, "sync.service");
  EXPECT_EQ(listing.units[0].file.program, m_env.home() + "/bin/sync");
  EXPECT_EQ(listing.units[1].name, "app-helper.service");
  EXPECT_EQ(listing.units[1].file.program, "/opt/app/helper");
  EXPECT_EQ(listing.units[1].file.description, "Every service");
  EXPECT_EQ(listing.units[2].name, "backup.service");
  // Worked through: backup-old, then emptied by 10-reset, then backup-new from 20-new; 30-exec is
  // the empty link, so backup-new remains, and 40-all makes the Description "Every service".
  EXPECT_EQ(listing.units[2].file.program, "/usr/bin/backup-new");
  EXPECT_EQ(listing.units[2].file.description, "Every service");
  // UnitDropIns returns the winning file for each name, sorted by name, including the /dev/null
  // link for 30-exec and no other copy of 20-new.
  EXPECT_EQ(platform::UnitDropIns(platform::SystemdSearchPath(UnitScope::System, m_env.home()), "backup.service"),
            (std::vector<std::string>{EtcSystem() + "/backup.service.d/10-reset.conf",
                                      sys + "/usr/lib/systemd/system/backup.service.d/20-new.conf",
                                      EtcSystem() + "/backup.service.d/30-exec.conf",
                                      sys + "/usr/lib/systemd/system/service.d/40-all.conf"}));
}

TEST(SystemdUnitsTest, DropInFolderNames) {
  const struct {
    const char* unit;
    std::vector<std::string> folders;
  } cases[] = {
      {"backup.service", {"backup.service.d"}},
      {"foo-bar-baz.service", {"foo-bar-baz.service.d", "foo-bar-.service.d", "foo-.service.d"}},
      {"getty@tty1.service", {"getty@tty1.service.d", "getty@.service.d"}},
      {"a-b@x.service",
       {"a-b@x.service.d", "a-b@.service.d", "a-.service.d", "a-@x.service.d", "a-@.service.d"}},
      {"-lead.service", {"-lead.service.d"}},
      {"trailing-.service", {"trailing-.service.d"}},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::DropInFolderNames(c.unit), c.folders) << c.unit;
}

TEST(SystemdUnitsTest, ADropInThatCannotBeReadLeavesTheProgramUnknown) {
  testenv::TempDir tmp;
  const std::string unit = tmp.path() + "/x.service";
  testenv::WriteServiceUnit(unit, "X", "/bin/x");
  const std::string fifo = tmp.path() + "/x.service.d/fifo.conf";
  fs::create_directories(tmp.path() + "/x.service.d");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // One drop-in that cannot be read makes the whole unit Unreadable rather than giving a program
  // that may be wrong.
  EXPECT_EQ(platform::ReadServiceUnit(unit, "/h", {fifo}).error, platform::UnitFileError::Unreadable);
  // The same unit with an empty drop-in list reads its own ExecStart as usual.
  EXPECT_EQ(platform::ReadServiceUnit(unit, "/h", {}).program, "/bin/x");
}

TEST_F(SystemdListingTest, NoUnitsNoRun) {
  // A .wants folder, a mask with no file beneath it, and a template: none of these is a unit to
  // list.
  testenv::MakeDirs(UserConfig() + "/default.target.wants");
  fs::create_symlink("/dev/null", UserConfig() + "/masked.service");
  testenv::WriteServiceUnit(EtcSystem() + "/template@.service", "Template", "/bin/t");
  const platform::SystemdUnitListing listing = platform::ListSystemdUnits(m_env.home());
  // With no units, no systemctl call is made, yet both managers still count as Answered rather
  // than failed.
  EXPECT_TRUE(listing.units.empty());
  EXPECT_EQ(listing.user, platform::ManagerAnswer::Answered);
  EXPECT_EQ(listing.system, platform::ManagerAnswer::Answered);
  EXPECT_TRUE(m_systemctl.Calls().empty());
}

}  // namespace
