/*
 * Forwards the garden's reports and requests to one shared, replaceable set of hooks, each tested
 * for a target before it is called. Install replaces the whole set, so a field left empty in the
 * new one also drops the earlier hook.
 */
#include "garden/GardenTaskHooks.h"

#include "engine/core/Singletons.h"

namespace {
GardenTaskHooks& Slot() {
  static GardenTaskHooks s;
  // Runs once, at the first access through any function.
  static bool registered = [] {
    bw::Resets::Register([] { Slot() = GardenTaskHooks(); });
    return true;
  }();
  (void)registered;
  return s;
}
}  // namespace

void GardenTaskHooks::Install(GardenTaskHooks hooks) { Slot() = std::move(hooks); }

void GardenTaskHooks::RookieTask(Rookie kind) {
  if (Slot().rookieTask) Slot().rookieTask(kind);
}

void GardenTaskHooks::RookieTask(Rookie kind, int value) {
  if (Slot().rookieTaskValue) Slot().rookieTaskValue(kind, value);
}

void GardenTaskHooks::GuideHand(bw::GameObject* target) {
  if (Slot().guideHand) Slot().guideHand(target);
}

void GardenTaskHooks::FeatureGuide(const std::string& marker) {
  if (Slot().featureGuide) Slot().featureGuide(marker);
}

void GardenTaskHooks::TaskTips(bw::GameObject* target) {
  if (Slot().taskTips) Slot().taskTips(target);
}
