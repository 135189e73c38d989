// Owned clothes with their indexes, worn slots, colour variants, makeup and
// the summon guarantee counters.
#include <gtest/gtest.h>

#include "app/core/Utils.h"
#include "data/badges/RedDotDate.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/ClothesVo.h"
#include "data/tables/JsonDic.h"
#include "data/tables/SuitVo.h"
#include "support/GameWorld.h"

namespace {

// Works on made-up clothes rows that Row puts straight into JsonDic::dicClothes, next to whatever
// GameWorld set up. Tests that call Grant add the row first, then read the results back through
// PlayerDataUtil, Utils and RedDotDate. The slot, colour and makeup tests need no rows, since they
// pass their ids as plain text or numbers.
class WardrobeTest : public GameWorld {
 public:
  // A clothes row of our own making, so the test names every field it uses.
  static void Row(int id, const char* part, EnemuType::ClotheQuality rank, int suit, const char* style) {
    auto c = std::make_shared<ClothesVo>();
    c->id = id;
    c->partID = part;
    c->rank = rank;
    c->suitID = suit;
    c->style = style;
    c->iconName = "icon_" + std::to_string(id);
    JsonDic::dicClothes.Set(std::to_string(id), c);
  }
  static void Grant(int id) { Own(id); }
  // A null list gives an empty vector, so a missing list and an empty one look alike here. Entries
  // are dereferenced unchecked and must not be null.
  static std::vector<std::string> Ids(const PlayerDataUtil::EquipListT& list) {
    std::vector<std::string> ids;
    if (list)
      for (const auto& e : *list) ids.push_back(e->id);
    return ids;
  }
  using Q = EnemuType::ClotheQuality;
};

}  // namespace

TEST_F(WardrobeTest, IndexesKeepTheFirstPieceOfAPartButEveryPieceOfASuit) {
  Row(90001, "hat", Q::A, 900, "1,3");
  Row(90002, "hat", Q::A, 900, "3");
  Row(90003, "dress", Q::A, 901, "");
  Row(90004, "dress", Q::A, 901, ",2");
  // Five grants from four rows: the closing 90001 is the repeat that separates lists keeping
  // duplicates from indexes that don't.
  for (int id : {90001, 90002, 90003, 90004, 90001}) Grant(id);
  auto& f = PlayerDataUtil::F();
  EXPECT_EQ(Ids(f.equip).size(), f.equip->size());
  EXPECT_EQ(std::count(f.equip->begin(), f.equip->end(), nullptr), 0);
  // 90002 is the second hat and 90004 the second dress, so neither enters the quality index. The
  // exact match also needs a start without other A pieces.
  EXPECT_EQ(Ids(*f.typeByEquip->Find(Q::A)), (std::vector<std::string>{"90001", "90003"}));
  EXPECT_EQ(Ids(*f.suitByEquip->Find(900)), (std::vector<std::string>{"90001", "90002"}));
  EXPECT_EQ(Ids(*f.suitByEquip->Find(901)), (std::vector<std::string>{"90003", "90004"}));
  EXPECT_EQ(Ids(*f.styleByEquip->Find("1")), (std::vector<std::string>{"90001"}));
  // 90002 carries style 3 too, but 90001 is already filed there as the hat.
  EXPECT_EQ(Ids(*f.styleByEquip->Find("3")), (std::vector<std::string>{"90001"}));
  // An empty style text files nothing; an empty part between commas is a tag.
  EXPECT_EQ(Ids(*f.styleByEquip->Find("")), (std::vector<std::string>{"90004"}));
  // ",2" splits into "" and "2", so 90004 is filed under both. The earlier dress 90003 doesn't
  // block it, because its empty style filed nothing; first of a part is judged within each style.
  EXPECT_EQ(Ids(*f.styleByEquip->Find("2")), (std::vector<std::string>{"90004"}));
  // The same piece twice: owned twice, marked new twice, indexed once.
  const auto owned = Ids(f.equip);
  // Only the last five entries are this test's grants; pieces owned earlier may stand before them.
  EXPECT_EQ(std::count(owned.end() - 5, owned.end(), "90001"), 2);
  auto hats = RedDotDate::Instance().GetHatIdList();
  ASSERT_TRUE(hats);
  EXPECT_EQ(std::count(hats->begin(), hats->end(), 90001), 2);
  EXPECT_TRUE(RedDotDate::Instance().IsClotheHatDot());
  EXPECT_TRUE(RedDotDate::Instance().IsClotheDressDot());
}

