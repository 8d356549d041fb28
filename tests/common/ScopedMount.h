// A real mount for a test's life: a bind mount of a folder, a folder made
// read-only where it is, an empty tmpfs (of a given size), or a bindfs view
// of a folder (Debian's bindfs through FUSE: the folder's files under
// another device number with the same inodes), on a folder of the test's
// own tree. Mounting needs root; without it (or where the system
// refuses, or FUSE cannot run) ok() is false and the test skips. The mount
// is detached when the guard ends, whatever the test did, so nothing stays
// mounted and the tree's removal afterwards never reaches into the source.
// Declare the guard after the fixture whose tree it mounts into.
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace testmount {

class ScopedMount {
 public:
  // Binds source on target (both existing folders).
  static ScopedMount Bind(const std::string& source, const std::string& target) {
    return ScopedMount(source.c_str(), target, nullptr, MS_BIND);
  }
  // Mounts an empty tmpfs on target (an existing folder); options as
  // mount(8) takes them ("size=64k").
  static ScopedMount Tmpfs(const std::string& target, const char* options = nullptr) {
    return ScopedMount("none", target, "tmpfs", 0, options);
  }
  // Makes an existing folder, with all it holds, read-only where it is: a
  // bind mount of it on itself, remounted read-only (every write below it
  // fails with EROFS, root's too).
  static ScopedMount ReadOnly(const std::string& folder) {
    ScopedMount mount(folder.c_str(), folder, nullptr, MS_BIND);
    if (mount.m_mounted && ::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
      mount.m_error = "cannot remount " + folder + " read-only: " + std::strerror(errno);
    return mount;
  }
  // Shows source at target (both existing folders) through bindfs, as a
  // user runs it.
  static ScopedMount BindFs(const std::string& source, const std::string& target) {
    ScopedMount mount(target);
    if (::access("/usr/bin/bindfs", X_OK) != 0) {
      mount.m_error = "bindfs is not installed (Debian package bindfs)";
    } else if (::access("/dev/fuse", R_OK | W_OK) != 0) {
      mount.m_error = "FUSE cannot run here: /dev/fuse is not usable";
    } else if (::geteuid() != 0) {
      mount.m_error = "mounting needs root";
    } else {
      const std::string command = "/usr/bin/bindfs '" + source + "' '" + target + "' 2>/dev/null";
      if (std::system(command.c_str()) == 0)
        mount.m_mounted = true;
      else
        mount.m_error = "bindfs could not mount on " + target + " (FUSE cannot run here?)";
    }
    return mount;
  }

  ScopedMount(ScopedMount&& other) noexcept
      : m_target(std::move(other.m_target)), m_error(std::move(other.m_error)), m_mounted(other.m_mounted) {
    other.m_mounted = false;
  }
  ScopedMount(const ScopedMount&) = delete;
  ScopedMount& operator=(const ScopedMount&) = delete;
  ScopedMount& operator=(ScopedMount&&) = delete;
  ~ScopedMount() {
    if (m_mounted) ::umount2(m_target.c_str(), MNT_DETACH);
  }

  bool ok() const { return m_mounted && m_error.empty(); }
  // Why there is no mount, for the skip message.
  const std::string& error() const { return m_error; }

 private:
  explicit ScopedMount(const std::string& target) : m_target(target) {}
  ScopedMount(const char* source, const std::string& target, const char* type, unsigned long flags,
              const char* options = nullptr)
      : m_target(target) {
    if (::geteuid() != 0) {
      m_error = "mounting needs root";
      return;
    }
    if (::mount(source, target.c_str(), type, flags, options) != 0) {
      m_error = "cannot mount on " + target + ": " + std::strerror(errno);
      return;
    }
    m_mounted = true;
  }

  std::string m_target;
  std::string m_error;
  bool m_mounted = false;
};

// Takes every byte a file system has left with one file in folder (written
// until the disk is full): the next write there fails with ENOSPC. False
// when the file cannot be made.
inline bool FillUp(const std::string& folder) {
  const int fd = ::open((folder + "/.filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  static const char kBlock[4096] = {};
  for (size_t size = sizeof kBlock; size > 0;) {
    const ssize_t n = ::write(fd, kBlock, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) size /= 2;  // the last pages: smaller and smaller writes, to the last byte
  }
  ::close(fd);
  return true;
}

}  // namespace testmount
