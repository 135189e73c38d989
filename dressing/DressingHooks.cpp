/*
 * Holds one process-wide set of hooks that Install replaces whole; the first Install also
 * registers a reset to empty hooks.
 */
#include "dressing/DressingHooks.h"

#include "engine/core/Singletons.h"

namespace {

DressingHooks& Slot() {
  static DressingHooks s;
  return s;
}

}  // namespace

const DressingHooks& DressingHooks::Current() { return Slot(); }

void DressingHooks::Install(DressingHooks hooks) {
  static bool registered = [] {
    bw::Resets::Register([] { Slot() = DressingHooks(); });
    return true;
  }();
  (void)registered;
  Slot() = std::move(hooks);
}
