// The shops' purchase flows against a table of balances, the
// out-of-diamonds prompt with its video, and the activity window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameFixture.h"
#include "app/core/ActivityMgr.h"
#include "app/core/MessageCenter.h"
#include "app/core/Utils.h"
#include "app/services/AdFunction.h"
#include "app/services/AdMessageBodies.h"
#include "app/services/SDKMgr.h"
#include "app/services/TAMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "app/ui/BaseAlert.h"
#include "engine/ui/Button.h"

namespace {

// Counts the UPDATE_EQUIP_BUY messages, which a completed purchase sends for materials, clothes
// and seeds alike.
struct Heard : bw::Component {
  int equipBuy = 0;
  void OnBuy(const Message&) { ++equipBuy; }
};

// Sets up what the purchase tests watch: balances, the purchase message and the consume events.
class Purchases : public GameFixture {
 public:
  Purchases() {
    ads->SetPresenter({});  // videos watched and closed at once
    heard = world().CreateObject("heard")->AddComponent<Heard>();
    MessageCenter::Instance().RigisterListener(MessageName::UPDATE_EQUIP_BUY, {heard, &Heard::OnBuy});
    // Keeps just the events whose name contains "_consume", so others, such as those for opened
    // screens, do not disturb the counts.
    TAMgr::SetSink([this](const std::string& key, const TAMgr::Properties& p) {
      if (key.find("_consume") != std::string::npos) consumed.emplace_back(key, p);
    });
  }
  void Balances(int coins, int diamonds) {
    PlayerDataUtil::Coins(coins);
    PlayerDataUtil::Diamont(diamonds);
  }
  // Gives 0 when there is no material record or no stone in it, so a new player needs no special
  // case.
  int Stone() {
    auto m = PlayerDataUtil::material();
    const int* n = m ? m->Find(EnemuType::MaterialType::Stone) : nullptr;
    return n ? *n : 0;
  }
  // Calls the button's handler directly. A failed ASSERT returns from this helper and not from the
  // test that called it.
  void Click(const std::string& path) {
    bw::GameObject* go = ui().Root(EM_UIType::alert)->Find(path);
    ASSERT_TRUE(go) << path;
    go->GetComponent<bw::Button>()->onClick.Invoke();
  }
  Heard* heard = nullptr;
  std::vector<std::pair<std::string, TAMgr::Properties>> consumed;
};

TEST_F(Purchases, GoodsAgainstBalances) {
  struct Case {
    const char* what;
    int coins, diamonds, type, price;
    int coinsAfter, diamondsAfter, stoneGained;
    const char* popup;  // the pop-up that opens, "" none
    TAMgr::Properties event;
  };
  using P = TAMgr::Properties;
  // Price type 1 is coins, 2 diamonds and 3 a video. A price equal to the balance is accepted (300
  // of 300 leaves 0), while one short is refused (24 of 25) and opens a prompt. A price of -5 must
  // not add 5 coins.
  const Case cases[] = {
      {"coins, exactly the balance", 300, 5, 1, 300, 0, 5, 3, "AlertGet",
       P{{"gold_consume_amount", int64_t{300}}, {"gold_change_before", int64_t{300}}, {"gold_change_after", int64_t{0}},
         {"reason", std::string("岛民处购买材料")}}},
      {"diamonds", 0, 40, 2, 25, 0, 15, 3, "AlertGet",
       P{{"gem_consume_amount", int64_t{25}}, {"gem_change_before", int64_t{40}}, {"gem_change_after", int64_t{15}},
         {"reason", std::string("岛民处钻石购买材料")}}},
      {"too few diamonds", 999, 24, 2, 25, 999, 24, 0, "AlertShopYesOrNo", {}},
      {"too few coins", 299, 99, 1, 300, 299, 99, 0, "AlertYesOrNo", {}},
      {"a video", 0, 0, 3, 500, 0, 0, 0, "", {}},
      {"no such price type", 500, 500, 4, 10, 500, 500, 0, "", {}},
      {"a negative price is no gain", 10, 10, 1, -5, 10, 10, 0, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui().CloseAllAlert();
    Frame();
    consumed.clear();
    heard->equipBuy = 0;
    Balances(c.coins, c.diamonds);
    // The stone gained stays from one case to the next, so the difference is compared and not the
    // total.
    int stone = Stone();
    // Material 4 is stone, and 3 is the amount bought, hence a gain of 3 and the reward string
    // "4_3" below.
    Utils::BuyMaterialByCurrency(4, 3, c.type, c.price);
    EXPECT_EQ(PlayerDataUtil::Coins(), c.coinsAfter);
    EXPECT_EQ(PlayerDataUtil::Diamont(), c.diamondsAfter);
    EXPECT_EQ(Stone() - stone, c.stoneGained);
    EXPECT_EQ(ui().GetActiveAlert(), c.popup);
    // An empty event in the table marks a case without a purchase, where no consumption may be
    // reported either.
    if (c.event.empty()) {
      EXPECT_TRUE(consumed.empty());
    } else {
      ASSERT_EQ(consumed.size(), 1u);
      EXPECT_EQ(consumed[0].second, c.event);
      EXPECT_EQ(heard->equipBuy, 1);
      bw::GameObject* get = ui().GetAlertComponentByName("AlertGet");
      ASSERT_TRUE(get);
      EXPECT_EQ(get->GetComponent<Kesto::UI::BaseAlert>()->m_Par, "reward_material+4_3");
    }
  }
}

TEST_F(Purchases, ClothesAndSeedsAreGrantedWithTheirRewardStrings) {
  Balances(100, 100);
  // The arguments are id, price type and price: 60 of the 100 diamonds are spent. Seeds take a
  // count after the id.
  Utils::BuyEquipByCurrency(10103, 2, 60);
  EXPECT_EQ(PlayerDataUtil::Diamont(), 40);
  auto owned = PlayerDataUtil::EquipList();
  ASSERT_TRUE(owned);
  // The purchase takes a number, but the owned list keeps ids as text.
  EXPECT_TRUE(std::any_of(owned->begin(), owned->end(), [](const auto& e) { return e && e->id == "10103"; }));
  EXPECT_EQ(ui().GetAlertComponentByName("AlertGet")->GetComponent<Kesto::UI::BaseAlert>()->m_Par, "reward_clothes+10103");
  ASSERT_EQ(consumed.size(), 1u);
  EXPECT_EQ(consumed[0].second,
            (TAMgr::Properties{{"gem_consume_amount", int64_t{60}}, {"gem_change_before", int64_t{100}},
                               {"gem_change_after", int64_t{40}}, {"reason", std::string("岛民处钻石购买装备")}}));
  ui().CloseAllAlert();
  Frame();
  Utils::BuySeedByCurrency(701, 3, 1, 100);
  EXPECT_EQ(PlayerDataUtil::Coins(), 0);
  auto stack = PlayerDataUtil::SelectUserSeedVo("701");
  ASSERT_TRUE(stack);
  EXPECT_EQ(stack->seedCount, 3);
  EXPECT_EQ(ui().GetAlertComponentByName("AlertGet")->GetComponent<Kesto::UI::BaseAlert>()->m_Par, "reward_seeds+701_3");
  // This is the second purchase's event, and "reason" is the fourth of its properties, so their
  // order matters here.
  EXPECT_EQ(std::get<std::string>(consumed[1].second[3].second), "岛民处购买种子");
  EXPECT_EQ(heard->equipBuy, 2);
}

// Goods without a record cost nothing and ask for no video.
TEST_F(Purchases, GoodsWithoutARecordAreNotPaidFor) {
  // With no video to be had, a request would stay standing in showAdMenuKey, so the check below
  // would catch one made for goods that do not exist.
  ads->SetFill(false);
  Balances(100, 100);
  for (int type : {1, 2, 3}) {
    Utils::BuyEquipByCurrency(99999999, type, 10);
    Utils::BuySeedByCurrency(99999999, 1, type, 10);
  }
  EXPECT_EQ(PlayerDataUtil::Coins(), 100);
  EXPECT_EQ(PlayerDataUtil::Diamont(), 100);
  EXPECT_TRUE(consumed.empty());
  EXPECT_EQ(SDKMgr::Ins()->showAdMenuKey, AdKeys::Null);
  EXPECT_EQ(ui().GetActiveAlert(), "");
  EXPECT_EQ(heard->equipBuy, 0);
}

// Too few diamonds offers a video, while too few coins asks whether to go to the shop.
TEST_F(Purchases, PromptsCarryTheirTexts) {
  Balances(0, 0);
  Utils::BuyMaterialByCurrency(1, 1, 2, 10);
  EXPECT_EQ(TextAt("AlertShopYesOrNo/Bg/Text"), "看视频免费获得一大箱钻石");
  ui().CloseAllAlert();
  Frame();
  Utils::BuyMaterialByCurrency(1, 1, 1, 10);
  EXPECT_EQ(TextAt("AlertYesOrNo/Bg/Text"), "金币不足,前往商店？");
}

TEST_F(Purchases, AVideoPurchaseOnlyAsksForTheVideo) {
  ads->SetFill(false);  // keep the request standing
  Balances(100, 100);
  Utils::BuyMaterialByCurrency(6, 2, 3, 1);
  SDKMgr* sdk = SDKMgr::Ins();
  // The material's purchase is requested under this key, with its id as text in Index, so that the
  // reward can be matched to it when the video ends.
  EXPECT_EQ(sdk->showAdMenuKey, AdKeys::MAIL_A_CLOTHING);
  EXPECT_EQ(sdk->Index, "6");
  EXPECT_EQ(SDKMgr::videoType, VIDEO_TYPE::ONCE);
  // The price of 1 is covered by both balances, yet nothing is taken: a video purchase does not
  // touch them.
  EXPECT_EQ(PlayerDataUtil::Coins(), 100);
  EXPECT_EQ(PlayerDataUtil::Diamont(), 100);
  EXPECT_EQ(ui().GetActiveAlert(), "");
}

TEST_F(Purchases, CoinExchange) {
  Balances(7, 30);
  // Spends the whole balance of 30, which is allowed, and adds 1500 coins to 7, giving 1507. Both
  // sides are reported: the diamonds as consumed, the coins as gained.
  Utils::BuyCoinByDiamond(30, 1500);
  EXPECT_EQ(PlayerDataUtil::Diamont(), 0);
  EXPECT_EQ(PlayerDataUtil::Coins(), 1507);
  ASSERT_EQ(consumed.size(), 1u);
  EXPECT_EQ(consumed[0].second,
            (TAMgr::Properties{{"gem_consume_amount", int64_t{30}}, {"gem_change_before", int64_t{30}},
                               {"gem_change_after", int64_t{0}}, {"reason", std::string("钻石兑换金币")}}));
  EXPECT_EQ(ui().GetActiveAlert(), "AlertGet");
  EXPECT_EQ(ui().GetAlertComponentByName("AlertGet")->GetComponent<Kesto::UI::BaseAlert>()->m_Par, "reward_coin+1500");
  ASSERT_EQ(Events("gold_get").size(), 1u);
  EXPECT_NE(Events("gold_get")[0].find(R"("gold_get_amount":1500,"gold_change_before":7,"gold_change_after":1507)"),
            std::string::npos);

  ui().CloseAllAlert();
  Frame();
  consumed.clear();
  // No diamonds are left, so the exchange is refused with a toast and neither the coins nor the
  // events change.
  Utils::BuyCoinByDiamond(1, 50);
  EXPECT_EQ(TextAt("TipsTipView/Bg/des_txt"), "钻石不足");
  EXPECT_EQ(PlayerDataUtil::Coins(), 1507);
  EXPECT_TRUE(consumed.empty());
}

TEST_F(Purchases, TheOutOfDiamondsPromptSellsThirtyDiamondsForAVideo) {
  Balances(0, 3);
  ui().ShowAlert("AlertShopYesOrNo", "看视频免费获得一大箱钻石");
  // Another key's video changes nothing.
  MessageCenter::Instance().SendMessage(MessageName::VIDEO_OVER_UNPDATE, VideoRewardBody{AdKeys::BLINDBOX, ""});
  // The open prompt hears the reward message of every video, so it has to compare the key before
  // it pays or closes.
  EXPECT_TRUE(ui().IsExitsAlert("AlertShopYesOrNo"));
  EXPECT_EQ(PlayerDataUtil::Diamont(), 3);

  ads->SetFill(false);
  Click("AlertShopYesOrNo/Bg/Btn_Sure");  // no video: the toast, the prompt stays
  Settle();
  EXPECT_TRUE(ui().IsExitsAlert("AlertShopYesOrNo"));
  EXPECT_EQ(TextAt("TipsTipView/Bg/des_txt"), "广告加载失败请稍后再试");
  ads->SetFill(true);
  // Allowing fills again does not bring a video by itself; one is loaded before the button is
  // pressed a second time.
  AdFunction::Instance()->loadVideo();
  Click("AlertShopYesOrNo/Bg/Btn_Sure");
  EXPECT_EQ(SDKMgr::Ins()->showAdMenuKey, AdKeys::ALERT_GET_DIAMONT);
  EXPECT_EQ(SDKMgr::videoType, VIDEO_TYPE::UN_RESET);
  Settle();
  // The 3 diamonds held plus 30 for the video make 33. The prompt closes by itself, and no
  // "AlertGet" follows.
  EXPECT_EQ(PlayerDataUtil::Diamont(), 33);
  EXPECT_FALSE(ui().IsExitsAlert("AlertShopYesOrNo"));
  EXPECT_FALSE(ui().IsExitsAlert("AlertGet"));
  auto gems = Events("gem_get");
  ASSERT_EQ(gems.size(), 1u);
  EXPECT_NE(gems[0].find(R"("gem_get_amount":30,"gem_change_before":3,"gem_change_after":33)"), std::string::npos);
}

TEST_F(Purchases, CancelAnswersTwo) {
  // Starts with a text that is no valid answer, so a callback that never ran can be told from one
  // that brought "2" or nothing.
  std::optional<std::string> answer = "unset";
  struct Opener : bw::Component {
    std::optional<std::string>* out = nullptr;
    void Answer(const std::optional<std::string>& a) { *out = a; }
  };
  auto* opener = world().CreateObject("opener")->AddComponent<Opener>();
  opener->out = &answer;
  ui().ShowAlert("AlertShopYesOrNo", "看视频免费获得一大箱钻石", AlertCallBack(opener, &Opener::Answer));
  Click("AlertShopYesOrNo/Bg/Btn_Cancel");
  Frame();
  EXPECT_EQ(answer, std::optional<std::string>("2"));
  EXPECT_FALSE(ui().IsExitsAlert("AlertShopYesOrNo"));
}

TEST(MaterialKinds, ByMaterialId) {
  using M = EnemuType::MaterialType;
  // Ids 1 to 6 have kinds of their own; anything outside, here 0, 7 and -1, falls back to
  // Goldmine.
  const std::pair<int, M> cases[] = {{1, M::Corkwood}, {2, M::Hardwood}, {3, M::Wood},     {4, M::Stone},
                                     {5, M::Clay},     {6, M::Ironore},  {0, M::Goldmine}, {7, M::Goldmine},
                                     {-1, M::Goldmine}};
  for (auto [id, kind] : cases) EXPECT_EQ(Utils::GetMaterialType(id), kind) << id;
}

TEST(ActivityWindow, StrictAtBothEnds) {
  // Fills a LocalTime down to the millisecond, so the limits can be tested without moving the
  // game's clock.
  auto at = [](int y, int mo, int d, int h, int mi, int s, int ms) {
    bw::LocalTime t;
    t.year = y, t.month = mo, t.day = d, t.hour = h, t.minute = mi, t.second = s, t.millisecond = ms;
    return t;
  };
  const ActivityDate& from = ActivityTime::ChristmasStartTime;
  const ActivityDate& to = ActivityTime::ChristmasEndTime;
  // The start instant itself is outside and one millisecond later is inside. At the other end the
  // last millisecond of 15 January still counts, and midnight does not.
  EXPECT_FALSE(ActivityMgr::CheckActivityTime(from, to, at(2021, 12, 17, 0, 0, 0, 0)));
  EXPECT_TRUE(ActivityMgr::CheckActivityTime(from, to, at(2021, 12, 17, 0, 0, 0, 1)));
  EXPECT_TRUE(ActivityMgr::CheckActivityTime(from, to, at(2022, 1, 15, 23, 59, 59, 999)));
  EXPECT_FALSE(ActivityMgr::CheckActivityTime(from, to, at(2022, 1, 16, 0, 0, 0, 0)));
  EXPECT_FALSE(ActivityMgr::CheckActivityTime(from, to, at(2021, 12, 16, 23, 59, 59, 999)));
}

// Needs a test world, because the call without a time takes it from the game's clock.
class ActivityClock : public TestWorld {};

TEST_F(ActivityClock, ReadsTheGamesClock) {
  // Local time is UTC in the suite.
  clock().SetUnixMs(1639699200000LL);  // 2021-12-17 00:00:00
  EXPECT_FALSE(ActivityMgr::CheckActivityTime(ActivityTime::ChristmasStartTime, ActivityTime::ChristmasEndTime));
  // One second past the start is enough to be inside, since just the exact start is left out.
  clock().SetUnixMs(1639699200000LL + 1000);
  EXPECT_TRUE(ActivityMgr::CheckActivityTime(ActivityTime::ChristmasStartTime, ActivityTime::ChristmasEndTime));
  clock().SetUnixMs(1642291200000LL);  // 2022-01-16 00:00:00
  EXPECT_FALSE(ActivityMgr::CheckActivityTime(ActivityTime::ChristmasStartTime, ActivityTime::ChristmasEndTime));
}

}  // namespace
