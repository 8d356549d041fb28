#include "scan/DuplicateFile.h"

#include <fcntl.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <platform/PosixHandles.h>

#include "BrevoxCore/DeleteRule.h"
#include "BrevoxCore/ScanRecords.h"
#include "ZxLib.h"
#include "scan/DupAsideRecord.h"
#include "scan/DupCleanGuard.h"
#include "scan/DupDelete.h"
#include "scan/DupMoveAside.h"
#include "scan/DupWalkScope.h"
#include "scan/LargeFileCleanCheck.h"
#include "scan/LargeFileWalker.h"
#include "scan/ParallelFolderWalker.h"
#include "util/WalkThreads.h"
#include "util/CheckFile.h"
#include "util/CountedFiles.h"
#include "util/SharedBlocks.h"
#include "util/SystemUtil.h"

namespace {

// "/a//b/" -> "/a/b": one spelling per folder, so that the protected-location
// prefix tests see every path the way they are written.
std::string NormaliseFolder(const std::string& folder) {
  std::string out;
  for (char c : folder)
    if (c != '/' || out.empty() || out.back() != '/') out.push_back(c);
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

// Collects the walked files and announces each one, on the scanning thread;
// what the walk takes in is the scope's to say.
class CDupWalkCollector : public IFolderQueueVisitor {
 public:
  CDupWalkCollector(CFileScanner& scanner, CDupFileTable& files, const CDupWalkScope& scope)
      : m_scanner(scanner), m_files(files), m_scope(scope) {}

  bool OnListing(size_t folderSeq, const std::string& folder, const std::vector<ListedName>& entries) override {
    return !m_scope.PassesOverListed(folderSeq, folder, entries);
  }
  bool OnFolder(const std::string& path) override { return m_scope.EntersFolder(path); }

  void OnFile(size_t folderSeq, const std::string& folder, const char* name, const struct stat& st) override {
    m_nextSeq = std::max(m_nextSeq, folderSeq + 1);
    // A copy an unfinished clean left aside, hidden: put back once the
    // walk is over, should a record name it (PutBackCopiesMetInWalk).
    if (IsDupAsideName(name))
      m_asideMet.push_back({folder.size() > 1 ? folder.substr(0, folder.size() - 1) : folder, name, st});
    Take(folderSeq, folder, name, st);
  }

  // The entries of the aside form the walk met.
  const std::vector<DupEntryMet>& AsideMet() const { return m_asideMet; }
  // Takes a copy put back under its own name after the walk, as the walk
  // would have taken it there.
  void TakePutBack(const DupEntryMet& back) {
    Take(m_nextSeq++, back.folder == "/" ? back.folder : back.folder + "/", back.name.c_str(), back.st);
  }

 private:
  void Take(size_t folderSeq, const std::string& folder, const char* name, const struct stat& st) {
    if (!m_scope.TakesFile(folder, name, st)) return;
    m_files.Add(folderSeq, folder, name, st);
    ST_BaseData data;
    data.strPath = folder + name;
    ST_ItemInfo item;
    item.nFirstType = FIRST_SCAN_DUPLICATES;
    item.nSecondType = SECOND_SCAN_NONE;
    item.pData = &data;
    m_scanner.SendCallback(CALLBACK_SCAN_ITEM, 0, FIRST_SCAN_DUPLICATES, &item);
  }

  CFileScanner& m_scanner;
  CDupFileTable& m_files;
  const CDupWalkScope& m_scope;
  std::vector<DupEntryMet> m_asideMet;
  size_t m_nextSeq = 0;  // a folder sequence number no listing used
};

}  // namespace

CDuplicateFile::CDuplicateFile() = default;

CDuplicateFile::~CDuplicateFile() { Release(); }

int CDuplicateFile::DoScan(std::string folder) {
  if (folder.empty()) {
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] the directory is empty.");
    return 0;
  }
  SetCanclePtr(&m_bCancel);
  Release();
  // This scan's report replaces the last one's as a whole: the results that
  // named those files are gone from the interface.
  CDupKeptFiles::GetInstance().Clear();
  m_bFailed = false;
  m_refusal = 0;
  struct timespec now;
  ::clock_gettime(CLOCK_REALTIME, &now);
  m_scanStartNs = DupTimeNs(now);
  // A copy an earlier clean moved aside and did not see through (the
  // process was killed or the power lost between its steps) is back under
  // its name before anything is looked at.
  PutBackCopiesMovedAside();
  if (GetDuplicateFile(folder)) JudgeDuplicateFile();
  Release();
  if (m_refusal != 0) return m_refusal;
  // A stop the user asked for is no failure, whatever else went wrong.
  if (m_bFailed && !IsCancle()) {
    ZXLOG_ERROR("[SCANTYPE:kDuplicateFile] the scan of %s could not be completed.", folder.c_str());
    return kScanFailed;
  }
  return 0;
}

