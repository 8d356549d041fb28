// Reading and atomically replacing small text files of the platform layer
// (shared lists, autostart entries, the launchctl stand-in's state).
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace platform {
namespace textfile {

// Reads a regular file of at most maxBytes into *text. 0, or an errno value:
// ENOENT when it does not exist, EINVAL when it is no regular file (a FIFO
// there never blocks the caller), EFBIG when it is larger.
int ReadRegularFile(const std::string& path, size_t maxBytes, std::string* text);

// The same for the entry `name` of the open folder dirFd, never through a
// link: ELOOP when the entry is a symbolic link, EMLINK when the file has
// other hard links (its content would be someone else's file).
int ReadRegularFileAt(int dirFd, const std::string& name, size_t maxBytes, std::string* text);

// Creates the folder and any missing parents with the given mode. 0, or an
// errno value (ENOTDIR when something else is in the way).
int EnsureDirectory(const std::string& dir, mode_t mode);

// Replaces path with text: a temporary file in the same folder, flushed to
// disk and renamed over it, so readers see the old or the new file. A
// regular file there keeps its permission bits (set-id and sticky bits
// dropped) and owner; anything else (a new file, a symbolic link, which is
// replaced and never written through) gets newMode. The folder must exist.
// 0, or an errno value with path unchanged and no temporary left.
int WriteFileAtomically(const std::string& path, const std::string& text, mode_t newMode);

// The same for the entry `name` of the open folder dirFd: the temporary file
// is made there (never through a link) and renamed over the entry. Its name
// is "<name>.XXXXXX", or with tempPrefix "<tempPrefix>XXXXXX" (six letters
// or digits).
int WriteFileAtomicallyAt(int dirFd, const std::string& name, const std::string& text, mode_t newMode,
                          const std::string& tempPrefix = std::string());

// Removes what an earlier WriteFileAtomicallyAt with this tempPrefix left in
// the open folder dirFd when it was cut short (killed, or the power lost
// before its rename): the regular files of the calling user, never a link,
// named exactly "<tempPrefix>XXXXXX". The prefix must be one only this
// program writes with: other programs' temporary files are never touched.
// How many went.
size_t RemoveLeftTemporariesAt(int dirFd, const std::string& tempPrefix);

// count letters and digits drawn from the kernel's random source, for a
// name no other file has (the temporary files above use six); empty when
// the source cannot be read.
std::string RandomLetters(size_t count);

// The lines of a text without their LF (a CR before it is dropped too); a
// last line without LF still counts, an empty text has none.
std::vector<std::string> SplitLines(const std::string& text);

// The folder part of a path ("." when it has none, "/" for a top-level name).
std::string ParentOf(const std::string& path);

}  // namespace textfile
}  // namespace platform
