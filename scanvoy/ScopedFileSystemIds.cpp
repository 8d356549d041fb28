#include "ScopedFileSystemIds.h"

#include <sys/fsuid.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace {

// setfsuid answers with the previous value and never fails loudly: read the
// current one back to know whether the switch happened.
uid_t CurrentFsUid() { return static_cast<uid_t>(setfsuid(static_cast<uid_t>(-1))); }
gid_t CurrentFsGid() { return static_cast<gid_t>(setfsgid(static_cast<gid_t>(-1))); }

}  // namespace

ScopedFileSystemIds::ScopedFileSystemIds(bool use, uid_t uid, gid_t gid) {
  if (!use) return;
  m_oldUid = CurrentFsUid();
  m_oldGid = CurrentFsGid();
  // Root's supplementary groups would still grant their rights: this thread
  // alone (the raw system call, not the C library's, which changes every
  // thread) keeps only the user's group meanwhile.
  int count = getgroups(0, nullptr);
  if (count > 0) {
    m_oldGroups.resize(static_cast<size_t>(count));
    if (getgroups(count, m_oldGroups.data()) != count) m_oldGroups.clear();
  }
  const bool groupsSet = syscall(SYS_setgroups, 1, &gid) == 0;
  // Group first: once the user id is no longer root, the group cannot change.
  setfsgid(gid);
  setfsuid(uid);
  m_switched = true;
  m_active = groupsSet && CurrentFsUid() == uid && CurrentFsGid() == gid;
  if (!m_active) std::fprintf(stderr, "Scanvoy: cannot act as uid %u: request refused\n", static_cast<unsigned>(uid));
}

ScopedFileSystemIds::~ScopedFileSystemIds() {
  if (!m_switched) return;
  setfsuid(m_oldUid);
  setfsgid(m_oldGid);
  syscall(SYS_setgroups, m_oldGroups.size(), m_oldGroups.data());
}
