// The analytics glue: the fixed text tables, the events it sends itself,
// the service start and what never leaves the game.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/services/TAMgr.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonUtils.h"
#include "engine/services/Services.h"
#include "support/TestWorld.h"

namespace {

class TAMgrTest : public TestWorld {
 public:
  TAMgrTest() {
    // The sink sees each event as name and properties. It does not replace the service, whose file
    // is still written and is read by some tests below.
    TAMgr::SetSink([this](const std::string& key, const TAMgr::Properties& p) { sent.emplace_back(key, p); });
  }
  std::vector<std::pair<std::string, TAMgr::Properties>> sent;
};

TEST(TAMgrTables, ReasonTextsAndGuideSteps) {
  struct Case {
    AdKeys key;
    const char* reason;
  };
  const Case cases[] = {{AdKeys::Null, ""},
                        {AdKeys::DAILY_SEED_SHOP, "每日种子商店"},
                        {AdKeys::RESUMMON, "召唤失败 重新召唤"},
                        {AdKeys::MINI_GAME, ""},
                        {AdKeys::ALERT_GET_DIAMONT, "观看获得钻石弹窗"},
                        {AdKeys::FOLLOW_PHOTO, ""},
                        {AdKeys::MAIL_A_CLOTHING, "通讯录————召唤日常服装"},
                        {AdKeys::EYECOLOR_AD, "瞳色"},
                        {static_cast<AdKeys>(34), ""},
                        {static_cast<AdKeys>(-1), ""}};
  // An empty text is the answer for keys without a reason and also for values outside 0 to 33,
  // such as 34 and -1.
  for (const Case& c : cases) EXPECT_EQ(TAMgr::getADKey(c.key), c.reason) << static_cast<int>(c.key);
  EXPECT_EQ(TAMgr::getGuidDes(1001), "引导开始，第一步,对话");
  EXPECT_EQ(TAMgr::getGuidDes(1016), "npc对话新手引导结束");
  for (int step : {1000, 1017, 10000}) EXPECT_EQ(TAMgr::getGuidDes(step), "") << step;
  // Every key has its enumerator name, the first part of a counter key.
  for (int k = 0; k <= 33; ++k) EXPECT_STRNE(AdKeysName(static_cast<AdKeys>(k)), "") << k;
}

TEST_F(TAMgrTest, GuideStepsWithADescriptionAreReported) {
  // Of the four steps only 1016 has a description, so the others send nothing.
  for (int step : {1000, 1016, 1017, 10000}) TAMgr::Instance().GuidTrack(step);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].first, "guide_complete");
  EXPECT_EQ(sent[0].second, (TAMgr::Properties{{"guide_step", int64_t{1016}}, {"guide_des", std::string("npc对话新手引导结束")}}));
}

TEST_F(TAMgrTest, AdStartCarriesTheReasonEvenWhenEmpty) {
  // Unlike a guide step without a description, an ad without a reason text is still reported, with
  // an empty "view_reason".
  TAMgr::Instance().adTrack(TAMgr::getADKey(AdKeys::FOLLOW_PHOTO));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].second, (TAMgr::Properties{{"ad_type", std::string("rewardVideo")}, {"view_reason", std::string()}}));
}

TEST_F(TAMgrTest, ItIsAComponentOnItsOwnPersistentObject) {
  TAMgr& a = TAMgr::Instance();
  EXPECT_EQ(&a, &TAMgr::Instance());
  ASSERT_TRUE(a.gameObject());
  EXPECT_EQ(a.gameObject()->name(), "TAMgr");
  // Unloading the scene must leave the object alive, so the reference taken before it stays valid.
  world().UnloadScene();
  EXPECT_EQ(&a, &TAMgr::Instance());
}

TEST_F(TAMgrTest, StartMakesTheAccountIdOnceAndSetsTheSuperProperties) {
  std::string error;
  ASSERT_TRUE(JsonUtils::LoadAllData(&error)) << error;
  PlayerData::LoadPerson();
  TAMgr::Instance().StartService();
  std::string device = bw::Services::Analytics().DeviceId();
  // The id is the device id followed by the clock's milliseconds at the first start. The clock
  // then moves on 5 seconds, so an id made again at the second start would differ.
  EXPECT_EQ(PlayerDataUtil::TAID(), device + std::to_string(clock().UnixMs()));
  std::string id = PlayerDataUtil::TAID();
  clock().AdvanceMs(5000);
  TAMgr::Instance().StartService();
  EXPECT_EQ(PlayerDataUtil::TAID(), id);
  TAMgr::Instance().Track("player_level", {{"player_level", int64_t{2}}});
  std::ifstream in(dataDir() / "analytics.jsonl");
  std::string line, last;
  // The whole text is kept only for the last line. For the others the first 40 characters are
  // enough to find the event name.
  std::vector<std::string> events;
  while (std::getline(in, line)) last = line, events.push_back(line.substr(0, 40));
  EXPECT_NE(last.find("\"account_id\":\"" + id + "\""), std::string::npos) << last;
  // The super properties come before the event's own.
  EXPECT_NE(last.find(R"("properties":{"SERVER":0,"CHANNEL":"vorlin","player_level":2})"), std::string::npos) << last;
  EXPECT_NE(events.front().find("app_install"), std::string::npos);
}

TEST_F(TAMgrTest, RealNamesAndIdNumbersNeverLeave) {
  // Names have to be registered before they can be masked. Identity numbers are recognised by
  // their form, with no registration.
  TAMgr::AddPrivateText("王小花");
  struct Case {
    std::string in, out;
  };
  // Only the private part of a longer text is replaced. A number counts when its length fits and
  // its check digit or date is valid, so a 13-digit time stamp passes unchanged. Part of a
  // registered name also passes.
  const Case cases[] = {
      {"王小花", "***"},
      {"角色王小花的衣服", "角色***的衣服"},
      {"11010519491231002X", "***"},  // a valid 18-character number
      {"id 110105194912310021 ok", "id 110105194912310021 ok"},  // wrong check digit: not one
      {"130503670401001", "***"},  // the 15-digit form, 1967-04-01
      {"130503671301001", "130503671301001"},  // month 13: not one
      {"1767225600000", "1767225600000"},  // a time stamp stays
      {"小花", "小花"},
  };
  for (const Case& c : cases) {
    sent.clear();
    TAMgr::Instance().Track("role", {{"role_id", c.in}, {"n", int64_t{110105}}});
    ASSERT_EQ(sent.size(), 1u);
    // Picks the value of the first property, "role_id".
    EXPECT_EQ(std::get<std::string>(sent[0].second[0].second), c.out) << c.in;
  }
  TAMgr::Instance().UserSetOnce({{"role_id", std::string("王小花")}});
  // The file is read as well as the sink, because it holds what the service itself was given,
  // including the user property set just above.
  std::ifstream in(dataDir() / "analytics.jsonl");
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(all.find("王小花"), std::string::npos);
  EXPECT_EQ(all.find("11010519491231002X"), std::string::npos);
}

}  // namespace
