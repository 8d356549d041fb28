// The user's shared cookie store, which the Safari scanner counts and erases
// by domain.
//
// Here the store is a property list in the home folder, binary or XML: a
// top-level dictionary whose key "Cookies" holds an array of dictionaries,
// one per cookie, with the strings "Name", "Domain" and "Path" (and whatever
// else the browser keeps, such as "Value" or "Expires", which this code
// carries over untouched). The file is rewritten atomically, keeping its
// form, mode and owner, so a browser reading it sees the old store or the
// new one, never a mix.
//
// Every call reads the file afresh and keeps no state: a CookieStore may be
// used on any thread, one call at a time.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "platform/PropertyList.h"

namespace platform {

struct Cookie {
  std::string name;
  std::string domain;  // "" when the cookie has none
  std::string path;
};

class CookieStore {
 public:
  // The store of the user whose home folder is given.
  static std::string PathForHome(const std::string& home);

  explicit CookieStore(std::string path) : m_path(std::move(path)) {}

  const std::string& path() const { return m_path; }

  // The cookies in stored order. A missing file is an empty store (None).
  // Entries that are not dictionaries are passed over. Malformed when the
  // top level is not a dictionary or "Cookies" is not an array.
  // systemError as PlistDocument::Load's (PropertyList.h).
  PlistError Load(std::vector<Cookie>* cookies, int* systemError = nullptr) const;

  // Removes every cookie whose domain equals one of `domains` exactly and
  // writes the store back; *removed receives how many went. Nothing is
  // written when none matches (and a missing file stays missing). On any
  // failure the file is left as it was; systemError as the read's or the
  // write's (PropertyList.h).
  PlistError DeleteByDomain(const std::set<std::string>& domains, size_t* removed, int* systemError = nullptr) const;

 private:
  std::string m_path;
};

}  // namespace platform
