// The level-up chain: "AlertLevelUp", then "AlertUnlock", then the guide
// hand, one level-up after the other.
#include <gtest/gtest.h>

#include "app/core/Utils.h"
#include "app/ui/GuideTargets.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/LevelVo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "progression/AlertLoginGuid.h"
#include "progression/LevelUpChain.h"
#include "support/GameWorld.h"

using Core::Managers::UIMgr;

namespace {

class LevelUpChainTest : public GameWorld {
 public:
  UIMgr& ui() { return UIMgr::g_Ins(); }
  static void SetLevel(int level, int exp = 0) {
    PlayerDataUtil::Level()->level = level;
    PlayerDataUtil::Level()->EXP = exp;
  }
  // Grants exactly what the next level needs.
  static void LevelUp() {
    auto row = Utils::LevelData(std::to_string(PlayerDataUtil::Level()->level));
    PlayerDataUtil::AddEXP(row->need_EXP - PlayerDataUtil::Level()->EXP);
  }
  // A stand-in HUD offering a button to the guide.
  bw::GameObject* OpenHud(const char* button = "ChallengeBtn") {
    bw::GameObject* top = OpenStandInWindow("WinTop");
    bw::GameObject* btn = world().CreateObject(button, top);
    bw::RectTransform::Ensure(btn)->SetSize({120, 120});
    GuideTargets::SetObject(std::string("WinTop/") + button, btn);
    return btn;
  }
  // Closes the shown level-up's pop-ups as the player would; the overlay
  // of its guide hand, when there is one.
  AlertLoginGuid* ClosePopUps() {
    ui().CloseAlert("AlertLevelUp");
    if (ui().IsExitsAlert("AlertUnlock")) ui().CloseAlert("AlertUnlock");
    Frame();
    return Overlay();
  }
  AlertLoginGuid* Overlay() {
    bw::GameObject* go = ui().GetAlertComponentByName("AlertLoginGuid");
    return go ? go->GetComponent<AlertLoginGuid>() : nullptr;
  }
};

}  // namespace

TEST_F(LevelUpChainTest, TwoLevelUpsInARowAreWalkedByTaps) {
  SetLevel(1);
  PlayerDataUtil::Diamont(10);
  PlayerDataUtil::AddEXP(20);  // level 2, while its pop-up opens
  PlayerDataUtil::AddEXP(60);  // level 3, waiting behind it
  ASSERT_EQ(PlayerDataUtil::Level()->level, 3);
  EXPECT_EQ(LevelUpChain::Waiting(), 2u);
  EXPECT_EQ(PlayerDataUtil::Diamont(), 16);  // level 2 pays 6 when its pop-up opens
  const std::string content = "\"AlertUnlock/Bg/Scroll View/Viewport/Content/UnlockItem/Text\"";
  EXPECT_EQ(Play("expect-text AlertLevelUp/Bg/Text 2\n"
                 "click AlertLevelUp/Bg/BtnSure\n"
                 "expect-text " + content + " 杂志挑战\n"
                 "click AlertUnlock/Bg/BtnSure\n"
                 "wait 50\n"
                 "expect-text AlertLevelUp/Bg/Text 3\n"
                 "expect-text AlertLevelUp/Bg/RewardList/RewardItem/num 6\n"
                 "click AlertLevelUp/Bg/BtnSure\n"
                 "expect-text " + content + " 通讯录\n"
                 "click AlertUnlock/Bg/BtnSure\n"
                 "wait 50\n"
                 "expect-closed AlertLevelUp\n"
                 "expect-closed AlertUnlock\n"),
            0);
  EXPECT_EQ(PlayerDataUtil::Diamont(), 22);  // 6 for each level, once
  EXPECT_EQ(LevelUpChain::Waiting(), 0u);
  // Opening the pop-up again outside the chain pays nothing.
  ui().ShowAlert("AlertLevelUp");
  EXPECT_EQ(PlayerDataUtil::Diamont(), 22);
}

TEST_F(LevelUpChainTest, ALevelUpWithoutUnlocksEndsAtItsPopUp) {
  SetLevel(13);  // level 14 opens nothing
  LevelUp();
  LevelUp();
  ASSERT_TRUE(ui().IsExitsAlert("AlertLevelUp"));
  ui().CloseAlert("AlertLevelUp");
  Frame();
  EXPECT_FALSE(ui().IsExitsAlert("AlertUnlock"));
  EXPECT_TRUE(ui().IsExitsAlert("AlertLevelUp"));  // level 15's
  EXPECT_EQ(LevelUpChain::Current()->level, 15);
}

TEST_F(LevelUpChainTest, PopUpsClosedAllAtOnceDoNotStopTheChain) {
  SetLevel(1);
  PlayerDataUtil::Diamont(0);
  LevelUp();
  LevelUp();
  ui().CloseAllAlert();  // a scene change: no close callbacks
  Frame();
  // The unlock pop-up of level 2 follows, then level 3 opens and pays.
  ASSERT_TRUE(ui().IsExitsAlert("AlertUnlock"));
  ui().CloseAllAlert();
  Frame();
  ASSERT_TRUE(ui().IsExitsAlert("AlertLevelUp"));
  EXPECT_EQ(LevelUpChain::Current()->level, 3);
  EXPECT_EQ(PlayerDataUtil::Diamont(), 12);
}

