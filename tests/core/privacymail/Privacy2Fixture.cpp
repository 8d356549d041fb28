/*
 * Builds the test homes the privacy tests scan: a chat.db laid out with the full Messages schema
 * and triggers, a Mail folder tree with its plists, accounts database and stored message files,
 * recent-item lists, a Wi-Fi known-networks plist, and a FullHome that puts one of each into a
 * home. Query opens a database read-only and returns every row as text. MessagesStore writes
 * through privacytest::MakeDatabase on its one path and reads back through Query. Its guid counter
 * is shared by messages and attachments, so every guid one object hands out differs. The chat
 * number given to AddMessage is used as both the handle and the chat ROWID, which AddChat gives
 * the same number.
 */
#include "Privacy2Fixture.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

#include <platform/Settings.h>

#include <TestEnv.h>

#include "../privacy/FixtureDatabases.h"

namespace privacy2 {

namespace {

// Deleter for the connection held in Query, so the connection is closed on every path out, the
// throws included; sqlite3_close on a null pointer does nothing.
struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
// Deleter for the prepared statement, so it is finalized before the connection closes: the
// unique_ptr for it is declared after the connection's and is destroyed first.
struct StmtFinalizer {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};

// The XML property-list header that Plist puts before every body it wraps.
const char* kXmlHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n";

// The body must be one top-level element, such as "<dict>...</dict>"; the result is the header,
// the body and the closing plist tag.
std::string Plist(const std::string& body) { return kXmlHead + body + "\n</plist>\n"; }

// The Messages store as Messages itself lays it out (chat.db of macOS 13
// and 14): every table, the foreign keys with their ON DELETE CASCADE, and
// Messages' own triggers, three of which call functions that only the
// Messages program registers (before_delete_attachment_path,
// delete_attachment_path, after_delete_message_plugin): no statement that
// fires one of them compiles on another connection.
const char* kMessagesSchema =
    "CREATE TABLE _SqliteDatabaseProperties (key TEXT, value TEXT, UNIQUE(key));"
    "CREATE TABLE deleted_messages (ROWID INTEGER PRIMARY KEY AUTOINCREMENT UNIQUE, guid TEXT NOT NULL);"
    "CREATE TABLE chat_handle_join (chat_id INTEGER REFERENCES chat (ROWID) ON DELETE CASCADE,"
    " handle_id INTEGER REFERENCES handle (ROWID) ON DELETE CASCADE, UNIQUE(chat_id, handle_id));"
    "CREATE TABLE sync_deleted_messages (ROWID INTEGER PRIMARY KEY AUTOINCREMENT UNIQUE, guid TEXT NOT NULL,"
    " recordID TEXT);"
    "CREATE TABLE message_processing_task (ROWID INTEGER PRIMARY KEY AUTOINCREMENT UNIQUE, guid TEXT NOT NULL,"
    " task_flags INTEGER NOT NULL);"
    "CREATE TABLE handle (ROWID INTEGER PRIMARY KEY AUTOINCREMENT UNIQUE, id TEXT NOT NULL, country TEXT,"
    " service TEXT NOT NULL, uncanonicalized_id TEXT, person_centric_id TEXT, UNIQUE (id, service));"
    "CREATE TABLE sync_deleted_chats (ROWID INTEGER PRIMARY KEY AUTOINCREMENT UNIQUE, guid TEXT NOT NULL,"
    " recordID TEXT, timestamp INTEGER);"
    "CREATE TABLE message_attachment_join (message_id INTEGER REFERENCES message (ROWID) ON DELETE CASCADE,"
    " attachment_id INTEGER REFERENCES attachment (ROWID) ON DELETE CASCADE, UNIQUE(message_id, attachment_id));"
    "CREATE TABLE sync_deleted_attachments (ROWID INTEGER PRIMARY KEY AUTOINCREMENT UNIQUE, guid TEXT NOT NULL,"
    " recordID TEXT);"
    "CREATE TABLE kvtable (ROWID INTEGER PRIMARY KEY AUTOINCREMENT UNIQUE, key TEXT UNIQUE NOT NULL,"
    " value BLOB NOT NULL);"
    "CREATE TABLE chat_message_join (chat_id INTEGER REFERENCES chat (ROWID) ON DELETE CASCADE,"
    " message_id INTEGER REFERENCES message (ROWID) ON DELETE CASCADE, message_date INTEGER DEFAULT 0,"
    " PRIMARY KEY (chat_id, message_id));"
    "CREATE TABLE message (ROWID INTEGER PRIMARY KEY AUTOINCREMENT, guid TEXT UNIQUE NOT NULL, text TEXT,"
    " replace INTEGER DEFAULT 0, service_center TEXT, handle_id INTEGER DEFAULT 0, subject TEXT, country TEXT,"
    " attributedBody BLOB, version INTEGER DEFAULT 0, type INTEGER DEFAULT 0, service TEXT, account TEXT,"
    " account_guid TEXT, error INTEGER DEFAULT 0, date INTEGER, date_read INTEGER, date_delivered INTEGER,"
    " is_delivered INTEGER DEFAULT 0, is_finished INTEGER DEFAULT 0, is_emote INTEGER DEFAULT 0,"
    " is_from_me INTEGER DEFAULT 0, is_empty INTEGER DEFAULT 0, is_delayed INTEGER DEFAULT 0,"
    " is_auto_reply INTEGER DEFAULT 0, is_prepared INTEGER DEFAULT 0, is_read INTEGER DEFAULT 0,"
    " is_system_message INTEGER DEFAULT 0, is_sent INTEGER DEFAULT 0, has_dd_results INTEGER DEFAULT 0,"
    " is_service_message INTEGER DEFAULT 0, is_forward INTEGER DEFAULT 0, was_downgraded INTEGER DEFAULT 0,"
    " is_archive INTEGER DEFAULT 0, cache_has_attachments INTEGER DEFAULT 0, cache_roomnames TEXT,"
    " was_data_detected INTEGER DEFAULT 0, was_deduplicated INTEGER DEFAULT 0, is_audio_message INTEGER DEFAULT 0,"
    " is_played INTEGER DEFAULT 0, date_played INTEGER, item_type INTEGER DEFAULT 0, other_handle INTEGER DEFAULT 0,"
    " group_title TEXT, group_action_type INTEGER DEFAULT 0, share_status INTEGER DEFAULT 0,"
    " share_direction INTEGER DEFAULT 0, is_expirable INTEGER DEFAULT 0, expire_state INTEGER DEFAULT 0,"
    " message_action_type INTEGER DEFAULT 0, message_source INTEGER DEFAULT 0, associated_message_guid TEXT,"
    " associated_message_type INTEGER DEFAULT 0, balloon_bundle_id TEXT, payload_data BLOB,"
    " expressive_send_style_id TEXT, associated_message_range_location INTEGER DEFAULT 0,"
    " associated_message_range_length INTEGER DEFAULT 0, time_expressive_send_played INTEGER,"
    " message_summary_info BLOB, ck_sync_state INTEGER DEFAULT 0, ck_record_id TEXT, ck_record_change_tag TEXT,"
    " destination_caller_id TEXT, is_corrupt INTEGER DEFAULT 0, reply_to_guid TEXT, sort_id INTEGER,"
    " is_spam INTEGER DEFAULT 0, has_unseen_mention INTEGER DEFAULT 0, thread_originator_guid TEXT,"
    " thread_originator_part TEXT, syndication_ranges TEXT, synced_syndication_ranges TEXT,"
    " was_delivered_quietly INTEGER DEFAULT 0, did_notify_recipient INTEGER DEFAULT 0, date_retracted INTEGER,"
    " date_edited INTEGER, was_detonated INTEGER DEFAULT 0, part_count INTEGER, is_stewie INTEGER DEFAULT 0,"
    " is_kt_verified INTEGER DEFAULT 0);"
    "CREATE TABLE chat (ROWID INTEGER PRIMARY KEY AUTOINCREMENT, guid TEXT UNIQUE NOT NULL, style INTEGER,"
    " state INTEGER, account_id TEXT, properties BLOB, chat_identifier TEXT, service_name TEXT, room_name TEXT,"
    " account_login TEXT, is_archived INTEGER DEFAULT 0, last_addressed_handle TEXT, display_name TEXT,"
    " group_id TEXT, is_filtered INTEGER DEFAULT 0, successful_query INTEGER, engram_id TEXT,"
    " server_change_token TEXT, ck_sync_state INTEGER DEFAULT 0, original_group_id TEXT,"
    " last_read_message_timestamp INTEGER DEFAULT 0, cloudkit_record_id TEXT, last_addressed_sim_id TEXT,"
    " is_blackholed INTEGER DEFAULT 0, syndication_date INTEGER DEFAULT 0, syndication_type INTEGER DEFAULT 0,"
    " is_recovered INTEGER DEFAULT 0, is_deleting_incoming_messages INTEGER DEFAULT 0);"
    "CREATE TABLE attachment (ROWID INTEGER PRIMARY KEY AUTOINCREMENT, guid TEXT UNIQUE NOT NULL,"
    " created_date INTEGER DEFAULT 0, start_date INTEGER DEFAULT 0, filename TEXT, uti TEXT, mime_type TEXT,"
    " transfer_state INTEGER DEFAULT 0, is_outgoing INTEGER DEFAULT 0, user_info BLOB, transfer_name TEXT,"
    " total_bytes INTEGER DEFAULT 0, is_sticker INTEGER DEFAULT 0, sticker_user_info BLOB, attribution_info BLOB,"
    " hide_attachment INTEGER DEFAULT 0, ck_sync_state INTEGER DEFAULT 0, ck_server_change_token_blob BLOB,"
    " ck_record_id TEXT, original_guid TEXT UNIQUE NOT NULL, is_commsafety_sensitive INTEGER DEFAULT 0);"
    "CREATE TABLE recoverable_message_part (chat_id INTEGER REFERENCES chat (ROWID) ON DELETE CASCADE,"
    " message_id INTEGER REFERENCES message (ROWID) ON DELETE CASCADE, part_index INTEGER, delete_date INTEGER,"
    " part_text BLOB NOT NULL, ck_sync_state INTEGER DEFAULT 0, PRIMARY KEY (chat_id, message_id, part_index),"
    " CHECK (delete_date != 0));"
    "CREATE TABLE chat_recoverable_message_join (chat_id INTEGER REFERENCES chat (ROWID) ON DELETE CASCADE,"
    " message_id INTEGER REFERENCES message (ROWID) ON DELETE CASCADE, delete_date INTEGER,"
    " ck_sync_state INTEGER DEFAULT 0, PRIMARY KEY (chat_id, message_id), CHECK (delete_date != 0));"
    "CREATE TABLE unsynced_removed_recoverable_messages (ROWID INTEGER PRIMARY KEY AUTOINCREMENT UNIQUE,"
    " chat_guid TEXT NOT NULL, message_guid TEXT NOT NULL, part_index INTEGER);"
    "CREATE INDEX message_attachment_join_idx_message_id ON message_attachment_join(message_id);"
    "CREATE INDEX message_attachment_join_idx_attachment_id ON message_attachment_join(attachment_id);"
    "CREATE INDEX chat_idx_chat_identifier_service_name ON chat(chat_identifier, service_name);"
    "CREATE INDEX chat_idx_chat_identifier ON chat(chat_identifier);"
    "CREATE INDEX chat_handle_join_idx_handle_id ON chat_handle_join(handle_id);"
    "CREATE INDEX chat_message_join_idx_message_id_only ON chat_message_join(message_id);"
    "CREATE INDEX chat_message_join_idx_chat_id ON chat_message_join(chat_id);"
    "CREATE INDEX chat_message_join_idx_message_date_id_chat_id ON chat_message_join(chat_id, message_date,"
    " message_id);"
    "CREATE INDEX message_idx_date ON message(date);"
    "CREATE INDEX message_idx_handle ON message(handle_id, date);"
    "CREATE INDEX message_idx_associated_message ON message(associated_message_guid);"
    "CREATE INDEX message_idx_other_handle ON message(other_handle);"
    "CREATE TRIGGER after_delete_on_chat_message_join AFTER DELETE ON chat_message_join BEGIN"
    " UPDATE message SET cache_roomnames = (SELECT group_concat(c.room_name) FROM chat c"
    " INNER JOIN chat_message_join j ON c.ROWID = j.chat_id WHERE j.message_id = OLD.message_id)"
    " WHERE message.ROWID = OLD.message_id;"
    " DELETE FROM message WHERE message.ROWID = OLD.message_id"
    " AND OLD.message_id NOT IN (SELECT chat_message_join.message_id FROM chat_message_join"
    " WHERE chat_message_join.message_id = OLD.message_id LIMIT 1)"
    " AND OLD.message_id NOT IN (SELECT chat_recoverable_message_join.message_id FROM chat_recoverable_message_join"
    " WHERE chat_recoverable_message_join.message_id = OLD.message_id LIMIT 1); END;"
    "CREATE TRIGGER after_delete_on_attachment AFTER DELETE ON attachment BEGIN"
    " SELECT delete_attachment_path(OLD.filename); END;"
    "CREATE TRIGGER after_insert_on_message_attachment_join AFTER INSERT ON message_attachment_join BEGIN"
    " UPDATE message SET cache_has_attachments = 1 WHERE message.ROWID = NEW.message_id; END;"
    "CREATE TRIGGER after_delete_on_chat_handle_join AFTER DELETE ON chat_handle_join BEGIN"
    " DELETE FROM handle WHERE handle.ROWID = OLD.handle_id"
    " AND (SELECT 1 FROM chat_handle_join WHERE handle_id = OLD.handle_id LIMIT 1) IS NULL"
    " AND (SELECT 1 FROM message WHERE handle_id = OLD.handle_id LIMIT 1) IS NULL"
    " AND (SELECT 1 FROM message WHERE other_handle = OLD.handle_id LIMIT 1) IS NULL; END;"
    "CREATE TRIGGER after_insert_on_chat_message_join AFTER INSERT ON chat_message_join BEGIN"
    " UPDATE message SET cache_roomnames = (SELECT group_concat(c.room_name) FROM chat c"
    " INNER JOIN chat_message_join j ON c.ROWID = j.chat_id WHERE j.message_id = NEW.message_id)"
    " WHERE message.ROWID = NEW.message_id; END;"
    "CREATE TRIGGER after_delete_on_message AFTER DELETE ON message BEGIN"
    " DELETE FROM handle WHERE handle.ROWID = OLD.handle_id"
    " AND (SELECT 1 FROM chat_handle_join WHERE handle_id = OLD.handle_id LIMIT 1) IS NULL"
    " AND (SELECT 1 FROM message WHERE handle_id = OLD.handle_id LIMIT 1) IS NULL"
    " AND (SELECT 1 FROM message WHERE other_handle = OLD.handle_id LIMIT 1) IS NULL; END;"
    "CREATE TRIGGER update_message_date_after_update_on_message AFTER UPDATE OF date ON message BEGIN"
    " UPDATE chat_message_join SET message_date = NEW.date WHERE message_id = NEW.ROWID"
    " AND message_date != NEW.date; END;"
    "CREATE TRIGGER after_delete_on_message_plugin AFTER DELETE ON message"
    " WHEN OLD.balloon_bundle_id IS NOT NULL BEGIN SELECT after_delete_message_plugin(OLD.ROWID, OLD.guid); END;"
    "CREATE TRIGGER add_to_sync_deleted_messages AFTER DELETE ON message BEGIN"
    " INSERT INTO sync_deleted_messages (guid, recordID) VALUES (OLD.guid, OLD.ck_record_id); END;"
    "CREATE TRIGGER after_delete_on_chat_recoverable_message_join AFTER DELETE ON chat_recoverable_message_join"
    " BEGIN UPDATE message SET cache_roomnames = (SELECT group_concat(c.room_name) FROM chat c"
    " INNER JOIN chat_message_join j ON c.ROWID = j.chat_id WHERE j.message_id = OLD.message_id)"
    " WHERE message.ROWID = OLD.message_id;"
    " DELETE FROM message WHERE message.ROWID = OLD.message_id"
    " AND OLD.message_id NOT IN (SELECT chat_message_join.message_id FROM chat_message_join"
    " WHERE chat_message_join.message_id = OLD.message_id LIMIT 1)"
    " AND OLD.message_id NOT IN (SELECT chat_recoverable_message_join.message_id FROM chat_recoverable_message_join"
    " WHERE chat_recoverable_message_join.message_id = OLD.message_id LIMIT 1); END;"
    "CREATE TRIGGER after_delete_on_chat AFTER DELETE ON chat BEGIN"
    " DELETE FROM chat_message_join WHERE chat_id = OLD.ROWID; END;"
    "CREATE TRIGGER before_delete_on_attachment BEFORE DELETE ON attachment BEGIN"
    " SELECT before_delete_attachment_path(OLD.ROWID, OLD.guid); END;"
    "CREATE TRIGGER add_to_sync_deleted_attachments AFTER DELETE ON attachment BEGIN"
    " INSERT INTO sync_deleted_attachments (guid, recordID) VALUES (OLD.guid, OLD.ck_record_id); END;"
    "CREATE TRIGGER delete_associated_messages_after_delete_on_message AFTER DELETE ON message BEGIN"
    " DELETE FROM message WHERE (OLD.associated_message_guid IS NULL AND associated_message_guid IS NOT NULL"
    " AND guid = OLD.associated_message_guid); END;"
    "CREATE TRIGGER add_to_deleted_messages AFTER DELETE ON message BEGIN"
    " INSERT INTO deleted_messages (guid) VALUES (OLD.guid); END;"
    "CREATE TRIGGER after_delete_on_message_attachment_join AFTER DELETE ON message_attachment_join BEGIN"
    " DELETE FROM attachment WHERE attachment.ROWID = OLD.attachment_id"
    " AND (SELECT 1 FROM message_attachment_join WHERE attachment_id = OLD.attachment_id LIMIT 1) IS NULL; END;"
    "CREATE TRIGGER update_last_failed_message_date AFTER UPDATE OF error ON message WHEN NEW.error != 0"
    " AND NEW.date > COALESCE((SELECT value FROM kvtable WHERE key = 'lastFailedMessageDate'), 0) BEGIN"
    " INSERT OR REPLACE INTO kvtable (key, value) VALUES ('lastFailedMessageDate', NEW.date);"
    " INSERT OR REPLACE INTO kvtable (key, value) VALUES ('lastFailedMessageRowID', NEW.rowID); END;";

// Turns text into an SQL string literal by doubling each single quote, e.g. O'Brien becomes
// 'O''Brien', so free text never ends the literal early; every caller uses it for names, services
// and identifiers.
std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
  return out + "'";
}

}  // namespace

