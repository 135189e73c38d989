// The makeup editor (choosing, buying with diamonds or a video, dressing,
// closing) and the dye pop-up (making a variant for dye, wearing owned
// variants and the base colour).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/core/MessageCenter.h"
#include "app/core/Utils.h"
#include "app/services/AdMessageBodies.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/ClothesVo.h"
#include "data/tables/JsonDic.h"
#include "data/tables/clothescolorVo.h"
#include "data/tables/eyeVo.h"
#include "data/tables/faceVo.h"
#include "dressing/AlertByeingView.h"
#include "dressing/ColorNode.h"
#include "dressing/DressingMessageBodies.h"
#include "dressing/MakeUpItem.h"
#include "dressing/WinMakeup.h"
#include "engine/ui/Text.h"
#include "support/GameWorld.h"

namespace {
using Core::Managers::UIMgr;

// Fixture for the makeup editor, also the base of the dye fixture below. Its constructor sets the
// tutorial state before a test opens a window. The lookup helpers search the window's cells anew
// at each call, so a test that calls them after a click reads the cells as they are then.
class Makeup : public GameWorld {
 protected:
  Makeup() {
    PlayerDataUtil::Guid(1016);
    // The list is replaced before "1080" is added, so that is its one entry. The push goes through
    // the getter and so relies on it handing back the stored list.
    // TheGuideStartsOnTheFirstOpeningOnly installs an empty list again to take the mark away.
    PlayerDataUtil::FunctionGuid(NewList<SavedText>());
    PlayerDataUtil::FunctionGuid()->push_back(SavedText("1080"));  // the makeup guide was shown
  }
  UIMgr& ui() { return UIMgr::g_Ins(); }
  // Uses EXPECT because gtest's fatal ASSERT macros need a function returning void. A window that
  // did not open comes back as null, so a test should check the pointer before using it.
  WinMakeup* Open() {
    EXPECT_EQ(ui().ShowAlert("WinMakeup"), 1);
    bw::GameObject* go = ui().GetAlertComponentByName("WinMakeup");
    return go ? go->GetComponent<WinMakeup>() : nullptr;
  }
  // Children without a MakeUpItem are skipped, so the size of the result is the number of cells
  // and not of children.
  static std::vector<MakeUpItem*> Cells(bw::GameObject* content) {
    std::vector<MakeUpItem*> out;
    for (size_t i = 0; i < content->ChildCount(); ++i)
      if (auto* c = content->Child(i)->GetComponent<MakeUpItem>()) out.push_back(c);
    return out;
  }
  // Face and eye-shape cells both carry a FaceVo out of dicFace, so one id is enough to find
  // either kind. The face list is searched first. The result is null when neither list has the id.
  static MakeUpItem* Face(WinMakeup* w, int id) {
    for (auto* c : Cells(w->faceContent))
      if (c->FaceVo()->id == id) return c;
    for (auto* c : Cells(w->eyeContent))
      if (c->FaceVo()->id == id) return c;
    return nullptr;
  }
  // Null when no cell has the colour. Selected turns that null into false, so
  // EXPECT_FALSE(Selected(...)) would also pass for a cell that is missing.
  static MakeUpItem* Colour(WinMakeup* w, int id) {
    for (auto* c : Cells(w->eyeColorContent))
      if (c->EyeColorVo() && c->EyeColorVo()->id == id) return c;
    return nullptr;
  }
  // A cell without a colour record is listed as -1 instead of being left out, so a stray cell
  // makes the comparison with the table's list fail.
  static std::vector<int> ColourIds(WinMakeup* w) {
    std::vector<int> out;
    for (auto* c : Cells(w->eyeColorContent)) out.push_back(c->EyeColorVo() ? c->EyeColorVo()->id : -1);
    return out;
  }
  // Steps of the makeup achievement "15" since the fixture began (its
  // first step makes its record).
  static int Steps() {
    auto a = PlayerDataUtil::GetUserCompleteAchievementById(15);
    // The count inside the record lags the steps by one: no record is 0 steps, a record with
    // completeCount 0 is 1 step, and completeCount 2 is 3 steps.
    return a ? a->completeCount + 1 : 0;
  }
  // A difference from the baseline taken in SetUp, so steps the player already had when the test
  // began do not count.
  int Counted() const { return Steps() - achievement0_; }
  void SetUp() override { achievement0_ = Steps(); }
  int achievement0_ = 0;
  static bool Selected(MakeUpItem* c) { return c && c->selectImage && c->selectImage->activeSelf(); }
  std::string WornPicture(const std::string& slot) {
    // "-" marks a slot that is not worn, which keeps it apart from a worn slot with an empty
    // picture name.
    auto s = PlayerDataUtil::SelectSlot(slot);
    return s ? std::string(s->imgName) : "-";
  }
  // Answers the open confirm dialog.
  void Answer(const char* button) {
    bw::GameObject* yes = ui().GetAlertComponentByName("AlertYesOrNo");
    // A fatal assertion here leaves only this helper. The calling test goes on, and its later
    // checks fail as well.
    ASSERT_TRUE(yes);
    ASSERT_EQ(Play(std::string("click AlertYesOrNo/") + button + "\n"), 0);
  }
};

}  // namespace

