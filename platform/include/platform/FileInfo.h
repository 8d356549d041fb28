// File facts that macOS keeps and Linux keeps differently or not at all.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The creation (birth) time of path in seconds since 1970, following
// symbolic links. File systems without a birth time (and kernels without
// statx) give the last modification time instead. Returns false, leaving
// *seconds untouched, when the path's status cannot be read or seconds is null.
bool BirthTime(const std::string& path, int64_t* seconds);

// Stand-in for the file system's "hidden" flag: on Linux an entry is hidden
// when its name begins with ".". Only the last component of a path counts
// (trailing "/" ignored); "." and ".." are not entries and are not hidden.
bool IsHiddenName(const std::string& name);

}  // namespace platform
