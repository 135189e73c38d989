/*
 * Shows the level of the sand of time and its stored extra time, and lets the player raise the
 * level for coins or add time by watching a video. SandOfTimeMgr holds the level and the time and
 * the screen keeps no copy, so after a change the handlers call ShowLevel and ShowBar to read them
 * again. A refill takes three steps: AddTimeClick opens a preview layer, VideoClick starts the ad,
 * and OnVideoOver adds the time when the reward message arrives. The table counts in minutes and
 * videoTime in seconds, hence the factors of 60.
 */
#include "garden/AlertSandOfTime.h"

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/core/Utils.h"
#include "app/services/AdMessageBodies.h"
#include "app/services/SDKMgr.h"
#include "app/services/TAMgr.h"
#include "app/ui/ScreenParts.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/TimemachineVo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "garden/GardenTaskHooks.h"
#include "garden/SandOfTimeMgr.h"

using ScreenParts::Child;
using ScreenParts::SetActive;
using ScreenParts::Wire;

namespace {

Core::Managers::UIMgr& Ui() { return Core::Managers::UIMgr::g_Ins(); }

// Checks that the hint is open before closing it, so it can be called whether or not the rookie
// chain ever showed one.
void CloseGuideTaskTips() {
  if (Ui().IsExitsAlert("AlertGuidTaskTips")) Ui().CloseAlert("AlertGuidTaskTips");
}

}  // namespace

// videoTime is in seconds, the other two in minutes. The division drops a started minute: with
// room for 60 minutes, 30 per video and 1859 seconds stored, 1859 / 60 is 30 and 60 - 30 still
// leaves room for 30. An empty budget passes whatever the table says.
bool AlertSandOfTime::CanAddTime(int videoTime, int extretimeMinutes, int addTimeMinutes) {
  return videoTime <= 0 || extretimeMinutes - videoTime / 60 >= addTimeMinutes;
}

void AlertSandOfTime::WindowStart() {
  MessageCenter::Instance().RigisterListener(MessageName::VIDEO_OVER_UNPDATE, {this, &AlertSandOfTime::OnVideoOver});
  listening_ = true;
  bw::GameObject* ui = gameObject();
  level_txt = Child<bw::Text>(ui, "viewLayer/level_txt");
  Scrollbar = Child<bw::Scrollbar>(ui, "viewLayer/Scrollbar");
  Amount_txt = Child<bw::Text>(ui, "viewLayer/Scrollbar/Amount_txt");
  Handle = ui->Find("viewLayer/Scrollbar/Handle");
  des_txt = Child<bw::Text>(ui, "viewLayer/des_txt");
  upBtn = ui->Find("viewLayer/Button");
  upBtnText = Child<bw::Text>(ui, "viewLayer/Button/Text");
  addTimeBtn = ui->Find("viewLayer/addTimeBtn");
  videoLayer = ui->Find("videoLayer");
  levelTxt = Child<bw::Text>(ui, "videoLayer/levelTxt");
  words_txt = Child<bw::Text>(ui, "videoLayer/words_txt");
  FireFliesYellowBig = ui->Find("FireFliesYellowBig");

  Wire(upBtn, this, &AlertSandOfTime::UpLevelClick);
  Wire(addTimeBtn, this, &AlertSandOfTime::AddTimeClick);
  Wire(ui->Find("videoLayer/videoBtn"), this, &AlertSandOfTime::VideoClick);
  Wire(ui->Find("videoLayer/noBtn"), this, &AlertSandOfTime::HideVideoLayer);
  Wire(ui->Find("videoLayer/closeImg"), this, &AlertSandOfTime::HideVideoLayer);

  // Runs before ShowLevel and ShowBar, so that both draw the manager's state as this call leaves
  // it.
  if (SandOfTimeMgr* m = SandOfTimeMgr::Instance()) m->UserTimeMachine();
  ShowLevel();
  ShowBar();
  if (!PlayerDataUtil::IsGuid("2030")) GardenTaskHooks::FeatureGuide("2030");
  // The hint points at the level-up button; UpLevelClick and OnDestroy take it down again.
  if (m_Par == "rookie") GardenTaskHooks::TaskTips(upBtn);
  TAMgr::Instance().Track("show_button",
                          {{"ad_type", std::string("rewardVideo")}, {"view_reason", std::string("时之砂")}});
}

void AlertSandOfTime::OnDestroy() {
  // The flag is set in WindowStart, so a screen destroyed before that has no listener to remove.
  if (listening_)
    MessageCenter::Instance().RemoveListener(MessageName::VIDEO_OVER_UNPDATE, {this, &AlertSandOfTime::OnVideoOver});
  CloseGuideTaskTips();
  BaseAlert::OnDestroy();
}

// A missing table row is shown like the last level: the full-level text and no button. The price
// comes from the row of the current level, the same row UpLevelClick charges.
void AlertSandOfTime::ShowLevel() {
  SandOfTimeMgr* m = SandOfTimeMgr::Instance();
  if (!m) return;
  if (level_txt) level_txt->SetText("Lv." + std::to_string(m->level));
  auto row = SandOfTimeMgr::Row(m->level);
  if (row && SandOfTimeMgr::HasNext(m->level)) {
    if (des_txt) des_txt->SetText(row->words);
    if (upBtn) upBtn->SetActive(true);
    if (upBtnText) upBtnText->SetText(std::to_string(row->coins));
  } else {
    if (des_txt) des_txt->SetText("已满级");
    if (upBtn) upBtn->SetActive(false);
  }
}

