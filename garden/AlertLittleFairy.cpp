/*
 * Lets the player hire, upgrade and stop a fairy whose real state lives in ElfHangUpMgr; this
 * screen only mirrors it. Hiring and upgrading start with an advert, and the change is made when
 * the video message returns. After a change the view is rebuilt from the manager by ShowItemView,
 * which chooses between a working and an idle layout. A named one-second timer counts down a local
 * copy of the time left. That timer and the three message listeners must be removed with the
 * screen.
 */
#include "garden/AlertLittleFairy.h"

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/core/TimerManager.h"
#include "app/core/Utils.h"
#include "app/services/AdMessageBodies.h"
#include "app/services/SDKMgr.h"
#include "app/services/TAMgr.h"
#include "app/ui/ScreenParts.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"
#include "engine/anim/RigGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "garden/ElfHangUpMgr.h"
#include "garden/GardenTaskHooks.h"

using ScreenParts::Child;
using ScreenParts::SetActive;
using ScreenParts::Wire;

namespace {

TimerManager& Timers() { return PureSingleton<TimerManager>::instance(); }
Core::Managers::UIMgr& Ui() { return Core::Managers::UIMgr::g_Ins(); }

// Null when the table has no such level; callers then leave the text they would have set
// unchanged.
std::shared_ptr<LittlefairyVo> Row(int id) {
  const auto* row = JsonDic::dicLittlefairy.Find(id);
  return row ? *row : nullptr;
}

void SetText(bw::Text* t, const std::string& s) {
  if (t) t->SetText(s);
}

}  // namespace

std::string AlertLittleFairy::SkeletonPath(int id) {
  // Levels 2 and 3 have their own folders; any other id, level 1 included, uses elf_lv.
  const char* folder = id == 2 ? "elf_lan" : id == 3 ? "elf_zi" : "elf_lv";
  return std::string("Spine/Elf/") + folder + "/elf_SkeletonData";
}

void AlertLittleFairy::WindowStart() {
  PlayerDataUtil::IsTodayShowLittleFairyRed(false);
  MessageCenter& bus = MessageCenter::Instance();
  bus.RigisterListener(MessageName::ELF_END, {this, &AlertLittleFairy::OnElfEnd});
  bus.RigisterListener(MessageName::VIDEO_OVER_UNPDATE, {this, &AlertLittleFairy::OnVideoOver});
  bus.RigisterListener(MessageName::On_Application_Pause, {this, &AlertLittleFairy::OnResume});
  listening_ = true;

  bw::GameObject* ui = gameObject();
  iconSpine = Child<bw::RigGraphic>(ui, "bg/iconSpine");
  wordText = Child<bw::Text>(ui, "bg/wordText");
  nameText = Child<bw::Text>(ui, "bg/nameText");
  stateText = Child<bw::Text>(ui, "bg/stateText");
  timeText = Child<bw::Text>(ui, "bg/timeText");
  BtnHire = ui->Find("bg/BtnHire");
  hireTipText = Child<bw::Text>(ui, "bg/BtnHire/tipText");
  BtnHired = ui->Find("bg/BtnHired");
  LevelUpBtns = ui->Find("bg/LevelUpBtns");
  BtnStop = ui->Find("bg/LevelUpBtns/BtnStop");
  BtnLevelUp = ui->Find("bg/LevelUpBtns/BtnLevelUp");
  levelUpTipText = Child<bw::Text>(ui, "bg/LevelUpBtns/BtnLevelUp/tipText");
  maxText = ui->Find("bg/maxText");

  // Both stop controls share one handler: BtnHired is shown at the top level, BtnStop beside the
  // upgrade button below it.
  Wire(BtnHired, this, &AlertLittleFairy::StopClick);
  Wire(BtnStop, this, &AlertLittleFairy::StopClick);
  Wire(BtnHire, this, &AlertLittleFairy::HireClick);
  Wire(BtnLevelUp, this, &AlertLittleFairy::LevelUpClick);

  ShowItemView();
  // Asked for after the view is built, so the guide meets the buttons in their final state.
  if (!PlayerDataUtil::IsGuid("1070")) GardenTaskHooks::FeatureGuide("1070");
}

