// The size and nesting of a property list, measured before libplist sees it.
//
// libplist 2.2 builds, frees, copies and writes trees recursively, one call
// frame per level, and a user can put any file in the home that the junk
// and privacy scans read (in Scanvoy as root too). So every reader hands
// the bytes to ParsePlistBytes, which parses only what fits the limits.
//
// Both measures keep their state in a bounded explicit stack or a counter:
// the measuring itself never recurses. Where the grammar is ambiguous they
// err towards refusing (an open tag counted that libplist would take for
// something else), never towards letting a deep list through.
#include "platform/PropertyList.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform {
namespace {

// ---- XML ----------------------------------------------------------------

bool IsXmlNameByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
         c == '.' || c == ':';
}

// Whether the bytes at p (before end) are `name` (ignoring ASCII case, so a
// variant spelling never slips past) followed by a byte that ends a name.
bool XmlNameAt(const char* p, const char* end, const char* name) {
  const size_t n = std::strlen(name);
  if (static_cast<size_t>(end - p) <= n) return false;
  for (size_t i = 0; i < n; ++i) {
    unsigned char c = static_cast<unsigned char>(p[i]);
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
    if (c != static_cast<unsigned char>(name[i])) return false;
  }
  return !IsXmlNameByte(static_cast<unsigned char>(p[n]));
}

bool XmlContainerAt(const char* p, const char* end) { return XmlNameAt(p, end, "array") || XmlNameAt(p, end, "dict"); }

// Where the first `needle` at or after from begins; end when there is none.
const char* FindText(const char* from, const char* end, const char* needle) {
  const size_t n = std::strlen(needle);
  for (const char* p = from; end - p >= static_cast<ptrdiff_t>(n); ++p) {
    p = static_cast<const char*>(std::memchr(p, needle[0], static_cast<size_t>(end - p)));
    if (!p || end - p < static_cast<ptrdiff_t>(n)) return end;
    if (std::memcmp(p, needle, n) == 0) return p;
  }
  return end;
}

// Counts the open <array> and <dict> tags of XML text. The parser's state is
// followed only as far as it decides what is markup: comments and CDATA
// sections are passed over (ending at their first possible end), and any
// "<array" or "<dict" inside other markup (an attribute, a declaration, a
// processing instruction) counts as opened.
class XmlDepthCounter {
 public:
  XmlDepthCounter(const char* data, size_t size) : m_p(data), m_end(data + size) {}

  bool WithinLimit() {
    while (m_p < m_end) {
      m_p = static_cast<const char*>(std::memchr(m_p, '<', static_cast<size_t>(m_end - m_p)));
      if (!m_p) return true;
      if (Starts("<!--")) {
        m_p = After(FindText(m_p + 2, m_end, "-->"), 3);  // "<!-->" ends at once: the earliest end
      } else if (Starts("<![CDATA[")) {
        m_p = After(FindText(m_p + 9, m_end, "]]>"), 3);
      } else if (Starts("<?")) {
        if (!CountWithin(FindText(m_p + 2, m_end, "?>"))) return false;
      } else if (Starts("<!DOCTYPE")) {
        if (!CountWithin(DeclarationEnd())) return false;
      } else if (Starts("</")) {
        if (XmlContainerAt(m_p + 2, m_end) && m_depth > 0) --m_depth;
        if (!CountWithin(TagEnd(m_p + 2))) return false;
      } else {
        if (XmlContainerAt(m_p + 1, m_end) && !SelfClosing(m_p + 1) && !Open()) return false;
        if (!CountWithin(TagEnd(m_p + 1))) return false;
      }
    }
    return true;
  }

 private:
  bool Starts(const char* text) const {
    const size_t n = std::strlen(text);
    return static_cast<size_t>(m_end - m_p) >= n && std::memcmp(m_p, text, n) == 0;
  }
  const char* After(const char* found, size_t length) const { return found == m_end ? m_end : found + length; }

  // The first '>' from p on, as libplist ends a tag (quotes do not protect).
  const char* TagEnd(const char* p) const {
    const void* gt = std::memchr(p, '>', static_cast<size_t>(m_end - p));
    return gt ? static_cast<const char*>(gt) : m_end;
  }

