#include "platform/RecentlyUsedXbel.h"

#include "platform/HomeConfinement.h"
#include "platform/PosixHandles.h"
#include "platform/TextFileIo.h"
#include "platform/Utf8.h"
#include "TextHelpers.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

namespace platform {
namespace {

// The desktop keeps the list short (a few hundred entries); a larger file is
// no list it wrote.
constexpr size_t kMaxXbelBytes = 32u * 1024 * 1024;

struct ByteSpan {
  size_t begin = 0;
  size_t end = 0;  // one past the last byte
};

struct XbelApplicationSpan {
  ByteSpan span;
  std::string name;
};

struct XbelBookmarkSpan {
  XbelBookmark bookmark;
  ByteSpan span;
  std::vector<XbelApplicationSpan> applications;
};

// Decodes the five XML entities and character references; false for any
// other or an unterminated one.
bool DecodeXmlText(const std::string& raw, std::string* out) {
  out->clear();
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '&') {
      out->push_back(raw[i]);
      continue;
    }
    const size_t semi = raw.find(';', i);
    if (semi == std::string::npos) return false;
    const std::string entity = raw.substr(i + 1, semi - i - 1);
    if (entity == "amp") out->push_back('&');
    else if (entity == "lt") out->push_back('<');
    else if (entity == "gt") out->push_back('>');
    else if (entity == "quot") out->push_back('"');
    else if (entity == "apos") out->push_back('\'');
    else if (entity.size() > 1 && entity[0] == '#') {
      const bool hex = entity[1] == 'x' || entity[1] == 'X';
      const std::string digits = entity.substr(hex ? 2 : 1);
      if (digits.empty() || digits.size() > 8) return false;
      char* stop = nullptr;
      const unsigned long code = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
      if (*stop != '\0' || code == 0 || code > 0x10FFFF) return false;
      AppendUtf8(code, out);
    } else {
      return false;
    }
    i = semi;
  }
  return true;
}

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

struct XmlTag {
  std::string name;
  bool closing = false;
  bool selfClosing = false;
  std::vector<std::pair<std::string, std::string>> attributes;  // values decoded
  size_t end = 0;  // one past its '>'
};

// Reads the tag that starts at text[at] == '<'; false when it cannot be
// delimited (no '>', an unclosed quote, a bad attribute or entity).
bool ReadXmlTag(const std::string& text, size_t at, XmlTag* tag) {
  size_t i = at + 1;
  if (i < text.size() && text[i] == '/') {
    tag->closing = true;
    ++i;
  }
  const size_t nameBegin = i;
  while (i < text.size() && !IsXmlSpace(text[i]) && text[i] != '>' && text[i] != '/') ++i;
  tag->name = text.substr(nameBegin, i - nameBegin);
  if (tag->name.empty()) return false;
  while (i < text.size()) {
    while (i < text.size() && IsXmlSpace(text[i])) ++i;
    if (i >= text.size()) return false;
    if (text[i] == '>') {
      tag->end = i + 1;
      return true;
    }
    if (text[i] == '/') {
      if (i + 1 >= text.size() || text[i + 1] != '>' || tag->closing) return false;
      tag->selfClosing = true;
      tag->end = i + 2;
      return true;
    }
    const size_t attrBegin = i;
    while (i < text.size() && !IsXmlSpace(text[i]) && text[i] != '=' && text[i] != '>' && text[i] != '/') ++i;
    const std::string name = text.substr(attrBegin, i - attrBegin);
    while (i < text.size() && IsXmlSpace(text[i])) ++i;
    if (name.empty() || i >= text.size() || text[i] != '=') return false;
    ++i;
    while (i < text.size() && IsXmlSpace(text[i])) ++i;
    if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return false;
    const size_t close = text.find(text[i], i + 1);
    if (close == std::string::npos) return false;
    std::string value;
    if (!DecodeXmlText(text.substr(i + 1, close - i - 1), &value)) return false;
    tag->attributes.emplace_back(name, std::move(value));
    i = close + 1;
  }
  return false;
}

std::string AttributeOf(const XmlTag& tag, const char* name) {
  for (const auto& attribute : tag.attributes)
    if (attribute.first == name) return attribute.second;
  return {};
}

// Skips a comment, CDATA section, processing instruction or declaration that
// starts at text[at]; *next is where scanning goes on. False when it is not
// closed. Returns through *skipped whether one was there.
bool SkipXmlMarkup(const std::string& text, size_t at, size_t* next, bool* skipped) {
  struct Markup {
    const char* open;
    const char* close;
  };
  static const Markup kMarkups[] = {{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}, {"<!", ">"}};
  for (const Markup& markup : kMarkups) {
    if (text.compare(at, std::char_traits<char>::length(markup.open), markup.open) != 0) continue;
    *skipped = true;
    const size_t close = text.find(markup.close, at + std::char_traits<char>::length(markup.open));
    if (close == std::string::npos) return false;
    // A document type with an internal subset may declare entities of its
    // own: not a list this scanner can read safely.
    if (markup.close[0] == '>' && text.substr(at, close - at).find('[') != std::string::npos) return false;
    *next = close + std::char_traits<char>::length(markup.close);
    return true;
  }
  *skipped = false;
  return true;
}

