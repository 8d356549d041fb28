#include "util/SqliteHandles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <platform/PosixHandles.h>
#include <platform/TestStops.h>

#include "BrevoxCore/CleanOutcome.h"
#include "ZxLib.h"

namespace {

bool PathPresent(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// Bytes 18 and 19 of the header are the file format's write and read
// versions: 2 means write-ahead logging.
bool HeaderSaysWal(int fd) {
  unsigned char header[20];
  ssize_t n;
  do {
    n = ::pread(fd, header, sizeof header, 0);
  } while (n < 0 && errno == EINTR);
  return n == static_cast<ssize_t>(sizeof header) && header[18] == 2 && header[19] == 2;
}

// What lies at a path instead of a regular file, for the log.
const char* FileKindText(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "no regular file";
}

// "file:" URI of a path: every byte but the unreserved ones and "/" is
// percent-encoded, so no character of the path can add a URI parameter.
std::string FileUri(const std::string& path, const char* query) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || std::strchr("-._~/", c)) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  uri += '?';
  uri += query;
  return uri;
}

std::atomic<int>& BusyTimeoutMs() {
  static std::atomic<int> milliseconds{CSqliteDatabase::kBusyTimeoutMs};
  return milliseconds;
}

}  // namespace

void CSqliteDatabase::SetBusyTimeoutMs(int milliseconds) { BusyTimeoutMs().store(milliseconds); }

CSqliteDatabase::ReadForm CSqliteDatabase::ChooseReadForm() const {
  if (!m_wal) return ReadForm::Normal;
  // A connection that has the database open keeps both side files; without
  // them nobody does, and a plain read-only open would create them.
  if (!PathPresent(m_file + "-wal")) return ReadForm::Immutable;
  if (!PathPresent(m_file + "-shm")) return ReadForm::PrivateIndex;
  return ReadForm::Normal;
}

CSqliteDatabase::OpenResult CSqliteDatabase::VerifyFile(const std::string& path) {
  Close();
  SetError(std::string(), SQLITE_OK);
  m_file.clear();
  m_wal = false;
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") {
    SetError("no database file at " + path, SQLITE_CANTOPEN);
    return OpenResult::Missing;
  }
  // The folders' links are resolved here, once, so that SQLite can be told
  // to follow none (SQLITE_OPEN_NOFOLLOW refuses a link anywhere in the
  // name it is given).
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(folder.c_str(), nullptr), &std::free);
  if (!real) {
    if (errno == ENOENT || errno == ENOTDIR) {
      SetError("no database file at " + path, SQLITE_CANTOPEN);
      return OpenResult::Missing;
    }
    const int err = errno;
    SetError("the folder of " + path + " cannot be resolved: " + std::strerror(err), SQLITE_CANTOPEN, err);
    return OpenResult::Failed;
  }
  const std::string resolved = std::string(real.get()) + (std::strcmp(real.get(), "/") == 0 ? "" : "/") + name;
  // O_NONBLOCK: opening a FIFO for reading would wait for a writer for good
  // (a scan's Cancel could not end it); O_NOFOLLOW: a link is no database
  // of the program that owns the folder.
  UniqueFd fd(::open(resolved.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  if (!fd.valid()) {
    const int err = errno;
    if (err == ENOENT) {
      SetError("no database file at " + path, SQLITE_CANTOPEN);
      return OpenResult::Missing;
    }
    if (err == ELOOP) {
      SetError(path + " is a symbolic link: not followed", SQLITE_CANTOPEN);
      m_notRegularFile = true;
    } else {
      SetError("cannot open " + path + ": " + std::strerror(err), SQLITE_CANTOPEN, err);
    }
    return OpenResult::Failed;
  }
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) {
    const int err = errno;
    SetError("cannot examine " + path + ": " + std::strerror(err), SQLITE_CANTOPEN, err);
    return OpenResult::Failed;
  }
  if (!S_ISREG(st.st_mode)) {
    SetError(path + " is " + FileKindText(st.st_mode) + ", not a database file: skipped", SQLITE_CANTOPEN);
    m_notRegularFile = true;
    return OpenResult::Failed;
  }
  m_file = resolved;
  m_wal = HeaderSaysWal(fd.get());
  return OpenResult::Ok;
}

