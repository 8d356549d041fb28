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
// "HOSTNAME-PID". A lock of this host is held only while that pid is the
// browser: a process of the family's executables, read after a pidfd pins
// it. Any other process there (the pid handed on to another program after
// the browser crashed, a zombie, another user's process) leaves the lock
// stale, as the browser itself takes it: it replaces such a lock. Only the
// processes of the home's owner count, whoever asks (a root process on a
// user's home counts the user's, never another account's). A lock of
// another host counts as in use (the home may be shared over the network
// with a machine where the browser runs). An install whose browser runs in
// a sandbox (a Flatpak) writes a pid of its sandbox: its row of the table
// of places says how its browser is known instead (InstallProcessesOf). The
// executables are a second sign.
//
// A process is the browser by its executable's path alone: one of the
// table of the builds' executables (ChromeBrowserExecutables), where the
// packages install them under the system root (SysPath: "/" on a real
// system; under a test's system root its look-alike installs count, the
// machine's own browser does not). Never by its name, which any program of
// the user may take: a copy of sleep named "Chromium" is no browser, and
// Quit never ends it.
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

// Debian's Chromium: the executable its launcher runs, as the package
// installs it (on this machine, not under the system root).
inline constexpr const char* kLinuxChromiumExecutable = "/usr/lib/chromium/chromium";
// The executable of the browser's Linux build, as its package installs it
// (not under the system root).
const char* ChromeBrowserLinuxExecutable(ChromeBrowser browser);

// How the running browser of one install is known, and so which process
// holds its profile's lock.
struct ChromeInstallProcesses {
  // Executables its browser runs as, full paths as /proc/PID/exe reads them,
  // under the system root ("/usr/lib/chromium/chromium" on a real system).
  std::vector<std::string> executablePaths;
  // Executables of a snap, "<snaps>/<snap>/<revision>/<inside>" for any
  // revision: folder is "<snaps>/<snap>", the snaps' folder under the
  // system root ({"/snap/chromium", "usr/lib/chromium-browser/chrome"}).
  struct SnapExecutable {
    std::string folder;
    std::string inside;
  };
  std::vector<SnapExecutable> snapExecutables;
  // A Flatpak's application id ("org.chromium.Chromium"): its lock names a
  // pid of its sandbox, so its browser is known by its scope instead
  // (FlatpakScopes.h); empty for an install outside a sandbox.
  std::string flatpakAppId;
  // The user whose processes count: the owner of the home the install lies
  // in (InstallProcessesOf); negative for the calling user (its file-system
  // user: the desktop user in a root thread that acts for that user).
  long owner = -1;
};

// The executables of the browser's Linux builds, one table: Google Chrome's
// stable, beta and unstable packages (/opt/google/chrome/chrome,
// /opt/google/chrome-beta/chrome, /opt/google/chrome-unstable/chrome);
// Debian's Chromium (/usr/lib/chromium/chromium) and the snap's
// (/snap/chromium/<revision>/usr/lib/chromium-browser/chrome), each under
// the system root. A process of the user with one of them is the browser
// running (ChromeBrowserRuns), and Quit ends it.
ChromeInstallProcesses ChromeBrowserExecutables(ChromeBrowser browser);
// The family's executables, both browsers', the same for every install
// outside a sandbox (a browser of the family started on the other's profile
// holds its lock too).
ChromeInstallProcesses ChromeFamilyProcesses();
// A Flatpak install of the family: known by the scopes of that application.
ChromeInstallProcesses FlatpakInstallProcesses(const std::string& appId);

// Whether the executable path (as /proc/PID/exe reads it) is one the
// install's browser runs as: one of its paths, or one of its snap's at any
// revision. Exactly: no name in another folder, no helper beside it.
bool IsInstallExecutable(const ChromeInstallProcesses& install, const std::string& exePath);
// The same for the executables of the browser's builds
// (ChromeBrowserExecutables).
bool IsChromeBrowserExecutable(ChromeBrowser browser, const std::string& exePath);

// How the browser of one install of the table of places is known: a
// Flatpak's by its application's scope (the place's flatpakAppId), every
// other install's by the family's executables; processes of the owner of
// the place's home.
ChromeInstallProcesses InstallProcessesOf(const ChromeBrowserPlace& place);

// The lock of one user-data folder.
inline constexpr const char* kProfileLockName = "SingletonLock";
struct ProfileLock {
  enum class State {
    kNone,       // no lock: no browser runs on the folder
    kHeld,       // this host, and its pid is the install's browser (or a link that names no host and pid)
    kStale,      // this host, and its pid is no browser of the install: gone, or another program now
    kOtherHost,  // another host's lock
  };
  State state = State::kNone;
  std::string host;  // as the lock names it
  int pid = 0;       // as the lock names it; 0 when it names none
};
// The lock as the install's browser would take it.
ProfileLock ReadProfileLock(const std::string& userDataFolder,
                            const ChromeInstallProcesses& install = ChromeFamilyProcesses());
// Held, or another host's.
bool IsProfileLockInUse(const ProfileLock& lock);
bool IsProfileFolderInUse(const std::string& userDataFolder,
                          const ChromeInstallProcesses& install = ChromeFamilyProcesses());

// Whether pid, named by a lock of this host, is the install's running
// browser. Outside a sandbox: a process of the install's owner (see
// ChromeInstallProcesses::owner) whose executable is the install's, read
// after a pidfd pins it, and still alive then. A Flatpak: the lock's
// pid is its sandbox's, so a process of the user in a scope of the
// application is its browser (FlatpakAppRunsFor), and where that cannot be
// told the lock counts as held.
bool IsInstallBrowser(int pid, const ChromeInstallProcesses& install);

// Asks the browser a lock of this host names to end: SIGTERM, through a
// pidfd, to that pid when it is the install's owner's (the calling user's,
// real user id, when no owner is set) and its executable the install's. A Flatpak: to the user's processes in a scope of
// the application whose pid inside their sandbox is the lock's (nothing
// where the scopes cannot be told). Returns how many were signalled.
int EndInstallBrowser(int pid, const ChromeInstallProcesses& install);

// Whether a user-data folder of the browser in that home is in use (its
// lock held, or another host's).
bool ChromeBrowserProfileInUse(ChromeBrowser browser, const std::string& home);

// Whether a user-data folder of the browser in that home has a stale lock:
// one the browser left when it ended (it crashed, the machine was switched
// off), which the running checks pass over.
bool ChromeBrowserHasStaleLock(ChromeBrowser browser, const std::string& home);

// Whether the browser runs on one install's profiles: its user-data
// folder in use (IsProfileFolderInUse, as the install's browser is known:
// InstallProcessesOf), or a process of the browser's own executables of
// the owner of the place's home (a process that cannot be told to run on
// another install counts for each: see ChromeBrowserRuns). Another
// install's lock plays no part.
bool ChromeBrowserPlaceInUse(const ChromeBrowserPlace& place);

// Whether the browser runs on the home: a user-data folder of the home in
// use, or a process of the home's owner (whoever asks: root too counts that
// user's alone; the calling file-system user when the home cannot be
// looked at) whose executable is one of the browser's builds' (by its
// path, never its name).
bool ChromeBrowserRuns(ChromeBrowser browser, const std::string& home);

// Asks the browser to end: SIGTERM to the home owner's processes of its
// executables, and to the browser each held lock of this host of its
// user-data folders names (EndInstallBrowser). Returns how many processes
// were signalled.
int EndChromeBrowser(ChromeBrowser browser, const std::string& home);

}  // namespace platform
