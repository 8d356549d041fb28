// May this user delete this file: the one rule of the engine that its
// cleans apply before they delete and that the pages lock their rows by, so
// that a row the user may tick is one the clean then deletes.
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
  // Any owner's, as the folder's rights allow (junk: a cache folder of the
  // user's may hold a file another user made there).
  kAnyOwner = 0,
  // The acting user's own only, whatever the folder's rights allow: a team
  // folder with the setgid bit and group write (2775) lets every member
  // unlink every member's file, but another user's file is theirs. Root
  // counts as the owner of root's own files only. The files the user picked
  // by name (large files, duplicates), and the Downloads folder's files and
  // every entry of a folder of it that its clean removes.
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

}  // namespace brevox
