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

}  // namespace platform
