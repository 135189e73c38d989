// Saved outfits: which look may be saved and under which key, wearing one
// again, deleting and renaming, and the rename pop-up's rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/MessageName.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/DailyTaskVo.h"
#include "dressing/AlertChangeOutfitName.h"
#include "dressing/DressingHooks.h"
#include "dressing/OutfitMgr.h"
#include "engine/ui/InputField.h"
#include "support/GameWorld.h"

namespace {

// One worn slot in literal form, so that looks can be written as tables. Wear turns each row into
// a SlotVo with the same four values.
struct Slot {
  const char* slot;
  const char* img;
  Equipe type;
  const char* id;
};

// Fixture for the saved outfits. The rookieTask hook only writes its arguments to a list, so a
// test can tell whether, how often and with what values a save reported itself.
class Outfits : public GameWorld {
 protected:
  Outfits() {
    DressingHooks hooks;
    hooks.rookieTask = [this](int type, int value) { rookie.push_back({type, value}); };
    DressingHooks::Install(std::move(hooks));
  }
  // The worn look, as the dressers record it.
  static void Wear(const std::vector<Slot>& look) {
    // Builds new records at each call, so two looks never share a SlotVo. The tests that check for
    // copies depend on this.
    auto list = NewList<Ref<SlotVo>>();
    for (const Slot& s : look) {
      auto v = std::make_shared<SlotVo>();
      v->slotName = s.slot;
      v->imgName = s.img;
      v->type = s.type;
      v->equipID = s.id;
      list->push_back(v);
    }
    PlayerDataUtil::SlotLsit(list);
  }
  // Keeps the order of the worn list, so comparing two results compares the order too.
  static std::vector<std::string> WornIds() {
    std::vector<std::string> ids;
    for (const auto& s : *PlayerDataUtil::SlotLsit()) ids.push_back(s->slotName + "=" + s->equipID);
    return ids;
  }
  OutfitMgr& mgr() { return *OutfitMgr::Instance(); }
  // The key must have an outfit; nothing guards against an empty result.
  std::string NameOf(int key) { return mgr().GetOutfitData()->Get(key)->name; }

  std::vector<std::pair<int, int>> rookie;
};

// The default look of a new player: the three default pieces, the bare arms
// under the default coat and the bare legs under the default trousers.
const std::vector<Slot> kDefaultLook = {
    {"toufa_qian", "moren_toufa_qian", Equipe::hair, "10001"},
    {"shangshen", "moren_shangshen", Equipe::coat, "10002"},
    {"kuyao", "moren_kuyao", Equipe::trousers, "10003"},
    {"dabi_l", "dabi_l", Equipe::bag, "10002"},
    {"datui_l", "datui_l", Equipe::shoes, "10003"},
};
// The face and eyes types mark makeup, which does not make a look worth saving and is left out of
// the saved outfit.
const Slot kFace = {"lian", "face_3", Equipe::face, "3"};
const Slot kEyes = {"yanjing", "eye_2", Equipe::eyes, "12"};
const Slot kDress = {"qunzi", "yinghua_qun_3_2", Equipe::dress, "10103"};

// Takes the look by value, so kDefaultLook stays unchanged. The additions go to the end, which
// keeps the hair at index 0 and the coat at index 1 for the tests that read by position.
std::vector<Slot> With(std::vector<Slot> look, std::initializer_list<Slot> more) {
  look.insert(look.end(), more);
  return look;
}

}  // namespace

TEST_F(Outfits, OnlyALookWithAPieceOtherThanTheDefaultsIsWorthSaving) {
  struct Case {
    const char* what;
    std::vector<Slot> look;
    bool worth;
  };
  // CheckIsDefult answers true when the look is worth saving, the reverse of what its name
  // suggests. The bare arms and legs of the default look carry the ids of the default coat and
  // trousers and do not count, while a bare slot with id "0" already does.
  const Case cases[] = {
      {"empty", {}, false},
      {"defaults", kDefaultLook, false},
      {"defaults with makeup", With(kDefaultLook, {kFace, kEyes}), false},
      {"bare legs after shoes came off", With(kDefaultLook, {{"jiao_l", "jiao_l", Equipe::shoes, "0"}}), true},
      {"a dress", With(kDefaultLook, {kDress}), true},
  };
  for (const Case& c : cases) {
    Wear(c.look);
    EXPECT_EQ(OutfitMgr::CheckIsDefult(), c.worth) << c.what;
  }
}

