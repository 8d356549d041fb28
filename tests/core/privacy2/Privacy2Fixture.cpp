/*
 * Builds on-disk fixtures for privacy tests inside a test home: a Messages chat.db modelled with
 * its delete-cascade triggers, Mail's preferences, accounts database, persistence plist and
 * stored-attachment tree, recent-item lists, Wi-Fi preferences, and a FullHome that fills one home
 * with all of these. Query opens any database read-only and returns every row as strings.
 * MessagesStore's readers build on Query, while its writers go through privacytest::MakeDatabase.
 * Plist files are plain text made from a fixed prologue and a caller's body. MessagesStore keeps a
 * counter that gives each message and attachment it adds a distinct guid.
 */
#include "Privacy2Fixture.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

#include <platform/Settings.h>

#include <TestEnv.h>

#include "../privacy/PrivacyTestSupport.h"

namespace privacy2 {

namespace {

// Deleters for std::unique_ptr, so the connection and statement are released on every exit from
// Query, including the throws.
struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StmtFinalizer {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};

// Plist wraps a body between this prologue and the closing tag, so callers build only the
// top-level element.
const char* kXmlHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n";

std::string Plist(const std::string& body) { return kXmlHead + body + "\n</plist>\n"; }

// A model of the Messages store: the columns the engine reads, the cascade
// Messages' own triggers perform, and the two attachment triggers whose
// functions exist only inside Messages.
const char* kMessagesSchema =
    "CREATE TABLE chat (ROWID INTEGER PRIMARY KEY AUTOINCREMENT, guid TEXT UNIQUE NOT NULL,"
    " chat_identifier TEXT, service_name TEXT, display_name TEXT);"
    "CREATE TABLE message (ROWID INTEGER PRIMARY KEY AUTOINCREMENT, guid TEXT UNIQUE NOT NULL, text TEXT);"
    "CREATE TABLE attachment (ROWID INTEGER PRIMARY KEY AUTOINCREMENT, guid TEXT UNIQUE NOT NULL,"
    " filename TEXT, transfer_name TEXT);"
    "CREATE TABLE chat_message_join (chat_id INTEGER, message_id INTEGER, PRIMARY KEY (chat_id, message_id));"
    "CREATE TABLE message_attachment_join (message_id INTEGER, attachment_id INTEGER,"
    " UNIQUE (message_id, attachment_id));"
    "CREATE INDEX chat_message_join_idx_message_id ON chat_message_join (message_id);"
    "CREATE INDEX message_attachment_join_idx_attachment_id ON message_attachment_join (attachment_id);"
    "CREATE TRIGGER after_delete_on_chat AFTER DELETE ON chat BEGIN"
    " DELETE FROM chat_message_join WHERE chat_id = OLD.ROWID; END;"
    "CREATE TRIGGER after_delete_on_chat_message_join AFTER DELETE ON chat_message_join BEGIN"
    " DELETE FROM message WHERE ROWID = OLD.message_id AND NOT EXISTS"
    " (SELECT 1 FROM chat_message_join WHERE message_id = OLD.message_id); END;"
    "CREATE TRIGGER after_delete_on_message AFTER DELETE ON message BEGIN"
    " DELETE FROM message_attachment_join WHERE message_id = OLD.ROWID; END;"
    "CREATE TRIGGER after_delete_on_message_attachment_join AFTER DELETE ON message_attachment_join BEGIN"
    " DELETE FROM attachment WHERE ROWID = OLD.attachment_id AND NOT EXISTS"
    " (SELECT 1 FROM message_attachment_join WHERE attachment_id = OLD.attachment_id); END;"
    "CREATE TRIGGER before_delete_on_attachment BEFORE DELETE ON attachment BEGIN"
    " SELECT before_delete_attachment_path(OLD.ROWID, OLD.guid); END;"
    "CREATE TRIGGER after_delete_on_attachment AFTER DELETE ON attachment BEGIN"
    " SELECT delete_attachment_path(OLD.filename); END;";

// Doubles each single quote, which is SQL's escape, so O'Brien becomes 'O''Brien'. Every other
// character passes through unchanged.
std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
  return out + "'";
}

}  // namespace

