// The junk of the Linux places that a walk of one folder level does not
// give as it is: rotated logs beside their live logs anywhere below the
// system's log folder (its journal left out), the packages apt downloaded,
// the crash reports of the users a scan serves, the links in the Trash, and
// the bookkeeping of the desktop Trash for an entry deleted from it.
//
// Functions of the scanning or cleaning thread; they read with the
// identity the thread has (the caller takes root's for the system places).
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <string>

namespace linux_junk {

// A found entry: its path and its status (read without following links),
// which tells its size. Returns false to stop the listing (the scan was
// cancelled).
using FoundEntry = std::function<bool(const std::string& path, const struct stat& st)>;
// Whether a file of that owner is one to list (platform::IsSystemJunkOf).
using OwnerListed = std::function<bool(uid_t owner)>;

// The live log a rotated log's name belongs to, in the shapes logrotate
// and savelog give the old logs beside it: "<live>.<N>" and
// "<live>.<N>.gz|xz|zst|bz2" (N a number without leading zeros),
// "<live>-<YYYYMMDD>" with or without one of those suffixes, and
// "<live>.old". Empty for any other name: a live log that merely ends in
// digits (MariaDB's "mysql-bin.000002", Samba's "log.192.168.1.23") or in a
// suffix (apt's "eipp.log.xz") has no live log of that shape to belong to.
std::string LiveLogOfRotatedName(const std::string& name);

// Every regular file in the open folder logFd (path logPath) and its
// sub-folders on the same file system whose name is a rotated log's while
// its live log is a regular file beside it (a rotated log without its live
// log is left alone: nothing says it is one), and whose owner `listed`
// takes; never through a link and never in its sub-folder skipName
// ("journal"). A bounded depth.
void ForEachRotatedLog(int logFd, const std::string& logPath, const std::string& skipName, const OwnerListed& listed,
                       const FoundEntry& found);

// Whether some process holds (or waits with) a lock on apt's lock file: apt
// takes an fcntl write lock on it while it downloads or installs. A missing
// lock file is no lock.
bool AptHoldsLock(const std::string& lockPath);

// Every regular file "*.deb" directly in the open folder archivesFd (path
// archivesPath); its sub-folders (partial/) and other files are not listed.
void ForEachAptPackage(int archivesFd, const std::string& archivesPath, const FoundEntry& found);

// Every regular file "*.crash" directly in the open folder reportsFd (path
// reportsPath) whose owner `listed` takes: apport's crash reports of those
// users. Another user's report, apport's ".lock" and the ".upload" and
// ".uploaded" markers are not listed.
void ForEachCrashReport(int reportsFd, const std::string& reportsPath, const OwnerListed& listed,
                        const FoundEntry& found);

// Every symbolic link directly in the open Trash folder filesFd (path
// filesPath): a trashed link is a trashed entry like any other, though
// folder walks pass links over. Its size is the link's own.
void ForEachTrashedLink(int filesFd, const std::string& filesPath, const FoundEntry& found);

// When path is a trashed entry <trash>/files/<name> of the Trash folder
// trash: *name gets the name and true.
bool TrashedEntryName(const std::string& path, const std::string& trash, std::string* name);

// Forgets a trashed entry that was deleted: removes info/<name>.trashinfo
// and the line of directorysizes that names it (the file rewritten
// atomically, its mode kept; the rest of it unchanged). 0, or an errno
// value; a missing info file or line is no error.
int ForgetTrashedEntry(const std::string& trash, const std::string& name);

}  // namespace linux_junk
