// How each table is keyed, what a repeated key does, and how a bad table
// stops the load.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ContentFiles.h"
#include "engine/core/Log.h"

using DT = JsonUtils::DataType;

// Writes small JSON tables into the fixture's temporary Confs folder, loads them by type and
// checks the JsonDic dictionaries or the error text, where empty means success. Depending on the
// table, a key comes from the member name, from a field inside the record, or from a field that
// groups several records. Loops over cases clear JsonDic before each load, so rows left by one
// case can't collide with the next. Faults in the text are reported with table, record, field and
// position as far as they are known.
class KeyKindsTest : public ContentFiles {};

TEST_F(KeyKindsTest, MemberNamesKeepFileOrderAndTheLaterRepeat) {
  Write("seed", R"({"301": {"id": 301, "name": "一", "itemID": ""}, "101": {"id": 101, "name": "二", "itemID": ""},
                    "301": {"id": 301, "name": "三", "itemID": ""}, "201": {"id": 201, "itemID": ""}})");
  ASSERT_EQ(Load(DT::SEED), "");
  // The repeated "301" keeps its first place in the order but takes the later record's values.
  EXPECT_EQ(JsonDic::dicSeed.Keys(), (std::vector<std::string>{"301", "101", "201"}));
  EXPECT_EQ(JsonDic::dicSeed.Get("301")->name, "三");
}

TEST_F(KeyKindsTest, IntKeysKeepFileOrderNotSorted) {
  // The member names a, b and c play no part; the key is ID, read as an int. Text "301" gives 301
  // and 303.7 is cut to 303.
  Write("suit", R"({"a": {"ID": 302, "clothesID": "1", "followNum": ""}, "b": {"ID": "301", "clothesID": "", "followNum": ""},
                    "c": {"ID": 303.7, "clothesID": "", "followNum": "5,9"}})");
  ASSERT_EQ(Load(DT::SUIT), "");
  EXPECT_EQ(JsonDic::dicSuit.Keys(), (std::vector<int>{302, 301, 303}));
  EXPECT_EQ(JsonDic::dicSuit.Get(303)->followNum, (std::vector<int>{5, 9}));
}

TEST_F(KeyKindsTest, RepeatedOrMissingKeysStopTheTable) {
  // record names the entry to be blamed. For a repeat that is the second one, as the first is
  // still valid when it is read. Keys are compared after reading, so 1 and "1" in the follow table
  // collide. A missing int key reads as 0 and fails only on its second use, whereas a missing text
  // key fails with a single record.
  struct Case {
    const char* table;
    DT type;
    const char* json;
    const char* record;
    const char* field;
  } cases[] = {
      {"suit", DT::SUIT,
       R"({"a": {"ID": 301, "clothesID": "", "followNum": ""}, "b": {"ID": 301, "clothesID": "", "followNum": ""}})", "b",
       "ID"},
      // Two records without the key member both have key 0.
      {"guid", DT::GUID, R"({"x": {"des": "一"}, "y": {"des": "二"}})", "y", "guid_id"},
      {"follow", DT::FOLLOW, R"({"1": {"ID": 1}, "2": {"ID": "1"}})", "2", "ID"},
      {"duihuan", DT::CODE,
       R"({"1": {"ID": "GIFT", "type": "", "typeID": "", "num": ""}, "2": {"ID": "GIFT", "type": "", "typeID": "", "num": ""}})",
       "2", "ID"},
      {"duihuan", DT::CODE, R"({"1": {"type": "", "typeID": "", "num": ""}})", "1", "ID"},
      {"followtask", DT::FOLLOWTASK, R"({"1": {"id": 4, "clothesID": ""}, "2": {"id": 4, "clothesID": ""}})", "2", "id"},
  };
  for (auto& c : cases) {
    JsonDic::Clear();
    Write(c.table, c.json);
    std::string error = Load(c.type);
    // Checks where the error points, not its wording, so the reason that follows may change
    // freely.
    EXPECT_NE(error.find(std::string("Confs/") + c.table + ": record \"" + c.record + "\", field \"" + c.field + "\""),
              std::string::npos)
        << c.table << ": " << error;
  }
}