TEST_F(Makeup, TheListsShowEveryFaceAndEyeShapeAndTheChosenShapesColours) {
  WinMakeup* w = Open();
  ASSERT_TRUE(w);
  int faces = 0, shapes = 0;
  // The conditional yields one of the two counters itself, so the increment lands on the chosen
  // one. Type 1 counts as a face and every other type as an eye shape.
  for (const auto& [id, vo] : JsonDic::dicFace) (vo->type == 1 ? faces : shapes)++;
  EXPECT_EQ(Cells(w->faceContent).size(), size_t(faces));
  EXPECT_EQ(Cells(w->eyeContent).size(), size_t(shapes));
  // The new player's eye shape (5) offers its colours, the worn one lit.
  EXPECT_EQ(ColourIds(w), Utils::StringToIntArray(JsonDic::dicFace.Get(5)->eyeColorId));
  EXPECT_TRUE(Selected(Colour(w, PlayerDataUtil::UserEyesColorID())));
  EXPECT_TRUE(Selected(Face(w, PlayerDataUtil::UserFaceID())));
  // A priced item shows its price: diamonds as the number, a video as "0/" and the number.
  EXPECT_TRUE(Face(w, 2)->unlockItem->activeSelf());
  EXPECT_EQ(Face(w, 2)->unlockText->text(), std::to_string(JsonDic::dicFace.Get(2)->priceNum));
  EXPECT_EQ(Face(w, 3)->unlockText->text(), "0/" + std::to_string(JsonDic::dicFace.Get(3)->priceNum));
  EXPECT_FALSE(Face(w, 1)->unlockItem->activeSelf());
}

TEST_F(Makeup, AnOwnedEyeShapeIsChosenWithItsShapeAndItsFirstFreeColour) {
  // Unlocked before the window opens, so the click on shape 6 chooses it at once instead of asking
  // for a purchase.
  PlayerDataUtil::UnlockMakeUp("EYE", 6);
  WinMakeup* w = Open();
  Face(w, 6)->itemClick();
  EXPECT_EQ(PlayerDataUtil::UserEyeID(), 6);
  EXPECT_TRUE(Selected(Face(w, 6)));
  EXPECT_FALSE(Selected(Face(w, 5)));
  // A frame passes before the colour list is read. The checks on the selected shape above do not
  // wait for one.
  Frame();
  EXPECT_EQ(ColourIds(w), Utils::StringToIntArray(JsonDic::dicFace.Get(6)->eyeColorId));
  EXPECT_EQ(PlayerDataUtil::UserEyesColorID(), 1);  // shape 6 offers 1, 3, 4; only 1 is free
  EXPECT_TRUE(Selected(Colour(w, 1)));
  EXPECT_EQ(WornPicture("yanjing_l"), "yan_6_l");
  EXPECT_EQ(WornPicture("tongkong_l"), "tong_1_l");
}

