#pragma once
// The guide overlay: dims the screen and lifts the buttons a guide points
// at above its dimmer, with a pulsing hand on the target. This is the part
// the level-up chain uses; the tutorial steps come with the tutorial.
#include <string>
#include <vector>

#include "app/ui/BaseAlert.h"
#include "engine/anim/Tween.h"

class AlertLoginGuid : public Kesto::UI::BaseAlert {
 public:
  // Sorting orders: lifted targets draw and take taps above the dimmer,
  // the hand above them.
  static constexpr int kLiftOrder = 30000;
  static constexpr int kHandOrder = 30001;

  bool isGuid = false;  // a target with the hand is lifted

  void WindowStart() override;

  // Lifts btn (earlier targets drop back) and shows the hand on it, at once
  // when bl is true, else after 500 ms (timer "guid3"); hides the bubble.
  void ShowGuideBtn(bw::GameObject* btn, bool bl);
  // The same with the hand at once at btn's position plus the offset, in
  // world units.
  void ShowGuideBtn(bw::GameObject* btn, float OffsetX, float OffsetY);
  // Ends the guide on btn: its sorting override goes off.
  void HideGuidBtn(bw::GameObject* btn);
  void HideHand();

  bw::GameObject* Hand() const { return hand_; }
  // The target the hand points at (the last lifted one), or null.
  bw::GameObject* Target() const;

 protected:
  void OnDestroy() override;

 private:
  void Lift(bw::GameObject* btn);
  void DropAll();
  void ShowHandAt(bw::GameObject* target, float offsetX, float offsetY);
  void ShowHandDelayed();
  void HideText();

  bw::GameObject* hand_ = nullptr;
  bw::GameObject* npcNode_ = nullptr;
  bw::GameObject* txtBg_ = nullptr;
  std::vector<bw::Weak<bw::GameObject>> lifted_;
  bw::Tween handTween_;
};
