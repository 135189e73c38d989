#include "data/badges/RedDotManager.h"

void RedDotManager::NotifyAll(RedDotType /*type*/) {
  // No badge widget registers yet; the flags keep their values for widgets
  // made later.
}
