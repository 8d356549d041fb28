/*
 * Finds junk in Linux system places and forgets the bookkeeping of deleted Trash entries. The
 * listing helpers read an open folder through a duplicate descriptor and read each entry's status
 * relative to that folder without following links. Entries whose kind and name match are handed to
 * the caller's FoundEntry, and a false return from it ends the listing. Rotated logs are looked
 * for in sub-folders too, on the same device and to a bounded depth, and only when their live log
 * is a regular file beside them. ForgetTrashedEntry deletes an entry's info file and rewrites
 * directorysizes without the lines naming it.
 */
#include "scan/LinuxJunkPlaces.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <optional>
#include <vector>

#include <platform/HomeConfinement.h>
#include <platform/LinuxPlaces.h>
#include <platform/PathRules.h>
#include <platform/PosixHandles.h>
#include <platform/TextFileIo.h>

namespace linux_junk {
namespace {

// /var/log is a few levels deep; deeper folders are not looked into, which
// bounds the descriptors a listing holds.
constexpr int kMaxLogDepth = 6;
// The Trash's directorysizes has a line per trashed folder.
constexpr size_t kDirectorySizesMaxBytes = 4 * 1024 * 1024;

bool EndsWith(const std::string& text, const char* suffix) {
  const std::string s = suffix;
  // Strictly longer, so a name that is only the suffix (".gz") does not end with it and rest is
  // never emptied by stripping.
  return text.size() > s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0;
}

// The entries of an open folder but "." and "..", with their status (not
// following links); the folder descriptor stays the caller's.
template <typename Visit>
void ListEntries(int folderFd, Visit visit) {
  // The listing reads a duplicate, so folderFd stays open for the caller and for the fstatat calls
  // below.
  UniqueDir dir = UniqueDir::FromFd(UniqueFd(::dup(folderFd)));
  if (!dir) return;
  while (struct dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat st;
    if (::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    // A false from visit ends the listing at once; entries already reported stay reported.
    if (!visit(name, st)) return;
  }
}

// The N of "<live>.<N>": a number, "0" or without leading zeros.
bool IsRotationNumber(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  // "0" and "10" pass; "007" is refused as a leading-zero number.
  return text == "0" || text[0] != '0';
}

// The date of "<live>-<YYYYMMDD>": eight digits of a plausible date.
bool IsRotationDate(const std::string& text) {
  if (text.size() != 8 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  // Digits 5-6 are the month and 7-8 the day; they are checked only against 1-12 and 1-31.
  const int month = std::stoi(text.substr(4, 2)), day = std::stoi(text.substr(6, 2));
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// Whether name is a rotated log's whose live log is a regular file (not a
// link) in the open folder folderFd.
bool HasLiveLogBeside(int folderFd, const std::string& name) {
  const std::string live = LiveLogOfRotatedName(name);
  struct stat st;
  // An empty live name means the name has no rotated shape, so no status is read.
  return !live.empty() && ::fstatat(folderFd, live.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
}

bool WalkLogs(int folderFd, const std::string& path, dev_t device, int depth, const std::string& skipName,
              const OwnerListed& listed, const FoundEntry& found) {
  // goOn carries a stop from found, or from any nested WalkLogs, out through every enclosing
  // listing.
  bool goOn = true;
  ListEntries(folderFd, [&](const std::string& name, const struct stat& st) {
    const std::string child = path + "/" + name;
    if (S_ISREG(st.st_mode)) {
      if (listed(st.st_uid) && HasLiveLogBeside(folderFd, name)) goOn = found(child, st);
    } else if (S_ISDIR(st.st_mode) && st.st_dev == device && depth < kMaxLogDepth &&
               !(depth == 0 && name == skipName)) {
      // A link is never entered: its lstat type is not a folder, and O_NOFOLLOW refuses one
      // swapped in. skipName is passed over only at depth 0, so a deeper folder of that name is
      // walked.
      UniqueFd sub(::openat(folderFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      // A sub-folder that cannot be opened leaves goOn true and the listing goes on.
      if (sub.valid()) goOn = WalkLogs(sub.get(), child, device, depth + 1, skipName, listed, found);
    }
    return goOn;
  });
  return goOn;
}

// A percent-encoded name of directorysizes ("My%20Folder") as it is.
std::string PercentDecoded(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      // Two hex digits after '%' become one byte; a '%' without them is copied as it is, so "100%"
      // stays "100%".
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
      continue;
    }
    out += text[i];
  }
  return out;
}

}  // namespace

std::string LiveLogOfRotatedName(const std::string& name) {
  // Hidden names are never taken as rotated logs.
  if (name.empty() || name[0] == '.') return {};
  std::string rest = name;
  // Only an uncompressed ".old" counts: "syslog.old.gz" loses ".gz" to become "syslog.old", which
  // then fits neither the numbered nor the dated shape.
  if (EndsWith(rest, ".old")) return rest.substr(0, rest.size() - 4);
  for (const char* suffix : {".gz", ".xz", ".zst", ".bz2"}) {
    if (!EndsWith(rest, suffix)) continue;
    // At most one compression suffix is stripped, so "a.1.gz" becomes "a.1" and then "a".
    rest.resize(rest.size() - std::string(suffix).size());
    break;
  }
  // "<live>.<N>": logrotate's and savelog's numbering.
  const size_t dot = rest.rfind('.');
  if (dot != std::string::npos && dot > 0 && IsRotationNumber(rest.substr(dot + 1))) return rest.substr(0, dot);
  // "<live>-<YYYYMMDD>": logrotate's dateext.
  const size_t dash = rest.rfind('-');
  if (dash != std::string::npos && dash > 0 && IsRotationDate(rest.substr(dash + 1))) return rest.substr(0, dash);
  return {};
}

void ForEachRotatedLog(int logFd, const std::string& logPath, const std::string& skipName, const OwnerListed& listed,
                       const FoundEntry& found) {
  struct stat st;
  if (::fstat(logFd, &st) != 0) return;
  // The folder's own device bounds the walk to its file system.
  WalkLogs(logFd, logPath, st.st_dev, 0, skipName, listed, found);
}

bool AptHoldsLock(const std::string& lockPath) {
  UniqueFd fd(::open(lockPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  // A lock file that is missing or cannot be opened counts as no lock.
  if (!fd.valid()) return false;
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  // An open-file-description query sees the locks of every other holder,
  // this process's own classic locks among them.
  if (::fcntl(fd.get(), F_OFD_GETLK, &lock) != 0) return true;  // unknown: leave apt's folder alone
  // The zeroed l_start and l_len cover the whole file; the query leaves F_UNLCK only when nothing
  // would block a write lock over it.
  return lock.l_type != F_UNLCK;
}

void ForEachAptPackage(int archivesFd, const std::string& archivesPath, const FoundEntry& found) {
  ListEntries(archivesFd, [&](const std::string& name, const struct stat& st) {
    // True skips the entry and keeps the listing going.
    if (!S_ISREG(st.st_mode) || !EndsWith(name, ".deb")) return true;
    return found(archivesPath + "/" + name, st);
  });
}

void ForEachCrashReport(int reportsFd, const std::string& reportsPath, const OwnerListed& listed,
                        const FoundEntry& found) {
  ListEntries(reportsFd, [&](const std::string& name, const struct stat& st) {
    if (!S_ISREG(st.st_mode) || !EndsWith(name, ".crash")) return true;
    // Another owner's report returns true, so it is skipped without stopping the listing.
    return !listed(st.st_uid) || found(reportsPath + "/" + name, st);
  });
}

void ForEachTrashedLink(int filesFd, const std::string& filesPath, const FoundEntry& found) {
  ListEntries(filesFd, [&](const std::string& name, const struct stat& st) {
    if (!S_ISLNK(st.st_mode)) return true;
    return found(filesPath + "/" + name, st);
  });
}

bool TrashedEntryName(const std::string& path, const std::string& trash, std::string* name) {
  const std::optional<std::string> rest = platform::PartInsideFolder(path, trash + "/" + platform::kTrashFilesName);
  // Only a direct child of files/ is a trashed entry: files/ itself and "files/a/b" are refused.
  if (!rest || rest->empty() || rest->find('/') != std::string::npos) return false;
  *name = *rest;
  return true;
}

int ForgetTrashedEntry(const std::string& trash, const std::string& name) {
  UniqueFd trashFd(platform::OpenAsActingUser(trash, O_RDONLY | O_DIRECTORY | O_NOFOLLOW));
  // The errno of the failed open is the result.
  if (!trashFd.valid()) return errno;
  UniqueFd infoFd(::openat(trashFd.get(), platform::kTrashInfoName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (infoFd.valid()) {
    const std::string info = name + platform::kTrashInfoSuffix;
    // A missing info folder or info file is no error, and directorysizes is still cleaned.
    if (::unlinkat(infoFd.get(), info.c_str(), 0) != 0 && errno != ENOENT) return errno;
  }
  std::string sizes;
  const int read = platform::textfile::ReadRegularFileAt(trashFd.get(), platform::kTrashDirectorySizesName,
                                                         kDirectorySizesMaxBytes, &sizes);
  // Without a directorysizes file there is no line to drop.
  if (read == ENOENT) return 0;
  if (read != 0) return read;
  // Each line is "<size> <mtime> <percent-encoded name>".
  std::string kept;
  bool dropped = false;
  for (const std::string& line : platform::textfile::SplitLines(sizes)) {
    const size_t first = line.find(' ');
    // The name is everything after the second space, so a name holding spaces still compares
    // whole.
    const size_t second = first == std::string::npos ? std::string::npos : line.find(' ', first + 1);
    if (second != std::string::npos && PercentDecoded(line.substr(second + 1)) == name) {
      // Every line naming the entry is dropped, not just the first.
      dropped = true;
      continue;
    }
    kept += line + "\n";
  }
  // When no line matched, the file is left untouched rather than rewritten.
  if (!dropped) return 0;
  // Each kept line is written back ending in a newline.
  return platform::textfile::WriteFileAtomicallyAt(trashFd.get(), platform::kTrashDirectorySizesName, kept, 0600);
}

}  // namespace linux_junk
