// The garden window around its plots: the scenery, music, effects and
// lights that follow the calendar, the sand-of-time button, the challenge
// tip and the way home.
#include <gtest/gtest.h>

#include "app/scene/SceneMgr.h"
#include "app/services/MusicMgr.h"
#include "data/clocks/SeasonTimeData.h"
#include "data/player/PlayerDataUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Light2D.h"
#include "engine/ui/RectTransform.h"
#include "garden/HubPopupFixture.h"
#include "garden/WinGrowFlower.h"

namespace {

using T = EnemuType::TimeType;
using S = EnemuType::Season;

class WinGrowFlowerHubTest : public HubPopupFixture {
 public:
  WinGrowFlowerHubTest() {
    PlayerDataUtil::Guid(1016);
    Calendar(S::Spring, T::Noon);
  }
  // Changes the stored calendar without sending a message, so an open window does not hear of it.
  // Tests use this to set the scene before opening, or to let the calendar run ahead of the
  // window.
  static void Calendar(S s, T t) {
    SeasonTimeData::Instance()->UpdateSeason(s);
    SeasonTimeData::Instance()->UpdateTimeType(t);
  }
  // Can be called again after the window was closed; win then points to the new window's
  // component. A failed ASSERT returns from this helper only, so the test itself goes on.
  void OpenGarden() {
    ui().ShowWin("WinGrowFlower");
    bw::GameObject* go = ui().GetWinComponentByName("WinGrowFlower");
    ASSERT_NE(go, nullptr);
    win = go->GetComponent<WinGrowFlower>();
    Frame();
  }
  // Unlike Calendar, this also sends the message that makes an open window follow the new time.
  // The time is stored first because the message does not carry it.
  static void Tick(T t) {
    SeasonTimeData::Instance()->UpdateTimeType(t);
    MessageCenter::Instance().SendMessage(MessageName::CHANGE_TIME_TYPE_BY_GROW);
  }
  // A missing object, image or sprite gives "", so a wrong path shows up as a failed comparison
  // instead of a crash.
  std::string Picture(const std::string& path) {
    bw::GameObject* go = At("WinGrowFlower/" + path);
    auto* img = go ? go->GetComponent<bw::Image>() : nullptr;
    return img && img->sprite() ? img->sprite()->name() : "";
  }
  // The tests find the spring effect under 1 and the winter effect under 4; 5 and 6 are the day
  // and night effects, which do not depend on the season.
  bool EffectShown(int n) { return Shown("WinGrowFlower/Effect/Effect" + std::to_string(n)); }
  float GlobalLight() {
    return At("WinGrowFlower/LightMgr/Global Light 2D")->GetComponent<bw::Light2D>()->intensity();
  }
  static std::string Music() { return MusicMgr::Instance()->bgName; }

  WinGrowFlower* win = nullptr;
};

}  // namespace

// Six times of day share four sets of pictures: Morning reuses those of Sunrise and Afternoon
// those of Noon. The name is the common prefix, so "day" leads to "day_bg" and "day_fence". Effect
// 5 changes from each row to the next up to Sunset, so it has to be switched off as well as on.
TEST_F(WinGrowFlowerHubTest, EachTimeOfDayHasItsSceneryMusicAndEffect) {
  struct Case {
    T t;
    const char* name;
    const char* music;
    bool dayEffect, nightEffect;
  };
  const Case cases[] = {{T::Sunrise, "sunrise", "GrowFlowersScene", true, false},
                        {T::Morning, "sunrise", "GrowFlowersScene", false, false},
                        {T::Noon, "day", "GrowFlowersScene", true, false},
                        {T::Afternoon, "day", "GrowFlowersScene", false, false},
                        {T::Sunset, "sunset", "GrowFlowersScene", true, false},
                        {T::Night, "night", "GrowFlowersScene_night", false, true}};
  OpenGarden();
  for (const Case& c : cases) {
    Tick(c.t);
    const std::string n = c.name;
    EXPECT_EQ(Picture("Bg"), n + "_bg") << n;
    EXPECT_EQ(Picture("Fence"), n + "_fence") << n;
    EXPECT_EQ(Picture("Bg/Cloud"), n + "_cloud") << n;
    EXPECT_EQ(Picture("PlantLayer"), n + "_jiazi") << n;
    EXPECT_EQ(Music(), c.music) << n;
    EXPECT_EQ(EffectShown(5), c.dayEffect) << n;
    EXPECT_EQ(EffectShown(6), c.nightEffect) << n;
  }
}

