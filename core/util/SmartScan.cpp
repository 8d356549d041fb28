#include "util/SmartScan.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <platform/FileInfo.h>
#include <platform/MountPoints.h>
#include <platform/PathRules.h>

#include "BrevoxCore/ScanRecords.h"
#include "ZxLib.h"
#include "util/CheckFile.h"
#include "util/WalkThreads.h"
#include <platform/PosixHandles.h>

namespace {

bool StartsWith(const std::string& text, const std::string& head) {
  return text.size() >= head.size() && text.compare(0, head.size(), head) == 0;
}

constexpr int kMaxDepth = 256;
// Sub-folder counts started ahead of the entry being reported, per
// counting thread.
constexpr size_t kCountsAheadPerThread = 4;

// Entries the walk passes over without a look: "." and "..", Finder and
// Windows litter, and links.
bool IsPassedOver(const char* name, unsigned char type) {
  return !std::strcmp(name, ".") || !std::strcmp(name, "..") || !std::strcmp(name, ".DS_Store") ||
         !std::strcmp(name, "$RECYCLE.BIN") || type == DT_LNK;
}

struct ListedName {
  std::string name;
  unsigned char type;
};

std::string Normalise(std::string path) {
  ZxLib::PathFormatA(path);
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

CSmartScan::CSmartScan() = default;

CSmartScan::CSmartScan(bool noDirSize) : m_bNoDirSize(noDirSize) {}

CSmartScan::~CSmartScan() = default;

void CSmartScan::SetCallback(ISmartScanCallback* callback) { m_fn = callback; }

void CSmartScan::SetCanclePtr(std::atomic<bool>* cancel) { m_pCancle = cancel; }

bool CSmartScan::IsCancle() const { return m_pCancle && m_pCancle->load(std::memory_order_relaxed); }

bool CSmartScan::AddScanDir(std::string path, int subType, int level) {
  return AddScanDirImp(std::move(path), subType, level, true);
}

bool CSmartScan::OnlyAddScanDir(std::string path, int level) { return AddScanDirImp(std::move(path), -1, level, false); }

bool CSmartScan::AddScanDirImp(std::string path, int subType, int level, bool typed) {
  if (!ZxLib::PathExistA(path)) {
    DbgPrintA("WARN: search dir [%s] not exist!\n", path.c_str());
    return false;
  }
  path = Normalise(path);
  const std::string key = ZxLib::StrLowerA(path);
  if (typed) {
    // Counted for sub-type lookups even when the range itself is refused below.
    std::vector<std::string>& roots = m_mapTypeRoots[subType];
    roots.push_back(key);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
  }
  // Nesting is a text-prefix test, not a path-component one: /a/b holds /a/bc.
  for (auto it = m_vecScanRange.begin(); it != m_vecScanRange.end();) {
    const std::string existing = ZxLib::StrLowerA(it->strPath);
    if (StartsWith(key, existing)) {
      DbgPrintA("WARN:该搜索路径[%s]已存在于[%s]中!\n", path.c_str(), it->strPath.c_str());
      return false;
    }
    if (StartsWith(existing, key)) {
      DbgPrintA("WARN:移除搜索路径:%s,使用新的搜索路径:%s!\n", it->strPath.c_str(), path.c_str());
      it = m_vecScanRange.erase(it);
      continue;
    }
    ++it;
  }
  m_vecScanRange.emplace_back(path, level);
  return true;
}

bool CSmartScan::AddIgnoreDir(std::string path) {
  if (!ZxLib::PathExistA(path)) {
    DbgPrintA("WARN: search dir [%s] not exist!\n", path.c_str());
    return false;
  }
  const std::string key = ZxLib::StrLowerA(Normalise(path));
  for (auto it = m_vecIgnoreDir.begin(); it != m_vecIgnoreDir.end();) {
    if (platform::IsInsideFolder(key, *it)) {
      DbgPrintA("WARN:该搜索路径[%s]已存在于[%s]中!\n", key.c_str(), it->c_str());
      return false;
    }
    if (platform::IsInsideFolder(*it, key)) {
      DbgPrintA("WARN:移除搜索路径:%s,使用新的搜索路径:%s!\n", it->c_str(), key.c_str());
      it = m_vecIgnoreDir.erase(it);
      continue;
    }
    ++it;
  }
  m_vecIgnoreDir.push_back(key);
  return true;
}

bool CSmartScan::Scan() {
  DbgAssertExA(m_fn != NULL, "ERR:you need set callback!");
  if (m_vecScanRange.empty()) {
    DbgPrintA("ERR: empty scan dirs!\n");
    return false;
  }
  DbgPrintA("---------dump user config path----------...\n");
  for (const auto& typeRoots : m_mapTypeRoots)
    for (const std::string& root : typeRoots.second) DbgPrintA("=> %s\n", root.c_str());
  DbgPrintA("\n------dump search path...-----\n");
  for (const ST_ScanRangeItem& range : m_vecScanRange) DbgPrintA("[level:%d][%s]\n", range.nLevel, range.strPath.c_str());
  if (!m_vecIgnoreDir.empty()) {
    DbgPrintA("\n------dump skip search path...-----\n");
    for (const std::string& skip : m_vecIgnoreDir) DbgPrintA("skip:[%s]\n", skip.c_str());
  }
  DbgPrintA("\n CSmartScan()...\n");

  for (const ST_ScanRangeItem& range : m_vecScanRange) {
    if (IsCancle()) return false;
    ScanDir(range, 0);
  }
  // A cancel that arrived during the last range still makes the walk incomplete.
  return !IsCancle();
}

CFolderSizePool* CSmartScan::SizePool(const std::string& folder) {
  if (m_bNoDirSize) return nullptr;
  if (!m_sizePoolTried) {
    m_sizePoolTried = true;
    const unsigned threads = WalkThreadCount(folder);
    if (threads > 1) m_sizePool = std::make_unique<CFolderSizePool>(threads);
    if (m_sizePool && m_sizePool->StartedThreads() == 0) m_sizePool.reset();
  }
  return m_sizePool.get();
}

void CSmartScan::ScanDir(const ST_ScanRangeItem& range, int depth) {
  // The counting threads live as long as the range's walk (and its identity).
  struct PoolEnd {
    CSmartScan& scan;
    ~PoolEnd() {
      scan.m_sizePool.reset();
      scan.m_sizePoolTried = false;
    }
  } poolEnd{*this};
  if (m_rangeOpener) {
    SmartScanRange reached = m_rangeOpener(range.strPath);
    if (reached.folder.valid()) {
      folder_walk::FolderChain chain(reached.folder.get());
      reached.folder.reset();
      if (chain.valid()) ScanDirAt(chain, range.strPath, range.nLevel, depth);
    }
    m_sizePool.reset();
    return;  // the range's identity ends here
  }
  // As root (the task server) a root that is a symbolic link is not
  // followed: a user could point a folder of their home at a private one.
  const int noFollow = ::geteuid() == 0 ? O_NOFOLLOW : 0;
  UniqueFd fd(::open(range.strPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | noFollow));
  if (!fd.valid()) return;
  folder_walk::FolderChain chain(fd.get());
  fd.reset();
  if (chain.valid()) ScanDirAt(chain, range.strPath, range.nLevel, depth);
}

int CSmartScan::ParseFileSubType(const std::string& folder) const {
  const std::string key = ZxLib::StrLowerA(folder);
  int result = -1;
  size_t best = 0;
  for (const auto& typeRoots : m_mapTypeRoots) {  // ascending sub-type: ties keep the smaller
    const std::vector<std::string>& roots = typeRoots.second;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {  // longest first
      if (StartsWith(key, *it)) {
        if (it->size() > best) {
          best = it->size();
          result = typeRoots.first;
        }
        break;
      }
    }
  }
  return result;
}

bool CSmartScan::IsIgnored(const std::string& lowerPath) const {
  // The skipped folder and what lies inside it, never a longer name.
  for (const std::string& skip : m_vecIgnoreDir)
    if (platform::IsInsideFolder(lowerPath, skip)) return true;
  return false;
}

void CSmartScan::CheckScanFile(int folderFd, const char* name, ST_BaseData* data, int* subType, bool isRegular,
                               folder_size::Tally* size, bool counted) const {
  if (!data->bIsDir) {
    if (*subType == -1 && isRegular && data->strPath.size() >= 4) {
      if (ZxLib::StrEndsWithNoCaseA(data->strPath, ".pkg")) return;
      if (ZxLib::StrEndsWithNoCaseA(data->strPath, ".dmg")) *subType = 2028;  // THIRD_SCAN_UNUSED_DISK_IMAGES
    }
    return;
  }
  if (*subType == -1 || m_bNoDirSize || counted) return;
  *size = CCheckFile::GetFileDirPhycicalTallyAt(folderFd, name, data->strPath);
}

// Lists the chain's current folder. Entries are read relative to it, so a
// folder swapped for a link during the walk is never followed; the listing
// is read whole first, so no folder above the current one keeps a listing
// (or, past the chain's kept levels, a descriptor) open. False when the
// chain could not get back to a folder (the tree moved under the walk): the
// whole range's walk then ends.
bool CSmartScan::ScanDirAt(folder_walk::FolderChain& chain, const std::string& folder, int level, int depth) {
  if (level != -1 && depth > level) return true;
  std::vector<ListedName> listed;
  {
    UniqueDir dir = UniqueDir::FromFd(UniqueFd(::fcntl(chain.Current(), F_DUPFD_CLOEXEC, 0)));
    if (!dir) return true;
    while (struct dirent* entry = ::readdir(dir.get())) {
      if (IsCancle()) return true;
      listed.push_back(ListedName{entry->d_name, entry->d_type});
    }
  }
  // Every entry of this folder lies under the same roots.
  const int folderSubType = ParseFileSubType(folder);

  // In a typed folder every sub-folder is reported with its size: with a
  // pool, the folder is listed first and the sizes are counted ahead of the
  // entries, which are then reported in the listing's order.
  CFolderSizePool* pool = folderSubType != -1 ? SizePool(folder) : nullptr;
  std::vector<std::shared_ptr<CFolderSizePool::Count>> counts(pool ? listed.size() : 0);
  const size_t ahead = pool ? kCountsAheadPerThread * pool->StartedThreads() : 0;
  size_t started = 0;

  for (size_t index = 0; index < listed.size() && !IsCancle(); ++index) {
    // The current folder's descriptor may change across a walk below it.
    const int here = chain.Current();
    const char* name = listed[index].name.c_str();
    const unsigned char type = listed[index].type;
    if (pool) {
      for (; started < listed.size() && started <= index + ahead; ++started) {
        const ListedName& next = listed[started];
        if (next.type != DT_DIR || IsPassedOver(next.name.c_str(), next.type)) continue;
        const std::string path = folder + '/' + next.name;
        if (!m_vecIgnoreDir.empty() && IsIgnored(ZxLib::StrLowerA(path))) continue;
        counts[started] = pool->Start(here, next.name, path);
      }
    }
    if (IsPassedOver(name, type)) continue;
    // A folder needs no status of its own (its size, when wanted, is its
    // content's); files need theirs for the allocated size. Entries of an
    // unknown kind are looked at.
    struct stat st;
    st.st_blocks = 0;
    st.st_mode = 0;
    bool isDir = type == DT_DIR;
    if (!isDir) {
      // An entry that vanished since the listing is passed over.
      if (::fstatat(here, name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
      if (S_ISLNK(st.st_mode)) continue;
      isDir = S_ISDIR(st.st_mode);
    }

    std::string fullPath = folder;
    fullPath += '/';
    fullPath += name;
    if (isDir && !m_vecIgnoreDir.empty() && IsIgnored(ZxLib::StrLowerA(fullPath))) {
      DbgPrintA("Skip dir:[%s]\n", fullPath.c_str());
      continue;
    }
    // Another mount (a bind mount, a tmpfs, a share) is not the folder's
    // content: neither reported, nor counted, nor entered.
    if (isDir && platform::IsMountRootAt(here, name)) {
      ZXLOG_INFO("mount point passed over: %s", fullPath.c_str());
      continue;
    }
    if (!m_fn) continue;

    ST_BaseData data;
    data.bIsDir = isDir;
    data.strPath = fullPath;
    int subType = folderSubType;
    m_entrySize = folder_size::Tally();
    if (!isDir) m_entrySize.AddAt(here, name, st);
    const bool wasCounted = index < counts.size() && counts[index];
    if (wasCounted && !pool->Wait(counts[index], [this] { return IsCancle(); }, &m_entrySize)) return true;
    CheckScanFile(here, name, &data, &subType, S_ISREG(st.st_mode), &m_entrySize, wasCounted);
    if (subType == 2026 && platform::IsHiddenName(name)) continue;  // THIRD_SCAN_DOWNLOADS hides hidden files
    data.llSize = m_entrySize.Total();
    m_entryStatus = isDir ? nullptr : &st;
    m_entryFolder = here;
    const bool descend = m_fn->OnSmartScanCallback(subType, &data);
    m_entryStatus = nullptr;
    m_entryFolder = -1;
    if (descend && isDir && depth + 1 > kMaxDepth) {
      // Every level is a call with its listing: a chain deeper than this
      // would take the thread's stack and memory.
      ZXLOG_WARN("folder too deep, not entered: %s", fullPath.c_str());
      continue;
    }
    if (descend && isDir) {
      UniqueFd child(::openat(here, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (!child.valid() || chain.Enter(std::move(child), name) != 0) continue;
      const bool whole = ScanDirAt(chain, fullPath, level, depth + 1);
      if (!whole) return false;
      if (int err = chain.Leave()) {
        ZXLOG_WARN("walk ended, the tree moved (%s): %s", std::strerror(err), folder.c_str());
        return false;
      }
    }
  }
  return true;
}
