#include "scan/PrivacyScanner.h"

#include <cstring>
#include <exception>
#include <thread>

#include <platform/UnfinishedEraseRecord.h>

#include "BrevoxCore/EraseKinds.h"
#include "ZxLib.h"
#include "app/CleanRequest.h"
#include "privacy/FinderHistory.h"
#include "privacy/GoogleManager.h"
#include "privacy/ImessageManager.h"
#include "privacy/SafariManager.h"
#include "privacy/WifiHistory.h"
#include "scan/EmailScanner.h"
#include "scan/PhotosScanner.h"
#include "util/ClientProcess.h"

namespace {

using ScannerPtr = std::unique_ptr<CFileScanner>;
using MakeScanner = ScannerPtr (*)(const std::string& home);

template <class T>
ScannerPtr MakeForHome(const std::string& home) {
  return std::make_unique<T>(home);
}

// The remembered networks are the system's, not the home folder's.
ScannerPtr MakeWifi(const std::string& /*home*/) { return std::make_unique<CWifiHistory>(); }

// Chrome's scanner (Google Chrome's or Chromium's) takes no folder when
// made; it is given the privacy scanner's own, like the others, so a scan of
// another user's folder reads that user's profile.
template <platform::ChromeBrowser browser>
ScannerPtr MakeChromeFamily(const std::string& home) {
  auto chrome = std::make_unique<CGoogleManager>(browser);
  chrome->SetScanUserDir(home);
  return chrome;
}
constexpr MakeScanner MakeChrome = MakeChromeFamily<platform::ChromeBrowser::kGoogleChrome>;
constexpr MakeScanner MakeChromium = MakeChromeFamily<platform::ChromeBrowser::kChromium>;

// The sub-scanners in the order their items reach the user. The product
// pauses before Chrome's step; the pause is kept so a scan paces as it
// always did.
struct ScanStep {
  MakeScanner make;
  const char* name;  // for log lines
  bool pauseBefore;
};
constexpr ScanStep kScanSteps[] = {
    {MakeWifi, "Wi-Fi", false},
    {MakeForHome<CPhotosScanner>, "Photos", false},
    {MakeForHome<CSafariManager>, "Safari", false},
    {MakeChrome, "Chrome", true},
    {MakeChromium, "Chromium", false},
    {MakeForHome<CEmailScanner>, "Mail", false},
    {MakeForHome<ImessageManager>, "Messages", false},
};

// The scanner that owns an item's kind, or null for a kind no scanner owns
// (recent items are not a scanner's).
MakeScanner CleanerOf(const ST_ItemInfo& item) {
  switch (item.nSecondType) {
    case SECOND_SCAN_CHAT_DATA:
      return MakeForHome<ImessageManager>;
    case SECOND_SCAN_MAIL_ATTACHMENTS:
      return MakeForHome<CEmailScanner>;
    case SECOND_SCAN_PHOTO_JUNK:
      return MakeForHome<CPhotosScanner>;
    case SECOND_SCAN_ONLINE_TRACES:
      switch (item.nThirdType) {
        case THIRD_SCAN_OPEN_NETWORKS:
        case THIRD_SCAN_SECURE_NETWORKS:
          return MakeWifi;
        case THIRD_SCAN_SAFARI:
          return MakeForHome<CSafariManager>;
        case THIRD_SCAN_CHROME:
          return MakeChrome;
        case THIRD_SCAN_CHROMIUM:
          return MakeChromium;
        default:
          return nullptr;
      }
    default:
      return nullptr;
  }
}

}  // namespace

CPrivacyScanner::CPrivacyScanner() = default;

CPrivacyScanner::~CPrivacyScanner() = default;

int CPrivacyScanner::DoScan(std::string /*path*/) {
  // Cleared before it is registered: a Stop that came before the scan
  // raises it again in SetCanclePtr.
  m_bCancel.store(false);
  SetCanclePtr(&m_bCancel);

  // The flag is not tested here: each sub-scanner tests it in its own loops,
  // so a stopped scan still passes through every step (Messages, which has
  // no loop, still reports its count).
  const std::string home = GetScanHomeDir();
  m_pFinderHistory = std::make_unique<CFinderHistory>(home);
  for (const ST_BaseData& entry : m_pFinderHistory->GetData()) {
    ST_BaseData copy(entry);
    ST_ItemInfo item{FIRST_SCAN_PRIVACY, SECOND_SCAN_USAGE_TRACES, static_cast<ENThirdLevelScanType>(entry.nFlag),
                     FOURTH_SCAN_NONE, &copy};
    SendCallback(CALLBACK_SCAN_ITEM, 0, 0, &item);
  }

  for (const ScanStep& step : kScanSteps) {
    if (step.pauseBefore) std::this_thread::sleep_for(m_browserPause);
    // One step failing (out of memory) must not take the others or the
    // scan's end event with it.
    try {
      ScannerPtr scanner = step.make(home);
      scanner->SetCanclePtr(&m_bCancel);
      scanner->SetCallback(GetCallback());
      scanner->DoScan("");
    } catch (const std::exception& e) {
      ZXLOG_ERROR("ERR: privacy scan step %s failed: %s", step.name, e.what());
    }
  }
  return 0;
}