CSqliteDatabase::OpenResult CSqliteDatabase::OpenReadOnly(const std::string& path, HotJournal hot) {
  const OpenResult verified = VerifyFile(path);
  if (verified != OpenResult::Ok) return verified;
  const ReadForm form = ChooseReadForm();
  if (form != ReadForm::PrivateIndex) {
    const OpenResult result = OpenVerified(SQLITE_OPEN_READONLY, form);
    // A rollback journal that its dead writer left "hot": SQLite reads the
    // file only after rolling the journal back, which this read-only
    // connection may not do.
    if (result != OpenResult::Failed || m_code != SQLITE_READONLY_ROLLBACK) return result;
    if (hot == HotJournal::Refuse) {
      SetError(path + " was left in the middle of a write and its program runs: not rolled back",
               SQLITE_READONLY_ROLLBACK);
      return result;
    }
    const OpenResult rolledBack = RollBackHotJournal();
    if (rolledBack != OpenResult::Ok) return rolledBack;
    ZXLOG_INFO("a write left unfinished in %s was rolled back before reading", path.c_str());
    return OpenVerified(SQLITE_OPEN_READONLY, form);
  }
  const OpenResult result = OpenVerified(SQLITE_OPEN_READWRITE, ReadForm::PrivateIndex);
  if (result != OpenResult::Failed) return result;
  // Its program holds it locked (a log without an index is what a program
  // in exclusive locking mode keeps): its main file may be half-written
  // under the lock, so it is not read at all, and the caller learns why.
  if ((m_code & 0xff) == SQLITE_BUSY || (m_code & 0xff) == SQLITE_LOCKED) return result;
  // Not ours to write: the main file alone can still be read without
  // touching anything.
  return OpenVerified(SQLITE_OPEN_READONLY, ReadForm::Immutable);
}

CSqliteDatabase::OpenResult CSqliteDatabase::RollBackHotJournal() {
  // A read-write connection rolls the journal back when it first reads the
  // file (its schema read in OpenVerified), under an exclusive lock, and
  // then ends the journal as its own journal mode says.
  const OpenResult result = OpenVerified(SQLITE_OPEN_READWRITE, ReadForm::Normal);
  Close();
  return result;
}

CSqliteDatabase::OpenResult CSqliteDatabase::OpenReadWrite(const std::string& path) {
  const OpenResult verified = VerifyFile(path);
  if (verified != OpenResult::Ok) return verified;
  const OpenResult result = OpenVerified(SQLITE_OPEN_READWRITE, ReadForm::Normal);
  // SQLite opens a file it may not write read-only, without a word: the
  // erase would fail at its first write, with no reason of the system's.
  // Where it could not make a write-ahead log's "-shm" beside such a file,
  // the open fails with the errno of its last try (ENOENT of a read-only
  // open), not with the reason it could not write.
  const int primary = m_code & 0xff;
  const bool readOnly = result == OpenResult::Ok
                            ? sqlite3_db_readonly(m_db, "main") == 1
                            : primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY;
  const int refused = readOnly ? WriteRefusal() : 0;
  if (readOnly && (result == OpenResult::Ok || refused != 0)) {
    SetError(path + " cannot be written" + (refused ? std::string(": ") + std::strerror(refused) : std::string()),
             SQLITE_READONLY, refused);
    Close();
    return OpenResult::Failed;
  }
  if (result == OpenResult::Ok && !KeepJournalFile()) {
    Close();
    return OpenResult::Failed;
  }
  return result;
}

bool CSqliteDatabase::KeepJournalFile() {
  // The rollback journal modes are each connection's own choice (only a
  // log is recorded in the file): a program that persists or truncates its
  // journal leaves the file there, full of the old pages of its last
  // writes. In TRUNCATE mode this connection empties it at every commit
  // instead of deleting it. Never on a log database: the pragma would turn
  // the log off for every program.
  if (m_wal || !PathPresent(m_file + "-journal")) return true;
  // The pragma answers with the mode now in force.
  CSqliteStatement mode;
  if (!mode.Prepare(*this, "PRAGMA journal_mode=TRUNCATE;") || !mode.Step()) return false;
  if (mode.ColumnText(0) == "truncate") return true;
  SetError("the journal mode could not be set to truncate (" + mode.ColumnText(0) + ")");
  return false;
}

