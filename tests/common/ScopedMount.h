// A real mount for a test's life: a bind mount of a folder, a folder made
// read-only where it is, an empty tmpfs (of a given size), a bindfs view
// of a folder (Debian's bindfs through FUSE: the folder's files under
// another device number with the same inodes), an sshfs view of a folder
// served by a local sftp-server (no keys, no port, no sshd: sshfs runs
// openssh-sftp-server's program through a script given as its
// ssh_command), or an exFAT stick (an image made by mkfs.exfat of
// exfatprogs on a loop device, mounted by exfat-fuse as a desktop without
// the kernel's driver does), on a folder of the test's own tree. Mounting
// needs root; without it (or where the system refuses, a program is
// missing, or FUSE cannot run) ok() is false and the test skips. The mount
// is detached when the guard ends, whatever the test did, so nothing stays
// mounted and the tree's removal afterwards never reaches into the source.
// Declare the guard after the fixture whose tree it mounts into.
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

  // Shows the server's folder source at target through sshfs with the
  // given -o options ("follow_symlinks"), sshfs talking to a local
  // sftp-server. The script it runs as its ssh_command is written beside
  // target (target + ".sftp-server").
  static ScopedMount Sshfs(const std::string& source, const std::string& target, const std::string& options) {
    ScopedMount mount(target);
    const std::string script = target + ".sftp-server";
    if (::access("/usr/bin/sshfs", X_OK) != 0 || ::access(kSftpServer, X_OK) != 0) {
      mount.m_error = "sshfs and openssh-sftp-server are not installed";
      return mount;
    }
    if (!FuseUsable(&mount.m_error)) return mount;
    if (!WriteScript(script, std::string("#!/bin/sh\nexec ") + kSftpServer + "\n")) {
      mount.m_error = "cannot write " + script;
      return mount;
    }
    const std::string command = "/usr/bin/sshfs -o 'ssh_command=" + script + "' -o '" + options + "' 'localhost:" +
                                source + "' '" + target + "' </dev/null >/dev/null 2>&1";
    if (std::system(command.c_str()) == 0)
      mount.m_mounted = true;
    else
      mount.m_error = "sshfs could not mount on " + target + " (FUSE cannot run here?)";
    return mount;
  }
  // Makes an exFAT image of a few megabytes at image and mounts it at
  // target with exfat-fuse, through a loop device of its own.
  static ScopedMount ExfatFuse(const std::string& image, const std::string& target) {
    ScopedMount mount(target);
    if (::access("/usr/sbin/mount.exfat-fuse", X_OK) != 0 || ::access("/usr/sbin/mkfs.exfat", X_OK) != 0) {
      mount.m_error = "exfat-fuse and exfatprogs are not installed";
      return mount;
    }
    if (!FuseUsable(&mount.m_error)) return mount;
    const std::string made = "truncate -s 16M '" + image + "' && /usr/sbin/mkfs.exfat '" + image + "' >/dev/null 2>&1";
    if (std::system(made.c_str()) != 0) {
      mount.m_error = "mkfs.exfat could not make " + image;
      return mount;
    }
    FILE* losetup = ::popen(("losetup -f --show '" + image + "' 2>/dev/null").c_str(), "r");
    char device[256] = {};
    if (losetup) {
      if (!std::fgets(device, sizeof device, losetup)) device[0] = '\0';
      ::pclose(losetup);
    }
    mount.m_loopDevice = device;
    while (!mount.m_loopDevice.empty() && mount.m_loopDevice.back() == '\n') mount.m_loopDevice.pop_back();
    if (mount.m_loopDevice.rfind("/dev/loop", 0) != 0) {
      mount.m_loopDevice.clear();
      mount.m_error = "no loop device for " + image;
      return mount;
    }
    const std::string command =
        "/usr/sbin/mount.exfat-fuse '" + mount.m_loopDevice + "' '" + target + "' </dev/null >/dev/null 2>&1";
    if (std::system(command.c_str()) == 0)
      mount.m_mounted = true;
    else
      mount.m_error = "exfat-fuse could not mount " + mount.m_loopDevice + " on " + target;
    return mount;
  }

  ScopedMount(ScopedMount&& other) noexcept
      : m_target(std::move(other.m_target)),
        m_error(std::move(other.m_error)),
        m_loopDevice(std::move(other.m_loopDevice)),
        m_mounted(other.m_mounted) {
    other.m_mounted = false;
    other.m_loopDevice.clear();
  }
  ScopedMount(const ScopedMount&) = delete;
  ScopedMount& operator=(const ScopedMount&) = delete;
  ScopedMount& operator=(ScopedMount&&) = delete;
  ~ScopedMount() {
    if (m_mounted) ::umount2(m_target.c_str(), MNT_DETACH);
    // A loop device still held by the FUSE process that is ending is let go
    // of when it closes it (the kernel's autoclear).
    if (!m_loopDevice.empty()) std::system(("losetup -d '" + m_loopDevice + "' >/dev/null 2>&1").c_str());
  }

  bool ok() const { return m_mounted && m_error.empty(); }
  // Why there is no mount, for the skip message.
  const std::string& error() const { return m_error; }

 private:
  static constexpr const char* kSftpServer = "/usr/lib/openssh/sftp-server";

  static bool FuseUsable(std::string* error) {
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
      *error = "FUSE cannot run here: /dev/fuse is not usable";
      return false;
    }
    if (::geteuid() != 0) {
      *error = "mounting needs root";
      return false;
    }
    return true;
  }
  static bool WriteScript(const std::string& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0755);
    if (fd < 0) return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(fd) == 0 && written;
  }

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
  std::string m_loopDevice;  // the exFAT image's, detached with the mount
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
