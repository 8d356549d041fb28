// AppImages as applications: single executable files named "*.AppImage"
// that the user keeps in ~/Applications or on the desktop. What makes one
// an application, its name, and the files it leaves in the home: the
// desktop entries that start it, their icons in the home's hicolor theme,
// and the entries at the top level of the XDG configuration, cache, data
// and state folders whose whole name is the application's own name, case
// ignored ("Quillnote", "quillnote"; never "quillnote-git-notes").
//
// An AppImage is a file anyone can name: its name must never reach the data
// of the desktop or of another program. A name that is the desktop's own
// (DesktopOwnEntries.h) or what another installed program is called (its
// desktop entry's id, Name or program, a program on the PATH, a Flatpak
// id) gives no leftovers at all; only the file itself goes.
//
// Plain functions and one snapshot class; they read the file system afresh
// at each call. The scan and the uninstall (also the task server's) both
// come here: one rule for what is shown and what is deleted.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <platform/InstalledPrograms.h>

#include "app/AppFileTypes.h"

namespace appimage {

// What the installed programs are called, read once for a scan or an
// uninstall of the given home (InstalledPrograms.h).
class CInstalledNames {
 public:
  explicit CInstalledNames(const std::string& home);

  using EntryList = std::vector<const platform::InstalledEntry*>;

  // The entries of the home's applications folder whose TryExec, or the
  // program of whose Exec, is the AppImage at path (as written): its own.
  EntryList EntriesStarting(const std::string& path) const;

  // Whether name, case ignored, is the desktop's own entry name, or the id,
  // Name or program file name of an entry other than own, or the name of a
  // program on the PATH (but a link to appImage itself), or a Flatpak id.
  bool IsTaken(const std::string& name, const EntryList& own, const std::string& appImage) const;

  // Whether an entry other than own names the icon file at path, by its
  // path or by its name (with or without its extension).
  bool IconNamedByOthers(const std::string& path, const EntryList& own) const;

 private:
  std::vector<platform::InstalledEntry> m_entries;
  std::multimap<std::string, std::string> m_programs;  // lower-cased file name -> its path on the PATH
  std::vector<std::string> m_flatpakIds;               // lower-cased
};

// Whether a file name ends in ".AppImage", in any case, with something before.
bool IsAppImageName(const std::string& fileName);

// The application's name from its file name: the text before the first "-"
// followed by a digit, before "-x86_64" or "-aarch64" (any case), or before
// ".AppImage", whichever comes first ("Quillnote-1.4.16-x86_64.AppImage"
// gives "Quillnote"); the whole name without ".AppImage" when that would be
// empty.
std::string AppNameOf(const std::string& fileName);

// Whether path is an AppImage as the scan lists it: a regular file (not a
// link) with an AppImage name, that someone may execute, lying directly in
// one of platform::AppImageFolders(home).
bool IsListedAppImage(const std::string& home, const std::string& path);

// The AppImages of the folders, in folder order, then directory order.
std::vector<std::string> ListAppImages(const std::string& home);

// The leftovers of the AppImage at path named name: the desktop entries
// that start it and the icons they name exactly in
// <data>/icons/hicolor/<size>/apps that no other entry names
// (APP_FILE_SUPPORT), and the whole-name matches of its name in the
// configuration (APP_FILE_PREFERENCES), cache (APP_FILE_CACHES), data and
// state (APP_FILE_SUPPORT) folders. None when the name is taken (see
// above); an icon whose name is taken stays too.
AppFileMap FindLeftovers(const std::string& home, const std::string& path, const std::string& name,
                         const CInstalledNames& installed);
// The same with the installed programs read now.
AppFileMap FindLeftovers(const std::string& home, const std::string& path, const std::string& name);

}  // namespace appimage
