// An editor's lock beside a document: the document is open in that editor,
// which writes it again when it saves, and may hold changes of it not yet
// saved. The pages that delete files the user chose (Downloads, large
// files, duplicates) keep such a document, and a folder's clean keeps the
// lock too; a lock file itself is never listed.
//
// The locks, each in the document's folder, for a document named NAME:
//  - ".~lock.NAME#", LibreOffice's (and OpenOffice's): a file of the user's
//    name, host and time, no process; it counts while it exists. (Debian's
//    LibreOffice also keeps the document itself open with a lock of the
//    file while it edits it: CFileInUse sees that first.)
//  - ".#NAME", Emacs': a link (a file where links cannot be made) whose
//    text is "USER@HOST.PID:BOOT"; it counts while process PID lives on
//    this host, and always for another host, whose processes cannot be
//    seen from here.
//  - ".NAME.swp", Vim's swap file: its first block holds the host's name
//    and the editing process's id (four bytes, lowest first); it counts as
//    Emacs' does.
// A lock whose text cannot be read or understood counts: a document is
// kept rather than taken while an editor may hold it.
//
// Any thread; nothing is kept between calls. Paths are absolute, read
// without following a link at their last component.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace editor_lock {

// Whether name (one component) is the name of an editor's lock file, of
// any document.
bool IsLockName(const std::string& name);

// Whether a lock of an editor that counts lies beside the document at path.
bool LockedBeside(const std::string& document);

// Whether the lock file at path (IsLockName of its last component) counts:
// LibreOffice's while the document it names lies beside it, Emacs' and
// Vim's while their process may live. False for a path that is no lock.
bool IsLiveLock(const std::string& lock);

// The documents of each folder that a lock's name stands for, each folder
// listed once (a lookup of three names beside every file of a large scan
// costs more than one listing of its folder). Only a document named here
// needs LockedBeside, which tells whether the lock counts. One thread; a
// folder that cannot be listed names no document.
class FolderLocks {
 public:
  bool AnyBeside(const std::string& document);

 private:
  std::unordered_map<std::string, std::unordered_set<std::string>> m_documents;  // by folder, with "/"
};

}  // namespace editor_lock
