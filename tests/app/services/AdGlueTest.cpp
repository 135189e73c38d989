// The rewarded-video road through the glue: requests, the toast when no
// video is ready, counters by kind, "VideoOverUpdate", attribution by level
// and price, the close, and the faults a late or repeated callback could
// cause. The service is the local one; its callbacks come from its own
// thread and are applied on the next frame.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/core/MessageCenter.h"
#include "app/services/AdFunction.h"
#include "app/services/AdMessageBodies.h"
#include "app/services/SDKMgr.h"
#include "app/services/TAMgr.h"
#include "app/ui/UIMgr.h"
#include "data/badges/RedDotDate.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/DailyTaskVo.h"
#include "engine/core/Settings.h"
#include "engine/services/LocalAds.h"
#include "engine/services/Services.h"
#include "engine/ui/Text.h"
#include "app/GameFixture.h"

namespace {

using Core::Managers::UIMgr;

// A file that does not exist gives an empty list, because the failed stream ends the loop at once.
// A test that expects lines then fails on the comparison instead of crashing.
std::vector<std::string> FileLines(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// Records every "VideoOverUpdate" with the counter value its listener saw.
struct Listener : bw::Component {
  std::vector<VideoRewardBody> bodies;
  std::vector<int> countSeen;
  std::string watchKey;
  // The counter is read inside the callback and not after the frame. That is what lets a test tell
  // "counter raised, then message sent" from the reverse order, since both leave the same totals.
  // The body is copied, so it can be checked after the message is gone.
  void Hear(const Message& m) {
    bodies.push_back(*m.BodyAs<VideoRewardBody>());
    auto vc = PlayerDataUtil::VideoCount();
    // A dictionary not yet made and a key not yet in it both count as 0.
    const int* n = vc ? vc->Find(watchKey) : nullptr;
    countSeen.push_back(n ? *n : 0);
  }
};

class AdGlue : public GameFixture {
 public:
  // Registering here means the listener hears the messages of the whole test. Tests that need to
  // hold a video open replace the presenter with their own.
  AdGlue() {
    // Without a presenter a show is watched and closed at once.
    ads->SetPresenter({});
    listener = world().CreateObject("listener")->AddComponent<Listener>();
    MessageCenter::Instance().RigisterListener(MessageName::VIDEO_OVER_UNPDATE, {listener, &Listener::Hear});
  }
  AdFunction& ad() { return *AdFunction::Instance(); }
  SDKMgr& sdk() { return *SDKMgr::Ins(); }
  // Gives 0 for a null dictionary and for a missing key, so an expected 0 means "not raised" and
  // does not prove that an entry exists.
  static int Count(const DicRef<std::string, int>& d, const std::string& key) {
    const int* n = d ? d->Find(key) : nullptr;
    return n ? *n : 0;
  }
  Listener* listener = nullptr;
};

// One request of each kind goes through request, reward and close. ONCE, DAILY and RESET each
// raise a counter in their own dictionary. UN_RESET and NONE raise none of the three, yet their
// message is still sent.
TEST_F(AdGlue, CountersByKindUnderTheKeyNameAndIndexBeforeTheMessage) {
  // The last three numbers are the expected values in the daily, preserved and plain dictionaries
  // after one video. The counter key is the enumerator name, an underscore and the index, so
  // FACE_AD with "face_5" gives "FACE_AD_face_5". With an empty index the underscore stays, as in
  // "BLINDBOX_".
  struct Case {
    AdKeys key;
    VIDEO_TYPE type;
    std::string index;
    std::string counterKey;
    int daily, preserved, once;
  };
  const Case cases[] = {
      {AdKeys::FACE_AD, VIDEO_TYPE::ONCE, "face_5", "FACE_AD_face_5", 0, 0, 1},
      {AdKeys::BLINDBOX, VIDEO_TYPE::ONCE, "", "BLINDBOX_", 0, 0, 1},
      {AdKeys::DAILY_CURRENCY_SHOP, VIDEO_TYPE::DAILY, "", "DAILY_CURRENCY_SHOP_", 1, 0, 0},
      {AdKeys::SAND_OF_TIME, VIDEO_TYPE::RESET, "7", "SAND_OF_TIME_7", 0, 1, 0},
      {AdKeys::RESUMMON, VIDEO_TYPE::UN_RESET, "", "RESUMMON_", 0, 0, 0},
      {AdKeys::MAIL_SHOP, VIDEO_TYPE::NONE, "", "MAIL_SHOP_", 0, 0, 0},
  };
  // One load is enough for all six shows, because each close loads the next video. If the close
  // stopped doing so, the second case would find no video ready.
  ad().loadVideo();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counterKey);
    EXPECT_EQ(SDKMgr::CounterKey(c.key, c.index), c.counterKey);
    listener->bodies.clear();
    listener->countSeen.clear();
    // Must be set before the request, since the listener looks up this key while the message is
    // being delivered.
    listener->watchKey = c.counterKey;
    sdk().ShowAd(c.key, c.type, c.index);
    Settle();
    ASSERT_EQ(listener->bodies.size(), 1u);
    EXPECT_EQ(listener->bodies[0].key, c.key);
    EXPECT_EQ(listener->bodies[0].Index, c.index);
    // Each case has its own counter key, so the expected values are totals and need no reset
    // between cases.
    EXPECT_EQ(Count(PlayerDataUtil::DailyVideoCount(), c.counterKey), c.daily);
    EXPECT_EQ(Count(PlayerDataUtil::PreserVideoCount(), c.counterKey), c.preserved);
    EXPECT_EQ(Count(PlayerDataUtil::VideoCount(), c.counterKey), c.once);
    // A listener already sees the raised counter.
    EXPECT_EQ(listener->countSeen[0], c.once);
    // The close: idle again, the next video loading.
    EXPECT_EQ(sdk().showAdMenuKey, AdKeys::Null);
    EXPECT_EQ(SDKMgr::videoType, VIDEO_TYPE::NONE);
    EXPECT_TRUE(ads->IsRewardedReady(AdFunction::RewardedPlacement()));
  }
}

