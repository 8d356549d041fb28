// The file-system identity of a plain user ("nobody") on the calling thread
// for the object's life, as a desktop user's program has it: what the thread
// opens, writes or deletes, and what the program's clean worker cleans for
// a request this thread makes, is done with that user's rights. Needs root
// to take; Active() is false otherwise (the test skips). Threads started
// meanwhile from this thread take it too.
#pragma once

#include <platform/FileSystemIdentity.h>

#include <pwd.h>
#include <unistd.h>

#include <memory>

namespace testenv {

class AsPlainUser {
 public:
  AsPlainUser() {
    const struct passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr || ::geteuid() != 0) return;
    m_uid = nobody->pw_uid;
    m_gid = nobody->pw_gid;
    m_ids = std::make_unique<platform::ScopedFileSystemIds>(true, m_uid, m_gid);
  }
  AsPlainUser(const AsPlainUser&) = delete;
  AsPlainUser& operator=(const AsPlainUser&) = delete;

  bool Active() const { return m_ids && m_ids->Active(); }
  uid_t uid() const { return m_uid; }
  gid_t gid() const { return m_gid; }

  // The plain user's ids, without taking them (for chown); false when there
  // is no such user.
  static bool Ids(uid_t* uid, gid_t* gid) {
    const struct passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) return false;
    *uid = nobody->pw_uid;
    *gid = nobody->pw_gid;
    return true;
  }

 private:
  uid_t m_uid = 0;
  gid_t m_gid = 0;
  std::unique_ptr<platform::ScopedFileSystemIds> m_ids;
};

}  // namespace testenv
