// The dressers and rigs on the real character and content: the part rules,
// defaults, the animation choice, the tap, the challenge indexes, and what
// is drawn.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "app/core/Texture2DPool.h"
#include "app/core/Utils.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/ClothesVo.h"
#include "dressing/PlayerByChallengeScript.h"
#include "dressing/PlayerMakeUpScript.h"
#include "dressing/PlayerPhotoScript.h"
#include "dressing/PlayerScript.h"
#include "dressing/SpineChage.h"
#include "dressing/SpineChageByChallenge.h"
#include "dressing/SpineMakeUp.h"
#include "dressing/SpinePhotoChage.h"
#include "engine/anim/RigClone.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Keyboard.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Button.h"
#include "support/GameWorld.h"

namespace {
using Names = std::vector<std::string>;

// Fixture that builds one character and reads it in two ways: what the dresser has recorded and
// what the live skeleton shows. Checking both matters, because a piece can be recorded without
// being drawn, or drawn without being recorded.
class Dressing : public GameWorld {
 protected:
  // The character with a dresser of type D and a rig of type R, as a host
  // screen carries it, at the bottom middle of the canvas.
  template <class D, class R>
  void Make() {
    go = world().CreateObject("Player", bw::UiCanvas::Find(world()).windows);
    auto* rt = go->AddComponent<bw::RectTransform>();
    rt->SetAnchors({0.5f, 0}, {0.5f, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({520, 1340});
    rt->SetAnchoredPosition({0, 200});
    graphic = go->AddComponent<bw::RigGraphic>();
    // One rig unit becomes two canvas units. The pixel rows in the drawing test depend on this and
    // on the offset of 200 above.
    graphic->unitScale = 2;
    graphic->SetRaycastTarget(true);
    // A failed assertion leaves only Make, not the calling test, so the pointers set below would
    // keep their earlier values.
    ASSERT_TRUE(graphic->Initialize("Spine/Player/player"));
    go->AddComponent<bw::Button>();
    go->AddComponent<bw::AudioSource>();
    dresser = go->AddComponent<D>();
    R* r = go->AddComponent<R>();
    rig = r;
    // Dresser and rig call each other, so both links are set before either Init runs.
    dresser->target = rig;
    rig->spineChange = dresser;
    // The condition is decided at compile time, so a rig type without Clips can still be used
    // here.
    if constexpr (std::is_same_v<R, PlayerScript>) r->Clips = {"Music/Sound/eff_click_all", "Music/Sound/eff_seed"};
    // The dresser goes first: with a saved look it only hides slots, and the rig then shows the
    // saved pieces. In the other order the hiding would come last.
    dresser->Init();
    rig->Init();
  }

  // A clothes piece put on as the wardrobe does.
  void Wear(const std::string& id) {
    auto c = Utils::EquipData(id);
    ASSERT_TRUE(c) << id;
    // Slots and pictures are matched by position, so the bag 10106 puts its first picture on bao
    // and its second on shou_r.
    dresser->UpdateSelectSlot(Utils::StringToArray(c->slotname), Utils::StringToArray(c->picName), c->partID, id);
  }
  // Only removes the piece. What the wardrobe shows afterwards, such as bare limbs, needs its own
  // call.
  void TakeOff(const std::string& id) {
    auto c = Utils::EquipData(id);
    dresser->CloseEquip(Utils::StringToArray(c->slotname), c->partID);
  }

  // The worn look as slot -> "picture part id".
  std::map<std::string, std::string> Worn() const {
    std::map<std::string, std::string> out;
    for (const SlotVo& s : dresser->WornSlots())
      out[s.slotName] = s.imgName + " " + std::string(EquipeName(s.type)) + " " + s.equipID;
    return out;
  }
  // The picture each slot of the live skeleton shows ("-" for none).
  std::string Shown(const std::string& slot) const {
    const bw::rig::Slot* s = graphic->skeleton()->FindSlot(slot);
    return s && s->attachment ? s->attachment->path : "-";
  }
  // Name of the animation on track 0, or "-" when the track is empty.
  std::string Animation() const {
    auto* e = rig->state()->GetCurrent(0);
    return e ? e->animation().name() : "-";
  }

  // These point into the world and are not owned. After the object is destroyed they are stale
  // until Make sets them again.
  bw::GameObject* go = nullptr;
  bw::RigGraphic* graphic = nullptr;
  CharacterDresser* dresser = nullptr;
  CharacterRig* rig = nullptr;
};

TEST(DressingHelpers, StringExceptUnionKeepsDistinctItemsOfEitherSideInOrder) {
  struct Case {
    Names a, b, want;
  };
  // Items found on both sides drop out and the rest appear once, those of the first list leading.
  // In the last case a is shared, leaving c and b, then d. Upper and lower case differ.
  const Case cases[] = {
      {{"a", "b", "c"}, {"b", "d"}, {"a", "c", "d"}},
      {{"a", "a", "b"}, {}, {"a", "b"}},
      {{}, {"x", "x", "y"}, {"x", "y"}},
      {{"a", "b"}, {"b", "a"}, {}},
      {{"A", "a"}, {"a"}, {"A"}},
      {{"c", "b", "c", "a"}, {"d", "a", "d"}, {"c", "b", "d"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Utils::StringExceptUnion(c.a, c.b), c.want);
}

TEST_F(Dressing, EquipSlotNamesAndPartTestsComeFromTheClothesTable) {
  Names hat = Utils::GetEquipSlotName("hat");
  EXPECT_FALSE(hat.empty());
  EXPECT_EQ(std::count(hat.begin(), hat.end(), "maozi"), long(hat.size())) << "every hat uses maozi, once per record";
  // A part that the clothes table does not have gives an empty list and no error, and face is such
  // a part.
  EXPECT_TRUE(Utils::GetEquipSlotName("NULL").empty());
  EXPECT_TRUE(Utils::GetEquipSlotName("face").empty());
  // True when some piece of that part in the table uses the slot: bags have a picture for shou_r,
  // coats do not.
  EXPECT_TRUE(Utils::IsDelete("shou_r", "bag"));
  EXPECT_FALSE(Utils::IsDelete("shou_r", "coat"));
  EXPECT_FALSE(Utils::IsDelete("dabi_l", "bag")) << "no bag uses the upper arm";
  // Colour variants have ids of their own, so the id of a piece finds nothing here.
  EXPECT_TRUE(Utils::EquipColor("101011"));
  EXPECT_FALSE(Utils::EquipColor("10101"));
}

TEST_F(Dressing, FirstStartWearsTheDefaultsWithBareLimbs) {
  Make<SpineChage, PlayerScript>();
  auto w = Worn();
  EXPECT_EQ(w["toufa_qian"], "moren_toufa_qian hair 10001");
  EXPECT_EQ(w["shangshen"], "moren_shangshen coat 10002");
  EXPECT_EQ(w["kuzi_l"], "moren_kuzi_l trousers 10003");
  // The bare limbs are recorded too: arms as bag under the default coat's id, legs as shoes under
  // the default trousers' id.
  for (const auto& arm : Utils::bagObj) EXPECT_EQ(w[arm], arm + " bag 10002");
  for (const auto& leg : Utils::shoesObj) EXPECT_EQ(w[leg], leg + " shoes 10003");
  // Eight slots of hair, coat and trousers plus twelve bare limb slots. Dress and hat slots have
  // no entry at all.
  EXPECT_EQ(w.size(), 8u + 12u);
  // The look is saved and drawn.
  EXPECT_EQ(PlayerDataUtil::SlotLsit()->size(), 20u);
  EXPECT_EQ(Shown("shangshen"), "moren_shangshen");
  EXPECT_EQ(Shown("dabi_l"), "dabi_l");
  EXPECT_EQ(Shown("qunzi"), "-");
  EXPECT_EQ(Shown("maozi"), "-");
  EXPECT_EQ(Shown("tou"), "tou") << "the body comes from the template skin";
}

// The part rules: a sequence of pieces put on (or "-id" taken off, "0bag" /
// "0shoes" for the bare limbs the wardrobe shows after a bag or shoes came
// off), then what the worn look and the skeleton hold.
struct RuleCase {
  const char* name;
  Names steps;
  std::map<std::string, std::string> worn;  // "" means: not worn
  std::map<std::string, std::string> shown;
};

TEST_F(Dressing, PartRules) {
  // Coat and trousers together exclude a dress. Putting 10104 over 10103 clears qunzi, which would
  // leave the legs without clothes, so the default trousers 10003 come in. Trousers over a dress
  // bring the default coat 10002 in the same way.
  const RuleCase cases[] = {
      {"a dress replaces coat and trousers",
       {"10103"},
       {{"shangshen", "yinghua_qun_3_1 dress 10103"}, {"qunzi", "yinghua_qun_3_2 dress 10103"}, {"xiuzi_l", ""},
        {"kuyao", ""}, {"kuzi_r", ""}},
       {{"qunzi", "yinghua_qun_3_2"}, {"xiuzi_l", "-"}, {"kuyao", "-"}, {"dabi_l", "dabi_l"}}},
      {"a coat over a dress brings the default trousers",
       {"10103", "10104"},
       {{"qunzi", ""}, {"shangshen", "yinghua_yi_4_1 coat 10104"}, {"xiuzi_r", "yinghua_yi_4_3 coat 10104"},
        {"kuyao", "moren_kuyao trousers 10003"}},
       {{"qunzi", "-"}, {"shangshen", "yinghua_yi_4_1"}, {"kuzi_l", "moren_kuzi_l"}}},
      {"trousers over a dress bring the default coat",
       {"10103", "10105"},
       {{"qunzi", ""}, {"shangshen", "moren_shangshen coat 10002"}, {"kuyao", "yinghua_ku_5_1 trousers 10105"}},
       {{"qunzi", "-"}, {"xiuzi_l", "moren_xiuzi_l"}, {"kuzi_r", "yinghua_ku_5_3"}}},
      {"a bag covers its hand, the other arm slots go bare under its id",
       {"10106"},
       {{"bao", "yinghua_bao_6_1 bag 10106"}, {"shou_r", "yinghua_bao_6_2 bag 10106"}, {"dabi_l", "dabi_l bag 10106"},
        {"shou_l_1", "shou_l_1 bag 10106"}},
       {{"bao", "yinghua_bao_6_1"}, {"shou_r", "yinghua_bao_6_2"}, {"xiaobi_r", "xiaobi_r"}}},
      {"a bag taken off leaves bare arms recorded with id 0",
       {"10106", "-10106", "0bag"},
       {{"bao", ""}, {"shou_r", "shou_r bag 0"}, {"dabi_r", "dabi_r bag 0"}},
       {{"bao", "-"}, {"shou_r", "shou_r"}}},
      {"shoes taken off show the bare legs",
       {"10107", "-10107", "0shoes"},
       {{"jiao_l", "jiao_l shoes 0"}, {"datui_r", "datui_r shoes 0"}},
       {{"jiao_l", "jiao_l"}, {"jiao_r", "jiao_r"}}},
      {"shoes keep the other leg slots bare under their id",
       {"10107"},
       {{"jiao_r", "yinghua_xie_7_2 shoes 10107"}, {"xiaotui_l", "xiaotui_l shoes 10107"}},
       {{"jiao_r", "yinghua_xie_7_2"}, {"datui_l", "datui_l"}}},
      {"a hat comes off alone",
       {"10102", "-10102"},
       {{"maozi", ""}, {"toufa_qian", "moren_toufa_qian hair 10001"}},
       {{"maozi", "-"}, {"toufa_qian", "moren_toufa_qian"}}},
      {"a new hair style replaces both hair slots",
       {"10101"},
       {{"toufa_qian", "yinghua_fa_1_1 hair 10101"}, {"toufa_hou", "yinghua_fa_1_2 hair 10101"}},
       {{"toufa_hou", "yinghua_fa_1_2"}}},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts as a new player. The saved look is emptied before Make, or the dresser
    // would restore the look of the case before.
    PlayerDataUtil::SlotLsit(NewList<Ref<SlotVo>>());
    // Null in the first round. Later the old character must be gone before the new one is built.
    if (go) world().DestroyImmediate(go);
    Make<SpineChage, PlayerScript>();
    for (const auto& step : c.steps) {
      // The first character selects the action and the rest is its argument: "-10106" takes off
      // piece 10106 and "0bag" shows the bare arms.
      if (step[0] == '-') TakeOff(step.substr(1));
      else if (step[0] == '0') dresser->ShowDefultEquip(step.substr(1));
      else Wear(step);
    }
    auto w = Worn();
    for (const auto& [slot, want] : c.worn) {
      // Looked up with find, so a missing slot compares as the empty string, which is how the
      // table writes "not worn".
      auto it = w.find(slot);
      EXPECT_EQ(it == w.end() ? std::string() : it->second, want) << slot;
    }
    // The skeleton is checked apart from the record, since a removed slot must also lose its
    // picture.
    for (const auto& [slot, want] : c.shown) EXPECT_EQ(Shown(slot), want) << slot;
  }
}

TEST_F(Dressing, ARestoreShowsTheSavedLookOnANewRig) {
  Make<SpineChage, PlayerScript>();
  Wear("10103");
  Wear("10102");
  // Destroys the character but not the saved look, which lives in the player data.
  world().DestroyImmediate(go);
  // A returning player: the dresser only hides, the rig restores.
  Make<SpineChage, PlayerScript>();
  EXPECT_EQ(Shown("qunzi"), "yinghua_qun_3_2");
  EXPECT_EQ(Shown("maozi"), "yinghua_mao_2_1");
  // The default sleeves were replaced by the dress and must not come back with the restore.
  EXPECT_EQ(Shown("xiuzi_l"), "-");
}

TEST_F(Dressing, APieceWhosePictureCannotBeMadeIsNotSaved) {
  Make<SpineChage, PlayerScript>();
  // Taken before the two calls, so that any trace they leave in the record makes the comparison
  // fail.
  auto before = Worn();
  // The first call names a picture that does not exist, the second a slot that does not exist.
  // Both must fail before anything is recorded.
  dresser->Equip("maozi", "no_such_picture", "hat", "10102");
  dresser->Equip("no_such_slot", "yinghua_mao_2_1", "hat", "10102");
  EXPECT_EQ(Worn(), before);
  // A look saved with such an entry (by an older game) restores the rest.
  PlayerDataUtil::UpdateSlot("maozi", "no_such_picture", "hat", "10102");
  Wear("10101");
  world().DestroyImmediate(go);
  Make<SpineChage, PlayerScript>();
  // The bad entry must not stop the loop over the saved slots: the hair next to it is still shown.
  EXPECT_EQ(Shown("toufa_hou"), "yinghua_fa_1_2");
  EXPECT_EQ(Worn()["maozi"], "no_such_picture hat 10102") << "kept as it was";
}

TEST_F(Dressing, TheLongSkirtAlwaysSways) {
  Make<SpineChage, PlayerScript>();
  // Collects which gestures occur in forty requests. Moving the clock between them gives the
  // choice room to vary, so both gestures can turn up.
  auto gestures = [&] {
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
      clock().AdvanceMs(37);
      MessageCenter::Instance().SendMessage(MessageName::PLAY_PLAYER_SPINE_ANIMATION, std::string("10103"));
      seen.insert(Animation());
    }
    return seen;
  };
  EXPECT_EQ(gestures(), (std::set<std::string>{"yaobai", "zhaoshou"}));
  Wear("60103");
  // The message carries the same id as before, so the narrower choice comes from the skirt that is
  // worn.
  EXPECT_EQ(gestures(), (std::set<std::string>{"yaobai"}));
}

TEST_F(Dressing, GesturesEndInTheIdleAndHideTheSecondHand) {
  Make<SpineChage, PlayerScript>();
  EXPECT_EQ(Animation(), "daiji");
  rig->updateSpineAnim(0, "zhaoshou", false);
  // The hand is hidden through a negative alpha in the skeleton data, which is separate from the
  // live slot read below.
  EXPECT_LT(graphic->data()->FindSlot("shou_l_2")->color.a, 0.0f);
  bool handShown = false;
  // The bound of 150 frames lets a gesture that does not end fail at the check below instead of
  // hanging the test.
  for (int i = 0; i < 150 && Animation() == "zhaoshou"; ++i) {
    Frame(16);
    // Collected over all frames, because the hand is visible for only part of the gesture.
    handShown |= graphic->skeleton()->FindSlot("shou_l_2")->color.a > 0.5f;
  }
  EXPECT_TRUE(handShown) << "the wave keys the open hand";
  EXPECT_EQ(Animation(), "daiji") << "after end2";
  // Back in the idle the hand must be hidden again, not left at the last alpha the wave set.
  EXPECT_LE(graphic->skeleton()->FindSlot("shou_l_2")->color.a, 0.0f);
}

TEST_F(Dressing, ATapPlaysOneClipAndNothingWhileItSounds) {
  Make<SpineChage, PlayerScript>();
  // Repeated calls must not add the tap handler again, or one press would play several clips.
  rig->Init();  // as after the makeup editor: a second Init
  rig->Init();
  // Counts requests to play and not sounds heard, so the test needs no audio output.
  auto oneShots = [] {
    int n = 0;
    for (const auto& r : bw::Audio::Get().Requests()) n += r.action == bw::Audio::Action::PlayOneShot;
    return n;
  };
  // Cleared after the Inits, so that only the presses are counted.
  bw::Audio::Get().ClearRequests();
  go->GetComponent<bw::Button>()->Press();
  EXPECT_EQ(oneShots(), 1);
  EXPECT_EQ(Animation(), "yaobai");
  // Back to the idle first, so that a second tap which wrongly started a gesture would be noticed.
  rig->state()->SetAnimation(0, "daiji", true);
  go->GetComponent<bw::Button>()->Press();
  EXPECT_EQ(oneShots(), 1) << "the clip still sounds";
  EXPECT_EQ(Animation(), "daiji");
  // Moves past the end of the clip, after which a tap is accepted again.
  clock().AdvanceMs(3000);
  go->GetComponent<bw::Button>()->Press();
  EXPECT_EQ(oneShots(), 2);
}

TEST_F(Dressing, OutfitResetShowsDefaultsWithoutRecordingThenTheRigAppliesTheList) {
  Make<SpineChage, PlayerScript>();
  Wear("10103");
  // A saved outfit replaced the worn list with these slots.
  auto list = NewList<Ref<SlotVo>>();
  for (auto [slot, pic, part] : {std::tuple{"toufa_qian", "yinghua_fa_1_1", Equipe::hair},
                                 std::tuple{"toufa_hou", "yinghua_fa_1_2", Equipe::hair}}) {
    auto s = std::make_shared<SlotVo>();
    s->slotName = slot, s->imgName = pic, s->type = part, s->equipID = "10101";
    list->push_back(s);
  }
  // Replaces the whole worn list while the skeleton still shows the dress put on above.
  PlayerDataUtil::SlotLsit(list);
  // The cast holds because Make built this dresser as a SpineChage.
  static_cast<SpineChage*>(dresser)->SpineInfoOutfit();
  // Had the reset recorded the defaults it shows, they would now stand in the new outfit's list
  // beside its two hair slots.
  EXPECT_EQ(Worn().size(), 2u) << "nothing recorded by the reset";
  EXPECT_EQ(Shown("dabi_l"), "dabi_l");
  // Runs after the reset: the defaults and bare limbs are shown first, then the listed pieces
  // replace them where they overlap.
  rig->SpineInfo();
  EXPECT_EQ(Shown("toufa_hou"), "yinghua_fa_1_2");
  EXPECT_EQ(Shown("qunzi"), "-");
}

TEST_F(Dressing, MakeupChangesItsOwnSlotsOnly) {
  Make<SpineMakeUp, PlayerMakeUpScript>();
  Wear("10104");
  dresser->UpdateSelectSlot({"lian"}, {"lian_3"}, "face", "3");
  // Same part as the call before, but other slots. For clothes a new piece clears its part, while
  // here the face shape has to stay.
  dresser->UpdateSelectSlot({"yanjing_l", "yanjing_r"}, {"yan_7_l", "yan_7_r"}, "face", "7");
  EXPECT_EQ(Worn()["lian"], "lian_3 face 3");
  EXPECT_EQ(Worn()["yanjing_r"], "yan_7_r face 7");
  EXPECT_EQ(Shown("lian"), "lian_3") << "the earlier face item stays";
  EXPECT_EQ(Worn()["shangshen"], "yinghua_yi_4_1 coat 10104") << "the coat is untouched";
}

TEST_F(Dressing, PhotoKeysFreezeAndResume) {
  Make<SpinePhotoChage, PlayerPhotoScript>();
  bw::Keyboard::Press('t');
  Frame(16);
  EXPECT_EQ(rig->state()->timeScale, 0.0f);
  // Starts a new key frame so that t no longer counts as pressed. Otherwise the next frame would
  // see both keys.
  bw::Keyboard::BeginFrame();
  bw::Keyboard::Press('y');
  Frame(16);
  EXPECT_EQ(rig->state()->timeScale, 1.0f);
  // Leaves no pressed key behind for the tests that follow.
  bw::Keyboard::BeginFrame();
}

// Adds access to the challenge dresser's index, which files the worn pieces by type, suit and
// style.
class ChallengeDressing : public Dressing {
 protected:
  // Valid only after Make was called with SpineChageByChallenge.
  SpineChageByChallenge* challenge() const { return static_cast<SpineChageByChallenge*>(dresser); }
  // Lists a bucket as "id:part" in its stored order. A key that was not found and an empty record
  // both give an empty list.
  std::vector<std::string> Bucket(const SpineChageByChallenge::Records* r) const {
    std::vector<std::string> ids;
    if (r && *r)
      for (const auto& e : **r) ids.push_back(e->id + ":" + std::string(EquipeName(e->type)));
    return ids;
  }
};

TEST_F(ChallengeDressing, StartsFromTheDefaultsEveryTimeAndSavesNothing) {
  // A saved hat that must neither appear on the challenge character nor be overwritten by it.
  PlayerDataUtil::UpdateSlot("maozi", "yinghua_mao_2_1", "hat", "10102");
  // Listening starts before Make, so a message sent during either Init would be counted.
  Listen({MessageName::CHALLENGE_DRESS_UP});
  Make<SpineChageByChallenge, PlayerByChallengeScript>();
  // The full set of twenty defaults is kept in the dresser's own list, while the saved look stays
  // at one slot.
  EXPECT_EQ(challenge()->GetSlotVos()->size(), 20u);
  EXPECT_EQ(Shown("maozi"), "-");
  EXPECT_EQ(PlayerDataUtil::SlotLsit()->size(), 1u) << "the saved look is neither read nor written";
  EXPECT_EQ(SentCount(MessageName::CHALLENGE_DRESS_UP), 0);
  // Each default piece once in the quality bucket, with its last slot's part.
  EXPECT_EQ(Bucket(challenge()->GetDicTypeEquip()->Find(EnemuType::ClotheQuality::C)),
            (std::vector<std::string>{"10001:hair", "10002:coat", "10003:trousers"}));
}

TEST_F(ChallengeDressing, IndexBucketRules) {
  Make<SpineChageByChallenge, PlayerByChallengeScript>();
  Listen({MessageName::CHALLENGE_DRESS_UP});
  // Looks the bucket up on each call, because a bucket may appear or empty between the checks.
  auto suit = [&] { return Bucket(challenge()->GetDicSuitEquip()->Find(101)); };
  Wear("10102");  // hat of suit 101
  Wear("10106");  // bag of suit 101
  EXPECT_EQ(suit(), (std::vector<std::string>{"10102:hat", "10106:bag"}));
  Wear("10106");
  EXPECT_EQ(suit().size(), 2u) << "the same piece again adds nothing";
  // One message for each of the three Wear calls, even for the repeated piece, and not one for
  // each slot the bag fills.
  EXPECT_EQ(SentCount(MessageName::CHALLENGE_DRESS_UP), 3);
  // Taking a piece off takes it out of every bucket and says so; the
  // wardrobe's following default sends nothing.
  int sent = SentCount(MessageName::CHALLENGE_DRESS_UP);
  TakeOff("10102");
  EXPECT_EQ(suit(), (std::vector<std::string>{"10106:bag"}));
  EXPECT_EQ(SentCount(MessageName::CHALLENGE_DRESS_UP), sent + 1);
  // The default coat fills the place without a message, so listeners hear once for the whole step.
  dresser->ChangeDefault("10002");
  EXPECT_EQ(SentCount(MessageName::CHALLENGE_DRESS_UP), sent + 1);
  // The bag off, then the bare arms with id 0: the bag leaves every bucket,
  // and a slot recorded with id 0 adds nothing.
  TakeOff("10106");
  dresser->ShowDefultEquip("bag");
  EXPECT_EQ(suit(), (std::vector<std::string>{}));
  // Adds up the records of all three indexes, so an entry that slips into any one of them changes
  // the sum.
  auto count = [&] {
    size_t n = 0;
    for (const auto& [k, v] : *challenge()->GetDicTypeEquip()) n += v ? v->size() : 0;
    for (const auto& [k, v] : *challenge()->GetDicSuitEquip()) n += v ? v->size() : 0;
    for (const auto& [k, v] : *challenge()->GetDicStyleEquip()) n += v ? v->size() : 0;
    return n;
  };
  size_t records = count();
  // Id 0 marks a bare limb and not a piece, so the slot may change but no index may grow.
  challenge()->UpdateChallengeSlot("shou_l_2", "shou_l_2", "bag", "0");
  EXPECT_EQ(count(), records);
}

TEST_F(Dressing, TheCharacterIsDrawnWithWhatItWears) {
  Make<SpineChage, PlayerScript>();
  // Stops the animation, so the hat is the only difference between the two pictures.
  rig->state()->timeScale = 0;  // one pose for both pictures
  Frame(16);
  // Renders at half size, so one rig unit is one frame pixel after the canvas scale of two.
  bw::SoftwareRenderer r(0.5f);
  r.Render(world());
  auto before = r.CaptureRgb();
  Wear("10102");  // a flower crown over the head
  Frame(16);
  r.Render(world());
  auto after = r.CaptureRgb();
  // Pixels changed above the head (the crown) and hardly anywhere else.
  auto changed = [&](int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < r.width(); ++x) {
        size_t i = size_t(y * r.width() + x) * 3;
        n += before[i] != after[i] || before[i + 1] != after[i + 1] || before[i + 2] != after[i + 2];
      }
    return n;
  };
  // Rig y 590..680 (the crown) is canvas 200 + 2y, frame rows 960 - (100 + y).
  EXPECT_GT(changed(960 - 100 - 690, 960 - 100 - 590), 500);
  // Rows 410 to 859, from rig height 450 down to the feet. The limit allows a few stray pixels
  // instead of demanding none.
  EXPECT_LT(changed(960 - 100 - 450, 960 - 100 - 0), 50) << "below the head nothing moved";
}

}  // namespace

namespace {
TEST_F(Dressing, PremultipliedPicturesLiveInTheTextureCacheOncePerName) {
  Make<SpineChage, PlayerScript>();
  Wear("10102");
  Wear("10110");
  // The crown goes on a second time after another piece, which must reuse the cached picture and
  // not add a second one under the same name.
  Wear("10102");
  ASSERT_TRUE(Texture2DPool::Instance());
  EXPECT_EQ(Texture2DPool::Instance()->Count("yinghua_mao_2_1"), 1u);
  EXPECT_EQ(Texture2DPool::Instance()->Count("dabi_l"), 1u) << "the bare limbs too";
  // Zero here means the rig's built-in picture store was not used beside the texture cache.
  EXPECT_EQ(bw::rig::PremultipliedPictures::BuiltInCount(), 0u);
}
}  // namespace
