/*
 * Checks the level dialog in two ways: LevelProgress::Of is called directly for its text and bar
 * fill, and the opened dialog is read through its widgets. Player level, switches and audio
 * requests are shared state, so each test sets the level or clears the requests before the step it
 * measures. The sound test follows a switch from the toggle to the save and the audio engine, then
 * through closing and reopening.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/hud/AlertLevelView.h"
#include "app/hud/HudHooks.h"
#include "app/hud/LevelProgress.h"
#include "app/services/MusicMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "app/core/Utils.h"
#include "data/tables/LevelVo.h"
#include "HudWorld.h"

namespace {

// Alert, Saved and ui come from HudWorld; the helpers here add the level dialog, the player's
// level and a count of audio requests.
class AlertLevelViewTest : public HudWorld {
 public:
  AlertLevelView* Open() {
    EXPECT_EQ(ui().ShowAlert("AlertLevelView"), 1);
    return Alert<AlertLevelView>("AlertLevelView");
  }
  // Writes into the live player data, so it must run before Open for the dialog to show it.
  static void SetLevel(int level, int exp) {
    auto l = PlayerDataUtil::Level();
    l->level = level;
    l->EXP = exp;
  }
  // Counts since the last ClearRequests, so callers clear first to measure a single step.
  static size_t Count(bw::Audio::Source s, bw::Audio::Action a) {
    size_t n = 0;
    for (auto& r : bw::Audio::Get().Requests()) n += r.source == s && r.action == a;
    return n;
  }
};

}  // namespace

TEST_F(AlertLevelViewTest, ExperienceTextAndBar) {
  // Needs are read from the level table, so the expected texts follow its values.
  const int need5 = Utils::LevelData("5")->need_EXP;
  struct Case {
    int level, exp;
    std::string text;
    float fill;
  };
  // Level 30 shows the full-level text and a full bar whatever the experience. At level 29 a huge
  // surplus keeps its true number in the text while the fill is held at 1.
  const Case cases[] = {
      {5, 12, "12/" + std::to_string(need5), 12.0f / need5},
      {3, 0, "0/" + std::to_string(Utils::LevelData("3")->need_EXP), 0},
      {30, 0, "已满级", 1},
      {30, 123456, "已满级", 1},
      {29, 1 << 30, "1073741824/" + std::to_string(Utils::LevelData("29")->need_EXP), 1},  // surplus: a full bar
      {0, 7, "7", 0},  // a level without a row: the experience over an empty bar
  };
  for (const Case& c : cases) {
    const LevelProgress p = LevelProgress::Of(Plevel{c.level, c.exp});
    EXPECT_EQ(p.text, c.text) << c.level;
    EXPECT_NEAR(p.fill, c.fill, 1e-6) << c.level;
  }
  // A level whose row needs nothing: a full bar, no division by zero.
  auto row = Utils::LevelData("4");
  // The row belongs to the shared table, so its value is put back before the checks run.
  const int keep = row->need_EXP;
  row->need_EXP = 0;
  const LevelProgress zero = LevelProgress::Of(Plevel{4, 5});
  row->need_EXP = keep;
  EXPECT_EQ(zero.text, "5/0");
  EXPECT_FLOAT_EQ(zero.fill, 1);
}

TEST_F(AlertLevelViewTest, ShowsTheProfile) {
  PlayerDataUtil::Name("小花");
  SetLevel(30, 55);
  HudHooks hooks;
  // The popularity line is shown exactly as the hook returns it, while the fans line gets a
  // coloured label in front of its "10".
  hooks.popularityLine = [] { return std::string("粉丝：<color=#9172b4>素人</color>(还需要90"); };
  hooks.fansLine = [] { return std::string("10"); };
  HudHooks::Install(hooks);
  AlertLevelView* view = Open();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->title->text(), "小花");
  EXPECT_EQ(view->level_txt->text(), "LV.30");
  EXPECT_EQ(view->exp_txt->text(), "已满级");
  EXPECT_FLOAT_EQ(view->Slider->value(), 1);
  EXPECT_EQ(view->zhimingduTxt->text(), "粉丝：<color=#9172b4>素人</color>(还需要90");
  EXPECT_EQ(view->dingyeTxt->text(), "<color=#C59B72>粉丝：</color>10");
}

TEST_F(AlertLevelViewTest, ALevelWithoutARowOpensAnEmptyBar) {
  SetLevel(0, 3);
  AlertLevelView* view = Open();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->exp_txt->text(), "3");
  EXPECT_FLOAT_EQ(view->Slider->value(), 0);
}

TEST_F(AlertLevelViewTest, TheSwitchesAreSavedAndDriveTheSound) {
  MusicMgr::Instance()->PlayBg(MusicType::MusicEffect::MainScene);
  ASSERT_TRUE(bw::Audio::Get().MusicPlaying());
  // Drops the Play request of the background music above, so the zero expected below concerns the
  // opening alone.
  bw::Audio::Get().ClearRequests();
  AlertLevelView* view = Open();
  ASSERT_TRUE(view);
  // Opening shows the settings and changes none of them; the music plays on.
  EXPECT_EQ(Count(bw::Audio::Source::Music, bw::Audio::Action::Play), 0u);
  EXPECT_TRUE(view->musicBtn->isOn());
  EXPECT_TRUE(view->soundBtn->isOn());
  EXPECT_TRUE(Saved()->IsMusic);
  EXPECT_TRUE(Saved()->IsSound);

  // Goes through the toggle's change handler, which must both stop the music and save the switch.
  view->musicBtn->SetIsOn(false);
  EXPECT_FALSE(bw::Audio::Get().MusicPlaying());
  EXPECT_FALSE(Saved()->IsMusic);
  view->soundBtn->SetIsOn(false);
  EXPECT_FALSE(Saved()->IsSound);

  // Reopened, the dialog shows what was saved and saves nothing new.
  ui().CloseAlert("AlertLevelView");
  Frame();
  // The pointer is fetched again, as the old one belongs to the closed dialog.
  view = Open();
  EXPECT_FALSE(view->musicBtn->isOn());
  EXPECT_FALSE(view->soundBtn->isOn());
  EXPECT_FALSE(bw::Audio::Get().MusicPlaying());

  // On again: the current background starts again.
  bw::Audio::Get().ClearRequests();
  view->musicBtn->SetIsOn(true);
  EXPECT_TRUE(bw::Audio::Get().MusicPlaying());
  // Exactly one start: a handler that ran twice would request the music twice.
  EXPECT_EQ(Count(bw::Audio::Source::Music, bw::Audio::Action::Play), 1u);
  EXPECT_TRUE(Saved()->IsMusic);
}
