#include "ScopedFileSystemIds.h"

#include <sys/fsuid.h>
#include <unistd.h>

#include <cstdio>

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
  // Group first: once the user id is no longer root, the group cannot change.
  setfsgid(gid);
  setfsuid(uid);
  m_switched = true;
  m_active = CurrentFsUid() == uid && CurrentFsGid() == gid;
  if (!m_active) std::fprintf(stderr, "Scanvoy: cannot act as uid %u: request refused\n", static_cast<unsigned>(uid));
}

ScopedFileSystemIds::~ScopedFileSystemIds() {
  if (!m_switched) return;
  setfsuid(m_oldUid);
  setfsgid(m_oldGid);
}
