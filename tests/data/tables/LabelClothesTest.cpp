// The clothes index by part and style, and the clothes and table look-ups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentFiles.h"
#include "app/core/Utils.h"
#include "engine/core/Log.h"

using DT = JsonUtils::DataType;
using Q = EnemuType::ClotheQuality;

// Loads a clothes table, builds from it the index of part, then style, then pieces, and checks
// that index together with the Utils look-ups and parsers. Clothes must be loaded before the
// index, which is made from their records and shares them. The look-up tests load a few tables and
// leave others empty, so that absent keys occur in both.
class LabelClothesTest : public ContentFiles {
 protected:
  // A missing part or style gives an empty list, because Find returns null for an unknown key.
  std::vector<int> Ids(const std::string& part, int style) {
    std::vector<int> ids;
    auto* byStyle = JsonDic::dicLabelClothes.Find(part);
    if (!byStyle) return ids;
    auto* list = byStyle->Find(style);
    if (!list) return ids;
    for (auto& vo : *list) ids.push_back(vo->id);
    return ids;
  }
  // A clothes error is returned at once and the index is then not built.
  std::string LoadClothes() {
    std::string error = Load(DT::CLOTHES);
    return error.empty() ? Load(DT::LABELCLOTHES) : error;
  }
};

TEST_F(LabelClothesTest, StylesIndexEachPieceUnderItsPart) {
  // The three 1000x rows lack a part or a style and are left out of the index without an error,
  // whereas piece 20001 in the next test stops the load for the same gap.
  Write("clothes", R"({
    "10001": {"id": 10001, "partID": "hair", "rank": "C"},
    "10002": {"id": 10002, "partID": "coat", "style": "", "rank": "C"},
    "10003": {"id": 10003, "rank": "C"},
    "20001": {"id": 20001, "partID": "coat", "style": "2,5", "rank": "SP"},
    "20002": {"id": 20002, "partID": "coat", "style": "3,3", "rank": "B"},
    "20003": {"id": 20003, "partID": "hat", "style": " 5 ", "rank": "SP"},
    "20004": {"id": 20004, "partID": "coat", "style": "5", "rank": "x"}
  })");
  ASSERT_EQ(LoadClothes(), "");
  EXPECT_EQ(JsonDic::dicLabelClothes.Keys(), (std::vector<std::string>{"coat", "hat"}));
  // Styles stand in order of first use, not sorted: 20001 brings 2 and 5, then 20002 adds 3.
  EXPECT_EQ(JsonDic::dicLabelClothes.Find("coat")->Keys(), (std::vector<int>{2, 5, 3}));
  EXPECT_EQ(Ids("coat", 2), (std::vector<int>{20001}));
  EXPECT_EQ(Ids("coat", 5), (std::vector<int>{20001, 20004}));
  // "3,3" files the piece twice; repeats within one style text are not removed.
  EXPECT_EQ(Ids("coat", 3), (std::vector<int>{20002, 20002}));
  EXPECT_EQ(Ids("hat", 5), (std::vector<int>{20003}));
  EXPECT_TRUE(Ids("hair", 0).empty());
  // The index holds the table's records themselves.
  EXPECT_EQ(JsonDic::dicLabelClothes.Find("coat")->Find(2)->front().get(), JsonDic::dicClothes.Get("20001").get());

  EXPECT_EQ(Utils::GetRankCClothes("SP"), 2);
  EXPECT_EQ(Utils::GetRankCClothes("C"), 3);  // the defaults count too
  // The one Initial piece is 20004, whose unknown rank "x" falls back to that quality.
  EXPECT_EQ(Utils::GetRankCClothes("Initial"), 1);
  // The argument must be an exact quality name. Were it converted like a table's rank, "sp" would
  // become Initial and count 1.
  EXPECT_EQ(Utils::GetRankCClothes("sp"), 0);
  EXPECT_EQ(Utils::GetRankCClothes("Q"), 0);
  std::vector<int> sp;
  for (auto& vo : Utils::GetRankClothesList(Q::SP)) sp.push_back(vo->id);
  EXPECT_EQ(sp, (std::vector<int>{20001, 20003}));
}

