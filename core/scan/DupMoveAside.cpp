#include "scan/DupMoveAside.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unordered_map>

#include <platform/HomeConfinement.h>
#include <platform/PosixHandles.h>
#include <platform/TestStops.h>
#include <platform/TextFileIo.h>

#include "BrevoxCore/CleanOutcome.h"
#include "BrevoxCore/DeleteRule.h"
#include "ZxLib.h"
#include "scan/DupAsideRecord.h"
#include "scan/DupCleanGuard.h"
#include "util/CheckFile.h"
#include "util/FileSystemMagic.h"

namespace {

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
  if (!ReadRangeAt(fd, 0, std::min(length, kLookBlock), &look->first)) return false;
  if (length <= kLookBlock) {  // one block: read once
    look->last = look->first;
    return true;
  }
  const off_t lastStart = length - kLookBlock;
  return ReadRangeAt(fd, lastStart, length - lastStart, &look->last);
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

// What the kept file shows with the copy moved aside (or back).
enum class EKeptNow {
  kStands,    // it opens as another file than the copy, with the length and ends it had
  kSameFile,  // it opens as the very file moved aside: one device and inode
  kChanged,   // it opens with another length or other ends
  kGone,      // it no longer opens
};

// Looks at the kept file again; aside: the status of the copy moved aside,
// or null once the copy is back.
EKeptNow LookAtKept(const std::string& kept, const std::string& root, const KeptLook& before,
                    const struct stat* aside) {
  struct stat st;
  UniqueFd fd = OpenDuplicateMember(kept, root, &st);
  if (!fd.valid()) return EKeptNow::kGone;
  if (aside && st.st_dev == aside->st_dev && st.st_ino == aside->st_ino) return EKeptNow::kSameFile;
  KeptLook now;
  if (st.st_size != before.length || !LookAt(fd.get(), st.st_size, &now) || now.first != before.first ||
      now.last != before.last)
    return EKeptNow::kChanged;
  return EKeptNow::kStands;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  return (folder == "/" ? std::string() : folder) + "/" + name;
}

// Whether the entry (its status) under a recorded aside name is the copy
// the record moved: a regular file of the acting user's and, for a record
// that keeps them, the copy's length and, while it is on the same device,
// its inode (a FUSE or network disk mounted again numbers its files anew:
// there the name the program drew at random, and the length, tell).
bool IsRecordedCopy(const DupAsideMove& move, const struct stat& st) {
  if (!S_ISREG(st.st_mode) || !brevox::ActingUser::Now().Owns(st)) return false;
  if (!move.Identified()) return true;
  return st.st_size == move.copySize && (st.st_dev != move.copyDev || st.st_ino == move.copyIno);
}

// Renames the copy aside back under its own name in the open folder dirFd;
// false (logged) while that name is taken or the rename fails.
bool MoveBackAt(int dirFd, const DupAsideMove& move, const std::string& folder) {
  if (const int err = RenameToFreeName(dirFd, move.asideName, move.name)) {
    ZXLOG_WARN("[SCANTYPE:kDuplicateFile] a copy moved aside cannot be put back (%s), kept as %s/%s: %s",
               std::strerror(err), folder.c_str(), move.asideName.c_str(), JoinPath(folder, move.name).c_str());
    return false;
  }
  ZXLOG_INFO("[SCANTYPE:kDuplicateFile] a copy an unfinished clean moved aside is back: %s",
             JoinPath(folder, move.name).c_str());
  return true;
}

// The put-back of one recorded move in the folder the record names; true
// once nothing of it is left aside there.
bool PutBackAtRecordedFolder(const DupAsideMove& move) {
  const std::string path = JoinPath(move.folder, move.name);
  // From the folder the scan searched, never through a link below it; a
  // version-1 record keeps no such folder: from "/", through no link.
  UniqueFd dir(platform::OpenBelow(move.Identified() ? move.root : "/", move.folder, O_RDONLY | O_DIRECTORY));
  struct stat folder;
  if (!dir.valid() || ::fstat(dir.get(), &folder) != 0) {
    // Renamed or removed, a stick unplugged: tried again at the next scan,
    // and a walk that meets the copy puts it back where it is.
    ZXLOG_WARN("[SCANTYPE:kDuplicateFile] a copy moved aside cannot be put back yet, its folder cannot be opened "
               "(%s): %s",
               std::strerror(errno), path.c_str());
    return false;
  }
  const bool sameFolder =
      move.Identified() && folder.st_dev == move.folderDev && folder.st_ino == move.folderIno;
  if (move.Identified() && !sameFolder && folder.st_dev == move.folderDev) {
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] the folder of a copy moved aside is another folder now, the copy waits "
               "for a scan that meets it: %s",
               path.c_str());
    return false;
  }
  struct stat st;
  if (::fstatat(dir.get(), move.asideName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    const int err = errno;
    // Deleted after its check, or moved back: nothing left aside. Where the
    // folder's device changed (a disk mounted again) only the copy itself
    // shows it is the same folder.
    if (err == ENOENT && (sameFolder || !move.Identified())) return true;
    ZXLOG_WARN("[SCANTYPE:kDuplicateFile] a copy moved aside is not found where it was moved (%s): %s",
               std::strerror(err), path.c_str());
    return false;
  }
  if (!IsRecordedCopy(move, st)) {
    ZXLOG_WARN("[SCANTYPE:kDuplicateFile] not the copy that was moved aside, left alone: %s/%s",
               move.folder.c_str(), move.asideName.c_str());
    return false;
  }
  return MoveBackAt(dir.get(), move, move.folder);
}

