// May this user delete this file: the one rule of the engine that its
// cleans apply before they delete an item by its path and that the pages
// lock their rows by, so that a row the user may tick is one the clean then
// deletes.
//
// The cleans that apply it, each before anything of the item goes:
//   - large files (CLargeFileScan::Clean), kActingUsersOnly; the scan greys
//     its rows by it;
//   - junk (CDataFileScanner::CleanData): a file of the Downloads folder
//     and every entry of a folder of it (DeleteListedFolder) with
//     kActingUsersOnly; every other entry of the home it deletes by its
//     path (caches, the Trash), and every entry of such a folder
//     (OwnEntriesOnly: another user's entries stay with the folders
//     holding them), with kActingUsersOnly as the home's user
//     (DeleteListedEntry: root's entries in a user's home are another
//     user's too; the scan marks them, kJunkFlagNotUsersFile); the entries
//     of the system's folders (logs, crash reports, packages, superseded
//     versions) with kAnyOwner (CCheckFile::DeleteFileByRule), the rule the
//     junk page locks the rows of a scan without the task server by
//     (CUserDeletable). In the task server it runs with the identity the
//     gate chose;
//   - Mail's attachments (CEmailScanner), Photos' caches (CPhotosScanner)
//     and plug-ins (CPluginScanner), kAnyOwner (DeleteFileByRule).
// Where the file system would refuse the deletion for the same reason, the
// rule's answer is the same errno value; it refuses a folder before any of
// its entries went. For the entries of a folder a clean empties it is
// OwnEntriesOnly (util/CheckFile.h) that applies it.
//
// The cleans that do not, and why:
//   - the task server's gate (scanvoy's CleanGate) deletes nothing itself:
//     it chooses the identity the clean then runs with, which applies the
//     rule as that identity. Its owner test for crash reports (root's or
//     the user's, deleted as root) is not this rule's: for root,
//     kActingUsersOnly refuses the user's report and kAnyOwner allows every
//     user's;
//   - duplicates (CDuplicateFile) test the owner alone, on the opened file
//     (ActingUser::Owns) while they check that a copy still matches its
//     group, and answer CLEAN_RESULT_CHANGED: a copy given to another user
//     since the scan is no longer what the scan found, and neither is a file
//     kept for it, which is never deleted. The rule would answer
//     CLEAN_RESULT_NOT_USERS_FILE, and its folder's part EACCES ahead of the
//     file in use, the group not held or the copy changed; the move aside,
//     a rename in the same folder, meets the folder's rights as the kernel
//     judges them;
//   - an uninstall (CAppScanner, CAppFileRemover) keeps a stricter rule of
//     its own, entry by entry below each tree: in the user's folders as the
//     user, elsewhere only a tree root's alone (as root) or the user's
//     alone, anything else left;
//   - a privacy erase (core/privacy) changes the stores of the user's
//     programs, and the junk's damaged login items and document versions
//     the autostart entries and the system's store of versions: never the
//     file a row names. What of a store the system refuses answers the
//     store's own result (CleanResultOfStoreFailure).
//
// The acting user is the calling thread's file-system identity: the
// program's own user, or the user a root thread of the task server acts
// for. The file system is asked as that identity (AT_EACCESS), never the
// real one. Any thread; nothing is kept between calls.
#pragma once

#include <sys/stat.h>

#include <string>

#include "CleanOutcome.h"

#ifndef BREVOX_EXPORT
#define BREVOX_EXPORT __attribute__((visibility("default")))
#endif

namespace brevox {

// Whose entries the rule lets the acting user delete.
enum class DeleteOwners : int {
  // Any owner's, as the folder's rights allow (the entries of the system's
  // junk folders, cleaned as root; Mail, Photos, plug-ins).
  kAnyOwner = 0,
  // The acting user's own only, whatever the folder's rights allow: a team
  // folder with the setgid bit and group write (2775) lets every member
  // unlink every member's file, but another user's file is theirs. Root
  // counts as the owner of root's own files only. The large files the user
  // picked by name, the Downloads folder's files and every entry of a
  // folder of it that its clean removes, and every other junk entry of the
  // home (as the home's user) (a duplicate search holds its files to the
  // owner's part alone: ActingUser::Owns).
  kActingUsersOnly = 1,
};

// The acting user as a value: taken once (Now), it answers for the entries
// of a walk on the same thread without asking the kernel each time.
struct ActingUser {
  // The calling thread's file-system user.
  BREVOX_EXPORT static ActingUser Now();
  // Whether this user owns the entry (its status, read without following a
  // link): the owner's part of the rule, and all of it for the files a
  // duplicate search takes (another user's file is no copy to delete, nor
  // one to keep).
  bool Owns(const struct stat& entry) const { return entry.st_uid == uid; }

  uid_t uid;
};

// Whether the acting user may delete the entry at path (absolute; entry:
// its status, read without following a link). Done (0) when they may;
// otherwise why not:
//   CLEAN_RESULT_NOT_USERS_FILE  kActingUsersOnly, and another user owns it;
//   EACCES  the folder holding it is not writable and searchable for the
//           user, or cannot even be reached;
//   EPERM   a sticky folder (as /tmp) keeps an entry of another owner: only
//           the owners of the entry or of the folder, and root, delete it.
// What else the look meets (a read-only file system, a folder gone since)
// says nothing of the user's rights: done, and the deletion then reports
// the system's reason. A path that is not absolute names no folder: done.
BREVOX_EXPORT CleanResult DeleteRefusal(const std::string& path, const struct stat& entry, DeleteOwners owners);

// DeleteRefusal of the entry at path with its status read here, without
// following a link: done when it cannot be read (nothing is there any
// more, or its folder cannot be searched: the deletion then reports the
// system's reason). Inline: the library exports DeleteRefusal alone.
inline CleanResult DeleteRefusalAt(const std::string& path, DeleteOwners owners) {
  struct stat entry;
  if (::lstat(path.c_str(), &entry) != 0) return CleanResult();
  return DeleteRefusal(path, entry, owners);
}

}  // namespace brevox
