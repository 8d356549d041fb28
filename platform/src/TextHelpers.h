// Small text and file helpers shared by the platform layer's sources (one
// definition each; the sources of a target are compiled in batches, where
// two file-local helpers of one name would clash).
#pragma once

#include <plist/plist.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace platform {
namespace text {

// path without its trailing slashes ("/" stays "/").
inline std::string StripTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// ASCII lower-cased copy; other bytes are kept.
inline std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// A regular file (a link to one counts) that this process may execute.
inline bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The nearest part of an absolute path that exists, itself included ("/"
// at worst); a link there counts as existing, whatever it names.
inline std::string NearestExistingPart(std::string path) {
  path = StripTrailingSlashes(path);
  for (;;) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 || path == "/") return path;
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "/";
    path = slash == 0 ? std::string("/") : path.substr(0, slash);
  }
}

inline bool IsPlistDict(plist_t node) { return node && plist_get_node_type(node) == PLIST_DICT; }

}  // namespace text
}  // namespace platform