TEST_F(AdGlue, NoVideoReadyShowsTheToastLoadsAgainCountsTheRequestAndGrantsNothing) {
  // The baseline is taken first, so only the load started by the failed request is measured.
  int loads = ads->counts().rewardedLoads;
  sdk().ShowAd(AdKeys::ALERT_GET_DIAMONT, VIDEO_TYPE::UN_RESET, "");
  Settle();
  EXPECT_TRUE(ui().IsExitsTips("TipsTipView"));
  EXPECT_EQ(TextAt("TipsTipView/Bg/des_txt"), "广告加载失败请稍后再试");
  EXPECT_EQ(ads->counts().rewardedLoads, loads + 1);
  EXPECT_EQ(ads->counts().rewardedShows, 0);
  EXPECT_TRUE(listener->bodies.empty());
  // The request stays recorded until the next one.
  EXPECT_EQ(sdk().showAdMenuKey, AdKeys::ALERT_GET_DIAMONT);
  // The total counts requests, not shows: it is 1 here although no video was shown.
  auto user = bw::Services::LocalAnalyticsService()->UserProperties();
  EXPECT_EQ(std::get<int64_t>(*bw::FindProp(user, "total_ad_num")), 1);
}

TEST_F(AdGlue, TheSecondOfTwoRequestsIsPaid) {
  // A request without a ready video starts a load itself. Keeping the fill off until that request
  // is over leaves it without a video, so a later reward can belong only to the second request.
  ads->SetFill(false);
  sdk().ShowAd(AdKeys::FACE_AD, VIDEO_TYPE::ONCE, "face_1");
  ads->SetFill(true);
  ad().loadVideo();
  // This request takes the place of the first one, which was still recorded. The reward must go to
  // the key and index given here, so the counter for "face_1" stays at 0.
  sdk().ShowAd(AdKeys::EYE_AD, VIDEO_TYPE::ONCE, "eye_2");
  Settle();
  ASSERT_EQ(listener->bodies.size(), 1u);
  EXPECT_EQ(listener->bodies[0].key, AdKeys::EYE_AD);
  EXPECT_EQ(Count(PlayerDataUtil::VideoCount(), "EYE_AD_eye_2"), 1);
  EXPECT_EQ(Count(PlayerDataUtil::VideoCount(), "FACE_AD_face_1"), 0);
  auto user = bw::Services::LocalAnalyticsService()->UserProperties();
  // Both requests count, the unfilled one too, so the total is 2 for a single paid video.
  EXPECT_EQ(std::get<int64_t>(*bw::FindProp(user, "total_ad_num")), 2);
}

