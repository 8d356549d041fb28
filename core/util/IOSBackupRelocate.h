// The system-version test, and the relocation of the iOS device backups
// around a junk scan or clean on macOS 10.14 and later: Finder moves the
// whole MobileSync/Backup folder into MobileSyncBak (as MobileSyncBak/Backup)
// before the walk or deletion, and moves the backups back afterwards.
//
// Folders, for a home folder H (an empty home means the process user's):
//   sync folder        H/Library/Application Support/MobileSync
//   backup folder      <sync folder>/Backup
//   bak folder         H/Library/Application Support/MobileSyncBak
//   bak backup folder  <bak folder>/Backup
// The Finder listing names what is moved; the merges after an interrupted
// run go entry by entry, whatever the names, never replacing anything.
//
// Everything runs on the caller's thread (the junk scan or clean); one
// caller at a time is assumed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <platform/FinderScript.h>

// True when the system version (platform::OsVersionNumbers) is at least
// major.minor: IsMajaveOS(14, 10) is "10.14 or later".
bool IsMajaveOS(int minor, int major);

// Moves the backups aside. The bak backup folder's path on success; nullopt
// when nothing was moved (older system, no backup, Finder not allowed, a
// failed step: the folders stay as they are at that point).
std::optional<std::string> MoveAlliTunesBackupToBak(const std::string& home);

// Moves the backups back; false only on older systems or when the one
// whole-folder move fails. When a backup folder was made meanwhile, the
// entries go back one by one, never replacing one of the same name (that one
// stays in the bak backup folder, with a log line); nothing is deleted, and
// the bak backup folder goes only when it is left empty.
bool RestoreAlliTunesBackupFromBak(const std::string& home);

// On 10.14 and later, puts back a bak backup folder left behind (by a run
// that crashed or was killed between the move and the restore). True when
// none is left.
bool PutBackLeftBackups(const std::string& home);

// Holds a junk scan's or a backup clean's relocation: puts back what an
// interrupted run left when made, and puts back what the holder moved aside
// on every way out (return, cancel, exception).
class CBackupPutBack {
 public:
  explicit CBackupPutBack(std::string home);
  ~CBackupPutBack();
  CBackupPutBack(const CBackupPutBack&) = delete;
  CBackupPutBack& operator=(const CBackupPutBack&) = delete;

 private:
  std::string m_home;
};

// The bak backup folder.
std::string GetDefualtiTunesBackupDir(const std::string& home);

// The steps of the relocation; callers outside use the three above.
namespace iosbackup {

std::string iTunesBackupSyncDir(const std::string& home);
std::string iTunesBackupDir(const std::string& home);
std::string iTunesMobileSyncBakDir(const std::string& home);

// Runs one Finder command; the reply text (standard output, else standard
// error), or nullopt when the runner could not start.
std::optional<std::string> OsascriptDataTask(platform::FinderCommand command, const std::vector<std::string>& paths);

// Names of the backup folder's items as Finder lists them; nullopt when
// Finder refused for want of Apple-events consent; empty otherwise.
std::optional<std::vector<std::string>> ListiTunesBackup(const std::string& home);

// Moves one backup (or, with an empty name, the whole folder) to the bak
// side (toSync false) or back (toSync true).
bool MoveiTunesDir(const std::string& name, bool toSync, const std::string& home);

// Moves the folder to the first free name "<path><n>" (n from a
// process-wide counter); the new path, or nullopt when the move fails.
std::optional<std::string> RenameFile(const std::string& path);

// Local date and time, "yyyy-MM-dd HH:mm:ss".
std::string GetFormatDate();

// True when the folder exists or was created with its parents.
bool CreateDir(const std::string& path);
// True when the path no longer exists (a folder is removed with its content).
bool RmFile(const std::string& path);

}  // namespace iosbackup
