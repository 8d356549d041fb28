// Large-file scanner (first-level type 6): walks the disk breadth first from
// the system root and reports every regular file that holds 50 MiB or more
// of the disk (its allocated blocks, whatever its length) with its kind,
// length, modification time and what deleting it frees; a file with several
// names once, by the first name met, freeing nothing. Protected locations,
// application bundles and the mount points of other file systems (all but
// the root's and the home's local ones) are announced as progress but never
// entered; a protected file (a swap file) is never reported; links are never
// followed; nor are the other users' homes entered. A file the scanning
// user may not delete (another user's, or one its folder keeps from the
// user: brevox::DeleteRefusal, see kLargeFlagNotUsersToDelete)
// is reported with that flag, a file stored compressed with
// kFreedAtMostCompressed. Deletes a selected file in the calling process,
// one attempt, only while it is the very file the scan listed (CListedFiles)
// and the user's to delete.
#pragma once

#include <atomic>
#include <string>

#include "FileScanner.h"
#include "util/FileInUse.h"

class CLargeFileScan : public CFileScanner {
 public:
  static constexpr long long kLargeFileMinBytes = ::kLargeFileMinBytes;  // BrevoxCore/ScanTypes.h

  CLargeFileScan();
  ~CLargeFileScan() override;

  // 0 when the file was deleted; CLEAN_RESULT_NOT_FOUND when nothing is at
  // its path any more; CLEAN_RESULT_WRONG_ITEM for an item of another
  // feature; CLEAN_RESULT_NOT_REGULAR_FILE when the path is now a folder, a
  // link or anything but a regular file; CLEAN_RESULT_IN_USE while a running
  // program holds it (CheckNotInUse); CLEAN_RESULT_CHANGED when
  // it is not the file a scan of this process listed there (written since,
  // another file moved onto its name, or no scan here listed it and none
  // was handed over); CLEAN_RESULT_NOT_USERS_FILE for another user's file
  // (root's own files only, for root), whatever its folder allows; EACCES
  // when its folder keeps it from the user; else the errno value of the
  // failed deletion. how.as is not used: this scanner always cleans
  // in-process.
  CleanResult Clean(const ST_ItemInfo& item, const CleanOptions& how) override;
  // Always 0, also when stopped. The path is not used: the walk starts at
  // the system root.
  int DoScan(std::string path) override;

 private:
  // Set by Stop(false) on another thread; never cleared, so a second scan of
  // a stopped scanner returns at once.
  std::atomic<bool> m_bCancel{false};
  // What running programs hold, for the files this scanner deletes (the
  // clean thread's).
  CFileInUse m_inUse;
};
