// The shipped content set under assets/Confs: it loads, and every id that one
// table names in another exists.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/core/Utils.h"
#include "data/tables/JsonDic.h"
#include "data/tables/JsonUtils.h"
#include "data/tables/TableText.h"
#include "engine/core/Singletons.h"

namespace {

// Checks the loaded tables against each other by following the ids in each row to the table they
// name. The tables are loaded once for the whole suite, and the outcome is kept in two statics,
// because gtest builds a new fixture object for each test. SetUp asserts on that outcome, so a
// failed load stops each test with the loader's error before a body can look anything up. The
// tests only read the tables and don't depend on each other's order. Most checks are EXPECTs, so
// one run lists many bad rows; an ASSERT guards a pointer or an index that later lines use.
class ShippedContentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    bw::Resets::ResetAll();
    std::string error;
    // The result is stored and not asserted here, so that SetUp can report the same error text in
    // each test.
    loaded_ = JsonUtils::LoadAllData(&error);
    error_ = error;
  }
  static void TearDownTestSuite() { bw::Resets::ResetAll(); }
  void SetUp() override { ASSERT_TRUE(loaded_) << error_; }

  static std::vector<std::string> Split(const std::string& s) { return Utils::StringToArray(s); }
  // A malformed number list counts as a failure, but the values that were parsed are still
  // returned, so the caller goes on checking them.
  static std::vector<int> Ints(const std::string& s) {
    bool ok = false;
    auto v = Utils::StringToIntArray(s, &ok);
    EXPECT_TRUE(ok) << s;
    return v;
  }
  static bool HasItem(int id) { return JsonDic::dicItem.ContainsKey(id); }
  // Seeds and clothes are keyed by the id as decimal text, items by the integer itself, so the
  // number has to be converted here.
  static bool HasSeed(int id) { return JsonDic::dicSeed.ContainsKey(std::to_string(id)); }
  static bool HasClothes(int id) { return JsonDic::dicClothes.ContainsKey(std::to_string(id)); }
  // Both ends are included. Called with 1 and the table's size, it proves that the keys run
  // without gaps: three rows keyed 1, 2 and 4 fail at 3.
  template <class Dic>
  static void ExpectKeys(const Dic& dic, int from, int to, const char* what) {
    for (int i = from; i <= to; ++i) EXPECT_TRUE(dic.ContainsKey(i)) << what << " " << i;
  }
  // The same inclusive range check for tables keyed by text, where 7 is looked up as "7".
  template <class Dic>
  static void ExpectTextKeys(const Dic& dic, int from, int to, const char* what) {
    for (int i = from; i <= to; ++i) EXPECT_TRUE(dic.ContainsKey(std::to_string(i))) << what << " " << i;
  }

  static inline bool loaded_ = false;
  static inline std::string error_;
};

