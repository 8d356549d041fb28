#include "util/LogManager.h"

#include <cstdarg>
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

}  // namespace

CLogManager* CLogManager::GetInstance() {
  // Made on first use and never destroyed: scanners may log during exit.
  static CLogManager* instance = new CLogManager(ObjcGetHomeDirectory(), LocalNow());
  return instance;
}

CLogManager::CLogManager(const std::string& home, const struct tm& t) {
  m_strLogDir = ZxLib::StrFormatA("%s/brevoxLog/%02d-%02d_%02d-%02d-%02d", home.c_str(), t.tm_mon + 1, t.tm_mday,
                                  t.tm_hour, t.tm_min, t.tm_sec);
  ZxLib::FileEnsureDirExistA(m_strLogDir);
}

CLogManager::~CLogManager() = default;

ZxLib::CDbgSimpleLog* CLogManager::GetLogPtr(std::string logName, std::string subFolder) {
  DbgAssertA(logName.length() > 0);
  if (logName.empty()) return nullptr;  // the path would name the folder itself
  std::string folder = m_strLogDir + "/" + subFolder;
  ZxLib::FileEnsureDirExistA(folder);
  std::string path = folder + "/" + logName;
  ZxLib::PathFormatA(path);
  std::string key = path;
  ZxLib::StrToLower(key);
  auto found = m_mapLogs.find(key);
  if (found != m_mapLogs.end()) return found->second.get();
  auto log = std::make_unique<ZxLib::CDbgSimpleLog>();
  if (!log->Init(path, false)) return nullptr;
  ZxLib::CDbgSimpleLog* raw = log.get();
  m_mapLogs.emplace(key, std::move(log));
  return raw;
}

void CLogManager::WriteFormatted(const char* logName, const char* format, va_list args) {
  if (!format) return;
  char* text = ZxLib::StrFormatArgBufferA(format, args);  // grows to fit: lines are never cut
  if (!text) return;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    if (ZxLib::CDbgSimpleLog* log = GetLogPtr(logName, "")) log->WriteText(text);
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
  std::lock_guard<std::mutex> guard(m_lock);
  ZxLib::CDbgSimpleLog* log = GetLogPtr(ZxLib::StrFormatA("%d.log", type), "/scan");
  if (!log) return;
  log->LogA("%s  =>[%s][%s]\n", item->strPath.c_str(), item->bIsDir ? "DIR" : "FILE",
            FormatFileSize(item->llSize).c_str());
}
