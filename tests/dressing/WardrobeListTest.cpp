// The wardrobe lists: the tap table by part, the highlight and scrollbar
// rules, colours worn from the dye pop-up, the challenge list's private
// look, the order of the owned list and the "new" badges.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/MessageCenter.h"
#include "app/core/Utils.h"
#include "data/badges/RedDotType.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/ClothesVo.h"
#include "data/tables/JsonDic.h"
#include "data/tables/clothescolorVo.h"
#include "dressing/DressingMessageBodies.h"
#include "dressing/EquipByChallengeScript.h"
#include "dressing/EquipScript.h"
#include "dressing/PlayerByChallengeScript.h"
#include "dressing/PlayerScript.h"
#include "dressing/SpineChage.h"
#include "dressing/SpineChageByChallenge.h"
#include "dressing/StyleType.h"
#include "dressing/equipPrefabScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplate.h"
#include "support/GameWorld.h"

namespace {

class Wardrobe : public GameWorld {
 protected:
  // A character with dresser D and rig R beside a list L of cells of
  // `cell`, two to a row, as a host screen lays them out.
  template <class D, class R, class L>
  void Make(const char* cell = "Prefab/ItemPrefab/equipPrefab") {
    bw::GameObject* root = bw::UiCanvas::Find(world()).windows;
    bw::GameObject* go = world().CreateObject("Player", root);
    auto* rt = go->AddComponent<bw::RectTransform>();
    rt->SetSizeDelta({520, 1340});
    graphic = go->AddComponent<bw::RigGraphic>();
    ASSERT_TRUE(graphic->Initialize("Spine/Player/player"));
    go->AddComponent<bw::Button>();
    go->AddComponent<bw::AudioSource>();
    dresser = go->AddComponent<D>();
    R* rig = go->AddComponent<R>();
    dresser->target = rig;
    rig->spineChange = dresser;
    dresser->Init();
    rig->Init();

    bw::GameObject* view = world().CreateObject("Scroll View", root);
    view->AddComponent<bw::RectTransform>()->SetSizeDelta({500, 1000});
    bw::GameObject* viewport = world().CreateObject("Viewport", view);
    auto* vrt = viewport->AddComponent<bw::RectTransform>();
    vrt->SetAnchors({0, 0}, {1, 1});
    vrt->SetSizeDelta({0, 0});
    viewport->AddComponent<bw::RectMask2D>();
    bw::GameObject* content = world().CreateObject("Content", viewport);
    auto* crt = content->AddComponent<bw::RectTransform>();
    auto* sr = view->AddComponent<bw::ScrollRect>();
    sr->SetContent(crt);
    sr->SetViewport(vrt);
    recycle = view->AddComponent<bw::RecycleList>();
    recycle->SetColumns(2);
    auto tpl = bw::UiTemplate::Load(cell);
    ASSERT_TRUE(tpl);
    recycle->SetItemTemplate(tpl->Instantiate(world(), view));
    list = content->AddComponent<L>();
    list->spineChange = dresser;
  }
  int IndexOf(const std::string& id) const {
    for (size_t i = 0; i < list->items.size(); ++i)
      if (list->items[i].id == id) return static_cast<int>(i);
    return -1;
  }
  void Tap(const std::string& id) {
    const int i = IndexOf(id);
    ASSERT_GE(i, 0) << id << " is not listed";
    list->ChangeEquip(i);
  }
  std::string WornIdOf(const std::string& slot) const {
    for (const SlotVo& s : dresser->WornSlots())
      if (s.slotName == slot) return s.equipID;
    return "-";
  }
  std::vector<int> Selected() const {
    std::vector<int> out;
    for (size_t i = 0; i < list->items.size(); ++i)
      if (list->items[i].selected && list->items[i].isBg) out.push_back(static_cast<int>(i));
    return out;
  }
  // The visible cell of item i.
  equipByChallengePrefab* CellOf(int i) const {
    for (auto& [index, go] : recycle->VisibleItems())
      if (index == i) return go->GetComponent<equipByChallengePrefab>();
    return nullptr;
  }

  bw::RigGraphic* graphic = nullptr;
  CharacterDresser* dresser = nullptr;
  bw::RecycleList* recycle = nullptr;
  EquipListBase* list = nullptr;
};

}  // namespace

