#include "platform/TextFileIo.h"

#include "platform/PosixHandles.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace textfile {
namespace {

int WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    done += static_cast<size_t>(n);
  }
  return 0;
}

}  // namespace

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

std::string ParentOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

int ReadRegularFile(const std::string& path, size_t maxBytes, std::string* text) {
  text->clear();
  // O_NONBLOCK: a FIFO at the path must not hang the caller.
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.valid()) return errno;
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return EINVAL;
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) return EFBIG;
  char buf[16384];
  for (;;) {
    ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) break;
    if (text->size() + static_cast<size_t>(n) > maxBytes) return EFBIG;
    text->append(buf, static_cast<size_t>(n));
  }
  return 0;
}

int EnsureDirectory(const std::string& dir, mode_t mode) {
  struct stat st;
  if (::stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
  if (errno != ENOENT) return errno;
  const std::string parent = ParentOf(dir);
  if (parent != dir) {
    if (int err = EnsureDirectory(parent, mode)) return err;
  }
  if (::mkdir(dir.c_str(), mode) != 0 && errno != EEXIST) return errno;
  return 0;
}

int WriteFileAtomically(const std::string& path, const std::string& text, mode_t newMode) {
  const std::string dir = ParentOf(path);
  // The new file keeps the old one's permission bits and owner. Set-id and
  // sticky bits are never carried over: a rewrite by root must not turn a
  // user's file into a root-owned set-uid one.
  mode_t mode = newMode;
  bool keepOwner = false;
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    mode = st.st_mode & 0777;
    keepOwner = true;
  }

  std::string tmp = path + ".XXXXXX";
  UniqueFd fd(::mkostemp(tmp.data(), O_CLOEXEC));
  if (!fd.valid()) return errno;
  int err = 0;
  if (keepOwner && (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
      ::fchown(fd.get(), st.st_uid, st.st_gid) != 0)
    err = errno;
  if (!err && ::fchmod(fd.get(), mode) != 0) err = errno;
  if (!err) err = WriteAll(fd.get(), text);
  if (!err && ::fsync(fd.get()) != 0) err = errno;
  if (!err && !fd.Close()) err = errno ? errno : EIO;
  if (!err && ::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
  if (err) {
    ::unlink(tmp.c_str());
    return err;
  }
  // The rename itself reaches the disk with the folder's entry list.
  UniqueFd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dirFd.valid()) ::fsync(dirFd.get());
  return 0;
}

}  // namespace textfile
}  // namespace platform
