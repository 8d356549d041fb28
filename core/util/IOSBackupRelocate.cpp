#include "util/IOSBackupRelocate.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <memory>
#include <sys/stat.h>

#include <unistd.h>

#include <platform/FileSystemIdentity.h>
#include <platform/PosixHandles.h>
#include <platform/Settings.h>

#include "ZxLib.h"
#include "util/CheckFile.h"
#include "util/SystemUtil.h"

namespace {

std::string HomeOr(const std::string& home) { return home.empty() ? std::string(ObjcGetHomeDirectory()) : home; }

// Names of every entry directly inside folder; empty when it cannot be
// listed.
std::vector<std::string> EntryNames(const std::string& folder) {
  std::vector<std::string> names;
  UniqueDir dir = UniqueDir::Open(folder.c_str());
  if (!dir) return names;
  while (struct dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  return names;
}

// Removes a folder only when nothing is left in it; what is left stays with
// it and is named in the log.
void RemoveIfEmpty(const std::string& folder, const char* who) {
  if (::rmdir(folder.c_str()) == 0 || errno == ENOENT) return;
  ZXLOG_WARN("%s: kept %s: some entries in it could not be moved (errno %d)", who, folder.c_str(), errno);
}

std::vector<std::string> SplitAt(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(separator, start);
    pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return pieces;
    start = at + separator.size();
  }
}

std::string TrimSpace(const std::string& text) {
  const char* blanks = " \t\r\n";
  size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// Step 3 of the move: lists the backups, retrying after up to two consent
// resets while Finder refuses.
std::optional<std::vector<std::string>> ListWithConsentRetries(const std::string& home) {
  std::optional<std::vector<std::string>> list = iosbackup::ListiTunesBackup(home);
  for (int reset = 0; !list && reset < 2; ++reset) {
    ZXLOG_INFO("list is nil");
    // Stand-in for "tccutil reset AppleEvents": there is no consent store to reset.
    if (!platform::ResetAppleEventsConsent()) ZXLOG_INFO("tccutil reset AppleEvents: nothing to reset here");
    list = iosbackup::ListiTunesBackup(home);
    ZXLOG_INFO("open appleevent try again");
  }
  return list;
}

// Step 7 of the move: merges a bak backup folder that was set aside into
// the new one, entry by entry (device backups and whatever else it holds),
// never replacing anything: an entry whose name is taken stays where it is,
// with a log line, and so does the set-aside folder around it. Nothing is
// deleted.
void MergeSetAside(const std::string& setAside, const std::string& bakBackup) {
  for (const std::string& name : EntryNames(setAside)) {
    const std::string from = setAside + "/" + name;
    const std::string to = bakBackup + "/" + name;
    const int err = platform::MoveItemNoReplace(from, to);
    if (err == EEXIST)
      ZXLOG_WARN("MoveAlliTunesBackupToBak: %s left in place: %s already holds that name", from.c_str(),
                 bakBackup.c_str());
    else if (err)
      ZXLOG_WARN("MoveAlliTunesBackupToBak: cannot move %s to %s (errno %d)", from.c_str(), to.c_str(), err);
  }
  RemoveIfEmpty(setAside, "MoveAlliTunesBackupToBak");
}

// The relocation moves folders inside a user's home. Run as root (the task
// server's junk scans and cleans), it would follow links the user swapped
// in and could move root's own files into the home, or the home's into
// root's folders. So a root process does it as the home's owner, and only
// when no folder on the way down from the home is a symbolic link.
class HomeOwnerWork {
 public:
  explicit HomeOwnerWork(const std::string& home) {
    if (::geteuid() != 0) return;
    const std::string base = HomeOr(home);
    struct stat st;
    if (::stat(base.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
      m_refusal = "no home folder";
      return;
    }
    for (const char* below : {"/Library", "/Library/Application Support", "/Library/Application Support/MobileSync",
                              "/Library/Application Support/MobileSync/Backup",
                              "/Library/Application Support/MobileSyncBak",
                              "/Library/Application Support/MobileSyncBak/Backup"}) {
      const std::string folder = base + below;
      if (::lstat(folder.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
        m_refusal = folder + " is not a folder";
        return;
      }
    }
    uid_t uid = 0;
    gid_t gid = 0;
    if (!platform::FolderOwner(base, &uid, &gid)) return;  // root's own home
    m_identity = std::make_unique<platform::ScopedFileSystemIds>(true, uid, gid);
    if (!m_identity->Active()) m_refusal = "cannot act as the home's owner";
  }
  // Empty when the relocation may go on, else why not.
  const std::string& Refusal() const { return m_refusal; }

 private:
  std::string m_refusal;
  std::unique_ptr<platform::ScopedFileSystemIds> m_identity;
};

}  // namespace

bool IsMajaveOS(int minor, int major) {
  int sysMajor = 0, sysMinor = 0;
  platform::OsVersionNumbers(&sysMajor, &sysMinor);
  // Compared as a pair, so 11.0 counts as later than 10.14.
  return sysMajor != major ? sysMajor > major : sysMinor >= minor;
}

std::string GetDefualtiTunesBackupDir(const std::string& home) {
  return ZxLib::StrFormatA("%s/%s", iosbackup::iTunesMobileSyncBakDir(home).c_str(), "Backup");
}

std::optional<std::string> MoveAlliTunesBackupToBak(const std::string& home) {
  ZXLOG_INFO("MoveAlliTunesBackupToBak begin!");
  if (!IsMajaveOS(14, 10)) return std::nullopt;
  HomeOwnerWork asOwner(home);
  if (!asOwner.Refusal().empty()) {
    ZXLOG_WARN("MoveAlliTunesBackupToBak: backups left in place: %s", asOwner.Refusal().c_str());
    return std::nullopt;
  }
  if (!ZxLib::PathEntryExistA(iosbackup::iTunesBackupDir(home))) return std::nullopt;

  std::optional<std::vector<std::string>> list = ListWithConsentRetries(home);
  ZXLOG_INFO("list %s", list ? JoinNames(*list).c_str() : "(null)");
  if (!list || list->empty()) return std::nullopt;

  const std::string bakBackup = GetDefualtiTunesBackupDir(home);
  std::optional<std::string> setAside;
  if (ZxLib::PathEntryExistA(bakBackup)) {
    setAside = iosbackup::RenameFile(bakBackup);
    if (!setAside) return std::nullopt;
  } else if (!iosbackup::CreateDir(iosbackup::iTunesMobileSyncBakDir(home))) {
    return std::nullopt;
  }
  if (!iosbackup::MoveiTunesDir("", false, home)) return std::nullopt;
  if (setAside) MergeSetAside(*setAside, bakBackup);
  return bakBackup;
}

bool RestoreAlliTunesBackupFromBak(const std::string& home) {
  if (!IsMajaveOS(14, 10)) return false;
  HomeOwnerWork asOwner(home);
  if (!asOwner.Refusal().empty()) {
    ZXLOG_WARN("RestoreAlliTunesBackupFromBak: backups left in place: %s", asOwner.Refusal().c_str());
    return false;
  }
  const std::string backup = iosbackup::iTunesBackupDir(home);
  if (!ZxLib::PathEntryExistA(backup)) return iosbackup::MoveiTunesDir("", true, home);

  // A backup folder was made meanwhile: every entry goes back on its own,
  // never replacing one of the same name there (that one stays in the bak
  // folder, with a log line, for a later put-back); nothing is deleted.
  const std::string bakBackup = GetDefualtiTunesBackupDir(home);
  for (const std::string& name : EntryNames(bakBackup)) {
    if (ZxLib::PathEntryExistA(backup + "/" + name)) {
      ZXLOG_WARN("RestoreAlliTunesBackupFromBak: %s/%s left in place: %s already holds that name", bakBackup.c_str(),
                 name.c_str(), backup.c_str());
      continue;
    }
    if (!iosbackup::MoveiTunesDir(name, true, home)) ZXLOG_INFO("RestoreAlliTunesBackupFromBak %s failed!", name.c_str());
  }
  RemoveIfEmpty(bakBackup, "RestoreAlliTunesBackupFromBak");
  return true;
}

bool PutBackLeftBackups(const std::string& home) {
  const std::string bakBackup = GetDefualtiTunesBackupDir(home);
  if (!IsMajaveOS(14, 10) || !ZxLib::PathEntryExistA(bakBackup)) return true;
  ZXLOG_INFO("backups left in %s: putting them back", bakBackup.c_str());
  RestoreAlliTunesBackupFromBak(home);
  return !ZxLib::PathEntryExistA(bakBackup);
}

CBackupPutBack::CBackupPutBack(std::string home) : m_home(std::move(home)) { PutBackLeftBackups(m_home); }

CBackupPutBack::~CBackupPutBack() {
  try {
    PutBackLeftBackups(m_home);
  } catch (...) {
    // Runs while a scan unwinds: nothing may leave a destructor.
    ZXLOG_ERROR("putting the backups of %s back failed", m_home.c_str());
  }
}

namespace iosbackup {

std::string iTunesBackupSyncDir(const std::string& home) {
  return HomeOr(home) + "/Library/Application Support/MobileSync";
}

std::string iTunesBackupDir(const std::string& home) { return iTunesBackupSyncDir(home) + "/Backup"; }

std::string iTunesMobileSyncBakDir(const std::string& home) {
  return HomeOr(home) + "/Library/Application Support/MobileSyncBak";
}

std::optional<std::string> OsascriptDataTask(platform::FinderCommand command, const std::vector<std::string>& paths) {
  platform::FinderScriptResult result = platform::RunFinderScript(command, paths);
  if (!result.started) {
    std::fprintf(stderr, "**************%s", result.errorOutput.c_str());
    return std::nullopt;
  }
  std::string reply = result.output.empty() ? result.errorOutput : result.output;
  ZXLOG_INFO("got\n %s", reply.c_str());
  return reply;
}

std::optional<std::vector<std::string>> ListiTunesBackup(const std::string& home) {
  std::optional<std::string> reply = OsascriptDataTask(platform::FinderCommand::ListItems, {iTunesBackupDir(home)});
  std::vector<std::string> names;
  if (!reply) return names;
  if (reply->find("folder MobileSync") != std::string::npos) {
    for (const std::string& entry : SplitAt(*reply, ", ")) {
      // "folder <name> of folder Backup of ...": the name follows "folder ".
      if (entry.size() <= 7 || entry.find("folder") == std::string::npos) continue;
      const size_t of = entry.find("of", 7);
      if (of == std::string::npos) continue;
      names.push_back(TrimSpace(entry.substr(7, of - 7)));
    }
    return names;
  }
  if (reply->find("-1743") != std::string::npos) {
    ZXLOG_INFO("ListiTunesBackup not authorized");
    return std::nullopt;
  }
  return names;
}

bool MoveiTunesDir(const std::string& name, bool toSync, const std::string& home) {
  if (name == "." || name == ".." || name.find('/') != std::string::npos) return false;
  const std::string backup = iTunesBackupDir(home);
  const std::string bakBackup = GetDefualtiTunesBackupDir(home);
  std::string item, destination;
  if (!toSync) {
    item = name.empty() ? backup : backup + "/" + name;
    destination = name.empty() ? iTunesMobileSyncBakDir(home) : bakBackup;
  } else {
    item = name.empty() ? bakBackup : bakBackup + "/" + name;
    destination = name.empty() ? iTunesBackupSyncDir(home) : backup;
  }
  std::optional<std::string> reply = OsascriptDataTask(platform::FinderCommand::Move, {item, destination});
  // Finder's error texts quote the item, so they may hold the name too: an
  // error reply is never a success.
  if (!reply || reply->find("execution error") != std::string::npos) return false;
  const std::string expected = name.empty() ? std::string("folder Backup") : name.substr(0, name.find('-'));
  return reply->find(expected) != std::string::npos;
}

std::optional<std::string> RenameFile(const std::string& path) {
  // Process-wide, as the numbers only need to be free at the moment of use.
  static std::atomic<int> counter{1};
  std::string candidate;
  do {
    candidate = ZxLib::StrFormatA("%s%d", path.c_str(), counter.fetch_add(1));
  } while (ZxLib::PathEntryExistA(candidate));
  if (int err = platform::MoveItemNoReplace(path, candidate)) {
    ZXLOG_WARN("cannot move %s to %s (errno %d)", path.c_str(), candidate.c_str(), err);
    return std::nullopt;
  }
  return candidate;
}

std::string GetFormatDate() {
  const time_t now = time(nullptr);
  struct tm local;
  char text[32] = "";
  if (localtime_r(&now, &local)) strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

bool CreateDir(const std::string& path) { return ZxLib::FileEnsureDirExistA(path); }

bool RmFile(const std::string& path) { return CCheckFile::DeleteFile(path, true).Succeeded(); }

}  // namespace iosbackup
