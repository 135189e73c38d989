#pragma once
// What the garden asks of the tutorial's guide overlay ("AlertLoginGuid",
// which lives with the tutorial above the garden): start-up installs the
// overlay's steps here. A hook left empty does nothing. Reset for tests by
// bw::Resets::ResetAll.
#include <functional>

class GardenGuideHooks {
 public:
  // The overlay's next step (its Click).
  std::function<void()> click;
  // The hand on the harvest bubble (its isHand).
  std::function<void()> isHand;
  // The demonstration hand of the planting step stops (its RemoveTween).
  std::function<void()> removeTween;

  static const GardenGuideHooks& Current();
  static void Install(GardenGuideHooks hooks);

  // Whether the overlay is open.
  static bool Open();
  // The steps, each only while the overlay is open.
  static void Click();
  static void IsHand();
  static void RemoveTween();
};
