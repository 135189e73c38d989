#include "progression/ProgressionScreens.h"

#include "engine/ui/ComponentRegistry.h"

void RegisterProgressionScreens() {
  // Each screen class of the folder: ComponentRegistry::Register<T>("T").
}
