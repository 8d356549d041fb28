// The engine's static file operations: suffixes and kinds, allocated sizes,
// version comparison, deletion (with a clean's result) and copying (with an
// errno value), and the protected locations that whole-disk scans never enter.
//
// All operations run on the caller's thread and keep no state between calls
// except the protected-location list (rebuilt when the home folder or the
// system root setting changes).
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "BrevoxCore/CleanOutcome.h"
#include "BrevoxCore/DeleteRule.h"
#include "util/CountedFiles.h"

// The engine's one delete rule with kActingUsersOnly (brevox::DeleteRefusal)
// for each entry of a folder a clean empties (CCheckFile::DeleteTreeIfSame):
// another user's entry is theirs, root's included, whatever the folder
// allows (a shared folder lets its owner unlink it; a root process acting
// for the user may), and stays with all it holds and the folders above it.
// It notes why entries stayed. One clean of one folder, on its thread.
class OwnEntriesOnly {
 public:
  // top: the folder being emptied, as DeleteTreeIfSame names it.
  explicit OwnEntriesOnly(std::string top);
  // Whether the acting user may delete the entry at path (its status read
  // without following a link); logs what it keeps.
  bool Allows(const std::string& path, const struct stat& st);
  // Why the rule kept entries: CLEAN_RESULT_NOT_USERS_FILE when the folder
  // itself is another user's (nothing went), CLEAN_RESULT_OTHER_USERS_ENTRIES_KEPT
  // when entries in it are, else the first refusal for a folder's rights
  // (an errno value); done when it kept nothing.
  CleanResult Kept() const;

 private:
  const std::string m_top;
  const brevox::ActingUser m_user;  // taken once: one clean, one thread
  // The rule's answer for the acting user's own entries of one folder
  // (their folder's rights), asked once a folder.
  std::string m_folder;
  CleanResult m_folderAnswer;
  bool m_folderAsked = false;
  bool m_topIsOthers = false;
  bool m_othersEntries = false;
  CleanResult m_refusedForRights;
};