// A copy moved aside in its open folder under its recorded move: put back
// under its name when the object ends, unless it was deleted or is back
// already. Its record (the run's, or own) is forgotten once nothing of the
// move is left aside, and kept while the copy waits aside because it could
// be neither deleted nor moved back.
class CCopyMovedAside {
 public:
  CCopyMovedAside(int dirFd, const DupAsideMove& move, CDupAsideRecord& own, CDupAsideRun* run)
      : m_dirFd(dirFd), m_move(move), m_own(own), m_run(run) {}
  ~CCopyMovedAside() {
    if (m_aside && MoveBack() != 0)
      ZXLOG_ERROR("[SCANTYPE:kDuplicateFile] a copy moved aside cannot be moved back yet, kept as %s/%s",
                  m_move.folder.c_str(), m_move.asideName.c_str());
    if (!m_waiting)
      m_own.Finish();
    else if (m_own.Held())
      m_own.Leave();
    else if (m_run)
      m_run->KeepRecord();
  }
  CCopyMovedAside(const CCopyMovedAside&) = delete;
  CCopyMovedAside& operator=(const CCopyMovedAside&) = delete;

  // Moves the copy, listed as name, aside: 0, or the errno value with
  // nothing moved.
  int Move(const std::string& name) {
    const int err = RenameToFreeName(m_dirFd, name, m_move.asideName);
    m_aside = err == 0;
    return err;
  }
  // Deletes the copy aside: 0, or the errno value with the copy still aside.
  int Delete() {
    if (::unlinkat(m_dirFd, m_move.asideName.c_str(), 0) != 0) return errno;
    m_aside = false;
    return 0;
  }
  // Moves the copy back under the name its folder listed it by: 0, or the
  // errno value with the copy waiting aside, recorded.
  int MoveBack() {
    const int err = RenameToFreeName(m_dirFd, m_move.asideName, m_move.name);
    m_aside = false;
    m_waiting = err != 0;
    return err;
  }

 private:
  const int m_dirFd;
  const DupAsideMove& m_move;
  CDupAsideRecord& m_own;
  CDupAsideRun* const m_run;
  bool m_aside = false;    // the copy lies under its aside name, by this object's move
  bool m_waiting = false;  // it could not be moved back: its record stays
};

