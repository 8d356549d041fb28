// Finds which of a fixed set of keywords occur in a text, in one pass over
// the text whatever the number of keywords (an Aho-Corasick automaton over
// bytes), and whether an occurrence stands as a whole word. The application
// scan uses it to match every application's keywords against each listed
// entry name once, instead of once per application.
//
// An occurrence stands as a whole word when a separator or the beginning of
// the text lies before it and a separator or the end of the text after it.
// The separators are the blank, ".", "-" and "_"; every other byte belongs
// to a word, so "FooBar", "Foo2", "Food" and "TextFoo" hold no word "foo",
// while "Foo", "Foo.plist", "com.acme.foo.helper", "Foo-cache" and
// "Foo_2020.crash" do. A word that runs on into letters or digits is never
// taken for the keyword: a leftover that merely starts with an
// application's name is left behind rather than another program's data
// deleted.
//
// Not thread-safe while keywords are added; Find on a built matcher may be
// called from several threads.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class CKeywordMatcher {
 public:
  CKeywordMatcher();

  // Adds a keyword (bytes compared exactly) and returns its index; a keyword
  // added again gets its first index. Empty keywords are refused (npos).
  size_t Add(const std::string& keyword);
  // Prepares the automaton; call after the last Add.
  void Build();
  struct Match {
    size_t keyword;   // index from Add
    bool wholeToken;  // at least one occurrence stands as a whole word (see above)
    bool operator==(const Match& other) const {
      return keyword == other.keyword && wholeToken == other.wholeToken;
    }
  };
  // The keywords contained in text (anywhere), each once, ascending by
  // index, each telling whether it also stands there as a whole word. text
  // is matched byte for byte (callers pass it lower-cased, as the keywords
  // are). Nothing is found before Build.
  std::vector<Match> Find(const std::string& text) const;

  // Whether a byte separates words (see above).
  static bool IsSeparator(unsigned char byte);

  size_t Size() const { return m_keywords.size(); }
  const std::string& Keyword(size_t index) const { return m_keywords[index]; }

  static constexpr size_t npos = static_cast<size_t>(-1);

 private:
  struct Node {
    std::map<unsigned char, int> next;
    int fail = 0;       // longest proper suffix that is also a trie node
    int outLink = -1;   // nearest node along the fail chain that ends a keyword
    long keyword = -1;  // the keyword ending exactly here
  };
  int Step(int state, unsigned char byte) const;
  // Whether text[begin, end) stands as a whole word (see above).
  static bool StandsAsWord(const std::string& text, size_t begin, size_t end);

  std::vector<Node> m_nodes;
  std::vector<std::string> m_keywords;
  std::unordered_map<std::string, size_t> m_index;
  bool m_built = false;
};
