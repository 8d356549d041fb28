#include "Source/Logging/LogText.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <memory>

#include <platform/FileSystemIdentity.h>

#include "Source/String/ZxString.h"

namespace ZxLib {
namespace {

// One conversion's text, formatted alone with its own directive.
template <class T>
std::string FormatOneValue(const std::string& directive, T value) {
  char buffer[512];
  const int n = std::snprintf(buffer, sizeof buffer, directive.c_str(), value);
  return n < 0 ? std::string() : std::string(buffer, std::min(static_cast<size_t>(n), sizeof buffer - 1));
}

// An integer conversion's text: its argument read with the type its length
// gives it (h and hh arrive promoted to int), as the C library reads it.
template <class Plain, class Long, class LongLong, class Max, class Size>
std::string FormatInteger(const std::string& directive, const std::string& length, va_list& ap) {
  if (length == "ll" || length == "q") return FormatOneValue(directive, va_arg(ap, LongLong));
  if (length == "l") return FormatOneValue(directive, va_arg(ap, Long));
  if (length == "j") return FormatOneValue(directive, va_arg(ap, Max));
  if (length == "z") return FormatOneValue(directive, va_arg(ap, Size));
  if (length == "t") return FormatOneValue(directive, va_arg(ap, ptrdiff_t));
  return FormatOneValue(directive, va_arg(ap, Plain));
}

// The format with every %s written as kWithheldText: each conversion is
// read from the arguments with its own type, so the ones after a text
// still come out right.
std::string FormatWithTextsWithheld(const char* format, va_list args) {
  std::string out;
  va_list ap;
  va_copy(ap, args);
  for (const char* p = format; *p != '\0'; ++p) {
    if (*p != '%') {
      out += *p;
      continue;
    }
    const char* start = p++;
    if (*p == '%') {
      out += '%';
      continue;
    }
    std::string directive = "%";
    while (*p != '\0' && std::strchr("-+ #0'", *p) != nullptr) directive += *p++;
    if (*p == '*') {
      directive += std::to_string(va_arg(ap, int));
      ++p;
    } else {
      while (std::isdigit(static_cast<unsigned char>(*p))) directive += *p++;
    }
    if (*p == '.') {
      directive += *p++;
      if (*p == '*') {
        directive += std::to_string(va_arg(ap, int));
        ++p;
      } else {
        while (std::isdigit(static_cast<unsigned char>(*p))) directive += *p++;
      }
    }
    std::string length;
    while (*p != '\0' && std::strchr("hljztLq", *p) != nullptr) length += *p++;
    const char conversion = *p;
    const std::string one = directive + length + conversion;
    const bool isLong = length == "l";
    switch (conversion) {
      case 'd':
      case 'i':
        out += FormatInteger<int, long, long long, intmax_t, ssize_t>(one, length, ap);
        break;
      case 'u':
      case 'o':
      case 'x':
      case 'X':
        out += FormatInteger<unsigned, unsigned long, unsigned long long, uintmax_t, size_t>(one, length, ap);
        break;
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
      case 'a':
      case 'A':
        if (length == "L") out += FormatOneValue(one, va_arg(ap, long double));
        else out += FormatOneValue(one, va_arg(ap, double));
        break;
      case 'c':
        if (isLong) (void)va_arg(ap, wint_t);
        else out += static_cast<char>(va_arg(ap, int));
        break;
      case 's':
        if (isLong) (void)va_arg(ap, const wchar_t*);
        else (void)va_arg(ap, const char*);
        out += kWithheldText;
        break;
      case 'p':
        out += FormatOneValue(one, va_arg(ap, void*));
        break;
      case 'n':
        (void)va_arg(ap, void*);  // never written through
        break;
      case 'm':
        out += FormatOneValue(one, 0);
        break;
      default:
        // Not a conversion this code knows: the rest goes as it stands,
        // with no argument read from here on.
        out += start;
        va_end(ap);
        return out;
    }
  }
  va_end(ap);
  return out;
}

}  // namespace

bool LogMayNameFiles() { return ::geteuid() != 0 || platform::CurrentFileSystemUid() == 0; }

std::string FormatLogText(const char* format, va_list args) {
  if (format == nullptr) return {};
  if (!LogMayNameFiles()) return FormatWithTextsWithheld(format, args);
  std::unique_ptr<char[]> text(StrFormatArgBufferA(format, args));
  return text ? std::string(text.get()) : std::string();
}

}  // namespace ZxLib
