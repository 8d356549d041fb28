/*
 * Finds the service units in the user's and the system's editable systemd folders, reads each
 * together with its drop-ins, and asks systemctl for their states. ListSystemdUnits drives the
 * work: it lists service files folder by folder, looks each name up along systemd's search path
 * for its scope to learn which file loads and whether it is masked, keeps a name only when that
 * file lies in a listed folder, and parses it with the drop-ins gathered by UnitDropIns. It then
 * sorts the units by folder and runs one systemctl show per scope, handing the states back in
 * listing order. The same file builds the argument lists for systemctl show, enable and disable.
 */
#include "platform/SystemdUnits.h"

#include "DesktopEntry.h"
#include "TextHelpers.h"
#include "platform/DesktopSettings.h"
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
// Upper bound on a whole unit name, checked by IsServiceUnitName.
constexpr size_t kUnitNameMax = 255;
// What a failed scope's standard error keeps for the log and the page.
constexpr size_t kFailureTextMax = 300;

// The c != '\0' test is needed because strchr also finds the terminating null; '@' is allowed
// separately by IsServiceUnitName.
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
  // A folder that cannot be opened gives an empty list, not an error.
  if (!dir) return names;
  const int fd = ::dirfd(dir.get());
  while (struct dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    // AT_SYMLINK_NOFOLLOW makes a link report as a link, so IsRegularServiceFile rejects linked
    // unit files while IsDropInEntry accepts them; entries that vanish between readdir and fstatat
    // are skipped.
    if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (wanted(name, st.st_mode)) names.push_back(name);
  }
  // Sorting removes the dependence on readdir order, which UnitDropIns and the listing rely on.
  std::sort(names.begin(), names.end());
  return names;
}

bool IsRegularServiceFile(const std::string& name, mode_t mode) { return S_ISREG(mode) && IsServiceUnitName(name); }

bool IsDependencyFolder(const std::string& name, mode_t mode) {
  // Under /etc/systemd/user these folders hold the units enabled for every user (see
  // GloballyEnabledUserUnits).
  return S_ISDIR(mode) && (desktopentry::EndsWith(name, ".wants") || desktopentry::EndsWith(name, ".requires"));
}

bool IsAnyEntry(const std::string&, mode_t) { return true; }

