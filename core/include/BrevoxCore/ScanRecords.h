// Records of found items. They are defined inline here because both sides of
// the library boundary make, copy and free them: the engine's scanners, the
// task server and the user interface each compile this code themselves.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "ScanTypes.h"

// One iOS device backup; owned by its ST_BaseData.
struct ST_BackupData {
  std::string strProductType;
  std::string strSerialNumber;
  std::string strProductVersion;
  bool bIsEncrypted = false;
  int32_t nBackupDate = 0;  // Unix seconds
};

// Two times in Unix seconds, and for a large file what deleting it frees;
// owned by its ST_BaseData. Copied as a whole wherever a record is carried.
struct ST_TimeData {
  int64_t llBirthTime = 0;    // creation time of an application bundle
  // Last use of an application; modification of a large file or of a
  // junk item of the Downloads folder.
  int64_t llLastUseTime = 0;
  // Large files only: bytes deleting this name gives back to the disk, its
  // allocated blocks (st_blocks * 512; far below llSize for a sparse file),
  // or 0 when the file has other names, which keep it. A large file has no
  // birth time, so the codec carries this in the birth slot.
  int64_t llFreedSize = 0;
};

// One file or folder an uninstall of an application takes.
struct ST_AppFile {
  std::string strPath;
  int64_t llSize = 0;  // bytes it holds on the disk (allocated blocks), a file's as a folder's
  bool bIsDir = false;
};

// What an application scan found for one application, so that the user can
// see what its uninstall takes; owned by its ST_BaseData.
struct ST_AppFiles {
  // The lower-cased bundle identifier ("id:" before it), else the name
  // ("name:" before it): the copies of one application share it.
  std::string strAppKey;
  // The bundle first, then the leftovers in the order the uninstall deletes
  // them. Every copy of an application lists the leftovers (the last copy
  // to go takes them), though only one copy counts them in its llSize.
  std::vector<ST_AppFile> vecFiles;
};

// The data of one found object. Owns its two sub-records; copies get their
// own duplicates so that no two records ever share one.
struct ST_BaseData {
  std::string strId;
  std::string strName;
  std::string strPath;
  // The item's picture: an image file's path; for an AppImage the Icon value
  // of its own desktop entry (an icon theme's name or a path); may be empty.
  std::string strIconPath;
  int64_t llSize = 0;  // bytes
  int32_t nCount = 0;
  int32_t nFlag = 0;
  bool bIsDir = false;
  ST_BackupData* pBackupData = nullptr;  // owned
  ST_TimeData* pTimeData = nullptr;      // owned
  ST_AppFiles* pAppFiles = nullptr;      // owned; application items only

  ST_BaseData() = default;
  ~ST_BaseData() {
    delete pBackupData;
    delete pTimeData;
    delete pAppFiles;
  }
  ST_BaseData(const ST_BaseData& other)
      : strId(other.strId),
        strName(other.strName),
        strPath(other.strPath),
        strIconPath(other.strIconPath),
        llSize(other.llSize),
        nCount(other.nCount),
        nFlag(other.nFlag),
        bIsDir(other.bIsDir),
        pBackupData(other.pBackupData ? new ST_BackupData(*other.pBackupData) : nullptr),
        pTimeData(other.pTimeData ? new ST_TimeData(*other.pTimeData) : nullptr),
        pAppFiles(other.pAppFiles ? new ST_AppFiles(*other.pAppFiles) : nullptr) {}
  ST_BaseData& operator=(const ST_BaseData& other) {
    if (this == &other) return *this;
    // Copy the sub-records first so a failed allocation leaves *this intact.
    ST_BackupData* backup = other.pBackupData ? new ST_BackupData(*other.pBackupData) : nullptr;
    ST_TimeData* times = other.pTimeData ? new ST_TimeData(*other.pTimeData) : nullptr;
    ST_AppFiles* files = other.pAppFiles ? new ST_AppFiles(*other.pAppFiles) : nullptr;
    delete pBackupData;
    delete pTimeData;
    delete pAppFiles;
    pBackupData = backup;
    pTimeData = times;
    pAppFiles = files;
    strId = other.strId;
    strName = other.strName;
    strPath = other.strPath;
    strIconPath = other.strIconPath;
    llSize = other.llSize;
    nCount = other.nCount;
    nFlag = other.nFlag;
    bIsDir = other.bIsDir;
    return *this;
  }
};

// Duplicate items (first level 5): nFlag is 0 for a group's kept file and 1
// for a copy. Within a process the user's answer to delete a whole group
// travels as CleanOptions::group (CleanOptions.h), never in the record.
// Where an item is handed to a clean in another process as text (the
// probe's ITEM lines: brevox-probe clean 5), this bit of its flag carries
// that answer; the cleaning program turns it into CleanOptions::group.
inline constexpr int32_t kDupFlagWholeGroupConfirmed = 0x100;
// Set by the scan on a member of a group that a running program held open
// when the group was reported, or that is an SQLite database with its
// write-ahead log or journal beside it: never the file that stays while
// another member is free, and never ticked for the user (its clean is
// refused while it is still held: CLEAN_RESULT_IN_USE).
inline constexpr int32_t kDupFlagInUse = 0x200;

