// The one-pass keyword matcher must find exactly what a search for each
// keyword alone finds, and tell exactly which keywords stand as whole
// tokens: a missed keyword would hide a leftover, an extra one would delete
// another application's file.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "app/AppLeftoverIndex.h"
#include "app/KeywordMatcher.h"

namespace {

using Match = CKeywordMatcher::Match;

}  // namespace

// Found as the keyword's index, "*" when it stands as a whole token.
void PrintTo(const CKeywordMatcher::Match& match, std::ostream* out) {
  *out << match.keyword << (match.wholeToken ? "*" : "");
}

namespace {

bool IsWord(char c) {
  const unsigned char byte = static_cast<unsigned char>(c);
  return byte >= 0x80 || std::isalnum(byte);
}

// Each keyword alone: every occurrence, tested for token edges.
std::vector<Match> Naive(const std::vector<std::string>& keywords, const std::string& text) {
  std::vector<Match> found;
  for (size_t i = 0; i < keywords.size(); ++i) {
    bool any = false, token = false;
    for (size_t at = text.find(keywords[i]); at != std::string::npos; at = text.find(keywords[i], at + 1)) {
      const size_t end = at + keywords[i].size();
      any = true;
      token = token || ((at == 0 || !IsWord(text[at - 1])) && (end == text.size() || !IsWord(text[end])));
    }
    if (any) found.push_back({i, token});
  }
  return found;
}

TEST(KeywordMatcherTest, FindsWhatASearchPerKeywordFinds) {
  struct Case {
    std::vector<std::string> keywords;
    std::vector<std::string> texts;
  } cases[] = {
      // Overlapping keywords, keywords inside others, a shared prefix.
      {{"he", "she", "his", "hers"}, {"ushers", "ahishers", "h", "", "shhe", "xyz", "he.she", "she-hers"}},
      {{"com.acme.sync", "com.acme.sync.pro", "sync", "sync pro"},
       {"com.acme.sync.pro.plist", "com.acme.sync.plist", "syncnotes.txt", "async", "com.acme.syn", "sync"}},
      // Repeated letters where the fail links matter; a keyword that is
      // inside a word once and a token later.
      {{"aab", "aaab", "ab", "b"}, {"aaaab", "aaaaaab", "aab", "ba", "xab ab", "b_aab"}},
      // The review's cases.
      {{"arc", "com.example.foo"},
       {"com.apple.searchd.plist", "com.apple.archiveutility.plist", "arc", "arc.plist", "company.arc.browser",
        "com.example.foo.plist", "com.example.foobar.plist", "xcom.example.foo", "com.example.foo"}},
      // Bytes beyond ASCII (UTF-8 names) are word bytes.
      {{"\xc3\xa9" "diteur", "diteur", "\xe7\xbc\x96\xe8\xbe\x91"},
       {"l'\xc3\xa9" "diteur.plist", "\xe7\xbc\x96\xe8\xbe\x91\xe5\x99\xa8", "\xe7\xbc\x96\xe8\xbe\x91 x"}},
  };
  for (const Case& c : cases) {
    CKeywordMatcher matcher;
    for (size_t i = 0; i < c.keywords.size(); ++i) ASSERT_EQ(matcher.Add(c.keywords[i]), i);
    matcher.Build();
    for (const std::string& text : c.texts) EXPECT_EQ(matcher.Find(text), Naive(c.keywords, text)) << text;
  }
}

TEST(KeywordMatcherTest, WholeTokensOnly) {
  struct Case {
    const char* keyword;
    const char* text;
    bool token;
  } cases[] = {
      {"arc", "arc", true},
      {"arc", "arc.plist", true},
      {"arc", "company.arc.browser", true},
      {"arc", "com.apple.searchd.plist", false},
      {"arc", "com.apple.archiveutility.plist", false},
      {"com.example.foo", "com.example.foo.plist", true},
      {"com.example.foo", "com.example.foo", true},
      {"com.example.foo", "com.example.foobar.plist", false},
      {"editor", "editor_2020.crash", true},
      {"editor", "editorsettings", false},
      {"editor", "texteditor", false},
  };
  for (const Case& c : cases) {
    CKeywordMatcher matcher;
    matcher.Add(c.keyword);
    matcher.Build();
    const std::vector<Match> found = matcher.Find(c.text);
    ASSERT_EQ(found.size(), 1u) << c.keyword << " in " << c.text;
    EXPECT_EQ(found[0].wholeToken, c.token) << c.keyword << " in " << c.text;
  }
}

TEST(KeywordMatcherTest, RepeatedAndEmptyKeywordsAndUseBeforeBuild) {
  CKeywordMatcher matcher;
  EXPECT_EQ(matcher.Add(""), CKeywordMatcher::npos);
  EXPECT_EQ(matcher.Add("editor"), 0u);
  EXPECT_EQ(matcher.Add("editor"), 0u);
  EXPECT_EQ(matcher.Size(), 1u);
  matcher.Build();
  EXPECT_EQ(matcher.Find("text editor"), (std::vector<Match>{{0, true}}));
  // A keyword added after Build is not searched until the next Build.
  EXPECT_EQ(matcher.Add("text"), 1u);
  EXPECT_TRUE(matcher.Find("text editor").empty());
  matcher.Build();
  EXPECT_EQ(matcher.Find("text editor"), (std::vector<Match>{{0, true}, {1, true}}));
}

// Keywords that would match shared data of every application match nothing.
TEST(AppKeywordTest, GenericAndShortKeywordsAreNotDistinctive) {
  for (const char* keyword : {"ab", "com", "org", "net", "app", "apple", "library", "cache", "caches", "preferences",
                              "support", "data", "logs", "temp", "helper", "update", "updater", "plugin", "plugins",
                              "extension", "extensions", "com.apple", "apple support", "com.app", "...", "com.google"})
    EXPECT_FALSE(CAppLeftoverIndex::IsDistinctiveKeyword(keyword)) << keyword;
  for (const char* keyword : {"arc", "com.example.foo", "data rescue", "com.apple.dt.xcode", "editor", "com.google.chrome",
                              "google chrome",
                              "\xc3\xa9" "diteur"})
    EXPECT_TRUE(CAppLeftoverIndex::IsDistinctiveKeyword(keyword)) << keyword;
}

}  // namespace
