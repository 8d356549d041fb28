// The bytes of a record of duplicate copies moved aside, as the engine
// writes them (docs/architecture.md, "The move-aside record"), for tests
// that plant records as a user, or another account, could.
#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

namespace testenv {

// A move a record names. The copy's folder and the entry aside are looked
// at when the record is made, for their device, inode and length.
struct RecordedMove {
  std::string root, folder, name, asideName;
};

// The text of a record of the current format, of these moves.
inline std::string AsideRecordOf(const std::vector<RecordedMove>& moves) {
  std::string text;
  auto field = [&text](const std::string& f) { text += f + '\0'; };
  field("ostrel-copies-moved-aside");
  field("2");
  field(std::to_string(moves.size()));
  for (const RecordedMove& m : moves) {
    struct stat folder = {}, copy = {};
    ::lstat(m.folder.c_str(), &folder);
    ::lstat((m.folder + "/" + m.asideName).c_str(), &copy);
    for (const std::string& f :
         {m.root, m.folder, std::to_string(folder.st_dev), std::to_string(folder.st_ino), m.name, m.asideName,
          std::to_string(copy.st_dev), std::to_string(copy.st_ino), std::to_string(copy.st_size)})
      field(f);
  }
  return text;
}

// The text of a record of the earlier format: the copy's folder, its name,
// the name it was moved aside under.
inline std::string EarlierAsideRecordOf(const std::string& folder, const std::string& name, const std::string& aside) {
  return folder + '\0' + name + '\0' + aside + '\0';
}

}  // namespace testenv
