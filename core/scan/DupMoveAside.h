// The last step of a duplicate's clean: the copy goes only once the
// program has shown that the file kept for it is another file.
//
// On a local disk whose file system the kernel itself numbers and stamps
// (fs_magic::InodesNameOneFile: ext2/3/4, XFS, btrfs, F2FS, tmpfs), two
// device and inode pairs are two files: the copy, still the one checked (by
// its device and inode, its name looked up again just before), is unlinked
// while the kept file is held open, with no move aside and no record.
//
// Elsewhere, device and inode numbers cannot show it. A FUSE or network file system
// numbers what it shows as it likes: sshfs with -o follow_symlinks shows a
// link on the server and its target as two regular files with two inode
// numbers, and exfat-fuse shows DCIM/IMG_0002.JPG and dcim/img_0002.jpg,
// one file of a stick that ignores case, as two. Deleting such a "copy"
// deletes the kept file with it. So the copy is moved aside within its
// folder under a name of the program's own (".ostrel-aside-" and twelve
// letters and digits: hidden, so no scan lists it), with renameat2's
// RENAME_NOREPLACE, or, where the file system refuses the flag (sshfs and
// exfat-fuse do), a plain rename after making sure that name is free; the
// kept file must then still open, with its length and its first and last
// blocks as they were. Only then is the moved copy unlinked. When the kept
// file vanished or changed, the copy is moved back under the name its
// folder listed it by and kept.
//
// Each move is recorded in the user's state folder before it is made
// (CDupAsideRecord): within a clean run (CDupAsideRun) in batches, one
// record for the run's next copies that need the check, written and flushed
// once before the first of them moves; a clean outside a run records its
// own move. Every duplicate scan and every clean run (every clean outside
// one) puts back first what such a record still names, so a clean cut
// short between the steps loses nothing. Where the copy can be neither deleted nor moved back (its disk
// turned read-only), it waits under its hidden name, recorded, and the row
// says which name; a record is forgotten only once its copy is back under
// its name or gone from the very folder it was moved aside in (its device
// and inode), never because the folder's path now names another folder: a
// copy whose folder was renamed is put back when a scan's walk meets it.
//
// Runs on the clean thread (the put-back at a scan's start and after its
// walk on the scanning thread); the records' locks keep the two apart.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "BrevoxCore/CleanOutcome.h"
#include "scan/DupAsideRecord.h"

// The moves aside of one clean run, on the clean thread, from the run's
// start (CDuplicateFile::BeginCleanRun) to its end. Made with the paths of
// the run's items in the order they are cleaned, it puts back first what
// earlier cleans left aside: the records folder is read once for the run.
// The first copy that must move aside then records its own move together
// with those of the run's next copies (up to kBatch) whose folders lie on a
// file system that needs the check, in one record flushed once, before any
// of them moves; a copy that reaches its move otherwise than planned (its
// file replaced since) records its own. The end of the run forgets the
// record, unless a copy it names waits aside.
class CDupAsideRun {
 public:
  static constexpr size_t kBatch = 1024;  // moves per record, a few hundred bytes each

  explicit CDupAsideRun(std::vector<std::string> paths);
  ~CDupAsideRun();
  CDupAsideRun(const CDupAsideRun&) = delete;
  CDupAsideRun& operator=(const CDupAsideRun&) = delete;

  // Records the move of the copy at path before it is made: its aside name
  // into move->asideName, and 0 once a record on the disk names it (the
  // run's, or own, which then holds it); else the errno value of
  // CDupAsideRecord::Begin.
  int Cover(const std::string& path, DupAsideMove* move, CDupAsideRecord* own);
  // A copy the run's record names waits aside: the record outlives the run.
  void KeepRecord() { m_keep = true; }

 private:
  void EndBatch();

  std::vector<std::string> m_paths;
  std::unordered_map<std::string_view, size_t> m_index;  // path -> its place in m_paths, made at the first move
  CDupAsideRecord m_batch;
  std::unordered_map<std::string, DupAsideMove> m_planned;  // path -> its move in m_batch
  bool m_keep = false;  // a copy m_batch names waits aside
};

// Deletes the duplicate copy at path, whose status verified
// VerifyDuplicateItem read, once keptCopy (the other member of its group
// found with the same bytes, reached from root, the folder the scan
// searched) has shown to be another file, as above. With an empty keptCopy
// (the user chose to delete the whole group: nothing stays) the copy is
// deleted at once. Returns 0 when it went. The copy is kept, back under its
// name, with CLEAN_RESULT_SAME_FILE_AS_KEPT when the kept file proved to be
// the copy itself (the same device and inode, or a name that stops opening
// while the copy is aside and opens as before once it is back);
// CLEAN_RESULT_CHANGED when the copy or the kept file changed before the
// move, or the kept file changed or went while the copy was aside; the
// errno value of the step that failed (the record could not be written, the
// rename or the deletion was refused). When the copy could not be moved
// back either, CleanResult::WaitingAside: it waits under its hidden name,
// recorded, for the next scan.
// Within a clean run, run records the move (null: the copy's own record).
CleanResult DeleteCopyKeepingAnother(const std::string& path, const struct stat& verified,
                                     const std::string& keptCopy, const std::string& root,
                                     CDupAsideRun* run = nullptr);

// Puts back every copy that a clean of this user moved aside and did not
// see through, under the name its folder listed it by, in the folder it was
// moved aside in (reached from the folder its scan searched, without a link
// below it). A copy whose name has been taken since stays aside and
// recorded, with a log line, for a later try; so does one whose folder is
// not there or whose path now names another folder. A record whose copy is
// no longer aside in its folder is forgotten.
void PutBackCopiesMovedAside();

// An entry a duplicate scan's walk met: its folder (without a trailing
// "/"), its name there and its status (read without following a link).
struct DupEntryMet {
  std::string folder;
  std::string name;
  struct stat st;
};

// Puts back, of the entries of the aside form (IsDupAsideName) that the
// walk of the folder root met, each that a record names (the same name and
// the copy's device and inode; a version-1 record's name alone) under its
// own name in the folder it was met in, reached from root without a link.
// Returns the copies now back: their folder, own name and walked status.
std::vector<DupEntryMet> PutBackCopiesMetInWalk(const std::string& root, const std::vector<DupEntryMet>& met);