TEST_F(ShippedContentTest, EveryTableHasRows) {
  // The names serve only the failure message. The sizes are read here, after SetUp has confirmed
  // the load.
  const std::vector<std::pair<const char*, size_t>> sizes = {
      {"part", JsonDic::dicParts.size()},         {"clothes", JsonDic::dicClothes.size()},
      {"label", JsonDic::dicLabelClothes.size()}, {"land", JsonDic::dicLand.size()},
      {"seed", JsonDic::dicSeed.size()},          {"seedPic", JsonDic::dicPic.size()},
      {"friend", JsonDic::dicFrend.size()},       {"themeTag", JsonDic::dicTemeTag.size()},
      {"blindbox", JsonDic::dicBlindBox.size()},  {"dailyTask", JsonDic::dicDailyTask.size()},
      {"achievement", JsonDic::dicAchievement.size()}, {"clothescolor", JsonDic::dicColthesColor.size()},
      {"friend4store", JsonDic::dicMaterial.size()},   {"room", JsonDic::dicRoom.size()},
      {"furniture", JsonDic::dicFurniture.size()},     {"Plevel", JsonDic::dicPlevel.size()},
      {"dailystore", JsonDic::dicDailyStore.size()},   {"coinstore", JsonDic::dicCoinStore.size()},
      {"level", JsonDic::dicChallengeLevel.size()},    {"story", JsonDic::dicChallengeStory.size()},
      {"gift", JsonDic::dicGift.size()},               {"sign", JsonDic::dicSign.size()},
      {"name", JsonDic::dicName.size()},               {"suit", JsonDic::dicSuit.size()},
      {"guid", JsonDic::dicGuid.size()},               {"unlock", JsonDic::dicUnlock.size()},
      {"photoframe", JsonDic::dicPhotoFrame.size()},   {"photoStickers", JsonDic::dicPhotoStickers.size()},
      {"gotarget", JsonDic::dicGoTarget.size()},       {"charmlevel", JsonDic::dicChallengeCharm.size()},
      {"brand", JsonDic::dicBrand.size()},             {"item", JsonDic::dicItem.size()},
      {"fAlbumBadge", JsonDic::dicAlbumBadge.size()},  {"fAlbumCard", JsonDic::dicAlbumCard.size()},
      {"face", JsonDic::dicFace.size()},               {"eye", JsonDic::dicEyes.size()},
      {"littlefairy", JsonDic::dicLittlefairy.size()}, {"NpcTalk", JsonDic::dicNpcTalk.size()},
      {"npclongtalk", JsonDic::dicNpcLongTalk.size()}, {"timemachine", JsonDic::dicTimemachine.size()},
      {"npcStory", JsonDic::dicNPCStory.size()},       {"rookieReward", JsonDic::dicRookieReward.size()},
      {"rookietask", JsonDic::dicRookieTask.size()},   {"flowerpot", JsonDic::dicFlowerPot.size()},
      {"seedMaterial", JsonDic::dicSeedMaterial.size()}, {"zhizuo", JsonDic::dicMake.size()},
      {"follow", JsonDic::dicFollow.size()},           {"followtask", JsonDic::dicFollowTask.size()},
      {"followtag", JsonDic::dicFollowTag.size()},     {"duihuan", JsonDic::dicCode.size()},
  };
  for (auto& [name, n] : sizes) EXPECT_GT(n, 0u) << name;
  EXPECT_GE(JsonDic::dicClothes.size(), 300u);
  EXPECT_GE(JsonDic::dicSeed.size(), 20u);
  EXPECT_GE(JsonDic::dicSuit.size() + JsonDic::dicBrand.size(), 10u);
}

