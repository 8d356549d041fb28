// The SQLite holders the privacy scanners read and erase other programs'
// databases through: they never create a database, keep outside text out
// of the SQL, report why something failed, and undo a half-done erase.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <TestEnv.h>

#include "PrivacyTestSupport.h"
#include "util/SqliteHandles.h"

using namespace privacytest;
using OpenResult = CSqliteDatabase::OpenResult;

namespace {

class SqliteHandlesTest : public ::testing::Test {
 protected:
  std::string Db() const { return tmp.path() + "/data/store.db"; }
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

}  // namespace
