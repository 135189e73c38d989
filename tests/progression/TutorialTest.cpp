// The first-run tutorial on the guide overlay: what each step lifts and
// where the hand goes, which taps move it on, and what the overlay leaves
// behind on the objects it lifted.
#include <gtest/gtest.h>

#include <map>

#include "app/core/PureSingleton.h"
#include "app/core/TimerManager.h"
#include "app/core/Utils.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/AlertLoginGuid.h"
#include "progression/LevelUpChain.h"
#include "progression/TutorialSteps.h"
#include "progression/TutorialTargets.h"
#include "support/GameWorld.h"

using Core::Managers::UIMgr;
using N = TutorialTargets::Name;

namespace {

// Stand-ins for the screens' targets, laid out apart from each other and
// from the middle of the screen (where a tap on the dimmer lands).
class TutorialTest : public GameWorld {
 public:
  // Plot, SeedCell and the buttons are children of the garden window, while Bubble and FlowerSpine
  // sit on Plot and DressItem on DressUpObj, so their positions are offsets from those parents. Of
  // the objects built here only Plot starts with a Canvas of its own.
  TutorialTest() {
    bw::GameObject* garden = OpenStandInWindow("WinGrowFlower");
    bw::RectTransform::Ensure(garden)->SetSize({1080, 1920});
    Make(N::SowBtn, "SowBtn", garden, {-400, -800});
    bw::GameObject* plot = Make(N::Plot, "Plot", garden, {-300, 300});
    plot->AddComponent<bw::Canvas>();  // the plot template's own canvas
    Make(N::Bubble, "Bubble", plot, {0, 120});
    Make(N::FlowerSpine, "FlowerSpine", plot, {0, 0});
    Make(N::SeedCell, "SeedCell", garden, {-300, -700});
    Make(N::CollectBtn, "CollectBtn", garden, {300, -400});
    Make(N::SummonNewBtn, "NewBtn", garden, {300, -600});
    Make(N::DiamondBtn, "DiamondBtn", garden, {300, 600});
    bw::GameObject* dress = Make(N::DressUpObj, "DressUpObj", garden, {400, 0});
    Make(N::DressItem, "DressItem", dress, {0, 200});
    // Both lambdas capture this and read the fixture when they are called, so a test can flip
    // atHarvest_ while the overlay is open and the next question gets the new answer. A name that
    // was never made yields null instead of an empty map entry.
    TutorialTargets::Override([this](N n) { return targets_.count(n) ? targets_[n] : nullptr; },
                              [this] { return atHarvest_; });
  }

  UIMgr& ui() { return UIMgr::g_Ins(); }
  bw::GameObject* Of(N n) { return targets_[n]; }

  // Stores the step before the overlay is shown, because the overlay starts at the stored step.
  // The result is null when no overlay came up, so tests assert on it first.
  AlertLoginGuid* Open(int step) {
    PlayerDataUtil::Guid(step);
    ui().ShowAlert("AlertLoginGuid");
    return Overlay();
  }
  // Looks the overlay up afresh on each call, so comparing the result with an earlier pointer
  // tells whether the same overlay is still open.
  AlertLoginGuid* Overlay() {
    bw::GameObject* go = ui().GetAlertComponentByName("AlertLoginGuid");
    return go ? go->GetComponent<AlertLoginGuid>() : nullptr;
  }
  // A tap on the dimmer, through the pointer path.
  void TapDimmer() { ASSERT_EQ(Play("click AlertLoginGuid/maskBg\nwait 250\n"), 0); }

