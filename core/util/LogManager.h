// CLogManager: plain per-run text logs of the application and plug-in scans,
// one folder per process run in the user's state folder
// ($XDG_STATE_HOME/Ostrel/brevoxLog/MM-DD_hh-mm-ss/, by default under
// ~/.local/state). Separate from the engine's rolling log.
//
// Every folder below the home and every log file is opened relative to its
// parent without following a symbolic link, so a link put in the home
// cannot send the lines (or the truncation of a log) anywhere else. A root
// process writes no logs into a home that is not root's. The folders it
// makes are 0700 and the files 0600: the user's own (root's own in the task
// server, whose lines name no file of a user it works for:
// Source/Logging/LogText.h), rolled over with root's identity there.
//
// Bounded, so that no caller can fill the disk through them: each log file
// rolls over at kLogFileCap bytes into one backup ("<name>.1", replaced at
// the next roll-over), and the folder keeps the kRunFoldersKept most recent
// run folders (the older ones the manager made, told by their names, are
// removed when a run folder is made).
//
// A thread may hold its lines (HoldThreadLines): the root task server checks
// a clean request with a scan of its own and keeps that scan's lines only
// when it then cleans; a refused request leaves one line instead.
//
// Thread-safe: the scan thread and the clean worker may log at once.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <platform/PosixHandles.h>

#include "ZxLib.h"

struct ST_BaseData;

class CLogManager {
 public:
  static constexpr size_t kLogFileCap = 1024 * 1024;  // bytes per file before it rolls over
  static constexpr int kRunFoldersKept = 10;          // including this run's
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

  // From now on LogApp and LogPlugin lines of the calling thread are kept in
  // memory (at most kLogFileCap bytes per log; more is dropped) instead of
  // written. Holding again drops what was held.
  void HoldThreadLines();
  // Ends the calling thread's hold: with keep the held lines are written
  // now, else they are dropped and note (when not empty) is written into
  // "app_mgr.log" instead, as one line. Nothing without a hold.
  void ReleaseThreadLines(bool keep, const std::string& note);

  // For tests: a manager rooted at a given home folder and start time; an
  // empty home keeps no logs.
  CLogManager(const std::string& home, const struct tm& startTime);
  ~CLogManager();
  CLogManager(const CLogManager&) = delete;
  CLogManager& operator=(const CLogManager&) = delete;

 private:
  // One open log file (appended to after its truncating open), rolled over
  // into "<name>.1" when a write would take it past kLogFileCap.
  class LogFile {
   public:
    LogFile(UniqueFd folder, std::string name, UniqueFd fd)
        : m_folder(std::move(folder)), m_name(std::move(name)), m_fd(std::move(fd)) {}
    void Write(const char* text, size_t length);

   private:
    void RollOver();
    UniqueFd m_folder;  // the folder that holds the file
    std::string m_name;
    UniqueFd m_fd;      // invalid after a roll-over that could not open the new file
    size_t m_size = 0;  // bytes written since the file was truncated
  };

  // Removes the oldest run folders beyond kRunFoldersKept from logRoot (an
  // open brevoxLog), never this run's.
  void RemoveOldRunFolders(int logRoot, const std::string& runName);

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
