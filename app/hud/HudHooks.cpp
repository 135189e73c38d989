/*
 * Keeps one shared set of hooks, which Install replaces as a whole.
 */
#include "app/hud/HudHooks.h"

#include "engine/core/Singletons.h"

const HudHooks& HudHooks::Current() { return bw::ResettableSlot<HudHooks>::Get(); }

void HudHooks::Install(HudHooks hooks) { bw::ResettableSlot<HudHooks>::Get() = std::move(hooks); }
