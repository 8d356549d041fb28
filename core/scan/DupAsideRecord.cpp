#include "scan/DupAsideRecord.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include <platform/LinuxPlaces.h>
#include <platform/PathRules.h>
#include <platform/TextFileIo.h>

#include "ZxLib.h"

namespace {

constexpr const char* kRecordFolderName = "copies-moved-aside";
constexpr const char* kRecordSuffix = ".aside";
constexpr size_t kRecordRandomLength = 12;
// Two names and a path, each at most PATH_MAX: a record this program wrote
// is never longer.
constexpr size_t kMaxRecordBytes = 3 * 4096 + 3;

bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

std::string Encode(const DupAsideMove& move) {
  std::string text;
  for (const std::string* field : {&move.folder, &move.name, &move.asideName}) {
    text += *field;
    text += '\0';
  }
  return text;
}

// False for a text that is not a whole record: a process ended while it
// wrote it (before its move), or something else put it there.
bool Decode(const std::string& text, DupAsideMove* move) {
  std::string* fields[] = {&move->folder, &move->name, &move->asideName};
  size_t from = 0;
  for (std::string* field : fields) {
    const size_t end = text.find('\0', from);
    if (end == std::string::npos) return false;
    field->assign(text, from, end - from);
    from = end + 1;
  }
  return from == text.size() && platform::IsInsideFolder(move->folder, "/") && IsPlainName(move->name) &&
         IsPlainName(move->asideName);
}

int WriteWhole(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    done += static_cast<size_t>(n);
  }
  return 0;
}

int ReadWhole(int fd, std::string* text) {
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return 0;
    if (text->size() + static_cast<size_t>(n) > kMaxRecordBytes) return EFBIG;
    text->append(buffer, static_cast<size_t>(n));
  }
}

bool IsRecordName(const char* name) {
  const size_t length = std::strlen(name);
  const size_t suffix = std::strlen(kRecordSuffix);
  return length > suffix && std::strcmp(name + length - suffix, kRecordSuffix) == 0;
}

// Takes the lock of a record file; false while a live move holds it.
bool LockNow(int fd) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    if (errno != EINTR) return false;
  return true;
}

}  // namespace

std::string CDupAsideRecord::Folder() {
  return platform::ProgramStateFolder() + "/" + kRecordFolderName;
}

int CDupAsideRecord::Begin(const DupAsideMove& move) {
  Finish();
  const std::string folder = Folder();
  if (const int err = platform::textfile::EnsureDirectory(folder, 0700)) return err;
  UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!dir.valid()) return errno;
  const std::string text = Encode(move);
  // A put-back that finds the new file before this process locked it takes
  // it for one left half-written and removes it: a file found unlinked once
  // locked is made again under a new name.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const std::string random = platform::textfile::RandomLetters(kRecordRandomLength);
    if (random.empty()) return errno ? errno : EIO;
    const std::string name = random + kRecordSuffix;
    UniqueFd fd(::openat(dir.get(), name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.valid()) {
      if (errno == EEXIST) continue;
      return errno;
    }
    while (::flock(fd.get(), LOCK_EX) != 0)
      if (errno != EINTR) return errno;
    struct stat st;
    if (::fstat(fd.get(), &st) != 0) return errno;
    if (st.st_nlink == 0) continue;
    int err = WriteWhole(fd.get(), text);
    if (!err && ::fsync(fd.get()) != 0) err = errno;
    if (!err && ::fsync(dir.get()) != 0) err = errno;  // the file's name reaches the disk too
    if (err) {
      ::unlinkat(dir.get(), name.c_str(), 0);
      return err;
    }
    m_fd = std::move(fd);
    m_name = name;
    return 0;
  }
  return EEXIST;
}

void CDupAsideRecord::Finish() {
  if (!m_fd.valid()) return;
  // Removed while still locked: no put-back ever sees a finished move.
  UniqueFd dir(::open(Folder().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!dir.valid() || ::unlinkat(dir.get(), m_name.c_str(), 0) != 0)
    ZXLOG_WARN("[SCANTYPE:kDuplicateFile] the record of a finished move could not be removed (%s): %s",
               std::strerror(errno), m_name.c_str());
  m_fd.reset();
  m_name.clear();
}

void CDupAsideRecord::ForEachLeftBehind(const std::function<bool(const DupAsideMove&)>& putBack) {
  UniqueFd dirFd(::open(Folder().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!dirFd.valid()) return;  // no record was ever made
  std::vector<std::string> names;
  {
    UniqueDir listing = UniqueDir::FromFd(UniqueFd(::fcntl(dirFd.get(), F_DUPFD_CLOEXEC, 0)));
    if (!listing) return;
    while (struct dirent* entry = ::readdir(listing.get()))
      if (IsRecordName(entry->d_name)) names.emplace_back(entry->d_name);
  }
  for (const std::string& name : names) {
    UniqueFd fd(::openat(dirFd.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st;
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (!LockNow(fd.get())) continue;  // a move under way
    if (::fstat(fd.get(), &st) != 0 || st.st_nlink == 0) continue;  // finished meanwhile
    std::string text;
    DupAsideMove move;
    if (ReadWhole(fd.get(), &text) != 0 || !Decode(text, &move)) {
      ZXLOG_INFO("[SCANTYPE:kDuplicateFile] an unfinished record of a move aside removed: %s", name.c_str());
      ::unlinkat(dirFd.get(), name.c_str(), 0);
      continue;
    }
    if (putBack(move)) ::unlinkat(dirFd.get(), name.c_str(), 0);
  }
}
