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
#include <platform/TextFileIo.h>

#include "BrevoxCore/DeleteRule.h"
#include "ZxLib.h"
#include "scan/DupAsideRecord.h"
#include "scan/DupCleanGuard.h"
#include "scan/DupDelete.h"

namespace {

bool RefusesNoReplace(int err) { return err == EINVAL || err == ENOSYS || err == ENOTSUP || err == EOPNOTSUPP; }

// Renames the entry from to the name to of the program's own in the same
// folder (drawn at random: no one else takes it). The kernel's
// RENAME_NOREPLACE where the file system takes it; where it refuses the
// flag (EINVAL from bindfs, sshfs and exfat-fuse, which cannot pass it on),
// a plain rename once the name is seen free.
// *noReplace: whether to try the flag (false once the file system refused
// it: set then).
int RenameToOwnName(int dirFd, const std::string& from, const std::string& to, bool* noReplace) {
  if (*noReplace) {
    if (::renameat2(dirFd, from.c_str(), dirFd, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    const int err = errno;
    if (!RefusesNoReplace(err)) return err;
    *noReplace = false;
  }
  struct stat st;
  if (::fstatat(dirFd, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
  if (errno != ENOENT) return errno;
  return ::renameat(dirFd, from.c_str(), dirFd, to.c_str()) == 0 ? 0 : errno;
}

// Renames the entry aside (of the program's own name) to the name to,
// only while nothing else has that name: whatever a program saved there
// meanwhile is never replaced. The kernel's RENAME_NOREPLACE; where the
// file system refuses it, a hard link under the name (which fails on a
// name that is taken) and the aside name unlinked; where it has no hard
// links either (exfat-fuse), a plain rename once the name is seen free.
int RenameToFreeName(int dirFd, const std::string& aside, const std::string& to, bool noReplace = true) {
  int err = EINVAL;
  if (noReplace) {
    if (::renameat2(dirFd, aside.c_str(), dirFd, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    err = errno;
    if (!RefusesNoReplace(err)) return err;
  }
  if (::linkat(dirFd, aside.c_str(), dirFd, to.c_str(), 0) == 0) {
    // Back under its name; the aside name is the program's own.
    if (::unlinkat(dirFd, aside.c_str(), 0) != 0)
      ZXLOG_WARN("[SCANTYPE:kDuplicateFile] a copy back under its name keeps its aside name too (%s): %s",
                 std::strerror(errno), aside.c_str());
    return 0;
  }
  err = errno;
  if (err != EPERM && err != EMLINK && err != EXDEV && !RefusesNoReplace(err)) return err;
  struct stat st;
  if (::fstatat(dirFd, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
  if (errno != ENOENT) return errno;
  return ::renameat(dirFd, aside.c_str(), dirFd, to.c_str()) == 0 ? 0 : errno;
}

// The n-th free name tried beside name, whose own is taken: "report.odt"
// -> "report (1).odt", as file managers name a second file of one name.
std::string NameBeside(const std::string& name, int n) {
  const size_t dot = name.rfind('.');
  const size_t stem = dot == std::string::npos || dot == 0 ? name.size() : dot;
  return name.substr(0, stem) + " (" + std::to_string(n) + ")" + name.substr(stem);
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

}  // namespace

// A folder that finds the name with its letters' case swapped is read for
// the spelling it lists.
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

namespace {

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

// Most free names tried beside a copy's own.
constexpr int kNamesBeside = 999;

// Renames the copy aside back under its own name in the open folder dirFd,
// or, where that name has been taken since, under the first free name
// beside it (NameBeside). The name it is back under; empty (logged) when
// the renames fail.
std::string MoveBackAt(int dirFd, const DupAsideMove& move, const std::string& folder) {
  int err = RenameToFreeName(dirFd, move.asideName, move.name);
  std::string back = move.name;
  struct stat aside, named;
  if (err == EEXIST && ::fstatat(dirFd, move.asideName.c_str(), &aside, AT_SYMLINK_NOFOLLOW) == 0 &&
      ::fstatat(dirFd, move.name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && aside.st_dev == named.st_dev &&
      aside.st_ino == named.st_ino) {
    // Linked back under its name before, its aside name left: one file.
    err = ::unlinkat(dirFd, move.asideName.c_str(), 0) == 0 ? 0 : errno;
  }
  for (int n = 1; err == EEXIST && n <= kNamesBeside; ++n) {
    back = NameBeside(move.name, n);
    err = RenameToFreeName(dirFd, move.asideName, back);
  }
  if (err) {
    ZXLOG_WARN("[SCANTYPE:kDuplicateFile] a copy moved aside cannot be put back (%s), kept as %s/%s: %s",
               std::strerror(err), folder.c_str(), move.asideName.c_str(), JoinPath(folder, move.name).c_str());
    return {};
  }
  if (back != move.name)
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] a copy an unfinished clean moved aside is back under a free name beside "
               "its own, which is taken: %s",
               JoinPath(folder, back).c_str());
  else
    ZXLOG_INFO("[SCANTYPE:kDuplicateFile] a copy an unfinished clean moved aside is back: %s",
               JoinPath(folder, back).c_str());
  return back;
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
  return !MoveBackAt(dir.get(), move, move.folder).empty();
}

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
  bool open = false;  // opened and looked at
};

// Aside names for the moves of a batch, drawn from the kernel a few at a
// time: a draw of at most 256 bytes is never cut short.
class CAsideNames {
 public:
  // An aside name, or empty with errno.
  std::string Next() {
    if (m_at + kDupAsideRandomLength > m_letters.size()) {
      m_letters = platform::textfile::RandomLetters(kDupAsideRandomLength * kPerDraw);
      m_at = 0;
      if (m_letters.empty()) return {};
    }
    std::string name = kDupAsidePrefix + m_letters.substr(m_at, kDupAsideRandomLength);
    m_at += kDupAsideRandomLength;
    return name;
  }

 private:
  static constexpr size_t kPerDraw = 256 / kDupAsideRandomLength;
  std::string m_letters;
  size_t m_at = 0;
};

// The planned move of the copy at path (the member of a group this process
// holds): false when it cannot be looked at now (its own clean then finds
// why).
bool PlanMove(const std::string& path, std::unordered_map<std::string, FolderLook>* folders, CAsideNames* names,
              DupAsideMove* move) {
  const std::shared_ptr<const DupReportedGroup> group = CDupKeptFiles::GetInstance().GroupOf(path);
  const size_t slash = path.rfind('/');
  if (!group || slash == std::string::npos) return false;
  const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
  auto found = folders->find(folder);
  if (found == folders->end()) {
    FolderLook look;
    look.fd = OpenDuplicateFolder(folder, group->root);
    look.open = look.fd.valid() && ::fstat(look.fd.get(), &look.st) == 0;
    found = folders->emplace(folder, std::move(look)).first;
  }
  const FolderLook& look = found->second;
  struct stat st;
  const std::string name = path.substr(slash + 1);
  if (!look.open || ::fstatat(look.fd.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISREG(st.st_mode))
    return false;
  std::string asideName = names->Next();
  if (asideName.empty()) return false;
  move->root = group->root;
  move->folder = folder;
  move->folderDev = look.st.st_dev;
  move->folderIno = look.st.st_ino;
  move->name = name;
  move->asideName = std::move(asideName);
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
  CAsideNames names;
  move->asideName = names.Next();
  if (move->asideName.empty()) return errno ? errno : EIO;
  std::vector<DupAsideMove> moves{*move};
  std::vector<size_t> whose{at->second};  // per move, its copy's place in m_paths
  std::unordered_map<std::string, FolderLook> folders;
  for (size_t i = at->second + 1; i < m_paths.size() && moves.size() < kBatch; ++i) {
    DupAsideMove next;
    if (!PlanMove(m_paths[i], &folders, &names, &next)) continue;
    moves.push_back(std::move(next));
    whose.push_back(i);
  }
  if (const int err = m_batch.Begin(moves)) return err;
  for (size_t i = 0; i < moves.size(); ++i) m_planned.emplace(m_paths[whose[i]], std::move(moves[i]));
  return 0;
}

int CoverMove(CDupAsideRun* run, const std::string& path, DupAsideMove* move, CDupAsideRecord* own) {
  return run ? run->Cover(path, move, own) : CoverOwn(move, own);
}

CCopyMovedAside::~CCopyMovedAside() {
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

int CCopyMovedAside::MoveFrom(const std::string& name) {
  // A run asks a file system that refuses the kernel's flag once (each
  // refusal is a round trip to a FUSE server).
  bool noReplace = !m_run || m_run->TakesNoReplace(m_move.folderDev);
  const int err = RenameToOwnName(m_dirFd, name, m_move.asideName, &noReplace);
  if (!noReplace) {
    m_noReplace = false;
    if (m_run) m_run->RefusesNoReplace(m_move.folderDev);
  }
  m_aside = err == 0;
  return err;
}

int CCopyMovedAside::Delete() {
  if (::unlinkat(m_dirFd, m_move.asideName.c_str(), 0) != 0) return errno;
  m_aside = false;
  return 0;
}

int CCopyMovedAside::MoveBack() {
  const int err = RenameToFreeName(m_dirFd, m_move.asideName, m_move.name, m_noReplace);
  m_aside = false;
  m_waiting = err != 0;
  return err;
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
          st.st_dev != entry.st.st_dev || st.st_ino != entry.st.st_ino)
        return false;
      std::string name = MoveBackAt(dir.get(), move, entry.folder);
      if (name.empty()) return false;
      back.push_back({entry.folder, std::move(name), entry.st});
      return true;
    }
    return false;
  });
  return back;
}