CleanResult CPrivacyScanner::Clean(const ST_ItemInfo& item, const CleanOptions& how) {
  if (how.ThroughTaskServer()) {
    // A record of nothing (another feature's, or without data) is no
    // request for the server.
    if (item.nFirstType != FIRST_SCAN_PRIVACY || !item.pData) return CLEAN_RESULT_WRONG_ITEM;
    return CClientProcess::GetInstance().ExcuteCleanTask(&item);
  }
  const std::string kind = DatabaseEraseKind(item);
  platform::UnfinishedEraseRecord record(GetScanHomeDir());
  // Recorded right before the owner's first change: whatever ends this
  // erase early from there on, a failure or the end of the process, the
  // next scans list the kind until an erase of it finishes. Unrecorded, it
  // does not start, and the system's reason is the result. An erase refused
  // before any change (the browser runs) records nothing and clears nothing.
  bool recorded = false;
  int recordError = 0;  // a record that failed is not tried again by the retries
  m_beforeDatabaseChange = [&]() -> int {
    if (kind.empty() || recorded || recordError != 0) return recordError;
    if (const int err = record.Begin(kind)) {
      ZXLOG_ERROR("ERR: erase of kind %s not started: it cannot be recorded (%s)", kind.c_str(), std::strerror(err));
      recordError = err;
      return err;
    }
    recorded = true;
    return 0;
  };
  CleanResult result = CLEAN_RESULT_NOT_FINISHED;  // unless the erase ends
  try {
    result = CleanTryData(item, false);
  } catch (const std::exception& e) {
    ZXLOG_ERROR("ERR: privacy clean failed: %s", e.what());
  }
  m_beforeDatabaseChange = nullptr;
  if (!kind.empty()) {
    if (!result.Succeeded()) {
      if (recorded) ZXLOG_INFO("erase of kind %s did not finish (%d): it stays listed", kind.c_str(), result.Code());
    } else {
      // A record of an older version names the same kind of the default
      // profile without its profile: this erase finished it too.
      const std::string legacy = LegacyDatabaseEraseKind(item);
      for (const std::string& done : {kind, legacy}) {
        if (done.empty()) continue;
        if (const int err = record.Finish(done))
          ZXLOG_WARN("erase of kind %s finished, but it stays recorded as unfinished (%s)", done.c_str(),
                     std::strerror(err));
      }
    }
  }
  return result;
}

CleanResult CPrivacyScanner::CleanTryData(const ST_ItemInfo& item, bool bRoot) {
  return CleanWithRetries([&] { return CleanData(item, bRoot); });
}

CleanResult CPrivacyScanner::CleanData(const ST_ItemInfo& item, bool bRoot) {
  if (item.nFirstType != FIRST_SCAN_PRIVACY) {
    ZXLOG_INFO("ERR: CPrivacyScanner clean type = %d", static_cast<int>(item.nFirstType));
    return CLEAN_RESULT_WRONG_ITEM;
  }
  if (item.nSecondType == SECOND_SCAN_USAGE_TRACES) {
    const ST_BaseData* pFinderInfo = item.pData;
    // Reported as the product does, then refused: nothing names the entry.
    DbgAssertExA(pFinderInfo != NULL, "ERR: recent item without data");
    if (!pFinderInfo) return CLEAN_RESULT_WRONG_ITEM;
    const int result = CFinderHistory::DeleteHistory(GetScanHomeDir(), pFinderInfo);
    if (result == 0) return CleanResult();
    // The entry's name and address are the user's private data: its kind.
    ZXLOG_INFO("ERR:DeleteHistory fail! [recent item of kind %d]", static_cast<int>(pFinderInfo->nFlag));
    return CleanResult::FromCode(result);
  }
  const MakeScanner make = CleanerOf(item);
  if (!make) return CLEAN_RESULT_WRONG_ITEM;
  // Clean sends root requests away before they get here, so the owner
  // cleans in this process (Chrome's always does).
  ScannerPtr owner = make(GetScanHomeDir());
  owner->SetBeforeFirstChange(m_beforeDatabaseChange);
  return owner->Clean(item, CleanOptions::As(bRoot ? CleanAs::kRoot : CleanAs::kUser));
}
