#include "scan/DupCleanGuard.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include <platform/HomeConfinement.h>
#include <platform/PathRules.h>
#include <platform/PosixHandles.h>

#include "BrevoxCore/DeleteRule.h"
#include "MD5/md5.h"
#include "ZxLib.h"
#include "scan/DupContentGrouper.h"
#include "scan/DupFileTable.h"
#include "scan/LargeFileCleanCheck.h"
#include "util/FileSystemMagic.h"

namespace {

constexpr size_t kVerifyBlock = 256 * 1024;

// Opens path, which lies below root, without following a link in any of its
// components below root and without crossing into another mount; root
// itself is opened as given (the user chose it, and the scan's walk followed
// it too). The kernel resolves the path in one call (openat2 with
// RESOLVE_NO_SYMLINKS and RESOLVE_NO_XDEV; glibc has no wrapper for it); a
// kernel without it gets platform::OpenBelow's walk, one component at a
// time, and the file's device is compared with root's. -1 with errno on
// failure, ELOOP for a link on the way, EXDEV for another mount.
int OpenBelowWithoutLinks(const std::string& root, const std::string& path, int flags) {
  if (!platform::IsInsideFolder(path, root)) {
    errno = EXDEV;
    return -1;
  }
  size_t from = root.size();
  while (from < path.size() && path[from] == '/') ++from;
  if (from >= path.size()) {  // the folder itself is no member of a group
    errno = EISDIR;
    return -1;
  }
  UniqueFd base(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!base.valid()) return -1;
  struct open_how how;
  std::memset(&how, 0, sizeof how);
  how.flags = static_cast<uint64_t>(flags | O_NOFOLLOW | O_CLOEXEC);
  // Nor into another mount: the walk never entered one.
  how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_BENEATH | RESOLVE_NO_XDEV;
  const long fd = ::syscall(SYS_openat2, base.get(), path.c_str() + from, &how, sizeof how);
  // EAGAIN: a rename elsewhere raced the lookup; the walk below does not mind.
  if (fd >= 0 || (errno != ENOSYS && errno != EAGAIN)) return static_cast<int>(fd);
  UniqueFd below(platform::OpenBelow(root, path, flags));
  struct stat rootSt, fileSt;
  if (below.valid() && (::fstat(base.get(), &rootSt) != 0 || ::fstat(below.get(), &fileSt) != 0 ||
                        rootSt.st_dev != fileSt.st_dev)) {
    errno = EXDEV;
    return -1;
  }
  return below.release();
}

// Opens a regular file of the acting user's (the thread's file-system
// identity: the scan took no other user's file, and another user's file is
// no copy to keep either) without following a link at its last component
// or, with a root, at any component below root. Non-blocking, so that a
// FIFO (or device) put at the path after it was checked cannot hold the
// clean thread in open(); whatever opened must then be a regular file, and
// only that gets blocking reads back.
UniqueFd OpenRegular(const std::string& path, const std::string* root, struct stat* st) {
  constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
  auto openOnce = [&](int flags) {
    return UniqueFd(root ? OpenBelowWithoutLinks(*root, path, flags) : ::open(path.c_str(), flags));
  };
  UniqueFd fd = openOnce(kFlags | O_NOATIME);
  if (!fd.valid() && errno == EPERM) fd = openOnce(kFlags);
  if (!fd.valid() || ::fstat(fd.get(), st) != 0 || !S_ISREG(st->st_mode) || !brevox::ActingUser::Now().Owns(*st))
    return UniqueFd();
  const int status = ::fcntl(fd.get(), F_GETFL);
  if (status == -1 || ::fcntl(fd.get(), F_SETFL, status & ~O_NONBLOCK) == -1) return UniqueFd();
  return fd;
}

// Reads up to length bytes (fewer only at the end of the file); -1 on error.
ssize_t ReadFull(int fd, unsigned char* buffer, size_t length) {
  size_t done = 0;
  while (done < length) {
    const ssize_t n = ::read(fd, buffer + done, length - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

bool Refuse(const char* why, const std::string& path) {
  ZXLOG_INFO("[SCANTYPE:kDuplicateFile] clean refused, %s: %s", why, path.c_str());
  return false;
}

// Reads the copy to its end, digesting it, and when a kept file is open
// compares it byte for byte. Returns the MD5 text, empty on a read error or a
// difference.
std::string DigestComparing(int copyFd, int keptFd, long long* length) {
  std::vector<unsigned char> copy(kVerifyBlock), kept(keptFd >= 0 ? kVerifyBlock : 0);
  MD5_CTX ctx;
  MD5Init(&ctx);
  *length = 0;
  for (;;) {
    const ssize_t n = ReadFull(copyFd, copy.data(), copy.size());
    if (n < 0) return {};
    if (keptFd >= 0 && (ReadFull(keptFd, kept.data(), kept.size()) != n ||
                        std::memcmp(copy.data(), kept.data(), static_cast<size_t>(n)) != 0))
      return {};
    if (n == 0) break;
    MD5Update(&ctx, copy.data(), static_cast<unsigned int>(n));
    *length += n;
  }
  return DupMd5Hex(&ctx);
}

}  // namespace

CDupKeptFiles& CDupKeptFiles::GetInstance() {
  // Never freed: a clean may run on the clean thread until the process ends.
  static CDupKeptFiles* instance = new CDupKeptFiles();
  return *instance;
}

void CDupKeptFiles::Remember(const std::shared_ptr<const DupReportedGroup>& group) {
  std::lock_guard<std::mutex> guard(m_lock);
  for (const std::string& path : group->members) {
    // An earlier group's entry is keyed by that group's text: both go.
    m_files.erase(path);
    m_files.emplace(path, group);
  }
}

void CDupKeptFiles::Clear() {
  std::unordered_map<std::string_view, std::shared_ptr<const DupReportedGroup>> gone;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    gone.swap(m_files);  // the buckets go too, not only the entries
  }
}  // freed outside the lock

size_t CDupKeptFiles::Size() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_files.size();
}

std::shared_ptr<const DupReportedGroup> CDupKeptFiles::Lookup(const std::string& path,
                                                              const std::string& digest) const {
  std::shared_ptr<const DupReportedGroup> group = GroupOf(path);
  return group && group->digest == digest ? group : nullptr;
}

std::shared_ptr<const DupReportedGroup> CDupKeptFiles::GroupOf(const std::string& path) const {
  std::lock_guard<std::mutex> guard(m_lock);
  auto it = m_files.find(path);
  return it == m_files.end() ? nullptr : it->second;
}

namespace {

bool IsDigestText(const std::string& text) {
  if (text.size() != 32) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// The deepest folder that holds every path (all absolute): "/" at least.
std::string DeepestCommonFolder(const std::vector<std::string>& paths) {
  std::string folder = paths.front();
  do {
    const size_t slash = folder.rfind('/');
    folder.erase(slash == 0 ? 1 : slash);
  } while (folder != "/" && !std::all_of(paths.begin(), paths.end(), [&](const std::string& p) {
             return platform::IsStrictlyInsideFolder(p, folder);
           }));
  return folder;
}

}  // namespace

std::shared_ptr<const DupReportedGroup> DupGroupFromItems(const std::vector<ST_BaseData>& items, std::string* why) {
  auto group = std::make_shared<DupReportedGroup>();
  for (const ST_BaseData& item : items) {
    std::string digest = item.strId;
    ZxLib::StrToLower(digest);
    if (!IsDigestText(digest)) {
      *why = "an item without a digest: " + item.strPath;
      return nullptr;
    }
    if (group->members.empty()) group->digest = digest;
    if (digest != group->digest) {
      *why = "items of two digests: " + item.strPath;
      return nullptr;
    }
    const int role = DupRole(item.nFlag);
    if (role != 0 && role != 1) {
      *why = "an item that is neither a kept file nor a copy: " + item.strPath;
      return nullptr;
    }
    const std::string& path = item.strPath;
    if (!IsAbsoluteWithoutDots(path) || path.size() < 2 || path.back() == '/' || path.find("//") != std::string::npos) {
      *why = "not a plain absolute path: " + item.strPath;
      return nullptr;
    }
    if (std::find(group->members.begin(), group->members.end(), item.strPath) != group->members.end()) continue;
    // The kept file first, as a scan reports it.
    if (role == 0)
      group->members.insert(group->members.begin(), item.strPath);
    else
      group->members.push_back(item.strPath);
  }
  if (group->members.size() < 2) {
    *why = "fewer than two files";
    return nullptr;
  }
  // An item's size is what deleting it frees, not its length.
  group->length = kDupLengthUnknown;
  group->root = DeepestCommonFolder(group->members);
  return group;
}

namespace {

// The member's index in its group, or npos.
size_t MemberIndex(const DupReportedGroup& group, const std::string& path) {
  const auto it = std::find(group.members.begin(), group.members.end(), path);
  return it == group.members.end() ? std::string::npos : static_cast<size_t>(it - group.members.begin());
}

// Whether another member of the item's group holds the item's bytes right
// now: a regular file of the same length, not the item's own file, read
// without links below the scanned folder. The item is read again from its
// start for every member tried, unless both it (itemAsScanned) and the
// member are untouched since the scan's walk (DupMemberAsScanned): the scan
// compared their bytes. *digest receives the item's MD5 text once a member
// matched (empty when none did).
bool AnotherCopyMatches(const ST_BaseData& data, int itemFd, const struct stat& item, bool itemAsScanned,
                        const DupReportedGroup& group, std::string* digest, long long* read, std::string* matched) {
  for (size_t index = 0; index < group.members.size(); ++index) {
    const std::string& member = group.members[index];
    if (member == data.strPath) continue;
    struct stat st;
    UniqueFd other = OpenRegular(member, &group.root, &st);
    if (!other.valid()) continue;  // gone (deleted earlier in this pass, say), or reached through a link
    if (st.st_size != item.st_size || (st.st_dev == item.st_dev && st.st_ino == item.st_ino)) continue;
    if (itemAsScanned && DupMemberAsScanned(group, index, other.get(), st)) {
      *digest = group.digest;
      *read = st.st_size;
      *matched = member;
      return true;
    }
    if (::lseek(itemFd, 0, SEEK_SET) != 0) return false;
    *digest = DigestComparing(itemFd, other.get(), read);
    if (!digest->empty()) {
      *matched = member;
      return true;
    }
  }
  return false;
}

}  // namespace

UniqueFd OpenDuplicateFolder(const std::string& folder, const std::string& root) {
  constexpr int kFlags = O_RDONLY | O_DIRECTORY;
  if (folder == root) return UniqueFd(::open(root.c_str(), kFlags | O_CLOEXEC));
  return UniqueFd(OpenBelowWithoutLinks(root, folder, kFlags));
}

bool DupMemberAsScanned(const DupReportedGroup& group, size_t index, int fd, const struct stat& st) {
  if (index >= group.identities.size()) return false;
  const DupMemberIdentity& seen = group.identities[index];
  if (st.st_dev != seen.dev || st.st_ino != seen.ino || st.st_size != seen.size ||
      DupTimeNs(st.st_mtim) != seen.mtimeNs || DupTimeNs(st.st_ctim) != seen.ctimeNs)
    return false;
  // Well above a tick of the kernel's coarse clock, which stamps changes;
  // whole seconds where the file system keeps no more.
  const int64_t margin = st.st_ctim.tv_nsec == 0 ? 2000000000LL : 50000000LL;
  return seen.ctimeNs < group.scanStartNs - margin && fs_magic::InodesNameOneFile(fd);
}

UniqueFd OpenDuplicateMember(const std::string& path, const std::string& root, struct stat* st) {
  return OpenRegular(path, &root, st);
}

bool VerifyDuplicateItem(const ST_BaseData& data, const DupCleanCheck& check, struct stat* verified,
                         std::string* keptCopy) {
  if (keptCopy) keptCopy->clear();
  std::string expected = data.strId;
  ZxLib::StrToLower(expected);
  if (expected.size() != 32) return Refuse("the item carries no digest", data.strPath);
  struct stat st;
  UniqueFd item = OpenRegular(data.strPath, check.group ? &check.group->root : nullptr, &st);
  if (!item.valid()) return Refuse("cannot read it as a regular file", data.strPath);
  const bool lengthKnown = check.length != kDupLengthUnknown;
  if (lengthKnown && st.st_size != check.length) return Refuse("its size changed since the scan", data.strPath);
  long long read = 0;
  std::string digest;
  std::string matched;
  const bool itemAsScanned =
      check.group && DupMemberAsScanned(*check.group, MemberIndex(*check.group, data.strPath), item.get(), st);
  if (check.group && check.needsAnotherCopy) {
    if (!AnotherCopyMatches(data, item.get(), st, itemAsScanned, *check.group, &digest, &read, &matched))
      return Refuse("no other copy of it is still there unchanged", data.strPath);
  } else if (itemAsScanned) {
    digest = check.group->digest;
    read = st.st_size;
  } else {
    digest = DigestComparing(item.get(), -1, &read);
    if (digest.empty()) return Refuse("it cannot be read", data.strPath);
  }
  if ((lengthKnown && read != check.length) || digest != expected)
    return Refuse("its content changed since the scan", data.strPath);
  *verified = st;
  if (keptCopy) *keptCopy = std::move(matched);
  return true;
}
