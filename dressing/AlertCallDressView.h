#pragma once
// The summon result: the piece (or, for a rank-5 flower, the item) a
// mature flower gave, with its name and a short line. A new piece becomes
// owned; a piece already owned is turned into its refund in coins or
// diamonds, counts towards the suit's guarantee and offers a summon again
// for a video. Also shows what a blind box gave.
//
// The garden opens it by name and then calls init with the plot; the blind
// box calls BlindBoxInit.
#include <memory>
#include <string>

#include "app/core/Message.h"
#include "app/ui/BaseAlert.h"
#include "dressing/SummonPlot.h"
#include "dressing/SummonRewards.h"
#include "engine/anim/Tween.h"

class ClothesVo;
class ItemVo;
namespace bw {
class CanvasGroup;
class Image;
class Text;
}  // namespace bw

class AlertCallDressView : public Kesto::UI::BaseAlert {
 public:
  SummonPlot fs;         // the plot of the last garden result
  bool hasPlot = false;  // a garden result was shown (a blind box has no plot)
  bool isOnce = true;    // after a new piece: the later button (true) or the now button
  bool isHave = false;   // the garden result shown is a duplicate

  // Children found by path when the screen opens.
  bw::CanvasGroup* Image = nullptr;
  bw::GameObject* FireworkPurpleCluster = nullptr;
  bw::Image* dressIcon = nullptr;
  bw::GameObject* titleBg = nullptr;
  bw::Text* titleText = nullptr;
  bw::GameObject* nowBtn = nullptr;
  bw::GameObject* shaohouBtn = nullptr;
  bw::GameObject* videoBtn = nullptr;
  bw::GameObject* otherTimeGo = nullptr;
  bw::GameObject* closeNode = nullptr;
  bw::GameObject* mask = nullptr;
  // Given by the template.
  bw::GameObject* callNewEquip = nullptr;
  bw::Text* desTxt = nullptr;
  bw::GameObject* repeatCall = nullptr;
  bw::Text* repeatCallText = nullptr;
  bw::Text* repeatCallText2 = nullptr;
  bw::Image* icon = nullptr;
  bw::GameObject* surprisNode = nullptr;
  GuaranteedBar guaranteed;

  void ReadTemplateFields(const bw::TemplateFields& fields) override;
  void WindowStart() override;
  // At tutorial step 1012 the close control does nothing.
  void ClickCloseBtn(bw::PointerEventData* data) override;

  // The result of a summon from plot `fs`. The flag is kept for the
  // callers' sake and changes nothing.
  void init(const SummonPlot& plot, bool bl);
  // The result of a blind-box draw; free is "free" for the day's free draw
  // (an interstitial first) and "" for one paid by video.
  void BlindBoxInit(const std::shared_ptr<ClothesVo>& cVo, const std::string& free);
  // The later button, where the tutorial's hand points at step 1012.
  bw::GameObject* GetNewBtn() const { return shaohouBtn; }

  // Buttons.
  void ToMainScene();
  void CloseClick();
  void OnvideoClick();
  void OnOtherTimeClick();
  void VideoCallBack(const Message& message);

  static constexpr const char* kTutorialPiece = "10103";

 protected:
  void OnDestroy() override;

 private:
  void RecordClothes(const std::shared_ptr<ClothesVo>& clothes);
  void RecordItem(const std::shared_ptr<ItemVo>& item);
  void Duplicate(const ClothesVo& clothes);
  void ShowOtherTime();
  void uiAnimation(std::shared_ptr<ClothesVo> clothes);
  void AnimationEnd(const std::shared_ptr<ClothesVo>& clothes);
  void SetTitle(const std::string& name);
  // Going on in the main scene (the screen itself has closed by then).
  static void ShowMainScene();
  static void backMainClick();
  void KillTweens();

  bw::Tween tween_;
  bw::Tween tween2_;
};
