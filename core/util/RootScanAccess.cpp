/*
 * Decides once, at construction, whose file-system identity a root scan reads with, then hands out
 * identity scopes and opens folders by that choice. AsUser and AsRoot return scopes that switch
 * identity only where the constructor found another user, and OpenFolder picks how to open a
 * folder from the same state.
 */
#include "util/RootScanAccess.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <platform/HomeConfinement.h>

CRootScanAccess::CRootScanAccess(const std::string& home) : m_home(home) {
  while (m_home.size() > 1 && m_home.back() == '/') m_home.pop_back();
  m_userUid = platform::CurrentFileSystemUid();
  m_userGid = platform::CurrentFileSystemGid();
  // Not root: m_forUser stays false and UserUid is the thread's own identity.
  if (::geteuid() != 0) return;
  m_uid = m_userUid;
  m_gid = m_userGid;
  // The task server has taken its client's identity already; otherwise the
  // home's owner is the user (a home of root's own stays root's).
  if (m_uid == 0 && platform::FolderOwner(m_home, &m_uid, &m_gid)) m_switch = true;
  // E.g. a home owned by uid 501 gives m_uid 501 and m_forUser true; root's own home keeps 0, so
  // nothing switches.
  m_forUser = m_uid != 0;
  m_userUid = m_uid;
  m_userGid = m_gid;
}

bool CRootScanAccess::InHome(const std::string& path) const { return platform::IsInsideFolder(path, m_home); }

std::unique_ptr<platform::ScopedFileSystemIds> CRootScanAccess::AsUser() const {
  return std::make_unique<platform::ScopedFileSystemIds>(m_switch, m_uid, m_gid);
}

std::unique_ptr<platform::ScopedFileSystemIds> CRootScanAccess::AsRoot() const {
  // Switches only when there is a user to leave, so otherwise the scope leaves the thread's
  // identity unchanged.
  return std::make_unique<platform::ScopedFileSystemIds>(m_forUser, 0, 0);
}

UniqueFd CRootScanAccess::OpenFolder(const std::string& path, bool systemFolder) const {
  constexpr int kFolder = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  if (!m_forUser) return UniqueFd(::open(path.c_str(), kFolder));
  if (InHome(path)) return UniqueFd(platform::OpenBelow(m_home, path, kFolder));
  if (systemFolder) return UniqueFd(::open(path.c_str(), kFolder | O_NOFOLLOW));
  errno = EACCES;
  return UniqueFd();
}
