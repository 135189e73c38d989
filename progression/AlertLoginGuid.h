#pragma once
// The guide overlay: dims the screen, shows the guide with a speech bubble
// from the guide table, pulses a pointing hand over a target and lifts the
// targets of other screens above its dimmer so that exactly those take
// taps. It drives the first-run tutorial (steps 1001 to 1016 of the saved
// step, see TutorialSteps) and carries the hand of the level-up chain.
//
// Lifting gives a target a sorting canvas on the "UI" layer and a raycaster;
// the overlay remembers which of the two it added itself (and how a canvas
// that was already there sorted) and, when it drops a target, takes away
// only what it added and puts the rest back as it was.
#include <string>
#include <vector>

#include "app/ui/BaseAlert.h"
#include "engine/anim/Tween.h"
#include "engine/ui/PointerEvents.h"

class GuidVo;
namespace bw {
class Canvas;
class Text;
}  // namespace bw

class AlertLoginGuid : public Kesto::UI::BaseAlert {
 public:
  // Sorting orders standing for the sorting layers: the overlay itself
  // sorts below the layer "UI" (when opened with "open" its canvas sorts at
  // kOpenOrder, above the pop-ups opened after it); lifted targets and the
  // raised bubble are on "UI"; the hand above them.
  static constexpr int kOpenOrder = 29000;
  static constexpr int kUiLayer = 30000;
  static constexpr int kHandOrder = 30001;

  bool isClick = true;  // first-run tutorial: a tap on the overlay advances
  bool isGuid = false;  // a target with the hand is lifted; taps ignored

  void WindowStart() override;

  // Shows first-run step id (1001 to 1016).
  void UpdateGuid(int id);
  // The next step: hides the sparkle, step + 1, shows it.
  void Click();
  // The hand on the first plot's bubble when that plot is at harvest.
  void isHand();
  // The hand on the harvest pop-up's diamond summon button.
  void Hand();
  // The planting step's moving hand stops and hides (a seed is dragged).
  void RemoveTween();
  void HideHand();

  // Lifts btn (earlier targets drop back) and shows the hand on it, at once
  // when bl is true, else after 500 ms (timer "guid3"); hides the bubble.
  void ShowGuideBtn(bw::GameObject* btn, bool bl);
  // The same with the hand at once at btn's position plus the offset, in
  // world units.
  void ShowGuideBtn(bw::GameObject* btn, float OffsetX, float OffsetY);
  // Lifts btn, hides the bubble, the hand on it after 500 ms (timer "guid2").
  void MakeUpHand(bw::GameObject* btn);
  // Ends the guide on btn: its sorting override goes off.
  void HideGuidBtn(bw::GameObject* btn);
  // The overlay tap of the feature guides: ignored while a lifted button
  // holds the hand; at a guide's last text step it closes the overlay.
  void GongNengClick();
  // The makeup guide: step and marker "1080", the guide with the text of
  // step 1080.
  void MakeUpGuid();
  // At step 1039 only: step 1046, the first wardrobe cell's dye button
  // drops back below the dimmer, the hand goes and the text of 1039 shows.
  void ColorChallengeGuideFine();
  // The saved-outfit guide: step and marker "1060" (saved), the guide
  // character with that step's text; a tap closes it.
  void OutfitGuid();

  bw::GameObject* HandObject() const { return hand; }
  bw::GameObject* Sparkle() const { return sparkle; }
  bw::GameObject* Bubble() const { return npcNode; }
  // Whether the bubble shows (the guide and its text panel).
  bool BubbleShown() const;
  const std::string& BubbleText() const;
  // The target the hand points at (the last lifted one), or null.
  bw::GameObject* Target() const;
  // The objects lifted now, in lifting order.
  std::vector<bw::GameObject*> Lifted() const;
  // Whether go is lifted now (its canvas sorts on the "UI" layer).
  static bool IsLifted(const bw::GameObject* go);

 protected:
  void OnDestroy() override;

 private:
  // What lifting changed on one object, to be undone by dropping it.
  struct Lift {
    bw::Weak<bw::GameObject> go;
    bool addedCanvas = false;
    bool addedRaycaster = false;
    bool hadOverride = false;
    int hadOrder = 0;
  };

  // Drops every lifted object (when drop is set), then lifts each of next;
  // with bl, an object without a canvas lifts its parent's canvas too.
  void SetMaskAndBtnHiglight(bool drop, const std::vector<bw::GameObject*>& next, bool bl);
  void LiftOne(bw::GameObject* go, bool withRaycaster, std::vector<Lift>& into);
  static void DropOne(Lift& lift);
  void DropAll();
  void Guid1003(bw::GameObject* go);
  void Guid1008(bw::GameObject* go);
  void showHand(bw::GameObject* go);
  void showHandAt(bw::GameObject* go, float offsetX, float offsetY);
  void RaiseHand();
  void ShowGuidBtn();
  void ShowMakeUpHand();
  void ShowText(const GuidVo* guidVo);
  // A feature's one-shot guide: the tutorial step and its marker (saved),
  // then the step's text, taps going to GongNengClick.
  void FeatureGuide(int step);
  void HideText();
  void showParticle(bw::GameObject* go);
  void PlaceSparkleAtDressItem();
  void LiftFlowerSpine(bool on);
  void ClickNode(bw::GameObject* go, bw::PointerEventData* data);
  void OnOverlayTap(bw::GameObject* go, bw::PointerEventData* data);
  void EndTutorial();

  bw::GameObject* image = nullptr;  // "maskBg", the dimmer
  bw::GameObject* npcNode = nullptr;
  bw::GameObject* NPC = nullptr;
  bw::GameObject* TXT_BG = nullptr;
  bw::Text* des_txt = nullptr;
  bw::GameObject* hand = nullptr;
  bw::GameObject* sparkle = nullptr;  // "ItemSparkleSoftYellow"
  bw::Canvas* canvas = nullptr;
  std::vector<Lift> lastNodeList;
  std::vector<Lift> bubbleLift_;  // the bubble raised above pop-ups
  std::vector<Lift> spineLift_;   // the flower on the "UI" layer (1010)
  bool featureTaps_ = false;      // taps go to GongNengClick
  bw::Tween tweener;
  bw::Tween sparkleTween_;
};
