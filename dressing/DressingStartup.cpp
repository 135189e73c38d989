/*
 * Registers a start-up step that initialises the saved outfits if their manager exists.
 */
#include "dressing/DressingStartup.h"

#include "app/core/StartupManagers.h"
#include "dressing/OutfitMgr.h"

void InstallDressingStartup() {
  StartupManagers::SetInit(StartupManager::OutfitMgr, [] {
    if (auto* m = OutfitMgr::Instance()) m->InitOutfitMgr();
  });
}
