#include "scan/LargeFileScan.h"

#include <sys/stat.h>

#include <set>
#include <unordered_set>
#include <utility>

#include <platform/LinuxPlaces.h>
#include <platform/LocalFileSystems.h>
#include <platform/Settings.h>

#include "BrevoxCore/DeleteRule.h"
#include "BrevoxCore/ScanRecords.h"
#include "ZxLib.h"
#include "scan/LargeFileCleanCheck.h"
#include "scan/LinuxJunkPlaces.h"
#include "scan/ListedFiles.h"
#include "scan/ParallelFolderWalker.h"
#include "util/WalkThreads.h"
#include "util/CheckFile.h"
#include "util/CountedFiles.h"
#include "util/EditorLock.h"
#include "util/SharedBlocks.h"
#include "util/SystemUtil.h"

namespace {

// The large-file scan lists for the whole machine: one list per process.
constexpr const char* kLargeFileScope = kListedHandedOver;

// A file of the desktop Trash (Trash/files/NAME, a trashed entry itself)
// leaves its record Trash/info/NAME.trashinfo behind otherwise, and the
// Trash would list a file that is gone. A file inside a trashed folder is
// no entry of its own: the folder's record stays.
void ForgetIfTrashed(const std::string& path) {
  const std::string trash = platform::TrashFolder();
  std::string name;
  if (!linux_junk::TrashedEntryName(path, trash, &name)) return;
  if (const int err = linux_junk::ForgetTrashedEntry(trash, name))
    ZXLOG_WARN("large file %s deleted, its Trash record kept (errno %d)", path.c_str(), err);
}

// Turns walked entries into items, on the scanning thread.
class CLargeFileReporter : public IFolderQueueVisitor {
 public:
  CLargeFileReporter(CFileScanner& scanner, const platform::CLocalFileSystems& fileSystems, const std::string& root)
      : m_scanner(scanner), m_fileSystems(fileSystems), m_mountPoints(fileSystems.MountPointsBelow(root)) {}

  // Every folder met is announced, entered or not.
  bool OnFolder(const std::string& path) override {
    const bool enter = !CCheckFile::IsIngoreFile(path) && OnAllowedFileSystem(path);
    ST_BaseData data;
    data.strPath = path;
    Send(SECOND_SCAN_NONE, &data);
    return enter;
  }

  void OnFile(size_t, const std::string& folder, const char* name, const struct stat& st) override {
    // Large on the disk: the blocks the file holds, not its length (a
    // sparse disk image of 20 GiB may hold a few megabytes, or none).
    const long long allocated = folder_size::AllocatedBytes(st);
    if (allocated < CLargeFileScan::kLargeFileMinBytes) return;
    std::string path = folder + name;
    // An editor's lock or swap file (a swap file of Vim's may grow large,
    // beside its document or in a swap folder) is the editor's, never a
    // file to offer.
    if (editor_lock::IsLockFile(path)) return;
    // The protected locations hold files too: the kernel's swap files.
    if (CCheckFile::IsIngoreFile(path)) return;
    // One file is one row, whatever number of names it has: the first one
    // met. Deleting a name of a file with others frees nothing.
    if (st.st_nlink > 1 && !m_linkedFiles.emplace(st.st_dev, st.st_ino).second) return;
    ST_BaseData data;
    data.strName = name;
    data.strPath = std::move(path);
    // A file the user may not delete (another user's, or kept by its
    // folder) is listed all the same, as it takes the disk's room, but as
    // nothing the user can free: the rule its clean refuses it by.
    if (!brevox::DeleteRefusal(data.strPath, st, brevox::DeleteOwners::kActingUsersOnly).Succeeded())
      data.nFlag |= kLargeFlagNotUsersToDelete;
    data.strIconPath = data.strPath;
    // The length, which Clean compares to tell a file written since.
    data.llSize = st.st_size;
    data.pTimeData = new ST_TimeData();
    data.pTimeData->llLastUseTime = st.st_mtim.tv_sec;
    // What the page shows and deleting this name frees: the blocks the file
    // holds, nothing while another name keeps it (only one name of such a
    // file is ever listed) or another file shares its blocks, less than
    // that where the file system compressed them; the row's tip says which.
    if (st.st_nlink > 1) data.nFlag |= kFreedKeptByOtherNames;
    const unsigned extents = shared_blocks::ExtentNotesOf(data.strPath, st);
    if (extents & shared_blocks::kExtentShared) data.nFlag |= kFreedSharedBlocks;
    data.pTimeData->llFreedSize = (data.nFlag & kFreedNotes) != 0 ? 0 : allocated;
    if (data.pTimeData->llFreedSize > 0 && (extents & shared_blocks::kExtentEncoded))
      data.nFlag |= kFreedAtMostCompressed;
    // The suffix is taken from the whole path, as everywhere in the engine:
    // /x/a.b/data reads "b/data", which is no known kind.
    const int kind = GetFileTypeByPath(data.strPath);
    // Its clean deletes this very file, never one moved onto its name.
    CListedFiles::GetInstance().Remember(FIRST_SCAN_LARGE_FILES, kLargeFileScope, data.strPath, st);
    Send(static_cast<ENSecondLevelScanType>(kind), &data);
  }

