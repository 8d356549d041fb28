// The privacy kinds whose erase changes a database: Google Chrome's (and
// Chromium's, recorded under their own third level) browsing
// and download histories, autofill values and cookies, Safari's history,
// Messages' conversations. An erase of one that is cut short (a failure, a
// kill, a crash, a power loss) may leave rows, or their old pages, in the
// file. So the engine records such an erase before its first change and
// forgets it once the erase finished (platform::UnfinishedEraseRecord), and
// the program lists a recorded kind at every scan until an erase of it
// finishes. Header-only: the engine and the interface both read it.
#pragma once

#include <string>

#include "ScanRecords.h"

inline bool IsDatabaseEraseKind(const ST_ItemInfo& item) {
  switch (item.nThirdType) {
    case THIRD_SCAN_CHROME:
    case THIRD_SCAN_CHROMIUM:
      return item.nFourthType == FOURTH_SCAN_BROWSING_HISTORY || item.nFourthType == FOURTH_SCAN_DOWNLOAD_HISTORY ||
             item.nFourthType == FOURTH_SCAN_AUTOFILL_VALUES || item.nFourthType == FOURTH_SCAN_COOKIES;
    case THIRD_SCAN_SAFARI:
      return item.nFourthType == FOURTH_SCAN_BROWSING_HISTORY;
    case THIRD_SCAN_IMESSAGE:
      return true;
    default:
      return false;
  }
}

// The kind's text in the record, "<third level>/<fourth level>" ("2019/3004":
// Chrome's browsing history); empty for an item of no database kind.
inline std::string DatabaseEraseKind(const ST_ItemInfo& item) {
  if (item.nFirstType != FIRST_SCAN_PRIVACY || !IsDatabaseEraseKind(item)) return {};
  return std::to_string(static_cast<int>(item.nThirdType)) + "/" + std::to_string(static_cast<int>(item.nFourthType));
}