CSqliteDatabase::OpenResult CSqliteDatabase::OpenVerified(int flags, ReadForm form) {
  Close();
  SetError(std::string(), SQLITE_OK);
  // Immutable is safe only while nobody writes: a writer in WAL mode keeps a
  // "-wal" file for as long as it has the database open. A program that
  // opens it during our short read can at worst make the count wrong or the
  // read fail; the file is never written through this connection.
  std::string name = m_file;
  if (form == ReadForm::Immutable) {
    name = FileUri(m_file, "mode=ro&immutable=1");
    flags |= SQLITE_OPEN_URI;
  }
  // SQLite opens the file by its name again (its own descriptor, its side
  // files beside it): the checked name, whose folders hold no link, and
  // with SQLITE_OPEN_NOFOLLOW, so a link put in its place since the check
  // is refused. What is left between the check and this open is a FIFO
  // put in its place meanwhile: only whoever may write the folder can do
  // that (the user whose data it is, or root), and they could as well
  // replace the database itself; the check is for what lies there.
  flags |= SQLITE_OPEN_NOFOLLOW;
  // Never SQLITE_OPEN_CREATE: a scan or erase must not make a database.
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    KeepFailure(db, rc);
    sqlite3_close(db);
    return OpenResult::Failed;
  }
  m_db = db;
  sqlite3_extended_result_codes(m_db, 1);
  sqlite3_busy_timeout(m_db, BusyTimeoutMs().load());
  if (form == ReadForm::PrivateIndex) {
    // Exclusive locking before the first read keeps the log's index in this
    // connection's memory (no "-shm" file); query_only refuses every write,
    // and without the checkpoint on close the log and the database file are
    // left byte for byte as they were.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const int pragmas =
        sqlite3_exec(m_db, "PRAGMA locking_mode=EXCLUSIVE; PRAGMA query_only=ON;", nullptr, nullptr, nullptr);
    if (pragmas != SQLITE_OK) {
      KeepFailure(m_db, pragmas);
      sqlite3_close(m_db);
      m_db = nullptr;
      return OpenResult::Failed;
    }
  }
  // SQLite reads the file only at the first statement; read the schema now
  // so that a file that is no database fails here, as an open failure.
  const int schema = sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
  if (schema != SQLITE_OK) {
    KeepFailure(m_db, schema);
    sqlite3_close(m_db);
    m_db = nullptr;
    return OpenResult::Failed;
  }
  return OpenResult::Ok;
}

bool CSqliteDatabase::Exec(const char* sql) {
  if (!m_db) {
    SetError("database not open");
    return false;
  }
  char* message = nullptr;
  const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return true;
  KeepFailure(m_db, rc);
  if (message) m_error = message;
  sqlite3_free(message);
  return false;
}

bool CSqliteDatabase::ExecAll(std::initializer_list<const char*> statements) {
  CSqliteTransaction transaction(*this);
  if (!transaction.Began()) return false;
  for (const char* sql : statements)
    if (!Exec(sql)) return false;  // rolled back by the transaction
  return transaction.Commit();
}

std::optional<int64_t> CSqliteDatabase::QueryInt64(const char* sql) {
  CSqliteStatement stmt;
  if (!stmt.Prepare(*this, sql) || !stmt.Step()) return std::nullopt;
  return stmt.ColumnInt64(0);
}

bool CSqliteDatabase::EnableForeignKeys() {
  // The pragma is silently ignored inside a transaction: read it back.
  if (!Exec("PRAGMA foreign_keys=ON;")) return false;
  if (QueryInt64("PRAGMA foreign_keys;") == 1) return true;
  if (m_error.empty()) SetError("foreign keys could not be turned on");
  return false;
}