// Delimits every <bookmark> element; false when the text is malformed.
bool ScanXbel(const std::string& text, std::vector<XbelBookmarkSpan>* out) {
  out->clear();
  bool inBookmark = false;
  XbelBookmarkSpan current;
  size_t i = 0;
  while ((i = text.find('<', i)) != std::string::npos) {
    bool skipped = false;
    size_t next = i;
    if (!SkipXmlMarkup(text, i, &next, &skipped)) return false;
    if (skipped) {
      i = next;
      continue;
    }
    XmlTag tag;
    if (!ReadXmlTag(text, i, &tag)) return false;
    if (tag.name == "bookmark") {
      if (!tag.closing) {
        if (inBookmark) return false;  // bookmarks do not nest
        current = XbelBookmarkSpan();
        current.span.begin = i;
        current.bookmark.href = AttributeOf(tag, "href");
        inBookmark = !tag.selfClosing;
        if (tag.selfClosing) {
          current.span.end = tag.end;
          out->push_back(std::move(current));
        }
      } else {
        if (!inBookmark) return false;
        current.span.end = tag.end;
        out->push_back(std::move(current));
        inBookmark = false;
      }
    } else if (inBookmark && !tag.closing && tag.name == "bookmark:application") {
      XbelApplicationSpan application;
      application.span.begin = i;
      application.name = AttributeOf(tag, "name");
      if (tag.selfClosing) {
        application.span.end = tag.end;
      } else {
        static const std::string kClose = "</bookmark:application>";
        const size_t close = text.find(kClose, tag.end);
        if (close == std::string::npos) return false;
        application.span.end = close + kClose.size();
      }
      i = application.span.end;
      current.bookmark.applications.push_back(application.name);
      current.applications.push_back(std::move(application));
      continue;
    } else if (inBookmark && !tag.closing && !tag.selfClosing && tag.name == "title") {
      const size_t close = text.find("</title>", tag.end);
      if (close == std::string::npos) return false;
      const std::string raw = text.substr(tag.end, close - tag.end);
      // A title with markup inside is shown as none.
      if (raw.find('<') == std::string::npos && !DecodeXmlText(raw, &current.bookmark.title)) return false;
      i = close + 8;
      continue;
    }
    i = tag.end;
  }
  return !inBookmark;
}

// The span widened to its whole line when nothing else stands on it, so a
// removal leaves no blank line behind.
ByteSpan WholeLines(const std::string& text, ByteSpan span) {
  size_t begin = span.begin;
  while (begin > 0 && (text[begin - 1] == ' ' || text[begin - 1] == '\t')) --begin;
  size_t end = span.end;
  while (end < text.size() && (text[end] == ' ' || text[end] == '\t')) ++end;
  const bool lineStart = begin == 0 || text[begin - 1] == '\n';
  const bool lineEnd = end == text.size() || text[end] == '\n';
  if (!lineStart || !lineEnd) return span;
  if (end < text.size()) ++end;
  return {begin, end};
}

// The name the new list is written under before it replaces the list:
// hidden, and this program's alone. GLib writes its own under
// "recently-used.xbel.XXXXXX", which are never touched here.
std::string OwnTemporaryPrefix(const std::string& name) { return "." + name + ".ostrel-"; }

// The list's folder, opened as RewriteWithout and the clean-up use it; *name
// receives the list's file name.
UniqueFd OpenListFolder(const std::string& path, std::string* name) {
  const size_t slash = path.rfind('/');
  *name = slash == std::string::npos ? path : path.substr(slash + 1);
  // A root thread acting for a user works in the user's home without
  // following links there.
  return UniqueFd(OpenAsActingUser(textfile::ParentOf(path), O_RDONLY | O_DIRECTORY));
}

// Removes the copies of the list an earlier erase left when it was cut
// short before its rename (each a whole list, the entries it was erasing
// among them).
void RemoveLeftCopies(const std::string& path) {
  std::string name;
  UniqueFd folder = OpenListFolder(path, &name);
  if (folder.valid()) textfile::RemoveLeftTemporariesAt(folder.get(), OwnTemporaryPrefix(name));
}

