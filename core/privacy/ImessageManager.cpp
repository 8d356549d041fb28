#include "privacy/ImessageManager.h"

#include <cerrno>
#include <cstdlib>
#include <utility>
#include <vector>

#include "ZxLib.h"
#include "privacy/HomePath.h"
#include "util/CheckFile.h"
#include "util/ClientProcess.h"
#include "util/SqliteHandles.h"

namespace {

// The two triggers Messages fires when an attachment row goes; their bodies
// call functions registered only by Messages itself.
constexpr const char* kSaveTriggers =
    "select name, sql from sqlite_master where type = 'trigger'"
    " and name in ('before_delete_on_attachment', 'after_delete_on_attachment') order by name;";
// Where Messages keeps attachment files, below the home folder.
constexpr const char* kAttachmentsFolder = "/Library/Messages/Attachments";

constexpr const char* kDropTriggers[] = {
    "DROP TRIGGER IF EXISTS before_delete_on_attachment;",
    "DROP TRIGGER IF EXISTS after_delete_on_attachment;",
};

// The attachments of one conversation's messages, by a join (a conversation
// may hold more messages than SQLite takes parameters). An attachment that a
// message of another existing conversation also shows is left alone: its
// file is not this conversation's alone.
constexpr const char* kConversationAttachments =
    "select distinct a.rowid, a.filename from attachment a"
    " join message_attachment_join maj on maj.attachment_id = a.rowid"
    " join chat_message_join cmj on cmj.message_id = maj.message_id"
    " where cmj.chat_id = ?1 and not exists ("
    "  select 1 from message_attachment_join other_maj"
    "  join chat_message_join other_cmj on other_cmj.message_id = other_maj.message_id"
    "  where other_maj.attachment_id = a.rowid and other_cmj.chat_id <> ?1"
    "  and other_cmj.chat_id in (select rowid from chat))"
    " order by a.rowid;";

struct SavedTrigger {
  std::string name;
  std::string sql;
};

bool SaveAttachmentTriggers(CSqliteDatabase& db, std::vector<SavedTrigger>& saved) {
  CSqliteStatement stmt;
  if (!stmt.Prepare(db, kSaveTriggers)) return false;
  while (stmt.Step()) saved.push_back({stmt.ColumnText(0), stmt.ColumnText(1)});
  return !stmt.Failed();
}

// Creates a saved trigger again. The text comes from the database's own
// schema, where SQLite stores every trigger as one CREATE TRIGGER statement;
// anything else is refused, and only that one statement is compiled.
bool RestoreTrigger(CSqliteDatabase& db, const SavedTrigger& trigger) {
  static const std::string kCreate = "CREATE TRIGGER ";
  if (trigger.sql.compare(0, kCreate.size(), kCreate) != 0) {
    db.SetError("trigger " + trigger.name + " is stored without a CREATE TRIGGER statement");
    return false;
  }
  CSqliteStatement stmt;
  return stmt.Prepare(db, trigger.sql.c_str()) && stmt.Run();
}

// A rowid bound as the scan wrote it in the item: decimal digits only.
std::optional<int64_t> ParseRowid(const std::string& text) {
  if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  errno = 0;
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (errno != 0) return std::nullopt;
  return static_cast<int64_t>(value);
}

}  // namespace

ImessageManager::ImessageManager(std::string home) { SetScanUserDir(std::move(home)); }

ImessageManager::~ImessageManager() = default;

std::string ImessageManager::GetDatabasePath() { return GetScanHomeDir() + "/Library/Messages/chat.db"; }

