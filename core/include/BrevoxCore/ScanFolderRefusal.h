// Why a duplicate scan searched nothing of the folder the user chose.
//
// A duplicate scan's end (CALLBACK_SCAN_END's a) is 0, -1 for a scan that
// could not be completed, or one of these when the chosen folder lies in a
// place the scans never search; the interface tells the user which, never
// an empty result. Duplicates are scanned in the program's own process, so
// these numbers never cross the task server's socket; they are kept apart
// from every other result all the same. Never renumber them.
#pragma once

enum ENScanFolderRefusal : int {
  // A folder of the system's own: /usr, /etc, /var, /proc, /boot, /opt...
  SCAN_FOLDER_SYSTEM = -101,
  // A folder that holds mounted disks (/media, /mnt, /run/media, the user's
  // own /media/<user>), or a disk that was not mounted for any user.
  SCAN_FOLDER_MOUNTS = -102,
  // Data the program never deletes from: the maker's backup and support
  // folders and the user's libraries in the home, a photo library, an
  // application bundle.
  SCAN_FOLDER_KEPT_DATA = -103,
  // Another user's home or disk: a folder in /home, a home the password
  // database names that its account owns (wherever it lies), or a folder
  // in which the desktop mounts another account's disks (/media/<other>,
  // /run/media/<other>) or a disk there.
  SCAN_FOLDER_OTHER_USERS = -104,
};

// Whether a scan's end result is one of the refusals above.
inline bool IsScanFolderRefusal(long long result) {
  return result <= SCAN_FOLDER_SYSTEM && result >= SCAN_FOLDER_OTHER_USERS;
}
