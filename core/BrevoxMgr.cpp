#include "BrevoxMgr.h"

#include <new>
#include <utility>

#include <platform/ErrorOutput.h>

#include "FileScanner.h"
#include "ZxLib.h"
#include "scan/AppScanner.h"
#include "scan/DataFileScanner.h"
#include "scan/DupCleanGuard.h"
#include "scan/DupWalkScope.h"
#include "scan/DuplicateFile.h"
#include "scan/LargeFileCleanCheck.h"
#include "scan/LargeFileScan.h"
#include "scan/ListedFiles.h"
#include "scan/PluginScanner.h"
#include "scan/PrivacyScanner.h"
#include "util/LogManager.h"

CBrevoxMgr& CBrevoxMgr::Instance() {
  // Function-local and never freed: the interface binds the engine while it
  // loads, before main, and may use it until the very end.
  static CBrevoxMgr* instance = new CBrevoxMgr();
  return *instance;
}

IFileScanner* CBrevoxMgr::CreateScanner(ENFirstLevelScanType type, CCallBack* callback) {
  if (!HasScanner(type)) {
    DbgAssertExA(false, "func:%s not implement!", "CreateScanner");
    return nullptr;
  }
  CFileScanner* scanner = nullptr;
  switch (type) {
    case FIRST_SCAN_PRIVACY:
      scanner = new (std::nothrow) CPrivacyScanner();
      break;
    case FIRST_SCAN_APPS:
      scanner = new (std::nothrow) CAppScanner();
      break;
    case FIRST_SCAN_PLUGINS:
      scanner = new (std::nothrow) CPluginScanner();
      break;
    case FIRST_SCAN_DUPLICATES:
      scanner = new (std::nothrow) CDuplicateFile();
      break;
    case FIRST_SCAN_LARGE_FILES:
      scanner = new (std::nothrow) CLargeFileScan();
      break;
    case FIRST_SCAN_JUNK:
    default:  // every value outside 1-6 makes the junk scanner
      scanner = new (std::nothrow) CDataFileScanner();
      if (scanner) scanner->AddScanType(FIRST_SCAN_JUNK);
      break;
  }
  if (!scanner) {
    ZXLOG_ERROR("out of memory creating scanner of type %d", static_cast<int>(type));
    return nullptr;
  }
  scanner->SetScanFirstType(type);
  scanner->SetCallback(callback);
  return scanner;
}

std::function<void(const std::string& text)> CBrevoxMgr::SetErrorOutputWriter(
    std::function<void(const std::string& text)> writer) {
  return platform::SetErrorOutputWriter(std::move(writer));
}

void CBrevoxMgr::DestroyScanner(IFileScanner* scanner) {
  if (!scanner) return;
  if (CFileScanner* own = dynamic_cast<CFileScanner*>(scanner)) delete own;
}

void CBrevoxMgr::HoldScanTrace() {
  try {
    CLogManager::GetInstance()->HoldThreadLines();
  } catch (...) {
    ZXLOG_ERROR("HoldScanTrace: out of memory");
  }
}

void CBrevoxMgr::ReleaseScanTrace(bool keep, const std::string& note) {
  try {
    CLogManager::GetInstance()->ReleaseThreadLines(keep, note);
  } catch (...) {
    ZXLOG_ERROR("ReleaseScanTrace: out of memory");
  }
}

void CBrevoxMgr::ForgetScanResults(ENFirstLevelScanType type) {
  // The duplicate scan's report stays for the cleans of its results (they
  // check every copy against its group); without this it would stay until
  // the next duplicate scan, tens of megabytes after a large folder.
  if (type == FIRST_SCAN_DUPLICATES) CDupKeptFiles::GetInstance().Clear();
  if (type == FIRST_SCAN_LARGE_FILES || type == FIRST_SCAN_JUNK) CListedFiles::GetInstance().Forget(type);
}

bool CBrevoxMgr::AdoptDuplicateGroup(const std::vector<ST_BaseData>& items) {
  try {
    std::string why;
    const std::shared_ptr<const DupReportedGroup> group = DupGroupFromItems(items, &why);
    // A group is taken only as this process's own scan of its folder would
    // have made it now, so a group handed over never reaches further than
    // a scan: not into another mount, not through a link, not to another
    // user's file.
    if (!group || !DupGroupAsWalked(*group, &why)) {
      ZXLOG_INFO("[SCANTYPE:kDuplicateFile] group not taken over, %s", why.c_str());
      return false;
    }
    CDupKeptFiles::GetInstance().Remember(group);
    return true;
  } catch (...) {
    ZXLOG_ERROR("AdoptDuplicateGroup: out of memory");
    return false;
  }
}

namespace {

bool HoldsListedFiles(ENFirstLevelScanType type) {
  return type == FIRST_SCAN_LARGE_FILES || type == FIRST_SCAN_JUNK;
}

}  // namespace

bool CBrevoxMgr::GetListedFile(ENFirstLevelScanType type, const std::string& path, ST_ListedFile* out) {
  if (!out || !HoldsListedFiles(type)) return false;
  try {
    const std::optional<ListedFileIdentity> listed = CListedFiles::GetInstance().Lookup(type, path);
    if (!listed) return false;
    *out = ListedFileRecord(path, *listed);
    return true;
  } catch (...) {
    ZXLOG_ERROR("GetListedFile: out of memory");
    return false;
  }
}

bool CBrevoxMgr::AdoptListedFile(ENFirstLevelScanType type, const ST_ListedFile& file) {
  if (!HoldsListedFiles(type)) {
    ZXLOG_INFO("listed file not taken over, type %d lists none", static_cast<int>(type));
    return false;
  }
  const std::string& path = file.strPath;
  if (!IsAbsoluteWithoutDots(path) || path.size() < 2 || path.back() == '/' || path.find("//") != std::string::npos) {
    ZXLOG_INFO("listed file not taken over, not a plain absolute path: %s", path.c_str());
    return false;
  }
  try {
    // Until the next scan of the feature in this process.
    CListedFiles::GetInstance().Remember(type, kListedHandedOver, path, ListedIdentityOf(file));
    return true;
  } catch (...) {
    ZXLOG_ERROR("AdoptListedFile: out of memory");
    return false;
  }
}

extern "C" BREVOX_EXPORT bool InitFileCleanMgr(IBrevoxMgr** out) {
  if (!out) return false;
  ZXLOG_INFO("InitFileCleanMgr...");
  *out = &CBrevoxMgr::Instance();
  return true;
}
