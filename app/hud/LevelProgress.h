#pragma once
// The experience within the player's level as the profile and the level
// widget show it: the text and the fill of the bar (0 to 1). At the level
// cap (30) the bar is full and the text reads "已满级". Below it, "EXP/need"
// and EXP / need, where need is the level row's need_EXP; a level without a
// row shows the experience alone over an empty bar, and a need of 0 or less
// (nothing left to gather) a full bar. The fill never leaves 0..1.
#include <string>

struct Plevel;

struct LevelProgress {
  static constexpr int kMaxLevel = 30;

  std::string text;
  float fill = 0;

  static LevelProgress Of(const Plevel& level);
};
