#include "scan/DataFileScanner.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <optional>
#include <utility>

#include <platform/FileInfo.h>
#include <platform/HomeConfinement.h>
#include <platform/PathRules.h>
#include <platform/PosixHandles.h>
#include <platform/PropertyList.h>
#include <platform/Settings.h>
#include <platform/LinuxPlaces.h>
#include <platform/LoginItems.h>

#include "BrevoxCore/DeleteRule.h"
#include "BrevoxCore/ScanRecords.h"
#include "ZxLib.h"
#include "privacy/SafariManager.h"
#include "scan/DocumentRevisions.h"
#include "scan/LargeFileCleanCheck.h"
#include "scan/LinuxJunkPlaces.h"
#include "scan/ListedFiles.h"
#include "util/CheckFile.h"
#include "util/ClientProcess.h"
#include "util/EditorLock.h"
#include "util/IOSBackupParse.h"
#include "util/IOSBackupRelocate.h"
#include "util/SharedBlocks.h"
#include "util/SystemUtil.h"

namespace {

// How the walker's entries of a junk kind are looked at before they are
// reported (CDataFileScanner::OnSmartScanCallback).
enum class JunkEntryRule {
  kAsFound,    // as the walker found it (a damaged preferences file only when it does not parse)
  kDownload,   // remembered as listed first (CListedFiles), so its clean finds the very file
  kITunes,     // by its name and shape: unfinished downloads, device backups, firmware files
  kTrash,      // an entry of the Trash
};

// The junk kinds, one row each: the walker's sub-type (a THIRD_SCAN_*
// number), the category (second level) and the sub-category its items are
// shown under, and how its entries are looked at. The one table of which
// category each kind belongs to.
struct JunkKindRow {
  int kind;
  ENSecondLevelScanType category;
  ENThirdLevelScanType shownAs;
  JunkEntryRule rule;
};
constexpr JunkKindRow kJunkKinds[] = {
    {THIRD_SCAN_SYSTEM_LOG_FILES, SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_LOG_FILES, JunkEntryRule::kAsFound},
    {THIRD_SCAN_XCODE_JUNK, SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_XCODE_JUNK, JunkEntryRule::kAsFound},
    {THIRD_SCAN_OUTDATED_UPDATES, SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_OUTDATED_UPDATES, JunkEntryRule::kAsFound},
    {THIRD_SCAN_CORRUPTED_PREFERENCES, SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_CORRUPTED_PREFERENCES,
     JunkEntryRule::kAsFound},
    {THIRD_SCAN_DAMAGED_LOGIN_ITEMS, SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_DAMAGED_LOGIN_ITEMS, JunkEntryRule::kAsFound},
    {THIRD_SCAN_SYSTEM_CACHE, SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE, JunkEntryRule::kAsFound},
    {THIRD_SCAN_DOCUMENTS, SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_DOCUMENTS, JunkEntryRule::kAsFound},
    {THIRD_SCAN_ITUNES_CACHE, SECOND_SCAN_ITUNES_JUNK, THIRD_SCAN_ITUNES_CACHE, JunkEntryRule::kITunes},
    {THIRD_SCAN_BROKEN_DOWNLOADS, SECOND_SCAN_ITUNES_JUNK, THIRD_SCAN_BROKEN_DOWNLOADS, JunkEntryRule::kITunes},
    {THIRD_SCAN_APP_CACHE, SECOND_SCAN_APP_JUNK, THIRD_SCAN_APP_CACHE, JunkEntryRule::kAsFound},
    {THIRD_SCAN_APP_LOG_FILES, SECOND_SCAN_APP_JUNK, THIRD_SCAN_APP_LOG_FILES, JunkEntryRule::kAsFound},
    {THIRD_SCAN_IOS_DEVICE_BACKUPS, SECOND_SCAN_IOS_JUNK, THIRD_SCAN_IOS_DEVICE_BACKUPS, JunkEntryRule::kITunes},
    {THIRD_SCAN_IOS_APPS, SECOND_SCAN_IOS_JUNK, THIRD_SCAN_IOS_APPS, JunkEntryRule::kITunes},
    {THIRD_SCAN_IOS_SOFTWARE_UPDATES, SECOND_SCAN_IOS_JUNK, THIRD_SCAN_IOS_SOFTWARE_UPDATES, JunkEntryRule::kITunes},
    // The walker's kinds of whole places: their items go out without a
    // sub-category.
    {THIRD_SCAN_DOWNLOADS, SECOND_SCAN_DOWNLOADS, THIRD_SCAN_NONE, JunkEntryRule::kDownload},
    {THIRD_SCAN_TRASH, SECOND_SCAN_TRASH_BIN, THIRD_SCAN_NONE, JunkEntryRule::kTrash},
    {THIRD_SCAN_UNUSED_DISK_IMAGES, SECOND_SCAN_UNUSED_DISK_IMAGES, THIRD_SCAN_NONE, JunkEntryRule::kAsFound},
};

// The row of a walker sub-type; null for none (a progress entry).
const JunkKindRow* JunkKindOf(int kind) {
  for (const JunkKindRow& row : kJunkKinds)
    if (row.kind == kind) return &row;
  return nullptr;
}

// Category and sub-category of an item, by the walker sub-type it came with.
std::pair<int, int> ItemLevels(int kind) {
  const JunkKindRow* row = JunkKindOf(kind);
  if (!row) return {SECOND_SCAN_NONE, THIRD_SCAN_NONE};
  return {row->category, row->shownAs};
}

// The walker's form of a root: formatted, no trailing slash, lower-cased.
std::string RootKey(std::string path) {
  ZxLib::PathFormatA(path);
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return ZxLib::StrLowerA(path);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The pieces of an entry's lower-cased name split at ".".
std::vector<std::string> NameParts(const std::string& path) {
  std::vector<std::string> parts;
  ZxLib::StrSplitA(ZxLib::StrLowerA(NameOf(path)), ".", parts);
  return parts;
}

// The walker's form of a path (case kept): formatted, no trailing slash.
std::string WalkerForm(std::string path) {
  ZxLib::PathFormatA(path);
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

UniqueFd OpenBundleSubFolder(int folderFd, const char* name) {
  return UniqueFd(::openat(folderFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// Root's alone: owned by root, writable by nobody else (an open folder, or
// the entry `name` of one, never through a link). A missing entry counts
// when it may be missing.
bool IsRootsAlone(int fd, const char* name = nullptr, bool mayBeMissing = false) {
  struct stat st;
  const int rc = name ? ::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) : ::fstat(fd, &st);
  if (rc != 0) return mayBeMissing && errno == ENOENT;
  return !S_ISLNK(st.st_mode) && st.st_uid == 0 && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Whether path is folder or lies below it, compared as the walker compares
// roots (lower-cased, whole components).
bool LiesIn(const std::string& path, const std::string& folder) {
  return platform::IsInsideFolder(RootKey(path), RootKey(folder));
}

// The status of the entry at path itself (a link's own, not its target's);
// false when it cannot be read. Looked at without opening the entry (a FIFO
// would block a reader) and, for a root thread acting for a user, without
// following a link on the way below the home.
bool EntryStatusOf(const std::string& path, struct stat* st) {
  UniqueFd entry(platform::OpenAsActingUser(path, O_PATH | O_NOFOLLOW));
  return entry.valid() && ::fstat(entry.get(), st) == 0;
}

// Whether path names a regular file itself, not a link, FIFO, socket or
// device.
bool IsRegularEntry(const std::string& path) {
  struct stat st;
  return EntryStatusOf(path, &st) && S_ISREG(st.st_mode);
}

// When an entry was last changed (Unix seconds; 0 when that cannot be told).
int64_t ModifiedTime(const std::string& path) {
  struct stat st;
  return EntryStatusOf(path, &st) ? static_cast<int64_t>(st.st_mtime) : 0;
}

// A folder that holds the home folder (or is it) as a Downloads root would
// turn every entry of the home folder into a download. A relative folder or
// one with a "." or ".." step could name anything: it counts as holding it.
bool HoldsHome(const std::string& folder, const std::string& home) {
  return LiesIn(home, folder) || !platform::IsInsideFolder(RootKey(folder), "/");
}

// A folder of the user's own that Safari may have saved one file into, and
// never taken for its download folder: the home's standard folders, and
// anything inside Library (Safari's own files among them).
// Compared as the walker compares roots (lower-cased: the disk ignores case);
// a "." or ".." step could hide any of them, so such a path counts as one.
bool IsUserStandardFolder(const std::string& folder, const std::string& home) {
  const std::string f = RootKey(folder);
  std::vector<std::string> steps;
  ZxLib::StrSplitA(f, "/", steps);
  for (const std::string& step : steps)
    if (step == "." || step == "..") return true;
  for (const char* name : {"Desktop", "Documents", "Pictures", "Music", "Movies", "Public"})
    for (const std::string& place : platform::UserFolderPlaces(name, home))
      if (f == RootKey(place)) return true;
  if (f == RootKey(platform::XdgUserDir("PUBLICSHARE", home))) return true;
  return LiesIn(folder, home + "/Library");
}

// Makes `size` the size of the entry being reported, for one report.
class ReportedSize {
 public:
  ReportedSize(const folder_size::Tally** slot, const folder_size::Tally& size) : m_slot(slot) { *m_slot = &size; }
  ~ReportedSize() { *m_slot = nullptr; }
  ReportedSize(const ReportedSize&) = delete;
  ReportedSize& operator=(const ReportedSize&) = delete;

 private:
  const folder_size::Tally** m_slot;
};

}  // namespace

CDataFileScanner::CDataFileScanner() = default;

CDataFileScanner::~CDataFileScanner() = default;

void CDataFileScanner::Scan(bool bRoot, std::string path) {
  // A scan through the task server lists its downloads there: what an
  // earlier scan of this process listed is no longer on the page.
  if (bRoot) CListedFiles::GetInstance().BeginScan(FIRST_SCAN_JUNK, GetScanHomeDir());
  m_bJoinLoginItems = bRoot;
  CFileScanner::Scan(bRoot, std::move(path));
  m_bJoinLoginItems = false;
}

void CDataFileScanner::SendCallback(CallBackType type, unsigned long long a, unsigned long long b, void* data) {
  // The server's end event, relayed while the root scan runs; a server that
  // could not be reached ends with a failure and the page scans again here.
  if (type == CALLBACK_SCAN_END && m_bJoinLoginItems) {
    m_bJoinLoginItems = false;
    if (a == 0) ScanDamagedLoginItem();
  }
  CFileScanner::SendCallback(type, a, b, data);
}

int CDataFileScanner::DoScan(std::string /*path*/) {
  m_bCancel = false;
  m_countedFiles.Clear();
  CListedFiles::GetInstance().BeginScan(FIRST_SCAN_JUNK, GetScanHomeDir());
  m_deferred.clear();
  // Backups an interrupted run left moved aside are put back before
  // anything is read, and what this scan moves aside (AddScanIOSData) is put
  // back on every way out of it: end, cancel, failure, exception.
  const CBackupPutBack backups(GetScanHomeDir());
  m_access = std::make_unique<CRootScanAccess>(GetScanHomeDir());
  // The whole scan reads as the home's user; the fixed system folders take
  // root's identity where they are read.
  const auto asUser = m_access->AsUser();
  if (!asUser->Active()) {
    ZXLOG_WARN("junk scan of %s: cannot act as its user: nothing scanned", GetScanHomeDir().c_str());
    return 0;
  }
  AddScanPathDir();
  AddIgnorePath();
  if (m_access->ForUser()) m_SmartScan.SetRangeOpener([this](const std::string& root) { return ReachRange(root); });
  m_SmartScan.Scan();
  // Root standing in for a user never reports damaged login items: the
  // user's own process finds them with the user's PATH and joins them.
  if (!m_access->ForUser()) ScanDamagedLoginItem();
  ScanDocumentPublishItem();
  ScanOldUpdateItem();
  SendDeferredItems();
  return 0;
}

// ---------------------------------------------------------------------------
// Registration

void CDataFileScanner::AddScanPathDir() {
  m_SmartScan.SetCallback(this);
  SetCanclePtr(&m_bCancel);
  m_SmartScan.SetCanclePtr(&m_bCancel);
  for (ENSecondLevelScanType category : m_vecScanDataType) {
    switch (category) {
      case SECOND_SCAN_SYSTEM_JUNK: AddScanSystem(); break;
      case SECOND_SCAN_ITUNES_JUNK: AddScanITunes(); break;
      case SECOND_SCAN_APP_JUNK: AddScanAppData(); break;
      case SECOND_SCAN_TRASH_BIN: AddScanTrash(); break;
      case SECOND_SCAN_DOWNLOADS: AddScanDownloadData(); break;
      case SECOND_SCAN_IOS_JUNK: AddScanIOSData(); break;
      case SECOND_SCAN_UNUSED_DISK_IMAGES: AddScanOther(); break;
      default: break;
    }
  }
}

void CDataFileScanner::AddTypedRoot(const std::string& path, int subType) {
  m_SmartScan.AddScanDir(path, subType, 0);
  // The walker keeps an existing root for sub-type lookups even when it
  // refuses the range as nested; a missing one it drops.
  if (ZxLib::PathExistA(path)) m_vecTypedRoots.emplace_back(RootKey(path), subType);
}

void CDataFileScanner::AddSystemRoot(const std::string& path, int subType) {
  m_systemRoots.push_back(WalkerForm(path));
  AddTypedRoot(path, subType);
}

bool CDataFileScanner::IsSystemRoot(const std::string& root) const {
  const std::string form = WalkerForm(root);
  for (const std::string& system : m_systemRoots)
    if (system == form) return true;
  return false;
}

SmartScanRange CDataFileScanner::ReachRange(const std::string& root) {
  SmartScanRange range;
  const bool system = IsSystemRoot(root) && !m_access->InHome(root);
  range.identity = system ? m_access->AsRoot() : m_access->AsUser();
  if (!range.identity->Active()) return range;
  range.folder = m_access->OpenFolder(root, system);
  if (!range.folder.valid() && !system && !m_access->InHome(root))
    ZXLOG_WARN("junk scan: %s is neither in the home folder nor a system folder: not scanned", root.c_str());
  return range;
}

void CDataFileScanner::AddScanSystem() {
  const char* home = m_strScanHomeDir.c_str();
  AddTypedRoot(ZxLib::StrFormatA("%s/Library/Developer/Xcode/iOS Device Logs", home), THIRD_SCAN_XCODE_JUNK);
  AddTypedRoot(ZxLib::StrFormatA("%s/Library/Developer/Xcode/DerivedData/ModuleCache", home), THIRD_SCAN_XCODE_JUNK);
  AddTypedRoot(ZxLib::StrFormatA("%s/Library/Developer/Xcode/DerivedData", home), THIRD_SCAN_XCODE_JUNK);
  AddTypedRoot(ZxLib::StrFormatA("%s/Library/Logs", home), THIRD_SCAN_SYSTEM_LOG_FILES);
  AddSystemJunkRoots(platform::SystemJunkRow::SystemLogFiles);
  AddTypedRoot(ZxLib::StrFormatA("%s/Library/Caches", home), THIRD_SCAN_SYSTEM_CACHE);
  AddTypedRoot(ZxLib::StrFormatA("%s/Library/Preferences", home), THIRD_SCAN_CORRUPTED_PREFERENCES);
  ReportSystemJunkFolders(platform::SystemJunkRow::SystemLogFiles);
  // The packages the system's package manager downloaded are the system's
  // cache; the user's ~/.cache holds the applications' (AddScanAppData).
  AddSystemJunkRoots(platform::SystemJunkRow::SystemCache);
  ReportSystemJunkFolders(platform::SystemJunkRow::SystemCache);
}

namespace {

// The item kind (walker sub-type) of a system junk folder's row.
int SubTypeOfRow(platform::SystemJunkRow row) {
  switch (row) {
    case platform::SystemJunkRow::SystemLogFiles: return THIRD_SCAN_SYSTEM_LOG_FILES;
    case platform::SystemJunkRow::SystemCache: return THIRD_SCAN_SYSTEM_CACHE;
    case platform::SystemJunkRow::OutdatedUpdates: return THIRD_SCAN_OUTDATED_UPDATES;
    case platform::SystemJunkRow::AppCache: return THIRD_SCAN_APP_CACHE;
    case platform::SystemJunkRow::AppLogFiles: return THIRD_SCAN_APP_LOG_FILES;
  }
  return -1;
}

}  // namespace

// The folders of the row whose entries the walker lists, one level, as root.
void CDataFileScanner::AddSystemJunkRoots(platform::SystemJunkRow row) {
  for (const platform::SystemJunkFolder& folder : platform::SystemJunkFolders())
    if (folder.row == row && folder.kind == platform::SystemJunkKind::Entries)
      AddSystemRoot(folder.path, SubTypeOfRow(row));
}

// The folders of the row that the scanner lists itself, before the walk.
// (Superseded versions come after the walk: ScanOldUpdateItem.)
void CDataFileScanner::ReportSystemJunkFolders(platform::SystemJunkRow row) {
  for (const platform::SystemJunkFolder& folder : platform::SystemJunkFolders()) {
    if (folder.row != row) continue;
    const int subType = SubTypeOfRow(row);
    switch (folder.kind) {
      case platform::SystemJunkKind::WholeFolder: CheckSystemAndCallBackData(folder.path, subType); break;
      case platform::SystemJunkKind::RotatedLogs: ScanRotatedLogs(folder, subType); break;
      case platform::SystemJunkKind::CrashReports: ScanCrashReports(folder, subType); break;
      case platform::SystemJunkKind::Packages: ScanAptPackages(folder.path, subType); break;
      case platform::SystemJunkKind::Entries:
      case platform::SystemJunkKind::OldVersions: break;
    }
  }
}

// The old logs logrotate and savelog left beside their live logs,
// anywhere below the folder but in its journal, of root, of the system's
// accounts and of the user the scan serves: another person's are theirs,
// never listed (nor their names, in a folder the user may not list). The
// live logs are the system's and stay. Read as root.
void CDataFileScanner::ScanRotatedLogs(const platform::SystemJunkFolder& logs, int subType) {
  const auto asRoot = m_access ? m_access->AsRoot() : nullptr;
  if (asRoot && !asRoot->Active()) return;
  const UniqueFd folder = m_access ? m_access->OpenFolder(logs.path, true)
                                   : UniqueFd(::open(logs.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return;
  linux_junk::ForEachRotatedLog(folder.get(), WalkerForm(logs.path), logs.except, OwnersListedIn(logs.kind),
                                ReportFoundAs(subType));
}

// The crash reports of root and of the user the scan serves; another
// user's report, apport's lock and the upload markers are never listed
// (the markers go with their report). Read as root.
void CDataFileScanner::ScanCrashReports(const platform::SystemJunkFolder& reports, int subType) {
  const auto asRoot = m_access ? m_access->AsRoot() : nullptr;
  if (asRoot && !asRoot->Active()) return;
  const UniqueFd folder = m_access ? m_access->OpenFolder(reports.path, true)
                                   : UniqueFd(::open(reports.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return;
  linux_junk::ForEachCrashReport(folder.get(), WalkerForm(reports.path), OwnersListedIn(reports.kind),
                                 ReportFoundAs(subType));
}

// Whose files of a system junk folder of that kind the scan lists for the
// user it serves (platform::IsSystemJunkOf).
linux_junk::OwnerListed CDataFileScanner::OwnersListedIn(platform::SystemJunkKind kind) const {
  const uid_t user = m_access ? m_access->UserUid() : ::geteuid();
  const uid_t firstPerson = platform::FirstPersonUid();
  return [kind, user, firstPerson](uid_t owner) { return platform::IsSystemJunkOf(kind, owner, user, firstPerson); };
}

// The packages apt downloaded, directly in its archives folder; none while
// apt holds its lock (it may be installing them). Read as root.
void CDataFileScanner::ScanAptPackages(const std::string& archives, int subType) {
  const auto asRoot = m_access ? m_access->AsRoot() : nullptr;
  if (asRoot && !asRoot->Active()) return;
  const std::string lock = PackageLockOf(archives + "/x.deb");
  if (linux_junk::AptHoldsLock(lock)) {
    ZXLOG_INFO("junk scan: apt holds %s: its packages are not listed", lock.c_str());
    return;
  }
  const UniqueFd folder = m_access ? m_access->OpenFolder(archives, true)
                                   : UniqueFd(::open(archives.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return;
  linux_junk::ForEachAptPackage(folder.get(), WalkerForm(archives), ReportFoundAs(subType));
}

void CDataFileScanner::CheckSystemAndCallBackData(const std::string& diagnostics, int subType) {
  const auto asRoot = m_access ? m_access->AsRoot() : nullptr;
  if (!ZxLib::PathExistA(diagnostics)) return;
  ST_BaseData data;
  data.strPath = diagnostics;
  data.bIsDir = true;
  SendSizedEntry(subType, &data, CCheckFile::GetFileDirPhycicalTally(diagnostics));
}

void CDataFileScanner::AddScanITunes() {
  const char* home = m_strScanHomeDir.c_str();
  AddTypedRoot(ZxLib::StrFormatA("%s/Music/iTunes/Album Artwork", home), THIRD_SCAN_ITUNES_CACHE);
  AddTypedRoot(ZxLib::StrFormatA("%s/Music/iTunes/iTunes Media/Downloads", home), THIRD_SCAN_BROKEN_DOWNLOADS);
}

void CDataFileScanner::AddScanAppData() {
  const char* home = m_strScanHomeDir.c_str();
  AddTypedRoot(ZxLib::StrFormatA("%s/Library/Caches", home), THIRD_SCAN_APP_CACHE);
  AddSystemJunkRoots(platform::SystemJunkRow::AppCache);
  AddTypedRoot(ZxLib::StrFormatA("%s/Library/Application Support/CrashReporter", home), THIRD_SCAN_APP_LOG_FILES);
  AddSystemJunkRoots(platform::SystemJunkRow::AppLogFiles);
  // The desktop's cache folder holds what applications keep there: their
  // caches, the user's own.
  AddTypedRoot(platform::XdgCacheHome(m_strScanHomeDir), THIRD_SCAN_APP_CACHE);
  ReportSystemJunkFolders(platform::SystemJunkRow::AppLogFiles);
  ReportSystemJunkFolders(platform::SystemJunkRow::AppCache);
}

void CDataFileScanner::AddScanTrash() {
  for (const std::string& trash : {ZxLib::StrFormatA("%s/.Trash", m_strScanHomeDir.c_str()),
                                   platform::TrashFolder(m_strScanHomeDir) + "/" + platform::kTrashFilesName}) {
    AddTypedRoot(trash, THIRD_SCAN_TRASH);
    ScanTrashedLinks(trash);
  }
}

// The walk passes links over; a link in the Trash is a trashed entry all
// the same (emptying the Trash removes the link, never what it points to).
// Read as the home's user.
void CDataFileScanner::ScanTrashedLinks(const std::string& trash) {
  const UniqueFd folder = m_access ? m_access->OpenFolder(trash, false)
                                   : UniqueFd(::open(trash.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return;
  linux_junk::ForEachTrashedLink(folder.get(), WalkerForm(trash), ReportFoundAs(THIRD_SCAN_TRASH));
}

void CDataFileScanner::AddScanDownloadData() {
  m_safariDownloads.clear();
  // The desktop's Downloads folder (its name may be localised) and ~/Downloads.
  const std::vector<std::string> places = platform::UserFolderPlaces("Downloads", m_strScanHomeDir);
  for (const std::string& place : places)
    if (!HoldsHome(place, m_strScanHomeDir)) AddTypedRoot(place, THIRD_SCAN_DOWNLOADS);
  std::set<std::string> named;
  const std::string safari = GetSafariDownloadPath(&named);
  for (const std::string& place : places)
    if (safari.empty() || ZxLib::StrCompareNoCaseA(RootKey(safari), RootKey(place)) == 0) return;
  // The user wrote that path: as root, only the user's own home is scanned.
  if (m_access && m_access->ForUser() && !m_access->InHome(safari)) {
    ZXLOG_WARN("Safari's download folder %s lies outside the home folder %s: not scanned", safari.c_str(),
               m_access->Home().c_str());
    return;
  }
  if (HoldsHome(safari, m_strScanHomeDir)) {
    ZXLOG_WARN("Safari's download folder %s holds the home folder: not scanned as downloads", safari.c_str());
    return;
  }
  if (IsUserStandardFolder(safari, m_strScanHomeDir)) {
    ZXLOG_INFO("Safari's download folder %s is one of the user's own folders: not scanned as downloads",
               safari.c_str());
    return;
  }
  // Safari saves wherever the user pointed it, often among the user's own
  // documents: of that folder only what Safari's history says it saved is a
  // download. The walker still gives its entries the Downloads sub-type (and
  // their sizes, and passes over hidden ones); OnSmartScanCallback keeps
  // that for the named ones alone.
  if (named.empty()) return;
  m_SmartScan.AddScanDir(safari, THIRD_SCAN_DOWNLOADS, 0);
  m_safariDownloads = std::move(named);
}

std::string CDataFileScanner::GetSafariDownloadPath(std::set<std::string>* named) {
  const std::string home = GetScanHomeDir();
  std::string folder;
  for (const SafariDownloadEntry& download :
       ReadSafariDownloadList(ZxLib::StrFormatA("%s/Library/Safari/Downloads.plist", home.c_str()))) {
    std::string entry = download.path;
    if (entry.empty()) continue;
    if (entry.compare(0, 2, "~/") == 0) entry = home + entry.substr(1);
    std::string parent;
    if (entry[0] != '/' || !ZxLib::PathGetUpFolderA(entry, parent)) {
      if (folder.empty()) {
        ZXLOG_WARN("Safari download path is not absolute: %s", entry.c_str());
        return std::string();
      }
      continue;
    }
    if (folder.empty()) folder = parent;
    if (WalkerForm(parent) == WalkerForm(folder)) named->insert(WalkerForm(entry));
  }
  return folder;
}

void CDataFileScanner::AddScanIOSData() {
  const std::string& home = m_strScanHomeDir;
  std::string backups = ZxLib::StrFormatA("%s/Library/Application Support/MobileSync/Backup", home.c_str());
  if (IsMajaveOS(14, 10)) {
    // The walk reads the backups where the relocation puts them; DoScan's
    // put-back moves them back.
    MoveAlliTunesBackupToBak(home);
    backups = GetDefualtiTunesBackupDir(home);
  }
  AddTypedRoot(backups, THIRD_SCAN_IOS_DEVICE_BACKUPS);
  AddTypedRoot(ZxLib::StrFormatA("%s/Library/iTunes/iPhone Software Updates", home.c_str()),
               THIRD_SCAN_IOS_SOFTWARE_UPDATES);
}

void CDataFileScanner::AddScanOther() { m_SmartScan.OnlyAddScanDir(m_strScanHomeDir, -1); }

void CDataFileScanner::AddIgnorePath() {
  // Missing ones are refused by the walker and skipped.
  for (const std::string& folder : platform::JunkWalkSkippedFolders(m_strScanHomeDir)) m_SmartScan.AddIgnoreDir(folder);
}

// ---------------------------------------------------------------------------
// Walked entries

int CDataFileScanner::ComponentSubType(int walkerSubType, const ST_BaseData& data) const {
  const size_t slash = data.strPath.rfind('/');
  if (slash == std::string::npos) return walkerSubType;
  const std::string folder = slash == 0 ? "/" : ZxLib::StrLowerA(data.strPath.substr(0, slash));
  int result = -1;
  size_t best = 0;
  for (const auto& typed : m_vecTypedRoots) {
    const std::string& root = typed.first;
    if (!platform::IsInsideFolder(folder, root)) continue;
    // Longest root wins; of two equal roots the smaller sub-type, as in the walker.
    if (root.size() > best || (root.size() == best && typed.second < result)) {
      best = root.size();
      result = typed.second;
    }
  }
  // What the walker does for an entry under no typed root.
  if (result == -1 && !data.bIsDir && ZxLib::StrEndsWithNoCaseA(data.strPath, ".dmg")) result = THIRD_SCAN_UNUSED_DISK_IMAGES;
  return result;
}

bool CDataFileScanner::OnSmartScanCallback(int subType, void* data) {
  auto* record = static_cast<ST_BaseData*>(data);
  if (!record) return false;
  const ReportedSize reporting(&m_reportedSize, m_SmartScan.EntrySize());
  // The walker matches roots by text prefix, so "Downloads Old" would pass
  // for "Downloads": typed entries are checked against whole components.
  if (subType != -1 && subType != THIRD_SCAN_UNUSED_DISK_IMAGES) {
    int checked = ComponentSubType(subType, *record);
    if (subType == THIRD_SCAN_DOWNLOADS && checked != subType) {
      // Of Safari's download folder, only what its history names is a
      // download; the rest of it outside the home is none of the scan's.
      if (m_safariDownloads.count(record->strPath))
        checked = THIRD_SCAN_DOWNLOADS;
      else if (!LiesIn(record->strPath, m_strScanHomeDir))
        return false;
    }
    if (checked != subType) {
      subType = checked;
      if (subType == THIRD_SCAN_DOWNLOADS && platform::IsHiddenName(NameOf(record->strPath))) return false;
      if (subType == -1) record->llSize = 0;
    }
  }
  // Only a regular file is a disk image, whatever its name says.
  if (subType == THIRD_SCAN_UNUSED_DISK_IMAGES && !IsRegularEntry(record->strPath)) {
    subType = -1;
    record->llSize = 0;
  }
  // A download may be a file saved minutes ago: the page shows when each
  // was last changed.
  if (subType == THIRD_SCAN_DOWNLOADS) {
    if (!record->pTimeData) record->pTimeData = new ST_TimeData();
    record->pTimeData->llLastUseTime = ModifiedTime(record->strPath);
  }
  const JunkKindRow* row = JunkKindOf(subType);
  if (!row) return ScanOtherCallBackData(record);
  switch (row->rule) {
    case JunkEntryRule::kAsFound:
      return ScanSystemCallBackData(subType, record);
    case JunkEntryRule::kDownload:
      // A swap file of Vim's there (a 'directory' set to the folder names
      // it without a dot) is the editor's, never a download.
      if (editor_lock::IsLockFile(record->strPath)) return false;
      if (!RememberDownload(*record)) return false;
      return ScanSystemCallBackData(subType, record);
    case JunkEntryRule::kITunes:
      return ScaniTunesCallbackData(subType, record);
    case JunkEntryRule::kTrash:
      return ScanTrashCallBackData(record);
  }
  return ScanOtherCallBackData(record);
}

// A downloaded file is deleted only while it is the very file listed here;
// of a downloaded folder, only what this walk of it meets, so that a file
// saved into it after the scan stays (DeleteListedFolder). Another user's
// file or folder is theirs: it is not listed, and a folder is listed with
// what its clean may free, without the entries of another user it holds
// (JudgeOwners).
bool CDataFileScanner::RememberDownload(const ST_BaseData& record) {
  CListedFiles& listed = CListedFiles::GetInstance();
  const brevox::ActingUser user = brevox::ActingUser::Now();
  const int folder = m_SmartScan.EntryFolder();
  const std::string name = NameOf(record.strPath);
  struct stat entry;
  const struct stat* st = m_SmartScan.EntryStatus();
  if (!st && ::fstatat(folder, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0) st = &entry;
  if (st && !user.Owns(*st)) {
    ZXLOG_INFO("junk scan: another user's entry of the Downloads folder, not listed: %s", record.strPath.c_str());
    return false;
  }
  if (m_SmartScan.EntryStatus()) {
    listed.Remember(FIRST_SCAN_JUNK, GetScanHomeDir(), record.strPath, *st);
    return true;
  }
  std::shared_ptr<const ListedFolder> walked = WalkListedFolder(folder, name, record.strPath, &m_bCancel);
  if (walked) listed.RememberFolder(FIRST_SCAN_JUNK, GetScanHomeDir(), record.strPath, std::move(walked));
  // A stopped walk leaves the folder out of the results.
  return !IsCancle();
}

bool CDataFileScanner::ScanSystemCallBackData(int subType, ST_BaseData* data) {
  // A preference folder (such as ByHost) and a healthy list are progress only.
  if (subType == THIRD_SCAN_CORRUPTED_PREFERENCES && (data->bIsDir || CheckPlistFileIsOK(data->strPath.c_str())))
    SendScanningCallback(-1, data);
  else
    SendScanningCallback(subType, data);
  return false;
}

bool CDataFileScanner::ScaniTunesCallbackData(int subType, ST_BaseData* data) {
  switch (subType) {
    case THIRD_SCAN_BROKEN_DOWNLOADS:
      // Unfinished downloads are folders "<name>.tmp" (or "tmp").
      if (data->bIsDir && NameParts(data->strPath).back() == "tmp") SendScanningCallback(subType, data);
      break;
    case THIRD_SCAN_IOS_DEVICE_BACKUPS: {
      if (!data->bIsDir) break;
      ST_BaseData backup;
      backup.pBackupData = new ST_BackupData();
      CIOSBackupParse parser;
      if (parser.Parse(data->strPath, &backup)) {
        backup.llSize = data->llSize;
        SendScanningCallback(subType, &backup);
      }
      break;
    }
    case THIRD_SCAN_IOS_SOFTWARE_UPDATES: {
      const std::vector<std::string> parts = NameParts(data->strPath);
      if (parts.size() < 2) break;
      if (parts.back() == "ipsw") SendScanningCallback(THIRD_SCAN_IOS_SOFTWARE_UPDATES, data);
      else if (parts.back() == "download") SendScanningCallback(THIRD_SCAN_BROKEN_DOWNLOADS, data);
      break;
    }
    default:  // album artwork (and iOS applications)
      SendScanningCallback(subType, data);
      break;
  }
  return false;
}

bool CDataFileScanner::ScanTrashCallBackData(ST_BaseData* data) {
  SendScanningCallback(THIRD_SCAN_TRASH, data);
  return false;
}

bool CDataFileScanner::ScanOtherCallBackData(ST_BaseData* data) {
  data->llSize = 0;
  SendItem(SECOND_SCAN_NONE, THIRD_SCAN_NONE, 0, data);
  return true;
}

void CDataFileScanner::SendScanningCallback(int kind, void* data) {
  const std::pair<int, int> levels = ItemLevels(kind);
  SendItem(levels.first, levels.second, static_cast<unsigned long long>(static_cast<long long>(kind)),
           static_cast<ST_BaseData*>(data));
}

void CDataFileScanner::SendSizedEntry(int kind, ST_BaseData* data, const folder_size::Tally& size) {
  const ReportedSize reporting(&m_reportedSize, size);
  data->llSize = size.Total();
  SendScanningCallback(kind, data);
}

linux_junk::FoundEntry CDataFileScanner::ReportFoundAs(int kind) {
  return [this, kind](const std::string& path, const struct stat& st) {
    ST_BaseData data;
    data.strPath = path;
    folder_size::Tally size;
    size.Add(st, shared_blocks::SharesBlocks(path, st));
    SendSizedEntry(kind, &data, size);
    return !IsCancle();
  };
}

bool CDataFileScanner::CleanKeepsOthersEntries(int secondType, const std::string& path) const {
  return secondType == SECOND_SCAN_DOWNLOADS || (m_access && m_access->InHome(path));
}

void CDataFileScanner::JudgeOwners(int secondType, ST_BaseData* data) {
  // The home is read with its user's identity (m_access), so the acting
  // user here is the home's: the owner's part of the one rule
  // (brevox::DeleteRefusal, kActingUsersOnly) tells another user's entry,
  // root's among them (a folder `sudo pip` left in ~/.cache). The system's
  // folders, cleaned as root, are not the home's user's to judge so.
  const std::string& path = data->strPath;
  if (path.empty() || path[0] != '/' || !CleanKeepsOthersEntries(secondType, path)) return;
  const brevox::ActingUser user = brevox::ActingUser::Now();
  struct stat st;
  const bool inHome = m_access && m_access->InHome(path);
  if (inHome && EntryStatusOf(path, &st) && !user.Owns(st)) {
    data->nFlag |= kJunkFlagNotUsersFile;
    ZXLOG_INFO("junk scan: another user's entry of the home, listed as theirs: %s", path.c_str());
    return;
  }
  // A folder of the user's whose count met another user's entries (the
  // statuses the count read say so; rare, so counted again only then): its
  // clean keeps those and the folders holding them, and frees the rest.
  if (!m_reportedSize || m_reportedSize->AllOwnedBy(user.uid) || IsCancle()) return;
  const size_t slash = path.rfind('/');
  const UniqueFd parent(platform::OpenAsActingUser(slash == 0 ? "/" : path.substr(0, slash), O_RDONLY | O_DIRECTORY));
  if (!parent.valid()) return;
  if (std::optional<folder_size::Tally> freed =
          ListedFolderFreedSize(parent.get(), path.substr(slash + 1), path, &m_bCancel)) {
    ZXLOG_INFO("junk scan: another user's entries in %s are not counted", path.c_str());
    m_usersShare = std::move(*freed);
    m_reportedSize = &m_usersShare;
  }
}

void CDataFileScanner::SendItem(int secondType, int thirdType, unsigned long long b, ST_BaseData* data) {
  if (secondType != SECOND_SCAN_NONE) JudgeOwners(secondType, data);
  // Settled once: an entry is one item at most, and a progress item counts
  // in no category.
  if (secondType != SECOND_SCAN_NONE && m_reportedSize) {
    const folder_size::Tally& size = *m_reportedSize;
    m_reportedSize = nullptr;
    m_countedFiles.Meet(size);
    if (size.HasLinkedFiles()) {
      // Whether the scan lists every name of its files is known at the end.
      m_deferred.push_back(DeferredItem{secondType, thirdType, b, *data, size});
      return;
    }
    int32_t notes = 0;
    data->llSize = m_countedFiles.Settle(size, &notes);
    data->nFlag = (data->nFlag & ~kFreedNotes) | notes;
  }
  EmitItem(secondType, thirdType, b, data);
}

void CDataFileScanner::SendDeferredItems() {
  for (DeferredItem& item : m_deferred) {
    int32_t notes = 0;
    item.data.llSize = m_countedFiles.Settle(item.size, &notes);
    item.data.nFlag = (item.data.nFlag & ~kFreedNotes) | notes;
    EmitItem(item.secondType, item.thirdType, item.b, &item.data);
  }
  m_deferred.clear();
}

void CDataFileScanner::EmitItem(int secondType, int thirdType, unsigned long long b, ST_BaseData* data) {
  ST_ItemInfo item;
  item.nFirstType = FIRST_SCAN_JUNK;
  item.nSecondType = static_cast<ENSecondLevelScanType>(secondType);
  item.nThirdType = static_cast<ENThirdLevelScanType>(thirdType);
  item.nFourthType = FOURTH_SCAN_NONE;
  item.pData = data;
  SendCallback(CALLBACK_SCAN_ITEM, 0, b, &item);
}

// ---------------------------------------------------------------------------
// Items no walk finds

// The login items are the session's autostart entries; one whose program
// does not exist is damaged. It is reported by its identity, the entry's
// file id ("backup.desktop"), in strPath, and named by its Name in strName
// (the engine knows no interface language: the untranslated Name).
void CDataFileScanner::ScanDamagedLoginItem() {
  const platform::LoginItems list(m_strScanHomeDir);
  const platform::LoginItemSnapshot snapshot = list.Snapshot();
  for (const std::string& problem : snapshot.problems) ZXLOG_WARN("login items: skipped %s", problem.c_str());
  for (const platform::LoginItem& item : snapshot.items) {
    if (IsCancle()) return;
    if (item.resolves()) continue;
    ST_BaseData data;
    data.strPath = item.fileName;
    data.strName = item.displayName;
    ScanSystemCallBackData(THIRD_SCAN_DAMAGED_LOGIN_ITEMS, &data);
  }
}

void CDataFileScanner::ScanDocumentPublishItem() {
  // The store is the system's, read as root; its documents are every
  // user's, and a root scan reports only those in its home folder.
  const auto asRoot = m_access ? m_access->AsRoot() : nullptr;
  CDocumentRevisionDb db;
  if (db.Open() != 0) return;
  db.ForEachDocument([this](const std::string& path, long long bytes) {
    if (IsCancle()) return false;
    if (m_access && m_access->ForUser() && !m_access->InHome(path)) return true;
    ST_BaseData data;
    data.strPath = path;
    data.llSize = bytes;
    ScanSystemCallBackData(THIRD_SCAN_DOCUMENTS, &data);
    return true;
  });
}

void CDataFileScanner::ScanOldUpdateItem() {
  for (const platform::SystemJunkFolder& folder : platform::SystemJunkFolders())
    if (folder.kind == platform::SystemJunkKind::OldVersions) ScanAppOldUpdateItemFromPath(folder.path, true);
  for (const std::string& desktop : platform::UserFolderPlaces("Desktop", m_strScanHomeDir))
    ScanAppOldUpdateItemFromPath(desktop, false);
}

// Self-updating applications keep earlier versions in Contents/Versions;
// every version older than the one the application reports is junk.
void CDataFileScanner::ScanAppOldUpdateItemFromPath(const std::string& folder, bool systemFolder) {
  UniqueFd listed;
  {
    const auto asRoot = systemFolder && m_access ? m_access->AsRoot() : nullptr;
    listed = m_access ? m_access->OpenFolder(folder, systemFolder)
                      : UniqueFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  }
  UniqueDir dir = UniqueDir::FromFd(std::move(listed));
  if (!dir) return;
  while (struct dirent* entry = ::readdir(dir.get())) {
    if (IsCancle()) return;
    const std::string name = entry->d_name;
    if (name == "." || name == ".." || ZxLib::StrCompareNoCaseA(name, "Utilities") == 0) continue;
    ScanBundleVersions(::dirfd(dir.get()), name, folder + "/" + name, systemFolder);
  }
}

// A bundle's parts are opened below the listed folder, never through a link.
// In the system's folder a bundle is read as root only when root alone can
// have written it (the bundle, Contents, its Info.plist and Versions); any
// other bundle is read as the home's user: its Info.plist is the user's
// word, and what its Versions folder holds the user's too.
void CDataFileScanner::ScanBundleVersions(int listed, const std::string& name, const std::string& bundlePath,
                                          bool systemFolder) {
  UniqueFd contents;
  bool rootsAlone = false;
  {
    const auto asRoot = systemFolder && m_access ? m_access->AsRoot() : nullptr;
    UniqueFd bundle = OpenBundleSubFolder(listed, name.c_str());
    if (bundle.valid()) contents = OpenBundleSubFolder(bundle.get(), "Contents");
    rootsAlone = systemFolder && contents.valid() && IsRootsAlone(bundle.get()) && IsRootsAlone(contents.get()) &&
                 IsRootsAlone(contents.get(), "Info.plist") && IsRootsAlone(contents.get(), "Versions", true);
  }
  if (!contents.valid()) return;
  const auto reading = !m_access ? nullptr : rootsAlone ? m_access->AsRoot() : m_access->AsUser();
  if (reading && !reading->Active()) return;
  platform::PlistDocument info;
  if (info.LoadAt(contents.get(), "Info.plist", true) != platform::PlistError::None) return;
  const std::string version = info.GetString({"KSVersion"}).value_or(std::string());
  if (version.empty()) return;
  UniqueFd versionsFd = OpenBundleSubFolder(contents.get(), "Versions");
  UniqueDir versions = UniqueDir::FromFd(std::move(versionsFd));
  if (!versions) return;
  const std::string versionsPath = bundlePath + "/Contents/Versions";
  while (struct dirent* entry = ::readdir(versions.get())) {
    if (IsCancle()) return;
    const std::string old = entry->d_name;
    struct stat st;
    if (old == "." || old == ".." || ::fstatat(::dirfd(versions.get()), old.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISDIR(st.st_mode))
      continue;
    if (CCheckFile::CompareVersion(version, old, 0) <= 0) continue;
    ST_BaseData data;
    data.bIsDir = true;
    data.strPath = versionsPath + "/" + old;
    const folder_size::Tally size = CCheckFile::GetFileDirPhycicalTallyAt(::dirfd(versions.get()), old, data.strPath);
    SendSizedEntry(THIRD_SCAN_OUTDATED_UPDATES, &data, size);
  }
}

// ---------------------------------------------------------------------------
// Cleaning

CleanResult CDataFileScanner::Clean(const ST_ItemInfo& item, const CleanOptions& how) {
  if (!item.pData) {
    ZXLOG_WARN("junk clean: no item");
    return CLEAN_RESULT_WRONG_ITEM;
  }
  if (how.ThroughTaskServer()) return CClientProcess::GetInstance().ExcuteCleanTask(&item);
  return CleanTryData(&item);
}

CleanResult CDataFileScanner::CleanTryData(const ST_ItemInfo* item) {
  // A folder that kept another user's entries is cleaned as far as it can
  // be: a retry would walk it again only to find the same entries.
  CleanResult result = CleanData(item, false);
  for (int attempt = 1; result != CLEAN_RESULT_DONE && result != CLEAN_RESULT_OTHER_USERS_ENTRIES_KEPT && attempt < 3;
       ++attempt)
    result = CleanData(item, false);
  return result;
}

CleanResult CDataFileScanner::CleanData(const ST_ItemInfo* item, bool bRoot) {
  const ST_BaseData* data = item->pData;
  const int third = item->nThirdType;
  // A progress item names a folder that was only walked through (the home
  // folder among them): it is never a thing to delete.
  if (item->nSecondType == SECOND_SCAN_NONE) {
    ZXLOG_WARN("junk clean: progress item refused: %s", data->strPath.c_str());
    return CLEAN_RESULT_WRONG_ITEM;
  }
  // Damaged login items are named by their entry's file id; every other
  // item by its absolute path.
  if (third != THIRD_SCAN_DAMAGED_LOGIN_ITEMS && (data->strPath.empty() || data->strPath[0] != '/')) {
    ZXLOG_WARN("junk clean: not an absolute path: %s", data->strPath.c_str());
    return CLEAN_RESULT_WRONG_ITEM;
  }
  const std::string home = GetScanHomeDir();
  const bool relocate = third == THIRD_SCAN_IOS_DEVICE_BACKUPS && IsMajaveOS(14, 10);
  // Around a backup's deletion: what an interrupted run left goes back
  // first, and the backups moved aside here go back on every way out.
  std::optional<CBackupPutBack> putBack;
  if (relocate) {
    putBack.emplace(home);
    MoveAlliTunesBackupToBak(home);
  }
  CleanResult result;
  switch (third) {
    case THIRD_SCAN_DAMAGED_LOGIN_ITEMS: result = DeleteDamagedLoginItem(data->strPath); break;
    case THIRD_SCAN_DOCUMENTS: result = DeleteDocumentPublishItem(data->strPath); break;
    case THIRD_SCAN_OUTDATED_UPDATES:
      result = DeleteListedEntry(data->strPath, data->bIsDir);
      break;
    default: {
      if (item->nSecondType == SECOND_SCAN_DOWNLOADS && !data->bIsDir) {
        // Never another user's file, whatever the folder allows, nor one
        // its folder keeps from the user (the one rule)...
        result = brevox::DeleteRefusalAt(data->strPath, brevox::DeleteOwners::kActingUsersOnly);
        if (!result.Succeeded()) {
          ZXLOG_INFO("junk clean refused, not the user's to delete (%d): %s", result.Code(), data->strPath.c_str());
          break;
        }
        // ... nor a file a running program holds (a download still being
        // written, a document open in its program) or an editor has open
        // (its lock beside it, or a swap file in the user's swap folders)...
        m_inUse.SetHome(home);
        result = CheckNotInUse(m_inUse, data->strPath);
        // ... nor one moved onto the listed name since the scan.
        if (result == CLEAN_RESULT_DONE) result = DeleteListedFile(FIRST_SCAN_JUNK, data->strPath);
        break;
      }
      if (item->nSecondType == SECOND_SCAN_DOWNLOADS) {
        // Of a listed folder, what the scan walked, not held by a running
        // program; a file saved into it since stays.
        result = DeleteListedFolder(FIRST_SCAN_JUNK, data->strPath, home);
        break;
      }
      const std::string lock = PackageLockOf(data->strPath);
      if (!lock.empty() && linux_junk::AptHoldsLock(lock)) {
        ZXLOG_WARN("junk clean: apt holds its lock: %s kept", data->strPath.c_str());
        result = CleanResult::OfErrno(EBUSY);
        break;
      }
      const std::optional<platform::SystemJunkFolder> system = platform::SystemJunkFolderOf(data->strPath);
      struct stat report;
      const bool crashReport = system && system->kind == platform::SystemJunkKind::CrashReports &&
                               ::lstat(data->strPath.c_str(), &report) == 0 && S_ISREG(report.st_mode);
      // A backup is a folder whatever its record says.
      result = DeleteListedEntry(data->strPath, third == THIRD_SCAN_IOS_DEVICE_BACKUPS || data->bIsDir);
      if (result == CLEAN_RESULT_DONE && crashReport) DeleteCrashReportMarkers(data->strPath, report.st_uid);
      // The entry is gone: what is left of its Trash record changes nothing
      // of that (ForgetTrashed logs it).
      if (result == CLEAN_RESULT_DONE && item->nSecondType == SECOND_SCAN_TRASH_BIN) ForgetTrashed(data->strPath);
      break;
    }
  }
  putBack.reset();
  // The kind and size beside the path: root's log, whose lines name no
  // file of the user it deletes for (Source/Logging/LogText.h), keeps them.
  DbgPrintA("strFilePath = %s nRet = %d bIsRootScan = %d (kind %d/%d, %lld bytes)\n", data->strPath.c_str(),
            result.Code(), bRoot ? 1 : 0, static_cast<int>(item->nSecondType), third,
            static_cast<long long>(data->llSize));
  return result;
}

CleanResult CDataFileScanner::DeleteListedEntry(const std::string& path, bool isFolder) {
  // By the rule the page locked the row by (a tree its folder keeps from
  // the user is refused whole, before any of it went). In the home: the
  // home's user's own entries alone, whatever the folder allows (another
  // user's, root's among them, are theirs), as that user, whom a root
  // process standing in for the user becomes here (the task server has
  // taken the user's identity already). Elsewhere: any owner's entry in a
  // folder the acting user may change (the system's folders, cleaned as
  // root).
  const CRootScanAccess access(GetScanHomeDir());
  if (!access.InHome(path))
    return CCheckFile::DeleteFileByRule(path, isFolder, brevox::DeleteOwners::kAnyOwner);
  const auto asUser = access.AsUser();
  if (!asUser->Active()) {
    ZXLOG_WARN("junk clean: cannot act as the home's user (errno %d)", asUser->Error());
    return CleanResult::OfErrno(asUser->Error());
  }
  return CCheckFile::DeleteFileByRule(path, isFolder, brevox::DeleteOwners::kActingUsersOnly);
}

// Hides the damaged login item of that file id: the user's autostart file
// of that id gets Hidden=true. Only an entry listed now under exactly this
// id whose program is still missing: one that resolves again was not what
// the scan reported (CLEAN_RESULT_CHANGED), and another entry is never
// touched, whatever it starts or is named (CLEAN_RESULT_WRONG_ITEM when no
// entry of that id is listed).
CleanResult CDataFileScanner::DeleteDamagedLoginItem(const std::string& fileId) {
  const platform::LoginItems list(m_strScanHomeDir);
  for (const platform::LoginItem& item : list.Snapshot().items) {
    if (item.fileName != fileId) continue;
    if (item.resolves()) {
      ZXLOG_INFO("login item %s starts its program again: kept", fileId.c_str());
      return CLEAN_RESULT_CHANGED;
    }
    const int err = list.Hide(item);
    if (err) ZXLOG_WARN("cannot hide login item %s in %s (errno %d)", item.fileName.c_str(), list.UserDir().c_str(), err);
    return CleanResult::OfErrno(err);
  }
  return CLEAN_RESULT_WRONG_ITEM;
}

std::string CDataFileScanner::PackageLockOf(const std::string& path) const {
  const std::optional<platform::SystemJunkFolder> folder = platform::SystemJunkFolderOf(WalkerForm(path));
  if (!folder || folder->kind != platform::SystemJunkKind::Packages) return {};
  return folder->path + "/lock";
}

void CDataFileScanner::DeleteCrashReportMarkers(const std::string& report, uid_t owner) {
  const std::string stem = report.substr(0, report.size() - std::string(".crash").size());
  for (const char* suffix : {".upload", ".uploaded"}) {
    const std::string marker = stem + suffix;
    struct stat st;
    if (::lstat(marker.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_uid != 0 && st.st_uid != owner)) continue;
    if (::unlink(marker.c_str()) != 0 && errno != ENOENT)
      ZXLOG_WARN("junk clean: crash report deleted, its marker %s kept (errno %d)", marker.c_str(), errno);
  }
}

// A trashed entry of the desktop Trash leaves its .trashinfo and its
// directorysizes line behind otherwise; the Trash would list a ghost.
void CDataFileScanner::ForgetTrashed(const std::string& path) {
  const std::string trash = WalkerForm(platform::TrashFolder(GetScanHomeDir()));
  std::string name;
  if (!linux_junk::TrashedEntryName(WalkerForm(path), trash, &name)) return;
  const int err = linux_junk::ForgetTrashedEntry(trash, name);
  if (err) ZXLOG_WARN("junk clean: %s deleted, its Trash record kept (errno %d)", path.c_str(), err);
}

CleanResult CDataFileScanner::DeleteDocumentPublishItem(const std::string& path) {
  CDocumentRevisionDb db;
  if (const int opened = db.Open()) return CleanResult::FromCode(opened);
  return CleanResult::FromCode(db.DeleteVersionsOf(path));
}