// The unit file's lines, trimmed, with systemd's line continuations joined:
// a line ending in a backslash goes on with the next one after one blank,
// comment lines between them left out.
std::vector<std::string> LogicalUnitLines(const std::string& text) {
  // Example: "ExecStart=/bin/a \", "# note", "  -x" become the one line "ExecStart=/bin/a -x".
  std::vector<std::string> lines;
  std::string pending;
  bool continuing = false;
  for (const std::string& raw : textfile::SplitLines(text)) {
    const std::string line = desktopentry::Trim(raw);
    // Comment lines are skipped here only inside a continuation; elsewhere they are passed on and
    // Feed drops them.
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
  // A text ending in a continuation still yields its pending line.
  if (continuing) lines.push_back(pending);
  return lines;
}

// "%h" and "%%" of a word; other specifiers stay as written.
std::string ExpandUnitSpecifiers(const std::string& word, const std::string& specifierHome) {
  std::string out;
  for (size_t i = 0; i < word.size(); ++i) {
    // Example: "%h/bin/x" with specifierHome "/home/u" becomes "/home/u/bin/x"; a lone trailing
    // '%' is kept.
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
  // When the tool did not start, its failure text is used; otherwise at most kFailureTextMax bytes
  // of standard error with trailing whitespace trimmed, or "exit status N" if nothing is left.
  if (!result.started) return result.failure;
  std::string text = result.errorOutput.substr(0, kFailureTextMax);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  if (text.empty()) text = "exit status " + std::to_string(result.exitStatus);
  return text;
}

// Asks one scope's manager for the states of these units; fills in states.
ManagerAnswer AskUnitStates(UnitScope scope, const std::vector<std::string>& names, std::vector<UnitState>* states,
                            std::string* failure) {
  // With no names, systemctl is not run and states stays untouched.
  if (names.empty()) return ManagerAnswer::Answered;
  const ToolResult result = RunSystemctl(SystemctlShowArguments(scope, names));
  if (!result.started || result.timedOut || result.exitStatus != 0) {
    *failure = ShortFailure(result);
    // A timeout or a nonzero exit counts as Failed; NoTool means only that the tool did not start.
    return result.started ? ManagerAnswer::Failed : ManagerAnswer::NoTool;
  }
  *states = ParseSystemctlShow(result.output, names);
  return ManagerAnswer::Answered;
}

// What a unit file and its drop-ins say, fed in the order systemd reads
// them; each text starts outside any section.
class ServiceUnitParser {
 public:
  explicit ServiceUnitParser(std::string specifierHome) : m_specifierHome(std::move(specifierHome)) {}

  void Feed(const std::string& text) {
    // The section resets on each Feed call, so a drop-in's keys count only after its own section
    // header.
    std::string section;
    for (const std::string& line : LogicalUnitLines(text)) {
      if (line.empty() || line[0] == '#' || line[0] == ';') continue;
      if (desktopentry::IsGroupHeader(line)) {
        section = line;
        continue;
      }
      std::string value;
      const std::string key = desktopentry::KeyOf(line, &value);
      if (section == "[Unit]" && key == "Description") {
        m_unit.description = value;  // the last assignment counts
      } else if (section == "[Service]" && key == "ExecStart") {
        // ExecStart may be given several times (one command each); an empty
        // assignment drops the ones before it, a drop-in's too.
        if (value.empty())
          m_commands.clear();
        else
          m_commands.push_back(value);
      }
    }
  }

  // The service runs the first command.
  ServiceUnit Result() const {
    ServiceUnit unit = m_unit;
    // The commands are tried in order and the first with a non-empty program word wins; if none
    // has one, program keeps its default.
    for (const std::string& command : m_commands) {
      unit.program = ExecStartProgram(command, m_specifierHome);
      if (!unit.program.empty()) break;
    }
    return unit;
  }

 private:
  std::string m_specifierHome;
  ServiceUnit m_unit;
  std::vector<std::string> m_commands;
};

UnitFileError UnitFileErrorOf(int err) {
  // Only EACCES and EPERM are reported as a permission problem; every other error is Unreadable.
  return err == EACCES || err == EPERM ? UnitFileError::NoPermission : UnitFileError::Unreadable;
}

// An entry systemd takes for nothing: a link to /dev/null, or an empty
// regular file (a link to anything else is neither).
bool IsNullOrEmpty(const std::string& path) {
  // Sixteen bytes hold "/dev/null"; a longer link target is cut off and cannot match it. readlink
  // fails on a non-link, which falls through to the stat test.
  char target[16];
  const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
  if (length >= 0) return std::string(target, static_cast<size_t>(length)) == "/dev/null";
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0;
}

// The name of a unit up to its "@" (an instance or template) or its suffix,
// its instance part ("" for none) and its type suffix (".service").
struct UnitNameParts {
  std::string prefix;
  std::string instance;
  bool hasAt = false;
  std::string suffix;
};

UnitNameParts SplitUnitName(const std::string& unit) {
  UnitNameParts parts;
  const size_t dot = unit.rfind('.');
  parts.suffix = dot == std::string::npos ? std::string() : unit.substr(dot);
  const std::string stem = unit.substr(0, dot == std::string::npos ? unit.size() : dot);
  const size_t at = stem.find('@');
  parts.hasAt = at != std::string::npos;
  parts.prefix = stem.substr(0, parts.hasAt ? at : stem.size());
  if (parts.hasAt) parts.instance = stem.substr(at + 1);
  return parts;
}

void AddDropInFolderNames(const std::string& unit, std::vector<std::string>* names) {
  names->push_back(unit + ".d");
  UnitNameParts parts = SplitUnitName(unit);
  const bool isInstance = parts.hasAt && !parts.instance.empty();
  if (isInstance) AddDropInFolderNames(parts.prefix + "@" + parts.suffix, names);
  // The prefix up to its last dash, keeping the dash; a prefix that ends in
  // a dash loses it first (once), so "foo-bar-" goes on to "foo-".
  std::string prefix = parts.prefix;
  bool chopped = false;
  for (;;) {
    const size_t dash = prefix.rfind('-');
    // No dash, or only a leading one ("-foo"), ends the chain.
    if (dash == std::string::npos || dash == 0) return;
    if (dash + 1 < prefix.size() || chopped) {
      prefix.resize(dash + 1);
      break;
    }
    prefix.resize(dash);
    chopped = true;
  }
  // An instance's prefix keeps the instance ("a-@x.service"); a template's
  // and a plain unit's is a plain name ("a-.service").
  AddDropInFolderNames(isInstance ? prefix + "@" + parts.instance + parts.suffix : prefix + parts.suffix, names);
}

// The regular files and links of a folder whose names end in ".conf" and do
// not begin with ".", by name.
bool IsDropInEntry(const std::string& name, mode_t mode) {
  // Unlike unit files, linked drop-ins count; hidden names and names not ending in ".conf" do not.
  return (S_ISREG(mode) || S_ISLNK(mode)) && name[0] != '.' && desktopentry::EndsWith(name, ".conf");
}

}  // namespace

std::vector<UnitFolder> SystemdUnitFolders(const std::string& home) {
  // The four folders the page lists, in listing order: user config, user data, then /etc for user
  // and system units. Only the /etc paths go through SysPath.
  return {{XdgConfigHome(home) + "/systemd/user", UnitScope::User},
          {XdgDataHome(home) + "/systemd/user", UnitScope::User},
          {SysPath("/etc/systemd/user"), UnitScope::User},
          {SysPath("/etc/systemd/system"), UnitScope::System}};
}

std::optional<UnitFolder> UnitFolderOf(const std::string& unitFile, const std::string& home) {
  const std::string parent = textfile::ParentOf(unitFile);
  for (const UnitFolder& folder : SystemdUnitFolders(home)) {
    // Only a direct child of a listed folder matches, so a file in a subfolder gives nullopt.
    if (text::StripTrailingSlashes(folder.path) == parent && IsStrictlyInsideFolder(unitFile, folder.path))
      return folder;
  }
  return std::nullopt;
}

bool IsServiceUnitName(const std::string& name) {
  // sizeof counts the terminating null, hence the - 1: the suffix is 8 characters.
  const size_t suffix = sizeof(kServiceSuffix) - 1;
  if (name.size() > kUnitNameMax || name.size() <= suffix || !desktopentry::EndsWith(name, kServiceSuffix))
    return false;
  const size_t stem = name.size() - suffix;
  const size_t at = name.find('@');
  // With no '@', at is npos and at + 1 wraps to 0, which never equals stem (at least 1), so plain
  // names pass this test.
  if (at == 0 || at + 1 == stem) return false;  // "@x.service", a template "x@.service"
  for (size_t i = 0; i < stem; ++i) {
    // Only the first '@' is allowed; a second one fails because its index is not at.
    if (!IsUnitNameCharacter(name[i]) && !(name[i] == '@' && i == at)) return false;
  }
  return true;
}

std::vector<std::string> ServiceUnitFiles(const std::string& folder) {
  std::vector<std::string> files = UnitFolderEntries(folder, IsRegularServiceFile);
  // Folder plus name, so callers get full paths in name order.
  for (std::string& name : files) name = text::StripTrailingSlashes(folder) + "/" + name;
  return files;
}

// Same parse as ReadServiceUnit, on texts already in memory, fed in the given order.
ServiceUnit ParseServiceUnit(const std::string& text, const std::string& specifierHome,
                             const std::vector<std::string>& dropInTexts) {
  ServiceUnitParser parser(specifierHome);
  parser.Feed(text);
  for (const std::string& dropIn : dropInTexts) parser.Feed(dropIn);
  return parser.Result();
}

ServiceUnit ReadServiceUnit(const std::string& path, const std::string& specifierHome,
                            const std::vector<std::string>& dropIns) {
  ServiceUnit unit;
  std::string text;
  // An unreadable unit file yields a unit with only error set.
  if (const int err = textfile::ReadRegularFile(path, kUnitFileMaxBytes, &text)) {
    unit.error = UnitFileErrorOf(err);
    return unit;
  }
  ServiceUnitParser parser(specifierHome);
  parser.Feed(text);
  for (const std::string& dropIn : dropIns) {
    // Masked drop-ins are skipped without being read; any other drop-in that cannot be read
    // discards the whole parse and reports its error.
    if (IsNullOrEmpty(dropIn)) continue;
    std::string more;
    if (const int err = textfile::ReadRegularFile(dropIn, kUnitFileMaxBytes, &more)) {
      unit.error = UnitFileErrorOf(err);
      return unit;
    }
    parser.Feed(more);
  }
  return parser.Result();
}

// Folders in systemd's order of precedence, earlier first; add drops exact duplicates, so two
// spellings of one folder both stay.
std::vector<std::string> SystemdSearchPath(UnitScope scope, const std::string& home) {
  std::vector<std::string> path;
  auto add = [&path](const std::string& folder) {
    if (std::find(path.begin(), path.end(), folder) == path.end()) path.push_back(folder);
  };
  auto addAll = [&add](const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) add(folder);
  };
  if (scope == UnitScope::User) {
    // User folders under home are used as they are; only system folders go through SysPath.
    add(XdgConfigHome(home) + "/systemd/user.control");
    add(XdgConfigHome(home) + "/systemd/user");
    addAll(ConfigDirsSubfolders("/systemd/user"));
    for (const char* folder : {"/etc/systemd/user", "/run/systemd/user"}) add(SysPath(folder));
    add(XdgDataHome(home) + "/systemd/user");
    addAll(DataDirsSubfolders("/systemd/user"));
    for (const char* folder : {"/usr/local/lib/systemd/user", "/usr/lib/systemd/user"}) add(SysPath(folder));
    return path;
  }
  for (const char* folder :
       {"/etc/systemd/system.control", "/run/systemd/system.control", "/run/systemd/transient",
        "/run/systemd/generator.early", "/etc/systemd/system", "/etc/systemd/system.attached", "/run/systemd/system",
        "/run/systemd/system.attached", "/run/systemd/generator", "/usr/local/lib/systemd/system",
        "/lib/systemd/system", "/usr/lib/systemd/system", "/run/systemd/generator.late"})
    add(SysPath(folder));
  return path;
}

