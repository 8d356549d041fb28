#include "FileScanner.h"

#include <cstring>
#include <exception>
#include <memory>
#include <ctime>

#include "ZxLib.h"
#include "util/ClientProcess.h"
#include "util/ScanCommand.h"
#include "util/SystemUtil.h"

namespace {

// Hands what a scan in the task server reports to the scanner that asked:
// its begin and end through the scanner's SendCallback (a scanner may add
// to the end: the junk scanner joins the user's damaged login items), each
// item straight to its callback, as a scan in this process reports them.
class ScanTaskRelay final : public IScanTaskEvents {
 public:
  explicit ScanTaskRelay(CFileScanner* scanner) : m_scanner(scanner) {}
  void OnTaskBegin() override { m_scanner->SendCallback(CALLBACK_SCAN_BEGIN, 0, 0, nullptr); }
  void OnTaskItem(ST_ItemInfo& item, int seq) override {
    if (CCallBack* callback = m_scanner->GetCallback())
      callback->OnStateChange(CALLBACK_SCAN_ITEM, static_cast<unsigned long long>(seq),
                              static_cast<unsigned long long>(item.nFirstType), &item);
  }
  void OnTaskEnd(long long result, int firstType) override {
    m_scanner->SendCallback(CALLBACK_SCAN_END, static_cast<unsigned long long>(result),
                            static_cast<unsigned long long>(firstType), nullptr);
  }

 private:
  CFileScanner* m_scanner;
};

}  // namespace

CFileScanner::CFileScanner() : m_strScanHomeDir(ObjcGetHomeDirectory()) {}

CFileScanner::~CFileScanner() = default;

void CFileScanner::Scan(bool bRoot, std::string path) {
  const time_t start = time(nullptr);
  if (!bRoot) {
    SendCallback(CALLBACK_SCAN_BEGIN, 0, 0, nullptr);
    ZXLOG_INFO("Start Scan ...");
    const int result = DoScanGuarded(path);
    ZXLOG_INFO("Scan complete,ret = %d, [%d秒]!!!\n\n", result, static_cast<int>(time(nullptr) - start));
    SendCallback(CALLBACK_SCAN_END, static_cast<unsigned long long>(static_cast<long long>(result)),
                 static_cast<unsigned long long>(m_eFirstType), nullptr);
    return;
  }

  ZXLOG_INFO("Start ROOT Scan ...");
  // The request is large; keep it off the scan thread's stack.
  auto request = std::make_unique<TAGSTSCANCOMMAND>();
  std::memset(request.get(), 0, sizeof(TAGSTSCANCOMMAND));
  request->nSize = kScanStartSize;
  request->nCommand = SCAN_CMD_START;
  request->nFirstType = m_eFirstType;
  const std::string home = GetScanHomeDir();
  // The start request carries at most 479 bytes of folder text and a zero
  // byte; a longer folder is never sent cut short: the task fails instead.
  int result;
  if (home.size() > static_cast<size_t>(kStartFolderMax)) {
    ZXLOG_ERROR("scan folder too long for the task server (%zu bytes): %s", home.size(), home.c_str());
    result = CLIENT_ERR_SEND_FAILED;
  } else {
    std::memcpy(request->szData, home.data(), home.size());
    ZXLOG_INFO("[Scan data**************************\n\n]");
    ScanTaskRelay relay(this);
    result = CClientProcess::GetInstance().ExcuteScanTask(request.get(), relay);
  }
  ZXLOG_INFO("Scan complete,ret = %d, [%d秒]!!!\n\n", result, static_cast<int>(time(nullptr) - start));
  // On success the relayed end record has already been delivered.
  if (result != 0)
    SendCallback(CALLBACK_SCAN_END, static_cast<unsigned long long>(static_cast<long long>(result)),
                 static_cast<unsigned long long>(m_eFirstType), nullptr);
}

int CFileScanner::DoScanGuarded(const std::string& path) {
  // No exception leaves the engine: a scan that throws (out of memory, a
  // library error) ends like any failed scan, with its END event.
  try {
    return DoScan(path);
  } catch (const std::exception& e) {
    ZXLOG_ERROR("scan of type %d failed: %s", static_cast<int>(m_eFirstType), e.what());
  } catch (...) {
    ZXLOG_ERROR("scan of type %d failed", static_cast<int>(m_eFirstType));
  }
  return -1;
}

void CFileScanner::Stop(bool bRoot) {
  if (bRoot) {
    CClientProcess::GetInstance().ExcuteStopTask(m_eFirstType);
    return;
  }
  // Remembered too, so a stop that arrives before the scan has registered
  // its flag still stops it (SetCanclePtr raises the flag then).
  m_bStopRequested.store(true);
  if (std::atomic<bool>* cancel = m_pCancle.load()) cancel->store(true);
}

CleanResult CFileScanner::Clean(const ST_ItemInfo& /*item*/, const CleanOptions& /*how*/) { return CleanResult(); }

void CFileScanner::SetScanUserDir(std::string dir) { m_strScanHomeDir = std::move(dir); }

void CFileScanner::SetCallback(CCallBack* callback) { m_pCallBack = callback; }

CCallBack* CFileScanner::GetCallback() { return m_pCallBack; }

void CFileScanner::SetCanclePtr(std::atomic<bool>* cancel) {
  m_pCancle.store(cancel);
  if (cancel && m_bStopRequested.load()) cancel->store(true);
}

std::atomic<bool>* CFileScanner::GetCanclePtr() { return m_pCancle.load(); }

bool CFileScanner::IsCancle() {
  std::atomic<bool>* cancel = m_pCancle.load();
  if (!cancel || !cancel->load()) return false;
  DbgPrintA("user cancle!\n");
  return true;
}

void CFileScanner::SendCallback(CallBackType type, unsigned long long a, unsigned long long b, void* data) {
  if (m_pCallBack) m_pCallBack->OnStateChange(type, a, b, data);
}

void CFileScanner::SendScanningCallback(int /*kind*/, void* data) { SendCallback(CALLBACK_SCAN_ITEM, 0, 0, data); }

void CFileScanner::SetScanFirstType(ENFirstLevelScanType type) { m_eFirstType = type; }

std::string CFileScanner::GetScanHomeDir() { return m_strScanHomeDir; }

void CFileScanner::AddScanType(ENFirstLevelScanType type) {
  if (type != FIRST_SCAN_JUNK) return;
  m_vecScanDataType = {SECOND_SCAN_SYSTEM_JUNK, SECOND_SCAN_ITUNES_JUNK, SECOND_SCAN_APP_JUNK,
                       SECOND_SCAN_TRASH_BIN,   SECOND_SCAN_DOWNLOADS,   SECOND_SCAN_IOS_JUNK,
                       SECOND_SCAN_UNUSED_DISK_IMAGES};
}

std::vector<ENSecondLevelScanType> CFileScanner::GetScanDataType() { return m_vecScanDataType; }
