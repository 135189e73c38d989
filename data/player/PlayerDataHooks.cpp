/*
 * Keeps one process-wide set of hooks; Install replaces the whole set and, on its first call,
 * registers the reset that empties it.
 */
#include "data/player/PlayerDataHooks.h"

#include "engine/core/Singletons.h"

namespace {

PlayerDataHooks& Slot() {
  static PlayerDataHooks s;
  return s;
}

}  // namespace

const PlayerDataHooks& PlayerDataHooks::Current() { return Slot(); }

void PlayerDataHooks::Install(PlayerDataHooks hooks) {
  static bool registered = [] {
    bw::Resets::Register([] { Slot() = PlayerDataHooks(); });
    return true;
  }();
  (void)registered;
  Slot() = std::move(hooks);
}
