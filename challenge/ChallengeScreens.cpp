#include "challenge/ChallengeScreens.h"

#include "engine/ui/ComponentRegistry.h"

void RegisterChallengeScreens() {
  // Each screen class of the folder: ComponentRegistry::Register<T>("T").
}
