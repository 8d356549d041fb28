// The moves of duplicate copies aside, their records and their put-back.
//
// Before a copy is unlinked it leaves its name (DupDelete.h): it is moved
// aside within its folder under a name of the program's own
// (".ostrel-aside-" and twelve letters and digits: hidden, so no scan lists
// it), with renameat2's RENAME_NOREPLACE, or, where the file system refuses
// the flag (bindfs, sshfs and exfat-fuse do), a plain rename after making
// sure that name is free. Whatever lands on the copy's name from then on is
// never touched: a move back takes the name only while it is free (the
// kernel's RENAME_NOREPLACE, else a hard link, which never replaces, else a
// look that it is free).
//
// Each move is recorded in the user's state folder before it is made
// (CDupAsideRecord): within a clean run (CDupAsideRun) in batches, one
// record for the run's next copies, written and flushed once before the
// first of them moves; a clean outside a run records its own move. Every
// duplicate scan and every clean run (every clean outside one) puts back
// first what such a record still names, so a clean cut short between its
// steps loses nothing: under its own name, or, where that name has been
// taken since, under a free one beside it ("report (1).odt"). Where the
// copy can be neither deleted nor moved back (its disk turned read-only, its
// name taken), it waits under its hidden name, recorded, and the row says
// which name; a record is forgotten only once its copy is back or gone from
// the very folder it was moved aside in (its device and inode), never
// because the folder's path now names another folder: a copy whose folder
// was renamed is put back when a scan's walk meets it.
//
// Runs on the clean thread (the put-back at a scan's start and after its
// walk on the scanning thread); the records' locks keep the two apart.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "scan/DupAsideRecord.h"

// The moves aside of one clean run, on the clean thread, from the run's
// start (CDuplicateFile::BeginCleanRun) to its end. Made with the paths of
// the run's items in the order they are cleaned, it puts back first what
// earlier cleans left aside: the records folder is read once for the run.
// The first copy that moves aside then records its own move together with
// those of the run's next copies (up to kBatch), in one record flushed
// once, before any of them moves; a copy that reaches its move otherwise than planned (its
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
  // Whether the file system of device dev, as mounted during this run, may
  // take renameat2's RENAME_NOREPLACE; RefusesNoReplace notes that it does
  // not (a FUSE server answers EINVAL to every try).
  bool TakesNoReplace(dev_t dev) const { return m_refusesNoReplace.count(dev) == 0; }
  void RefusesNoReplace(dev_t dev) { m_refusesNoReplace.insert(dev); }

 private:
  void EndBatch();

  std::vector<std::string> m_paths;
  std::unordered_map<std::string_view, size_t> m_index;  // path -> its place in m_paths, made at the first move
  CDupAsideRecord m_batch;
  std::unordered_map<std::string, DupAsideMove> m_planned;  // path -> its move in m_batch
  bool m_keep = false;  // a copy m_batch names waits aside
  std::unordered_set<dev_t> m_refusesNoReplace;
};

// Records the move of the copy at path before it is made: in the run's
// record within a run (run), else in its own (own, which then holds it).
// 0 with move->asideName set, else the errno value of CDupAsideRecord::Begin.
int CoverMove(CDupAsideRun* run, const std::string& path, DupAsideMove* move, CDupAsideRecord* own);

// The name the open folder lists the entry reached as name by: name
// itself, unless the file system ignores case (a FAT or exFAT stick) and
// lists it spelled otherwise, so that a copy moved back keeps its spelling.
std::string ListedSpelling(int dirFd, const std::string& name);

// A copy moved aside in its open folder under its recorded move: put back
// under its name when the object ends, unless it was deleted or is back
// already. Its record (the run's, or own) is forgotten once nothing of the
// move is left aside, and kept while the copy waits aside because it could
// be neither deleted nor moved back.
class CCopyMovedAside {
 public:
  CCopyMovedAside(int dirFd, const DupAsideMove& move, CDupAsideRecord& own, CDupAsideRun* run)
      : m_dirFd(dirFd), m_move(move), m_own(own), m_run(run) {}
  ~CCopyMovedAside();
  CCopyMovedAside(const CCopyMovedAside&) = delete;
  CCopyMovedAside& operator=(const CCopyMovedAside&) = delete;

  // Moves what the folder holds under name (the copy's name as its path
  // spells it) aside: 0, or the errno value with nothing moved.
  int MoveFrom(const std::string& name);
  // Deletes what lies aside: 0, or the errno value with it still aside.
  int Delete();
  // Moves what lies aside back under the name its folder listed the copy
  // by, while that name is free: 0, or the errno value with it waiting
  // aside, recorded.
  int MoveBack();
  const DupAsideMove& Recorded() const { return m_move; }

 private:
  const int m_dirFd;
  const DupAsideMove& m_move;
  CDupAsideRecord& m_own;
  CDupAsideRun* const m_run;
  bool m_aside = false;    // something lies under the aside name, by this object's move
  bool m_waiting = false;  // it could not be moved back: its record stays
  bool m_noReplace = true;  // the file system may take RENAME_NOREPLACE
};

// Puts back every copy that a clean of this user moved aside and did not
// see through, under the name its folder listed it by (where that name has
// been taken since, under a free one beside it, with a log line), in the
// folder it was moved aside in (reached from the folder its scan searched,
// without a link below it). A copy whose folder is not there or whose path
// now names another folder stays aside and recorded, with a log line, for a
// later try. A record whose copy is no longer aside in its folder is
// forgotten.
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
// own name (or a free one beside it) in the folder it was met in, reached
// from root without a link. Returns the copies now back: their folder, the
// name they are back under and their walked status.
std::vector<DupEntryMet> PutBackCopiesMetInWalk(const std::string& root, const std::vector<DupEntryMet>& met);
