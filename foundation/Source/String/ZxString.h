// Text helpers of the foundation library: printf-style formatting,
// case-insensitive comparison, replace, split, trim.
//
// All texts are 8-bit UTF-8 std::string values; the operations work byte by
// byte in the C locale. Arguments passed by value are copies; those passed by
// reference are rewritten in place. Nothing here throws: on memory
// exhaustion an in-place operation leaves its text as it was.
#pragma once

#include <cstdarg>
#include <string>
#include <vector>

namespace ZxLib {

// Formats into a new array that the caller frees with delete[]. The array
// always holds the whole formatted text and its terminating zero; a null
// format gives an empty text. Null only when memory runs out.
char* StrFormatArgBufferA(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

// printf-style formatting; a null format gives "".
std::string StrFormatA(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Compares the upper-cased copies like std::string::compare (bytes taken as
// unsigned): negative, 0 or positive.
int StrCompareNoCaseA(std::string lhs, std::string rhs);

// ASCII lower-/upper-casing of the whole string; other bytes are kept.
void StrToLower(std::string& text);
void StrToUpper(std::string& text);
// A lower-cased copy (ASCII only, as StrToLower).
std::string StrLowerA(std::string text);

// Whether text ends with tail: byte for byte, or ignoring ASCII case.
bool StrEndsWithA(const std::string& text, const std::string& tail);
bool StrEndsWithNoCaseA(const std::string& text, const std::string& tail);

// Replaces every occurrence of `from` in one left-to-right pass; inserted text
// is never searched again. Nothing changes when `from` is empty or equals `to`.
void StrReplaceAllA(std::string& text, std::string from, std::string to);

// Clears `pieces`, then cuts `text` at every byte found in `delimiters`.
// Adjacent delimiters and a trailing delimiter yield empty pieces; a text
// without delimiters (or the empty text) yields itself as the one piece.
void StrSplitA(std::string text, std::string delimiters, std::vector<std::string>& pieces);

// The trimmed text between the first `begin` at or after `from` and the next
// `end` after it; "" when a marker is empty or missing or `from` is negative.
std::string StrGetMidStrA(std::string text, std::string begin, std::string end, int from);

// Removes, each once and in this order: leading blanks, trailing blanks,
// leading tabs, trailing tabs. Mixed blanks and tabs can therefore remain.
void StrTrimA(std::string& text);

// True when the text is non-empty and all ASCII digits.
bool StrIsNumA(std::string text);

// The engine's 8-bit strings are already UTF-8: both return the text as is.
std::string StrUtf8ToStringA(std::string text);
std::string StrToUtf8A(std::string text);

}  // namespace ZxLib
