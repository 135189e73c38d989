/*
 * Runs the HUD's top bar. WindowStart joins the message bus, looks up the widgets, wires the
 * clicks and draws the first state; after that, messages and the clock timer refresh single parts.
 * The refresh methods read player data, the unlock table and HudHooks anew, so they can be called
 * again at any time after the lookups. A widget, table row or hook that is absent leaves its part
 * hidden, shut or empty. OnDestroy leaves the bus and stops the timer.
 */
#include "app/hud/WinTop.h"

#include <algorithm>
#include <climits>

#include "app/core/ActivityMgr.h"
#include "app/core/MessageCenter.h"
#include "app/core/TimerManager.h"
#include "app/core/Utils.h"
#include "app/hud/HudHooks.h"
#include "app/hud/HudWidgets.h"
#include "app/hud/Nodes.h"
#include "app/scene/SceneMgr.h"
#include "app/services/MusicMgr.h"
#include "app/ui/GuideTargets.h"
#include "app/ui/UIMgr.h"
#include "data/badges/RedDotDate.h"
#include "data/badges/RedDotManager.h"
#include "data/clocks/SeasonTimeData.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/FollowVo.h"
#include "data/tables/JsonDic.h"
#include "data/tables/RookieTaskVo.h"
#include "data/tables/UnlockType.h"
#include "data/tables/UnlockVo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplate.h"

using Core::Managers::UIMgr;