namespace {

// A table name as an SQL identifier: in double quotes, each one doubled.
std::string QuotedIdentifier(const std::string& name) {
  std::string quoted = "\"";
  for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

}  // namespace

std::optional<bool> CSqliteDatabase::FindTable(const std::string& name) {
  CSqliteStatement stmt;
  if (!stmt.Prepare(*this, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1;") ||
      !stmt.BindText(1, name))
    return std::nullopt;
  const bool found = stmt.Step();
  if (stmt.Failed()) return std::nullopt;
  return found;
}

bool CSqliteDatabase::TableExists(const std::string& name) { return FindTable(name).value_or(false); }

std::optional<int64_t> CSqliteDatabase::CountRows(const std::vector<std::string>& tables) {
  int64_t total = 0;
  for (const std::string& table : tables) {
    const std::optional<bool> found = FindTable(table);
    if (!found) return std::nullopt;
    if (!*found) continue;
    const std::string sql = "SELECT count(*) FROM " + QuotedIdentifier(table) + ";";
    const std::optional<int64_t> rows = QueryInt64(sql.c_str());
    if (!rows) return std::nullopt;
    total += *rows;
  }
  return total;
}

namespace {

void ReturnNull(sqlite3_context* context, int /*argc*/, sqlite3_value** /*argv*/) { sqlite3_result_null(context); }

}  // namespace

bool CSqliteDatabase::AddStandInFunction(const std::string& name) {
  if (!m_db) {
    SetError("database not open");
    return false;
  }
  // Any number of arguments (-1); not deterministic, so SQLite never
  // evaluates it once for several rows.
  const int rc = sqlite3_create_function_v2(m_db, name.c_str(), -1, SQLITE_UTF8, nullptr, &ReturnNull, nullptr,
                                            nullptr, nullptr);
  if (rc == SQLITE_OK) return true;
  KeepFailure(m_db, rc);
  return false;
}

std::string CSqliteDatabase::MissingFunctionName(const std::string& error) {
  static const std::string kMarker = "no such function: ";
  const size_t at = error.find(kMarker);
  if (at == std::string::npos) return {};
  std::string name;
  for (size_t i = at + kMarker.size(); i < error.size(); ++i) {
    const char c = error[i];
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$')) break;
    name += c;
  }
  return name;
}

bool CSqliteDatabase::FlushLog() {
  if (!m_db) {
    SetError("database not open");
    return false;
  }
  CSqliteStatement mode;
  if (!mode.Prepare(*this, "PRAGMA journal_mode;") || !mode.Step()) return false;
  const std::string journal = mode.ColumnText(0);
  mode.Finalize();
  if (journal != "wal") return true;
  int logFrames = -1;
  int copiedFrames = -1;
  // Waits (the busy timeout) for readers of the log to finish, then copies
  // every frame into the database file and truncates the log to 0 bytes.
  const int rc = sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &copiedFrames);
  if (rc == SQLITE_OK) return true;
  KeepFailure(m_db, rc);
  if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) {
    m_error = "another connection keeps the write-ahead log in use (" + std::to_string(copiedFrames) + " of " +
              std::to_string(logFrames) +
              " log frames copied): the erased rows stay in the log and the old pages until it closes";
  } else {
    m_error = std::string("checkpoint failed: ") + sqlite3_errmsg(m_db);
  }
  return false;
}

CSqliteDatabase::EraseResult CSqliteDatabase::EraseTables(const std::vector<std::string>& required,
                                                           const std::vector<std::string>& whereFound) {
  if (!EnableSecureDelete()) return EraseResult::Failed;
  {
    CSqliteTransaction transaction(*this);
    if (!transaction.Began()) return EraseResult::Failed;
    auto erase = [this](const std::string& table) {
      const std::string sql = "DELETE FROM " + QuotedIdentifier(table) + ";";
      return Exec(sql.c_str());
    };
    for (const std::string& table : required)
      if (!erase(table)) return EraseResult::Failed;  // rolled back
    for (const std::string& table : whereFound) {
      const std::optional<bool> present = FindTable(table);
      if (!present || (*present && !erase(table))) return EraseResult::Failed;
    }
    platform::StopHereIfAsked(platform::kStepEraseRowsDeleted);
    if (!transaction.Commit()) return EraseResult::Failed;
  }
  return Rebuild() ? EraseResult::Done : EraseResult::Incomplete;
}

bool CSqliteDatabase::Rebuild() {
  if (!m_db) {
    SetError("database not open");
    return false;
  }
  platform::StopHereIfAsked(platform::kStepEraseRebuild);
  // VACUUM copies the live rows into a new file and writes every page of
  // it back (through the log in log mode), so that free pages and stale
  // copies go; it keeps the file's journal mode, page size and
  // auto-vacuum setting. secure_delete stays on for what it overwrites.
  if (!Exec("VACUUM;")) {
    m_error = "the file could not be rebuilt: " + m_error;
    return false;
  }
  return FlushLog();
}

bool CSqliteDatabase::LastFailureLockedOrDamaged() const {
  switch (m_code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_IOERR:
      return true;
    case SQLITE_READONLY:
      // Left in the middle of a write: a hot journal, or a log that needs
      // recovering, that this connection may not undo.
      return m_code == SQLITE_READONLY_ROLLBACK || m_code == SQLITE_READONLY_RECOVERY;
    default:
      return false;
  }
}

int CSqliteDatabase::SystemErrorOf(sqlite3* db, int rc) {
  // SQLite keeps the errno of the last SQLITE_CANTOPEN or SQLITE_IOERR of the
  // connection; a short read is no failure of the system's, and what it
  // keeps then is an older errno.
  const int primary = rc & 0xff;
  if (!db || (primary != SQLITE_CANTOPEN && primary != SQLITE_IOERR) || rc == SQLITE_IOERR_SHORT_READ ||
      rc == SQLITE_IOERR_NOMEM)
    return 0;
  const int err = sqlite3_system_errno(db);
  return err > 0 ? err : 0;
}

void CSqliteDatabase::KeepFailure(sqlite3* db, int rc) {
  SetError(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), rc, SystemErrorOf(db, rc));
}

