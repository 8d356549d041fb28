// A bind mount for the life of the object, as a Linux disk has them: one
// folder reached at a second place, with the same device and inodes. Only
// root may mount; a test asks Mounted() and skips (with Why()) when it is
// not. The mount is detached on destruction, before the fixture tree that
// holds it is removed, also when the test failed.
#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace testenv {

class BindMount {
 public:
  // Mounts the folder source at target (an existing folder); readOnly: no
  // write reaches source through target (a tree removed over it, should the
  // mount outlive its test, leaves source whole).
  BindMount(const std::string& source, std::string target, bool readOnly = false) : m_target(std::move(target)) {
    if (::geteuid() != 0) {
      m_why = "binding a folder needs root";
      return;
    }
    if (::mount(source.c_str(), m_target.c_str(), nullptr, MS_BIND, nullptr) != 0) {
      m_why = std::string("mount --bind failed: ") + std::strerror(errno);
      return;
    }
    m_mounted = true;
    if (readOnly &&
        ::mount(nullptr, m_target.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
      m_why = std::string("mount -o remount,bind,ro failed: ") + std::strerror(errno);
      ::umount2(m_target.c_str(), MNT_DETACH);
      m_mounted = false;
    }
  }
  ~BindMount() {
    if (m_mounted) ::umount2(m_target.c_str(), MNT_DETACH);
  }
  BindMount(const BindMount&) = delete;
  BindMount& operator=(const BindMount&) = delete;

  bool Mounted() const { return m_mounted; }
  const std::string& Why() const { return m_why; }

 private:
  std::string m_target;
  std::string m_why;
  bool m_mounted = false;
};

}  // namespace testenv
