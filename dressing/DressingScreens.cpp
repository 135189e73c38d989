#include "dressing/DressingScreens.h"

#include "engine/ui/ComponentRegistry.h"

void RegisterDressingScreens() {
  // Each screen class of the folder: ComponentRegistry::Register<T>("T").
}
