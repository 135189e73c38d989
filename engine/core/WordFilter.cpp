/*
 * Finds listed words with a byte trie. AddWord follows or grows a path from node 0 and marks its
 * last node with an index into the list; MatchAt follows the text down that trie from one start
 * position. Contains tries start positions until one hits, while FindAll tries them all and
 * gathers indices.
 */
#include "engine/core/WordFilter.h"

#include <algorithm>

namespace bw {

namespace {
unsigned char Fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c; }
}  // namespace

int WordFilter::Step(int node, unsigned char c) const {
  const auto& next = nodes_[node].next;
  auto it = std::lower_bound(next.begin(), next.end(), c, [](const auto& e, unsigned char b) { return e.first < b; });
  return it != next.end() && it->first == c ? it->second : -1;
}

void WordFilter::AddWord(std::string_view word) {
  if (word.empty()) return;
  int node = 0;
  for (unsigned char raw : word) {
    unsigned char c = Fold(raw);
    int n = Step(node, c);
    if (n < 0) {
      n = static_cast<int>(nodes_.size());
      nodes_.push_back(Node{});
      // Taken after the push_back, which may move the nodes and would leave an earlier reference
      // dangling.
      auto& next = nodes_[node].next;
      auto it = std::lower_bound(next.begin(), next.end(), c, [](const auto& e, unsigned char b) { return e.first < b; });
      next.insert(it, {c, n});
    }
    node = n;
  }
  // Words that differ only in ASCII case end on the same node: after "GM", adding "gm" changes
  // nothing and the first spelling stays.
  if (nodes_[node].word < 0) {
    nodes_[node].word = static_cast<int>(list_.size());
    list_.emplace_back(word);
    ++words_;
  }
}

int WordFilter::MatchAt(std::string_view text, size_t at, std::vector<int>* all) const {
  int node = 0, first = -1;
  for (size_t i = at; i < text.size(); ++i) {
    node = Step(node, Fold(static_cast<unsigned char>(text[i])));
    if (node < 0) break;
    if (int w = nodes_[node].word; w >= 0) {
      if (first < 0) first = w;
      if (!all) break;
      // With "ab" and "abc" listed, the text "abc" gives both from one start.
      if (std::find(all->begin(), all->end(), w) == all->end()) all->push_back(w);
    }
  }
  return first;
}

bool WordFilter::Contains(std::string_view text) const {
  if (words_ == 0) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (MatchAt(text, i, nullptr) >= 0) return true;
  return false;
}

std::vector<std::string> WordFilter::FindAll(std::string_view text) const {
  std::vector<int> found;
  for (size_t i = 0; i < text.size() && words_ > 0; ++i) MatchAt(text, i, &found);
  std::vector<std::string> out;
  for (int w : found) out.push_back(list_[w]);
  return out;
}

}  // namespace bw
