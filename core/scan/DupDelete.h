// The delete of one duplicate, from its check to its unlink, in one place:
// which file the check proved (its identity), when what a scan's walk saw of
// a file may be trusted instead of reading it again (the change time), how
// the disk the copy lies on is treated (its route), and the unlink. The
// check answers a value that holds what it proved (DupProof), and the delete
// takes that value and looks no name up again as a new identity: a reader
// proves a delete safe by reading DeleteCopyKeepingAnother.
//
// What a copy's delete proves, in order:
//  1. the copy is the file the scan listed, still of the group's length and
//     content (read again, or untouched since the walk: DupMemberAsScanned),
//     and, unless the user chose to delete its whole group, another member
//     of the group, not the copy's own file, holds the same bytes right now
//     (the kept file); both were reached from the folder the scan searched
//     without a link and without stepping into another mount, both are the
//     acting user's, and both stay open (VerifyDuplicateItem);
//  2. the copy, through the descriptor the check held, has not been written
//     since (its length and its modification and change times; the change
//     time is compared now, before the copy moves, since a rename sets it);
//  3. the copy leaves its name: it is renamed to a hidden name of the
//     program's own in its folder, recorded first (DupMoveAside.h), so that
//     whatever lands on the copy's name from now on is never touched;
//  4. what lies under the hidden name is the very file checked (device,
//     inode and length as pinned, not written since), else it goes back at
//     once;
//  5. the kept file still holds the copy's bytes: on a local disk whose
//     file system the kernel numbers and stamps (fs_magic::InodesNameOneFile)
//     its name still leads to the pinned inode and the pinned descriptor's
//     length and change time are as checked; elsewhere (FUSE, network file
//     systems, where inode numbers and change times prove nothing) the name
//     opens again, as another file than the copy, with the length and first
//     and last 64 KiB the check read;
//  6. only then is the copy unlinked, by its hidden name. Otherwise it goes
//     back under its name and is kept (changed since the scan, or one file
//     with the kept one), or, where its name has been taken meanwhile or its
//     disk refuses, waits aside, recorded, for the next scan.
//
// Runs on the clean thread, with the identity of the user the clean is for.
#pragma once

#include <sys/stat.h>

#include <string>

#include <platform/PosixHandles.h>

#include "BrevoxCore/CleanOutcome.h"
#include "BrevoxCore/DeleteRule.h"
#include "BrevoxCore/ScanRecords.h"
#include "scan/DupCleanGuard.h"

class CDupAsideRun;

// How a duplicate item is checked before it is deleted.
struct DupCleanCheck {
  long long length = 0;  // bytes the item must still have; kDupLengthUnknown: not looked at
  // The item's group as this process holds it; null checks the item's own
  // content alone (CDuplicateFile::Clean never does: it refuses an item
  // without a group).
  const DupReportedGroup* group = nullptr;
  // False for a file the user chose to delete with every other copy of its
  // content: no other member has to stay for it.
  bool needsAnotherCopy = true;
};

// A file as its check reached it, held open from the check to the delete.
struct DupPinnedFile {
  std::string path;   // as the group names it, for log lines
  UniqueFd folder;    // the folder it was reached in
  std::string name;   // its name there
  UniqueFd fd;        // the file itself, opened then; invalid when there is none
  struct stat st {};  // its status when it was opened
  bool local = false; // on a file system whose inode numbers and change times the kernel keeps
  bool blocking = false;  // fd's O_NONBLOCK cleared (it was opened without blocking on a FIFO)
};

// The length and the first and last 64 KiB of the kept file as the check
// read them (the whole file when it is shorter than two blocks).
struct DupKeptEnds {
  off_t length = 0;
  std::string first, last;
};

// What VerifyDuplicateItem proved, for DeleteCopyKeepingAnother to act on.
struct DupProof {
  std::string root;    // the folder the scan searched
  brevox::ActingUser user{};
  DupPinnedFile copy;  // the file to delete
  DupPinnedFile kept;  // the other member that holds its bytes; no fd when none had to (the whole group chosen)
  // The copy's path spells its name as its folder lists it (a scan's own
  // group: its walk read the names); else a folder that ignores case is
  // asked how it lists the name, so that a copy moved back keeps its
  // spelling.
  bool spelledAsListed = false;
  // Where the kept file must be looked at again once the copy is aside:
  // what it showed when it was read.
  bool checkKeptByItsBytes = false;
  DupKeptEnds keptEnds;
};

// Whether the open member (file, opened by VerifyDuplicateItem) is still
// the file the walk saw as member `index` of the group, untouched since:
// the same device, inode, length, modification and change times, on a file
// system whose change times the kernel keeps (a user cannot set one),
// changed last well before the scan began (a change in the same tick of
// the kernel's clock as a later one shows the same time; a file system that
// keeps whole seconds shows them without nanoseconds). False whenever it
// cannot tell.
bool DupMemberAsScanned(const DupReportedGroup& group, size_t index, const DupPinnedFile& file);

// Checks the duplicate item (step 1 above): a regular file of check.length
// bytes whose MD5 is data.strId, and with a group (and needsAnotherCopy)
// another member, not the item's own file, with exactly the same bytes.
// Done with *proof filled; else why not, logged:
//   the system's errno where the item or the member that could hold its
//   bytes cannot be opened or read (EACCES, EIO), or no digest could be
//   made;
//   CLEAN_RESULT_CHANGED where the item, its kept file or its group changed
//   (gone, replaced by a link, a folder or another user's file, another
//   length or other bytes, no other copy left).
// A file system that shows one file under two names with two inode numbers
// (a link that sshfs follows, two spellings of a name on a stick that
// ignores case) makes that member the item itself: the delete shows
// otherwise before the copy goes.
CleanResult VerifyDuplicateItem(const ST_BaseData& data, const DupCleanCheck& check, DupProof* proof);

// Deletes the copy proof holds once steps 2 to 6 above hold. Done when it
// went. The copy is kept, back under its name, with
// CLEAN_RESULT_SAME_FILE_AS_KEPT when the kept file proved to be the copy
// itself (the same device and inode, or a name that stops opening while the
// copy is aside and opens as before once it is back); CLEAN_RESULT_CHANGED
// when the copy changed since its check, something else than the copy lay
// under its name when it moved (a new version saved there: left there), or
// the kept file changed, was replaced or went; the errno value of the step
// that failed (the record could not be written, the rename or the unlink
// refused). When the copy (or what was found under its name) could not be
// moved back, CleanResult::WaitingAside: it waits under its hidden name,
// recorded, for the next scan. Within a clean run, run records the move
// (null: the copy's own record).
CleanResult DeleteCopyKeepingAnother(DupProof proof, CDupAsideRun* run = nullptr);

// Opens the folder of a member (root itself, or a folder below it) as the
// check reaches members: without a link below root, without crossing into
// another mount, in one call where the kernel can. Invalid, with errno,
// when it cannot be.
UniqueFd OpenDuplicateFolder(const std::string& folder, const std::string& root);
