// Type numbers that travel across the engine boundary, over the task-server
// socket and into the user interface. The numbers are part of the wire format
// and of stored results: never renumber them.
#pragma once

// The feature of a scan; also the interface's current work model.
enum ENFirstLevelScanType : int {
  FIRST_SCAN_JUNK = 0,
  FIRST_SCAN_PRIVACY = 1,
  FIRST_SCAN_SPEEDUP = 2,  // speed-up work model only: no scanner
  FIRST_SCAN_APPS = 3,
  FIRST_SCAN_PLUGINS = 4,
  FIRST_SCAN_DUPLICATES = 5,
  FIRST_SCAN_LARGE_FILES = 6,
};

// Whether the engine's factory (IBrevoxMgr::CreateScanner) makes a scanner
// for the feature: every type but the speed-up work model, which has none
// (a number outside the list makes the junk scanner). The task server
// refuses a request of a type without one before it asks the factory.
inline bool HasScanner(int first) { return first != FIRST_SCAN_SPEEDUP; }

// The category of an item.
enum ENSecondLevelScanType : int {
  SECOND_SCAN_NONE = 1000,  // progress-only record carrying the path being scanned
  SECOND_SCAN_SYSTEM_JUNK = 1001,
  SECOND_SCAN_TRASH_BIN = 1002,
  SECOND_SCAN_APP_JUNK = 1003,
  SECOND_SCAN_ITUNES_JUNK = 1004,
  SECOND_SCAN_IOS_JUNK = 1005,
  SECOND_SCAN_DOWNLOADS = 1006,
  SECOND_SCAN_UNUSED_DISK_IMAGES = 1007,
  SECOND_SCAN_CHAT_DATA = 1008,
  SECOND_SCAN_MAIL_ATTACHMENTS = 1009,
  SECOND_SCAN_PHOTO_JUNK = 1010,
  SECOND_SCAN_ONLINE_TRACES = 1011,
  SECOND_SCAN_USAGE_TRACES = 1012,
  SECOND_SCAN_LOGIN_ITEMS = 1013,
  SECOND_SCAN_HEAVY_CONSUMERS = 1014,
  SECOND_SCAN_INTERNET_EXTENSIONS = 1015,
  SECOND_SCAN_QUICKLOOK_EXTENSIONS = 1016,
  SECOND_SCAN_SPOTLIGHT_EXTENSIONS = 1017,
  SECOND_SCAN_SAFARI_EXTENSIONS = 1018,
  SECOND_SCAN_DICTIONARY_EXTENSIONS = 1019,
  SECOND_SCAN_IMAGE = 1020,
  SECOND_SCAN_DOCUMENT = 1021,
  SECOND_SCAN_AUDIO = 1022,
  SECOND_SCAN_VIDEO = 1023,
  SECOND_SCAN_ARCHIVE = 1024,
  SECOND_SCAN_OTHER = 1025,
};

// The sub-category of an item.
enum ENThirdLevelScanType : int {
  THIRD_SCAN_NONE = 2000,
  THIRD_SCAN_SYSTEM_LOG_FILES = 2001,
  THIRD_SCAN_XCODE_JUNK = 2002,
  THIRD_SCAN_OUTDATED_UPDATES = 2003,
  THIRD_SCAN_CORRUPTED_PREFERENCES = 2004,
  THIRD_SCAN_DAMAGED_LOGIN_ITEMS = 2005,
  THIRD_SCAN_SYSTEM_CACHE = 2006,
  THIRD_SCAN_DOCUMENTS = 2007,
  THIRD_SCAN_ITUNES_CACHE = 2008,
  THIRD_SCAN_BROKEN_DOWNLOADS = 2009,
  THIRD_SCAN_APP_CACHE = 2010,
  THIRD_SCAN_APP_LOG_FILES = 2011,
  THIRD_SCAN_IOS_DEVICE_BACKUPS = 2012,
  THIRD_SCAN_IOS_APPS = 2013,
  THIRD_SCAN_IOS_SOFTWARE_UPDATES = 2014,
  THIRD_SCAN_DOWNLOADED_MAIL_ATTACHMENTS = 2015,
  THIRD_SCAN_PHOTO_CACHE = 2016,
  THIRD_SCAN_FACE_CACHE = 2017,
  THIRD_SCAN_SAFARI = 2018,
  THIRD_SCAN_CHROME = 2019,
  THIRD_SCAN_OPEN_NETWORKS = 2020,
  THIRD_SCAN_SECURE_NETWORKS = 2021,
  THIRD_SCAN_RECENT_APPLICATIONS = 2022,
  THIRD_SCAN_RECENT_SERVERS = 2023,
  THIRD_SCAN_RECENT_DOCUMENTS = 2024,
  THIRD_SCAN_IMESSAGE = 2025,
  THIRD_SCAN_DOWNLOADS = 2026,
  THIRD_SCAN_TRASH = 2027,
  THIRD_SCAN_UNUSED_DISK_IMAGES = 2028,
  // Chromium's data, the same kinds as Google Chrome's (2019), from its own
  // profile.
  THIRD_SCAN_CHROMIUM = 2029,
};

// The browser data kind of Safari and Chrome items.
enum ENFourthLevelScanType : int {
  FOURTH_SCAN_NONE = 3000,
  FOURTH_SCAN_HTML5_STORAGE = 3001,
  FOURTH_SCAN_AUTOFILL_VALUES = 3002,
  FOURTH_SCAN_LAST_SESSION = 3003,
  FOURTH_SCAN_BROWSING_HISTORY = 3004,
  FOURTH_SCAN_COOKIES = 3005,
  FOURTH_SCAN_DOWNLOAD_HISTORY = 3006,
};

// Whether an item of these levels is cleaned through the task server (as
// root, for the user) while it runs: junk, applications, plug-ins and
// extensions, and remembered Wi-Fi networks. Damaged login items are the
// exception among junk: whether an entry's program exists depends on the
// user's own PATH, so the user's process lists and hides them. The
// interface's clean worker, its privacy page and the task server's policy
// all ask here; the server reports and cleans nothing else.
inline bool IsCleanedAsRoot(int first, int second, int third) {
  switch (first) {
    case FIRST_SCAN_JUNK:
      return third != THIRD_SCAN_DAMAGED_LOGIN_ITEMS;
    case FIRST_SCAN_APPS:
    case FIRST_SCAN_PLUGINS:
      return true;
    case FIRST_SCAN_PRIVACY:
      return second == SECOND_SCAN_ONLINE_TRACES &&
             (third == THIRD_SCAN_OPEN_NETWORKS || third == THIRD_SCAN_SECURE_NETWORKS);
    default:
      return false;
  }
}

// The large-file scan lists a file that holds this many bytes of the disk
// (allocated blocks) or more: 50 MiB.
inline constexpr long long kLargeFileMinBytes = 52428800;

// The event of a scanner callback (shares numbers with the fourth level by
// coincidence only).
enum CallBackType : int {
  CALLBACK_SCAN_BEGIN = 3000,
  CALLBACK_SCAN_ITEM = 3001,
  CALLBACK_SCAN_END = 3002,
};
