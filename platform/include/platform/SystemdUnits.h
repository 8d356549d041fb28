// The services that start by themselves on a Linux desktop: systemd's
// service units in the folders that the user, an administrator or the
// user's programs fill, read as systemd loads them (the unit file it finds
// first along its search path, then the drop-ins), with their state as
// systemctl reports it, and the systemctl runs that enable and disable
// them. The launch-agents page lists them beside the jobs of the launchd
// folders (LaunchAgents.h).
//
// Folders listed (all under HomeDir() or SysPath(), Settings.h):
//   $XDG_CONFIG_HOME/systemd/user, $XDG_DATA_HOME/systemd/user   user units
//   /etc/systemd/user     user units an administrator put there for everyone
//   /etc/systemd/system   system units
// A unit of the distribution's own folders (/usr/lib/systemd, /lib/systemd)
// or of the runtime ones (/run/systemd) is never listed; those folders are
// read only as systemd reads them for a listed unit: whether a file of the
// same name there comes first, and their drop-ins. The session's runtime
// folders ($XDG_RUNTIME_DIR/systemd: transient units, generators' output,
// runtime edits) are not read.
//
// systemctl is found as every tool is (ToolRunner.h: $BREVOX_TOOL_DIR, then
// $PATH) and run with an argument vector, never through a shell:
//   [--user] show --property=Id,UnitFileState,ActiveState -- UNIT...
//   [--user] enable --now -- UNIT      [--user] disable --now -- UNIT
//   --global disable -- UNIT           (root only: a user unit enabled for
//                                        everyone, by links in /etc/systemd/user)
// Thread-safe: nothing here keeps state.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ToolRunner.h"

