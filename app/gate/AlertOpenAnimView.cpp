/*
 * Plays the comic as a chain in which taps and a one-shot timer both call clickBtn. A step clears
 * the pending timer, hides the current frame, shows the next and arms the timer again. When there
 * is no next frame, isClose is set and the following tap finishes. Skipping and finishing share
 * one ending, which hands over to the name input or the game.
 */
#include "app/gate/AlertOpenAnimView.h"

#include "app/core/PureSingleton.h"
#include "app/core/TimerManager.h"
#include "app/gate/GateFlow.h"
#include "app/services/MusicMgr.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "engine/anim/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

using Core::Managers::UIMgr;

namespace {
TimerManager& Timers() { return PureSingleton<TimerManager>::instance(); }
}  // namespace

void AlertOpenAnimView::WindowStart() {
  bw::GameObject* ui = gameObject();
  if (auto* view = ui->GetComponent<bw::Button>()) view->onClick.AddListener(this, &AlertOpenAnimView::clickBtn);
  if (bw::GameObject* skip = ui->Find("TiaoGuo"))
    if (auto* b = skip->GetComponent<bw::Button>()) b->onClick.AddListener(this, &AlertOpenAnimView::Skip);
  // Frames other than the first start hidden.
  for (int n = 2; bw::GameObject* f = ui->Find("anim_" + std::to_string(n)); ++n) f->SetActive(false);
  ShowFrame(1);
  hand = ui->Find("anim_9/hand");
  if (auto* rt = bw::RectTransform::Of(hand)) bw::UiTweens::PunchScale(rt, {0.5f, 0.5f, 0.5f}, 1.0f, 1, 0).SetLoops(-1);
  Timers().doOnce("AnimOnce", 3500, {this, &AlertOpenAnimView::clickBtn});
  if (MusicMgr* music = MusicMgr::Instance()) {
    music->PlayBg(MusicType::MusicEffect::LevelScene);
    music->SetBgVolume(0.2f);
  }
}

void AlertOpenAnimView::ShowFrame(int n) {
  animNum = n;
  anim = gameObject()->Find("anim_" + std::to_string(n));
  if (anim) anim->SetActive(true);
}

void AlertOpenAnimView::clickBtn() {
  if (isClose) return Finish();
  // A tap can get here before the timer does, and on the last frame nothing arms it again.
  Timers().clearTimer("AnimOnce");
  bw::GameObject* next = gameObject()->Find("anim_" + std::to_string(animNum + 1));
  if (!next) {
    isClose = true;
    return;
  }
  if (anim) anim->SetActive(false);
  ShowFrame(animNum + 1);
  // animNum is already the new frame here: going from 4 to 5 gives 4000 ms, from 5 to 6 gives
  // 3500.
  Timers().doOnce("AnimOnce", animNum > 5 ? 3500 : 4000, {this, &AlertOpenAnimView::clickBtn});
}

void AlertOpenAnimView::Skip() {
  Timers().clearTimer("AnimOnce");
  Finish();
}

void AlertOpenAnimView::Finish() {
  GateFlow::AddGuideMarker("OpenAnim");
  // Closing comes before ShowAlert, or the new window would be closed too. Nothing below touches
  // this object's members.
  UIMgr::g_Ins().CloseAllAlert();
  if (MusicMgr* music = MusicMgr::Instance()) music->SetBgVolume(1.0f);
  if (!PlayerDataUtil::Name().empty())
    GateFlow::EnterFromLoading();
  else
    UIMgr::g_Ins().ShowAlert("AlertInputName");
}

void AlertOpenAnimView::OnDestroy() {
  // The timer calls back into this object, so it must not outlive it.
  Timers().clearTimer("AnimOnce");
  BaseAlert::OnDestroy();
}
