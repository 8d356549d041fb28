// The record of the duplicate copies a clean moved aside and has not yet
// seen through (DupMoveAside.h), so that a copy is never left under a name
// of the program's own when the clean is cut short between its steps (a
// kill, a crash, a power loss): the next duplicate scan or clean puts it
// back.
//
// Kept in the user's state folder, one file per move:
// $XDG_STATE_HOME/Ostrel/copies-moved-aside/<12 letters and digits>.aside
// (the folder 0700, each file 0600), holding the copy's folder, its name
// there and the name it was moved aside under, each ending in a zero byte
// (no name can hold one). A move is recorded, flushed to the disk with its
// folder, before the copy moves. The process that makes a move holds a lock
// (flock) on its file for as long as the move lasts: no other process, and
// no other thread of this one, puts back a copy that is still being
// checked; the kernel drops the lock when the process ends, however it
// ends, and the next one may.
#pragma once

#include <functional>
#include <string>

#include <platform/PosixHandles.h>

struct DupAsideMove {
  std::string folder;     // the copy's folder, absolute
  std::string name;       // the copy's name in it, as the folder lists it
  std::string asideName;  // the name it is moved aside under, in the same folder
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
  // (this object then holds it), else the system's errno value.
  int Begin(const DupAsideMove& move);
  // Forgets the move held (the copy was deleted or put back).
  void Finish();

  // Hands every recorded move that no live move holds to putBack, holding
  // its lock meanwhile; a move putBack answers true for (put back, or
  // nothing left to put back) is forgotten. A record that cannot be read
  // as one (a process ended while writing it, before its move) goes.
  static void ForEachLeftBehind(const std::function<bool(const DupAsideMove&)>& putBack);

 private:
  UniqueFd m_fd;  // the record's file, locked; invalid when none is held
  std::string m_name;
};