TEST(StyleTypeNames, EachStyleIdHasItsName) {
  const char* names[] = {"华丽", "简约", "成熟", "可爱", "保暖", "清凉", "优雅", "活泼", "性感", "清纯"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(StyleType::showStyle(std::to_string(i + 1)), names[i]);
  EXPECT_EQ(StyleType::showStyle("11"), "");
  EXPECT_EQ(StyleType::showStyle("01"), "");
}

TEST(WardrobeScrollbar, TheHighlightedCellIsBroughtIntoView) {
  struct Case {
    int select, count;
    float value;
  } cases[] = {{1, 10, 1.0f}, {2, 10, 0.9f}, {3, 10, 0.8f}, {4, 10, 0.6f}, {10, 10, 0.0f}, {0, 10, 1.0f}, {0, 0, 1.0f}};
  for (const Case& c : cases)
    EXPECT_NEAR(EquipListBase::ScrollValue(c.select, c.count), c.value, 1e-6) << c.select << "/" << c.count;
}

// What a tap on a worn piece leaves, by part: the piece is off, and what
// comes back in its place.
TEST_F(Wardrobe, TheTapTableByPart) {
  Make<SpineChage, PlayerScript, EquipScript>();
  struct Case {
    const char* piece;
    const char* slot;      // a slot of the piece
    const char* after;     // worn id of `slot` once the piece came off
    const char* probe;     // another slot to look at afterwards
    const char* probeId;   // its worn id then
  } cases[] = {
      {"10102", "maozi", "-", "toufa_qian", "10001"},            // a hat only comes off
      {"10101", "toufa_qian", "10001", "maozi", "-"},           // hair: the default hair
      {"10104", "shangshen", "10002", "kuyao", "10003"},        // coat: the default coat
      {"10105", "kuyao", "10003", "shangshen", "10002"},        // trousers: the default trousers
      {"10103", "qunzi", "-", "shangshen", "10002"},            // dress: default coat and trousers
      {"10106", "shou_r", "0", "dabi_l", "0"},                  // bag: bare arms
      {"10107", "jiao_l", "0", "datui_l", "0"},                 // shoes: bare legs
      {"10108", "xianglian", "-", "toufa_qian", "10001"},       // necklace: off only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.piece);
    auto clothes = Utils::EquipData(c.piece);
    ASSERT_TRUE(clothes);
    ASSERT_NE(Utils::StringToArray(clothes->slotname).end(),
              std::find(Utils::StringToArray(clothes->slotname).begin(), Utils::StringToArray(clothes->slotname).end(), c.slot))
        << "slots " << clothes->slotname;
    Own(c.piece);
    list->showEquip(Utils::Get_Type(clothes->partID));
    Tap(c.piece);
    EXPECT_EQ(WornIdOf(c.slot), c.piece);
    EXPECT_EQ(Selected(), std::vector<int>{IndexOf(c.piece)});
    Tap(c.piece);
    EXPECT_EQ(PlayerDataUtil::uninstallEquip(c.piece), Equipe::NONE);
    EXPECT_EQ(WornIdOf(c.slot), c.after);
    EXPECT_EQ(WornIdOf(c.probe), c.probeId);
    EXPECT_TRUE(Selected().empty());
  }
}

TEST_F(Wardrobe, EachPutOnAndTakeOffGestures) {
  Make<SpineChage, PlayerScript, EquipScript>();
  Own("10102");
  list->showEquip(static_cast<int>(Equipe::hat));
  Listen({MessageName::PLAY_PLAYER_SPINE_ANIMATION});
  Tap("10102");
  EXPECT_EQ(SentCount(MessageName::PLAY_PLAYER_SPINE_ANIMATION), 1);
  Tap("10102");
  EXPECT_EQ(SentCount(MessageName::PLAY_PLAYER_SPINE_ANIMATION), 2);
}

TEST_F(Wardrobe, TheWornPieceIsHighlightedWhenTheListIsBuiltAndTheOwnedListIsSortedAsText) {
  Make<SpineChage, PlayerScript, EquipScript>();
  for (const char* id : {"10302", "10102", "10202", "10211"}) Own(id);
  list->showEquip(static_cast<int>(Equipe::hat));
  Tap("10211");
  list->showEquip(static_cast<int>(Equipe::hat));
  std::vector<std::string> ids;
  for (auto& item : list->items) ids.push_back(item.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"10102", "10202", "10211", "10302"}));
  EXPECT_EQ(list->selectIndex, 3);
  EXPECT_EQ(list->allCount, 4);
  EXPECT_EQ(Selected(), std::vector<int>{2});
  // The saved owned list keeps that order.
  std::vector<std::string> owned;
  for (auto& e : *PlayerDataUtil::EquipList()) owned.push_back(e->id);
  EXPECT_TRUE(std::is_sorted(owned.begin(), owned.end()));
  // A part without pieces builds nothing.
  list->showEquip(static_cast<int>(Equipe::earing));
  EXPECT_EQ(list->allCount, 0);
  EXPECT_EQ(list->selectIndex, 0);
}

TEST_F(Wardrobe, ADyedPieceShowsItsColourAndIsHighlightedOnlyWhileWorn) {
  Make<SpineChage, PlayerScript, EquipScript>();
  Own("10101");
  Own("10201");
  auto hair = Utils::EquipData("10101");
  const std::vector<std::string> colours = Utils::StringToArray(hair->colorclothesID);
  PlayerDataUtil::AddEquipColor(std::stoi(colours[1]), colours, true);
  list->showEquip(static_cast<int>(Equipe::hair));
  const int i = IndexOf("10101");
  EXPECT_EQ(list->items[static_cast<size_t>(i)]._id, colours[1]);
  EXPECT_TRUE(Selected().empty()) << "the default hair is worn";
  auto* cell = CellOf(i);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->_id, colours[1]);
  EXPECT_EQ(cell->name_txt->text(), Utils::EquipColor(colours[1])->name);
  // Worn in its colour: the worn slots record the clothes id and the
  // variant's pictures.
  Tap("10101");
  EXPECT_EQ(WornIdOf("toufa_qian"), "10101");
  EXPECT_EQ(PlayerDataUtil::SelectSlot("toufa_qian")->imgName,
            Utils::StringToArray(Utils::EquipColor(colours[1])->slotPic_name)[0]);
  list->showEquip(static_cast<int>(Equipe::hair));
  EXPECT_EQ(Selected(), std::vector<int>{i});
}

