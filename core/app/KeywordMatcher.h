// Finds which of a fixed set of keywords occur in a text, in one pass over
// the text whatever the number of keywords (an Aho-Corasick automaton over
// bytes), and whether an occurrence stands as a whole token. The application
// scan uses it to match every application's keywords against each listed
// entry name once, instead of once per application.
//
// A whole token starts at the beginning of the text or after a byte that is
// not a word byte, and ends at the end of the text or before one. Word bytes
// are the ASCII letters and digits and every byte of 0x80 and above: the
// bytes of a UTF-8 letter never end a token, so "ditor" is not a token of
// "\xc3\xa9ditor" (the safe side: no match rather than a false one).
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
    bool wholeToken;  // at least one occurrence is a whole token
    bool operator==(const Match& other) const {
      return keyword == other.keyword && wholeToken == other.wholeToken;
    }
  };
  // The keywords contained in text (anywhere), each once, ascending by
  // index, each telling whether it also stands there as a whole token.
  // Nothing is found before Build.
  std::vector<Match> Find(const std::string& text) const;

  // Whether a byte can belong to a word (see above).
  static bool IsWordByte(unsigned char byte);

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
  // Whether text[begin, end) has no word byte on either side.
  static bool IsWholeToken(const std::string& text, size_t begin, size_t end);

  std::vector<Node> m_nodes;
  std::vector<std::string> m_keywords;
  std::unordered_map<std::string, size_t> m_index;
  bool m_built = false;
};
