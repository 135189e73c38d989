#include "garden/GardenScreens.h"

#include "engine/ui/ComponentRegistry.h"
#include "garden/GardenHubScreens.h"
#include "garden/WinGrowFlower.h"

void RegisterGardenScreens() {
  // Each screen class of the folder: ComponentRegistry::Register<T>("T").
  bw::ComponentRegistry::Register<WinGrowFlower>("WinGrowFlower");
  RegisterGardenHubScreens();
}
