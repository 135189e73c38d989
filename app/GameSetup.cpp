#include "app/GameSetup.h"

#include "app/GameEnter.h"
#include "app/services/TAMgr.h"
#include "app/ui/UIMgr.h"
#include "challenge/ChallengeScreens.h"
#include "data/player/PlayerDataHooks.h"
#include "dressing/DressingScreens.h"
#include "garden/GardenScreens.h"
#include "home/HomeScreens.h"
#include "island/FollowMgr.h"
#include "island/IslandScreens.h"
#include "progression/ProgressionScreens.h"
#include "progression/RookieMgr.h"

namespace {

// The player store calls up through these: the shell's pop-up and
// analytics, the islanders' popularity and the rookie tasks.
void InstallPlayerDataHooks() {
  PlayerDataHooks hooks;
  hooks.popularityLevelChanged = [](int) {
    auto& ui = Core::Managers::UIMgr::g_Ins();
    if (ui.IsExitsAlert("AlertFansLevelUp")) ui.CloseAlert("AlertFansLevelUp");
    ui.ShowAlert("AlertFansLevelUp", "", nullptr, false, false, 0);
  };
  hooks.guideStepChanged = [](int step) { TAMgr::Instance().GuidTrack(step); };
  hooks.magazineLevelReached = [](int level) {
    if (auto* rookie = RookieMgr::Instance())
      rookie->CompleteRookieTask(RookieMgr::ROOKIE_TASK_TYPE::MAGAZINE_CHALLENGE, level);
  };
  hooks.fansChanged = [](int fans) {
    if (auto* follow = FollowMgr::Instance()) follow->UpFollowLevel(fans);
  };
  PlayerDataHooks::Install(std::move(hooks));
}

}  // namespace

void InstallGame() {
  InstallPlayerDataHooks();
  // In the order of the subsystems; each folder registers its own screens.
  GameEnter::AddStartupHook(RegisterDressingScreens);
  GameEnter::AddStartupHook(RegisterGardenScreens);
  GameEnter::AddStartupHook(RegisterIslandScreens);
  GameEnter::AddStartupHook(RegisterChallengeScreens);
  GameEnter::AddStartupHook(RegisterHomeScreens);
  GameEnter::AddStartupHook(RegisterProgressionScreens);
}