TEST_F(AdGlue, CallbacksFromTheServiceThreadWaitForTheNextFrame) {
  // A target of 1 means that a single video completes the task, which is what lights the badge
  // checked at the end. The test keeps its own reference to the task to read the progress.
  auto task = std::make_shared<DailyTaskVo>();
  task->id = static_cast<int>(DalityTaskEnum::VIDEOS);
  task->num = 1;
  auto tasks = NewList<Ref<DailyTaskVo>>();
  tasks->push_back(task);
  PlayerDataUtil::dailyTask(tasks);
  ad().loadVideo();
  sdk().ShowAd(AdKeys::BLINDBOX, VIDEO_TYPE::ONCE, "");
  // Waits for the service thread to finish but runs no frame. By now the callbacks have been made,
  // so the zeros below show that they are queued for the main thread and not applied from the
  // service thread.
  ads->WaitIdle();
  EXPECT_TRUE(listener->bodies.empty());
  EXPECT_EQ(Count(PlayerDataUtil::VideoCount(), "BLINDBOX_"), 0);
  EXPECT_EQ(task->nowCount, 0);
  Frame();
  EXPECT_EQ(listener->bodies.size(), 1u);
  EXPECT_EQ(Count(PlayerDataUtil::VideoCount(), "BLINDBOX_"), 1);
  // The daily task of watching videos counted, with its badge.
  EXPECT_EQ(task->nowCount, 1);
  EXPECT_TRUE(RedDotDate::Instance().IsTaskDot());
}

TEST_F(AdGlue, StartAndEndEventsTellWhetherTheVideoWasWatched) {
  std::vector<bw::LocalAdService::Video> shows;
  // With this presenter a video stays open until the test reports it watched or closed. Reading
  // shows.back() straight after ShowAd relies on the presenter having run before ShowAd returns.
  ads->SetPresenter({[&](const bw::LocalAdService::Video& v) { shows.push_back(v); }, nullptr, nullptr});
  ads->SetPrice(88.5);
  ad().loadVideo();
  sdk().ShowAd(AdKeys::BLINDBOX, VIDEO_TYPE::ONCE, "");
  ads->VideoWatched(shows.back().showId);
  ads->VideoClosed(shows.back().showId);
  Settle();
  // No load is needed before the second request, because the close of the first video already
  // started one.
  sdk().ShowAd(AdKeys::SAND_OF_TIME, VIDEO_TYPE::UN_RESET, "");
  ads->VideoClosed(shows.back().showId);  // left early
  Settle();
  // A close without a reward does not end the story at once, as the reward may still come. Only
  // when the wait has run out, and a frame has noticed it, is the end event sent with
  // "view_complete":false.
  clock().AdvanceMs(2500);  // the wait for a late reward passes
  Frame();
  auto starts = Events("ad_start");
  ASSERT_EQ(starts.size(), 2u);
  // The events are compared as raw JSON text, so the order of the properties matters as well as
  // their values.
  EXPECT_NE(starts[0].find(R"("ad_type":"rewardVideo","view_reason":"盲盒")"), std::string::npos);
  auto ecpm = Events("ad_ecpm");
  ASSERT_EQ(ecpm.size(), 2u);
  EXPECT_NE(ecpm[0].find(R"("view_ecpm":88.5)"), std::string::npos);
  auto ends = Events("ad_end");
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_NE(ends[0].find(R"("view_reason":"盲盒","view_complete":true)"), std::string::npos) << ends[0];
  EXPECT_NE(ends[1].find(R"("view_reason":"时之砂","view_complete":false)"), std::string::npos) << ends[1];
  EXPECT_EQ(listener->bodies.size(), 1u);
  EXPECT_EQ(AdFunction::videoKeys, "时之砂");
}

