#include "challenge/ChallengeScreens.h"

#include "challenge/WinChallengeLevel.h"
#include "engine/ui/ComponentRegistry.h"

void RegisterChallengeScreens() {
  // Each screen class of the folder: ComponentRegistry::Register<T>("T").
  bw::ComponentRegistry::Register<WinChallengeLevel>("WinChallengeLevel");
}
