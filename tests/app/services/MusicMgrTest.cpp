/*
 * Checks what the music manager asks of the audio layer when the music and sound flags are on or
 * off. The fixture puts a MusicMgr on an object in the test world, and a test changes the flags by
 * installing a new MusicSettings. Results are read back from bw::Audio, which records the requests
 * and knows the current clip. The flags have to be installed before the call they are meant to
 * affect.
 */
#include <gtest/gtest.h>

#include "app/services/MusicMgr.h"
#include "app/services/MusicSettings.h"
#include "engine/res/Resources.h"
#include "support/TestWorld.h"

namespace {

using bw::Audio;
using SE = MusicType::SoundEffect;
using ME = MusicType::MusicEffect;

// The flags as a test sets them.
class Flags : public MusicSettings {
 public:
  Flags(bool music, bool sound) : music_(music), sound_(sound) {}
  bool isMusic() const override { return music_; }
  bool isSound() const override { return sound_; }

 private:
  bool music_, sound_;
};

class MusicMgrTest : public TestWorld {
 protected:
  MusicMgrTest() { mgr = world().CreateObject("MgrObj")->AddComponent<MusicMgr>(); }
  void SetFlags(bool music, bool sound) { MusicSettings::Install(std::make_unique<Flags>(music, sound)); }
  static size_t Count(Audio::Source s, Audio::Action a) {
    size_t n = 0;
    for (auto& r : Audio::Get().Requests()) n += r.source == s && r.action == a;
    return n;
  }
  MusicMgr* mgr = nullptr;
};

TEST_F(MusicMgrTest, EveryClipIsShippedUnderItsName) {
  for (int i = 0; i < MusicType::SoundEffectCount; ++i)
    EXPECT_TRUE(MusicMgr::Load(static_cast<SE>(i))) << MusicType::Name(static_cast<SE>(i));
  for (int i = 0; i < MusicType::MusicEffectCount; ++i)
    EXPECT_TRUE(MusicMgr::Load(static_cast<ME>(i))) << MusicType::Name(static_cast<ME>(i));
  // The stored spellings.
  EXPECT_EQ(MusicType::Name(SE::eff_match_silde), "eff_match_silde");
  EXPECT_EQ(MusicType::Name(static_cast<SE>(15)), "efff_match_6");
  EXPECT_EQ(MusicType::Name(static_cast<SE>(16)), "efff_match_8");
  EXPECT_EQ(MusicType::Name(static_cast<SE>(22)), "eff_moring");
  EXPECT_EQ(MusicType::Name(static_cast<ME>(2)), "GrowFlowersScene_night");
  // A value past the last effect gives an empty name.
  EXPECT_EQ(MusicType::Name(static_cast<SE>(24)), "");
  // Another enumeration type loads nothing.
  enum class Other { eff_click_all };
  // The enumerator has the name of a real effect, so this shows that the type decides and not the
  // name.
  EXPECT_FALSE(MusicMgr::Load(Other::eff_click_all));
}

TEST_F(MusicMgrTest, FlagsOnByDefault) {
  mgr->PlayBg(ME::MainScene);
  mgr->PlayEffect(SE::eff_click_all, 1);
  EXPECT_TRUE(Audio::Get().MusicPlaying());
  EXPECT_EQ(Count(Audio::Source::Effects, Audio::Action::PlayOneShot), 1u);
}

TEST_F(MusicMgrTest, SoundOffPlaysNothingAndSilencesTheEffects) {
  mgr->PlayEffect(SE::eff_levelup, 1);
  // The effect played before the switch is the one PlayOneShot counted below. The call after it
  // adds a Stop and no new sound.
  SetFlags(true, false);
  mgr->PlayEffect(SE::eff_click_all, 1);
  EXPECT_EQ(Count(Audio::Source::Effects, Audio::Action::PlayOneShot), 1u);
  EXPECT_EQ(Count(Audio::Source::Effects, Audio::Action::Stop), 1u);
  EXPECT_EQ(Audio::Get().EffectsPlaying(), 0);
}

TEST_F(MusicMgrTest, MusicOffSetsTheClipSilentlyUntilSwitchedOn) {
  SetFlags(false, true);
  mgr->PlayBg(ME::MainScene);
  EXPECT_EQ(mgr->bgName, "MainScene");
  ASSERT_TRUE(Audio::Get().musicClip());
  EXPECT_EQ(Audio::Get().musicClip()->name(), "MainScene");
  EXPECT_FALSE(Audio::Get().MusicPlaying());
  SetFlags(true, true);
  // Despite its name, StopBg(true) starts the music. It can do so because PlayBg stored the clip
  // even while music was off.
  mgr->StopBg(true);
  EXPECT_TRUE(Audio::Get().MusicPlaying());
  ASSERT_FALSE(Audio::Get().Requests().empty());
  EXPECT_EQ(Audio::Get().Requests().back().clip, "MainScene");
  mgr->StopBg(false);
  EXPECT_FALSE(Audio::Get().MusicPlaying());
}

TEST_F(MusicMgrTest, TwoEffectsInOneFrameSoundTogether) {
  mgr->PlayEffect(SE::eff_click_all, 1);
  mgr->PlayEffect(SE::eff_levelup, 1);
  EXPECT_EQ(Count(Audio::Source::Effects, Audio::Action::PlayOneShot), 2u);
  // No Stop between the two calls, or the second effect would cut off the first.
  EXPECT_EQ(Count(Audio::Source::Effects, Audio::Action::Stop), 0u);
  // The opening comic turns the music down and back up.
  mgr->SetBgVolume(0.2f);
  EXPECT_FLOAT_EQ(mgr->BgVolume(), 0.2f);
  mgr->SetEffectVolmue(0.5f);
  EXPECT_FLOAT_EQ(mgr->EffectVolmue(), 0.5f);
}

TEST_F(MusicMgrTest, AMissingBackgroundKeepsTheCurrentOneButIsNamed) {
  mgr->PlayBg(ME::GrowFlowersScene);
  std::string root = bw::Resources::Root();
  bw::Resources::SetRoot(dataDir().string());  // no clips here
  // Drops the requests of the first PlayBg, so the empty list at the end speaks only for the two
  // failed loads.
  Audio::Get().ClearRequests();
  mgr->PlayBg(ME::MatchGame);
  mgr->PlayEffect(SE::eff_click_all, 1);
  // The root is shared by everything that loads resources, so it is put back before the checks.
  bw::Resources::SetRoot(root);
  EXPECT_EQ(mgr->bgName, "MatchGame");
  EXPECT_EQ(Audio::Get().musicClip()->name(), "GrowFlowersScene");
  EXPECT_TRUE(Audio::Get().MusicPlaying());
  EXPECT_TRUE(Audio::Get().Requests().empty());
}

}  // namespace
