#include "island/IslandScreens.h"

#include "engine/ui/ComponentRegistry.h"

void RegisterIslandScreens() {
  // Each screen class of the folder: ComponentRegistry::Register<T>("T").
}
