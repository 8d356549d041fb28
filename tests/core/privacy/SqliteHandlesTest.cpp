// The SQLite holders the privacy scanners read and erase other programs'
// databases through: they never create a database, keep outside text out
// of the SQL, report why something failed, and undo a half-done erase.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>

#include <TestEnv.h>
#include <TestWait.h>

#include "PrivacyTestSupport.h"
#include "util/SqliteHandles.h"

using namespace privacytest;
using OpenResult = CSqliteDatabase::OpenResult;

namespace {

class SqliteHandlesTest : public ::testing::Test {
 protected:
  std::string Db() const { return tmp.path() + "/data/store.db"; }
  testenv::FixtureEnv env;  // where the holders' log lines go
  testenv::TempDir tmp;
};

TEST_F(SqliteHandlesTest, OpeningAMissingDatabaseCreatesNothing) {
  testenv::MakeDirs(tmp.path() + "/data");
  for (bool readWrite : {false, true}) {
    CSqliteDatabase db;
    EXPECT_EQ(readWrite ? db.OpenReadWrite(Db()) : db.OpenReadOnly(Db()), OpenResult::Missing);
    EXPECT_FALSE(db.IsOpen());
  }
  EXPECT_TRUE(Snapshot(tmp.path() + "/data").empty());
}

TEST_F(SqliteHandlesTest, AFileThatIsNoDatabaseFailsToOpenWithAReason) {
  testenv::WriteFile(Db(), std::string(4096, 'x'));
  for (bool readWrite : {false, true}) {
    CSqliteDatabase db;
    EXPECT_EQ(readWrite ? db.OpenReadWrite(Db()) : db.OpenReadOnly(Db()), OpenResult::Failed);
    EXPECT_NE(db.LastError().find("not a database"), std::string::npos) << db.LastError();
  }
  EXPECT_EQ(testenv::ReadFile(Db()), std::string(4096, 'x'));
}

TEST_F(SqliteHandlesTest, BoundTextStaysData) {
  MakeDatabase(Db(), "CREATE TABLE chat (rowid_text TEXT, name TEXT); CREATE TABLE keep (x);"
                     "INSERT INTO keep VALUES (1);");
  const std::string hostile = "x'); DROP TABLE keep; --";
  CSqliteDatabase db;
  ASSERT_EQ(db.OpenReadWrite(Db()), OpenResult::Ok);
  CSqliteStatement insert;
  ASSERT_TRUE(insert.Prepare(db, "INSERT INTO chat VALUES (?1, ?2);"));
  ASSERT_TRUE(insert.BindText(1, hostile));
  ASSERT_TRUE(insert.BindInt64(2, 42));
  EXPECT_TRUE(insert.Run());

  CSqliteStatement select;
  ASSERT_TRUE(select.Prepare(db, "SELECT name, rowid_text FROM chat WHERE rowid_text = ?1;"));
  ASSERT_TRUE(select.BindText(1, hostile));
  ASSERT_TRUE(select.Step());
  EXPECT_EQ(select.ColumnInt(0), 42);
  EXPECT_EQ(select.ColumnText(1), hostile);
  EXPECT_FALSE(select.Step());
  EXPECT_FALSE(select.Failed());
  EXPECT_EQ(db.QueryInt64("SELECT count(*) FROM keep;"), 1);
}

TEST_F(SqliteHandlesTest, AFailedStatementRollsBackTheWholeErase) {
  MakeDatabase(Db(), "CREATE TABLE a (x); INSERT INTO a VALUES ('first-secret');");
  CSqliteDatabase db;
  ASSERT_EQ(db.OpenReadWrite(Db()), OpenResult::Ok);
  EXPECT_FALSE(db.ExecAll({"DELETE FROM a;", "DELETE FROM missing_table;"}));
  EXPECT_NE(db.LastError().find("missing_table"), std::string::npos) << db.LastError();
  EXPECT_EQ(db.QueryInt64("SELECT count(*) FROM a;"), 1);

  CSqliteStatement broken;
  EXPECT_FALSE(broken.Prepare(db, "SELEC nonsense"));
  EXPECT_NE(db.LastError().find("syntax error"), std::string::npos) << db.LastError();
  EXPECT_FALSE(broken.Step());
}

TEST_F(SqliteHandlesTest, ReadingALogModeDatabaseLeavesNoSideFiles) {
  MakeDatabase(Db(), "CREATE TABLE a (x); INSERT INTO a VALUES (1), (2);", true);
  const Listing closed = Snapshot(tmp.path());
  {
    CSqliteDatabase db;
    ASSERT_EQ(db.OpenReadOnly(Db()), OpenResult::Ok);
    EXPECT_EQ(db.QueryInt64("SELECT count(*) FROM a;"), 2);
    EXPECT_FALSE(db.Exec("DELETE FROM a;")) << "read-only";
  }
  EXPECT_TRUE(Changed(closed, Snapshot(tmp.path())).empty());

  // While another program has it open (and keeps a log), the reader sees
  // what that program committed.
  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open(Db().c_str(), &writer), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(writer, "INSERT INTO a VALUES (3);", nullptr, nullptr, nullptr), SQLITE_OK);
  ASSERT_TRUE(testenv::Exists(Db() + "-wal"));
  {
    CSqliteDatabase db;
    ASSERT_EQ(db.OpenReadOnly(Db()), OpenResult::Ok);
    EXPECT_EQ(db.QueryInt64("SELECT count(*) FROM a;"), 3);
  }
  sqlite3_close(writer);
}

