#include "progression/ProgressionStartup.h"

#include "app/core/StartupManagers.h"
#include "progression/DailyTaskTimerScript.h"
#include "progression/LevelUnlockManager.h"
#include "progression/RookieMgr.h"

void InstallProgressionStartup() {
  StartupManagers::SetInit(StartupManager::LevelUnlockManager, [] {
    if (auto* m = LevelUnlockManager::Instance()) m->Initilize();
  });
  StartupManagers::SetInit(StartupManager::RookieMgr, [] {
    if (auto* m = RookieMgr::Instance()) m->UserRookie();
  });
  StartupManagers::SetInit(StartupManager::DailyTaskTimerScript, [] {
    if (auto* m = DailyTaskTimerScript::Instance()) m->InitDailyTaskTimeManager();
  });
}
