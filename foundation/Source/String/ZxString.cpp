/*
 * Text helpers built on std::string that catch every exception internally, so a failure shows up
 * only as an empty or unchanged result. StrFormatA gets its bytes from StrFormatArgBufferA and
 * owns and frees the array that function returns. Case-insensitive comparison upper-cases both
 * copies and compares them, and StrEndsWithNoCaseA reuses it on the tail. StrGetMidStrA passes the
 * text it extracts through StrTrimA.
 */
#include "Source/String/ZxString.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace ZxLib {
namespace {

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Gives a heap array holding only the terminator, so callers can always release the result with
// delete[]; null only when allocation fails.
char* EmptyArray() {
  char* out = new (std::nothrow) char[1];
  if (out) out[0] = '\0';
  return out;
}

}  // namespace

char* StrFormatArgBufferA(const char* format, va_list args) {
  if (!format) return EmptyArray();
  // Measure first and allocate what is needed: a fixed buffer would cut long
  // paths and command lines silently. `args` is read twice, hence the copies.
  va_list measure;
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length <= 0) return EmptyArray();  // empty result or an encoding error

  // One extra byte for the terminator: formatting "%d" with 42 measures 2 and allocates 3.
  char* out = new (std::nothrow) char[static_cast<size_t>(length) + 1];
  if (!out) return nullptr;
  va_list write;
  va_copy(write, args);
  std::vsnprintf(out, static_cast<size_t>(length) + 1, format, write);
  va_end(write);
  return out;
}

std::string StrFormatA(const char* format, ...) {
  if (!format) return {};
  va_list args;
  va_start(args, format);
  char* buffer = StrFormatArgBufferA(format, args);
  va_end(args);
  if (!buffer) return {};
  std::string text;
  try {
    // Copying can throw bad_alloc; catching it keeps the function from throwing and still reaches
    // the delete[] below.
    text = buffer;
  } catch (...) {
    text.clear();
  }
  delete[] buffer;
  return text;
}

int StrCompareNoCaseA(std::string lhs, std::string rhs) {
  StrToUpper(lhs);
  StrToUpper(rhs);
  const int result = lhs.compare(rhs);  // char_traits<char> compares bytes as unsigned
  // Folds the compare result to -1, 0 or 1.
  return (result > 0) - (result < 0);
}

void StrToLower(std::string& text) {
  for (char& c : text) c = AsciiLower(c);
}

void StrToUpper(std::string& text) {
  for (char& c : text) c = AsciiUpper(c);
}

std::string StrLowerA(std::string text) {
  StrToLower(text);
  return text;
}

bool StrEndsWithA(const std::string& text, const std::string& tail) {
  // The size check comes first so that text.size() - tail.size() cannot wrap around as an unsigned
  // value.
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool StrEndsWithNoCaseA(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && StrCompareNoCaseA(text.substr(text.size() - tail.size()), tail) == 0;
}

void StrReplaceAllA(std::string& text, std::string from, std::string to) {
  // An empty `from` would match at every position, and from == to would leave the text as it was.
  if (from.empty() || from == to) return;
  try {
    // Built in a copy: one pass, linear, and `text` stays intact on failure.
    std::string result;
    size_t pos = 0;
    for (;;) {
      const size_t found = text.find(from, pos);
      if (found == std::string::npos) break;
      // Copies the gap before the match, then the replacement: "aXbX" with X→YY gives "a", "YY",
      // "b", "YY", then an empty rest, so "aYYbYY".
      result.append(text, pos, found - pos);
      result += to;
      pos = found + from.size();
    }
    // pos moves past at least one byte on every match, so it is still 0 only when nothing matched.
    if (pos == 0) return;  // no occurrence
    result.append(text, pos, std::string::npos);
    text.swap(result);
  } catch (...) {
  }
}

void StrSplitA(std::string text, std::string delimiters, std::vector<std::string>& pieces) {
  try {
    std::vector<std::string> result;
    size_t start = 0;
    for (;;) {
      // With no delimiters the search is skipped and the whole text becomes the single piece.
      const size_t cut = delimiters.empty() ? std::string::npos : text.find_first_of(delimiters, start);
      if (cut == std::string::npos) {
        result.push_back(text.substr(start));
        break;
      }
      result.push_back(text.substr(start, cut - start));
      // After a trailing delimiter, start equals text.size(), so the next substr yields the final
      // empty piece: "a,,b" split at "," gives "a", "", "b".
      start = cut + 1;
    }
    pieces.swap(result);
  } catch (...) {
    // On failure the output is emptied rather than left with its old contents.
    pieces.clear();
  }
}

std::string StrGetMidStrA(std::string text, std::string begin, std::string end, int from) {
  if (begin.empty() || end.empty() || from < 0) return {};
  try {
    // A `from` past the end makes find return npos, so the result is empty.
    const size_t beginAt = text.find(begin, static_cast<size_t>(from));
    if (beginAt == std::string::npos) return {};
    const size_t valueAt = beginAt + begin.size();
    const size_t endAt = text.find(end, valueAt);
    if (endAt == std::string::npos || endAt <= beginAt) return {};
    std::string value = text.substr(valueAt, endAt - valueAt);
    StrTrimA(value);
    return value;
  } catch (...) {
    return {};
  }
}

void StrTrimA(std::string& text) {
  if (text.empty()) return;
  // Erasing only shrinks the string, so nothing here allocates.
  auto trimLeading = [&text](char c) { text.erase(0, text.find_first_not_of(c)); };
  auto trimTrailing = [&text](char c) {
    const size_t last = text.find_last_not_of(c);
    // npos means every byte is c, so the text is erased from 0.
    text.erase(last == std::string::npos ? 0 : last + 1);
  };
  trimLeading(' ');
  trimTrailing(' ');
  trimLeading('\t');
  trimTrailing('\t');
}

bool StrIsNumA(std::string text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string StrUtf8ToStringA(std::string text) { return text; }

std::string StrToUtf8A(std::string text) { return text; }

}  // namespace ZxLib