// A log left behind without its index (a writer that stopped without
// closing) is read with the log's rows and without a file being made or
// changed; a reader that may not write still reads the main file unchanged.
TEST_F(SqliteHandlesTest, ReadingALogWithoutItsIndexCreatesNothing) {
  MakeDatabase(Db(), "CREATE TABLE a (x); INSERT INTO a VALUES (1);", true);
  LeaveLogWithoutIndex(Db(), "INSERT INTO a VALUES (2);");
  const Listing before = Snapshot(tmp.path());
  {
    CSqliteDatabase db;
    ASSERT_EQ(db.OpenReadOnly(Db()), OpenResult::Ok) << db.LastError();
    EXPECT_EQ(db.QueryInt64("SELECT count(*) FROM a;"), 2);  // the log's row counts
    EXPECT_FALSE(db.Exec("INSERT INTO a VALUES (3);")) << "writes are refused";
    EXPECT_FALSE(testenv::Exists(Db() + "-shm"));
  }
  EXPECT_TRUE(Changed(before, Snapshot(tmp.path())).empty());

  // Someone who may only read the files: the main file alone, still
  // without a file made.
  AllowOthersToEnter(tmp.path());
  const std::string folder = tmp.path() + "/data";
  if (geteuid() != 0) {
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
  }
  const Listing readOnly = Snapshot(tmp.path());
  auto count = [&] {
    CSqliteDatabase db;
    if (db.OpenReadOnly(Db()) != OpenResult::Ok) return -1;
    return static_cast<int>(db.QueryInt64("SELECT count(*) FROM a;").value_or(-2));
  };
  const int rows = geteuid() == 0 ? RunAsPlainUser(count) : count();
  chmod(folder.c_str(), 0755);
  EXPECT_EQ(rows, 1);
  EXPECT_TRUE(Changed(readOnly, Snapshot(tmp.path())).empty());
}

// What an erase leaves readable in the files: nothing once the log could be
// emptied, and a result that says so when another program's open read
// keeps the log in use.
TEST_F(SqliteHandlesTest, AnEraseEmptiesTheLogOrSaysItCouldNot) {
  const std::string secret = "erase-me-4711";
  struct Case {
    const char* what;
    bool wal;
    int other;  // 0 none, 1 open and idle, 2 inside a read transaction
    CSqliteDatabase::EraseResult result;
  } cases[] = {
      {"rollback journal", false, 0, CSqliteDatabase::EraseResult::Done},
      {"log, nobody else", true, 0, CSqliteDatabase::EraseResult::Done},
      {"log, another program has it open", true, 1, CSqliteDatabase::EraseResult::Done},
      {"log, another program is reading", true, 2, CSqliteDatabase::EraseResult::Incomplete},
  };
  for (const Case& c : cases) {
    testenv::RemoveTree(tmp.path() + "/data");
    MakeDatabase(Db(),
                 "CREATE TABLE visits (id INTEGER PRIMARY KEY, title TEXT); CREATE TABLE keep (x);"
                 "INSERT INTO keep VALUES ('kept');"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
                 " INSERT INTO visits (title) SELECT '" + secret + "-' || i FROM n;",
                 c.wal);
    privacytest::ShortBusyWait shortWait;
    OtherProcessConnection other(Db(), c.other == 2);
    if (c.other == 0) other.Release();
    ASSERT_TRUE(c.other == 0 || other.Ready()) << c.what;
    CSqliteDatabase db;
    ASSERT_EQ(db.OpenReadWrite(Db()), OpenResult::Ok) << c.what;
    EXPECT_EQ(db.EraseTables({"visits"}, {"not_in_this_version"}), c.result) << c.what << ": " << db.LastError();
    EXPECT_EQ(db.QueryInt64("SELECT count(*) FROM visits;"), 0) << c.what;
    EXPECT_EQ(db.QueryInt64("SELECT count(*) FROM keep;"), 1) << c.what;
    if (c.result == CSqliteDatabase::EraseResult::Incomplete) {
      EXPECT_NE(db.LastError().find("another connection"), std::string::npos) << db.LastError();
      // Once the other program's read is over, the same erase completes.
      other.Release();
      EXPECT_EQ(db.EraseTables({"visits"}), CSqliteDatabase::EraseResult::Done) << db.LastError();
    }
    // Read while our connection is still open: no close-time checkpoint
    // has tidied up after the erase.
    for (const char* file : {"", "-wal", "-journal"})
      if (testenv::Exists(Db() + file)) {
        EXPECT_FALSE(FileContains(Db() + file, secret)) << c.what << ": erased text readable in " << Db() << file;
      }
  }
}

