#include "garden/GardenScreens.h"

#include "engine/ui/ComponentRegistry.h"

void RegisterGardenScreens() {
  // Each screen class of the folder: ComponentRegistry::Register<T>("T").
}
