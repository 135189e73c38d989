// Currencies, items and experience of the player-state store.
#include <gtest/gtest.h>

#include "app/ui/UIMgr.h"
#include "data/badges/RedDotDate.h"
#include "data/player/PlayerDataHooks.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"
#include "engine/services/Services.h"
#include "progression/LevelUpChain.h"
#include "support/GameWorld.h"

using Core::Managers::UIMgr;

namespace {

// Drives the player-state store through its update calls and compares the returned result, the
// stored balance, the messages sent and whether a save took place. The tests first write a
// starting balance or level directly, then make the call under test. Coins, diamonds and dye lie
// in the item dictionary under ids 1, 2 and 3, so one table of cases can cover them and ordinary
// items. The four messages named in the constructor are the ones the tests count and put in order.
// Sent messages pile up during a test, so checks after several calls compare the difference.
class CurrencyTest : public GameWorld {
 public:
  CurrencyTest() { Listen({"UpdateLevelMoney", "ItemUpdate", "UpdateLevel", "UpLevel"}); }
  // Returns -1 when there is no record at all, which keeps that case apart from a record whose
  // count is still 0.
  static int Achievement(int id) {
    auto a = PlayerDataUtil::GetUserCompleteAchievementById(id);
    return a ? a->completeCount : -1;
  }
  // Writes the fields directly and not through AddEXP, so that a test can start at any level
  // without passing through the level-ups before it.
  static void SetLevel(int level, int exp) {
    PlayerDataUtil::Level()->level = level;
    PlayerDataUtil::Level()->EXP = exp;
  }
};

// Stands in for the attribution service and notes event names only. The vector belongs to the
// test, so it must outlive any event sent to this object.
struct RecordingAttribution : bw::AttributionService {
  std::vector<std::string>* events;
  explicit RecordingAttribution(std::vector<std::string>* e) : events(e) {}
  void Start(const std::string&, const std::string&) override {}
  void Event(const std::string& name) override { events->push_back(name); }
};

}  // namespace

