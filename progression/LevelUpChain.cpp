#include "progression/LevelUpChain.h"

#include <deque>
#include <optional>

#include "app/ui/GuideTargets.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"
#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "progression/AlertLoginGuid.h"
#include "progression/TutorialSteps.h"

using Core::Managers::UIMgr;

namespace {

constexpr const char* kLevelUpAlert = "AlertLevelUp";
constexpr const char* kUnlockAlert = "AlertUnlock";

struct Chain {
  enum class Stage { Idle, LevelUp, Unlock, Guide };
  std::deque<LevelUpChain::Entry> queue;
  Stage stage = Stage::Idle;
};

Chain& C() {
  static Chain c;
  static bool registered = [] {
    bw::Resets::Register([] { C() = Chain{}; });
    return true;
  }();
  (void)registered;
  return c;
}

void StartNext();

// The shown level-up is done: the next one opens.
void Finish() {
  Chain& c = C();
  if (!c.queue.empty()) c.queue.pop_front();
  c.stage = Chain::Stage::Idle;
  StartNext();
}

void UnlockClosed(const std::optional<std::string>&) { PlayerDataUtil::CallBack(""); }

// "AlertLevelUp" closed: the unlock pop-up follows when features opened.
void LevelUpClosed(const std::optional<std::string>&) {
  Chain& c = C();
  if (c.stage != Chain::Stage::LevelUp || c.queue.empty()) return;
  const std::string unlockId = c.queue.front().unlockId;
  if (unlockId.empty()) return Finish();
  c.stage = Chain::Stage::Unlock;
  if (UIMgr::g_Ins().ShowAlert(kUnlockAlert, unlockId, AlertCallBack(&UnlockClosed)) != 1) {
    bw::Log::Error("The unlock pop-up of level ", c.queue.front().level, " cannot open.");
    Finish();
  }
}

void StartNext() {
  Chain& c = C();
  while (c.stage == Chain::Stage::Idle && !c.queue.empty()) {
    c.stage = Chain::Stage::LevelUp;
    const int rc = UIMgr::g_Ins().ShowAlert(kLevelUpAlert, "", AlertCallBack(&LevelUpClosed));
    // Opened, or one that is not the chain's is open: this one opens when
    // that one goes (PopupGone).
    if (rc >= 0 || c.stage != Chain::Stage::LevelUp) return;
    bw::Log::Error("The level-up pop-up of level ", c.queue.front().level, " cannot open.");
    c.queue.pop_front();
    c.stage = Chain::Stage::Idle;
  }
}

bool LevelOf(int unlockId, int level) {
  auto row = JsonDic::dicUnlock.Get(unlockId);
  return row && row->level == level;
}

// Opens the overlay with its hand on the guide's button; false when the
// button is not offered (no overlay then: the player could not get past it).
bool ShowGuide(const LevelUpChain::Guide& guide) {
  bw::GameObject* btn = GuideTargets::Object(LevelUpChain::ButtonName(guide.button));
  if (!btn) {
    bw::Log::Warn("No guide target ", LevelUpChain::ButtonName(guide.button), "; the level-up guide is skipped.");
    return false;
  }
  if (guide.lowerSeedBar) GuideTargets::Run("WinGrowFlower/HideSeedNodeTween");
  auto& ui = UIMgr::g_Ins();
  ui.ShowAlert("AlertLoginGuid");
  bw::GameObject* panel = ui.GetAlertComponentByName("AlertLoginGuid");
  auto* overlay = panel ? panel->GetComponent<AlertLoginGuid>() : nullptr;
  if (!overlay) return false;
  if (guide.withOffset) {
    overlay->ShowGuideBtn(btn, guide.offsetX, guide.offsetY);
  } else {
    overlay->ShowGuideBtn(btn, guide.atOnce);
  }
  if (guide.refreshHudLevel) GuideTargets::Run("WinTop/UpdateLevel");
  return true;
}

}  // namespace

const char* LevelUpChain::ButtonName(Guide::Button button) {
  switch (button) {
    case Guide::Button::Challenge:
      return "WinTop/ChallengeBtn";
    case Guide::Button::GardenChange:
      return "WinGrowFlower/ChangeBtn";
    case Guide::Button::Islander:
      return "WinTop/IsLanderBtn";
    case Guide::Button::LittleFairy:
      return "WinTop/BtnLittleFairy";
    case Guide::Button::Notice:
      return "WinTop/NoticeNode";
  }
  return "";
}

void LevelUpChain::Push(int level, const std::string& unlockId) {
  C().queue.push_back({level, unlockId, false});
  StartNext();
}

void LevelUpChain::CallBack() {
  Chain& c = C();
  if (c.stage != Chain::Stage::Unlock || c.queue.empty()) return;
  // While the first-run tutorial runs, its overlay must stay as it is:
  // closing every pop-up would close it, and a guide hand would replace
  // its targets, and the tutorial could not go on. The chain's own pop-ups
  // have closed; the next level-up follows.
  UIMgr& ui = UIMgr::g_Ins();
  if (TutorialSteps::Running(PlayerDataUtil::Guid()) && ui.IsExitsAlert("AlertLoginGuid")) return Finish();
  ui.CloseAllAlert();
  // The level of this link of the chain: a later level-up may already have
  // raised the player's level.
  const int level = c.queue.front().level;
  const bool top = ui.IsExistWin("WinTop");
  const bool garden = ui.IsExistWin("WinGrowFlower");
  using B = Guide::Button;
  struct Group {
    std::initializer_list<int> rows;
    bool open;
    Guide guide;
  };
  const Group groups[] = {
      {{6, 11, 12, 22}, top, {B::Challenge, garden, true, false, 0, 0, true}},
      {{13, 15}, garden, {B::GardenChange, true, false, false, 0, 0, false}},
      {{5, 17}, top, {B::Islander, garden, true, false, 0, 0, false}},
      {{14}, top, {B::LittleFairy, false, true, false, 0, 0, false}},
      {{20}, top, {B::Notice, false, true, true, 0, -1, false}},
  };
  for (const Group& g : groups) {
    bool hit = false;
    for (int row : g.rows) hit = hit || LevelOf(row, level);
    if (!hit) continue;
    if (g.open && ShowGuide(g.guide)) {
      c.stage = Chain::Stage::Guide;
      return;
    }
    break;  // later groups are not tried
  }
  Finish();
}

const LevelUpChain::Entry* LevelUpChain::Current() {
  const Chain& c = C();
  return c.queue.empty() || c.stage == Chain::Stage::Idle ? nullptr : &c.queue.front();
}

size_t LevelUpChain::Waiting() { return C().queue.size(); }

bool LevelUpChain::TakeReward() {
  Chain& c = C();
  if (c.queue.empty() || c.stage != Chain::Stage::LevelUp || c.queue.front().paid) return false;
  c.queue.front().paid = true;
  return true;
}

void LevelUpChain::PopupGone(const std::string& alertName) {
  Chain& c = C();
  if (UIMgr::g_Ins().IsExitsAlert(alertName)) return;  // a newer one is open
  if (c.stage == Chain::Stage::LevelUp && alertName == kLevelUpAlert) {
    if (!c.queue.empty() && c.queue.front().paid) return LevelUpClosed(std::nullopt);
    // The pop-up that went was not this level-up's: its own opens now.
    c.stage = Chain::Stage::Idle;
    StartNext();
  } else if (c.stage == Chain::Stage::Unlock && alertName == kUnlockAlert) {
    Finish();
  }
}

void LevelUpChain::GuideClosed() {
  if (C().stage == Chain::Stage::Guide) Finish();
}
