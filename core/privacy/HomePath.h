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

}  // namespace homepath
