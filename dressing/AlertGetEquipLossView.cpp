/*
 * Plays the failed summon as a timed sequence but settles its results at once. WindowStart has to
 * run before init, since it finds the children that init hides and shows. The fade leads by timer
 * to ShowNode and from there to ShowBtn, while the flower reset, the guarantee step and the
 * material drops run inside init without waiting for them. The plot kept in fs is what a later
 * video reward hands on to AlertCallDressView.
 */
#include "dressing/AlertGetEquipLossView.h"

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/core/PureSingleton.h"
#include "app/core/TimerManager.h"
#include "app/core/Utils.h"
#include "app/services/AdMessageBodies.h"
#include "app/services/SDKMgr.h"
#include "app/ui/UIMgr.h"
#include "data/tables/JsonDic.h"
#include "data/tables/SeedVo.h"
#include "data/tables/SuitVo.h"
#include "dressing/AlertCallDressView.h"
#include "dressing/DressingHooks.h"
#include "dressing/DressingUi.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplate.h"

namespace {
using Core::Managers::UIMgr;
TimerManager& Timers() { return PureSingleton<TimerManager>::instance(); }
}  // namespace

void AlertGetEquipLossView::ReadTemplateFields(const bw::TemplateFields& fields) {
  BaseAlert::ReadTemplateFields(fields);
  guaranteed.GuaranteedObj = fields.GetObject("GuaranteedObj");
  guaranteed.GuaranteedText = fields.GetComponentRef<bw::Text>("GuaranteedText");
  guaranteed.GuaranteedSlider = fields.GetComponentRef<bw::Slider>("GuaranteedSlider");
}

void AlertGetEquipLossView::WindowStart() {
  bw::GameObject* root = gameObject();
  bw::GameObject* bg = root->Find("Imagebg");
  Imagebg = bg ? bg->GetComponent<bw::CanvasGroup>() : nullptr;
  FireworkPurpleCluster = root->Find("Imagebg/FireworkPurpleCluster");
  node = root->Find("Imagebg/node");
  mask = root->Find("mask");
  jixuBtn = node ? node->Find("jixuBtn") : nullptr;
  MessageCenter::Instance().RigisterListener(MessageName::VIDEO_OVER_UNPDATE, {this, &AlertGetEquipLossView::VideoCallBack});
  DressingUi::SetActive(jixuBtn, false);
}

void AlertGetEquipLossView::OnDestroy() {
  MessageCenter::Instance().RemoveListener(MessageName::VIDEO_OVER_UNPDATE, {this, &AlertGetEquipLossView::VideoCallBack});
  // Both timers and the fade call back into this object, so they are stopped before it goes.
  Timers().clearTimer("showNode");
  Timers().clearTimer("showBtn");
  tween_.Kill();
  BaseAlert::OnDestroy();
}

void AlertGetEquipLossView::init(const SummonPlot& plot) {
  fs = plot;
  hasPlot = true;
  // The mask stays up until ShowNode takes it down together with showing the node.
  DressingUi::SetActive(mask, true);
  DressingUi::SetActive(FireworkPurpleCluster, false);
  DressingUi::SetActive(node, false);
  tween_.Kill();
  if (Imagebg) {
    Imagebg->SetAlpha(0);
    tween_ = bw::UiTweens::Fade(Imagebg, 1, 0.5f).OnComplete([this] {
      DressingUi::SetActive(FireworkPurpleCluster, true);
      Timers().doOnce("showNode", 500, Handler(this, &AlertGetEquipLossView::ShowNode));
    });
  } else {
    // With no canvas group there is no fade to wait for; without this call the node would stay
    // hidden and the mask up.
    ShowNode();
  }
  MessageCenter::Instance().SendMessage(MessageName::RESET_FLOWER, fs.id);
  auto seed = Utils::SeedData(fs.seedId);
  // A missing seed or suit costs only the guarantee step; the drops below still run. clothesID is
  // text, and atoi gives 0 when it does not begin with a number.
  if (!seed) {
    bw::Log::Error("AlertGetEquipLossView: no seed \"", fs.seedId, "\" for plot ", fs.id);
  } else if (auto suit = JsonDic::dicSuit.Get(std::atoi(seed->clothesID.c_str()))) {
    SummonRewards::GuaranteeStep(*suit, guaranteed, this);
  } else {
    bw::Log::Error("AlertGetEquipLossView: seed ", seed->id, " names no suit ", seed->clothesID);
    guaranteed.Hide();
  }
  const auto& pot = DressingHooks::Current().flowerPot;
  // The hook may be unset, and the pot is then null. potVo keeps the pot alive while MaterialDrops
  // works on the raw pointer.
  auto potVo = pot ? pot(std::atoi(fs.landKey.c_str())) : nullptr;
  SummonRewards::MaterialDrops(potVo.get(), fs.seedId);
}

void AlertGetEquipLossView::ShowNode() {
  DressingUi::SetActive(node, true);
  DressingUi::SetActive(mask, false);
  Timers().doOnce("showBtn", 2000, Handler(this, &AlertGetEquipLossView::ShowBtn));
}

void AlertGetEquipLossView::ShowBtn() { DressingUi::SetActive(jixuBtn, true); }

void AlertGetEquipLossView::VoideClick() {
  PlayClickEffect();
  if (SDKMgr* sdk = SDKMgr::Ins()) sdk->ShowAd(AdKeys::RESUMMON, VIDEO_TYPE::UN_RESET, "");
}

void AlertGetEquipLossView::CultivationClick() {
  PlayClickEffect();
  UIMgr::g_Ins().CloseAlert(m_WinName);
}

void AlertGetEquipLossView::VideoCallBack(const Message& message) {
  const auto* body = message.BodyAs<VideoRewardBody>();
  // A body of another type or with another ad's key is passed over, as is a reward that comes
  // before init has set a plot.
  if (!body || body->key != AdKeys::RESUMMON || !hasPlot) return;
  // Copied first because closing the alert may destroy this object and fs with it; from then on
  // only locals are used.
  const SummonPlot plot = fs;
  auto& ui = UIMgr::g_Ins();
  ui.CloseAlert(m_WinName);
  ui.ShowAlert("AlertCallDressView");
  if (bw::GameObject* go = ui.GetAlertComponentByName("AlertCallDressView"))
    if (auto* view = go->GetComponent<AlertCallDressView>()) view->init(plot, true);
}