void AlertLittleFairy::OnDestroy() {
  if (listening_) {
    MessageCenter& bus = MessageCenter::Instance();
    bus.RemoveListener(MessageName::ELF_END, {this, &AlertLittleFairy::OnElfEnd});
    bus.RemoveListener(MessageName::VIDEO_OVER_UNPDATE, {this, &AlertLittleFairy::OnVideoOver});
    bus.RemoveListener(MessageName::On_Application_Pause, {this, &AlertLittleFairy::OnResume});
  }
  // The timer calls a method of this screen, so it must not outlive it. Clearing it does not touch
  // the fairy's work, which the manager keeps.
  Timers().clearTimer(kClockTimer);
  BaseAlert::OnDestroy();
}

void AlertLittleFairy::ShowSkeleton(int id, const char* animation) {
  if (!iconSpine) return;
  // The skeleton is loaded again only for another level or when the graphic is not ready, so a
  // plain refresh just restarts the animation.
  if (shownRig_ != id || !iconSpine->ready()) {
    if (!iconSpine->Initialize(SkeletonPath(id))) return;
    // Set only after a successful load, so a failed one is tried again at the next refresh. The
    // starting value 0 matches no level shown here.
    shownRig_ = id;
  }
  if (auto* state = iconSpine->state()) state->SetAnimation(0, animation, true);
}

// Rebuilds the whole view from the manager's state and can be called again at any time. Each
// branch sets the visibility of all the controls it shares with the other, since either may follow
// the other while the pop-up is open.
void AlertLittleFairy::ShowItemView() {
  ElfHangUpMgr* elf = ElfHangUpMgr::Instance();
  if (elf && elf->isStart) {
    const int k = elf->StartType;
    if (auto row = Row(k)) SetText(nameText, row->name);
    ShowSkeleton(k, "work");
    SetText(stateText, "工作中");
    SetActive(BtnHire, false);
    // StartType is the current level, so the upgrades left are the top level minus it: with a top
    // level of 3, level 1 leaves 2 and level 3 leaves 0.
    SetText(wordText, "可升级次数：" + std::to_string(ElfHangUpMgr::kMaxLevel - k));
    if (k >= ElfHangUpMgr::kMaxLevel) {
      SetActive(LevelUpBtns, false);
      SetActive(BtnHired, true);
      SetActive(maxText, true);
    } else {
      SetActive(LevelUpBtns, true);
      SetActive(BtnHired, false);
      SetActive(maxText, false);
      // The tip shows the next level's time, not the current one's, as that is what an upgrade
      // adds.
      if (auto next = Row(k + 1)) SetText(levelUpTipText, "增加" + std::to_string(next->time) + "min");
    }
    // Taken anew from the manager at each rebuild, which corrects any drift of the local
    // countdown.
    clockTime = static_cast<int>(elf->SecondsLeft());
    // With no time left no timer is started; ShowClock below still writes the zero.
    if (clockTime > 0) Timers().doLoop(kClockTimer, 1000, {this, &AlertLittleFairy::ClockTick});
    SetActive(timeText ? timeText->gameObject() : nullptr, true);
    ShowClock();
    return;
  }
  auto first = Row(1);
  if (first) {
    SetText(nameText, first->name);
    SetText(hireTipText, "持续" + std::to_string(first->time) + "min");
  }
  ShowSkeleton(1, "idle");
  SetText(stateText, "空闲中");
  SetText(wordText, "可以在工作时变化形态");
  SetActive(timeText ? timeText->gameObject() : nullptr, false);
  SetActive(LevelUpBtns, false);
  SetActive(maxText, false);
  SetActive(BtnHired, false);
  SetActive(BtnHire, true);
  // Reported each time the idle layout is built, so also when the work ends with the pop-up open.
  TAMgr::Instance().Track("show_button",
                          {{"ad_type", std::string("rewardVideo")}, {"view_reason", std::string("小精灵")}});
  TAMgr::Instance().Track("fairy_start", {{"fairy_start_num", int64_t{1}}});
}

void AlertLittleFairy::ShowClock() { SetText(timeText, "剩余时间：" + Utils::ConversionTime(clockTime > 0 ? clockTime : 0)); }

void AlertLittleFairy::ClockTick() {
  clockTime -= 1;
  // Stops itself at zero: from 1 the tick goes to 0, clears the timer and shows 0. The end of the
  // work is not decided here but arrives as ELF_END.
  if (clockTime <= 0) {
    clockTime = 0;
    Timers().clearTimer(kClockTimer);
  }
  ShowClock();
}