namespace platform {

// Which service manager runs a unit: the user's own (systemctl --user) or
// the system's.
enum class UnitScope { User, System };

struct UnitFolder {
  std::string path;
  UnitScope scope = UnitScope::User;
};

// The unit folders, in the order the launch-agents page lists them (see
// above). For this process's own home the XDG variables count; for another
// home, the usual folders under it (LinuxPlaces.h).
std::vector<UnitFolder> SystemdUnitFolders(const std::string& home);

// The folder of SystemdUnitFolders(home) that holds this file directly;
// nothing for any other path.
std::optional<UnitFolder> UnitFolderOf(const std::string& unitFile, const std::string& home);

// Whether a file name is the name of a service unit systemd loads: at most
// 255 characters of letters, digits and ":-_.\", with at most one "@" that
// does not begin it, ending in ".service". Templates ("name@.service") are
// not units of their own and do not count.
bool IsServiceUnitName(const std::string& name);

// Full paths of the regular files of a unit folder whose names pass
// IsServiceUnitName, ordered by name. Links (aliases, masks to /dev/null),
// templates, folders ("*.wants", "*.requires", "*.d") and anything else are
// passed over. Empty when the folder cannot be listed.
std::vector<std::string> ServiceUnitFiles(const std::string& folder);

// systemd's unit search path of a scope, most important first
// (systemd.unit(5)), under HomeDir()/home and SysPath(), without the
// session's runtime folders:
//   user:   $XDG_CONFIG_HOME/systemd/user.control, $XDG_CONFIG_HOME/systemd/user,
//           $XDG_CONFIG_DIRS/systemd/user, /etc/systemd/user, /run/systemd/user,
//           $XDG_DATA_HOME/systemd/user, $XDG_DATA_DIRS/systemd/user,
//           /usr/local/lib/systemd/user, /usr/lib/systemd/user
//   system: /etc/systemd/system.control, /run/systemd/system.control,
//           /run/systemd/transient, /run/systemd/generator.early,
//           /etc/systemd/system, /etc/systemd/system.attached,
//           /run/systemd/system, /run/systemd/system.attached,
//           /run/systemd/generator, /usr/local/lib/systemd/system,
//           /lib/systemd/system, /usr/lib/systemd/system,
//           /run/systemd/generator.late
std::vector<std::string> SystemdSearchPath(UnitScope scope, const std::string& home);

// The names of a unit's own drop-in folders, as systemd looks for them in
// each folder of the search path: "NAME.d"; for an instance
// ("getty@tty1.service") then its template's ("getty@.service.d"); then
// those of its prefix up to the last dash, and so on up ("foo-bar-baz.service"
// gives "foo-bar-.service.d", then "foo-.service.d"; an instance's prefix
// keeps the instance, "a-@x.service").
std::vector<std::string> DropInFolderNames(const std::string& unit);

// The drop-in files that apply to a unit, in the order systemd applies them
// after the unit file: the "*.conf" files (not hidden) of its own drop-in
// folders in every folder of the search path, then of the type-wide
// "service.d" in every folder; of files of one name only the first found in
// that order counts (a same-named file of a folder earlier in the path, or
// of a unit's own folder, hides the later ones: an empty one or a link to
// /dev/null so takes a drop-in away); the files that count are applied in
// the order of their names, whichever folder holds them.
std::vector<std::string> UnitDropIns(const std::vector<std::string>& searchPath, const std::string& unit);

// What systemd finds first for a unit name along a search path.
struct UnitFileLookup {
  // The first entry of that name (a regular file or a link, not followed);
  // empty when no folder holds one.
  std::string path;
  // That entry masks the unit: a link to /dev/null, or an empty file.
  bool masked = false;
  // That entry is a link to another file (an alias, `systemctl link`).
  bool link = false;
};
UnitFileLookup FindUnitFile(const std::vector<std::string>& searchPath, const std::string& unit);

enum class UnitFileError {
  None,
  NoPermission,  // the file may not be read
  Unreadable,    // gone, not a regular file, or larger than kUnitFileMaxBytes
};

inline constexpr size_t kUnitFileMaxBytes = 1024 * 1024;

// What a unit file says about its service.
struct ServiceUnit {
  UnitFileError error = UnitFileError::None;
  std::string description;  // [Unit] Description; empty when none
  // The program its [Service] ExecStart runs (ExecStartProgram); empty when
  // the file names none.
  std::string program;
};

// Reads a unit file, then its drop-ins in order (UnitDropIns), as systemd
// does: a later Description replaces an earlier one, an ExecStart adds a
// command and an empty ExecStart= drops the ones before it. specifierHome
// replaces "%h" in ExecStart (the user's home for a user unit, "/root" for a
// system unit). A drop-in that is empty or a link to /dev/null adds nothing;
// one that cannot be read makes the unit's error that of its file (what the
// unit runs is then unknown).
ServiceUnit ReadServiceUnit(const std::string& path, const std::string& specifierHome,
                            const std::vector<std::string>& dropIns = {});
// The same from the texts of a unit file and its drop-ins, in order (error
// stays None).
ServiceUnit ParseServiceUnit(const std::string& text, const std::string& specifierHome,
                             const std::vector<std::string>& dropInTexts = {});

// The program of one ExecStart value: its first word once systemd's
// prefixes ("@", "-", ":", "+", "!", "|" in any combination) are dropped,
// unquoted ("..." or '...') with its backslash escapes undone, and "%h" and
// "%%" replaced. Empty for an empty value.
std::string ExecStartProgram(const std::string& value, const std::string& specifierHome);

// One unit's state as systemctl shows it; known is false when systemctl
// did not answer for it.
struct UnitState {
  bool known = false;
  std::string unitFileState;  // "enabled", "disabled", "static", "masked", ...
  std::string activeState;    // "active", "inactive", "failed", ...
};

// The states in the output of `systemctl show --property=Id,UnitFileState,
// ActiveState -- UNIT...` for those units, in their order: one block of
// "Key=value" lines per unit, blocks apart by an empty line, in the order of
// the arguments. When the count of blocks differs from the units', a unit
// takes the block whose Id is its name, and is not known without one.
std::vector<UnitState> ParseSystemctlShow(const std::string& output, const std::vector<std::string>& units);

// What a unit file state means for the page.
enum class UnitStanding {
  Enabled,         // enabled, enabled-runtime, linked, linked-runtime
  Disabled,        // disabled, masked, masked-runtime
  StartedByOther,  // static, indirect, generated: another unit starts it
  Unknown,         // anything else (empty, bad, alias, transient, ...)
};
UnitStanding StandingOf(const std::string& unitFileState);
// Whether an active state counts as running: active, activating, reloading.
bool IsRunningState(const std::string& activeState);

// The user units enabled for all users: the names of the entries of the
// "*.wants" and "*.requires" folders of /etc/systemd/user (under SysPath),
// the links `systemctl --global enable` makes there.
std::set<std::string> GloballyEnabledUserUnits();

// How a service manager answered the state query of its scope.
enum class ManagerAnswer {
  Answered,  // states known (also when there was nothing to ask)
  NoTool,    // systemctl is not installed
  Failed,    // it ran and failed: no such manager runs (no user session bus)
};

// One unit of the folders, with its state.
struct SystemdUnitRecord {
  // The unit file systemd loads (the first of its name along the search
  // path); for a masked unit, the unit file of the folders that the mask
  // hides.
  std::string path;
  std::string name;  // its unit name (the file name)
  UnitScope scope = UnitScope::User;
  // A user unit enabled for all users (GloballyEnabledUserUnits).
  bool enabledForEveryone = false;
  // A mask comes first along the search path: systemd starts nothing of it
  // (whatever systemctl did or did not say about its state).
  bool masked = false;
  ServiceUnit file;  // the unit file with its drop-ins
  UnitState state;   // not known when its scope's manager did not answer
};

struct SystemdUnitListing {
  // Each unit name of a scope once, in folder order, each folder by name;
  // a unit is listed under the folder of the file systemd loads for it (the
  // user's copy of a unit over the administrator's, the administrator's
  // over one in $XDG_DATA_HOME), and not at all when that file lies in a
  // folder that is not listed.
  std::vector<SystemdUnitRecord> units;
  ManagerAnswer user = ManagerAnswer::Answered;
  ManagerAnswer system = ManagerAnswer::Answered;
  // What systemctl said when a scope failed (standard error, shortened).
  std::string userFailure;
  std::string systemFailure;
};

// Reads the units of SystemdUnitFolders(home) as systemd loads them and asks
// each scope that has units for their states with one `systemctl show`
// (none for a scope without units). specifierHome of system units is
// "/root".
SystemdUnitListing ListSystemdUnits(const std::string& home);

// The argument vectors (after the tool's own name).
std::vector<std::string> SystemctlShowArguments(UnitScope scope, const std::vector<std::string>& units);
// Enables (true) or disables a unit and starts or stops it at once; with
// forEveryone (a user unit's links in /etc/systemd/user, for root only),
// `--global disable` (systemd starts and stops nothing for all users).
std::vector<std::string> SystemctlSwitchArguments(UnitScope scope, bool forEveryone, bool enable,
                                                  const std::string& unit);

inline constexpr const char* kSystemctlName = "systemctl";
// Enabling with --now waits for the start job; systemd's own default start
// time-out is 90 seconds.
inline constexpr int kSystemctlTimeoutMs = 120000;

// Runs systemctl with these arguments.
ToolResult RunSystemctl(const std::vector<std::string>& args);

}  // namespace platform