  // Whether the hand is shown at target's position plus the pointing
  // offset (world units).
  bool HandAt(AlertLoginGuid* overlay, bw::GameObject* target, float dx = 0.5f, float dy = -0.5f) {
    // A hidden hand or a null target counts as not pointing, whatever the positions are.
    bw::GameObject* hand = overlay->HandObject();
    if (!hand->activeSelf() || !target) return false;
    const bw::Vec3 h = bw::RectTransform::Of(hand)->position();
    const bw::Vec3 t = bw::RectTransform::Of(target)->position();
    // The offsets are multiples of Utils::WorldUnit, by default half a unit right and half a unit
    // down from the target. Each axis may be off by less than 1, which absorbs float rounding.
    return std::abs(h.x - (t.x + dx * Utils::WorldUnit)) < 1 && std::abs(h.y - (t.y + dy * Utils::WorldUnit)) < 1;
  }

  bool atHarvest_ = false;

 private:
  // Registers the object under n, which is what makes it reachable through the override and Of().
  // Making the same name twice would leave only the later object registered.
  bw::GameObject* Make(N n, const char* name, bw::GameObject* parent, bw::Vec2 pos) {
    bw::GameObject* go = world().CreateObject(name, parent);
    auto* rt = bw::RectTransform::Ensure(go);
    rt->SetSize({140, 140});
    rt->SetAnchoredPosition(pos);
    go->AddComponent<bw::Image>();
    targets_[n] = go;
    return go;
  }
  std::map<N, bw::GameObject*> targets_;
};

// Tap goes through the scripted pointer and lands on the dimmer; Click calls the overlay's Click()
// directly. They are kept apart because most steps ignore the first and move on with the second.
enum class By { Tap, Click };

// One row of the walk: the event is played first, then the remaining fields are compared with what
// the overlay shows. Targets are held by pointer so that null can stand for none.
struct StepCase {
  By event;
  int step;          // the step after it
  N* lifted;         // the last lifted target, null none
  N* hand;           // where the hand points, null hidden
  bool bubble;       // the bubble shows
};

// Variables, because the rows of StepCase need addresses and an enumerator has none.
N kSow = N::SowBtn, kSeed = N::SeedCell, kBubble = N::Bubble, kPlot = N::Plot, kCollect = N::CollectBtn,
  kNew = N::SummonNewBtn, kDress = N::DressUpObj;

}  // namespace

