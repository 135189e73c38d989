// How each kind of field is read from a content table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentFiles.h"

using DT = JsonUtils::DataType;
using Q = EnemuType::ClotheQuality;

// Writes one table for each kind of field, loads it and compares the values that arrive in the
// JsonDic records. Single fields are lenient: a missing or unfit value becomes zero, empty text or
// Initial. Int lists and points are strict: a missing member or a bad part stops the table with an
// error naming the field. Text and quality lists keep an entry for each empty part, which int
// lists drop.
class ReadRulesTest : public ContentFiles {};

TEST_F(ReadRulesTest, IntFieldsTruncateAndReadTextNumbers) {
  // Numbers and text numbers follow the same rule: the fraction is cut towards zero, so 12.9 gives
  // 12 and -3.7 gives -3. Text may use an exponent, and 1e12 is held at the largest int. Values of
  // other types, unreadable text and a member name in the wrong case all give 0.
  struct Case {
    const char* json;  // the member, or "" for none
    int expected;
  } cases[] = {
      {R"("unlockLevel": "12")", 12},   {R"("unlockLevel": 12)", 12},     {R"("unlockLevel": 12.9)", 12},
      {R"("unlockLevel": "12.9")", 12}, {R"("unlockLevel": -3.7)", -3},   {R"("unlockLevel": "-3.7")", -3},
      {R"("unlockLevel": " 7 ")", 7},   {R"("unlockLevel": "1e2")", 100}, {R"("unlockLevel": "abc")", 0},
      {R"("unlockLevel": "")", 0},      {R"("unlockLevel": true)", 0},    {R"("unlockLevel": null)", 0},
      {R"("unlockLevel": [1])", 0},     {"", 0},                          {R"("unlockLevel": 1e12)", 2147483647},
      {R"("UnlockLevel": 5)", 0},
  };
  std::string json = "{";
  int i = 0;
  for (auto& c : cases) {
    // The case's index becomes its member name, so row i can be fetched again by its number. The
    // comma goes before every row but the first, which keeps the JSON valid.
    json += (i ? ",\"" : "\"") + std::to_string(i) + "\": {" + c.json + "}";
    ++i;
  }
  Write("land", json + "}");
  ASSERT_EQ(Load(DT::LAND), "");
  // Must hold before the loop below, which dereferences the record of each case.
  ASSERT_EQ(JsonDic::dicLand.size(), std::size(cases));
  i = 0;
  for (auto& c : cases) EXPECT_EQ(JsonDic::dicLand.Get(std::to_string(i++))->unlockLevel, c.expected) << c.json;
}

TEST_F(ReadRulesTest, TextAndFloatFields) {
  Write("themeTag", R"({
    "1": {"id": 1, "name": 101, "btnRes": "tag_1"},
    "2": {"id": "2", "name": 12.5},
    "3": {"id": 3, "name": "甜美", "btnRes": null},
    "4": {"id": 4, "name": true}
  })");
  ASSERT_EQ(Load(DT::TEMETAG), "");
  // A number in a text field is turned into text, and true becomes "true"; null and a missing
  // member both give empty text.
  EXPECT_EQ(JsonDic::dicTemeTag.Get("1")->name, "101");
  EXPECT_EQ(JsonDic::dicTemeTag.Get("1")->btnRes, "tag_1");
  EXPECT_EQ(JsonDic::dicTemeTag.Get("2")->name, "12.5");
  EXPECT_EQ(JsonDic::dicTemeTag.Get("2")->id, 2);
  EXPECT_EQ(JsonDic::dicTemeTag.Get("2")->btnRes, "");  // missing: no text
  EXPECT_EQ(JsonDic::dicTemeTag.Get("3")->name, "甜美");
  EXPECT_EQ(JsonDic::dicTemeTag.Get("3")->btnRes, "");
  EXPECT_EQ(JsonDic::dicTemeTag.Get("4")->name, "true");

  Write("followtask", R"({
    "a": {"id": 1, "clothesID": "", "retimes": "1.5", "feitimes": 2},
    "b": {"id": 2, "clothesID": "", "retimes": "x", "feitimes": -0.25}
  })");
  ASSERT_EQ(Load(DT::FOLLOWTASK), "");
  EXPECT_FLOAT_EQ(JsonDic::dicFollowTask.Get(1)->retimes, 1.5f);
  EXPECT_FLOAT_EQ(JsonDic::dicFollowTask.Get(1)->feitimes, 2.0f);
  // Unreadable text gives 0 for a float as well, but here fractions survive, as 1.5 and -0.25
  // show.
  EXPECT_FLOAT_EQ(JsonDic::dicFollowTask.Get(2)->retimes, 0.0f);
  EXPECT_FLOAT_EQ(JsonDic::dicFollowTask.Get(2)->feitimes, -0.25f);
}