bool CDuplicateFile::GetDuplicateFile(std::string folder) {
  // A relative text or one with "." or ".." parts could lead into a
  // protected location that the prefix tests below would not recognise.
  if (!IsAbsoluteWithoutDots(folder)) {
    ZXLOG_ERROR("[SCANTYPE:kDuplicateFile] not a plain absolute folder, nothing searched: %s", folder.c_str());
    m_bFailed = true;
    return false;
  }
  folder = NormaliseFolder(folder);
  const CDupWalkScope scope(folder);
  if (!scope.SearchesRoot()) {
    // Told to the user as such, never as a scan that found nothing.
    m_refusal = scope.RootRefusal();
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] the folder lies in a place never searched (%d): %s", m_refusal,
               folder.c_str());
    return false;
  }

  // The chosen folder itself must be readable: a folder that is gone or
  // cannot be listed is a failed scan, not one that found nothing. Held
  // open until the grouping is done: its file system, which holds every
  // file the walk takes (it enters no other mount), keeps its device number
  // meanwhile, so whether it can share blocks is asked once.
  const UniqueFd rootFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  struct stat rootSt;
  if (!rootFd.valid() || ::fstat(rootFd.get(), &rootSt) != 0) {
    ZXLOG_ERROR("[SCANTYPE:kDuplicateFile] the folder cannot be read (%s): %s", std::strerror(errno), folder.c_str());
    m_bFailed = true;
    return false;
  }
  m_root = folder;
  m_rootDev = rootSt.st_dev;
  m_rootCanShare = shared_blocks::FileSystemCanShare(rootFd.get());

  CDupWalkCollector collector(*this, m_files, scope);
  // Folders are listed by several threads (one on a spinning disk); the
  // collector still sees every entry on this thread, in the serial order.
  CParallelFolderWalker walker([this] { return IsCancle(); }, WalkThreadCount(folder));
  walker.StopAtMountRoots(true);  // a copy's delete never reaches into another mount
  if (!walker.Walk(folder, collector)) return false;
  // A copy left aside in a folder renamed since (its record's path names
  // no folder, or another one) is put back where the walk met it.
  for (const DupEntryMet& back : PutBackCopiesMetInWalk(folder, collector.AsideMet())) collector.TakePutBack(back);

  std::vector<DupGroup> groups;
  // The grouping's workers call the cancel test too; it only reads atomics.
  const unsigned threads = m_groupingThreads ? m_groupingThreads : DupWorkerThreads(folder);
  CDupContentGrouper grouper(m_files, [this] { return IsCancle(); }, m_blockHash, threads);
  if (m_stageHook) grouper.SetStageHook(m_stageHook);
  grouper.SetDigestWhileComparingFrom(m_digestWhileComparingFrom);
  m_memberChecks.assign(m_files.Size(), 0);
  grouper.SetGroupHook([this](const std::vector<DupOpenMember>& members) { CheckGroup(members); });
  const EDupGrouping grouping = grouper.Run(&groups);
  if (grouping != EDupGrouping::kFinished) {
    m_bFailed = grouping == EDupGrouping::kFailed;
    return false;
  }
  // Groups that share a digest are reported in the order their first
  // members were met (a multimap keeps equal keys in insertion order).
  std::sort(groups.begin(), groups.end(),
            [](const DupGroup& a, const DupGroup& b) { return a.members.front() < b.members.front(); });
  for (DupGroup& g : groups)
    m_mapMd5Files.emplace(std::move(g.digest), std::list<uint32_t>(g.members.begin(), g.members.end()));
  return true;
}

