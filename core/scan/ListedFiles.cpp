#include "scan/ListedFiles.h"

#include "BrevoxCore/CleanOutcome.h"
#include "ZxLib.h"
#include "util/CheckFile.h"

#include <cerrno>

#include <vector>

CListedFiles& CListedFiles::GetInstance() {
  // Never freed: a clean may run on the clean thread until the process ends.
  static CListedFiles* instance = new CListedFiles();
  return *instance;
}

void CListedFiles::BeginScan(ENFirstLevelScanType type, const std::string& scope) {
  std::vector<std::unordered_map<std::string, ListedFileIdentity>> gone;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    auto feature = m_lists.find(type);
    if (feature == m_lists.end()) return;
    // The scope's own list, and what was handed over.
    for (const std::string& which : {scope, std::string(kListedHandedOver)}) {
      auto list = feature->second.find(which);
      if (list == feature->second.end()) continue;
      gone.push_back(std::move(list->second));
      feature->second.erase(list);
    }
  }
}  // freed outside the lock

void CListedFiles::Remember(ENFirstLevelScanType type, const std::string& scope, const std::string& path,
                            const struct stat& st) {
  Remember(type, scope, path, ListedIdentityOf(st));
}

void CListedFiles::Remember(ENFirstLevelScanType type, const std::string& scope, const std::string& path,
                            const ListedFileIdentity& identity) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_lists[type][scope][path] = identity;
}

void CListedFiles::Forget(ENFirstLevelScanType type) {
  std::map<std::string, std::unordered_map<std::string, ListedFileIdentity>> gone;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    auto feature = m_lists.find(type);
    if (feature == m_lists.end()) return;
    gone.swap(feature->second);
    m_lists.erase(feature);
  }
}

std::optional<ListedFileIdentity> CListedFiles::Lookup(ENFirstLevelScanType type, const std::string& path) const {
  std::lock_guard<std::mutex> guard(m_lock);
  auto feature = m_lists.find(type);
  if (feature == m_lists.end()) return std::nullopt;
  // A path lies in one home, so at most one scope of the feature lists it;
  // should two, the identities must agree for the file to go.
  std::optional<ListedFileIdentity> found;
  for (const auto& list : feature->second) {
    auto it = list.second.find(path);
    if (it == list.second.end()) continue;
    const ListedFileIdentity& id = it->second;
    if (found && (found->dev != id.dev || found->ino != id.ino || found->length != id.length ||
                  found->modified != id.modified))
      return std::nullopt;
    found = id;
  }
  return found;
}

size_t CListedFiles::Size() const {
  std::lock_guard<std::mutex> guard(m_lock);
  size_t n = 0;
  for (const auto& feature : m_lists)
    for (const auto& list : feature.second) n += list.second.size();
  return n;
}

ListedFileIdentity ListedIdentityOf(const struct stat& st) {
  ListedFileIdentity id;
  id.dev = st.st_dev;
  id.ino = st.st_ino;
  id.length = st.st_size;
  id.modified = st.st_mtim.tv_sec;
  return id;
}

ST_ListedFile ListedFileRecord(const std::string& path, const ListedFileIdentity& identity) {
  ST_ListedFile file;
  file.strPath = path;
  file.llDevice = static_cast<uint64_t>(identity.dev);
  file.llInode = static_cast<uint64_t>(identity.ino);
  file.llLength = static_cast<int64_t>(identity.length);
  file.llModified = static_cast<int64_t>(identity.modified);
  return file;
}

ListedFileIdentity ListedIdentityOf(const ST_ListedFile& file) {
  ListedFileIdentity id;
  id.dev = static_cast<dev_t>(file.llDevice);
  id.ino = static_cast<ino_t>(file.llInode);
  id.length = static_cast<off_t>(file.llLength);
  id.modified = static_cast<time_t>(file.llModified);
  return id;
}

int DeleteListedFile(ENFirstLevelScanType type, const std::string& path) {
  const std::optional<ListedFileIdentity> listed = CListedFiles::GetInstance().Lookup(type, path);
  const int result = CCheckFile::DeleteFileIfSame(
      path,
      [&listed](const struct stat& st) {
        return listed && S_ISREG(st.st_mode) && st.st_dev == listed->dev && st.st_ino == listed->ino &&
               st.st_size == listed->length && st.st_mtim.tv_sec == listed->modified;
      },
      CLEAN_RESULT_CHANGED);
  if (result == ENOENT) {
    // Moved or deleted since the scan: it may hold its blocks elsewhere.
    ZXLOG_INFO("clean refused, not found at the listed path: %s", path.c_str());
    return CLEAN_RESULT_NOT_FOUND;
  }
  if (result == CLEAN_RESULT_CHANGED && !listed)
    ZXLOG_INFO("clean refused, no scan of this process listed the file: %s", path.c_str());
  else if (result == CLEAN_RESULT_CHANGED)
    ZXLOG_INFO("clean refused, not the file the scan listed (moved there, or written since): %s", path.c_str());
  return result;
}
