// Badge widgets, their registry and the badge conditions.
#include <gtest/gtest.h>

#include "app/core/Utils.h"
#include "data/badges/RedDotDate.h"
#include "data/badges/RedDotItem.h"
#include "data/badges/RedDotManager.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/ClothesVo.h"
#include "data/tables/JsonDic.h"
#include "engine/ui/UiTemplate.h"
#include "support/GameWorld.h"

namespace {

class BadgesTest : public GameWorld {
 public:
  RedDotDate& dots() { return RedDotDate::Instance(); }
  RedDotManager& mgr() { return *RedDotManager::Instance(); }
  // A widget built in code, with its dot child.
  RedDotItem* Widget(const std::vector<RedDotType>& types, int clotheId = 0, UnlockType gate = UnlockType::NULL_) {
    bw::GameObject* go = world().CreateObject("Badge");
    bw::GameObject* dot = world().CreateObject("red", go);
    auto* item = go->AddComponent<RedDotItem>();
    item->Go_RedDot = dot;
    item->unlockType = gate;
    if (clotheId) {
      item->InitRedDotClothe(types, clotheId);
    } else {
      item->InitRedDot(types);
    }
    return item;
  }
  static bool Shown(RedDotItem* item) { return item->Go_RedDot->activeSelf(); }
  static std::shared_ptr<ClothesVo> AHat() {
    for (const auto& [id, c] : JsonDic::dicClothes)
      if (c->partID == "hat") return c;
    return nullptr;
  }
};

}  // namespace

TEST_F(BadgesTest, AWidgetShowsWhileAnyOfItsTypesHolds) {
  RedDotItem* w = Widget({RedDotType::Task, RedDotType::Achievement});
  EXPECT_FALSE(Shown(w));
  auto tasks = PlayerDataUtil::dailyTask();
  auto task = std::make_shared<DailyTaskVo>();
  task->num = 1;
  task->nowCount = 1;
  tasks->push_back(task);
  dots().SetTaskDot();
  mgr().NotifyAll(RedDotType::Task);
  EXPECT_TRUE(Shown(w));
  PlayerDataUtil::UpdateUserAchievement("12", 0);
  PlayerDataUtil::UpdateUserAchievement("12", 9);  // a tier to claim
  EXPECT_TRUE(dots().IsAchievementDot());
  tasks->clear();
  dots().SetTaskDot();
  mgr().NotifyAll(RedDotType::Task);
  EXPECT_TRUE(Shown(w));  // the achievement still holds
  PlayerDataUtil::GetAchievementReward(12);
  EXPECT_FALSE(Shown(w));  // the claim recomputed and notified it
}

TEST_F(BadgesTest, AFlagSetWithoutWidgetsShowsOnWidgetsMadeLater) {
  dots().SetBlindBoxRedDot(true);
  mgr().NotifyAll(RedDotType::BlindBox_UnLock);
  EXPECT_TRUE(Shown(Widget({RedDotType::BlindBox_UnLock})));
  // A widget gone from the world is skipped.
  RedDotItem* gone = Widget({RedDotType::BlindBox_UnLock});
  world().DestroyImmediate(gone->gameObject());
  dots().SetBlindBoxRedDot(false);
  mgr().NotifyAll(RedDotType::BlindBox_UnLock);
  EXPECT_TRUE(mgr().RedDotObjDict[RedDotType::BlindBox_UnLock].size() == 1u);
}

TEST_F(BadgesTest, NewClothesMarkTheirPartAndTheirCell) {
  auto hat = AHat();
  ASSERT_TRUE(hat);
  const std::string id = std::to_string(hat->id);
  RedDotItem* tab = Widget({RedDotType::Clothe_Hat});
  PlayerDataUtil::UpdateEquip(Equipe::hat, hat->iconName, id);
  PlayerDataUtil::UpdateEquip(Equipe::hat, hat->iconName, id);
  EXPECT_TRUE(Shown(tab));
  RedDotItem* cell = Widget({RedDotType::Clothe_Hat}, hat->id);
  RedDotItem* other = Widget({RedDotType::Clothe_Hat}, hat->id + 1);
  EXPECT_TRUE(Shown(cell));
  EXPECT_FALSE(Shown(other));  // not new, whatever the tab shows
  cell->Click();
  EXPECT_FALSE(Shown(cell));
  EXPECT_EQ(Utils::GetClotheRedDotList(RedDotType::Clothe_Hat)->size(), 1u);
  EXPECT_TRUE(Shown(tab));  // the second grant is still new
}

TEST_F(BadgesTest, AClosedGateHidesTheDot) {
  dots().SetBlindBoxRedDot(true);
  RedDotItem* w = Widget({RedDotType::BlindBox_UnLock}, 0, UnlockType::BlindBox);  // opens at level 6
  EXPECT_FALSE(Shown(w));
  PlayerDataUtil::Level()->level = 6;
  mgr().NotifyAll(RedDotType::BlindBox_UnLock);
  EXPECT_TRUE(Shown(w));  // the gate kept no cached value, so the dot shows now
}

