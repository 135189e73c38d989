#pragma once
// The player's level and the experience gained within it.

struct Plevel {
  int level = 0;
  int EXP = 0;
};