TEST_F(SqliteHandlesTest, AFailedEraseKeepsEveryTable) {
  MakeDatabase(Db(),
               "CREATE TABLE a (x); CREATE TABLE b (x); INSERT INTO a VALUES (1); INSERT INTO b VALUES (2);"
               "CREATE TRIGGER keep_b BEFORE DELETE ON b BEGIN SELECT RAISE(ABORT, 'b is kept'); END;");
  CSqliteDatabase db;
  ASSERT_EQ(db.OpenReadWrite(Db()), OpenResult::Ok);
  EXPECT_EQ(db.EraseTables({"a", "b"}), CSqliteDatabase::EraseResult::Failed);
  EXPECT_NE(db.LastError().find("b is kept"), std::string::npos) << db.LastError();
  EXPECT_EQ(db.QueryInt64("SELECT count(*) FROM a;"), 1);
  EXPECT_EQ(db.QueryInt64("SELECT count(*) FROM b;"), 1);
  // A required table the database lacks fails the erase as well.
  EXPECT_EQ(db.EraseTables({"a", "not_in_this_version"}), CSqliteDatabase::EraseResult::Failed);
  EXPECT_EQ(db.QueryInt64("SELECT count(*) FROM a;"), 1);
}

// A trigger that calls a function only its own program registers stops
// every deletion it fires on, until a stand-in is registered.
TEST_F(SqliteHandlesTest, StandInsForFunctionsOnlyTheOwningProgramRegisters) {
  MakeDatabase(Db(),
               "CREATE TABLE parent (id INTEGER PRIMARY KEY);"
               "CREATE TABLE child (parent_id INTEGER REFERENCES parent (id) ON DELETE CASCADE, note TEXT);"
               "CREATE TRIGGER tell_owner AFTER DELETE ON child BEGIN SELECT owner_hook(OLD.parent_id, OLD.note); END;"
               "INSERT INTO parent VALUES (1), (2); INSERT INTO child VALUES (1, 'a'), (2, 'b');");
  CSqliteDatabase db;
  ASSERT_EQ(db.OpenReadWrite(Db()), OpenResult::Ok);
  CSqliteStatement erase;
  EXPECT_FALSE(erase.Prepare(db, "DELETE FROM child WHERE parent_id = 1;"));
  EXPECT_EQ(CSqliteDatabase::MissingFunctionName(db.LastError()), "owner_hook") << db.LastError();
  ASSERT_TRUE(db.AddStandInFunction("owner_hook"));
  ASSERT_TRUE(erase.Prepare(db, "DELETE FROM child WHERE parent_id = 1;"));
  EXPECT_TRUE(erase.Run());
  erase.Finalize();
  EXPECT_EQ(db.QueryInt64("SELECT count(*) FROM child;"), 1);

  // The schema's cascade acts only with foreign keys on, and they cannot be
  // turned on inside a transaction.
  EXPECT_TRUE(db.Exec("DELETE FROM parent WHERE id = 1;"));
  EXPECT_TRUE(db.Exec("BEGIN;"));
  EXPECT_FALSE(db.EnableForeignKeys());
  EXPECT_TRUE(db.Exec("ROLLBACK;"));
  ASSERT_TRUE(db.EnableForeignKeys());
  EXPECT_TRUE(db.Exec("DELETE FROM parent WHERE id = 2;"));
  EXPECT_EQ(db.QueryInt64("SELECT count(*) FROM child;"), 0);
  EXPECT_TRUE(db.TableExists("child"));
  EXPECT_FALSE(db.TableExists("tell_owner"));  // a trigger, not a table

  const struct {
    const char* error;
    const char* name;
  } names[] = {
      {"no such function: owner_hook", "owner_hook"},
      {"no such function: delete_attachment_path", "delete_attachment_path"},
      {"no such function: x$1 (more)", "x$1"},
      {"no such table: owner_hook", ""},
      {"", ""},
  };
  for (const auto& c : names) EXPECT_EQ(CSqliteDatabase::MissingFunctionName(c.error), c.name) << c.error;
}