// On a grouping worker's thread, with the members' descriptors open: what
// CFileInUse::Of would say of each but for an editor's lock (the lease and a
// database's log; where the kernel grants no lease, the report asks /proc;
// the locks the report asks, a folder listing each) and whether another file shares its blocks.
void CDuplicateFile::CheckGroup(const std::vector<DupOpenMember>& members) {
  // Its files hold the same bytes: whether they are an SQLite database is
  // read once for the group.
  std::optional<bool> database;
  for (const DupOpenMember& member : members) {
    const std::optional<bool> held = HeldOpenByLease(member.fd);
    if (!held) continue;
    uint8_t check = kMemberChecked;
    if (*held) {
      check |= kMemberInUse;
    } else {
      if (!database) database = IsSqliteDatabase(member.fd);
      if (*database && HasDatabaseLogBeside(m_files.Path(member.index))) check |= kMemberInUse;
    }
    // A regular file is never a mount point, but a file can be mounted over
    // one: only a file of another device asks its own file system. A file
    // that holds no blocks shares none.
    const bool canShare =
        m_files[member.index].dev == m_rootDev ? m_rootCanShare : shared_blocks::FileSystemCanShare(member.fd);
    struct stat st;
    if (canShare && ::fstat(member.fd, &st) == 0 && st.st_blocks > 0 && shared_blocks::FileSharesBlocks(member.fd))
      check |= kMemberSharesBlocks;
    m_memberChecks[member.index] = check;
  }
}

bool CDuplicateFile::JudgeDuplicateFile() {
  // One look at what the processes hold for the whole report, where the
  // kernel's leases cannot answer; the editors' locks, a listing of each
  // folder that holds a member and of the swap folders.
  CFileInUse inUse(GetScanHomeDir());
  const brevox::ActingUser user = brevox::ActingUser::Now();
  for (auto& entry : m_mapMd5Files) {
    if (IsCancle()) return true;
    ReportGroup(entry.first, entry.second, user, inUse);
  }
  return true;
}

void CDuplicateFile::ReportGroup(const std::string& digest, std::list<uint32_t>& members,
                                 const brevox::ActingUser& user, CFileInUse& inUse) {
  // Leave out what is no longer the file that was read: the kept file must
  // be chosen among files that are still there. Each member's size is what
  // deleting it frees: the blocks it holds, nothing when its file has other
  // links (outside the folder, or folded into this path by the table) or
  // another file shares its blocks (a copy made with reflink); its flag
  // notes why.
  std::map<uint32_t, std::pair<int64_t, int32_t>> freedAndNotes;
  for (auto it = members.begin(); it != members.end();) {
    if (IsCancle()) return;
    const std::string path = m_files.Path(*it);
    struct stat st;
    const DupFileEntry& e = m_files[*it];
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == e.dev && st.st_ino == e.ino &&
        user.Owns(st)) {
      int32_t notes = 0;
      const uint8_t check = m_memberChecks.empty() ? 0 : m_memberChecks[*it];
      if ((check & kMemberChecked) ? (check & kMemberInUse) != 0 || inUse.OpenInAnEditor(path)
                                   : inUse.Of(path) != EFileUse::kFree)
        notes |= kDupFlagInUse;
      if (st.st_nlink > 1) notes |= kFreedKeptByOtherNames;
      if ((check & kMemberChecked) ? (check & kMemberSharesBlocks) != 0 : shared_blocks::SharesBlocks(path, st))
        notes |= kFreedSharedBlocks;
      freedAndNotes[*it] = {(notes & kFreedNotes) != 0 ? 0 : folder_size::AllocatedBytes(st), notes};
      ++it;
      continue;
    }
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] path:%s status unreadable or changed, left out.", path.c_str());
    it = members.erase(it);
  }
  if (members.size() < 2) return;

  const std::string firstPath = m_files.Path(members.front());
  const auto kind = static_cast<ENSecondLevelScanType>(GetFileTypeByPath(firstPath));
  // The file that stays must go on holding these bytes: one a running
  // program holds may be rewritten at any moment (a live database's main
  // file at its next checkpoint), so a free member stays before it. Then
  // the oldest, by the times the walk read (see CDupFileTable); a complete
  // tie keeps the file met first.
  const auto held = [&freedAndNotes](uint32_t m) { return (freedAndNotes[m].second & kDupFlagInUse) != 0; };
  uint32_t kept = members.front();
  for (uint32_t m : members) {
    if (IsCancle()) break;
    if (held(m) != held(kept) ? !held(m) : CompareStat(m_files.WalkedStat(m), m_files.WalkedStat(kept))) kept = m;
  }
  if (IsCancle()) return;

  const std::string keptPath = m_files.Path(kept);
  ST_BaseData data;
  data.strId = digest;
  data.strName = CCheckFile::GetFileNameByPath(keptPath, false);
  data.strPath = keptPath;
  data.strIconPath = keptPath;
  data.llSize = freedAndNotes[kept].first;
  data.nFlag = freedAndNotes[kept].second;
  // The clean thread checks each member against the others (DupCleanGuard).
  auto reported = std::make_shared<DupReportedGroup>();
  reported->digest = digest;
  reported->root = m_root;
  reported->length = m_files[kept].size;
  reported->members.reserve(members.size());
  reported->members.push_back(keptPath);
  for (uint32_t m : members)
    if (m != kept) reported->members.push_back(m_files.Path(m));
  reported->scanStartNs = m_scanStartNs;
  reported->identities.reserve(members.size());
  const auto identity = [this](uint32_t m) {
    const DupFileEntry& e = m_files[m];
    return DupMemberIdentity{e.dev, e.ino, e.size, e.mtimeNs, e.ctimeNs};
  };
  reported->identities.push_back(identity(kept));
  for (uint32_t m : members)
    if (m != kept) reported->identities.push_back(identity(m));
  CDupKeptFiles::GetInstance().Remember(reported);
  SendItem(kind, &data);
  for (uint32_t m : members) {
    if (m == kept) continue;
    data.nFlag = 1 | freedAndNotes[m].second;
    data.strPath = m_files.Path(m);
    data.strIconPath = data.strPath;
    data.llSize = freedAndNotes[m].first;
    SendItem(kind, &data);
  }
}

