#include "platform/JsonText.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/Utf8.h"

namespace platform {
namespace json {
namespace {

constexpr int kMaxDepth = 256;

class Walker {
 public:
  Walker(const std::string& text, const MemberVisitor& visit, const MemberFilter* drop = nullptr)
      : m_text(text), m_visit(visit), m_drop(drop) {}

  bool Run() {
    SkipBlanks();
    if (!Value(0, nullptr, nullptr)) return false;
    SkipBlanks();
    return m_pos == m_text.size();
  }

  // The byte ranges of the members the filter took out, in the order of
  // the text, none inside another.
  const std::vector<std::pair<size_t, size_t>>& Cuts() const { return m_cuts; }

 private:
  // Where a member of an object lies: from its key's opening quote to the
  // end of its value.
  struct MemberSpan {
    size_t begin;
    size_t end;
    bool dropped;
  };

  // The ranges that take the dropped members out of one object: a member
  // goes with what parts it from the member before it; the first member
  // kept after dropped ones loses what parted it from them.
  void CutDropped(const std::vector<MemberSpan>& members) {
    bool keptBefore = false;
    for (size_t i = 0; i < members.size(); ++i) {
      const MemberSpan& member = members[i];
      if (member.dropped) {
        m_cuts.emplace_back(i == 0 ? member.begin : members[i - 1].end, member.end);
      } else {
        if (!keptBefore && i > 0) m_cuts.emplace_back(members[i - 1].end, member.begin);
        keptBefore = true;
      }
    }
  }

  // Reads one value; its kind and, for a string or a number, its text go
  // to *kind and *text when given.
  bool Value(int depth, Kind* kind, std::string* text) {
    if (depth > kMaxDepth || m_pos >= m_text.size()) return false;
    Kind found = Kind::kNull;
    bool ok = false;
    switch (m_text[m_pos]) {
      case '{':
        found = Kind::kObject;
        ok = Object(depth + 1);
        break;
      case '[':
        found = Kind::kArray;
        ok = Array(depth + 1);
        break;
      case '"': {
        found = Kind::kString;
        std::string s;
        ok = String(&s);
        if (ok && text) *text = std::move(s);
        break;
      }
      case 't':
        found = Kind::kTrue;
        ok = Word("true");
        break;
      case 'f':
        found = Kind::kFalse;
        ok = Word("false");
        break;
      case 'n':
        found = Kind::kNull;
        ok = Word("null");
        break;
      default: {
        found = Kind::kNumber;
        const size_t start = m_pos;
        ok = Number();
        if (ok && text) *text = m_text.substr(start, m_pos - start);
        break;
      }
    }
    if (kind) *kind = found;
    return ok;
  }

  bool Object(int depth) {
    ++m_pos;  // {
    SkipBlanks();
    if (Take('}')) return true;
    std::vector<MemberSpan> members;
    bool anyDropped = false;
    for (;;) {
      std::string key;
      SkipBlanks();
      const size_t begin = m_pos;
      if (!String(&key)) return false;
      SkipBlanks();
      if (!Take(':')) return false;
      SkipBlanks();
      m_keys.push_back(std::move(key));
      // Nothing inside a member taken out is asked about.
      const bool dropped = m_drop && m_insideDropped == 0 && (*m_drop)(m_keys);
      anyDropped = anyDropped || dropped;
      if (dropped) ++m_insideDropped;
      // A member is visited once its value is read: an object's own
      // members come before it, but its kind is known.
      const size_t start = m_pos;
      const bool nested = start < m_text.size() && (m_text[start] == '{' || m_text[start] == '[');
      if (nested) m_visit(m_keys, m_text[start] == '{' ? Kind::kObject : Kind::kArray, std::string());
      Kind kind = Kind::kNull;
      std::string text;
      if (!Value(depth, &kind, &text)) return false;
      if (!nested) m_visit(m_keys, kind, text);
      if (dropped) --m_insideDropped;
      members.push_back({begin, m_pos, dropped});
      m_keys.pop_back();
      SkipBlanks();
      if (Take('}')) {
        if (anyDropped) CutDropped(members);
        return true;
      }
      if (!Take(',')) return false;
    }
  }

