// Finds which of a fixed set of keywords occur in a text, in one pass over
// the text whatever the number of keywords (an Aho-Corasick automaton over
// bytes), and whether an occurrence stands as a word. The application
// scan uses it to match every application's keywords against each listed
// entry name once, instead of once per application.
//
// An occurrence stands as a word when it starts where a word starts (at the
// beginning of the text or after a byte that is not a word byte) and ends
// where a word ends: at the end of the text, before a byte that is not a
// word byte, before a digit when its own last byte is no digit ("Editor2"),
// or, in the text's real case, between a lower-case and an upper-case
// letter ("EditorSettings"). An occurrence that starts inside a word never
// stands as one ("TextEditorPro" holds no "editor" word). Word bytes are the
// ASCII letters and digits and every byte of 0x80 and above: the bytes of a
// UTF-8 letter never end a word, so "ditor" is not a word of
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
    bool wholeToken;  // at least one occurrence stands as a word (see above)
    bool operator==(const Match& other) const {
      return keyword == other.keyword && wholeToken == other.wholeToken;
    }
  };
  // The keywords contained in text (anywhere), each once, ascending by
  // index, each telling whether it also stands there as a word. text is
  // matched byte for byte (callers pass it lower-cased, as the keywords
  // are); realCase, when given, is the same text in its real letter case
  // (same length), for the lower-to-upper-case word ends. Nothing is found
  // before Build.
  std::vector<Match> Find(const std::string& text, const std::string& realCase = std::string()) const;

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
  // Whether text[begin, end) stands as a word (see above).
  static bool StandsAsWord(const std::string& text, const std::string& realCase, size_t begin, size_t end);

  std::vector<Node> m_nodes;
  std::vector<std::string> m_keywords;
  std::unordered_map<std::string, size_t> m_index;
  bool m_built = false;
};
