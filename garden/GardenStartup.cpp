/*
 * Fills three start-up slots with callbacks and registers a builder for the garden scene, which
 * creates one named object. The managers are looked up inside the callbacks, when a slot runs and
 * not at installation, and a manager that does not exist then is skipped.
 */
#include "garden/GardenStartup.h"

#include "app/core/StartupManagers.h"
#include "engine/core/Scenes.h"
#include "garden/ElfHangUpMgr.h"
#include "garden/FlowerPotMgr.h"
#include "garden/SandOfTimeMgr.h"

void InstallGardenStartup() {
  StartupManagers::SetInit(StartupManager::ElfHangUpMgr, [] {
    if (auto* m = ElfHangUpMgr::Instance()) m->InitElfHangUpMgr();
  });
  StartupManagers::SetInit(StartupManager::SandOfTimeMgr, [] {
    if (auto* m = SandOfTimeMgr::Instance()) m->UserTimeMachine();
  });
  StartupManagers::SetInit(StartupManager::FlowerPotMgr, [] {
    if (auto* m = FlowerPotMgr::Instance()) m->InitFlowerPot();
  });
  // The garden scene's own objects; its screens live under the UI root.
  bw::Scenes::Register("GrowFlowersScene", [](bw::World& w) { w.CreateObject("GrowFlowersScene"); });
}
