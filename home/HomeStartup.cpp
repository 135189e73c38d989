/*
 * Hands the home managers' start and quit steps to the start-up slots as callbacks; nothing runs
 * until a slot is called.
 */
#include "home/HomeStartup.h"

#include "app/core/StartupManagers.h"
#include "engine/core/Scenes.h"
#include "home/GardenFurnishMgr.h"
#include "home/PopupMgr.h"

void InstallHomeStartup() {
  StartupManagers::SetInit(StartupManager::PopupMgr, [] {
    if (auto* m = PopupMgr::Instance()) m->InitPopupMgr();
  });
  StartupManagers::SetQuit(StartupManager::PopupMgr, [] {
    // Exists is asked first so that quitting does not create the manager just to tear it down.
    if (PopupMgr::Exists()) PopupMgr::Instance()->DestroyPopupMgr();
  });
  StartupManagers::SetInit(StartupManager::GardenFurnishMgr, [] {
    if (auto* m = GardenFurnishMgr::Instance()) m->InitGardenFurnishMgr();
  });
  bw::Scenes::Register("MainScene", [](bw::World& w) { w.CreateObject("MainScene"); });
}
