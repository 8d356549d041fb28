// Duplicate finder (first-level type 5): the groups of files with identical
// content under a folder the user chose. Each group is reported in ascending
// order of its MD5 text: first the file that stays (nFlag 0), then its copies
// (nFlag 1), each with the bytes deleting it frees as its size: the blocks
// it holds, 0 for a file that has other hard links or whose blocks another
// file shares, with the reason among its flag's kFreed* bits (DupRole reads
// the role; kDupFlagInUse marks a member a running program holds, which is
// never the file that stays while another member is free). One device and
// inode is one file, listed by
// the path met first (CDupContentGrouper); empty files are never grouped.
// Content is confirmed byte for byte, never by a digest alone.
// The walk takes only the scanning user's own files and leaves out hidden
// entries, working trees, package managers' folders, the Trash and caches
// below the chosen folder (CDupWalkScope).
// Deletes a selected item in the calling process, one attempt, only while
// this process holds its group (its own scan's, or one handed over), after
// re-reading it unchanged (or finding it, on a local disk, untouched since
// the walk saw it: DupMemberAsScanned) and, unless the user chose its whole
// group, while another member of its group still holds the same bytes.
#pragma once

#include <sys/stat.h>

#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BrevoxCore/DeleteRule.h"
#include "FileScanner.h"
#include "scan/DupContentGrouper.h"
#include "scan/DupFileTable.h"
#include "scan/DupMoveAside.h"
#include "util/FileInUse.h"

class CDuplicateFile : public CFileScanner {
 public:
  CDuplicateFile();
  ~CDuplicateFile() override;

  // 0 when the file was deleted; CLEAN_RESULT_NOT_FOUND when nothing is at
  // its path any more; CLEAN_RESULT_WRONG_ITEM for an item of another
  // feature or without a role of 0 or 1 (DupRole); CLEAN_RESULT_NOT_REGULAR_FILE
  // when the path is now a folder, a link or anything but a regular file;
  // CLEAN_RESULT_IN_USE while a running program holds it (CheckNotInUse);
  // CLEAN_RESULT_NO_DUPLICATE_GROUP
  // when this process holds no group for the path (no scan of this process
  // reported it, none was handed over); CLEAN_RESULT_CHANGED when the file
  // no longer matches the scan or no other member of its group holds its
  // bytes any more; CLEAN_RESULT_SAME_FILE_AS_KEPT when that other member
  // proved to be the copy itself under another name; CLEAN_RESULT_WAITS_ASIDE
  // when the copy could be neither deleted nor moved back; else the errno
  // value of the step that failed: the file or the member that could hold
  // its bytes could not be opened or read, the move could not be recorded,
  // the copy could not be moved aside or deleted (DupDelete.h). With how.group kWholeGroupConfirmed
  // (the user chose to delete the whole group) no other member need hold
  // the bytes. how.as is not used: this scanner always cleans in-process.
  CleanResult Clean(const ST_ItemInfo& item, const CleanOptions& how) override;
  // The moves aside of a run's copies are recorded in batches
  // (CDupAsideRun); what earlier cleans left aside is put back once, here,
  // instead of at every copy's clean.
  void BeginCleanRun(const std::vector<std::string>& paths) override;
  void EndCleanRun() override;
  // Walks the folder, finds the groups and reports them: 0, also when
  // stopped; kScanFailed (logged as an error) when the folder is not a plain
  // absolute path, cannot be read or the grouping failed, with no group
  // reported; an ENScanFolderRefusal value when the folder lies in a place
  // the scans never search. Puts back first any copy an earlier clean left
  // moved aside (DupMoveAside.h).
  int DoScan(std::string folder) override;

  static constexpr int kScanFailed = -1;  // as a scan that threw (DoScanGuarded)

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
  // For tests: see CDupContentGrouper::SetStageHook (a hook that throws
  // fails the grouping).
  void SetGroupingStageHook(std::function<void(EDupStage)> hook) { m_stageHook = std::move(hook); }
  // For tests: see CDupContentGrouper::SetDigestWhileComparingFrom.
  void SetDigestWhileComparingFrom(off_t bytes) { m_digestWhileComparingFrom = bytes; }

 private:
  // What the grouping learnt of a member through its open descriptor
  // (CheckGroup), so the report need not look its path up for it again.
  enum MemberCheck : uint8_t {
    kMemberChecked = 1,       // the bits below answer; else the report asks by path
    kMemberInUse = 2,         // a running program holds it, or a database its log
    kMemberSharesBlocks = 4,  // another file shares its blocks
  };
  void CheckGroup(const std::vector<DupOpenMember>& members);
  void ReportGroup(const std::string& digest, std::list<uint32_t>& members, const brevox::ActingUser& user,
                   CFileInUse& inUse);
  void SendItem(ENSecondLevelScanType kind, ST_BaseData* data);

  // From the MD5 text to each group's members (indices into m_files, in the
  // order met). A multimap: two different contents can share a digest, and
  // they are then two groups.
  std::multimap<std::string, std::list<uint32_t>> m_mapMd5Files;
  // Set by Stop(false) on another thread; never cleared.
  std::atomic<bool> m_bCancel{false};
  CDupFileTable m_files;  // every regular file walked, during one scan
  // Per file of m_files, MemberCheck bits; each worker writes only the
  // files of its own groups, the report reads them after the grouping.
  std::vector<uint8_t> m_memberChecks;
  // The searched folder's device and whether its file system can share
  // blocks between files, read once per scan from a descriptor held open
  // for the scan (so no other file system takes the device number).
  dev_t m_rootDev = 0;
  bool m_rootCanShare = false;
  DupBlockHash m_blockHash = DupXxh3Hash;
  unsigned m_groupingThreads = 0;
  std::function<void(EDupStage)> m_stageHook;
  off_t m_digestWhileComparingFrom = CDupContentGrouper::kDigestWhileComparingFrom;
  std::string m_root;      // the folder being searched, normalised
  int64_t m_scanStartNs = 0;  // when this scan began, by the system's clock (DupReportedGroup)
  bool m_bFailed = false;  // this scan could not be completed
  int m_refusal = 0;       // why the chosen folder was not searched (ENScanFolderRefusal), else 0
  // What running programs hold, for the copies this scanner deletes (the
  // clean thread's).
  CFileInUse m_inUse;
  // The clean run under way (the clean thread's); null outside one.
  std::unique_ptr<CDupAsideRun> m_run;
};
