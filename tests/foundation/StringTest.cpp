/*
 * Checks ZxLib's string helpers against expected results: printf-style formatting into a
 * std::string or a heap array, case-insensitive comparison, ASCII case change, replace-all, split,
 * trim, text between two markers, and a digit test. Most tests are tables whose cases each run
 * under SCOPED_TRACE, so a failure names its input. FormatToArray turns its variadic arguments
 * into the va_list that StrFormatArgBufferA takes, and the tests own that call's result through
 * unique_ptr<char[]>.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ZxLib.h"

namespace {

// The format attribute lets the compiler check each call's arguments against its format string, as
// it does for printf.
char* FormatToArray(const char* format, ...) __attribute__((format(printf, 1, 2)));
char* FormatToArray(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // The result is kept in a local so that va_end still runs before the return.
  char* out = ZxLib::StrFormatArgBufferA(format, args);
  va_end(args);
  return out;
}

TEST(StrFormat, FormatsLikePrintfAndNullFormatIsEmpty) {
  // "%05.1f" rounds 3.14159 to one decimal, "3.1", then pads it with zeros to width 5, giving
  // "003.1".
  EXPECT_EQ(ZxLib::StrFormatA("%s/%d-%05.1f", "dir", 42, 3.14159), "dir/42-003.1");
  EXPECT_EQ(ZxLib::StrFormatA(nullptr), "");
  EXPECT_EQ(ZxLib::StrFormatA("%s", ""), "");
}

TEST(StrFormat, LongTextIsNeverCut) {
  // Longer than the classic 2048-byte buffer: a cut path would name another file.
  const std::string longPart(5000, 'p');
  const std::string text = ZxLib::StrFormatA("/Users/x/%s/end.txt", longPart.c_str());
  EXPECT_EQ(text, "/Users/x/" + longPart + "/end.txt");

  // The heap-array path must also keep all 5005 characters of its result.
  std::unique_ptr<char[]> array(FormatToArray("%s|%s", longPart.c_str(), "tail"));
  ASSERT_NE(array, nullptr);
  EXPECT_EQ(std::string(array.get()), longPart + "|tail");
}

TEST(StrFormat, ArgBufferOfNullFormatIsAnEmptyArray) {
  const char* noFormat = nullptr;
  std::unique_ptr<char[]> array(FormatToArray(noFormat));
  ASSERT_NE(array, nullptr);
  EXPECT_STREQ(array.get(), "");
}

// Only the sign of the result is compared. For example, "ab" against "ABC" matches for two bytes
// and then ends first, so it must be negative.
TEST(StrCompareNoCase, SignFollowsUpperCasedBytes) {
  struct Case {
    const char* lhs;
    const char* rhs;
    int sign;
  };
  const Case cases[] = {
      {"abc", "ABC", 0}, {"ab", "ABC", -1}, {"abd", "ABC", 1}, {"", "", 0}, {"", "a", -1},
      {"_", "b", 1},  // '_' (0x5F) lies between 'B' and 'b': upper-casing decides
      {"\xC3\xA9", "e", 1},  // bytes above 0x7F are unsigned, so greater than ASCII
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lhs) + " vs " + c.rhs);
    const int result = ZxLib::StrCompareNoCaseA(c.lhs, c.rhs);
    // (result > 0) - (result < 0) maps any positive value to 1 and any negative value to -1, so a
    // comparer that returns byte differences still passes.
    EXPECT_EQ((result > 0) - (result < 0), c.sign);
  }
}

// The bytes above 0x7F must pass through both calls unchanged, while the 'z' after them still
// changes case.
TEST(StrCase, LowerAndUpperTouchOnlyAsciiLetters) {
  std::string text = "MiXed 1\xC3\x89z";
  ZxLib::StrToLower(text);
  EXPECT_EQ(text, "mixed 1\xC3\x89z");
  ZxLib::StrToUpper(text);
  EXPECT_EQ(text, "MIXED 1\xC3\x89Z");
}

// Trace of "////": the match at 0 gives "///", the search resumes at 1 and gives "//", and then at
// 2 no text is left to match.
TEST(StrReplaceAll, Table) {
  struct Case {
    const char* text;
    const char* from;
    const char* to;
    const char* expected;
  };
  const Case cases[] = {
      {"a.b.c", ".", "/", "a/b/c"},
      {"aaa", "a", "aa", "aaaaaa"},        // inserted text is not searched again
      {"xx", "x", "xyx", "xyxxyx"},        // nor the text after it
      {"////", "//", "/", "//"},           // resumes after the inserted "/"
      {"abc", "", "z", "abc"},             // empty search: unchanged
      {"abc", "b", "b", "abc"},            // equal texts: unchanged
      {"abc", "zz", "y", "abc"},
      {"abcabc", "abc", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " : " + c.from + " -> " + c.to);
    std::string text = c.text;
    ZxLib::StrReplaceAllA(text, c.from, c.to);
    EXPECT_EQ(text, c.expected);
  }
}

// Each delimiter ends a piece, so "a..b." gives four pieces, and a delimiter at either end gives
// an empty piece. With no delimiters the whole text is one piece.
TEST(StrSplit, Table) {
  struct Case {
    const char* text;
    const char* delimiters;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"a..b.", ".", {"a", "", "b", ""}},
      {"", ".", {""}},
      {"a-b_c", "-_", {"a", "b", "c"}},
      {"plain", ",", {"plain"}},
      {".a", ".", {"", "a"}},
      {"a,b", "", {"a,b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " at " + c.delimiters);
    std::vector<std::string> pieces = {"left", "over"};  // must be cleared first
    ZxLib::StrSplitA(c.text, c.delimiters, pieces);
    EXPECT_EQ(pieces, c.pieces);
  }
}

// Trace of " \t a \t ": removing blanks gives "\t a \t", then removing tabs gives " a ". The inner
// blanks stay because each kind is removed only once.
TEST(StrTrim, RemovesBlanksThenTabsEachOnce) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"  \tx \t ", "x "},  // blanks first, then tabs: the blank before the tab remains
      {"  abc  ", "abc"},
      {"\t\tabc\t", "abc"},
      {" \t a \t ", " a "},
      {"   ", ""},
      {"", ""},
      {"a b", "a b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("[") + c.text + "]");
    std::string text = c.text;
    ZxLib::StrTrimA(text);
    EXPECT_EQ(text, c.expected);
  }
}

// Every failure gives "": a negative or too-large from, a missing or empty marker, or an end
// marker found only before the begin marker. In the "<a> <b>" case, from 1 passes over the first
// '<', so the text between the later markers is returned. Blanks inside the markers are trimmed.
TEST(StrGetMidStr, Table) {
  struct Case {
    const char* text;
    const char* begin;
    const char* end;
    int from;
    const char* expected;
  };
  const Case cases[] = {
      {"k=<v>", "<", ">", 0, "v"},
      {"k=<v>", "<", ">", -1, ""},
      {"k=<v>", "<", "=", 0, ""},  // the end marker lies before the begin marker
      {"<a> <b>", "<", ">", 1, "b"},
      {"<  spaced  >", "<", ">", 0, "spaced"},
      {"<open", "<", ">", 0, ""},
      {"k=v", "<", ">", 0, ""},
      {"<v>", "", ">", 0, ""},
      {"<v>", "<", "", 0, ""},
      {"<v>", "<", ">", 99, ""},
      {"name=\"x\"", "name=\"", "\"", 0, "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " from " + std::to_string(c.from));
    EXPECT_EQ(ZxLib::StrGetMidStrA(c.text, c.begin, c.end, c.from), c.expected);
  }
}

// An empty string is not a number, and neither a letter nor a sign counts as a digit.
TEST(StrIsNum, OnlyNonEmptyAsciiDigits) {
  EXPECT_TRUE(ZxLib::StrIsNumA("0123456789"));
  EXPECT_FALSE(ZxLib::StrIsNumA(""));
  EXPECT_FALSE(ZxLib::StrIsNumA("12a"));
  EXPECT_FALSE(ZxLib::StrIsNumA("-1"));
}

}  // namespace
