// How a plot of the real garden window looks in each state: the flower
// skeleton's pictures on their slots, the bubble, the effects, the lock.
#include <gtest/gtest.h>

#include "app/ui/UIMgr.h"
#include "data/clocks/SeasonTimeData.h"
#include "data/player/PlayerDataUtil.h"
#include "engine/anim/RigGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garden/FlowerScript.h"
#include "support/GameWorld.h"

namespace {

using Core::Managers::UIMgr;

class PlotLookTest : public GameWorld {
 public:
  // Level 3 keeps plot 5 locked, as its label asks for level 5, and the cleared flower list leaves
  // the open plots empty. All this is set before the window is opened.
  PlotLookTest() {
    PlayerDataUtil::Guid(1016);
    PlayerDataUtil::Level()->level = 3;
    PlayerDataUtil::flowerlist()->clear();
    if (SeasonTimeData* c = SeasonTimeData::Instance()) c->UpdateSeason(EnemuType::Season::Spring);
  }
  // A failed ASSERT leaves only this helper, not the test that called it, and win then stays null.
  // The frame gives the window one update before its parts are read.
  void Open() {
    UIMgr::g_Ins().ShowWin("WinGrowFlower");
    win = UIMgr::g_Ins().GetWinComponentByName("WinGrowFlower");
    ASSERT_NE(win, nullptr);
    Frame();
  }
  // An empty path gives the plot's own object, without a trailing slash: plot 5 with
  // "Lock/lock_txt" becomes "PlantLayer/5/Lock/lock_txt". Needs Open to have run, as win is not
  // checked.
  bw::GameObject* Part(int plot, const std::string& path) const {
    return win->Find("PlantLayer/" + std::to_string(plot) + (path.empty() ? "" : "/" + path));
  }
  FlowerScript& Plot(int id) const { return *Part(id, "")->GetComponent<FlowerScript>(); }
  bool Shown(int plot, const std::string& path) const { return Part(plot, path)->activeInHierarchy(); }
  // The picture on a slot of the plot's flower ("" for its empty template).
  std::string Slot(int plot, const std::string& slot) const {
    // A rig that is missing or not ready, an unknown slot and a slot without an attachment all
    // give "?". That keeps a skeleton that failed to load from passing as an empty slot, which
    // gives "".
    auto* rig = Part(plot, "flowerSpine")->GetComponent<bw::RigGraphic>();
    bw::rig::Slot* s = rig && rig->ready() ? rig->skeleton()->FindSlot(slot) : nullptr;
    if (!s || !s->attachment) return "?";
    return s->attachment->path == "tpl" ? "" : s->attachment->path;
  }
  // Gives "" when the icon has no image or no sprite, which differs from every named bubble in the
  // table.
  std::string BubbleIcon(int plot) const {
    auto* img = Part(plot, "flowerTypeIcon/icon")->GetComponent<bw::Image>();
    return img && img->sprite() ? img->sprite()->name() : "";
  }
  // Writes the player's record only; a plot that is already open is told to read it through Info.
  void Save(int id, const std::string& seed, FlowerType t, StageTyope s) {
    PlayerDataUtil::UpdateFlower(std::to_string(id), seed, clock().UnixMs(), t, s);
  }
  bw::GameObject* win = nullptr;
};

}  // namespace

TEST_F(PlotLookTest, EmptyAndLockedPlots) {
  Open();
  EXPECT_FALSE(Shown(1, "flowerSpine"));
  EXPECT_TRUE(Shown(1, "_Image"));
  EXPECT_FALSE(Shown(1, "Lock"));
  EXPECT_FALSE(Shown(1, "flowerTypeIcon"));
  EXPECT_EQ(Part(1, "")->GetComponent<bw::Image>()->sprite()->name(), "huapen_1");
  EXPECT_TRUE(Shown(5, "Lock"));
  EXPECT_FALSE(Shown(5, "_Image"));
  EXPECT_EQ(Part(5, "Lock/lock_txt")->GetComponent<bw::Text>()->text(), "LV.5");
  EXPECT_EQ(Part(5, "")->GetComponent<bw::Image>()->sprite()->name(), "unlockImg");
}