// Links are checked in both directions where both tables hold one: a piece names its suit or
// brand, and that suit or brand must list or match the piece.
TEST_F(ShippedContentTest, ClothesNameTheirPartsSuitsStylesAndColours) {
  struct Fixed {
    const char* id;
    const char* part;
  } fixed[] = {{"10001", "hair"}, {"10002", "coat"}, {"10003", "trousers"}, {"10103", "dress"}};
  for (auto& f : fixed) {
    auto vo = Utils::EquipData(f.id);
    // The pointer is used on the next line, so a missing id has to end the test here.
    ASSERT_TRUE(vo) << f.id;
    EXPECT_EQ(vo->partID, f.part) << f.id;
  }
  std::set<std::string> partsSeen;
  for (const auto& [key, vo] : JsonDic::dicClothes) {
    EXPECT_EQ(key, std::to_string(vo->id));
    EXPECT_TRUE(JsonDic::dicParts.ContainsKey(vo->partID)) << key;
    // Each part id was just found in dicParts, so if the set ends up as large as that table, every
    // part has at least one piece of clothing.
    partsSeen.insert(vo->partID);
    // Pictures and slots are parallel lists; a piece with two pictures needs two slots.
    EXPECT_EQ(Split(vo->picName).size(), Split(vo->slotname).size()) << key;
    EXPECT_NE(vo->rank, EnemuType::ClotheQuality::Initial) << key;
    // Ids up to 10003 get only the checks above. The suit, brand, style and colour rules start
    // with the ids after them.
    if (vo->id <= 10003) continue;
    // Type "1" belongs to a suit, which must also list the piece. For other types suitID is looked
    // up among the brands instead.
    if (vo->clothesType == "1") {
      auto* suit = JsonDic::dicSuit.Find(vo->suitID);
      ASSERT_TRUE(suit) << key;
      const auto& ids = (*suit)->clothesID;
      EXPECT_NE(std::find(ids.begin(), ids.end(), vo->id), ids.end()) << key;
    } else {
      EXPECT_TRUE(JsonDic::dicBrand.ContainsKey(vo->suitID)) << key;
    }
    // The first three digits of a piece's id are its suit or brand id: piece 10103 must have
    // suitID 101.
    EXPECT_EQ(key.substr(0, 3), std::to_string(vo->suitID)) << key;
    for (int s : Ints(vo->style)) EXPECT_TRUE(Utils::dicTemeTag(std::to_string(s))) << key;
    for (int c : Ints(vo->colorclothesID)) {
      auto* color = JsonDic::dicColthesColor.Find(std::to_string(c));
      ASSERT_TRUE(color) << key;
      // A colour row has to bring as many pictures as the piece itself has, or some slot would
      // have no picture in that colour.
      EXPECT_EQ(Split((*color)->slotPic_name).size(), Split(vo->picName).size()) << c;
    }
    // Comparing the two truth values catches both mistakes: a piece marked as colourable without
    // colours, and one with colours but without the mark.
    EXPECT_EQ(vo->color == 1, !vo->colorclothesID.empty()) << key;
  }
  EXPECT_EQ(partsSeen.size(), JsonDic::dicParts.size());
  for (const auto& [part, byStyle] : JsonDic::dicLabelClothes) EXPECT_FALSE(byStyle.empty()) << part;
  // The book's brand tab shows at least ten brands, each with its clothes.
  EXPECT_GE(JsonDic::dicBrand.size(), 10u);
  for (const auto& [key, vo] : JsonDic::dicBrand) {
    EXPECT_FALSE(vo->clothesID.empty()) << key;
    // The way back from brand to piece: each listed piece must name this brand as its suitID.
    for (int c : vo->clothesID) EXPECT_EQ(Utils::EquipData(std::to_string(c))->suitID, vo->Id) << c;
  }
  for (const char* suit : {"301", "302", "601", "701"}) EXPECT_TRUE(JsonDic::dicSuit.ContainsKey(std::stoi(suit)));
  // The long skirt that stops the waving animation is worn by some piece.
  bool longSkirt = false;
  for (const auto& [key, vo] : JsonDic::dicClothes) longSkirt |= vo->picName.find("baiyangzuo_qun_chang_3_1") != std::string::npos;
  EXPECT_TRUE(longSkirt);
  // The blind box draws suit pieces of its first quality.
  auto box = Utils::blindBoxData("1");
  ASSERT_TRUE(box);
  auto q = TableText::Quality(Split(box->type).front());
  int candidates = 0;
  // The && is evaluated before the +=, so each piece that meets both conditions adds one.
  for (const auto& [key, vo] : JsonDic::dicClothes) candidates += vo->clothesType == "1" && vo->rank == q;
  EXPECT_GT(candidates, 0);
}