std::vector<std::vector<std::string>> Query(const std::string& dbPath, const std::string& sql) {
  sqlite3* raw = nullptr;
  // Opened read-only, so Query never creates or alters a file, and a missing file fails to open.
  const int rc = sqlite3_open_v2(dbPath.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  // Wrapped before rc is checked, so a handle that sqlite3_open_v2 hands back on failure is still
  // closed.
  std::unique_ptr<sqlite3, DbCloser> db(raw);
  sqlite3_stmt* rawStmt = nullptr;
  // Open and prepare failures both throw with the path and SQL. The || skips prepare when the open
  // has already failed.
  if (rc != SQLITE_OK || sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &rawStmt, nullptr) != SQLITE_OK)
    throw std::runtime_error("cannot query " + dbPath + ": " + sql);
  std::unique_ptr<sqlite3_stmt, StmtFinalizer> stmt(rawStmt);
  std::vector<std::vector<std::string>> rows;
  int step;
  while ((step = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    std::vector<std::string> row;
    for (int i = 0; i < sqlite3_column_count(stmt.get()); ++i) {
      const unsigned char* text = sqlite3_column_text(stmt.get(), i);
      // A NULL column becomes an empty string, so callers cannot tell NULL from ''.
      row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    rows.push_back(std::move(row));
  }
  // Any end other than SQLITE_DONE, such as a busy or damaged file partway through, throws instead
  // of returning partial rows.
  if (step != SQLITE_DONE) throw std::runtime_error("query failed on " + dbPath + ": " + sql);
  return rows;
}

// ---------------------------------------------------------------------------

MessagesStore::MessagesStore(const std::string& home, bool create) : m_path(home + "/Library/Messages/chat.db") {
  // The store always lives at Library/Messages/chat.db under home. The schema and triggers are
  // written only when create is set.
  if (create) privacytest::MakeDatabase(m_path, kMessagesSchema, true);
}

void MessagesStore::Exec(const std::string& sql) const { privacytest::MakeDatabase(m_path, sql); }

// The other columns are derived from rowid. For rowid 3, the guid is 'chat-guid-3' and
// chat_identifier is '+1555000' followed by 3. The service is escaped through Quoted.
void MessagesStore::AddChat(int rowid, const std::string& service) {
  const std::string id = std::to_string(rowid);
  Exec("INSERT INTO chat (ROWID, guid, chat_identifier, service_name) VALUES (" + id + ", 'chat-guid-" + id +
       "', '+1555000" + id + "', " + Quoted(service) + ");");
}

// Message and attachment guids share m_nextGuid. With the counter at n and two names, this adds
// msg-n, att-(n+1) and att-(n+2), and the next call starts at n+3.
int MessagesStore::AddMessage(int chat, const std::vector<std::string>& attachmentNames) {
  const std::string guid = "msg-" + std::to_string(m_nextGuid++);
  std::string sql = "INSERT INTO message (guid, text) VALUES ('" + guid + "', 'hello');"
                    "INSERT INTO chat_message_join VALUES (" + std::to_string(chat) + ", last_insert_rowid());";
  for (const std::string& name : attachmentNames) {
    // The message's ROWID is looked up by guid because, after the attachment insert,
    // last_insert_rowid() names the attachment instead.
    sql += "INSERT INTO attachment (guid, filename) VALUES ('att-" + std::to_string(m_nextGuid++) + "', " +
           Quoted(name) + ");"
           "INSERT INTO message_attachment_join VALUES ((SELECT ROWID FROM message WHERE guid = '" + guid +
           "'), last_insert_rowid());";
  }
  // All inserts run as one Exec, so the last_insert_rowid() chain above sees each preceding
  // statement.
  Exec(sql);
  // at(0) throws std::out_of_range if the message row is missing.
  return std::stoi(Query(m_path, "SELECT ROWID FROM message WHERE guid = '" + guid + "'").at(0).at(0));
}

// The recursive CTE counts from 1 to count. For chat 2 and count 3, it inserts bulk-2-1, bulk-2-2
// and bulk-2-3 and joins every bulk-2-% row to chat 2. A count of 0 or less still yields the seed
// row, i=1. A second call for the same chat repeats guids that the UNIQUE column rejects.
void MessagesStore::AddMessages(int chat, int count) {
  const std::string tag = "bulk-" + std::to_string(chat) + "-";
  Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(count) +
       ") INSERT INTO message (guid, text) SELECT '" + tag + "' || i, 'bulk' FROM n;"
       "INSERT INTO chat_message_join SELECT " + std::to_string(chat) + ", ROWID FROM message WHERE guid LIKE '" +
       tag + "%';");
}

// Joins existing rows by id. The UNIQUE (message_id, attachment_id) constraint rejects linking the
// same pair twice.
void MessagesStore::LinkAttachment(int message, int attachment) {
  Exec("INSERT INTO message_attachment_join VALUES (" + std::to_string(message) + ", " + std::to_string(attachment) +
       ");");
}

// There is no ORDER BY, so which attachment is returned for a message with several is not fixed. A
// message with none throws std::out_of_range.
int MessagesStore::AttachmentOf(int message) const {
  return std::stoi(
      Query(m_path, "SELECT attachment_id FROM message_attachment_join WHERE message_id = " + std::to_string(message))
          .at(0)
          .at(0));
}

std::vector<int> MessagesStore::Chats() const {
  std::vector<int> ids;
  // The ORDER BY gives ascending ROWIDs, so callers can compare against a sorted list.
  for (const auto& row : Query(m_path, "SELECT ROWID FROM chat ORDER BY ROWID")) ids.push_back(std::stoi(row[0]));
  return ids;
}

long long MessagesStore::Rows(const std::string& table) const { return privacytest::CountRows(m_path, table); }

// Maps each trigger's name to its CREATE statement, letting a test see whether a trigger was
// dropped or rewritten.
std::map<std::string, std::string> MessagesStore::Triggers() const {
  std::map<std::string, std::string> triggers;
  for (const auto& row : Query(m_path, "SELECT name, sql FROM sqlite_master WHERE type = 'trigger'"))
    triggers[row[0]] = row[1];
  return triggers;
}

bool MessagesStore::IntegrityOk() const {
  const auto rows = Query(m_path, "PRAGMA integrity_check");
  return rows.size() == 1 && rows[0][0] == "ok";
}

// ---------------------------------------------------------------------------

MailTree::MailTree(const std::string& home) : m_home(home) {}

// Mail's download folder inside its sandbox container under the test home.
std::string MailTree::Downloads() const {
  return m_home + "/Library/Containers/com.apple.mail/Data/Library/Mail Downloads";
}

// Entries are placed into the AccountOrdering array verbatim, with no XML escaping. MailDockBadge
// is a fixed extra key.
void MailTree::WritePreferences(const std::vector<std::string>& accountOrdering) const {
  std::string body = "<dict><key>AccountOrdering</key><array>";
  for (const std::string& entry : accountOrdering) body += "<string>" + entry + "</string>";
  body += "</array><key>MailDockBadge</key><integer>1</integer></dict>";
  testenv::WriteFile(m_home + "/Library/Containers/com.apple.mail/Data/Library/Preferences/com.apple.mail.plist",
                     Plist(body));
}

// Creates ZACCOUNT and adds one row per account, with Z_ENT fixed at 2. A parent of 0 is stored as
// NULL to end a parent chain. ZACCOUNTDESCRIPTION stays NULL.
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

// With version "V10" and stores {V10: STORE-1, V9: OLD-STORE}, LastUsedVersionDirectoryName is V10
// and VersionDirectoryIdentifiers maps both versions to their stores.
void MailTree::WritePersistence(const std::string& version, const std::map<std::string, std::string>& stores) const {
  std::string body = "<dict><key>LastUsedVersionDirectoryName</key><string>" + version +
                     "</string><key>VersionDirectoryIdentifiers</key><dict>";
  for (const auto& entry : stores) body += "<key>" + entry.first + "</key><string>" + entry.second + "</string>";
  testenv::WriteFile(MailDir() + "/PersistenceInfo.plist", Plist(body + "</dict></dict>"));
}

std::string MailTree::StoredFile(const std::string& guid, const std::string& mailbox, const std::string& relative,
                                 const std::string& content, const std::string& version,
                                 const std::string& store) const {
  // With version "V9", store "OLD-STORE", mailbox "INBOX.mbox" and relative "Attachments/old.jpg",
  // the file lands at MailDir()/V9/<guid>/INBOX.mbox/OLD-STORE/Data/Attachments/old.jpg.
  const std::string path = MailDir() + "/" + version + "/" + guid + "/" + mailbox + "/" + store + "/Data/" + relative;
  testenv::WriteFile(path, content);
  return path;
}

// ---------------------------------------------------------------------------

void WriteRecentList(const std::string& home, platform::SharedFileListType type,
                     const std::vector<std::string>& names) {
  platform::SharedFileList list(type, home);
  // Resets the list file to a single comment line before adding, so items from earlier writes do
  // not remain.
  testenv::WriteFile(list.Path(), "# recent items\n");
  for (const std::string& name : names)
    if (list.Add({name, "/Users/tester/" + name}) != 0) throw std::runtime_error("cannot add to " + list.Path());
}

std::vector<std::string> RecentNames(const std::string& home, platform::SharedFileListType type) {
  std::vector<std::string> names;
  // Reads the list back through the same platform class and keeps only the display names, in
  // snapshot order.
  for (const auto& item : platform::SharedFileList(type, home).Snapshot().items) names.push_back(item.displayName);
  return names;
}

// Each SSID becomes a KnownNetworks entry keyed wifi.ssid.<ssid>, with WPA2 Personal security. The
// file is written at the path platform::SysPath gives, and that path is returned.
std::string WriteWifiPreferences(const std::vector<std::string>& ssids) {
  std::string body = "<dict><key>KnownNetworks</key><dict>";
  for (const std::string& ssid : ssids)
    body += "<key>wifi.ssid." + ssid + "</key><dict><key>SSIDString</key><string>" + ssid +
            "</string><key>SecurityType</key><string>WPA2 Personal</string></dict>";
  const std::string path =
      platform::SysPath("/Library/Preferences/SystemConfiguration/com.apple.airport.preferences.plist");
  testenv::WriteFile(path, Plist(body + "</dict></dict>"));
  return path;
}

// ---------------------------------------------------------------------------

FullHome::FullHome(const std::string& homeDir) : home(homeDir) {
  using platform::SharedFileListType;
  // Three recent lists with different item counts, so a test can tell the lists apart by what each
  // holds.
  WriteRecentList(home, SharedFileListType::RecentServerItems, {"FileServer", "Backup NAS"});
  WriteRecentList(home, SharedFileListType::RecentDocumentItems, {"Report.pages"});
  WriteRecentList(home, SharedFileListType::RecentApplicationItems, {"Calculator"});
  WriteWifiPreferences({"HomeNet", "Office"});
  // The photo, Chrome session and mail download paths are kept in members so tests can check those
  // exact files afterwards.
  photoCache = home + "/Pictures/Photos Library.photoslibrary/resources/media/master/00/IMG_0001.jpg";
  testenv::WriteFile(photoCache, "jpeg");
  testenv::WriteFile(home + "/Library/Safari/Form Values", "form");
  chromeSession = home + "/Library/Application Support/Google/Chrome/Default/Last Session";
  testenv::WriteFile(chromeSession, "session");
  mailDownload = MailTree(home).Downloads() + "/invoice.pdf";
  testenv::WriteFile(mailDownload, "pdf");
  // Three iMessage chats and one SMS chat, with no messages, so any filter by service has chats on
  // both sides.
  MessagesStore messages(home);
  for (int chat : {1, 2, 3}) messages.AddChat(chat, "iMessage");
  messages.AddChat(4, "SMS");
}

}  // namespace privacy2
