// Junk scanner: system and application caches and logs, Xcode leftovers,
// corrupted preferences, damaged login items, stored document versions,
// superseded application versions, trash, iTunes and iOS leftovers,
// downloads and disk images.
//
// It registers one set of folders per junk category with its walker, walks
// them on the calling thread and reports each entry as an item of its
// category (1001-1007) or as a progress item (1000); then it adds the items
// no folder walk finds. Only the cancel flag is touched by another thread
// (Stop). Clean deletes one selected item in-process, or hands it to the
// task server when asked to run as root. A downloaded file goes only while
// it is the very file the scan listed, and of a downloaded folder only what
// the scan walked (CListedFiles).
//
// The damaged login items are the user's own: whether an autostart entry's
// program exists depends on the user's PATH. They are always listed and
// hidden in the user's process, never through the task server.
//
// Run as root (in the task server), a scan reads the home folder and
// whatever the user's own files name with the user's identity and never
// through a link below the home; only the fixed system folders it names
// are read as root (CRootScanAccess).
#pragma once

#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <platform/LinuxPlaces.h>

#include "FileScanner.h"
#include "scan/LinuxJunkPlaces.h"
#include "util/CountedFiles.h"
#include "util/FileInUse.h"
#include "util/RootScanAccess.h"
#include "util/SmartScan.h"

struct ST_BaseData;
struct ST_ItemInfo;

class CDataFileScanner : public CFileScanner, public ISmartScanCallback {
 public:
  CDataFileScanner();
  ~CDataFileScanner() override;

  // A scan through the task server (bRoot) lists the damaged login items
  // here, in the user's own process, and joins them to the server's
  // results just before its end event.
  void Scan(bool bRoot, std::string path) override;
  void SendCallback(CallBackType type, unsigned long long a, unsigned long long b, void* data) override;
  int DoScan(std::string path) override;
  CleanResult Clean(const ST_ItemInfo& item, const CleanOptions& how) override;
  // Sends one item: kind is the walker sub-type (or -1), which picks the
  // item's category and sub-category, and travels as the event's b value.
  void SendScanningCallback(int kind, void* data) override;
  bool OnSmartScanCallback(int subType, void* data) override;

 private:
  // Registration, in the order of the category list.
  void AddScanPathDir();
  void AddScanSystem();
  // The system junk folders of one row and kind (platform's one list),
  // each as that kind is listed.
  void AddSystemJunkRoots(platform::SystemJunkRow row);
  void ReportSystemJunkFolders(platform::SystemJunkRow row);
  void CheckSystemAndCallBackData(const std::string& folder, int subType);
  void ScanRotatedLogs(const platform::SystemJunkFolder& folder, int subType);
  void ScanCrashReports(const platform::SystemJunkFolder& folder, int subType);
  linux_junk::OwnerListed OwnersListedIn(platform::SystemJunkKind kind) const;
  void ScanAptPackages(const std::string& folder, int subType);
  void AddScanITunes();
  void AddScanAppData();
  void AddScanTrash();
  void ScanTrashedLinks(const std::string& trash);
  void AddScanDownloadData();
  void AddScanIOSData();
  void AddScanOther();
  void AddIgnorePath();
  // Registers a typed root with the walker and in the scanner's own table.
  void AddTypedRoot(const std::string& path, int subType);
  // The same for one of the fixed system folders, read as root.
  void AddSystemRoot(const std::string& path, int subType);
  bool IsSystemRoot(const std::string& root) const;
  // How the walker reaches a range when the scan runs as root.
  SmartScanRange ReachRange(const std::string& root);
  // Safari's download folder: the parent of the first path its download
  // history names; *named gets the history's paths that lie directly in that
  // folder (the walker's form).
  std::string GetSafariDownloadPath(std::set<std::string>* named);

