/*
 * Decides whether a path can be relied on: each component from the path up to "/" must belong to
 * root or the given user and be unwritable by group and others, sticky folders excepted.
 * TrustedRealPathFor checks the path as given with links allowed, resolves it with realpath, then
 * rechecks the resolved path with no links allowed, returning it or an empty string plus the
 * reason. CheckTrustedPath rejects any link outright.
 */
#include "platform/TrustedPath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {
namespace {

// One component's own status: owner and write permissions. Links are judged
// by the folder that holds them (only its writers can replace them).
std::string CheckComponent(const std::string& path, const struct stat& st, uid_t user) {
  // The owner test precedes the link test, so even a link owned by another user fails.
  if (st.st_uid != 0 && st.st_uid != user) return path + " belongs to another user";
  if (S_ISLNK(st.st_mode)) return {};
  const bool stickyDir = S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX);
  // E.g. /tmp at mode 1777 passes, a 0775 folder fails.
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) && !stickyDir) return path + " is writable by other users";
  return {};
}

std::string CheckChain(const std::string& path, bool allowLinks, uid_t user) {
  if (path.empty() || path[0] != '/') return "not an absolute path: " + path;
  std::string current = path;
  while (current.size() > 1 && current.back() == '/') current.pop_back();
  for (;;) {
    struct stat st;
    if (::lstat(current.c_str(), &st) != 0) return current + ": " + std::strerror(errno);
    if (S_ISLNK(st.st_mode) && !allowLinks) return current + " is a symbolic link";
    std::string reason = CheckComponent(current, st, user);
    if (!reason.empty()) return reason;
    if (current == "/") return {};
    const size_t slash = current.rfind('/');
    // E.g. /usr/bin, then /usr, then /.
    current = slash == 0 ? std::string("/") : current.substr(0, slash);
  }
}

}  // namespace

std::string CheckTrustedPath(const std::string& path) { return CheckChain(path, false, geteuid()); }

std::string TrustedRealPath(const std::string& path, std::string* reason) {
  return TrustedRealPathFor(path, geteuid(), reason);
}

std::string TrustedRealPathFor(const std::string& path, uid_t user, std::string* reason) {
  std::string why = CheckChain(path, true, user);
  std::string resolved;
  if (why.empty()) {
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    if (!real) {
      why = path + ": " + std::strerror(errno);
    } else {
      resolved = real.get();
      // Catches folders reached only through links, which the first pass never saw.
      why = CheckChain(resolved, false, user);
    }
  }
  if (!why.empty()) {
    if (reason) *reason = why;
    return {};
  }
  return resolved;
}

std::string RootAloneMayChange(const std::string& path, std::string* reason, uid_t alsoOwner) {
  return TrustedRealPathFor(path, alsoOwner, reason);
}

}  // namespace platform
