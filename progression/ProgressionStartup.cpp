/*
 * Fills two sets of hooks: the garden's calls into the tutorial overlay, and the init steps of
 * three managers. Each lambda looks up its overlay or manager when it is called, and does nothing
 * if there is none.
 */
#include "progression/ProgressionStartup.h"

#include "app/core/StartupManagers.h"
#include "app/ui/UIMgr.h"
#include "garden/GardenGuideHooks.h"
#include "progression/AlertLoginGuid.h"
#include "progression/DailyTaskTimerScript.h"
#include "progression/LevelUnlockManager.h"
#include "progression/RookieMgr.h"

namespace {

// Looked up on each call, so no hook holds a pointer to an overlay that has since closed.
AlertLoginGuid* OpenOverlay() {
  bw::GameObject* go = Core::Managers::UIMgr::g_Ins().GetAlertComponentByName("AlertLoginGuid");
  return go ? go->GetComponent<AlertLoginGuid>() : nullptr;
}

// What the garden asks of the tutorial's overlay.
void InstallGardenGuide() {
  GardenGuideHooks hooks;
  hooks.click = [] {
    if (AlertLoginGuid* o = OpenOverlay()) o->Click();
  };
  hooks.isHand = [] {
    if (AlertLoginGuid* o = OpenOverlay()) o->isHand();
  };
  hooks.removeTween = [] {
    if (AlertLoginGuid* o = OpenOverlay()) o->RemoveTween();
  };
  GardenGuideHooks::Install(std::move(hooks));
}

}  // namespace

void InstallProgressionStartup() {
  InstallGardenGuide();
  StartupManagers::SetInit(StartupManager::LevelUnlockManager, [] {
    if (auto* m = LevelUnlockManager::Instance()) m->Initilize();
  });
  // UserRookie leaves a non-empty task list alone, so running this at every start does not reset
  // progress.
  StartupManagers::SetInit(StartupManager::RookieMgr, [] {
    if (auto* m = RookieMgr::Instance()) m->UserRookie();
  });
  StartupManagers::SetInit(StartupManager::DailyTaskTimerScript, [] {
    if (auto* m = DailyTaskTimerScript::Instance()) m->InitDailyTaskTimeManager();
  });
}
