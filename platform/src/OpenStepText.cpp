// The syntax of the old OpenStep text form of property lists, as Foundation
// reads it: dictionaries { key = value; }, arrays ( value, value ), strings
// quoted with " or ' (backslash escapes) or bare ([A-Za-z0-9_$/:.-]), data
// as <hex digits>, and // or /* */ comments between tokens. A text may also
// be a dictionary's body without its braces (a strings file); there "key;"
// stands for "key = key;". A text of white space and comments alone, like
// an empty one, is no property list. libplist 2.2 has no reader for this
// form, and the junk scanner only needs to know whether such a file parses,
// so no tree is built.
//
// Nesting is tracked on an explicit stack bounded by kPlistMaxDepth: a hostile
// file of a million "(" costs neither the call stack nor unbounded memory.
#include "platform/PropertyList.h"

#include <cstddef>
#include <vector>

namespace platform {
namespace {

enum class OsToken { End, Error, String, Data, OpenDict, CloseDict, OpenArray, CloseArray, Equals, Semicolon, Comma };

bool IsBareStringByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
         c == '/' || c == ':' || c == '.' || c == '-';
}

bool IsHexDigit(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool IsSpaceByte(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Splits the text into tokens; comments and white space between them are
// passed over.
class OpenStepLexer {
 public:
  OpenStepLexer(const char* data, size_t size) : m_p(data), m_end(data + size) {}

  OsToken Next() {
    if (!SkipSpaceAndComments()) return OsToken::Error;
    if (m_p == m_end) return OsToken::End;
    const unsigned char c = static_cast<unsigned char>(*m_p);
    switch (c) {
      case '{': ++m_p; return OsToken::OpenDict;
      case '}': ++m_p; return OsToken::CloseDict;
      case '(': ++m_p; return OsToken::OpenArray;
      case ')': ++m_p; return OsToken::CloseArray;
      case '=': ++m_p; return OsToken::Equals;
      case ';': ++m_p; return OsToken::Semicolon;
      case ',': ++m_p; return OsToken::Comma;
      case '"':
      case '\'': return QuotedString(c);
      case '<': return HexData();
      default: break;
    }
    if (!IsBareStringByte(c)) return OsToken::Error;
    while (m_p != m_end && IsBareStringByte(static_cast<unsigned char>(*m_p))) ++m_p;
    return OsToken::String;
  }

 private:
  // False for a comment that is never closed.
  bool SkipSpaceAndComments() {
    while (m_p != m_end) {
      const unsigned char c = static_cast<unsigned char>(*m_p);
      if (IsSpaceByte(c)) {
        ++m_p;
      } else if (IsUnicodeLineBreak()) {
        m_p += 3;
      } else if (c == '/' && m_end - m_p >= 2 && m_p[1] == '/') {
        while (m_p != m_end && *m_p != '\n' && *m_p != '\r') ++m_p;
      } else if (c == '/' && m_end - m_p >= 2 && m_p[1] == '*') {
        m_p += 2;
        for (;;) {
          if (m_end - m_p < 2) return false;
          if (m_p[0] == '*' && m_p[1] == '/') break;
          ++m_p;
        }
        m_p += 2;
      } else {
        break;
      }
    }
    return true;
  }

  // U+2028 and U+2029 (UTF-8 E2 80 A8 / A9), which Foundation also passes
  // over between tokens.
  bool IsUnicodeLineBreak() const {
    return m_end - m_p >= 3 && static_cast<unsigned char>(m_p[0]) == 0xE2 &&
           static_cast<unsigned char>(m_p[1]) == 0x80 &&
           (static_cast<unsigned char>(m_p[2]) == 0xA8 || static_cast<unsigned char>(m_p[2]) == 0xA9);
  }

  OsToken QuotedString(unsigned char quote) {
    ++m_p;
    while (m_p != m_end) {
      const unsigned char c = static_cast<unsigned char>(*m_p++);
      if (c == quote) return OsToken::String;
      if (c == '\\') {
        if (m_p == m_end) break;
        ++m_p;  // the escaped byte; \U and octal escapes go on with plain bytes
      }
    }
    return OsToken::Error;  // never closed
  }

  // Pairs of hex digits, white space between them allowed.
  OsToken HexData() {
    ++m_p;
    size_t digits = 0;
    while (m_p != m_end) {
      const unsigned char c = static_cast<unsigned char>(*m_p++);
      if (c == '>') return digits % 2 == 0 ? OsToken::Data : OsToken::Error;
      if (IsHexDigit(c)) {
        ++digits;
      } else if (!IsSpaceByte(c) || digits % 2 != 0) {
        return OsToken::Error;
      }
    }
    return OsToken::Error;
  }

  const char* m_p;
  const char* m_end;
};

enum class OsState {
  DictKeyOrClose,  // a key, or "}"
  DictEqualsOrEnd,  // "=" before the value, or ";" for "key;"
  DictValue,       // the value after "="
  DictSemicolon,   // the ";" after a value
  ArrayValueOrClose,
  ArrayCommaOrClose,
};

// The grammar over the tokens. bodyOnly parses the text as a dictionary's
// body without its braces (a strings file).
OpenStepVerdict ParseOpenStep(const char* data, size_t size, bool bodyOnly) {
  constexpr OpenStepVerdict kInvalid = OpenStepVerdict::Invalid;
  OpenStepLexer lexer(data, size);
  std::vector<OsState> stack;
  bool topDone = false;
  bool first = true;
  if (bodyOnly) stack.push_back(OsState::DictKeyOrClose);

  // A value has ended: the container holding it moves on.
  auto valueDone = [&]() {
    if (stack.empty()) {
      topDone = true;
      return;
    }
    OsState& state = stack.back();
    state = state == OsState::DictValue ? OsState::DictSemicolon : OsState::ArrayCommaOrClose;
  };
  // A value begins with this token; false when it cannot.
  bool tooDeep = false;
  auto startValue = [&](OsToken token) {
    switch (token) {
      case OsToken::String:
      case OsToken::Data:
        valueDone();
        return true;
      case OsToken::OpenDict:
      case OsToken::OpenArray:
        if (stack.size() >= static_cast<size_t>(kPlistMaxDepth)) {
          tooDeep = true;
          return false;
        }
        stack.push_back(token == OsToken::OpenDict ? OsState::DictKeyOrClose : OsState::ArrayValueOrClose);
        return true;
      default:
        return false;
    }
  };
  // A value that cannot start here: too deep, or a syntax error.
  auto refused = [&]() { return tooDeep ? OpenStepVerdict::TooDeep : kInvalid; };
  auto close = [&]() {
    stack.pop_back();
    valueDone();
  };

  for (;;) {
    const OsToken token = lexer.Next();
    if (token == OsToken::Error) return kInvalid;
    const bool nothingYet = first;
    first = false;
    if (stack.empty()) {
      if (topDone) return token == OsToken::End ? OpenStepVerdict::Valid : kInvalid;
      if (!startValue(token)) return refused();
      continue;
    }
    const bool body = bodyOnly && stack.size() == 1;
    switch (stack.back()) {
      case OsState::DictKeyOrClose:
        if (token == OsToken::String) {
          stack.back() = OsState::DictEqualsOrEnd;
        } else if (token == OsToken::End && body) {
          return nothingYet ? kInvalid : OpenStepVerdict::Valid;  // white space and comments alone are no list
        } else if (token == OsToken::CloseDict && !body) {
          close();
        } else {
          return kInvalid;
        }
        break;
      case OsState::DictEqualsOrEnd:
        if (token == OsToken::Equals)
          stack.back() = OsState::DictValue;
        else if (token == OsToken::Semicolon)
          stack.back() = OsState::DictKeyOrClose;
        else
          return kInvalid;
        break;
      case OsState::DictValue:
        if (!startValue(token)) return refused();
        break;
      case OsState::DictSemicolon:
        if (token != OsToken::Semicolon) return kInvalid;
        stack.back() = OsState::DictKeyOrClose;
        break;
      case OsState::ArrayValueOrClose:
        if (token == OsToken::CloseArray)
          close();  // "()" and a trailing comma
        else if (!startValue(token))
          return refused();
        break;
      case OsState::ArrayCommaOrClose:
        if (token == OsToken::Comma)
          stack.back() = OsState::ArrayValueOrClose;
        else if (token == OsToken::CloseArray)
          close();
        else
          return kInvalid;
        break;
    }
  }
}

}  // namespace

OpenStepVerdict JudgeOpenStepText(const std::string& data) {
  const size_t skip = HasUtf8ByteOrderMark(data) ? 3 : 0;
  const char* text = data.data() + skip;
  const size_t size = data.size() - skip;
  // One value and nothing after it; else, as Foundation retries, a strings
  // file. Too deep either way is too deep.
  const OpenStepVerdict asValue = ParseOpenStep(text, size, false);
  if (asValue != OpenStepVerdict::Invalid) return asValue;
  return ParseOpenStep(text, size, true);
}

bool IsOpenStepPlistText(const std::string& data) { return JudgeOpenStepText(data) == OpenStepVerdict::Valid; }

}  // namespace platform
