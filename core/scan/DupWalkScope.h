// What the duplicate finder's walk takes in below the folder the user chose.
// A group must hold the user's own copies only, so besides the protected
// locations (CCheckFile::IsIngoreFile) the walk leaves out:
//  - every file another user owns (root's scan: every file not root's):
//    another user's copy is neither a file the user may choose to delete
//    nor a kept copy that makes the user's own file redundant (its owner
//    may change or delete it at any time, and any owner sets its times,
//    which choose the file that stays);
//  - hidden entries (a name beginning with "."), files and folders:
//    programs keep their data there (a repository's .git, a profile);
//    and the swap files Vim and Neovim keep elsewhere than beside the
//    document (editor_lock::IsLockFile);
//  - a program's store, known by its own contents, passed over whole: its
//    files are the program's, equal ones are no copies to choose between,
//    and deleting one breaks the store (two clones, a repository and its
//    backup, a checkout and a plain copy of its files). The table of
//    stores (DupStoreShapes), each row the entries that together make one,
//    as the program's manual defines them:
//      a Git working tree          .git (a folder, or the file of a linked
//                                  worktree or submodule)
//      a Mercurial working tree    .hg
//      a Subversion working copy   .svn
//      a Bazaar working tree       .bzr
//      a CVS working copy          CVS/ holding Entries and Repository (in
//                                  every folder of one: the whole is passed
//                                  over from its top)
//      a Fossil checkout           .fslckout, or _FOSSIL_
//      a Git repository without    HEAD (a branch or an object id), objects/
//      a working tree              and refs/ (git init --bare, git clone
//                                  --mirror, a backup copy of one)
//      a Subversion repository     format, db/, locks/, hooks/, conf/
//                                  (svnadmin create, svnadmin hotcopy)
//      a CVS repository            CVSROOT/ holding modules,v (cvs init)
//      a restic repository         config, data/, index/, keys/, snapshots/
//      a Borg repository           config, data/, and the README borg
//                                  writes, naming it
//      a Python virtual            pyvenv.cfg (python3 -m venv, virtualenv):
//      environment                 two projects' equal packages
//    and every node_modules folder (npm, yarn, pnpm), by its name;
//  - the desktop Trash and the cache folders
//    (platform::TrashAndCacheFolders): an older copy lying there must
//    never make the user's document the copy that goes.
// Only what lies below the chosen folder is tested: a folder chosen in the
// Trash, a cache, a hidden folder or a store (or one of them itself) is
// searched, with the same rules for what it holds. The walk itself stays
// on the chosen folder's mounts and follows no link (CParallelFolderWalker);
// a group handed over from another process is held to all of this
// (DupGroupAsWalked).
//
// Every folder is tested under two spellings: as walked from the folder as
// chosen, and with the chosen folder's links resolved (a home reached
// through a link keeps its Pictures and its Trash out of reach all the
// same). Built on the scanning thread at the start of a scan; the tests
// read nothing but the folder's own entries (the first bytes of a few:
// Git's HEAD, borg's README, a file named as a swap file of Vim's).
//
// A folder chosen on a disk the desktop mounted for the user (a mount root
// directly in /media/<user> or /run/media/<user>, platform::UserMediaFolders:
// a USB stick, a camera's card) is searched, though /media and /run are
// never searched otherwise: the user chose it, and what it holds is the
// user's. The rest of the protected locations hold there too.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <vector>

#include "BrevoxCore/DeleteRule.h"
#include "scan/LargeFileWalker.h"

struct DupReportedGroup;

class CDupWalkScope {
 public:
  // root: the chosen folder, absolute, without repeated or trailing "/".
  // The files taken are those of the user the calling thread acts as (its
  // file-system identity).
  explicit CDupWalkScope(std::string root);

  // False when the chosen folder itself is protected: nothing is searched.
  bool SearchesRoot() const;
  // Why the chosen folder is not searched: an ENScanFolderRefusal value
  // (BrevoxCore/ScanFolderRefusal.h); 0 when it is searched.
  int RootRefusal() const;
  // Whether the walk enters the sub-folder at path (root + "/..."), by its
  // path: not a place it leaves out. Whether it is a store the walk tells
  // from its listing (PassesOverListed).
  bool EntersFolder(const std::string& path) const;
  // Whether the walk passes over the folder it listed (folder ends in "/";
  // folderSeq 0 is the chosen folder) as a program's store, by the names
  // and kinds of its entries (the first bytes of a few read where the
  // names say so).
  bool PassesOverListed(size_t folderSeq, const std::string& folder,
                        const std::vector<IFolderQueueVisitor::ListedName>& entries) const;
  // The same for the folder at path, looked at itself.
  static bool IsStoreAt(const std::string& path);
  // Whether the walk takes the entry of this name in folder (with its "/")
  // and status (read without following a link): a regular file of the
  // scanning user's, not hidden, no swap file of an editor's.
  bool TakesFile(const std::string& folder, const char* name, const struct stat& st) const;
  // Whether a walk from the chosen folder reaches and takes the file at
  // path (root + "/..."): every folder on the way a folder of the same
  // mount (no link, no mount root) that EntersFolder lets in, and the file
  // one TakesFile takes. *why says what stops it.
  // *file (when given) receives the file's status.
  bool Reaches(const std::string& path, std::string* why, struct stat* file = nullptr) const;

 private:
  bool IsLeftOutPlace(const std::string& path) const;
  // The protected-location test for a path spelled from the chosen folder
  // as named or with its links resolved: inside the disk mounted for the
  // user that holds the chosen folder, /media and /run protect nothing.
  bool IsProtected(const std::string& path) const;

  std::string m_root;
  brevox::ActingUser m_owner;  // whose files the walk takes: the scanning thread's user
  std::string m_realRoot;  // the chosen folder with every link resolved; empty when it cannot be
  // The disks mounted for the user that hold the chosen folder, as named and
  // with its links resolved (/media/alex/STICK); empty where none does.
  std::string m_userDisk;
  std::string m_realUserDisk;
  // The Trash and cache folders the chosen folder does not lie in, each as
  // named and with its links resolved.
  std::vector<std::string> m_leftOutPlaces;
};

// Whether a group handed over from another process is one a duplicate scan
// of its folder (group.root) would have made from what is there now: the
// folder searched at all, and every member reached and taken by the walk
// (CDupWalkScope::Reaches). *why says what is wrong.
bool DupGroupAsWalked(const DupReportedGroup& group, std::string* why);