// Records the move on its own, under a name drawn now.
int CoverOwn(DupAsideMove* move, CDupAsideRecord* own) {
  const std::string random = platform::textfile::RandomLetters(kDupAsideRandomLength);
  if (random.empty()) return errno ? errno : EIO;
  move->asideName = kDupAsidePrefix + random;
  return own->Begin(*move);
}

bool SameMove(const DupAsideMove& a, const DupAsideMove& b) {
  return a.root == b.root && a.folder == b.folder && a.folderDev == b.folderDev && a.folderIno == b.folderIno &&
         a.name == b.name && a.copyDev == b.copyDev && a.copyIno == b.copyIno && a.copySize == b.copySize;
}

// A folder of the run's copies as a batch's planning saw it.
struct FolderLook {
  UniqueFd fd;
  struct stat st;
  bool needsCheck = false;  // its file system needs the move aside
};

// The planned move of the copy at path (the member of a group this process
// holds), when its folder needs the check: false otherwise, or when it
// cannot be looked at now (its own clean then finds why).
bool PlanMove(const std::string& path, std::unordered_map<std::string, FolderLook>* folders, DupAsideMove* move) {
  const std::shared_ptr<const DupReportedGroup> group = CDupKeptFiles::GetInstance().GroupOf(path);
  const size_t slash = path.rfind('/');
  if (!group || slash == std::string::npos) return false;
  const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
  auto found = folders->find(folder);
  if (found == folders->end()) {
    FolderLook look;
    look.fd = OpenDuplicateFolder(folder, group->root);
    look.needsCheck = look.fd.valid() && ::fstat(look.fd.get(), &look.st) == 0 &&
                      !fs_magic::InodesNameOneFile(look.fd.get());
    found = folders->emplace(folder, std::move(look)).first;
  }
  const FolderLook& look = found->second;
  struct stat st;
  const std::string name = path.substr(slash + 1);
  if (!look.needsCheck || ::fstatat(look.fd.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISREG(st.st_mode))
    return false;
  const std::string random = platform::textfile::RandomLetters(kDupAsideRandomLength);
  if (random.empty()) return false;
  move->root = group->root;
  move->folder = folder;
  move->folderDev = look.st.st_dev;
  move->folderIno = look.st.st_ino;
  move->name = name;
  move->asideName = kDupAsidePrefix + random;
  move->copyDev = st.st_dev;
  move->copyIno = st.st_ino;
  move->copySize = st.st_size;
  return true;
}

}  // namespace

CDupAsideRun::CDupAsideRun(std::vector<std::string> paths) : m_paths(std::move(paths)) { PutBackCopiesMovedAside(); }

CDupAsideRun::~CDupAsideRun() { EndBatch(); }

void CDupAsideRun::EndBatch() {
  if (m_keep)
    m_batch.Leave();
  else
    m_batch.Finish();
  m_keep = false;
  m_planned.clear();
}

int CDupAsideRun::Cover(const std::string& path, DupAsideMove* move, CDupAsideRecord* own) {
  const auto planned = m_planned.find(path);
  if (planned != m_planned.end()) {
    if (!SameMove(planned->second, *move)) return CoverOwn(move, own);
    move->asideName = planned->second.asideName;
    return 0;
  }
  if (m_index.empty())
    for (size_t i = 0; i < m_paths.size(); ++i) m_index.emplace(m_paths[i], i);
  const auto at = m_index.find(path);
  if (at == m_index.end()) return CoverOwn(move, own);
  // A new batch: this copy's move, then those of the run's next copies
  // that will need one.
  EndBatch();
  const std::string random = platform::textfile::RandomLetters(kDupAsideRandomLength);
  if (random.empty()) return errno ? errno : EIO;
  move->asideName = kDupAsidePrefix + random;
  std::vector<DupAsideMove> moves{*move};
  std::vector<size_t> whose{at->second};  // per move, its copy's place in m_paths
  std::unordered_map<std::string, FolderLook> folders;
  for (size_t i = at->second + 1; i < m_paths.size() && moves.size() < kBatch; ++i) {
    DupAsideMove next;
    if (!PlanMove(m_paths[i], &folders, &next)) continue;
    moves.push_back(std::move(next));
    whose.push_back(i);
  }
  if (const int err = m_batch.Begin(moves)) return err;
  for (size_t i = 0; i < moves.size(); ++i) m_planned.emplace(m_paths[whose[i]], std::move(moves[i]));
  return 0;
}

