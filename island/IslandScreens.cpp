#include "island/IslandScreens.h"

#include "engine/ui/ComponentRegistry.h"
#include "island/WinIslanderView.h"

void RegisterIslandScreens() {
  // Each screen class of the folder: ComponentRegistry::Register<T>("T").
  bw::ComponentRegistry::Register<WinIslanderView>("WinIslanderView");
}
