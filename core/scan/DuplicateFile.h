// Duplicate finder (first-level type 5): the groups of files with identical
// content under a folder the user chose. Each group is reported in ascending
// order of its MD5 text: first the file that stays (nFlag 0), then its copies
// (nFlag 1), each with the bytes deleting it frees as its size (0 for a file
// that has other hard links). Hard links are one file, listed by the path
// met first (CDupFileTable). Content is confirmed byte for byte, never by a
// digest alone.
// Deletes a selected item in the calling process, one attempt, only after
// re-reading it (and the group's kept file) unchanged.
#pragma once

#include <sys/stat.h>

#include <atomic>
#include <list>
#include <map>
#include <string>

#include "FileScanner.h"
#include "scan/DupContentGrouper.h"
#include "scan/DupFileTable.h"

class CDuplicateFile : public CFileScanner {
 public:
  CDuplicateFile();
  ~CDuplicateFile() override;

  // 0 when the file was deleted or is already gone; kCleanWrongItem for an
  // item of another feature or without a flag of 0 or 1; kCleanRefusedTarget
  // when the path is now a folder, a link or anything but a regular file;
  // kCleanContentChanged when the file (or, for a copy, the group's kept
  // file) no longer matches the scan; else the errno value of the failed
  // deletion. bRoot is not used: this scanner always cleans in-process.
  int Clean(void* item, bool bRoot) override;
  // Always 0: walks the folder, finds the groups and reports them.
  int DoScan(std::string folder) override;

  // The walking and grouping step: false when the folder is protected or not
  // a plain absolute path, or the scan was stopped; else true.
  bool GetDuplicateFile(std::string folder);
  // The reporting step; true (not used).
  bool JudgeDuplicateFile();
  // True when a is older than b: earlier last access, then earlier
  // modification, then earlier status change, in whole seconds.
  static bool CompareStat(struct stat a, struct stat b);
  // Empties the groups and the walked files.
  void Release();

  // For tests: the hash that buckets blocks before their bytes are compared.
  void SetBlockHash(DupBlockHash hash) { m_blockHash = hash; }
  // For tests: the grouping's worker threads (0: DupWorkerThreads of the
  // folder, 1: the scanning thread alone).
  void SetGroupingThreads(unsigned threads) { m_groupingThreads = threads; }

 private:
  void ReportGroup(const std::string& digest, std::list<uint32_t>& members);
  void SendItem(ENSecondLevelScanType kind, ST_BaseData* data);

  // From the MD5 text to each group's members (indices into m_files, in the
  // order met). A multimap: two different contents can share a digest, and
  // they are then two groups.
  std::multimap<std::string, std::list<uint32_t>> m_mapMd5Files;
  // Set by Stop(false) on another thread; never cleared.
  std::atomic<bool> m_bCancel{false};
  CDupFileTable m_files;  // every regular file walked, during one scan
  DupBlockHash m_blockHash = DupXxh3Hash;
  unsigned m_groupingThreads = 0;
};