// No time message is sent here, so the window must read the calendar while it opens. The time is
// changed only once the first window is closed, and the second opening has to replace the night
// music.
TEST_F(WinGrowFlowerHubTest, OpeningAtNightPlaysTheNightMusicAndAtMorningShowsTheSunriseLight) {
  Calendar(S::Spring, T::Night);
  OpenGarden();
  EXPECT_EQ(Music(), "GrowFlowersScene_night");
  EXPECT_FALSE(Shown("WinGrowFlower/LightMgr/Day Light"));
  ui().CloseWin("WinGrowFlower");
  Frame();
  Calendar(S::Spring, T::Morning);
  OpenGarden();
  EXPECT_EQ(Music(), "GrowFlowersScene");
  EXPECT_EQ(Picture("Bg"), "sunrise_bg");
  EXPECT_FLOAT_EQ(GlobalLight(), 1.1f);
}

TEST_F(WinGrowFlowerHubTest, EachSeasonsEffectShowsAtItsOwnTimesOfDay) {
  // Times of day 0 to 5 at which the season's effect shows.
  const char* table[] = {".SSS..", "...S..", "...SS.", "SSSS.."};
  // The row is the season's number and the column the time of day, with S for shown: row 0,
  // ".SSS..", expects the effect at times 1, 2 and 3 only.
  for (int s = 0; s < 4; ++s)
    for (int t = 0; t < 6; ++t)
      EXPECT_EQ(WinGrowFlower::SeasonEffectShown(s, static_cast<T>(t)), table[s][t] == 'S') << s << " " << t;
  // Season 4 lies just past the table's four rows. It shows no effect and has no name, so a caller
  // of SeasonName has to expect null.
  EXPECT_FALSE(WinGrowFlower::SeasonEffectShown(4, T::Noon));
  EXPECT_EQ(WinGrowFlower::SeasonName(4), nullptr);
}

// Two messages share the work: CHANGE_SEASON swaps the flower beds, while effects wait for the
// time-of-day message. That message leaves the previous season's effect alone, so after the change
// to winter effects 1 and 4 are both on.
TEST_F(WinGrowFlowerHubTest, ASeasonChangeSwapsTheFlowerBedsAtOnceAndItsEffectAtTheNextTick) {
  Calendar(S::Spring, T::Noon);
  OpenGarden();
  EXPECT_EQ(Picture("FlowerDown"), "spring_flower_down");
  EXPECT_EQ(Picture("Bg/FlowerUp"), "spring_flower_up");
  EXPECT_TRUE(EffectShown(1));
  SeasonTimeData::Instance()->UpdateSeason(S::Winter);
  MessageCenter::Instance().SendMessage(MessageName::CHANGE_SEASON);
  EXPECT_EQ(Picture("FlowerDown"), "winter_flower_down");
  EXPECT_EQ(Picture("Bg/FlowerUp"), "winter_flower_up");
  EXPECT_FALSE(EffectShown(4)) << "the snow waits for the next time of day";
  Tick(T::Afternoon);
  EXPECT_TRUE(EffectShown(4));
  EXPECT_TRUE(EffectShown(1)) << "only the season's own effect is switched";
}