TEST_F(Wardrobe, AColourFromTheDyePopUpDressesThePieceTwiceUnderItsClothesId) {
  Make<SpineChage, PlayerScript, EquipScript>();
  Own("10101");
  list->showEquip(static_cast<int>(Equipe::hair));
  auto hair = Utils::EquipData("10101");
  const std::vector<std::string> colours = Utils::StringToArray(hair->colorclothesID);
  auto colour = Utils::EquipColor(colours[0]);
  PlayerDataUtil::AddEquipColor(colour->id, colours, true);
  Listen({MessageName::PLAY_PLAYER_SPINE_ANIMATION});
  MessageCenter::Instance().SendMessage(MessageName::COLOR_EQUIP, ColorEquipBody{hair.get(), colour.get()});
  EXPECT_EQ(SentCount(MessageName::PLAY_PLAYER_SPINE_ANIMATION), 2);
  EXPECT_EQ(WornIdOf("toufa_qian"), "10101");
  EXPECT_EQ(PlayerDataUtil::SelectSlot("toufa_qian")->imgName, Utils::StringToArray(colour->slotPic_name)[0]);
  EXPECT_EQ(Selected(), std::vector<int>{IndexOf("10101")});
  EXPECT_EQ(list->items[static_cast<size_t>(IndexOf("10101"))]._id, colours[0]);
  // And back to the base colour.
  PlayerDataUtil::ChangeEquip(-1, colours);
  MessageCenter::Instance().SendMessage(MessageName::COLOR_EQUIP, ColorEquipBody{hair.get(), nullptr});
  EXPECT_EQ(PlayerDataUtil::SelectSlot("toufa_qian")->imgName, Utils::StringToArray(hair->picName)[0]);
  EXPECT_EQ(list->items[static_cast<size_t>(IndexOf("10101"))]._id, "10101");
}

TEST_F(Wardrobe, TheChallengeListDressesOnlyThePrivateLook) {
  Make<SpineChageByChallenge, PlayerByChallengeScript, EquipByChallengeScript>("Prefab/ItemPrefab/equipByChallengePrefab");
  Own("10103");
  const size_t saved = PlayerDataUtil::SlotLsit() ? PlayerDataUtil::SlotLsit()->size() : 0;
  list->showEquip(static_cast<int>(Equipe::dress));
  Listen({MessageName::CHALLENGE_DRESS_UP});
  Tap("10103");
  EXPECT_EQ(WornIdOf("qunzi"), "10103");
  EXPECT_EQ(PlayerDataUtil::uninstallEquip("10103"), Equipe::NONE);
  EXPECT_EQ(PlayerDataUtil::SlotLsit() ? PlayerDataUtil::SlotLsit()->size() : 0, saved);
  EXPECT_GE(SentCount(MessageName::CHALLENGE_DRESS_UP), 1);
  Tap("10103");
  EXPECT_EQ(WornIdOf("qunzi"), "-");
  EXPECT_EQ(WornIdOf("shangshen"), "10002");
}

TEST_F(Wardrobe, HighlightingANewPieceTakesItOffItsPartsNewList) {
  Make<SpineChage, PlayerScript, EquipScript>();
  Own("10102");
  Own("10202");
  auto fresh = Utils::GetClotheRedDotList(Utils::GetRedDotType("hat"));
  ASSERT_TRUE(fresh);
  ASSERT_EQ(std::count(fresh->begin(), fresh->end(), 10102), 1);
  list->showEquip(static_cast<int>(Equipe::hat));
  Tap("10102");
  EXPECT_EQ(std::count(fresh->begin(), fresh->end(), 10102), 0);
  EXPECT_EQ(std::count(fresh->begin(), fresh->end(), 10202), 1);
}

TEST_F(Wardrobe, EveryOwnedPieceIsListedButOnlyTheCellsInSightAreMade) {
  Make<SpineChage, PlayerScript, EquipScript>();
  for (const auto& [key, vo] : JsonDic::dicClothes)
    if (vo->partID == "hair" && !Utils::isUserHave(key)) Own(key);
  list->showEquip(static_cast<int>(Equipe::hair));
  EXPECT_GT(list->allCount, 50);
  EXPECT_LT(recycle->CellCount(), 20u);
  // The dye button follows the piece of each cell.
  for (auto& [i, go] : recycle->VisibleItems()) {
    auto* cell = go->GetComponent<equipPrefabScript>();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->byebtn->activeSelf(), list->items[static_cast<size_t>(i)].clothes->color == 1) << cell->id;
  }
}
