#include "platform/PathRules.h"

#include <cstddef>

namespace platform {
namespace {

// Walks the components of an absolute path, "//" and a trailing "/"
// dropped. Not copying: the rule runs for every entry of some walks.
class ComponentCursor {
 public:
  explicit ComponentCursor(const std::string& path) : m_path(path) {}

  // False for a relative path.
  bool Absolute() const { return !m_path.empty() && m_path[0] == '/'; }

  // The next component into *start/*length; false at the end.
  bool Next(size_t* start, size_t* length) {
    while (m_pos < m_path.size() && m_path[m_pos] == '/') ++m_pos;
    if (m_pos >= m_path.size()) return false;
    size_t end = m_path.find('/', m_pos);
    if (end == std::string::npos) end = m_path.size();
    *start = m_pos;
    *length = end - m_pos;
    m_pos = end;
    return true;
  }

 private:
  const std::string& m_path;
  size_t m_pos = 0;
};

bool IsDotStep(const std::string& text, size_t start, size_t length) {
  return (length == 1 && text[start] == '.') || (length == 2 && text[start] == '.' && text[start + 1] == '.');
}

// How many components path has beyond folder: -1 when it is not inside.
// With rest, those components joined by "/".
long StepsBelow(const std::string& path, const std::string& folder, std::string* rest = nullptr) {
  ComponentCursor p(path), f(folder);
  if (!p.Absolute() || !f.Absolute()) return -1;
  size_t ps = 0, pl = 0, fs = 0, fl = 0;
  while (f.Next(&fs, &fl)) {
    if (IsDotStep(folder, fs, fl)) return -1;
    if (!p.Next(&ps, &pl) || IsDotStep(path, ps, pl)) return -1;
    if (pl != fl || path.compare(ps, pl, folder, fs, fl) != 0) return -1;
  }
  long extra = 0;
  while (p.Next(&ps, &pl)) {
    if (IsDotStep(path, ps, pl)) return -1;
    if (rest) {
      if (extra > 0) rest->push_back('/');
      rest->append(path, ps, pl);
    }
    ++extra;
  }
  return extra;
}

}  // namespace

bool IsInsideFolder(const std::string& path, const std::string& folder) { return StepsBelow(path, folder) >= 0; }

bool IsStrictlyInsideFolder(const std::string& path, const std::string& folder) {
  return StepsBelow(path, folder) > 0;
}

std::optional<std::string> PartInsideFolder(const std::string& path, const std::string& folder) {
  std::string rest;
  if (StepsBelow(path, folder, &rest) < 0) return std::nullopt;
  return rest;
}

}  // namespace platform
