// The calendar, the flower handbook, the mutation notice and the plot
// opened by videos.
#include <gtest/gtest.h>

#include "app/core/Utils.h"
#include "data/clocks/SeasonTimeData.h"
#include "data/player/PlayerDataUtil.h"
#include "garden/AlertCalendar.h"
#include "garden/AlertFlowerPictorial.h"
#include "garden/AlertFlowerStateView.h"
#include "garden/AlertVariationView.h"
#include "garden/HarvestFixture.h"
#include "engine/ui/Image.h"

namespace {

class GardenNoticesTest : public HarvestFixture {
 public:
  // Counts the direct children whose own active flag is set. A path that finds nothing gives 0, so
  // a wrong path fails the comparison instead of crashing.
  int ShownChildren(const std::string& path) {
    bw::GameObject* go = At(path);
    int n = 0;
    for (size_t i = 0; go && i < go->ChildCount(); ++i) n += go->Child(i)->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(GardenNoticesTest, TheCalendarShowsTodaysSeasonAndDayOnly) {
  struct Case {
    EnemuType::Season season;
    int day;
    const char* icon;
    const char* name;
  };
  const Case cases[] = {{EnemuType::Season::Spring, 1, "SpringIcon", "春季  SPRING"},
                        {EnemuType::Season::Summer, 14, "SummerIcon", "夏季  SUMMER"},
                        {EnemuType::Season::Autumn, 2, "FallIcon", "秋天  AUTUMN"},
                        {EnemuType::Season::Winter, 28, "WinterIcon", "冬季  WINTER"}};
  for (const Case& c : cases) {
    // Season and day are set before the calendar opens, and it is opened anew for each case.
    SeasonTimeData::Instance()->UpdateSeason(c.season);
    SeasonTimeData::Instance()->UpdateDay(c.day);
    Open<AlertCalendar>("AlertCalendar");
    EXPECT_TRUE(Shown(std::string("AlertCalendar/Bg/") + c.icon)) << c.name;
    EXPECT_EQ(TextAt("AlertCalendar/Bg/NameText"), c.name);
    EXPECT_TRUE(Shown("AlertCalendar/Bg/DayList/Mark_" + std::to_string(c.day))) << c.day;
    // Together with the mark found above, a count of 1 proves that no other day is marked.
    EXPECT_EQ(ShownChildren("AlertCalendar/Bg/DayList"), 1);
    // The icons are counted by name because their parent also holds the name text and the day
    // list.
    int icons = 0;
    for (const char* n : {"SpringIcon", "SummerIcon", "FallIcon", "WinterIcon"})
      icons += Shown(std::string("AlertCalendar/Bg/") + n) ? 1 : 0;
    EXPECT_EQ(icons, 1);
    ui().CloseAllAlert();
  }
}

TEST_F(GardenNoticesTest, TheHandbookShowsTheFlowerItsCountAndItsSeasons) {
  PlayerDataUtil::UpdatePBFlower(102, 3);
  Open<AlertFlowerPictorial>("AlertFlowerPictorial", "102");
  EXPECT_EQ(TextAt("AlertFlowerPictorial/Flower/name"), "雏菊");
  EXPECT_EQ(TextAt("AlertFlowerPictorial/Flower/numText"), "3");
  EXPECT_EQ(TextAt("AlertFlowerPictorial/Flower/GetText"), JsonDic::dicSeed.Get("102")->handbook_des);
  // "1,2": spring and summer.
  EXPECT_TRUE(Shown("AlertFlowerPictorial/Flower/seasonList/Season_chun"));
  EXPECT_TRUE(Shown("AlertFlowerPictorial/Flower/seasonList/Season_xia"));
  EXPECT_FALSE(Shown("AlertFlowerPictorial/Flower/seasonList/Season_qiu"));
  EXPECT_FALSE(Shown("AlertFlowerPictorial/Flower/seasonList/Season_dong"));
  auto* page = ui().GetAlertComponentByName("AlertFlowerPictorial")->GetComponent<AlertFlowerPictorial>();
  ASSERT_EQ(page->iconList.size(), 3u);
  // The last stage starts clear: the pictures fade in over frames, so nothing may be expected of
  // them before frames have run.
  EXPECT_FLOAT_EQ(page->iconList[2]->alpha(), 0.0f);
  // 60 frames of 16 ms make 960 ms, time enough for the fades to finish.
  for (int i = 0; i < 60; ++i) Frame(16);
  // Each stage with a picture has faded in; one without stays clear.
  for (bw::Image* stage : page->iconList) EXPECT_FLOAT_EQ(stage->alpha(), stage->sprite() ? 1.0f : 0.0f);
  // A flower's pictures are found under its picture id when its id names none.
  auto seed = JsonDic::dicSeed.Get("102");
  // Must stop the test on null, as the next line reads through the pointer.
  ASSERT_NE(AlertFlowerPictorial::Pictures(*seed), nullptr);
  EXPECT_EQ(AlertFlowerPictorial::Pictures(*seed)->Pic5, Utils::picData(seed->Pic_id)->Pic5);
}

TEST_F(GardenNoticesTest, TheChristmasFlowersGetButtonOutsideItsWindowOnlyTellsItIsOver) {
  // No date is set here: the fixture's own clock already lies outside the event's window.
  Open<AlertFlowerPictorial>("AlertFlowerPictorial", "701");
  Press("AlertFlowerPictorial/Flower/BtnGet");
  EXPECT_EQ(Toast(), "活动已结束");
  EXPECT_FALSE(ui().IsExitsAlert("AlertActivityChrismas"));
}

TEST_F(GardenNoticesTest, TheMutationNoticeNamesBothFlowers) {
  // Only the original flower's id is passed. The notice finds the mutant itself: 101 turns into
  // 102, whose name is the second one.
  Open<AlertVariationView>("AlertVariationView", "101");
  EXPECT_EQ(TextAt("AlertVariationView/Bg/desTxt"), "你种植的【<color=#faf164>樱花</color>】产生异变");
  EXPECT_EQ(TextAt("AlertVariationView/Bg/name1Txt"), "<color=#faf164>【樱花】</color>");
  EXPECT_EQ(TextAt("AlertVariationView/Bg/name2Txt"), "<color=#faf164>【雏菊】</color>");
  Press("AlertVariationView/Bg/BtnClose");
  EXPECT_FALSE(ui().IsExitsAlert("AlertVariationView"));
}

TEST_F(GardenNoticesTest, TheTenthVideoOfThePlotOpensItAndOtherPlotsVideosDoNotCount) {
  Listen({MessageName::UP_LEVEL});
  // Videos are counted under a key made of the prefix and the plot id. Nine of them leave plot 7
  // one short.
  for (int i = 0; i < 9; ++i) PlayerDataUtil::AddVideoCount("FLOWERPOT_7");
  auto* view = Open<AlertFlowerStateView>("AlertFlowerStateView");
  ASSERT_NE(view, nullptr);
  // The view learns its plot only here, after it is open, so the texts below depend on this call.
  view->initPlot("7");
  EXPECT_EQ(TextAt("AlertFlowerStateView/Bg/unlockTxt"), "需要岛屿等级LV.12");
  EXPECT_EQ(TextAt("AlertFlowerStateView/Bg/lockBtn/videoNumTxt"), "9/10");
  // A video for plot 8 is counted there, not here.
  PlayerDataUtil::AddVideoCount("FLOWERPOT_8");
  // The count is raised before the message goes out, here and below, because the message carries
  // only the ad key and the plot id, not a number.
  MessageCenter::Instance().SendMessage(MessageName::VIDEO_OVER_UNPDATE, VideoRewardBody{AdKeys::FLOWERPOT, "8"});
  EXPECT_EQ(TextAt("AlertFlowerStateView/Bg/lockBtn/videoNumTxt"), "9/10");
  EXPECT_EQ(SentCount(MessageName::UP_LEVEL), 0);
  // The press only asks for the ad; the plot does not open until a video has been counted and
  // reported.
  Press("AlertFlowerStateView/Bg/lockBtn");
  EXPECT_EQ(Asked(), AdKeys::FLOWERPOT);
  PlayerDataUtil::AddVideoCount("FLOWERPOT_7");
  // With the tenth video counted, this message makes the view store the plot as open, announce it
  // once and close.
  MessageCenter::Instance().SendMessage(MessageName::VIDEO_OVER_UNPDATE, VideoRewardBody{AdKeys::FLOWERPOT, "7"});
  EXPECT_FALSE(ui().IsExitsAlert("AlertFlowerStateView"));
  // The plot id is stored under the prefixed key, the same form the plots' lock check accepts in
  // place of the level.
  EXPECT_EQ(PlayerDataUtil::FlowerState()->Get("FLOWERPOT_7"), "7");
  EXPECT_EQ(SentCount(MessageName::UP_LEVEL), 1);
  // Plot 8 has a video of its own by now, but one is not enough to open it.
  EXPECT_FALSE(PlayerDataUtil::FlowerState()->Find("FLOWERPOT_8"));
}

TEST_F(GardenNoticesTest, AnOpenedPlotShownAgainCountsItsAchievementOnce) {
  // All ten videos are in place before the view opens, so no video message is needed: setting the
  // plot is enough to finish and close the view.
  for (int i = 0; i < 10; ++i) PlayerDataUtil::AddVideoCount("FLOWERPOT_6");
  auto count = [] {
    // -1 stands for a missing achievement record, to keep it apart from a count of 0.
    auto a = PlayerDataUtil::GetUserCompleteAchievementById(2);
    return a ? a->completeCount : -1;
  };
  Open<AlertFlowerStateView>("AlertFlowerStateView")->initPlot("6");
  // Taken after the first showing, so the comparison below measures only what the second one adds,
  // which must be nothing.
  const int once = count();
  Open<AlertFlowerStateView>("AlertFlowerStateView")->initPlot("6");
  EXPECT_FALSE(ui().IsExitsAlert("AlertFlowerStateView"));
  EXPECT_EQ(count(), once);
}

}  // namespace
