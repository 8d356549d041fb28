#include "util/IOSBackupParse.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>

#include <platform/HomeConfinement.h>
#include <platform/PosixHandles.h>

#include "ZxLib.h"
#include "util/PlistUtil.h"

namespace {

// Seconds from 1970-01-01 to 2001-01-01, the epoch of property-list dates.
constexpr long long kPlistEpochUnix = 978307200LL;

// Marker files of a device backup. The system writes "Manifest.db" and
// "Manifest.mbdb"; each is tried in that real case first and then in the
// lower case older tools used, so a case-sensitive file system finds both.
const char* const kBackupMarks[] = {"Manifest.db", "manifest.db", "Manifest.mbdb", "manifest.mbdb",
                                    "Status.plist", "Manifest.plist"};

// The manifest's real name first; the lower-case name older tools wrote after it.
const char* const kManifestNames[] = {"Manifest.plist", "manifest.plist"};

// Whether folder holds an entry of that name (the entry itself: a link
// counts as there and is never followed). A root thread acting for a user
// opens the folder without following links in the user's home.
bool HasEntry(const std::string& folder, const char* name) {
  UniqueFd dir(platform::OpenAsActingUser(folder, O_RDONLY | O_DIRECTORY));
  struct stat st;
  return dir.valid() && ::fstatat(dir.get(), name, &st, AT_SYMLINK_NOFOLLOW) == 0;
}

void ReadLockdown(plist_t lockdown, CIOSBackupParse* record) {
  util_plist_dict_get_string(lockdown, "DeviceName", record->strName);
  util_plist_dict_get_string(lockdown, "ProductType", record->pBackupData->strProductType);
  util_plist_dict_get_string(lockdown, "ProductVersion", record->pBackupData->strProductVersion);
  util_plist_dict_get_string(lockdown, "SerialNumber", record->pBackupData->strSerialNumber);
  util_plist_dict_get_string(lockdown, "UniqueDeviceID", record->strId);
}

}  // namespace

CIOSBackupParse::CIOSBackupParse() { pBackupData = new ST_BackupData(); }

bool CIOSBackupParse::IsItunesBackupDir(const std::string& folder) {
  for (const char* mark : kBackupMarks)
    if (HasEntry(folder, mark)) return true;
  return false;
}

bool CIOSBackupParse::Parse(const std::string& folder, ST_BaseData* out) {
  if (!out || !IsItunesBackupDir(folder)) return false;
  strPath = folder;
  ZxLib::PathFormatA(strPath);
  ParseManifest();  // a backup with an unreadable manifest is still a backup
  out->strId = strId;
  out->strName = strName;
  out->strPath = strPath;
  out->strIconPath = strIconPath;
  out->llSize = llSize;
  out->nCount = nCount;
  out->nFlag = nFlag;
  out->bIsDir = bIsDir;
  if (!out->pBackupData) out->pBackupData = new ST_BackupData();
  *out->pBackupData = *pBackupData;
  return true;
}

bool CIOSBackupParse::ParseManifest() {
  std::string manifest;
  for (const char* name : kManifestNames) {
    if (!HasEntry(strPath, name)) continue;
    manifest = ZxLib::StrFormatA("%s/%s", strPath.c_str(), name);
    break;
  }
  if (manifest.empty()) {
    ZXLOG_INFO("ERR:Cant find [%s]!", ZxLib::StrFormatA("%s/%s", strPath.c_str(), kManifestNames[0]).c_str());
    return false;
  }
  UniquePlist root = util_plist_load_from_file(manifest);
  if (!util_plist_check_type(root.get(), PLIST_DICT)) return false;

  plist_t encrypted = plist_dict_get_item(root.get(), "IsEncrypted");
  if (!util_plist_check_type(encrypted, PLIST_BOOLEAN)) return false;
  uint8_t flag = 0;
  plist_get_bool_val(encrypted, &flag);
  pBackupData->bIsEncrypted = flag != 0;

  if (!util_plist_check_type(plist_dict_get_item(root.get(), "BackupKeyBag"), PLIST_DATA)) return false;

  plist_t date = plist_dict_get_item(root.get(), "Date");
  if (util_plist_check_type(date, PLIST_DATE)) {
    int32_t seconds = 0, micro = 0;
    plist_get_date_val(date, &seconds, &micro);
    // Unix seconds of dates up to 2038 fit the record's 32 bits.
    const long long unixSeconds = seconds + kPlistEpochUnix;
    if (seconds > 0 && unixSeconds <= INT32_MAX) pBackupData->nBackupDate = static_cast<int32_t>(unixSeconds);
  }

  plist_t lockdown = plist_dict_get_item(root.get(), "Lockdown");
  if (util_plist_check_type(lockdown, PLIST_DICT)) ReadLockdown(lockdown, this);
  return true;
}
