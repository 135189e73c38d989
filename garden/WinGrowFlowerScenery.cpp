// The garden window's scenery and the hub around the plots: backgrounds,
// effects, music and lights by the calendar, the sand-of-time button, the
// magazine-challenge tip and the way back home. The plots and the seed bag
// are WinGrowFlower.cpp.
#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/core/TimerManager.h"
#include "app/core/Utils.h"
#include "app/scene/SceneMgr.h"
#include "app/services/MusicMgr.h"
#include "app/ui/ScreenParts.h"
#include "app/ui/UIMgr.h"
#include "data/clocks/SeasonTimeData.h"
#include "data/player/PlayerDataUtil.h"
#include "engine/anim/Moves.h"
#include "engine/core/Log.h"
#include "engine/res/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garden/LightMgrScript.h"
#include "garden/WinGrowFlower.h"

using Core::Managers::UIMgr;
using ScreenParts::Child;

namespace {

constexpr const char* kSceneAtlas = "Texture/FlowerSceneBg/FlowerSceneBg";
// The name under which the tip's timer is started and cleared; both places must use the same one.
constexpr const char* kTipTimer = "ShowChallengeLevelTip";
constexpr float kTipDrop = 206;  // canvas units the challenge tip slides

TimerManager& Timers() { return PureSingleton<TimerManager>::instance(); }

void Click() {
  if (MusicMgr* m = MusicMgr::Instance()) m->PlayEffect(MusicType::SoundEffect::eff_click_all, 1);
}

// Without an image nothing happens; a name the atlas does not have is passed to the image as its
// missing sprite.
void ShowAtlasSprite(bw::Image* img, const std::string& name) {
  if (!img) return;
  if (auto s = Utils::LoadAtlasSprite(kSceneAtlas, name))
    img->SetSprite(std::move(s));
  else
    img->SetMissingSprite(name);
}

// While there is no clock the garden is drawn as at sunrise.
EnemuType::TimeType TimeOfDay() {
  SeasonTimeData* c = SeasonTimeData::Instance();
  return c ? c->GetTimeType() : EnemuType::TimeType::Sunrise;
}

// While there is no clock the answer is 0, which SeasonName turns into "spring".
int Season() {
  SeasonTimeData* c = SeasonTimeData::Instance();
  return c ? static_cast<int>(c->GetSeason()) : 0;
}

}  // namespace

// The names are the first part of the picture names built in ChangeTimeBg, so changing one here
// asks for other pictures. Night and every value not listed share the default.
const char* WinGrowFlower::TimeName(EnemuType::TimeType t) {
  using T = EnemuType::TimeType;
  switch (t) {
    case T::Sunrise:
    case T::Morning: return "sunrise";
    case T::Noon:
    case T::Afternoon: return "day";
    case T::Sunset: return "sunset";
    default: return "night";
  }
}

const char* WinGrowFlower::SeasonName(int season) {
  static constexpr const char* kNames[] = {"spring", "summer", "fall", "winter"};
  return season >= 0 && season < 4 ? kNames[season] : nullptr;
}

// Compares the numbers of the enum, so reordering TimeType would change the answers. Season 2
// shows its effect at 3 and 4, season 1 at 3 alone; a season outside 0 to 3 shows none.
bool WinGrowFlower::SeasonEffectShown(int season, EnemuType::TimeType t) {
  const int n = static_cast<int>(t);
  switch (season) {
    case 0: return n >= 1 && n <= 3;
    case 1: return n == 3;
    case 2: return n == 3 || n == 4;
    case 3: return n >= 0 && n <= 3;
    default: return false;
  }
}

// Runs before FindScenery, when the pictures may still be null; ShowAtlasSprite skips those. Each
// listener added here needs its counterpart in StopScenery.
void WinGrowFlower::StartScenery() {
  MessageCenter& bus = MessageCenter::Instance();
  bus.RigisterListener(MessageName::CHANGE_TIME_TYPE_BY_GROW, {this, &WinGrowFlower::OnTimeOfDay});
  bus.RigisterListener(MessageName::CHANGE_SEASON, {this, &WinGrowFlower::OnSeason});
  bus.RigisterListener(MessageName::On_Application_Pause, {this, &WinGrowFlower::InitViewByOnApplicationPause});
  bus.RigisterListener(MessageName::SHOW_CHALLENGE_LEVEL_GROW_FLOWER, {this, &WinGrowFlower::ShowChallengeLevelTip});
  sceneryListening_ = true;
}