  // A document type declaration ends at its first '>', or with an internal
  // subset ('[' first) at the "]>" after it.
  const char* DeclarationEnd() const {
    for (const char* p = m_p; p < m_end; ++p) {
      if (*p == '>') return p;
      if (*p == '[') return FindText(p, m_end, "]>");
    }
    return m_end;
  }

  // "<array/>" or "<array />": an empty container, no level. Anything else
  // ending in "/>" (attributes first) still counts: erring towards refusing.
  bool SelfClosing(const char* name) const {
    const char* p = name + (XmlNameAt(name, m_end, "array") ? 5 : 4);
    while (p < m_end && (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')) ++p;
    return m_end - p >= 2 && p[0] == '/' && p[1] == '>';
  }

  bool Open() { return ++m_depth <= kPlistMaxDepth; }

  // Passes over markup ending at stop (its last byte or m_end); a container
  // name inside it counts as opened. The first byte is the markup's '<'.
  bool CountWithin(const char* stop) {
    for (const char* p = m_p + 1; p < stop; ++p) {
      p = static_cast<const char*>(std::memchr(p, '<', static_cast<size_t>(stop - p)));
      if (!p) break;
      if (XmlContainerAt(p + 1, m_end) && !Open()) return false;
    }
    m_p = stop == m_end ? m_end : stop + 1;
    return true;
  }

  const char* m_p;
  const char* m_end;
  int m_depth = 0;
};

// ---- binary ---------------------------------------------------------------

constexpr size_t kBinaryHeader = 8;    // "bplist00"
constexpr size_t kBinaryTrailer = 32;  // 6 unused, offset size, ref size, 3 x 64-bit
constexpr uint64_t kBinaryNodeFloor = 65536;  // nodes any list may unfold into

uint64_t BigEndianAt(const unsigned char* p, size_t n) {
  if (n > 8) {  // as libplist reads wide numbers: their last 8 bytes
    p += n - 8;
    n = 8;
  }
  uint64_t value = 0;
  for (size_t i = 0; i < n; ++i) value = (value << 8) | p[i];
  return value;
}

// One array, set or dictionary being walked: its references from `refs` on,
// `count` of them (keys and values alike for a dictionary).
struct BinaryFrame {
  uint64_t refs;
  uint64_t count;
  uint64_t next;
};

// Walks the object table of a binary list from its top object, depth first,
// every reference followed as libplist follows it (a shared object once per
// reference), with an explicit stack no deeper than the limit. An object
// libplist would reject (an offset, a size or a reference out of range)
// ends its branch: libplist fails there without going deeper.
class BinaryShapeWalker {
 public:
  BinaryShapeWalker(const unsigned char* data, size_t size) : m_data(data), m_size(size) {}

  PlistShape Measure() {
    if (!ReadTrailer()) return PlistShape::Fits;  // libplist refuses it before any object
    // A list whose objects are each reached once unfolds into at most one
    // node per reference, and a reference takes at least one byte. The
    // floor lets a small cycle be told by its depth.
    m_budget = std::max<uint64_t>(m_size, kBinaryNodeFloor);
    std::vector<BinaryFrame> stack;
    stack.reserve(kPlistMaxDepth);
    if (!Visit(m_top, &stack)) return m_shape;
    while (!stack.empty()) {
      BinaryFrame& frame = stack.back();
      if (frame.next == frame.count) {
        stack.pop_back();
        continue;
      }
      const uint64_t at = frame.refs + frame.next * m_refSize;
      ++frame.next;
      if (at + m_refSize > m_tableOffset) continue;  // libplist fails on this reference
      const uint64_t index = BigEndianAt(m_data + at, m_refSize);
      if (index >= m_objects) continue;
      if (!Visit(index, &stack)) return m_shape;
    }
    return PlistShape::Fits;
  }

 private:
  bool ReadTrailer() {
    if (m_size < kBinaryHeader + kBinaryTrailer || std::memcmp(m_data, "bplist00", 8) != 0) return false;
    const unsigned char* t = m_data + m_size - kBinaryTrailer;
    m_offsetSize = t[6];
    m_refSize = t[7];
    m_objects = BigEndianAt(t + 8, 8);
    m_top = BigEndianAt(t + 16, 8);
    m_tableOffset = BigEndianAt(t + 24, 8);
    const uint64_t trailerAt = m_size - kBinaryTrailer;
    if (m_offsetSize == 0 || m_refSize == 0 || m_objects == 0 || m_top >= m_objects) return false;
    if (m_tableOffset < kBinaryHeader || m_tableOffset >= trailerAt) return false;
    return m_objects <= (trailerAt - m_tableOffset) / m_offsetSize;  // the table lies before the trailer
  }

  // Counts one node; pushes it when it is a container. False (m_shape set)
  // when a limit is passed.
  bool Visit(uint64_t index, std::vector<BinaryFrame>* stack) {
    if (++m_nodes > m_budget) {
      m_shape = PlistShape::TooManyNodes;
      return false;
    }
    BinaryFrame frame{};
    if (!ContainerAt(index, &frame)) return true;
    if (stack->size() >= static_cast<size_t>(kPlistMaxDepth)) {
      m_shape = PlistShape::TooDeep;  // a reference cycle ends here too
      return false;
    }
    stack->push_back(frame);
    return true;
  }

  // Whether object `index` is an array, set or dictionary libplist would
  // descend into, and where its references are.
  bool ContainerAt(uint64_t index, BinaryFrame* frame) const {
    const uint64_t offset = BigEndianAt(m_data + m_tableOffset + index * m_offsetSize, m_offsetSize);
    if (offset < kBinaryHeader || offset >= m_tableOffset) return false;
    const unsigned char marker = m_data[offset];
    const unsigned type = marker & 0xF0u;
    if (type != 0xA0u && type != 0xC0u && type != 0xD0u) return false;
    uint64_t count = marker & 0x0Fu;
    uint64_t refs = offset + 1;
    if (count == 0x0F) {  // the count follows as an integer object
      if (refs >= m_tableOffset || (m_data[refs] & 0xF0u) != 0x10u) return false;
      const uint64_t width = uint64_t{1} << (m_data[refs] & 0x0Fu);
      ++refs;
      if (refs + width > m_tableOffset) return false;
      count = BigEndianAt(m_data + refs, static_cast<size_t>(width));
      refs += width;
    }
    if (count > m_tableOffset - refs) return false;  // libplist's own range check
    frame->refs = refs;
    frame->count = type == 0xD0u ? count * 2 : count;
    frame->next = 0;
    return true;
  }

  const unsigned char* m_data;
  uint64_t m_size;
  uint8_t m_offsetSize = 0;
  uint8_t m_refSize = 0;
  uint64_t m_objects = 0;
  uint64_t m_top = 0;
  uint64_t m_tableOffset = 0;
  uint64_t m_nodes = 0;
  uint64_t m_budget = 0;
  PlistShape m_shape = PlistShape::Fits;
};

}  // namespace

const char* PlistShapeText(PlistShape shape) {
  switch (shape) {
    case PlistShape::Fits:
      return "fits";
    case PlistShape::TooLarge:
      return "larger than 16 MiB";
    case PlistShape::TooDeep:
      return "nested deeper than 256 arrays and dictionaries";
    case PlistShape::TooManyNodes:
      return "shared references unfold into too many values";
  }
  return "unknown shape";
}

PlistShape MeasurePlistShape(const char* bytes, size_t length) {
  if (static_cast<uint64_t>(length) > static_cast<uint64_t>(kPlistMaxFileBytes)) return PlistShape::TooLarge;
  // libplist takes only "bplist00" for binary; other bytes go to its XML
  // reader, which the tag count covers.
  if (length >= kBinaryHeader && std::memcmp(bytes, "bplist00", kBinaryHeader) == 0)
    return BinaryShapeWalker(reinterpret_cast<const unsigned char*>(bytes), length).Measure();
  return XmlDepthCounter(bytes, length).WithinLimit() ? PlistShape::Fits : PlistShape::TooDeep;
}

}  // namespace platform
