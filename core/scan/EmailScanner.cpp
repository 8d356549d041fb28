#include "scan/EmailScanner.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <optional>
#include <set>

#include <platform/PathRules.h>
#include <platform/PosixHandles.h>
#include <platform/PropertyList.h>

#include "ZxLib.h"
#include "privacy/HomePath.h"
#include "util/CheckFile.h"
#include "util/ClientProcess.h"
#include "util/SqliteHandles.h"

namespace {

constexpr const char* kAccountOrdering = "AccountOrdering";
constexpr const char* kLocalAccount = "local://";
constexpr const char* kLastVersion = "LastUsedVersionDirectoryName";
constexpr const char* kVersionIds = "VersionDirectoryIdentifiers";

using EntryFn = std::function<bool(const ST_BaseData& entry, const std::string& name)>;

// Hands each walked entry (with its last path step) to a function; the
// walker enters a folder when the function returns true.
class MailEntryVisitor : public ISmartScanCallback {
 public:
  explicit MailEntryVisitor(const EntryFn& visit) : m_visit(visit) {}
  bool OnSmartScanCallback(int /*subType*/, void* data) override {
    const ST_BaseData* entry = static_cast<const ST_BaseData*>(data);
    if (!entry) return false;
    const size_t slash = entry->strPath.rfind('/');
    return m_visit(*entry, slash == std::string::npos ? entry->strPath : entry->strPath.substr(slash + 1));
  }

 private:
  const EntryFn& m_visit;
};

// Walks a tree with the engine's walker (links never followed, ".DS_Store"
// passed over, the scan's cancel flag tested between entries).
void WalkMailTree(const std::string& root, std::atomic<bool>* cancel, const EntryFn& visit) {
  CSmartScan walker(true);  // folder sizes are never shown here
  MailEntryVisitor visitor(visit);
  walker.SetCallback(&visitor);
  walker.SetCanclePtr(cancel);
  if (walker.OnlyAddScanDir(root, -1)) walker.Scan();
}

// The strings of an array under a key of the top-level dictionary; entries
// of other types are left out.
std::vector<std::string> StringArray(plist_t root, const char* key) {
  std::vector<std::string> values;
  plist_t array = root ? plist_dict_get_item(root, key) : nullptr;
  if (!array || plist_get_node_type(array) != PLIST_ARRAY) return values;
  const uint32_t size = plist_array_get_size(array);
  for (uint32_t i = 0; i < size; ++i) {
    plist_t node = plist_array_get_item(array, i);
    if (!node || plist_get_node_type(node) != PLIST_STRING) continue;
    uint64_t length = 0;
    const char* text = plist_get_string_ptr(node, &length);
    values.emplace_back(text ? std::string(text, static_cast<size_t>(length)) : std::string());
  }
  return values;
}

// Whether the 36 bytes at pos read as a GUID: hex groups of 8, 4, 4, 4 and
// 12 digits (either case) joined by "-".
bool IsGuidAt(const std::string& text, size_t pos) {
  static constexpr size_t kGroups[] = {8, 4, 4, 4, 12};
  for (size_t group = 0; group < 5; ++group) {
    if (group > 0 && text[pos++] != '-') return false;
    for (size_t i = 0; i < kGroups[group]; ++i)
      if (!std::isxdigit(static_cast<unsigned char>(text[pos++]))) return false;
  }
  return true;
}

// The first account GUID in an account entry ("imap://<GUID>", "ews://...");
// "" when there is none.
std::string MatchGuid(const std::string& entry) {
  constexpr size_t kGuidLength = 36;
  for (size_t pos = 0; pos + kGuidLength <= entry.size(); ++pos)
    if (IsGuidAt(entry, pos)) return entry.substr(pos, kGuidLength);
  return {};
}

struct AccountRow {
  int64_t pk = 0;
  std::optional<int64_t> parent;
  std::string user;
};

// Runs a bound account query and reads its first row; false when it fails
// or finds none. The statement is finalized on return.
bool ReadAccount(CSqliteDatabase& db, const char* sql, const std::function<bool(CSqliteStatement&)>& bind,
                 AccountRow* row) {
  CSqliteStatement stmt;
  if (!stmt.Prepare(db, sql) || !bind(stmt) || !stmt.Step()) return false;
  row->pk = stmt.ColumnInt64(0);
  row->parent = stmt.ColumnIsNull(1) ? std::nullopt : std::optional<int64_t>(stmt.ColumnInt64(1));
  row->user = stmt.ColumnText(2);
  return true;
}

// The user name of the top-most account reached up the parent chain; false
// when the account itself has no row. A chain that comes back to an account
// already seen ends there (the database is another program's: a loop must
// not hang the scan).
bool TopUserName(CSqliteDatabase& db, const std::string& guid, std::string* user) {
  AccountRow row;
  if (!ReadAccount(db, "select z_pk, ZPARENTACCOUNT, zusername from zaccount where zidentifier = ?1;",
                   [&](CSqliteStatement& s) { return s.BindText(1, guid); }, &row))
    return false;
  std::set<int64_t> seen{row.pk};
  while (row.parent) {
    const int64_t parent = *row.parent;
    if (!seen.insert(parent).second) {
      ZXLOG_WARN("accounts database: parent chain loops at account %lld", static_cast<long long>(parent));
      break;
    }
    AccountRow next;
    if (!ReadAccount(db, "select z_pk, ZPARENTACCOUNT, zusername from zaccount where z_pk = ?1;",
                     [&](CSqliteStatement& s) { return s.BindInt64(1, parent); }, &next))
      break;
    row = std::move(next);
  }
  *user = row.user;
  return true;
}

}  // namespace

