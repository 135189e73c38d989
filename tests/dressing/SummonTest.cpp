// Summons: the weighted draw, the result pop-ups with the duplicate refund
// and the per-suit guarantee counter, the failed summon, the blind box and
// the flower-pot material drops.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/core/MessageCenter.h"
#include "app/core/PureSingleton.h"
#include "app/core/TimerManager.h"
#include "app/core/Utils.h"
#include "app/services/AdMessageBodies.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/ClothesVo.h"
#include "data/tables/FlowerPotVo.h"
#include "data/tables/ItemVo.h"
#include "data/tables/JsonDic.h"
#include "data/tables/SuitVo.h"
#include "dressing/AlertCallDressView.h"
#include "dressing/AlertGetEquipLossView.h"
#include "dressing/AlertGetGuaranteed.h"
#include "dressing/DressingHooks.h"
#include "dressing/SummonRewards.h"
#include "engine/core/Random.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/GameWorld.h"

namespace {
using Core::Managers::UIMgr;

// Every generator's draws come from one queue, whatever its seed; an empty
// queue draws the range's minimum.
class ScriptedRandom : public bw::RandomFacility {
 public:
  // Keeps only a pointer to the queue, which belongs to the fixture. A test may therefore assign
  // new draws at any time and the generators made earlier will use them.
  explicit ScriptedRandom(std::deque<int>* draws) : draws_(draws) {}
  // The seed is ignored and the generators all share one queue, so rolls are used up in the order
  // the code makes them, whichever generator makes them.
  std::unique_ptr<bw::Rng> Make(int32_t) override { return std::make_unique<Gen>(draws_); }

 private:
  struct Gen : bw::Rng {
    explicit Gen(std::deque<int>* d) : draws(d) {}
    int Range(int min, int max) override {
      // An empty range returns its minimum without using up a draw, so it does not shift the rest
      // of the script.
      if (draws->empty() || max <= min) return min;
      // The scripted value is returned as it is, without being fitted into the range. A test must
      // queue values that the caller can handle.
      int v = draws->front();
      draws->pop_front();
      return v;
    }
    // Takes nothing from the queue, so fractional draws do not disturb the scripted ones.
    double Next01() override { return 0; }
    std::deque<int>* draws;
  };
  std::deque<int>* draws_;
};

// Fixture for the summons. It replaces the world's random source with the scripted one, so a test
// decides each result by filling draws before it triggers the summon. A test that leaves draws
// empty gets the lowest roll every time.
class Summon : public GameWorld {
 protected:
  Summon() {
    world().SetRandom(std::make_unique<ScriptedRandom>(&draws));
    PlayerDataUtil::Guid(1016);
  }
  UIMgr& ui() { return UIMgr::g_Ins(); }
  std::shared_ptr<SuitVo> Suit(int id) { return JsonDic::dicSuit.Get(id); }
  // Every piece of the suit but the last `missing`.
  void OwnSuitBut(int suitId, int missing) {
    auto suit = Suit(suitId);
    // Leaves out pieces from the end of the list. For the 12 pieces of suit 101, missing = 2 owns
    // the first 10 and missing = 0 owns them all.
    for (size_t i = 0; i + missing < suit->clothesID.size(); ++i) Own(suit->clothesID[i]);
  }
  void SetCounter(int suitId, int count) {
    // The dictionary may not exist yet. UpdateClotheGuaranteed is called just to bring it into
    // being, and whatever count it stores is overwritten on the next line.
    if (!PlayerDataUtil::ClotheGuaranteedDic()) PlayerDataUtil::UpdateClotheGuaranteed(suitId);
    PlayerDataUtil::ClotheGuaranteedDic()->Set(suitId, count);
  }
  int Counter(int suitId) {
    auto d = PlayerDataUtil::ClotheGuaranteedDic();
    const int* c = d ? d->Find(suitId) : nullptr;
    // -1 means that the suit has no entry, which a counter standing at 0 must not be confused
    // with.
    return c ? *c : -1;
  }
  // The draw that makes GetProduceEquipVo pick the suit's first piece.
  static constexpr int kFirstPiece = 0;
  AlertCallDressView* OpenResult() {
    EXPECT_EQ(ui().ShowAlert("AlertCallDressView"), 1);
    bw::GameObject* go = ui().GetAlertComponentByName("AlertCallDressView");
    return go ? go->GetComponent<AlertCallDressView>() : nullptr;
  }
  std::string TextOf(const std::string& screen, const std::string& path) {
    bw::GameObject* root = ui().GetAlertComponentByName(screen);
    bw::GameObject* go = root ? root->Find(path) : nullptr;
    auto* t = go ? go->GetComponent<bw::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  void Run(int ms) {
    // Moves on in steps of 16 ms until the asked time is reached: 800 ms takes 50 frames, and 1100
    // ms takes 69 frames, which is 1104 ms.
    for (int t = 0; t < ms; t += 16) Frame(16);
  }
  SummonPlot plot{"101", "3", "3"};
  std::deque<int> draws;
};
}  // namespace

TEST_F(Summon, TheWeightedDrawTakesTheFirstRunningTotalThatReachesTheRoll) {
  struct Case {
    std::vector<int> weights;
    int total, r, want;
  } cases[] = {
      {{10, 30, 60}, 100, 0, 0},  {{10, 30, 60}, 100, 10, 0}, {{10, 30, 60}, 100, 11, 1},
      {{10, 30, 60}, 100, 40, 1}, {{10, 30, 60}, 100, 41, 2}, {{10, 30, 60}, 100, 99, 2},
      {{0, 0, 0}, 0, 0, 0},       {{5, 0, 5}, 10, 5, 0},      {{5, 0, 5}, 10, 6, 2},
  };
  // The running totals of {10, 30, 60} are 10, 40 and 100. A roll of 10 still gives index 0, 11
  // gives 1, 40 gives 1 and 41 gives 2. In {5, 0, 5} the totals are 5, 5 and 10, so a roll of 6
  // passes over the zero weight to index 2.
  for (const Case& c : cases) {
    draws = {c.r};
    EXPECT_EQ(Utils::getWeight(c.total, c.weights), c.want) << "r = " << c.r;
  }
}

TEST_F(Summon, ASeedGivesOnlyPiecesOfItsSuitPrefixAndShowsItsOuterPieces) {
  draws = {0};
  auto first = Utils::GetProduceEquipVo("101");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->id, 10101);
  // The roll is made against the sum of the pieces' get_percent, so total - 1 tests the upper end
  // of the draw.
  int total = 0;
  for (int id : Suit(101)->clothesID) total += Utils::EquipData(std::to_string(id))->get_percent;
  draws = {total - 1};
  auto last = Utils::GetProduceEquipVo("1019");  // only the first three characters count
  ASSERT_TRUE(last);
  EXPECT_EQ(std::to_string(last->id).substr(0, 3), "101");
  EXPECT_FALSE(Utils::GetProduceEquipVo("999"));

