#pragma once
// What screens offer to the guide overlay by name: the buttons a guide hand
// may point at ("WinTop/ChallengeBtn") and the small steps a guide asks of
// a screen ("WinGrowFlower/HideSeedNodeTween"). A screen sets its entries
// when it starts; an entry dies with the object that offered it.
//
// Names in use: "WinTop/ChallengeBtn", "WinTop/IsLanderBtn",
// "WinTop/BtnLittleFairy", "WinTop/NoticeNode", "WinGrowFlower/ChangeBtn";
// steps "WinGrowFlower/HideSeedNodeTween", "WinTop/UpdateLevel".
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"

class GuideTargets {
 public:
  static void SetObject(const std::string& name, bw::GameObject* object);
  // The object, or null when none was offered or it is gone.
  static bw::GameObject* Object(const std::string& name);
  static void SetStep(const std::string& name, bw::Delegate<> step);
  // Runs the step; false when none was offered or its owner is gone.
  static bool Run(const std::string& name);
};