TEST_F(ReadRulesTest, IntLists) {
  // Empty parts are dropped, but a part of only blanks is an error, so "1,,2" loads and "1, ,2"
  // does not. Too large a number fails instead of being held at the limit as in an int field.
  // Empty text is a valid empty list; null or a missing member is not.
  struct Case {
    const char* matType;  // JSON value, or nullptr for a missing member
    bool loads;
    std::vector<int> expected;
  } cases[] = {
      {R"("1,,2")", true, {1, 2}},
      {R"(" 1 , -2 ,+3 ")", true, {1, -2, 3}},
      {R"("")", true, {}},
      {R"(",,")", true, {}},
      {R"(5)", true, {5}},
      {R"("1;2")", false, {}},
      {R"("1,x")", false, {}},
      {R"("1, ,2")", false, {}},
      {R"("1.5")", false, {}},
      {R"("99999999999")", false, {}},
      {R"(null)", false, {}},
      {nullptr, false, {}},
  };
  for (auto& c : cases) {
    JsonDic::Clear();
    std::string member = c.matType ? std::string(R"(, "MatType": )") + c.matType : "";
    // Record 1 is valid and record 2 has its MatNum, so an error can only come from the MatType
    // under test and must name record 2.
    Write("room", R"({"1": {"id": 1, "MatType": "", "MatNum": ""}, "2": {"id": 2, "MatNum": "1")" + member + "}}");
    std::string error = Load(DT::ROOM);
    const char* label = c.matType ? c.matType : "(missing)";
    if (!c.loads) {
      EXPECT_NE(error.find("Confs/room"), std::string::npos) << label << ": " << error;
      EXPECT_NE(error.find("record \"2\""), std::string::npos) << label << ": " << error;
      EXPECT_NE(error.find("field \"MatType\""), std::string::npos) << label << ": " << error;
      continue;
    }
    ASSERT_EQ(error, "") << label;
    EXPECT_EQ(JsonDic::dicRoom.Get("2")->MatType, c.expected) << label;
  }
}