  for (const auto& c : Utils::GetSeedShowEquip("101")) {
    EXPECT_EQ(std::to_string(c->id).substr(0, 3), "101");
    EXPECT_TRUE(c->partID == "hair" || c->partID == "hat" || c->partID == "dress" || c->partID == "coat") << c->partID;
  }
  // Needed because the loop above would also pass on an empty list.
  EXPECT_FALSE(Utils::GetSeedShowEquip("101").empty());
}

TEST_F(Summon, ANewPieceBecomesOwnedAndTheFlowerIsEmptied) {
  Listen({MessageName::RESET_FLOWER});
  draws = {kFirstPiece};
  AlertCallDressView* view = OpenResult();
  ASSERT_TRUE(view);
  // The reward is settled inside init. The ownership and the emptied flower are checked right
  // after it, without a frame in between.
  view->init(plot, false);
  EXPECT_TRUE(Utils::isUserHave("10101"));
  EXPECT_EQ(SentCount(MessageName::RESET_FLOWER), 1);
  EXPECT_TRUE(view->shaohouBtn->activeSelf());
  EXPECT_FALSE(view->nowBtn->activeSelf());
  EXPECT_EQ(view->desTxt->text(), "<color=#fdff6f>" + Utils::EquipData("10101")->name +
                                      "</color>召唤成功\n稍后去<color=#fdff6f>换衣间</color>换上吧！");
  // The suit's first piece: its progress pop-up after the animation.
  EXPECT_FALSE(ui().IsExitsAlert("AlertCollectDressView"));
  // The progress pop-up is not there when init returns and must have appeared by the end of these
  // 800 ms.
  Run(800);
  EXPECT_TRUE(ui().IsExitsAlert("AlertCollectDressView"));
  EXPECT_EQ(TextOf("AlertCollectDressView", "Image/scheduleText"), "图鉴解锁  1/12");
}

