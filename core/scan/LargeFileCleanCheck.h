// What the large-file scan and the duplicate finder check before deleting a
// selected item: both only ever report regular files, so the path must
// still name one, and must be a path the engine can delete exactly.
#pragma once

#include <sys/stat.h>

#include <string>

#include "BrevoxCore/CleanOutcome.h"
#include "BrevoxCore/ScanRecords.h"
#include "util/FileInUse.h"

// Clean results of the two scanners: 0 (deleted), the positive errno values
// of CCheckFile::DeleteFile, and of ENCleanResult CLEAN_RESULT_WRONG_ITEM (no
// item, no data, another feature's item), CLEAN_RESULT_NOT_REGULAR_FILE,
// CLEAN_RESULT_CHANGED (a duplicate no longer matches its group, a large
// file was written since the scan), CLEAN_RESULT_NO_DUPLICATE_GROUP (see
// IBrevoxMgr::AdoptDuplicateGroup), CLEAN_RESULT_NOT_FOUND (nothing at the
// listed path any more: moved or deleted since, nothing freed),
// CLEAN_RESULT_IN_USE (a running program holds the file) and
// CLEAN_RESULT_EDITOR_LOCK (an editor has it open).

// True for an absolute path without "." or ".." components: a path whose
// text says where it leads, so that prefix tests on it mean something.
bool IsAbsoluteWithoutDots(const std::string& path);

// The item's data when it belongs to the scanner of type `own`, else null
// (with the log line "ERR: <scanner> clean type = %d").
const ST_BaseData* CleanItemData(const ST_ItemInfo& item, ENFirstLevelScanType own, const char* scanner);

// What CheckCleanTarget found at a listed path: the clean's refusal, done
// when the path still names a regular file, and then that file's status.
struct CleanTarget {
  CleanResult refusal;   // CLEAN_RESULT_DONE: a regular file, the caller goes on to delete it
  struct stat status{};  // read without following a link; only while refusal is done

  bool IsRegularFile() const { return refusal == CLEAN_RESULT_DONE; }
};

// Reads the status of path without following links: a regular file
// (IsRegularFile, its status filled) the caller goes on to delete.
// Otherwise the clean's result: CLEAN_RESULT_NOT_FOUND, with a log line,
// when nothing is there any more (the file the user chose was moved or
// deleted since the scan: nothing is deleted and nothing freed);
// CLEAN_RESULT_NOT_REGULAR_FILE, with a log line, for a folder, a link or
// any other kind, or for a path that could be rewritten on the way to the
// file system (relative, "." or ".." parts, a backslash: the deletion
// helper takes those for separators); the system's errno when the status
// cannot be read.
CleanTarget CheckCleanTarget(const std::string& path);

// The check before a file the user chose is deleted (a large file, a
// download, a duplicate copy): CLEAN_RESULT_IN_USE, with a log line, while
// a running program holds it open or it is an SQLite database with its
// write-ahead log or journal beside it (CFileInUse); CLEAN_RESULT_EDITOR_LOCK
// while an editor has it open, by a lock or swap file of its that counts
// (editor_lock); else
// done, also when nothing is at path (the deletion then says so). inUse is
// the clean's own (one per scanner that cleans: /proc is read once a second
// at most).
CleanResult CheckNotInUse(CFileInUse& inUse, const std::string& path);