int ImessageManager::DoScan(std::string /*path*/) {
  const std::string path = GetDatabasePath();
  CSqliteDatabase db;
  const CSqliteDatabase::OpenResult opened = db.OpenReadOnly(path);
  if (opened == CSqliteDatabase::OpenResult::Missing) return 0;
  CSqliteStatement stmt;
  // The highest rowid counted goes with the item, so that its clean erases
  // exactly the conversations the user was shown, not ones that arrived
  // after the scan (Messages numbers conversations with AUTOINCREMENT: a
  // later one always has a higher rowid).
  if (opened != CSqliteDatabase::OpenResult::Ok ||
      !stmt.Prepare(db, "select count(*), max(rowid) from chat where service_name = 'iMessage';") || !stmt.Step()) {
    ZXLOG_WARN("Messages database %s unreadable: %s", path.c_str(), db.LastError().c_str());
    return 0;
  }
  const int count = stmt.ColumnInt(0);
  if (count <= 0) return 0;
  ST_BaseData record;
  record.nCount = count;
  record.strId = std::to_string(stmt.ColumnInt64(1));
  SendScanningCallback(THIRD_SCAN_IMESSAGE, &record);
  return 0;
}

void ImessageManager::SendScanningCallback(int /*kind*/, void* data) {
  ST_ItemInfo item{FIRST_SCAN_PRIVACY, SECOND_SCAN_CHAT_DATA, THIRD_SCAN_IMESSAGE, FOURTH_SCAN_NONE,
                   static_cast<ST_BaseData*>(data)};
  SendCallback(CALLBACK_SCAN_ITEM, 0, 1, &item);
}

int ImessageManager::Clean(void* item, bool bRoot) {
  ST_ItemInfo* info = static_cast<ST_ItemInfo*>(item);
  if (!info || !info->pData) return -1;
  if (bRoot) return CClientProcess::GetInstance().ExcuteCleanTask(info);
  // An item without a bound (not made by a scan) erases every iMessage
  // conversation, which is what its count stands for.
  std::optional<int64_t> upTo;
  if (!info->pData->strId.empty()) {
    upTo = ParseRowid(info->pData->strId);
    if (!upTo) {
      ZXLOG_ERROR("ERR: Messages item with a malformed bound [%s]", info->pData->strId.c_str());
      return -1;
    }
  }
  std::map<int64_t, std::string> sessions;
  const int listed = GetChatSessions(sessions, upTo);
  if (listed != 0) return listed;
  for (const auto& session : sessions) {
    const int result = DelChatSessionById(session.first);
    if (result != 0) return result;
  }
  return 0;
}

int ImessageManager::GetChatSessions(std::map<int64_t, std::string>& sessions, std::optional<int64_t> upTo) {
  const std::string path = GetDatabasePath();
  CSqliteDatabase db;
  const CSqliteDatabase::OpenResult opened = db.OpenReadOnly(path);
  if (opened == CSqliteDatabase::OpenResult::Missing) return 0;
  CSqliteStatement stmt;
  if (opened == CSqliteDatabase::OpenResult::Ok &&
      stmt.Prepare(db, "select rowid, chat_identifier from chat where service_name = 'iMessage'"
                       " and rowid <= ?1 order by rowid;") &&
      stmt.BindInt64(1, upTo.value_or(INT64_MAX))) {
    while (stmt.Step()) sessions.emplace(stmt.ColumnInt64(0), stmt.ColumnText(1));
    if (!stmt.Failed()) return 0;
  }
  ZXLOG_ERROR("ERR: list Messages conversations of %s: %s", path.c_str(), db.LastError().c_str());
  sessions.clear();
  return -2;
}

