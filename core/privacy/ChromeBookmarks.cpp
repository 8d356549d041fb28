#include "privacy/ChromeBookmarks.h"

#include <cerrno>
#include <cstring>

#include <platform/TextFileIo.h>
#include <platform/Utf8.h>

#include "ZxLib.h"

namespace {

// A profile's bookmarks are a few megabytes at most.
constexpr size_t kMaxBookmarksBytes = 64u * 1024 * 1024;
// Deeper nesting is no file a browser wrote; it is refused rather than
// risking the stack.
constexpr int kMaxJsonDepth = 256;

// A reader of JSON (RFC 8259) that keeps the text of every member named
// "url" whose value is a string.
class UrlCollector {
 public:
  explicit UrlCollector(const std::string& text) : m_text(text) {}

  bool Run(std::set<std::string>* urls) {
    m_urls = urls;
    SkipBlanks();
    if (!Value(0)) return false;
    SkipBlanks();
    return m_pos == m_text.size();
  }

 private:
  bool Value(int depth) {
    if (depth > kMaxJsonDepth || m_pos >= m_text.size()) return false;
    switch (m_text[m_pos]) {
      case '{':
        return Object(depth + 1);
      case '[':
        return Array(depth + 1);
      case '"': {
        std::string ignored;
        return String(&ignored);
      }
      case 't':
        return Word("true");
      case 'f':
        return Word("false");
      case 'n':
        return Word("null");
      default:
        return Number();
    }
  }

  bool Object(int depth) {
    ++m_pos;  // {
    SkipBlanks();
    if (Take('}')) return true;
    for (;;) {
      std::string key;
      SkipBlanks();
      if (!String(&key)) return false;
      SkipBlanks();
      if (!Take(':')) return false;
      SkipBlanks();
      if (key == "url" && m_pos < m_text.size() && m_text[m_pos] == '"') {
        std::string url;
        if (!String(&url)) return false;
        m_urls->insert(std::move(url));
      } else if (!Value(depth)) {
        return false;
      }
      SkipBlanks();
      if (Take('}')) return true;
      if (!Take(',')) return false;
    }
  }

  bool Array(int depth) {
    ++m_pos;  // [
    SkipBlanks();
    if (Take(']')) return true;
    for (;;) {
      SkipBlanks();
      if (!Value(depth)) return false;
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
          platform::AppendUtf8(code, out);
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
  size_t m_pos = 0;
  std::set<std::string>* m_urls = nullptr;
};

}  // namespace

std::optional<std::set<std::string>> ChromeBookmarkedUrlsOfText(const std::string& json) {
  std::set<std::string> urls;
  if (!UrlCollector(json).Run(&urls)) return std::nullopt;
  return urls;
}

std::optional<std::set<std::string>> ReadChromeBookmarkedUrls(const std::string& path) {
  std::string text;
  const int err = platform::textfile::ReadRegularFile(path, kMaxBookmarksBytes, &text);
  if (err == ENOENT) return std::set<std::string>();
  if (err != 0) {
    ZXLOG_WARN("bookmarks %s not read: %s", path.c_str(), std::strerror(err));
    return std::nullopt;
  }
  std::optional<std::set<std::string>> urls = ChromeBookmarkedUrlsOfText(text);
  if (!urls) ZXLOG_WARN("bookmarks %s not read: not JSON", path.c_str());
  return urls;
}
