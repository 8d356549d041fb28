#pragma once

// Reading desktop entry files ("*.desktop", the freedesktop.org format), as
// the login items and the desktop's applications need them: the keys of the
// [Desktop Entry] group, value escapes, lists, the files of a folder.
// Nothing here keeps state.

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
