// Small helpers over libplist for reading device-backup property lists,
// and what a failed change of a property-list store comes to for the user.
// Each loaded tree is owned by a UniquePlist, which frees it.
#pragma once

#include <memory>
#include <string>

#include <plist/plist.h>

struct PlistNodeFree {
  void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
// Owns one plist_t tree (plist_t is a void*).
using UniquePlist = std::unique_ptr<void, PlistNodeFree>;

// Reads the whole file and parses it as a binary, else an XML, property
// list. An unreadable or empty file raises the failed check "pData != NULL",
// bytes that are no property list raise "root != NULL" (the foundation
// library's assertion alert, which never blocks); both give null. A list
// too large or too deeply nested to parse safely (platform::ParsePlistBytes)
// gives null with one log line and no alert.
UniquePlist util_plist_load_from_file(const std::string& path);

// True when the node exists and is of that type.
bool util_plist_check_type(plist_t node, plist_type type);

// When dict is a dictionary whose key holds a string, sets out to it and
// returns true; otherwise false with out unchanged.
bool util_plist_dict_get_string(plist_t dict, const char* key, std::string& out);

// The clean result (BrevoxCore/CleanOutcome.h) of a property-list store at
// path that could not be read or rewritten, systemError the errno value the
// read or the write gave (0 for none): CLEAN_RESULT_NOT_REGULAR_FILE when a
// folder, a link or another kind stands at the path (a link a root thread
// acting for a user does not follow: ELOOP), else the system's errno, else
// CLEAN_RESULT_NOT_FINISHED (a file that is no property list of the
// expected shape). Never 0: for failures only.
int PlistStoreFailure(const std::string& path, int systemError);
