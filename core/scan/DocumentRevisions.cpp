/*
 * Reads the system's document-revision store through a private copy of its SQLite database, and
 * deletes stored version files. Open must succeed first: it copies the database, with its "-wal"
 * file when present, into a mkdtemp folder and opens that copy. ForEachDocument and
 * DeleteVersionsOf then query the copy; without an open database the first does nothing and the
 * second returns CLEAN_RESULT_NOT_FINISHED. A version path from the generations table is joined to
 * StoreRoot only when IsInsideStore accepts it. The destructor closes the database before removing
 * the private folder.
 */
#include "scan/DocumentRevisions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sqlite3.h>
#include <sys/stat.h>

#include <platform/OwnFiles.h>
#include <platform/Settings.h>

#include "BrevoxCore/CleanOutcome.h"
#include "ZxLib.h"
#include "util/CheckFile.h"
#include "util/IOSBackupRelocate.h"

namespace {

struct StatementFinalizer {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// On failure, any partly made statement is finalized here, and callers take the null result to
// mean there is no statement.
Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    ZXLOG_WARN("revision database: cannot prepare \"%s\": %s", sql, sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    return nullptr;
  }
  return Statement(stmt);
}

// SQL NULL and an empty text both come back as an empty string, so ForEachDocument checks the
// column type where NULL matters.
std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const unsigned char* text = sqlite3_column_text(stmt, column);
  return text ? reinterpret_cast<const char*>(text) : std::string();
}

// A version file lies inside the store: its path is relative and never
// climbs out. Anything else in the database is not ours to count or delete.
bool IsInsideStore(const std::string& generationPath) {
  // For example, "a/b.file" passes, while "/etc/x" and "a/../b" are refused. The ".." test covers
  // the whole string, so a name such as "a..b" is refused too.
  return !generationPath.empty() && generationPath[0] != '/' && generationPath.find("..") == std::string::npos;
}

// Sums the sizes of one document's stored versions that exist. The
// statement is prepared once per scan and reset for each document.
long long GetDocumentPublishSize(sqlite3_stmt* generations, sqlite3_int64 storageId, const std::string& root) {
  // If the generations statement could not be prepared, every document sums to 0, and
  // ForEachDocument then reports none.
  if (!generations) return 0;
  // Reset keeps the previous document's binding until the next line replaces it.
  sqlite3_reset(generations);
  sqlite3_bind_int64(generations, 1, storageId);
  long long total = 0;
  while (sqlite3_step(generations) == SQLITE_ROW) {
    const std::string path = ColumnText(generations, 1);
    if (!IsInsideStore(path)) {
      if (!path.empty()) ZXLOG_WARN("revision database: version path outside the store ignored: %s", path.c_str());
      continue;
    }
    // Sizes come from the database's generation_size, counted only while the version file exists.
    // For example, versions of 100 and 50 bytes where only the first exists give 100.
    if (ZxLib::PathEntryExistA(root + path)) total += sqlite3_column_int64(generations, 0);
  }
  return total;
}

}  // namespace

void CDocumentRevisionDb::Closer::operator()(sqlite3* db) const { sqlite3_close(db); }

CDocumentRevisionDb::CDocumentRevisionDb() = default;

CDocumentRevisionDb::~CDocumentRevisionDb() {
  // The connection to the copy must be closed before the folder holding the copy is deleted.
  m_db.reset();  // close before the files go
  if (!m_copyDir.empty()) CCheckFile::DeleteFile(m_copyDir, true);
}

std::string CDocumentRevisionDb::StoreRoot() {
  const char* store = IsMajaveOS(15, 10) ? "/System/Volumes/Data/.DocumentRevisions-V100" : "/.DocumentRevisions-V100";
  return platform::SysPath(store) + "/";
}

std::string CDocumentRevisionDb::DatabasePath() { return StoreRoot() + "db-V1/db.sqlite"; }

