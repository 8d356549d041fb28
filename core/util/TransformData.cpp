/*
 * Turns a found item (ST_ItemInfo with its ST_BaseData) into one fixed-size TAGSTSCANCOMMAND
 * record, and turns such a record back into an item. To encode, TransDataToDoNothing zeroes the
 * record and writes its header and the four type levels. PayloadKind then picks a data kind from
 * those types, and EncodePayload writes that kind's fields at fixed offsets in szData through Put
 * and PutText. DecodeItem reads the same offsets, chosen by nDataType, through Get and GetText,
 * and creates time or backup sub-records as the kind needs. Both directions mask the common-file
 * flag with CommonFlagBits, so only those bits cross between processes.
 */
#include "util/TransformData.h"

#include <cstring>

namespace {

// Field access by offset within szData. Integers are little-endian, as the
// build checks in ScanCommand.h, so they are copied as they lie.
template <typename T>
void Put(TAGSTSCANCOMMAND* r, int offset, T value) {
  // memcpy rather than a typed store, because an offset inside szData need not be aligned for T.
  std::memcpy(r->szData + offset, &value, sizeof value);
}

template <typename T>
T Get(const TAGSTSCANCOMMAND* r, int offset) {
  T value;
  // Every byte of value is overwritten here, so it never needs an initial value.
  std::memcpy(&value, r->szData + offset, sizeof value);
  return value;
}

// A text and its zero byte; false when it would fill the field.
bool PutText(TAGSTSCANCOMMAND* r, int offset, int width, const std::string& text) {
  // The zero byte takes one slot: with width 8, a 7-character text fits and an 8-character text is
  // refused.
  if (text.size() >= static_cast<size_t>(width)) return false;
  std::memcpy(r->szData + offset, text.data(), text.size());
  // Only the terminator is written; the rest of the field keeps the zeros TransDataToDoNothing put
  // there.
  r->szData[offset + text.size()] = '\0';
  return true;
}

// Reads up to the first zero byte, never past the field: a peer's record
// without a terminator cannot make us read beyond it.
std::string GetText(const TAGSTSCANCOMMAND* r, int offset, int width) {
  const char* start = r->szData + offset;
  const void* zero = std::memchr(start, '\0', static_cast<size_t>(width));
  // With no zero byte in the field, the whole width is taken; eight letters in an 8-byte field
  // give an 8-character string.
  size_t len = zero ? static_cast<size_t>(static_cast<const char*>(zero) - start) : static_cast<size_t>(width);
  return std::string(start, len);
}

// The bits of nFlag a common-file record carries for an item of that first
// level: why its size leaves blocks out, and of a junk item whether it is
// another user's. Any other bit stays in the process that set it.
int32_t CommonFlagBits(int firstType) {
  // Applied both when encoding and when decoding, so a peer's extra bits are dropped either way.
  // kFreedNotes always passes; kJunkFlagNotUsersFile passes only for junk items.
  return kFreedNotes | (firstType == FIRST_SCAN_JUNK ? kJunkFlagNotUsersFile : 0);
}

// Maps the first type, and for some the second or third type, to the record's data kind. -1 means
// the record goes out with nDataType 0 and no fields; for example, first type 1 with
// SECOND_SCAN_PHOTO_JUNK gives SCAN_DATA_COMMON_FILE.
int PayloadKind(const ST_ItemInfo& item) {
  switch (static_cast<int>(item.nFirstType)) {
    case 0:
      return item.nThirdType == THIRD_SCAN_IOS_DEVICE_BACKUPS ? SCAN_DATA_BACKUP_FILE : SCAN_DATA_COMMON_FILE;
    case 1:
      switch (static_cast<int>(item.nSecondType)) {
        case SECOND_SCAN_CHAT_DATA: return SCAN_DATA_ITEMS;
        case SECOND_SCAN_MAIL_ATTACHMENTS: return SCAN_DATA_EMAIL_ATTACHMENT;
        case SECOND_SCAN_PHOTO_JUNK:
        case SECOND_SCAN_ONLINE_TRACES: return SCAN_DATA_COMMON_FILE;
        case SECOND_SCAN_USAGE_TRACES: return SCAN_DATA_FINDER_HISTORY;
        default: return -1;
      }
    case 3: return SCAN_DATA_APP_INFO;
    case 4: return SCAN_DATA_PLUGIN_INFO;
    case 6: return SCAN_DATA_LARGE_FILE;
    default: return -1;  // duplicates, speed-up and unknown features carry no payload
  }
}

// Returns false as soon as one text does not fit. Because && stops at the first failure, the texts
// after it are left zeroed.
bool EncodePayload(const ST_BaseData& d, int kind, TAGSTSCANCOMMAND* r) {
  using namespace wire;
  switch (kind) {
    case SCAN_DATA_COMMON_FILE:
      Put<uint8_t>(r, kCommonIsDir, d.bIsDir ? 1 : 0);
      // r->nFirstType is read here, so TransDataToDoNothing must set the types before calling.
      Put<int32_t>(r, kCommonFlag, d.nFlag & CommonFlagBits(r->nFirstType));
      Put<int64_t>(r, kCommonSize, d.llSize);
      // With no time record this writes 0, which DecodeItem reads back as "no time record".
      Put<int64_t>(r, kCommonModified, d.pTimeData ? d.pTimeData->llLastUseTime : 0);
      return PutText(r, kCommonPath, kCommonPathWidth, d.strPath) && PutText(r, kCommonId, kCommonIdWidth, d.strId);
    case SCAN_DATA_BACKUP_FILE: {
      const ST_BackupData empty;
      // A missing backup record is encoded as a default ST_BackupData.
      const ST_BackupData& b = d.pBackupData ? *d.pBackupData : empty;
      Put<uint8_t>(r, kBackupEncrypted, b.bIsEncrypted ? 1 : 0);
      Put<int32_t>(r, kBackupDate, b.nBackupDate);
      Put<int64_t>(r, kBackupSize, d.llSize);
      return PutText(r, kBackupName, kBackupShortWidth, d.strName) &&
             PutText(r, kBackupProductType, kBackupShortWidth, b.strProductType) &&
             PutText(r, kBackupSerial, kBackupShortWidth, b.strSerialNumber) &&
             PutText(r, kBackupVersion, kBackupShortWidth, b.strProductVersion) &&
             PutText(r, kBackupId, kBackupShortWidth, d.strId) && PutText(r, kBackupPath, kBackupPathWidth, d.strPath);
    }
    case SCAN_DATA_APP_INFO:
    case SCAN_DATA_LARGE_FILE:
      // One layout for both kinds; a large file's birth slot carries its
      // freed size (large files have no birth time).
      Put<int64_t>(r, kAppBirth,
                   !d.pTimeData ? 0 : kind == SCAN_DATA_LARGE_FILE ? d.pTimeData->llFreedSize : d.pTimeData->llBirthTime);
      Put<int64_t>(r, kAppLastUse, d.pTimeData ? d.pTimeData->llLastUseTime : 0);
      Put<int64_t>(r, kAppSize, d.llSize);
      return PutText(r, kAppId, kAppIdWidth, d.strId) && PutText(r, kAppPath, kAppPathWidth, d.strPath) &&
             PutText(r, kAppIcon, kAppPathWidth, d.strIconPath);
    case SCAN_DATA_FINDER_HISTORY:
      // Unlike the common-file case, the finder flag is sent whole, without masking.
      Put<int32_t>(r, kFinderFlag, d.nFlag);
      return PutText(r, kFinderName, kFinderNameWidth, d.strName) &&
             PutText(r, kFinderPath, kFinderPathWidth, d.strPath);
    case SCAN_DATA_PLUGIN_INFO:
      Put<int32_t>(r, kPluginFlag, d.nFlag);
      Put<int64_t>(r, kPluginSize, d.llSize);
      return PutText(r, kPluginPath, kPluginPathWidth, d.strPath);
    case SCAN_DATA_EMAIL_ATTACHMENT:
      return PutText(r, kMailId, kMailShortWidth, d.strId) && PutText(r, kMailName, kMailShortWidth, d.strName) &&
             PutText(r, kMailPath, kMailPathWidth, d.strPath);
    case SCAN_DATA_ITEMS:
      Put<int32_t>(r, kItemsCount, d.nCount);
      return true;
    default:
      return true;
  }
}

}  // namespace