class CCheckFile {
 public:
  // The text from the last "." of the whole path to its end, with or without
  // the dot; empty when the path has no ".".
  static std::string GetFileSuffixName(std::string path, bool withDot);
  // True for the document packages ".pages", ".key", ".numbers" (any case).
  static bool CheckFileType(std::string path);
  // True for a ".plist" (any case) other than the address book's own list.
  static bool CheckFileIsPlist(std::string path);
  // Allocated size in bytes of the folder and everything under it, as du
  // counts it (st_blocks x 512 of the folder, of every folder below it and
  // of every non-link entry, a file with several names there once); 0 when
  // it cannot be opened. Other mounts below the folder are not
  // counted.
  static long long GetFileDirPhycicalSize(std::string folder);
  // The same for the entry `name` of the open folder parentFd, never
  // through a link (0 when the entry is itself a mount root); folder is its
  // path, for log lines.
  static long long GetFileDirPhycicalSizeAt(int parentFd, const std::string& name, const std::string& folder);
  // What those two count, as a tally a scan settles against the files it
  // counted already (CCountedFiles), so that a file with names in several
  // of its folders counts once in the scan.
  static folder_size::Tally GetFileDirPhycicalTally(std::string folder);
  static folder_size::Tally GetFileDirPhycicalTallyAt(int parentFd, const std::string& name,
                                                      const std::string& folder);
  // Sum of the byte lengths of all files of a tree, links and other mounts
  // skipped.
  static long long GetFileDirSize(std::string folder);
  // 1 when the first version is newer, -1 when older, 0 when equal (a
  // missing component reads as 0). Callers pass index 0.
  static int CompareVersion(std::string first, std::string second, int index);
  // The text after the last "/", cut before its last ".app" when asked; the
  // whole path when it has no "/".
  static std::string GetFileNameByPath(std::string path, bool stripApp);
  // Deletes a file or, with isFolder, a folder tree. Done on success or when
  // the path does not exist; otherwise the system's errno value (a
  // CleanResult holding only 0 or errno values).
  static CleanResult DeleteFile(std::string path, bool isFolder);
  // DeleteFile of an item the user ticked, after the engine's one delete
  // rule (brevox::DeleteRefusalAt with owners): the rule's refusal, with a
  // log line that names no path (a user's file names are private), before
  // anything went, also of a folder; else DeleteFile's result. With
  // kActingUsersOnly a folder is emptied by the rule entry by entry
  // (OwnEntriesOnly, DeleteTreeIfSame): another user's entry stays with
  // all it holds and the folders above it, and the answer is then
  // CLEAN_RESULT_OTHER_USERS_ENTRIES_KEPT (what else it held went); an
  // entry a folder's rights keep answers their errno value (EACCES), and
  // one saved into it meanwhile ENOTEMPTY.
  static CleanResult DeleteFileByRule(std::string path, bool isFolder, brevox::DeleteOwners owners);
  static int DeleteSpecailFile(std::string path);
  // Whether DeleteFile(path, false) could remove the entry now, without
  // touching it: 0 (also when it does not exist), else the errno value the
  // deletion would meet: EACCES (or the like) its folder is not writable or
  // searchable for the acting user; EPERM the entry or its folder is
  // immutable or append-only, or a sticky folder keeps another owner's
  // entry; ENOTEMPTY a folder with entries.
  static int CheckFileDeletable(std::string path);
  // Whether the permissions of the folder (folder, relative to dirFd: "."
  // for the open folder dirFd itself, or a path with AT_FDCWD) keep an
  // entry of it owned by entryOwner from the acting user (the thread's
  // file-system identity), the folder's part of brevox::DeleteRefusal
  // (BrevoxCore/DeleteRule.h), which calls it: the folder is not writable
  // and searchable for the user (or cannot be reached), or a sticky folder
  // keeps another owner's entry. *err (when given) receives
  // the errno value a removal would meet for the folder's sake: EACCES for
  // the permissions, EPERM for the sticky bit, or what else the access
  // test met (EROFS, or EPERM for an immutable folder: then the result is
  // false); 0 when nothing stands in the way.
  static bool FolderKeepsFromActingUser(int dirFd, const char* folder, uid_t entryOwner, int* err);
  // DeleteSpecailFile of a non-folder entry, only while isSame holds for its
  // status, read without following a link in the very folder it is then
  // unlinked from: 0 when it was deleted, ENOENT when nothing is there (a
  // folder on the way missing or no folder included; also when it went
  // between the look and the unlink), `refused` when isSame is false, else
  // the errno value of the failure.
  static CleanResult DeleteFileIfSame(std::string path, const std::function<bool(const struct stat&)>& isSame,
                                      const CleanResult& refused);
  // DeleteSpecailDir of a folder, entry by entry, only what `goes` holds
  // for (given the entry's path and its status, read without following a
  // link in the very folder it is then removed from); a folder (the top one
  // included) is entered only when goes holds for it and removed only when
  // it is empty after that (one that cannot be read, when it is empty). An entry goes does not hold for stays, and so
  // do the folders above it. Never enters another mount (logged, EXDEV). 0
  // when everything went, ENOENT when nothing is there (as
  // DeleteFileIfSame), `refused` when some entry stayed because goes did not
  // hold for it (what it did hold for went), else the first errno value met.
  static CleanResult DeleteTreeIfSame(std::string path,
                                      const std::function<bool(const std::string& path, const struct stat&)>& goes,
                                      const CleanResult& refused);
  // Removes a tree without ever following a symbolic link: a link is removed
  // itself, at the top and inside. Never enters another mount: a folder
  // that is the root of a mount (the top one included) stays with all it
  // holds, is logged, and counts as an EXDEV failure. Goes on past entries
  // that cannot be removed; 0 when nothing remains, else the first errno
  // value met.
  static int DeleteSpecailDir(std::string path);
  // Whether the entry at path and everything below it belong to uid, read
  // without following a link (a link counts as an entry of its owner), as
  // DeleteFile reaches it. False for a missing or unreadable entry, a tree
  // holding another mount, or one more than kOwnershipDepth folders deep.
  // With closedToOthers, also that nobody else can change the tree while
  // it is deleted: no folder of it is writable by group or others, and the
  // folder holding it is root's or uid's and either closed to them or sticky.
  static constexpr int kOwnershipDepth = 64;
  static bool IsTreeOwnedBy(std::string path, uid_t uid, bool closedToOthers);
  // GetFileDirPhycicalSize with the folder reached as DeleteFile reaches it:
  // in a root process never through a link anywhere on its path.
  static long long GetFileDirPhycicalSizeNoLinks(std::string folder);
  // Copies the source's bytes to the destination, replacing it. 0 or errno.
  static int CopyFile(std::string source, std::string destination);
  static int RenameFile(std::string source, std::string destination);
  static unsigned int SwapInt32Data(unsigned int value);
  // True for a path in a protected location or naming an application bundle:
  // the home's protected folders (platform::ProtectedHomeFolders) and a photo
  // library in its pictures folders, the system's own folders, the kernel's
  // swap files, and every other user's home (platform::OtherUsersHomes for
  // the acting user and HomeDir()). Each location is that folder and what
  // lies inside it, never a longer name. A path that is not absolute or
  // steps with "." or ".." counts as protected.
  static bool IsIngoreFile(std::string path);
  // The same test for a search the user started on a disk the desktop
  // mounted for them (userDisk: a mount root directly in one of
  // platform::UserMediaFolders, such as /media/alex/STICK): inside it the
  // system's folders that hold mounts (/media, /run) protect nothing, as
  // they protect nothing inside the user's home; every other rule holds.
  // With an empty userDisk, IsIngoreFile.
  static bool IsIngoreFileWithin(std::string path, const std::string& userDisk);
  // Reads the kernel's swap list (/proc/swaps under the system root) and
  // the other users' homes into the protected locations again: a whole-disk
  // scan does at its start, so a swap file made, or a user added, since the
  // list was built is protected too.
  static void RereadSwapFilesAndHomes();

  // Whether a disk image file is plain, uncompressed and writable, judged by
  // its bytes: not encrypted, not a sparse image, and either raw data
  // without a trailer or a UDIF image (512-byte "koly" trailer) whose block
  // tables hold only raw and zero-filled chunks; and the file may be
  // written by this process. False for anything unreadable or malformed.
  static bool DMGFileIsMirrorFile(std::string path);
  // The same question put to the system's image description ("hdiutil
  // imageinfo -plist"): true when it names the read/write format "UDRW".
  // False when the tool is missing (as on Linux), fails or answers
  // something else.
  static bool CheckDmgFileIsMirrirFile(std::string path);
};