// Walks a single overlay through the whole tutorial, so each row starts from the state the
// previous one left and the rows cannot be reordered. Rows that repeat a step number check that a
// tap on the dimmer changes nothing there.
TEST_F(TutorialTest, EveryStepFromTheFirstBubbleToTheLastLiftsAndPointsAsItShould) {
  AlertLoginGuid* overlay = Open(1001);
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->BubbleShown());
  EXPECT_EQ(overlay->BubbleText(), JsonDic::dicGuid.Get(1001)->des);
  // The event, then the step, the last lifted target and the hand.
  const StepCase cases[] = {
      {By::Tap, 1002, nullptr, nullptr, true},
      {By::Tap, 1003, &kSow, &kSow, false},
      {By::Tap, 1003, &kSow, &kSow, false},  // taps do not move 1003 on
      {By::Click, 1004, &kSeed, nullptr, false},
      {By::Tap, 1004, &kSeed, nullptr, false},
      {By::Click, 1005, &kBubble, &kBubble, false},
      {By::Click, 1006, &kBubble, nullptr, false},
      {By::Click, 1007, &kPlot, &kPlot, false},
      {By::Tap, 1007, &kPlot, &kPlot, false},
      {By::Click, 1008, nullptr, nullptr, true},
      {By::Click, 1009, nullptr, &kCollect, false},
      {By::Click, 1010, &kBubble, nullptr, false},
      {By::Tap, 1010, &kBubble, nullptr, false},
      {By::Click, 1011, nullptr, nullptr, true},
      {By::Click, 1012, nullptr, &kNew, false},
      {By::Tap, 1012, nullptr, &kNew, false},
      {By::Click, 1013, nullptr, nullptr, true},
      {By::Tap, 1015, &kDress, nullptr, false},  // 1014 passes straight on
      {By::Tap, 1015, &kDress, nullptr, false},
      {By::Click, 1016, &kDress, nullptr, true},
  };
  for (const StepCase& c : cases) {
    // Names the row in a failure, for example "to step 1003 by a tap".
    const std::string what = "to step " + std::to_string(c.step) + (c.event == By::Tap ? " by a tap" : " by Click");
    if (c.event == By::Tap) {
      TapDimmer();
    } else {
      overlay->Click();
    }
    Frame();
    // Fatal on purpose: if the overlay closed or was replaced, the pointer used below and in the
    // later rows would no longer be the open one.
    ASSERT_EQ(Overlay(), overlay) << what;
    EXPECT_EQ(PlayerDataUtil::Guid(), c.step) << what;
    // Target() is only the last lifted object. Step 1004 lifts the plot as well as the seed cell,
    // and the planting test checks that full list.
    EXPECT_EQ(overlay->Target(), c.lifted ? Of(*c.lifted) : nullptr) << what;
    if (c.lifted) {
      EXPECT_TRUE(AlertLoginGuid::IsLifted(Of(*c.lifted))) << what;
    }
    // At 1004 the hand is moving between seed and plot, so the null in those rows means unchecked
    // here, not hidden. For the other rows null does require a hidden hand.
    if (c.hand) {
      EXPECT_TRUE(HandAt(overlay, Of(*c.hand))) << what;
    } else if (c.step != 1004) {
      EXPECT_FALSE(overlay->HandObject()->activeSelf()) << what;
    }
    EXPECT_EQ(overlay->BubbleShown(), c.bubble) << what;
    if (c.bubble) {
      EXPECT_EQ(overlay->BubbleText(), JsonDic::dicGuid.Get(c.step)->des) << what;
    }
  }
  // The last tap ends the tutorial: the wardrobe panel loses what the
  // overlay gave it and the daily sign-in opens; the step stays.
  TapDimmer();
  Frame();
  EXPECT_FALSE(ui().IsExitsAlert("AlertLoginGuid"));
  EXPECT_TRUE(ui().IsExitsAlert("AlertDailyAttendance"));
  EXPECT_EQ(PlayerDataUtil::Guid(), 1016);
  // DressUpObj was built without a canvas or raycaster, so finding neither means that what the
  // lift added is gone.
  EXPECT_EQ(Of(N::DressUpObj)->GetComponent<bw::Canvas>(), nullptr);
  EXPECT_EQ(Of(N::DressUpObj)->GetComponent<bw::GraphicRaycaster>(), nullptr);
}

TEST_F(TutorialTest, OnlyTheFourTalkingStepsTakeTapsOnTheDimmer) {
  // Checks the rule by itself over the whole range; the loop below then checks that real taps on
  // an open overlay obey it.
  for (int step = TutorialSteps::kFirst; step <= TutorialSteps::kLast; ++step) {
    const bool taps = step == 1001 || step == 1002 || step == 1013 || step == 1016;
    EXPECT_EQ(TutorialSteps::TapsAdvance(step), taps) << step;
  }
  // 1014 is left out because it does not stay: a tap at 1013 already ends at 1015, as the walk
  // above shows.
  for (int step : {1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1015}) {
    AlertLoginGuid* overlay = Open(step);
    ASSERT_NE(overlay, nullptr);
    TapDimmer();
    EXPECT_EQ(PlayerDataUtil::Guid(), step);
    // Closing and running a frame before the next Open keeps one round's overlay from still being
    // up when the next step is stored.
    ui().CloseAlert("AlertLoginGuid");
    Frame();
  }
}

