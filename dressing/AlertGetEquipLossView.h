#pragma once
// The failed summon: the flower is gone without a piece, the suit's
// guarantee counter goes up (and may give a piece), materials may drop, and
// a video summons again, then always with a result.
#include "app/core/Message.h"
#include "app/ui/BaseAlert.h"
#include "dressing/SummonPlot.h"
#include "dressing/SummonRewards.h"
#include "engine/anim/Tween.h"

namespace bw {
class CanvasGroup;
}

class AlertGetEquipLossView : public Kesto::UI::BaseAlert {
 public:
  SummonPlot fs;
  bool hasPlot = false;

  bw::CanvasGroup* Imagebg = nullptr;
  bw::GameObject* FireworkPurpleCluster = nullptr;
  bw::GameObject* node = nullptr;
  bw::GameObject* mask = nullptr;
  bw::GameObject* jixuBtn = nullptr;
  GuaranteedBar guaranteed;

  void ReadTemplateFields(const bw::TemplateFields& fields) override;
  void WindowStart() override;
  void init(const SummonPlot& plot);

  // Buttons (bound by the template): a video to summon again; go on
  // growing flowers.
  void VoideClick();
  void CultivationClick();
  void VideoCallBack(const Message& message);

 protected:
  void OnDestroy() override;

 private:
  void ShowNode();
  void ShowBtn();
  bw::Tween tween_;
};
