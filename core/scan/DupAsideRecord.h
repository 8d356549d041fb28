// The record of the duplicate copies a clean moved aside and has not yet
// seen through (DupMoveAside.h), so that a copy is never left under a name
// of the program's own when the clean is cut short between its steps (a
// kill, a crash, a power loss, a disk that turned read-only): the next
// duplicate scan or clean puts it back.
//
// Kept in the acting user's state folder:
// $XDG_STATE_HOME/Ostrel/copies-moved-aside/<12 letters and digits>.aside
// (the folder 0700, each file 0600). A record holds one or more moves. Every
// field ends in a zero byte (no name or path can hold one); numbers are
// decimal text:
//
//   version 2 (written): "ostrel-copies-moved-aside", "2", the number of
//   moves, then for each move nine fields: the folder the scan searched
//   (the folder the user chose, as the scan spelled it), the copy's folder
//   (that folder or one below it, absolute), the device and inode of the
//   copy's folder, the copy's name there, the name it was moved aside
//   under, the device, inode and length of the copy.
//   version 1 (earlier builds, read only): the copy's folder, its name and
//   the name it was moved aside under, three fields, one move.
//
// A record of a later version is left as it is, unread. A move is
// recorded, flushed to the disk with its folder, before the copy moves. The
// process that makes a move holds a lock (flock) on its file for as long as
// the move lasts: no other process, and no other thread of this one, puts
// back a copy that is still being checked; the kernel drops the lock when
// the process ends, however it ends, and the next one may.
//
// A record is input from whoever could write it: it is obeyed only when
// the records folder and the record belong to the acting user (the calling
// thread's file-system user) and every folder on their path belongs to root
// or to that user and is writable by no one else
// (platform::TrustedRealPathFor: a user's own link to a second disk of
// theirs passes), and only for names of the program's own aside form
// (IsDupAsideName). A record with another name, or not whole, goes; one of
// another owner, or in a folder that fails the rule, is neither obeyed nor
// touched. A move is recorded only in a folder that passes the same rule.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include <platform/PosixHandles.h>

// The names copies are moved aside under: ".ostrel-aside-" and twelve
// letters and digits (hidden, so that no scan lists them).
inline constexpr const char* kDupAsidePrefix = ".ostrel-aside-";
inline constexpr size_t kDupAsideRandomLength = 12;
bool IsDupAsideName(const std::string& name);

struct DupAsideMove {
  // The folder the scan searched; empty for a move of a version-1 record,
  // which names no folder to reach the copy's folder from and none of the
  // identities below.
  std::string root;
  std::string folder;     // the copy's folder, absolute: root or a folder below it
  std::string name;       // the copy's name in it, as the folder lists it
  std::string asideName;  // the name it is moved aside under, in the same folder
  // What the move was made on: the copy's folder and the copy itself.
  dev_t folderDev = 0;
  ino_t folderIno = 0;
  dev_t copyDev = 0;
  ino_t copyIno = 0;
  off_t copySize = 0;

  bool Identified() const { return !root.empty(); }
};

class CDupAsideRecord {
 public:
  CDupAsideRecord() = default;
  // Lets go of the lock; a move not finished stays recorded.
  ~CDupAsideRecord() = default;
  CDupAsideRecord(const CDupAsideRecord&) = delete;
  CDupAsideRecord& operator=(const CDupAsideRecord&) = delete;

  // The folder of the records of the user the process runs for.
  static std::string Folder();

  // Records the move before it is made: 0 once the record is on the disk
  // (this object then holds it), else the system's errno value (EPERM when
  // the records folder, or a folder above it, belongs to another user or
  // another user may write to it).
  int Begin(const DupAsideMove& move) { return Begin(std::vector<DupAsideMove>{move}); }
  // Records several moves at once, before the first of them is made (one
  // file, flushed once with its folder); the same results. A move recorded
  // and never made leaves nothing to put back: its aside name is not there.
  int Begin(const std::vector<DupAsideMove>& moves);
  // Whether a record is held.
  bool Held() const { return m_fd.valid(); }
  // Forgets the moves held (each copy was deleted or put back, or never
  // moved).
  void Finish();
  // Lets go of the record held without forgetting it: a copy it names
  // waits aside for the next scan or clean to put it back.
  void Leave();

  // Hands every recorded move that no live move holds, of every record the
  // acting user may trust (above), to putBack, holding its record's lock
  // meanwhile; a move putBack answers true for (put back, or nothing left to
  // put back) is forgotten, the others stay recorded. A record that cannot
  // be read as one (a process ended while writing it, before its move) or
  // that names a name of no aside form goes.
  static void ForEachLeftBehind(const std::function<bool(const DupAsideMove&)>& putBack);

 private:
  UniqueFd m_dir;  // the records folder the record was made in, while one is held
  UniqueFd m_fd;   // the record's file, locked; invalid when none is held
  std::string m_name;
};
