// The local ad service's screens: the stand-in video with its countdown,
// which pays out only when watched to the end, and the native ad drawn
// into its layout.
#include <gtest/gtest.h>

#include "engine/audio/MixerLibrary.h"
#include "app/GameFixture.h"
#include "app/core/MessageCenter.h"
#include "app/screens/TipsAdVideo.h"
#include "app/services/AdFunction.h"
#include "app/services/AdMessageBodies.h"
#include "app/services/SDKMgr.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace {

// Listens for finished videos and counts the rewards meant for one key.
struct Paid : bw::Component {
  int n = 0;
  // Adds the comparison as 0 or 1, so a reward for another key leaves n alone. The message must
  // carry a VideoRewardBody.
  void On(const Message& m) { n += m.BodyAs<VideoRewardBody>()->key == AdKeys::BLINDBOX; }
};

class AdScreens : public GameFixture {
 public:
  AdScreens() {
    paid = world().CreateObject("paid")->AddComponent<Paid>();
    MessageCenter::Instance().RigisterListener(MessageName::VIDEO_OVER_UNPDATE, {paid, &Paid::On});
    // A video is loaded up front, so that the ShowAd calls in the tests have one to play.
    AdFunction::Instance()->loadVideo();
  }
  void Play(int ms) {
    // Whole frames of 16 ms are run, so the time is rounded up: Play(2100) makes 132 frames, or
    // 2112 ms.
    for (int t = 0; t < ms; t += 16) Frame(16);
  }
  Paid* paid = nullptr;
};

TEST_F(AdScreens, TheVideoCountsDownAndPaysOnlyAtItsEnd) {
  SDKMgr::Ins()->ShowAd(AdKeys::BLINDBOX, VIDEO_TYPE::ONCE, "");
  ASSERT_TRUE(ui().IsExitsTips("TipsAdVideo"));
  EXPECT_EQ(TextAt("TipsAdVideo/Countdown/Text"), "5");
  Play(2100);
  // After 2112 ms the count has gone from 5 to 3. The next 188 frames bring the total to 5120 ms,
  // past the end.
  EXPECT_EQ(TextAt("TipsAdVideo/Countdown/Text"), "3");
  EXPECT_EQ(paid->n, 0);
  Play(3000);
  EXPECT_EQ(TextAt("TipsAdVideo/Countdown/Text"), "0");
  EXPECT_EQ(paid->n, 1);
  EXPECT_EQ(TextAt("TipsAdVideo/Tip"), "奖励已发放，点击右上角关闭");
  // The reward comes when the countdown ends, but the "ad_end" event waits until the screen is
  // closed.
  EXPECT_TRUE(Events("ad_end").empty());
  ui().CloseTips("TipsAdVideo");
  Frame();
  EXPECT_FALSE(ui().IsExitsTips("TipsAdVideo"));
  ASSERT_EQ(Events("ad_end").size(), 1u);
  EXPECT_NE(Events("ad_end")[0].find(R"("view_complete":true)"), std::string::npos);
  // Closing after the end must not pay a second time.
  EXPECT_EQ(paid->n, 1);
  EXPECT_EQ(SDKMgr::Ins()->showAdMenuKey, AdKeys::Null);
}

TEST_F(AdScreens, ClosingEarlyForfeitsTheReward) {
  SDKMgr::Ins()->ShowAd(AdKeys::BLINDBOX, VIDEO_TYPE::ONCE, "");
  Play(1000);
  ui().CloseTips("TipsAdVideo");
  Play(2500);
  EXPECT_EQ(paid->n, 0);
  ASSERT_EQ(Events("ad_end").size(), 1u);
  // An early close still sends its one event, now marked as not complete, and frees the pending
  // key as a full view does.
  EXPECT_NE(Events("ad_end")[0].find(R"("view_complete":false)"), std::string::npos);
  EXPECT_EQ(SDKMgr::Ins()->showAdMenuKey, AdKeys::Null);
}

TEST_F(AdScreens, AVideoOfNoLengthPaysOnTheNextFrame) {
  ads->SetVideoMs(0);
  SDKMgr::Ins()->ShowAd(AdKeys::BLINDBOX, VIDEO_TYPE::ONCE, "");
  Frame();
  EXPECT_EQ(paid->n, 1);
  // The screen stays up after paying, until it is closed.
  EXPECT_TRUE(ui().IsExitsTips("TipsAdVideo"));
}

TEST_F(AdScreens, TheNativeAdIsDrawnIntoItsLayoutAndTheCrossDismissesIt) {
  // The native ad has to be loaded before it can be shown.
  AdFunction::Instance()->loadNative();
  AdFunction::Instance()->showNative();
  ASSERT_TRUE(ui().IsExitsTips("TipsAdNative"));
  bw::GameObject* ad = ui().Root(EM_UIType::tips)->Find("TipsAdNative/Ad");
  ASSERT_TRUE(ad);
  auto* rt = ad->GetComponent<bw::RectTransform>();
  EXPECT_EQ(rt->sizeDelta().x, 1002);
  EXPECT_EQ(rt->sizeDelta().y, 590);
  EXPECT_EQ(rt->anchoredPosition().x, 39);
  EXPECT_EQ(rt->anchoredPosition().y, -1154);
  auto* cta = ad->Find("Cta")->GetComponent<bw::RectTransform>();
  EXPECT_EQ(cta->anchoredPosition().y, -450);
  ad->Find("Dislike")->GetComponent<bw::Button>()->onClick.Invoke();
  EXPECT_FALSE(ui().IsExitsTips("TipsAdNative"));
  // The cross must also reach the service, or it would go on taking the ad as shown.
  EXPECT_FALSE(ads->nativeShown());
}

}  // namespace

namespace {
class StartUpTest : public GameFixture {};
}  // namespace

// ctest runs each case in a process of its own, so nothing before it played.
TEST_F(StartUpTest, TheSoundLibraryIsOpenedOnlyWhenASoundIsNeeded) {
  Frame();
  EXPECT_FALSE(bw::MixerLibrary::Loaded()) << "start-up loads no sound library";
}