TEST_F(Summon, ADuplicatePaysItsRefundAndCountsTowardsTheGuarantee) {
  Own(10101);
  const int coins = PlayerDataUtil::Coins();
  draws = {kFirstPiece};
  AlertCallDressView* view = OpenResult();
  view->init(plot, false);
  auto piece = Utils::EquipData("10101");
  // The next check compares coins, so this pins that the piece's refund is paid in coins.
  ASSERT_EQ(piece->selltype, 1);
  EXPECT_EQ(PlayerDataUtil::Coins(), coins + piece->sellnum);
  EXPECT_EQ(Counter(101), 1);
  EXPECT_TRUE(view->guaranteed.GuaranteedObj->activeSelf());
  // The 6 is the suit's threshold, BaodiNum, and the slider shows the same ratio as a fraction.
  EXPECT_EQ(view->guaranteed.GuaranteedText->text(), "1/6");
  EXPECT_FLOAT_EQ(view->guaranteed.GuaranteedSlider->value(), 1.0f / 6);
  EXPECT_EQ(view->repeatCallText2->text(), "已为您转为" + std::to_string(piece->sellnum));
  EXPECT_TRUE(view->repeatCall->activeSelf());
  EXPECT_FALSE(view->callNewEquip->activeSelf());
  // The another-time button a second later.
  EXPECT_FALSE(view->otherTimeGo->activeSelf());
  Run(1100);
  EXPECT_TRUE(view->otherTimeGo->activeSelf());
  // By now more time has passed than a new piece is given for its progress pop-up, so a duplicate
  // does not open it at all.
  EXPECT_FALSE(ui().IsExitsAlert("AlertCollectDressView"));
}

// The suit has 10 of 12 pieces and a counter of 5. The duplicate raises it to the threshold of 6,
// a missing piece is granted and 6 are taken off, which leaves 0. The second draw, 1, picks the
// later of the two missing pieces, the last of the suit, and brings the progress to 11/12.
TEST_F(Summon, AtTheThresholdADuplicateGrantsAMissingPieceThenShowsTheSuit) {
  OwnSuitBut(101, 2);
  SetCounter(101, Suit(101)->BaodiNum - 1);
  draws = {kFirstPiece, 1};  // the owned first piece, then the second missing one
  AlertCallDressView* view = OpenResult();
  view->init(plot, false);
  const std::string granted = std::to_string(Suit(101)->clothesID.back());
  EXPECT_TRUE(Utils::isUserHave(granted));
  EXPECT_EQ(Counter(101), 0);
  ASSERT_TRUE(ui().IsExitsAlert("AlertGetGuaranteed"));
  EXPECT_EQ(ui().GetAlertComponentByName("AlertGetGuaranteed")->GetComponent<AlertGetGuaranteed>()->m_Par,
            "reward_clothes+" + granted);
  EXPECT_EQ(view->guaranteed.GuaranteedText->text(), "0/6");
  // The suit's progress waits behind this pop-up and must open as soon as it closes, without a
  // frame in between.
  ui().CloseAlert("AlertGetGuaranteed");
  ASSERT_TRUE(ui().IsExitsAlert("AlertCollectDressView"));
  EXPECT_EQ(TextOf("AlertCollectDressView", "Image/scheduleText"), "图鉴解锁  11/12");
}

TEST_F(Summon, WhatWentAboveTheThresholdCarriesOver) {
  OwnSuitBut(101, 3);
  // The counter starts above the threshold of 6. The duplicate makes it 8 and the grant takes off
  // 6, so 2 remain instead of 0.
  SetCounter(101, 7);
  draws = {kFirstPiece, 0};
  OpenResult()->init(plot, false);
  EXPECT_EQ(Counter(101), 8 - Suit(101)->BaodiNum);
}

TEST_F(Summon, ADuplicateOfACompleteSuitHidesTheBarAndLowersTheCounter) {
  // With the whole suit owned there is no piece left to grant. The counter ends at 0 even though 4
  // and the new duplicate stay below the threshold of 6, and no guarantee pop-up opens.
  OwnSuitBut(101, 0);
  SetCounter(101, 4);
  draws = {kFirstPiece};
  AlertCallDressView* view = OpenResult();
  view->init(plot, false);
  EXPECT_FALSE(view->guaranteed.GuaranteedObj->activeSelf());
  EXPECT_EQ(Counter(101), 0);
  EXPECT_FALSE(ui().IsExitsAlert("AlertGetGuaranteed"));
}

