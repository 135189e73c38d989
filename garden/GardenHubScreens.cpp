/*
 * Binds component names to the garden hub's classes, so that a name can be turned into a
 * component, and binds button method names to member functions of two of them. WinGrowFlower gets
 * methods here but no class entry: RegisterGardenScreens registers that class just before it calls
 * this function.
 */
#include "garden/GardenHubScreens.h"

#include <utility>

#include "engine/ui/ComponentRegistry.h"
#include "garden/AlertLittleFairy.h"
#include "garden/AlertLittleFairyTip.h"
#include "garden/AlertSandOfTime.h"
#include "garden/AlertSandOfTimeYes.h"
#include "garden/AlertSproutTingView.h"
#include "garden/FlowerBgMgrScript.h"
#include "garden/LightMgrScript.h"
#include "garden/WinGrowFlower.h"

void RegisterGardenHubScreens() {
  using bw::ComponentRegistry;
  ComponentRegistry::Register<LightMgrScript>("LightMgrScript");
  ComponentRegistry::Register<FlowerBgMgrScript>("FlowerBgMgrScript");
  ComponentRegistry::Register<AlertLittleFairy>("AlertLittleFairy");
  ComponentRegistry::Register<AlertLittleFairyTip>("AlertLittleFairyTip");
  ComponentRegistry::Register<AlertSandOfTime>("AlertSandOfTime");
  ComponentRegistry::Register<AlertSandOfTimeYes>("AlertSandOfTimeYes");
  ComponentRegistry::Register<AlertSproutTingView>("AlertSproutTingView");
  // The four handlers must share one member function type, because the braced list deduces a
  // single pair type. A handler with another signature needs its own RegisterMethod call.
  for (auto [name, fn] : {std::pair{"wateringClick", &AlertSproutTingView::wateringClick},
                          std::pair{"rewardClick", &AlertSproutTingView::rewardClick},
                          std::pair{"videoClick", &AlertSproutTingView::videoClick},
                          std::pair{"PicerClick", &AlertSproutTingView::PicerClick}})
    ComponentRegistry::RegisterMethod<AlertSproutTingView>("AlertSproutTingView", name, fn);
  // For buttons a test build's template may add to the garden window.
  ComponentRegistry::RegisterMethod<WinGrowFlower>("WinGrowFlower", "TestButton", &WinGrowFlower::TestButton);
  ComponentRegistry::RegisterMethod<WinGrowFlower>("WinGrowFlower", "TestButton2", &WinGrowFlower::TestButton2);
}