TEST_F(BadgesTest, TemplateWidgetsRegisterWhenTheyStart) {
  auto tpl = bw::UiTemplate::Parse("BadgeTest", R"({"name": "Btn", "components": [
      {"type": "RedDotItem", "Go_RedDot": {"ref": "red"}, "redDotTypes": ["Daily_Store", "25"]}],
      "children": [{"name": "red", "active": false}]})");
  ASSERT_TRUE(tpl);
  bw::GameObject* go = tpl->Instantiate(world(), nullptr);
  auto* item = go->GetComponent<RedDotItem>();
  ASSERT_TRUE(item);
  EXPECT_EQ(item->GetRedDotTypes(), (std::vector<RedDotType>{RedDotType::Daily_Store, RedDotType::AddressBook_NPC_Talk}));
  dots().SetDailyStoreDot();
  Frame();
  EXPECT_TRUE(Shown(item));  // today's free offer is not taken
  PlayerDataUtil::ChangeDailyStoreCount(PlayerDataUtil::GetDailyStoreVos()->front()->id);
  dots().SetDailyStoreDot();
  mgr().NotifyAll(RedDotType::Daily_Store);
  EXPECT_FALSE(Shown(item));
}

TEST_F(BadgesTest, PartNamesAndLists) {
  struct Case {
    const char* part;
    RedDotType type;
  };
  const Case cases[] = {{"hair", RedDotType::Clothe_Hair},        {"hat", RedDotType::Clothe_Hat},
                        {"trousers", RedDotType::Clothe_Trousers}, {"earing", RedDotType::Clothe_Earrings},
                        {"earrings", RedDotType::Clothe_Hair},     {"", RedDotType::Clothe_Hair}};
  for (const Case& c : cases) EXPECT_EQ(Utils::GetRedDotType(c.part), c.type) << c.part;
  EXPECT_EQ(Utils::GetClotheRedDotList(RedDotType::Clothe_Bag), nullptr);  // never used
  auto other = Utils::GetClotheRedDotList(RedDotType::Task);
  ASSERT_TRUE(other);
  EXPECT_TRUE(other->empty());
}

TEST_F(BadgesTest, ComputedConditions) {
  // Daily_Store: without a free row in the table it is off.
  auto rows = JsonDic::dicDailyStore;
  for (auto& [k, r] : JsonDic::dicDailyStore) {
    auto copy = std::make_shared<dailyStoreVo>(*r);
    copy->buyType = 2;
    r = copy;
  }
  PlayerDataUtil::DailyStore(NewList<Ref<dailyStore>>());
  dots().SetDailyStoreDot();
  EXPECT_FALSE(dots().IsDailyStoreDot());
  JsonDic::dicDailyStore = rows;

  // Furnish_Power: furnishing open (level 4) and stamina left.
  PlayerDataUtil::Level()->level = 3;
  dots().SetFurnishPowerDot();
  EXPECT_FALSE(dots().IsFurnishPowerDot());
  PlayerDataUtil::Level()->level = 4;
  dots().SetFurnishPowerDot();
  EXPECT_TRUE(dots().IsFurnishPowerDot());
  PlayerDataUtil::power(0);
  dots().SetFurnishPowerDot();
  EXPECT_FALSE(dots().IsFurnishPowerDot());

  // Furnish_Create: room 2 needs materials 3 and 4 (Wood 6, Stone 4).
  auto stock = PlayerDataUtil::material();
  stock->Clear();
  dots().SetFurnishCreateDot();
  EXPECT_FALSE(dots().IsFurnishCreateDot());
  stock->Set(EnemuType::MaterialType::Wood, 6);
  stock->Set(EnemuType::MaterialType::Stone, 4);
  PlayerDataUtil::UpdateMaterial(EnemuType::MaterialType::Stone, 0, true);  // recomputes it
  EXPECT_TRUE(dots().IsFurnishCreateDot());

  // AddressBook_Card_Make: islander 1's first card takes 10 of item 100.
  PlayerDataUtil::UpdateItem(100, 10, true);
  EXPECT_TRUE(dots().IsAddressBookCardMakeDot());
  PlayerDataUtil::UpdateAlbumCard(1001);
  dots().SetAddressBookCardMakeDot();
  EXPECT_FALSE(dots().IsAddressBookCardMakeDot());

  // AddressBook_NPC_Talk: islander 1 can always be called until today's
  // reward is taken; then an open topic its favour unlocks.
  EXPECT_TRUE(dots().CheckNpcDailyRed());
  PlayerDataUtil::UpdateNpcDailyReward(1, 1);
  EXPECT_FALSE(dots().CheckNpcDailyRed());
  dots().SetAddressBookNPCTalkDot();
  EXPECT_FALSE(dots().IsAddressBookNPCTalkDot());
  PlayerDataUtil::UpdateNpcTopic(1, 2, 1);  // topic 1 (favour 0) has no state: open
  dots().SetAddressBookNPCTalkDot();
  EXPECT_TRUE(dots().IsAddressBookNPCTalkDot());
  PlayerDataUtil::UpdateNpcTopic(1, 1, 2);
  dots().SetAddressBookNPCTalkDot();
  EXPECT_FALSE(dots().IsAddressBookNPCTalkDot());  // topic 2 needs favour 1
}
