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

bool IsSeparator(char c) { return c == ' ' || c == '.' || c == '-' || c == '_'; }

// Each keyword alone: every occurrence, tested for word edges as the rule
// reads: the beginning of the text or a separator before it, the end of the
// text or a separator after it.
std::vector<Match> Naive(const std::vector<std::string>& keywords, const std::string& text) {
  std::vector<Match> found;
  for (size_t i = 0; i < keywords.size(); ++i) {
    bool any = false, word = false;
    for (size_t at = text.find(keywords[i]); at != std::string::npos; at = text.find(keywords[i], at + 1)) {
      const size_t end = at + keywords[i].size();
      any = true;
      const bool starts = at == 0 || IsSeparator(text[at - 1]);
      const bool ends = end == text.size() || IsSeparator(text[end]);
      word = word || (starts && ends);
    }
    if (any) found.push_back({i, word});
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
      // Digits and letters never end a word; the four separators do.
      {{"editor", "dit", "tor2", "or"},
       {"editor2", "editor22", "xeditor2", "texteditor2.plist", "editor2editor", "editor_2", "or-tor2 dit.or"}},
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

// Which occurrences stand as whole words: the rule that decides what an
// uninstall deletes.
TEST(KeywordMatcherTest, WholeWordsOnly) {
  struct Case {
    const char* keyword;
    const char* name;  // matched lower-cased
    bool word;
  } cases[] = {
      {"arc", "arc", true},
      {"arc", "Arc.plist", true},
      {"arc", "company.arc.browser", true},
      {"arc", "com.apple.searchd.plist", false},
      {"arc", "com.apple.archiveutility.plist", false},
      {"com.example.foo", "com.example.foo.plist", true},
      {"com.example.foo", "com.example.foo", true},
      {"com.example.foo", "com.example.foo.savedState", true},
      {"com.example.foo", "com.example.foo.helper.plist", true},
      {"com.example.foo", "com.example.foobar.plist", false},
      {"com.example.foo", "com.example.fooHelper", false},
      {"com.example.foo", "xcom.example.foo", false},
      // The four separators, at either end.
      {"editor", "Editor_2020.crash", true},
      {"editor", "Editor Settings", true},
      {"editor", "Editor-cache", true},
      {"editor", "my-editor", true},
      {"editor", "old_editor.log", true},
      // A word that runs on into letters or digits is another word.
      {"editor", "EditorSettings", false},
      {"editor", "editorSettings.plist", false},
      {"editor", "Editor2", false},
      {"editor", "Editor2020.crash", false},
      {"editor", "EDITORSETTINGS", false},
      {"editor", "Editorial", false},
      {"editor", "Editor+", false},
      {"editor", "Editor(1)", false},
      {"foo", "FooBar", false},
      {"foo", "Foobar", false},
      {"foo", "Food", false},
      // Starts inside a word: never.
      {"editor", "TextEditorPro", false},
      {"editor", "TextEditor", false},
      {"editor", "texteditor2", false},
      {"editor2", "Editor23", false},
      {"editor2", "Editor2Pro", false},
      {"editor2", "Editor2 Pro", true},
      // Bytes of UTF-8 letters belong to words.
      {"diteur", "l'\xc3\xa9" "diteur", false},
  };
  for (const Case& c : cases) {
    CKeywordMatcher matcher;
    matcher.Add(c.keyword);
    matcher.Build();
    std::string lower = c.name;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const std::vector<Match> found = matcher.Find(lower);
    ASSERT_EQ(found.size(), 1u) << c.keyword << " in " << c.name;
    EXPECT_EQ(found[0].wholeToken, c.word) << c.keyword << " in " << c.name;
    EXPECT_EQ(found, Naive({c.keyword}, lower)) << c.keyword << " in " << c.name;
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

// Keywords that would match shared data of every application match nothing:
// short ones, folder names of the Library, generic words.
TEST(AppKeywordTest, GenericShortAndLibraryFolderKeywordsAreNotDistinctive) {
  for (const char* keyword : {"a", "ab", "com", "org", "net", "app", "apple", "library", "cache", "caches",
                              "preferences", "support", "data", "logs", "temp", "helper", "update", "updater",
                              "plugin", "plugins", "extension", "extensions", "com.apple", "apple support", "com.app",
                              "...", "com.google", "backup", "fonts", "keychains", "mail", "sounds", "webkit",
                              "application support", "group containers", "saved application state"})
    EXPECT_FALSE(CAppLeftoverIndex::IsDistinctiveKeyword(keyword)) << keyword;
  for (const char* keyword : {"foo", "arc", "com.example.foo", "data rescue", "backup pro", "com.apple.dt.xcode",
                              "editor", "com.google.chrome", "google chrome", "com.acme.backup",
                              "\xc3\xa9" "diteur"})
    EXPECT_TRUE(CAppLeftoverIndex::IsDistinctiveKeyword(keyword)) << keyword;
}

}  // namespace
