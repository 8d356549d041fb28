// Whether a privileged process may rely on a file: nobody but root (or the
// process's own user) can have written it or can replace it.
//
// The root task server loads its engine, reads the desktop user's name and
// runs system tools from paths it did not choose itself; each must pass
// here first, so that another local user cannot substitute their own.
// Thread-safe; reads file status only.
#pragma once

#include <sys/types.h>

#include <string>

namespace platform {

// Empty when the path and every folder above it exist, none is a symbolic
// link, each belongs to root or to this process's effective user, and no
// one else may write to it (a sticky folder such as /tmp counts as safe: no
// other user can replace entries there that are not theirs). Otherwise the
// reason, naming the first component that fails.
std::string CheckTrustedPath(const std::string& path);

// The canonical form of path when that form passes CheckTrustedPath and
// every symbolic link on the way lies in a folder that passes too (so no
// other user can redirect it later); else empty, with *reason set when given.
// Callers use the returned path, not the one they passed.
std::string TrustedRealPath(const std::string& path, std::string* reason = nullptr);

// TrustedRealPath for what a process keeps for, and reads as, the user
// whose file-system identity it acts with (a root process acting for a
// desktop user, or a thread of the program): each folder may belong to root
// or to user, and no one else may write to it. A user's own link to a
// folder of theirs (a second disk) passes; a link, or a folder on the way,
// that another account owns does not.
std::string TrustedRealPathFor(const std::string& path, uid_t user, std::string* reason = nullptr);

// The one rule for what a process running as root relies on of the
// application bundle: it starts a program of the bundle (the task server,
// Faultpost, the launchctl tool) and reads its log set-up, translations and
// resources only from a bundle, and runs only a program, that root alone
// may change, every step of its real path (TrustedRealPathFor(path, 0):
// each folder root's and writable by no one else, a sticky one such as
// /tmp aside, every link on the way in such a folder). The task server
// applies it to itself at its start (its bundle, its engine, the system
// root). `alsoOwner` admits one user besides root: the user a task server
// runs as where that is not root (BREVOX_TASK_SERVER_UID of a test run
// without root); 0 otherwise. The real path, or empty with *reason naming
// the first step that fails.
std::string RootAloneMayChange(const std::string& path, std::string* reason = nullptr, uid_t alsoOwner = 0);

}  // namespace platform
