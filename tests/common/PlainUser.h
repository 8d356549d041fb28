// The file-system identity of a plain desktop user on the calling thread for
// the object's life, as a desktop user's program has it: what the thread
// opens, writes or deletes, and what the program's clean worker cleans for
// a request this thread makes, is done with that user's rights. The user is
// a throw-away account of the test program (made with useradd on first use,
// removed at the program's exit), so no account of the machine acts in a
// test. Needs root and useradd; Active() is false otherwise (the test
// skips). Threads started meanwhile from this thread take it too.
#pragma once

#include "OtherUser.h"
#include "TestEnv.h"

#include <platform/FileSystemIdentity.h>

#include <unistd.h>

#include <memory>
#include <string>

namespace testenv {

class AsPlainUser {
 public:
  AsPlainUser() {
    if (::geteuid() != 0 || !Ids(&m_uid, &m_gid)) return;
    m_ids = std::make_unique<platform::ScopedFileSystemIds>(true, m_uid, m_gid);
  }
  AsPlainUser(const AsPlainUser&) = delete;
  AsPlainUser& operator=(const AsPlainUser&) = delete;

  bool Active() const { return m_ids && m_ids->Active(); }
  uid_t uid() const { return m_uid; }
  gid_t gid() const { return m_gid; }

  // The plain user's ids, without taking them (for chown); false when the
  // account cannot be made.
  // The account's name ("" when it cannot be made): the desktop user a task
  // server of the test serves.
  static std::string Name() {
    const OtherUser* account = Account();
    return account ? account->name() : std::string();
  }

  static bool Ids(uid_t* uid, gid_t* gid) {
    const OtherUser* account = Account();
    if (account == nullptr) return false;
    *uid = account->uid();
    *gid = account->gid();
    return true;
  }

 private:
  // The program's one throw-away account, with a home of its own in a
  // temporary folder; null without root or useradd. Made on the interface
  // or test thread before any identity is taken (useradd runs as root).
  static const OtherUser* Account() {
    static TempDir home;
    static OtherUser account;
    static const bool made = OtherUser::Available() && account.Create("bxplain", home.path() + "/home");
    return made ? &account : nullptr;
  }

  uid_t m_uid = 0;
  gid_t m_gid = 0;
  std::unique_ptr<platform::ScopedFileSystemIds> m_ids;
};

}  // namespace testenv
