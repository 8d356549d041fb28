// A Linux-shaped home and system root for the junk scan: localised user
// folders, ~/.cache, a desktop Trash filled by `gio trash` (with a
// directorysizes as other file managers keep it), /var/log with live and rotated logs and a journal,
// /var/crash, apt's archives (packages, partial/, the lock) and the
// debconf caches that must stay. Header-only: the task-server tests build
// the same tree without the engine's test fixtures.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "TestEnv.h"

namespace linuxjunk {

// Moves paths to the desktop Trash of home as the desktop does: GLib's
// `gio trash` (libglib2.0-bin), run with HOME and XDG_DATA_HOME pointing at
// the fixture and GLib's local file system only, so the Trash's files/ and
// info/ and the .trashinfo files are GLib's own. False when gio is missing
// or fails.
inline bool GioTrash(const std::string& home, const std::vector<std::string>& paths) {
  std::string command = "HOME='" + home + "' XDG_DATA_HOME='" + home + "/.local/share' GIO_USE_VFS=local gio trash";
  for (const std::string& path : paths) command += " '" + path + "'";
  int status = -1;
  testenv::RunCommand(command + " 2>&1", &status);
  return status == 0;
}

// Whether GLib's gio is on the PATH.
inline bool HaveGio() {
  int status = -1;
  testenv::RunCommand("command -v gio >/dev/null 2>&1", &status);
  return status == 0;
}

// path, second level, third level of an item the scan must report.
using PlaceItem = std::tuple<std::string, int, int>;

struct LinuxJunkTree {
  LinuxJunkTree(const std::string& homeFolder, const std::string& sysRoot) : home(homeFolder), sys(sysRoot) {
    testenv::WriteFile(home + "/.config/user-dirs.dirs",
                       "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\nXDG_DOWNLOAD_DIR=\"$HOME/Téléchargements\"\n"
                       "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n");
    testenv::WriteFile(home + "/Téléchargements/film.iso", std::string(9000, 'i'));
    testenv::WriteFile(home + "/Downloads/old.zip", std::string(3000, 'z'));
    testenv::WriteFile(home + "/Documents/report.odt", "report");
    testenv::WriteFile(home + "/Bureau/note.txt", "note");
    testenv::WriteFile(home + "/.cache/thumbnails/large/a.png", std::string(6000, 'p'));
    testenv::WriteFile(home + "/.cache/fontconfig-stamp", "stamp");
    testenv::WriteFile(home + "/old-notes.txt", "notes");
    testenv::WriteFile(home + "/Old Folder/a.txt", std::string(5000, 'a'));
    if (HaveGio()) {
      if (!GioTrash(home, {home + "/old-notes.txt", home + "/Old Folder"})) throw std::runtime_error("gio trash failed");
    } else {
      // Without GLib's gio: moved and recorded as it does it.
      testenv::MakeDirs(trashFiles());
      testenv::MakeDirs(trash() + "/info");
      ::rename((home + "/old-notes.txt").c_str(), (trashFiles() + "/old-notes.txt").c_str());
      ::rename((home + "/Old Folder").c_str(), (trashFiles() + "/Old Folder").c_str());
      testenv::WriteFile(trash() + "/info/old-notes.txt.trashinfo",
                         "[Trash Info]\nPath=" + home + "/old-notes.txt\nDeletionDate=2024-01-02T03:04:05\n");
      testenv::WriteFile(trash() + "/info/Old Folder.trashinfo",
                         "[Trash Info]\nPath=" + home + "/Old%20Folder\nDeletionDate=2024-01-02T03:04:05\n");
    }
    // GLib keeps no directorysizes; other file managers (KDE's) do.
    testenv::WriteFile(trash() + "/directorysizes", "8192 1700000000 Old%20Folder\n4096 1700000001 Gone\n");

    // Live logs, among them three whose names look rotated: MariaDB's
    // binary logs (the last one is being written), Samba's log of one
    // client, apt's eipp.log.xz (rewritten at every run).
    for (const char* live : {"syslog", "dpkg.log", "Xorg.0.log", "apt/history.log", "auth.log",
                             "mysql/mysql-bin.000001", "mysql/mysql-bin.000002", "mysql/mysql-bin.index",
                             "samba/log.192.168.1.23", "apt/eipp.log.xz"})
      testenv::WriteFile(sys + "/var/log/" + std::string(live), "live");
    for (const char* rotated : RotatedLogs()) testenv::WriteFile(sys + "/var/log/" + std::string(rotated), std::string(2000, 'r'));
    testenv::WriteFile(sys + "/var/log/journal/0123abcd/system@0001.journal~", "j");
    testenv::WriteFile(sys + "/var/log/journal/0123abcd/system.journal.1", "j");
    testenv::WriteFile(sys + "/var/crash/_usr_bin_quillnote.1000.crash", std::string(7000, 'c'));
    testenv::WriteFile(archives() + "/vim_9.0_amd64.deb", std::string(4000, 'd'));
    testenv::WriteFile(archives() + "/curl_7.88_amd64.deb", std::string(4000, 'd'));
    testenv::WriteFile(archives() + "/partial/half_1.0_amd64.deb", "half");
    testenv::WriteFile(archives() + "/lock", "");
    testenv::WriteFile(sys + "/var/cache/apt/pkgcache.bin", "cache");
    testenv::WriteFile(sys + "/var/cache/debconf/config.dat", "debconf");
    testenv::WriteFile(sys + "/var/cache/debconf/templates.dat", "debconf");
  }

  // The old logs logrotate left beside the live ones, by their path under /var/log.
  static std::vector<const char*> RotatedLogs() {
    return {"syslog.1", "syslog.2.gz", "dpkg.log.1", "dpkg.log-20261201.gz", "Xorg.0.log.old", "apt/history.log.1.gz",
            "auth.log.3.xz"};
  }

  std::string trash() const { return home + "/.local/share/Trash"; }
  std::string trashFiles() const { return trash() + "/files"; }
  std::string archives() const { return sys + "/var/cache/apt/archives"; }

  // Every item the junk scan reports for this tree, and nothing else.
  std::set<PlaceItem> Expected() const {
    std::set<PlaceItem> items{
        {home + "/.cache/thumbnails", 1003, 2010},
        {home + "/.cache/fontconfig-stamp", 1003, 2010},
        {trashFiles() + "/old-notes.txt", 1002, 2000},
        {trashFiles() + "/Old Folder", 1002, 2000},
        {home + "/Téléchargements/film.iso", 1006, 2000},
        {home + "/Downloads/old.zip", 1006, 2000},
        {sys + "/var/crash/_usr_bin_quillnote.1000.crash", 1003, 2011},
        {archives() + "/vim_9.0_amd64.deb", 1001, 2006},
        {archives() + "/curl_7.88_amd64.deb", 1001, 2006},
    };
    for (const char* rotated : RotatedLogs()) items.insert({sys + "/var/log/" + std::string(rotated), 1001, 2001});
    return items;
  }

  std::string home;
  std::string sys;
};

}  // namespace linuxjunk
