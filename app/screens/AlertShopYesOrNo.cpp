/*
 * Offers a video for diamonds and handles its outcome. OnSure only asks SDKMgr for the ad; the
 * payout arrives later as a VIDEO_OVER_UNPDATE message, which OnVideoOver turns into diamonds. The
 * listener is held from WindowStart to OnDestroy, so the prompt has to stay alive for the payout
 * to be credited.
 */
#include "app/screens/AlertShopYesOrNo.h"

#include "app/core/MessageCenter.h"
#include "app/services/AdMessageBodies.h"
#include "app/services/SDKMgr.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {
constexpr const char* kName = "AlertShopYesOrNo";
}

void AlertShopYesOrNo::WindowStart() {
  bw::GameObject* ui = gameObject();
  if (bw::GameObject* t = ui->Find("Bg/Text")) tipText = t->GetComponent<bw::Text>();
  if (bw::GameObject* b = ui->Find("Bg/Btn_Sure")) BtnSure = b->GetComponent<bw::Button>();
  if (bw::GameObject* b = ui->Find("Bg/Btn_Cancel")) BtnCancel = b->GetComponent<bw::Button>();
  if (tipText) tipText->SetText(m_Par);
  if (BtnSure) BtnSure->onClick.AddListener(this, &AlertShopYesOrNo::OnSure);
  if (BtnCancel) BtnCancel->onClick.AddListener(this, &AlertShopYesOrNo::OnCancel);
  MessageCenter::Instance().RigisterListener(MessageName::VIDEO_OVER_UNPDATE,
                                             {this, &AlertShopYesOrNo::OnVideoOver});
}

void AlertShopYesOrNo::OnSure() {
  PlayClickEffect();
  if (SDKMgr* sdk = SDKMgr::Ins()) sdk->ShowAd(AdKeys::ALERT_GET_DIAMONT, VIDEO_TYPE::UN_RESET, "");
}

void AlertShopYesOrNo::OnCancel() {
  m_RetStr = "2" + m_CheckStr;
  Core::Managers::UIMgr::g_Ins().CloseAlert(kName);
}

void AlertShopYesOrNo::OnVideoOver(const Message& msg) {
  const auto* body = msg.BodyAs<VideoRewardBody>();
  // The message is not specific to this prompt; videos with another key must not pay diamonds
  // here.
  if (!body || body->key != AdKeys::ALERT_GET_DIAMONT) return;
  PlayerDataUtil::UpdateDiamont(kVideoDiamonds, true);
  if (Core::Managers::UIMgr::g_Ins().IsExitsAlert(kName)) Core::Managers::UIMgr::g_Ins().CloseAlert(kName);
}

void AlertShopYesOrNo::OnDestroy() {
  // Names the same object and method as the registration, so the message centre is not left
  // calling a destroyed prompt.
  MessageCenter::Instance().RemoveListener(MessageName::VIDEO_OVER_UNPDATE, {this, &AlertShopYesOrNo::OnVideoOver});
  BaseAlert::OnDestroy();
}
