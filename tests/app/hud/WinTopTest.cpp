/*
 * Drives the HUD window "WinTop" inside a test world and reads back what its widgets show. A test
 * sets up its inputs first (level, time of day, game clock or hooks), opens the window, sends the
 * messages the HUD listens to and then checks texts, active flags and opened screens. Player data,
 * calendar, timers and messages are reached through shared singletons, so a change made there
 * usually has to be followed by its message before an open HUD shows it. Gate levels are read from
 * the unlock table, so expectations move with the data. The islander tests add hooks that replace
 * the visiting rules with lists held in the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudWorld.h"
#include "app/core/MessageCenter.h"
#include "app/core/TimerManager.h"
#include "app/gate/GateFlow.h"
#include "app/hud/HudHooks.h"
#include "app/hud/Nodes.h"
#include "app/hud/WinTop.h"
#include "app/hud/currencyNode.h"
#include "app/ui/GuideTargets.h"
#include "data/clocks/SeasonTimeData.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"
#include "data/tables/UnlockType.h"
#include "data/tables/UnlockVo.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplate.h"
#include "engine/ui/LayoutGroup.h"
#include "app/ui/BaseAlert.h"
#include "app/core/Utils.h"
#include <algorithm>

namespace {

// Takes the level from the unlock table, so the tests hold for whatever levels the data sets. The
// type must have a row there, because the row is dereferenced directly.
int Gate(UnlockType t) { return JsonDic::dicUnlock.Get(static_cast<int>(t))->level; }

// Shares the steps the HUD tests repeat: opening the window, moving level and time of day, and
// reading flags, dial angle and sound requests.
class WinTopTest : public HudWorld {
 public:
  // Shows the window, then looks its component up by name. The result is null when the window or
  // the component is missing, so tests assert it before use.
  WinTop* Open() {
    ui().ShowWin("WinTop");
    return Win<WinTop>("WinTop");
  }
  // Writes the level straight into the player's record and sends no message itself. An open HUD is
  // told separately, for example with WIN_TOP_CHANGE.
  static void SetLevel(int level) { PlayerDataUtil::Level()->level = level; }
  // Takes a plain int so that a test can also pass a value outside the table, such as 7.
  static void SetTimeType(int t) {
    // The calendar is updated before the message goes out: the message carries no time type, so a
    // listener that asks the calendar must already find the new one there.
    SeasonTimeData::Instance()->UpdateTimeType(static_cast<EnemuType::TimeType>(t));
    MessageCenter::Instance().SendMessage(MessageName::CHANGE_TIME_TYPE);
  }
  // Looks at the object's own flag and not at its parents'. A null component counts as not shown,
  // so EXPECT_FALSE(Shown(...)) also passes for a widget that does not exist.
  static bool Shown(const bw::Component* c) { return c && c->gameObject()->activeSelf(); }
  static bool Shown(const bw::GameObject* g) { return g && g->activeSelf(); }
  static float Angle(WinTop* top) {
    return bw::RectTransform::Of(top->timeTypeImage->gameObject())->localRotation();
  }
  // Adds up the comparisons as 0 or 1. The request list keeps growing, so a test that wants a
  // fresh count calls ClearRequests first.
  static size_t Sounds(const std::string& clip) {
    size_t n = 0;
    for (auto& r : bw::Audio::Get().Requests()) n += r.clip == clip;
    return n;
  }
};

}  // namespace

// Covers the dial's angle, the name and the clock together, since a change of time type moves all
// three.
TEST_F(WinTopTest, TheDialAndTheClockFollowTheTimeOfDay) {
  WinTop* top = Open();
  ASSERT_TRUE(top);
  EXPECT_FALSE(top->m_IsFullBG);
  struct Case {
    int timeType;
    const char* name;
    float angle;
    const char* clock;
  };
  // The clock starts at twice the time type in hours: type 3 starts at 06:00 and type 5 at 10:00.
  // The dial turns by 60 from one type to the next, from -180 up to 60, except for the last step,
  // which ends at 115 and not at 120.
  const Case cases[] = {
      {0, "日出", -180, "00:00"}, {1, "上午", -120, "02:00"}, {2, "中午", -60, "04:00"},
      {3, "下午", 0, "06:00"},    {4, "日落", 60, "08:00"},   {5, "晚上", 115, "10:00"},
  };
  for (const Case& c : cases) {
    SetTimeType(c.timeType);
    EXPECT_EQ(top->timeText->text(), c.name);
    EXPECT_FLOAT_EQ(Angle(top), c.angle) << c.name;
    EXPECT_EQ(top->dateText->text(), c.clock);
  }
  // The clock counts once a second of game time, from the time of day's
  // start again at every change.
  SetTimeType(1);
  // Thirty frames of 100 ms make three seconds, and each second adds one to the right-hand part:
  // 02:00 becomes 02:03.
  Run(3000);
  EXPECT_EQ(top->dateText->text(), "02:03");
  SetTimeType(2);
  // The three counted seconds are dropped at once, with no frame in between: the change itself
  // writes the new start.
  EXPECT_EQ(top->dateText->text(), "04:00");
  Run(1000);
  EXPECT_EQ(top->dateText->text(), "04:01");

  // Outside the table: no rotation, no name, the clock runs on.
  SetTimeType(7);
  EXPECT_FLOAT_EQ(Angle(top), 0);
  EXPECT_EQ(top->timeText->text(), "");
  // The unknown type does not restart the clock: the 04:01 reached under type 2 stays and goes on
  // to 04:02.
  EXPECT_EQ(top->dateText->text(), "04:01");
  Run(1000);
  EXPECT_EQ(top->dateText->text(), "04:02");
}

// The clock runs on a timer in the shared TimerManager, which outlives the window, so closing the
// HUD has to stop it.
TEST_F(WinTopTest, ClosingTheHudStopsItsClock) {
  Open();
  TimerManager& timers = PureSingleton<TimerManager>::instance();
  EXPECT_TRUE(timers.IsRunning(WinTop::kClockTimer));
  ui().CloseWin("WinTop");
  // One frame passes before the check, which leaves room for a close that finishes with the next
  // frame.
  Frame();
  EXPECT_FALSE(timers.IsRunning(WinTop::kClockTimer));
  // And it no longer hears the calendar.
  SetTimeType(3);
  // A time change restarts the clock of an open HUD, so a listener left registered would show up
  // here as a running timer.
  EXPECT_FALSE(timers.IsRunning(WinTop::kClockTimer));
}

// Checks the three gated buttons against level and scene, with one HUD kept open throughout.
TEST_F(WinTopTest, SceneButtonsFollowTheirGates) {
  struct Case {
    int level;
    int scene;
    bool outfit, makeup, photo;
  };
  const int outfit = Gate(UnlockType::Outfit), makeup = Gate(UnlockType::MakeUp), photo = Gate(UnlockType::Photo);
  // One under the lowest gate closes every button, while the highest gate itself opens all three,
  // because a gate is passed at its own level and not just above it.
  const int below = std::min({outfit, makeup, photo}) - 1;
  const int above = std::max({outfit, makeup, photo});
  // At one button's own gate the other two depend on how the gates are ordered. The comparisons
  // work that out: with outfit at 5 and photo at 8, the outfit row expects photo to be hidden
  // because 5 >= 8 is false.
  const Case cases[] = {
      {below, 1, false, false, false},
      {outfit, 1, true, outfit >= makeup, outfit >= photo},
      {makeup, 1, makeup >= outfit, true, makeup >= photo},
      {photo, 1, photo >= outfit, photo >= makeup, true},
      {above, 1, true, true, true},
      {above, 2, false, false, false},  // the garden hides them whatever the level
  };
  WinTop* top = Open();
  ASSERT_TRUE(top);
  for (const Case& c : cases) {
    SetLevel(c.level);
    // The level is set before this message, since the message is what makes the open HUD apply the
    // gates again. Its body names the scene: 1 shows the buttons by their gates, 2 hides them.
    MessageCenter::Instance().SendMessage(MessageName::WIN_TOP_CHANGE, c.scene);
    EXPECT_EQ(Shown(top->BtnOutfit.Get()), c.outfit) << c.level << " " << c.scene;
    EXPECT_EQ(Shown(top->BtnMakeUp.Get()), c.makeup) << c.level << " " << c.scene;
    EXPECT_EQ(Shown(top->BtnPhoto.Get()), c.photo) << c.level << " " << c.scene;
    // The flower pot button stays hidden in both scenes and at every level tried.
    EXPECT_FALSE(Shown(top->BtnFlowerPot.Get()));
  }
  // Any other body changes nothing.
  MessageCenter::Instance().SendMessage(MessageName::WIN_TOP_CHANGE, 1);
  // The last case left the buttons hidden, so body 1 has just brought them back. Body 3 must then
  // leave them as they are; otherwise the check below would fail.
  MessageCenter::Instance().SendMessage(MessageName::WIN_TOP_CHANGE, 3);
  EXPECT_TRUE(Shown(top->BtnOutfit.Get()));
}

// Opens the HUD twice, since these widgets get their first state from the level at opening.
TEST_F(WinTopTest, WhatTheLevelShowsWhenTheHudOpens) {
  // A new player below level 3: no popularity button until a level is
  // gained; no feed badge below its gate.
  SetLevel(2);
  WinTop* top = Open();
  ASSERT_TRUE(top);
  EXPECT_FALSE(Shown(top->fansLevel.Get()));
  // The expected flag is computed from the table, so the check stays right even if the notice gate
  // is moved to 2 or lower.
  EXPECT_EQ(Shown(top->NoticeRed.Get()), 2 >= Gate(UnlockType::Notice));
  // The HUD registers its objects and actions under "WinTop/..." names, and the guide target must
  // be the same object the getter returns.
  EXPECT_EQ(GuideTargets::Object("WinTop/ChallengeBtn"), top->GetChallengeBtn());
  // The level is still 2 here. Running the registered update is what reveals the popularity
  // button, not a higher level.
  EXPECT_TRUE(GuideTargets::Run("WinTop/UpdateLevel"));
  EXPECT_TRUE(Shown(top->fansLevel.Get()));
  EXPECT_EQ(top->fansLevelName->text(), JsonDic::dicFollow.Get(PlayerDataUtil::PopularityLevel())->name);
  EXPECT_FALSE(Shown(top->BtnFlowerPot.Get()));
  // Outside the Christmas window its button is hidden.
  EXPECT_FALSE(Shown(top->ChristmasNode.Get()));

  ui().CloseWin("WinTop");
  Frame();
  // The larger of the two numbers satisfies both conditions at once: level 3 for the popularity
  // button and the notice gate for the badge.
  SetLevel(std::max(3, Gate(UnlockType::Notice)));
  top = Open();
  EXPECT_TRUE(Shown(top->fansLevel.Get()));
  EXPECT_TRUE(Shown(top->NoticeRed.Get()));
}

// Follows the row from a new player's first task to a level that has no task left.
TEST_F(WinTopTest, TheRookieRowShowsTheCurrentTaskUntilTheChainEnds) {
  WinTop* top = Open();
  ASSERT_TRUE(top);
  auto first = JsonDic::dicRookieTask.Get(PlayerDataUtil::RookieLevel());
  ASSERT_TRUE(first);
  ASSERT_TRUE(Shown(top->RooikeTask.Get()));
  auto* text = top->RooikeTask->Find("Text")->GetComponent<bw::Text>();
  // The label is the task's words, two spaces and the progress. A new player has done nothing, so
  // a task that needs 5 steps ends in "0/5".
  EXPECT_EQ(text->text(), first->taskwords + "  0/" + std::to_string(first->tasknum));
  EXPECT_TRUE(Shown(top->GetGoBtn()));

  // The chain is over: the row hides on the next "UpdateRookie".
  PlayerDataUtil::RookieLevel(100000);
  MessageCenter::Instance().SendMessage(MessageName::UPDATEROOKIE);
  EXPECT_FALSE(Shown(top->RooikeTask.Get()));
}

// Keeps pointers to the two text widgets and checks that they change as soon as a balance does,
// without a frame in between.
TEST_F(WinTopTest, TheCurrencyWidgetFollowsTheBalances) {
  Open();
  // A frame runs after opening, so the widget has had the chance to fill in its texts before they
  // are read.
  Frame();
  auto* coins = ui().GetWinComponentByName("WinTop")->Find("currencyNode/CoinsNode/CoinsText")->GetComponent<bw::Text>();
  auto* gems = ui().GetWinComponentByName("WinTop")->Find("currencyNode/DiamondsNode/moneyText")->GetComponent<bw::Text>();
  EXPECT_EQ(coins->text(), std::to_string(PlayerDataUtil::Coins()));
  EXPECT_EQ(gems->text(), std::to_string(PlayerDataUtil::Diamont()));
  const int c = PlayerDataUtil::Coins(), d = PlayerDataUtil::Diamont();
  // The flag says whether the amount is added (true) or spent (false). The coins go from c to c +
  // 250 and, after the spend of 100 below, to c + 150.
  PlayerDataUtil::UpdateCoins(250, true);
  EXPECT_EQ(coins->text(), std::to_string(c + 250));
  PlayerDataUtil::UpdateDiamont(3, true);
  EXPECT_EQ(gems->text(), std::to_string(d + 3));
  PlayerDataUtil::UpdateCoins(100, false);
  EXPECT_EQ(coins->text(), std::to_string(c + 150));
  // A refused spend changes nothing.
  EXPECT_FALSE(PlayerDataUtil::UpdateDiamont(d + 100, false));
  EXPECT_EQ(gems->text(), std::to_string(d + 3));
}

// Presses the coin and diamond nodes and answers the question they raise: first no, then yes with
// the shop closed, then yes with it open.
TEST_F(WinTopTest, TheCurrencyWidgetOffersTheShop) {
  // The shop comes with the shops: a bare pop-up stands in for it here.
  ui().SetInstanceMaker([this](const std::string& name) -> bw::GameObject* {
    // The bare object still needs a BaseAlert, because the test reads the parameter passed to the
    // shop from its m_Par.
    if (name == "AlertShopView") {
      bw::GameObject* go = world().CreateObject(name);
      go->AddComponent<Kesto::UI::BaseAlert>();
      return go;
    }
    // Other names, such as the question "AlertYesOrNo", are built from their real templates, so
    // their buttons and texts can be found by path.
    auto tpl = bw::UiTemplate::Load("Prefab/UI/" + name);
    return tpl ? tpl->Instantiate(world(), nullptr) : nullptr;
  });
  int switched = 0;
  // Counts how often an open shop is asked to change tab, and checks that the tab asked for is 2.
  currencyNode::SetShowCurrencyHook([&](int tab) {
    EXPECT_EQ(tab, 2);
    ++switched;
  });
  bw::GameObject* widget = Open()->gameObject()->Find("currencyNode");
  // Checks that the question is open with the right text, presses the given button and runs a
  // frame. A failed ASSERT leaves just this lambda, and the test goes on after it.
  auto answer = [&](const char* button) {
    ASSERT_TRUE(ui().IsExitsAlert("AlertYesOrNo"));
    bw::GameObject* ask = ui().GetAlertComponentByName("AlertYesOrNo");
    EXPECT_EQ(ask->Find("Bg/Text")->GetComponent<bw::Text>()->text(), "是要前往商店？");
    ask->Find(button)->GetComponent<bw::Button>()->Press();
    Frame();
  };

  widget->Find("CoinsNode")->GetComponent<bw::Button>()->Press();
  answer("Bg/Btn_Cancel");
  EXPECT_FALSE(ui().IsExitsAlert("AlertShopView"));

  widget->Find("DiamondsNode")->GetComponent<bw::Button>()->Press();
  answer("Bg/Btn_Sure");
  auto* shop = Alert<Kesto::UI::BaseAlert>("AlertShopView");
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->m_Par, "currency");
  // A shop opened afresh learns where to start from its "currency" parameter, so the hook must not
  // be called as well.
  EXPECT_EQ(switched, 0);

  // With the shop open, "yes" turns it to the currency store.
  widget->Find("CoinsNode")->GetComponent<bw::Button>()->Press();
  answer("Bg/Btn_Sure");
  EXPECT_EQ(switched, 1);
  // One name in the list proves two things: the question has closed, and the second "yes" did not
  // open another shop.
  EXPECT_EQ(ui().AlertNames(), std::vector<std::string>{"AlertShopView"});
}

namespace {

// Islanders as the islander hooks hand them to the HUD: visiting days and
// times come from the records, today is the calendar's.
class WinTopIslanderTest : public WinTopTest {
 public:
  // Starts from the hooks already installed and replaces four of them, so the others keep working.
  // This happens before a test opens the HUD.
  WinTopIslanderTest() {
    HudHooks hooks = HudHooks::Current();
    hooks.allIslanders = [this] { return islanders; };
    // The day list counts from 1 while week counts from 0, so week 0 (Monday) matches an entry of
    // 1.
    hooks.checkWeek = [this](const IslanderData& d) { return Has(d.WeekTimeList, week + 1); };
    hooks.checkTimeType = [](const IslanderData& d) {
      // The time list is shifted in the same way: noon is type 2 and matches an entry of 3.
      return Has(d.DayTimeList, static_cast<int>(SeasonTimeData::Instance()->GetTimeType()) + 1);
    };
    // Writes the stamp into the record and also notes the ID, so a test can tell who was stamped
    // and in which order.
    hooks.setLandingTime = [this](const Ref<IslanderData>& d, int64_t time, int index) {
      d->LanderTime = time;
      d->LanderIndex = index;
      stamps.push_back(d->ID);
    };
    HudHooks::Install(hooks);
    SetLevel(Gate(UnlockType::AddressBook));
  }
  // A null list holds nothing, so a record without days or times never counts as visiting.
  static bool Has(const ListRef<int>& list, int v) {
    return list && std::find(list->begin(), list->end(), v) != list->end();
  }
  // Returns the same shared record that goes into the list, so a test can read the fields the HUD
  // changes afterwards.
  Ref<IslanderData> Add(int id, std::vector<int> days, std::vector<int> times, int unlockLev = 0) {
    auto d = std::make_shared<IslanderData>();
    d->ID = id;
    d->WeekTimeList = std::make_shared<std::vector<int>>(std::move(days));
    d->DayTimeList = std::make_shared<std::vector<int>>(std::move(times));
    d->unlockLev = unlockLev;
    islanders.push_back(d);
    return d;
  }
  std::vector<Ref<IslanderData>> islanders;
  std::vector<int> stamps;
  int week = 0;  // MON
};

}  // namespace

// Four records cover the outcomes: a visitor who arrives, one whose time has not come, one whose
// stay goes on and one whose stay has ended.
TEST_F(WinTopIslanderTest, VisitorsOfTheTimeOfDaySignInWithALandingStamp) {
  SeasonTimeData::Instance()->UpdateTimeType(EnemuType::TimeType::Sunrise);
  auto now = Add(1, {1}, {2, 3});     // Monday, morning and noon
  auto later = Add(2, {1}, {5});      // Monday, sunset
  auto tapped = Add(3, {2}, {1});     // tapped while visiting, still within its stay
  tapped->isSignIn = tapped->isClick = true;
  tapped->isClickSingle = true;
  tapped->LanderIndex = 0;
  // Puts the tap 100 seconds back, still within the stay; the next record's tap lies 200 seconds
  // back, which is past it.
  tapped->Time = Utils::clockGetRealTimeHaoMiao() - 100 * 1000;
  auto gone = Add(4, {2}, {1});       // tapped, but its stay ran out
  gone->isSignIn = gone->isClick = true;
  gone->LanderIndex = 5;
  gone->Time = Utils::clockGetRealTimeHaoMiao() - 200 * 1000;
  // Any value other than zero will do: it lets the final check see that the stamp was cleared.
  gone->LanderTime = 77;
  WinTop* top = Open();
  ASSERT_TRUE(top);
  // Sunrise is entry 1. The first two records come today but at other times, and the last two have
  // that time but come on day 2, so opening stamps nobody.
  EXPECT_TRUE(stamps.empty());

  SetTimeType(2);  // noon: islander 1's second visiting time
  EXPECT_EQ(stamps, std::vector<int>{1});
  EXPECT_TRUE(now->isSignIn);
  // The index is the position in the visitor's own time list, counted from 0: noon is entry 3,
  // which is second in {2, 3}.
  EXPECT_EQ(now->LanderIndex, 1);
  EXPECT_FALSE(later->isSignIn);
  // Day 2 is not today, yet the tapped visitor stays signed in because the stay is not over. The
  // change of time resets only its isClickSingle among the flags checked.
  EXPECT_TRUE(tapped->isSignIn);
  EXPECT_FALSE(tapped->isClickSingle);
  EXPECT_FALSE(gone->isSignIn);
  EXPECT_FALSE(gone->isClick);
  EXPECT_EQ(gone->Time, 0);
  EXPECT_EQ(gone->LanderTime, 0);
}

// Adds visitors one at a time, each failing a single condition until the third meets them all.
TEST_F(WinTopIslanderTest, TheIslanderButtonShowsAVisitor) {
  SeasonTimeData::Instance()->UpdateTimeType(EnemuType::TimeType::Morning);
  // Day and time both match, so the unlock level, one above the player's challenge level, is the
  // only thing that keeps this islander away.
  auto locked = Add(1, {1}, {2}, PlayerDataUtil::ChallengeLevel() + 1);  // not met yet
  WinTop* top = Open();
  ASSERT_TRUE(top);
  EXPECT_FALSE(Shown(top->islanderIcon.Get()));
  EXPECT_TRUE(Shown(top->islanderNoIcon.Get()));

  Add(2, {2}, {2});  // today is not its day
  // Drops the sounds requested so far, so that the counts below belong to the updates sent from
  // here on.
  bw::Audio::Get().ClearRequests();
  MessageCenter::Instance().SendMessage(MessageName::UPDATE_LANDING_CLICK);
  EXPECT_FALSE(Shown(top->islanderIcon.Get()));
  EXPECT_EQ(Sounds("eff_online"), 0u);

  Add(3, {1}, {2});  // here now
  MessageCenter::Instance().SendMessage(MessageName::UPDATE_LANDING_CLICK);
  EXPECT_TRUE(Shown(top->islanderIcon.Get()));
  EXPECT_FALSE(Shown(top->islanderNoIcon.Get()));
  // The sound comes with the visitor: none was requested while the button showed its empty
  // picture.
  EXPECT_EQ(Sounds("eff_online"), 1u);

  // Below the address book's gate nobody shows.
  SetLevel(Gate(UnlockType::AddressBook) - 1);
  // Islander 3 is still in the list and still visiting, so the level alone must hide the icon.
  MessageCenter::Instance().SendMessage(MessageName::UPDATE_LANDING_CLICK);
  EXPECT_FALSE(Shown(top->islanderIcon.Get()));
  (void)locked;
}

// The HUD asks the hook for the state, and the messages tell it when to ask again. The flag is
// captured by reference, so it has to change before the message is sent.
TEST_F(WinTopTest, TheLittleFairyButtonShowsTheFairyAtWork) {
  bool working = false;
  HudHooks hooks = HudHooks::Current();
  hooks.littleFairyWorking = [&] { return working; };
  HudHooks::Install(hooks);
  WinTop* top = Open();
  bw::GameObject* fairy = top->GetLittleFairyBtn();
  EXPECT_FALSE(Shown(fairy->Find("Animator")));
  EXPECT_TRUE(Shown(fairy->Find("icon")));
  working = true;
  MessageCenter::Instance().SendMessage(MessageName::ELF_START);
  EXPECT_TRUE(Shown(fairy->Find("Animator")));
  EXPECT_FALSE(Shown(fairy->Find("icon")));
  working = false;
  MessageCenter::Instance().SendMessage(MessageName::ELF_END);
  EXPECT_FALSE(Shown(fairy->Find("Animator")));
}

// Checks the widths the tray works out for itself, closed and folded out, against the sizes in its
// layout.
TEST_F(WinTopTest, TheTrayFoldsOutToShowEveryButton) {
  WinTop* top = Open();
  Nodes* tray = top->BtnList.Get();
  ASSERT_TRUE(tray);
  EXPECT_EQ(tray->childNodes.size(), 6u);
  bw::RectTransform* box = tray->parentRectTransform.Get();
  const float closed = box->size().x;
  EXPECT_FLOAT_EQ(tray->StartContainerWidth, closed);
  float children = 0;
  // Uses the children's real widths, so the sum stays right when a button is resized in the
  // template.
  for (auto& c : tray->childNodes) children += bw::RectTransform::Of(c->gameObject())->size().x;
  const float spacing = box->gameObject()->GetComponent<bw::HorizontalLayoutGroup>()->spacing;
  // There is one gap for each of the six buttons and not five, as the first also stands apart from
  // what is already in the box. Six buttons 100 wide with a spacing of 10 would add 660.
  EXPECT_FLOAT_EQ(tray->EndContainerWidth, closed + children + 6 * spacing);
  // It fits the canvas left of the right-hand column.
  EXPECT_LT(box->CanvasRectOf().x + tray->EndContainerWidth, bw::RectTransform::kCanvasWidth - 128);
}

// Presses each button and compares the first screen asked for with the one expected.
TEST_F(WinTopTest, EachButtonOpensItsScreen) {
  // Screens that come with later features stand in as bare windows and
  // pop-ups; the names asked for are recorded.
  std::vector<std::string> asked;
  ui().SetInstanceMaker([&](const std::string& name) -> bw::GameObject* {
    asked.push_back(name);
    if (auto tpl = bw::UiTemplate::Load("Prefab/UI/" + name)) return tpl->Instantiate(world(), nullptr);
    bw::GameObject* go = world().CreateObject(name);
    // rfind(..., 0) == 0 is a test for a prefix. The names listed one by one are opened as pop-ups
    // although they start with "Win", so they need a BaseAlert and not a BaseWin.
    if (name.rfind("Alert", 0) == 0 || name.rfind("WinPhone", 0) == 0 || name == "WinNotice" ||
        name == "WinPictorialBook" || name == "WinPhotoView" || name == "WinMakeup" || name == "WinBlindBoxView" ||
        name == "WinWorkShop")
      go->AddComponent<Kesto::UI::BaseAlert>();
    else
      go->AddComponent<Kesto::UI::BaseWin>();
    return go;
  });
  // Level and scene message come before the presses, since both decide which of the tray's buttons
  // are shown.
  SetLevel(30);
  WinTop* top = Open();
  ASSERT_TRUE(top);
  MessageCenter::Instance().SendMessage(MessageName::WIN_TOP_CHANGE, 1);
  bw::GameObject* root = top->gameObject();
  const std::pair<const char*, const char*> cases[] = {
      {"TimingNode/Image/timingImg", "AlertCalendar"},
      {"LeftBtnList/Image/BtnPictorialBook", "WinPictorialBook"},
      {"LeftBtnList/Image/TaskBtn", "AlertTaskView"},
      {"LeftBtnList/Image/BtnPhoto", "WinPhotoView"},
      {"LeftBtnList/Image/BtnMakeUp", "WinMakeup"},
      {"LeftBtnList/Image/BtnLittleFairy", "AlertLittleFairy"},
      {"LeftBtnList/BusyBoxBtn", "WinBlindBoxView"},
      {"IsLanderBtn", "WinPhoneView"},
      {"NoticeNode", "WinNotice"},
      {"fansLevel", "AlertFollowView"},
      {"ShopBtn", "AlertShopView"},
  };
  for (const auto& [path, screen] : cases) {
    // Empties the record, so that front() is the first screen this press asked for and not one
    // left from the case before.
    asked.clear();
    root->Find(path)->GetComponent<bw::Button>()->Press();
    // A screen may open its own guide after it (the makeup editor does).
    ASSERT_FALSE(asked.empty()) << path;
    EXPECT_EQ(asked.front(), screen) << path;
    // Closes the pop-up again, so the next button is pressed with no screen of the last case above
    // it.
    ui().CloseAllAlert();
  }

  // The challenges take the place of the scene's hub.
  ui().CloseAllWin();  // as every caller of a scene change does
  GateFlow::GoMainScene();
  Run(500);
  // CloseAllWin ended the HUD used above, so the pointer has to be fetched again from the one the
  // scene change opened.
  top = Win<WinTop>("WinTop");
  ASSERT_TRUE(ui().IsExistWin("WinMainBg"));
  top->ChallengeBtn->Press();
  Frame();
  EXPECT_FALSE(ui().IsExistWin("WinMainBg"));
  EXPECT_TRUE(ui().IsExistWin("WinChallengeCollection"));
}

// With the login guide up, pressing a button hands that button to the release hook and closes the
// overlay.
TEST_F(WinTopTest, AGuidedButtonEndsTheGuideBeforeItsScreen) {
  std::vector<bw::GameObject*> released;
  HudHooks hooks = HudHooks::Current();
  hooks.hideGuideButton = [&](bw::GameObject* b) { released.push_back(b); };
  HudHooks::Install(hooks);
  WinTop* top = Open();
  ASSERT_EQ(ui().ShowAlert("AlertLoginGuid"), 1);
  top->IsLanderBtn->Press();
  EXPECT_EQ(released, std::vector<bw::GameObject*>{top->GetIsLanderBtn()});
  EXPECT_FALSE(ui().IsExitsAlert("AlertLoginGuid"));
  // Without the overlay nothing is released.
  top->ChallengeBtn->Press();
  // The count is still 1: with the overlay gone, the challenge button does not go through the
  // hook.
  EXPECT_EQ(released.size(), 1u);
}

TEST_F(WinTopTest, TheChristmasButtonShowsOnlyInsideItsWindow) {
  // The clock is set before opening, because the HUD checks the date at that point. The second
  // half therefore closes the window and opens a new one.
  clock().SetUnixMs(1639958400000LL);  // 2021-12-20, inside the window
  WinTop* top = Open();
  EXPECT_TRUE(Shown(top->ChristmasNode.Get()));
  ui().CloseWin("WinTop");
  Frame();
  clock().SetUnixMs(1642291200000LL);  // 2022-01-16 00:00, its end: over
  top = Open();
  EXPECT_FALSE(Shown(top->ChristmasNode.Get()));
}

// Runs the real scene changes, in which hub and HUD open in a different order at home and in the
// garden.
TEST_F(WinTopTest, EachSceneShowsTheHudWithItsButtons) {
  SetLevel(12);
  // Level 12 may lie on either side of a gate, so the home scene's expectations are computed from
  // the table.
  const bool photo = 12 >= Gate(UnlockType::Photo), makeup = 12 >= Gate(UnlockType::MakeUp),
             outfit = 12 >= Gate(UnlockType::Outfit);
  // At home the hub opens first and tells the HUD before the HUD exists;
  // the HUD still shows the home buttons by their gates. (Every caller of a
  // scene change closes the windows first.)
  ui().CloseAllWin();
  GateFlow::GoMainScene();
  Run(500);
  WinTop* top = Win<WinTop>("WinTop");
  ASSERT_TRUE(top);
  EXPECT_TRUE(top->gameObject()->activeInHierarchy());
  EXPECT_EQ(Shown(top->BtnPhoto.Get()), photo);
  EXPECT_EQ(Shown(top->BtnMakeUp.Get()), makeup);
  EXPECT_EQ(Shown(top->BtnOutfit.Get()), outfit);
  // In the garden the hub opens after the HUD and leaves it shown above.
  ui().CloseAllWin();
  GateFlow::GoGrowFlowersScene();
  Run(500);
  top = Win<WinTop>("WinTop");
  ASSERT_TRUE(top);
  EXPECT_TRUE(ui().IsExistWin("WinGrowFlower"));
  // activeInHierarchy also takes the parents into account, so this fails if the hub hides the
  // layer the HUD sits on, which Shown would not notice.
  EXPECT_TRUE(top->gameObject()->activeInHierarchy());
  EXPECT_FALSE(Shown(top->BtnPhoto.Get()));
  EXPECT_FALSE(Shown(top->BtnMakeUp.Get()));
  EXPECT_FALSE(Shown(top->BtnOutfit.Get()));
}
