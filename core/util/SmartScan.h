// CSmartScan: the single-threaded folder walker of the junk, plug-in, Mail
// and Photos scanners. A scanner registers root folders (ranges with a depth
// limit), ties roots to sub-type numbers, registers folders to skip and
// walks; every entry goes to the scanner's ISmartScanCallback, whose answer
// decides whether a folder is entered. A folder that is the root of another
// mount is passed over, unreported.
//
// Paths keep the case the file system gives them: they are opened and
// reported as registered and listed. Lower-cased copies serve only for
// comparisons (range nesting, sub-type lookup, skipped folders, suffixes).
#pragma once

#include <sys/stat.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <platform/FileSystemIdentity.h>
#include <platform/PosixHandles.h>

#include "util/CountedFiles.h"
#include "util/FolderSizePool.h"
#include "util/FolderWalk.h"

// Receiver of walked entries. data points at an ST_BaseData valid only for
// the call. Return true to have the walker enter a folder (ignored for files).
//
// Sizes: an entry comes with what it holds on the disk (a file's allocated
// bytes; a folder's tree for a folder of a typed range when sizes are
// wanted, else 0), each file once within it; its tally (EntrySize) lets the
// scanner count a file with names in several reported entries once.
class ISmartScanCallback {
 public:
  virtual bool OnSmartScanCallback(int subType, void* data) = 0;

 protected:
  ~ISmartScanCallback() = default;
};

struct ST_ScanRangeItem {
  std::string strPath;  // normalised root folder, without trailing slash
  int nLevel = -1;      // -1 unlimited; else entries down to nLevel folders below the root
  ST_ScanRangeItem() = default;
  ST_ScanRangeItem(std::string path, int level) : strPath(std::move(path)), nLevel(level) {}
};

struct ST_BaseData;

// How a scanner running as root has one range reached: the file-system
// identity the range is read with (held while it is walked) and its root
// folder, opened under that identity. A range without a folder is left out.
struct SmartScanRange {
  std::unique_ptr<platform::ScopedFileSystemIds> identity;
  UniqueFd folder;
};
using SmartScanRangeOpener = std::function<SmartScanRange(const std::string& root)>;

class CSmartScan {
 public:
  CSmartScan();
  // noDirSize: do not compute folder sizes (the plug-in scanner's choice).
  explicit CSmartScan(bool noDirSize);
  ~CSmartScan();
  CSmartScan(const CSmartScan&) = delete;
  CSmartScan& operator=(const CSmartScan&) = delete;

  void SetCallback(ISmartScanCallback* callback);
  // The owning scanner's flag; set from another thread, read between entries.
  void SetCanclePtr(std::atomic<bool>* cancel);
  bool IsCancle() const;

  // Registers a range whose entries resolve to subType (and the root itself
  // as a root of that sub-type, even when the range is refused as nested).
  bool AddScanDir(std::string path, int subType, int level);
  // Registers a range without a sub-type.
  bool OnlyAddScanDir(std::string path, int level);
  // Registers a folder to skip: that folder and what lies inside it, its
  // path compared ignoring case by whole components (never a longer name).
  bool AddIgnoreDir(std::string path);
  // Replaces how range roots are opened (by default by their path, without
  // following a link at the root when the process is root).
  void SetRangeOpener(SmartScanRangeOpener opener) { m_rangeOpener = std::move(opener); }
  // What the entry being handed to the callback holds (its llSize is the
  // tally's total). Valid during the call only.
  const folder_size::Tally& EntrySize() const { return m_entrySize; }
  // The status of the entry being handed to the callback, read without
  // following a link; null for a folder. Valid during the call only.
  const struct stat* EntryStatus() const { return m_entryStatus; }
  // The open folder that holds the entry being handed to the callback (its
  // name is the last part of the entry's path); -1 outside the call.
  int EntryFolder() const { return m_entryFolder; }

  // Walks every range; true when all were walked, false when there was
  // nothing to walk or the walk was cancelled (also during the last range).
  bool Scan();

  // For tests and reports.
  const std::vector<ST_ScanRangeItem>& GetScanRanges() const { return m_vecScanRange; }
  int ParseFileSubType(const std::string& folder) const;

 private:
  bool AddScanDirImp(std::string path, int subType, int level, bool typed);
  void ScanDir(const ST_ScanRangeItem& range, int depth);
  bool ScanDirAt(folder_walk::FolderChain& chain, const std::string& folder, int level, int depth);
  // Sub-type of a disk image (a regular file only: a FIFO, socket or device
  // named "x.dmg" is none), and a typed folder's size (read below the
  // walked folder's descriptor, never through a link).
  // isRegular: whether the entry's own status says regular file.
  // *size: what a typed folder holds, counted here unless a pool counted it
  // already (counted).
  void CheckScanFile(int folderFd, const char* name, ST_BaseData* data, int* subType, bool isRegular,
                     folder_size::Tally* size, bool counted) const;
  // The pool that counts a typed folder's sub-folders ahead of their
  // entries, started on first use within the range being walked (so its
  // threads read with the range's identity) and ended with the range; null
  // when sizes are not wanted or the range is walked by one thread.
  CFolderSizePool* SizePool(const std::string& folder);
  bool IsIgnored(const std::string& lowerPath) const;

  std::atomic<bool>* m_pCancle = nullptr;
  std::map<int, std::vector<std::string>> m_mapTypeRoots;  // lower-cased, shortest first
  std::vector<ST_ScanRangeItem> m_vecScanRange;
  ISmartScanCallback* m_fn = nullptr;  // not owned
  std::vector<std::string> m_vecIgnoreDir;  // lower-cased
  bool m_bNoDirSize = false;
  SmartScanRangeOpener m_rangeOpener;
  std::unique_ptr<CFolderSizePool> m_sizePool;
  bool m_sizePoolTried = false;  // within the current range
  folder_size::Tally m_entrySize;  // of the entry being reported
  const struct stat* m_entryStatus = nullptr;  // of the file being reported
  int m_entryFolder = -1;  // holding the entry being reported
};
