/*
 * Wires the lower layers to the managers and screens above them. Tables of callbacks are filled
 * with lambdas and handed to their Install functions at once, while registrations are queued for
 * GameEnter::Awake to run later. The lambdas look up their manager or overlay when called, so
 * wiring can happen before those objects exist. Where a lookup gives null, the call is dropped or
 * a neutral value such as 0, false or an empty list is returned.
 */
#include "app/GameSetup.h"

#include "app/GameEnter.h"
#include "app/core/StartupManagers.h"
#include "app/core/Tips.h"
#include "app/hud/HudHooks.h"
#include "app/services/AdScriptCommands.h"
#include "app/services/MusicMgr.h"
#include "app/services/TAMgr.h"
#include "app/ui/UIMgr.h"
#include "app/ui/UiScriptCommands.h"
#include "challenge/ChallengeScreens.h"
#include "data/badges/RedDotItem.h"
#include "data/badges/RedDotManager.h"
#include "data/clocks/ClockHooks.h"
#include "data/clocks/PowerMgr.h"
#include "data/clocks/SeasonTimeMgr.h"
#include "data/player/PlayerDataHooks.h"
#include "data/player/PlayerScriptCommands.h"
#include "dressing/DressingHooks.h"
#include "dressing/DressingScreens.h"
#include "dressing/DressingStartup.h"
#include "dressing/OutfitMgr.h"
#include "garden/ElfHangUpMgr.h"
#include "garden/FlowerPotMgr.h"
#include "home/PopupMgr.h"
#include "garden/GardenScreens.h"
#include "garden/GardenHubScriptCommands.h"
#include "garden/GardenScriptCommands.h"
#include "garden/GardenStartup.h"
#include "garden/GardenTaskHooks.h"
#include "home/HomeScreens.h"
#include "island/FollowMgr.h"
#include "home/HomeStartup.h"
#include "island/IslandScreens.h"
#include "island/IslanderMgr.h"
#include "island/IslandStartup.h"
#include "progression/AlertLoginGuid.h"
#include "progression/LevelUnlockManager.h"
#include "progression/LevelUpChain.h"
#include "progression/ProgressionScreens.h"
#include "progression/ProgressionStartup.h"
#include "progression/RookieMgr.h"

