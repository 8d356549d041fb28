/*
 * Path helpers that turn backslashes into forward slashes and collapse doubled slashes before they
 * test, split or extend a path. The existence, parent and name helpers work on a normalised copy.
 * The slash helpers normalise the caller's string in place. PathEntryExistA alone tests the text
 * exactly as given.
 */
#include "Source/Path/ZxPath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <platform/Settings.h>

#include "Source/String/ZxString.h"

namespace ZxLib {
namespace {

// Built on first use rather than at namespace scope: paths are normalised
// while other libraries' static objects are still being constructed.
const std::string& DoubleSlash() {
  static const std::string strRepeat = std::string("/") + "/";
  return strRepeat;
}

}  // namespace

std::string PathGetDefaultSeparatorA() { return "/"; }

void PathFormatA(std::string& path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  // The find skips the rewrite when no doubled slash exists; "a///b" comes out as "a//b".
  if (path.find(DoubleSlash()) != std::string::npos) StrReplaceAllA(path, DoubleSlash(), "/");
}

bool PathExistA(std::string path) {
  PathFormatA(path);
  return !path.empty() && access(path.c_str(), F_OK) == 0;
}

bool PathEntryExistA(const std::string& path) {
  struct stat st;
  return !path.empty() && ::lstat(path.c_str(), &st) == 0;
}

void PathRemoveSlashA(std::string& path) {
  if (path.empty()) return;
  PathFormatA(path);
  // The size check keeps a lone "/" as the root.
  if (path.size() >= 2 && path.back() == '/') path.pop_back();
}

void PathAddSlashA(std::string& path) {
  if (path.empty()) return;
  PathFormatA(path);
  if (path.size() >= 2 && path.back() != '/') {
    try {
      // When push_back throws, the path stays normalised but gets no slash.
      path.push_back('/');
    } catch (...) {
    }
  }
}

bool PathGetUpFolderA(std::string path, std::string& parent) {
  PathFormatA(path);
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return false;
  path.resize(slash);  // shrinking: cannot fail, unlike assigning a substr
  parent.swap(path);
  return true;
}

std::string PathGetNameA(std::string path) {
  PathFormatA(path);
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  // For "/a/b" this keeps "b".
  path.erase(0, slash + 1);
  return path;
}

std::string PathGetExeDirA() {
  try {
    std::string dir = platform::BundleDir();
    if (dir.empty()) return {};
    dir += "/Contents/MacOS";
    PathFormatA(dir);
    return dir;
  } catch (...) {
    return {};
  }
}

}  // namespace ZxLib
