// The fixed-layout record exchanged with the root task server, and its
// payload layouts. All integers are little-endian; a message carries the
// first nSize bytes of the record. Both ends are ours, but the layout is a
// wire format: never change an offset.
#pragma once

#include <cstddef>
#include <cstdint>

enum ENScanCommand : int {
  SCAN_CMD_START = 0,
  SCAN_CMD_GET_DATA = 1,
  SCAN_CMD_STOP = 2,
  SCAN_CMD_CLEAN = 3,
  SCAN_CMD_STOP_ALT = 4,
};

enum ENScanStatus : int {
  SCAN_STATUS_BEGIN = 0,
  SCAN_STATUS_ITEM = 1,
  SCAN_STATUS_END = 2,
};

// Payload kinds (nDataType).
enum ENScanDataType : int {
  SCAN_DATA_COMMON_FILE = 0,
  SCAN_DATA_BACKUP_FILE = 1,
  SCAN_DATA_APP_INFO = 2,
  SCAN_DATA_FINDER_HISTORY = 3,
  SCAN_DATA_PLUGIN_INFO = 4,
  SCAN_DATA_EMAIL_ATTACHMENT = 5,
  SCAN_DATA_LARGE_FILE = 6,
  SCAN_DATA_ITEMS = 7,
};

// Message sizes (nSize).
inline constexpr int kScanCommandSize = 8032;  // data record, clean request
inline constexpr int kScanStartSize = 512;     // start request
inline constexpr int kScanStopSize = 64;       // stop request, clean reply
inline constexpr int kScanPollSize = 16;       // poll

// The two text replies of the server.
inline constexpr char kReplyNoData[] = "have no data!";  // sent with its zero byte: 14 bytes
inline constexpr int kReplyNoDataSize = 14;
inline constexpr char kReplyStartScan[] = "start scan";  // at the head of a zeroed 64-byte message
inline constexpr int kReplyStartScanSize = 64;

// Largest folder text a start request carries (and its zero byte).
inline constexpr int kStartFolderMax = kScanStartSize - 32 - 1;

struct TAGSTSCANCOMMAND {
  int32_t nSize;
  int32_t nSeq;
  int32_t nDataType;
  int32_t nCommand;
  int32_t nFirstType;
  int32_t nSecondType;
  int32_t nThirdType;
  int32_t nFourthType;
  char szData[8000];
};
static_assert(sizeof(TAGSTSCANCOMMAND) == kScanCommandSize, "wire record must stay 8032 bytes");
static_assert(offsetof(TAGSTSCANCOMMAND, nSize) == 0 && offsetof(TAGSTSCANCOMMAND, nSeq) == 4 &&
                  offsetof(TAGSTSCANCOMMAND, nDataType) == 8 && offsetof(TAGSTSCANCOMMAND, nCommand) == 12 &&
                  offsetof(TAGSTSCANCOMMAND, nFirstType) == 16 && offsetof(TAGSTSCANCOMMAND, nSecondType) == 20 &&
                  offsetof(TAGSTSCANCOMMAND, nThirdType) == 24 && offsetof(TAGSTSCANCOMMAND, nFourthType) == 28 &&
                  offsetof(TAGSTSCANCOMMAND, szData) == 32,
              "header layout is part of the wire format");
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "the record's integers are little-endian; this build copies them as they lie in memory"
#endif

// Payload field offsets, relative to szData; a text never fills its field
// (at most width - 1 bytes and a zero byte).
namespace wire {
// 0 SCAN_DATA_COMMON_FILE (1048 bytes). The id (a Wi-Fi network's key)
// follows the first 528 bytes, which peers built before it read alone; they
// leave it zero, an empty id. The flag holds the junk item's kFreed* bits
// and kJunkFlagNotUsersFile (ScanRecords.h) alone, in bytes peers built
// before it leave zero. Then
// the item's modification time (Unix seconds; a download's, 0 for items
// that carry none), which older peers leave zero too.
inline constexpr int kCommonIsDir = 0, kCommonFlag = 4, kCommonSize = 8, kCommonPath = 16, kCommonPathWidth = 512,
                     kCommonId = 528, kCommonIdWidth = 512, kCommonModified = 1040;
// 1 SCAN_DATA_BACKUP_FILE (848 bytes)
inline constexpr int kBackupEncrypted = 0, kBackupDate = 4, kBackupSize = 8, kBackupName = 16, kBackupProductType = 80,
                     kBackupSerial = 144, kBackupVersion = 208, kBackupId = 272, kBackupShortWidth = 64,
                     kBackupPath = 336, kBackupPathWidth = 512;
// 2 SCAN_DATA_APP_INFO and 6 SCAN_DATA_LARGE_FILE (1304 bytes)
inline constexpr int kAppId = 0, kAppIdWidth = 256, kAppBirth = 256, kAppLastUse = 264, kAppSize = 272, kAppPath = 280,
                     kAppIcon = 792, kAppPathWidth = 512;
// 3 SCAN_DATA_FINDER_HISTORY (772 bytes)
inline constexpr int kFinderFlag = 0, kFinderName = 4, kFinderNameWidth = 256, kFinderPath = 260,
                     kFinderPathWidth = 512;
// 4 SCAN_DATA_PLUGIN_INFO (528 bytes)
inline constexpr int kPluginFlag = 0, kPluginSize = 8, kPluginPath = 16, kPluginPathWidth = 512;
// 5 SCAN_DATA_EMAIL_ATTACHMENT (1024 bytes)
inline constexpr int kMailId = 0, kMailName = 256, kMailPath = 512, kMailShortWidth = 256, kMailPathWidth = 512;
// 7 SCAN_DATA_ITEMS (4 bytes)
inline constexpr int kItemsCount = 0;
}  // namespace wire
