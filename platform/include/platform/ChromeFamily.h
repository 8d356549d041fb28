// The browsers of Chrome's family whose data the privacy page reads and
// erases: Google Chrome and Chromium. Every install of them keeps one
// layout: a user-data folder (a folder per profile, "Default", "Profile 1",
// ..., the list of them in "Local State", and data the profiles share) and
// a caches folder beside it; the installs are rows of the table of places
// (LinuxPlaces.h: ChromeBrowserPlaces).
//
// Whether such a browser runs on its profile is decided as the browser
// decides it when it starts: a browser that runs holds its user-data
// folder's "SingletonLock", a symbolic link whose target reads
// "HOSTNAME-PID". The folder is in use while that link exists, unless it
// names this host and a pid with no living process (a lock its browser
// left when it died: stale). A lock of another host counts as in use (the
// home may be shared over the network with a machine where the browser
// runs). The browser's known executables are a second sign.
//
// Nothing is cached; thread-safe.
#pragma once

#include <string>
#include <vector>

#include "platform/LinuxPlaces.h"

namespace platform {

// The name the user knows the browser by, also its macOS bundle's and
// executable's name: "Google Chrome", "Chromium".
const char* ChromeBrowserName(ChromeBrowser browser);
// The browser of that name, for names ChromeBrowserName gives; false for
// any other name.
bool ChromeBrowserOfName(const std::string& name, ChromeBrowser* browser);

// Debian's Chromium: the executable its launcher runs.
inline constexpr const char* kLinuxChromiumExecutable = "/usr/lib/chromium/chromium";
// The executable of the browser's Linux build.
const char* ChromeBrowserLinuxExecutable(ChromeBrowser browser);

// The lock of one user-data folder.
inline constexpr const char* kProfileLockName = "SingletonLock";
struct ProfileLock {
  enum class State {
    kNone,       // no lock: no browser runs on the folder
    kHeld,       // this host, a living process (or a link that names no host and pid)
    kStale,      // this host, no process of that pid
    kOtherHost,  // another host's lock
  };
  State state = State::kNone;
  std::string host;  // as the lock names it
  int pid = 0;       // as the lock names it; 0 when it names none
};
ProfileLock ReadProfileLock(const std::string& userDataFolder);
// Held, or another host's.
bool IsProfileLockInUse(const ProfileLock& lock);
bool IsProfileFolderInUse(const std::string& userDataFolder);

// Whether a user-data folder of the browser in that home is in use (its
// lock held, or another host's).
bool ChromeBrowserProfileInUse(ChromeBrowser browser, const std::string& home);

// Whether the browser runs on one install's profiles: its user-data
// folder in use (IsProfileFolderInUse), or a process of the browser's own
// executables for the calling user (a process that cannot be told to run
// on another install counts for each: see ChromeBrowserRuns). Another
// install's lock plays no part.
bool ChromeBrowserPlaceInUse(const ChromeBrowserPlace& place);

// Whether the browser runs for the calling user: a user-data folder of the
// home in use, or a process of the user (the file-system user: the desktop
// user in a root thread that acts for that user) whose executable is the
// browser's (by name, or its Linux build's path).
bool ChromeBrowserRuns(ChromeBrowser browser, const std::string& home);

// Asks the browser to end: SIGTERM to the calling user's processes of its
// executables, and to each process of this host that holds one of its
// user-data folders' locks when that process is the user's own. Returns how
// many processes were signalled.
int EndChromeBrowser(ChromeBrowser browser, const std::string& home);

}  // namespace platform