int CSqliteDatabase::WriteRefusal() const {
  if (m_file.empty()) return 0;
  // AT_EACCESS: as the thread's file-system identity, the one its writes
  // would have (a root thread acting for a user).
  if (::faccessat(AT_FDCWD, m_file.c_str(), W_OK, AT_EACCESS) != 0) return errno;
  const size_t slash = m_file.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : m_file.substr(0, slash);
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return errno;
  return 0;
}

int CSqliteDatabase::LastFailureAsCleanResult(const std::function<bool()>& ownerRuns) const {
  if (m_notRegularFile) return CLEAN_RESULT_NOT_REGULAR_FILE;
  switch (m_code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return ownerRuns && ownerRuns() ? CLEAN_RESULT_APP_RUNNING : CLEAN_RESULT_NOT_FINISHED;
    case SQLITE_FULL:
      return ENOSPC;
    case SQLITE_NOMEM:
      return ENOMEM;
    case SQLITE_READONLY: {
      // Left in the middle of a write, or moved away while open: no
      // refusal of the system's.
      if (m_code == SQLITE_READONLY_ROLLBACK || m_code == SQLITE_READONLY_RECOVERY ||
          m_code == SQLITE_READONLY_DBMOVED)
        return CLEAN_RESULT_NOT_FINISHED;
      return CleanResultOfStoreFailure(m_systemError > 0 ? m_systemError : WriteRefusal());
    }
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
      if (m_code == SQLITE_IOERR_NOMEM) return ENOMEM;
      return CleanResultOfStoreFailure(m_systemError);
    default:
      return CLEAN_RESULT_NOT_FINISHED;
  }
}

void CSqliteDatabase::Close() {
  if (!m_db) return;
  // sqlite3_close_v2 would defer the close while statements are left;
  // every statement holder is gone by now, so a plain close always closes.
  sqlite3_close(m_db);
  m_db = nullptr;
}

bool CSqliteStatement::Prepare(CSqliteDatabase& db, const char* sql) {
  Finalize();
  m_db = &db;
  m_failed = false;
  if (!db.IsOpen()) {
    db.SetError("database not open");
    m_failed = true;
    return false;
  }
  return Check(sqlite3_prepare_v2(db.get(), sql, -1, &m_stmt, nullptr)) && m_stmt;
}

bool CSqliteStatement::BindText(int index, const std::string& value) {
  return m_stmt &&
         Check(sqlite3_bind_text(m_stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
}

bool CSqliteStatement::BindInt64(int index, int64_t value) {
  return m_stmt && Check(sqlite3_bind_int64(m_stmt, index, value));
}

bool CSqliteStatement::Step() {
  if (!m_stmt || m_failed) return false;
  const int rc = sqlite3_step(m_stmt);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) Check(rc);
  return false;
}

bool CSqliteStatement::Run() {
  while (Step()) {
  }
  return m_stmt && !m_failed;
}

std::string CSqliteStatement::ColumnText(int column) const {
  const unsigned char* text = sqlite3_column_text(m_stmt, column);
  if (!text) return {};
  return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(m_stmt, column)));
}

void CSqliteStatement::Reset() {
  if (!m_stmt) return;
  sqlite3_reset(m_stmt);
  sqlite3_clear_bindings(m_stmt);
  m_failed = false;
}

void CSqliteStatement::Finalize() {
  if (m_stmt) sqlite3_finalize(m_stmt);
  m_stmt = nullptr;
}

bool CSqliteStatement::Check(int rc) {
  if (rc == SQLITE_OK) return true;
  m_failed = true;
  // The message belongs to the connection and is replaced by its next call:
  // keep it now.
  if (m_db)
    m_db->SetError(m_db->IsOpen() ? sqlite3_errmsg(m_db->get()) : sqlite3_errstr(rc), rc,
                   m_db->IsOpen() ? CSqliteDatabase::SystemErrorOf(m_db->get(), rc) : 0);
  return false;
}

CSqliteTransaction::CSqliteTransaction(CSqliteDatabase& db) : m_db(db) { m_began = m_db.Exec("BEGIN IMMEDIATE;"); }

CSqliteTransaction::~CSqliteTransaction() {
  if (m_began && !m_done) {
    // Keep the failure that made us roll back as the reported one.
    const std::string cause = m_db.LastError();
    const int code = m_db.LastErrorCode();
    const int systemError = m_db.LastSystemError();
    m_db.Exec("ROLLBACK;");
    m_db.SetError(cause, code, systemError);
  }
}

bool CSqliteTransaction::Commit() {
  if (!m_began || m_done) return false;
  m_done = m_db.Exec("COMMIT;");
  return m_done;
}
