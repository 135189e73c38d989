#include "data/badges/RedDotManager.h"

#include "engine/core/Singletons.h"

RedDotManager& RedDotManager::Instance() { return bw::PureSingleton<RedDotManager>::Instance(); }

void RedDotManager::NotifyAll(RedDotType /*type*/) {
  // No badge widget registers yet; the flags keep their values for widgets
  // made later.
}
