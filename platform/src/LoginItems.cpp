/*
 * Reads XDG autostart entries from the user's folder and the system folders and turns each one the
 * current desktop would start into a LoginItem with its names, icon and resolved program. For each
 * file name only the first folder that holds it counts, and the user's folder is read first, so a
 * user copy shadows a system one. Snapshot gathers the items, and files it cannot read or parse
 * become text in its problems list rather than stopping it. Hide writes a Hidden=true copy of an
 * entry into the user's folder, which then outranks the system file.
 */
#include "platform/LoginItems.h"
#include "TextHelpers.h"

#include "DesktopEntry.h"
#include "platform/InstalledPrograms.h"
#include "platform/TextFileIo.h"
#include "platform/DesktopSettings.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

using desktopentry::EndsWith;
using desktopentry::IsFalse;
using desktopentry::IsGroupHeader;
using desktopentry::IsTrue;
using desktopentry::KeyOf;
using desktopentry::kSuffix;
using desktopentry::ListValue;
using desktopentry::UnescapeValue;
using desktopentry::ValueOf;

// Sets Hidden=true in the [Desktop Entry] group: an existing Hidden line is
// replaced, else one is added right after the group's header. Every other
// line stays as it was (line ends become LF). False when the text has no such group.
bool SetHidden(const std::string& text, std::string* out) {
  std::vector<std::string> lines = textfile::SplitLines(text);
  bool inGroup = false;
  // lines.size() stands for "no header yet"; only the first entry group's header is kept, though
  // Hidden lines in every entry group are replaced.
  size_t header = lines.size();
  bool replaced = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (IsGroupHeader(lines[i])) {
      inGroup = desktopentry::IsEntryGroup(lines[i]);
      if (inGroup && header == lines.size()) header = i;
      continue;
    }
    if (inGroup && KeyOf(lines[i], nullptr) == "Hidden") {
      lines[i] = "Hidden=true";
      replaced = true;
    }
  }
  if (header == lines.size()) return false;
  if (!replaced) lines.insert(lines.begin() + static_cast<long>(header) + 1, "Hidden=true");
  out->clear();
  for (const std::string& line : lines) *out += line + "\n";
  return true;
}

// Whether the session starts the entry at all.
bool StartsOnThisDesktop(const std::map<std::string, std::string>& keys) {
  // Hidden=true wins over every other key, whatever the desktop lists say.
  if (IsTrue(ValueOf(keys, "Hidden"))) return false;
  // GNOME's own switch, which its settings write instead of Hidden.
  if (IsFalse(ValueOf(keys, "X-GNOME-Autostart-enabled"))) return false;
  return ShownOnDesktops(ValueOf(keys, "OnlyShowIn"), ValueOf(keys, "NotShowIn"), CurrentDesktops());
}

bool Contains(const std::vector<std::string>& list, const std::string& text) {
  for (const std::string& item : list)
    if (item == text) return true;
  return false;
}

}  // namespace

bool ShownOnDesktops(const std::string& onlyShowIn, const std::string& notShowIn,
                     const std::vector<std::string>& currentDesktops) {
  const std::vector<std::string> only = ListValue(onlyShowIn);
  const std::vector<std::string> never = ListValue(notShowIn);
  // The current desktops are checked in order and the first one named in either list decides: with
  // {"ubuntu","GNOME"}, OnlyShowIn=GNOME and NotShowIn=ubuntu give false. When none is named, the
  // entry shows only if OnlyShowIn is empty.
  for (const std::string& desktop : currentDesktops) {
    if (Contains(only, desktop)) return true;
    if (Contains(never, desktop)) return false;
  }
  return only.empty();
}

std::string LoginItem::NameFor(const std::string& locale) const {
  // "ll_CC.encoding@modifier": the encoding plays no part.
  std::string lang = locale, country, modifier;
  const size_t at = lang.find('@');
  if (at != std::string::npos) {
    modifier = lang.substr(at + 1);
    lang.resize(at);
  }
  const size_t dot = lang.find('.');
  if (dot != std::string::npos) lang.resize(dot);
  const size_t underscore = lang.find('_');
  if (underscore != std::string::npos) {
    country = lang.substr(underscore + 1);
    lang.resize(underscore);
  }
  // An empty locale, or one that starts with "_", "." or "@", has no language, so the plain Name
  // is used.
  if (lang.empty()) return displayName;
  std::vector<std::string> tried;
  if (!country.empty() && !modifier.empty()) tried.push_back(lang + "_" + country + "@" + modifier);
  if (!country.empty()) tried.push_back(lang + "_" + country);
  if (!modifier.empty()) tried.push_back(lang + "@" + modifier);
  // "de_AT.UTF-8@euro" tries de_AT@euro, de_AT, de@euro, then de; a key with an empty value is
  // passed over.
  tried.push_back(lang);
  for (const std::string& key : tried) {
    auto it = localizedNames.find(key);
    if (it != localizedNames.end() && !it->second.empty()) return it->second;
  }
  return displayName;
}

std::string DesktopExecProgram(const std::string& exec) {
  // Desktop-entry escapes are undone before the first word is split off.
  const std::string s = UnescapeValue(exec);
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  std::string word;
  if (i < s.size() && s[i] == '"') {
    // Quoted: \" \` \$ \\ stand for the character; the quote ends it.
    for (++i; i < s.size() && s[i] != '"'; ++i) {
      if (s[i] == '\\' && i + 1 < s.size() && std::strchr("\"`$\\", s[i + 1])) ++i;
      word.push_back(s[i]);
    }
    // A quote that is never closed ends the word at the end of the text, without an error.
    return word;
  }
  while (i < s.size() && s[i] != ' ' && s[i] != '\t') word.push_back(s[i++]);
  return word;
}

