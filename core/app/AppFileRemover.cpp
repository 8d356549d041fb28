/*
 * Decides, for each path of an uninstall, which identity deletes it, and reports the result as an
 * Outcome. Each identity is taken as a scope from CRootScanAccess (AsUser, AsRoot) and held while
 * the checks or the deletion run. Remove is the only entry point, and InUsersFolders picks out the
 * home and the user's own temporary folders.
 */
#include "app/AppFileRemover.h"

#include <sys/stat.h>

#include <cerrno>

#include <platform/HomeConfinement.h>

#include "ZxLib.h"
#include "util/CheckFile.h"
#include "util/RootScanAccess.h"

CAppFileRemover::CAppFileRemover(const CRootScanAccess& access, std::vector<std::string> usersOwnFolders)
    : m_access(access), m_usersOwnFolders(std::move(usersOwnFolders)) {}

bool CAppFileRemover::InUsersFolders(const std::string& path) const {
  if (m_access.InHome(path)) return true;
  for (const std::string& folder : m_usersOwnFolders)
    if (platform::IsInsideFolder(path, folder)) return true;
  return false;
}

CAppFileRemover::Outcome CAppFileRemover::Remove(const std::string& path, bool isFolder, int* error) const {
  *error = 0;
  auto deleteNow = [&] {
    *error = CCheckFile::DeleteFile(path, isFolder).SystemError();
    return *error == 0 ? Outcome::Gone : Outcome::Failed;
  };
  // When the access is not working for a user, the process deletes with its own identity and
  // checks no ownership.
  if (!m_access.ForUser()) return deleteNow();
  // In the home or the user's own temporary folders, the deletion runs as the user, so only the
  // user's own permissions apply.
  if (InUsersFolders(path)) {
    const auto asUser = m_access.AsUser();
    if (!asUser->Active()) {
      *error = asUser->Error();
      return Outcome::Failed;
    }
    return deleteNow();
  }
  // Outside the user's folders: whose the entry is decides, read as root
  // (the user may not see all of it).
  bool rootsAlone = false;
  bool usersAlone = false;
  {
    const auto asRoot = m_access.AsRoot();
    if (!asRoot->Active()) {
      *error = asRoot->Error();
      return Outcome::Failed;
    }
    struct stat st;
    // An entry that is already missing counts as Gone. Any other lstat failure goes on to the
    // ownership checks.
    if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT) return Outcome::Gone;
    // The root case needs both: the caller gave root, and the tree is owned by uid 0. Only when
    // that fails is the user's ownership tested.
    rootsAlone = m_access.CallerIsRoot() && CCheckFile::IsTreeOwnedBy(path, 0, true);
    usersAlone = !rootsAlone && CCheckFile::IsTreeOwnedBy(path, m_access.UserUid(), false);
  }
  if (rootsAlone) {
    const auto asRoot = m_access.AsRoot();
    return deleteNow();
  }
  if (usersAlone) {
    const auto asUser = m_access.AsUser();
    if (!asUser->Active()) {
      *error = asUser->Error();
      return Outcome::Failed;
    }
    return deleteNow();
  }
  // Neither owner holds the tree alone, so the entry stays in place and is logged. The caller sees
  // Left, not a failure.
  ZXLOG_WARN("uninstall for uid %u: %s left: it is not %s alone", static_cast<unsigned>(m_access.UserUid()),
             path.c_str(), m_access.CallerIsRoot() ? "root's or the user's" : "the user's");
  return Outcome::Left;
}
