// Owners of SQLite database and statement handles for the scanners that
// read and erase rows of other programs' databases (browsers, Messages,
// accounts).
//
// Those files belong to other programs, so an open never creates a file: a
// missing database is reported as such and stays missing. Nor does an open
// ever block or follow a link: SQLite gets a database only after a
// descriptor opened with O_NONBLOCK | O_NOFOLLOW showed a regular file (a
// FIFO, a device, a folder or a link in its place fails the open with a
// reason, and the caller skips it with a log line). Outside values reach
// SQL only through the Bind* calls; Exec is for fixed text.
//
// Every failure keeps SQLite's message (read before the handle is closed)
// in LastError(), for the caller's log line, and what an erase that failed
// comes to for the user in LastFailureAsCleanResult(). A holder is used by
// one thread at a time.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class CSqliteDatabase {
 public:
  enum class OpenResult {
    Ok,
    Missing,  // no file at the path: nothing was created
    Failed,   // the file exists but cannot be opened (LastError() says why)
  };

  // How long a statement (or the log flush) waits for another program's
  // lock before it fails with SQLITE_BUSY, in milliseconds.
  static constexpr int kBusyTimeoutMs = 1000;
  // Replaces kBusyTimeoutMs for connections opened from now on, in every
  // thread (tests that hold a lock on purpose shorten the wait).
  static void SetBusyTimeoutMs(int milliseconds);

  CSqliteDatabase() = default;
  ~CSqliteDatabase() { Close(); }
  CSqliteDatabase(const CSqliteDatabase&) = delete;
  CSqliteDatabase& operator=(const CSqliteDatabase&) = delete;

  // What a read does with a database whose last writer died in the middle
  // of a transaction (a "hot" rollback journal beside it: killed, crashed,
  // the power lost). SQLite refuses to read it without first rolling the
  // journal back, which writes the file.
  enum class HotJournal {
    // Not read: Failed, with LastFailureLockedOrDamaged(). For a database
    // whose program runs: the journal may be that program's own.
    Refuse,
    // Rolled back (the file returns to its state before the transaction),
    // then read. Only while the database's program does not run.
    RollBack,
  };

  // For counting; apart from a rollback the caller allows, nothing beside
  // or in the database is created or changed.
  // Opening a write-ahead-log database read-only normally makes "-wal" and
  // "-shm" files beside it, so:
  //   - with no "-wal" file (no connection has the database open) it is
  //     read as immutable;
  //   - with a "-wal" file but no "-shm" file (its last writer left the log
  //     behind) the log is read through a private index in memory: opened
  //     for writing but with writes refused, never checkpointed on close;
  //     when writing is not allowed, as immutable (the log's rows then go
  //     uncounted); when its program holds the file locked (exclusive
  //     locking mode keeps no index either), not at all: Failed, with
  //     LastFailureLockedOrDamaged();
  //   - with both, the way every other connection reads it.
  OpenResult OpenReadOnly(const std::string& path, HotJournal hot = HotJournal::Refuse);
  // For erasing (a hot journal is rolled back, as by any writer). A file
  // the system lets this thread read but not write (SQLite would open it
  // read-only) fails the open with SQLITE_READONLY. Side files that SQLite
  // makes during the write are removed again when the last connection
  // closes. A rollback journal that the
  // database's program keeps beside the file ("-journal", persisted or
  // truncated) stays, emptied after every write of this connection, so
  // that it keeps no old page either.
  OpenResult OpenReadWrite(const std::string& path);

  sqlite3* get() const { return m_db; }
  bool IsOpen() const { return m_db != nullptr; }

  // Runs fixed SQL text that returns no rows. True on success.
  bool Exec(const char* sql);
  // The first column of the first row of a fixed query, as an integer;
  // nullopt when the query fails or returns no row.
  std::optional<int64_t> QueryInt64(const char* sql);

  // Runs fixed statements in one write transaction: all of them take
  // effect or none does.
  bool ExecAll(std::initializer_list<const char*> statements);
  // From now on the content of deleted rows is overwritten with zeros
  // instead of staying readable in the file's free space.
  bool EnableSecureDelete() { return Exec("PRAGMA secure_delete=ON;"); }
  // Lets the schema's ON DELETE CASCADE clauses act for this connection
  // (SQLite leaves them off unless asked). Outside a transaction only.
  bool EnableForeignKeys();

  // Whether the database has a table of that name; nullopt when its schema
  // cannot be read.
  std::optional<bool> FindTable(const std::string& name);
  // FindTable, an unreadable schema counting as no table.
  bool TableExists(const std::string& name);
  // The rows of those of the named tables the database has (one version of
  // a program lacks some); nullopt when the database cannot be read. The
  // names are the program's own constants, quoted as identifiers.
  std::optional<int64_t> CountRows(const std::vector<std::string>& tables);

  // Registers, on this connection only, a function of that name taking any
  // arguments and returning NULL: a harmless stand-in for a function that
  // only the database's own program registers and that its triggers call
  // for side effects (a trigger naming an unknown function cannot run).
  bool AddStandInFunction(const std::string& name);
  // The function named by a "no such function: NAME" error text, else "".
  static std::string MissingFunctionName(const std::string& error);

  // In write-ahead-log mode, copies the log into the database file and
  // empties it (a TRUNCATE checkpoint). True when that is done or the
  // database keeps no log. False (LastError() says why) when another
  // connection's open read keeps the log in use, after the busy wait.
  bool FlushLog();
  // After an erase, outside any transaction: rebuilds the file (VACUUM)
  // (test stop platform::kStepEraseRebuild first)
  // so that no free page keeps the text of rows deleted now or earlier
  // (programs delete without secure_delete, and pages split or rebuilt
  // leave stale copies of live rows too), then FlushLog(), so that the old
  // pages leave the log as well. The journal mode stays the file's own
  // (a log database stays one); rowids of tables with an INTEGER PRIMARY
  // KEY, which other rows refer to, are kept. True when both finished.
  // False (LastError() says why) when the rebuild cannot run (another
  // connection holds the file) or the log stays in use: the erased text
  // may then stay readable until a later Rebuild() finishes.
  bool Rebuild();

  enum class EraseResult {
    Done,
    Failed,      // nothing was erased (LastError() says why)
    Incomplete,  // the rows are gone, but Rebuild() did not finish
  };
  // Empties the required tables (a missing one fails the erase) and then
  // those of whereFound that exist (tables a program's older or newer
  // versions may lack), in order, in one write transaction with
  // secure_delete on (test stop platform::kStepEraseRowsDeleted before the
  // commit); then Rebuild(). The names are the caller's fixed
  // text, never outside input.
  EraseResult EraseTables(const std::vector<std::string>& required, const std::vector<std::string>& whereFound = {});

  // Text of the last failure of this holder or of a statement on it.
  const std::string& LastError() const { return m_error; }
  int LastErrorCode() const { return m_code; }
  // The system's error number (errno) behind the last failure, where the
  // system gave one: the open of the file or of a side file, a read or a
  // write of it; 0 for any other failure.
  int LastSystemError() const { return m_systemError; }
  void SetError(std::string text, int code = SQLITE_ERROR, int systemError = 0) {
    m_error = std::move(text);
    m_code = code;
    m_systemError = systemError;
    m_notRegularFile = false;
  }
  // The system's error number behind a failure rc of the connection db,
  // read from SQLite before its next call replaces it: for a file that could
  // not be opened (SQLITE_CANTOPEN) or read or written (SQLITE_IOERR, but
  // a short read, where the system gave none); else 0.
  static int SystemErrorOf(sqlite3* db, int rc);

  // What an erase that failed on the last failure comes to, as a clean
  // result (BrevoxCore/CleanOutcome.h):
  //   - the system's errno where the system refused: the file or a side
  //     file could not be opened, read or written (EACCES, EPERM for an
  //     immutable file, EROFS on a read-only file system, EIO), the disk is
  //     full (SQLITE_FULL: ENOSPC), memory ran out (ENOMEM), or the file or
  //     its folder may not be written (a database SQLite could only open
  //     read-only: the reason the system gives for writing them now);
  //   - CLEAN_RESULT_NOT_REGULAR_FILE when a folder, a link or another kind
  //     stands where the database should be;
  //   - CLEAN_RESULT_APP_RUNNING when another connection holds the
  //     database (SQLITE_BUSY, SQLITE_LOCKED) and ownerRuns() says the
  //     database's program runs (asked only then);
  //   - CLEAN_RESULT_NOT_FINISHED for the rest: another program holds it,
  //     it is damaged or not a database, a statement failed, or it was left
  //     in the middle of a write. Never 0: asked after a failure only.
  int LastFailureAsCleanResult(const std::function<bool()>& ownerRuns) const;
  // Whether the last failure says the file cannot be read as it is: another
  // program holds it locked, it is damaged (truncated, overwritten, not a
  // database), or it was left in the middle of a write that is not to be
  // rolled back now. A failed statement (a table a version lacks) is not,
  // nor is a path that holds no regular file.
  bool LastFailureLockedOrDamaged() const;

  void Close();

 private:
  enum class ReadForm { Normal, Immutable, PrivateIndex };
  // Checks what lies at path (see the top of this file) and keeps its name
  // with every folder's link resolved in m_file, and its format in m_wal.
  OpenResult VerifyFile(const std::string& path);
  // Opens m_file as VerifyFile left it.
  OpenResult OpenVerified(int flags, ReadForm form);
  ReadForm ChooseReadForm() const;
  // Rolls a hot journal back through a connection of its own (closed again).
  OpenResult RollBackHotJournal();

  // Empties a "-journal" file its program keeps (see OpenReadWrite).
  bool KeepJournalFile();
  // Keeps a failure rc of the open connection db (SystemErrorOf).
  void KeepFailure(sqlite3* db, int rc);
  // The reason the system gives now for not writing m_file or for not
  // making a file in its folder (as the thread's file-system identity);
  // 0 when it gives none.
  int WriteRefusal() const;

  sqlite3* m_db = nullptr;
  std::string m_file;  // the verified file, as SQLite opens it
  bool m_wal = false;  // its header says write-ahead logging
  std::string m_error;
  int m_code = SQLITE_OK;  // SQLite's result code of the last failure
  int m_systemError = 0;   // see LastSystemError()
  // The last failure: no regular file at the path (VerifyFile).
  bool m_notRegularFile = false;
};