std::vector<std::string> DropInFolderNames(const std::string& unit) {
  std::vector<std::string> names;
  AddDropInFolderNames(unit, &names);
  return names;
}

// The unit's own drop-in folder names come first for every base, then each base's type-wide
// "service.d", so a unit-specific file can outrank a same-named type-wide one from an earlier
// base.
std::vector<std::string> UnitDropIns(const std::vector<std::string>& searchPath, const std::string& unit) {
  std::vector<std::string> folders;
  const std::vector<std::string> own = DropInFolderNames(unit);
  for (const std::string& base : searchPath)
    for (const std::string& name : own) folders.push_back(text::StripTrailingSlashes(base) + "/" + name);
  const std::string suffix = SplitUnitName(unit).suffix;  // ".service"
  if (suffix.size() > 1) {
    for (const std::string& base : searchPath)
      folders.push_back(text::StripTrailingSlashes(base) + "/" + suffix.substr(1) + ".d");  // "service.d"
  }
  // emplace keeps the first path seen for a file name, and the map order makes the result sorted
  // by file name, the order the drop-ins are fed to the parser.
  std::map<std::string, std::string> byName;  // the first file of each name
  for (const std::string& folder : folders) {
    for (const std::string& name : UnitFolderEntries(folder, IsDropInEntry)) byName.emplace(name, folder + "/" + name);
  }
  std::vector<std::string> files;
  files.reserve(byName.size());
  for (const auto& entry : byName) files.push_back(entry.second);
  return files;
}

