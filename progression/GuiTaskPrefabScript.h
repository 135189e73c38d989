#pragma once
// One rookie-task row (the HUD's "rookieTask"): the task text with its
// progress ("Text"), the reward ("rewardTxt"), the claim button once the
// task is done ("getRewardBtn"), otherwise the go button ("GoBtn").
#include "app/hud/HudWidgets.h"
#include "data/tables/RookieTaskVo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace bw {
class Button;
class Text;
}  // namespace bw

class GuiTaskPrefabScript : public bw::Component, public HudRookieRow {
 public:
  bw::Weak<bw::Text> Text;
  bw::Weak<bw::Text> rewardTxt;
  bw::Weak<bw::Button> getRewardBtn;
  bw::Weak<bw::Button> GoBtn;
  RookieTaskVo task;

  void init(const RookieTaskVo& vo) override;
  bw::GameObject* getBtn() const;

  void onGetRewardClick();
  void onGoBtnClick();

 protected:
  void Awake() override;
};
