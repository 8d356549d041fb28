// The one lexical rule for "this path lies in that folder". Every check of a
// path against a folder (protected lists, gates, confinement, leftovers)
// goes through here, so they agree on trailing and repeated slashes, on
// "/" and on "." and ".." steps. No file system access: links are the
// callers' business (they open without following them).
#pragma once

#include <optional>
#include <string>

namespace platform {

// Whether path is folder itself or lies inside it, compared by whole
// components after dropping repeated and trailing slashes ("/var/x" is in
// "/var" and "/var/", "/variant" is not; every absolute path is in "/").
// Both must be absolute; a path or folder with a "." or ".." component is
// never inside anything (it could step out again), so a check that keeps
// things out of a folder refuses such paths before asking.
bool IsInsideFolder(const std::string& path, const std::string& folder);

// IsInsideFolder, but never the folder itself: "/x/y" is strictly inside
// "/x", "/x/" is not.
bool IsStrictlyInsideFolder(const std::string& path, const std::string& folder);

// The components of path below folder joined by single slashes ("a/b" for
// "/x//a/b/" in "/x"; empty for the folder itself), or nothing when path
// is not inside folder by the rule above.
std::optional<std::string> PartInsideFolder(const std::string& path, const std::string& folder);

}  // namespace platform
