// Lexical checks for paths built from other programs' data (a database's
// file names, a property list's folder names) before the privacy scanners
// read or delete anything at them. No file system access: the deletions
// themselves never follow links (CCheckFile::DeleteFile).
#pragma once

#include <string>

namespace homepath {

// True when name is one path step: not empty, no "/", not "." or "..".
inline bool IsSingleComponent(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// True when path names an entry strictly below folder ("/x/y" is below
// "/x" and "/x/", "/xy" is not) and none of its steps is "..".
inline bool IsBelow(const std::string& path, std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (folder != "/") folder += '/';
  if (path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0) return false;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t end = path.find('/', start);
    const size_t stop = end == std::string::npos ? path.size() : end;
    if (path.compare(start, stop - start, "..") == 0) return false;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return true;
}

}  // namespace homepath
