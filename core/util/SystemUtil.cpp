#include "util/SystemUtil.h"

#include <mutex>
#include <set>
#include <string>

#include <platform/Settings.h>

const char* ObjcGetHomeDirectory() {
  // Interned so that returned pointers never dangle; the set only grows when
  // the home setting changes, which happens in tests.
  static std::mutex* lock = new std::mutex();
  static std::set<std::string>* texts = new std::set<std::string>();
  std::string home = platform::HomeDir();
  std::lock_guard<std::mutex> guard(*lock);
  return texts->insert(home).first->c_str();
}