TEST_F(Summon, ABlindBoxDuplicatePaysButLeavesTheCounterAlone) {
  Listen({MessageName::RESET_FLOWER});
  Own(10101);
  SetCounter(101, 3);
  const int coins = PlayerDataUtil::Coins();
  AlertCallDressView* view = OpenResult();
  // The piece is handed in directly, so no draw is scripted. A duplicate from the box keeps the
  // display of a new piece, and only the text says that it is a repeat.
  view->BlindBoxInit(Utils::EquipData("10101"), "");
  EXPECT_EQ(PlayerDataUtil::Coins(), coins + Utils::EquipData("10101")->sellnum);
  EXPECT_EQ(Counter(101), 3);
  EXPECT_EQ(SentCount(MessageName::RESET_FLOWER), 0);
  EXPECT_TRUE(view->callNewEquip->activeSelf());
  EXPECT_FALSE(view->repeatCall->activeSelf());
  EXPECT_EQ(view->desTxt->text(), "重复召唤到<color=#fdff6f>" + Utils::EquipData("10101")->name + "</color>");
}

TEST_F(Summon, AFailedSummonEmptiesTheFlowerAndCountsTowardsTheGuarantee) {
  Listen({MessageName::RESET_FLOWER});
  ASSERT_EQ(ui().ShowAlert("AlertGetEquipLossView"), 1);
  auto* loss = ui().GetAlertComponentByName("AlertGetEquipLossView")->GetComponent<AlertGetEquipLossView>();
  // A failure counts just like a duplicate: the suit had no counter before, and one failed summon
  // sets it to 1.
  loss->init(plot);
  EXPECT_EQ(SentCount(MessageName::RESET_FLOWER), 1);
  EXPECT_EQ(Counter(101), 1);
  EXPECT_EQ(loss->guaranteed.GuaranteedText->text(), "1/6");
  EXPECT_FALSE(loss->jixuBtn->activeSelf());
  Run(3200);
  EXPECT_TRUE(loss->node->activeSelf());
  EXPECT_TRUE(loss->jixuBtn->activeSelf());
  // The video re-summon always gives a result.
  MessageCenter::Instance().SendMessage(MessageName::VIDEO_OVER_UNPDATE, VideoRewardBody{AdKeys::RESUMMON, ""});
  EXPECT_FALSE(ui().IsExitsAlert("AlertGetEquipLossView"));
  EXPECT_TRUE(ui().IsExitsAlert("AlertCallDressView"));
  EXPECT_TRUE(Utils::isUserHave("10101"));
}

TEST_F(Summon, AVideoSummonAgainRollsTheCoinRate) {
  Own(10101);
  draws = {kFirstPiece};
  AlertCallDressView* view = OpenResult();
  view->init(plot, false);
  const int rate = Utils::SeedData("101")->coin_rate;
  // A roll at the rate succeeds: a new result on the same screen.
  draws = {rate, 1};
  MessageCenter::Instance().SendMessage(MessageName::VIDEO_OVER_UNPDATE, VideoRewardBody{AdKeys::CALLDRESS_VIDEO, ""});
  EXPECT_TRUE(ui().IsExitsAlert("AlertCallDressView"));
  EXPECT_EQ(Counter(101), 2);  // 10101 again
  // Another key is not this screen's.
  MessageCenter::Instance().SendMessage(MessageName::VIDEO_OVER_UNPDATE, VideoRewardBody{AdKeys::RESUMMON, ""});
  EXPECT_TRUE(ui().IsExitsAlert("AlertCallDressView"));
  // Above it: the failure screen, which counts again.
  draws = {rate + 1};
  MessageCenter::Instance().SendMessage(MessageName::VIDEO_OVER_UNPDATE, VideoRewardBody{AdKeys::CALLDRESS_VIDEO, ""});
  EXPECT_FALSE(ui().IsExitsAlert("AlertCallDressView"));
  EXPECT_TRUE(ui().IsExitsAlert("AlertGetEquipLossView"));
  EXPECT_EQ(Counter(101), 3);
}