TEST_F(LabelClothesTest, APieceWithoutPartOrStylesStopsTheLoad) {
  // Style lists are stricter than other int lists: "2,,5" and "2," stop the load here, while a
  // room's MatType of "1,,2" simply drops the empty part.
  struct Case {
    const char* record;
    const char* field;
  } cases[] = {
      {R"({"id": 20001, "style": "1"})", "partID"},
      {R"({"id": 20001, "partID": "hat"})", "style"},
      {R"({"id": 20001, "partID": "hat", "style": ""})", "style"},
      {R"({"id": 20001, "partID": "hat", "style": "2,,5"})", "style"},
      {R"({"id": 20001, "partID": "hat", "style": "2,"})", "style"},
      {R"({"id": 20001, "partID": "hat", "style": "甜美"})", "style"},
  };
  for (auto& c : cases) {
    JsonDic::Clear();
    Write("clothes", std::string(R"({"20001": )") + c.record + "}");
    std::string error = LoadClothes();
    EXPECT_NE(error.find(std::string("record \"20001\", field \"") + c.field + "\""), std::string::npos)
        << c.record << ": " << error;
  }
}

TEST_F(LabelClothesTest, LookUpsOfAbsentKeys) {
  Write("seed", R"({"101": {"id": 101, "itemID": ""}})");
  Write("land", R"({"3": {"id": 3}, "1": {"id": 1}, "2": {"id": 2}})");
  Write("themeTag", R"({"5": {"id": 5, "name": "甜美"}})");
  Write("friend4store", R"({"1": {"id": 1, "name": "木头"}})");
  for (DT t : {DT::SEED, DT::LAND, DT::TEMETAG, DT::MATERIAL}) ASSERT_EQ(Load(t), "");

  EXPECT_EQ(Utils::SeedData("101")->id, 101);
  EXPECT_EQ(Utils::SeedData("999"), nullptr);
  // The clothes table was never loaded, so the look-up meets an empty dictionary and gives null.
  EXPECT_EQ(Utils::EquipData("10001"), nullptr);
  EXPECT_EQ(Utils::LevelData("1"), nullptr);
  EXPECT_EQ(Utils::dailyStoreData("1"), nullptr);
  EXPECT_EQ(Utils::dicTemeTag("5")->name, "甜美");
  EXPECT_EQ(Utils::dicTemeTag("6"), nullptr);
  EXPECT_EQ(Utils::LandKeys(), (std::vector<std::string>{"3", "1", "2"}));
  EXPECT_EQ(Utils::LandData("2")->id, 2);
  EXPECT_EQ(Utils::MaterialData("1")->name, "木头");

  // The look-ups that expect their key log an absent one.
  std::vector<std::string> logged;
  // Set only now, so the silent look-ups above are not counted. Each of the four calls below must
  // log exactly one line, at whatever level.
  auto old = bw::Log::SetSink([&](bw::LogLevel, const std::string& line) { logged.push_back(line); });
  EXPECT_EQ(Utils::MaterialData("9"), nullptr);
  EXPECT_EQ(Utils::LandData("9"), nullptr);
  EXPECT_EQ(Utils::picData("9"), nullptr);
  EXPECT_EQ(Utils::blindBoxData("1"), nullptr);
  bw::Log::SetSink(old);
  EXPECT_EQ(logged.size(), 4u);
}

TEST_F(LabelClothesTest, ListParsersAndQualityLetters) {
  // Text lists keep empty parts, so positions are preserved; only wholly empty text gives no
  // parts.
  EXPECT_EQ(Utils::StringToArray("a,,b"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(Utils::StringToArray("a,"), (std::vector<std::string>{"a", ""}));
  EXPECT_TRUE(Utils::StringToArray("").empty());
  bool ok = false;
  // Int lists trim blanks and drop empty parts, so the result can be shorter than the number of
  // commas suggests.
  EXPECT_EQ(Utils::StringToIntArray(" 1,,-2 ,", &ok), (std::vector<int>{1, -2}));
  EXPECT_TRUE(ok);
  auto old = bw::Log::SetSink([](bw::LogLevel, const std::string&) {});
  // One bad part discards the whole list, even the valid 1; ok is what tells this from a list that
  // is really empty.
  EXPECT_TRUE(Utils::StringToIntArray("1,a", &ok).empty());
  bw::Log::SetSink(old);
  EXPECT_FALSE(ok);
  // Letters must match exactly: lower case, a trailing blank or extra letters all fall back to
  // Initial.
  struct Case {
    const char* text;
    Q q;
  } cases[] = {{"C", Q::C}, {"B", Q::B}, {"A", Q::A}, {"S", Q::S}, {"SP", Q::SP}, {"L", Q::L},
               {"c", Q::Initial}, {"", Q::Initial}, {"S ", Q::Initial}, {"SPL", Q::Initial}};
  for (auto& c : cases) EXPECT_EQ(Utils::TransClotheQuality(c.text), c.q) << c.text;
}
