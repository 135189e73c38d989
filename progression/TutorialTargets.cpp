/*
 * Resolves a tutorial target name to a game object on the screen that owns it. Find and
 * PlotAtHarvest use the functions stored in the slot when these are set; otherwise they fetch the
 * open screen and call its getter. No result is cached, so each call reflects the screens open at
 * that moment.
 */
#include "progression/TutorialTargets.h"

#include "app/ui/UIMgr.h"
#include "dressing/AlertCallDressView.h"
#include "engine/core/Singletons.h"
#include "garden/AlertMatureView.h"
#include "garden/AlertSproutTingView.h"
#include "garden/WinGrowFlower.h"
#include "home/WinMainBg.h"

using Core::Managers::UIMgr;

namespace {

struct Slot {
  TutorialTargets::Finder finder;
  std::function<bool()> plotAtHarvest;
};

// The first call creates the slot and registers its reset. The reset assigns an empty Slot, which
// clears both functions. Its lambda calls S() again, but only when a reset runs, not while the
// statics are being set up.
Slot& S() {
  static Slot s;
  static bool registered = [] {
    bw::Resets::Register([] { S() = Slot{}; });
    return true;
  }();
  (void)registered;
  return s;
}

// The open window or pop-up of that name with its screen class, or null.
template <class T>
T* OpenWin(const char* name) {
  // The component is fetched only after the window is reported open. An object without a T
  // component also gives null.
  bw::GameObject* go = UIMgr::g_Ins().IsExistWin(name) ? UIMgr::g_Ins().GetWinComponentByName(name) : nullptr;
  return go ? go->GetComponent<T>() : nullptr;
}
template <class T>
T* OpenAlert(const char* name) {
  bw::GameObject* go = UIMgr::g_Ins().IsExitsAlert(name) ? UIMgr::g_Ins().GetAlertComponentByName(name) : nullptr;
  return go ? go->GetComponent<T>() : nullptr;
}

WinGrowFlower* Garden() { return OpenWin<WinGrowFlower>("WinGrowFlower"); }

bw::GameObject* FindOnScreens(TutorialTargets::Name name) {
  using N = TutorialTargets::Name;
  switch (name) {
    case N::SowBtn:
      return Garden() ? Garden()->GetSowBtn() : nullptr;
    case N::Plot:
      return Garden() ? Garden()->GetFlower() : nullptr;
    case N::SeedCell:
      return Garden() ? Garden()->SeedPre() : nullptr;
    // Bubble maps to FlowerNode and Plot to GetFlower; the getter names do not follow the target
    // names.
    case N::Bubble:
      return Garden() ? Garden()->FlowerNode() : nullptr;
    case N::FlowerSpine:
      return Garden() ? Garden()->FlowerSpine() : nullptr;
    case N::CollectBtn: {
      auto* detail = OpenAlert<AlertSproutTingView>("AlertSproutTingView");
      return detail ? detail->GetCoinsBtn() : nullptr;
    }
    case N::DiamondBtn: {
      auto* harvest = OpenAlert<AlertMatureView>("AlertMatureView");
      return harvest ? harvest->GetBtn() : nullptr;
    }
    case N::SummonNewBtn: {
      auto* summon = OpenAlert<AlertCallDressView>("AlertCallDressView");
      return summon ? summon->GetNewBtn() : nullptr;
    }
    case N::DressUpObj: {
      auto* home = OpenWin<WinMainBg>("WinMainBg");
      return home ? home->GetDressUpObj() : nullptr;
    }
    case N::DressItem: {
      auto* home = OpenWin<WinMainBg>("WinMainBg");
      return home ? home->GetDressItem() : nullptr;
    }
  }
  // Each enumerator returns above, so only a value outside the enum gets here.
  return nullptr;
}

// A closed garden counts as not at harvest.
bool PlotAtHarvestOnScreen() { return Garden() && Garden()->GatstageType() == StageTyope::HARVEST; }

}  // namespace

// A set finder replaces the screen look-up entirely: when it returns null, the screens are not
// tried.
bw::GameObject* TutorialTargets::Find(Name name) { return S().finder ? S().finder(name) : FindOnScreens(name); }

bool TutorialTargets::PlotAtHarvest() { return S().plotAtHarvest ? S().plotAtHarvest() : PlotAtHarvestOnScreen(); }

// Each call replaces both functions. They work independently: passing an empty one brings back the
// screen look-up for that query alone.
void TutorialTargets::Override(Finder finder, std::function<bool()> plotAtHarvest) {
  S().finder = std::move(finder);
  S().plotAtHarvest = std::move(plotAtHarvest);
}
