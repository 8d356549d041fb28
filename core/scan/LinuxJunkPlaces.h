// The junk of the Linux places that a walk of one folder level does not
// give as it is: rotated logs anywhere below the system's log folder (its
// journal left out), the packages apt downloaded, and the bookkeeping of
// the desktop Trash for an entry deleted from it.
//
// Functions of the scanning or cleaning thread; they read with the
// identity the thread has (the caller takes root's for the system places).
#pragma once

#include <sys/stat.h>

#include <functional>
#include <string>

namespace linux_junk {

// A found entry: its path and its status (read without following links),
// which tells its size. Returns false to stop the listing (the scan was
// cancelled).
using FoundEntry = std::function<bool(const std::string& path, const struct stat& st)>;

// A name logrotate and its kin give an old log: "<stem>.<N>", or ending
// ".gz", ".xz", ".zst", ".bz2" or ".old" (so "<stem>.<N>.gz" too).
bool IsRotatedLogName(const std::string& name);

// Every regular file with a rotated name in the open folder logFd (path
// logPath) and its sub-folders on the same file system, never through a
// link and never in its sub-folder skipName ("journal"). A bounded depth.
void ForEachRotatedLog(int logFd, const std::string& logPath, const std::string& skipName, const FoundEntry& found);

// Whether some process holds (or waits with) a lock on apt's lock file: apt
// takes an fcntl write lock on it while it downloads or installs. A missing
// lock file is no lock.
bool AptHoldsLock(const std::string& lockPath);

// Every regular file "*.deb" directly in the open folder archivesFd (path
// archivesPath); its sub-folders (partial/) and other files are not listed.
void ForEachAptPackage(int archivesFd, const std::string& archivesPath, const FoundEntry& found);

// When path is a trashed entry <trash>/files/<name> of the Trash folder
// trash: *name gets the name and true.
bool TrashedEntryName(const std::string& path, const std::string& trash, std::string* name);

// Forgets a trashed entry that was deleted: removes info/<name>.trashinfo
// and the line of directorysizes that names it (the file rewritten
// atomically, its mode kept; the rest of it unchanged). 0, or an errno
// value; a missing info file or line is no error.
int ForgetTrashedEntry(const std::string& trash, const std::string& name);

}  // namespace linux_junk