namespace {

// The player store calls up through these: the shell's pop-up and
// analytics, the islanders' popularity and the rookie tasks.
void InstallPlayerDataHooks() {
  PlayerDataHooks hooks;
  // The new level is ignored here: the alert is opened with an empty text and 0, so it has to find
  // the level by itself.
  hooks.popularityLevelChanged = [](int) {
    auto& ui = Core::Managers::UIMgr::g_Ins();
    // An alert of this name that is still up is closed first, so the call below opens it anew.
    if (ui.IsExitsAlert("AlertFansLevelUp")) ui.CloseAlert("AlertFansLevelUp");
    ui.ShowAlert("AlertFansLevelUp", "", nullptr, false, false, 0);
  };
  hooks.guideStepChanged = [](int step) { TAMgr::Instance().GuidTrack(step); };
  hooks.magazineLevelReached = [](int level) {
    // The level travels as the task's value: reaching level 3 reports MAGAZINE_CHALLENGE with 3.
    // Without a rookie manager the report is dropped, not kept for later.
    if (auto* rookie = RookieMgr::Instance())
      rookie->CompleteRookieTask(RookieMgr::ROOKIE_TASK_TYPE::MAGAZINE_CHALLENGE, level);
  };
  hooks.fansChanged = [](int fans) {
    if (auto* follow = FollowMgr::Instance()) follow->UpFollowLevel(fans);
  };
  hooks.track = [](const std::string& event, const bw::PropList& properties) {
    TAMgr::Instance().Track(event, properties);
  };
  // Stored as a plain function; the callback that reaches the window manager is installed by
  // RegisterAppScreens during Awake.
  hooks.showTips = Tips::Show;
  hooks.featureUnlocked = [](UnlockType feature) {
    if (auto* gates = LevelUnlockManager::Instance()) gates->NotifyAll(feature);
  };
  // Works together with unlockClosed below: the level and unlock id are handed over here, while
  // CallBack gets no arguments and must rely on what the chain already holds.
  hooks.levelReached = [](int level, const std::string& unlockId) { LevelUpChain::Push(level, unlockId); };
  hooks.unlockClosed = [] { LevelUpChain::CallBack(); };
  PlayerDataHooks::Install(std::move(hooks));
}

// The wardrobe, makeup and summon screens call up through these: the
// garden's flower pots, the challenge reminder, the rookie tasks and the
// guide overlay.
void InstallDressingHooks() {
  DressingHooks hooks;
  // Two lookups in a row: the land key gives the pot's level, and the level gives the record. The
  // result can be null, so callers have to test it.
  hooks.flowerPot = [](int landKey) -> std::shared_ptr<FlowerPotVo> {
    FlowerPotMgr* pots = FlowerPotMgr::Instance();
    return pots ? pots->GetFlowerPotVo(pots->GetFlowerPotLevel(landKey)) : nullptr;
  };
  hooks.challengeLevelReady = [] {
    PopupMgr* popups = PopupMgr::Instance();
    return popups && popups->CheckChallengeLevel();
  };
  // The task type crosses the layer as a plain int, and the cast does not check it. The numbers
  // the dressing code sends must therefore match ROOKIE_TASK_TYPE; renumbering that enum would
  // report the wrong task without a compile error.
  hooks.rookieTask = [](int type, int value) {
    if (auto* rookie = RookieMgr::Instance())
      rookie->CompleteRookieTask(static_cast<RookieMgr::ROOKIE_TASK_TYPE>(type), value);
  };
  // Finds the guide overlay afresh on each call, so no pointer is kept that could outlive a closed
  // alert. Null means that the alert is not there or lacks the component.
  auto guide = []() -> AlertLoginGuid* {
    bw::GameObject* go = Core::Managers::UIMgr::g_Ins().GetAlertComponentByName("AlertLoginGuid");
    return go ? go->GetComponent<AlertLoginGuid>() : nullptr;
  };
  // The lookup is captured by copy, here and in the hooks below, because the local `guide` is gone
  // once this function returns and the hooks run later.
  hooks.guideClick = [guide] {
    if (AlertLoginGuid* g = guide()) g->Click();
  };
  hooks.guideUpdate = [guide](int step) {
    if (AlertLoginGuid* g = guide()) g->UpdateGuid(step);
  };
  hooks.guideHideHand = [guide] {
    if (AlertLoginGuid* g = guide()) g->HideHand();
  };
  hooks.makeUpGuide = [guide] {
    if (AlertLoginGuid* g = guide()) g->MakeUpGuid();
  };
  hooks.colorChallengeGuideFine = [guide] {
    if (AlertLoginGuid* g = guide()) g->ColorChallengeGuideFine();
  };
  hooks.outfitGuide = [] {
    bw::GameObject* go = Core::Managers::UIMgr::g_Ins().GetAlertComponentByName("AlertLoginGuid");
    if (auto* overlay = go ? go->GetComponent<AlertLoginGuid>() : nullptr) overlay->OutfitGuid();
  };
  DressingHooks::Install(std::move(hooks));
}

// Lets the clock layer start the day's sound without depending on MusicMgr; with no music manager
// the day begins silently.
void InstallClockHooks() {
  ClockHooks hooks;
  hooks.dayBegan = [] {
    if (MusicMgr* m = MusicMgr::Instance()) m->PlayEffect(MusicType::SoundEffect::eff_moring, 1);
  };
  ClockHooks::Install(std::move(hooks));
}

// What the HUD and the profile read of the islanders, the popularity, the
// rookie chain, the little fairy, the outfits and the guide.
void InstallHudHooks() {
  HudHooks hooks;
  hooks.popularityLine = [] { return FollowMgr::GetZhingMingDuRTXT(); };
  hooks.fansLine = [] { return FollowMgr::GetDingYueTxt(); };
  // 0 is the answer when there is no rookie manager.
  hooks.currentRookieId = [] {
    RookieMgr* rookie = RookieMgr::Instance();
    return rookie ? rookie->GetId() : 0;
  };
  // Without the islander data the list is empty, so a caller can loop over it without a null test.
  hooks.allIslanders = [] {
    IslanderDataScript* islanders = IslanderDataScript::Instance();
    return islanders ? islanders->GetAllIslander() : std::vector<Ref<IslanderData>>{};
  };
  hooks.checkWeek = [](const IslanderData& d) {
    IslanderMgr* m = IslanderMgr::Instance();
    return m && m->CheckWeek(d);
  };
  hooks.checkTimeType = [](const IslanderData& d) {
    IslanderMgr* m = IslanderMgr::Instance();
    return m && m->CheckTimeType(d);
  };
  hooks.setLandingTime = [](const Ref<IslanderData>& d, int64_t time, int index) {
    if (IslanderMgr* m = IslanderMgr::Instance()) m->SetIslanderLandingTime(d, time, index);
  };
  // Exists() is asked first, so Instance() is not called when there is no fairy manager and the
  // answer is simply false.
  hooks.littleFairyWorking = [] { return ElfHangUpMgr::Exists() && ElfHangUpMgr::Instance()->isStart; };
  hooks.saveOutfit = [] {
    if (OutfitMgr* outfits = OutfitMgr::Instance()) outfits->SetOutfit();
  };
  hooks.hideGuideButton = [](bw::GameObject* button) {
    bw::GameObject* guide = Core::Managers::UIMgr::g_Ins().GetAlertComponentByName("AlertLoginGuid");
    if (auto* overlay = guide ? guide->GetComponent<AlertLoginGuid>() : nullptr) overlay->HideGuidBtn(button);
  };
  HudHooks::Install(std::move(hooks));
}

// What the garden's sand of time and fairy report to the rookie chain.
void InstallGardenTaskHooks() {
  GardenTaskHooks hooks;
  // For tasks without an amount, 0 is sent as the value; rookieTaskValue below carries a real one.
  // Both cast through int, so GardenTaskHooks::Rookie has to keep the same numbers as
  // ROOKIE_TASK_TYPE.
  hooks.rookieTask = [](GardenTaskHooks::Rookie kind) {
    if (RookieMgr* rookie = RookieMgr::Instance())
      rookie->CompleteRookieTask(static_cast<RookieMgr::ROOKIE_TASK_TYPE>(static_cast<int>(kind)), 0);
  };
  hooks.rookieTaskValue = [](GardenTaskHooks::Rookie kind, int value) {
    if (RookieMgr* rookie = RookieMgr::Instance())
      rookie->CompleteRookieTask(static_cast<RookieMgr::ROOKIE_TASK_TYPE>(static_cast<int>(kind)), value);
  };
  hooks.guideHand = [](bw::GameObject* target) {
    bw::GameObject* guide = Core::Managers::UIMgr::g_Ins().GetAlertComponentByName("AlertLoginGuid");
    if (auto* overlay = guide ? guide->GetComponent<AlertLoginGuid>() : nullptr) overlay->ShowGuideBtn(target, true);
  };
  GardenTaskHooks::Install(std::move(hooks));
}

// The player-state managers start in their slots of the start-up order:
// the calendar second, stamina fifth, badges eighth (the feature gates,
// seventh, are progression's own).
void InstallStateManagerStartup() {
  // SetInit just stores the step; GameEnter::InitMgr runs it later through RunInits. This function
  // must therefore run before InitMgr, which its place among the start-up hooks ensures.
  StartupManagers::SetInit(StartupManager::SeasonTimeMgr, [] {
    if (auto* calendar = SeasonTimeMgr::Instance()) calendar->InitSeasonTimeManager();
  });
  StartupManagers::SetInit(StartupManager::PowerMgr, [] {
    if (auto* stamina = PowerMgr::Instance()) stamina->InitPowerMgr();
  });
  StartupManagers::SetInit(StartupManager::RedDotManager, [] {
    if (auto* badges = RedDotManager::Instance()) badges->Initilize();
  });
}

}  // namespace

