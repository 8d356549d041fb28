// The system's document-revision store, as the junk scanner sees it: a
// SQLite database of documents ("files") and their stored versions
// ("generations"), and the folder that holds the version files.
//
// The system's database is only ever read: each CDocumentRevisionDb copies
// it (with its "-wal" file when there is one) into a private folder made
// with mkdtemp, opens the copy, and removes the folder when destroyed. Rows
// are never changed; only stored version files are deleted.
//
// One object serves one scan or one clean, on the caller's thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

struct sqlite3;

class CDocumentRevisionDb {
 public:
  CDocumentRevisionDb();
  ~CDocumentRevisionDb();
  CDocumentRevisionDb(const CDocumentRevisionDb&) = delete;
  CDocumentRevisionDb& operator=(const CDocumentRevisionDb&) = delete;

  // ".../.DocumentRevisions-V100/" (with the final slash) and its database,
  // under the system root; on 10.15 and later inside /System/Volumes/Data.
  static std::string StoreRoot();
  static std::string DatabasePath();

  // Copies the database privately and opens the copy: 0, else (with a log
  // line) a clean result: CLEAN_RESULT_CHANGED when there is no database
  // any more, the system's errno when the private copy cannot be made,
  // CLEAN_RESULT_NOT_FINISHED when the copy cannot be opened.
  int Open();

  // For each document whose name has a document-package suffix and whose
  // stored versions that exist add up to more than 0 bytes, calls
  // report(document path, total bytes); stops early when report returns false.
  void ForEachDocument(const std::function<bool(const std::string& path, long long bytes)>& report);

  // Deletes the stored version files of the document at path. 0 when all
  // were deleted or there were none, the first failing deletion's result,
  // or CLEAN_RESULT_NOT_FINISHED when the database cannot be read.
  int DeleteVersionsOf(const std::string& path);

 private:
  struct Closer {
    void operator()(sqlite3* db) const;
  };

  std::string m_copyDir;  // the private folder, removed with its content
  std::unique_ptr<sqlite3, Closer> m_db;
};
