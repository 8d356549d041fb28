// Opening files in a user's home folder from a root process.
//
// The root task server reads and deletes in the desktop user's home with
// that user's file-system identity (ScopedFileSystemIds). The identity
// alone would still let a link the user planted below the home send root's
// work into any folder the user may read (another user's open home, say).
// So a root thread acting for a user opens what lies in that user's home
// one component at a time from the home, never through a symbolic link
// below it; the home folder's own path may hold links (a /home that is a
// link elsewhere). Thread-safe: each thread's identity is its own.
#pragma once

#include <string>

#include "platform/PathRules.h"

namespace platform {

// Opens path, which must be base or lie inside it, walking from base one
// component at a time without following a link below base; base itself is
// opened as given. flags are open(2)'s for the last component (O_NOFOLLOW
// and O_CLOEXEC are added; folders on the way are opened as folders).
// -1 with errno: ELOOP or ENOTDIR for a link on the way, EXDEV when path
// does not lie inside base, EINVAL for a "." or ".." component.
int OpenBelow(const std::string& base, const std::string& path, int flags, unsigned mode = 0);

// Opens the folder path as OpenBelow does, first making each folder on the
// way below base that is missing (with mode), never through a link: a
// folder made by root lands where the names say or nowhere. -1 with errno
// as OpenBelow's; a folder made by someone else meanwhile is opened as found.
int MakeFolderBelow(const std::string& base, const std::string& path, unsigned mode);

// The home folder (from the password database) of the user whose
// file-system identity the calling thread of a root process has taken;
// empty when the process is not root, the thread acts as root, or the user
// has no absolute home folder.
std::string ActingUserHome();

// open(2) for code that a root thread may run for a user: while the thread
// acts as a user, a path inside that user's home is opened with OpenBelow
// from the home; anything else (and everything in other threads and
// processes) is opened plainly, with O_CLOEXEC.
int OpenAsActingUser(const std::string& path, int flags, unsigned mode = 0);

}  // namespace platform