TEST_F(ReadRulesTest, TextListsQualitiesAndPoints) {
  Write("gift", R"({
    "1": {"ID": 1, "goodsID": "a,,b", "goodsNum": "1,2,3"},
    "2": {"ID": 2, "goodsID": "", "goodsNum": ""},
    "3": {"ID": 3, "goodsID": "101_102,", "goodsNum": "1"}
  })");
  ASSERT_EQ(Load(DT::GIFT), "");
  EXPECT_EQ(JsonDic::dicGift.Get(1)->goodsID, (std::vector<std::string>{"a", "", "b"}));
  EXPECT_TRUE(JsonDic::dicGift.Get(2)->goodsID.empty());
  // Two goods stand against a single goodsNum here and the table still loads. The two lists are
  // not matched in length, so neither may be indexed by the other's size.
  EXPECT_EQ(JsonDic::dicGift.Get(3)->goodsID, (std::vector<std::string>{"101_102", ""}));

  Write("charmlevel", R"({
    "1": {"level": 1, "clothesID": "", "styleID": "", "Rank": "SP"},
    "2": {"level": 2, "clothesID": "", "styleID": "", "Rank": "sp"},
    "3": {"level": 3, "clothesID": "", "styleID": "", "Rank": ""},
    "4": {"level": 4, "clothesID": "", "styleID": "", "Rank": "L"},
    "5": {"level": 5, "clothesID": "", "styleID": ""}
  })");
  ASSERT_EQ(Load(DT::CHALLENGECHARM), "");
  // The wrong case, empty text and a missing Rank all become Initial without an error.
  Q expected[] = {Q::SP, Q::Initial, Q::Initial, Q::L, Q::Initial};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(JsonDic::dicChallengeCharm.Get(i + 1)->Rank, expected[i]) << i + 1;

  // These list members are written out even though they are empty, so that the two records differ
  // only in Need_rank.
  const char* lists = R"("type": "", "Rank_num": "", "Need_suit": "", "clothes_num": "", "Need_style": "", "style_num": "")";
  Write("level", std::string(R"({"1": {"level": 1, "Need_rank": "C,,S", )") + lists + R"(}, "2": {"level": 2, )" +
                     lists + "}}");
  ASSERT_EQ(Load(DT::CHALLENGELEVEL), "");
  // The empty middle part becomes Initial, so three parts give three qualities and each keeps its
  // position.
  EXPECT_EQ(JsonDic::dicChallengeLevel.Get(1)->Need_rank, (std::vector<Q>{Q::C, Q::Initial, Q::S}));
  // A missing quality list is simply empty, unlike a missing int list, which stops the table.
  EXPECT_TRUE(JsonDic::dicChallengeLevel.Get(2)->Need_rank.empty());
  EXPECT_EQ(JsonUtils::transClotheQualities("SP,B"), (std::vector<Q>{Q::SP, Q::B}));
  EXPECT_TRUE(JsonUtils::transClotheQualities("").empty());

  // Only the first two numbers make the point; the 7 is ignored, and blanks around a number are
  // allowed.
  Write("photoStickers", R"({"1": {"Id": 1, "Coordinate": "12.5,-3,7"}, "2": {"Id": 2, "Coordinate": " 4 , 5 "}})");
  ASSERT_EQ(Load(DT::PHOTOSTICKERS), "");
  EXPECT_FLOAT_EQ(JsonDic::dicPhotoStickers.Get(1)->Coordinate.x, 12.5f);
  EXPECT_FLOAT_EQ(JsonDic::dicPhotoStickers.Get(1)->Coordinate.y, -3.0f);
  EXPECT_FLOAT_EQ(JsonDic::dicPhotoStickers.Get(2)->Coordinate.y, 5.0f);
  // One number alone, letters, an empty second part and a missing member each have to fail; the
  // empty string stands for the missing one.
  for (const char* bad : {R"("Coordinate": "5")", R"("Coordinate": "a,b")", R"("Coordinate": "1,")", ""}) {
    JsonDic::Clear();
    // With nothing to insert, a filler member "x" follows the comma, so the JSON stays valid and
    // the error is about Coordinate, not the syntax.
    Write("photoStickers", std::string(R"({"1": {"Id": 1, )") + bad + (bad[0] ? "" : R"("x": 0)") + "}}");
    std::string error = Load(DT::PHOTOSTICKERS);
    EXPECT_NE(error.find("field \"Coordinate\""), std::string::npos) << bad << ": " << error;
  }
}

TEST_F(ReadRulesTest, KeysAreExactAndUnaskedMembersIgnored) {
  Write("clothes", R"({"20001": {"id": 20001, "iconName": "lower", "partID": "hat", "style": "1", "extra": {"a": [1]}},
                       "20002": {"id": 20002, "IconName": "upper", "partID": "hat", "style": "1"}})");
  ASSERT_EQ(Load(DT::CLOTHES), "");
  // The field iconName is filled from the member "IconName", and the lower-case spelling in the
  // file is ignored. The nested "extra" member is skipped without an error.
  EXPECT_EQ(JsonDic::dicClothes.Get("20001")->iconName, "");
  EXPECT_EQ(JsonDic::dicClothes.Get("20002")->iconName, "upper");
}

TEST_F(ReadRulesTest, DailyTaskRowsStartWithoutProgress) {
  Write("dailyTask", R"({"1": {"id": 1, "num": 3, "nowCount": 9, "IsOnce": true}})");
  ASSERT_EQ(Load(DT::DAILYTASK), "");
  auto vo = JsonDic::dicDailyTask.Get("1");
  EXPECT_EQ(vo->num, 3);
  // Progress in the file is not read: nowCount stays 0 despite the 9, and IsOnce stays false
  // despite the true, while num is taken as written.
  EXPECT_EQ(vo->nowCount, 0);
  EXPECT_FALSE(vo->IsOnce);
}
