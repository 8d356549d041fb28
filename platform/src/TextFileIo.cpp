#include "platform/TextFileIo.h"

#include "platform/FileSystemIdentity.h"
#include "platform/HomeConfinement.h"
#include "platform/PosixHandles.h"
#include "platform/TestStops.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace platform {
namespace textfile {
namespace {

// Reads an opened file: a regular file of at most maxBytes; with singleLink,
// only one that no other name shares.
int ReadOpened(int fd, size_t maxBytes, bool singleLink, std::string* text) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return EINVAL;
  if (singleLink && st.st_nlink > 1) return EMLINK;
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) return EFBIG;
  char buf[16384];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) break;
    if (text->size() + static_cast<size_t>(n) > maxBytes) return EFBIG;
    text->append(buf, static_cast<size_t>(n));
  }
  return 0;
}

// The letters of random names, and the length of a temporary file's random
// part.
constexpr char kTempLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr size_t kTempRandomLength = 6;

// A new file "<prefix>XXXXXX" in the folder, made exclusively (never
// through a link), mode 0600; *tmp receives its name.
UniqueFd CreateTemporaryAt(int dirFd, const std::string& prefix, std::string* tmp) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string random = RandomLetters(kTempRandomLength);
    if (random.empty()) return UniqueFd();
    *tmp = prefix + random;
    UniqueFd fd(::openat(dirFd, tmp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.valid() || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return UniqueFd();
}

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

std::string RandomLetters(size_t count) {
  std::vector<unsigned char> random(count);
  if (::getrandom(random.data(), random.size(), 0) != static_cast<ssize_t>(random.size())) return {};
  std::string letters;
  for (unsigned char r : random) letters += kTempLetters[r % (sizeof kTempLetters - 1)];
  return letters;
}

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
  // O_NONBLOCK: a FIFO at the path must not hang the caller. A root thread
  // acting for a user reads the user's home without following links there.
  UniqueFd fd(OpenAsActingUser(path, O_RDONLY | O_NONBLOCK));
  if (!fd.valid()) return errno;
  return ReadOpened(fd.get(), maxBytes, false, text);
}

int ReadRegularFileAt(int dirFd, const std::string& name, size_t maxBytes, std::string* text) {
  text->clear();
  UniqueFd fd(::openat(dirFd, name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
  if (!fd.valid()) return errno;
  return ReadOpened(fd.get(), maxBytes, true, text);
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
  // A root thread acting for a user writes in the user's home without
  // following links there.
  UniqueFd dir(OpenAsActingUser(ParentOf(path), O_RDONLY | O_DIRECTORY));
  if (!dir.valid()) return errno;
  const size_t slash = path.rfind('/');
  return WriteFileAtomicallyAt(dir.get(), slash == std::string::npos ? path : path.substr(slash + 1), text, newMode);
}

int WriteFileAtomicallyAt(int dirFd, const std::string& name, const std::string& text, mode_t newMode,
                          const std::string& tempPrefix) {
  // The new file keeps the old one's permission bits and owner. Set-id and
  // sticky bits are never carried over: a rewrite by root must not turn a
  // user's file into a root-owned set-uid one.
  mode_t mode = newMode;
  bool keepOwner = false;
  struct stat st;
  if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
    mode = st.st_mode & 0777;
    keepOwner = true;
  }

  std::string tmp;
  UniqueFd fd = CreateTemporaryAt(dirFd, tempPrefix.empty() ? name + "." : tempPrefix, &tmp);
  if (!fd.valid()) return errno;
  int err = 0;
  if (keepOwner && (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
      ::fchown(fd.get(), st.st_uid, st.st_gid) != 0)
    err = errno;
  if (!err && ::fchmod(fd.get(), mode) != 0) err = errno;
  if (!err) err = WriteAll(fd.get(), text);
  if (!err && ::fsync(fd.get()) != 0) err = errno;
  if (!err && !fd.Close()) err = errno ? errno : EIO;
  if (!err) StopHereIfAsked(kStepBeforeRename);
  if (!err && ::renameat(dirFd, tmp.c_str(), dirFd, name.c_str()) != 0) err = errno;
  if (err) {
    ::unlinkat(dirFd, tmp.c_str(), 0);
    return err;
  }
  // The rename itself reaches the disk with the folder's entry list.
  ::fsync(dirFd);
  return 0;
}

size_t RemoveLeftTemporariesAt(int dirFd, const std::string& tempPrefix) {
  if (tempPrefix.empty()) return 0;
  UniqueDir listing = UniqueDir::FromFd(UniqueFd(::fcntl(dirFd, F_DUPFD_CLOEXEC, 0)));
  if (!listing) return 0;
  std::vector<std::string> left;
  while (struct dirent* entry = ::readdir(listing.get())) {
    const std::string entryName = entry->d_name;
    if (entryName.size() != tempPrefix.size() + kTempRandomLength ||
        entryName.compare(0, tempPrefix.size(), tempPrefix) != 0 ||
        entryName.find_first_not_of(kTempLetters, tempPrefix.size()) != std::string::npos)
      continue;
    struct stat st;
    // Never a link, a folder or someone else's file, whatever its name.
    if (::fstatat(dirFd, entryName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != CurrentFileSystemUid())
      continue;
    left.push_back(entryName);
  }
  size_t removed = 0;
  for (const std::string& entryName : left)
    if (::unlinkat(dirFd, entryName.c_str(), 0) == 0) ++removed;
  return removed;
}

}  // namespace textfile
}  // namespace platform