// The pictures add up as the flower grows: the seed stays on its slot while sprout, bud and bloom
// join it. An empty string in a row means the slot still holds its template, or for the bubble
// that it is hidden.
TEST_F(PlotLookTest, EachGrowthStateShowsItsPictures) {
  struct Case {
    FlowerType type;
    StageTyope stage;
    const char *seed, *sprout, *bud, *bloom, *bubble;
    bool notes, stars;
  };
  // Seed 101: its bud pictures share the slot "huabao".
  const Case cases[] = {
      {FlowerType::SEED, StageTyope::WATERING, "zhongzi_1", "", "", "", "tag_water", false, false},
      {FlowerType::SPROUTING, StageTyope::TIMEING, "zhongzi_1", "miao_1", "", "", "", true, false},
      {FlowerType::SEEDLING, StageTyope::REAPCOINS, "zhongzi_1", "miao_1", "yinghua_3", "", "jinbi_2", false, false},
      {FlowerType::GROWUP, StageTyope::WATERING, "zhongzi_1", "miao_1", "yinghua_4", "", "tag_water", false, false},
      {FlowerType::MATURE, StageTyope::HARVEST, "zhongzi_1", "miao_1", "yinghua_4", "yinghua_5", "plantInfoBtn_over",
       false, true},
  };
  for (const Case& c : cases) {
    // The first state is saved before the window exists, so it is opened on a planted plot. Later
    // rounds keep that window and change the record under it, and Info brings the plot up to date.
    Save(1, "101", c.type, c.stage);
    if (!win) Open();
    Plot(1).Info("1");
    const std::string what = "state " + std::to_string(static_cast<int>(c.type));
    EXPECT_TRUE(Shown(1, "flowerSpine")) << what;
    EXPECT_FALSE(Shown(1, "_Image")) << what;
    EXPECT_EQ(Slot(1, "zhongzi"), c.seed) << what;
    EXPECT_EQ(Slot(1, "miao"), c.sprout) << what;
    EXPECT_EQ(Slot(1, "huabao"), c.bud) << what;
    EXPECT_EQ(Slot(1, "hua"), c.bloom) << what;
    // The test looks at the first character: an empty name ends at once with 0, so no bubble is
    // expected.
    EXPECT_EQ(Shown(1, "flowerTypeIcon"), *c.bubble != 0) << what;
    if (*c.bubble) {
      EXPECT_EQ(BubbleIcon(1), c.bubble) << what;
    }
    EXPECT_EQ(Shown(1, "musicalNotes"), c.notes) << what;
    EXPECT_EQ(Shown(1, "starFogYellow"), c.stars) << what;
  }
  // Harvested and planted again: the new seed shows alone.
  MessageCenter::Instance().SendMessage(MessageName::RESET_FLOWER, std::string("1"));
  // The last row left the plot in bloom with its stars on, so both checks see a real change from
  // shown to hidden.
  EXPECT_FALSE(Shown(1, "flowerSpine"));
  EXPECT_FALSE(Shown(1, "starFogYellow"));
  PlayerDataUtil::UpdateUserSeed("201", "B", 1, "seed_201", true);
  Plot(1).UpdateState(PlayerDataUtil::SelectUserSeedVo("201"));
  EXPECT_TRUE(Shown(1, "animIcon"));  // the planting pop
  // The pop is timed, so the 120 frames let it run out before it is checked as hidden.
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_FALSE(Shown(1, "animIcon"));
  // The old flower had filled the sprout and bloom slots. Both must be back on their templates, or
  // the new seed would show with parts of the harvested plant.
  EXPECT_EQ(Slot(1, "zhongzi"), "zhongzi_2");
  EXPECT_EQ(Slot(1, "miao"), "");
  EXPECT_EQ(Slot(1, "hua"), "");
}