// The Install calls take effect at once, the AddStartupHook calls wait for Awake. The difference
// matters for the player store: Awake loads the save before it runs the start-up hooks, so
// callbacks installed from such a hook would be absent during the load.
void InstallGame() {
  InstallPlayerDataHooks();
  InstallPlayerScriptCommands();
  InstallClockHooks();
  InstallDressingHooks();
  InstallHudHooks();
  InstallGardenTaskHooks();
  GameEnter::AddStartupHook(InstallStateManagerStartup);
  GameEnter::AddStartupHook(RedDotItem::Register);
  InstallAdScriptCommands();
  InstallUiScriptCommands();
  InstallGardenScriptCommands();
  InstallGardenHubScriptCommands();
  // In the order of the subsystems; each folder registers its own screens.
  GameEnter::AddStartupHook(RegisterDressingScreens);
  GameEnter::AddStartupHook(RegisterGardenScreens);
  GameEnter::AddStartupHook(RegisterIslandScreens);
  GameEnter::AddStartupHook(RegisterChallengeScreens);
  GameEnter::AddStartupHook(RegisterHomeScreens);
  GameEnter::AddStartupHook(RegisterProgressionScreens);
  // Each folder's managers into their start-up slots, and its scenes.
  GameEnter::AddStartupHook(InstallDressingStartup);
  // Awake runs the hooks in the order added: two for state managers and badges, six for screens,
  // then these five. As the tenth hook, this one finds the six folders' screens registered, and
  // the managers' init steps follow after the thirteenth.
  GameEnter::AddStartupHook(InstallGardenStartup);
  GameEnter::AddStartupHook(InstallIslandStartup);
  GameEnter::AddStartupHook(InstallHomeStartup);
  GameEnter::AddStartupHook(InstallProgressionStartup);
}