// Runs only the first statement in sql, since sqlite3_prepare_v2 compiles one statement and the
// tail is ignored. It returns each row as one string per column and throws std::runtime_error if
// the open, the prepare or any step fails.
std::vector<std::vector<std::string>> Query(const std::string& dbPath, const std::string& sql) {
  sqlite3* raw = nullptr;
  // Without SQLITE_OPEN_CREATE, a missing file makes the open fail instead of creating an empty
  // database, and a query never writes to the file it inspects.
  const int rc = sqlite3_open_v2(dbPath.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  // The handle is owned before rc is checked, because SQLite can return a handle even when the
  // open fails, and that handle still has to be closed.
  std::unique_ptr<sqlite3, DbCloser> db(raw);
  sqlite3_stmt* rawStmt = nullptr;
  // The || stops at a failed open, so prepare never runs on a connection that did not open.
  if (rc != SQLITE_OK || sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &rawStmt, nullptr) != SQLITE_OK)
    throw std::runtime_error("cannot query " + dbPath + ": " + sql);
  std::unique_ptr<sqlite3_stmt, StmtFinalizer> stmt(rawStmt);
  std::vector<std::vector<std::string>> rows;
  int step;
  // Stepping ends on SQLITE_DONE or on any error code; the check after the loop tells the two
  // apart.
  while ((step = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    std::vector<std::string> row;
    // The column count is the same for every row of the statement, so each row vector has the same
    // length.
    for (int i = 0; i < sqlite3_column_count(stmt.get()); ++i) {
      const unsigned char* text = sqlite3_column_text(stmt.get(), i);
      // A NULL column reads as an empty string, so NULL and '' look the same to callers.
      row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    rows.push_back(std::move(row));
  }
  // A busy, locked or damaged database throws here instead of returning the rows read so far.
  if (step != SQLITE_DONE) throw std::runtime_error("query failed on " + dbPath + ": " + sql);
  return rows;
}

// ---------------------------------------------------------------------------

MessagesStore::MessagesStore(const std::string& home, bool create) : m_path(home + "/Library/Messages/chat.db") {
  // With create true, the whole schema, indexes and triggers are laid down at m_path. Otherwise
  // the object only names a store that something else wrote.
  if (create) privacytest::MakeDatabase(m_path, kMessagesSchema, true);
}

// Each write of the store goes through privacytest::MakeDatabase on m_path as one batch of
// statements.
void MessagesStore::Exec(const std::string& sql) const { privacytest::MakeDatabase(m_path, sql); }

// The handle and the chat share the ROWID, and chat_handle_join links them. For example,
// AddChat(2, "SMS") writes handle 2 with id +15550002 and service SMS, chat 2 with guid
// chat-guid-2, and join row (2, 2). A rowid used twice breaks the handle's and chat's primary
// keys.
void MessagesStore::AddChat(int rowid, const std::string& service) {
  const std::string id = std::to_string(rowid);
  // Each conversation with its own correspondent (a handle of its own).
  Exec("INSERT INTO handle (ROWID, id, country, service) VALUES (" + id + ", " + Quoted(Correspondent(rowid)) +
       ", 'us', " + Quoted(service) + ");"
       "INSERT INTO chat (ROWID, guid, style, state, account_id, chat_identifier, service_name, account_login)"
       " VALUES (" + id + ", 'chat-guid-" + id + "', 45, 3, 'account-guid', " + Quoted(Correspondent(rowid)) + ", " +
       Quoted(service) + ", 'E:tester@example.com');"
       "INSERT INTO chat_handle_join VALUES (" + id + ", " + id + ");");
}

// The chat number is appended with no padding: chat 3 gives +15550003, and chat 12 gives
// +155500012.
std::string MessagesStore::Correspondent(int chat) { return "+1555000" + std::to_string(chat); }

// Adds one message to a chat, and each name given adds an attachment linked to it; returns the
// message's ROWID. With m_nextGuid at 5 and two names, the message is msg-5 and the attachments
// are att-6 and att-7. The message's handle_id is the chat number, i.e. the handle AddChat made
// for that chat.
int MessagesStore::AddMessage(int chat, const std::vector<std::string>& attachmentNames) {
  const std::string guid = "msg-" + std::to_string(m_nextGuid++);
  std::string sql = "INSERT INTO message (guid, text, handle_id, service, date, is_from_me) VALUES ('" + guid +
                    "', " + Quoted(TextOf(guid)) + ", " + std::to_string(chat) +
                    ", 'iMessage', 700000000000000000, 0);"
                    "INSERT INTO chat_message_join (chat_id, message_id, message_date) VALUES (" +
                    std::to_string(chat) + ", last_insert_rowid(), 700000000000000000);";
  // Each attachment is inserted and then joined. The join looks up the message by guid, because by
  // then last_insert_rowid() names the attachment just inserted, not the message.
  for (const std::string& name : attachmentNames) {
    // The attachment takes its guid from the same counter as messages and uses it as original_guid
    // too, which is UNIQUE NOT NULL in the schema.
    const std::string attachment = "att-" + std::to_string(m_nextGuid++);
    sql += "INSERT INTO attachment (guid, original_guid, filename, transfer_name, mime_type, total_bytes) VALUES ('" +
           attachment + "', '" + attachment + "', " + Quoted(name) + ", " +
           Quoted(name.substr(name.rfind('/') + 1)) + ", 'image/jpeg', 4);"
           "INSERT INTO message_attachment_join VALUES ((SELECT ROWID FROM message WHERE guid = '" + guid +
           "'), last_insert_rowid());";
  }
  Exec(sql);
  // The ROWID is read back by guid in a separate read-only query; .at(0) throws std::out_of_range
  // if the message row is not there.
  return std::stoi(Query(m_path, "SELECT ROWID FROM message WHERE guid = '" + guid + "'").at(0).at(0));
}

// Gives fixed text for a guid, e.g. "private words of msg-5", so a test can search the files on
// disk for exactly what AddMessage stored.
std::string MessagesStore::TextOf(const std::string& guid) { return "private words of " + guid; }

// The recursive CTE inserts count messages with guids bulk-<chat>-1 to bulk-<chat>-count, text
// 'bulk' and no date, then joins every message whose guid starts with the tag to the chat. The
// base SELECT 1 always runs, so a count of 0 still inserts one message. The LIKE pattern for chat
// 1 ('bulk-1-%') does not match chat 12's guids, because the '-' after the number differs. A
// second call for the same chat repeats guids, which the UNIQUE guid column rejects.
void MessagesStore::AddMessages(int chat, int count) {
  const std::string tag = "bulk-" + std::to_string(chat) + "-";
  Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(count) +
       ") INSERT INTO message (guid, text, handle_id) SELECT '" + tag + "' || i, 'bulk', " + std::to_string(chat) +
       " FROM n;"
       "INSERT INTO chat_message_join (chat_id, message_id) SELECT " + std::to_string(chat) +
       ", ROWID FROM message WHERE guid LIKE '" + tag + "%';");
}

// Links an existing message and attachment; the insert sets the message's cache_has_attachments
// through the trigger. When two messages share one attachment,
// after_delete_on_message_attachment_join deletes the attachment only once its last join row is
// gone.
void MessagesStore::LinkAttachment(int message, int attachment) {
  Exec("INSERT INTO message_attachment_join VALUES (" + std::to_string(message) + ", " + std::to_string(attachment) +
       ");");
}

// Returns the attachment of the first join row found for the message; with several the order is
// not fixed, and with none .at(0) throws std::out_of_range.
int MessagesStore::AttachmentOf(int message) const {
  return std::stoi(
      Query(m_path, "SELECT attachment_id FROM message_attachment_join WHERE message_id = " + std::to_string(message))
          .at(0)
          .at(0));
}

// Lists chat ROWIDs in ascending order, converted from Query's text.
std::vector<int> MessagesStore::Chats() const {
  std::vector<int> ids;
  for (const auto& row : Query(m_path, "SELECT ROWID FROM chat ORDER BY ROWID")) ids.push_back(std::stoi(row[0]));
  return ids;
}

// Counting goes through privacytest::CountRows on the store's own path.
long long MessagesStore::Rows(const std::string& table) const { return privacytest::CountRows(m_path, table); }

// Maps each trigger name to its CREATE statement as SQLite stored it in sqlite_master, so two
// calls can be compared to see whether a trigger was dropped or changed.
std::map<std::string, std::string> MessagesStore::Triggers() const {
  std::map<std::string, std::string> triggers;
  for (const auto& row : Query(m_path, "SELECT name, sql FROM sqlite_master WHERE type = 'trigger'"))
    triggers[row[0]] = row[1];
  return triggers;
}

// Searches the main file, its -wal file and its -journal file, skipping those that do not exist;
// true at the first file holding the text.
bool MessagesStore::FilesHold(const std::string& text) const {
  for (const char* side : {"", "-wal", "-journal"})
    if (testenv::Exists(m_path + side) && privacytest::FileContains(m_path + side, text)) return true;
  return false;
}

bool MessagesStore::IntegrityOk() const {
  const auto rows = Query(m_path, "PRAGMA integrity_check");
  return rows.size() == 1 && rows[0][0] == "ok";
}

// ---------------------------------------------------------------------------

MailTree::MailTree(const std::string& home) : m_home(home) {}

// The download folder inside Mail's sandbox container under the home.
std::string MailTree::Downloads() const {
  return m_home + "/Library/Containers/com.apple.mail/Data/Library/Mail Downloads";
}

// Writes AccountOrdering as an array in the order given, plus a MailDockBadge of 1. Entries are
// placed between the string tags as they are, so they must not hold XML special characters.
void MailTree::WritePreferences(const std::vector<std::string>& accountOrdering) const {
  std::string body = "<dict><key>AccountOrdering</key><array>";
  for (const std::string& entry : accountOrdering) body += "<string>" + entry + "</string>";
  body += "</array><key>MailDockBadge</key><integer>1</integer></dict>";
  testenv::WriteFile(m_home + "/Library/Containers/com.apple.mail/Data/Library/Preferences/com.apple.mail.plist",
                     Plist(body));
}

// Creates ZACCOUNT with one row per account, all with Z_ENT 2. A parent of 0 is written as NULL,
// so 0 means no parent account. Usernames and identifiers go through Quoted; ZACCOUNTDESCRIPTION
// is left NULL.
void MailTree::WriteAccounts(const std::vector<Account>& accounts) const {
  std::string sql =
      "CREATE TABLE ZACCOUNT (Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, ZPARENTACCOUNT INTEGER,"
      " ZUSERNAME VARCHAR, ZIDENTIFIER VARCHAR, ZACCOUNTDESCRIPTION VARCHAR);";
  for (const Account& a : accounts)
    sql += "INSERT INTO ZACCOUNT (Z_PK, Z_ENT, ZPARENTACCOUNT, ZUSERNAME, ZIDENTIFIER) VALUES (" +
           std::to_string(a.pk) + ", 2, " + (a.parent ? std::to_string(a.parent) : std::string("NULL")) + ", " +
           Quoted(a.user) + ", " + Quoted(a.identifier) + ");";
  privacytest::MakeDatabase(AccountsDb(), sql, true);
}

// Writes the version folder name and one key-to-string pair per store. Because stores is a
// std::map, the keys come out sorted, whatever order the caller built them in.
void MailTree::WritePersistence(const std::string& version, const std::map<std::string, std::string>& stores) const {
  std::string body = "<dict><key>LastUsedVersionDirectoryName</key><string>" + version +
                     "</string><key>VersionDirectoryIdentifiers</key><dict>";
  for (const auto& entry : stores) body += "<key>" + entry.first + "</key><string>" + entry.second + "</string>";
  testenv::WriteFile(MailDir() + "/PersistenceInfo.plist", Plist(body + "</dict></dict>"));
}

// The file goes to MailDir/version/guid/mailbox/store/Data/relative, and the full path is returned
// so a test can check afterwards whether the file is still there.
std::string MailTree::StoredFile(const std::string& guid, const std::string& mailbox, const std::string& relative,
                                 const std::string& content, const std::string& version,
                                 const std::string& store) const {
  const std::string path = MailDir() + "/" + version + "/" + guid + "/" + mailbox + "/" + store + "/Data/" + relative;
  testenv::WriteFile(path, content);
  return path;
}

// ---------------------------------------------------------------------------

void WriteRecentList(const std::string& home, platform::SharedFileListType type,
                     const std::vector<std::string>& names) {
  // The list file is first written with a single comment line. Then each name is added with the
  // path "/Users/tester/" + name, and a non-zero result from Add throws with the list's path.
  platform::SharedFileList list(type, home);
  testenv::WriteFile(list.Path(), "# recent items\n");
  for (const std::string& name : names)
    if (list.Add({name, "/Users/tester/" + name}) != 0) throw std::runtime_error("cannot add to " + list.Path());
}

// Reads the display names back from a fresh snapshot of the list file, in the snapshot's order.
std::vector<std::string> RecentNames(const std::string& home, platform::SharedFileListType type) {
  std::vector<std::string> names;
  for (const auto& item : platform::SharedFileList(type, home).Snapshot().items) names.push_back(item.displayName);
  return names;
}

// Each SSID becomes a KnownNetworks key "wifi.ssid.<ssid>" holding its SSIDString and a WPA2
// Personal security type; a repeated SSID gives a repeated key. SSIDs are not XML-escaped.
std::string WriteWifiPreferences(const std::vector<std::string>& ssids) {
  std::string body = "<dict><key>KnownNetworks</key><dict>";
  for (const std::string& ssid : ssids)
    body += "<key>wifi.ssid." + ssid + "</key><dict><key>SSIDString</key><string>" + ssid +
            "</string><key>SecurityType</key><string>WPA2 Personal</string></dict>";
  // platform::SysPath places the file under the system root it resolves, not the home; the path is
  // returned so callers can read it or check it.
  const std::string path =
      platform::SysPath("/Library/Preferences/SystemConfiguration/com.apple.airport.preferences.plist");
  testenv::WriteFile(path, Plist(body + "</dict></dict>"));
  return path;
}

// ---------------------------------------------------------------------------

FullHome::FullHome(const std::string& homeDir) : home(homeDir) {
  using platform::SharedFileListType;
  // Fills the home with one of each source: three recent lists, two known networks, a photo file,
  // Safari form values, a Chrome session file, a Mail download and a Messages store. photoCache,
  // chromeSession and mailDownload keep the paths so tests can check those files.
  WriteRecentList(home, SharedFileListType::RecentServerItems, {"FileServer", "Backup NAS"});
  WriteRecentList(home, SharedFileListType::RecentDocumentItems, {"Report.pages"});
  WriteRecentList(home, SharedFileListType::RecentApplicationItems, {"Calculator"});
  WriteWifiPreferences({"HomeNet", "Office"});
  photoCache = home + "/Pictures/Photos Library.photoslibrary/resources/media/master/00/IMG_0001.jpg";
  testenv::WriteFile(photoCache, "jpeg");
  testenv::WriteFile(home + "/Library/Safari/Form Values", "form");
  chromeSession = home + "/Library/Application Support/Google/Chrome/Default/Last Session";
  testenv::WriteFile(chromeSession, "session");
  mailDownload = MailTree(home).Downloads() + "/invoice.pdf";
  testenv::WriteFile(mailDownload, "pdf");
  // Chats 1 to 3 are iMessage and chat 4 is SMS; each gets a handle with the same number and
  // correspondent +1555000<n>.
  MessagesStore messages(home);
  for (int chat : {1, 2, 3}) messages.AddChat(chat, "iMessage");
  messages.AddChat(4, "SMS");
}

}  // namespace privacy2