  // The walker's sub-type, checked against whole path components.
  int ComponentSubType(int walkerSubType, const ST_BaseData& data) const;
  // Keeps what a Downloads entry's clean checks (CListedFiles); false when
  // the scan was stopped meanwhile.
  bool RememberDownload(const ST_BaseData& record);
  bool ScanSystemCallBackData(int subType, ST_BaseData* data);
  bool ScaniTunesCallbackData(int subType, ST_BaseData* data);
  bool ScanTrashCallBackData(ST_BaseData* data);
  bool ScanOtherCallBackData(ST_BaseData* data);
  // A junk item (second type other than 1000) gets the size its entry holds
  // that no earlier item of the scan counted (see m_countedFiles); one that
  // holds files with several names waits for the scan's end (m_deferred).
  void SendItem(int secondType, int thirdType, unsigned long long b, ST_BaseData* data);
  // Judges a junk item's entry by its owners, as its clean will: an entry
  // of the home that is not its user's gets kJunkFlagNotUsersFile; a folder
  // whose clean keeps another user's entries (CleanKeepsOthersEntries) and
  // whose count met some is counted again for what its clean frees
  // (ListedFolderFreedSize, m_usersShare). Any other item is left as it is.
  void JudgeOwners(int secondType, ST_BaseData* data);
  // Whether the clean of an item keeps what another user has in it: an
  // entry of the home (deleted as its user, by the owner's rule) and one of
  // the Downloads folder (DeleteListedFolder, wherever the folder lies).
  bool CleanKeepsOthersEntries(int secondType, const std::string& path) const;
  void EmitItem(int secondType, int thirdType, unsigned long long b, ST_BaseData* data);
  // Settles and reports the items that waited, in the order met.
  void SendDeferredItems();
  // Reports an entry of the scanner's own listings, which holds `size`.
  void SendSizedEntry(int kind, ST_BaseData* data, const folder_size::Tally& size);
  // Reports each file a listing of the Linux places finds as an item of
  // `kind`, until the scan is stopped.
  linux_junk::FoundEntry ReportFoundAs(int kind);

  // Items no walk finds.
  void ScanDamagedLoginItem();
  void ScanDocumentPublishItem();
  void ScanOldUpdateItem();
  void ScanAppOldUpdateItemFromPath(const std::string& folder, bool systemFolder);
  // The superseded versions of one bundle, the entry `name` of the listed
  // folder listed.
  void ScanBundleVersions(int listed, const std::string& name, const std::string& bundlePath, bool systemFolder);

  // One deletion attempt, and the retries around it.
  CleanResult CleanTryData(const ST_ItemInfo* item);
  CleanResult CleanData(const ST_ItemInfo* item, bool bRoot);
  // Deletes an entry the scan listed by its path, by the one rule
  // (brevox::DeleteRefusal): in the home, its user's own entries alone, with
  // that user's identity, a folder entry by entry (another user's entries
  // in it stay, with the folders that hold them:
  // CLEAN_RESULT_OTHER_USERS_ENTRIES_KEPT); elsewhere (the system's folders)
  // any owner's in a folder the acting user may change. isFolder: the entry
  // and all it holds.
  CleanResult DeleteListedEntry(const std::string& path, bool isFolder);
  CleanResult DeleteDamagedLoginItem(const std::string& fileId);
  CleanResult DeleteDocumentPublishItem(const std::string& path);
  // The lock file of the packages folder path lies directly in; empty for
  // a path that is no such package.
  std::string PackageLockOf(const std::string& path) const;
  // After a crash report's deletion: its ".upload" and ".uploaded" markers
  // beside it, of root or of the report's owner.
  void DeleteCrashReportMarkers(const std::string& report, uid_t owner);
  // Removes a deleted trashed entry's Trash record; a failure is logged.
  void ForgetTrashed(const std::string& path);

  CSmartScan m_SmartScan;
  // The files the scan's items have counted: every junk item's size is
  // settled here (SendItem), so a file with several names in the scan's
  // places counts once in its categories' sums, with the first item that
  // holds it, and not at all when a name outside the listing keeps it.
  // Emptied by DoScan.
  CCountedFiles m_countedFiles;
  // Items holding files with several names, reported at the scan's end,
  // once every name the scan lists has been met.
  struct DeferredItem {
    int secondType = 0;
    int thirdType = 0;
    unsigned long long b = 0;
    ST_BaseData data;
    folder_size::Tally size;
  };
  std::vector<DeferredItem> m_deferred;
  // What the entry being reported holds, while it is reported: the walker's
  // entry, or the one a listing of the scanner's own found.
  const folder_size::Tally* m_reportedSize = nullptr;
  // What a folder being reported frees, where another user's entries in
  // it stay (JudgeOwners): its reported size then.
  folder_size::Tally m_usersShare;
  std::atomic<bool> m_bCancel{false};
  // Lower-cased typed roots with their sub-types, as given to the walker.
  std::vector<std::pair<std::string, int>> m_vecTypedRoots;
  // The fixed system folders registered, in the walker's form.
  std::vector<std::string> m_systemRoots;
  // When Safari's download folder is walked beside the Downloads folder: the
  // paths in it that Safari's download history names, in the walker's form
  // with their case (another case is another file here). Only those are
  // downloads there; the rest of that folder is what it would be without it.
  std::set<std::string> m_safariDownloads;
  // Who reads what during the current scan; made by DoScan.
  std::unique_ptr<CRootScanAccess> m_access;
  // Set while a scan through the task server runs on the scan thread: its
  // end event first brings the user's own damaged login items.
  bool m_bJoinLoginItems = false;
  // What running programs hold, for the downloads this scanner deletes
  // (the clean thread's).
  CFileInUse m_inUse;
};
