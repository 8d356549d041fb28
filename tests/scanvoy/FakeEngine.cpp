#include "FakeEngine.h"

#include <sys/fsuid.h>

FakeScanner::FakeScanner(ENFirstLevelScanType type, CCallBack* callback, const FakeScript& script, FakeLog* log)
    : m_type(type), m_callback(callback), m_script(script), m_log(log) {}

void FakeScanner::Scan(bool, std::string) {
  m_callback->OnStateChange(CALLBACK_SCAN_BEGIN, 0, 0, nullptr);
  // The wait predicate keeps a Stop that arrived before this point from being missed.
  if (m_script.blockUntilStopped) {
    std::unique_lock<std::mutex> guard(m_lock);
    m_stopped.wait(guard, [&] { return m_stop; });
  }
  ST_ItemInfo item;
  item.nFirstType = m_type;
  if (m_script.progressFirst) {
    ST_BaseData progress;
    progress.strPath = m_folder;
    item.nSecondType = SECOND_SCAN_NONE;
    item.pData = &progress;
    m_callback->OnStateChange(CALLBACK_SCAN_ITEM, 0, 0, &item);
  }
  for (int i = 0; i < m_script.items; ++i) {
    ST_BaseData data;
    data.strPath = m_folder + "/item-" + std::to_string(i);
    data.llSize = i;
    item.nSecondType = SECOND_SCAN_SYSTEM_JUNK;
    item.nThirdType = THIRD_SCAN_SYSTEM_CACHE;
    item.pData = &data;
    m_callback->OnStateChange(CALLBACK_SCAN_ITEM, 0, 0, &item);
  }
  // Widening through long long keeps a negative result's sign: -1 arrives as all bits set.
  m_callback->OnStateChange(CALLBACK_SCAN_END, static_cast<unsigned long long>(static_cast<long long>(m_script.result)),
                            static_cast<unsigned long long>(m_type), nullptr);
  std::lock_guard<std::mutex> guard(m_log->lock);
  ++m_log->scansFinished;
}

void FakeScanner::Stop(bool) {
  {
    std::lock_guard<std::mutex> guard(m_lock);
    m_stop = true;
  }
  m_stopped.notify_all();
  std::lock_guard<std::mutex> guard(m_log->lock);
  ++m_log->stops;
}

CleanResult FakeScanner::Clean(const ST_ItemInfo& item, const CleanOptions&) {
  std::lock_guard<std::mutex> guard(m_log->lock);
  m_log->cleaned.push_back(item.pData ? item.pData->strPath : "");
  // setfsuid(-1) changes nothing and returns the current file-system uid, showing whose rights the
  // clean ran with.
  m_log->cleanFsUids.push_back(static_cast<unsigned>(setfsuid(static_cast<uid_t>(-1))));
  return CleanResult::FromCode(m_script.cleanResult);
}

void FakeScanner::SetScanUserDir(std::string dir) {
  m_folder = dir;
  std::lock_guard<std::mutex> guard(m_log->lock);
  m_log->folders.push_back(dir);
}

IFileScanner* FakeManager::CreateScanner(ENFirstLevelScanType type, CCallBack* callback) {
  if (type == FIRST_SCAN_SPEEDUP) return nullptr;
  std::lock_guard<std::mutex> guard(log.lock);
  ++log.created;
  return new FakeScanner(type, callback, m_script, &log);
}

void FakeManager::DestroyScanner(IFileScanner* scanner) {
  if (!scanner) return;
  // The cast means only scanners made by CreateScanner may be passed here.
  delete static_cast<FakeScanner*>(scanner);
  std::lock_guard<std::mutex> guard(log.lock);
  ++log.destroyed;
}
