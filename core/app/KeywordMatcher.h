// Finds which of a fixed set of keywords occur in a text, in one pass over
// the text whatever the number of keywords (an Aho-Corasick automaton over
// bytes). The application scan uses it to match every application's keywords
// against each listed entry name once, instead of once per application.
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
  // The indices of the keywords contained in text, each once, ascending.
  // Nothing is found before Build.
  std::vector<size_t> Find(const std::string& text) const;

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

  std::vector<Node> m_nodes;
  std::vector<std::string> m_keywords;
  std::unordered_map<std::string, size_t> m_index;
  bool m_built = false;
};
