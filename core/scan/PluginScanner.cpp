#include "scan/PluginScanner.h"

#include <sys/stat.h>

#include <platform/Settings.h>

#include "ZxLib.h"
#include "app/CleanRequest.h"
#include "util/CheckFile.h"
#include "util/ClientProcess.h"
#include "util/LogManager.h"
#include "util/RootScanAccess.h"
#include "util/SystemUtil.h"

namespace {

const char* const kPluginExtensions[] = {"plugin",     "Spotlight",  "qlgenerator", "dictionary",
                                         "mdimporter", "safariextz", "bundle",      "webplugin"};

// A plug-in path as a scan reports it: absolute, without "." or ".." steps,
// its last step carrying a plug-in extension. Anything else is refused
// before any file is touched (the request may come from the task server's
// socket).
bool IsPluginPath(const std::string& path) {
  std::string name;
  return GetPlainPathName(path, &name) && CPluginScanner::IsPlugin(GetFileExtents(name));
}

}  // namespace

CPluginScanner::CPluginScanner() = default;

CPluginScanner::~CPluginScanner() = default;

bool CPluginScanner::IsPlugin(const std::string& extension) {
  for (const char* known : kPluginExtensions)
    if (ZxLib::StrCompareNoCaseA(extension, known) == 0) return true;
  return false;
}

int CPluginScanner::DoScan(std::string /*path*/) {
  m_mapPluginInfo.clear();
  const std::string home = GetScanHomeDir();
  struct Folder {
    bool inHome;  // under the scanner's home folder, else a system folder
    const char* path;
    int kind;
  };
  static const Folder kFolders[] = {
      {true, "/Library/Internet Plug-Ins/", SECOND_SCAN_INTERNET_EXTENSIONS},
      {false, "/Library/Internet Plug-Ins/", SECOND_SCAN_INTERNET_EXTENSIONS},
      {false, "/Library/Spotlight", SECOND_SCAN_SPOTLIGHT_EXTENSIONS},
      {true, "/Library/Spotlight", SECOND_SCAN_SPOTLIGHT_EXTENSIONS},
      {false, "/Library/QuickLook", SECOND_SCAN_QUICKLOOK_EXTENSIONS},
      {true, "/Library/QuickLook", SECOND_SCAN_QUICKLOOK_EXTENSIONS},
      {false, "/Library/Dictionaries/", SECOND_SCAN_DICTIONARY_EXTENSIONS},
      {true, "/Library/Dictionaries", SECOND_SCAN_DICTIONARY_EXTENSIONS},
      {true, "/Library/Safari/Extensions/", SECOND_SCAN_SAFARI_EXTENSIONS},
      {false, "/Library/Safari/Extensions/", SECOND_SCAN_SAFARI_EXTENSIONS},
  };
  // A root process (the task server checking a request) reads the home as
  // its user, never through a link below it; the system's folders as root.
  const CRootScanAccess access(home);
  {
    const auto asUser = access.AsUser();
    if (!asUser->Active()) {
      ZXLOG_WARN("plug-in scan of %s: cannot act as its user: nothing scanned", home.c_str());
      return 0;
    }
    // The walker measures no folders: only plug-in bundles are measured, here.
    CSmartScan walker(true);
    walker.SetCallback(this);
    for (const Folder& folder : kFolders)
      walker.AddScanDir(folder.inHome ? home + folder.path : platform::SysPath(folder.path), folder.kind, -1);
    if (access.ForUser()) {
      walker.SetRangeOpener([&access](const std::string& root) {
        SmartScanRange range;
        const bool system = !access.InHome(root);
        range.identity = system ? access.AsRoot() : access.AsUser();
        if (range.identity->Active()) range.folder = access.OpenFolder(root, system);
        return range;
      });
    }
    walker.Scan();
  }
  // Logged with the process's own identity: the per-run log lies in root's
  // folder, which the user's identity cannot open.

  CLogManager* log = CLogManager::GetInstance();
  for (const auto& kind : m_mapPluginInfo) {
    log->LogApp("----%d-----\n", kind.first);
    for (const ST_BaseData& plugin : kind.second)
      log->LogApp("[%s]   [%s]\n", ZxLib::PathGetNameA(plugin.strPath).c_str(), plugin.strPath.c_str());
    log->LogApp("\n");
  }
  return 0;
}

bool CPluginScanner::OnSmartScanCallback(int kind, void* data) {
  auto* entry = static_cast<ST_BaseData*>(data);
  if (!entry || !IsPlugin(GetFileExtents(entry->strPath))) return true;
  if (entry->bIsDir) entry->llSize = CCheckFile::GetFileDirPhycicalSize(entry->strPath);
  ST_ItemInfo item;
  item.nFirstType = FIRST_SCAN_PLUGINS;
  item.nSecondType = static_cast<ENSecondLevelScanType>(kind);
  item.pData = entry;
  SendCallback(CALLBACK_SCAN_ITEM, 0, 0, &item);
  m_mapPluginInfo[kind].push_back(*entry);
  DbgPrintA("find plugin:%s\n", entry->strPath.c_str());
  return false;  // a plug-in bundle is reported whole, never entered
}

CleanResult CPluginScanner::Clean(const ST_ItemInfo& item, const CleanOptions& how) {
  if (how.ThroughTaskServer()) return CClientProcess::GetInstance().ExcuteCleanTask(&item);
  return CleanTryData(&item, false);
}

CleanResult CPluginScanner::CleanTryData(const ST_ItemInfo* item, bool bRoot) {
  return CleanWithRetries([&] { return CleanData(item, bRoot); });
}

CleanResult CPluginScanner::CleanData(const ST_ItemInfo* item, bool /*bRoot*/) {
  if (!item) return CLEAN_RESULT_WRONG_ITEM;
  if (item->nFirstType != FIRST_SCAN_PLUGINS) {
    ZXLOG_INFO("plugin clean: not a plug-in item (first type %d)", static_cast<int>(item->nFirstType));
    return CLEAN_RESULT_WRONG_ITEM;
  }
  if (!item->pData) return CLEAN_RESULT_WRONG_ITEM;
  const std::string& path = item->pData->strPath;
  if (!IsPluginPath(path)) {
    ZXLOG_WARN("plugin clean refused: not a plug-in path: %s", path.c_str());
    return CLEAN_RESULT_WRONG_ITEM;
  }
  // The status of the path itself: a plug-in that has become a link is
  // removed as a link, never the folder it points to.
  struct stat st;
  const bool isFolder = ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  return CCheckFile::DeleteFileByRule(path, isFolder, brevox::DeleteOwners::kAnyOwner);
}
