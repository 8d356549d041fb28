// Stand-in for acquiring the administrator right ("system.privilege.admin")
// through the system's authorization service, for the life of an object.
//
// There is no authorization service here and this layer never asks for a
// password. The right counts as held when the process runs as root, or when
// sudo grants the user root without asking ("sudo -n true": credentials
// already given in this session, or a rule without password). The object
// keeps no credential of its own, so its end frees nothing the user had.
// Use on one thread; the check runs once, in the constructor.
#pragma once

namespace platform {

class AdminRight {
 public:
  AdminRight();
  ~AdminRight() = default;
  AdminRight(const AdminRight&) = delete;
  AdminRight& operator=(const AdminRight&) = delete;

  bool Held() const { return m_held; }

 private:
  bool m_held = false;
};

}  // namespace platform
