#pragma once

// Reading desktop entry files ("*.desktop", the freedesktop.org format), as
// the login items and the desktop's applications need them: the keys of the
// [Desktop Entry] group, value escapes, lists, the files of a folder.
// Nothing here keeps state.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {
namespace desktopentry {

inline constexpr const char kSuffix[] = ".desktop";

// The [Desktop Entry] group's keys, localised ones ("Name[de]") as written
// (the first of a key counts). False when the text has no such group.
bool ReadGroup(const std::string& text, std::map<std::string, std::string>* keys);

// Undoes the escapes of a string value: \s \n \t \r \\. Any other
// backslash stays as it is.
std::string UnescapeValue(const std::string& value);

// The value of a key, or empty.
std::string ValueOf(const std::map<std::string, std::string>& keys, const char* key);

bool IsTrue(const std::string& value);
bool IsFalse(const std::string& value);

// The parts of a ";"-separated list value, blanks around them dropped and
// empty ones left out.
std::vector<std::string> ListValue(const std::string& value);

bool EndsWith(const std::string& text, const char* tail);

// The "*.desktop" names of a folder; none when it cannot be listed.
std::vector<std::string> FileNames(const std::string& folder);

// How many levels of subfolders of an applications folder hold entries
// ("kde4/foo.desktop" lies one level down).
inline constexpr int kMaxApplicationsDepth = 3;

// Walks an applications folder as the desktop does: onFolder(folder) for it
// and for each subfolder walked (also one that cannot be listed), then
// onFile(id, path) for its "*.desktop" files in the order of their names,
// then its subfolders (kMaxApplicationsDepth levels at most) in the order
// of their names. An entry's desktop file id
// is its path below the folder with "/" turned into "-"
// ("kde4-foo.desktop"). Names beginning with "." are passed over. The walk
// ends when onFile returns false.
using ApplicationsFolderVisitor = std::function<void(const std::string& folder)>;
using ApplicationsFileVisitor = std::function<bool(const std::string& id, const std::string& path)>;
void WalkApplicationsFolder(const std::string& folder, const ApplicationsFolderVisitor& onFolder,
                            const ApplicationsFileVisitor& onFile);

// Trims blanks and tabs (and a carriage return at the end).
std::string Trim(const std::string& text);
bool IsGroupHeader(const std::string& line);
// Whether a group header line is the [Desktop Entry] group's.
bool IsEntryGroup(const std::string& line);
// The key of a "Key=Value" line (blanks around "=" allowed); empty for
// comments, blank lines and lines without "=".
std::string KeyOf(const std::string& line, std::string* value);

}  // namespace desktopentry
}  // namespace platform
