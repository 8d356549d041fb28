// Hostile property lists for the readers' tests: nestings deeper than any
// reader may hand to libplist (whose recursive tree code overflows the
// stack on them), in XML and in binary form, and a small writer of binary
// lists object by object for cycles and shared references.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testenv {

inline const char* DeepPlistXmlHead() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n";
}

// `depth` arrays, each the only value of the one around it, the innermost
// holding a string. 200,000 levels make about 3 MB.
inline std::string DeepXmlPlist(int depth) {
  std::string xml = DeepPlistXmlHead();
  xml.reserve(xml.size() + static_cast<size_t>(depth) * 15 + 64);
  for (int i = 0; i < depth; ++i) xml += "<array>";
  xml += "<string>x</string>";
  for (int i = 0; i < depth; ++i) xml += "</array>";
  xml += "\n</plist>\n";
  return xml;
}

// One object of a binary list: an array or dictionary of references to
// other objects (by index; a dictionary's keys first, then its values), or
// an ASCII string.
struct BinaryPlistObject {
  enum Kind { Array, Dict, String } kind;
  std::vector<uint32_t> refs;
  std::string text;
};

// A "bplist00" file of the objects, object `top` at the top, with 4-byte
// offsets and references.
inline std::string BinaryPlist(const std::vector<BinaryPlistObject>& objects, uint32_t top = 0) {
  std::string out = "bplist00";
  auto put32 = [&out](uint64_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
  };
  auto putCount = [&out, &put32](unsigned marker, size_t count) {
    if (count < 15) {
      out += static_cast<char>(marker | count);
    } else {
      out += static_cast<char>(marker | 0x0F);
      out += static_cast<char>(0x12);  // a 4-byte integer follows
      put32(count);
    }
  };
  std::vector<uint64_t> offsets;
  for (const BinaryPlistObject& o : objects) {
    offsets.push_back(out.size());
    switch (o.kind) {
      case BinaryPlistObject::String:
        putCount(0x50, o.text.size());
        out += o.text;
        break;
      case BinaryPlistObject::Array:
        putCount(0xA0, o.refs.size());
        for (uint32_t r : o.refs) put32(r);
        break;
      case BinaryPlistObject::Dict:
        putCount(0xD0, o.refs.size() / 2);
        for (uint32_t r : o.refs) put32(r);
        break;
    }
  }
  const uint64_t table = out.size();
  for (uint64_t offset : offsets) put32(offset);
  out.append(6, '\0');
  out += static_cast<char>(4);  // offset size
  out += static_cast<char>(4);  // reference size
  auto put64 = [&put32](uint64_t v) {
    put32(v >> 32);
    put32(v & 0xFFFFFFFFu);
  };
  put64(objects.size());
  put64(top);
  put64(table);
  return out;
}

// `depth` arrays in binary form, each holding the next, the innermost a
// string.
inline std::string DeepBinaryPlist(int depth) {
  std::vector<BinaryPlistObject> objects;
  objects.reserve(static_cast<size_t>(depth) + 1);
  for (int i = 0; i < depth; ++i)
    objects.push_back({BinaryPlistObject::Array, {static_cast<uint32_t>(i + 1)}, {}});
  objects.push_back({BinaryPlistObject::String, {}, "x"});
  return BinaryPlist(objects);
}

}  // namespace testenv
