// Types shared by the application scanner, the application information and
// the leftover index: the kinds of files an application leaves behind, the
// folders searched for them, and the per-kind lists of what was found.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "BrevoxCore/ScanRecords.h"

// The order of the values is the order of deletion at uninstall.
enum enAppFileType : int32_t {
  APP_FILE_BUNDLE = 0,         // the application bundle itself
  APP_FILE_PREFERENCES = 1,    // preference files
  APP_FILE_SUPPORT = 2,        // application support, saved state, per-user temporary folders
  APP_FILE_CACHES = 3,         // caches
  APP_FILE_LAUNCH_AGENTS = 4,  // the user's launch agents
  APP_FILE_CRASH_REPORTS = 5,  // diagnostic and crash-reporter files
  APP_FILE_LIBRARY = 6,        // entries of the user's Library and Library/Developer
  APP_FILE_EXTENSIONS = 7,     // the user's Library/Extensions
  APP_FILE_SHARED = 8,         // /Users/Shared
};

// One folder searched for leftovers.
struct ST_AppFileItemConfig {
  std::string strPath;  // without a trailing slash
  int32_t nLevel = 0;   // 0: the folder's own entries only; -1: no limit
  // The folder's entries are an application's only by their whole name (the
  // application's name, or a name that starts with its bundle identifier),
  // not by a word of it: the home Library, where the system keeps its own
  // folders ("Input Methods", "Screen Savers", "Mobile Documents").
  bool bWholeNames = false;
  // The folder holds every user's temporary folders two levels down
  // (/private/var/folders/<xx>/<folder of one user>): only those of the user
  // whose leftovers are looked for are searched, as that user, and nothing
  // of the others is listed.
  bool bUsersOwnOnly = false;
  ST_AppFileItemConfig() = default;
  ST_AppFileItemConfig(std::string path, int32_t level, bool wholeNames = false, bool usersOwnOnly = false)
      : strPath(std::move(path)), nLevel(level), bWholeNames(wholeNames), bUsersOwnOnly(usersOwnOnly) {}
};

// The folder table: per kind, its folders in search order.
using AppFileConfigMap = std::map<enAppFileType, std::vector<ST_AppFileItemConfig>>;
// Found files: per kind, the records in the order found.
using AppFileMap = std::map<enAppFileType, std::vector<ST_BaseData>>;

// Appends a copy of the record to the kind's list (created when missing).
inline void InsertToMap(enAppFileType type, const ST_BaseData& record, AppFileMap& map) {
  map[type].push_back(record);
}
