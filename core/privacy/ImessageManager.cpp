#include "privacy/ImessageManager.h"

#include <cerrno>
#include <cstdlib>
#include <utility>
#include <vector>

#include <platform/PathRules.h>

#include "BrevoxCore/CleanOutcome.h"
#include "ZxLib.h"
#include "util/CheckFile.h"
#include "util/ClientProcess.h"
#include "util/SqliteHandles.h"
#include "util/SystemUtil.h"

namespace {

constexpr const char* kMessagesProcess = "Messages";

bool MessagesRuns() { return CheckProcessIsRunning(kMessagesProcess); }

// A write Messages left unfinished is undone before the store is read,
// unless Messages runs (the journal may be its own).
CSqliteDatabase::HotJournal HotJournalRule() {
  return MessagesRuns() ? CSqliteDatabase::HotJournal::Refuse : CSqliteDatabase::HotJournal::RollBack;
}

// What a failure on the store comes to as a clean result; held by another
// connection while Messages runs, Messages is to be quit.
int StoreFailure(const CSqliteDatabase& db) { return db.LastFailureAsCleanResult(MessagesRuns); }

// Where Messages keeps attachment files, below the home folder.
constexpr const char* kAttachmentsFolder = "/Library/Messages/Attachments";

// Functions Messages registers on its own connections and its triggers
// call when messages and attachment rows go (to remove the files and tell
// the plug-ins). Here the files are removed by this code.
constexpr const char* kTriggerFunctions[] = {"before_delete_attachment_path", "delete_attachment_path",
                                             "after_delete_message_plugin"};
// A later release may add triggers calling further functions; each one a
// statement reports as missing gets a stand-in too, up to this many.
constexpr int kMaxLaterStandIns = 16;

// The messages only this conversation shows, as a subquery of ?1.
#define EXCLUSIVE_MESSAGES                                                                         \
  "(select message_id from chat_message_join where chat_id = ?1 except"                          \
  " select message_id from chat_message_join where chat_id <> ?1 and chat_id in (select rowid from chat))"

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

// The erase, in this order: a statement of a table the store does not have
// (an older layout) is passed over. Explicit statements do what Messages'
// cascades do, so that a store whose triggers differ loses the same rows.
struct EraseStep {
  const char* table;  // the statement runs only when this table exists
  const char* sql;    // ?1 = the conversation's rowid
};
constexpr EraseStep kEraseSteps[] = {
    {"message_attachment_join", "delete from message_attachment_join where message_id in " EXCLUSIVE_MESSAGES ";"},
    {"message", "delete from message where rowid in " EXCLUSIVE_MESSAGES ";"},
    {"chat_message_join", "delete from chat_message_join where chat_id = ?1;"},
    {"chat_handle_join", "delete from chat_handle_join where chat_id = ?1;"},
};
#undef EXCLUSIVE_MESSAGES

// Prepares a statement of the erase. A trigger it fires may call a function
// registered only by Messages: each one SQLite names as missing gets a
// stand-in on this connection and the statement is prepared again.
bool PrepareErase(CSqliteDatabase& db, CSqliteStatement& stmt, const char* sql) {
  for (int added = 0; added <= kMaxLaterStandIns; ++added) {
    if (stmt.Prepare(db, sql)) return true;
    const std::string name = CSqliteDatabase::MissingFunctionName(db.LastError());
    if (name.empty() || added == kMaxLaterStandIns || !db.AddStandInFunction(name)) return false;
    ZXLOG_INFO("Messages database: stand-in for the trigger function %s", name.c_str());
  }
  return false;
}

bool RunErase(CSqliteDatabase& db, const char* sql, int64_t id) {
  CSqliteStatement stmt;
  return PrepareErase(db, stmt, sql) && stmt.BindInt64(1, id) && stmt.Run();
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
  const CSqliteDatabase::OpenResult opened = db.OpenReadOnly(path, HotJournalRule());
  if (opened == CSqliteDatabase::OpenResult::Missing) return 0;
  CSqliteStatement stmt;
  // The highest rowid counted goes with the item, so that its clean erases
  // exactly the conversations the user was shown, not ones that arrived
  // after the scan (Messages numbers conversations with AUTOINCREMENT: a
  // later one always has a higher rowid).
  if (opened != CSqliteDatabase::OpenResult::Ok ||
      !stmt.Prepare(db, "select count(*), max(rowid) from chat where service_name = 'iMessage';") || !stmt.Step()) {
    ZXLOG_WARN("Messages database %s unreadable: %s", path.c_str(), db.LastError().c_str());
    // Locked by another program or damaged: listed with nothing counted, so
    // the page can say why; its bound 0 erases no conversation, and its erase
    // only tries the rebuild again (and fails while the file stays so).
    if (db.LastFailureLockedOrDamaged()) {
      ST_BaseData unreadable;
      unreadable.nCount = 0;
      unreadable.nFlag = kPrivacyFlagUnreadable;
      unreadable.strId = "0";
      SendScanningCallback(THIRD_SCAN_IMESSAGE, &unreadable);
    }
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

CleanResult ImessageManager::Clean(const ST_ItemInfo& item, const CleanOptions& how) {
  if (!item.pData) return CLEAN_RESULT_WRONG_ITEM;
  if (how.ThroughTaskServer()) return CClientProcess::GetInstance().ExcuteCleanTask(&item);
  // An item without a bound (not made by a scan) erases every iMessage
  // conversation, which is what its count stands for.
  std::optional<int64_t> upTo;
  if (!item.pData->strId.empty()) {
    upTo = ParseRowid(item.pData->strId);
    if (!upTo) {
      ZXLOG_ERROR("ERR: Messages item with a malformed bound [%s]", item.pData->strId.c_str());
      return CLEAN_RESULT_WRONG_ITEM;
    }
  }
  std::map<int64_t, std::string> sessions;
  const int listed = GetChatSessions(sessions, upTo);
  if (listed != 0) return CleanResult::FromCode(listed);
  if (const int err = BeforeFirstChange()) return CleanResult::FromCode(err);
  // A conversation that cannot be erased stays whole and does not keep the
  // others: they are erased, and the first failure is the result.
  int result = 0;
  for (const auto& session : sessions) {
    const int erased = EraseConversation(session.first);
    if (erased != 0 && result == 0) result = erased;
  }
  // Also when nothing was left to erase: an earlier attempt may have erased
  // the rows while another program's read kept them in the log.
  const int flushed = FlushStoreLog();
  return CleanResult::FromCode(result != 0 ? result : flushed);
}

int ImessageManager::GetChatSessions(std::map<int64_t, std::string>& sessions, std::optional<int64_t> upTo) {
  const std::string path = GetDatabasePath();
  CSqliteDatabase db;
  const CSqliteDatabase::OpenResult opened = db.OpenReadOnly(path, HotJournalRule());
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
  return StoreFailure(db);
}

int ImessageManager::DelChatSessionById(int64_t id) {
  const int result = EraseConversation(id);
  return result != 0 ? result : FlushStoreLog();
}

int ImessageManager::OpenStore(CSqliteDatabase& db, int missing) {
  const std::string path = GetDatabasePath();
  switch (db.OpenReadWrite(path)) {
    case CSqliteDatabase::OpenResult::Missing:
      return missing;
    case CSqliteDatabase::OpenResult::Failed:
      ZXLOG_ERROR("ERR: open Messages database %s: %s", path.c_str(), db.LastError().c_str());
      return StoreFailure(db);
    case CSqliteDatabase::OpenResult::Ok:
      break;
  }
  return 0;
}

int ImessageManager::FlushStoreLog() {
  const std::string path = GetDatabasePath();
  CSqliteDatabase db;
  if (const int opened = OpenStore(db, 0)) return opened;
  if (!db.IsOpen()) return 0;  // no database: no log
  // The rebuild takes the free pages that hold what this erase or
  // Messages itself deleted before.
  if (db.Rebuild()) return 0;
  ZXLOG_ERROR("ERR: Messages erase incomplete in %s: %s", path.c_str(), db.LastError().c_str());
  return StoreFailure(db);
}

int ImessageManager::EraseConversation(int64_t id) {
  CSqliteDatabase db;
  if (const int opened = OpenStore(db, ENOENT)) return opened;
  // Whatever fails from here rolls the transaction back: the conversation
  // stays whole.
  auto fail = [&](const char* step) {
    ZXLOG_ERROR("ERR: Messages conversation %lld, %s: %s", static_cast<long long>(id), step, db.LastError().c_str());
    return StoreFailure(db);
  };
  // Both settings hold for this connection only and must be made outside
  // the transaction. Erased rows are overwritten in the file, not left
  // readable in free pages.
  if (!db.EnableForeignKeys()) return fail("foreign keys");
  if (!db.EnableSecureDelete()) return fail("secure delete");
  for (const char* function : kTriggerFunctions)
    if (!db.AddStandInFunction(function)) return fail("trigger function stand-in");
  CSqliteTransaction transaction(db);
  if (!transaction.Began()) return fail("begin");

  // The names are read before anything is deleted, and every name is
  // checked first: a refused one keeps the whole conversation.
  std::vector<std::pair<int64_t, std::string>> files;  // attachment rowid, file
  CSqliteStatement attachments;
  if (!attachments.Prepare(db, kConversationAttachments) || !attachments.BindInt64(1, id))
    return fail("list attachments");
  while (attachments.Step()) {
    std::string file = attachments.ColumnIsNull(1) ? std::string() : AttachmentPath(attachments.ColumnText(1));
    if (!attachments.ColumnIsNull(1) && file.empty()) return CLEAN_RESULT_WRONG_ITEM;
    files.emplace_back(attachments.ColumnInt64(0), std::move(file));
  }
  if (attachments.Failed()) return fail("list attachments");
  attachments.Finalize();

  for (const EraseStep& step : kEraseSteps) {
    const std::optional<bool> present = db.FindTable(step.table);
    if (!present) return fail("read schema");
    if (*present && !RunErase(db, step.sql, id)) return fail(step.table);
  }
  for (const auto& file : files)
    if (!RunErase(db, "delete from attachment where rowid = ?1;", file.first)) return fail("attachment");
  if (!RunErase(db, "delete from chat where rowid = ?1;", id)) return fail("delete conversation");

  // Every file must be deletable before anything is committed: one that
  // is not (its folder locked or not writable, the file immutable) keeps
  // the whole conversation, rows and files, so a repeated clean meets the
  // same obstacle instead of a conversation pointing at lost files.
  for (const auto& file : files) {
    if (file.second.empty()) continue;
    if (const int refused = CCheckFile::CheckFileDeletable(file.second)) {
      // The attachment's name is the user's private data: never logged.
      ZXLOG_ERROR("ERR: Messages conversation %lld kept: an attachment cannot be deleted: %d",
                  static_cast<long long>(id), refused);
      return refused;  // rolled back, no file touched
    }
  }
  if (!transaction.Commit()) return fail("commit");
  // The files go only once the rows naming them are gone for good. One that
  // still cannot be deleted (changed since the check) is named in the log
  // and fails the clean; the others go all the same.
  int result = 0;
  for (const auto& file : files) {
    if (file.second.empty()) continue;
    const int deleted = DeleteAttachmentFile(file.second);
    if (deleted != 0 && result == 0) result = deleted;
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
  if (!platform::IsStrictlyInsideFolder(path, home + kAttachmentsFolder)) {
    // File names are the user's private data: never logged.
    ZXLOG_ERROR("ERR: Messages attachment name outside the attachments folder refused");
    return {};
  }
  return path;
}

int ImessageManager::DeleteAttachmentFile(const std::string& path) {
  const int result = CCheckFile::DeleteFile(path, false).Code();
  // The attachment's name is the user's private data: never logged.
  if (result != 0) ZXLOG_ERROR("ERR: delete Messages attachment: %d", result);
  return result;
}

int ImessageManager::DelAttachmentByPath(const std::string& name) {
  if (name.empty()) return CLEAN_RESULT_WRONG_ITEM;
  const std::string path = AttachmentPath(name);
  return path.empty() ? CLEAN_RESULT_WRONG_ITEM : DeleteAttachmentFile(path);
}