// Covers what a seed yields, what pots need to be upgraded and what the workshop turns into what.
TEST_F(ShippedContentTest, SeedsFlowersPotsAndWorkshop) {
  auto s101 = Utils::SeedData("101");
  ASSERT_TRUE(s101);
  EXPECT_EQ(s101->rank, 1);
  EXPECT_TRUE(Utils::SeedData("701"));
  std::set<int> ranks;
  for (const auto& [key, vo] : JsonDic::dicSeed) {
    ranks.insert(vo->rank);
    EXPECT_TRUE(JsonDic::dicPic.ContainsKey(vo->Pic_id)) << key;
    // Rank 5 seeds yield items and must list at least one. The other ranks hold a suit id as text
    // in clothesID, which is converted because suits have integer keys.
    if (vo->rank == 5) {
      EXPECT_FALSE(vo->itemID.empty()) << key;
      for (int i : vo->itemID) EXPECT_TRUE(HasItem(i)) << key;
    } else {
      EXPECT_TRUE(JsonDic::dicSuit.ContainsKey(std::stoi(vo->clothesID))) << key;
    }
    // An empty bioID means no linked seed; otherwise it must name an existing one.
    if (!vo->bioID.empty()) {
      EXPECT_TRUE(Utils::SeedData(vo->bioID)) << key;
    }
    for (int season : Ints(vo->seed_time)) EXPECT_TRUE(season >= 1 && season <= 4) << key;
    EXPECT_TRUE(vo->coin_rate >= 0 && vo->coin_rate <= 100) << key;
  }
  // The set equality works both ways: each rank from 1 to 6 has a seed, and no seed has a rank
  // outside that range.
  EXPECT_EQ(ranks, (std::set<int>{1, 2, 3, 4, 5, 6}));
  for (const auto& [id, vo] : JsonDic::dicSeedMaterial) {
    EXPECT_TRUE(HasSeed(id)) << id;
    EXPECT_TRUE(HasItem(vo->keshuItem)) << id;
  }
  ExpectKeys(JsonDic::dicFlowerPot, 1, 5, "flower pot");
  for (const auto& [lv, vo] : JsonDic::dicFlowerPot) {
    auto up = Ints(vo->Upmaterial);
    // Upgrade materials and their amounts are read by the same index, so the two lists must be
    // equally long.
    EXPECT_EQ(up.size(), Ints(vo->unmaterialNum).size()) << lv;
    for (int i : up) EXPECT_TRUE(HasItem(i)) << lv;
    for (int i : Ints(vo->comMaterial)) EXPECT_TRUE(HasItem(i)) << lv;
  }
  EXPECT_EQ(JsonDic::dicLand.size(), 8u);
  ExpectKeys(JsonDic::dicLittlefairy, 1, 3, "fairy");
  EXPECT_TRUE(JsonDic::dicTimemachine.ContainsKey(1));
  for (const auto& [type, list] : JsonDic::dicMake) {
    for (auto& vo : list) {
      EXPECT_EQ(vo->needitemId.size(), vo->needitemNum.size()) << vo->id;
      for (int i : vo->needitemId) EXPECT_TRUE(HasItem(i)) << vo->id;
      // Recipes of type 1 make an item. Those of the other types make a seed and also need a seed,
      // on top of the items checked above for both.
      if (type == 1) {
        EXPECT_TRUE(HasItem(vo->goodsID)) << vo->id;
      } else {
        EXPECT_TRUE(HasSeed(vo->goodsID)) << vo->id;
        EXPECT_TRUE(HasSeed(vo->needseedId)) << vo->id;
        // Zero means that the recipe has no seed to unlock it.
        if (vo->unlockId) {
          EXPECT_TRUE(HasSeed(vo->unlockId)) << vo->id;
        }
      }
    }
  }
  // Items required by number and not through another table. Among them are 1, 2 and 3, under which
  // the player's coins, diamonds and dye are held.
  for (int id : {1, 2, 3, 4, 30, 100, 113, 200, 300, 400}) EXPECT_TRUE(HasItem(id)) << id;
  ExpectTextKeys(JsonDic::dicMaterial, 1, 7, "material");
}

// Takes each islander in turn and follows the id into the shop goods, talk lines, topics, story
// and album.
TEST_F(ShippedContentTest, IslandersTalkAlbumAndShops) {
  ASSERT_EQ(JsonDic::dicFrend.size(), 4u);
  for (const auto& [key, vo] : JsonDic::dicFrend) {
    int id = vo->id;
    auto goods = Ints(vo->goodsID_gemcoiin);
    // storetype decides which table the goods ids belong to: 1 is clothes, 3 materials and 4
    // items. Goods of a store with another type are not looked up.
    for (int g : goods) {
      if (vo->storetype == 1) {
        EXPECT_TRUE(HasClothes(g)) << key << " " << g;
      }
      if (vo->storetype == 3) {
        EXPECT_TRUE(Utils::MaterialData(std::to_string(g))) << key << " " << g;
      }
      if (vo->storetype == 4) {
        EXPECT_TRUE(HasItem(g)) << key << " " << g;
      }
    }
    if (vo->storetype == 4) {
      EXPECT_GE(goods.size(), 12u) << key;
    }
    if (vo->storetype == 1) {
      // A clothes store must offer at least three pieces of each of these three qualities; a
      // surplus in one doesn't make up for another.
      for (auto q : {EnemuType::ClotheQuality::C, EnemuType::ClotheQuality::B, EnemuType::ClotheQuality::A}) {
        int n = 0;
        for (int g : goods) n += Utils::EquipData(std::to_string(g))->rank == q;
        EXPECT_GE(n, 3) << key;
      }
    }
    // Talk groups 0 (greetings), then 1, 2, 3 ... without gaps.
    auto* talk = JsonDic::dicNpcTalk.Find(id);
    ASSERT_TRUE(talk) << key;
    std::set<int> groups;
    for (auto& line : *talk) groups.insert(line->talkGroup);
    // The set is sorted and free of duplicates, so a first value of 0 and a last value of size
    // minus one leave no room for a gap. Groups 0, 1 and 3 fail, since the last is 3 and the size
    // minus one is 2.
    EXPECT_EQ(*groups.begin(), 0) << key;
    EXPECT_EQ(*groups.rbegin(), static_cast<int>(groups.size()) - 1) << key;
    auto* topics = JsonDic::dicNpcLongTalk.Find(id);
    ASSERT_TRUE(topics) << key;
    for (auto& t : *topics) {
      EXPECT_TRUE(HasItem(t->rewardId)) << t->ID;
      EXPECT_TRUE(t->answerRight >= 1 && t->answerRight <= 3) << t->ID;
    }
    EXPECT_TRUE(JsonDic::dicNPCStory.ContainsKey(id)) << key;
    EXPECT_TRUE(JsonDic::dicAlbumBadge.ContainsKey(id)) << key;
    auto* cards = JsonDic::dicAlbumCard.Find(id);
    ASSERT_TRUE(cards) << key;
    for (int k = 1; k <= 3; ++k) {
      bool found = false;
      // Card ids are built from the islander's id: islander 2 needs cards 2001, 2002 and 2003.
      for (auto& c : *cards) found |= c->id == id * 1000 + k;
      EXPECT_TRUE(found) << key << " card " << k;
    }
    for (auto& c : *cards) EXPECT_TRUE(HasItem(c->unlockId)) << c->id;
  }
}

