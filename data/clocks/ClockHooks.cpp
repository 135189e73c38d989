/*
 * Holds the one current set of hooks, replaced whole by Install.
 */
#include "data/clocks/ClockHooks.h"

#include "engine/core/Singletons.h"

namespace {
ClockHooks& Slot() {
  static ClockHooks s;
  return s;
}
}  // namespace

const ClockHooks& ClockHooks::Current() { return Slot(); }

void ClockHooks::Install(ClockHooks hooks) {
  // The static runs this once, so repeated installs register one reset.
  static bool registered = [] {
    bw::Resets::Register([] { Slot() = ClockHooks(); });
    return true;
  }();
  (void)registered;
  Slot() = std::move(hooks);
}