// Zeroes the whole record first, so unused fields and the bytes after each text are zero. A null
// item gives a header-only record with all types 0, and the result is true.
bool CTransformData::TransDataToDoNothing(const ST_ItemInfo* item, TAGSTSCANCOMMAND* record, int command) {
  std::memset(record, 0, sizeof *record);
  record->nSize = kScanCommandSize;
  record->nDataType = 0;
  record->nCommand = command;
  if (!item) return true;
  record->nFirstType = item->nFirstType;
  record->nSecondType = item->nSecondType;
  record->nThirdType = item->nThirdType;
  record->nFourthType = item->nFourthType;
  const int kind = PayloadKind(*item);
  // A kind with no payload, or an item without pData, still sends its types, with nDataType left
  // at 0.
  if (kind < 0 || !item->pData) return true;
  record->nDataType = kind;
  return EncodePayload(*item->pData, kind, record);
}

// item->pData is set to point at d, so d must outlive every use of item. An nDataType outside the
// cases leaves d at its defaults.
void CTransformData::DecodeItem(const TAGSTSCANCOMMAND* r, ST_ItemInfo* item, ST_BaseData* d) {
  using namespace wire;
  *item = ST_ItemInfo();
  *d = ST_BaseData();
  item->nFirstType = static_cast<ENFirstLevelScanType>(r->nFirstType);
  item->nSecondType = static_cast<ENSecondLevelScanType>(r->nSecondType);
  item->nThirdType = static_cast<ENThirdLevelScanType>(r->nThirdType);
  item->nFourthType = static_cast<ENFourthLevelScanType>(r->nFourthType);
  item->pData = d;
  switch (r->nDataType) {
    case SCAN_DATA_COMMON_FILE:
      d->bIsDir = Get<uint8_t>(r, kCommonIsDir) != 0;
      d->nFlag = Get<int32_t>(r, kCommonFlag) & CommonFlagBits(r->nFirstType);
      d->llSize = Get<int64_t>(r, kCommonSize);
      d->strPath = GetText(r, kCommonPath, kCommonPathWidth);
      d->strId = GetText(r, kCommonId, kCommonIdWidth);
      // Only items that carry a time get a time record.
      if (const int64_t modified = Get<int64_t>(r, kCommonModified)) {
        d->pTimeData = new ST_TimeData();
        d->pTimeData->llLastUseTime = modified;
      }
      break;
    case SCAN_DATA_BACKUP_FILE:
      // A backup sub-record is always created, even when the sender had none.
      d->pBackupData = new ST_BackupData();
      d->pBackupData->bIsEncrypted = Get<uint8_t>(r, kBackupEncrypted) != 0;
      d->pBackupData->nBackupDate = Get<int32_t>(r, kBackupDate);
      d->pBackupData->strProductType = GetText(r, kBackupProductType, kBackupShortWidth);
      d->pBackupData->strSerialNumber = GetText(r, kBackupSerial, kBackupShortWidth);
      d->pBackupData->strProductVersion = GetText(r, kBackupVersion, kBackupShortWidth);
      d->llSize = Get<int64_t>(r, kBackupSize);
      d->strName = GetText(r, kBackupName, kBackupShortWidth);
      d->strId = GetText(r, kBackupId, kBackupShortWidth);
      d->strPath = GetText(r, kBackupPath, kBackupPathWidth);
      break;
    case SCAN_DATA_APP_INFO:
    case SCAN_DATA_LARGE_FILE:
      d->pTimeData = new ST_TimeData();
      (r->nDataType == SCAN_DATA_LARGE_FILE ? d->pTimeData->llFreedSize : d->pTimeData->llBirthTime) =
          Get<int64_t>(r, kAppBirth);
      d->pTimeData->llLastUseTime = Get<int64_t>(r, kAppLastUse);
      d->strId = GetText(r, kAppId, kAppIdWidth);
      d->llSize = Get<int64_t>(r, kAppSize);
      d->strPath = GetText(r, kAppPath, kAppPathWidth);
      d->strIconPath = GetText(r, kAppIcon, kAppPathWidth);
      // The name is not sent; it is rebuilt from the path with ".app" cut, so
      // "/Applications/Foo.app" gives "Foo".
      d->strName = GetFileNameByPath(d->strPath, true);
      break;
    case SCAN_DATA_FINDER_HISTORY:
      d->nFlag = Get<int32_t>(r, kFinderFlag);
      d->strName = GetText(r, kFinderName, kFinderNameWidth);
      d->strPath = GetText(r, kFinderPath, kFinderPathWidth);
      break;
    case SCAN_DATA_PLUGIN_INFO:
      d->nFlag = Get<int32_t>(r, kPluginFlag);
      d->llSize = Get<int64_t>(r, kPluginSize);
      d->strPath = GetText(r, kPluginPath, kPluginPathWidth);
      // Plugins keep their extension: "/x/Bar.plugin" gives "Bar.plugin".
      d->strName = GetFileNameByPath(d->strPath, false);
      break;
    case SCAN_DATA_EMAIL_ATTACHMENT:
      d->strId = GetText(r, kMailId, kMailShortWidth);
      d->strName = GetText(r, kMailName, kMailShortWidth);
      d->strPath = GetText(r, kMailPath, kMailPathWidth);
      break;
    case SCAN_DATA_ITEMS:
      d->nCount = Get<int32_t>(r, kItemsCount);
      break;
    default:
      break;
  }
}

// erase removes everything from the last ".app" on, so "/A/Foo.app.bak" gives "Foo". Without a
// slash nothing is cut, so "Foo.app" stays whole. A trailing slash gives an empty name.
std::string CTransformData::GetFileNameByPath(const std::string& path, bool cutApp) {
  auto slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (slash != std::string::npos && cutApp) {
    auto app = name.rfind(".app");
    if (app != std::string::npos) name.erase(app);
  }
  return name;
}