TEST_F(ShippedContentTest, ChallengesNameRealClothesSuitsAndStyles) {
  int levels = static_cast<int>(JsonDic::dicChallengeLevel.size());
  EXPECT_GE(levels, 40);
  // With as many rows as the highest level checked, the levels run from 1 upwards without a gap.
  ExpectKeys(JsonDic::dicChallengeLevel, 1, levels, "magazine level");
  for (const auto& [lv, vo] : JsonDic::dicChallengeLevel) {
    // Each need is paired by index with its amount, for ranks, suits and styles alike.
    EXPECT_EQ(vo->Need_rank.size(), vo->Rank_num.size()) << lv;
    EXPECT_EQ(vo->Need_suit.size(), vo->clothes_num.size()) << lv;
    EXPECT_EQ(vo->Need_style.size(), vo->style_num.size()) << lv;
    for (int s : vo->Need_suit) {
      EXPECT_TRUE(JsonDic::dicSuit.ContainsKey(s)) << lv;
      // The number of a needed suit is also used as a seed id, so both tables must know it.
      EXPECT_TRUE(HasSeed(s)) << lv;
    }
    for (int s : vo->Need_style) EXPECT_TRUE(Utils::dicTemeTag(std::to_string(s))) << lv;
    // Zero means no clothing reward. A reward has to be a brand piece, unlike the charm pieces
    // below, which must come from suits.
    if (vo->reward_clothes) {
      auto c = Utils::EquipData(std::to_string(vo->reward_clothes));
      ASSERT_TRUE(c) << lv;
      EXPECT_TRUE(JsonDic::dicBrand.ContainsKey(c->suitID)) << lv;
    }
    if (vo->storyID) {
      EXPECT_TRUE(JsonDic::dicChallengeStory.ContainsKey(vo->storyID)) << lv;
    }
  }
  // Charm levels start at 0, so this range asks for eleven rows.
  ExpectKeys(JsonDic::dicChallengeCharm, 0, 10, "charm level");
  for (const auto& [lv, vo] : JsonDic::dicChallengeCharm) {
    // Going through a set counts different pieces only: a list of five ids with one repeated
    // counts as four and fails.
    EXPECT_GE(std::set<int>(vo->clothesID.begin(), vo->clothesID.end()).size(), 5u) << lv;
    EXPECT_FALSE(vo->styleID.empty()) << lv;
    for (int c : vo->clothesID) {
      auto cv = Utils::EquipData(std::to_string(c));
      ASSERT_TRUE(cv) << lv;
      EXPECT_TRUE(JsonDic::dicSuit.ContainsKey(cv->suitID)) << lv;
    }
  }
  int targets = static_cast<int>(JsonDic::dicGoTarget.size());
  ExpectKeys(JsonDic::dicGoTarget, 1, targets, "colour target");
  EXPECT_GE(targets, 4);
  for (const auto& [id, vo] : JsonDic::dicGoTarget) {
    EXPECT_TRUE(Utils::dicTemeTag(std::to_string(vo->needStyle))) << id;
    EXPECT_TRUE(HasItem(vo->FrewardID) && HasItem(vo->SrewardID)) << id;
  }
}

