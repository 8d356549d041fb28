// The privacy kinds whose erase changes a database: Google Chrome's (and
// Chromium's, recorded under their own third level) browsing
// and download histories, autofill values and cookies, Safari's history,
// Messages' conversations. An erase of one that is cut short (a failure, a
// kill, a crash, a power loss) may leave rows, or their old pages, in the
// file. So the engine records such an erase before its first change and
// forgets it once the erase finished (platform::UnfinishedEraseRecord), and
// the program lists a recorded kind at every scan until an erase of it
// finishes. Google Chrome's and Chromium's kinds are recorded per profile:
// the item's record names its profile (strId, "<install id>/<folder>":
// platform/ChromeProfiles.h), and so does its kind. Header-only: the
// engine and the interface both read it.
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

inline bool IsChromeFamilyEraseKind(const ST_ItemInfo& item) {
  return item.nThirdType == THIRD_SCAN_CHROME || item.nThirdType == THIRD_SCAN_CHROMIUM;
}

// The kind's text in the record, "<third level>/<fourth level>" ("2018/3004":
// Safari's browsing history), and for a browser of Chrome's family the
// profile after it ("2029/3004/chromium/Profile 1": the browsing history of
// Chromium's "Profile 1"); empty for an item of no database kind, and for a
// Chrome-family item that names no profile.
inline std::string DatabaseEraseKind(const ST_ItemInfo& item) {
  if (item.nFirstType != FIRST_SCAN_PRIVACY || !IsDatabaseEraseKind(item)) return {};
  std::string kind =
      std::to_string(static_cast<int>(item.nThirdType)) + "/" + std::to_string(static_cast<int>(item.nFourthType));
  if (!IsChromeFamilyEraseKind(item)) return kind;
  if (!item.pData || item.pData->strId.empty()) return {};
  return kind + "/" + item.pData->strId;
}

// Records written before Chrome's profiles were told apart name a Chrome
// family kind without a profile ("2019/3004"): they stand for the default
// profile of the browser's Linux package, the profile those versions erased
// on Linux. The profile key of such a record, by third level.
inline std::string LegacyChromeProfileKey(int thirdLevel) {
  return thirdLevel == THIRD_SCAN_CHROMIUM ? "chromium/Default" : "google-chrome/Default";
}
// The text such a record holds for the kind of this item: the kind without
// its profile when the item names that default profile; else empty.
inline std::string LegacyDatabaseEraseKind(const ST_ItemInfo& item) {
  if (item.nFirstType != FIRST_SCAN_PRIVACY || !IsDatabaseEraseKind(item) || !IsChromeFamilyEraseKind(item) ||
      !item.pData || item.pData->strId != LegacyChromeProfileKey(item.nThirdType))
    return {};
  return std::to_string(static_cast<int>(item.nThirdType)) + "/" + std::to_string(static_cast<int>(item.nFourthType));
}
