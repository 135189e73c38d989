#include "progression/AlertLoginGuid.h"

#include "app/core/PureSingleton.h"
#include "app/core/TimerManager.h"
#include "app/core/Utils.h"
#include "data/player/PlayerDataUtil.h"
#include "progression/LevelUpChain.h"
#include "engine/anim/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void AlertLoginGuid::WindowStart() {
  hand_ = gameObject()->Find("hand");
  npcNode_ = gameObject()->Find("maskBg/npcNode");
  txtBg_ = npcNode_ ? npcNode_->Find("TXT_BG") : nullptr;
  if (hand_) {
    auto* canvas = hand_->GetComponent<bw::Canvas>();
    if (!canvas) canvas = hand_->AddComponent<bw::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kHandOrder);
    hand_->SetActive(false);
  }
}

void AlertLoginGuid::OnDestroy() {
  PureSingleton<TimerManager>::instance().clearTimer("guid3");
  DropAll();
  LevelUpChain::GuideClosed();
  BaseAlert::OnDestroy();
}

bw::GameObject* AlertLoginGuid::Target() const { return lifted_.empty() ? nullptr : lifted_.back().Get(); }

void AlertLoginGuid::Lift(bw::GameObject* btn) {
  DropAll();
  lifted_.clear();
  if (!btn) return;
  auto* canvas = btn->GetComponent<bw::Canvas>();
  if (!canvas) canvas = btn->AddComponent<bw::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kLiftOrder);
  if (!btn->GetComponent<bw::GraphicRaycaster>()) btn->AddComponent<bw::GraphicRaycaster>();
  lifted_.push_back(btn);
}

void AlertLoginGuid::DropAll() {
  for (auto& w : lifted_)
    if (bw::GameObject* go = w.Get())
      if (auto* c = go->GetComponent<bw::Canvas>()) c->SetOverrideSorting(false);
}

void AlertLoginGuid::HideText() {
  if (npcNode_) npcNode_->SetActive(false);
  if (txtBg_) txtBg_->SetActive(false);
}

void AlertLoginGuid::ShowGuideBtn(bw::GameObject* btn, bool bl) {
  isGuid = true;
  Lift(btn);
  HideText();
  if (bl) {
    ShowHandAt(btn, 0.5f, -0.5f);
  } else {
    PureSingleton<TimerManager>::instance().doOnce("guid3", 500, Handler(this, &AlertLoginGuid::ShowHandDelayed));
  }
}

void AlertLoginGuid::ShowGuideBtn(bw::GameObject* btn, float OffsetX, float OffsetY) {
  isGuid = true;
  Lift(btn);
  HideText();
  ShowHandAt(btn, OffsetX, OffsetY);
}

void AlertLoginGuid::ShowHandDelayed() { ShowHandAt(Target(), 0.5f, -0.5f); }

void AlertLoginGuid::ShowHandAt(bw::GameObject* target, float offsetX, float offsetY) {
  if (!hand_ || !target) return;
  auto* handRt = hand_->GetComponent<bw::RectTransform>();
  auto* targetRt = target->GetComponent<bw::RectTransform>();
  if (!handRt || !targetRt) return;
  hand_->SetActive(true);
  handTween_.Kill();
  handRt->SetLocalScale({1, 1, 1});
  bw::Vec3 at = targetRt->position();
  handRt->SetPosition({at.x + offsetX * Utils::WorldUnit, at.y + offsetY * Utils::WorldUnit, at.z});
  handTween_ = bw::UiTweens::PunchScale(handRt, {0.5f, 0.5f, 0.5f}, 1.0f, 1, 0).SetLoops(-1);
}

void AlertLoginGuid::HideGuidBtn(bw::GameObject* btn) {
  isGuid = false;
  if (auto* c = btn ? btn->GetComponent<bw::Canvas>() : nullptr) c->SetOverrideSorting(false);
}

void AlertLoginGuid::HideHand() {
  handTween_.Kill();
  if (hand_) hand_->SetActive(false);
}
