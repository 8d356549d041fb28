#include "scan/DupWalkScope.h"

#include <sys/stat.h>

#include <cstdlib>
#include <memory>

#include <platform/PathRules.h>

#include "ZxLib.h"
#include "util/CheckFile.h"

namespace {

// The entries whose presence makes a folder a version-control working tree
// (a .git file too: submodules and linked worktrees have one).
constexpr const char* kWorkingTreeMarks[] = {".git", ".hg", ".svn", ".bzr"};

// The path with every link resolved; empty when it cannot be (gone, or
// unreadable on the way).
std::string DupResolvedPath(const std::string& path) {
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : std::string();
}

bool DupIsWorkingTree(const std::string& folder) {
  struct stat st;
  for (const char* mark : kWorkingTreeMarks)
    if (::lstat((folder + "/" + mark).c_str(), &st) == 0) return true;
  return false;
}

}  // namespace

CDupWalkScope::CDupWalkScope(std::string root) : m_root(std::move(root)), m_realRoot(DupResolvedPath(m_root)) {
  auto rootLiesIn = [this](const std::string& place) {
    return platform::IsInsideFolder(m_root, place) ||
           (!m_realRoot.empty() && platform::IsInsideFolder(m_realRoot, place));
  };
  for (const std::string& place : CCheckFile::TrashAndCacheFolders()) {
    const std::string real = DupResolvedPath(place);
    // A folder chosen in the Trash or in a cache is searched.
    if (rootLiesIn(place) || (!real.empty() && rootLiesIn(real))) continue;
    m_leftOutPlaces.push_back(place);
    if (!real.empty() && real != place) m_leftOutPlaces.push_back(real);
  }
}

bool CDupWalkScope::SearchesRoot() const {
  return !CCheckFile::IsIngoreFile(m_root) && (m_realRoot.empty() || !CCheckFile::IsIngoreFile(m_realRoot));
}

bool CDupWalkScope::TakesFile(const char* name) { return name[0] != '.'; }

bool CDupWalkScope::EntersFolder(const std::string& path) const {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos || !TakesFile(path.c_str() + slash + 1)) return false;
  const bool relinked = !m_realRoot.empty() && m_realRoot != m_root && path.size() > m_root.size();
  const std::string realPath = relinked ? m_realRoot + path.substr(m_root.size()) : std::string();
  if (CCheckFile::IsIngoreFile(path) || (relinked && CCheckFile::IsIngoreFile(realPath))) return false;
  if (IsLeftOutPlace(path) || (relinked && IsLeftOutPlace(realPath))) {
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] the desktop Trash or a cache folder, not searched: %s", path.c_str());
    return false;
  }
  if (DupIsWorkingTree(path)) {
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] a version-control working tree, not searched: %s", path.c_str());
    return false;
  }
  return true;
}

bool CDupWalkScope::IsLeftOutPlace(const std::string& path) const {
  for (const std::string& place : m_leftOutPlaces)
    if (platform::IsInsideFolder(path, place)) return true;
  return false;
}