TEST_F(Makeup, AnEyeShapeWhoseColoursAreAllPricedKeepsTheWornColour) {
  PlayerDataUtil::UnlockMakeUp("EYE", 7);  // colours 2, 5, 6: none free
  // Colour 1 is not among the colours of shape 7. A fallback to the first colour on offer would
  // therefore show up as 2 in the last check.
  PlayerDataUtil::UserEyesColorID(1);
  WinMakeup* w = Open();
  Face(w, 7)->itemClick();
  EXPECT_EQ(PlayerDataUtil::UserEyeID(), 7);
  EXPECT_EQ(PlayerDataUtil::UserEyesColorID(), 1);
}

TEST_F(Makeup, BuyingAFaceSpendsItsDiamondsReportsTheBalancesAndDressesIt) {
  // UpdateDiamont takes an amount and a flag, true to add and false to spend. Adding 50 minus the
  // present balance brings it to exactly 50.
  PlayerDataUtil::UpdateDiamont(50 - PlayerDataUtil::Diamont(), true);
  ASSERT_EQ(PlayerDataUtil::Diamont(), 50);
  WinMakeup* w = Open();
  const int price = JsonDic::dicFace.Get(2)->priceNum;
  // Pins the table's price, because the balances below are written as plain numbers: 50 - 20 = 30.
  ASSERT_EQ(price, 20);
  Face(w, 2)->itemClick();
  ASSERT_TRUE(ui().IsExitsAlert("AlertYesOrNo"));
  Answer("Bg/Btn_Sure");
  EXPECT_EQ(PlayerDataUtil::Diamont(), 30);
  EXPECT_TRUE(PlayerDataUtil::GetMakeUp("FACE2"));
  EXPECT_EQ(PlayerDataUtil::UserFaceID(), 2);
  EXPECT_EQ(WornPicture("lian"), "lian_2");
  EXPECT_FALSE(Face(w, 2)->unlockItem->activeSelf());
  bool reported = false;
  // The purchase sends more than one event, makeup_face among them, so the loop looks for
  // gem_consume by name and not by position. The flag makes the test fail if the event never came.
  for (const Event& e : Events())
    if (e.name == "gem_consume") {
      // std::get throws when the property holds another type, so this line pins the integer type
      // of the balance as well as its value.
      EXPECT_EQ(std::get<int64_t>(*bw::FindProp(e.properties, "gem_change_before")), 50);
      EXPECT_EQ(std::get<int64_t>(*bw::FindProp(e.properties, "gem_change_after")), 30);
      reported = true;
    }
  EXPECT_TRUE(reported);
  EXPECT_NE(std::find(EventNames().begin(), EventNames().end(), "makeup_face"), EventNames().end());
  EXPECT_EQ(Counted(), 1);
}

TEST_F(Makeup, TooFewDiamondsOfferTheDiamondVideoAndUnlockNothing) {
  // Spends the whole balance, so the price of 20 cannot be met.
  PlayerDataUtil::UpdateDiamont(PlayerDataUtil::Diamont(), false);
  WinMakeup* w = Open();
  Face(w, 2)->itemClick();
  EXPECT_TRUE(ui().IsExitsAlert("AlertShopYesOrNo"));
  EXPECT_FALSE(PlayerDataUtil::GetMakeUp("FACE2"));
}

