#include "platform/DesktopApplications.h"
#include "TextHelpers.h"

#include "DesktopEntry.h"
#include "platform/DesktopSettings.h"
#include "platform/LoginItems.h"
#include "platform/PosixHandles.h"
#include "platform/TextFileIo.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <functional>
#include <sys/stat.h>

namespace platform {
namespace {

// How deep below an applications folder entries are looked for.
constexpr int kMaxDepth = 3;

std::string FileNameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The path with its links resolved; the path itself when that fails.
std::string Resolved(const std::string& path) {
  if (path.empty()) return path;
  char buffer[PATH_MAX];
  return ::realpath(path.c_str(), buffer) != nullptr ? std::string(buffer) : path;
}

bool SameTime(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// A folder's modification time; zero when it cannot be read (a folder that
// appears later then counts as a change).
struct timespec StampOf(const std::string& folder) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
  return st.st_mtim;
}

}  // namespace

DesktopApplications::DesktopApplications() : m_fixedFolders(false) {}

DesktopApplications::DesktopApplications(std::vector<std::string> folders)
    : m_fixedFolders(true), m_folders(std::move(folders)) {}

void DesktopApplications::Refresh() {
  std::vector<std::string> folders = m_fixedFolders ? m_folders : ApplicationDirs();
  if (m_built && folders == m_folders) {
    bool changed = false;
    for (const auto& [folder, stamp] : m_stamps) changed = changed || !SameTime(StampOf(folder), stamp);
    if (!changed) return;
  }
  m_folders = std::move(folders);
  m_entries.clear();
  m_stamps.clear();
  std::map<std::string, bool> seen;
  for (const std::string& folder : m_folders) ReadFolder(folder, "", 0, &seen);
  m_built = true;
}

void DesktopApplications::ReadFolder(const std::string& folder, const std::string& idPrefix, int depth,
                                     std::map<std::string, bool>* seen) {
  m_stamps.emplace_back(folder, StampOf(folder));
  std::vector<std::string> files, subfolders;
  {
    UniqueDir dir = UniqueDir::Open(folder.c_str());
    if (!dir) return;
    while (struct dirent* entry = ::readdir(dir.get())) {
      const std::string name = entry->d_name;
      if (name.empty() || name[0] == '.') continue;
      if (desktopentry::EndsWith(name, desktopentry::kSuffix)) {
        files.push_back(name);
      } else if (depth < kMaxDepth && (entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN)) {
        subfolders.push_back(name);
      }
    }
  }
  // Entries of one folder in the order of their ids, whatever the order
  // the folder lists them in.
  std::sort(files.begin(), files.end());
  std::sort(subfolders.begin(), subfolders.end());
  for (const std::string& name : files) {
    if (seen->size() >= kMaxEntries) return;
    const std::string id = idPrefix + name;
    if (!seen->emplace(id, true).second) continue;  // a more important folder has it
    std::string text;
    if (textfile::ReadRegularFile(folder + "/" + name, kLoginItemMaxBytes, &text) != 0) continue;
    std::map<std::string, std::string> keys;
    if (!desktopentry::ReadGroup(text, &keys)) continue;
    // A hidden entry stands for a deleted one: it hides the id in the
    // folders below too.
    if (desktopentry::IsTrue(desktopentry::ValueOf(keys, "Hidden"))) continue;
    if (desktopentry::ValueOf(keys, "Type") != "Application") continue;
    Entry entry;
    entry.fileId = id;
    entry.icon = desktopentry::UnescapeValue(desktopentry::ValueOf(keys, "Icon"));
    const std::string tryExec = desktopentry::UnescapeValue(desktopentry::ValueOf(keys, "TryExec"));
    const std::string program =
        tryExec.empty() ? DesktopExecProgram(desktopentry::ValueOf(keys, "Exec")) : tryExec;
    entry.programName = FileNameOf(program);
    const std::string found = ResolveProgram(program);
    entry.programPath = found.empty() ? std::string() : Resolved(found);
    m_entries.push_back(std::move(entry));
  }
  for (const std::string& name : subfolders) {
    const std::string path = folder + "/" + name;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
    ReadFolder(path, idPrefix + name + "-", depth + 1, seen);
  }
}

std::string DesktopApplications::IconFor(const std::string& executablePath) {
  if (executablePath.empty() || executablePath[0] != '/') return {};
  Refresh();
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
  const std::function<bool(const Entry&)> rules[] = {
      [&](const Entry& entry) { return !entry.programPath.empty() && entry.programPath == real; },
      [&](const Entry& entry) { return entry.programName == name; },
      stemMatches,
  };
  for (const auto& rule : rules) {
    for (const Entry& entry : m_entries) {
      if (!entry.icon.empty() && rule(entry)) return entry.icon;
    }
  }
  return {};
}

}  // namespace platform