TEST_F(ShippedContentTest, ProgressionRows) {
  ExpectKeys(JsonDic::dicUnlock, 1, 22, "unlock");
  ExpectTextKeys(JsonDic::dicPlevel, 1, 30, "player level");
  ExpectTextKeys(JsonDic::dicAchievement, 1, 15, "achievement");
  ExpectTextKeys(JsonDic::dicDailyTask, 1, 7, "daily task");
  // Exactly one daily task may have a dailyNum of 5; none or two would both fail.
  int headline = 0;
  for (const auto& [key, vo] : JsonDic::dicDailyTask) headline += vo->dailyNum == 5;
  EXPECT_EQ(headline, 1);
  // Guide steps are unbroken up to 1016. After that the numbers have gaps, so the required ones
  // are listed singly.
  for (int step = 1001; step <= 1016; ++step) EXPECT_TRUE(JsonDic::dicGuid.ContainsKey(step)) << step;
  for (int step : {1017, 1018, 1019, 1020, 1021, 1022, 1023, 1024, 1028, 1029, 1030, 1031, 1032, 1034, 1039,
                   1040, 1041, 1045, 1050, 1053, 1060, 1070, 1071, 1080, 1100, 1102, 1105, 2001, 2030, 2031,
                   2040, 2050, 2052, 2060}) {
    EXPECT_TRUE(JsonDic::dicGuid.ContainsKey(step)) << step;
  }
  int tasks = static_cast<int>(JsonDic::dicRookieTask.size());
  ExpectKeys(JsonDic::dicRookieTask, 1, tasks, "rookie task");
  for (const auto& [id, vo] : JsonDic::dicRookieTask) {
    // The meaning of taskID depends on tasktype: a seed for 1, a challenge level for 3. In the
    // same way rewardid is a seed when rewardtype is 3.
    if (vo->tasktype == 1) {
      EXPECT_TRUE(HasSeed(vo->taskID)) << id;
    }
    if (vo->tasktype == 3) {
      EXPECT_TRUE(JsonDic::dicChallengeLevel.ContainsKey(vo->taskID)) << id;
    }
    if (vo->rewardtype == 3) {
      EXPECT_TRUE(HasSeed(vo->rewardid)) << id;
    }
  }
  // A reward that needs more tasks than the table holds could never be reached.
  for (const auto& [id, vo] : JsonDic::dicRookieReward) EXPECT_LE(vo->Neednum, tasks) << id;
  int follow = static_cast<int>(JsonDic::dicFollow.size());
  ExpectKeys(JsonDic::dicFollow, 1, follow, "popularity level");
  for (const auto& [id, vo] : JsonDic::dicUnlock) {
    EXPECT_TRUE(vo->type == 1 || vo->type == 2) << id;
    // The level of an unlock is measured on one of two scales: type 1 on the player level, up to
    // 30, and type 2 on the popularity level, up to the last row of dicFollow.
    if (vo->type == 1) {
      EXPECT_TRUE(vo->level >= 1 && vo->level <= 30) << id;
    }
    if (vo->type == 2) {
      EXPECT_TRUE(vo->level >= 1 && vo->level <= follow) << id;
    }
  }
  // Compared as a vector, so the keys must be just 1 and 2, in that order.
  EXPECT_EQ(JsonDic::dicFollowTaskByType.Keys(), (std::vector<int>{1, 2}));
  for (const auto& [id, vo] : JsonDic::dicFollowTask) {
    for (int c : vo->clothesID) EXPECT_TRUE(HasClothes(c)) << id;
  }
}