int CDocumentRevisionDb::Open() {
  const std::string source = DatabasePath();
  // A missing database yields CLEAN_RESULT_CHANGED, not an error number.
  if (!ZxLib::PathEntryExistA(source)) {
    ZXLOG_INFO("revision database not found: %s", source.c_str());
    return CLEAN_RESULT_CHANGED;
  }
  // (As root, never in a user's temporary folder.)
  const std::string temporary = platform::TemporaryFolder();
  std::string dir = temporary + "/brevox-revdb-XXXXXX";
  // mkdtemp replaces the XXXXXX in place, so dir then names the folder it made.
  if (!::mkdtemp(dir.data())) {
    const int error = errno;
    ZXLOG_WARN("revision database: cannot make a private folder in %s: %s", temporary.c_str(), std::strerror(error));
    return error;
  }
  m_copyDir = dir;
  const std::string copy = dir + "/db.sqlite";
  // A checkpointed database has no "-wal" file: then there is nothing more to copy.
  errno = 0;
  const bool copied = ZxLib::FileCopyFileA(source, copy) &&
                      (!ZxLib::PathEntryExistA(source + "-wal") || ZxLib::FileCopyFileA(source + "-wal", copy + "-wal"));
  if (!copied) {
    const int error = errno;
    ZXLOG_WARN("revision database: cannot copy %s", source.c_str());
    return CleanResultOfStoreFailure(error);
  }
  sqlite3* db = nullptr;
  // Read-write on the private copy: SQLite replays the copied "-wal" into it.
  const int rc = sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  // The handle is kept even when the open fails, so that the reset below closes whatever
  // sqlite3_open_v2 allocated.
  m_db.reset(db);
  if (rc != SQLITE_OK) {
    DbgPrintA("[ScanDocumentPublishItem] open db error!\n");
    ZXLOG_WARN("revision database: cannot open the copy: %s", db ? sqlite3_errmsg(db) : "out of memory");
    m_db.reset();
    return CLEAN_RESULT_NOT_FINISHED;
  }
  return 0;
}

void CDocumentRevisionDb::ForEachDocument(const std::function<bool(const std::string& path, long long bytes)>& report) {
  if (!m_db) return;
  Statement files = Prepare(m_db.get(), "select file_name, file_path, file_storage_id from files;");
  Statement generations = Prepare(
      m_db.get(), "select generation_size, generation_path from generations where generation_storage_id = ?;");
  if (!files) return;
  const std::string root = StoreRoot();
  while (sqlite3_step(files.get()) == SQLITE_ROW) {
    if (sqlite3_column_type(files.get(), 0) == SQLITE_NULL) continue;
    if (!CCheckFile::CheckFileType(ColumnText(files.get(), 0))) continue;
    const long long bytes = GetDocumentPublishSize(generations.get(), sqlite3_column_int64(files.get(), 2), root);
    if (sqlite3_column_type(files.get(), 1) == SQLITE_NULL || bytes == 0) continue;
    // A report that returns false ends the walk over documents.
    if (!report(ColumnText(files.get(), 1), bytes)) return;
  }
}

int CDocumentRevisionDb::DeleteVersionsOf(const std::string& path) {
  if (!m_db) return CLEAN_RESULT_NOT_FINISHED;
  Statement lookup = Prepare(m_db.get(), "select file_storage_id from files where file_path = ?;");
  Statement generations =
      Prepare(m_db.get(), "select generation_path from generations where generation_storage_id = ?;");
  if (!lookup || !generations) return CLEAN_RESULT_NOT_FINISHED;
  sqlite3_bind_text(lookup.get(), 1, path.c_str(), -1, SQLITE_TRANSIENT);
  // A path absent from files binds -1 as the storage id.
  const sqlite3_int64 storageId = sqlite3_step(lookup.get()) == SQLITE_ROW ? sqlite3_column_int64(lookup.get(), 0) : -1;
  sqlite3_bind_int64(generations.get(), 1, storageId);

  const std::string root = StoreRoot();
  int result = 0;
  int rc;
  while ((rc = sqlite3_step(generations.get())) == SQLITE_ROW) {
    const std::string version = ColumnText(generations.get(), 0);
    if (version.empty()) continue;
    if (!IsInsideStore(version)) {
      ZXLOG_WARN("revision database: version path outside the store not deleted: %s", version.c_str());
      continue;
    }
    const std::string full = root + version;
    struct stat st;
    // lstat does not follow a link, so a link is deleted as itself, and only a real folder is
    // deleted together with its contents.
    const bool isDir = ::lstat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    result = CCheckFile::DeleteFile(full, isDir).Code();
    // Deletion stops at the first failure, so any later versions of the document stay.
    if (result != 0) return result;
  }
  // The loop ends on any code other than a row; only SQLITE_DONE means every row was read.
  if (rc != SQLITE_DONE) {
    ZXLOG_WARN("revision database: reading versions failed: %s", sqlite3_errmsg(m_db.get()));
    return CLEAN_RESULT_NOT_FINISHED;
  }
  return result;
}
