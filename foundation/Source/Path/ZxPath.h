// Path helpers of the foundation library. The separator is always "/";
// backslashes are taken as separators too and turned into "/".
#pragma once

#include <string>

namespace ZxLib {

// "/".
std::string PathGetDefaultSeparatorA();

// Turns every backslash into "/", then replaces "//" by "/" in one
// left-to-right pass: a run of n slashes becomes ceil(n/2) slashes.
void PathFormatA(std::string& path);

// True when the normalised path exists (access test; follows links).
bool PathExistA(std::string path);
// Whether an entry of that name exists, a link counting as itself (never
// followed, so a dangling link exists too).
bool PathEntryExistA(const std::string& path);

// Normalises, then drops one trailing "/" from texts of two or more
// characters; "" and "/" stay as they are.
void PathRemoveSlashA(std::string& path);

// Normalises, then appends "/" to texts of two or more characters that do not
// end in one; "" and one-character texts stay as they are.
void PathAddSlashA(std::string& path);

// The normalised text before the last "/" ("" for "/a"). False, with `parent`
// untouched, when there is no "/".
bool PathGetUpFolderA(std::string path, std::string& parent);

// The normalised text after the last "/"; "" when the path ends in "/" or has
// no "/" at all.
std::string PathGetNameA(std::string path);

// The executable folder: the application bundle followed by
// "/Contents/MacOS", normalised. "" when the bundle is unknown.
std::string PathGetExeDirA();

}  // namespace ZxLib
