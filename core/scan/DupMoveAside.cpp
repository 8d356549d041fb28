#include "scan/DupMoveAside.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <platform/HomeConfinement.h>
#include <platform/PosixHandles.h>
#include <platform/TestStops.h>
#include <platform/TextFileIo.h>

#include "BrevoxCore/CleanOutcome.h"
#include "ZxLib.h"
#include "scan/DupAsideRecord.h"
#include "scan/DupCleanGuard.h"
#include "util/CheckFile.h"

namespace {

constexpr const char* kAsidePrefix = ".ostrel-aside-";
constexpr size_t kAsideRandomLength = 12;
// How much of each end of the kept file is compared once the copy is aside.
constexpr off_t kLookBlock = 64 * 1024;

// What the kept file showed before the copy moved: its length and its first
// and last blocks (the whole file when it is shorter than two).
struct KeptLook {
  off_t length = 0;
  std::string first, last;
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

bool LookAt(int fd, off_t length, KeptLook* look) {
  look->length = length;
  const off_t lastStart = length > kLookBlock ? length - kLookBlock : 0;
  return ReadRangeAt(fd, 0, std::min(length, kLookBlock), &look->first) &&
         ReadRangeAt(fd, lastStart, length - lastStart, &look->last);
}

// Renames the entry from to the free name to in the same folder. The
// kernel's RENAME_NOREPLACE where the file system takes it; where it
// refuses the flag (EINVAL from sshfs and exfat-fuse, which cannot pass it
// on), a plain rename once the name is seen free: the names this program
// moves to are its own, or the copy's, which it has just left.
int RenameToFreeName(int dirFd, const std::string& from, const std::string& to) {
  if (::renameat2(dirFd, from.c_str(), dirFd, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  const int err = errno;
  if (err != EINVAL && err != ENOSYS && err != ENOTSUP && err != EOPNOTSUPP) return err;
  struct stat st;
  if (::fstatat(dirFd, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
  if (errno != ENOENT) return errno;
  return ::renameat(dirFd, from.c_str(), dirFd, to.c_str()) == 0 ? 0 : errno;
}

std::string SwapAsciiCase(std::string name) {
  for (char& c : name) {
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
    else if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}

bool EqualIgnoringAsciiCase(const std::string& a, const char* b) {
  return ZxLib::StrCompareNoCaseA(a, b) == 0;
}

// The name the folder lists the entry reached as name by: name itself,
// unless the file system ignores case (a FAT or exFAT stick) and lists it
// spelled otherwise, so that a copy moved back keeps its spelling. A
// folder that finds the name with its letters' case swapped is read for it.
std::string ListedSpelling(int dirFd, const std::string& name) {
  const std::string swapped = SwapAsciiCase(name);
  struct stat st;
  if (swapped == name || ::fstatat(dirFd, swapped.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return name;
  UniqueDir listing = UniqueDir::FromFd(UniqueFd(::fcntl(dirFd, F_DUPFD_CLOEXEC, 0)));
  if (!listing) return name;
  ::rewinddir(listing.get());
  std::string listed;
  int found = 0;
  while (struct dirent* entry = ::readdir(listing.get())) {
    if (name == entry->d_name) return name;
    if (EqualIgnoringAsciiCase(name, entry->d_name)) {
      listed = entry->d_name;
      ++found;
    }
  }
  return found == 1 ? listed : name;
}

// Whether the kept file still opens as another file than the moved copy
// (aside: its status), with the length and the ends it showed before.
bool KeptStillStands(const std::string& kept, const std::string& root, const KeptLook& before,
                     const struct stat& aside) {
  struct stat st;
  UniqueFd fd = OpenDuplicateMember(kept, root, &st);
  if (!fd.valid()) {
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] the kept file is gone with its copy moved aside (%s): %s",
               std::strerror(errno), kept.c_str());
    return false;
  }
  KeptLook now;
  if ((st.st_dev == aside.st_dev && st.st_ino == aside.st_ino) || st.st_size != before.length ||
      !LookAt(fd.get(), st.st_size, &now) || now.first != before.first || now.last != before.last) {
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] the kept file changed with its copy moved aside: %s", kept.c_str());
    return false;
  }
  return true;
}

}  // namespace

int DeleteCopyKeepingAnother(const std::string& path, const struct stat& verified, const std::string& keptCopy,
                             const std::string& root) {
  PutBackCopiesMovedAside();
  // The whole group goes: no file stays that could be this one.
  if (keptCopy.empty()) return CCheckFile::DeleteFile(path, false);

  KeptLook before;
  {
    struct stat st;
    UniqueFd kept = OpenDuplicateMember(keptCopy, root, &st);
    if (!kept.valid() || !LookAt(kept.get(), st.st_size, &before)) {
      ZXLOG_INFO("[SCANTYPE:kDuplicateFile] clean refused, the kept file cannot be read again: %s", keptCopy.c_str());
      return CLEAN_RESULT_CHANGED;
    }
  }
  const size_t slash = path.rfind('/');
  const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
  const std::string name = path.substr(slash + 1);
  // The copy's folder as the check reached it: no link below the folder the
  // scan searched.
  UniqueFd dir(platform::OpenBelow(root, folder, O_RDONLY | O_DIRECTORY));
  if (!dir.valid()) {
    const int err = errno;
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] clean refused, its folder cannot be opened (%s): %s", std::strerror(err),
               path.c_str());
    return err;
  }
  struct stat st;
  if (::fstatat(dir.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
      st.st_dev != verified.st_dev || st.st_ino != verified.st_ino) {
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] clean refused, replaced while it was checked: %s", path.c_str());
    return CLEAN_RESULT_CHANGED;
  }
  const std::string random = platform::textfile::RandomLetters(kAsideRandomLength);
  if (random.empty()) return errno ? errno : EIO;
  const DupAsideMove move{folder, ListedSpelling(dir.get(), name), kAsidePrefix + random};

  CDupAsideRecord record;
  if (const int err = record.Begin(move)) {
    ZXLOG_ERROR("[SCANTYPE:kDuplicateFile] clean refused, the move aside cannot be recorded in %s (%s): %s",
                CDupAsideRecord::Folder().c_str(), std::strerror(err), path.c_str());
    return err;
  }
  if (const int err = RenameToFreeName(dir.get(), name, move.asideName)) {
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] clean refused, it cannot be moved aside (%s): %s", std::strerror(err),
               path.c_str());
    record.Finish();
    return err;
  }
  platform::StopHereIfAsked(platform::kStepCopyMovedAside);

