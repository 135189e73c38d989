/*
 * Holds one shared set of hooks in a function-local static, which Current exposes read-only and
 * Install replaces as a whole. The three steps go through Run, which checks the hook first and
 * then asks the UI manager whether the overlay exists.
 */
#include "garden/GardenGuideHooks.h"

#include "app/ui/UIMgr.h"
#include "engine/core/Singletons.h"

namespace {

GardenGuideHooks& Slot() {
  static GardenGuideHooks s;
  return s;
}

void Run(const std::function<void()>& hook) {
  if (hook && GardenGuideHooks::Open()) hook();
}

}  // namespace

const GardenGuideHooks& GardenGuideHooks::Current() { return Slot(); }

void GardenGuideHooks::Install(GardenGuideHooks hooks) {
  // The static initialiser runs once, so repeated installs add a single reset callback.
  static bool registered = [] {
    bw::Resets::Register([] { Slot() = GardenGuideHooks(); });
    return true;
  }();
  (void)registered;
  Slot() = std::move(hooks);
}

bool GardenGuideHooks::Open() { return Core::Managers::UIMgr::g_Ins().IsExitsAlert("AlertLoginGuid"); }
void GardenGuideHooks::Click() { Run(Slot().click); }
void GardenGuideHooks::IsHand() { Run(Slot().isHand); }
void GardenGuideHooks::RemoveTween() { Run(Slot().removeTween); }