CEmailScanner::CEmailScanner(std::string home) : m_SmartScan(true) {
  SetScanUserDir(std::move(home));
  m_SmartScan.SetCallback(this);
  m_SmartScan.AddScanDir(GetDownloadsPath(), THIRD_SCAN_DOWNLOADED_MAIL_ATTACHMENTS, -1);
}

CEmailScanner::~CEmailScanner() = default;

std::string CEmailScanner::GetDownloadsPath() {
  return GetScanHomeDir() + "/Library/Containers/com.apple.mail/Data/Library/Mail Downloads";
}

std::string CEmailScanner::GetPreferencesPath() {
  return GetScanHomeDir() + "/Library/Containers/com.apple.mail/Data/Library/Preferences/com.apple.mail.plist";
}

std::string CEmailScanner::GetAccountsDatabasePath() { return GetScanHomeDir() + "/Library/Accounts/Accounts4.sqlite"; }

std::string CEmailScanner::GetMailPath() { return GetScanHomeDir() + "/Library/Mail"; }

int CEmailScanner::DoScan(std::string /*path*/) {
  m_SmartScan.SetCanclePtr(GetCanclePtr());
  if (!m_SmartScan.GetScanRanges().empty()) m_SmartScan.Scan();
  GetEmailAccountData();
  return 0;
}

bool CEmailScanner::OnSmartScanCallback(int kind, void* data) {
  SendScanningCallback(kind, data);
  return true;
}

void CEmailScanner::SendScanningCallback(int kind, void* data) {
  ST_BaseData* record = static_cast<ST_BaseData*>(data);
  if (!record || record->bIsDir) return;
  ST_ItemInfo item;
  HandlerScanCallBackData(item, kind, record);
  SendCallback(CALLBACK_SCAN_ITEM, 0, static_cast<unsigned long long>(kind), &item);
}

void CEmailScanner::HandlerScanCallBackData(ST_ItemInfo& item, int kind, ST_BaseData* record) {
  item.nFirstType = FIRST_SCAN_PRIVACY;
  item.nSecondType = SECOND_SCAN_MAIL_ATTACHMENTS;
  item.nThirdType = kind == THIRD_SCAN_DOWNLOADED_MAIL_ATTACHMENTS ? THIRD_SCAN_DOWNLOADED_MAIL_ATTACHMENTS
                                                                   : THIRD_SCAN_NONE;
  item.nFourthType = FOURTH_SCAN_NONE;
  item.pData = record;
}

void CEmailScanner::GetEmailAccountData() {
  std::map<std::string, std::string> accounts;
  GetMailAccount(accounts);
  for (const auto& account : accounts) {
    if (IsCancle()) return;
    GetAttachmentsByGuid(account.first, account.second);
  }
}