void WinGrowFlower::FindScenery() {
  bw::GameObject* ui = gameObject();
  Bg = Child<bw::Image>(ui, "Bg");
  FlowerUp = Child<bw::Image>(ui, "Bg/FlowerUp");
  Cloud = Child<bw::Image>(ui, "Bg/Cloud");
  FlowerDown = Child<bw::Image>(ui, "FlowerDown");
  Fence = Child<bw::Image>(ui, "Fence");
  // This picture is the Image on PlantLayer itself, not a child found by path.
  Jiazai = PlantLayer ? PlantLayer->GetComponent<bw::Image>() : nullptr;
  // The order is the pairing: the first entry takes "Effect1" and the last, timeEffect1, takes
  // "Effect6". Swapping two entries swaps the effects on screen.
  bw::GameObject** effects[] = {&springEffect, &summerEffect, &fallEffect,
                                &winterEffect, &timeEffect, &timeEffect1};
  for (int i = 0; i < 6; ++i) *effects[i] = ui->Find("Effect/Effect" + std::to_string(i + 1));
  ChangeBtn = ui->Find("ChangeBtn");
  btn = ui->Find("sandOfTimeBtn");
  ScreenParts::Wire(ChangeBtn, this, &WinGrowFlower::backMainClick);
  ScreenParts::Wire(btn, this, &WinGrowFlower::btnClick);
  ScreenParts::Wire(ChallengeLevelTips, this, &WinGrowFlower::OnChallengeLevelClick);
}

// Clearing the flag makes a second call remove nothing. The timer is cleared whatever the flag
// says, because its callback is bound to this window and must not run once the window is gone.
void WinGrowFlower::StopScenery() {
  if (sceneryListening_) {
    MessageCenter& bus = MessageCenter::Instance();
    bus.RemoveListener(MessageName::CHANGE_TIME_TYPE_BY_GROW, {this, &WinGrowFlower::OnTimeOfDay});
    bus.RemoveListener(MessageName::CHANGE_SEASON, {this, &WinGrowFlower::OnSeason});
    bus.RemoveListener(MessageName::On_Application_Pause, {this, &WinGrowFlower::InitViewByOnApplicationPause});
    bus.RemoveListener(MessageName::SHOW_CHALLENGE_LEVEL_GROW_FLOWER,
                       {this, &WinGrowFlower::ShowChallengeLevelTip});
    sceneryListening_ = false;
  }
  Timers().clearTimer(kTipTimer);
}

void WinGrowFlower::OnEnable() {
  BaseWin::OnEnable();
  UIMgr& ui = UIMgr::g_Ins();
  // Each time the window is enabled the HUD is put back on top of it, provided the HUD is open.
  if (ui.IsExistWin("WinTop")) ui.SetWinPeak("WinTop");
}

void WinGrowFlower::OnTimeOfDay(const Message&) { UpdateBgByTime(); }
void WinGrowFlower::OnSeason(const Message&) { UpdateSeasonBg(); }

// Redraws from the clock's present values, so the garden is right after a pause even if no change
// message came for the time that passed.
void WinGrowFlower::InitViewByOnApplicationPause(const Message&) {
  UpdateBgByTime();
  UpdateSeasonBg();
}

// One reading of the clock drives backgrounds, music and effects, so that they cannot disagree
// when the time changes midway.
void WinGrowFlower::UpdateBgByTime() {
  const EnemuType::TimeType t = TimeOfDay();
  const std::string n = TimeName(t);
  ChangeTimeBg(n);

  if (MusicMgr* music = MusicMgr::Instance()) {
    if (t == EnemuType::TimeType::Night)
      music->PlayBg(MusicType::MusicEffect::GrowFlowersScene_night);
    else if (music->bgName != "GrowFlowersScene")
      music->PlayBg(MusicType::MusicEffect::GrowFlowersScene);
  }

  // Only the season's own effect follows the time of day; the others keep
  // what they showed.
  bw::GameObject* seasonal[] = {springEffect, summerEffect, fallEffect, winterEffect};
  const int s = Season();
  // The range test guards the array index. The season's number picks the object and
  // SeasonEffectShown decides on or off: season 2 at time 4 switches fallEffect on.
  if (s >= 0 && s < 4 && seasonal[s]) seasonal[s]->SetActive(SeasonEffectShown(s, t));

  // The two time effects exclude each other. Outside the night timeEffect shows at the even
  // numbers 0, 2 and 4 and is off at the others.
  const int n6 = static_cast<int>(t);
  if (t == EnemuType::TimeType::Night) {
    ScreenParts::SetActive(timeEffect1, true);
    ScreenParts::SetActive(timeEffect, false);
  } else {
    ScreenParts::SetActive(timeEffect1, false);
    ScreenParts::SetActive(timeEffect, n6 == 0 || n6 == 2 || n6 == 4);
  }
}

