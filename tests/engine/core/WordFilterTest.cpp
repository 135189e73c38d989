/*
 * Checks which texts a word filter hits and which words it lists. Matching ignores the case of
 * Latin letters, and the empty word is not counted.
 */
#include "engine/core/WordFilter.h"

#include <gtest/gtest.h>

TEST(WordFilterTest, FindsWordsAnywhereInTheText) {
  bw::WordFilter f;
  for (const char* w : {"坏蛋", "坏", "GM", "abc", ""}) f.AddWord(w);
  EXPECT_EQ(f.WordCount(), 4u);
  struct Case {
    const char* text;
    bool hit;
  } cases[] = {
      {"小坏蛋呀", true}, {"好人", false},  {"gm小号", true}, {"我是Gm", true},
      {"ab c", false},    {"xxABCxx", true}, {"", false},     {"g", false},
  };
  for (const Case& c : cases) EXPECT_EQ(f.Contains(c.text), c.hit) << c.text;
  // Words come in the order they are met, the shorter first at one position, each once and spelled
  // as added.
  EXPECT_EQ(f.FindAll("坏蛋和gm和坏蛋"), (std::vector<std::string>{"坏", "坏蛋", "GM"}));
}

TEST(WordFilterTest, EmptyFilterFindsNothing) {
  bw::WordFilter f;
  EXPECT_FALSE(f.Contains("任何"));
  EXPECT_TRUE(f.FindAll("任何").empty());
}