TEST_F(ShippedContentTest, HomeShopsAndCodes) {
  ASSERT_TRUE(JsonDic::dicRoom.ContainsKey("1"));
  std::set<int> furniture;
  for (const auto& [room, list] : JsonDic::dicFurniture) {
    EXPECT_TRUE(JsonDic::dicRoom.ContainsKey(std::to_string(room))) << room;
    for (auto& f : list) {
      // insert reports false for an id already present. As the set is shared by the rooms, a
      // furniture id has to be unique across the whole home and not just within its room.
      EXPECT_TRUE(furniture.insert(f->id).second) << f->id;
      EXPECT_EQ(f->MatType.size(), f->MatNum.size()) << f->id;
      // The same range as the seven material rows that the seed test requires.
      for (int m : f->MatType) EXPECT_TRUE(m >= 1 && m <= 7) << f->id;
    }
  }
  EXPECT_TRUE(furniture.count(5));
  for (const auto& [key, vo] : JsonDic::dicRoom) {
    EXPECT_EQ(vo->MatType.size(), vo->MatNum.size()) << key;
    // Together with the room lookup above, this makes the two tables cover each other: no
    // furniture without a room and no room without furniture.
    EXPECT_TRUE(JsonDic::dicFurniture.ContainsKey(vo->id)) << key;
  }
  ExpectTextKeys(JsonDic::dicCoinStore, 1, 4, "coin store row");
  EXPECT_EQ(JsonDic::dicSign.size(), 7u);
  for (const auto& [key, vo] : JsonDic::dicSign) {
    // rewardType selects the table: 3 for seeds, 4 for clothes, 5 for items. Each id in the list
    // is checked, not just the first.
    for (const auto& g : Split(vo->goodsID)) {
      if (vo->rewardType == 3) {
        EXPECT_TRUE(Utils::SeedData(g)) << key;
      }
      if (vo->rewardType == 4) {
        EXPECT_TRUE(Utils::EquipData(g)) << key;
      }
      if (vo->rewardType == 5) {
        EXPECT_TRUE(HasItem(std::stoi(g))) << key;
      }
    }
  }
  for (const auto& [key, vo] : JsonDic::dicDailyStore) {
    for (const auto& g : Split(vo->goods)) EXPECT_TRUE(Utils::SeedData(g)) << key;
  }
  for (const auto& [id, vo] : JsonDic::dicGift) {
    if (vo->goodsType == 1) {
      EXPECT_EQ(vo->goodsID.size(), vo->goodsNum.size()) << id;
      // One entry can join several seed ids with underscores. For "101_102" the first pass finds
      // the underscore at 3 and checks "101", then starts at 4, finds no other, checks "102" and
      // stops.
      for (const auto& entry : vo->goodsID) {
        size_t start = 0;
        while (true) {
          size_t us = entry.find('_', start);
          EXPECT_TRUE(Utils::SeedData(entry.substr(start, us - start))) << id << " " << entry;
          if (us == std::string::npos) break;
          start = us + 1;
        }
      }
    } else {
      for (const auto& c : vo->goodsID) EXPECT_TRUE(Utils::EquipData(c)) << id;
      // For the other gift types the first amount may not exceed the number of pieces listed, so
      // it must exist before it is read.
      ASSERT_FALSE(vo->goodsNum.empty()) << id;
      EXPECT_LE(static_cast<size_t>(vo->goodsNum[0]), vo->goodsID.size()) << id;
    }
  }
  for (const auto& [code, vo] : JsonDic::dicCode) {
    // The loop below uses one index for all three lists, so unequal lengths must end the test
    // before it starts.
    ASSERT_EQ(vo->type.size(), vo->typeID.size()) << code;
    ASSERT_EQ(vo->type.size(), vo->num.size()) << code;
    for (size_t i = 0; i < vo->type.size(); ++i) {
      const std::string& t = vo->typeID[i];
      if (vo->type[i] == 1) {
        EXPECT_TRUE(HasItem(std::stoi(t))) << code;
      }
      if (vo->type[i] == 2) {
        EXPECT_TRUE(Utils::SeedData(t)) << code;
      }
      // For type 3 the text is a clothes quality and not an id, and there must be at least one
      // piece of that quality to give.
      if (vo->type[i] == 3) {
        EXPECT_FALSE(Utils::GetRankClothesList(Utils::TransClotheQuality(t)).empty()) << code;
      }
    }
  }
  for (const auto& [id, vo] : JsonDic::dicFace) {
    for (int e : Ints(vo->eyeColorId)) EXPECT_TRUE(JsonDic::dicEyes.ContainsKey(e)) << id;
    EXPECT_EQ(Split(vo->faceSlot).size(), Split(vo->slotPic).size()) << id;
  }
  EXPECT_TRUE(JsonDic::dicPhotoFrame.ContainsKey(1));
  EXPECT_TRUE(JsonDic::dicPhotoStickers.ContainsKey(1));
}

}  // namespace