 private:
  void Send(ENSecondLevelScanType kind, ST_BaseData* data) {
    ST_ItemInfo item;
    item.nFirstType = FIRST_SCAN_LARGE_FILES;
    item.nSecondType = kind;
    item.pData = data;  // owned by the caller's local record
    m_scanner.SendCallback(CALLBACK_SCAN_ITEM, 0, FIRST_SCAN_LARGE_FILES, &item);
  }

  // A folder lies on its parent's file system unless it is a mount point:
  // only those are looked at, by the device their root has now.
  bool OnAllowedFileSystem(const std::string& path) const {
    if (m_mountPoints.count(path) == 0) return true;
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    if (m_fileSystems.Allows(st.st_dev)) return true;
    ZXLOG_INFO("large files: another file system, not entered: %s", path.c_str());
    return false;
  }

  CFileScanner& m_scanner;
  const platform::CLocalFileSystems& m_fileSystems;
  const std::unordered_set<std::string> m_mountPoints;
  std::set<std::pair<dev_t, ino_t>> m_linkedFiles;  // large files with more than one name, met so far
};

}  // namespace

CLargeFileScan::CLargeFileScan() = default;

CLargeFileScan::~CLargeFileScan() = default;

int CLargeFileScan::DoScan(std::string /*path*/) {
  SetCanclePtr(&m_bCancel);
  CListedFiles::GetInstance().BeginScan(FIRST_SCAN_LARGE_FILES, kLargeFileScope);
  CCheckFile::RereadSwapFilesAndHomes();
  const std::string root = platform::SysPath("/");
  // The disk the system runs from and the user's home; never a share or a
  // removable disk, nor a memory file system mounted somewhere.
  const platform::CLocalFileSystems fileSystems(root, {platform::HomeDir()}, platform::kOwnMountInfo,
                                                platform::SysPath("/sys"));
  CLargeFileReporter reporter(*this, fileSystems, root);
  CParallelFolderWalker walker([this] { return IsCancle(); }, WalkThreadCount(root));
  walker.Walk(root, reporter);
  return 0;
}

CleanResult CLargeFileScan::Clean(const ST_ItemInfo& item, const CleanOptions& /*how*/) {
  const ST_BaseData* data = CleanItemData(item, FIRST_SCAN_LARGE_FILES, "CLargeFileScan");
  if (!data) return CLEAN_RESULT_WRONG_ITEM;
  const CleanTarget target = CheckCleanTarget(data->strPath);
  if (!target.IsRegularFile()) return target.refusal;
  const struct stat& st = target.status;
  // The user chose the file by the size and date the scan showed: a file
  // written since (another size, another modification time) is no longer
  // the one selected.
  if (st.st_size != data->llSize || (data->pTimeData && st.st_mtim.tv_sec != data->pTimeData->llLastUseTime)) {
    ZXLOG_INFO("clean refused, changed since the scan: %s", data->strPath.c_str());
    return CLEAN_RESULT_CHANGED;
  }
  // Never another user's file, nor one its folder keeps from the user: the
  // rule that greyed it in the list, should it be asked for all the same.
  const CleanResult kept = brevox::DeleteRefusal(data->strPath, st, brevox::DeleteOwners::kActingUsersOnly);
  if (!kept.Succeeded()) {
    ZXLOG_INFO("clean refused, not the user's to delete (%d): %s", kept.Code(), data->strPath.c_str());
    return kept;
  }
  // A running program may still write into it (a recording, a download,
  // a virtual machine's disk).
  if (const CleanResult held = CheckNotInUse(m_inUse, data->strPath); !held.Succeeded()) return held;
  // Nor is another file put in its place with the same length and time.
  const CleanResult deleted = DeleteListedFile(FIRST_SCAN_LARGE_FILES, data->strPath);
  if (deleted == CLEAN_RESULT_DONE) ForgetIfTrashed(data->strPath);
  return deleted;
}
