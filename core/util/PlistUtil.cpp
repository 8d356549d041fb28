#include "util/PlistUtil.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include <platform/PropertyList.h>

#include "BrevoxCore/CleanOutcome.h"
#include "ZxLib.h"

UniquePlist util_plist_load_from_file(const std::string& path) {
  // Anything but a regular file of at most the size cap reads as nothing:
  // a FIFO would block the scan, a huge file would fill memory.
  std::string buffer;
  const platform::PlistError err = platform::ReadPlistFile(path, &buffer);
  if (err == platform::PlistError::Refused) return nullptr;  // logged where refused
  const char* pData = err == platform::PlistError::None && !buffer.empty() ? buffer.data() : NULL;
  const size_t size = buffer.size();
  if (pData == NULL) {
    DbgAssertA(pData != NULL);
    return nullptr;
  }
  // Binary, else XML, by content; a list too large or too deeply nested is
  // refused unparsed (with its own log line) and reads as nothing.
  plist_t root = nullptr;
  if (platform::ParsePlistBytes(pData, size, path, &root) == platform::PlistError::Refused) return nullptr;
  if (root == NULL) {
    DbgAssertA(root != NULL);
    return nullptr;
  }
  return UniquePlist(root);
}

bool util_plist_check_type(plist_t node, plist_type type) { return node && plist_get_node_type(node) == type; }

bool util_plist_dict_get_string(plist_t dict, const char* key, std::string& out) {
  if (!util_plist_check_type(dict, PLIST_DICT)) return false;
  plist_t node = plist_dict_get_item(dict, key);
  if (!util_plist_check_type(node, PLIST_STRING)) return false;
  char* value = nullptr;
  plist_get_string_val(node, &value);
  if (!value) return false;
  out = ZxLib::StrUtf8ToStringA(value);
  std::free(value);
  return true;
}

int PlistStoreFailure(const std::string& path, int systemError) {
  if (systemError == ELOOP) return CLEAN_RESULT_NOT_REGULAR_FILE;
  if (systemError > 0) return systemError;
  // The reads refuse anything but a regular file without an errno.
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return CLEAN_RESULT_NOT_REGULAR_FILE;
  return CLEAN_RESULT_NOT_FINISHED;
}