// Two ways to end without a purchase. Cancelling leaves the 50 diamonds. In the second round 40
// are spent while the dialog is open, which leaves 10 against a price of 20, so the balance has to
// be checked when the button is pressed and not only when the dialog opens.
TEST_F(Makeup, ARefusedSpendOrARefusedDialogUnlocksNothingAndCountsNothing) {
  PlayerDataUtil::UpdateDiamont(50 - PlayerDataUtil::Diamont(), true);
  WinMakeup* w = Open();
  Face(w, 2)->itemClick();
  Answer("Bg/Btn_Cancel");
  EXPECT_EQ(PlayerDataUtil::Diamont(), 50);
  // The balance falls while the question is open: the spend is refused.
  Face(w, 2)->itemClick();
  PlayerDataUtil::UpdateDiamont(40, false);
  Answer("Bg/Btn_Sure");
  EXPECT_EQ(PlayerDataUtil::Diamont(), 10);
  EXPECT_FALSE(PlayerDataUtil::GetMakeUp("FACE2"));
  EXPECT_EQ(Counted(), 0);
}

TEST_F(Makeup, AVideoItemIsUnlockedByTheDeliveredVideoOfItsOwnKeyAndIndexOnly) {
  WinMakeup* w = Open();
  Face(w, 3)->itemClick();
  // Agreeing only asks for the video. The unlock waits for the VIDEO_OVER_UNPDATE message that the
  // test sends by hand further down.
  Answer("Bg/Btn_Sure");
  EXPECT_FALSE(PlayerDataUtil::GetMakeUp("FACE3"));
  EXPECT_EQ(Counted(), 0) << "a request alone counts nothing";
  // Each of these two messages has one half wrong: first the right key with a foreign index, then
  // the right index with the key of the eye list. Both must be ignored, so the handler has to
  // compare key and index together.
  MessageCenter::Instance().SendMessage(MessageName::VIDEO_OVER_UNPDATE, VideoRewardBody{AdKeys::FACE_AD, "face_99"});
  MessageCenter::Instance().SendMessage(MessageName::VIDEO_OVER_UNPDATE, VideoRewardBody{AdKeys::EYE_AD, "face_3"});
  EXPECT_FALSE(PlayerDataUtil::GetMakeUp("FACE3"));
  MessageCenter::Instance().SendMessage(MessageName::VIDEO_OVER_UNPDATE, VideoRewardBody{AdKeys::FACE_AD, "face_3"});
  EXPECT_TRUE(PlayerDataUtil::GetMakeUp("FACE3"));
  EXPECT_EQ(PlayerDataUtil::UserFaceID(), 3);
  EXPECT_EQ(WornPicture("lian"), "lian_3");
  EXPECT_EQ(Counted(), 1);
}

TEST_F(Makeup, ClosingTheEditorRefreshesTheHomeCharacterOnce) {
  WinMakeup* w = Open();
  // Listening starts after the window is open, so the count covers the closing alone.
  Listen({MessageName::UPDATE_MAIN_SPINE});
  w->CloseWin();
  Frame();
  EXPECT_FALSE(ui().IsExitsAlert("WinMakeup"));
  EXPECT_EQ(SentCount(MessageName::UPDATE_MAIN_SPINE), 1);
}

TEST_F(Makeup, TheGuideStartsOnTheFirstOpeningOnly) {
  // Takes away the "1080" entry the fixture put in, which otherwise keeps the guide from starting.
  PlayerDataUtil::FunctionGuid(NewList<SavedText>());
  Open();
  EXPECT_TRUE(ui().IsExitsAlert("AlertLoginGuid"));
}

// Dyeing --------------------------------------------------------------------