std::string ResolveProgram(const std::string& program, const std::string& home) {
  if (program.empty()) return {};
  // A name with a slash is never searched for: "bin/tool" gives "", while "/usr/bin/tool" must
  // itself be executable.
  if (program.find('/') != std::string::npos) return program[0] == '/' && text::IsExecutableFile(program) ? program : "";
  std::vector<std::string> folders = PathFolders();
  // The home folders are searched after PATH, and only when home is absolute.
  if (!home.empty() && home[0] == '/') {
    folders.push_back(home + "/.local/bin");
    folders.push_back(home + "/bin");
  }
  for (const std::string& folder : folders) {
    // A PATH entry of "/" gives "/prog" rather than "//prog".
    const std::string candidate = (folder == "/" ? folder : folder + "/") + program;
    if (text::IsExecutableFile(candidate)) return candidate;
  }
  return {};
}

LoginItems::LoginItems(const std::string& home) : LoginItems(UserAutostartDir(home), SystemAutostartDirs()) {
  // The two-argument constructor leaves m_home empty, so ResolveProgram searches PATH alone.
  m_home = home;
}

LoginItems::LoginItems(std::string userDir, std::vector<std::string> systemDirs)
    : m_userDir(std::move(userDir)), m_systemDirs(std::move(systemDirs)) {}

LoginItemSnapshot LoginItems::Snapshot() const {
  LoginItemSnapshot snap;
  // File name -> (file, from the user's folder), the most important folder first.
  std::map<std::string, std::pair<std::string, bool>> winners;
  auto collect = [&](const std::string& folder, bool user) {
    for (const std::string& name : desktopentry::FileNames(folder)) winners.emplace(name, std::make_pair(folder + "/" + name, user));
  };
  collect(m_userDir, true);
  for (const std::string& folder : m_systemDirs) collect(folder, false);

  for (const auto& [name, where] : winners) {
    std::string text;
    if (int err = textfile::ReadRegularFile(where.first, kLoginItemMaxBytes, &text)) {
      // A file that vanished after it was listed is skipped silently; any other read error is
      // reported.
      if (err != ENOENT) snap.problems.push_back(where.first + ": " + std::strerror(err));
      continue;
    }
    std::map<std::string, std::string> keys;
    if (!desktopentry::ReadGroup(text, &keys)) {
      snap.problems.push_back(where.first + ": no [Desktop Entry] group");
      continue;
    }
    // Entries the session would not start are left out and are not reported as problems.
    if (!StartsOnThisDesktop(keys)) continue;

    LoginItem item;
    item.fileName = name;
    item.filePath = where.first;
    item.userFile = where.second;
    item.displayName = UnescapeValue(ValueOf(keys, "Name"));
    if (item.displayName.empty()) item.displayName = name.substr(0, name.size() - std::strlen(kSuffix));
    static const std::string kNameKey = "Name[";
    for (const auto& [key, value] : keys) {
      // The size check needs at least one byte between the brackets: "Name[de]" gives "de", while
      // "Name[]" is ignored.
      if (key.size() > kNameKey.size() + 1 && key.compare(0, kNameKey.size(), kNameKey) == 0 && key.back() == ']')
        item.localizedNames.emplace(key.substr(kNameKey.size(), key.size() - kNameKey.size() - 1), UnescapeValue(value));
    }
    item.icon = UnescapeValue(ValueOf(keys, "Icon"));
    const std::string execProgram = DesktopExecProgram(ValueOf(keys, "Exec"));
    const std::string tryExec = UnescapeValue(ValueOf(keys, "TryExec"));
    item.program = tryExec.empty() ? execProgram : tryExec;
    // It starts something only when its Exec program exists; TryExec, when
    // given, names the program the desktop checks for, and the item's path.
    const std::string execPath = ResolveProgram(execProgram, m_home);
    // resolvedPath stays empty unless the Exec program resolves; with TryExec it is TryExec's own
    // resolution, which may still be empty.
    if (!execPath.empty()) item.resolvedPath = tryExec.empty() ? execPath : ResolveProgram(tryExec, m_home);
    snap.items.push_back(std::move(item));
  }
  return snap;
}

int LoginItems::Hide(const LoginItem& item) const {
  // A bare name ending in kSuffix keeps the target inside m_userDir.
  if (item.fileName.empty() || item.fileName.find('/') != std::string::npos || !EndsWith(item.fileName, kSuffix))
    return EINVAL;
  const std::string target = m_userDir + "/" + item.fileName;
  // The user's file when there is one now (it may have appeared since the
  // snapshot), else the system file the entry came from.
  std::string text;
  int err = textfile::ReadRegularFile(target, kLoginItemMaxBytes, &text);
  // The snapshot's file is read only when the user has no copy of that name.
  if (err == ENOENT) err = textfile::ReadRegularFile(item.filePath, kLoginItemMaxBytes, &text);
  if (err) return err;
  std::string hidden;
  if (!SetHidden(text, &hidden)) return EINVAL;
  // Folders the XDG rules create are private to the user.
  if ((err = textfile::EnsureDirectory(m_userDir, 0700))) return err;
  return textfile::WriteFileAtomically(target, hidden, 0644);
}

}  // namespace platform