// Junk, large-file and duplicate items: why the item's size (what deleting
// it frees) leaves out blocks it holds, bits of nFlag beside the kind's own,
// for the row's tool tip. Set by the scan.
// Files with names the listing does not hold, which keep them on the disk.
inline constexpr int32_t kFreedKeptByOtherNames = 0x10000;
// Files whose blocks other files share (copies made with reflink,
// snapshots): deleting them frees none of those blocks.
inline constexpr int32_t kFreedSharedBlocks = 0x20000;
// Files another item of the listing counts, by another of their names.
inline constexpr int32_t kFreedCountedElsewhere = 0x40000;
inline constexpr int32_t kFreedNotes = kFreedKeptByOtherNames | kFreedSharedBlocks | kFreedCountedElsewhere;
// Large files whose extents the file system stores compressed (btrfs
// mounted with compress=): they hold fewer blocks than their status counts,
// so deleting one frees less than its size says, by an amount the file
// system does not tell. Unlike the notes above it leaves the size as
// counted: the size is what may be freed at most. Set by the large-file
// scan only (it never travels through the task server).
inline constexpr int32_t kFreedAtMostCompressed = 0x80000;

// A duplicate item's role: 0 for the kept file, 1 for a copy.
inline int32_t DupRole(int32_t flag) {
  return flag & ~(kDupFlagWholeGroupConfirmed | kDupFlagInUse | kFreedNotes);
}

// Privacy items of a database's kind (third level 2018 Safari, 2019 Google
// Chrome, 2025 Messages), whose nFlag is otherwise unused: bits of the
// kind's state, which the page shows as the row's tool tip.
// The scan sets this one when it found the database but could not read it
// (another program holds it locked, or the file is damaged); nCount is
// then 0. The kind is listed all the same, so that it can be erased.
inline constexpr int32_t kPrivacyFlagUnreadable = 0x1;
// The program sets this one on a kind whose last erase did not finish, as
// the engine recorded it (BrevoxCore/EraseKinds.h); a scan never sets it.
inline constexpr int32_t kPrivacyFlagEraseUnfinished = 0x2;
// Wi-Fi items (third level 2020, 2021): the network is a NetworkManager
// connection and strId its UUID; without the bit, strId is the network's
// key in the airport preferences. Set by the scan that found it, and by the
// task server on the item it cleans once its own check found that
// connection (the bit does not travel with a clean request).
inline constexpr int32_t kPrivacyFlagNetworkManager = 0x4;
// Google Chrome's HTML5 storage item (2019/3001) carries this one when the
// scan ran while Chrome did: the item counts the cache folders alone (the
// local storage Chrome holds in use was not read), and its erase takes the
// cache folders alone.
inline constexpr int32_t kPrivacyFlagCachesOnly = 0x8;

// Large-file items (first level 6): nFlag carries this bit when the file is
// not the scanning user's to delete: another user owns it (for root, anyone
// but root), whatever its folder allows, or its folder is not writable and
// searchable for the user. The page lists it unticked and not selectable,
// and counts it in nothing that can be deleted; its clean is refused.
inline constexpr int32_t kLargeFlagNotUsersToDelete = 0x1;

// Junk items (first level 0): nFlag carries this bit when the entry lies in
// the home the scan serves and is not that home's user's: another user owns
// it, root included (a folder `sudo pip` left in ~/.cache), whatever the
// folder's rights allow (the owner's part of brevox::DeleteRefusal). Set by
// the scan, with or without the task server (it travels in the server's
// records). The page lists it greyed and never ticked, and counts it in
// nothing that can be deleted; its clean is refused
// (CLEAN_RESULT_NOT_USERS_FILE).
inline constexpr int32_t kJunkFlagNotUsersFile = 0x1;

// What a scan saw of a regular file it listed (a large file, a download):
// the identity a clean of that file checks, so that a file moved onto the
// listed path since is not deleted in its place. Handed from the process
// that scanned to one that cleans (IBrevoxMgr::AdoptListedFile).
struct ST_ListedFile {
  std::string strPath;
  uint64_t llDevice = 0;
  uint64_t llInode = 0;
  int64_t llLength = 0;    // bytes
  int64_t llModified = 0;  // modification time, Unix seconds
};

// One found item. It does not own pData: whoever made the record owns its
// ST_BaseData (a scanner's local record, or the interface's heap copy).
struct ST_ItemInfo {
  ENFirstLevelScanType nFirstType = static_cast<ENFirstLevelScanType>(0);
  ENSecondLevelScanType nSecondType = static_cast<ENSecondLevelScanType>(0);
  ENThirdLevelScanType nThirdType = THIRD_SCAN_NONE;
  ENFourthLevelScanType nFourthType = FOURTH_SCAN_NONE;
  ST_BaseData* pData = nullptr;

  // For scanners that reuse one record for many items: resets the two lower
  // levels and frees the data, if any.
  void Release() {
    nThirdType = THIRD_SCAN_NONE;
    nFourthType = FOURTH_SCAN_NONE;
    if (pData) {
      delete pData;
      pData = nullptr;
    }
  }
};

// Frees a record made with new together with its data made with new, as the
// interface's deep copies are: the data (with what it owns), then the record.
struct ST_ItemInfoDeleter {
  void operator()(ST_ItemInfo* item) const {
    if (item) {
      delete item->pData;
      delete item;
    }
  }
};
using ST_ItemInfoPtr = std::unique_ptr<ST_ItemInfo, ST_ItemInfoDeleter>;
