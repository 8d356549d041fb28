// Makes a file or folder immutable (the file system's immutable flag, as
// "chattr +i" sets it) for the object's lifetime, so that even root can
// neither delete it nor, for a folder, add or remove entries in it. ok() is
// false where the file system or the user cannot set the flag: the test
// skips then. The flag is always lifted by the destructor, also when the
// test fails.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <string>

namespace testenv {

class ImmutableFile {
 public:
  explicit ImmutableFile(std::string path) : m_path(std::move(path)) { m_ok = SetFlag(true); }
  ~ImmutableFile() {
    if (m_ok) SetFlag(false);
  }
  ImmutableFile(const ImmutableFile&) = delete;
  ImmutableFile& operator=(const ImmutableFile&) = delete;
  bool ok() const { return m_ok; }

 private:
  bool SetFlag(bool on) {
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
  }

  std::string m_path;
  bool m_ok = false;
};

}  // namespace testenv