TEST_F(TutorialTest, ThePlantingHandMovesFromTheSeedToThePlotUntilASeedIsDragged) {
  AlertLoginGuid* overlay = Open(1004);
  ASSERT_NE(overlay, nullptr);
  // The order matters: the seed cell comes last, which makes it the Target() that the walk expects
  // at 1004.
  const std::vector<bw::GameObject*> lifted = {Of(N::Plot), Of(N::SeedCell)};
  EXPECT_EQ(overlay->Lifted(), lifted);
  auto* hand = bw::RectTransform::Of(overlay->HandObject());
  // The move starts three units straight above the seed cell, not at the usual pointing offset.
  EXPECT_TRUE(HandAt(overlay, Of(N::SeedCell), 0, 3));
  const bw::Vec3 plot = bw::RectTransform::Of(Of(N::Plot))->position();
  // Halfway along its one-second move, then back at the seed: it loops.
  for (int i = 0; i < 31; ++i) Frame();
  const bw::Vec3 seed = bw::RectTransform::Of(Of(N::SeedCell))->position();
  const float startY = seed.y + 3 * Utils::WorldUnit;
  // The midpoint is the mean of the start height and the plot's height; the 30 leaves room for the
  // move not being at exactly half on this frame.
  EXPECT_NEAR(hand->position().y, (startY + plot.y) / 2, 30);
  // Sixty more frames are about one full second, so a looping hand is back at the same midpoint,
  // while one that ran once would be resting at the plot.
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_NEAR(hand->position().y, (startY + plot.y) / 2, 30);
  overlay->RemoveTween();
  EXPECT_FALSE(overlay->HandObject()->activeSelf());
}

// isHand() asks the override whether the plot waits for its harvest, so the same call is made
// twice with only atHarvest_ changed between them.
TEST_F(TutorialTest, TheHarvestHandGoesOnTheBubbleOnlyWhenThePlotWaitsForItsHarvest) {
  AlertLoginGuid* overlay = Open(1010);
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(AlertLoginGuid::IsLifted(Of(N::FlowerSpine)));
  overlay->isHand();
  EXPECT_FALSE(overlay->HandObject()->activeSelf());
  atHarvest_ = true;
  overlay->isHand();
  EXPECT_TRUE(HandAt(overlay, Of(N::Bubble)));
  overlay->Click();
  EXPECT_FALSE(AlertLoginGuid::IsLifted(Of(N::FlowerSpine)));
  // Plot has had its own Canvas since the constructor, so this asks for that canvas to be put back
  // to normal, not for the plot to have none.
  EXPECT_FALSE(AlertLoginGuid::IsLifted(Of(N::Plot)));
  overlay->Hand();
  EXPECT_TRUE(HandAt(overlay, Of(N::DiamondBtn)));
}

TEST_F(TutorialTest, DroppingTakesAwayOnlyWhatTheOverlayAddedAndRestoresTheRest) {
  // A step outside the 1001 to 1016 walk, so the test chooses what to lift itself through
  // ShowGuideBtn.
  AlertLoginGuid* overlay = Open(10000);
  ASSERT_NE(overlay, nullptr);
  bw::GameObject* own = Of(N::CollectBtn);  // sorts on its own canvas, takes taps with its raycaster
  auto* ownCanvas = own->AddComponent<bw::Canvas>();
  // Sorting override and order 5 are set before the lift, so a lift that changed them without
  // restoring them would show in the checks below.
  ownCanvas->SetOverrideSorting(true);
  ownCanvas->SetSortingOrder(5);
  auto* ownRaycaster = own->AddComponent<bw::GraphicRaycaster>();
  bw::GameObject* bare = Of(N::SowBtn);

  overlay->ShowGuideBtn(own, true);
  EXPECT_TRUE(AlertLoginGuid::IsLifted(own));
  overlay->ShowGuideBtn(bare, true);  // the first drops back
  EXPECT_TRUE(AlertLoginGuid::IsLifted(bare));
  // Pointers are compared, so removing the component and adding a similar one would fail as well.
  EXPECT_EQ(own->GetComponent<bw::Canvas>(), ownCanvas);
  EXPECT_TRUE(ownCanvas->overrideSorting());
  EXPECT_EQ(ownCanvas->sortingOrder(), 5);
  EXPECT_EQ(own->GetComponent<bw::GraphicRaycaster>(), ownRaycaster);
  ui().CloseAlert("AlertLoginGuid");
  Frame();
  EXPECT_EQ(bare->GetComponent<bw::Canvas>(), nullptr);
  EXPECT_EQ(bare->GetComponent<bw::GraphicRaycaster>(), nullptr);
  EXPECT_EQ(own->GetComponent<bw::GraphicRaycaster>(), ownRaycaster);
}