TEST_F(KeyKindsTest, TextKeysAndGroups) {
  Write("duihuan", R"({"x": {"ID": 888, "type": "1,2", "typeID": "1,101", "num": "100,2"}, "y": {"ID": "SPRING", "type": "", "typeID": "", "num": ""}})");
  ASSERT_EQ(Load(DT::CODE), "");
  // The number 888 becomes the text key "888".
  EXPECT_EQ(JsonDic::dicCode.Keys(), (std::vector<std::string>{"888", "SPRING"}));
  EXPECT_EQ(JsonDic::dicCode.Get("888")->typeID, (std::vector<std::string>{"1", "101"}));

  Write("furniture", R"({"1": {"id": 1, "home": 2, "MatType": "", "MatNum": ""},
                         "2": {"id": 2, "home": 1, "MatType": "", "MatNum": ""},
                         "3": {"id": 3, "home": 2, "MatType": "", "MatNum": ""},
                         "3": {"id": 4, "home": 1, "MatType": "", "MatNum": ""}})");
  ASSERT_EQ(Load(DT::FURNITURE), "");
  // Furniture is grouped by home, and groups stand in the order their first record appears: home 2
  // comes with record 1, home 1 with record 2.
  ASSERT_EQ(JsonDic::dicFurniture.Keys(), (std::vector<int>{2, 1}));
  std::vector<int> ids;
  for (auto& f : *JsonDic::dicFurniture.Find(2)) ids.push_back(f->id);
  EXPECT_EQ(ids, (std::vector<int>{1, 3}));
  ids.clear();
  for (auto& f : *JsonDic::dicFurniture.Find(1)) ids.push_back(f->id);
  // The member name "3" occurs twice, yet ids 3 and 4 both survive, since a group appends instead
  // of replacing as the seed table does.
  EXPECT_EQ(ids, (std::vector<int>{2, 4}));  // a grouped table keeps every record

  Write("followtask", R"({"1": {"id": 7, "type": 2, "clothesID": ""}, "2": {"id": 3, "type": 1, "clothesID": ""},
                          "3": {"id": 5, "type": 2, "clothesID": ""}})");
  ASSERT_EQ(Load(DT::FOLLOWTASK), "");
  EXPECT_EQ(JsonDic::dicFollowTask.Keys(), (std::vector<int>{7, 3, 5}));
  // One load fills two dictionaries: the tasks by id, and for each type the list of ids in file
  // order. Type 2 holds 7 and 5.
  EXPECT_EQ(JsonDic::dicFollowTaskByType.Keys(), (std::vector<int>{2, 1}));
  EXPECT_EQ(*JsonDic::dicFollowTaskByType.Find(2), (std::vector<int>{7, 5}));
}

TEST_F(KeyKindsTest, RecordsAreSharedNotCopied) {
  Write("room", R"({"1": {"id": 1, "MatType": "1", "MatNum": "2"}})");
  ASSERT_EQ(Load(DT::ROOM), "");
  auto a = JsonDic::dicRoom.Get("1");
  auto b = JsonDic::dicRoom.Get("1");
  // Equal addresses mean that a change made through one pointer is seen by every other holder of
  // the record.
  EXPECT_EQ(a.get(), b.get());
}

TEST_F(KeyKindsTest, UnreadableTextStopsTheTable) {
  // An empty array counts as an empty table, but a bare number or text is refused, and so is a
  // record that is not an object, as in {"1": 5}.
  struct Case {
    const char* json;
    bool loads;
  } cases[] = {
      {"", false},        {"12", false},        {"\"text\"", false},        {R"({"1": {"id": 1})", false},
      {"[]", true},       {"{}", true},         {R"({"1": {"id": 1}}})", false}, {R"({"1": {"id": "1})", false},
      {R"({"1": 5})", false},
  };
  for (auto& c : cases) {
    JsonDic::Clear();
    Write("land", c.json);
    std::string error = Load(DT::LAND);
    if (c.loads) {
      EXPECT_EQ(error, "") << c.json;
    } else {
      // rfind with position 0 matches only at the very start, so the error has to begin with the
      // table's path.
      EXPECT_EQ(error.rfind("Confs/land", 0), 0u) << c.json << ": " << error;
    }
  }
}