int ImessageManager::DelChatSessionById(int64_t id) {
  const std::string path = GetDatabasePath();
  CSqliteDatabase db;
  switch (db.OpenReadWrite(path)) {
    case CSqliteDatabase::OpenResult::Missing:
      return 2;
    case CSqliteDatabase::OpenResult::Failed:
      ZXLOG_ERROR("ERR: open Messages database %s: %s", path.c_str(), db.LastError().c_str());
      return -2;
    case CSqliteDatabase::OpenResult::Ok:
      break;
  }
  // Whatever fails from here rolls the transaction back: the conversation
  // and both triggers stay as they were.
  auto fail = [&](int result, const char* step) {
    ZXLOG_ERROR("ERR: Messages conversation %lld, %s: %s", static_cast<long long>(id), step, db.LastError().c_str());
    return result;
  };
  // Erased rows are overwritten in the file, not left readable in free pages.
  if (!db.EnableSecureDelete()) return fail(-2, "secure delete");
  CSqliteTransaction transaction(db);
  if (!transaction.Began()) return fail(-2, "begin");
  std::vector<SavedTrigger> triggers;
  if (!SaveAttachmentTriggers(db, triggers)) return fail(-2, "read triggers");
  for (const char* drop : kDropTriggers)
    if (!db.Exec(drop)) return fail(-2, "drop trigger");

  // The names are read before the conversation row goes, which takes the
  // join rows with it. Every name is checked before anything is deleted: a
  // refused one keeps the whole conversation.
  std::vector<std::string> paths;
  CSqliteStatement attachments;
  if (!attachments.Prepare(db, kConversationAttachments) || !attachments.BindInt64(1, id))
    return fail(-2, "list attachments");
  while (attachments.Step()) {
    if (attachments.ColumnIsNull(1)) continue;
    paths.push_back(AttachmentPath(attachments.ColumnText(1)));
    if (paths.back().empty()) return -1;
  }
  if (attachments.Failed()) return fail(-2, "list attachments");
  attachments.Finalize();

  CSqliteStatement erase;
  if (!erase.Prepare(db, "delete from chat where rowid = ?1;") || !erase.BindInt64(1, id) || !erase.Run())
    return fail(-3, "delete conversation");
  erase.Finalize();
  for (const SavedTrigger& trigger : triggers)
    if (!RestoreTrigger(db, trigger)) return fail(-2, "restore trigger");
  if (!transaction.Commit()) return fail(-2, "commit");

  // Files go only once the conversation is gone for good: a failed erase
  // must not leave its messages pointing at deleted files. A file that
  // cannot be deleted now fails the clean, but the others still go.
  int result = 0;
  for (const std::string& file : paths) {
    const int deleted = DeleteAttachmentFile(file);
    if (result == 0) result = deleted;
  }
  return result;
}

std::string ImessageManager::AttachmentPath(const std::string& name) {
  std::string home = GetScanHomeDir();
  while (!home.empty() && home.back() == '/') home.pop_back();
  // A home of "/" (or none) would put "~/..." anywhere on the disk.
  if (home.empty() || home[0] != '/') {
    ZXLOG_ERROR("ERR: Messages attachments refused: no usable home folder [%s]", GetScanHomeDir().c_str());
    return {};
  }
  // "~" stands for the home folder only as a whole first step; "~x" would
  // name a sibling of it.
  const std::string path = name.compare(0, 2, "~/") == 0 ? home + name.substr(1) : name;
  // Messages keeps every attachment file in its own folder; a name pointing
  // anywhere else (a row edited to "~/Documents/...") is not an attachment.
  if (!homepath::IsBelow(path, home + kAttachmentsFolder)) {
    ZXLOG_ERROR("ERR: Messages attachment name outside the attachments folder refused");
    // File names are the user's private data: logged at information level.
    ZXLOG_INFO("refused Messages attachment name [%s]", name.c_str());
    return {};
  }
  return path;
}

int ImessageManager::DeleteAttachmentFile(const std::string& path) {
  const int result = CCheckFile::DeleteFile(path, false);
  if (result != 0) {
    ZXLOG_ERROR("ERR: delete Messages attachment: %d", result);
    ZXLOG_INFO("undeleted Messages attachment [%s]", path.c_str());
  }
  return result;
}

int ImessageManager::DelAttachmentByPath(const std::string& name) {
  if (name.empty()) return -1;
  const std::string path = AttachmentPath(name);
  return path.empty() ? -1 : DeleteAttachmentFile(path);
}
