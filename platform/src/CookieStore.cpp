/*
 * Reads and prunes a property-list cookie store kept at m_path. Load and DeleteByDomain both start
 * from LoadArray, which treats a missing file or a missing "Cookies" key as an empty store and
 * rejects a non-array value as Malformed. Load copies the Name, Domain and Path strings of each
 * dictionary entry. DeleteByDomain drops the entries whose Domain is in the given set, then writes
 * the document back atomically in its original format, and only when it removed something.
 */
#include "platform/CookieStore.h"
#include "TextHelpers.h"

#include <plist/plist.h>

namespace platform {
namespace {

constexpr const char* kCookiesKey = "Cookies";

// A missing key or a non-string value gives an empty string. The copy uses the length the library
// reports, so the text is not cut at an embedded NUL.
std::string StringItem(plist_t dict, const char* key) {
  plist_t node = plist_dict_get_item(dict, key);
  if (!node || plist_get_node_type(node) != PLIST_STRING) return {};
  uint64_t length = 0;
  const char* text = plist_get_string_ptr(node, &length);
  return text ? std::string(text, static_cast<size_t>(length)) : std::string();
}

// Loads the document and finds its cookie array. *array stays null for a
// store without cookies (a missing file or no "Cookies" key).
PlistError LoadArray(const std::string& path, PlistDocument* doc, plist_t* array, int* systemError) {
  *array = nullptr;
  PlistError err = doc->Load(path, true, systemError);
  // A missing file is no error for callers, so any system error it set is cleared as well.
  if (err == PlistError::NotFound && systemError) *systemError = 0;
  if (err == PlistError::NotFound) return PlistError::None;
  // A root that is not a dictionary is reported as Malformed rather than with the loader's own
  // code.
  if (err == PlistError::NotDictionary) return PlistError::Malformed;
  if (err != PlistError::None) return err;
  plist_t node = plist_dict_get_item(doc->Root(), kCookiesKey);
  if (!node) return PlistError::None;
  if (plist_get_node_type(node) != PLIST_ARRAY) return PlistError::Malformed;
  *array = node;
  return PlistError::None;
}

}  // namespace

std::string CookieStore::PathForHome(const std::string& home) { return home + "/Library/Cookies/Cookies.plist"; }

PlistError CookieStore::Load(std::vector<Cookie>* cookies, int* systemError) const {
  cookies->clear();
  PlistDocument doc;
  plist_t array = nullptr;
  PlistError err = LoadArray(m_path, &doc, &array, systemError);
  // A null array with None means no file or no key: cookies stays empty and the call succeeds.
  if (err != PlistError::None || !array) return err;
  try {
    const uint32_t count = plist_array_get_size(array);
    for (uint32_t i = 0; i < count; ++i) {
      plist_t entry = plist_array_get_item(array, i);
      if (!text::IsPlistDict(entry)) continue;
      cookies->push_back(Cookie{StringItem(entry, "Name"), StringItem(entry, "Domain"), StringItem(entry, "Path")});
    }
  } catch (const std::exception&) {
    cookies->clear();
    // Whatever was collected is discarded, so callers never see a partial list.
    return PlistError::IoError;  // out of memory
  }
  return PlistError::None;
}

PlistError CookieStore::DeleteByDomain(const std::set<std::string>& domains, size_t* removed,
                                       int* systemError) const {
  *removed = 0;
  PlistDocument doc;
  plist_t array = nullptr;
  PlistError err = LoadArray(m_path, &doc, &array, systemError);
  if (err != PlistError::None || !array) return err;
  size_t gone = 0;
  try {
    // Backwards, so removing an entry does not move the ones still to visit.
    for (uint32_t i = plist_array_get_size(array); i-- > 0;) {
      plist_t entry = plist_array_get_item(array, i);
      if (!text::IsPlistDict(entry)) continue;
      const std::string domain = StringItem(entry, "Domain");
      // An entry without a Domain never matches, whatever the set holds.
      if (domain.empty() || domains.count(domain) == 0) continue;
      plist_array_remove_item(array, i);
      ++gone;
    }
  } catch (const std::exception&) {
    // Removals so far touched only the in-memory document, so the file is unchanged.
    return PlistError::IoError;  // out of memory; nothing was written
  }
  // Nothing matched, so the file is not rewritten at all.
  if (gone == 0) return PlistError::None;
  err = doc.SaveAtomic(m_path, doc.IsBinary(), systemError);
  // removed stays 0 when saving fails, even though entries were dropped in memory.
  if (err == PlistError::None) *removed = gone;
  return err;
}

}  // namespace platform
