#pragma once
// What the wardrobe, makeup and summon screens call in the folders above
// them: the garden's flower pots, the home's challenge reminder, the rookie
// tasks and the guide overlay of progression. The composition root
// (app/GameSetup.cpp) installs them at start-up; a hook left empty does
// nothing (a pot hook left empty gives no pot, so nothing drops). Reset for
// tests by bw::Resets::ResetAll.
#include <functional>
#include <memory>

class FlowerPotVo;

class DressingHooks {
 public:
  // The flower-pot record of the plot with that land key, at the pot's
  // level; null when there is none.
  std::function<std::shared_ptr<FlowerPotVo>(int landKey)> flowerPot;
  // Whether the player can take on the next magazine level now.
  std::function<bool()> challengeLevelReady;
  // One step of rookie-task progress of that kind (RookieMgr's numbering).
  std::function<void(int type, int value)> rookieTask;
  // The open guide overlay: one tap on it (the step goes up by one); show
  // step n; hide the hand; start the makeup guide; end the colour
  // challenge's guide on the dye button.
  std::function<void()> guideClick;
  std::function<void(int step)> guideUpdate;
  std::function<void()> guideHideHand;
  std::function<void()> makeUpGuide;
  std::function<void()> colorChallengeGuideFine;
  // Start the saved-outfit guide on the open overlay.
  std::function<void()> outfitGuide;

  static const DressingHooks& Current();
  static void Install(DressingHooks hooks);
};
