#include "app/KeywordMatcher.h"

#include <algorithm>
#include <deque>

#include "ZxLib.h"

CKeywordMatcher::CKeywordMatcher() : m_nodes(1) {}

size_t CKeywordMatcher::Add(const std::string& keyword) {
  if (keyword.empty()) return npos;
  auto known = m_index.find(keyword);
  if (known != m_index.end()) return known->second;
  int state = 0;
  for (unsigned char byte : keyword) {
    auto next = m_nodes[state].next.find(byte);
    if (next != m_nodes[state].next.end()) {
      state = next->second;
      continue;
    }
    m_nodes.emplace_back();
    const int created = static_cast<int>(m_nodes.size() - 1);
    m_nodes[state].next.emplace(byte, created);
    state = created;
  }
  const size_t index = m_keywords.size();
  m_nodes[state].keyword = static_cast<long>(index);
  m_keywords.push_back(keyword);
  m_index.emplace(keyword, index);
  m_built = false;
  return index;
}

// The state after reading byte in state, following fail links (root loops).
int CKeywordMatcher::Step(int state, unsigned char byte) const {
  for (;;) {
    auto next = m_nodes[state].next.find(byte);
    if (next != m_nodes[state].next.end()) return next->second;
    if (state == 0) return 0;
    state = m_nodes[state].fail;
  }
}

void CKeywordMatcher::Build() {
  // Breadth first, so every node's fail target (a shorter suffix) is done
  // before the node itself.
  std::deque<int> queue;
  for (const auto& child : m_nodes[0].next) {
    m_nodes[child.second].fail = 0;
    m_nodes[child.second].outLink = -1;
    queue.push_back(child.second);
  }
  while (!queue.empty()) {
    const int node = queue.front();
    queue.pop_front();
    for (const auto& child : m_nodes[node].next) {
      const int target = Step(m_nodes[node].fail, child.first);
      Node& next = m_nodes[child.second];
      next.fail = target;
      next.outLink = m_nodes[target].keyword >= 0 ? target : m_nodes[target].outLink;
      queue.push_back(child.second);
    }
  }
  m_built = true;
}

bool CKeywordMatcher::IsSeparator(unsigned char byte) {
  return byte == ' ' || byte == '.' || byte == '-' || byte == '_';
}

bool CKeywordMatcher::StandsAsWord(const std::string& text, size_t begin, size_t end) {
  const bool startsWord = begin == 0 || IsSeparator(static_cast<unsigned char>(text[begin - 1]));
  const bool endsWord = end == text.size() || IsSeparator(static_cast<unsigned char>(text[end]));
  return startsWord && endsWord;
}

std::vector<CKeywordMatcher::Match> CKeywordMatcher::Find(const std::string& text) const {
  std::vector<Match> found;
  DbgAssertExA(m_built, "keyword matcher used before Build");
  if (!m_built) return found;
  int state = 0;
  for (size_t end = 1; end <= text.size(); ++end) {
    state = Step(state, static_cast<unsigned char>(text[end - 1]));
    // Every keyword ending here: this node's own, then those along its
    // output chain; each occurrence is tested as a word where it lies.
    for (int node = m_nodes[state].keyword >= 0 ? state : m_nodes[state].outLink; node != -1;
         node = m_nodes[node].outLink) {
      const size_t keyword = static_cast<size_t>(m_nodes[node].keyword);
      found.push_back({keyword, StandsAsWord(text, end - m_keywords[keyword].size(), end)});
    }
  }
  // One entry per keyword; an occurrence standing as a word sorts first and
  // is kept.
  std::sort(found.begin(), found.end(), [](const Match& a, const Match& b) {
    return a.keyword != b.keyword ? a.keyword < b.keyword : a.wholeToken > b.wholeToken;
  });
  found.erase(std::unique(found.begin(), found.end(),
                          [](const Match& a, const Match& b) { return a.keyword == b.keyword; }),
              found.end());
  return found;
}
