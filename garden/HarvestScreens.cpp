/*
 * Registers the pop-ups and cells for harvest, flower pots, calendar, handbook and mutations, each
 * under a string equal to its class name. The strings are lookup keys separate from the C++ names,
 * so renaming a class does not rename its key. RegisterGardenScreens calls this as its last step.
 */
#include "garden/HarvestScreens.h"

#include "engine/ui/ComponentRegistry.h"
#include "garden/AlertCalendar.h"
#include "garden/AlertFlowerPictorial.h"
#include "garden/AlertFlowerPotView.h"
#include "garden/AlertFlowerStateView.h"
#include "garden/AlertMatureView.h"
#include "garden/AlertVariationView.h"
#include "garden/FlowerPotNodeScript.h"
#include "garden/FlowerPotUpLayer.h"
#include "garden/MaterialtItem.h"

void RegisterHarvestScreens() {
  using bw::ComponentRegistry;
  ComponentRegistry::Register<AlertMatureView>("AlertMatureView");
  ComponentRegistry::Register<AlertFlowerPotView>("AlertFlowerPotView");
  ComponentRegistry::Register<FlowerPotNodeScript>("FlowerPotNodeScript");
  ComponentRegistry::Register<FlowerPotUpLayer>("FlowerPotUpLayer");
  ComponentRegistry::Register<MaterialtItem>("MaterialtItem");
  ComponentRegistry::Register<AlertFlowerStateView>("AlertFlowerStateView");
  ComponentRegistry::Register<AlertCalendar>("AlertCalendar");
  ComponentRegistry::Register<AlertFlowerPictorial>("AlertFlowerPictorial");
  ComponentRegistry::Register<AlertVariationView>("AlertVariationView");
}
