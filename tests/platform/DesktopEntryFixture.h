// What the desktop-entry tests (login items, the desktop's applications)
// write into their fixture folders.
#pragma once

#include <TestEnv.h>

#include <filesystem>
#include <string>

namespace desktoptest {

// A shell script that exits at once, executable by anyone.
inline void WriteProgram(const std::string& path) {
  testenv::WriteFile(path, "#!/bin/sh\nexit 0\n");
  std::filesystem::permissions(path,
                               std::filesystem::perms::owner_all | std::filesystem::perms::group_exec |
                                   std::filesystem::perms::others_exec,
                               std::filesystem::perm_options::add);
}

}  // namespace desktoptest
