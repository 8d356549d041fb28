#include "scan/PhotosScanner.h"

#include <dirent.h>

#include <cstring>
#include <vector>

#include <platform/PathRules.h>
#include <platform/PosixHandles.h>

#include "ZxLib.h"
#include "util/CheckFile.h"
#include "util/ClientProcess.h"

namespace {

// The library name Photos gives on a Simplified Chinese system; it wins over
// any other library.
constexpr const char* kChineseLibrary = "照片图库.photoslibrary";
constexpr const char* kMediaSuffix = "/resources/media";

}  // namespace

CPhotosScanner::CPhotosScanner(std::string home) {
  SetScanUserDir(std::move(home));
  const std::string media = getPhotoCacheDir();
  m_SmartScan.SetCallback(this);
  if (!media.empty()) m_SmartScan.AddScanDir(media, THIRD_SCAN_PHOTO_CACHE, -1);
}

CPhotosScanner::~CPhotosScanner() = default;

std::string CPhotosScanner::getPhotoCacheDir() {
  const std::string pictures = GetScanHomeDir() + "/Pictures/";
  const std::string fixed = pictures + kChineseLibrary + kMediaSuffix;
  if (ZxLib::PathExistA(fixed)) return fixed;
  UniqueDir dir = UniqueDir::Open(pictures.c_str());
  if (!dir) return {};
  std::vector<std::string> parts;
  while (struct dirent* entry = ::readdir(dir.get())) {
    if (!std::strcmp(entry->d_name, ".") || !std::strcmp(entry->d_name, "..")) continue;
    ZxLib::StrSplitA(entry->d_name, ".", parts);
    // Case-sensitive, as Photos names its libraries.
    if (parts.size() >= 2 && parts.back() == "photoslibrary") return pictures + entry->d_name + kMediaSuffix;
  }
  return {};
}

int CPhotosScanner::DoScan(std::string /*path*/) {
  m_SmartScan.SetCanclePtr(GetCanclePtr());
  if (!m_SmartScan.GetScanRanges().empty()) m_SmartScan.Scan();
  return 0;
}

bool CPhotosScanner::OnSmartScanCallback(int kind, void* data) {
  const ST_BaseData* record = static_cast<const ST_BaseData*>(data);
  if (kind != THIRD_SCAN_PHOTO_CACHE || !record || record->bIsDir) return true;
  const int cache = CacheKindOf(record->strPath);
  if (cache != 0) SendScanningCallback(cache, data);
  return false;
}

void CPhotosScanner::SendScanningCallback(int kind, void* data) {
  ST_ItemInfo item{FIRST_SCAN_PRIVACY, SECOND_SCAN_PHOTO_JUNK, static_cast<ENThirdLevelScanType>(kind),
                   FOURTH_SCAN_NONE, static_cast<ST_BaseData*>(data)};
  SendCallback(CALLBACK_SCAN_ITEM, 0, static_cast<unsigned long long>(kind), &item);
}

int CPhotosScanner::CacheKindOf(const std::string& path) {
  // Only the part below the media folder tells what a file is: a home or
  // Pictures folder that happens to be called "master" or "face" must not
  // make every photo a cache. The walker reports paths under its root text.
  const std::vector<ST_ScanRangeItem>& ranges = m_SmartScan.GetScanRanges();
  if (ranges.empty()) return 0;
  const std::string& root = ranges.front().strPath;
  if (!platform::IsStrictlyInsideFolder(path, root)) return 0;
  const std::string below = path.substr(root.size());  // starts with "/"
  if (below.find("/master/") != std::string::npos) return THIRD_SCAN_PHOTO_CACHE;
  if (below.find("/face/") != std::string::npos) return THIRD_SCAN_FACE_CACHE;
  return 0;
}

CleanResult CPhotosScanner::Clean(const ST_ItemInfo& item, const CleanOptions& how) {
  if (!item.pData) return CLEAN_RESULT_WRONG_ITEM;
  // The item's path is only data handed back by the front end: it must name
  // a file a scan of this home could have reported.
  if (CacheKindOf(item.pData->strPath) == 0) {
    // The path is the user's private data: never logged.
    ZXLOG_ERROR("ERR: Photos clean refused, not a cache file of the Photos library");
    return CLEAN_RESULT_WRONG_ITEM;
  }
  if (how.ThroughTaskServer()) return CClientProcess::GetInstance().ExcuteCleanTask(&item);
  return CCheckFile::DeleteFileByRule(item.pData->strPath, false, brevox::DeleteOwners::kAnyOwner);
}
