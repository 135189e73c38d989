#pragma once
// The way out of the start-up gate into the game: the services that start
// on the way and the scene change by tutorial step.
#include <string>

#include "engine/services/Properties.h"

class GateFlow {
 public:
  // Going on to the game, steps 1 to 3: attribution (setting
  // "attribution.app_key", channel "_default_"), the rewarded video, native
  // ad and interstitial placement loading, analytics (TAMgr::StartService:
  // automatic events, the account id made once, login, super properties).
  static void StartGameServices();
  // Closes every window and pop-up and changes scene: a player past the
  // first step (guid not 0) is put at step 1016 and goes to "MainScene",
  // any other to "GrowFlowersScene".
  static void EnterFromLoading();
  // After the first name: below step 1013 to "GrowFlowersScene" (with the
  // first-login time), otherwise to "MainScene" without touching the step.
  static void EnterAfterName();
  static void GoGrowFlowersScene();
  static void GoMainScene();

  // The marker "OpenAnim" (the opening comic was seen) and its kin.
  static bool HasGuideMarker(const std::string& marker);
  static void AddGuideMarker(const std::string& marker);  // in memory; saved with the next save
  // The local date and time now, as the analytics properties take it.
  static bw::LocalDateTime Now();
};
