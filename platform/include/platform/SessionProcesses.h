// The processes the user's desktop session depends on. The speed-up pages
// never list them and the process sampling never signals them: stopping the
// compositor, the display server or the session's bus ends or breaks the
// session and everything the user had open in it.
//
// Two kinds: the programs of one table (display servers, the shells,
// compositors and window managers of the common desktops, the session
// managers and the session's own services), known by the file name of
// their executable or by their kernel short name; and the processes this
// program itself runs under (its ancestors and its session leader), known
// by pid.
//
// A process of the user may take such a name and so keep itself off the
// lists; that only hides it, and hides nothing of anyone else's.
//
// Stateless; every call reads /proc afresh. Thread-safe.
#pragma once

#include <string>
#include <vector>

namespace platform {

// True when a process with this executable file name (the text after the
// last "/" of /proc/PID/exe) or this kernel short name (/proc/PID/comm, the
// first 15 bytes of the name) runs a program of the session table. Empty
// names match nothing.
bool IsSessionProgram(const std::string& executableName, const std::string& shortName);

// The session table: exact names, and prefixes written with a final "*"
// ("gnome-session*"), as the tests and docs/linux.md list them.
const std::vector<std::string>& SessionProgramTable();

// The pids this program runs under, read now: its parent, the parent's
// parent and so on up to pid 1, then its session leader (when it is not
// this process). Parent first; a pid whose parent cannot be read ends the
// walk.
std::vector<int> OwnAncestry();

// The parent pid in the text of /proc/PID/stat (its 4th field, after the
// name in brackets, which may hold blanks and brackets); -1 when the text
// is cut short or the field is not a number.
int ParseStatParentPid(const std::string& statText);

}  // namespace platform
