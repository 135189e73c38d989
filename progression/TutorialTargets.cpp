#include "progression/TutorialTargets.h"

#include "app/ui/UIMgr.h"
#include "engine/core/Singletons.h"

using Core::Managers::UIMgr;

namespace {

struct Slot {
  TutorialTargets::Finder finder;
  std::function<bool()> plotAtHarvest;
};

Slot& S() {
  static Slot s;
  static bool registered = [] {
    bw::Resets::Register([] { S() = Slot{}; });
    return true;
  }();
  (void)registered;
  return s;
}

bw::GameObject* FindOnScreens(TutorialTargets::Name) { return nullptr; }

}  // namespace

bw::GameObject* TutorialTargets::Find(Name name) { return S().finder ? S().finder(name) : FindOnScreens(name); }

bool TutorialTargets::PlotAtHarvest() { return S().plotAtHarvest ? S().plotAtHarvest() : false; }

void TutorialTargets::Override(Finder finder, std::function<bool()> plotAtHarvest) {
  S().finder = std::move(finder);
  S().plotAtHarvest = std::move(plotAtHarvest);
}
