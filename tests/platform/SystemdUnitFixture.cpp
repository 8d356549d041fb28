#include "SystemdUnitFixture.h"

#include <TestEnv.h>
#include <platform/TextFileIo.h>
#include <platform/ToolRunner.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace testenv {

// With description "A", execStart "/x" and the defaults, the text is
// "[Unit]\nDescription=A\n\n[Service]\nType=simple\nExecStart=/x\n\n[Install]\nWantedBy=default.target\n";
// an empty alias adds no line.
void WriteServiceUnit(const std::string& path, const std::string& description, const std::string& execStart,
                      const std::string& wantedBy, const std::string& alias) {
  std::string text = "[Unit]\n";
  if (!description.empty()) text += "Description=" + description + "\n";
  text += "\n[Service]\nType=simple\n";
  // Each snapshot item's display name, in file order, so a test can compare the parsed items
  // against one vector.
  if (!execStart.empty()) text += "ExecStart=" + execStart + "\n";
  text += "\n[Install]\nWantedBy=" + wantedBy + "\n";
  if (!alias.empty()) text += "Alias=" + alias + "\n";
  WriteFile(path, text);
}

void EnableWithSystemctl(const std::string& sysroot, const std::string& unit, bool global) {
  // Debian's own, whatever PATH the test has set ($BREVOX_TOOL_DIR may name
  // the stand-in, which only RunTool looks at).
  int status = -1;
  // The fixed PATH reaches the system's systemctl even when the test's PATH would find another,
  // and 2>&1 puts its error text into the exception message.
  const std::string output = RunCommand("PATH=/usr/sbin:/usr/bin:/sbin:/bin systemctl --root='" + sysroot + "'" +
                                            (global ? " --global" : "") +
                                            " enable '" + unit + "' 2>&1",
                                        &status);
  if (status != 0) throw std::runtime_error("systemctl enable " + unit + " failed: " + output);
}

void WriteUnitsOfEveryKind(const std::string& home, const std::string& sysroot, SystemctlStandIn* systemctl) {
  using platform::UnitScope;
  const std::string user = home + "/.config/systemd/user";
  WriteServiceUnit(user + "/enabled.service", "Enabled one", "/usr/bin/enabled --daemon");
  WriteServiceUnit(user + "/disabled.service", "", "-/usr/bin/disabled");
  WriteServiceUnit(user + "/static.service", "Started by a timer", "/usr/bin/static");
  WriteServiceUnit(user + "/noexec.service", "No program", "");
  // The alias is a symlink to enabled.service, not a second unit file.
  if (::symlink((user + "/enabled.service").c_str(), (user + "/alias.service").c_str()) != 0)
    throw std::runtime_error("cannot link " + user + "/alias.service");
  WriteServiceUnit(user + "/worker@.service", "Worker %i", "/usr/bin/worker %i");
  WriteServiceUnit(sysroot + "/etc/systemd/user/everyone.service", "For everyone", "/usr/bin/everyone");
  // Global enabling leaves links under `<sysroot>/etc/systemd/user`, so everyone.service looks
  // enabled on disk as well as in the table.
  EnableWithSystemctl(sysroot, "everyone.service", true);
  WriteServiceUnit(sysroot + "/etc/systemd/system/daemon.service", "A daemon", "/usr/sbin/daemond");
  WriteServiceUnit(sysroot + "/etc/systemd/system/sysoff.service", "", "/usr/sbin/sysoff");
  systemctl->Set(UnitScope::User, "enabled.service", "enabled", "active");
  systemctl->Set(UnitScope::User, "disabled.service", "disabled", "inactive");
  systemctl->Set(UnitScope::User, "static.service", "static", "inactive");
  systemctl->Set(UnitScope::User, "noexec.service", "disabled", "inactive");
  systemctl->Set(UnitScope::User, "everyone.service", "enabled", "active");
  systemctl->Set(UnitScope::System, "daemon.service", "enabled", "active");
  systemctl->Set(UnitScope::System, "sysoff.service", "disabled", "inactive");
}

SystemctlStandIn::SystemctlStandIn(const std::string& folder) : m_folder(folder) {
  MakeDirs(folder);
  // BREVOX_SYSTEMCTL_STAND_IN names the script's path; an empty read result throws instead of
  // installing an empty tool.
  const std::string script = ReadFile(BREVOX_SYSTEMCTL_STAND_IN);
  if (script.empty()) throw std::runtime_error("cannot read " + std::string(BREVOX_SYSTEMCTL_STAND_IN));
  const std::string tool = folder + "/systemctl";
  WriteFile(tool, script);
  if (::chmod(tool.c_str(), 0755) != 0) throw std::runtime_error("cannot make " + tool + " executable");
  // The unit table starts empty, so a unit has no state until Set gives it one.
  WriteFile(folder + "/units", "");
  // The previous value is kept so the destructor can restore it; when the variable was unset,
  // m_oldToolDir stays empty and the destructor unsets it.
  if (const char* old = std::getenv(platform::kEnvToolDir)) m_oldToolDir = old;
  setenv(platform::kEnvToolDir, folder.c_str(), 1);
}

SystemctlStandIn::~SystemctlStandIn() {
  if (m_oldToolDir)
    setenv(platform::kEnvToolDir, m_oldToolDir->c_str(), 1);
  else
    unsetenv(platform::kEnvToolDir);
}

// Set rewrites the table, keeping every line that does not start with "scope\tunit\t" and
// appending the new one, so one unit has at most one line per scope. The trailing tab keeps
// "user\ta.service\t" from matching a line for "a.services".
void SystemctlStandIn::Set(platform::UnitScope scope, const std::string& unit, const std::string& unitFileState,
                           const std::string& activeState) {
  const std::string scopeName = scope == platform::UnitScope::User ? "user" : "system";
  std::string table;
  for (const std::string& line : platform::textfile::SplitLines(ReadFile(m_folder + "/units"))) {
    if (line.rfind(scopeName + "\t" + unit + "\t", 0) != 0) table += line + "\n";
  }
  table += scopeName + "\t" + unit + "\t" + unitFileState + "\t" + activeState + "\n";
  WriteFile(m_folder + "/units", table);
}

// The flag file's presence means no user manager; removing a missing one just fails quietly.
void SystemctlStandIn::SetUserManagerRuns(bool runs) {
  const std::string flag = m_folder + "/no-user-manager";
  if (runs)
    std::remove(flag.c_str());
  else
    WriteFile(flag, "");
}

// Each call appends one more line naming the unit.
void SystemctlStandIn::Refuse(const std::string& unit) {
  WriteFile(m_folder + "/refused", ReadFile(m_folder + "/refused") + unit + "\n");
}

std::vector<std::vector<std::string>> SystemctlStandIn::Calls() const {
  std::vector<std::vector<std::string>> calls;
  for (const std::string& line : platform::textfile::SplitLines(ReadFile(m_folder + "/calls"))) {
    std::vector<std::string> args;
    size_t start = 0;
    // Only pieces followed by \x1f are kept as arguments, so any text after a line's last
    // separator is dropped.
    for (size_t end; (end = line.find('\x1f', start)) != std::string::npos; start = end + 1)
      args.push_back(line.substr(start, end - start));
    calls.push_back(args);
  }
  return calls;
}

// Deleting the record lets later Calls results hold only the calls made after this one.
void SystemctlStandIn::ClearCalls() { std::remove((m_folder + "/calls").c_str()); }

}  // namespace testenv
