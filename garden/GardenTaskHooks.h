#pragma once
// What the garden's hub, sand of time and fairy report to the rookie tasks
// and ask of the feature guides, both of which live above the garden:
// start-up installs them (app/GameSetup.cpp). A hook left empty does
// nothing. Reset for tests by bw::Resets::ResetAll.
#include <functional>
#include <string>

namespace bw {
class GameObject;
}

class GardenTaskHooks {
 public:
  // The rookie task kinds the garden reports (numbers as the rookie chain
  // has them).
  enum class Rookie : int { SANDOFTIME = 7, ELF = 8, SAND_OF_TIME_LEVEL = 13 };

  // One step of progress of that rookie kind (reported with 0).
  std::function<void(Rookie)> rookieTask;
  // The feature guide of that marker starts over the screen that asks for
  // it ("1070" the fairy, "2030" the sand of time); asked only while the
  // marker is not stored.
  std::function<void(const std::string& marker)> featureGuide;
  // The rookie chain's pointer ("AlertGuidTaskTips") at that button.
  std::function<void(bw::GameObject* target)> taskTips;

  static void Install(GardenTaskHooks hooks);
  static void RookieTask(Rookie kind);
  static void FeatureGuide(const std::string& marker);
  static void TaskTips(bw::GameObject* target);
};