namespace {
// Fixture for the dye pop-up, working on one piece of clothing. Node 0 of the pop-up is the base
// colour and variant k sits at node k + 1, so SelectItem(1) goes with Variant(0) and SelectItem(2)
// with Variants()[1].
class Dye : public Makeup {
 protected:
  AlertByeingView* OpenDye(const std::string& id) {
    EXPECT_EQ(ui().ShowAlert("AlertByeingView", id), 1);
    bw::GameObject* go = ui().GetAlertComponentByName("AlertByeingView");
    return go ? go->GetComponent<AlertByeingView>() : nullptr;
  }
  // UpdateColorNum takes an unsigned-style amount and a flag for adding, so the difference is
  // split into the two. From 2 to 7 it passes 5 and true; from 2 to 0 it passes 2 and false; an
  // equal target passes 0 and false.
  void SetDye(int n) {
    const int now = PlayerDataUtil::ColorNum();
    PlayerDataUtil::UpdateColorNum(n > now ? n - now : now - n, n > now);
  }
  // A missing object counts as off, so EXPECT_FALSE(On(...)) does not prove that the object
  // exists.
  bool On(bw::GameObject* go) { return go && go->activeSelf(); }
  static constexpr const char* kPiece = "10101";
  std::vector<std::string> Variants() { return Utils::StringToArray(Utils::EquipData(kPiece)->colorclothesID); }
  // There is no bounds check: k must be below the number of variants in the table.
  std::shared_ptr<clothescolorVo> Variant(size_t k) { return Utils::EquipColor(Variants()[k]); }
};
}  // namespace

TEST_F(Dye, ThePopUpOpensOnTheBaseColourAndShowsAVariantsPrice) {
  AlertByeingView* v = OpenDye(kPiece);
  ASSERT_TRUE(v);
  // One node more than there are variants, for the base colour.
  ASSERT_EQ(v->nodes.size(), Variants().size() + 1);
  EXPECT_EQ(v->nodes[0]->colorText->text(), "原色");
  // -1 is the id the pop-up uses for the base colour, which has no variant record of its own.
  EXPECT_EQ(v->selectId, -1);
  EXPECT_TRUE(On(v->des_text));
  EXPECT_FALSE(On(v->equipBtn));
  EXPECT_FALSE(On(v->cutBtn));
  EXPECT_TRUE(On(v->nodes[1]->unlockTxt));
  v->SelectItem(1);
  EXPECT_EQ(v->selectId, Variant(0)->id);
  EXPECT_TRUE(On(v->cutBtn));
  EXPECT_TRUE(On(v->consumeCountNode));
  EXPECT_EQ(v->consumeText->text(), std::to_string(Variant(0)->color_num));
}

TEST_F(Dye, MakingWithExactlyEnoughDyeOwnsAndWearsIt_OneShortChangesNothing) {
  const int need = Variant(0)->color_num;
  // The order of the cases matters. The failing one must run first, because the second leaves the
  // variant owned for the rest of the test.
  struct Case {
    int dye;
    bool made;
  } cases[] = {{need - 1, false}, {need, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dye);
    SetDye(c.dye);
    AlertByeingView* v = OpenDye(kPiece);
    Listen({MessageName::COLOR_EQUIP});
    v->SelectItem(1);
    v->MakingEquip();
    // One unit short leaves the balance as it was, and exactly the needed amount brings it to 0.
    // The comparison in MakingEquip therefore has to let equality through.
    EXPECT_EQ(PlayerDataUtil::ColorNum(), c.made ? 0 : c.dye);
    auto owned = PlayerDataUtil::isColorEquip(Variant(0)->id);
    EXPECT_EQ(owned != nullptr, c.made);
    // In the failing case there is no record at all, so the pointer is tested before its flag is
    // read.
    EXPECT_EQ(owned && owned->isEquip, c.made);
    EXPECT_EQ(On(v->cutBtn), !c.made);
    EXPECT_EQ(On(v->des_text), c.made);
    EXPECT_EQ(On(v->nodes[1]->unlockTxt), !c.made);
    EXPECT_EQ(v->byeCount->text(), std::to_string(PlayerDataUtil::ColorNum()));
    // Both outcomes must show a tip, the refusal as well as the success.
    bw::GameObject* tip = ui().Root(EM_UIType::tips)->Find("TipsTipView");
    ASSERT_TRUE(tip);
    // The pop-up and the tips are cleared before the next case, so it starts on a new pop-up and
    // cannot pass on the tip of the case before.
    ui().CloseAlert("AlertByeingView");
    ui().CloseAllTips();
    Frame();
  }
}

