// Owners of POSIX handles, so every early return closes what it opened.
#pragma once

#include <cerrno>
#include <dirent.h>
#include <unistd.h>

#include <utility>

class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : m_fd(fd) {}
  ~UniqueFd() { reset(); }
  UniqueFd(UniqueFd&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
      reset();
      m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;

  int get() const { return m_fd; }
  bool valid() const { return m_fd >= 0; }
  int release() { return std::exchange(m_fd, -1); }
  void reset(int fd = -1) {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = fd;
  }
  // Closes now and reports the result: on some file systems close() is
  // where a failed write shows up.
  bool Close() {
    if (m_fd < 0) return true;
    int rc = ::close(m_fd);
    m_fd = -1;
    return rc == 0 || errno == EINTR;
  }

 private:
  int m_fd = -1;
};

// Owns a DIR* (and with it the descriptor fdopendir took over).
class UniqueDir {
 public:
  UniqueDir() = default;
  explicit UniqueDir(DIR* dir) : m_dir(dir) {}
  ~UniqueDir() {
    if (m_dir) ::closedir(m_dir);
  }
  UniqueDir(UniqueDir&& other) noexcept : m_dir(std::exchange(other.m_dir, nullptr)) {}
  UniqueDir(const UniqueDir&) = delete;
  UniqueDir& operator=(const UniqueDir&) = delete;
  UniqueDir& operator=(UniqueDir&&) = delete;

  DIR* get() const { return m_dir; }
  explicit operator bool() const { return m_dir != nullptr; }

  static UniqueDir Open(const char* path) { return UniqueDir(::opendir(path)); }

  // Takes over fd (closing it on failure) and opens it as a directory stream.
  static UniqueDir FromFd(UniqueFd fd) {
    DIR* dir = ::fdopendir(fd.get());
    if (dir) fd.release();
    return UniqueDir(dir);
  }

 private:
  DIR* m_dir = nullptr;
};

// A folder's own entries "." and "..", which every listing skips.
inline bool IsDotOrDotDot(const char* name) {
  return name[0] == '.' && (!name[1] || (name[1] == '.' && !name[2]));
}
