// The programs installed on this desktop, by the names the desktop and the
// shell know them: the desktop entries of the applications folders, the
// program files of the PATH and the Flatpak applications. Read afresh at
// each call (nothing is cached); used to keep one program's uninstall off
// the data of the others.
//
// For another home than this process's (the task server working for the
// desktop user) the folders of that home are read, as LinuxPlaces.h gives
// them; the system's folders lie under the system root prefix.
#pragma once

#include <string>
#include <vector>

namespace platform {

// One desktop entry file, as read.
struct InstalledEntry {
  std::string path;         // the .desktop file
  std::string id;           // its desktop file id without ".desktop" ("kde4-foo")
  std::string name;         // its Name value; may be empty
  std::string tryExec;      // its TryExec value; may be empty
  std::string execProgram;  // the program of its Exec value (a name or a path); may be empty
  std::string icon;         // its Icon value (a name or a path); may be empty
  bool inHomeFolder = false;  // below the home's own applications folder
};

// The applications folders: ApplicationDirs(home) (DesktopSettings.h), then
// those of Flatpak's exports (the home's and the system's) and of snap's
// desktop folder when $XDG_DATA_DIRS does not name them, so a process
// without the session's variables (the task server) reads them too.
std::vector<std::string> InstalledApplicationDirs(const std::string& home);

// Every desktop entry file of those folders and their subfolders, whatever
// its type, Hidden key or shadowing by a folder before it (each file says
// what some program is called). kMaxInstalledEntries files at most; a file
// that cannot be read or has no [Desktop Entry] group is passed over.
std::vector<InstalledEntry> InstalledDesktopEntries(const std::string& home);
inline constexpr size_t kMaxInstalledEntries = 20000;

// The absolute folders of $PATH in order, each once, without trailing
// slashes ("/usr/local/bin:/usr/bin:/bin" when it is not set); empty and
// relative entries, which would mean the current folder, are left out.
std::vector<std::string> PathFolders();

// The folders whose programs the shell finds: PathFolders(), then the
// usual system program folders (under the system root prefix) and the
// home's own (~/.local/bin, ~/bin) when $PATH does not name them: the task
// server's PATH is not the user's.
std::vector<std::string> ProgramFolders(const std::string& home);

// The paths of the entries of those folders that are not folders (program
// files and links to them), in folder order.
std::vector<std::string> ProgramFiles(const std::string& home);

// The Flatpak installations' application folders: <data>/flatpak/app of
// the home and /var/lib/flatpak/app; and the application ids, the names of
// the folders in them ("org.gnome.TextEditor"), read as folders (flatpak
// itself is not run).
std::vector<std::string> FlatpakAppFolders(const std::string& home);
std::vector<std::string> FlatpakAppIds(const std::string& home);

// The files of the home's hicolor icon theme that an Icon value names as an
// application icon: for a name, the regular files
// <data>/icons/hicolor/<size>/apps/<name>[.png|.svg|.xpm], named exactly
// (letter case heeded); for an absolute path, that file when it is such a
// regular file. Links are never followed; none for anything else.
std::vector<std::string> HicolorAppIconFiles(const std::string& home, const std::string& icon);

}  // namespace platform