// A service that reports the reward after the close, or twice: the glue
// pays each watched video once, to the request it was shown for.
TEST_F(AdGlue, ALateRewardIsPaidOnceAndARepeatedOneNotAgain) {
  ad().loadVideo();
  // A presenter that does nothing keeps the video open, so the test decides when it closes and
  // whether a reward comes.
  ads->SetPresenter({[](const bw::LocalAdService::Video&) {}, nullptr, nullptr});
  sdk().ShowAd(AdKeys::CALLDRESS_VIDEO, VIDEO_TYPE::ONCE, "9");
  // The number is taken while the video is open. It is the link between the late reward and the
  // request, and it is all the reward has to go by after the close.
  uint64_t id = ads->currentShow();
  ads->VideoClosed(id);
  Settle();
  // The glue is idle again although a reward may still come. The late reward therefore cannot be
  // matched by the current menu key. The key and index of the closed show have to be kept for it.
  EXPECT_EQ(sdk().showAdMenuKey, AdKeys::Null);
  EXPECT_TRUE(listener->bodies.empty());
  EXPECT_TRUE(Events("ad_end").empty());  // waiting for a reward still on its way
  bw::AdInfo late{AdFunction::RewardedPlacement(), 120, id};
  // Both rewards are queued from another thread, as a service would do it. The join makes sure
  // both are waiting before the frame, so they are applied one after the other: the first pays,
  // the second finds the show already paid.
  std::thread t([&] {
    bw::World::PostToMain([late] { AdFunction::Instance()->OnVideoReward(late); });
    bw::World::PostToMain([late] { AdFunction::Instance()->OnVideoReward(late); });
  });
  t.join();
  Frame();
  ASSERT_EQ(listener->bodies.size(), 1u);
  EXPECT_EQ(listener->bodies[0].key, AdKeys::CALLDRESS_VIDEO);
  EXPECT_EQ(listener->bodies[0].Index, "9");
  EXPECT_EQ(Count(PlayerDataUtil::VideoCount(), "CALLDRESS_VIDEO_9"), 1);
  auto ends = Events("ad_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_NE(ends[0].find(R"("view_complete":true)"), std::string::npos);
  // Lets the wait that began at the close run out. It must not send a second end event, this time
  // with "view_complete":false, for a video that has been paid.
  clock().AdvanceMs(3000);
  Frame();
  EXPECT_EQ(Events("ad_end").size(), 1u);
}

TEST_F(AdGlue, ARewardForNoShownVideoGrantsNothing) {
  // No video was shown, so the show number 77 matches nothing. The call is made directly on the
  // main thread, so its effect could be seen without running a frame.
  AdFunction::Instance()->OnVideoReward({AdFunction::RewardedPlacement(), 120, 77});
  EXPECT_TRUE(listener->bodies.empty());
}

TEST_F(AdGlue, LoadingManyTimesSubscribesOnceAndPaysOnce) {
  for (int i = 0; i < 5; ++i) ad().loadVideo();
  // A second subscription would deliver each callback more than once, and one video could then be
  // paid several times.
  EXPECT_EQ(ads->counts().subscribers, 1);
  sdk().ShowAd(AdKeys::BLINDBOX, VIDEO_TYPE::ONCE, "");
  Settle(2);
  EXPECT_EQ(listener->bodies.size(), 1u);
  EXPECT_EQ(Count(PlayerDataUtil::VideoCount(), "BLINDBOX_"), 1);
}

// The expected events are listed in the order the function returns them, since the vectors are
// compared element by element.
struct AttributionCase {
  int level;
  double price;
  std::vector<std::string> events;
};

class AttributionTable : public ::testing::TestWithParam<AttributionCase> {};

TEST_P(AttributionTable, EventsByLevelAndPriceBand) {
  EXPECT_EQ(AdFunction::AttributionEvents(GetParam().level, GetParam().price), GetParam().events);
}

// The cases sit on both sides of each limit. Levels 1 and 2 give nothing at any tested price. At
// levels 3 and 4, event_5 starts at 100 and event_6 at 200, so 199.9 still gives event_5 alone.
// From level 5 both come even at price 0, event_8 joins at 50 and event_7 at 100.
INSTANTIATE_TEST_SUITE_P(
    Bands, AttributionTable,
    ::testing::Values(AttributionCase{1, 500, {}}, AttributionCase{2, 1000, {}}, AttributionCase{3, 99.99, {}},
                      AttributionCase{3, 100, {"event_5"}}, AttributionCase{4, 199.9, {"event_5"}},
                      AttributionCase{3, 200, {"event_5", "event_6"}}, AttributionCase{5, 0, {"event_5", "event_6"}},
                      AttributionCase{5, 50, {"event_5", "event_6", "event_8"}},
                      AttributionCase{6, 99.9, {"event_5", "event_6", "event_8"}},
                      AttributionCase{5, 100, {"event_5", "event_6", "event_7", "event_8"}}));

TEST_F(AdGlue, AttributionEventsAreSentOncePerInstallation) {
  PlayerDataUtil::Level()->level = 5;
  ads->SetPrice(50);
  ad().loadVideo();
  sdk().ShowAd(AdKeys::BLINDBOX, VIDEO_TYPE::ONCE, "");
  Settle();
  // At level 5 the price 50 gave event_5, event_6 and event_8. The price 150 qualifies for all
  // four, but only event_7 is new. That is why event_7 stands last in the file, after event_8.
  ads->SetPrice(150);
  sdk().ShowAd(AdKeys::BLINDBOX, VIDEO_TYPE::ONCE, "");
  Settle();
  std::vector<std::string> sent;
  for (auto& l : FileLines(dataDir() / "attribution.jsonl")) {
    // The searched text is 9 characters long, so the event name begins at at + 9 and runs to the
    // next quote.
    auto at = l.find("\"event\":\"");
    sent.push_back(l.substr(at + 9, l.find('"', at + 9) - at - 9));
  }
  EXPECT_EQ(sent, (std::vector<std::string>{"event_5", "event_6", "event_8", "event_7"}));
  for (const char* e : {"event_5", "event_6", "event_7", "event_8"}) EXPECT_TRUE(PlayerDataUtil::isTa(e)) << e;
}

TEST_F(AdGlue, FirstAdTimeIsSetOnceAtTheFirstPaidVideo) {
  ad().loadVideo();
  sdk().ShowAd(AdKeys::BLINDBOX, VIDEO_TYPE::ONCE, "");
  Settle();
  // A minute passes before the second video, so a value written again would read 00:01 and not the
  // first frame's time.
  clock().AdvanceMs(60000);
  sdk().ShowAd(AdKeys::BLINDBOX, VIDEO_TYPE::ONCE, "");
  Settle();
  auto user = bw::Services::LocalAnalyticsService()->UserProperties();
  ASSERT_TRUE(bw::FindProp(user, "first_ad_time"));
  EXPECT_EQ(std::get<std::string>(*bw::FindProp(user, "first_ad_time")), "2026-01-01 00:00:00.016");
}

TEST(NativeAd, LayoutNumbersInSinglePrecision) {
  EXPECT_EQ(AdFunction::NativeLoadSize(1080, 1920), std::make_pair(1050, 700));
  bw::NativeLayout l = AdFunction::NativeAdLayout(1080, 1920);
  EXPECT_EQ(l.parent, (bw::NativeBox{39, 1154, 1002, 590, "#ffffff", "#000000", 17}));
  // In double precision the width would come out as 1001.
  EXPECT_EQ(static_cast<int>(1080 * 0.92777777), 1001);
  EXPECT_EQ(l.cta, (bw::NativeBox{0, 450, 900, 150, "#ff21bcab", "#ffffff", 17}));
  EXPECT_EQ(l.desc, (bw::NativeBox{180, 300, 700, 140, "#ffffff", "#777777", 10}));
  EXPECT_EQ(l.title.textSize, 12);
  EXPECT_TRUE(l.dislike.inPixels);
  EXPECT_FALSE(l.mainImage.inPixels);
  // The button ends at 825 + 75 = 900, which is the right edge of the call-to-action box above.
  EXPECT_EQ(l.dislike, (bw::NativeBox{825, 0, 75, 75, "#00000000", "#000000", 17, true}));
  bw::NativeLayout small = AdFunction::NativeAdLayout(720, 1280);
  EXPECT_EQ(small.parent.x, 720 / 2 - small.parent.width / 2);
  EXPECT_EQ(small.parent.y, 1280 - 10 - 400 - 104);
}

TEST_F(AdGlue, NativeAdShowsOnlyWhenLoadedAndInterstitialsRegisterOnce) {
  ad().showNative();  // nothing loaded: a load, nothing shown
  EXPECT_FALSE(ads->nativeShown());
  EXPECT_EQ(ads->nativeLoadSize(), std::make_pair(1050, 700));
  // The first call only started a load, so a second call is needed before anything appears.
  ad().showNative();
  bw::NativeLayout shown;
  ASSERT_TRUE(ads->nativeShown(&shown));
  EXPECT_EQ(shown, AdFunction::NativeAdLayout(1080, 1920));
  ad().cleanView();
  EXPECT_FALSE(ads->nativeShown());
  EXPECT_TRUE(ads->IsNativeReady(AdFunction::NativePlacement()));

  // The callback is set by the first automatic show. The second show must reuse it: two shows are
  // counted, but the placement is registered for automatic loading only once.
  EXPECT_FALSE(ad().callback);
  ad().showAutoAd();
  EXPECT_TRUE(ad().callback);
  ad().showAutoAd();
  EXPECT_EQ(ads->counts().interstitialShows, 2);
  EXPECT_EQ(ads->autoLoadPlacements(), std::vector<std::string>{AdFunction::InterstitialPlacement()});
}

TEST_F(AdGlue, ServiceStartsWithTheSettings) {
  // Start-up also started the crash reporter.
  EXPECT_TRUE(bw::LocalCrashReporter::Running());
  auto o = ads->startOptions();
  EXPECT_TRUE(ads->started());
  EXPECT_EQ(o.appId, "a62b1f3c8d9e04");
  EXPECT_EQ(o.appKey.size(), 32u);
  EXPECT_EQ(o.channel, "vorlin");
  EXPECT_EQ(o.subChannel, "vorlin");
  EXPECT_TRUE(o.debugLog);
  ASSERT_EQ(o.customMap.size(), 1u);
  EXPECT_EQ(o.customMap[0].second, "test_data");
  // The extras are read back after a load, since they travel with the load request and not with
  // the start options.
  ad().loadVideo();
  EXPECT_EQ(ads->lastRewardedExtras(),
            (bw::AdExtras{{"UserId", "test_user_id"}, {"UserExtraData", "test_user_extra_data"}}));
  EXPECT_EQ(ads->customData(AdFunction::RewardedPlacement()),
            (bw::AdExtras{{"placement_custom_key", "placement_custom"}}));
}

}  // namespace
