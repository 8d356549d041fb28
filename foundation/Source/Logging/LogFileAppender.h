// The rolling log file of a program of the bundle (the engine's
// ZxBasicsUsing.log, the interface's Ostrel.log), as a log4cpp appender.
//
// - The file is its owner's alone: made with mode 0600, and an older file of
//   the same owner with a wider mode is narrowed to 0600 when opened.
// - It never writes through a link, and never into something that is not a
//   regular file (a FIFO there is not waited on).
// - When a line would take it past maxBytes, it becomes the one backup
//   "<file>.1" (replacing the last) and a new file is begun.
// - A file removed while the program runs is made again at the next line,
//   in its folder when that is still there.
// - In a root process the file is root's: it is opened, rolled over and made
//   again with root's file-system identity, also from a thread that acts as
//   another user meanwhile (platform::ScopedFileSystemIds).
//
// Thread-safe: lines from several threads are written whole, one at a time.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>

#include <log4cpp/LayoutAppender.hh>
#include <log4cpp/LoggingEvent.hh>

namespace ZxLib {

class LogFileAppender : public log4cpp::LayoutAppender {
 public:
  // The file's mode.
  static constexpr unsigned kFileMode = 0600;

  // Opens (appending) or makes path at once.
  LogFileAppender(const std::string& name, const std::string& path, size_t maxBytes);
  ~LogFileAppender() override;
  LogFileAppender(const LogFileAppender&) = delete;
  LogFileAppender& operator=(const LogFileAppender&) = delete;

  bool reopen() override;
  void close() override;

 protected:
  void _append(const log4cpp::LoggingEvent& event) override;

 private:
  // With m_lock held.
  void OpenLocked();
  void RollOverLocked();

  std::mutex m_lock;
  const std::string m_path;
  const size_t m_maxBytes;
  int m_fd = -1;  // -1 while the file cannot be had
};

}  // namespace ZxLib