TEST_F(Dye, WearingAnOwnedVariantOrTheBaseColourCostsNothingAndKeepsOneWorn) {
  auto vs = Variants();
  ASSERT_GE(vs.size(), 2u);
  // Leaves both variants owned with just vs[0] worn. The whole list of variants goes along with
  // each call, and the last argument says whether the added one is worn.
  PlayerDataUtil::AddEquipColor(std::stoi(vs[1]), vs, false);
  PlayerDataUtil::AddEquipColor(std::stoi(vs[0]), vs, true);
  SetDye(3);
  AlertByeingView* v = OpenDye(kPiece);
  EXPECT_EQ(v->selectId, std::stoi(vs[0])) << "the worn variant is selected when the pop-up opens";
  v->SelectItem(2);
  EXPECT_TRUE(On(v->equipBtn));
  // vs[1] goes on and vs[0] has to come off in the same step, at no cost in dye: the 3 units are
  // still there afterwards.
  v->WearEquip();
  EXPECT_TRUE(PlayerDataUtil::isColorEquip(std::stoi(vs[1]))->isEquip);
  EXPECT_FALSE(PlayerDataUtil::isColorEquip(std::stoi(vs[0]))->isEquip);
  EXPECT_EQ(PlayerDataUtil::ColorNum(), 3);
  // The base colour: no record for it, every variant off.
  const size_t records = PlayerDataUtil::userColorList()->size();
  // Both messages are recorded, though only COLOR_EQUIP is expected. Listening for the other one
  // is what lets the test show that it was not sent.
  Listen({MessageName::COLOR_EQUIP, MessageName::Add_COLOR_EQUIP});
  v->SelectItem(0);
  v->WearEquip();
  EXPECT_EQ(PlayerDataUtil::userColorList()->size(), records);
  // The base colour's -1 must not end up in the list as if it were an owned variant.
  EXPECT_FALSE(PlayerDataUtil::isColorEquip(-1));
  EXPECT_FALSE(PlayerDataUtil::isColorEquip(std::stoi(vs[0]))->isEquip);
  EXPECT_FALSE(PlayerDataUtil::isColorEquip(std::stoi(vs[1]))->isEquip);
  EXPECT_EQ(SentCount(MessageName::COLOR_EQUIP), 1);
  EXPECT_EQ(SentCount(MessageName::Add_COLOR_EQUIP), 0);
  EXPECT_TRUE(On(v->des_text));
}

TEST_F(Dye, AMadeVariantIsSavedEvenWhenNoWardrobeDressesIt) {
  SetDye(Variant(0)->color_num);
  AlertByeingView* v = OpenDye(kPiece);
  v->SelectItem(1);
  // Stops the test when nothing was written, because the lines below would then read an older file
  // or none.
  ASSERT_TRUE(Saves([&] { v->MakingEquip(); }));
  // What the file holds: the variant, owned and worn.
  std::ifstream in(PlayerData::path(), std::ios::binary);
  // The extra parentheses around the first argument are needed. Without them the line would
  // declare a function instead of a vector.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The bytes are decoded into a new holder, so the check covers what reached the file and not the
  // player data in memory.
  auto holder = PlayerData::Bytes2Object(bytes);
  ASSERT_TRUE(holder);
  auto vo = holder->Get("playerVo");
  ASSERT_TRUE(vo && vo->userClothesColor);
  bool worn = false;
  for (const auto& c : *vo->userClothesColor) worn = worn || (c && c->id == Variant(0)->id && c->isEquip);
  EXPECT_TRUE(worn);
}

// The pop-up still opens for an unknown id, only without nodes. Making and wearing must then
// return without reaching for a selected node; the test passes when neither call crashes.
TEST_F(Dye, AnUnknownClothesIdIsANoOp) {
  AlertByeingView* v = OpenDye("99999");
  ASSERT_TRUE(v);
  EXPECT_TRUE(v->nodes.empty());
  v->MakingEquip();
  v->WearEquip();
}
