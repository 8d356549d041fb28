#include "util/PlistUtil.h"

#include <cstdlib>
#include <sys/stat.h>

#include <platform/PropertyList.h>

#include "ZxLib.h"

namespace {

struct MallocFree {
  void operator()(void* p) const { std::free(p); }
};

// The file's bytes; null for anything that is not a regular file of at most
// the property-list size cap (a FIFO would block the scan, a huge file would
// fill memory).
std::unique_ptr<char, MallocFree> ReadPlistBytes(const std::string& path, int* size) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > platform::kPlistMaxFileBytes)
    return nullptr;
  return std::unique_ptr<char, MallocFree>(static_cast<char*>(ZxLib::FileReadBufA(path, size)));
}

}  // namespace

UniquePlist util_plist_load_from_file(const std::string& path) {
  int size = 0;
  std::unique_ptr<char, MallocFree> buffer = ReadPlistBytes(path, &size);
  const char* pData = buffer.get();
  if (pData == NULL || size <= 0) {
    DbgAssertA(pData != NULL);
    return nullptr;
  }
  plist_t root = nullptr;
  plist_from_bin(pData, static_cast<uint32_t>(size), &root);
  if (!root) plist_from_xml(pData, static_cast<uint32_t>(size), &root);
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
