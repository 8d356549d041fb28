// CLogManager: plain per-run text logs of the application and plug-in scans,
// one folder per process run under the user's home folder
// (~/brevoxLog/MM-DD_hh-mm-ss/). Separate from the engine's rolling log.
//
// Every folder below the home and every log file is opened relative to its
// parent without following a symbolic link, so a link put in the home
// cannot send the lines (or the truncation of a log) anywhere else. A root
// process writes no logs into a home that is not root's.
//
// Thread-safe: the scan thread and the clean worker may log at once.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <platform/PosixHandles.h>

#include "ZxLib.h"

struct ST_BaseData;

class CLogManager {
 public:
  // The process-wide manager, made on first use; its run folder is created then.
  static CLogManager* GetInstance();

  // Appends a formatted text (no newline added) to "app_mgr.log".
  void LogApp(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Same into "plugin.log".
  void LogPlugin(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // One line for a found item into scan/<type>.log:
  // "<path>  =>[DIR|FILE][<size text>]\n".
  void LogScan(int type, ST_BaseData* item);

  const std::string& GetLogDir() const { return m_strLogDir; }

  // For tests: a manager rooted at a given home folder and start time; an
  // empty home keeps no logs.
  CLogManager(const std::string& home, const struct tm& startTime);
  ~CLogManager();
  CLogManager(const CLogManager&) = delete;
  CLogManager& operator=(const CLogManager&) = delete;

 private:
  // One open log file (appended to after its truncating open).
  class LogFile {
   public:
    explicit LogFile(UniqueFd fd) : m_fd(std::move(fd)) {}
    void Write(const char* text);

   private:
    UniqueFd m_fd;
  };

  // The open log for the sub-folder ("" or "scan") and name; opened
  // (truncated) on first use, null when it cannot be opened (tried again
  // next time). Called with m_lock held.
  LogFile* GetLogPtr(std::string logName, std::string subFolder);
  void WriteFormatted(const char* logName, const char* format, va_list args);

  std::string m_strLogDir;
  UniqueFd m_runDir;  // the run folder; invalid when it could not be made
  // Keyed by the lower-cased path (two spellings name one log).
  std::map<std::string, std::unique_ptr<LogFile>> m_mapLogs;
  std::mutex m_lock;
};
