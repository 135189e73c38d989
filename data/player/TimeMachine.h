#pragma once
// The sand-of-time machine: level, free seconds left and seconds bought with
// videos left.

struct TimeMachine {
  int level = 0;
  int freeTime = 0;
  int videoTime = 0;
};