TEST_F(Summon, ClosingWithinASecondOfADuplicateLeavesNoTimer) {
  Own(10101);
  draws = {kFirstPiece};
  OpenResult()->init(plot, false);
  // Shows that the timer really was started. Without this, its absence after the closing would
  // prove nothing.
  EXPECT_TRUE(PureSingleton<TimerManager>::instance().IsRunning("IsRepeatCall"));
  ui().CloseAlert("AlertCallDressView");
  Frame();
  EXPECT_FALSE(PureSingleton<TimerManager>::instance().IsRunning("IsRepeatCall"));
  // Runs past the second after which the timer would have fired, so a callback that still reached
  // for the closed screen would do so here.
  Run(1200);
}

TEST_F(Summon, TheTutorialsFirstSummonAlwaysGivesItsPieceAndKeepsTheCloseInert) {
  PlayerDataUtil::Guid(1011);
  draws = {5};
  AlertCallDressView* view = OpenResult();
  view->init(plot, true);
  EXPECT_TRUE(Utils::isUserHave(AlertCallDressView::kTutorialPiece));
  EXPECT_TRUE(view->nowBtn->activeSelf());
  EXPECT_FALSE(view->shaohouBtn->activeSelf());
  // The tutorial has moved on one step before the screen is closed. The mask's handler and the
  // close function are both tried, and neither may close it.
  PlayerDataUtil::Guid(1012);
  view->ClickCloseBtn(nullptr);
  view->CloseClick();
  EXPECT_TRUE(ui().IsExitsAlert("AlertCallDressView"));
  // No suit-progress pop-up during the tutorial.
  Run(800);
  EXPECT_FALSE(ui().IsExitsAlert("AlertCollectDressView"));
}

TEST_F(Summon, ARankFiveFlowerGivesOneOfItsItems) {
  auto seed = Utils::SeedData("501");
  ASSERT_EQ(seed->rank, 5);
  // The draw of 1 further down is used as an index into itemID, so this is the item to expect.
  const int item = seed->itemID[1];
  // The dictionary may be missing, or may lack the item. Both count as none owned.
  const int before = PlayerDataUtil::ItemDic() && PlayerDataUtil::ItemDic()->Find(item) ? *PlayerDataUtil::ItemDic()->Find(item) : 0;
  draws = {1};
  AlertCallDressView* view = OpenResult();
  view->init(SummonPlot{"501", "4", "4"}, false);
  EXPECT_EQ(*PlayerDataUtil::ItemDic()->Find(item), before + 1);
  EXPECT_EQ(view->desTxt->text(), "<color=#fdff6f>" + JsonDic::dicItem.Get(item)->name +
                                      "</color>召唤成功\n快去<color=#fdff6f>制作间</color>加工吧！");
}

TEST_F(Summon, CompletingASuitPaysItsDiamondsAndCountsItsAchievement) {
  OwnSuitBut(301, 0);
  const int gems = PlayerDataUtil::Diamont();
  // No summon is involved: opening the progress pop-up for a suit that is already complete pays
  // the reward by itself.
  ASSERT_EQ(ui().ShowAlert("AlertCollectDressView", "301"), 1);
  EXPECT_EQ(PlayerDataUtil::Diamont(), gems + Suit(301)->reward_gem);
  EXPECT_EQ(TextOf("AlertCollectDressView", "Image/successText"), "套装集齐，获得 " + std::to_string(Suit(301)->reward_gem));
  EXPECT_TRUE(ui().IsExitsAlert("AlertGet"));
  auto done = PlayerDataUtil::GetUserCompleteAchievementById(3);
  ASSERT_TRUE(done);
  EXPECT_EQ(EventNames().back(), "handbook_clothesid");
}

TEST_F(Summon, AnUnknownSuitLeavesTheProgressPopUpUnfilled) {
  const int gems = PlayerDataUtil::Diamont();
  for (const char* par : {"999", "", "abc"}) {
    ASSERT_EQ(ui().ShowAlert("AlertCollectDressView", par), 1) << par;
    EXPECT_EQ(TextOf("AlertCollectDressView", "Image/nameText"), "") << par;
    ui().CloseAlert("AlertCollectDressView");
    Frame();
  }
  EXPECT_EQ(PlayerDataUtil::Diamont(), gems);
}