// Cuts the spans (in file order, not overlapping) and writes the result.
int RewriteWithout(const std::string& path, const std::string& text, const std::vector<ByteSpan>& spans) {
  std::string kept;
  kept.reserve(text.size());
  size_t from = 0;
  for (const ByteSpan& raw : spans) {
    const ByteSpan span = WholeLines(text, raw);
    kept.append(text, from, span.begin - from);
    from = span.end;
  }
  kept.append(text, from, std::string::npos);
  std::string name;
  UniqueFd folder = OpenListFolder(path, &name);
  if (!folder.valid()) return errno;
  return textfile::WriteFileAtomicallyAt(folder.get(), name, kept, 0600, OwnTemporaryPrefix(name));
}

// Reads and delimits the list: 0, ENOENT, EBADMSG or the read's errno.
int LoadXbel(const std::string& path, std::string* text, std::vector<XbelBookmarkSpan>* bookmarks) {
  const int error = textfile::ReadRegularFile(path, kMaxXbelBytes, text);
  if (error != 0) return error;
  return ScanXbel(*text, bookmarks) ? 0 : EBADMSG;
}

// A rewrite replaces the entry: never a link's target, which is not the list.
bool IsLinkEntry(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

int XbelHexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

XbelSnapshot ReadXbelBookmarks(const std::string& path) {
  XbelSnapshot snapshot;
  std::string text;
  std::vector<XbelBookmarkSpan> spans;
  snapshot.error = LoadXbel(path, &text, &spans);
  if (snapshot.error != 0) return snapshot;
  for (XbelBookmarkSpan& span : spans) snapshot.bookmarks.push_back(std::move(span.bookmark));
  return snapshot;
}

namespace {

// Loads the list, cuts the spans pick chooses and rewrites it when any was
// chosen; the result of both Remove functions.
int CutXbelSpans(const std::string& path,
                 const std::function<void(const XbelBookmarkSpan&, std::vector<ByteSpan>*)>& pick, size_t* removed) {
  if (removed) *removed = 0;
  if (IsLinkEntry(path)) return ELOOP;
  RemoveLeftCopies(path);
  std::string text;
  std::vector<XbelBookmarkSpan> bookmarks;
  if (const int error = LoadXbel(path, &text, &bookmarks)) return error;
  std::vector<ByteSpan> cut;
  for (const XbelBookmarkSpan& bookmark : bookmarks) pick(bookmark, &cut);
  if (cut.empty()) return 0;
  if (const int error = RewriteWithout(path, text, cut)) return error;
  if (removed) *removed = cut.size();
  return 0;
}

}  // namespace

int RemoveXbelBookmarks(const std::string& path, const std::function<bool(const XbelBookmark&)>& remove,
                        size_t* removed) {
  return CutXbelSpans(
      path,
      [&remove](const XbelBookmarkSpan& bookmark, std::vector<ByteSpan>* cut) {
        if (remove(bookmark.bookmark)) cut->push_back(bookmark.span);
      },
      removed);
}

int RemoveXbelApplication(const std::string& path, const std::string& name, size_t* removed) {
  return CutXbelSpans(
      path,
      [&name](const XbelBookmarkSpan& bookmark, std::vector<ByteSpan>* cut) {
        for (const XbelApplicationSpan& application : bookmark.applications)
          if (!name.empty() && application.name == name) cut->push_back(application.span);
      },
      removed);
}

std::string XbelScheme(const std::string& href) {
  const size_t colon = href.find(':');
  if (colon == std::string::npos || colon == 0) return {};
  for (size_t i = 0; i < colon; ++i) {
    const char c = href[i];
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                    (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
    if (!ok) return {};
  }
  return text::LowerAscii(href.substr(0, colon));
}

std::string XbelLocalPath(const std::string& href) {
  if (XbelScheme(href) != "file" || href.compare(5, 2, "//") != 0) return {};
  const size_t pathBegin = href.find('/', 7);
  if (pathBegin == std::string::npos) return {};
  const std::string host = href.substr(7, pathBegin - 7);
  if (!host.empty() && text::LowerAscii(host) != "localhost") return {};
  std::string path;
  for (size_t i = pathBegin; i < href.size(); ++i) {
    if (href[i] == '?' || href[i] == '#') return {};
    if (href[i] != '%') {
      path.push_back(href[i]);
      continue;
    }
    if (i + 2 >= href.size()) return {};
    const int high = XbelHexValue(href[i + 1]);
    const int low = XbelHexValue(href[i + 2]);
    if (high < 0 || low < 0 || (high == 0 && low == 0)) return {};
    path.push_back(static_cast<char>(high * 16 + low));
    i += 2;
  }
  return path;
}

bool IsXbelServerScheme(const std::string& scheme) {
  static const char* const kServerSchemes[] = {"sftp", "smb", "ftp", "ftps", "dav", "davs",
                                               "ssh",  "afp", "nfs", "webdav", "webdavs"};
  for (const char* server : kServerSchemes)
    if (scheme == server) return true;
  return false;
}

}  // namespace platform
