// Runs a stretch of the current thread with another user's file-system
// identity (Linux fsuid/fsgid and the thread's supplementary groups, which
// belong to the thread alone), so that work a root process does in a user's
// folders can do no more than that user could.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform {

class ScopedFileSystemIds {
 public:
  // With use false, or when the thread already acts as uid and gid, nothing
  // changes and Active() is true. A process that cannot switch (not root)
  // fails to act as another user: Active() is then false and the caller
  // must not go on.
  ScopedFileSystemIds(bool use, uid_t uid, gid_t gid);
  ~ScopedFileSystemIds();
  ScopedFileSystemIds(const ScopedFileSystemIds&) = delete;
  ScopedFileSystemIds& operator=(const ScopedFileSystemIds&) = delete;

  bool Active() const { return m_active; }
  // Why it is not Active(): the system's error number of the step that
  // failed (EPERM where the system gave none); 0 while Active().
  int Error() const { return m_error; }

 private:
  bool m_switched = false;
  bool m_active = true;
  int m_error = 0;
  uid_t m_oldUid = 0;
  gid_t m_oldGid = 0;
  std::vector<gid_t> m_oldGroups;
};

// The file-system user and group ids the calling thread acts with right now.
uid_t CurrentFileSystemUid();
gid_t CurrentFileSystemGid();

// The owner of a folder a root process is about to work in (a home folder;
// a link to it is followed), when that is someone other than root: *uid and
// *gid (the owner's primary group from the password database, else the
// folder's group). False when the folder is root's, missing or no folder.
bool FolderOwner(const std::string& folder, uid_t* uid, gid_t* gid);

}  // namespace platform
