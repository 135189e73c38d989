#include "home/HomeScreens.h"

#include "engine/ui/ComponentRegistry.h"

void RegisterHomeScreens() {
  // Each screen class of the folder: ComponentRegistry::Register<T>("T").
}