TEST_F(LevelUpChainTest, TheGuideHandWaitsForThePlayerBeforeTheNextLevelUp) {
  bw::GameObject* btn = OpenHud();
  SetLevel(1);
  LevelUp();  // level 2 opens the magazine challenge: hand on the challenge button
  LevelUp();
  AlertLoginGuid* overlay = ClosePopUps();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->Target(), btn);
  EXPECT_TRUE(overlay->HandObject()->activeSelf());
  EXPECT_TRUE(AlertLoginGuid::IsLifted(btn));
  // Level 3 waits until the player has followed the hand.
  EXPECT_FALSE(ui().IsExitsAlert("AlertLevelUp"));
  overlay->HideGuidBtn(btn);
  ui().CloseAlert("AlertLoginGuid");
  Frame();
  EXPECT_EQ(btn->GetComponent<bw::Canvas>(), nullptr);  // the overlay's canvas went with it
  ASSERT_TRUE(ui().IsExitsAlert("AlertLevelUp"));
  EXPECT_EQ(LevelUpChain::Current()->level, 3);
}

TEST_F(LevelUpChainTest, NoOverlayWithoutItsTarget) {
  OpenStandInWindow("WinTop");  // a HUD that offers no challenge button
  SetLevel(1);
  LevelUp();
  EXPECT_EQ(ClosePopUps(), nullptr);
  EXPECT_EQ(LevelUpChain::Waiting(), 0u);
}

TEST_F(LevelUpChainTest, TheFirstMatchingFeatureGroupPlacesTheHand) {
  // Stand-in HUD and garden windows offering every button a level-up guide
  // points at, and the two steps it asks of them.
  int seedBarLowered = 0, hudLevelShown = 0;
  struct Steps : bw::Component {};
  auto open = [&](bool top, bool garden) {
    ui().CloseAllWin();
    if (top) {
      bw::GameObject* w = OpenStandInWindow("WinTop");
      for (const char* b : {"ChallengeBtn", "IsLanderBtn", "BtnLittleFairy", "NoticeNode"}) {
        bw::GameObject* btn = world().CreateObject(b, w);
        bw::RectTransform::Ensure(btn)->SetSize({120, 120});
        GuideTargets::SetObject(std::string("WinTop/") + b, btn);
      }
      GuideTargets::SetStep("WinTop/UpdateLevel",
                            bw::Delegate<>::Function(w->AddComponent<Steps>(), nullptr, [&] { ++hudLevelShown; }));
    }
    if (garden) {
      bw::GameObject* w = OpenStandInWindow("WinGrowFlower");
      bw::GameObject* btn = world().CreateObject("ChangeBtn", w);
      bw::RectTransform::Ensure(btn)->SetSize({120, 120});
      GuideTargets::SetObject("WinGrowFlower/ChangeBtn", btn);
      GuideTargets::SetStep("WinGrowFlower/HideSeedNodeTween",
                            bw::Delegate<>::Function(w->AddComponent<Steps>(), nullptr, [&] { ++seedBarLowered; }));
    }
  };
  struct Case {
    int level;  // reached
    bool top, garden;
    const char* target;  // the hand's button, "" for no guide
    bool atOnce;
    bool lowersSeedBar, showsHudLevel;
  };
  const Case cases[] = {
      {2, true, false, "ChallengeBtn", true, false, true},
      {2, true, true, "ChallengeBtn", true, true, true},
      // Level 3 opens rows 5, 17 and 22: row 22 puts it in the first group;
      // without the HUD nothing happens and the islander group is not tried.
      {3, true, false, "ChallengeBtn", true, false, true},
      {3, false, true, "", false, false, false},
      {4, false, true, "ChangeBtn", false, true, false},
      {4, true, false, "", false, false, false},
      {5, true, true, "BtnLittleFairy", true, false, false},
      {8, true, true, "", false, false, false},  // pots and album: no hand
      {10, true, false, "NoticeNode", true, false, false},
      {11, false, true, "ChangeBtn", false, true, false},
  };
  for (const Case& c : cases) {
    open(c.top, c.garden);
    seedBarLowered = hudLevelShown = 0;
    SetLevel(c.level - 1);
    LevelUp();
    AlertLoginGuid* overlay = ClosePopUps();
    const std::string what = "level " + std::to_string(c.level);
    if (!*c.target) {
      EXPECT_EQ(overlay, nullptr) << what;
      EXPECT_EQ(LevelUpChain::Waiting(), 0u) << what;
      continue;
    }
    ASSERT_NE(overlay, nullptr) << what;
    ASSERT_NE(overlay->Target(), nullptr) << what;
    EXPECT_EQ(overlay->Target()->name(), c.target) << what;
    EXPECT_EQ(overlay->HandObject()->activeSelf(), c.atOnce) << what;
    EXPECT_EQ(seedBarLowered, c.lowersSeedBar ? 1 : 0) << what;
    EXPECT_EQ(hudLevelShown, c.showsHudLevel ? 1 : 0) << what;
    if (!c.atOnce) {
      Frame(600);  // the overlay's 500 ms timer
      EXPECT_TRUE(overlay->HandObject()->activeSelf()) << what;
    }
    ui().CloseAlert("AlertLoginGuid");
    Frame();
    EXPECT_EQ(LevelUpChain::Waiting(), 0u) << what;
  }
}

TEST_F(LevelUpChainTest, TheNoticeHandSitsBelowItsButton) {
  bw::GameObject* btn = OpenHud("NoticeNode");
  SetLevel(9);
  LevelUp();
  AlertLoginGuid* overlay = ClosePopUps();
  ASSERT_NE(overlay, nullptr);
  const bw::Vec3 at = bw::RectTransform::Of(btn)->position();
  const bw::Vec3 hand = bw::RectTransform::Of(overlay->HandObject())->position();
  EXPECT_FLOAT_EQ(hand.x, at.x);
  EXPECT_FLOAT_EQ(hand.y, at.y - Utils::WorldUnit);
}
