// The desktop's applications: the XDG desktop entries of type Application in
// the applications folders (ApplicationDirs(), DesktopSettings.h), which the
// speed-up pages use to find the icon of a running program.
//
// An entry is known by its desktop file id (its path below an applications
// folder, "/" turned into "-": "kde4-foo.desktop"); the first folder that
// has an id wins, as the XDG rules ask. Entries with Hidden=true, and
// entries of another type, are left out.
//
// A program is matched to an entry in this order: an entry whose program
// (TryExec, else the first word of Exec; a name without "/" looked up in
// $PATH) is the program's executable, the link resolved on both sides
// (/usr/bin/chromium and /usr/lib/chromium/chromium when one links to the
// other); an entry whose program has the executable's file name (a wrapper
// script /usr/bin/thunderbird starting /usr/lib/thunderbird/thunderbird);
// an entry whose file id is the executable's file name ("ffmpeg.desktop"),
// or ends in "." and that name ("org.gnome.Nautilus.desktop" for nautilus,
// compared without case).
//
// The folders are read once and again only when one of them, or the list
// of folders, changes. One object per thread; separate objects may be used
// on separate threads.
#pragma once

#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace platform {

class DesktopApplications {
 public:
  // The folders of ApplicationDirs(), read again at each lookup.
  DesktopApplications();
  // Fixed folders, most important first.
  explicit DesktopApplications(std::vector<std::string> folders);

  // The Icon value (a theme icon's name, or an image file's path) of the
  // entry that starts this executable (an absolute path); empty when no
  // entry does or its entry names no icon.
  std::string IconFor(const std::string& executablePath);

  // Entries read at most from all folders together (and at most 3 levels
  // of subfolders), so a hostile folder costs a bounded time.
  static constexpr size_t kMaxEntries = 5000;

 private:
  struct Entry {
    std::string fileId;
    std::string icon;
    std::string programName;  // file name of the entry's program
    std::string programPath;  // its absolute path, links resolved; empty when not found
  };

  // Reads the folders again when they changed.
  void Refresh();
  void ReadFolder(const std::string& folder, std::map<std::string, bool>* seen);

  const bool m_fixedFolders;
  std::vector<std::string> m_folders;
  // What the index was built from: each folder's modification time.
  std::vector<std::pair<std::string, struct timespec>> m_stamps;
  bool m_built = false;
  std::vector<Entry> m_entries;  // in folder order, the winning file of each id
};

}  // namespace platform
