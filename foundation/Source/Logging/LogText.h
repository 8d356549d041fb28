// The text of a log line, and what it may say.
//
// A root process (the task server) works in a desktop user's files with
// that user's file-system identity (platform::ScopedFileSystemIds). Its logs
// are root's own and name no path or name of that user's files: while a
// thread of a root process acts as another user, every text argument of a
// line (each %s: a path, a name) is written as "[withheld]"; the numbers
// (kinds, sizes, counts, results) stay. Everywhere else lines are formatted
// as they are.
#pragma once

#include <cstdarg>
#include <string>

namespace ZxLib {

// What a withheld text argument is written as.
inline constexpr const char* kWithheldText = "[withheld]";

// Whether the calling thread's lines may name the files it works on: false
// in a root process while the thread acts as another user.
bool LogMayNameFiles();

// printf formatting of a log line by the rule above; "" for a null format.
std::string FormatLogText(const char* format, va_list args);

}  // namespace ZxLib