TEST_F(WardrobeTest, IsUserHaveLooksInTheOwnedClothes) {
  Row(90002, "hat", Q::A, 900, "3");
  // The row is already in the table here, so the answer has to come from what is owned.
  EXPECT_FALSE(Utils::isUserHave("90002"));
  Grant(90002);
  EXPECT_TRUE(Utils::isUserHave("90002"));
  EXPECT_FALSE(Utils::isUserHave("9000"));  // whole ids only
  EXPECT_FALSE(Utils::isUserHave(""));
}

TEST_F(WardrobeTest, AnUnknownClothesIdGrantsNothing) {
  const size_t before = PlayerDataUtil::EquipList()->size();
  EXPECT_FALSE(Saves([] { PlayerDataUtil::UpdateEquip(Equipe::hat, "x", "99999999"); }));
  EXPECT_EQ(PlayerDataUtil::EquipList()->size(), before);
}

TEST_F(WardrobeTest, WornSlots) {
  PlayerDataUtil::UpdateSlot("hat_1", "img_a", "hat", "90001");
  PlayerDataUtil::UpdateSlot("dress_1", "img_b", "dress", "90003");
  // Updating an existing slot name replaces its values in place. The part "bogus" matches no type,
  // which gives -1 instead of keeping hat, and the change is still saved.
  EXPECT_TRUE(Saves([] { PlayerDataUtil::UpdateSlot("hat_1", "img_c", "bogus", "90002"); }));
  auto slots = PlayerDataUtil::SlotLsit();
  const size_t n = slots->size();
  auto hat = PlayerDataUtil::SelectSlot("hat_1");
  ASSERT_TRUE(hat);
  // hat_1 was added just before dress_1, so it sits at n - 2. Removing and appending it would have
  // moved it to n - 1.
  EXPECT_EQ((*slots)[n - 2], hat);  // kept its place
  EXPECT_EQ(hat->imgName, "img_c");
  EXPECT_EQ(static_cast<int>(hat->type), -1);
  // The look-up goes by clothes id: 90003 is in dress_1, while 90001 was replaced by 90002 and is
  // worn nowhere. Despite the name no slot is dropped, as the size check at the end shows.
  EXPECT_EQ(PlayerDataUtil::uninstallEquip("90003"), Equipe::dress);
  EXPECT_EQ(PlayerDataUtil::uninstallEquip("90001"), Equipe::NONE);
  EXPECT_TRUE(PlayerDataUtil::isEquip("90002"));
  EXPECT_FALSE(Saves([] { PlayerDataUtil::RemoveSlot("hat_1"); }));
  EXPECT_EQ(PlayerDataUtil::SelectSlot("hat_1"), nullptr);
  // slots is the live list, so it shrinks with the removal, while n still holds the earlier size.
  EXPECT_EQ(slots->size(), n - 1);
}

