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

std::vector<size_t> CKeywordMatcher::Find(const std::string& text) const {
  std::vector<size_t> found;
  DbgAssertExA(m_built, "keyword matcher used before Build");
  if (!m_built) return found;
  int state = 0;
  for (unsigned char byte : text) {
    state = Step(state, byte);
    if (m_nodes[state].keyword >= 0) found.push_back(static_cast<size_t>(m_nodes[state].keyword));
    for (int out = m_nodes[state].outLink; out != -1; out = m_nodes[out].outLink)
      found.push_back(static_cast<size_t>(m_nodes[out].keyword));
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}
