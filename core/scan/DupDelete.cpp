#include "scan/DupDelete.h"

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
#include <platform/TestStops.h>

#include "MD5/md5.h"
#include "ZxLib.h"
#include "scan/DupContentGrouper.h"
#include "scan/DupFileTable.h"
#include "scan/DupMoveAside.h"
#include "util/FileSystemMagic.h"

namespace {

constexpr size_t kVerifyBlock = 256 * 1024;
// How much of each end of the kept file is compared once the copy is aside,
// where its change time proves nothing.
constexpr off_t kLookBlock = 64 * 1024;

CleanResult Refuse(const CleanResult& why, const char* what, const std::string& path) {
  if (why.SystemError())
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] clean refused, %s (%s): %s", what, std::strerror(why.SystemError()),
               path.c_str());
  else
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] clean refused, %s: %s", what, path.c_str());
  return why;
}

// Whether a failed open says the file is no longer what was listed (gone,
// or a link, a folder or another mount stands at its path or on the way)
// rather than that the system would not give it.
bool GoneOrReplaced(int err) {
  return err == ENOENT || err == ENOTDIR || err == ELOOP || err == EXDEV || err == EISDIR || err == ENXIO;
}

// The result of a failed open or read: changed since the scan, or the
// system's reason.
CleanResult FailedOpen(int err) {
  return err == 0 || GoneOrReplaced(err) ? CleanResult(CLEAN_RESULT_CHANGED) : CleanResult::OfErrno(err);
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == 0 || slash == std::string::npos ? std::string("/") : path.substr(0, slash);
}

// openat2 below dirFd: no link anywhere, nothing above dirFd, no other
// mount. -1 with errno; ENOSYS where the kernel has no openat2.
int OpenAt2(int dirFd, const char* relative, int flags) {
  struct open_how how;
  std::memset(&how, 0, sizeof how);
  how.flags = static_cast<uint64_t>(flags | O_NOFOLLOW | O_CLOEXEC);
  how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_BENEATH | RESOLVE_NO_XDEV;
  for (;;) {
    const long fd = ::syscall(SYS_openat2, dirFd, relative, &how, sizeof how);
    // EAGAIN: a rename elsewhere raced the lookup; it is tried again.
    if (fd >= 0 || errno != EAGAIN) return static_cast<int>(fd);
  }
}

// Reaches members of a group from the folder the scan searched (root),
// opened once for the clean: never through a link below root, never into
// another mount (the walk entered none). root itself is opened as given
// (the user chose it, and the scan's walk followed it too). Without a group
// the item's own folder stands for root.
class CDupReach {
 public:
  CDupReach(std::string root, brevox::ActingUser user) : m_root(std::move(root)), m_user(user) {}

  // The folder (root or below it), or invalid with errno.
  UniqueFd Folder(const std::string& folder) {
    if (!Root()) return UniqueFd();
    if (folder == m_root) return UniqueFd(::fcntl(m_rootFd.get(), F_DUPFD_CLOEXEC, 0));
    if (!platform::IsInsideFolder(folder, m_root)) {
      errno = EXDEV;
      return UniqueFd();
    }
    size_t from = m_root.size();
    while (from < folder.size() && folder[from] == '/') ++from;
    UniqueFd fd(OpenAt2(m_rootFd.get(), folder.c_str() + from, O_RDONLY | O_DIRECTORY));
    if (fd.valid() || errno != ENOSYS) return fd;
    // A kernel without openat2: one component at a time, and the folder
    // must lie on root's file system.
    fd.reset(platform::OpenBelow(m_root, folder, O_RDONLY | O_DIRECTORY));
    struct stat rootSt, folderSt;
    if (fd.valid() && (::fstat(m_rootFd.get(), &rootSt) != 0 || ::fstat(fd.get(), &folderSt) != 0 ||
                       rootSt.st_dev != folderSt.st_dev)) {
      errno = EXDEV;
      return UniqueFd();
    }
    return fd;
  }

