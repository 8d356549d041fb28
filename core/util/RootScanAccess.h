// How a scanner that runs as root (the task server's junk scans) reads.
//
// Everything in the scan's home folder, and every location that comes from
// a file the user can write, is read with the file-system identity of the
// home's user and never through a symbolic link below the home (the home's
// own path may hold links); only the fixed system folders the scanner names
// are read as root. So a root scan lists nothing its user could not list.
// The user is the one whose identity the thread already has (the task
// server takes its client's for the scan thread), else the home folder's
// owner.
//
// When the home's user is root (root's own home) or the process is not
// root, there is no other user to stand in for: nothing changes identity,
// folders are opened plainly, and the process's own rights bound what it
// reads.
//
// One object per scan, used on the scan's thread only.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include <platform/FileSystemIdentity.h>
#include <platform/PosixHandles.h>

class CRootScanAccess {
 public:
  explicit CRootScanAccess(const std::string& home);

  // The process is root and the home's user is not: the rules above apply.
  bool ForUser() const { return m_forUser; }
  const std::string& Home() const { return m_home; }
  // The path is the home folder or lies in it (whole components).
  bool InHome(const std::string& path) const;
  // The user the home belongs to: the one the rules above read as, else
  // (no other user to stand in for) the identity the thread has.
  uid_t UserUid() const { return m_userUid; }
  gid_t UserGid() const { return m_userGid; }
  // The thread had root's identity when this object was made (the task
  // server gave it for this work) and the home is another user's: work
  // outside that user's folders may then be done as root. False when the
  // thread already acted as the user: it keeps to the user's rights.
  bool CallerIsRoot() const { return m_switch; }

  // The user's identity for reads in the home and of the user's files,
  // held while the scope lives. Not Active() when it cannot be taken: the
  // caller must then read nothing.
  std::unique_ptr<platform::ScopedFileSystemIds> AsUser() const;
  // Root's identity, for the fixed system folders only.
  std::unique_ptr<platform::ScopedFileSystemIds> AsRoot() const;

  // Opens a folder to list, with the identity the caller holds. For a user:
  // in the home from the home without links below it; a system folder by
  // its path, not through a link at its last step; any other folder is
  // refused (-1, EACCES), as only the home and the system folders are read.
  UniqueFd OpenFolder(const std::string& path, bool systemFolder) const;

 private:
  std::string m_home;
  bool m_forUser = false;
  bool m_switch = false;  // AsUser changes the thread's identity
  uid_t m_uid = 0;
  gid_t m_gid = 0;
  uid_t m_userUid = 0;
  gid_t m_userGid = 0;
};
