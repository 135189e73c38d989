/*
 * Keeps the one installed provider in a function-local static.
 */
#include "app/services/MusicSettings.h"

#include "engine/core/Singletons.h"

namespace {

std::unique_ptr<MusicSettings>& Slot() {
  static std::unique_ptr<MusicSettings> s;
  return s;
}

}  // namespace

// The reference is valid only until the next Install or reset, so ask again for each use.
const MusicSettings& MusicSettings::Current() {
  static const MusicSettings fallback;
  return Slot() ? *Slot() : fallback;
}

void MusicSettings::Install(std::unique_ptr<MusicSettings> provider) {
  static bool registered = [] {
    bw::Resets::Register([] { Slot().reset(); });
    return true;
  }();
  (void)registered;
  Slot() = std::move(provider);
}
