#include "platform/FileSystemIdentity.h"
#include "platform/ErrorOutput.h"

#include <pwd.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {

// setfsuid answers with the previous value and never fails loudly: an
// invalid id changes nothing and reads the current one back.
uid_t CurrentFileSystemUid() { return static_cast<uid_t>(setfsuid(static_cast<uid_t>(-1))); }

gid_t CurrentFileSystemGid() { return static_cast<gid_t>(setfsgid(static_cast<gid_t>(-1))); }

ScopedFileSystemIds::ScopedFileSystemIds(bool use, uid_t uid, gid_t gid) {
  if (!use) return;
  m_oldUid = CurrentFileSystemUid();
  m_oldGid = CurrentFileSystemGid();
  if (m_oldUid == uid && m_oldGid == gid) return;  // already that user (a nested switch)
  // Root's supplementary groups would still grant their rights: this thread
  // alone (the raw system call, not the C library's, which changes every
  // thread) keeps only the user's group meanwhile.
  int count = getgroups(0, nullptr);
  if (count > 0) {
    m_oldGroups.resize(static_cast<size_t>(count));
    if (getgroups(count, m_oldGroups.data()) != count) m_oldGroups.clear();
  }
  const bool groupsSet = syscall(SYS_setgroups, 1, &gid) == 0;
  const int groupsError = groupsSet ? 0 : errno;
  // Group first: once the user id is no longer root, the group cannot change.
  setfsgid(gid);
  setfsuid(uid);
  m_switched = true;
  m_active = groupsSet && CurrentFileSystemUid() == uid && CurrentFileSystemGid() == gid;
  // setfsuid and setfsgid report no error: a refused switch leaves the old
  // identity, which only the lack of a privilege explains.
  if (!m_active) m_error = groupsError != 0 ? groupsError : EPERM;
  if (!m_active) WriteErrorOutput("cannot act as uid " + std::to_string(uid) + ": nothing done");
}

ScopedFileSystemIds::~ScopedFileSystemIds() {
  if (!m_switched) return;
  setfsuid(m_oldUid);
  setfsgid(m_oldGid);
  syscall(SYS_setgroups, m_oldGroups.size(), m_oldGroups.data());
}

bool FolderOwner(const std::string& folder, uid_t* uid, gid_t* gid) {
  struct stat st;
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid == 0) return false;
  *uid = st.st_uid;
  *gid = st.st_gid;
  char buf[16384];
  struct passwd pw;
  struct passwd* found = nullptr;
  if (getpwuid_r(st.st_uid, &pw, buf, sizeof buf, &found) == 0 && found) *gid = found->pw_gid;
  return true;
}

}  // namespace platform
