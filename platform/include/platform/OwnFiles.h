// Where a program of the bundle keeps its own files: its settings and the
// language choice, its state and records, the scans' run logs.
//
// A user's process keeps them in its home (HomeDir()). A process running as
// root keeps them there only when root alone may change that folder and
// every folder above it (TrustedRealPath, and no one else may even add an
// entry to the folder itself): an administrator's `sudo -E`, which keeps a
// user's HOME, must not leave root's files in that user's home, where they
// would lock the user out of their own settings and records, nor write
// through whatever the user placed there. Otherwise root keeps them in its
// own home from the password database (under the system root), as the task
// server does. The home a process scans stays HomeDir() either way.
//
// Nothing is cached (the settings and the folders may change); thread-safe
// as long as nobody changes the environment.
#pragma once

#include <string>

namespace platform {

// Root's home in the password database, under the system root as the
// settings stand now ("/root" when the database has none).
std::string RootsOwnHome();

// Whether a root process may make and change its own files in folder: the
// nearest part of it that exists is root's, as is every folder above it
// (TrustedRealPath), and no one else may write to it, not even to add an
// entry to a sticky folder. Always true for a process that is not root.
bool MayKeepOwnFilesIn(const std::string& folder);

// The home whose folders hold this process's own files: HomeDir() when it
// may keep them there (MayKeepOwnFilesIn), else RootsOwnHome().
std::string OwnFilesHome();

// The home whose folders hold what this process records about the user of
// `home` (the erases it has not finished, the copies it moved aside): that
// home for a user's process, and for root when it may keep files there;
// else RootsOwnHome(). Root never reads or writes the state of another
// user's home.
std::string OwnFilesHomeFor(const std::string& home);

// The temporary folder: $TMPDIR when it is an absolute path this process
// obeys (as root only an existing folder root alone may change, every step
// of its real path, a sticky one such as /tmp aside: RootEnvironment.h),
// else "/tmp". No trailing "/".
std::string TemporaryFolder();

// The session's runtime folder: $XDG_RUNTIME_DIR when it is an absolute
// path this process obeys (as TMPDIR); else empty. Whether it is private
// enough for a use is the user's to check.
std::string RuntimeFolder();

// For a program run as root on a home it may not keep its files in (an
// administrator's `sudo -E`): fixes HomeDir() and the home's XDG base
// folders as they stand (the home it scans), then gives the process
// environment root's own home (HOME) without the XDG base-folder variables,
// so the libraries it loads and the programs it starts (the toolkit's
// caches, the session bus, the task server) keep their files in root's home
// too. XAUTHORITY keeps naming the display's key where HOME named it. True
// when it moved the environment; nothing changes for a user's process or a
// home root may use.
bool MoveRootsEnvironmentToItsOwnHome();

}  // namespace platform
