/*
 * Runs one dialog in two modes, chosen by the parameter that WindowStart splits. In the confirm
 * mode the buttons store an answer in m_RetStr and close the dialog. In the refill mode the button
 * starts a video and the dialog stays open until OnVideoOver adds the time, closes it and sends
 * SAND_OVER_UPDATE_TIME. AlertSproutTingView listens for that message and spends the new budget at
 * once.
 */
#include "garden/AlertSandOfTimeYes.h"

#include <cstdlib>

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/core/Utils.h"
#include "app/services/AdMessageBodies.h"
#include "app/services/SDKMgr.h"
#include "app/ui/ScreenParts.h"
#include "app/ui/UIMgr.h"
#include "data/tables/TimemachineVo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "garden/SandOfTimeMgr.h"

using ScreenParts::Child;
using ScreenParts::SetActive;
using ScreenParts::Wire;

namespace {


// Converts the current level's minutes to seconds, or gives 0 without a manager or a row. The
// preview and the reward both use it.
int AddSeconds() {
  SandOfTimeMgr* m = SandOfTimeMgr::Instance();
  auto row = m ? SandOfTimeMgr::Row(m->level) : nullptr;
  return row ? row->addTime * 60 : 0;
}

}  // namespace

// A negative value is possible when the speed-up costs more than the budget: 100 - 250 gives -150,
// which shows as the red zero.
std::string AlertSandOfTimeYes::RemainingLine(int left) {
  if (left > 0) return "消耗后剩余时间：" + Utils::ConversionTimeMinute(left);
  return "消耗后剩余时间：<color=#FF0000FF>" + Utils::ConversionTimeMinute(0) + "</color>";
}

void AlertSandOfTimeYes::WindowStart() {
  bw::GameObject* ui = gameObject();
  title_txt = Child<bw::Text>(ui, "Bg/title_txt");
  Text_1 = Child<bw::Text>(ui, "Bg/Text_1");
  Text_2 = Child<bw::Text>(ui, "Bg/Text_2");
  Btn_Sure = ui->Find("Bg/Btn_Sure");
  Btn_Cancel = ui->Find("Bg/Btn_Cancel");
  Btn_addTime = ui->Find("Bg/Btn_addTime");
  noShow = ui->Find("Bg/noShow");
  Wire(Btn_Sure, this, &AlertSandOfTimeYes::SureClick);
  Wire(Btn_Cancel, this, &AlertSandOfTimeYes::CancelClick);
  Wire(Btn_addTime, this, &AlertSandOfTimeYes::AddTimeClick);
  Wire(noShow, this, &AlertSandOfTimeYes::NoShowClick);

  // "InsufficientTime,90" splits at position 16 into that mode and 90 seconds. Without a comma the
  // whole string is the mode and the seconds are 0.
  const size_t comma = m_Par.find(',');
  mode = m_Par.substr(0, comma);
  seconds = comma == std::string::npos ? 0 : std::atoi(m_Par.c_str() + comma + 1);

  SandOfTimeMgr* m = SandOfTimeMgr::Instance();
  const int videoTime = m ? m->videoTime : 0;
  if (mode == kInsufficient) {
    SetActive(noShow, false);
    SetActive(Btn_Sure, false);
    SetActive(Btn_addTime, true);
    if (title_txt) title_txt->SetText("补充时长");
    if (Text_1) Text_1->SetText("看视频可增加时长：" + Utils::ConversionTimeMinute(AddSeconds()));
    if (Text_2) Text_2->SetText("增加后剩余时长：" + Utils::ConversionTimeMinute(videoTime + AddSeconds()));
    MessageCenter::Instance().RigisterListener(MessageName::VIDEO_OVER_UNPDATE,
                                               {this, &AlertSandOfTimeYes::OnVideoOver});
    // Registered in the refill mode alone, so OnDestroy needs the flag to know whether there is a
    // listener to remove.
    listening_ = true;
    return;
  }
  SetActive(noShow, true);
  SetActive(Btn_Sure, true);
  SetActive(Btn_addTime, false);
  if (title_txt) title_txt->SetText("时之砂加速");
  if (Text_1) Text_1->SetText("本次消耗时间：" + Utils::ConversionTimeMinute(seconds));
  const int budget = m ? m->freeTime + m->videoTime : 0;
  // The cost is taken from the free and the video seconds together, as in
  // AlertSproutTingView::videoClick.
  if (Text_2) Text_2->SetText(RemainingLine(budget - seconds));
}

void AlertSandOfTimeYes::OnDestroy() {
  if (listening_)
    MessageCenter::Instance().RemoveListener(MessageName::VIDEO_OVER_UNPDATE, {this, &AlertSandOfTimeYes::OnVideoOver});
  BaseAlert::OnDestroy();
}

void AlertSandOfTimeYes::SureClick() {
  PlayClickEffect();
  // Stored before the close, so that the answer is in place when the dialog goes.
  m_RetStr = "1";
  Core::Managers::UIMgr::g_Ins().CloseAlert(kName);
}

void AlertSandOfTimeYes::CancelClick() {
  PlayClickEffect();
  m_RetStr = "2";
  Core::Managers::UIMgr::g_Ins().CloseAlert(kName);
}

// Turns the question off through the manager and closes; unlike the two buttons above, it stores
// no answer of its own.
void AlertSandOfTimeYes::NoShowClick() {
  PlayClickEffect();
  if (SandOfTimeMgr* m = SandOfTimeMgr::Instance()) m->IsShow(false);
  Core::Managers::UIMgr::g_Ins().CloseAlert(kName);
}

void AlertSandOfTimeYes::AddTimeClick() {
  PlayClickEffect();
  // Set when the ad starts, not when it pays. AlertSproutTingView::TimeCallback ignores this
  // result, since the spending follows from the message OnVideoOver sends.
  m_RetStr = kInsufficient;
  if (SDKMgr* sdk = SDKMgr::Ins()) sdk->ShowAd(AdKeys::SAND_OF_TIME, VIDEO_TYPE::UN_RESET, "");
}

void AlertSandOfTimeYes::OnVideoOver(const Message& msg) {
  const auto* body = msg.BodyAs<VideoRewardBody>();
  if (!body || body->key != AdKeys::SAND_OF_TIME) return;
  auto& ui = Core::Managers::UIMgr::g_Ins();
  if (!ui.IsExitsAlert(kName)) return;
  // The time must be added before the message below goes out: its listener reads the budget at
  // once, and an empty one would make it open this dialog again.
  if (SandOfTimeMgr* m = SandOfTimeMgr::Instance()) m->AddVideoTime(AddSeconds());
  ui.CloseAlert(kName);
  MessageCenter::Instance().SendMessage(MessageName::SAND_OVER_UPDATE_TIME);
}
