// A reader of JSON text (RFC 8259) for the files other programs keep in
// JSON: a browser's bookmarks, its Local State and a profile's Preferences.
// It keeps nothing of the text but what the caller takes from each member.
//
// No state; thread-safe.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {
namespace json {

enum class Kind { kObject, kArray, kString, kNumber, kTrue, kFalse, kNull };

// Calls visit for every member of every object, in the order of the text:
// the keys from the top down to the member (an array's elements add no
// key: a member of an object in an array has the array's keys), the kind
// of its value, and for a string its text (escapes undone, UTF-8), for a
// number its literal; empty for the other kinds. False when the text is
// not JSON, or nests deeper than any program writes (256 levels), which
// is refused rather than risking the stack; members met before the fault
// have been visited then.
using MemberVisitor =
    std::function<void(const std::vector<std::string>& keys, Kind kind, const std::string& text)>;
bool WalkMembers(const std::string& text, const MemberVisitor& visit);

}  // namespace json
}  // namespace platform