namespace {

constexpr const char* kGuide = "AlertLoginGuid";
constexpr const char* kHomeScene = "MainScene";
constexpr const char* kGardenScene = "GrowFlowersScene";
constexpr const char* kGuideTips = "AlertGuidTaskTips";

template <class T>
T* Child(bw::GameObject* root, const char* path) {
  bw::GameObject* go = root->Find(path);
  return go ? go->GetComponent<T>() : nullptr;
}

// Passes null through, so a button the template lacks can go straight on to SetShown or to a hook.
bw::GameObject* ObjectOf(const bw::Component* c) { return c ? c->gameObject() : nullptr; }

void SetShown(bw::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
void SetShown(const bw::Component* c, bool on) { SetShown(ObjectOf(c), on); }

// Without a level record the answer is 0, below a feature whose row asks for level 1 or more.
int PlayerLevel() {
  auto level = PlayerDataUtil::Level();
  return level ? level->level : 0;
}

// The level at which a feature opens; a feature without a row stays shut.
int GateLevel(UnlockType feature) {
  auto row = JsonDic::dicUnlock.Get(static_cast<int>(feature));
  return row ? row->level : INT_MAX;
}

// The row's own level is enough: a feature set to 5 is shut at level 4 and open at 5.
bool GateOpen(UnlockType feature) { return PlayerLevel() >= GateLevel(feature); }

void Click(MusicType::SoundEffect effect = MusicType::SoundEffect::eff_click_all) {
  if (MusicMgr* m = MusicMgr::Instance()) m->PlayEffect(effect, 1);
}

void Notify(RedDotType type) {
  if (RedDotManager* m = RedDotManager::Instance()) m->NotifyAll(type);
}

void CloseGuideTips() {
  UIMgr& ui = UIMgr::g_Ins();
  if (ui.IsExitsAlert(kGuideTips)) ui.CloseAlert(kGuideTips);
}

std::vector<Ref<IslanderData>> Islanders() {
  const auto& h = HudHooks::Current();
  return h.allIslanders ? h.allIslanders() : std::vector<Ref<IslanderData>>{};
}
bool OnItsDay(const IslanderData& d) {
  const auto& h = HudHooks::Current();
  return h.checkWeek && h.checkWeek(d);
}
bool AtItsTime(const IslanderData& d) {
  const auto& h = HudHooks::Current();
  return h.checkTimeType && h.checkTimeType(d);
}

// Without a calendar this gives 0, which TimeOfDayOf takes as its first row.
int CurrentTimeType() {
  SeasonTimeData* calendar = SeasonTimeData::Instance();
  return calendar ? static_cast<int>(calendar->GetTimeType()) : 0;
}

TimerManager& Timers() { return PureSingleton<TimerManager>::instance(); }

}  // namespace

// Maps the calendar's 0 to 5 to a label, a dial angle and a starting clock value. The starting
// values rise by 120 a row, so type 3 starts at 360. Any other number gives null, which the caller
// has to test.
const WinTop::TimeOfDay* WinTop::TimeOfDayOf(int timeType) {
  // The night angle is 115, not 120: the dial's night sector ends short.
  static constexpr TimeOfDay kTable[] = {
      {"日出", -180, 0}, {"上午", -120, 120}, {"中午", -60, 240},
      {"下午", 0, 360},  {"日落", 60, 480},   {"晚上", 115, 600},
  };
  return timeType >= 0 && timeType < 6 ? &kTable[timeType] : nullptr;
}

void WinTop::ReadTemplateFields(const bw::TemplateFields& fields) {
  BaseWin::ReadTemplateFields(fields);
  // A field the template leaves out keeps the member's present value. The buttons and texts do not
  // come this way; WindowStart finds them by path.
  if (fields.Has("BtnList")) BtnList = fields.GetComponentRef<Nodes>("BtnList");
  if (fields.Has("levelNode")) levelNode = fields.GetObject("levelNode");
}

// The steps after the lookups work on the members that the lookups fill, so a new widget has to be
// found before WireButtons and the first refreshes run.
void WinTop::WindowStart() {
  Listen(true);
  bw::GameObject* ui = gameObject();
  timeTypeImage = Child<bw::Image>(ui, "TimingNode/Image/timingImg");
  // The dial picture and the calendar button are two components of one object, so turning the dial
  // turns the button with it.
  BtnCalendar = Child<bw::Button>(ui, "TimingNode/Image/timingImg");
  timeText = Child<bw::Text>(ui, "TimingNode/Text");
  dateText = Child<bw::Text>(ui, "TimingNode/sep_txt");
  IsLanderBtn = Child<bw::Button>(ui, "IsLanderBtn");
  islanderIcon = ui->Find("IsLanderBtn/have");
  islanderNoIcon = ui->Find("IsLanderBtn/lock");
  BtnPictorialBook = Child<bw::Button>(ui, "LeftBtnList/Image/BtnPictorialBook");
  TaskBtn = Child<bw::Button>(ui, "LeftBtnList/Image/TaskBtn");
  BtnPhoto = Child<bw::Button>(ui, "LeftBtnList/Image/BtnPhoto");
  BtnMakeUp = Child<bw::Button>(ui, "LeftBtnList/Image/BtnMakeUp");
  BtnLittleFairy = Child<bw::Button>(ui, "LeftBtnList/Image/BtnLittleFairy");
  BtnOutfit = Child<bw::Button>(ui, "LeftBtnList/Image/BtnOutfit");
  BtnFlowerPot = Child<bw::Button>(ui, "LeftBtnList/Image/BtnFlowerPot");
  BusyBoxBtn = Child<bw::Button>(ui, "LeftBtnList/BusyBoxBtn");
  ChristmasNode = Child<bw::Button>(ui, "LeftBtnList/ChristmasNode");
  fansLevel = Child<bw::Button>(ui, "fansLevel");
  fansLevelName = Child<bw::Text>(ui, "fansLevel/fansLevelName");
  ChallengeBtn = Child<bw::Button>(ui, "ChallengeBtn");
  NoticeNode = Child<bw::Button>(ui, "NoticeNode");
  NoticeRed = ui->Find("NoticeNode/red");
  RooikeTask = ui->Find("rookieTask");

  SetShown(NoticeRed.Get(), GateOpen(UnlockType::Notice));
  // Shown from level 3 on. UpdateLevel can show it later, while the window stays open.
  SetShown(fansLevel.Get(), PlayerLevel() > 2);
  GetRewardCallback();

  WireButtons();
  // Call Init once per window: it adds to the tray's EndContainerWidth, so a second call would
  // make the opened tray too wide. It also drops the code listeners of the tray's own button, so a
  // listener for that button must be added afterwards.
  if (Nodes* tray = BtnList.Get()) tray->Init();

  // The period is tested here, as the HUD starts, and not by the refresh methods below.
  SetShown(ChristmasNode.Get(),
           ActivityMgr::CheckActivityTime(ActivityTime::ChristmasStartTime, ActivityTime::ChristmasEndTime));
  if (ChristmasNode)
    ChristmasNode->onClick.AddListener([] {
      Click();
      UIMgr::g_Ins().ShowAlert("AlertActivityChrismas");
    }, this);
  if (fansLevel)
    fansLevel->onClick.AddListener([] {
      Click();
      UIMgr::g_Ins().ShowAlert("AlertFollowView");
    }, this);

  if (HudLevelWidget* level = FindWidget<HudLevelWidget>(levelNode.Get())) level->init();

  // This has to come before UpdateTimeType. It clears isSignIn for the islanders visiting now, and
  // UpdateTimeType sets it again through SetIslanderLandingTime; in the reverse order they would
  // be left signed out.
  OnStartCheckIslander();
  UpdateTimeType();
  updateIslanderIcon();
  ShowLittleFairyAnimator();

  RedDotDate& dots = RedDotDate::Instance();
  // An update time of 0 lights the receive dot. The flag is written before Notify, so that whoever
  // redraws on the notice finds the new value.
  dots.SetBlindBoxReceiveDot(PlayerDataUtil::BlindBoxUpdateTime() == 0);
  Notify(RedDotType::BlindBox_Receive);
  dots.SetLittleFairyDot();
  Notify(RedDotType::LittleFairy_Red);

  // ChangeByShowIcon hides this button in both scenes too, so a scene change does not bring it
  // back.
  SetShown(BtnFlowerPot.Get(), false);
  UpdateFansName();
  // The scene's buttons as its hub would set them: at home the hub opens
  // first, so its "WinTopChange" went out before the HUD listened.
  const std::string& scene = Core::Managers::SceneMgr::g_Ins().SceneName();
  if (scene == kHomeScene) ChangeByShowIcon(1);
  if (scene == kGardenScene) ChangeByShowIcon(2);

  // What the guide overlay may point at and ask of the HUD.
  GuideTargets::SetObject("WinTop/ChallengeBtn", GetChallengeBtn());
  GuideTargets::SetObject("WinTop/IsLanderBtn", GetIsLanderBtn());
  GuideTargets::SetObject("WinTop/BtnLittleFairy", GetLittleFairyBtn());
  GuideTargets::SetObject("WinTop/NoticeNode", GetNoticeBtn());
  GuideTargets::SetStep("WinTop/UpdateLevel", bw::Delegate<>(this, &WinTop::UpdateLevel));
}

// One table serves joining and leaving, so an entry added here is also removed when the HUD is
// destroyed. The time-of-day message appears twice because it refreshes both the clock and the
// islander icon.
void WinTop::Listen(bool on) {
  MessageCenter& bus = MessageCenter::Instance();
  using H = MessageCenter::messageDelHandle;
  const std::pair<const char*, H> handlers[] = {
      {MessageName::CHANGE_TIME_TYPE, H(this, &WinTop::OnTimeType)},
      {MessageName::CHANGE_TIME_TYPE, H(this, &WinTop::OnIslanderIcon)},
      {MessageName::UPDATE_LANDING_CLICK, H(this, &WinTop::OnIslanderIcon)},
      {MessageName::UPDATEROOKIE, H(this, &WinTop::OnRookie)},
      {MessageName::UPDATE_FOLLOW_NAME, H(this, &WinTop::OnFansName)},
      {MessageName::ELF_START, H(this, &WinTop::OnLittleFairy)},
      {MessageName::ELF_END, H(this, &WinTop::OnLittleFairy)},
      {MessageName::WIN_TOP_CHANGE, H(this, &WinTop::OnSceneIcons)},
  };
  for (const auto& [name, h] : handlers) {
    if (on)
      bus.RigisterListener(name, h);
    else
      bus.RemoveListener(name, h);
  }
}

void WinTop::WireButtons() {
  // The buttons that open a screen and do nothing else.
  const std::pair<bw::Button*, const char*> plain[] = {
      {BtnCalendar.Get(), "AlertCalendar"}, {BtnPictorialBook.Get(), "WinPictorialBook"},
      {TaskBtn.Get(), "AlertTaskView"},     {BtnPhoto.Get(), "WinPhotoView"},
      {BtnFlowerPot.Get(), "WinWorkShop"},  {NoticeNode.Get(), "WinNotice"},
  };
  // Screens with a Win name are opened by ShowAlert here as well, so the prefix does not tell
  // which call opens a screen.
  for (const auto& [button, screen] : plain) {
    if (!button) continue;
    // The lambda owns this copy of the name and does not refer to the local table, which is gone
    // when a click comes.
    const std::string name = screen;
    button->onClick.AddListener([name] {
      Click();
      UIMgr::g_Ins().ShowAlert(name);
    }, this);
  }
  if (IsLanderBtn) IsLanderBtn->onClick.AddListener(this, &WinTop::OnIslanderClick);
  if (BtnMakeUp) BtnMakeUp->onClick.AddListener(this, &WinTop::OnMakeUpClick);
  if (BtnLittleFairy) BtnLittleFairy->onClick.AddListener(this, &WinTop::OnLittleFairyClick);
  if (BtnOutfit) BtnOutfit->onClick.AddListener(this, &WinTop::OnOutfitClick);
  if (BusyBoxBtn) BusyBoxBtn->onClick.AddListener(this, &WinTop::OnBlindBoxClick);
  if (ChallengeBtn) ChallengeBtn->onClick.AddListener(this, &WinTop::OnChallengeClick);
}

// Ends the guide when the player taps a button it may be pointing at; without an open overlay it
// does nothing. The hook runs while the overlay still exists, and the click handlers call this
// first, so the overlay is closed before their own screen opens.
void WinTop::GuideRelease(bw::Button* button) {
  UIMgr& ui = UIMgr::g_Ins();
  if (!ui.IsExitsAlert(kGuide)) return;
  if (const auto& hide = HudHooks::Current().hideGuideButton) hide(ObjectOf(button));
  ui.CloseAlert(kGuide);
}

void WinTop::OnIslanderClick() {
  GuideRelease(IsLanderBtn.Get());
  Click(MusicType::SoundEffect::eff_click_contacts);
  UIMgr::g_Ins().ShowAlert("WinPhoneView");
}

void WinTop::OnMakeUpClick() {
  GuideRelease(BtnMakeUp.Get());
  Click();
  UIMgr::g_Ins().ShowAlert("WinMakeup");
  CloseGuideTips();
}

void WinTop::OnLittleFairyClick() {
  GuideRelease(BtnLittleFairy.Get());
  Click();
  UIMgr::g_Ins().ShowAlert("AlertLittleFairy");
}

// Opens no screen itself: the installed hook does the saving. Unlike the make-up click, this one
// leaves the guide overlay alone and closes just the task tips.
void WinTop::OnOutfitClick() {
  Click();
  if (const auto& save = HudHooks::Current().saveOutfit) save();
  CloseGuideTips();
}

void WinTop::OnBlindBoxClick() {
  // The dot is put out by the tap itself, before the screen opens, whatever the player then does
  // there.
  RedDotDate::Instance().SetBlindBoxRedDot(false);
  Notify(RedDotType::BlindBox_UnLock);
  Click();
  UIMgr::g_Ins().ShowAlert("WinBlindBoxView");
}

void WinTop::OnChallengeClick() {
  GuideRelease(ChallengeBtn.Get());
  Click();
  UIMgr& ui = UIMgr::g_Ins();
  const std::string& scene = Core::Managers::SceneMgr::g_Ins().SceneName();
  // The current scene's hub window makes room for the collection window. In a scene with neither
  // name nothing is closed.
  if (scene == kHomeScene) ui.CloseWin("WinMainBg");
  if (scene == kGardenScene) ui.CloseWin("WinGrowFlower");
  ui.ShowWin("WinChallengeCollection");
}

// Called by its registered name. It puts out both seed dots, and each flag is cleared before the
// notice that makes it known.
void WinTop::ShopeClick() {
  RedDotDate& dots = RedDotDate::Instance();
  dots.SetSeedBRedDot(false);
  Notify(RedDotType::SeedBLevel_UnLock);
  dots.SetSeedARedDot(false);
  Notify(RedDotType::SeedALevel_UnLock);
  Click();
  UIMgr::g_Ins().ShowAlert("AlertShopView");
}

bw::GameObject* WinTop::GetChallengeBtn() const { return ObjectOf(ChallengeBtn.Get()); }
bw::GameObject* WinTop::GetIsLanderBtn() const { return ObjectOf(IsLanderBtn.Get()); }
bw::GameObject* WinTop::GetLittleFairyBtn() const { return ObjectOf(BtnLittleFairy.Get()); }
bw::GameObject* WinTop::GetMakeUpBtn() const { return ObjectOf(BtnMakeUp.Get()); }
bw::GameObject* WinTop::GetBtnOutfit() const { return ObjectOf(BtnOutfit.Get()); }
bw::GameObject* WinTop::GetNoticeBtn() const { return ObjectOf(NoticeNode.Get()); }

// More than a getter: it also makes the button visible. The result is null when the row or its
// button is absent.
bw::GameObject* WinTop::GetGoBtn() const {
  bw::GameObject* go = RooikeTask ? RooikeTask->Find("GoBtn") : nullptr;
  SetShown(go, true);
  return go;
}

void WinTop::setRookie(bool bl) { SetShown(RooikeTask.Get(), bl); }

// Needs a table row for the id and a widget on the row object; if either is missing, the row keeps
// its former contents.
void WinTop::showRookieTask(int id) {
  auto task = JsonDic::dicRookieTask.Get(id);
  HudRookieRow* row = FindWidget<HudRookieRow>(RooikeTask.Get());
  if (task && row) row->init(*task);
}

// Draws the rookie row from the current task, also for the first time when the window starts; no
// reward is given here.
void WinTop::GetRewardCallback() {
  const auto& current = HudHooks::Current().currentRookieId;
  const int id = current ? current() : 0;
  // The hook is tested again because id stays 0 without one, and a table row numbered 0 would
  // otherwise be shown.
  if (current && JsonDic::dicRookieTask.Get(id)) {
    setRookie(true);
    showRookieTask(id);
  } else {
    setRookie(false);
  }
}

// Handed to the guide overlay as a step. It can show the fans badge but not hide it, and it does
// not test the level as WindowStart does.
void WinTop::UpdateLevel() {
  if (fansLevel && !fansLevel->gameObject()->activeSelf()) SetShown(fansLevel.Get(), true);
}

void WinTop::UpdateFansName() {
  auto row = JsonDic::dicFollow.Get(PlayerDataUtil::PopularityLevel());
  // A popularity level without a row blanks the name instead of leaving an old one.
  if (fansLevelName) fansLevelName->SetText(row ? row->name : std::string());
}

void WinTop::ShowLittleFairyAnimator() {
  bw::GameObject* btn = GetLittleFairyBtn();
  if (!btn) return;
  const auto& working = HudHooks::Current().littleFairyWorking;
  // A missing hook counts as an idle fairy, so the still icon is shown and the animation hidden.
  const bool on = working && working();
  SetShown(btn->Find("Animator"), on);
  SetShown(btn->Find("icon"), !on);
}

void WinTop::OnSceneIcons(const Message& m) {
  // A message whose body yields no int is ignored.
  if (const int* scene = m.BodyAs<int>()) ChangeByShowIcon(*scene);
}

// Here 1 is home and 2 the garden, as WindowStart passes them; any other number leaves the buttons
// as they are. The levels are read at the call, so a feature unlocked during a scene gets its
// button at the next call for home.
void WinTop::ChangeByShowIcon(int scene) {
  if (scene == 2) {
    for (bw::Button* b : {BtnOutfit.Get(), BtnMakeUp.Get(), BtnPhoto.Get(), BtnFlowerPot.Get()}) SetShown(b, false);
  } else if (scene == 1) {
    SetShown(BtnFlowerPot.Get(), false);
    SetShown(BtnOutfit.Get(), GateOpen(UnlockType::Outfit));
    SetShown(BtnMakeUp.Get(), GateOpen(UnlockType::MakeUp));
    SetShown(BtnPhoto.Get(), GateOpen(UnlockType::Photo));
  }
}

// Time of day ------------------------------------------------------------------

void WinTop::UpdateTimeType() {
  const int timeType = CurrentTimeType();
  // Comes with every time-of-day refresh, so visits begin and end together with the dial.
  SetIslanderLandingTime();
  const TimeOfDay* t = TimeOfDayOf(timeType);
  if (bw::RectTransform* dial = timeTypeImage ? bw::RectTransform::Of(timeTypeImage->gameObject()) : nullptr)
    dial->SetLocalEulerAngles({0, 0, t ? t->angle : 0.0f});
  if (timeText) timeText->SetText(t ? t->name : "");
  // Without a row the dial stands at 0 and the label is blank, but the clock keeps its former
  // count.
  if (t) clockTime = t->clockStart;
  if (dateText) dateText->SetText(Utils::ConversionTimeLittle(clockTime));
  // The running loop is cleared before a new one starts, so that two loops never advance the clock
  // together.
  Timers().clearTimer(kClockTimer);
  Timers().doLoop(kClockTimer, 1000, Handler(this, &WinTop::ClockUpdateTime));
}

void WinTop::ClockUpdateTime() {
  // Counts on from the row's starting value: type 2 starts at 240, and 30 ticks later the count is
  // 270. There is no upper limit here; the next UpdateTimeType sets the count anew.
  ++clockTime;
  if (dateText) dateText->SetText(Utils::ConversionTimeLittle(clockTime));
}

// Islanders ------------------------------------------------------------------

void WinTop::OnStartCheckIslander() {
  for (const auto& d : Islanders())
    if (d && OnItsDay(*d) && AtItsTime(*d)) d->isSignIn = false;
}

void WinTop::SetIslanderLandingTime() {
  const int64_t now = Utils::clockGetRealTimeHaoMiao();
  // The calendar counts times of day from 0 and DayTimeList from 1, so type 2 is looked up as 3.
  const int slot = CurrentTimeType() + 1;
  for (const auto& d : Islanders()) {
    if (!d) continue;
    // An islander whose visit is still on goes through here at each refresh, so the landing hook
    // is called again with the present time.
    if (OnItsDay(*d) && AtItsTime(*d)) {
      d->isNormalSingle = false;
      d->isSignIn = true;
      // Stays -1 when there is no list or the time is not in it; the hook is called even then.
      int index = -1;
      if (d->DayTimeList) {
        auto it = std::find(d->DayTimeList->begin(), d->DayTimeList->end(), slot);
        if (it != d->DayTimeList->end()) index = static_cast<int>(it - d->DayTimeList->begin());
      }
      if (const auto& stamp = HudHooks::Current().setLandingTime) stamp(d, now, index);
      continue;
    }
    // Milliseconds are turned into whole seconds here, since the limit below is in seconds.
    const int64_t stayed = (now - d->Time) / 1000;
    // A signed-in, clicked islander keeps that state for a while after the visit. With a
    // LanderIndex of 2 the limit is 720 - 240 = 480: at 480 seconds 0 is left and the state is
    // kept, at 481 it is cleared.
    if (d->isSignIn && d->isClick && 720 - 120 * static_cast<int64_t>(d->LanderIndex) - stayed >= 0) {
      d->isClickSingle = false;
    } else {
      // Everyone else returns to the blank state. An islander who was signed in but not clicked
      // lands here at the first refresh after the visit, however short the stay was.
      d->isSignIn = false;
      d->Time = 0;
      d->isClick = false;
      d->isNormalSingle = false;
      d->LanderTime = 0;
      d->isClickSingle = false;
    }
  }
}

void WinTop::updateIslanderIcon() {
  bool visiting = false;
  if (GateOpen(UnlockType::AddressBook)) {
    // Islanders unlock by the challenge level, not by the player level that GateOpen compares.
    const int magazine = PlayerDataUtil::ChallengeLevel();
    for (const auto& d : Islanders()) {
      if (!d || d->unlockLev > magazine || !AtItsTime(*d)) continue;
      if (OnItsDay(*d)) {
        // One visitor is enough to decide the icon, so the search stops here.
        visiting = true;
        break;
      }
    }
  }
  // The sound plays at each refresh that finds a visitor, not just at the first.
  if (visiting) Click(MusicType::SoundEffect::eff_online);
  SetShown(islanderIcon.Get(), visiting);
  SetShown(islanderNoIcon.Get(), !visiting);
}

// Life -----------------------------------------------------------------------

void WinTop::OnEnable() {
  // When the HUD is enabled again, a hub window that exists but is inactive comes back with it. A
  // hub that is not open gives null and is passed over.
  UIMgr& ui = UIMgr::g_Ins();
  for (const char* hub : {"WinMainBg", "WinGrowFlower"}) {
    bw::GameObject* win = ui.GetWinComponentByName(hub);
    if (win && !win->activeSelf()) ui.SetWinActiveByName(hub, true);
  }
}

void WinTop::OnDestroy() {
  // The bus handlers and the clock loop both point at this object, so either one left in place
  // could call a HUD that no longer exists.
  Listen(false);
  Timers().clearTimer(kClockTimer);
}