  // The entry aside must be the copy that was checked, and the kept file
  // must stand without it.
  struct stat aside;
  const bool copyAside = ::fstatat(dir.get(), move.asideName.c_str(), &aside, AT_SYMLINK_NOFOLLOW) == 0 &&
                         S_ISREG(aside.st_mode) && aside.st_dev == verified.st_dev &&
                         aside.st_ino == verified.st_ino && aside.st_size == verified.st_size;
  int result = copyAside ? CLEAN_RESULT_SAME_FILE_AS_KEPT : CLEAN_RESULT_CHANGED;
  if (copyAside && KeptStillStands(keptCopy, root, before, aside)) {
    if (::unlinkat(dir.get(), move.asideName.c_str(), 0) == 0) {
      record.Finish();
      return 0;
    }
    result = errno;
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] the copy moved aside cannot be deleted (%s): %s", std::strerror(result),
               path.c_str());
  }
  if (const int err = RenameToFreeName(dir.get(), move.asideName, move.name)) {
    // Still recorded: the next scan or clean puts it back.
    ZXLOG_ERROR("[SCANTYPE:kDuplicateFile] the copy cannot be moved back yet (%s), kept as %s/%s: %s",
                std::strerror(err), folder.c_str(), move.asideName.c_str(), path.c_str());
    return result;
  }
  ZXLOG_INFO("[SCANTYPE:kDuplicateFile] clean refused, moved back and kept (%d): %s", result, path.c_str());
  record.Finish();
  return result;
}

void PutBackCopiesMovedAside() {
  CDupAsideRecord::ForEachLeftBehind([](const DupAsideMove& move) {
    const std::string path = (move.folder == "/" ? std::string() : move.folder) + "/" + move.name;
    UniqueFd dir(::open(move.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid()) {
      // A stick unplugged meanwhile: tried again once it is back.
      ZXLOG_WARN("[SCANTYPE:kDuplicateFile] a copy moved aside cannot be put back yet, its folder cannot be opened "
                 "(%s): %s",
                 std::strerror(errno), path.c_str());
      return false;
    }
    struct stat st;
    if (::fstatat(dir.get(), move.asideName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT) return true;  // deleted after its check, or moved back: nothing left aside
      ZXLOG_WARN("[SCANTYPE:kDuplicateFile] a copy moved aside cannot be looked at (%s): %s", std::strerror(errno),
                 path.c_str());
      return false;
    }
    if (const int err = RenameToFreeName(dir.get(), move.asideName, move.name)) {
      ZXLOG_WARN("[SCANTYPE:kDuplicateFile] a copy moved aside cannot be put back (%s), kept as %s/%s: %s",
                 std::strerror(err), move.folder.c_str(), move.asideName.c_str(), path.c_str());
      return false;
    }
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] a copy an unfinished clean moved aside is back: %s", path.c_str());
    return true;
  });
}