TEST_F(Outfits, TheDefaultLookIsNotSaved) {
  Wear(With(kDefaultLook, {kFace}));
  // A refused save must not write the file either. The toast, the empty dictionary and the silent
  // hook show that it stopped before any other effect.
  EXPECT_FALSE(Saves([&] { mgr().SetOutfit(); }));
  EXPECT_EQ(Toast(), "暂无可保存穿搭");
  EXPECT_TRUE(mgr().GetOutfitData()->empty());
  EXPECT_TRUE(rookie.empty());
}

TEST_F(Outfits, ANewOutfitTakesTheSmallestFreeKeyAndIsNamedAfterIt) {
  Wear(With(kDefaultLook, {kDress}));
  // Fills keys 1 to 4. Deleting 2 leaves 1, 3 and 4, and the next save must take 2 again and not
  // 5, without touching the name under 3.
  for (int i = 0; i < 4; ++i) mgr().SetOutfit();
  mgr().DeleteOutfitData(2);
  mgr().SetOutfit();
  EXPECT_EQ(mgr().GetOutfitData()->Count(), 4u);
  EXPECT_EQ(NameOf(2), "我的穿搭2");
  EXPECT_EQ(NameOf(3), "我的穿搭3");
  // All four keys in use: a fifth save changes nothing.
  EXPECT_FALSE(Saves([&] { mgr().SetOutfit(); }));
  EXPECT_EQ(Toast(), "衣柜已满，暂时无法保存新的穿搭");
  EXPECT_EQ(mgr().GetOutfitData()->Count(), 4u);
}

TEST_F(Outfits, SavingCopiesTheLookWithoutMakeupAndReportsIt) {
  Wear(With(kDefaultLook, {kFace, kDress, kEyes}));
  // Today's outfit task.
  auto task = std::make_shared<DailyTaskVo>();
  // The task is put straight into the player's list, so that the save has a task to advance.
  task->id = static_cast<int>(DalityTaskEnum::WEARANDMATCH);
  PlayerDataUtil::F().dailyTask = NewList<Ref<DailyTaskVo>>();
  PlayerDataUtil::F().dailyTask->push_back(task);
  EXPECT_TRUE(Saves([&] { mgr().SetOutfit(); }));
  EXPECT_EQ(Toast(), "保存当前穿搭成功，请到图鉴中查看");
  auto outfit = mgr().GetOutfitData()->Get(1);
  ASSERT_TRUE(outfit);
  // Eight slots are worn and the two of makeup are dropped, which leaves the five default ones and
  // the dress.
  ASSERT_EQ(outfit->slot->size(), kDefaultLook.size() + 1);
  for (const auto& s : *outfit->slot) EXPECT_TRUE(s->type != Equipe::face && s->type != Equipe::eyes);
  // Grouped by part, the very same records in the order of the list.
  auto coat = outfit->dicEquipe->Get(Equipe::coat);
  // Just one record, although the bare arm has the coat's id 10002: the grouping goes by type, and
  // the arm's type is bag.
  ASSERT_EQ(coat->size(), 1u);
  // Compares pointers, not contents: the groups and the list must share the same records.
  EXPECT_EQ(coat->front(), (*outfit->slot)[1]);
  // Later dressing does not reach the stored outfit.
  (*PlayerDataUtil::SlotLsit())[0]->equipID = "10101";
  EXPECT_EQ((*outfit->slot)[0]->equipID, "10001");
  EXPECT_EQ(rookie, (std::vector<std::pair<int, int>>{{15, 0}}));
  ASSERT_FALSE(Events().empty());
  EXPECT_EQ(Events().back().name, "dress_save");
  EXPECT_EQ(task->nowCount, 1);
  // A second save counts and reports again.
  mgr().SetOutfit();
  EXPECT_EQ(rookie.size(), 2u);
  EXPECT_EQ(task->nowCount, 2);
}

TEST_F(Outfits, WearingAnOutfitKeepsTheFaceAndEyesAndClosesTheBook) {
  Wear(With(kDefaultLook, {kDress}));
  mgr().SetOutfit();
  // The makeup is worn on both sides of another hair piece. Afterwards the eyes and the face must
  // come first in their old order, followed by the outfit's slots, and the hair 10110 must be
  // gone.
  Wear({kEyes, {"toufa_qian", "x", Equipe::hair, "10110"}, kFace});
  ui().ShowAlert("WinPictorialBook");
  ASSERT_TRUE(ui().IsExitsAlert("WinPictorialBook"));
  Listen({MessageName::OUTFIT_REPLACE_CLOTHES});
  mgr().ReplaceOutfit(1);
  std::vector<std::string> expected = {"yanjing=12", "lian=3"};
  for (const Slot& s : With(kDefaultLook, {kDress})) expected.push_back(std::string(s.slot) + "=" + s.id);
  EXPECT_EQ(WornIds(), expected);
  EXPECT_EQ(SentCount(MessageName::OUTFIT_REPLACE_CLOTHES), 1);
  EXPECT_FALSE(ui().IsExitsAlert("WinPictorialBook"));
  // The worn list holds copies: dressing on leaves the outfit alone.
  (*PlayerDataUtil::SlotLsit())[2]->equipID = "10101";
  EXPECT_EQ((*mgr().GetOutfitData()->Get(1)->slot)[0]->equipID, "10001");
}

