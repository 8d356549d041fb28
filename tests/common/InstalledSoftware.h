// Installed software as the desktop's tools leave it in a fixture: desktop
// entries made the way packages and AppImage integrations make them, and
// Flatpak applications laid out as flatpak deploys them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestEnv.h"

namespace testenv {

// The text is handed to desktop-file-install (desktop-file-utils), which
// checks it against the desktop entry rules and writes it into the folder
// (adding its own version key), as a package's build does.
// Installs text as <folder>/<fileName> (fileName ends in ".desktop") and
// returns that path; a test failure when the tool refuses the entry.
inline std::string InstallDesktopEntry(const std::string& folder, const std::string& fileName,
                                       const std::string& text) {
  TempDir scratch;
  const std::string source = scratch.path() + "/" + fileName;
  WriteFile(source, text);
  MakeDirs(folder);
  int status = -1;
  const std::string output =
      // Found where Debian installs it, whatever PATH a test has set.
      RunCommand("PATH=/usr/bin:/bin desktop-file-install --dir='" + folder + "' '" + source + "' 2>&1", &status);
  EXPECT_EQ(status, 0) << "desktop-file-install (desktop-file-utils) refused " << fileName << ": " << output;
  return folder + "/" + fileName;
}

// A Flatpak application as flatpak deploys it: <folder>/<id>/<arch>/<branch>
// with the deployed commit and the "active" and "current" links.
inline void MakeFlatpakApp(const std::string& folder, const std::string& id) {
  const std::string app = folder + "/" + id;
  WriteFile(app + "/x86_64/stable/5d1e0c/metadata", "[Application]\nname=" + id + "\n");
  std::filesystem::create_symlink("5d1e0c", app + "/x86_64/stable/active");
  std::filesystem::create_symlink("x86_64/stable", app + "/current");
}

}  // namespace testenv
