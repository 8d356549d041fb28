#include "scan/LinuxJunkPlaces.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <vector>

#include <platform/HomeConfinement.h>
#include <platform/LinuxPlaces.h>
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
  return text.size() > s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0;
}

// The entries of an open folder but "." and "..", with their status (not
// following links); the folder descriptor stays the caller's.
template <typename Visit>
void ListEntries(int folderFd, Visit visit) {
  UniqueDir dir = UniqueDir::FromFd(UniqueFd(::dup(folderFd)));
  if (!dir) return;
  while (struct dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat st;
    if (::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!visit(name, st)) return;
  }
}

bool WalkLogs(int folderFd, const std::string& path, dev_t device, int depth, const std::string& skipName,
              const FoundEntry& found) {
  bool goOn = true;
  ListEntries(folderFd, [&](const std::string& name, const struct stat& st) {
    const std::string child = path + "/" + name;
    if (S_ISREG(st.st_mode)) {
      if (IsRotatedLogName(name)) goOn = found(child, st);
    } else if (S_ISDIR(st.st_mode) && st.st_dev == device && depth < kMaxLogDepth &&
               !(depth == 0 && name == skipName)) {
      UniqueFd sub(::openat(folderFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (sub.valid()) goOn = WalkLogs(sub.get(), child, device, depth + 1, skipName, found);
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
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
      continue;
    }
    out += text[i];
  }
  return out;
}

}  // namespace

bool IsRotatedLogName(const std::string& name) {
  if (name.empty() || name[0] == '.') return false;
  for (const char* suffix : {".gz", ".xz", ".zst", ".bz2", ".old"})
    if (EndsWith(name, suffix)) return true;
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) return false;
  return name.find_first_not_of("0123456789", dot + 1) == std::string::npos;
}

void ForEachRotatedLog(int logFd, const std::string& logPath, const std::string& skipName, const FoundEntry& found) {
  struct stat st;
  if (::fstat(logFd, &st) != 0) return;
  WalkLogs(logFd, logPath, st.st_dev, 0, skipName, found);
}

bool AptHoldsLock(const std::string& lockPath) {
  UniqueFd fd(::open(lockPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!fd.valid()) return false;
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  // An open-file-description query sees the locks of every other holder,
  // this process's own classic locks among them.
  if (::fcntl(fd.get(), F_OFD_GETLK, &lock) != 0) return true;  // unknown: leave apt's folder alone
  return lock.l_type != F_UNLCK;
}

void ForEachAptPackage(int archivesFd, const std::string& archivesPath, const FoundEntry& found) {
  ListEntries(archivesFd, [&](const std::string& name, const struct stat& st) {
    if (!S_ISREG(st.st_mode) || !EndsWith(name, ".deb")) return true;
    return found(archivesPath + "/" + name, st);
  });
}

bool TrashedEntryName(const std::string& path, const std::string& trash, std::string* name) {
  const std::string files = trash + "/" + platform::kTrashFilesName + "/";
  if (path.size() <= files.size() || path.compare(0, files.size(), files) != 0) return false;
  const std::string rest = path.substr(files.size());
  if (rest.find('/') != std::string::npos) return false;
  *name = rest;
  return true;
}

int ForgetTrashedEntry(const std::string& trash, const std::string& name) {
  UniqueFd trashFd(platform::OpenAsActingUser(trash, O_RDONLY | O_DIRECTORY | O_NOFOLLOW));
  if (!trashFd.valid()) return errno;
  UniqueFd infoFd(::openat(trashFd.get(), platform::kTrashInfoName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (infoFd.valid()) {
    const std::string info = name + platform::kTrashInfoSuffix;
    if (::unlinkat(infoFd.get(), info.c_str(), 0) != 0 && errno != ENOENT) return errno;
  }
  std::string sizes;
  const int read = platform::textfile::ReadRegularFileAt(trashFd.get(), platform::kTrashDirectorySizesName,
                                                         kDirectorySizesMaxBytes, &sizes);
  if (read == ENOENT) return 0;
  if (read != 0) return read;
  // Each line is "<size> <mtime> <percent-encoded name>".
  std::string kept;
  bool dropped = false;
  for (const std::string& line : platform::textfile::SplitLines(sizes)) {
    const size_t first = line.find(' ');
    const size_t second = first == std::string::npos ? std::string::npos : line.find(' ', first + 1);
    if (second != std::string::npos && PercentDecoded(line.substr(second + 1)) == name) {
      dropped = true;
      continue;
    }
    kept += line + "\n";
  }
  if (!dropped) return 0;
  return platform::textfile::WriteFileAtomicallyAt(trashFd.get(), platform::kTrashDirectorySizesName, kept, 0600);
}

}  // namespace linux_junk