// The large background is loaded by its own path, the other three come from the scene atlas. For
// "day" these are "Texture/BG/day_bg", then "day_fence", "day_cloud" and "day_jiazi".
void WinGrowFlower::ChangeTimeBg(const std::string& n) {
  if (Bg) {
    const std::string path = "Texture/BG/" + n + "_bg";
    if (auto s = bw::Sprites::Load(path))
      Bg->SetSprite(std::move(s));
    else
      Bg->SetMissingSprite(path);
  }
  ShowAtlasSprite(Fence, n + "_fence");
  ShowAtlasSprite(Cloud, n + "_cloud");
  ShowAtlasSprite(Jiazai, n + "_jiazi");
}

// Season 3 gives "winter_flower_down" and "winter_flower_up". A season without a name leaves the
// pictures as they are.
void WinGrowFlower::UpdateSeasonBg() {
  const char* name = SeasonName(Season());
  if (!name) return;
  ShowAtlasSprite(FlowerDown, std::string(name) + "_flower_down");
  ShowAtlasSprite(FlowerUp, std::string(name) + "_flower_up");
}

void WinGrowFlower::btnClick() {
  Click();
  UIMgr::g_Ins().ShowAlert("AlertSandOfTime");
}

// Static, and the callback captures only a copy of the name: it is handed to the scene change
// after the window `from` has been closed, so it must hold neither that window nor a reference to
// the caller's string.
void WinGrowFlower::ChangeHub(const std::string& from, const std::string& scene, const std::string& to) {
  UIMgr& ui = UIMgr::g_Ins();
  ui.CloseWin(from);
  ui.CloseAllAlert();
  ui.CloseAllTips();
  Core::Managers::SceneMgr::g_Ins().ChangeScene(scene, false, [to] {
    UIMgr& u = UIMgr::g_Ins();
    u.ShowWin(to);
    // Done after ShowWin, because the window just opened would otherwise be the one on top.
    if (u.IsExistWin("WinTop")) u.SetWinPeak("WinTop");
  }, false);
}

void WinGrowFlower::backMainClick() {
  Click();
  // The window closes itself here, so nothing after this call may use its members.
  ChangeHub("WinGrowFlower", "MainScene", "WinMainBg");
}

// Moves relative to where the tip is, so each slide down needs exactly one slide up to bring it
// back; isChallengeLevelTipShow keeps the two in step.
void WinGrowFlower::MoveTip(float by) {
  if (!ChallengeLevelTips) return;
  bw::Moves::MoveBy(ChallengeLevelTips,
                    bw::MoveArgs().amount({0, by, 0}).islocal(true).time(0.5f).easetype(bw::Ease::Spring));
}

void WinGrowFlower::ShowChallengeLevelTip(const Message&) {
  // A message that comes while the tip is out is ignored. It would otherwise push the tip down
  // another 206 units and set the timer anew.
  if (isChallengeLevelTipShow || !ChallengeLevelTips) return;
  isChallengeLevelTipShow = true;
  MoveTip(-kTipDrop);
  if (auto* text = Child<bw::Text>(ChallengeLevelTips, "Text"))
    text->SetText("杂志挑战第" + std::to_string(PlayerDataUtil::ChallengeLevel() + 1) + "关可达成，点击前往");
  Timers().doOnce(kTipTimer, 4000, {this, &WinGrowFlower::CloseChallengeLevelTip});
}

void WinGrowFlower::CloseChallengeLevelTip() {
  // Without this test a call with the tip already back would lift it 206 units above its resting
  // place.
  if (!isChallengeLevelTipShow) return;
  MoveTip(kTipDrop);
  isChallengeLevelTipShow = false;
}

// The scene decides which hub window closes before the challenge opens; in any other scene none
// does. In the garden that is this very window, so only the UI manager is used from there on.
void WinGrowFlower::OnChallengeLevelClick() {
  Click();
  UIMgr& ui = UIMgr::g_Ins();
  const std::string& scene = Core::Managers::SceneMgr::g_Ins().SceneName();
  if (scene == "MainScene") ui.CloseWin("WinMainBg");
  if (scene == "GrowFlowersScene") ui.CloseWin("WinGrowFlower");
  ui.ShowWin("WinChallengeCollection");
  ui.ShowAlert("WinChallengeLevel");
}

void WinGrowFlower::TestButton() { PlayerDataUtil::AddEXP(2000); }

void WinGrowFlower::TestButton2() { UIMgr::g_Ins().ShowAlert("WinNotice"); }
