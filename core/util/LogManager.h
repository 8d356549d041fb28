// CLogManager: plain per-run text logs of the application and plug-in scans,
// one folder per process run under the user's home folder
// (~/brevoxLog/MM-DD_hh-mm-ss/). Separate from the engine's rolling log.
//
// Thread-safe: the scan thread and the clean worker may log at once.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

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

  // For tests: a manager rooted at a given home folder and start time.
  CLogManager(const std::string& home, const struct tm& startTime);
  ~CLogManager();
  CLogManager(const CLogManager&) = delete;
  CLogManager& operator=(const CLogManager&) = delete;

 private:
  // The open log for the run folder, sub-folder and name; opened (truncated)
  // on first use, null when it cannot be opened (tried again next time).
  // Called with m_lock held.
  ZxLib::CDbgSimpleLog* GetLogPtr(std::string logName, std::string subFolder);
  void WriteFormatted(const char* logName, const char* format, va_list args);

  std::string m_strLogDir;
  // Keyed by the lower-cased path (two spellings name one log); the files
  // are opened at their real path.
  std::map<std::string, std::unique_ptr<ZxLib::CDbgSimpleLog>> m_mapLogs;
  std::mutex m_lock;
};