void AlertLittleFairy::HireClick() {
  PlayClickEffect();
  ElfHangUpMgr* elf = ElfHangUpMgr::Instance();
  // A fairy already at work cannot be hired again; OnVideoOver repeats this test, as the state may
  // change while the video plays.
  if (!elf || elf->isStart) return;
  if (SDKMgr* sdk = SDKMgr::Ins()) sdk->ShowAd(AdKeys::LITTLE_FARIY_START, VIDEO_TYPE::UN_RESET, "");
  TAMgr::Instance().Track("click_button",
                          {{"ad_type", std::string("rewardVideo")}, {"view_reason", std::string("雇佣小精灵")}});
}

void AlertLittleFairy::LevelUpClick() {
  PlayClickEffect();
  // Exactly 120 seconds left is still refused; 121 is the least that passes. The test uses the
  // displayed countdown, not the manager's time.
  if (clockTime <= kLevelUpMinSeconds) {
    Ui().ShowTips("TipsTipView", "小精灵雇佣时间快结束了，无法升级小精灵");
    return;
  }
  if (SDKMgr* sdk = SDKMgr::Ins()) sdk->ShowAd(AdKeys::LITTLE_FARIY_LEVEL_UP, VIDEO_TYPE::UN_RESET, "");
  TAMgr::Instance().Track("fairy_up", {{"fairy_up_num", int64_t{1}}});
}

void AlertLittleFairy::StopClick() {
  PlayClickEffect();
  ElfHangUpMgr* elf = ElfHangUpMgr::Instance();
  if (!elf || !elf->isStart) return;
  // Nothing stops yet; the answer is handled in OnStopAnswer.
  Ui().ShowAlert("AlertYesOrNo", "是否停止雇佣小精灵？", AlertCallBack(this, &AlertLittleFairy::OnStopAnswer));
}

void AlertLittleFairy::OnStopAnswer(const std::optional<std::string>& answer) {
  ElfHangUpMgr* elf = ElfHangUpMgr::Instance();
  // Only the answer "1" stops the work. The state is tested again because the work may have ended
  // while the question was open.
  if (!answer || *answer != "1" || !elf || !elf->isStart) return;
  // The view is not rebuilt here; OnElfEnd does that when ELF_END arrives.
  elf->StopElf();
  Timers().clearTimer(kClockTimer);
}

void AlertLittleFairy::OnElfEnd(const Message&) {
  Timers().clearTimer(kClockTimer);
  ShowItemView();
}

void AlertLittleFairy::OnResume(const Message&) {
  // The work's countdown follows the wall clock, which ran on while away.
  ElfHangUpMgr* elf = ElfHangUpMgr::Instance();
  if (elf && elf->isStart) ShowItemView();
}

void AlertLittleFairy::OnVideoOver(const Message& m) {
  const auto* body = m.BodyAs<VideoRewardBody>();
  ElfHangUpMgr* elf = ElfHangUpMgr::Instance();
  if (!body || !elf) return;
  // The advert key tells hiring from upgrading, and isStart must fit: hiring needs an idle fairy,
  // upgrading a working one. A second hire message during work therefore changes nothing.
  if (body->key == AdKeys::LITTLE_FARIY_START && !elf->isStart) {
    PlayerDataUtil::UpdateDailyTask(DalityTaskEnum::HIRE, true);
    PlayerDataUtil::UpdateUserAchievement("13", 0);
    Ui().ShowTips("TipsTipView", "小精灵开始新的工作！");
    // Level and start time are set before the clock is started and before ShowItemView, which
    // reads isStart, StartType and the seconds left.
    elf->SetIsStart(true, 1);
    elf->SetStartTime(Utils::clockGetRealTimeHaoMiao());
    elf->StartElfHangUpClock();
    ShowItemView();
    // Sent once the manager holds the new state, so listeners see a fairy at work.
    MessageCenter::Instance().SendMessage(MessageName::ELF_START);
    GardenTaskHooks::RookieTask(GardenTaskHooks::Rookie::ELF);
  } else if (body->key == AdKeys::LITTLE_FARIY_LEVEL_UP && elf->isStart) {
    PlayerDataUtil::UpdateUserAchievement("14", 0);
    Ui().ShowTips("TipsTipView", "小精灵开始新的工作！");
    // The start time is not set again here, unlike at hiring; the level is raised first so that
    // the clock and the view both work with the new one.
    elf->SetLevelUp();
    elf->StartElfHangUpClock();
    ShowItemView();
  }
}