UnitFileLookup FindUnitFile(const std::vector<std::string>& searchPath, const std::string& unit) {
  UnitFileLookup found;
  // The first folder where lstat finds the name wins; no hit leaves found at its defaults with an
  // empty path.
  for (const std::string& folder : searchPath) {
    const std::string path = text::StripTrailingSlashes(folder) + "/" + unit;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) continue;
    found.path = path;
    // Masked only when the entry is a link or regular file that IsNullOrEmpty accepts; link marks
    // any other link, such as an alias.
    found.masked = (S_ISLNK(st.st_mode) || S_ISREG(st.st_mode)) && IsNullOrEmpty(path);
    found.link = S_ISLNK(st.st_mode) && !found.masked;
    return found;
  }
  return found;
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
    // Inside quotes only the matching quote ends the word; unquoted, a blank does.
    if (quote ? c == quote : (c == ' ' || c == '\t')) break;
    if (c == '\\' && i + 1 < value.size()) {
      const char next = value[++i];
      // \t, \n and \s decode; any other escaped character stands for itself.
      word.push_back(next == 't' ? '\t' : next == 'n' ? '\n' : next == 's' ? ' ' : next);
      continue;
    }
    word.push_back(c);
  }
  return ExpandUnitSpecifiers(word, specifierHome);
}