TEST_F(CurrencyTest, SpendsBeyondTheBalanceAreRefused) {
  // What each refusal leaves behind: balances, messages and whether it saved.
  enum Kind { Coins, Diamonds, Dye, Item };
  struct Case {
    Kind kind;
    int balance, spend;
    bool ok;
    int after;
    const char* message;  // sent, or ""
    bool saves;
  };
  // The currencies differ in what they leave behind. A dye spend saves without a message, and a
  // refused item spend still sends ItemUpdate and saves, though its balance stays the same. A zero
  // coin spend counts as a success.
  const Case cases[] = {
      {Coins, 100, 101, false, 100, "", false},        {Coins, 100, 100, true, 0, "UpdateLevelMoney", true},
      {Coins, 0, 0, true, 0, "UpdateLevelMoney", true}, {Diamonds, 5, 6, false, 5, "", false},
      {Diamonds, 5, 5, true, 0, "UpdateLevelMoney", true}, {Dye, 3, 4, false, 3, "", false},
      {Dye, 3, 1, true, 2, "", true},                  {Item, 2, 3, false, 2, "ItemUpdate", true},
      {Item, 2, 2, true, 0, "ItemUpdate", true},
  };
  for (const Case& c : cases) {
    const int id = c.kind == Coins ? 1 : c.kind == Diamonds ? 2 : c.kind == Dye ? 3 : 30;
    PlayerDataUtil::ItemDic()->Set(id, c.balance);
    // Messages of earlier cases are still in the list, so only those after this position belong to
    // the current one.
    const size_t before = Sent().size();
    bool ok = false;
    bool saved = Saves([&] {
      switch (c.kind) {
        case Coins: ok = PlayerDataUtil::UpdateCoins(c.spend, false); break;
        case Diamonds: ok = PlayerDataUtil::UpdateDiamont(c.spend, false); break;
        case Dye: ok = PlayerDataUtil::UpdateColorNum(c.spend, false); break;
        case Item: ok = PlayerDataUtil::UpdateItem(id, c.spend, false); break;
      }
    });
    const std::string what = "kind " + std::to_string(c.kind) + " " + std::to_string(c.balance) + "-" +
                             std::to_string(c.spend);
    EXPECT_EQ(ok, c.ok) << what;
    // Spending the last unit leaves an entry with the value 0, so the lookup still finds the id.
    EXPECT_EQ(*PlayerDataUtil::ItemDic()->Find(id), c.after) << what;
    EXPECT_EQ(saved, c.saves) << what;
    std::vector<std::string> sent(Sent().begin() + static_cast<long>(before), Sent().end());
    // An empty message text stands for no message, so the expected list is then empty too.
    EXPECT_EQ(sent, *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << what;
  }
  // Only the item refusal tells the player.
  EXPECT_TRUE(UIMgr::g_Ins().IsExitsTips("TipsTipView"));
}

// A refused spend must not create an entry for the id, while a gain does.
TEST_F(CurrencyTest, AnItemNeverHeldIsRefusedAndStaysAbsent) {
  EXPECT_FALSE(PlayerDataUtil::UpdateItem(555, 1, false));
  EXPECT_FALSE(PlayerDataUtil::ItemDic()->ContainsKey(555));
  EXPECT_TRUE(PlayerDataUtil::UpdateItem(555, 4, true));
  EXPECT_EQ(*PlayerDataUtil::ItemDic()->Find(555), 4);
}

TEST_F(CurrencyTest, NegativeAmountsNeverTurnASpendIntoAGain) {
  PlayerDataUtil::Coins(100);
  PlayerDataUtil::Diamont(10);
  PlayerDataUtil::ColorNum(5);
  PlayerDataUtil::ItemDic()->Set(30, 2);
  PlayerDataUtil::material()->Set(EnemuType::MaterialType::Stone, 3);
  // Both directions are tried: subtracting -50 from 100 coins would give 150, and adding it would
  // take coins away without the balance check.
  for (bool add : {false, true}) {
    EXPECT_FALSE(PlayerDataUtil::UpdateCoins(-50, add));
    EXPECT_FALSE(PlayerDataUtil::UpdateDiamont(-50, add));
    EXPECT_FALSE(PlayerDataUtil::UpdateColorNum(-50, add));
    EXPECT_FALSE(PlayerDataUtil::UpdateItem(30, -50, add));
    EXPECT_FALSE(PlayerDataUtil::UpdateMaterial(EnemuType::MaterialType::Stone, -50, add));
  }
  EXPECT_EQ(PlayerDataUtil::Coins(), 100);
  EXPECT_EQ(PlayerDataUtil::Diamont(), 10);
  EXPECT_EQ(PlayerDataUtil::ColorNum(), 5);
  EXPECT_EQ(*PlayerDataUtil::ItemDic()->Find(30), 2);
  EXPECT_EQ(*PlayerDataUtil::material()->Find(EnemuType::MaterialType::Stone), 3);
  EXPECT_EQ(SentCount("UpdateLevelMoney"), 0);
  PlayerDataUtil::Level()->EXP = 7;
  PlayerDataUtil::AddEXP(-5);
  EXPECT_EQ(PlayerDataUtil::Level()->EXP, 7);
}

TEST_F(CurrencyTest, GainsReportTheBalancesAndSpendingCoinsCountsTheAchievement) {
  PlayerDataUtil::Coins(1000);
  PlayerDataUtil::Diamont(10);
  ASSERT_TRUE(PlayerDataUtil::UpdateCoins(50, true));
  ASSERT_TRUE(PlayerDataUtil::UpdateDiamont(5, true));
  ASSERT_EQ(Events().size(), 2u);
  EXPECT_EQ(Events()[0].name, "gold_get");
  EXPECT_EQ(Events()[0].properties, (TAMgr::Properties{{"gold_get_amount", int64_t{50}},
                                                        {"gold_change_before", int64_t{1000}},
                                                        {"gold_change_after", int64_t{1050}}}));
  EXPECT_EQ(Events()[1].properties, (TAMgr::Properties{{"gem_get_amount", int64_t{5}},
                                                        {"gem_change_before", int64_t{10}},
                                                        {"gem_change_after", int64_t{15}}}));
  // Spends report nothing here; coins spent advance achievement "8" by the
  // amount, a zero spend by one step.
  ASSERT_TRUE(PlayerDataUtil::UpdateCoins(300, false));
  // The first spend of 300 only creates the record at 0. The second adds 300 and the zero spend
  // adds 1, which gives 301.
  EXPECT_EQ(Achievement(8), 0);  // the first call makes the record
  ASSERT_TRUE(PlayerDataUtil::UpdateCoins(300, false));
  ASSERT_TRUE(PlayerDataUtil::UpdateCoins(0, false));
  EXPECT_EQ(Achievement(8), 301);
  EXPECT_EQ(Events().size(), 2u);
  // 1000 plus 50 gained, less two spends of 300.
  EXPECT_EQ(PlayerDataUtil::Coins(), 450);
}

// Adding 100 to a balance 5 below the limit would overflow an int; the balance stops at INT_MAX
// and the gain still succeeds.
TEST_F(CurrencyTest, BalancesStayInTheIntRange) {
  PlayerDataUtil::Coins(INT_MAX - 5);
  ASSERT_TRUE(PlayerDataUtil::UpdateCoins(100, true));
  EXPECT_EQ(PlayerDataUtil::Coins(), INT_MAX);
}

TEST_F(CurrencyTest, MaterialsAreNotTestedAndRecomputeTheirBadge) {
  auto stock = PlayerDataUtil::material();
  stock->Set(EnemuType::MaterialType::Wood, 2);
  EXPECT_TRUE(Saves([] { PlayerDataUtil::UpdateMaterial(EnemuType::MaterialType::Wood, 5, false); }));
  // Unlike the currencies, a material may go below zero: 2 less 5 is stored as -3. Only a material
  // with no entry is left alone when spent.
  EXPECT_EQ(*stock->Find(EnemuType::MaterialType::Wood), -3);
  PlayerDataUtil::UpdateMaterial(EnemuType::MaterialType::Clay, 1, false);
  EXPECT_FALSE(stock->ContainsKey(EnemuType::MaterialType::Clay));
  PlayerDataUtil::UpdateMaterial(EnemuType::MaterialType::Clay, 4, true);
  EXPECT_EQ(*stock->Find(EnemuType::MaterialType::Clay), 4);
}

TEST_F(CurrencyTest, ExperienceRaisesOneLevelAtMost) {
  struct Case {
    int level, exp, add;
    int toLevel, toExp;
    bool levelUp;
  };
  // Level 1 needs 20, so 500 leaves 480. Level 2 needs 50, so a call that adds 0 still raises the
  // level and leaves 430. At level 30 the experience is set to 0.
  const Case cases[] = {
      {1, 0, 10, 1, 10, false},      // below the need of 20
      {1, 5, 15, 2, 0, true},        // exactly the need
      {1, 0, 500, 2, 480, true},     // one level per call, surplus kept
      {2, 480, 0, 3, 430, true},     // the surplus alone raises the next level
      {29, 0, 100000, 30, 87800, true},
      {30, 0, 100000, 30, 0, false},  // the cap
  };
  for (const Case& c : cases) {
    SetLevel(c.level, c.exp);
    const int upBefore = SentCount("UpLevel");
    PlayerDataUtil::AddEXP(c.add);
    EXPECT_EQ(PlayerDataUtil::Level()->level, c.toLevel) << c.level << "+" << c.add;
    EXPECT_EQ(PlayerDataUtil::Level()->EXP, c.toExp) << c.level << "+" << c.add;
    EXPECT_EQ(SentCount("UpLevel") - upBefore, c.levelUp ? 1 : 0) << c.level << "+" << c.add;
  }
}

TEST_F(CurrencyTest, ALevelUpReportsItsEventsAchievementsAndUnlocks) {
  std::vector<UnlockType> unlocked;
  PlayerDataHooks hooks = PlayerDataHooks::Current();
  // The handler already installed is kept and called from the new one, so the features really open
  // while the test records their order.
  auto gates = hooks.featureUnlocked;
  hooks.featureUnlocked = [&](UnlockType t) {
    unlocked.push_back(t);
    gates(t);
  };
  PlayerDataHooks::Install(hooks);
  std::vector<std::string> attribution;
  bw::Services::InstallAttribution(std::make_unique<RecordingAttribution>(&attribution));
  SetLevel(3, 0);
  PlayerDataUtil::AddEXP(110);
  EXPECT_EQ(PlayerDataUtil::Level()->level, 4);
  // The level-up pop-up opens at once and pays its diamonds.
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"player_level", "event_3", "gem_get"}));
  // The attribution service gets just this one event, while the analytics list above has three.
  EXPECT_EQ(attribution, std::vector<std::string>{"event_3"});
  EXPECT_EQ(Achievement(1), 1);
  // Level 4 opens furnishing (2) and its challenge (13), in table order.
  EXPECT_EQ(unlocked, (std::vector<UnlockType>{UnlockType::Furnish, UnlockType::FurnishChallenge}));
  ASSERT_NE(LevelUpChain::Current(), nullptr);
  // The pop-up's data holds the same two unlocks as the hook saw, in the same order, joined by a
  // comma.
  EXPECT_EQ(LevelUpChain::Current()->unlockId, "2,13");
  EXPECT_TRUE(RedDotDate::Instance().IsFurnishRedDot());
  EXPECT_TRUE(UIMgr::g_Ins().IsExitsAlert("AlertLevelUp"));
  // Levels 3, 10, 15 and 20 also count achievement "2".
  SetLevel(9, 0);
  PlayerDataUtil::AddEXP(1100);
  // 0 and not -1: reaching level 10 has created the record.
  EXPECT_EQ(Achievement(2), 0);
  // Neither level-up has been dismissed, so both are in the chain.
  EXPECT_EQ(LevelUpChain::Waiting(), 2u);
}

TEST_F(CurrencyTest, WithoutTheNextLevelRowNoRewardIsPaidAgain) {
  // A table that ends at level 12: the experience waits there.
  auto rows = JsonDic::dicPlevel;
  // The table is rebuilt from a copy with its first twelve rows, so level 12 has a row of its own
  // but no level 13 to go to.
  JsonDic::dicPlevel = {};
  for (size_t i = 0; i < 12; ++i) JsonDic::dicPlevel.Add(rows.At(i).first, rows.At(i).second);
  SetLevel(12, 1990);
  const int diamonds = PlayerDataUtil::Diamont();
  // Repeated on purpose: each call meets the same missing row, and none may pay diamonds, send
  // UpLevel or add to the 1990.
  for (int i = 0; i < 3; ++i) PlayerDataUtil::AddEXP(50);
  Frame();
  EXPECT_EQ(PlayerDataUtil::Level()->level, 12);
  EXPECT_EQ(PlayerDataUtil::Level()->EXP, 1990);
  EXPECT_FALSE(UIMgr::g_Ins().IsExitsAlert("AlertLevelUp"));
  EXPECT_EQ(PlayerDataUtil::Diamont(), diamonds);
  EXPECT_EQ(SentCount("UpLevel"), 0);
}
