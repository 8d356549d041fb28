// The fixed-layout record exchanged with the root task server. All integers
// are little-endian; a message carries the first nSize bytes.
#pragma once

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

inline constexpr int kScanCommandSize = 8032;
inline constexpr int kScanStartSize = 512;
inline constexpr int kScanStopSize = 64;
inline constexpr int kScanPollSize = 16;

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