  bool Array(int depth) {
    ++m_pos;  // [
    SkipBlanks();
    if (Take(']')) return true;
    for (;;) {
      SkipBlanks();
      if (!Value(depth, nullptr, nullptr)) return false;
      SkipBlanks();
      if (Take(']')) return true;
      if (!Take(',')) return false;
    }
  }

  bool String(std::string* out) {
    if (!Take('"')) return false;
    while (m_pos < m_text.size()) {
      const char c = m_text[m_pos++];
      if (c == '"') return true;
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        out->push_back(c);
        continue;
      }
      if (m_pos >= m_text.size()) return false;
      const char e = m_text[m_pos++];
      switch (e) {
        case '"': out->push_back('"'); break;
        case '\\': out->push_back('\\'); break;
        case '/': out->push_back('/'); break;
        case 'b': out->push_back('\b'); break;
        case 'f': out->push_back('\f'); break;
        case 'n': out->push_back('\n'); break;
        case 'r': out->push_back('\r'); break;
        case 't': out->push_back('\t'); break;
        case 'u': {
          unsigned code = 0;
          if (!Hex4(&code)) return false;
          if (code >= 0xD800 && code <= 0xDBFF) {
            unsigned low = 0;
            if (!Take('\\') || !Take('u') || !Hex4(&low) || low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          } else if (code >= 0xDC00 && code <= 0xDFFF) {
            return false;
          }
          AppendUtf8(code, out);
          break;
        }
        default:
          return false;
      }
    }
    return false;
  }

  bool Hex4(unsigned* code) {
    if (m_pos + 4 > m_text.size()) return false;
    for (int i = 0; i < 4; ++i) {
      const char c = m_text[m_pos++];
      *code <<= 4;
      if (c >= '0' && c <= '9') *code |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') *code |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') *code |= static_cast<unsigned>(c - 'A' + 10);
      else return false;
    }
    return true;
  }

  bool Number() {
    const size_t start = m_pos;
    Take('-');
    if (!Digits()) return false;
    if (Take('.') && !Digits()) return false;
    if (m_pos < m_text.size() && (m_text[m_pos] == 'e' || m_text[m_pos] == 'E')) {
      ++m_pos;
      if (!Take('+')) Take('-');
      if (!Digits()) return false;
    }
    return m_pos > start;
  }

  bool Digits() {
    const size_t start = m_pos;
    while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9') ++m_pos;
    return m_pos > start;
  }

  bool Word(const char* word) {
    const size_t n = std::strlen(word);
    if (m_text.compare(m_pos, n, word) != 0) return false;
    m_pos += n;
    return true;
  }

  bool Take(char c) {
    if (m_pos < m_text.size() && m_text[m_pos] == c) {
      ++m_pos;
      return true;
    }
    return false;
  }

  void SkipBlanks() {
    while (m_pos < m_text.size() &&
           (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' || m_text[m_pos] == '\n' || m_text[m_pos] == '\r'))
      ++m_pos;
  }

  const std::string& m_text;
  const MemberVisitor& m_visit;
  const MemberFilter* m_drop;
  size_t m_pos = 0;
  std::vector<std::string> m_keys;
  int m_insideDropped = 0;  // members taken out that the walk is inside
  std::vector<std::pair<size_t, size_t>> m_cuts;
};

}  // namespace

bool WalkMembers(const std::string& text, const MemberVisitor& visit) { return Walker(text, visit).Run(); }

std::optional<std::string> WithoutMembers(const std::string& text, const MemberFilter& drop) {
  const MemberVisitor none = [](const std::vector<std::string>&, Kind, const std::string&) {};
  Walker walker(text, none, &drop);
  if (!walker.Run()) return std::nullopt;
  // An object's cuts are made when it ends, so an inner object's come
  // before its outer one's; none overlaps another (nothing inside a member
  // taken out is asked about).
  std::vector<std::pair<size_t, size_t>> cuts = walker.Cuts();
  std::sort(cuts.begin(), cuts.end());
  std::string kept;
  kept.reserve(text.size());
  size_t from = 0;
  for (const auto& cut : cuts) {
    kept.append(text, from, cut.first - from);
    from = cut.second;
  }
  kept.append(text, from, std::string::npos);
  return kept;
}

}  // namespace json
}  // namespace platform
