#include "Source/Logging/LogFileAppender.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <platform/ErrorOutput.h>
#include <platform/FileSystemIdentity.h>

namespace ZxLib {
namespace {

// Root's own log: its file operations run with root's file-system identity
// even in a thread that acts as a user (whose identity could neither enter
// root's folder nor rename in it). Nothing changes in other processes, or
// in a thread that is root already.
class AsLogOwner {
 public:
  AsLogOwner() : m_ids(::geteuid() == 0, 0, 0) {}

 private:
  platform::ScopedFileSystemIds m_ids;
};

}  // namespace

LogFileAppender::LogFileAppender(const std::string& name, const std::string& path, size_t maxBytes)
    : log4cpp::LayoutAppender(name), m_path(path), m_maxBytes(maxBytes) {
  AsLogOwner owner;
  std::lock_guard<std::mutex> guard(m_lock);
  OpenLocked();
}

LogFileAppender::~LogFileAppender() { close(); }

bool LogFileAppender::reopen() {
  AsLogOwner owner;
  std::lock_guard<std::mutex> guard(m_lock);
  OpenLocked();
  return m_fd >= 0;
}

void LogFileAppender::close() {
  std::lock_guard<std::mutex> guard(m_lock);
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
}

void LogFileAppender::OpenLocked() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
  // In its folder as it stands: a folder removed meanwhile is not made
  // again here (the next start makes it).
  const int fd = ::open(m_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kFileMode);
  if (fd < 0) return;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return;
  }
  // A file an earlier version made readable by everyone.
  if (st.st_uid == platform::CurrentFileSystemUid() && (st.st_mode & 07777) != kFileMode) ::fchmod(fd, kFileMode);
  m_fd = fd;
}

void LogFileAppender::RollOverLocked() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
  // rename replaces the last backup, and a link there is replaced, not
  // followed.
  const std::string backup = m_path + ".1";
  if (::rename(m_path.c_str(), backup.c_str()) != 0 && errno != ENOENT)
    platform::WriteErrorOutput("log " + m_path + " not rolled over: errno " + std::to_string(errno));
  OpenLocked();
}

void LogFileAppender::_append(const log4cpp::LoggingEvent& event) {
  const std::string line = _getLayout().format(event);
  if (line.empty()) return;
  std::lock_guard<std::mutex> guard(m_lock);
  struct stat st;
  const bool gone = m_fd < 0 || ::fstat(m_fd, &st) != 0 || st.st_nlink == 0;
  const bool full = !gone && st.st_size > 0 && static_cast<size_t>(st.st_size) + line.size() > m_maxBytes;
  if (gone || full) {
    AsLogOwner owner;
    if (full) {
      RollOverLocked();
    } else {
      OpenLocked();
    }
  }
  if (m_fd < 0) return;  // the line is lost, never the program's work
  const char* data = line.data();
  size_t left = line.size();
  while (left > 0) {
    const ssize_t n = ::write(m_fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    left -= static_cast<size_t>(n);
  }
}

}  // namespace ZxLib
