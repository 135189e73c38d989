/*
 * Registers the garden's main window, its plots and its seed bag parts by name, then hands over to
 * the hub and harvest registrations, so one call covers the three groups. Two click handlers are
 * bound right after their classes.
 */
#include "garden/GardenScreens.h"

#include "engine/ui/ComponentRegistry.h"
#include "garden/FlowerPopAnimator.h"
#include "garden/FlowerScript.h"
#include "garden/FlowerSpineScript.h"
#include "garden/GardenHubScreens.h"
#include "garden/HarvestScreens.h"
#include "garden/PalyerLayerScript.h"
#include "garden/SeedItemScript.h"
#include "garden/UICanvasScript.h"
#include "garden/WinGrowFlower.h"
#include "garden/seedNodeScript.h"

void RegisterGardenScreens() {
  using bw::ComponentRegistry;
  ComponentRegistry::Register<FlowerScript>("FlowerScript");
  ComponentRegistry::RegisterMethod<FlowerScript>("FlowerScript", "ClickItem", &FlowerScript::ClickItem);
  ComponentRegistry::Register<FlowerSpineScript>("FlowerSpineScript");
  ComponentRegistry::Register<FlowerPopAnimator>("FlowerPopAnimator");
  ComponentRegistry::Register<PalyerLayerScript>("PalyerLayerScript");
  ComponentRegistry::Register<SeedItemScript>("SeedItemScript");
  ComponentRegistry::Register<seedNodeScript>("seedNodeScript");
  ComponentRegistry::RegisterMethod<seedNodeScript>("seedNodeScript", "ShopBtnClick", &seedNodeScript::ShopBtnClick);
  ComponentRegistry::Register<UICanvasScript>("UICanvasScript");
  ComponentRegistry::Register<WinGrowFlower>("WinGrowFlower");
  // Comes after WinGrowFlower is registered, since the hub part adds test button methods under
  // that class name.
  RegisterGardenHubScreens();
  RegisterHarvestScreens();
}
