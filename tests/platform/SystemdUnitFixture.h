// systemd service units for tests, and a systemctl stand-in that answers
// from a fixture and records what it was asked.
#pragma once

#include <platform/SystemdUnits.h>

#include <optional>
#include <string>
#include <vector>

namespace testenv {

// Writes a service unit file (creating folders): [Unit] with the
// Description, [Service] with the ExecStart, [Install] with WantedBy and the
// Alias when given; an empty description or ExecStart is left out.
void WriteServiceUnit(const std::string& path, const std::string& description, const std::string& execStart,
                      const std::string& wantedBy = "default.target", const std::string& alias = {});

// Enables a unit of the fixture system root as an administrator does, with
// Debian's own systemctl working offline on that root (`systemctl
// --root=SYSROOT [--global] enable UNIT`): the links of its [Install]
// section (WantedBy, Alias) in /etc/systemd/system, or with global in
// /etc/systemd/user. Throws when it fails.
void EnableWithSystemctl(const std::string& sysroot, const std::string& unit, bool global);

class SystemctlStandIn;

// One service unit of each kind the launch-agents page tells apart, with its
// state in the stand-in:
//   <home>/.config/systemd/user   enabled.service ("Enabled one", enabled,
//                                 active), disabled.service (no Description,
//                                 "-/usr/bin/disabled", disabled), static.service
//                                 ("Started by a timer", static),
//                                 noexec.service ("No program", no ExecStart),
//                                 alias.service (a link to enabled.service),
//                                 worker@.service (a template)
//   /etc/systemd/user             everyone.service ("For everyone"), enabled
//                                 for all users with `systemctl --global`
//   /etc/systemd/system           daemon.service ("A daemon", enabled, active),
//                                 sysoff.service (no Description, disabled)
void WriteUnitsOfEveryKind(const std::string& home, const std::string& sysroot, SystemctlStandIn* systemctl);

// The script tests/platform/systemctl-stand-in installed as <folder>/systemctl,
// with an empty unit table, and $BREVOX_TOOL_DIR pointed at the folder for
// the life of the object (the old value back at its end). The folder is
// made when missing; give one only root can write when tests run as root
// (ToolRunner.h: root runs only tools no other user can replace).
class SystemctlStandIn {
 public:
  explicit SystemctlStandIn(const std::string& folder);
  ~SystemctlStandIn();
  SystemctlStandIn(const SystemctlStandIn&) = delete;
  SystemctlStandIn& operator=(const SystemctlStandIn&) = delete;

  // The state `show` reports for a unit of a scope from now on.
  void Set(platform::UnitScope scope, const std::string& unit, const std::string& unitFileState,
           const std::string& activeState);
  // Whether `systemctl --user` finds a user service manager (it does at first).
  void SetUserManagerRuns(bool runs);
  // Enabling or disabling this unit fails from now on.
  void Refuse(const std::string& unit);

  // Every argument vector the stand-in was run with, in order.
  std::vector<std::vector<std::string>> Calls() const;
  void ClearCalls();

 private:
  std::string m_folder;
  std::optional<std::string> m_oldToolDir;
};

}  // namespace testenv