TEST_F(Summon, TheGuaranteedPopUpShowsOnlyItsOwnKindsOfEntry) {
  // A clothes entry and a gem entry pass through as written. The furniture, the sand of time and
  // the entry without an amount are dropped, and no stray comma is left behind.
  EXPECT_EQ(AlertGetGuaranteed::ShownEntries("reward_clothes+10101"), "reward_clothes+10101");
  EXPECT_EQ(AlertGetGuaranteed::ShownEntries("reward_furniture+sofa,reward_gem+5,x,reward_sandOfTime+a|3"),
            "reward_gem+5");
}

// Drops --------------------------------------------------------------------

TEST_F(Summon, EachDropKindOfThePotRollsOnceAndTheToastListsTheDrops) {
  auto pot = JsonDic::dicFlowerPot.Get(2);  // kinds "1,2", common +5
  ASSERT_TRUE(pot);
  ASSERT_EQ(pot->type, "1,2");
  auto material = JsonDic::dicSeedMaterial.Get(101);
  // The chance is the material's own rate plus the bonus of the pot. A roll equal to the sum still
  // drops, and one above it does not, which is why the cases use these values and these values +
  // 1.
  const int commonAt = material->rateCommon + pot->comrateAdd;
  const int familyAt = material->rateKeshu + pot->keshurateAdd;
  auto common = Utils::StringToIntArray(pot->comMaterial);
  auto name = [](int item) { return JsonDic::dicItem.Get(item)->name; };

  // The common kind rolls its chance first and, on a hit, rolls again for which item of
  // comMaterial it gives. The family kind has one fixed item and rolls its chance only. A common
  // miss therefore takes two draws in all, and a common hit takes three.
  struct Case {
    std::deque<int> rolls;
    std::string toast;
  } cases[] = {
      {{commonAt + 1, familyAt + 1}, ""},
      {{commonAt + 1, familyAt}, "获得材料：" + name(material->keshuItem) + "X" + std::to_string(material->keshuNum)},
      {{commonAt, 1, familyAt + 1}, "获得材料：" + name(common[1]) + "X" + std::to_string(material->commonNum)},
      {{0, 0, 0},
       "获得材料：" + name(common[0]) + "X" + std::to_string(material->commonNum) + "  " + name(material->keshuItem) +
           "X" + std::to_string(material->keshuNum)},
  };
  for (const Case& c : cases) {
    draws = c.rolls;
    EXPECT_EQ(SummonRewards::MaterialDrops(pot.get(), "101"), c.toast);
    // Shows that no scripted roll was left over. A roll too many would not show here, because an
    // empty queue just returns the minimum.
    EXPECT_TRUE(draws.empty());
  }
  // No pot, or a seed without material data, gives an empty text.
  EXPECT_EQ(SummonRewards::MaterialDrops(nullptr, "101"), "");
  EXPECT_EQ(SummonRewards::MaterialDrops(pot.get(), "99999"), "");
}

TEST_F(Summon, ANoughtPercentDropStillComesOnARollOfNought) {
  FlowerPotVo pot;
  pot.type = "1";
  pot.comMaterial = "11";
  auto material = JsonDic::dicSeedMaterial.Get(101);
  // Cancels the material's own rate, so the chance is exactly 0. A roll of 0 is not above it and
  // drops; a roll of 1 is and does not. The pot is a local object, so the shared table stays
  // unchanged.
  pot.comrateAdd = -material->rateCommon;
  draws = {0, 0};
  EXPECT_NE(SummonRewards::MaterialDrops(&pot, "101"), "");
  draws = {1};
  EXPECT_EQ(SummonRewards::MaterialDrops(&pot, "101"), "");
}

TEST_F(Summon, AGardenResultRollsTheDropsOfItsPlotsPot) {
  auto pot = JsonDic::dicFlowerPot.Get(1);
  int asked = -1;
  // The screen learns its pot through this hook, which also notes which land it was asked for.
  DressingHooks hooks;
  hooks.flowerPot = [&](int land) {
    asked = land;
    return pot;
  };
  DressingHooks::Install(hooks);
  const int item = Utils::StringToIntArray(pot->comMaterial)[0];
  // In order: the suit's first piece, a hit on the common chance, and the first item of the pot's
  // list.
  draws = {kFirstPiece, 0, 0};
  OpenResult()->init(plot, false);
  // The plot carries its numbers as text, so the "3" has to reach the hook as the number 3.
  EXPECT_EQ(asked, 3);
  EXPECT_TRUE(ui().IsExitsTips("TipsTipView"));
  EXPECT_GE(*PlayerDataUtil::ItemDic()->Find(item), 1);
}
