#include "app/GameSetup.h"

#include "app/GameEnter.h"
#include "challenge/ChallengeScreens.h"
#include "dressing/DressingScreens.h"
#include "garden/GardenScreens.h"
#include "home/HomeScreens.h"
#include "island/IslandScreens.h"
#include "progression/ProgressionScreens.h"

void InstallGame() {
  // In the order of the subsystems; each folder registers its own screens.
  GameEnter::AddStartupHook(RegisterDressingScreens);
  GameEnter::AddStartupHook(RegisterGardenScreens);
  GameEnter::AddStartupHook(RegisterIslandScreens);
  GameEnter::AddStartupHook(RegisterChallengeScreens);
  GameEnter::AddStartupHook(RegisterHomeScreens);
  GameEnter::AddStartupHook(RegisterProgressionScreens);
}
