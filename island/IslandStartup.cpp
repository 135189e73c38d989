/*
 * Puts the islander and feed managers into their start-up slots; the feed manager also has a quit
 * step, which runs only if the manager exists, so quitting never creates it.
 */
#include "island/IslandStartup.h"

#include "app/core/StartupManagers.h"
#include "island/IslanderMgr.h"
#include "island/NoticeMgr.h"

void InstallIslandStartup() {
  StartupManagers::SetInit(StartupManager::IslanderMgr, [] {
    if (auto* m = IslanderMgr::Instance()) m->InitIslanderManager();
  });
  StartupManagers::SetInit(StartupManager::NoticeMgr, [] {
    if (auto* m = NoticeMgr::Instance()) m->InitNoticeMgr();
  });
  StartupManagers::SetQuit(StartupManager::NoticeMgr, [] {
    if (NoticeMgr::Exists()) NoticeMgr::Instance()->DestroyNoticeMgr();
  });
}