CleanResult DeleteCopyKeepingAnother(const std::string& path, const struct stat& verified,
                                     const std::string& keptCopy, const std::string& root, CDupAsideRun* run) {
  // The whole group goes: no file stays that could be this one.
  if (keptCopy.empty()) return CCheckFile::DeleteFile(path, false);

  // The file kept for it, held open while the copy is unlinked beside it.
  struct stat keptSt;
  UniqueFd kept = OpenDuplicateMember(keptCopy, root, &keptSt);
  if (!kept.valid()) {
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] clean refused, the kept file cannot be read again: %s", keptCopy.c_str());
    return CLEAN_RESULT_CHANGED;
  }
  const size_t slash = path.rfind('/');
  const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
  const std::string name = path.substr(slash + 1);
  // The copy's folder as the check reached it: no link below the folder the
  // scan searched.
  UniqueFd dir = OpenDuplicateFolder(folder, root);
  struct stat folderSt;
  if (!dir.valid() || ::fstat(dir.get(), &folderSt) != 0) {
    const int err = errno;
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] clean refused, its folder cannot be opened (%s): %s", std::strerror(err),
               path.c_str());
    return CleanResult::OfErrno(err);
  }
  struct stat st;
  if (::fstatat(dir.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
      st.st_dev != verified.st_dev || st.st_ino != verified.st_ino) {
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] clean refused, replaced while it was checked: %s", path.c_str());
    return CLEAN_RESULT_CHANGED;
  }
  if (st.st_dev == keptSt.st_dev && st.st_ino == keptSt.st_ino) {
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] the kept file is the copy itself: %s", keptCopy.c_str());
    return CLEAN_RESULT_SAME_FILE_AS_KEPT;
  }
  // Where a device and inode name one file, the kept file (another device
  // and inode) is another file: the copy, on its folder's file system (no
  // file mounted over its name), goes by its name, which still leads to it.
  if (st.st_dev == folderSt.st_dev && fs_magic::InodesNameOneFile(dir.get()) &&
      fs_magic::InodesNameOneFile(kept.get())) {
    if (::unlinkat(dir.get(), name.c_str(), 0) == 0) return CLEAN_RESULT_DONE;
    const int err = errno;
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] the copy cannot be deleted (%s): %s", std::strerror(err), path.c_str());
    return CleanResult::OfErrno(err);
  }

  KeptLook before;
  if (!LookAt(kept.get(), keptSt.st_size, &before)) {
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] clean refused, the kept file cannot be read again: %s", keptCopy.c_str());
    return CLEAN_RESULT_CHANGED;
  }
  // Opened again by its name once the copy is aside: that is the test.
  kept.reset();
  DupAsideMove move;
  move.root = root;
  move.folder = folder;
  move.folderDev = folderSt.st_dev;
  move.folderIno = folderSt.st_ino;
  move.name = ListedSpelling(dir.get(), name);
  move.copyDev = st.st_dev;
  move.copyIno = st.st_ino;
  move.copySize = st.st_size;

  // The record of this move: the run's, or its own, held here.
  CDupAsideRecord record;
  if (const int err = run ? run->Cover(path, &move, &record) : CoverOwn(&move, &record)) {
    ZXLOG_ERROR("[SCANTYPE:kDuplicateFile] clean refused, the move aside cannot be recorded in %s (%s): %s",
                CDupAsideRecord::Folder().c_str(), std::strerror(err), path.c_str());
    return CleanResult::OfErrno(err);
  }
  CCopyMovedAside copy(dir.get(), move, record, run);
  if (const int err = copy.Move(name)) {
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] clean refused, it cannot be moved aside (%s): %s", std::strerror(err),
               path.c_str());
    return CleanResult::OfErrno(err);
  }
  platform::StopHereIfAsked(platform::kStepCopyMovedAside);

  // The entry aside must be the copy that was checked, and the kept file
  // must stand without it.
  struct stat aside;
  const bool copyAside = ::fstatat(dir.get(), move.asideName.c_str(), &aside, AT_SYMLINK_NOFOLLOW) == 0 &&
                         S_ISREG(aside.st_mode) && aside.st_dev == verified.st_dev &&
                         aside.st_ino == verified.st_ino && aside.st_size == verified.st_size;
  CleanResult result = CLEAN_RESULT_CHANGED;
  // A kept file that stopped opening is either gone, or the copy itself
  // under another name: told apart once the copy is back.
  bool keptWentWithTheCopy = false;
  if (copyAside) {
    switch (LookAtKept(keptCopy, root, before, &aside)) {
      case EKeptNow::kStands:
        if (const int err = copy.Delete()) {
          result = CleanResult::OfErrno(err);
          ZXLOG_INFO("[SCANTYPE:kDuplicateFile] the copy moved aside cannot be deleted (%s): %s", std::strerror(err),
                     path.c_str());
          break;
        }
        return CLEAN_RESULT_DONE;
      case EKeptNow::kSameFile:
        ZXLOG_INFO("[SCANTYPE:kDuplicateFile] the kept file is the copy itself: %s", keptCopy.c_str());
        result = CLEAN_RESULT_SAME_FILE_AS_KEPT;
        break;
      case EKeptNow::kChanged:
        ZXLOG_INFO("[SCANTYPE:kDuplicateFile] the kept file changed with its copy moved aside: %s", keptCopy.c_str());
        break;
      case EKeptNow::kGone:
        keptWentWithTheCopy = true;
        break;
    }
  }
  if (const int err = copy.MoveBack()) {
    // Still recorded: the next scan or clean puts it back.
    ZXLOG_ERROR("[SCANTYPE:kDuplicateFile] the copy cannot be moved back yet (%s), kept as %s/%s: %s",
                std::strerror(err), folder.c_str(), move.asideName.c_str(), path.c_str());
    return CleanResult::WaitingAside(err, move.asideName);
  }
  if (keptWentWithTheCopy) {
    const bool oneFile = LookAtKept(keptCopy, root, before, nullptr) == EKeptNow::kStands;
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] the kept file %s with its copy moved aside: %s",
               oneFile ? "was the copy under another name, it stopped opening" : "is gone", keptCopy.c_str());
    result = oneFile ? CLEAN_RESULT_SAME_FILE_AS_KEPT : CLEAN_RESULT_CHANGED;
  }
  ZXLOG_INFO("[SCANTYPE:kDuplicateFile] clean refused, moved back and kept (%d): %s", result.Code(), path.c_str());
  return result;
}

void PutBackCopiesMovedAside() { CDupAsideRecord::ForEachLeftBehind(PutBackAtRecordedFolder); }

std::vector<DupEntryMet> PutBackCopiesMetInWalk(const std::string& root, const std::vector<DupEntryMet>& met) {
  std::vector<DupEntryMet> back;
  if (met.empty()) return back;
  CDupAsideRecord::ForEachLeftBehind([&](const DupAsideMove& move) {
    for (const DupEntryMet& entry : met) {
      if (entry.name != move.asideName || !IsRecordedCopy(move, entry.st)) continue;
      UniqueFd dir(platform::OpenBelow(root, entry.folder, O_RDONLY | O_DIRECTORY));
      struct stat st;
      if (!dir.valid() || ::fstatat(dir.get(), entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
          st.st_dev != entry.st.st_dev || st.st_ino != entry.st.st_ino || !MoveBackAt(dir.get(), move, entry.folder))
        return false;
      back.push_back({entry.folder, move.name, entry.st});
      return true;
    }
    return false;
  });
  return back;
}
