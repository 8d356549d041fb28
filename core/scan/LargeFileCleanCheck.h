// What the large-file scan and the duplicate finder check before deleting a
// selected item: both only ever report regular files, so the path must
// still name one, and must be a path the engine can delete exactly.
#pragma once

#include <sys/stat.h>

#include <string>

#include "BrevoxCore/ScanRecords.h"

// Clean results of the two scanners besides 0 (deleted, or already gone) and
// the positive errno values of CCheckFile::DeleteFile.
enum : int {
  kCleanWrongItem = -1,       // no item, no data, or another feature's item
  kCleanRefusedTarget = -2,   // the path is no longer a regular file, or is malformed
  kCleanContentChanged = -3,  // a duplicate no longer matches its group, a large file was written since the scan
  // A duplicate whose group this process does not hold: no scan of this
  // process reported it and no group was handed over (IBrevoxMgr::
  // AdoptDuplicateGroup), so nothing tells which other file must stay.
  kCleanNoDuplicateGroup = -4,
};

// True for an absolute path without "." or ".." components: a path whose
// text says where it leads, so that prefix tests on it mean something.
bool IsAbsoluteWithoutDots(const std::string& path);

// The item's data when it belongs to the scanner of type `own`, else null
// (with the log line "ERR: <scanner> clean type = %d").
const ST_BaseData* CleanItemData(void* item, ENFirstLevelScanType own, const char* scanner);

// Reads the status of path without following links. True (with *st filled)
// for a regular file: the caller goes on to delete it. Otherwise false with
// *result the clean's result: 0 when nothing is there any more;
// kCleanRefusedTarget, with a log line, for a folder, a link or any other
// kind, for a path that could be rewritten on the way to the file system
// (relative, "." or ".." parts, a backslash: the deletion helper takes those
// for separators), or when the status cannot be read.
bool CheckCleanTarget(const std::string& path, struct stat* st, int* result);
