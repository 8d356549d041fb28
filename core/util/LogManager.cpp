#include "util/LogManager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <ctime>
#include <optional>
#include <vector>

#include <platform/FileSystemIdentity.h>
#include <platform/LinuxPlaces.h>
#include <platform/OwnFiles.h>
#include <platform/PathRules.h>
#include <platform/PosixHandles.h>

#include "BrevoxCore/ScanRecords.h"
#include "Source/Logging/LogText.h"
#include "util/SystemUtil.h"

namespace {

// The user's own (root's own in the task server): nobody else reads them.
constexpr mode_t kLogFileMode = 0600;

struct tm LocalNow() {
  time_t now = time(nullptr);
  struct tm local{};
  localtime_r(&now, &local);
  return local;
}

// The folder `name` inside parent, made when missing, opened without
// following a link; invalid on failure.
UniqueFd MakeChildFolder(int parent, const std::string& name) {
  // The user's own (root's own in the task server): nobody else reads them.
  if (::mkdirat(parent, name.c_str(), 0700) != 0 && errno != EEXIST) return UniqueFd();
  return UniqueFd(::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// The calling thread's held lines (HoldThreadLines), per log name; owner is
// the manager that holds them, null when the thread holds nothing.
struct HeldLines {
  const CLogManager* owner = nullptr;
  std::map<std::string, std::string> logs;
};
thread_local HeldLines t_heldLines;

// Whether name is a run folder's: MM-DD_hh-mm-ss, as the constructor makes it.
bool IsRunFolderName(const char* name) {
  static const char kShape[] = "00-00_00-00-00";
  for (size_t i = 0; i < sizeof kShape - 1; ++i) {
    const bool digit = name[i] >= '0' && name[i] <= '9';
    if (kShape[i] == '0' ? !digit : name[i] != kShape[i]) return false;
  }
  return name[sizeof kShape - 1] == '\0';
}

// Removes the regular files and links of the open folder dir; names of its
// sub-folders go to folders. Links are removed, never followed.
void RemoveLogFilesIn(int dir, std::vector<std::string>* folders) {
  UniqueFd listing(::fcntl(dir, F_DUPFD_CLOEXEC, 0));
  UniqueDir entries = UniqueDir::FromFd(std::move(listing));
  if (!entries) return;
  std::vector<std::string> files;
  while (struct dirent* entry = ::readdir(entries.get())) {
    if (IsDotOrDotDot(entry->d_name)) continue;
    struct stat st;
    if (::fstatat(dir, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    (S_ISDIR(st.st_mode) ? *folders : files).emplace_back(entry->d_name);
  }
  for (const std::string& file : files) ::unlinkat(dir, file.c_str(), 0);
}

// Removes the run folder name of logRoot as the log manager lays it out:
// its log files and its "scan" sub-folder of log files. Anything else in it
// (a deeper folder, another mount) keeps the folder.
void RemoveRunFolderAt(int logRoot, const char* name, dev_t device) {
  UniqueFd run(::openat(logRoot, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat st;
  if (!run.valid() || ::fstat(run.get(), &st) != 0 || st.st_dev != device) return;
  std::vector<std::string> folders;
  RemoveLogFilesIn(run.get(), &folders);
  for (const std::string& folder : folders) {
    UniqueFd sub(::openat(run.get(), folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!sub.valid() || ::fstat(sub.get(), &st) != 0 || st.st_dev != device) continue;
    std::vector<std::string> deeper;
    RemoveLogFilesIn(sub.get(), &deeper);
    sub.reset();
    if (deeper.empty()) ::unlinkat(run.get(), folder.c_str(), AT_REMOVEDIR);
  }
  run.reset();
  if (::unlinkat(logRoot, name, AT_REMOVEDIR) != 0)
    ZXLOG_WARN("per-run logs: old run folder %s left (errno %d)", name, errno);
}

// Where the run folders go for a home: the state folder's
// Ostrel/brevoxLog. The folder to start from (the home, or the state
// folder when it lies elsewhere) and the steps below it, each made and
// opened without following a link.
void RunLogPlace(const std::string& home, std::string* base, std::vector<std::string>* steps) {
  const std::string state = platform::XdgStateHome(home);
  std::string below;
  const std::optional<std::string> inHome = platform::PartInsideFolder(state, home);
  if (inHome && !inHome->empty()) {
    *base = home;
    below = *inHome;
  } else {
    *base = state;
  }
  below += std::string(below.empty() ? "" : "/") + platform::kProgramFolderName + "/brevoxLog";
  ZxLib::StrSplitA(below, "/", *steps);
  steps->erase(std::remove(steps->begin(), steps->end(), std::string()), steps->end());
}

std::string TrimSlashes(std::string text) {
  while (!text.empty() && text.front() == '/') text.erase(0, 1);
  while (!text.empty() && text.back() == '/') text.pop_back();
  return text;
}

}  // namespace

CLogManager* CLogManager::GetInstance() {
  // Made on first use and never destroyed: scanners may log during exit.
  // The home of the process's own files: root's own for a root process
  // (the task server's environment is replaced at start, and a program run
  // as root on a user's home keeps its files out of it), never a client's.
  static CLogManager* instance = new CLogManager(platform::OwnFilesHome(), LocalNow());
  return instance;
}

CLogManager::CLogManager(const std::string& home, const struct tm& t) {
  const std::string runName =
      ZxLib::StrFormatA("%02d-%02d_%02d-%02d-%02d", t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  if (home.empty()) return;
  std::string base;
  std::vector<std::string> steps;
  RunLogPlace(home, &base, &steps);
  m_strLogDir = base;
  for (const std::string& step : steps) m_strLogDir += "/" + step;
  m_strLogDir += "/" + runName;
  ZxLib::FileEnsureDirExistA(base);
  struct stat st;
  if (::geteuid() == 0 && (::stat(home.c_str(), &st) != 0 || st.st_uid != 0 || ::stat(base.c_str(), &st) != 0 ||
                           st.st_uid != 0)) {
    // Root writing into another user's folders could be made to write
    // through whatever that user puts there.
    ZXLOG_WARN("per-run logs off: %s is not root's", home.c_str());
    return;
  }
  UniqueFd dir(::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  UniqueFd logRoot;
  for (const std::string& step : steps) {
    if (!dir.valid()) break;
    logRoot = MakeChildFolder(dir.get(), step);
    dir = std::move(logRoot);
  }
  logRoot = std::move(dir);
  if (logRoot.valid()) dir = MakeChildFolder(logRoot.get(), runName);
  if (!logRoot.valid() || !dir.valid()) {
    ZXLOG_WARN("per-run logs off: cannot make %s (errno %d)", m_strLogDir.c_str(), errno);
    return;
  }
  m_runDir = std::move(dir);
  RemoveOldRunFolders(logRoot.get(), runName);
}

void CLogManager::RemoveOldRunFolders(int logRoot, const std::string& runName) {
  struct stat rootStat;
  if (::fstat(logRoot, &rootStat) != 0) return;
  struct RunFolder {
    std::string name;
    struct timespec changed;
  };
  std::vector<RunFolder> runs;
  {
    UniqueDir entries = UniqueDir::FromFd(UniqueFd(::fcntl(logRoot, F_DUPFD_CLOEXEC, 0)));
    if (!entries) return;
    while (struct dirent* entry = ::readdir(entries.get())) {
      if (!IsRunFolderName(entry->d_name) || runName == entry->d_name) continue;
      struct stat st;
      if (::fstatat(logRoot, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode)) continue;
      runs.push_back({entry->d_name, st.st_mtim});
    }
  }
  // The names carry no year: the most recently written folders are the
  // newest runs (a run folder changes whenever a log file is made in it).
  std::sort(runs.begin(), runs.end(), [](const RunFolder& a, const RunFolder& b) {
    if (a.changed.tv_sec != b.changed.tv_sec) return a.changed.tv_sec > b.changed.tv_sec;
    if (a.changed.tv_nsec != b.changed.tv_nsec) return a.changed.tv_nsec > b.changed.tv_nsec;
    return a.name > b.name;
  });
  for (size_t i = kRunFoldersKept - 1; i < runs.size(); ++i)
    RemoveRunFolderAt(logRoot, runs[i].name.c_str(), rootStat.st_dev);
}

CLogManager::~CLogManager() = default;

void CLogManager::LogFile::RollOver() {
  // Root's logs are root's: the rename and the new file are made with
  // root's file-system identity, also from a thread acting as a user.
  platform::ScopedFileSystemIds asOwner(::geteuid() == 0, 0, 0);
  const std::string backup = m_name + ".1";
  // rename replaces an old backup (a link there is replaced, not followed).
  if (::renameat(m_folder.get(), m_name.c_str(), m_folder.get(), backup.c_str()) != 0)
    ZXLOG_WARN("per-run log %s not rolled over (errno %d)", m_name.c_str(), errno);
  m_fd.reset(::openat(m_folder.get(), m_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_NOFOLLOW | O_CLOEXEC,
                      kLogFileMode));
  m_size = 0;
}

void CLogManager::LogFile::Write(const char* text, size_t left) {
  // A text longer than a whole file keeps its beginning.
  left = std::min(left, kLogFileCap);
  if (m_size + left > kLogFileCap) RollOver();
  if (!m_fd.valid()) return;
  m_size += left;
  while (left > 0) {
    const ssize_t n = ::write(m_fd.get(), text, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // a full disk loses the line, never the scan
    text += n;
    left -= static_cast<size_t>(n);
  }
}

CLogManager::LogFile* CLogManager::GetLogPtr(std::string logName, std::string subFolder) {
  DbgAssertA(logName.length() > 0);
  if (logName.empty() || logName.find('/') != std::string::npos || !m_runDir.valid()) return nullptr;
  subFolder = TrimSlashes(subFolder);
  std::string key = m_strLogDir + "/" + subFolder + "/" + logName;
  ZxLib::PathFormatA(key);
  ZxLib::StrToLower(key);
  auto found = m_mapLogs.find(key);
  if (found != m_mapLogs.end()) return found->second.get();
  UniqueFd folder = subFolder.empty() ? UniqueFd(::fcntl(m_runDir.get(), F_DUPFD_CLOEXEC, 0))
                                      : MakeChildFolder(m_runDir.get(), subFolder);
  if (!folder.valid()) return nullptr;
  UniqueFd file(::openat(folder.get(), logName.c_str(),
                         O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_NOFOLLOW | O_CLOEXEC, kLogFileMode));
  if (!file.valid()) return nullptr;
  auto log = std::make_unique<LogFile>(std::move(folder), std::move(logName), std::move(file));
  return m_mapLogs.emplace(key, std::move(log)).first->second.get();
}

void CLogManager::HoldThreadLines() {
  t_heldLines.logs.clear();
  t_heldLines.owner = this;
}

void CLogManager::ReleaseThreadLines(bool keep, const std::string& note) {
  if (t_heldLines.owner != this) return;
  std::map<std::string, std::string> held;
  held.swap(t_heldLines.logs);
  t_heldLines.owner = nullptr;
  std::lock_guard<std::mutex> guard(m_lock);
  if (!keep) {
    if (note.empty()) return;
    const std::string line = note + "\n";
    if (LogFile* log = GetLogPtr("app_mgr.log", "")) log->Write(line.data(), line.size());
    return;
  }
  for (const auto& lines : held)
    if (LogFile* log = GetLogPtr(lines.first, "")) log->Write(lines.second.data(), lines.second.size());
}

void CLogManager::WriteFormatted(const char* logName, const char* format, va_list args) {
  if (!format) return;
  // Grows to fit (lines are cut only at the file cap); in the task server a
  // thread acting for a user names none of that user's files.
  const std::string text = ZxLib::FormatLogText(format, args);
  if (text.empty()) return;
  if (t_heldLines.owner == this) {
    std::string& held = t_heldLines.logs[logName];
    held.append(text, 0, std::min(text.size(), kLogFileCap - std::min(kLogFileCap, held.size())));
  } else {
    std::lock_guard<std::mutex> guard(m_lock);
    if (LogFile* log = GetLogPtr(logName, "")) log->Write(text.data(), text.size());
  }
}

void CLogManager::LogApp(const char* format, ...) {
  va_list args;
  va_start(args, format);
  WriteFormatted("app_mgr.log", format, args);
  va_end(args);
}

void CLogManager::LogPlugin(const char* format, ...) {
  va_list args;
  va_start(args, format);
  WriteFormatted("plugin.log", format, args);
  va_end(args);
}

void CLogManager::LogScan(int type, ST_BaseData* item) {
  if (!item) return;
  const std::string line =
      ZxLib::StrFormatA("%s  =>[%s][%s]\n", ZxLib::LogMayNameFiles() ? item->strPath.c_str() : ZxLib::kWithheldText,
                        item->bIsDir ? "DIR" : "FILE", FormatFileSize(item->llSize).c_str());
  std::lock_guard<std::mutex> guard(m_lock);
  if (LogFile* log = GetLogPtr(ZxLib::StrFormatA("%d.log", type), "/scan")) log->Write(line.data(), line.size());
}
