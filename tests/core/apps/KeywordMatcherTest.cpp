// The one-pass keyword matcher must find exactly what a substring search for
// each keyword finds: a missed keyword would hide a leftover, an extra one
// would delete another application's file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/KeywordMatcher.h"

namespace {

std::vector<size_t> Naive(const std::vector<std::string>& keywords, const std::string& text) {
  std::vector<size_t> found;
  for (size_t i = 0; i < keywords.size(); ++i)
    if (text.find(keywords[i]) != std::string::npos) found.push_back(i);
  return found;
}

TEST(KeywordMatcherTest, FindsWhatASubstringSearchFinds) {
  struct Case {
    std::vector<std::string> keywords;
    std::vector<std::string> texts;
  } cases[] = {
      // Overlapping keywords, keywords inside others, a shared prefix.
      {{"he", "she", "his", "hers"}, {"ushers", "ahishers", "h", "", "shhe", "xyz"}},
      {{"com.acme.sync", "com.acme.sync.pro", "sync", "sync pro"},
       {"com.acme.sync.pro.plist", "com.acme.sync.plist", "syncnotes.txt", "async", "com.acme.syn"}},
      // Repeated letters where the fail links matter.
      {{"aab", "aaab", "ab", "b"}, {"aaaab", "aaaaaab", "aab", "ba"}},
      // Bytes beyond ASCII (UTF-8 names).
      {{"\xc3\xa9" "diteur", "\xe7\xbc\x96\xe8\xbe\x91"}, {"l'\xc3\xa9" "diteur.plist", "\xe7\xbc\x96\xe8\xbe\x91\xe5\x99\xa8"}},
  };
  for (const Case& c : cases) {
    CKeywordMatcher matcher;
    for (size_t i = 0; i < c.keywords.size(); ++i) ASSERT_EQ(matcher.Add(c.keywords[i]), i);
    matcher.Build();
    for (const std::string& text : c.texts) EXPECT_EQ(matcher.Find(text), Naive(c.keywords, text)) << text;
  }
}

TEST(KeywordMatcherTest, RepeatedAndEmptyKeywordsAndUseBeforeBuild) {
  CKeywordMatcher matcher;
  EXPECT_EQ(matcher.Add(""), CKeywordMatcher::npos);
  EXPECT_EQ(matcher.Add("editor"), 0u);
  EXPECT_EQ(matcher.Add("editor"), 0u);
  EXPECT_EQ(matcher.Size(), 1u);
  matcher.Build();
  EXPECT_EQ(matcher.Find("texteditor"), std::vector<size_t>{0});
  // A keyword added after Build is not searched until the next Build.
  EXPECT_EQ(matcher.Add("text"), 1u);
  EXPECT_TRUE(matcher.Find("texteditor").empty());
  matcher.Build();
  EXPECT_EQ(matcher.Find("texteditor"), (std::vector<size_t>{0, 1}));
}

}  // namespace
