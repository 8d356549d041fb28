#include "platform/SystemdUnits.h"

#include "DesktopEntry.h"
#include "TextHelpers.h"
#include "platform/LinuxPlaces.h"
#include "platform/PathRules.h"
#include "platform/PosixHandles.h"
#include "platform/Settings.h"
#include "platform/TextFileIo.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <map>

namespace platform {
namespace {

constexpr const char kServiceSuffix[] = ".service";
constexpr size_t kUnitNameMax = 255;
// What a failed scope's standard error keeps for the log and the page.
constexpr size_t kFailureTextMax = 300;

bool IsUnitNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         (c != '\0' && std::strchr(":-_.\\", c) != nullptr);
}

// The names of a folder's entries, by name; none when it cannot be listed.
// wanted picks them by name and by the entry's own type (links are not
// followed).
std::vector<std::string> UnitFolderEntries(const std::string& folder, bool (*wanted)(const std::string&, mode_t)) {
  std::vector<std::string> names;
  UniqueDir dir = UniqueDir::Open(folder.c_str());
  if (!dir) return names;
  const int fd = ::dirfd(dir.get());
  while (struct dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (wanted(name, st.st_mode)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool IsRegularServiceFile(const std::string& name, mode_t mode) { return S_ISREG(mode) && IsServiceUnitName(name); }

bool IsDependencyFolder(const std::string& name, mode_t mode) {
  return S_ISDIR(mode) && (desktopentry::EndsWith(name, ".wants") || desktopentry::EndsWith(name, ".requires"));
}

bool IsAnyEntry(const std::string&, mode_t) { return true; }

// The unit file's lines, trimmed, with systemd's line continuations joined:
// a line ending in a backslash goes on with the next one after one blank,
// comment lines between them left out.
std::vector<std::string> LogicalUnitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string pending;
  bool continuing = false;
  for (const std::string& raw : textfile::SplitLines(text)) {
    const std::string line = desktopentry::Trim(raw);
    if (continuing && !line.empty() && (line[0] == '#' || line[0] == ';')) continue;
    if (!line.empty() && line.back() == '\\') {
      pending += (continuing ? " " : "") + desktopentry::Trim(line.substr(0, line.size() - 1));
      continuing = true;
      continue;
    }
    lines.push_back(continuing ? pending + " " + line : line);
    pending.clear();
    continuing = false;
  }
  if (continuing) lines.push_back(pending);
  return lines;
}

// "%h" and "%%" of a word; other specifiers stay as written.
std::string ExpandUnitSpecifiers(const std::string& word, const std::string& specifierHome) {
  std::string out;
  for (size_t i = 0; i < word.size(); ++i) {
    if (word[i] == '%' && i + 1 < word.size() && (word[i + 1] == '%' || word[i + 1] == 'h')) {
      out += word[i + 1] == '%' ? std::string("%") : specifierHome;
      ++i;
    } else {
      out.push_back(word[i]);
    }
  }
  return out;
}

std::string ShortFailure(const ToolResult& result) {
  if (!result.started) return result.failure;
  std::string text = result.errorOutput.substr(0, kFailureTextMax);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  if (text.empty()) text = "exit status " + std::to_string(result.exitStatus);
  return text;
}

// Asks one scope's manager for the states of these units; fills in states.
ManagerAnswer AskUnitStates(UnitScope scope, const std::vector<std::string>& names, std::vector<UnitState>* states,
                            std::string* failure) {
  if (names.empty()) return ManagerAnswer::Answered;
  const ToolResult result = RunSystemctl(SystemctlShowArguments(scope, names));
  if (!result.started || result.timedOut || result.exitStatus != 0) {
    *failure = ShortFailure(result);
    return result.started ? ManagerAnswer::Failed : ManagerAnswer::NoTool;
  }
  *states = ParseSystemctlShow(result.output, names);
  return ManagerAnswer::Answered;
}

}  // namespace

std::vector<UnitFolder> SystemdUnitFolders(const std::string& home) {
  return {{XdgConfigHome(home) + "/systemd/user", UnitScope::User},
          {XdgDataHome(home) + "/systemd/user", UnitScope::User},
          {SysPath("/etc/systemd/user"), UnitScope::User},
          {SysPath("/etc/systemd/system"), UnitScope::System}};
}

std::optional<UnitFolder> UnitFolderOf(const std::string& unitFile, const std::string& home) {
  const std::string parent = textfile::ParentOf(unitFile);
  for (const UnitFolder& folder : SystemdUnitFolders(home)) {
    if (text::StripTrailingSlashes(folder.path) == parent && IsStrictlyInsideFolder(unitFile, folder.path))
      return folder;
  }
  return std::nullopt;
}

bool IsServiceUnitName(const std::string& name) {
  const size_t suffix = sizeof(kServiceSuffix) - 1;
  if (name.size() > kUnitNameMax || name.size() <= suffix || !desktopentry::EndsWith(name, kServiceSuffix))
    return false;
  const size_t stem = name.size() - suffix;
  const size_t at = name.find('@');
  if (at == 0 || at + 1 == stem) return false;  // "@x.service", a template "x@.service"
  for (size_t i = 0; i < stem; ++i) {
    if (!IsUnitNameCharacter(name[i]) && !(name[i] == '@' && i == at)) return false;
  }
  return true;
}

std::vector<std::string> ServiceUnitFiles(const std::string& folder) {
  std::vector<std::string> files = UnitFolderEntries(folder, IsRegularServiceFile);
  for (std::string& name : files) name = text::StripTrailingSlashes(folder) + "/" + name;
  return files;
}

ServiceUnit ParseServiceUnit(const std::string& text, const std::string& specifierHome) {
  ServiceUnit unit;
  std::string section;
  // ExecStart may be given several times (one command each); an empty
  // assignment drops the ones before it. The service runs the first.
  std::vector<std::string> commands;
  for (const std::string& line : LogicalUnitLines(text)) {
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (desktopentry::IsGroupHeader(line)) {
      section = line;
      continue;
    }
    std::string value;
    const std::string key = desktopentry::KeyOf(line, &value);
    if (section == "[Unit]" && key == "Description") {
      unit.description = value;  // the last assignment counts
    } else if (section == "[Service]" && key == "ExecStart") {
      if (value.empty())
        commands.clear();
      else
        commands.push_back(value);
    }
  }
  for (const std::string& command : commands) {
    unit.program = ExecStartProgram(command, specifierHome);
    if (!unit.program.empty()) break;
  }
  return unit;
}

ServiceUnit ReadServiceUnit(const std::string& path, const std::string& specifierHome) {
  std::string text;
  const int err = textfile::ReadRegularFile(path, kUnitFileMaxBytes, &text);
  if (err != 0) {
    ServiceUnit unit;
    unit.error = err == EACCES || err == EPERM ? UnitFileError::NoPermission : UnitFileError::Unreadable;
    return unit;
  }
  return ParseServiceUnit(text, specifierHome);
}

std::string ExecStartProgram(const std::string& value, const std::string& specifierHome) {
  size_t i = 0;
  while (i < value.size() && value[i] != '\0' && std::strchr("@-:+!|", value[i]) != nullptr) ++i;
  while (i < value.size() && (value[i] == ' ' || value[i] == '\t')) ++i;
  std::string word;
  char quote = 0;
  if (i < value.size() && (value[i] == '"' || value[i] == '\'')) quote = value[i++];
  for (; i < value.size(); ++i) {
    const char c = value[i];
    if (quote ? c == quote : (c == ' ' || c == '\t')) break;
    if (c == '\\' && i + 1 < value.size()) {
      const char next = value[++i];
      word.push_back(next == 't' ? '\t' : next == 'n' ? '\n' : next == 's' ? ' ' : next);
      continue;
    }
    word.push_back(c);
  }
  return ExpandUnitSpecifiers(word, specifierHome);
}

std::vector<UnitState> ParseSystemctlShow(const std::string& output, const std::vector<std::string>& units) {
  std::vector<std::map<std::string, std::string>> blocks(1);
  for (const std::string& line : textfile::SplitLines(output)) {
    if (line.empty()) {
      if (!blocks.back().empty()) blocks.emplace_back();
      continue;
    }
    const size_t eq = line.find('=');
    if (eq != std::string::npos) blocks.back().emplace(line.substr(0, eq), line.substr(eq + 1));
  }
  if (blocks.back().empty()) blocks.pop_back();
  auto stateOf = [](const std::map<std::string, std::string>& block) {
    UnitState state;
    state.known = true;
    if (auto it = block.find("UnitFileState"); it != block.end()) state.unitFileState = it->second;
    if (auto it = block.find("ActiveState"); it != block.end()) state.activeState = it->second;
    return state;
  };
  std::vector<UnitState> states(units.size());
  if (blocks.size() == units.size()) {
    for (size_t i = 0; i < units.size(); ++i) states[i] = stateOf(blocks[i]);
    return states;
  }
  for (size_t i = 0; i < units.size(); ++i) {
    for (const auto& block : blocks) {
      auto id = block.find("Id");
      if (id != block.end() && id->second == units[i]) {
        states[i] = stateOf(block);
        break;
      }
    }
  }
  return states;
}

UnitStanding StandingOf(const std::string& unitFileState) {
  static const std::map<std::string, UnitStanding> kStandings = {
      {"enabled", UnitStanding::Enabled},         {"enabled-runtime", UnitStanding::Enabled},
      {"linked", UnitStanding::Enabled},          {"linked-runtime", UnitStanding::Enabled},
      {"disabled", UnitStanding::Disabled},       {"masked", UnitStanding::Disabled},
      {"masked-runtime", UnitStanding::Disabled}, {"static", UnitStanding::StartedByOther},
      {"indirect", UnitStanding::StartedByOther}, {"generated", UnitStanding::StartedByOther},
  };
  auto it = kStandings.find(unitFileState);
  return it == kStandings.end() ? UnitStanding::Unknown : it->second;
}

bool IsRunningState(const std::string& activeState) {
  return activeState == "active" || activeState == "activating" || activeState == "reloading";
}

std::set<std::string> GloballyEnabledUserUnits() {
  std::set<std::string> names;
  const std::string folder = SysPath("/etc/systemd/user");
  for (const std::string& dependencies : UnitFolderEntries(folder, IsDependencyFolder)) {
    for (const std::string& name : UnitFolderEntries(folder + "/" + dependencies, IsAnyEntry)) names.insert(name);
  }
  return names;
}

SystemdUnitListing ListSystemdUnits(const std::string& home) {
  SystemdUnitListing listing;
  const std::set<std::string> forEveryone = GloballyEnabledUserUnits();
  for (const UnitFolder& folder : SystemdUnitFolders(home)) {
    const std::string specifierHome = folder.scope == UnitScope::User ? home : "/root";
    for (const std::string& path : ServiceUnitFiles(folder.path)) {
      SystemdUnitRecord unit;
      unit.path = path;
      unit.name = path.substr(path.rfind('/') + 1);
      unit.scope = folder.scope;
      unit.enabledForEveryone = folder.scope == UnitScope::User && forEveryone.count(unit.name) != 0;
      unit.file = ReadServiceUnit(path, specifierHome);
      listing.units.push_back(std::move(unit));
    }
  }
  for (UnitScope scope : {UnitScope::User, UnitScope::System}) {
    // A unit in two folders (the user's copy over the administrator's) is
    // one unit to its manager: asked once.
    std::vector<std::string> names;
    for (const SystemdUnitRecord& unit : listing.units) {
      if (unit.scope == scope && std::find(names.begin(), names.end(), unit.name) == names.end())
        names.push_back(unit.name);
    }
    std::vector<UnitState> states;
    std::string& failure = scope == UnitScope::User ? listing.userFailure : listing.systemFailure;
    (scope == UnitScope::User ? listing.user : listing.system) = AskUnitStates(scope, names, &states, &failure);
    for (SystemdUnitRecord& unit : listing.units) {
      if (unit.scope != scope || states.empty()) continue;
      unit.state = states[std::find(names.begin(), names.end(), unit.name) - names.begin()];
    }
  }
  return listing;
}

std::vector<std::string> SystemctlShowArguments(UnitScope scope, const std::vector<std::string>& units) {
  std::vector<std::string> args;
  if (scope == UnitScope::User) args.push_back("--user");
  args.insert(args.end(), {"show", "--property=Id,UnitFileState,ActiveState", "--"});
  args.insert(args.end(), units.begin(), units.end());
  return args;
}

std::vector<std::string> SystemctlSwitchArguments(UnitScope scope, bool forEveryone, bool enable,
                                                  const std::string& unit) {
  const char* verb = enable ? "enable" : "disable";
  if (scope == UnitScope::User && forEveryone) return {"--global", verb, "--", unit};
  std::vector<std::string> args;
  if (scope == UnitScope::User) args.push_back("--user");
  args.insert(args.end(), {verb, "--now", "--", unit});
  return args;
}

ToolResult RunSystemctl(const std::vector<std::string>& args) {
  return RunTool(kSystemctlName, args, kSystemctlTimeoutMs);
}

}  // namespace platform
