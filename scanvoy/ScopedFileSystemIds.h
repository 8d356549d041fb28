// Runs a stretch of the current thread with another user's file-system
// identity (Linux fsuid/fsgid, which belong to the thread alone), so a
// deletion done for that user can do no more than the user could.
#pragma once

#include <sys/types.h>

#include <vector>

class ScopedFileSystemIds {
 public:
  // With use false nothing changes and Active() is true. As a process that
  // cannot switch (not root), switching to another user fails: Active() is
  // then false and the caller must not go on.
  ScopedFileSystemIds(bool use, uid_t uid, gid_t gid);
  ~ScopedFileSystemIds();
  ScopedFileSystemIds(const ScopedFileSystemIds&) = delete;
  ScopedFileSystemIds& operator=(const ScopedFileSystemIds&) = delete;

  bool Active() const { return m_active; }

 private:
  bool m_switched = false;
  bool m_active = true;
  uid_t m_oldUid = 0;
  gid_t m_oldGid = 0;
  std::vector<gid_t> m_oldGroups;
};