// Season and time both change silently while the window is open. The single pause message, sent
// with 600, must bring the background and the flower beds up to date without a time or season
// message. The pictures for Autumn are named "fall".
TEST_F(WinGrowFlowerHubTest, BackFromTheBackgroundTheSceneryFollowsTheCalendar) {
  OpenGarden();
  Calendar(S::Autumn, T::Sunset);
  MessageCenter::Instance().SendMessage(MessageName::On_Application_Pause, 600);
  EXPECT_EQ(Picture("Bg"), "sunset_bg");
  EXPECT_EQ(Picture("FlowerDown"), "fall_flower_down");
}

TEST_F(WinGrowFlowerHubTest, TheChallengeTipSlidesOutOnceAndBackAfterFourSeconds) {
  PlayerDataUtil::ChallengeLevel(4);
  OpenGarden();
  auto* rt = bw::RectTransform::Of(win->ChallengeLevelTips);
  ASSERT_NE(rt, nullptr);
  // The resting height is read before the tip moves, and the later checks are relative to it, so
  // they do not depend on where the layout puts the tip.
  const float rest = rt->anchoredPosition().y;
  MessageCenter::Instance().SendMessage(MessageName::SHOW_CHALLENGE_LEVEL_GROW_FLOWER);
  Frame(700);
  Frame(16);
  EXPECT_NEAR(rt->anchoredPosition().y, rest - 206, 1);
  EXPECT_EQ(TextAt("WinGrowFlower/TipMask/ChallengeLevelTips/Text"), "杂志挑战第5关可达成，点击前往");
  // If the second message started another slide, the tip would end at 412 below its rest instead
  // of 206.
  MessageCenter::Instance().SendMessage(MessageName::SHOW_CHALLENGE_LEVEL_GROW_FLOWER);
  Frame(700);
  Frame(16);
  EXPECT_NEAR(rt->anchoredPosition().y, rest - 206, 1) << "a second tip while one is out changes nothing";
  // These 40 frames of 100 add 4000 to the 1432 already run since the first message, enough for
  // the four seconds' wait and the slide back.
  for (int i = 0; i < 40; ++i) Frame(100);
  EXPECT_NEAR(rt->anchoredPosition().y, rest, 1);
  EXPECT_FALSE(win->isChallengeLevelTipShow);
}

// The way home is taken with the sand-of-time pop-up still open, so leaving has to close that as
// well as the garden window. The ten frames give the scene change time to finish before the main
// scene is checked.
TEST_F(WinGrowFlowerHubTest, TheHubsButtonsOpenTheSandOfTimeAndLeadHome) {
  OpenGarden();
  Press("WinGrowFlower/sandOfTimeBtn");
  EXPECT_TRUE(ui().IsExitsAlert("AlertSandOfTime"));
  Press("WinGrowFlower/ChangeBtn");
  for (int i = 0; i < 10; ++i) Frame(100);
  EXPECT_FALSE(ui().IsExistWin("WinGrowFlower"));
  EXPECT_FALSE(ui().IsExitsAlert("AlertSandOfTime"));
  EXPECT_EQ(Core::Managers::SceneMgr::g_Ins().SceneName(), "MainScene");
  EXPECT_TRUE(ui().IsExistWin("WinMainBg"));
}

// 1015 and 1016 are the two sides of the limit. The first opening must send exactly the two
// messages, in this order and without the phone.
TEST_F(WinGrowFlowerHubTest, OpeningTellsTheHudAndThePopUpsAndThePhoneOnlyPastTheTutorial) {
  Listen({MessageName::WIN_TOP_CHANGE, MessageName::POPUPMGR_SHOW_CHALLENGE, MessageName::POPUPMGR_OPEN_PHONE});
  PlayerDataUtil::Guid(1015);
  OpenGarden();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"WinTopChange", "PopupMgrShowChallenge"}));
  ui().CloseWin("WinGrowFlower");
  Frame();
  PlayerDataUtil::Guid(1016);
  OpenGarden();
  // The first opening sent no phone message, so a count of 1 belongs to the second opening alone.
  EXPECT_EQ(SentCount("PopupMgrOpenPhone"), 1);
}
