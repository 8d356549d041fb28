/*
 * Keeps a cached index of application desktop entries and finds the icon that belongs to an
 * executable. Refresh rebuilds the index only when the folder list changed or a walked folder's
 * modification time differs from the stamp taken at the last build. The list is fixed at
 * construction or read from ApplicationDirs on each call. ReadFolder walks the folders in list
 * order, so the first folder holding a desktop file id wins. IconFor refreshes first, then tries
 * three matching rules from strongest to weakest.
 */
#include "platform/DesktopApplications.h"
#include "TextHelpers.h"

#include "DesktopEntry.h"
#include "platform/DesktopSettings.h"
#include "platform/LoginItems.h"
#include "platform/TextFileIo.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <functional>
#include <sys/stat.h>

namespace platform {
namespace {

std::string FileNameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  // A path ending in "/" gives an empty name.
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The path with its links resolved; the path itself when that fails.
std::string Resolved(const std::string& path) {
  if (path.empty()) return path;
  char buffer[PATH_MAX];
  // With a non-null second argument realpath needs a buffer of PATH_MAX bytes.
  return ::realpath(path.c_str(), buffer) != nullptr ? std::string(buffer) : path;
}

bool SameTime(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// A folder's modification time; zero when it cannot be read (a folder that
// appears later then counts as a change).
struct timespec StampOf(const std::string& folder) {
  struct stat st {};
  // Returns {} (zero seconds and zero nanoseconds) for a path that is missing or is not a folder.
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
  return st.st_mtim;
}

}  // namespace

DesktopApplications::DesktopApplications() : m_fixedFolders(false) {}

DesktopApplications::DesktopApplications(std::vector<std::string> folders)
    : m_fixedFolders(true), m_folders(std::move(folders)) {}

void DesktopApplications::Refresh() {
  // Fixed folders are copied, so the comparison below still has m_folders to compare against.
  std::vector<std::string> folders = m_fixedFolders ? m_folders : ApplicationDirs();
  // The list is compared in order, because reordering folders changes which entry wins an id.
  if (m_built && folders == m_folders) {
    bool changed = false;
    // Once one change is found, the `||` stops any further stat calls.
    for (const auto& [folder, stamp] : m_stamps) changed = changed || !SameTime(StampOf(folder), stamp);
    if (!changed) return;
  }
  m_folders = std::move(folders);
  m_entries.clear();
  m_stamps.clear();
  // Shared by all folders, so an id seen in an earlier folder shadows the same id in any later
  // one.
  std::map<std::string, bool> seen;
  for (const std::string& folder : m_folders) ReadFolder(folder, &seen);
  m_built = true;
}

void DesktopApplications::ReadFolder(const std::string& folder, std::map<std::string, bool>* seen) {
  // Each folder the walk reaches gets a stamp, including one that cannot be listed.
  const auto onFolder = [this](const std::string& walked) { m_stamps.emplace_back(walked, StampOf(walked)); };
  const auto onFile = [this, seen](const std::string& id, const std::string& path) {
    // Returning false ends the whole walk. The limit counts ids seen, including ids that produced
    // no entry.
    if (seen->size() >= kMaxEntries) return false;
    // The id is recorded before the file is read, so an unreadable or non-application file still
    // hides that id in lower folders.
    if (!seen->emplace(id, true).second) return true;  // a more important folder has it
    std::string text;
    if (textfile::ReadRegularFile(path, kLoginItemMaxBytes, &text) != 0) return true;
    std::map<std::string, std::string> keys;
    if (!desktopentry::ReadGroup(text, &keys)) return true;
    // A hidden entry stands for a deleted one: it hides the id in the
    // folders below too.
    if (desktopentry::IsTrue(desktopentry::ValueOf(keys, "Hidden"))) return true;
    // Only the exact value "Application" is accepted.
    if (desktopentry::ValueOf(keys, "Type") != "Application") return true;
    Entry entry;
    entry.fileId = id;
    entry.icon = desktopentry::UnescapeValue(desktopentry::ValueOf(keys, "Icon"));
    const std::string tryExec = desktopentry::UnescapeValue(desktopentry::ValueOf(keys, "TryExec"));
    const std::string program =
        tryExec.empty() ? DesktopExecProgram(desktopentry::ValueOf(keys, "Exec")) : tryExec;
    entry.programName = FileNameOf(program);
    const std::string found = ResolveProgram(program);
    // An unresolved program leaves programPath empty, so the first rule in IconFor never matches
    // this entry.
    entry.programPath = found.empty() ? std::string() : Resolved(found);
    m_entries.push_back(std::move(entry));
    return true;
  };
  desktopentry::WalkApplicationsFolder(folder, onFolder, onFile);
}

std::string DesktopApplications::IconFor(const std::string& executablePath) {
  // Only absolute paths are looked up; anything else gets an empty icon.
  if (executablePath.empty() || executablePath[0] != '/') return {};
  Refresh();
  // The resolved path serves only the first rule. The name is taken from the path as given.
  const std::string real = Resolved(executablePath);
  const std::string name = FileNameOf(executablePath);
  if (name.empty()) return {};
  const std::string lowerName = text::LowerAscii(name);
  const auto stemMatches = [&](const Entry& entry) {
    const std::string stem =
        text::LowerAscii(entry.fileId.substr(0, entry.fileId.size() - std::char_traits<char>::length(desktopentry::kSuffix)));
    return stem == lowerName ||
           (stem.size() > lowerName.size() + 1 && desktopentry::EndsWith(stem, ("." + lowerName).c_str()));
  };
  // All entries are tried against one rule before the next rule is tried. The rules are the
  // resolved path, then the exact program file name (case-sensitive), then the id stem. A weaker
  // match in an early entry therefore never beats a stronger match later on.
  const std::function<bool(const Entry&)> rules[] = {
      [&](const Entry& entry) { return !entry.programPath.empty() && entry.programPath == real; },
      [&](const Entry& entry) { return entry.programName == name; },
      stemMatches,
  };
  for (const auto& rule : rules) {
    for (const Entry& entry : m_entries) {
      // Entries without an icon are passed over by every rule.
      if (!entry.icon.empty() && rule(entry)) return entry.icon;
    }
  }
  return {};
}

}  // namespace platform
