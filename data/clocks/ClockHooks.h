#pragma once
// What the clocks set off above data/: the composition root installs it.
// A hook left empty does nothing. Reset for tests by bw::Resets::ResetAll.
#include <functional>

class ClockHooks {
 public:
  // A new game day began (Night turned to Sunrise): the morning sound.
  std::function<void()> dayBegan;

  static const ClockHooks& Current();
  static void Install(ClockHooks hooks);
};