// One prepared statement on an open CSqliteDatabase, which must outlive it.
class CSqliteStatement {
 public:
  CSqliteStatement() = default;
  ~CSqliteStatement() { Finalize(); }
  CSqliteStatement(const CSqliteStatement&) = delete;
  CSqliteStatement& operator=(const CSqliteStatement&) = delete;

  // Prepares one statement; a previous one is finalized first. False (the
  // message in the database's LastError()) when it cannot be prepared.
  bool Prepare(CSqliteDatabase& db, const char* sql);

  // Parameters are numbered from 1. The text is copied.
  bool BindText(int index, const std::string& value);
  bool BindInt64(int index, int64_t value);

  // Advances to the next row: true when there is one. False at the end and
  // on an error; Failed() tells them apart.
  bool Step();
  // Steps a statement without rows to its end; true when it succeeded.
  bool Run();
  bool Failed() const { return m_failed; }

  int ColumnInt(int column) const { return sqlite3_column_int(m_stmt, column); }
  int64_t ColumnInt64(int column) const { return sqlite3_column_int64(m_stmt, column); }
  // "" for NULL.
  std::string ColumnText(int column) const;
  bool ColumnIsNull(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }

  // Makes the statement ready to run again with new bindings.
  void Reset();
  void Finalize();

 private:
  bool Check(int rc);

  CSqliteDatabase* m_db = nullptr;  // not owned
  sqlite3_stmt* m_stmt = nullptr;
  bool m_failed = false;
};

// A write transaction that is rolled back unless Commit() succeeded.
class CSqliteTransaction {
 public:
  // Begins at once (BEGIN IMMEDIATE: takes the write lock now, so a busy
  // database fails here rather than half-way through).
  explicit CSqliteTransaction(CSqliteDatabase& db);
  ~CSqliteTransaction();
  CSqliteTransaction(const CSqliteTransaction&) = delete;
  CSqliteTransaction& operator=(const CSqliteTransaction&) = delete;

  bool Began() const { return m_began; }
  bool Commit();

 private:
  CSqliteDatabase& m_db;
  bool m_began = false;
  bool m_done = false;
};
