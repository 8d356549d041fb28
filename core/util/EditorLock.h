// An editor that has a document open, known by the lock or swap file it
// keeps while it edits: the editor writes the document again when it saves,
// and may hold changes of it not yet saved. The pages that delete files the
// user chose (Downloads, large files, duplicates) keep such a document, and
// a folder's clean keeps the lock too; a lock or swap file itself is never
// listed.
//
// The locks beside a document named NAME, in its folder:
//  - ".~lock.NAME#", LibreOffice's (and OpenOffice's): a file of the user's
//    name, host and time, no process; it counts while it exists. (Debian's
//    LibreOffice also keeps the document itself open with a lock of the
//    file while it edits it: CFileInUse sees that first.)
//  - ".#NAME", Emacs': a link (a file where links cannot be made) whose
//    text is "USER@HOST.PID:BOOT"; it counts while process PID lives on
//    this host, and always for another host, whose processes cannot be
//    seen from here.
//  - ".NAME.swp", Vim's (and Neovim's) swap file, or the name Vim takes
//    when that one is there already (a second Vim, or a crashed one's left
//    behind): ".NAME.swo", ".swn", ... down to ".swa". Its first block
//    names the host and the editing process; it counts as Emacs' does.
// Vim's and Neovim's swap files elsewhere, in the swap folders of the
// user's home and the system (platform::EditorSwapFolders): named by the
// document's full path with "%" for every "/" ("%home%alex%notes.txt.swp",
// the next ones ".swo" ... as beside it; a name Vim cut to its longest),
// or by its name alone ("notes.txt.swp"). They count as the ones beside it.
//
// A swap file's first block (Vim's block 0, 1 KiB; Neovim's is the same):
// "b0" (an encrypted one "bc", "bC", "bd" or "be"), the version text ("VIM
// 9.0", 10 bytes), the page size, the document's modification time and
// inode (4 bytes each), the editing process's id (4 bytes, lowest first),
// the user's name and the host's (40 bytes each, ended by a zero unless
// full), then the document's path (up to 890 bytes, ended by a zero): the
// full path, or "~USER/..." for one in that user's home.
//
// What a lock says only ever keeps a document, never lets one go: a lock
// beside the document, or a swap file named by its full path, whose text
// cannot be read or understood counts. A swap file named by the document's
// name alone (or a name cut short) counts only when its first block names
// the document: anyone may write such a file into /tmp, and it stands for
// nothing but what it says. Every file is read without following a link,
// without blocking on a FIFO, and no further than its first block.
//
// Paths are absolute, read without following a link at their last
// component.
#pragma once

#include <chrono>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace editor_lock {

// Whether name (one component) is the name of an editor's lock beside a
// document (LibreOffice's, Emacs', Vim's ".NAME.swp" to ".NAME.swa"), of
// any document. Any thread.
bool IsLockName(const std::string& name);

// Whether the entry at path is an editor's lock or swap file, which no page
// lists: a lock's name (IsLockName), or a swap file of Vim's elsewhere (a
// name ending in ".swp" to ".swa" whose first bytes are Vim's block 0). Any
// thread.
bool IsLockFile(const std::string& path);

// Whether the lock or swap file at path (IsLockFile) counts: LibreOffice's
// while the document it names lies beside it, Emacs' and Vim's while their
// process may live. False for a path that is none. Any thread.
bool IsLiveLock(const std::string& lock);

// Whether a lock that counts lies beside the document at path, under any of
// the names above, looked up one by one. Any thread.
bool LockedBeside(const std::string& document);

// The editors' locks for one pass over files (a scan's report, one clean
// run): each document folder is listed once for the lock names in it (a
// lookup of every name beside every file of a large scan costs more than
// one listing of its folder), and the swap folders once. A document a
// listing names is then asked afresh: its lock files are read now. For a
// deletion (HoldsNow) a listing older than kListingAge is read again, so a
// clean that runs long sees the editors started meanwhile, as CFileInUse
// sees the programs. One thread; a folder that cannot be listed names no
// document.
class CEditorLocks {
 public:
  static constexpr std::chrono::milliseconds kListingAge{1000};
  // The most swap names of one swap folder held in a listing.
  static constexpr size_t kMostSwapsListed = 10000;

  // home: whose swap folders are looked at (platform::EditorSwapFolders).
  explicit CEditorLocks(std::string home);
  // Another home from now on (the task server's clean for another user).
  void SetHome(const std::string& home);

  // Whether an editor that counts has the document open, by the listings
  // as this pass first read them (a scan's report).
  bool Holds(const std::string& document) { return Held(document, false); }
  // The same, for a deletion about to happen: listings older than
  // kListingAge are read again, and LibreOffice's lock, Emacs' and Vim's
  // first name beside the document are looked up now besides, so an editor
  // that took the document after the last listing of its folder is seen.
  bool HoldsNow(const std::string& document);

 private:
  struct Listing {
    std::chrono::steady_clock::time_point readAt;
    std::unordered_set<std::string> names;  // the documents beside-locks stand for
  };
  bool Held(const std::string& document, bool fresh);
  // Each read again when older than kListingAge and fresh is asked for.
  const Listing& BesideNames(const std::string& folder, bool fresh);
  bool InSwapFolders(const std::string& document, bool fresh);

  std::string m_home;
  std::unordered_map<std::string, Listing> m_folders;  // by folder, with "/"
  bool m_swapsRead = false;
  std::chrono::steady_clock::time_point m_swapsReadAt;
  // The swap files in the swap folders, by their names without ".swX": a
  // document's encoded full path or its name, either perhaps cut short.
  std::unordered_map<std::string, std::vector<std::string>> m_swaps;
  // The swap folders holding more swap names than are listed
  // (kMostSwapsListed): looked up by name instead.
  std::vector<std::string> m_swapsLookedUp;
};

}  // namespace editor_lock