TEST_F(WardrobeTest, OneColourVariantOfAPieceIsWorn) {
  Listen({"AddColorEquip"});
  const std::vector<std::string> variants = {"501", "502", "503"};
  PlayerDataUtil::AddEquipColor(501, variants, true);
  PlayerDataUtil::AddEquipColor(502, variants, true);
  // A repeat of the variant already worn sends nothing, hence two messages for three calls.
  PlayerDataUtil::AddEquipColor(502, variants, true);
  EXPECT_EQ(SentCount("AddColorEquip"), 2);
  EXPECT_FALSE(PlayerDataUtil::isColorEquip(501)->isEquip);
  EXPECT_TRUE(PlayerDataUtil::isColorEquip(502)->isEquip);
  // 503 is listed as a variant but was never put on, so it has no record. Callers must expect null
  // before reading isEquip.
  EXPECT_EQ(PlayerDataUtil::isColorEquip(503), nullptr);
  PlayerDataUtil::AddEquipColor(502, variants, false);
  EXPECT_FALSE(PlayerDataUtil::isColorEquip(502)->isEquip);
}

TEST_F(WardrobeTest, MakeupUnlocksOnce) {
  EXPECT_TRUE(Saves([] { PlayerDataUtil::UnlockMakeUp("FACE", 3); }));
  // Records are found by type and id joined together: "FACE" and 3 give "FACE3".
  auto face = PlayerDataUtil::GetMakeUp("FACE3");
  ASSERT_TRUE(face);
  EXPECT_EQ(face->type, "FACE");
  EXPECT_EQ(face->id, 3);
  // Unlocking it again keeps the first record.
  PlayerDataUtil::UnlockMakeUp("FACE", 3);
  EXPECT_EQ(PlayerDataUtil::GetMakeUp("FACE3"), face);
  EXPECT_EQ(PlayerDataUtil::GetMakeUp("EYE3"), nullptr);
}

TEST_F(WardrobeTest, GuaranteeCounters) {
  SuitVo suit;
  suit.ID = 301;
  suit.BaodiNum = 5;
  // A file from before the counters: clearing leaves them absent.
  PlayerDataUtil::ClotheGuaranteedDic(nullptr);
  EXPECT_FALSE(Saves([&] { PlayerDataUtil::ClearnClotheGuaranteed(suit); }));
  EXPECT_EQ(PlayerDataUtil::ClotheGuaranteedDic(), nullptr);
  // The first count creates the missing dictionary and starts the suit at 1.
  PlayerDataUtil::UpdateClotheGuaranteed(301);
  EXPECT_EQ(*PlayerDataUtil::ClotheGuaranteedDic()->Find(301), 1);
  struct Case {
    int counter, after;
  };
  // Clearing takes BaodiNum off and stops at zero: 7 - 5 leaves 2, 5 - 5 leaves 0, and 3 - 5 gives
  // 0, not -2.
  for (Case c : {Case{3, 0}, Case{7, 2}, Case{5, 0}}) {
    PlayerDataUtil::ClotheGuaranteedDic()->Set(301, c.counter);
    EXPECT_TRUE(Saves([&] { PlayerDataUtil::ClearnClotheGuaranteed(suit); }));
    EXPECT_EQ(*PlayerDataUtil::ClotheGuaranteedDic()->Find(301), c.after) << c.counter;
  }
  suit.ID = 302;
  // Suit 302 has no counter yet; clearing adds one at 0 once the dictionary exists.
  PlayerDataUtil::ClearnClotheGuaranteed(suit);
  EXPECT_EQ(*PlayerDataUtil::ClotheGuaranteedDic()->Find(302), 0);
  // The clothes overload takes the suit from the table.
  std::shared_ptr<ClothesVo> clothes;
  for (const auto& [id, c] : JsonDic::dicClothes)
    if (!clothes && JsonDic::dicSuit.Get(c->suitID)) clothes = c;
  ASSERT_TRUE(clothes);
  auto tableSuit = JsonDic::dicSuit.Get(clothes->suitID);
  // Two above the suit's own number leaves 2 after clearing, whatever BaodiNum the table holds.
  PlayerDataUtil::ClotheGuaranteedDic()->Set(clothes->suitID, tableSuit->BaodiNum + 2);
  PlayerDataUtil::ClearnClotheGuaranteed(*clothes);
  EXPECT_EQ(*PlayerDataUtil::ClotheGuaranteedDic()->Find(clothes->suitID), 2);
}