// Whatever lies at a database's path that is no regular file - a FIFO, a
// folder, a link (even to a real database) - fails the open with a reason at
// once; a FIFO never makes the open wait for a writer.
TEST_F(SqliteHandlesTest, WhatIsNoRegularFileFailsTheOpenWithoutWaiting) {
  testenv::MakeDirs(tmp.path() + "/data");
  const std::string real = tmp.path() + "/real.db";
  MakeDatabase(real, "CREATE TABLE a (x); INSERT INTO a VALUES (1);");
  const std::string realBytes = testenv::ReadFile(real);
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    const char* reason;
  } cases[] = {
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "a FIFO"},
      {"a folder", [](const std::string& p) { testenv::MakeDirs(p); }, "a folder"},
      {"a link to a database", [&real](const std::string& p) { ASSERT_EQ(symlink(real.c_str(), p.c_str()), 0); },
       "symbolic link"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testenv::RemoveTree(Db());
    c.make(Db());
    for (bool readWrite : {false, true}) {
      std::string error;
      auto open = std::async(std::launch::async, [&] {
        CSqliteDatabase db;
        const OpenResult result = readWrite ? db.OpenReadWrite(Db()) : db.OpenReadOnly(Db());
        error = db.LastError();
        return result;
      });
      const bool ended = open.wait_for(std::chrono::milliseconds(testwait::kHangMs)) == std::future_status::ready;
      if (!ended) {
        // Free the reader stuck on the FIFO, so that the test can end.
        const int writer = ::open(Db().c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
      }
      ASSERT_TRUE(ended) << "the open waits";
      EXPECT_EQ(open.get(), OpenResult::Failed);
      EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
  }
  EXPECT_EQ(testenv::ReadFile(real), realBytes);
}

// A database whose last writer was killed in the middle of a transaction
// (a hot journal beside it): a read refuses it as locked or damaged and
// changes nothing, unless the caller allows the rollback; then the file is
// back as it was before that transaction, every row there, the journal
// done with.
TEST_F(SqliteHandlesTest, AWriteLeftUnfinishedIsRolledBackOnlyWhenAllowed) {
  MakeDatabase(Db(),
               "CREATE TABLE urls (id INTEGER PRIMARY KEY, url TEXT);"
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
               " INSERT INTO urls (url) SELECT 'https://kept-' || i || '.example/' || hex(randomblob(40)) FROM n;");
  const std::string committed = testenv::ReadFile(Db());
  LeaveHotJournal(Db(), "DELETE FROM urls;");
  const std::string halfWritten = testenv::ReadFile(Db());
  ASSERT_NE(halfWritten, committed) << "the killed writer's pages reached the file";

  {
    CSqliteDatabase db;
    EXPECT_EQ(db.OpenReadOnly(Db(), CSqliteDatabase::HotJournal::Refuse), OpenResult::Failed);
    EXPECT_TRUE(db.LastFailureLockedOrDamaged()) << db.LastError();
    EXPECT_NE(db.LastError().find("middle of a write"), std::string::npos) << db.LastError();
  }
  EXPECT_EQ(testenv::ReadFile(Db()), halfWritten);
  EXPECT_TRUE(testenv::Exists(Db() + "-journal"));

  CSqliteDatabase db;
  ASSERT_EQ(db.OpenReadOnly(Db(), CSqliteDatabase::HotJournal::RollBack), OpenResult::Ok) << db.LastError();
  EXPECT_EQ(db.QueryInt64("SELECT count(*) FROM urls;"), 2000);
  db.Close();
  EXPECT_EQ(testenv::ReadFile(Db()), committed);
  EXPECT_FALSE(testenv::Exists(Db() + "-journal"));
}

}  // namespace
