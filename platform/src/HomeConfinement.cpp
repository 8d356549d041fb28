#include "platform/HomeConfinement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/FileSystemIdentity.h"
#include "platform/PathRules.h"
#include "platform/PosixHandles.h"

namespace platform {
namespace {

// The components of an absolute path; false for a relative path or one with
// a "." or ".." component (empty components, from "//", are dropped).
bool Components(const std::string& path, std::vector<std::string>* parts) {
  if (path.empty() || path[0] != '/') return false;
  for (size_t start = 1; start <= path.size();) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(start, end - start);
    start = end + 1;
    if (part.empty()) continue;
    if (part == "." || part == "..") return false;
    parts->push_back(std::move(part));
  }
  return true;
}

std::string Joined(const std::vector<std::string>& parts, size_t count) {
  std::string path;
  for (size_t i = 0; i < count; ++i) path += "/" + parts[i];
  return path.empty() ? "/" : path;
}

// The components of base and of path, which must lie inside it; false with
// errno EINVAL (a "." or ".." step, a relative path) or EXDEV (outside).
bool SplitBelow(const std::string& base, const std::string& path, std::vector<std::string>* b,
                std::vector<std::string>* p) {
  if (!Components(base, b) || !Components(path, p)) {
    errno = EINVAL;
    return false;
  }
  if (!IsInsideFolder(path, base)) {
    errno = EXDEV;
    return false;
  }
  return true;
}

}  // namespace

int OpenBelow(const std::string& base, const std::string& path, int flags, unsigned mode) {
  std::vector<std::string> b, p;
  if (!SplitBelow(base, path, &b, &p)) return -1;
  if (p.size() == b.size()) return ::open(Joined(b, b.size()).c_str(), flags | O_CLOEXEC, mode);
  UniqueFd current(::open(Joined(b, b.size()).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!current.valid()) return -1;
  for (size_t i = b.size(); i + 1 < p.size(); ++i) {
    UniqueFd next(::openat(current.get(), p[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!next.valid()) return -1;
    current = std::move(next);
  }
  return ::openat(current.get(), p.back().c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
}

int MakeFolderBelow(const std::string& base, const std::string& path, unsigned mode) {
  std::vector<std::string> b, p;
  if (!SplitBelow(base, path, &b, &p)) return -1;
  UniqueFd current(::open(Joined(b, b.size()).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!current.valid()) return -1;
  for (size_t i = b.size(); i < p.size(); ++i) {
    if (::mkdirat(current.get(), p[i].c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) return -1;
    UniqueFd next(::openat(current.get(), p[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!next.valid()) return -1;
    current = std::move(next);
  }
  return current.release();
}

std::string ActingUserHome() {
  if (::geteuid() != 0) return {};
  const uid_t uid = CurrentFileSystemUid();
  if (uid == 0) return {};
  // Looked up every time (no cache that could outlive a change of the
  // password database): a root scan for a user opens a few hundred files.
  std::vector<char> buf(16384);
  struct passwd pw;
  struct passwd* found = nullptr;
  std::string home;
  if (getpwuid_r(uid, &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir) home = found->pw_dir;
  while (home.size() > 1 && home.back() == '/') home.pop_back();
  // A user without a usable home has nothing to be confined to: every path
  // is opened with the user's rights alone.
  if (home.size() < 2 || home[0] != '/') home.clear();
  return home;
}

int OpenAsActingUser(const std::string& path, int flags, unsigned mode) {
  const std::string home = ActingUserHome();
  if (!home.empty() && IsInsideFolder(path, home)) return OpenBelow(home, path, flags, mode);
  return ::open(path.c_str(), flags | O_CLOEXEC, mode);
}

}  // namespace platform
