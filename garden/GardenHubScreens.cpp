#include "garden/GardenHubScreens.h"

#include "engine/ui/ComponentRegistry.h"
#include "garden/AlertLittleFairy.h"
#include "garden/AlertLittleFairyTip.h"
#include "garden/AlertSandOfTime.h"
#include "garden/AlertSandOfTimeYes.h"
#include "garden/FlowerBgMgrScript.h"
#include "garden/LightMgrScript.h"

void RegisterGardenHubScreens() {
  using bw::ComponentRegistry;
  ComponentRegistry::Register<LightMgrScript>("LightMgrScript");
  ComponentRegistry::Register<FlowerBgMgrScript>("FlowerBgMgrScript");
  ComponentRegistry::Register<AlertLittleFairy>("AlertLittleFairy");
  ComponentRegistry::Register<AlertLittleFairyTip>("AlertLittleFairyTip");
  ComponentRegistry::Register<AlertSandOfTime>("AlertSandOfTime");
  ComponentRegistry::Register<AlertSandOfTimeYes>("AlertSandOfTimeYes");
}
