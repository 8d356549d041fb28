#include "scan/LargeFileCleanCheck.h"

#include <cerrno>
#include <cstring>

#include "ZxLib.h"

bool IsAbsoluteWithoutDots(const std::string& path) {
  if (path.empty() || path[0] != '/') return false;
  size_t start = 1;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(start, end - start);
    if (part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

const ST_BaseData* CleanItemData(const ST_ItemInfo& item, ENFirstLevelScanType own, const char* scanner) {
  if (!item.pData) {
    ZXLOG_INFO("ERR: %s clean without an item", scanner);
    return nullptr;
  }
  if (item.nFirstType != own) {
    ZXLOG_INFO("ERR: %s clean type = %d", scanner, static_cast<int>(item.nFirstType));
    return nullptr;
  }
  return item.pData;
}

CleanTarget CheckCleanTarget(const std::string& path) {
  CleanTarget target;
  target.refusal = CLEAN_RESULT_NOT_REGULAR_FILE;
  // A backslash is an ordinary name character here, but the deletion helper
  // takes it for a separator and would delete another path.
  if (!IsAbsoluteWithoutDots(path) || path.find('\\') != std::string::npos) {
    ZXLOG_INFO("clean refused, not a plain absolute path: %s", path.c_str());
    return target;
  }
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) {
      // Moved or deleted since the scan: wherever it went, it still holds
      // its blocks, so nothing is counted as freed.
      ZXLOG_INFO("clean refused, not found at the listed path: %s", path.c_str());
      target.refusal = CLEAN_RESULT_NOT_FOUND;
      return target;
    }
    ZXLOG_INFO("clean refused, status unreadable (%s): %s", std::strerror(error), path.c_str());
    target.refusal = CleanResult::OfErrno(error);  // the system's reason
    return target;
  }
  if (S_ISREG(st.st_mode)) {
    target.refusal = CleanResult();
    target.status = st;
    return target;
  }
  // Only regular files were reported: a folder or a link here is not what
  // the user selected.
  ZXLOG_INFO("clean refused, no longer a regular file (mode %o): %s", static_cast<unsigned>(st.st_mode),
             path.c_str());
  return target;
}

CleanResult CheckNotInUse(CFileInUse& inUse, const std::string& path) {
  const EFileUse use = inUse.Of(path);
  if (use == EFileUse::kFree) return CleanResult();
  ZXLOG_INFO("clean refused, %s: %s", FileUseText(use), path.c_str());
  return use == EFileUse::kEditorsLock ? CLEAN_RESULT_EDITOR_LOCK : CLEAN_RESULT_IN_USE;
}
