#pragma once
// Where the first-run tutorial finds its targets on the open screens: the
// garden window's sow button, first plot, its stage bubble and flower, the
// first seed cell; the plot detail's collect button; the summon screen's
// "later" button; the harvest pop-up's diamond button; the main window's
// wardrobe panel and its first clothes cell. Each look-up tests that its
// screen is open and answers null otherwise. Tests may put stand-ins in
// place (Override); a world reset brings the real look-ups back.
#include <functional>

#include "engine/core/GameObject.h"

class TutorialTargets {
 public:
  enum class Name {
    SowBtn,
    Plot,
    SeedCell,
    Bubble,
    FlowerSpine,
    CollectBtn,
    SummonNewBtn,
    DiamondBtn,
    DressUpObj,
    DressItem,
  };
  using Finder = std::function<bw::GameObject*(Name)>;

  static bw::GameObject* Find(Name name);
  // Whether the first plot waits for its harvest.
  static bool PlotAtHarvest();
  static void Override(Finder finder, std::function<bool()> plotAtHarvest);
};