void AlertSandOfTime::ShowBar() {
  SandOfTimeMgr* m = SandOfTimeMgr::Instance();
  if (!m) return;
  auto row = SandOfTimeMgr::Row(m->level);
  // Without a row the capacity is 0, which the test below turns into an empty bar instead of a
  // division by zero.
  const int capacity = row ? row->extretime * 60 : 0;
  if (Amount_txt) Amount_txt->SetText("额外时间：" + Utils::ConversionTimeMinute(m->videoTime));
  if (Scrollbar) {
    // The bar is drawn by the length of the scrollbar's handle, not by its position: the value
    // stays at 0 and the size is the filled share. With 900 seconds stored and 30 minutes of room
    // it is 900 / 1800, or 0.5.
    Scrollbar->SetValueWithoutNotify(0);
    Scrollbar->SetSize(capacity > 0 ? static_cast<float>(m->videoTime) / capacity : 0);
  }
  // Hidden at zero, so that an empty budget leaves no piece of the handle visible.
  if (Handle) Handle->SetActive(m->videoTime > 0);
  if (addTimeBtn) addTimeBtn->SetActive(row && CanAddTime(m->videoTime, row->extretime, row->addTime));
}

// The glow is switched off while the video layer or the coin question is up, and on again when the
// player comes back to the main layer.
void AlertSandOfTime::Particles(bool on) {
  if (FireFliesYellowBig) FireFliesYellowBig->SetActive(on);
}

void AlertSandOfTime::UpLevelClick() {
  PlayClickEffect();
  SandOfTimeMgr* m = SandOfTimeMgr::Instance();
  // Fetched before UpLevel, so the price is that of the level being left. The last level is kept
  // out by ShowLevel, which hides the button there.
  auto row = m ? SandOfTimeMgr::Row(m->level) : nullptr;
  if (!row) return;
  if (PlayerDataUtil::Coins() < row->coins) {
    Particles(false);
    Ui().ShowAlert("AlertYesOrNo", "金币不足，是否前往商店？", AlertCallBack(this, &AlertSandOfTime::OnCoinsAnswer));
  } else {
    PlayerDataUtil::UpdateCoins(row->coins, false);
    m->UpLevel();
    ShowLevel();
    ShowBar();
    Ui().ShowTips("TipsTipView", "时之砂升级成功！");
    TAMgr::Instance().Track("timemachine_up", {{"timemachine_up", int64_t{1}}});
  }
  CloseGuideTaskTips();
}

// Every answer but "1", a missing one included, brings the glow back; on the way to the shop it
// stays off.
void AlertSandOfTime::OnCoinsAnswer(const std::optional<std::string>& answer) {
  if (answer && *answer == "1") {
    Ui().ShowAlert("AlertShopView", "currency");
    return;
  }
  Particles(true);
}

void AlertSandOfTime::AddTimeClick() {
  PlayClickEffect();
  SandOfTimeMgr* m = SandOfTimeMgr::Instance();
  auto row = m ? SandOfTimeMgr::Row(m->level) : nullptr;
  if (!row) return;
  if (videoLayer) videoLayer->SetActive(true);
  Particles(false);
  if (levelTxt) levelTxt->SetText("看视频可增加时长：" + Utils::ConversionTimeMinute(row->addTime * 60));
  // A preview of the total after the video: with 600 seconds stored and 30 minutes per video it
  // shows 600 + 1800 = 2400 seconds. Nothing is added yet.
  if (words_txt) words_txt->SetText("增加后剩余时长：" + Utils::ConversionTimeMinute(m->videoTime + row->addTime * 60));
}

void AlertSandOfTime::VideoClick() {
  PlayClickEffect();
  if (SDKMgr* sdk = SDKMgr::Ins()) sdk->ShowAd(AdKeys::SAND_OF_TIME, VIDEO_TYPE::UN_RESET, "");
  TAMgr::Instance().Track("click_button", {{"ad_type", std::string("rewardVideo")},
                                           {"view_reason", std::string("时之砂获取免费时间")}});
}

void AlertSandOfTime::HideVideoLayer() {
  PlayClickEffect();
  if (videoLayer) videoLayer->SetActive(false);
  Particles(true);
}

void AlertSandOfTime::OnVideoOver(const Message& msg) {
  const auto* body = msg.BodyAs<VideoRewardBody>();
  // The message is shared by the game's reward videos, so the key picks out those for the sand of
  // time.
  if (!body || body->key != AdKeys::SAND_OF_TIME) return;
  // The refill pop-up, when it is the one that asked, adds the time itself.
  if (Ui().IsExitsAlert("AlertSandOfTimeYes")) return;
  SandOfTimeMgr* m = SandOfTimeMgr::Instance();
  // The row is looked up again here, so the minutes are those of the level at the time of the
  // reward, not of the click that started the ad.
  auto row = m ? SandOfTimeMgr::Row(m->level) : nullptr;
  if (videoLayer) videoLayer->SetActive(false);
  Particles(true);
  if (m && row) m->AddVideoTime(row->addTime * 60);
  // Drawn after the time is added, which also decides anew whether the add-time button still fits
  // the budget.
  ShowBar();
  Ui().ShowTips("TipsTipView", "已补充时长！");
}