  // Opens the regular file of the acting user's at path, through its
  // folder, without blocking on a FIFO (or device) put there since it was
  // listed. Done with *file filled; else why not (FailedOpen).
  CleanResult Open(const std::string& path, DupPinnedFile* file) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash + 1 >= path.size()) return CLEAN_RESULT_CHANGED;
    file->path = path;
    file->name = path.substr(slash + 1);
    file->folder = Folder(slash == 0 ? "/" : path.substr(0, slash));
    if (!file->folder.valid()) return FailedOpen(errno);
    constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY;
    // O_NOATIME: a clean should not move the access times the kept-file
    // rule reads; only the owner (or root) may ask for it.
    UniqueFd fd(OpenFile(file->folder.get(), file->name, kFlags | O_NOATIME));
    if (!fd.valid() && errno == EPERM) fd.reset(OpenFile(file->folder.get(), file->name, kFlags));
    if (!fd.valid()) return FailedOpen(errno);
    if (::fstat(fd.get(), &file->st) != 0) return FailedOpen(errno);
    // Another user's file is no copy to delete, nor one to keep.
    if (!S_ISREG(file->st.st_mode) || !m_user.Owns(file->st)) return CLEAN_RESULT_CHANGED;
    file->fd = std::move(fd);
    file->local = fs_magic::InodesNameOneFile(file->fd.get());
    return CLEAN_RESULT_DONE;
  }

  // Opens the entry name of the open folder again (what its name leads to
  // now), as Open does; invalid when it does not lead to a regular file of
  // the user's.
  UniqueFd Reopen(int folderFd, const std::string& name, struct stat* st) {
    UniqueFd fd(OpenFile(folderFd, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOATIME));
    if (!fd.valid() && errno == EPERM) fd.reset(OpenFile(folderFd, name, O_RDONLY | O_NONBLOCK | O_NOCTTY));
    if (!fd.valid() || ::fstat(fd.get(), st) != 0 || !S_ISREG(st->st_mode) || !m_user.Owns(*st)) return UniqueFd();
    return fd;
  }

 private:
  bool Root() {
    if (!m_rootFd.valid()) m_rootFd.reset(::open(m_root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return m_rootFd.valid();
  }
  static int OpenFile(int folderFd, const std::string& name, int flags) {
    const int fd = OpenAt2(folderFd, name.c_str(), flags);
    if (fd >= 0 || errno != ENOSYS) return fd;
    return ::openat(folderFd, name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC);
  }

  const std::string m_root;
  const brevox::ActingUser m_user;
  UniqueFd m_rootFd;
};

// Blocking reads again for a file opened without blocking (it is a
// regular file). False with errno.
bool ReadyToRead(DupPinnedFile& file) {
  if (file.blocking) return true;
  const int status = ::fcntl(file.fd.get(), F_GETFL);
  if (status == -1 || ::fcntl(file.fd.get(), F_SETFL, status & ~O_NONBLOCK) == -1) return false;
  file.blocking = true;
  return true;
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

// What reading a copy from its start came to.
struct DupRead {
  int copyError = 0;   // the copy could not be read (errno)
  int otherError = 0;  // the file it was compared with could not be read (errno)
  std::string digest;  // its MD5 text; empty on an error or a difference
  long long length = 0;
};

// Reads the copy to its end, digesting it, and, when other is given,
// compares it byte for byte with other (read from its start too); ends,
// when given, receives other's length and first and last kLookBlock bytes.
DupRead DigestComparing(DupPinnedFile& copy, DupPinnedFile* other, DupKeptEnds* ends) {
  DupRead result;
  if (!ReadyToRead(copy) || ::lseek(copy.fd.get(), 0, SEEK_SET) != 0) {
    result.copyError = errno;
    return result;
  }
  if (other && (!ReadyToRead(*other) || ::lseek(other->fd.get(), 0, SEEK_SET) != 0)) {
    result.otherError = errno;
    return result;
  }
  std::vector<unsigned char> mine(kVerifyBlock), theirs(other ? kVerifyBlock : 0);
  std::string tail;
  MD5_CTX ctx;
  MD5Init(&ctx);
  for (;;) {
    const ssize_t n = ReadFull(copy.fd.get(), mine.data(), mine.size());
    if (n < 0) {
      result.copyError = errno;
      return result;
    }
    if (other) {
      const ssize_t m = ReadFull(other->fd.get(), theirs.data(), theirs.size());
      if (m < 0) {
        result.otherError = errno;
        return result;
      }
      if (m != n || std::memcmp(mine.data(), theirs.data(), static_cast<size_t>(n)) != 0) return result;
    }
    if (n == 0) break;
    if (ends) {
      const auto* bytes = reinterpret_cast<const char*>(mine.data());
      if (ends->first.size() < static_cast<size_t>(kLookBlock))
        ends->first.append(bytes, std::min(static_cast<size_t>(n), static_cast<size_t>(kLookBlock) - ends->first.size()));
      tail.append(bytes, static_cast<size_t>(n));
      if (tail.size() > static_cast<size_t>(kLookBlock)) tail.erase(0, tail.size() - static_cast<size_t>(kLookBlock));
    }
    MD5Update(&ctx, mine.data(), static_cast<unsigned int>(n));
    result.length += n;
  }
  if (ends) {
    ends->length = static_cast<off_t>(result.length);
    // A file of one block shows it at both ends, as LookAt reads it.
    ends->last = result.length <= kLookBlock ? ends->first : tail;
  }
  result.digest = DupMd5Hex(&ctx);
  return result;
}

// The member's index in its group, or npos.
size_t MemberIndex(const DupReportedGroup& group, const std::string& path) {
  const auto it = std::find(group.members.begin(), group.members.end(), path);
  return it == group.members.end() ? std::string::npos : static_cast<size_t>(it - group.members.begin());
}

// Finds another member of the copy's group that holds its bytes right now:
// a regular file of the same length, not the copy's own file. The copy is
// read again from its start for every member tried, unless both it
// (copyAsScanned) and the member are untouched since the scan's walk: the
// scan compared their bytes. Done with *kept, *digest and *read filled (and
// *ends where the kept file lies where its change time proves nothing);
// else the system's reason a member that could hold the bytes could not be
// read, or changed.
CleanResult AnotherCopyMatches(CDupReach& reach, DupPinnedFile& copy, bool copyAsScanned,
                               const DupReportedGroup& group, DupPinnedFile* kept, DupKeptEnds* ends,
                               std::string* digest, long long* read) {
  int unreadable = 0;  // why a member of the copy's length could not be read
  for (size_t index = 0; index < group.members.size(); ++index) {
    const std::string& member = group.members[index];
    if (member == copy.path) continue;
    DupPinnedFile other;
    const CleanResult opened = reach.Open(member, &other);
    if (!opened.Succeeded()) {
      // Gone (deleted earlier in this pass, say), reached through a link,
      // or not the user's: not another copy.
      if (opened.SystemError() && !unreadable) unreadable = opened.SystemError();
      continue;
    }
    if (other.st.st_size != copy.st.st_size ||
        (other.st.st_dev == copy.st.st_dev && other.st.st_ino == copy.st.st_ino))
      continue;
    if (copyAsScanned && DupMemberAsScanned(group, index, other)) {
      *digest = group.digest;
      *read = other.st.st_size;
      *kept = std::move(other);
      return CLEAN_RESULT_DONE;
    }
    DupKeptEnds look;
    const bool byItsBytes = !(copy.local && other.local);
    const DupRead compared = DigestComparing(copy, &other, byItsBytes ? &look : nullptr);
    if (compared.copyError) return CleanResult::OfErrno(compared.copyError);
    if (compared.otherError) {
      if (!unreadable) unreadable = compared.otherError;
      continue;
    }
    if (compared.digest.empty()) continue;
    *digest = compared.digest;
    *read = compared.length;
    *ends = std::move(look);
    *kept = std::move(other);
    return CLEAN_RESULT_DONE;
  }
  return unreadable ? CleanResult::OfErrno(unreadable) : CleanResult(CLEAN_RESULT_CHANGED);
}

// The copy's status through its pinned descriptor shows no write since the
// check: the same length and modification time, and, while it has not
// moved (a rename sets it), the same change time.
bool UnwrittenSince(const DupPinnedFile& file, bool changeTimeToo) {
  struct stat now;
  return ::fstat(file.fd.get(), &now) == 0 && now.st_size == file.st.st_size &&
         DupTimeNs(now.st_mtim) == DupTimeNs(file.st.st_mtim) &&
         (!changeTimeToo || DupTimeNs(now.st_ctim) == DupTimeNs(file.st.st_ctim));
}

// What the kept file shows with the copy moved aside (or back).
enum class EKeptNow {
  kStands,    // it still holds the bytes the check compared
  kSameFile,  // its name opens as the very file moved aside
  kChanged,   // it was written to, replaced, or shows another length or other ends
  kGone,      // its name no longer opens
};

bool ReadRangeAt(int fd, off_t offset, off_t length, std::string* out) {
  out->assign(static_cast<size_t>(length), '\0');
  for (off_t done = 0; done < length;) {
    const ssize_t n = ::pread(fd, &(*out)[static_cast<size_t>(done)], static_cast<size_t>(length - done), offset + done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

// The kept file on a local disk: its name leads to the pinned inode, whose
// length and change time (which the kernel sets at every change of its
// bytes or status) are as the check saw them.
EKeptNow KeptOnLocalDisk(const DupPinnedFile& kept) {
  struct stat named, pinned;
  if (::fstatat(kept.folder.get(), kept.name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT ? EKeptNow::kGone : EKeptNow::kChanged;
  if (named.st_dev != kept.st.st_dev || named.st_ino != kept.st.st_ino) return EKeptNow::kChanged;
  if (::fstat(kept.fd.get(), &pinned) != 0 || pinned.st_size != kept.st.st_size ||
      DupTimeNs(pinned.st_ctim) != DupTimeNs(kept.st.st_ctim))
    return EKeptNow::kChanged;
  return EKeptNow::kStands;
}

// The kept file where inode numbers and change times prove nothing: its
// name, in the folder the check reached it in, must open as another file
// than the copy aside (aside: its status; null once the copy is back), with
// the length and ends the check read.
EKeptNow KeptByItsBytes(CDupReach& reach, const DupPinnedFile& kept, const DupKeptEnds& ends,
                        const struct stat* aside) {
  struct stat st;
  UniqueFd fd = reach.Reopen(kept.folder.get(), kept.name, &st);
  if (!fd.valid()) return EKeptNow::kGone;
  if (aside && st.st_dev == aside->st_dev && st.st_ino == aside->st_ino) return EKeptNow::kSameFile;
  std::string first, last;
  if (st.st_size != ends.length || !ReadRangeAt(fd.get(), 0, std::min(st.st_size, kLookBlock), &first) ||
      first != ends.first)
    return EKeptNow::kChanged;
  if (st.st_size > kLookBlock) {
    const off_t lastStart = st.st_size - kLookBlock;
    if (!ReadRangeAt(fd.get(), lastStart, kLookBlock, &last) || last != ends.last) return EKeptNow::kChanged;
  }
  return EKeptNow::kStands;
}

// The copy (or what was found under its name) goes back under its name:
// `kept` when that worked, else it waits aside under its hidden name.
CleanResult MovedBack(CCopyMovedAside& aside, const CleanResult& kept) {
  if (const int err = aside.MoveBack()) {
    // Still recorded: the next scan or clean puts it back.
    ZXLOG_ERROR("[SCANTYPE:kDuplicateFile] the copy cannot be moved back yet (%s), kept as %s/%s: %s",
                std::strerror(err), aside.Recorded().folder.c_str(), aside.Recorded().asideName.c_str(),
                aside.Recorded().name.c_str());
    return CleanResult::WaitingAside(err, aside.Recorded().asideName);
  }
  ZXLOG_INFO("[SCANTYPE:kDuplicateFile] clean refused, moved back and kept (%d): %s/%s", kept.Code(),
             aside.Recorded().folder.c_str(), aside.Recorded().name.c_str());
  return kept;
}

}  // namespace

UniqueFd OpenDuplicateFolder(const std::string& folder, const std::string& root) {
  CDupReach reach(root, brevox::ActingUser{0});
  return reach.Folder(folder);
}

bool DupMemberAsScanned(const DupReportedGroup& group, size_t index, const DupPinnedFile& file) {
  if (index >= group.identities.size() || !file.local) return false;
  const DupMemberIdentity& seen = group.identities[index];
  const struct stat& st = file.st;
  if (st.st_dev != seen.dev || st.st_ino != seen.ino || st.st_size != seen.size ||
      DupTimeNs(st.st_mtim) != seen.mtimeNs || DupTimeNs(st.st_ctim) != seen.ctimeNs)
    return false;
  // Well above a tick of the kernel's coarse clock, which stamps changes;
  // whole seconds where the file system keeps no more.
  const int64_t margin = st.st_ctim.tv_nsec == 0 ? 2000000000LL : 50000000LL;
  return seen.ctimeNs < group.scanStartNs - margin;
}

CleanResult VerifyDuplicateItem(const ST_BaseData& data, const DupCleanCheck& check, DupProof* proof) {
  const std::string& path = data.strPath;
  std::string expected = data.strId;
  ZxLib::StrToLower(expected);
  if (expected.size() != 32) return Refuse(CLEAN_RESULT_CHANGED, "the item carries no digest", path);
  const DupReportedGroup* group = check.group;
  DupProof checked;
  checked.root = group ? group->root : FolderOf(path);
  checked.spelledAsListed = group && !group->identities.empty();
  checked.user = brevox::ActingUser::Now();
  CDupReach reach(checked.root, checked.user);
  DupPinnedFile& copy = checked.copy;
  if (const CleanResult opened = reach.Open(path, &copy); !opened.Succeeded())
    return Refuse(opened, "cannot read it as a regular file of the user's", path);
  const bool lengthKnown = check.length != kDupLengthUnknown;
  if (lengthKnown && copy.st.st_size != check.length)
    return Refuse(CLEAN_RESULT_CHANGED, "its size changed since the scan", path);
  long long read = 0;
  std::string digest;
  const bool copyAsScanned = group && DupMemberAsScanned(*group, MemberIndex(*group, path), copy);
  if (group && check.needsAnotherCopy) {
    const CleanResult found = AnotherCopyMatches(reach, copy, copyAsScanned, *group, &checked.kept,
                                                 &checked.keptEnds, &digest, &read);
    if (found == CLEAN_RESULT_CHANGED) return Refuse(found, "no other copy of it is still there unchanged", path);
    if (!found.Succeeded()) return Refuse(found, "it or another copy of it cannot be read", path);
    checked.checkKeptByItsBytes = !(copy.local && checked.kept.local);
  } else if (copyAsScanned) {
    digest = group->digest;
    read = copy.st.st_size;
  } else {
    const DupRead own = DigestComparing(copy, nullptr, nullptr);
    if (own.copyError) return Refuse(CleanResult::OfErrno(own.copyError), "it cannot be read", path);
    digest = own.digest;
    read = own.length;
  }
  if ((lengthKnown && read != check.length) || digest != expected)
    return Refuse(CLEAN_RESULT_CHANGED, "its content changed since the scan", path);
  *proof = std::move(checked);
  return CLEAN_RESULT_DONE;
}

CleanResult DeleteCopyKeepingAnother(DupProof proof, CDupAsideRun* run) {
  DupPinnedFile& copy = proof.copy;
  // 2. Not written since its check: the change time too, before the move
  // sets it.
  if (!UnwrittenSince(copy, true))
    return Refuse(CLEAN_RESULT_CHANGED, "it changed while it was checked", copy.path);
  struct stat folder;
  if (::fstat(copy.folder.get(), &folder) != 0)
    return Refuse(CleanResult::OfErrno(errno), "its folder cannot be read", copy.path);

  // 3. The copy leaves its name, its move recorded first (the run's record,
  // or its own, held here).
  DupAsideMove move;
  move.root = proof.root;
  move.folder = FolderOf(copy.path);
  move.folderDev = folder.st_dev;
  move.folderIno = folder.st_ino;
  move.name = copy.local || proof.spelledAsListed ? copy.name : ListedSpelling(copy.folder.get(), copy.name);
  move.copyDev = copy.st.st_dev;
  move.copyIno = copy.st.st_ino;
  move.copySize = copy.st.st_size;
  CDupAsideRecord record;
  if (const int err = CoverMove(run, copy.path, &move, &record)) {
    ZXLOG_ERROR("[SCANTYPE:kDuplicateFile] clean refused, the move aside cannot be recorded in %s (%s): %s",
                CDupAsideRecord::Folder().c_str(), std::strerror(err), copy.path.c_str());
    return CleanResult::OfErrno(err);
  }
  CCopyMovedAside aside(copy.folder.get(), move, record, run);
  if (const int err = aside.MoveFrom(copy.name))
    return Refuse(CleanResult::OfErrno(err), "it cannot be moved aside", copy.path);
  platform::StopHereIfAsked(platform::kStepCopyMovedAside);

  // 4. What left the name is the very file checked, not written since.
  struct stat moved {};
  const bool seen = ::fstatat(copy.folder.get(), move.asideName.c_str(), &moved, AT_SYMLINK_NOFOLLOW) == 0;
  if (!seen || !S_ISREG(moved.st_mode) || moved.st_dev != copy.st.st_dev || moved.st_ino != copy.st.st_ino ||
      moved.st_size != copy.st.st_size || !UnwrittenSince(copy, false)) {
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] what left the copy's name is not the copy as checked (another file, "
               "or written to since): %s",
               copy.path.c_str());
    // It goes back at once; should its name be taken meanwhile it waits
    // aside, so what it is gets a record of its own first.
    CDupAsideRecord found;
    if (seen && S_ISREG(moved.st_mode) &&
        (moved.st_dev != copy.st.st_dev || moved.st_ino != copy.st.st_ino || moved.st_size != copy.st.st_size)) {
      DupAsideMove itself = move;
      itself.copyDev = moved.st_dev;
      itself.copyIno = moved.st_ino;
      itself.copySize = moved.st_size;
      if (const int err = found.Begin(itself))
        ZXLOG_WARN("[SCANTYPE:kDuplicateFile] the file found under a copy's name cannot be recorded (%s): %s",
                   std::strerror(err), copy.path.c_str());
    }
    const CleanResult result = MovedBack(aside, CLEAN_RESULT_CHANGED);
    if (result == CLEAN_RESULT_WAITS_ASIDE)
      found.Leave();
    else
      found.Finish();
    return result;
  }

  // 5. The kept file still holds its bytes (none has to: the whole group
  // was chosen).
  EKeptNow kept = EKeptNow::kStands;
  CDupReach reach(proof.root, proof.user);
  if (proof.kept.fd.valid())
    kept = proof.checkKeptByItsBytes ? KeptByItsBytes(reach, proof.kept, proof.keptEnds, &moved)
                                     : KeptOnLocalDisk(proof.kept);
  CleanResult result = CLEAN_RESULT_CHANGED;
  switch (kept) {
    case EKeptNow::kStands:
      // 6. The copy goes, by its hidden name.
      if (const int err = aside.Delete()) {
        ZXLOG_INFO("[SCANTYPE:kDuplicateFile] the copy moved aside cannot be deleted (%s): %s", std::strerror(err),
                   copy.path.c_str());
        return MovedBack(aside, CleanResult::OfErrno(err));
      }
      return CLEAN_RESULT_DONE;
    case EKeptNow::kSameFile:
      ZXLOG_INFO("[SCANTYPE:kDuplicateFile] the kept file is the copy itself: %s", proof.kept.path.c_str());
      result = CLEAN_RESULT_SAME_FILE_AS_KEPT;
      break;
    case EKeptNow::kChanged:
      ZXLOG_INFO("[SCANTYPE:kDuplicateFile] the kept file changed or was replaced with its copy moved aside: %s",
                 proof.kept.path.c_str());
      break;
    case EKeptNow::kGone:
      break;
  }
  result = MovedBack(aside, result);
  if (kept == EKeptNow::kGone && result == CLEAN_RESULT_CHANGED) {
    // A kept file that stopped opening is either gone, or the copy itself
    // under another name: told apart now the copy is back.
    const bool oneFile = proof.checkKeptByItsBytes &&
                         KeptByItsBytes(reach, proof.kept, proof.keptEnds, nullptr) == EKeptNow::kStands;
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] the kept file %s with its copy moved aside: %s",
               oneFile ? "was the copy under another name, it stopped opening" : "is gone", proof.kept.path.c_str());
    if (oneFile) result = CLEAN_RESULT_SAME_FILE_AS_KEPT;
  }
  return result;
}
