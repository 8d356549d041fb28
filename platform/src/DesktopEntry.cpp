/*
 * Parses desktop entry text and walks applications folders. ReadGroup splits the text into lines.
 * It uses Trim, IsGroupHeader, IsEntryGroup and KeyOf to collect key/value pairs only inside
 * [Desktop Entry] groups. WalkApplicationsFolder recurses through WalkEntryFolder, handling each
 * folder's sorted files before its sorted subfolders. It builds each id by joining the subfolder
 * names with "-".
 */
#include "DesktopEntry.h"

#include "platform/PosixHandles.h"
#include "platform/TextFileIo.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace platform {
namespace desktopentry {
namespace {

constexpr const char kGroup[] = "[Desktop Entry]";

// One folder of WalkApplicationsFolder; false once the walk was ended.
bool WalkEntryFolder(const std::string& folder, const std::string& idPrefix, int depth,
                     const ApplicationsFolderVisitor& onFolder, const ApplicationsFileVisitor& onFile) {
  // Called before the folder is opened, so a folder that cannot be listed is still reported.
  onFolder(folder);
  std::vector<std::string> files, subfolders;
  {
    // The scope closes the directory before recursing, so open handles do not pile up with depth.
    UniqueDir dir = UniqueDir::Open(folder.c_str());
    if (!dir) return true;
    while (struct dirent* entry = ::readdir(dir.get())) {
      const std::string name = entry->d_name;
      // The dot check also skips "." and "..".
      if (name.empty() || name[0] == '.') continue;
      if (EndsWith(name, kSuffix)) {
        files.push_back(name);
      } else if (depth < kMaxApplicationsDepth && (entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN)) {
        subfolders.push_back(name);
      }
    }
  }
  // Entries of one folder in the order of their ids, whatever the order
  // the folder lists them in.
  std::sort(files.begin(), files.end());
  std::sort(subfolders.begin(), subfolders.end());
  for (const std::string& name : files)
    if (!onFile(idPrefix + name, folder + "/" + name)) return false;
  for (const std::string& name : subfolders) {
    const std::string path = folder + "/" + name;
    struct stat st {};
    // stat follows links, so a link to a folder is walked like a folder.
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
    // For example, the subfolder "kde4" turns the prefix "" into "kde4-".
    if (!WalkEntryFolder(path, idPrefix + name + "-", depth + 1, onFolder, onFile)) return false;
  }
  return true;
}

}  // namespace

std::string Trim(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r')) --end;
  return text.substr(begin, end - begin);
}

bool IsGroupHeader(const std::string& line) {
  const std::string t = Trim(line);
  // Any line that starts with '[' after trimming counts as a header, even one with no closing ']'.
  return !t.empty() && t.front() == '[';
}

bool IsEntryGroup(const std::string& line) { return Trim(line) == kGroup; }

std::string KeyOf(const std::string& line, std::string* value) {
  const std::string t = Trim(line);
  // Lines starting with '#' are comments.
  if (t.empty() || t[0] == '#') return {};
  const size_t eq = t.find('=');
  if (eq == std::string::npos) return {};
  // Only the first '=' splits the line: "Exec=a=b" gives the key "Exec" and the value "a=b". A
  // line such as "=x" yields an empty key, which ReadGroup ignores.
  if (value) *value = Trim(t.substr(eq + 1));
  return Trim(t.substr(0, eq));
}

bool ReadGroup(const std::string& text, std::map<std::string, std::string>* keys) {
  bool inGroup = false, found = false;
  for (const std::string& line : textfile::SplitLines(text)) {
    if (IsGroupHeader(line)) {
      // A later [Desktop Entry] header resumes collecting, and any other group header pauses it.
      inGroup = IsEntryGroup(line);
      // found is true even for a group that has no keys.
      found = found || inGroup;
      continue;
    }
    if (!inGroup) continue;
    std::string value;
    const std::string key = KeyOf(line, &value);
    // emplace keeps the first value of a repeated key.
    if (!key.empty()) keys->emplace(key, value);
  }
  return found;
}

std::string UnescapeValue(const std::string& value) {
  std::string out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept.
    if (value[i] != '\\' || i + 1 == value.size()) {
      out.push_back(value[i]);
      continue;
    }
    switch (value[i + 1]) {
      case 's': out.push_back(' '); break;
      case 'n': out.push_back('\n'); break;
      case 't': out.push_back('\t'); break;
      case 'r': out.push_back('\r'); break;
      case '\\': out.push_back('\\'); break;
      // For example "\;" stays "\;", left for ListValue callers to handle.
      default: out.push_back('\\'); out.push_back(value[i + 1]); break;
    }
    // Skips the character the escape consumed.
    ++i;
  }
  return out;
}

std::string ValueOf(const std::map<std::string, std::string>& keys, const char* key) {
  auto it = keys.find(key);
  return it == keys.end() ? std::string() : it->second;
}

bool IsTrue(const std::string& value) { return value == "true" || value == "1"; }
bool IsFalse(const std::string& value) { return value == "false" || value == "0"; }

std::vector<std::string> ListValue(const std::string& value) {
  std::vector<std::string> parts;
  size_t begin = 0;
  // `<=` lets the loop also handle the part after the last ';'. So "a;;b;" gives {"a", "b"}, and
  // the loop stops once begin passes the size.
  while (begin <= value.size()) {
    size_t end = value.find(';', begin);
    if (end == std::string::npos) end = value.size();
    const std::string part = Trim(value.substr(begin, end - begin));
    if (!part.empty()) parts.push_back(part);
    begin = end + 1;
  }
  return parts;
}

bool EndsWith(const std::string& text, const char* tail) {
  const size_t n = std::strlen(tail);
  // The text must be strictly longer than the tail: "x.desktop" matches, while ".desktop" alone
  // does not.
  return text.size() > n && text.compare(text.size() - n, n, tail) == 0;
}

std::vector<std::string> FileNames(const std::string& folder) {
  std::vector<std::string> names;
  UniqueDir dir = UniqueDir::Open(folder.c_str());
  if (!dir) return names;
  while (struct dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    // Unlike the walk, this leaves names in readdir order, keeps names that begin with '.', and
    // looks at no subfolders.
    if (EndsWith(name, kSuffix)) names.push_back(name);
  }
  return names;
}

void WalkApplicationsFolder(const std::string& folder, const ApplicationsFolderVisitor& onFolder,
                            const ApplicationsFileVisitor& onFile) {
  // The top folder is depth 0 with an empty id prefix. The result of an early stop is not
  // reported.
  WalkEntryFolder(folder, "", 0, onFolder, onFile);
}

}  // namespace desktopentry
}  // namespace platform
