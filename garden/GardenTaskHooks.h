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
  enum class Rookie : int { HARVEST_SEEDS = 1, SANDOFTIME = 7, ELF = 8, DICAMOND_CALL = 9, SAND_OF_TIME_LEVEL = 13 };

  // One step of progress of that rookie kind (reported with 0).
  std::function<void(Rookie)> rookieTask;
  // One step of progress of that kind with a value (the harvested seed).
  std::function<void(Rookie, int value)> rookieTaskValue;
  // The open guide overlay points its hand at that button.
  std::function<void(bw::GameObject* target)> guideHand;
  // The feature guide of that marker starts over the screen that asks for
  // it ("1070" the fairy, "2030" the sand of time); asked only while the
  // marker is not stored.
  std::function<void(const std::string& marker)> featureGuide;
  // The rookie chain's pointer ("AlertGuidTaskTips") at that button.
  std::function<void(bw::GameObject* target)> taskTips;

  static void Install(GardenTaskHooks hooks);
  static void RookieTask(Rookie kind);
  static void RookieTask(Rookie kind, int value);
  static void GuideHand(bw::GameObject* target);
  static void FeatureGuide(const std::string& marker);
  static void TaskTips(bw::GameObject* target);
};
