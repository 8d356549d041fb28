// What the platform layer, and the engine through it, write for whoever runs
// the program: a value refused, a tool passed over, an identity that could
// not be taken, an alert. One call is one report; on standard error unless
// the program put a writer of its own in place, as the root task server does
// so that a user who floods it with requests cannot make root's error output
// grow without bound (its writer counts each report against its per-second
// limit, as one line).
//
// Thread-safe: the writer is read under a lock and called outside it.
#pragma once

#include <functional>
#include <string>

namespace platform {

// text without its final line break; it may hold line breaks of its own (an
// alert's header and message).
using ErrorOutputWriter = std::function<void(const std::string& text)>;

// Writes text through the writer in place, else to standard error with a
// line break after it.
void WriteErrorOutput(const std::string& text);

// Puts writer in place (an empty one gives standard error back); returns the
// writer it replaces.
ErrorOutputWriter SetErrorOutputWriter(ErrorOutputWriter writer);

// text as one line: its line breaks and the blanks around them as " | ",
// empty lines left out ("a\n\nb\n" gives "a | b").
std::string OneLine(const std::string& text);

}  // namespace platform