TEST_F(TutorialTest, TheDelayedHandsWaitHalfASecondAndTheirTimersGoWithTheOverlay) {
  AlertLoginGuid* overlay = Open(10000);
  ASSERT_NE(overlay, nullptr);
  // With false the hand does not appear at once: it stays hidden here and shows only after the
  // wait below.
  overlay->ShowGuideBtn(Of(N::SowBtn), false);
  EXPECT_FALSE(overlay->HandObject()->activeSelf());
  // 520 ms is just past the half second, leaving about one 16.667 ms frame for the timer to fire.
  ASSERT_EQ(Play("wait 520\n"), 0);
  EXPECT_TRUE(HandAt(overlay, Of(N::SowBtn)));
  overlay->MakeUpHand(Of(N::CollectBtn));
  auto& timers = PureSingleton<TimerManager>::instance();
  // Proves the timer was pending, otherwise finding it stopped after the close would say nothing.
  // The overlay is closed before the half second is up.
  EXPECT_TRUE(timers.IsRunning("guid2"));
  ui().CloseAlert("AlertLoginGuid");
  Frame();
  EXPECT_FALSE(timers.IsRunning("guid2"));
  // The wardrobe step's sparkle timer, too.
  PlayerDataUtil::Guid(1013);
  overlay = Open(1013);
  // This tap leaves 1013 and passes 1014, ending at 1015, where the sparkle and its "guid" timer
  // run.
  TapDimmer();
  EXPECT_TRUE(overlay->Sparkle()->activeSelf());
  EXPECT_TRUE(timers.IsRunning("guid"));
  ui().CloseAlert("AlertLoginGuid");
  Frame();
  EXPECT_FALSE(timers.IsRunning("guid"));
}

TEST_F(TutorialTest, AStepWithoutATextRowKeepsTheBubbleHiddenAndStillMovesOn) {
  // Emptied before the overlay opens, so the row is already missing when the tap reaches 1002.
  JsonDic::dicGuid.Set(1002, nullptr);
  AlertLoginGuid* overlay = Open(1001);
  ASSERT_NE(overlay, nullptr);
  TapDimmer();
  EXPECT_EQ(PlayerDataUtil::Guid(), 1002);
  EXPECT_FALSE(overlay->BubbleShown());
  TapDimmer();
  EXPECT_EQ(PlayerDataUtil::Guid(), 1003);
}

TEST_F(TutorialTest, ALevelUpDuringTheTutorialLeavesTheOverlayAndItsStep) {
  AlertLoginGuid* overlay = Open(1010);
  ASSERT_NE(overlay, nullptr);
  // Level and EXP are set directly to get a known start; only AddEXP then goes through the game's
  // level-up path.
  PlayerDataUtil::Level()->level = 1;
  PlayerDataUtil::Level()->EXP = 0;
  PlayerDataUtil::AddEXP(1000);  // level 2, which opens a feature with a guide hand
  ASSERT_TRUE(ui().IsExitsAlert("AlertLevelUp"));
  ui().CloseAlert("AlertLevelUp");
  // The unlock pop-up may follow the level-up one, so it is closed only if it is there.
  if (ui().IsExitsAlert("AlertUnlock")) ui().CloseAlert("AlertUnlock");
  Frame();
  ASSERT_EQ(Overlay(), overlay);
  EXPECT_FALSE(overlay->isGuid);
  EXPECT_EQ(PlayerDataUtil::Guid(), 1010);
  EXPECT_EQ(overlay->Target(), Of(N::Bubble));
  EXPECT_EQ(LevelUpChain::Current(), nullptr);
  // The overlay must still work, not just be open: Click moves it from 1010 to 1011 as usual.
  overlay->Click();
  EXPECT_EQ(PlayerDataUtil::Guid(), 1011);
}