void CEmailScanner::GetMailAccount(std::map<std::string, std::string>& accounts) {
  const std::string prefsPath = GetPreferencesPath();
  if (!ZxLib::PathExistA(prefsPath)) return;
  const std::string dbPath = GetAccountsDatabasePath();
  CSqliteDatabase db;
  const CSqliteDatabase::OpenResult opened = db.OpenReadOnly(dbPath);
  if (opened != CSqliteDatabase::OpenResult::Ok) {
    if (opened == CSqliteDatabase::OpenResult::Failed)
      ZXLOG_WARN("accounts database %s unreadable: %s", dbPath.c_str(), db.LastError().c_str());
    return;
  }
  platform::PlistDocument prefs;
  const platform::PlistError err = prefs.Load(prefsPath);
  if (err != platform::PlistError::None) {
    ZXLOG_WARN("Mail preferences %s unreadable: %s", prefsPath.c_str(), platform::PlistErrorText(err));
    return;
  }
  for (const std::string& entry : StringArray(prefs.Root(), kAccountOrdering)) {
    if (entry.compare(0, std::strlen(kLocalAccount), kLocalAccount) == 0) continue;
    const std::string guid = MatchGuid(entry);
    std::string user;
    if (!guid.empty() && TopUserName(db, guid, &user)) accounts[guid] = std::move(user);
  }
}

bool CEmailScanner::GetAttachmentsByGuid(const std::string& guid, std::string userName) {
  if (guid.empty()) return false;
  const std::string mail = GetMailPath();
  platform::PlistDocument info;
  const platform::PlistError err = info.Load(mail + "/PersistenceInfo.plist");
  if (err != platform::PlistError::None) {
    if (err != platform::PlistError::NotFound)
      ZXLOG_WARN("Mail persistence info unreadable: %s", platform::PlistErrorText(err));
    return false;
  }
  // Both names become steps of the paths searched: each must be one step.
  const std::string version = info.GetString({kLastVersion}).value_or("");
  const std::string store =
      homepath::IsSingleComponent(version) ? info.GetString({kVersionIds, version}).value_or("") : "";
  if (!homepath::IsSingleComponent(store)) {
    ZXLOG_WARN("Mail persistence info names no usable version folder");
    return false;
  }

  const std::string account = ZxLib::StrFormatA("%s/%s/%s", mail.c_str(), version.c_str(), guid.c_str());
  std::vector<std::string> folders;
  UniqueDir dir = UniqueDir::Open(account.c_str());
  while (dir) {
    if (IsCancle()) return true;
    const struct dirent* entry = ::readdir(dir.get());
    if (!entry) break;
    const std::string name = entry->d_name;
    if (name == "." || name == ".." || name.find(".mbox") == std::string::npos) continue;
    const std::string box = ZxLib::StrFormatA("%s/%s/%s", account.c_str(), name.c_str(), store.c_str());
    if (ZxLib::PathExistA(box)) GetAttachmentsPath(box + "/Data", folders);
  }

  const EntryFn report = [&](const ST_BaseData& entry, const std::string& name) {
    if (entry.bIsDir) return true;
    struct stat st;
    if (name.compare(0, 3, ".DS") == 0 || ::lstat(entry.strPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
      return false;
    ST_BaseData record;
    record.strId = guid;
    record.strName = userName;
    record.strPath = entry.strPath;
    record.llSize = static_cast<int64_t>(st.st_size);
    OnSmartScanCallback(0, &record);  // kind 0: reported with third level 2000
    return false;
  };
  for (const std::string& folder : folders) {
    if (IsCancle()) break;
    WalkMailTree(folder, GetCanclePtr(), report);
  }
  return true;
}

void CEmailScanner::GetAttachmentsPath(std::string folder, std::vector<std::string>& found) {
  WalkMailTree(folder, GetCanclePtr(), [&found](const ST_BaseData& entry, const std::string& name) {
    if (!entry.bIsDir || name == "Messages") return false;
    if (ZxLib::StrCompareNoCaseA(name, "Attachments") != 0) return true;
    found.push_back(entry.strPath);
    return false;
  });
}

CleanResult CEmailScanner::Clean(const ST_ItemInfo& item, const CleanOptions& how) {
  if (!item.pData) return CLEAN_RESULT_WRONG_ITEM;
  if (how.ThroughTaskServer()) return CClientProcess::GetInstance().ExcuteCleanTask(&item);
  // Only what a Mail scan of this home folder can have reported is deleted.
  const std::string& path = item.pData->strPath;
  if (!platform::IsStrictlyInsideFolder(path, GetDownloadsPath()) && !platform::IsStrictlyInsideFolder(path, GetMailPath())) {
    // The attachment's name is the user's private data: never logged.
    ZXLOG_ERROR("ERR: Mail attachment outside Mail's folders refused");
    return CLEAN_RESULT_WRONG_ITEM;
  }
  return CCheckFile::DeleteFileByRule(path, false, brevox::DeleteOwners::kAnyOwner);
}
