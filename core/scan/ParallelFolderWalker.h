// The breadth-first folder walk of CFolderQueueWalker with the listings read
// by several threads: the visitor sees the same entries in the same order,
// on the calling thread, as the serial walk gives it.
//
// The calling (scanning) thread hands every folder the visitor accepts to a
// queue; listing threads take folders from it in queue order, open them,
// read every entry's status and hand the listing back; the scanning thread
// takes the listings back in queue order and calls the visitor for their
// entries. Listing threads work at most a window of folders ahead of the
// scanning thread, so a slow visitor does not make the walk hold the whole
// disk's listings.
//
// The listing threads are started by Walk on the calling thread (so they act
// with its file-system identity, which Linux copies to a new thread) and are
// joined before Walk returns, cancelled or not. The cancel test is polled on
// the calling thread before every folder, before every entry and every
// 10 ms while it waits for a listing; the listing threads stop at their next
// entry once the walk ends.
#pragma once

#include <functional>
#include <string>

#include "scan/LargeFileWalker.h"

class CParallelFolderWalker {
 public:
  // threads: how many threads list folders; with 1 (or 0) the walk runs on
  // the calling thread alone, exactly as CFolderQueueWalker.
  CParallelFolderWalker(std::function<bool()> isCancelled, unsigned threads)
      : m_isCancelled(std::move(isCancelled)), m_threads(threads) {}

  // As CFolderQueueWalker::Walk: false when cancelled, true when the queue ran
  // empty; the root is followed when it is a link.
  bool Walk(const std::string& root, IFolderQueueVisitor& visitor);

  // How many listing threads the last Walk ran (0: it walked serially).
  unsigned StartedThreads() const { return m_started; }

  // With on, a folder that is the root of another mount (a bind mount, a
  // tmpfs, a share) is neither shown to the visitor nor entered: the walks
  // whose findings may be deleted stay within the folder's own mounts. Off
  // by default (the walk goes wherever the visitor lets it).
  void StopAtMountRoots(bool on) { m_stopAtMountRoots = on; }

 private:
  std::function<bool()> m_isCancelled;
  unsigned m_threads;
  unsigned m_started = 0;
  bool m_stopAtMountRoots = false;
};