std::vector<UnitState> ParseSystemctlShow(const std::string& output, const std::vector<std::string>& units) {
  // Blocks are separated by blank lines; runs of blank lines make no empty blocks, lines without
  // '=' are ignored, and emplace keeps a key's first value in a block.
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
  // With as many blocks as units, they are matched by position; otherwise by Id, and a unit
  // without a matching block keeps a default state with known false.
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
  // Any state not in the table, the empty one included, is Unknown.
  return it == kStandings.end() ? UnitStanding::Unknown : it->second;
}

bool IsRunningState(const std::string& activeState) {
  return activeState == "active" || activeState == "activating" || activeState == "reloading";
}

std::set<std::string> GloballyEnabledUserUnits() {
  std::set<std::string> names;
  const std::string folder = SysPath("/etc/systemd/user");
  // Every entry of every .wants or .requires folder counts, whatever its type.
  for (const std::string& dependencies : UnitFolderEntries(folder, IsDependencyFolder)) {
    for (const std::string& name : UnitFolderEntries(folder + "/" + dependencies, IsAnyEntry)) names.insert(name);
  }
  return names;
}

SystemdUnitListing ListSystemdUnits(const std::string& home) {
  SystemdUnitListing listing;
  const std::set<std::string> forEveryone = GloballyEnabledUserUnits();
  const std::vector<UnitFolder> folders = SystemdUnitFolders(home);
  std::map<UnitScope, std::vector<std::string>> searchPaths;
  // Built once per scope and shared by every unit of that scope.
  for (UnitScope scope : {UnitScope::User, UnitScope::System}) searchPaths[scope] = SystemdSearchPath(scope, home);
  // The unit file the page lists for a unit name: the one systemd loads,
  // when a listed folder holds it; under a mask, the first listed one that
  // is a unit file (what the mask hides). Empty: the unit is not listed.
  auto listedFile = [&folders](const UnitFileLookup& found, UnitScope scope, const std::string& name) {
    for (const UnitFolder& listed : folders) {
      if (listed.scope != scope) continue;
      const std::string path = text::StripTrailingSlashes(listed.path) + "/" + name;
      // Unmasked, a listed folder qualifies only when its path string equals the file systemd
      // loads.
      if (!found.masked) {
        if (path == found.path) return path;
        continue;
      }
      struct stat st {};
      // Masked, the first listed folder holding a non-empty regular file under that name is shown.
      if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) return path;
    }
    return std::string();
  };
  std::set<std::pair<UnitScope, std::string>> seen;
  for (const UnitFolder& folder : folders) {
    const std::vector<std::string>& searchPath = searchPaths[folder.scope];
    // System units expand %h to "/root".
    const std::string specifierHome = folder.scope == UnitScope::User ? home : "/root";
    for (const std::string& path : ServiceUnitFiles(folder.path)) {
      const std::string name = path.substr(path.rfind('/') + 1);
      // A name already taken in an earlier folder of the same scope is skipped, so each scope and
      // name appears once.
      if (!seen.insert({folder.scope, name}).second) continue;
      const UnitFileLookup found = FindUnitFile(searchPath, name);
      SystemdUnitRecord unit;
      unit.path = listedFile(found, folder.scope, name);
      if (unit.path.empty()) continue;  // the distribution's, the runtime's, or another file's alias
      unit.name = name;
      unit.scope = folder.scope;
      unit.enabledForEveryone = folder.scope == UnitScope::User && forEveryone.count(name) != 0;
      unit.masked = found.masked;
      // The drop-ins come from the unit's own scope's search path.
      unit.file = ReadServiceUnit(unit.path, specifierHome, UnitDropIns(searchPath, name));
      listing.units.push_back(std::move(unit));
    }
  }
  // The listing follows the folders: a unit loaded from a later folder than
  // the one that first named it moves there.
  std::stable_sort(listing.units.begin(), listing.units.end(),
                   [&folders](const SystemdUnitRecord& a, const SystemdUnitRecord& b) {
                     auto rank = [&folders](const SystemdUnitRecord& unit) {
                       for (size_t i = 0; i < folders.size(); ++i)
                         if (textfile::ParentOf(unit.path) == text::StripTrailingSlashes(folders[i].path)) return i;
                       return folders.size();
                     };
                     const size_t ra = rank(a), rb = rank(b);
                     // stable_sort with a name tie-break keeps the order deterministic within one
                     // folder.
                     return ra != rb ? ra < rb : a.name < b.name;
                   });
  for (UnitScope scope : {UnitScope::User, UnitScope::System}) {
    std::vector<std::string> names;
    for (const SystemdUnitRecord& unit : listing.units)
      if (unit.scope == scope) names.push_back(unit.name);
    std::vector<UnitState> states;
    std::string& failure = scope == UnitScope::User ? listing.userFailure : listing.systemFailure;
    (scope == UnitScope::User ? listing.user : listing.system) = AskUnitStates(scope, names, &states, &failure);
    // Empty after a failure; the units then keep their default states.
    if (states.empty()) continue;
    size_t next = 0;
    for (SystemdUnitRecord& unit : listing.units)
      if (unit.scope == scope) unit.state = states[next++];
  }
  return listing;
}

std::vector<std::string> SystemctlShowArguments(UnitScope scope, const std::vector<std::string>& units) {
  std::vector<std::string> args;
  if (scope == UnitScope::User) args.push_back("--user");
  // "--" keeps a unit name starting with '-' from being read as an option.
  args.insert(args.end(), {"show", "--property=Id,UnitFileState,ActiveState", "--"});
  args.insert(args.end(), units.begin(), units.end());
  return args;
}

std::vector<std::string> SystemctlSwitchArguments(UnitScope scope, bool forEveryone, bool enable,
                                                  const std::string& unit) {
  const char* verb = enable ? "enable" : "disable";
  // --global stands without --user and --now: the setting is changed for every user's manager and
  // nothing is started or stopped.
  if (scope == UnitScope::User && forEveryone) return {"--global", verb, "--", unit};
  std::vector<std::string> args;
  if (scope == UnitScope::User) args.push_back("--user");
  // --now also starts or stops the unit.
  args.insert(args.end(), {verb, "--now", "--", unit});
  return args;
}

ToolResult RunSystemctl(const std::vector<std::string>& args) {
  return RunTool(kSystemctlName, args, kSystemctlTimeoutMs);
}

}  // namespace platform
