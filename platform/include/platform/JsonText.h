// A reader of JSON text (RFC 8259) for the files other programs keep in
// JSON: a browser's bookmarks, its Local State and a profile's Preferences.
// It keeps nothing of the text but what the caller takes from each member,
// and edits a text only by taking members out of it, every other byte as it
// was (a program that checks its file's values as serialised, a browser's
// MACs of its settings, finds them unchanged).
//
// No state; thread-safe.
#pragma once

#include <functional>
#include <optional>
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

// The text without the members for which drop answers true (given their
// keys as WalkMembers gives them; the members of a member taken out are not
// asked about): each goes with its key and the comma and blanks that part
// it from the member before it (from the one after it where it is the
// first one kept). Every other byte stays as it was: the blanks and the
// order of the members, escapes and the spelling of numbers. nullopt when
// the text is not JSON (as WalkMembers).
using MemberFilter = std::function<bool(const std::vector<std::string>& keys)>;
std::optional<std::string> WithoutMembers(const std::string& text, const MemberFilter& drop);

}  // namespace json
}  // namespace platform