void CDuplicateFile::SendItem(ENSecondLevelScanType kind, ST_BaseData* data) {
  ST_ItemInfo item;
  item.nFirstType = FIRST_SCAN_DUPLICATES;
  item.nSecondType = kind;
  item.pData = data;  // owned by the caller's local record
  SendCallback(CALLBACK_SCAN_ITEM, 0, FIRST_SCAN_DUPLICATES, &item);
}

bool CDuplicateFile::CompareStat(struct stat a, struct stat b) {
  if (a.st_atim.tv_sec != b.st_atim.tv_sec) return a.st_atim.tv_sec < b.st_atim.tv_sec;
  if (a.st_mtim.tv_sec != b.st_mtim.tv_sec) return a.st_mtim.tv_sec < b.st_mtim.tv_sec;
  return a.st_ctim.tv_sec < b.st_ctim.tv_sec;
}

void CDuplicateFile::Release() {
  m_mapMd5Files.clear();
  m_files.Clear();
  std::vector<uint8_t>().swap(m_memberChecks);
}

CleanResult CDuplicateFile::Clean(const ST_ItemInfo& item, const CleanOptions& how) {
  const ST_BaseData* data = CleanItemData(item, FIRST_SCAN_DUPLICATES, "CDuplicateFile");
  if (!data) return CLEAN_RESULT_WRONG_ITEM;
  const int role = DupRole(data->nFlag);
  if (role != 0 && role != 1) {
    ZXLOG_INFO("ERR: CDuplicateFile clean flag = %d", data->nFlag);
    return CLEAN_RESULT_WRONG_ITEM;
  }
  const std::string& path = data->strPath;
  if (const CleanTarget target = CheckCleanTarget(path); !target.IsRegularFile()) return target.refusal;
  // A file a running program holds is no copy to delete: what the program
  // writes next (the rows in a database's log) exists nowhere else.
  if (const CleanResult held = CheckNotInUse(m_inUse, path); !held.Succeeded()) return held;
  // A member of a group this process holds goes only while another member
  // is still there with the same bytes, unless the user chose to delete the
  // whole group. The file must still have the length the scan read: the
  // item's size is what deleting it frees, which differs for a file with
  // other links. Without its group nothing says which file must stay.
  std::string digest = data->strId;
  ZxLib::StrToLower(digest);
  const std::shared_ptr<const DupReportedGroup> group = CDupKeptFiles::GetInstance().GroupOf(path);
  if (!group) {
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] clean refused, no group for this duplicate in this process: %s",
               path.c_str());
    return CLEAN_RESULT_NO_DUPLICATE_GROUP;
  }
  if (group->digest != digest) {
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] clean refused, not the digest its group was reported with: %s",
               path.c_str());
    return CLEAN_RESULT_CHANGED;
  }
  DupCleanCheck check;
  check.length = group->length;
  check.group = group.get();
  check.needsAnotherCopy = !how.WholeGroupConfirmed();
  DupProof proof;
  if (const CleanResult checked = VerifyDuplicateItem(*data, check, &proof); !checked.Succeeded()) return checked;
  // Outside a run, each clean puts back first what an earlier one left aside.
  if (!m_run) PutBackCopiesMovedAside();
  return DeleteCopyKeepingAnother(std::move(proof), m_run.get());
}

void CDuplicateFile::BeginCleanRun(const std::vector<std::string>& paths) {
  m_run.reset();
  m_run = std::make_unique<CDupAsideRun>(paths);
}

void CDuplicateFile::EndCleanRun() { m_run.reset(); }
