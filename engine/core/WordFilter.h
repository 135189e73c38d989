#pragma once
// A list of words and the question whether a text contains any of them.
// Words are matched as UTF-8 byte sequences anywhere in the text; ASCII
// letters match regardless of case ("GM" finds "gm"). An empty word is
// never added.
#include <string>
#include <string_view>
#include <vector>

namespace bw {

class WordFilter {
 public:
  void AddWord(std::string_view word);
  size_t WordCount() const { return words_; }
  // True when some listed word occurs in the text.
  bool Contains(std::string_view text) const;
  // Every listed word that occurs in the text, each once, in the order of
  // where it first occurs.
  std::vector<std::string> FindAll(std::string_view text) const;

 private:
  struct Node {
    std::vector<std::pair<unsigned char, int>> next;  // sorted by byte
    int word = -1;                                    // index into list_ when a word ends here
  };
  int Step(int node, unsigned char c) const;
  // The first word that starts at `at` (the shortest), or -1.
  int MatchAt(std::string_view text, size_t at, std::vector<int>* all) const;

  std::vector<Node> nodes_{Node{}};
  std::vector<std::string> list_;
  size_t words_ = 0;
};

}  // namespace bw
