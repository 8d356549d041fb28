#include "scan/ListedFiles.h"

#include "BrevoxCore/CleanOutcome.h"
#include "BrevoxCore/DeleteRule.h"
#include "ZxLib.h"
#include "util/CheckFile.h"
#include "util/EditorLock.h"
#include "util/FileInUse.h"
#include "util/FolderWalk.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include <platform/MountPoints.h>
#include <platform/PosixHandles.h>

CListedFiles& CListedFiles::GetInstance() {
  // Never freed: a clean may run on the clean thread until the process ends.
  static CListedFiles* instance = new CListedFiles();
  return *instance;
}

void CListedFiles::BeginScan(ENFirstLevelScanType type, const std::string& scope) {
  std::vector<std::unordered_map<std::string, ListedFileIdentity>> gone;
  std::unordered_map<std::string, std::shared_ptr<const ListedFolder>> goneFolders;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    auto folders = m_folders.find(type);
    if (folders != m_folders.end()) {
      auto list = folders->second.find(scope);
      if (list != folders->second.end()) {
        goneFolders.swap(list->second);
        folders->second.erase(list);
      }
    }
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

void CListedFiles::RememberFolder(ENFirstLevelScanType type, const std::string& scope, const std::string& path,
                                  std::shared_ptr<const ListedFolder> walked) {
  std::shared_ptr<const ListedFolder> replaced;
  std::lock_guard<std::mutex> guard(m_lock);
  std::shared_ptr<const ListedFolder>& held = m_folders[type][scope][path];
  replaced.swap(held);
  held = std::move(walked);
}

void CListedFiles::Forget(ENFirstLevelScanType type) {
  std::map<std::string, std::unordered_map<std::string, ListedFileIdentity>> gone;
  std::map<std::string, std::unordered_map<std::string, std::shared_ptr<const ListedFolder>>> goneFolders;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    auto folders = m_folders.find(type);
    if (folders != m_folders.end()) {
      goneFolders.swap(folders->second);
      m_folders.erase(folders);
    }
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

std::shared_ptr<const ListedFolder> CListedFiles::LookupFolder(ENFirstLevelScanType type,
                                                               const std::string& path) const {
  std::lock_guard<std::mutex> guard(m_lock);
  auto feature = m_folders.find(type);
  if (feature == m_folders.end()) return nullptr;
  // A folder lies in one home, so one scope at most lists it; should two,
  // neither is believed.
  std::shared_ptr<const ListedFolder> found;
  for (const auto& list : feature->second) {
    auto it = list.second.find(path);
    if (it == list.second.end()) continue;
    if (found) return nullptr;
    found = it->second;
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

CleanResult DeleteListedFile(ENFirstLevelScanType type, const std::string& path) {
  const std::optional<ListedFileIdentity> listed = CListedFiles::GetInstance().Lookup(type, path);
  const CleanResult result = CCheckFile::DeleteFileIfSame(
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

// ---------------------------------------------------------------------------
// Folders

void ListedFolder::Add(const struct stat& st) {
  Entry entry;
  entry.ino = st.st_ino;
  if (S_ISDIR(st.st_mode)) {
    entry.length = kFolderLength;
  } else {
    entry.length = st.st_size;
    entry.modified = st.st_mtim.tv_sec;
  }
  for (Device& device : m_devices)
    if (device.dev == st.st_dev) {
      device.entries.push_back(entry);
      return;
    }
  m_devices.push_back(Device{st.st_dev, {entry}});
}

void ListedFolder::Seal() {
  for (Device& device : m_devices) {
    std::sort(device.entries.begin(), device.entries.end());
    device.entries.shrink_to_fit();
  }
  m_devices.shrink_to_fit();
}

bool ListedFolder::Holds(const struct stat& st) const {
  for (const Device& device : m_devices) {
    if (device.dev != st.st_dev) continue;
    Entry key;
    key.ino = st.st_ino;
    // Several names of one file are one entry each, all alike.
    for (auto it = std::lower_bound(device.entries.begin(), device.entries.end(), key);
         it != device.entries.end() && it->ino == st.st_ino; ++it) {
      if (S_ISDIR(st.st_mode) ? it->length == kFolderLength
                              : it->length == st.st_size && it->modified == st.st_mtim.tv_sec)
        return true;
    }
    return false;
  }
  return false;
}

namespace {

// Notes every entry of the folders it walks, as the scan's count of the
// folder's size meets them: links as links, another mount never entered.
class FolderIdentityWalker : public folder_walk::Visitor {
 public:
  FolderIdentityWalker(ListedFolder* folder, const std::atomic<bool>* stop) : m_folder(folder), m_stop(stop) {}

  bool ListFolder(int dirFd, const std::string& path, std::vector<std::string>* folders) override {
    UniqueDir dir = UniqueDir::FromFd(UniqueFd(::fcntl(dirFd, F_DUPFD_CLOEXEC, 0)));
    if (!dir) {
      ZXLOG_INFO("listed folder: %s could not be read (errno %d): what it holds stays at its clean", path.c_str(),
                 errno);
      return true;
    }
    while (struct dirent* entry = ::readdir(dir.get())) {
      if (m_stop && m_stop->load(std::memory_order_relaxed)) return false;
      if (IsDotOrDotDot(entry->d_name)) continue;
      struct stat st;
      if (::fstatat(::dirfd(dir.get()), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;  // gone since
      // A mount inside is no entry of the folder: its clean leaves it.
      if (S_ISDIR(st.st_mode) && platform::IsMountRootAt(::dirfd(dir.get()), entry->d_name)) continue;
      m_folder->Add(st);
      if (S_ISDIR(st.st_mode)) folders->emplace_back(entry->d_name);
    }
    return true;
  }
  UniqueFd OpenFolder(int parentFd, const std::string& name, const std::string& /*path*/) override {
    return UniqueFd(::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  }

 private:
  ListedFolder* m_folder;
  const std::atomic<bool>* m_stop;
};

// Counts what a clean of a listed folder frees when another user's entries
// stay in it (DeleteListedFolder): the acting user's files (a folder of
// another user's is not entered), and the folders that hold none of
// another user's entries, as the scan's count of a folder counts them
// (links nothing, another mount not at all).
class FolderFreedCounter : public folder_walk::Visitor {
 public:
  FolderFreedCounter(const std::string& top, const struct stat& topStatus, const std::atomic<bool>* stop)
      : m_top(top), m_stop(stop), m_user(brevox::ActingUser::Now()) {
    m_folders.emplace(top, topStatus);
  }

  // The count, once the walk is over.
  folder_size::Tally Take() {
    for (const auto& folder : m_folders)
      if (!m_holding.count(folder.first)) m_tally.AddFolder(folder.second);
    return std::move(m_tally);
  }

  bool ListFolder(int dirFd, const std::string& path, std::vector<std::string>* folders) override {
    UniqueDir dir = UniqueDir::FromFd(UniqueFd(::fcntl(dirFd, F_DUPFD_CLOEXEC, 0)));
    if (!dir) return true;
    while (struct dirent* entry = ::readdir(dir.get())) {
      if (m_stop && m_stop->load(std::memory_order_relaxed)) return false;
      if (IsDotOrDotDot(entry->d_name)) continue;
      struct stat st;
      if (::fstatat(::dirfd(dir.get()), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
      if (S_ISDIR(st.st_mode) && platform::IsMountRootAt(::dirfd(dir.get()), entry->d_name)) continue;
      if (!m_user.Owns(st)) {
        HoldsAnothersEntry(path);
        continue;
      }
      if (S_ISDIR(st.st_mode)) {
        m_folders.emplace(path + "/" + entry->d_name, st);
        folders->emplace_back(entry->d_name);
      } else if (!S_ISLNK(st.st_mode)) {
        m_tally.AddAt(::dirfd(dir.get()), entry->d_name, st);
      }
    }
    return true;
  }
  UniqueFd OpenFolder(int parentFd, const std::string& name, const std::string& /*path*/) override {
    return UniqueFd(::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  }

 private:
  // The folder at path, and every folder above it up to the top, stay.
  void HoldsAnothersEntry(std::string path) {
    while (path.size() >= m_top.size() && m_holding.insert(path).second) {
      const size_t slash = path.rfind('/');
      if (slash == std::string::npos) break;
      path.resize(slash);
    }
  }

  const std::string m_top;
  const std::atomic<bool>* m_stop;
  const brevox::ActingUser m_user;
  folder_size::Tally m_tally;
  std::map<std::string, struct stat> m_folders;  // the user's folders met, by path
  std::set<std::string> m_holding;               // folders holding another user's entry
};

}  // namespace

std::shared_ptr<const ListedFolder> WalkListedFolder(int parentFd, const std::string& name, const std::string& path,
                                                     const std::atomic<bool>* stop) {
  if (platform::IsMountRootAt(parentFd, name.c_str())) return nullptr;
  struct stat st;
  if (::fstatat(parentFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode)) return nullptr;
  auto folder = std::make_shared<ListedFolder>();
  UniqueFd top(::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  // A folder that cannot be opened is the folder alone: its clean meets the
  // same refusal and says so.
  if (top.valid() && ::fstat(top.get(), &st) != 0) return nullptr;
  folder->Add(st);
  if (top.valid()) {
    FolderIdentityWalker walker(folder.get(), stop);
    const int err = folder_walk::Walk(top.get(), path, walker);
    if (err == ECANCELED) return nullptr;
    // What was met is held; the rest stays at the clean.
    if (err) ZXLOG_WARN("listed folder not walked whole (%s): %s", std::strerror(err), path.c_str());
  }
  folder->Seal();
  return folder;
}

std::optional<folder_size::Tally> ListedFolderFreedSize(int parentFd, const std::string& name,
                                                       const std::string& path, const std::atomic<bool>* stop) {
  UniqueFd top(::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat st;
  if (!top.valid() || ::fstat(top.get(), &st) != 0) return std::nullopt;
  FolderFreedCounter counter(path, st, stop);
  if (folder_walk::Walk(top.get(), path, counter) != 0) return std::nullopt;
  return counter.Take();
}

namespace {

// Whether path names the write-ahead log or the rollback journal of an
// SQLite database that lies beside it: deleting it alone loses the rows
// that live only in it.
bool IsLogOfADatabaseBeside(const std::string& path) {
  for (const char* suffix : {"-wal", "-journal"}) {
    const size_t length = std::strlen(suffix);
    if (path.size() <= length || path.compare(path.size() - length, length, suffix) != 0) continue;
    struct stat database;
    return ::lstat(path.substr(0, path.size() - length).c_str(), &database) == 0 && S_ISREG(database.st_mode);
  }
  return false;
}

}  // namespace

CleanResult DeleteListedFolder(ENFirstLevelScanType type, const std::string& path, const std::string& home) {
  const std::shared_ptr<const ListedFolder> walked = CListedFiles::GetInstance().LookupFolder(type, path);
  CFileInUse use(home);  // one clean: what the processes hold is read once at most
  // Why entries stayed, besides something saved or changed since the scan
  // and the one rule of who may delete what.
  bool changed = false;
  bool inUse = false;
  bool editorsLock = false;
  std::string top = path;
  while (top.size() > 1 && top.back() == '/') top.pop_back();
  OwnEntriesOnly rule(top);
  const CleanResult result = CCheckFile::DeleteTreeIfSame(
      path,
      [&](const std::string& entry, const struct stat& st) {
        if (!walked || !walked->Holds(st)) {
          changed = true;
          return false;
        }
        // Another user's entry is theirs, whatever the folder allows (a
        // shared folder, 1777, lets the folder's owner unlink it), and so
        // is all it holds.
        if (!rule.Allows(entry, st)) return false;
        // An editor's lock or swap file stays while its editor may be at
        // work: the document it stands for stays with it.
        if (!S_ISDIR(st.st_mode) && editor_lock::IsLiveLock(entry)) {
          ZXLOG_INFO("kept in its folder, an editor's lock: %s", entry.c_str());
          editorsLock = true;
          return false;
        }
        if (!S_ISREG(st.st_mode)) return true;
        const EFileUse held = use.Of(entry);
        if (held == EFileUse::kFree && !IsLogOfADatabaseBeside(entry)) return true;
        ZXLOG_INFO("kept in its folder, %s: %s",
                   held == EFileUse::kFree ? "the log of a database beside it" : FileUseText(held), entry.c_str());
        if (held == EFileUse::kEditorsLock) editorsLock = true;
        else inUse = true;
        return false;
      },
      CLEAN_RESULT_CHANGED);
  if (result == ENOENT) {
    // Moved or deleted since the scan: what it holds may lie elsewhere now.
    ZXLOG_INFO("clean refused, not found at the listed path: %s", path.c_str());
    return CLEAN_RESULT_NOT_FOUND;
  }
  if (result != CLEAN_RESULT_CHANGED) return result;
  if (!walked) {
    ZXLOG_INFO("clean refused, no scan of this process listed the folder: %s", path.c_str());
    return result;
  }
  ZXLOG_INFO("folder cleaned of what the scan walked; what was saved, changed, another user's or in use in it "
             "stays: %s",
             path.c_str());
  // The row gives one reason: anything changed since says that first, then
  // another user's entries, then what a program or an editor holds, then
  // a folder's rights.
  if (changed) return CLEAN_RESULT_CHANGED;
  const CleanResult kept = rule.Kept();
  if (kept == CLEAN_RESULT_NOT_USERS_FILE || kept == CLEAN_RESULT_OTHER_USERS_ENTRIES_KEPT) return kept;
  if (inUse) return CLEAN_RESULT_IN_USE;
  if (editorsLock) return CLEAN_RESULT_EDITOR_LOCK;
  if (!kept.Succeeded()) return kept;
  return result;
}