TEST_F(Outfits, AKeyWithoutAnOutfitChangesNothing) {
  Wear(With(kDefaultLook, {kDress}));
  mgr().SetOutfit();
  Listen({MessageName::OUTFIT_DELETE, MessageName::OUTFIT_CHANGE_NAME, MessageName::OUTFIT_REPLACE_CLOTHES});
  const auto worn = WornIds();
  // All three calls run inside one Saves, so a write by any of them fails the test.
  EXPECT_FALSE(Saves([&] {
    mgr().DeleteOutfitData(3);
    mgr().ChangeName(3, "新名字");
    mgr().ReplaceOutfit(3);
  }));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(WornIds(), worn);
  EXPECT_EQ(mgr().GetOutfitData()->Count(), 1u);
}

TEST_F(Outfits, DeletingOneLeavesTheOthersWithTheirKeysAndNames) {
  Wear(With(kDefaultLook, {kDress}));
  for (int i = 0; i < 4; ++i) mgr().SetOutfit();
  // A name that does not follow from the key shows whether deleting key 2 renames or moves the
  // outfits after it.
  mgr().ChangeName(3, "周末");
  Listen({MessageName::OUTFIT_DELETE});
  EXPECT_TRUE(Saves([&] { mgr().DeleteOutfitData(2); }));
  EXPECT_EQ(SentCount(MessageName::OUTFIT_DELETE), 1);
  EXPECT_EQ(mgr().GetOutfitData()->Keys(), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(NameOf(1), "我的穿搭1");
  EXPECT_EQ(NameOf(3), "周末");
  EXPECT_EQ(NameOf(4), "我的穿搭4");
  // The store holds the manager's own dictionary.
  EXPECT_EQ(PlayerDataUtil::DicOutfit(), mgr().GetOutfitData());
}

TEST_F(Outfits, ASaveWithoutOutfitsStartsWithAnEmptyDictionarySavedAtOnce) {
  // Null stands for a player without an outfit dictionary. InitOutfitMgr has to create one and
  // write it, not merely hand out an empty one.
  PlayerDataUtil::F().DicOutfit = nullptr;
  EXPECT_TRUE(Saves([&] { mgr().InitOutfitMgr(); }));
  ASSERT_TRUE(PlayerDataUtil::DicOutfit());
  EXPECT_TRUE(PlayerDataUtil::DicOutfit()->empty());
}

TEST_F(Outfits, NamesAreCheckedForListedWordsThenForBlankness) {
  Wear(With(kDefaultLook, {kDress}));
  mgr().SetOutfit();
  struct Case {
    const char* typed;
    const char* toast;  // "" when accepted
  };
  // Only the empty text and a single space count as blank. Two spaces are accepted and become the
  // name.
  const Case cases[] = {
      {"", "输入栏不能为空，请重新输入"},
      {" ", "输入栏不能为空，请重新输入"},
      {"我是傻逼", "昵称含有非法字符，请重新输入"},
      {"  ", ""},
      {"约会穿搭", ""},
  };
  for (const Case& c : cases) {
    // Each case opens the pop-up anew for the outfit under key 1. A refused name leaves it open,
    // so that branch has to close it before the next case.
    auto* popup = Open<AlertChangeOutfitName>("AlertChangeOutfitName", "1");
    ASSERT_NE(popup, nullptr);
    popup->inputField->SetText(c.typed);
    Press("AlertChangeOutfitName/Bg/BtnSure");
    // Tests the first character, so an empty toast text means that the name was accepted.
    if (*c.toast) {
      EXPECT_EQ(Toast(), c.toast) << "'" << c.typed << "'";
      EXPECT_TRUE(ui().IsExitsAlert("AlertChangeOutfitName")) << c.typed;
      ui().CloseAlert("AlertChangeOutfitName");
    } else {
      EXPECT_EQ(NameOf(1), c.typed);
      EXPECT_FALSE(ui().IsExitsAlert("AlertChangeOutfitName")) << "'" << c.typed << "'";
    }
  }
}
