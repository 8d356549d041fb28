#include "util/LogManager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <ctime>

#include "BrevoxCore/ScanRecords.h"
#include "util/SystemUtil.h"

namespace {

struct tm LocalNow() {
  time_t now = time(nullptr);
  struct tm local{};
  localtime_r(&now, &local);
  return local;
}

// The folder `name` inside parent, made when missing, opened without
// following a link; invalid on failure.
UniqueFd OpenChildFolder(int parent, const std::string& name) {
  if (::mkdirat(parent, name.c_str(), 0755) != 0 && errno != EEXIST) return UniqueFd();
  return UniqueFd(::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

std::string TrimSlashes(std::string text) {
  while (!text.empty() && text.front() == '/') text.erase(0, 1);
  while (!text.empty() && text.back() == '/') text.pop_back();
  return text;
}

}  // namespace

CLogManager* CLogManager::GetInstance() {
  // Made on first use and never destroyed: scanners may log during exit.
  // In the root task server the home is root's own (its environment is
  // replaced at start), never a client's.
  static CLogManager* instance = new CLogManager(ObjcGetHomeDirectory(), LocalNow());
  return instance;
}

CLogManager::CLogManager(const std::string& home, const struct tm& t) {
  const std::string runName =
      ZxLib::StrFormatA("%02d-%02d_%02d-%02d-%02d", t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  if (home.empty()) return;
  m_strLogDir = home + "/brevoxLog/" + runName;
  ZxLib::FileEnsureDirExistA(home);
  struct stat st;
  if (::geteuid() == 0 && (::stat(home.c_str(), &st) != 0 || st.st_uid != 0)) {
    // Root writing into another user's folders could be made to write
    // through whatever that user puts there.
    ZXLOG_WARN("per-run logs off: %s is not root's", home.c_str());
    return;
  }
  UniqueFd dir(::open(home.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) dir = OpenChildFolder(dir.get(), "brevoxLog");
  if (dir.valid()) dir = OpenChildFolder(dir.get(), runName);
  if (!dir.valid()) ZXLOG_WARN("per-run logs off: cannot make %s (errno %d)", m_strLogDir.c_str(), errno);
  m_runDir = std::move(dir);
}

CLogManager::~CLogManager() = default;

void CLogManager::LogFile::Write(const char* text) {
  size_t left = std::strlen(text);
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
                                      : OpenChildFolder(m_runDir.get(), subFolder);
  if (!folder.valid()) return nullptr;
  UniqueFd file(::openat(folder.get(), logName.c_str(),
                         O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (!file.valid()) return nullptr;
  LogFile* raw = m_mapLogs.emplace(key, std::make_unique<LogFile>(std::move(file))).first->second.get();
  return raw;
}

void CLogManager::WriteFormatted(const char* logName, const char* format, va_list args) {
  if (!format) return;
  char* text = ZxLib::StrFormatArgBufferA(format, args);  // grows to fit: lines are never cut
  if (!text) return;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    if (LogFile* log = GetLogPtr(logName, "")) log->Write(text);
  }
  delete[] text;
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
  const std::string line = ZxLib::StrFormatA("%s  =>[%s][%s]\n", item->strPath.c_str(), item->bIsDir ? "DIR" : "FILE",
                                             FormatFileSize(item->llSize).c_str());
  std::lock_guard<std::mutex> guard(m_lock);
  if (LogFile* log = GetLogPtr(ZxLib::StrFormatA("%d.log", type), "/scan")) log->Write(line.c_str());
}