TEST_F(KeyKindsTest, ErrorsSayWhereTheTextGoesWrong) {
  // Lines and columns count from 1. A missing colon is reported at the character found in its
  // place: in the second line the 2 after "id" and a blank is column 13. Unclosed text is reported
  // at its opening quote, not where the input ends. The field is named only when the fault lies in
  // its value.
  struct Case {
    const char* what;
    std::string json;
    std::string error;  // exactly
  } cases[] = {
      {"no object", "12", "Confs/land: the text holds no JSON object"},
      {"empty", "", "Confs/land: line 1, column 1: the text ends where a value should be"},
      {"missing colon", "{\"1\": {\"id\": 1},\n \"2\": {\"id\" 2}}",
       "Confs/land: record \"2\": line 2, column 13: ':' is expected after a member name"},
      {"bad value", "{\"1\": {\"id\": 1, \"name\": flase}}",
       "Confs/land: record \"1\", field \"name\": line 1, column 25: unexpected character 'f'"},
      {"number out of range", "{\"1\": {\"id\": 1},\n\"7\": {\"id\": 7, \"x\": 1e400}}",
       "Confs/land: record \"7\", field \"x\": line 2, column 21: the number 1e400 is out of range"},
      {"unclosed text", "{\"1\": {\"name\": \"花园}}",
       "Confs/land: record \"1\", field \"name\": line 1, column 16: a text is not closed"},
      {"after the end", "{}}", "Confs/land: line 1, column 3: text after the end of the JSON value"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    JsonDic::Clear();
    Write("land", c.json);
    EXPECT_EQ(Load(DT::LAND), c.error);
  }
}

TEST_F(KeyKindsTest, AByteOrderMarkIsSkipped) {
  // The hex escape ends at the brace because that is no hex digit. A digit or a letter from a to f
  // directly after \xBF would be read as part of the escape.
  Write("land", "\xEF\xBB\xBF{\"1\": {\"id\": 1}, \"2\": {\"id\": 2}}");
  EXPECT_EQ(Load(DT::LAND), "");
  EXPECT_EQ(JsonDic::dicLand.size(), 2u);
}

TEST_F(KeyKindsTest, AMissingTableFileIsEmptyAndNamedInTheLog) {
  std::vector<std::string> warnings;
  // The sink captures warnings by reference, so it must not outlive this test.
  auto old = bw::Log::SetSink([&](bw::LogLevel level, const std::string& line) {
    if (level == bw::LogLevel::Warning) warnings.push_back(line);
  });
  // A folder under the table's file name exists but can't be read as a file; it is treated like
  // the seed file, which isn't there at all.
  std::filesystem::create_directories(std::filesystem::path(bw::Resources::Root()) / "Confs" / "land.json");  // a folder
  EXPECT_EQ(Load(DT::LAND), "");
  EXPECT_EQ(Load(DT::SEED), "");
  // Restored before the ASSERT below, which would leave the test early on failure.
  bw::Log::SetSink(old);
  EXPECT_TRUE(JsonDic::dicLand.empty());
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("Confs/land"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("Confs/seed"), std::string::npos) << warnings[1];
}

TEST_F(KeyKindsTest, MissingAssetsAreEmptyTables) {
  std::string error;
  EXPECT_TRUE(JsonUtils::LoadAllData(&error)) << error;
  EXPECT_TRUE(JsonDic::dicClothes.empty());
  EXPECT_TRUE(JsonDic::dicLabelClothes.empty());
  EXPECT_TRUE(JsonDic::dicCode.empty());
  // Raw numbers in place of named types load nothing that fails: both calls report success.
  EXPECT_TRUE(JsonUtils::LoadData(static_cast<DT>(50), &error));
  EXPECT_TRUE(JsonUtils::LoadData(static_cast<DT>(-1), &error));
}

TEST_F(KeyKindsTest, AFailingTableEndsTheWholeLoad) {
  Write("clothes", R"({"10001": {"id": 10001, "partID": "hair"}})");
  // "1/2" is no int list, so record 102 fails although 101 was fine.
  Write("seed", R"({"101": {"id": 101, "itemID": "1,2"}, "102": {"id": 102, "itemID": "1/2"}})");
  Write("suit", R"({"1": {"ID": 1, "clothesID": "", "followNum": ""}})");
  std::string error;
  EXPECT_FALSE(JsonUtils::LoadAllData(&error));
  EXPECT_NE(error.find("Confs/seed: record \"102\", field \"itemID\""), std::string::npos) << error;
  // Tables loaded before the failure stay filled; nothing is rolled back. A caller that gets false
  // is left with a partly filled JsonDic.
  EXPECT_EQ(JsonDic::dicClothes.size(), 1u);  // before the bad table
  EXPECT_TRUE(JsonDic::dicSuit.empty());      // after it
}
